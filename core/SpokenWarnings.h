#pragma once

// What the clock says when an alarm or its reminder is spoken instead of
// played: words a person would say aloud, not the short forms the countdown
// shows ("1 minute 15 seconds", not "1 min 15 s"). The clock has no
// translations, so this is English whatever the locale.

#include "ClockState.h"

#include <cstdint>
#include <string>

// A span of real time as said aloud: "1 hour 5 minutes", "2 minutes",
// "1 minute 15 seconds", "30 seconds"; parts that are zero are left out, so
// that no "0 seconds" is said. A span of zero or less is "now".
std::string SpokenDuration(std::int64_t seconds);

// At an alarm: its name, as written.
std::string SpokenAlarm(AlarmSlot slot);

// At a reminder: "Brannoch Node in 30 seconds"; with nothing left, "Brannoch
// Node now". The player's own alarms are named as they are written.
std::string SpokenReminder(const std::string& name, std::int64_t secondsLeft);
std::string SpokenReminder(AlarmSlot slot, std::int64_t secondsLeft);
