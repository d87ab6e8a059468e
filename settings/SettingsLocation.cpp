/*
 * Works out which file the settings are loaded from and which they are saved to; the two can
 * differ. SettingsPathsFor gathers facts from the system, and ChooseSettingsPaths decides from
 * those alone, without touching the disk. ClockSettingsFiles does this for the running executable
 * unless a ScopedSettingsFiles has filled the shared replacement slot. Nothing is cached, so a
 * file saved between two calls can change the load path.
 */
#include "SettingsLocation.h"

#include "SettingsFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The folders the system's packages own; nothing of the user's is written there.
bool IsSystemFolder(std::string_view folder) {
    constexpr std::string_view usr = "/usr";
    // The prefix must end at a folder boundary: "/usr/bin/" matches, "/usrlocal/" does not.
    return folder.substr(0, usr.size()) == usr && (folder.size() == usr.size() || folder[usr.size()] == '/');
}

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The folder that the settings file beside the executable lies in, as the
// settings path is made from the executable's path.
std::string ExecutableFolderOf(std::string_view exePath) {
    std::string path = MakeConfigPath(exePath);
    // Cutting the file name off again leaves the trailing separator: "/opt/clock/run" gives
    // "/opt/clock/".
    path.resize(path.size() - SettingsFileName.size());
    return path;
}

const char* HomeFromPasswordEntry() {
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_dir : nullptr;
}

// Climbs only when a parent is missing: for "/h/.config/x" without .config, it makes "/h/.config"
// and then tries the whole path again.
bool MakeFolder(const std::string& folder) {
    if (folder.empty() || mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    if (errno != ENOENT)
        return false;
    const std::size_t cut = folder.find_last_of('/', folder.size() - 1);
    if (cut == std::string::npos || cut == 0 || !MakeFolder(folder.substr(0, cut)))
        return false;
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

SettingsPaths ChooseSettingsPaths(const SettingsPlaceFacts& facts, std::string_view fileName) {
    const std::string beside = facts.ExecutableFolder + std::string(fileName);
    if (facts.ExecutableFolderWritable && !IsSystemFolder(facts.ExecutableFolder))
        return SettingsPaths(beside);
    // The one-path constructor would also set Save; here nothing is to be saved.
    if (!facts.UserFolder)
        return SettingsPaths(beside, std::nullopt);
    const std::string own = *facts.UserFolder + std::string(fileName);
    return SettingsPaths(facts.FileInUserFolder ? own : beside, own);
}

std::optional<std::string> UserSettingsFolder(const char* configHome, const char* home) {
    const std::string name(UserSettingsFolderName);
    // A relative configuration home is not valid and is left aside.
    if (configHome != nullptr && configHome[0] == '/')
        return WithSeparator(configHome) + name + '/';
    if (home != nullptr && home[0] != '\0')
        return WithSeparator(home) + ".config/" + name + '/';
    return std::nullopt;
}

std::string RunningExecutablePath() {
    std::string exe(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", exe.data(), exe.size());
    // readlink adds no terminator, so its count sets the length; a failure (-1) gives an empty
    // path.
    exe.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return exe;
}

SettingsPaths SettingsPathsFor(std::string_view exePath, std::string_view fileName) {
    SettingsPlaceFacts facts;
    facts.ExecutableFolder = ExecutableFolderOf(exePath);
    // Making a file in a folder takes both write and search permission.
    facts.ExecutableFolderWritable =
        !facts.ExecutableFolder.empty() && access(facts.ExecutableFolder.c_str(), W_OK | X_OK) == 0;
    const char* home = std::getenv("HOME");
    facts.UserFolder =
        UserSettingsFolder(std::getenv("XDG_CONFIG_HOME"), home && home[0] ? home : HomeFromPasswordEntry());
    struct stat info = {};
    // lstat does not follow links, so even a link whose target is missing counts as a file there.
    facts.FileInUserFolder =
        facts.UserFolder && lstat((*facts.UserFolder + std::string(fileName)).c_str(), &info) == 0;
    return ChooseSettingsPaths(facts, fileName);
}

void MakeSettingsFolder(const std::string& savePath) {
    const std::size_t cut = savePath.find_last_of('/');
    if (cut != std::string::npos && cut > 0)
        MakeFolder(savePath.substr(0, cut));
}

namespace {

std::function<SettingsPaths()>& SettingsFilesInPlace() {
    // Empty until a scope fills it, and an empty function tests false.
    static std::function<SettingsPaths()> inPlace;
    return inPlace;
}

} // namespace

SettingsPaths ClockSettingsFiles() {
    if (const auto& inPlace = SettingsFilesInPlace())
        return inPlace();
    return SettingsPathsFor(RunningExecutablePath(), SettingsFileName);
}

// Each scope keeps what it displaced, so nested scopes must end in reverse order; an empty
// replacement brings back the real paths.
ScopedSettingsFiles::ScopedSettingsFiles(std::function<SettingsPaths()> replacement)
    : previous_(std::exchange(SettingsFilesInPlace(), std::move(replacement))) {}

ScopedSettingsFiles::~ScopedSettingsFiles() {
    SettingsFilesInPlace() = std::move(previous_);
}
