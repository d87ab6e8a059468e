// The tick's decisions with a long list of the player's own alarms against
// none, timed in-process: the same moments, the same settings, nothing due.
//
//   own-alarms-tick [ALARMS] [TICKS] [GROUPS]
//
// GROUPS (default 10): a third of them off; as many as the alarms gives each
// alarm a group of its own.

#include "TickAdditions.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

LocalTimeOfDay LocalAt(std::int64_t epochSecond) {
    const std::time_t seconds = static_cast<std::time_t>(epochSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {static_cast<std::uint16_t>(local.tm_hour), static_cast<std::uint16_t>(local.tm_min),
            static_cast<std::uint16_t>(local.tm_sec)};
}

// Alarms at every game minute but the hour around the moments timed, a
// tenth of them hourly (none of those near the minute timed either), in the
// groups asked for (three in four of them in a group, or every one in its
// own), every other one with a reminder.
OwnAlarmList LongList(int count, int groups, std::int32_t quietMinute) {
    OwnAlarmList list;
    const bool eachItsOwn = groups >= count;
    for (int group = 0; group < groups; ++group)
        list.Groups.push_back({"Group " + std::to_string(group), group % 3 != 0, {}});
    for (int index = 0; index < count; ++index) {
        OwnAlarm alarm;
        alarm.Name = "Alarm number " + std::to_string(index);
        const std::int32_t minute = (quietMinute + 60 + index * 7 % 1320) % 1440;
        alarm.Hour = minute / 60;
        alarm.Minute = minute % 60;
        if (index % 10 == 0) {
            alarm.Repeat = OwnRepeat::Hourly;
            alarm.Minute = (quietMinute % 60 + 20 + index % 20) % 60;
        }
        alarm.LeadSeconds = index % 2 ? 30 : 0;
        alarm.Group = eachItsOwn || index % 4 ? "Group " + std::to_string(index % groups) : std::string();
        alarm.Id = static_cast<std::uint64_t>(index + 1);
        list.Alarms.push_back(alarm);
    }
    return list;
}

// armed: as the clock's store keeps it beside the list.
double MicrosecondsPerTick(const OwnAlarmList* list, const std::vector<bool>* armed, std::int64_t start,
                           int ticks) {
    TickFacts facts;
    facts.Clock = LocalAt;
    facts.GameTimeText = "2:00";
    facts.SwitchedOn = {true, true, true, false};
    facts.HasSound = {true, true, true, true};
    facts.NotificationsOn = true;
    facts.OwnAlarms = list;
    facts.OwnAlarmsArmed = armed;
    TickMemory memory;
    const auto began = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick) {
        // A tick every second over a few game minutes, again and again.
        facts.Moment = start + tick % 15;
        const TickActions actions = DecideTick(facts, memory);
        if (!actions.OwnAlarmsWentOff.empty() || actions.OwnReminderSound) {
            std::fprintf(stderr, "an own alarm was due at a tick timed\n");
            std::exit(1);
        }
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - began;
    return spent.count() / ticks;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int ticks = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int groups = argc > 3 ? std::atoi(argv[3]) : 10;
    const std::int64_t start = static_cast<std::int64_t>(std::time(nullptr));
    const std::int32_t quietMinute = GameTimeAt(start, LocalAt, {}).Minute;
    const OwnAlarmList list = LongList(count, groups, quietMinute);
    // Warm up both, then time them in turn.
    const std::vector<bool> armed = ArmedOwnAlarms(list);
    MicrosecondsPerTick(nullptr, nullptr, start, ticks / 10);
    MicrosecondsPerTick(&list, &armed, start, ticks / 10);
    const double none = MicrosecondsPerTick(nullptr, nullptr, start, ticks);
    const double many = MicrosecondsPerTick(&list, &armed, start, ticks);
    std::printf("none_us=%.1f alarms_us=%.1f alarms=%d groups=%d ticks=%d\n", none, many, count, groups,
                ticks);
    return 0;
}
