#include "WinePrefixes.h"

#include "Diagnostics.h"
#include "RegularFile.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The folders directly inside folder, in name order; none when it cannot be
// listed.
std::vector<fs::path> FoldersIn(const fs::path& folder) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (IsFolder(entry->path()))
            folders.push_back(entry->path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// A libraryfolders.vdf lists a handful of libraries in a few kilobytes; one
// far larger is no Steam's, and one that is no regular file (a FIFO, a link
// to /dev/zero) is never opened.
constexpr std::size_t LargestVdfBytes = 16 * 1024 * 1024;

std::string ReadVdf(const fs::path& path) {
    FileText text = ReadRegularFile(path.string(), LargestVdfBytes);
    if (text.Error != FileReadError::None && text.Error != FileReadError::Missing)
        Diagnose(DiagnosticArea::Registry,
                 "Read no Steam libraries from " + path.string() + ": it is " + Described(text.Error));
    return text.Bytes ? std::move(*text.Bytes) : std::string();
}

// The real folder, so that one reached through a link or spelled twice
// counts once.
fs::path Identity(const fs::path& path) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : real;
}

// Hands the prefixes to visit as they are found, each once, until visit
// asks for no more.
class CandidateWalk {
public:
    explicit CandidateWalk(const PrefixVisitor& visitor) : visit(visitor) {}

    bool Stopped() const { return stopped; }

    // Handed over whatever it holds: the player named it.
    void AddNamed(const fs::path& prefix, const std::string& source) { Add(prefix, source); }

    // The launcher's folders in name order: each one a prefix itself, else
    // through its pfx folder, else through the prefixes one level below it.
    void AddPrefixesIn(const fs::path& launcherFolder, const std::string& source) {
        for (const fs::path& folder : FoldersIn(launcherFolder)) {
            if (stopped)
                return;
            if (AddIfPrefix(folder, source))
                continue;
            for (const fs::path& below : FoldersIn(folder)) {
                if (stopped)
                    return;
                AddIfPrefix(below, source);
            }
        }
    }

    // A Steam library's prefixes, once per library however often it is
    // listed.
    void AddSteamLibrary(const fs::path& library) {
        if (stopped || !libraries.insert(Identity(library)).second)
            return;
        if (Diagnosing(DiagnosticArea::Registry))
            Diagnose(DiagnosticArea::Registry,
                     "Looking for prefixes in the Steam library " + library.string());
        AddPrefixesIn(library / "steamapps" / "compatdata", "Steam");
    }

private:
    bool AddIfPrefix(const fs::path& folder, const std::string& source) {
        if (IsWinePrefix(folder.string())) {
            Add(folder, source);
            return true;
        }
        if (IsWinePrefix((folder / "pfx").string())) {
            Add(folder / "pfx", source);
            return true;
        }
        return false;
    }

    void Add(const fs::path& prefix, const std::string& source) {
        if (stopped)
            return;
        std::string path = prefix.lexically_normal().string();
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        if (!seen.insert(Identity(path)).second)
            return;
        stopped = !visit({path, source});
    }

    const PrefixVisitor& visit;
    bool stopped = false;
    std::set<fs::path> seen;
    std::set<fs::path> libraries;
};

// The Steam libraries: the Steam folders themselves (the Flatpak's too), then
// those their libraryfolders.vdf name. A vdf is read only once every
// library before it has been searched.
void AddSteamLibraries(CandidateWalk& walk, const fs::path& home) {
    const fs::path flatpak = home / ".var" / "app" / "com.valvesoftware.Steam";
    const fs::path steamFolders[] = {home / ".steam" / "steam", home / ".local" / "share" / "Steam",
                                     flatpak / ".local" / "share" / "Steam", flatpak / "data" / "Steam"};
    for (const fs::path& steam : steamFolders)
        walk.AddSteamLibrary(steam);
    for (const fs::path& steam : steamFolders) {
        if (walk.Stopped())
            return;
        for (const std::string& path : SteamLibraryPaths(ReadVdf(steam / "steamapps" / "libraryfolders.vdf")))
            walk.AddSteamLibrary(path);
    }
}

// A Valve key-values text, one token at a time: quoted strings (with \\ and
// \" escapes), braces, and // comments. Nothing is kept but the token in
// hand, so a file of a million braces costs no more than a small one.
class VdfScanner {
public:
    enum Kind { Open, Close, Text, End };

