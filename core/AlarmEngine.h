#pragma once

#include "ClockState.h"

#include <cstdint>
#include <optional>

// The live states of the four alarm switches at the moment of the tick.
struct AlarmSwitches {
    bool HourlyBell = false;
    bool Graveyard = false;
    bool Node = false;
    bool Custom = false;
};

// Game minutes at which the alarms and indicators change.
constexpr std::int32_t GraveyardStartMinute = 22 * 60;
constexpr std::int32_t GraveyardEndMinute = 5 * 60;
constexpr std::int32_t NodeStartMinute = 0;
constexpr std::int32_t NodeEndMinute = 60;

// Runs once per tick: updates the latches and the three indicator flags in
// state, and chooses at most one slot to sound (custom, node, graveyard,
// hourly bell, highest first). Each alarm sounds once per occurrence.
std::optional<AlarmSlot> EvaluateAlarms(std::int32_t gameMinuteOfDay, const AlarmSwitches& switches,
                                        ClockState& state);
