/*
 * Checks which alarm EvaluateAlarms lets sound at a given minute of the game day, and what it
 * leaves behind in the ClockState it is handed. The result is the one sound due at this tick, or
 * nothing; the state carries the latches against ringing twice, the indicators and the pending
 * custom alarm. Each call builds on the state left by the calls before it, so the order of calls
 * within a test is part of the case. The last test drives the engine through ComputeGameTime for a
 * whole game day instead of choosing the minutes by hand.
 */
#include "AlarmEngine.h"
#include "GameClock.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The switches go by position: hourly bell, graveyard, node, custom. The defaults leave only the
// custom alarm off.
constexpr AlarmSwitches AllOn{true, true, true, true};
constexpr AlarmSwitches DefaultSwitches{true, true, true, false};

// A custom time of 0 is midnight, a real trigger minute and not "none": with the custom switch on,
// a state made without an argument rings its custom alarm at minute 0.
ClockState WithAllSounds(std::int32_t customTime = 0) {
    ClockState state;
    state.HourlySound = "gong.wav";
    state.GraveyardSound = "grave.wav";
    state.NodeSound = "node.wav";
    state.CustomSound = "custom.wav";
    state.CustomAlarmTime = customTime;
    return state;
}

// Minutes count from midnight: 4:59 is 299 and 22:00 is 1320.
int Minute(int hour, int minute) {
    return hour * 60 + minute;
}

TEST(AlarmEngine, SoundsOncePerTriggerMinute) {
    ClockState state = WithAllSounds();
    EXPECT_EQ(EvaluateAlarms(0, {false, false, true, false}, state), AlarmSlot::Node);
    // With the call above this makes 20 ticks, which is one game minute at four ticks per second.
    for (int tick = 1; tick < 20; ++tick)
        EXPECT_EQ(EvaluateAlarms(0, {false, false, true, false}, state), std::nullopt) << "tick " << tick;
}

TEST(AlarmEngine, PriorityChoosesOneSoundAndLatchesTheRest) {
    struct Row {
        const char* name;
        std::int32_t minute;
        AlarmSwitches switches;
        std::int32_t customTime;
        std::optional<AlarmSlot> expected;
    };
    // Where several alarms fall due together, one is returned. At 1320 with everything on and the
    // custom time at 1320, the bell, graveyard and custom are all due and custom wins; with the
    // default switches custom is out and graveyard wins.
    const Row rows[] = {
        {"node beats the bell at midnight", 0, DefaultSwitches, 0, AlarmSlot::Node},
        {"graveyard beats the bell at 22:00", Minute(22, 0), DefaultSwitches, 0, AlarmSlot::Graveyard},
        {"custom beats everything at 22:00", Minute(22, 0), AllOn, Minute(22, 0), AlarmSlot::Custom},
        {"custom beats node at midnight", 0, AllOn, 0, AlarmSlot::Custom},
        {"bell alone on the hour", Minute(5, 0), DefaultSwitches, 0, AlarmSlot::Hourly},
        {"nothing between the hours", Minute(5, 1), AllOn, 0, std::nullopt},
        {"custom at an odd minute", Minute(7, 33), AllOn, Minute(7, 33), AlarmSlot::Custom},
    };
    for (const Row& row : rows) {
        ClockState state = WithAllSounds(row.customTime);
        EXPECT_EQ(EvaluateAlarms(row.minute, row.switches, state), row.expected) << row.name;
        // The alarms that lost must not follow one tick later, so they count as rung too.
        EXPECT_EQ(EvaluateAlarms(row.minute, row.switches, state), std::nullopt)
            << row.name << " (second tick)";
    }

    // Looks at the latches themselves: one call returned a single sound, yet it marked all three
    // due alarms.
    ClockState state = WithAllSounds(Minute(22, 0));
    EvaluateAlarms(Minute(22, 0), AllOn, state);
    EXPECT_TRUE(state.HourlyRung && state.GraveyardRung && state.CustomRung);
    EXPECT_TRUE(state.CustomAlarmPending);
    EXPECT_TRUE(state.GraveyardActive);
}

TEST(AlarmEngine, IndicatorsFollowTheGameTimeWithoutSounds) {
    ClockState state; // no sounds at all
    for (std::int32_t m = 0; m < 1440; ++m) {
        EXPECT_EQ(EvaluateAlarms(m, AllOn, state), std::nullopt);
        // The graveyard span runs over midnight, from 1320 to 1439 and on from 0 to 299, hence
        // "or" and not "and". Both ends belong to it, while the node span is 0 to 59.
        EXPECT_EQ(state.GraveyardActive, m >= Minute(22, 0) || m <= Minute(4, 59)) << m;
        EXPECT_EQ(state.NodeActive, m <= Minute(0, 59)) << m;
        EXPECT_FALSE(state.CustomAlarmPending) << m;
    }
}

