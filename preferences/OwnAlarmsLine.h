#pragma once

// A list of own alarms as one line of text, for players who share lists by
// pasting them into a chat rather than by sending files:
//
//   TalvoranAlarms1:4fR0aZ...
//
// A readable prefix with the line's version, then letters and digits only
// (no line breaks, no signs a chat could take for markup or cut a word at):
// a checksum and the list's JSON, compressed. The JSON is the one an export
// writes, with values that are their defaults left out. A line cut short or
// changed by hand fails its checksum and is refused whole.

#include "OwnAlarmsFile.h"

#include <string>

constexpr const char* OwnAlarmsLinePrefix = "TalvoranAlarms";
constexpr int OwnAlarmsLineVersion = 1;

// The line of a list. A sound in the home folder is written as "~/..." so
// that the line does not carry the sender's user name, and another player
// with the same file in their home finds it; home empty leaves paths as
// they are.
std::string OwnAlarmsLine(const OwnAlarmList& list, const std::string& home);
// The line of a list's JSON text as it is.
std::string OwnAlarmsLineOfJson(const std::string& json);

// Whether a text (blanks around it aside) is meant as such a line: it starts
// with the prefix.
bool IsOwnAlarmsLine(const std::string& text);

// The list a line holds, or why it is refused: cut short or changed, made by
// a newer version of the clock, or a bad entry (named, as for a file).
// Blanks in and around the line (a chat that wrapped it) are passed over.
ParsedOwnAlarms ParseOwnAlarmsLine(const std::string& text);

// Sounds as this machine has them: "~/" is this home folder, and a path
// with no file behind it here is dropped, so that the alarm plays the
// default sound. Returns how many were dropped.
int KeepSoundsFoundHere(OwnAlarmList& list, const std::string& home);

// What a player pasted or piped in: a line, or the JSON of an exported
// file, read by the import's rules, its sounds kept only when found here.
struct PastedOwnAlarms {
    ParsedOwnAlarms Parsed;
    int SoundsDropped = 0;
};
PastedOwnAlarms ParsePastedOwnAlarms(const std::string& text, const std::string& home);

// The user's home folder (empty when unknown), for the functions above.
std::string HomeFolder();
