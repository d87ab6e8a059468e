#pragma once

// The command line: a status report for status bars and scripts, the import
// and export of the player's own alarms, help and version. None of it needs a
// display; only an import writes a file of the clock's.

#include "ClockState.h"
#include "NextOccurrence.h"
#include "OwnAlarms.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

// The exit status when the command line asked for something other than the
// clock window; none when the clock is to start (no arguments).
// "-" as a file reads the alarms to import from in, or writes the export to out.
std::optional<int> RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
std::optional<int> RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                                  std::ostream& err);

// A moment in local time with its UTC offset: "2026-12-16T13:00:00+01:00".
using LocalStampFormatter = std::function<std::string(std::int64_t epochSecond)>;

// The status report from the settings as the clock would read them, at now.
// clockSynchronized: whether the system says its clock is synchronised (none
// when it does not say); the report warns when it is not.
// The player's own alarms follow the four, soonest first (ties in list
// order), when given; the plain text's columns are aligned.
std::string StatusText(const ClockState& state, std::int64_t now, const LocalClock& clock,
                       std::optional<bool> clockSynchronized = std::nullopt,
                       const OwnAlarmList* ownAlarms = nullptr);
std::string StatusJson(const ClockState& state, std::int64_t now, const LocalClock& clock,
                       const LocalStampFormatter& stamp, std::optional<bool> clockSynchronized = std::nullopt,
                       const OwnAlarmList* ownAlarms = nullptr);
