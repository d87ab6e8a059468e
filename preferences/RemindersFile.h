#pragma once

// The reminders the clock has given and whose alarms have not started yet,
// kept in TalvoranClock-reminders.json beside the settings file, so that a
// restart inside a reminder's lead gives no second reminder:
//
//   {"version": 1,
//    "reminders": [{"game": "hourly", "start": 1797382800},
//                  {"name": "Fishing", "time": "6:30", "repeat": "daily", "start": 1797383400}]}
//
// A file of its own rather than a key of the preferences: it is written at
// each reminder given (a clock killed inside the lead must still know), while
// the preferences are the player's choices, written when the clock closes.

#include "TickAdditions.h"

#include <string>
#include <vector>

constexpr const char* RemindersFileName = "TalvoranClock-reminders.json";

// The reminders file beside a settings file.
std::string RemindersPathBeside(const std::string& settingsPath);

std::string RemindersJson(const std::vector<KeptReminder>& reminders);
// The entries of the text that can be read; anything else (a file of another
// version, a torn one, an entry that names no alarm) is left out: at worst a
// reminder comes twice.
std::vector<KeptReminder> ParseReminders(const std::string& jsonText);

// The file as it stands, without the entries whose alarm has started by now;
// none when there is no file or it cannot be read.
std::vector<KeptReminder> ReadRemindersFile(const std::string& path, std::int64_t now);
// Written whole or not at all (WholeFile.h); empty on success, else why not.
std::string WriteRemindersFile(const std::string& path, const std::vector<KeptReminder>& reminders);
