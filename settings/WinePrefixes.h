#pragma once

// Where Linux players keep the game: the Wine prefixes that the usual game
// launchers make, in the order in which a first start searches them. Only a
// handful of well-known folders are listed, never the whole home folder.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PrefixCandidate {
    std::string Path;
    std::string Source; // who keeps it there, for the diagnostics: "Lutris", "Steam" ...

    bool operator==(const PrefixCandidate& other) const {
        return Path == other.Path && Source == other.Source;
    }
};

// A Wine prefix is a folder that holds system.reg and drive_c.
bool IsWinePrefix(const std::string& folder);

// The prefixes to search for the game, in this order:
//  1. $WINEPREFIX (winePrefixVariable), when set, whatever the folder holds;
//  2. ~/.wine, likewise;
//  3. Lutris: each folder in ~/Games;
//  4. Heroic: each folder in ~/Games/Heroic/Prefixes;
//  5. Bottles: each bottle in ~/.local/share/bottles/bottles, then in the
//     Flatpak's ~/.var/app/com.usebottles.bottles/data/bottles/bottles;
//  6. Steam: each steamapps/compatdata/<appid>/pfx of each Steam library:
//     the Steam folders ~/.steam/steam and ~/.local/share/Steam, the
//     Flatpak's .local/share/Steam and data/Steam in
//     ~/.var/app/com.valvesoftware.Steam, then the libraries that their
//     steamapps/libraryfolders.vdf list, in file order.
// In 3 to 6 the folders are taken in name order; a folder that is no prefix
// itself counts through its pfx folder (Proton's layout) or through the
// prefixes one level below it. A prefix reached twice (through a symbolic
// link, say) is listed at its first place only, and a Steam library listed
// twice is walked once. A libraryfolders.vdf is read only from a regular
// file of sane size.
std::vector<PrefixCandidate> CandidatePrefixes(const std::string& home,
                                               const std::optional<std::string>& winePrefixVariable);

// Returns false to stop the walk.
using PrefixVisitor = std::function<bool(const PrefixCandidate&)>;

// The same prefixes in the same order, each handed to visit as soon as it is
// found, so that a search can stop at the first that holds the game before
// the rest of the disk is looked at.
void ForEachCandidatePrefix(const std::string& home, const std::optional<std::string>& winePrefixVariable,
                            const PrefixVisitor& visit);

// The Wine prefix that holds the file or folder at path (a native path): its
// nearest folder that is a Wine prefix. Nothing for a path in no prefix.
std::optional<std::string> WinePrefixHolding(const std::string& path);

// The library paths of a Steam libraryfolders.vdf, in file order: its "path"
// entries, and the numbered paths of the older layout.
std::vector<std::string> SteamLibraryPaths(std::string_view vdf);
