#include "OwnAlarmTick.h"

#include "Countdown.h"

#include <algorithm>

std::vector<std::optional<std::int64_t>> NextOwnAlarmStarts(const OwnAlarmList& list, std::int64_t now,
                                                            const LocalClock& clock,
                                                            const GameTimeSettings& settings) {
    std::vector<GameMinuteTarget> targets;
    targets.reserve(list.Alarms.size());
    for (const OwnAlarm& alarm : list.Alarms)
        targets.push_back({IsValidGameTimeOfDay(alarm.Hour, alarm.Minute) ? OwnAlarmMinuteOfDay(alarm) : -1,
                           alarm.Repeat == OwnRepeat::Hourly});
    return NextGameMinuteStarts(now, clock, settings, targets);
}

std::optional<std::int64_t> OwnReminderSchedule::DueAt(const OwnAlarmList& list, const OwnAlarm& alarm,
                                                       const std::optional<std::int64_t>& start) const {
    if (!start || alarm.LeadSeconds <= 0 || !IsValidOwnReminderLead(alarm.Repeat, alarm.LeadSeconds) ||
        !IsArmed(list, alarm))
        return std::nullopt;
    if (const auto given = remindedStart_.find(alarm.Id);
        given != remindedStart_.end() && given->second == *start)
        return std::nullopt;
    return *start - alarm.LeadSeconds;
}

std::vector<std::uint64_t>
OwnReminderSchedule::Evaluate(std::int64_t now, const OwnAlarmList& list,
                              const std::vector<std::optional<std::int64_t>>& starts, bool soundPlaying) {
    std::vector<std::size_t> due;
    if (soundPlaying)
        return {};
    for (std::size_t index = 0; index < list.Alarms.size() && index < starts.size(); ++index) {
        const std::optional<std::int64_t> dueAt = DueAt(list, list.Alarms[index], starts[index]);
        if (dueAt && now >= *dueAt)
            due.push_back(index);
    }
    std::stable_sort(due.begin(), due.end(),
                     [&starts](std::size_t a, std::size_t b) { return *starts[a] < *starts[b]; });
    std::vector<std::uint64_t> given;
    given.reserve(due.size());
    for (std::size_t index : due) {
        remindedStart_[list.Alarms[index].Id] = *starts[index];
        given.push_back(list.Alarms[index].Id);
    }
    return given;
}

std::optional<std::int64_t>
OwnReminderSchedule::NextReminderMoment(std::int64_t now, const OwnAlarmList& list,
                                        const std::vector<std::optional<std::int64_t>>& starts) const {
    std::optional<std::int64_t> earliest;
    for (std::size_t index = 0; index < list.Alarms.size() && index < starts.size(); ++index) {
        const std::optional<std::int64_t> due = DueAt(list, list.Alarms[index], starts[index]);
        if (!due)
            continue;
        const std::int64_t moment = std::max(now, *due);
        if (!earliest || moment < *earliest)
            earliest = moment;
    }
    return earliest;
}

std::vector<std::string> OwnCountdownLines(std::int64_t now, const OwnAlarmList& list,
                                           const std::vector<std::optional<std::int64_t>>& starts,
                                           const LocalClock& clock) {
    std::vector<std::size_t> armed;
    for (std::size_t index = 0; index < list.Alarms.size() && index < starts.size(); ++index)
        if (starts[index] && IsArmed(list, list.Alarms[index]))
            armed.push_back(index);
    const std::size_t shown = std::min(armed.size(), OwnAlarmsInCountdown);
    std::partial_sort(armed.begin(), armed.begin() + static_cast<std::ptrdiff_t>(shown), armed.end(),
                      [&starts](std::size_t a, std::size_t b) {
                          return *starts[a] != *starts[b] ? *starts[a] < *starts[b] : a < b;
                      });
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < shown; ++k) {
        const std::int64_t start = *starts[armed[k]];
        lines.push_back(list.Alarms[armed[k]].Name + " in " + FormatTimeLeft(start - now) + ", at " +
                        FormatLocalTime(clock(start)));
    }
    if (armed.size() > shown)
        lines.push_back("+" + std::to_string(armed.size() - shown) + " more");
    return lines;
}