    explicit VdfScanner(std::string_view vdf) : text(vdf) {}

    Kind Next(std::string& token) {
        while (at < text.size()) {
            const char c = text[at];
            if (c == '{' || c == '}') {
                ++at;
                return c == '{' ? Open : Close;
            }
            if (c == '/' && at + 1 < text.size() && text[at + 1] == '/') {
                at = text.find('\n', at);
                if (at == std::string_view::npos)
                    break;
            } else if (c == '"') {
                token.clear();
                for (++at; at < text.size() && text[at] != '"'; ++at) {
                    if (text[at] == '\\' && at + 1 < text.size() &&
                        (text[at + 1] == '\\' || text[at + 1] == '"'))
                        ++at;
                    token += text[at];
                }
                ++at;
                return Text;
            } else {
                ++at;
            }
        }
        at = text.size();
        return End;
    }

private:
    std::string_view text;
    std::size_t at = 0;
};

bool IsPathKey(const std::string& key) {
    return key.size() == 4 && std::equal(key.begin(), key.end(), "path", [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

bool IsNumber(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool IsWinePrefix(const std::string& folder) {
    std::error_code error;
    const fs::path path(folder);
    return fs::is_regular_file(path / "system.reg", error) && fs::is_directory(path / "drive_c", error);
}

std::optional<std::string> WinePrefixHolding(const std::string& path) {
    const fs::path given(path);
    if (!given.is_absolute())
        return std::nullopt;
    for (fs::path folder = given.lexically_normal().parent_path();; folder = folder.parent_path()) {
        if (IsWinePrefix(folder.string()))
            return folder.string();
        if (folder == folder.root_path())
            return std::nullopt;
    }
}

std::vector<std::string> SteamLibraryPaths(std::string_view vdf) {
    VdfScanner scanner(vdf);
    std::vector<std::string> paths;
    std::string key;
    std::string value;
    long depth = 0;
    VdfScanner::Kind kind = scanner.Next(key);
    while (kind != VdfScanner::End) {
        if (kind != VdfScanner::Text) {
            depth += kind == VdfScanner::Open ? 1 : -1;
            kind = scanner.Next(key);
            continue;
        }
        const VdfScanner::Kind after = scanner.Next(value);
        if (after != VdfScanner::Text) {
            kind = after;
            continue;
        }
        // Older Steams listed the other libraries' paths under numbered keys
        // of the outer block, where the newer write a block with a "path".
        const bool olderEntry = depth == 1 && IsNumber(key) && value.rfind('/', 0) == 0;
        if (!value.empty() && (IsPathKey(key) || olderEntry))
            paths.push_back(value);
        kind = scanner.Next(key);
    }
    return paths;
}

void ForEachCandidatePrefix(const std::string& home, const std::optional<std::string>& winePrefixVariable,
                            const PrefixVisitor& visit) {
    CandidateWalk walk(visit);
    if (winePrefixVariable && !winePrefixVariable->empty()) {
        std::error_code error;
        const fs::path named = fs::absolute(*winePrefixVariable, error);
        walk.AddNamed(error ? fs::path(*winePrefixVariable) : named, "WINEPREFIX");
    }
    if (home.empty())
        return;
    const fs::path homeFolder(home);
    walk.AddNamed(homeFolder / ".wine", "~/.wine");
    walk.AddPrefixesIn(homeFolder / "Games", "Lutris");
    walk.AddPrefixesIn(homeFolder / "Games" / "Heroic" / "Prefixes", "Heroic");
    walk.AddPrefixesIn(homeFolder / ".local" / "share" / "bottles" / "bottles", "Bottles");
    walk.AddPrefixesIn(
        homeFolder / ".var" / "app" / "com.usebottles.bottles" / "data" / "bottles" / "bottles", "Bottles");
    AddSteamLibraries(walk, homeFolder);
}

std::vector<PrefixCandidate> CandidatePrefixes(const std::string& home,
                                               const std::optional<std::string>& winePrefixVariable) {
    std::vector<PrefixCandidate> candidates;
    ForEachCandidatePrefix(home, winePrefixVariable, [&](const PrefixCandidate& candidate) {
        candidates.push_back(candidate);
        return true;
    });
    return candidates;
}
