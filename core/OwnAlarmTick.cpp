#include "OwnAlarmTick.h"

#include "Countdown.h"

#include <algorithm>

namespace {

// Each alarm's game minute as the forecast seeks it; none (-1) for a time
// that is no game time.
std::vector<GameMinuteTarget> TargetsOf(const OwnAlarmList& list) {
    std::vector<GameMinuteTarget> targets;
    targets.reserve(list.Alarms.size());
    for (const OwnAlarm& alarm : list.Alarms)
        targets.push_back({IsValidGameTimeOfDay(alarm.Hour, alarm.Minute) ? OwnAlarmMinuteOfDay(alarm) : -1,
                           alarm.Repeat == OwnRepeat::Hourly});
    return targets;
}

} // namespace

std::vector<std::optional<std::int64_t>> NextOwnAlarmStarts(const OwnAlarmList& list, std::int64_t now,
                                                            const LocalClock& clock,
                                                            const GameTimeSettings& settings) {
    return NextGameMinuteStarts(now, clock, settings, TargetsOf(list));
}

std::vector<std::vector<std::int64_t>> OwnAlarmStartsBetween(const OwnAlarmList& list, std::int64_t from,
                                                             std::int64_t to, const LocalClock& clock,
                                                             const GameTimeSettings& settings) {
    return GameMinuteStartsBetween(from, to, clock, settings, TargetsOf(list));
}

std::optional<std::int64_t>
OwnReminderSchedule::ReminderAt(const OwnAlarm& alarm, const std::optional<std::int64_t>& start, bool armed) {
    if (!start || alarm.LeadSeconds <= 0 || !IsValidOwnReminderLead(alarm.Repeat, alarm.LeadSeconds) ||
        !armed)
        return std::nullopt;
    return *start - alarm.LeadSeconds;
}

bool OwnReminderSchedule::Given(const OwnAlarm& alarm, std::int64_t start) const {
    const auto given = remindedStart_.find(alarm.Id);
    return given != remindedStart_.end() && given->second == start;
}

// Both walk the whole list at every tick: whether a reminder was given is
// asked only of one that would be chosen, since a long list holds many
// alarms with a reminder and few that are due.
std::optional<std::uint64_t>
OwnReminderSchedule::Evaluate(std::int64_t now, const OwnAlarmList& list,
                              const std::vector<std::optional<std::int64_t>>& starts,
                              const std::vector<bool>& armed, bool soundPlaying) {
    if (soundPlaying)
        return std::nullopt;
    std::optional<std::size_t> chosen;
    const std::size_t count = std::min({list.Alarms.size(), starts.size(), armed.size()});
    for (std::size_t index = 0; index < count; ++index) {
        const OwnAlarm& alarm = list.Alarms[index];
        const std::optional<std::int64_t> due = ReminderAt(alarm, starts[index], armed[index]);
        if (!due || now < *due)
            continue;
        if ((!chosen || *starts[index] < *starts[*chosen]) && !Given(alarm, *starts[index]))
            chosen = index;
    }
    if (!chosen)
        return std::nullopt;
    remindedStart_[list.Alarms[*chosen].Id] = *starts[*chosen];
    return list.Alarms[*chosen].Id;
}

std::optional<std::int64_t>
OwnReminderSchedule::NextReminderMoment(std::int64_t now, const OwnAlarmList& list,
                                        const std::vector<std::optional<std::int64_t>>& starts,
                                        const std::vector<bool>& armed) const {
    std::optional<std::int64_t> earliest;
    const std::size_t count = std::min({list.Alarms.size(), starts.size(), armed.size()});
    for (std::size_t index = 0; index < count; ++index) {
        const OwnAlarm& alarm = list.Alarms[index];
        const std::optional<std::int64_t> due = ReminderAt(alarm, starts[index], armed[index]);
        if (!due)
            continue;
        const std::int64_t moment = std::max(now, *due);
        if ((!earliest || moment < *earliest) && !Given(alarm, *starts[index]))
            earliest = moment;
    }
    return earliest;
}

std::vector<std::string> OwnCountdownLines(std::int64_t now, const OwnAlarmList& list,
                                           const std::vector<std::optional<std::int64_t>>& starts,
                                           const std::vector<bool>& armed, const LocalClock& clock) {
    std::vector<std::size_t> listed;
    const std::size_t count = std::min({list.Alarms.size(), starts.size(), armed.size()});
    for (std::size_t index = 0; index < count; ++index)
        if (starts[index] && armed[index])
            listed.push_back(index);
    const std::size_t shown = std::min(listed.size(), OwnAlarmsInCountdown);
    std::partial_sort(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(shown), listed.end(),
                      [&starts](std::size_t a, std::size_t b) {
                          return *starts[a] != *starts[b] ? *starts[a] < *starts[b] : a < b;
                      });
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < shown; ++k) {
        const std::int64_t start = *starts[listed[k]];
        lines.push_back(list.Alarms[listed[k]].Name + " in " + FormatTimeLeft(start - now) + ", at " +
                        FormatLocalTime(clock(start)));
    }
    if (listed.size() > shown)
        lines.push_back("+" + std::to_string(listed.size() - shown) + " more");
    return lines;
}
