#include "Reminders.h"

#include <algorithm>

namespace {

// The alarm engine's order of priority, highest first.
constexpr std::array<AlarmSlot, 4> ByPriority = {AlarmSlot::Custom, AlarmSlot::Node, AlarmSlot::Graveyard,
                                                 AlarmSlot::Hourly};

std::size_t Index(AlarmSlot slot) {
    return static_cast<std::size_t>(slot);
}

} // namespace

std::int32_t ReminderLeadLimit(AlarmSlot slot) {
    return slot == AlarmSlot::Hourly ? 300 : 7200;
}

bool IsValidReminderLead(AlarmSlot slot, std::int32_t seconds) {
    return seconds >= 0 && seconds < ReminderLeadLimit(slot);
}

std::vector<AlarmSlot> ReminderSchedule::Evaluate(std::int64_t now, const AlarmForecast& forecast,
                                                  const ArmedAlarms& armed, const ReminderLeads& leads,
                                                  bool soundPlaying) {
    std::vector<AlarmSlot> due;
    if (soundPlaying)
        return due;
    for (AlarmSlot slot : ByPriority) {
        const std::optional<std::int64_t> dueAt = DueAt(slot, forecast, armed, leads);
        if (dueAt && now >= *dueAt)
            due.push_back(slot);
    }
    std::stable_sort(due.begin(), due.end(), [&forecast](AlarmSlot a, AlarmSlot b) {
        return *forecast.Start(a) < *forecast.Start(b);
    });
    for (AlarmSlot slot : due)
        remindedStart_[Index(slot)] = forecast.Start(slot);
    return due;
}

std::optional<std::int64_t> ReminderSchedule::DueAt(AlarmSlot slot, const AlarmForecast& forecast,
                                                    const ArmedAlarms& armed,
                                                    const ReminderLeads& leads) const {
    const std::optional<std::int64_t>& start = forecast.Start(slot);
    const std::int32_t lead = leads.For(slot);
    if (!armed[Index(slot)] || !start || lead <= 0 || !IsValidReminderLead(slot, lead) ||
        remindedStart_[Index(slot)] == *start)
        return std::nullopt;
    return *start - lead;
}

std::optional<std::int64_t> ReminderSchedule::NextReminderMoment(std::int64_t now,
                                                                 const AlarmForecast& forecast,
                                                                 const ArmedAlarms& armed,
                                                                 const ReminderLeads& leads) const {
    std::optional<std::int64_t> earliest;
    for (AlarmSlot slot : AllAlarmSlots) {
        const std::optional<std::int64_t> due = DueAt(slot, forecast, armed, leads);
        if (!due)
            continue;
        const std::int64_t moment = std::max(now, *due);
        if (!earliest || moment < *earliest)
            earliest = moment;
    }
    return earliest;
}
