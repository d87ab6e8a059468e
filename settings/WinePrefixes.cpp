#include "WinePrefixes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class CandidateList {
public:
    // Listed whatever it holds: the player named it.
    void AddNamed(const fs::path& prefix, const std::string& source) { Add(prefix, source); }

    // The launcher's folders in name order: each one a prefix itself, else
    // through its pfx folder, else through the prefixes one level below it.
    void AddPrefixesIn(const fs::path& launcherFolder, const std::string& source) {
        for (const fs::path& folder : FoldersIn(launcherFolder)) {
            if (AddIfPrefix(folder, source))
                continue;
            for (const fs::path& below : FoldersIn(folder))
                AddIfPrefix(below, source);
        }
    }

    std::vector<PrefixCandidate> Take() { return std::move(candidates); }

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
        std::string path = prefix.lexically_normal().string();
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        std::error_code error;
        const fs::path real = fs::weakly_canonical(path, error);
        if (!seen.insert(error ? fs::path(path) : real).second)
            return;
        candidates.push_back({path, source});
    }

    std::vector<PrefixCandidate> candidates;
    std::set<fs::path> seen;
};

// The Steam libraries: the Steam folders themselves (the Flatpak's too), then
// those their libraryfolders.vdf name.
std::vector<fs::path> SteamLibraries(const fs::path& home) {
    const fs::path flatpak = home / ".var" / "app" / "com.valvesoftware.Steam";
    const fs::path steamFolders[] = {home / ".steam" / "steam", home / ".local" / "share" / "Steam",
                                     flatpak / ".local" / "share" / "Steam", flatpak / "data" / "Steam"};
    std::vector<fs::path> libraries(std::begin(steamFolders), std::end(steamFolders));
    for (const fs::path& steam : steamFolders) {
        for (const std::string& path :
             SteamLibraryPaths(ReadWholeFile(steam / "steamapps" / "libraryfolders.vdf")))
            libraries.emplace_back(path);
    }
    return libraries;
}

struct VdfToken {
    enum Kind { Open, Close, Text } kind;
    std::string text;
};

// A Valve key-values text: quoted strings (with \\ and \" escapes), braces,
// and // comments.
std::vector<VdfToken> VdfTokens(std::string_view text) {
    std::vector<VdfToken> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '{' || c == '}') {
            tokens.push_back({c == '{' ? VdfToken::Open : VdfToken::Close, {}});
            ++at;
        } else if (c == '/' && at + 1 < text.size() && text[at + 1] == '/') {
            at = text.find('\n', at);
            if (at == std::string_view::npos)
                break;
        } else if (c == '"') {
            std::string token;
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\' && at + 1 < text.size() && (text[at + 1] == '\\' || text[at + 1] == '"'))
                    ++at;
                token += text[at];
            }
            tokens.push_back({VdfToken::Text, std::move(token)});
            ++at;
        } else {
            ++at;
        }
    }
    return tokens;
}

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
    const std::vector<VdfToken> tokens = VdfTokens(vdf);
    std::vector<std::string> paths;
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const VdfToken& key = tokens[i];
        if (key.kind != VdfToken::Text) {
            depth += key.kind == VdfToken::Open ? 1 : -1;
            continue;
        }
        if (i + 1 == tokens.size() || tokens[i + 1].kind != VdfToken::Text)
            continue;
        const std::string& value = tokens[++i].text;
        // Older Steams listed the other libraries' paths under numbered keys
        // of the outer block, where the newer write a block with a "path".
        const bool olderEntry = depth == 1 && IsNumber(key.text) && value.rfind('/', 0) == 0;
        if (!value.empty() && (IsPathKey(key.text) || olderEntry))
            paths.push_back(value);
    }
    return paths;
}

std::vector<PrefixCandidate> CandidatePrefixes(const std::string& home,
                                               const std::optional<std::string>& winePrefixVariable) {
    CandidateList list;
    if (winePrefixVariable && !winePrefixVariable->empty()) {
        std::error_code error;
        const fs::path named = fs::absolute(*winePrefixVariable, error);
        list.AddNamed(error ? fs::path(*winePrefixVariable) : named, "WINEPREFIX");
    }
    if (home.empty())
        return list.Take();
    const fs::path homeFolder(home);
    list.AddNamed(homeFolder / ".wine", "~/.wine");
    list.AddPrefixesIn(homeFolder / "Games", "Lutris");
    list.AddPrefixesIn(homeFolder / "Games" / "Heroic" / "Prefixes", "Heroic");
    list.AddPrefixesIn(homeFolder / ".local" / "share" / "bottles" / "bottles", "Bottles");
    list.AddPrefixesIn(
        homeFolder / ".var" / "app" / "com.usebottles.bottles" / "data" / "bottles" / "bottles", "Bottles");
    for (const fs::path& library : SteamLibraries(homeFolder))
        list.AddPrefixesIn(library / "steamapps" / "compatdata", "Steam");
    return list.Take();
}
