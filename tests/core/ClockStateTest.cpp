/*
 * Pins the starting values of the clock's state, the numeric values of its flag bits, and the way
 * an alarm slot leads to its sound. Flags and sounds are the shared state here: SetFlag changes
 * one bit in place, and Sound hands out access to the same fields that can be read by name.
 */
#include "ClockState.h"

#include <gtest/gtest.h>

TEST(ClockState, DefaultsAreAFirstStartWithoutSettings) {
    ClockState state;
    EXPECT_EQ(state.HourAdjust, 0);
    EXPECT_EQ(state.MinuteAdjust, 0);
    // 0x1C is 0x04 + 0x08 + 0x10: the hourly bell, graveyard and node alarms start switched on,
    // the custom alarm off.
    EXPECT_EQ(state.Flags, 0x1C);
    EXPECT_EQ(state.CustomAlarmTime, 0);
    for (AlarmSlot slot : AllAlarmSlots)
        EXPECT_FALSE(state.Sound(slot).has_value());
    EXPECT_FALSE(state.HourlyRung || state.GraveyardRung || state.NodeRung || state.CustomRung);
    EXPECT_FALSE(state.GraveyardActive || state.NodeActive || state.CustomAlarmPending);
}

TEST(ClockState, FlagBitsHaveTheirStoredValues) {
    EXPECT_EQ(ClockState::SwapDayNight, 0x01);
    EXPECT_EQ(ClockState::AmPmDisplay, 0x02);
    EXPECT_EQ(ClockState::HourlyBell, 0x04);
    EXPECT_EQ(ClockState::GraveyardAlarm, 0x08);
    EXPECT_EQ(ClockState::NodeAlarm, 0x10);
    EXPECT_EQ(ClockState::CustomAlarm, 0x20);
    EXPECT_EQ(ClockState::CustomAlarmPm, 0x40);
}

TEST(ClockState, SetFlagTouchesOnlyItsBit) {
    ClockState state;
    // 0x80 belongs to none of the named flags, so it reveals a SetFlag that overwrites the whole
    // byte.
    state.Flags = 0x80;
    state.SetFlag(ClockState::CustomAlarmPm, true);
    EXPECT_EQ(state.Flags, 0xC0);
    state.SetFlag(ClockState::CustomAlarmPm, false);
    EXPECT_EQ(state.Flags, 0x80);
}

TEST(ClockState, SlotsAreInHourlyGraveyardNodeCustomOrder) {
    ClockState state;
    // Four different letters make a swapped pair of slots visible.
    state.Sound(AlarmSlot::Hourly) = "h";
    state.Sound(AlarmSlot::Graveyard) = "g";
    state.Sound(AlarmSlot::Node) = "n";
    state.Sound(AlarmSlot::Custom) = "c";
    EXPECT_EQ(state.HourlySound, "h");
    EXPECT_EQ(state.GraveyardSound, "g");
    EXPECT_EQ(state.NodeSound, "n");
    EXPECT_EQ(state.CustomSound, "c");

    state.ReleaseSounds();
    for (AlarmSlot slot : AllAlarmSlots)
        EXPECT_FALSE(state.Sound(slot).has_value());
}
