#pragma once

// The own alarms' file, TalvoranClock-alarms.json beside the settings, and the
// files a player exports and imports: all in one JSON form.
//
//   {"version": 1,
//    "groups": [{"name": "Raid nights", "on": true}],
//    "alarms": [{"name": "Fishing at the north pier", "time": "6:30", "repeat": "daily",
//                "once": false, "sound": "/home/ann/sounds/bell.wav", "speak": false, "lead": 60,
//                "on": true, "group": "Raid nights"}]}
//
// Keys this version does not know are kept and written back; a key an older
// version did not write ("speak") reads as its default.

#include "OwnAlarms.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr const char* OwnAlarmsFileName = "TalvoranClock-alarms.json";

// The alarms file beside a settings file.
std::string OwnAlarmsPathBeside(const std::string& settingsPath);

// A list read from JSON text, or why it was refused whole (naming the first
// bad entry: "alarm 3 (\"Caravan\"): time \"25:00\" is not a game time").
struct ParsedOwnAlarms {
    std::optional<OwnAlarmList> List;
    std::string Error;
};
ParsedOwnAlarms ParseOwnAlarms(const std::string& jsonText);

// The list as the file writes it.
std::string OwnAlarmsJson(const OwnAlarmList& list);

// Parts of a list to export: one group's alarms with the group, or the chosen
// alarms (by Id) with the groups they name.
OwnAlarmList OwnAlarmsOfGroup(const OwnAlarmList& list, const std::string& group);
OwnAlarmList ChosenOwnAlarms(const OwnAlarmList& list, const std::vector<std::uint64_t>& ids);

// Whether an alarm's wave file is missing: a path is given (a DOS path names
// a file in the Wine prefix) and no regular file is there. Such an alarm
// plays the desktop's alarm sound until the file is put back.
bool SoundFileMissing(const std::string& path);

// Adds what `from` brings to `into`: alarms not there yet (same name, time
// and repeat) at the end, and a new group at the end only with an alarm
// added in it. Never removes or changes.
struct OwnAlarmsMerge {
    int AlarmsAdded = 0;
    int AlarmsAlreadyThere = 0;
    int GroupsAdded = 0;
    // The sound files of the alarms added that are missing here, each once,
    // in list order. The alarms keep their paths: a copy of the file put
    // there later is played.
    std::vector<std::string> MissingSounds;
};
OwnAlarmsMerge MergeOwnAlarms(OwnAlarmList& into, const OwnAlarmList& from);
// "2 alarms and 1 group added, 3 already there", and a line naming the
// sound files missing, when some are.
std::string DescribeMerge(const OwnAlarmsMerge& merge);

// Writes the list whole or not at all (WriteWholeFile: a full disk or a
// crash leaves the old file, a FIFO or another user's link is refused). An
// empty error on success, else why the file is as it was.
std::string WriteOwnAlarmsFile(const std::string& path, const OwnAlarmList& list);

// The alarms file as the clock reads it at start. No file: an empty list.
// A file that cannot be read or parsed is never overwritten: it is renamed
// to "<name>.bad-YYYYMMDD-HHMMSS" with its bytes as they are, the list is
// empty, and Notice says so in a sentence for the player.
struct LoadedOwnAlarms {
    OwnAlarmList List;
    std::string Notice;
    // False when a bad file could not be set aside either: then nothing may
    // be written over it.
    bool Writable = true;
};
LoadedOwnAlarms LoadOwnAlarmsFile(const std::string& path);

// A file to import (or the alarms file, for a report or an export): read and
// parsed, refused whole on the first bad entry. Nothing is renamed or written.
ParsedOwnAlarms ReadOwnAlarmsImport(const std::string& path);
// The same, keeping the bytes read (what a command hands a running clock).
ParsedOwnAlarms ReadOwnAlarmsImport(const std::string& path, std::string& bytes);