TEST(AlarmEngine, SwitchingOffClearsTheIndicatorAtOnceButKeepsTheLatch) {
    ClockState state = WithAllSounds();
    EvaluateAlarms(Minute(23, 0), DefaultSwitches, state);
    EXPECT_TRUE(state.GraveyardActive);
    // Same minute, graveyard off: the indicator must go in this very call, without waiting for the
    // time to move.
    EvaluateAlarms(Minute(23, 0), {true, false, true, false}, state);
    EXPECT_FALSE(state.GraveyardActive);
    // Back on at 23:30 the indicator returns in silence, since the sound belongs to 22:00 and not
    // to the rest of the span.
    EXPECT_EQ(EvaluateAlarms(Minute(23, 30), DefaultSwitches, state), std::nullopt);
    EXPECT_TRUE(state.GraveyardActive);
}

TEST(AlarmEngine, OffAndOnWithinTheMinuteDoesNotSoundAgain) {
    ClockState state = WithAllSounds();
    const AlarmSwitches nodeOnly{false, false, true, false};
    EXPECT_EQ(EvaluateAlarms(0, nodeOnly, state), AlarmSlot::Node);
    // Empty braces switch everything off. The minute is still 0, so the latch set by the first
    // call must survive this one.
    EXPECT_EQ(EvaluateAlarms(0, {}, state), std::nullopt);
    EXPECT_EQ(EvaluateAlarms(0, nodeOnly, state), std::nullopt);
}

TEST(AlarmEngine, LatchHeldWhileOffSilencesTheNextOccurrenceSwitchedOnInside) {
    ClockState state = WithAllSounds();
    const AlarmSwitches nodeOnly{false, false, true, false};
    EXPECT_EQ(EvaluateAlarms(0, nodeOnly, state), AlarmSlot::Node);
    // Off for a whole game day, back on inside the next midnight minute.
    for (std::int32_t m = 1; m < 1440; ++m)
        EvaluateAlarms(m, {}, state);
    // The node latch is let go by a tick outside its minute only while the switch is on. The 1439
    // ticks between had it off, so yesterday's latch still stands and this midnight stays silent.
    EXPECT_EQ(EvaluateAlarms(0, nodeOnly, state), std::nullopt);
}

TEST(AlarmEngine, JumpsOntoAndOverTriggerMinutes) {
    ClockState state = WithAllSounds();
    const AlarmSwitches graveyardOnly{false, true, false, false};
    EXPECT_EQ(EvaluateAlarms(Minute(21, 59), graveyardOnly, state), std::nullopt);
    // From 1319 to 1321 the trigger at 1320 is skipped and not made up for. The indicator lights
    // all the same, because it goes by the span and not by the trigger.
    EXPECT_EQ(EvaluateAlarms(Minute(22, 1), graveyardOnly, state), std::nullopt);
    EXPECT_TRUE(state.GraveyardActive);

    ClockState other = WithAllSounds();
    EXPECT_EQ(EvaluateAlarms(Minute(21, 59), graveyardOnly, other), std::nullopt);
    EXPECT_EQ(EvaluateAlarms(Minute(22, 0), graveyardOnly, other), AlarmSlot::Graveyard);
}

TEST(AlarmEngine, StartInsideATriggerMinuteSoundsAtTheFirstTick) {
    ClockState state = WithAllSounds();
    // A fresh state has no latch set, so no earlier tick outside the minute is needed.
    EXPECT_EQ(EvaluateAlarms(0, DefaultSwitches, state), AlarmSlot::Node);
}

TEST(AlarmEngine, HourlyLatchReleasesAfterItsMinute) {
    ClockState state = WithAllSounds();
    const AlarmSwitches bellOnly{true, false, false, false};
    EXPECT_EQ(EvaluateAlarms(Minute(5, 0), bellOnly, state), AlarmSlot::Hourly);
    EXPECT_TRUE(state.HourlyRung);
    // The first tick past the minute with the bell on releases the latch, which frees the bell for
    // 6:00.
    EvaluateAlarms(Minute(5, 1), bellOnly, state);
    EXPECT_FALSE(state.HourlyRung);
    EXPECT_EQ(EvaluateAlarms(Minute(6, 0), bellOnly, state), AlarmSlot::Hourly);
}

