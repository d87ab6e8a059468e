#include "PrefixSearch.h"

#include "Diagnostics.h"
#include "DosPath.h"
#include "GameSounds.h"
#include "RegularFile.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr std::string_view RegistryHeader = "WINE REGISTRY Version 2";
// Every key the discovery opens has the game's name in its path, and Wine
// writes letters as they are (it escapes only backslashes, quotes and
// characters outside printable ASCII).
constexpr std::string_view GameName = "talvoran";

enum class RegistryCheck { Missing, Unreadable, NotARegistry, WithoutTheGame, MentionsTheGame };

// Letter case aside: c | 0x20 turns an ASCII capital into its small letter
// and leaves the small one as it is.
bool MentionsGame(std::string_view text) {
    for (std::size_t at = 0; at + GameName.size() <= text.size(); ++at) {
        std::size_t matched = 0;
        while (matched < GameName.size() && (text[at + matched] | 0x20) == GameName[matched])
            ++matched;
        if (matched == GameName.size())
            return true;
    }
    return false;
}

// Whether the prefix's system.reg is there, begins as Wine writes it, and
// names the game at all: the registry calls parse the whole file for each
// key they open, which a prefix without the game is spared. The file is
// read a chunk at a time and never held whole, however large; a FIFO or
// device in its place is never opened.
RegistryCheck CheckRegistry(const std::string& prefix) {
    const FileDescriptor file(OpenRegularFile(prefix + "/system.reg"));
    if (!file.IsOpen())
        return errno == ENOENT || errno == ENOTDIR ? RegistryCheck::Missing : RegistryCheck::Unreadable;
    // A chunk keeps the end of the one before it, so that the name is found
    // across their border too.
    constexpr std::size_t ChunkSize = 64 * 1024;
    const std::size_t overlap = GameName.size() - 1;
    std::string window;
    std::string chunk(ChunkSize, '\0');
    bool headerChecked = false;
    for (;;) {
        const ssize_t got = read(file.Get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return RegistryCheck::Unreadable;
        if (got == 0)
            break;
        window.append(chunk, 0, static_cast<std::size_t>(got));
        if (!headerChecked) {
            // The header is the first line; wait for all of it (or enough to
            // tell that it is something else).
            const std::size_t lineEnd = window.find_first_of("\r\n");
            if (lineEnd == std::string::npos && window.size() <= RegistryHeader.size())
                continue;
            if (std::string_view(window).substr(0, lineEnd) != RegistryHeader)
                return RegistryCheck::NotARegistry;
            headerChecked = true;
        }
        if (MentionsGame(window))
            return RegistryCheck::MentionsTheGame;
        if (window.size() > overlap)
            window.erase(0, window.size() - overlap);
    }
    if (!headerChecked && std::string_view(window).substr(0, window.find_first_of("\r\n")) != RegistryHeader)
        return RegistryCheck::NotARegistry;
    return RegistryCheck::WithoutTheGame;
}

bool AllSoundsFound(const ClockState& state) {
    for (AlarmSlot slot : AllAlarmSlots) {
        if (!state.Sound(slot))
            return false;
    }
    return true;
}

const char* Described(RegistryCheck check) {
    switch (check) {
    case RegistryCheck::Missing:
        return "not there";
    case RegistryCheck::Unreadable:
        return "cannot be read";
    case RegistryCheck::NotARegistry:
        return "not a Wine registry file";
    case RegistryCheck::WithoutTheGame:
        return "names the game nowhere, so none of its keys is looked up";
    case RegistryCheck::MentionsTheGame:
        break;
    }
    return "names the game: its keys are looked up";
}

} // namespace

PrefixSearch LocateGameSoundsInPrefixes(ClockState& state, const PrefixSource& candidates) {
    PrefixSearch search;
    candidates([&](const PrefixCandidate& candidate) {
        const RegistryCheck check = CheckRegistry(candidate.Path);
        if (Diagnosing(DiagnosticArea::Registry))
            Diagnose(DiagnosticArea::Registry,
                     candidate.Path + "/system.reg (" + candidate.Source + "): " + Described(check));
        switch (check) {
        case RegistryCheck::Missing:
            return true;
        case RegistryCheck::Unreadable:
            search.Skipped.push_back({candidate, "its system.reg cannot be read"});
            return true;
        case RegistryCheck::NotARegistry:
            search.Skipped.push_back({candidate, "its system.reg is not a Wine registry file"});
            return true;
        case RegistryCheck::WithoutTheGame:
            search.Searched.push_back(candidate);
            return true;
        case RegistryCheck::MentionsTheGame:
            break;
        }
        search.Searched.push_back(candidate);
        UseWinePrefix(candidate.Path);
        LocateGameSounds(state);
        if (!AllSoundsFound(state))
            return true;
        search.FoundIn = candidate;
        return false;
    });
    if (!search.FoundIn)
        UseWinePrefix("");
    return search;
}

PrefixSearch LocateGameSoundsInPrefixes(ClockState& state, const std::vector<PrefixCandidate>& candidates) {
    return LocateGameSoundsInPrefixes(state, [&](const PrefixVisitor& visit) {
        for (const PrefixCandidate& candidate : candidates) {
            if (!visit(candidate))
                return;
        }
    });
}
