#include "OwnAlarmTick.h"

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
