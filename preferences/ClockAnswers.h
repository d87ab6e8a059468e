#pragma once

// What a running clock answers a later command over its channel: what became
// of alarms it handed over, and the live values a status report needs. Each
// travels as one line of JSON, written by one function here and read by its
// twin, so that both ends agree on every field.

#include "ClockState.h"
#include "OwnAlarmsFile.h"

#include <optional>
#include <string>

// What became of alarms a command handed to the running clock.
struct ImportReply {
    // Why nothing was imported; empty when the import ran.
    std::string Refusal;
    // What the import added, when it ran.
    OwnAlarmsMerge Merge;
    // An import that ran but was not saved: the alarms file, and why not.
    std::string NotSavedTo;
    std::string NotSavedBecause;
};
ImportReply ImportRefused(std::string why);

// The reply as one line (without its end), and back; none for a line that
// is not a reply.
std::string ImportReplyLine(const ImportReply& reply);
std::optional<ImportReply> ReadImportReplyLine(const std::string& line);

// Whether the alarms are imported and kept, and what the command says:
// "2 alarms added, 1 already there", or why not.
bool ImportSucceeded(const ImportReply& reply);
std::string ImportReplyMessage(const ImportReply& reply);

// The clock's live switches and time settings, and back into a state that
// holds the settings file's other values: false (and the state untouched)
// for a text that does not hold them all.
std::string LiveStatusJson(const ClockState& state);
bool ReadLiveStatusJson(const std::string& json, ClockState& state);

// Whether click-through is on in the running clock after a command asked it
// to switch it: one line, and back; none for a line that is not such a reply.
std::string ClickThroughReplyLine(bool on);
std::optional<bool> ReadClickThroughReplyLine(const std::string& line);
