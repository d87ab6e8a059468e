#pragma once

// Countdown texts: how long until each alarm, for the clock's tooltip and the
// status command.

#include "AlarmList.h"
#include "ClockState.h"
#include "NextOccurrence.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The alarms' names as the alarms panel shows them, in slot order.
const std::string& AlarmName(AlarmSlot slot);

// Real time left: "45 s", "4 min 10 s", "1 h 41 min 15 s".
std::string FormatTimeLeft(std::int64_t seconds);

// A local time of day: "13:05:00".
std::string FormatLocalTime(const LocalTimeOfDay& time);

// The clock's countdown: one line per switched-on game alarm in slot order,
// then the armed own alarms, the soonest few, then one for each period in
// force and how long it lasts:
//   Brannoch Node in 4 min 10 s, at 13:00:00
//   Fishing at the north pier in 4 min 10 s, at 13:00:00
//   +12 more
//   Graveyard period: 12 min 30 s left
// A switched-on game alarm without a sound is marked silent, and a last line
// says where to choose one.
std::string CountdownText(std::int64_t now, const AlarmList& list, const LocalClock& clock);

// How many of the own alarms the countdown lists before "+N more", so that
// it stays on the screen with a long list.
constexpr std::size_t OwnAlarmsInCountdown = 5;

// What the countdown says of the system clock: a warning when the system says
// it is not synchronised, nothing when it is or when nobody says.
std::string ClockSynchronizationNote(std::optional<bool> synchronized);

// Adds a line to the end of a countdown; an empty line adds nothing.
void AppendCountdownLine(std::string& countdown, const std::string& line);
