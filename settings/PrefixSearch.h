#pragma once

// A first start's search for the game across the Wine prefixes that Linux
// players keep it in (WinePrefixes.h): each prefix's registry is read as a
// Windows registry would be (LocateGameSounds), in the candidates' order,
// until one leads to all four sounds.

#include "ClockState.h"
#include "WinePrefixes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SkippedPrefix {
    PrefixCandidate Prefix;
    std::string Reason; // "its system.reg cannot be read" ...
};

struct PrefixSearch {
    // The prefix whose registry led to the four sounds; none when no prefix did.
    std::optional<PrefixCandidate> FoundIn;
    // Prefixes whose registry could not be read or is damaged, in search order.
    std::vector<SkippedPrefix> Skipped;
    // The prefixes read, the one found in included, in search order.
    std::vector<PrefixCandidate> Searched;
};

// Runs LocateGameSounds in each candidate in turn until the four slots hold
// the game's sounds. The registry and DOS paths then go through the prefix
// they were found in (UseWinePrefix); when none has the game, the slots are
// none and they go back to $WINEPREFIX or ~/.wine. A prefix without a
// system.reg is passed over without a word; one whose system.reg cannot be
// read or is no Wine registry file is skipped and named in Skipped.
PrefixSearch LocateGameSoundsInPrefixes(ClockState& state, const std::vector<PrefixCandidate>& candidates);

// The same over candidates handed over as they are found (by
// ForEachCandidatePrefix, say): the search stops the walk at the prefix that
// has the game.
using PrefixSource = std::function<void(const PrefixVisitor& visit)>;
PrefixSearch LocateGameSoundsInPrefixes(ClockState& state, const PrefixSource& candidates);
