#include "PrefixSearch.h"

#include "Diagnostics.h"
#include "DosPath.h"
#include "GameSounds.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
// key they open, which a prefix without the game is spared. A FIFO or device
// in its place is never opened.
RegistryCheck CheckRegistry(const std::string& prefix) {
    const std::string file = prefix + "/system.reg";
    struct stat info {};
    if (stat(file.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? RegistryCheck::Missing : RegistryCheck::Unreadable;
    if (!S_ISREG(info.st_mode))
        return RegistryCheck::Unreadable;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return RegistryCheck::Unreadable;
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    ssize_t got = 0;
    while ((got = read(descriptor, chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<std::size_t>(got));
    close(descriptor);
    if (got < 0)
        return RegistryCheck::Unreadable;
    const std::string_view firstLine = std::string_view(text).substr(0, text.find_first_of("\r\n"));
    if (firstLine != RegistryHeader)
        return RegistryCheck::NotARegistry;
    return MentionsGame(text) ? RegistryCheck::MentionsTheGame : RegistryCheck::WithoutTheGame;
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

PrefixSearch LocateGameSoundsInPrefixes(ClockState& state, const std::vector<PrefixCandidate>& candidates) {
    PrefixSearch search;
    for (const PrefixCandidate& candidate : candidates) {
        const RegistryCheck check = CheckRegistry(candidate.Path);
        if (Diagnosing(DiagnosticArea::Registry))
            Diagnose(DiagnosticArea::Registry,
                     candidate.Path + "/system.reg (" + candidate.Source + "): " + Described(check));
        switch (check) {
        case RegistryCheck::Missing:
            continue;
        case RegistryCheck::Unreadable:
            search.Skipped.push_back({candidate, "its system.reg cannot be read"});
            continue;
        case RegistryCheck::NotARegistry:
            search.Skipped.push_back({candidate, "its system.reg is not a Wine registry file"});
            continue;
        case RegistryCheck::WithoutTheGame:
            search.Searched.push_back(candidate);
            continue;
        case RegistryCheck::MentionsTheGame:
            break;
        }
        search.Searched.push_back(candidate);
        UseWinePrefix(candidate.Path);
        LocateGameSounds(state);
        if (AllSoundsFound(state)) {
            search.FoundIn = candidate;
            return search;
        }
    }
    UseWinePrefix("");
    return search;
}
