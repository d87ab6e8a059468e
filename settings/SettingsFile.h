#pragma once

#include "ClockState.h"
#include "ClockWindowLink.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The settings file sits beside the executable under this name.
constexpr std::string_view SettingsFileName = "TalvoranClock.cfg";

#ifdef _WIN32
constexpr char PlatformPathSeparator = '\\';
#else
constexpr char PlatformPathSeparator = '/';
#endif

// A sound path is stored with a 16-bit count, so it holds at most this many bytes.
constexpr std::size_t MaxStoredPathLength = 32767;

// The settings file's path: the executable's directory, up to and including
// its last separator (the first character is never taken as one), followed
// by the file name. With no separator, the name follows the whole path.
std::string MakeConfigPath(std::string_view exePath, char separator = PlatformPathSeparator);

// Reads the settings file into the state, which holds its defaults, and
// moves and colours the clock window as the file says. True when a file of
// the current layout was read; false when there is no readable file or it is
// a legacy one (then the game's sounds are looked for). Damaged files are read
// as far as they go, silently.
bool LoadSettings(const std::string& configPath, ClockState& state, ClockWindowLink& window);

// Writes the state, the window's position and the label's colours. Once the
// file is open the switches are gathered from the window into Flags. The
// file is replaced whole or not at all; any failure is silent.
void SaveSettings(const std::string& configPath, ClockState& state, ClockWindowLink& window);

// The parts of the two above that work on the file's bytes, apart from the file.

// Applies a settings file's content, told apart by its size.
bool ReadSettingsRecord(std::string_view bytes, ClockState& state, ClockWindowLink& window);

// Sets bits 0x01 to 0x20 of Flags from the switches; 0x40 and 0x80 keep theirs.
void GatherSwitches(ClockState& state, const SwitchStates& switches);

// The current layout's bytes for the state as it stands (Flags as it is now).
std::string BuildSettingsRecord(const ClockState& state, const WindowBlock& block);
