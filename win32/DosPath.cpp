#include "DosPath.h"

#include "WineText.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char LowerCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The window thread chooses the prefix while the sound thread may be mapping
// a path: the choice is only ever copied under the lock.
struct ChosenPrefix {
    std::mutex mutex;
    std::string prefix;
};

ChosenPrefix& Chosen() {
    static ChosenPrefix chosen;
    return chosen;
}

// The components below the drive, with "." and ".." resolved as Windows
// resolves them, before anything is looked up on disk.
std::vector<std::string> DosComponents(std::string_view rest) {
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = rest.size();
        const std::string_view component = rest.substr(start, end - start);
        if (component == "..") {
            if (!components.empty())
                components.pop_back();
        } else if (!component.empty() && component != ".") {
            components.emplace_back(component);
        }
        start = end + 1;
    }
    return components;
}

// The directory entry that the component names: itself when it exists as
// written, else the first entry that matches it with letter case aside,
// else the component unchanged (the path then names nothing that exists).
std::string MatchEntry(const fs::path& directory, const std::string& component) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(directory / component, error)))
        return component;
    const std::string wanted = FoldName(component);
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (FoldName(name) == wanted)
            return name;
    }
    return component;
}

} // namespace

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    return {};
}

void UseWinePrefix(const std::string& prefix) {
    ChosenPrefix& chosen = Chosen();
    std::lock_guard<std::mutex> lock(chosen.mutex);
    chosen.prefix = prefix;
}

std::string WinePrefix() {
    std::string prefix;
    {
        ChosenPrefix& chosen = Chosen();
        std::lock_guard<std::mutex> lock(chosen.mutex);
        prefix = chosen.prefix;
    }
    if (prefix.empty()) {
        if (const char* fromEnvironment = std::getenv("WINEPREFIX");
            fromEnvironment != nullptr && *fromEnvironment)
            prefix = fromEnvironment;
        else
            prefix = HomeDirectory() + "/.wine";
    }
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
    return prefix;
}

bool IsDosPath(std::string_view path) {
    return path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' &&
           (path[2] == '\\' || path[2] == '/');
}

std::string MapDosPath(std::string_view path) {
    return MapDosPath(path, WinePrefix());
}

std::string MapDosPath(std::string_view path, const std::string& prefix) {
    if (!IsDosPath(path))
        return std::string(path);
    fs::path mapped = prefix;
    mapped /= "dosdevices";
    mapped /= std::string{LowerCase(path[0]), ':'};
    for (const std::string& component : DosComponents(path.substr(3)))
        mapped /= MatchEntry(mapped, component);
    return mapped.string();
}
