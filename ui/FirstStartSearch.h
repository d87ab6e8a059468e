#pragma once

// A first start's search for the game's sounds, and what it tells the player
// who starts the clock from a terminal.

#include "ClockState.h"

#include <optional>
#include <string>

// Fills the state's sound slots from the first Wine prefix of the home
// folder (or $WINEPREFIX) that has the game, and gives that prefix; none,
// after saying which were searched, when none has it.
std::optional<std::string> SearchGameSoundsInPrefixes(ClockState& state);