TEST(AlarmEngine, CustomAlarmRules) {
    const AlarmSwitches customOnly{false, false, false, true};

    // A tick with the switch off does not latch the custom alarm, so switching it on later in the
    // same minute still rings.
    ClockState switchedOnInside = WithAllSounds(Minute(9, 15));
    EvaluateAlarms(Minute(9, 15), {}, switchedOnInside);
    EXPECT_EQ(EvaluateAlarms(Minute(9, 15), customOnly, switchedOnInside), AlarmSlot::Custom);

    // The alarm stands at 60 while the time is 555, so nothing is due until its time is moved onto
    // the current minute.
    ClockState timeSetToNow = WithAllSounds(Minute(1, 0));
    EXPECT_EQ(EvaluateAlarms(Minute(9, 15), customOnly, timeSetToNow), std::nullopt);
    timeSetToNow.CustomAlarmTime = Minute(9, 15);
    EXPECT_EQ(EvaluateAlarms(Minute(9, 15), customOnly, timeSetToNow), AlarmSlot::Custom);
    // Moved away and back within the same minute: the latch was released.
    timeSetToNow.CustomAlarmTime = Minute(1, 0);
    // This tick is what releases the latch: it sees the alarm at 1:00 while the time is 9:15.
    // Without it the engine would never learn that the alarm had been moved away.
    EvaluateAlarms(Minute(9, 15), customOnly, timeSetToNow);
    timeSetToNow.CustomAlarmTime = Minute(9, 15);
    EXPECT_EQ(EvaluateAlarms(Minute(9, 15), customOnly, timeSetToNow), AlarmSlot::Custom);

    // Without a sound the alarm does not ring, and it must not be left pending either.
    ClockState noSound;
    noSound.CustomAlarmTime = Minute(9, 15);
    EXPECT_EQ(EvaluateAlarms(Minute(9, 15), customOnly, noSound), std::nullopt);
    EXPECT_FALSE(noSound.CustomAlarmPending);

    ClockState pending = WithAllSounds(Minute(9, 15));
    EvaluateAlarms(Minute(9, 15), customOnly, pending);
    // Neither the minute passing, the switch going off nor its coming back on clears the pending
    // mark.
    EvaluateAlarms(Minute(9, 16), {}, pending);
    EvaluateAlarms(Minute(12, 0), customOnly, pending);
    EXPECT_TRUE(pending.CustomAlarmPending) << "only the strip dismisses it";

    // The day holds minutes 0 to 1439, so -1 and 1440 lie just outside. A time must not be wrapped
    // into the day: 1440 taken modulo 1440 would be 0 and ring at midnight.
    for (std::int32_t outOfDay : {-1, 1440, INT32_MIN, INT32_MAX}) {
        ClockState never = WithAllSounds(outOfDay);
        for (std::int32_t m = 0; m < 1440; ++m)
            ASSERT_NE(EvaluateAlarms(m, customOnly, never), AlarmSlot::Custom) << outOfDay;
        EXPECT_FALSE(never.CustomRung);
    }
}

TEST(AlarmEngine, AnEmptyPathCountsAsASound) {
    ClockState state;
    state.NodeSound = "";
    EXPECT_EQ(EvaluateAlarms(0, {false, false, true, false}, state), AlarmSlot::Node);
}

// A whole game day (two real hours) ticked every 250 real ms through the game
// clock and the alarm engine, with every alarm on and every sound present.
TEST(AlarmEngine, WholeGameDayAtFourTicksPerSecondSoundsOncePerOccurrence) {
    // 13:37 is minute 817, where no other alarm is due, so the custom alarm takes no sound from
    // the others' counts.
    ClockState state = WithAllSounds(Minute(13, 37));
    std::map<AlarmSlot, int> sounds;
    std::map<std::int32_t, AlarmSlot> soundAtMinute;
    // Two hours make 28800 ticks, and the four more are the first second of the next midnight.
    // With 1440 game minutes in 7200 seconds, a minute lasts 5 seconds or 20 ticks.
    const int ticks = 2 * 3600 * 4 + 4; // starts at local 14:00:00, the game's midnight
    for (int tick = 0; tick < ticks; ++tick) {
        // Whole-number division: four ticks in a row share one second, so the same time is
        // evaluated again and only the latches keep it silent.
        const int realSeconds = 14 * 3600 + tick / 4;
        const auto hour = static_cast<std::uint16_t>(realSeconds / 3600 % 24);
        const auto minute = static_cast<std::uint16_t>(realSeconds / 60 % 60);
        const auto second = static_cast<std::uint16_t>(realSeconds % 60);
        GameTime time = ComputeGameTime(hour, minute, second, false, 0, 0);
        if (auto slot = EvaluateAlarms(time.Minute, AllOn, state)) {
            ++sounds[*slot];
            // The last four ticks are at game minute 0 again. They are filed under 1440, or the
            // second midnight would look like a repeat of the first; any other minute found twice
            // is an alarm that rang twice.
            EXPECT_EQ(soundAtMinute.count(time.Minute + (tick >= ticks - 4 ? 1440 : 0)), 0u);
            soundAtMinute[time.Minute + (tick >= ticks - 4 ? 1440 : 0)] = *slot;
        }
    }
    // The day starts and ends at a midnight: two node alarms, 22 hourly bells
    // (not at 0:00, nor at 22:00), one graveyard, one custom.
    EXPECT_EQ(sounds[AlarmSlot::Node], 2);
    EXPECT_EQ(sounds[AlarmSlot::Hourly], 22);
    EXPECT_EQ(sounds[AlarmSlot::Graveyard], 1);
    EXPECT_EQ(sounds[AlarmSlot::Custom], 1);
    EXPECT_EQ(soundAtMinute[0], AlarmSlot::Node);
    EXPECT_EQ(soundAtMinute[1440], AlarmSlot::Node);
    EXPECT_EQ(soundAtMinute[Minute(22, 0)], AlarmSlot::Graveyard);
    EXPECT_EQ(soundAtMinute[Minute(13, 37)], AlarmSlot::Custom);
    EXPECT_EQ(soundAtMinute[Minute(13, 0)], AlarmSlot::Hourly);
    // Set at 13:37 and still standing after the rest of the day has passed.
    EXPECT_TRUE(state.CustomAlarmPending);
}

} // namespace
