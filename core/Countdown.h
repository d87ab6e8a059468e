#pragma once

// Countdown texts: how long until each alarm, for the clock's tooltip and the
// status command.

#include "ClockState.h"
#include "NextOccurrence.h"

#include <array>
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

// The clock's countdown, one line per switched-on alarm in slot order, then
// one for each period in force and how long it lasts:
//   Brannoch Node in 4 min 10 s, at 13:00:00
//   Graveyard period: 12 min 30 s left
// A switched-on alarm without a sound (hasSound false) is marked silent, and
// a last line says where to choose one. The player's own alarms' lines follow
// the four alarms'.
std::string CountdownText(std::int64_t now, const AlarmForecast& forecast,
                          const std::array<bool, 4>& switchedOn, const LocalClock& clock,
                          const std::array<bool, 4>& hasSound = {true, true, true, true},
                          const std::vector<std::string>& ownAlarmLines = {});

// What the countdown says of the system clock: a warning when the system says
// it is not synchronised, nothing when it is or when nobody says.
std::string ClockSynchronizationNote(std::optional<bool> synchronized);

// Adds a line to the end of a countdown; an empty line adds nothing.
void AppendCountdownLine(std::string& countdown, const std::string& line);
