#pragma once

#include "ClockState.h"

#include <optional>
#include <string>
#include <string_view>

// The game's own sound for each slot, below its installation directory,
// appended to the directory exactly as written here.
std::string_view GameSoundFile(AlarmSlot slot);

// Fills the four slots with dir + each game sound file when all four files
// are there, and returns true. Otherwise every slot is none and the result is
// false. dir is expected to end with a backslash; the slots expect to be none.
bool FindGameSounds(std::string_view dir, ClockState& state);

// Looks for the game's installation in the registry, through the game's App
// Paths entry and then its two uninstall entries, until one of them names a
// directory that holds all four sounds.
void LocateGameSounds(ClockState& state);

// The directory of the game's executable from its full path: the text up to
// and including its last backslash (the first character is never taken as
// one). Nothing when there is no such backslash.
std::optional<std::string> DirectoryFromExecutablePath(std::string_view path);

// The directory from an uninstall command line: as above, but starting just
// after the nearest double quote before that backslash, if there is one.
std::optional<std::string> DirectoryFromUninstallCommand(std::string_view commandLine);
