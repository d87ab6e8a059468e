// The tick's input and decision with a long list of the player's own alarms against
// none, timed in-process: the same moments, the same settings, nothing due.
//
//   own-alarms-tick [ALARMS] [TICKS] [GROUPS]
//
// GROUPS (default 10): a third of them off; as many as the alarms gives each
// alarm a group of its own.

#include "LocalClock.h"
#include "TickAdditions.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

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
    // The four as a first start leaves them: sounds found, three switched on.
    ClockState state;
    for (AlarmSlot slot : AllAlarmSlots)
        state.Sound(slot) = "alarm.wav";
    TickChoices choices;
    choices.NotificationsOn = true;
    const DefaultSounds defaults{"reminder.wav", "own.wav"};
    TickMemory memory;
    const auto began = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick) {
        // A tick every second over a few game minutes, again and again.
        const std::int64_t moment = start + tick % 15;
        const TickInput input =
            TickInputFrom(moment * 1000, LocalTimeOfDayAt, "2:00", state, false, {true, true, true, false},
                          std::nullopt, choices, defaults, list, {}, armed);
        const TickAnswer answer = DecideTick(input, memory);
        if (!answer.OwnAlarmsWentOff.empty() || !answer.Reminded.empty()) {
            std::fprintf(stderr, "an alarm was due at a tick timed\n");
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
    const std::int32_t quietMinute = GameTimeAt(start, LocalTimeOfDayAt, {}).Minute;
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
