/*
 * Makes one forecast target per alarm, in list order and whether or not the alarm is armed, and
 * asks for all of them in one call, so that each result has the index of its alarm.
 */
#include "OwnAlarmTick.h"

namespace {

// Each alarm's game minute as the forecast seeks it; none (-1) for a time
// that is no game time.
std::vector<GameMinuteTarget> TargetsOf(const OwnAlarmList& list) {
    std::vector<GameMinuteTarget> targets;
    targets.reserve(list.Alarms.size());
    // An alarm with an unusable time still gets its entry: leaving it out would shift the results
    // of all alarms after it.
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
