#pragma once

// Where the settings files are read at start and written at close. A clock
// kept in a folder of the user's own (a portable install) keeps them beside
// its executable. A clock installed where the user cannot write, such as a
// system package in /usr, keeps them in the user's configuration folder,
// $XDG_CONFIG_HOME/talvoran-clock/ (by default ~/.config/talvoran-clock/):
// beside the executable they could never be saved.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The user's folder for the clock's settings, below the configuration home.
constexpr std::string_view UserSettingsFolderName = "talvoran-clock";

struct SettingsPaths {
    // One file, read and written in place.
    SettingsPaths(std::string path) : Load(path), Save(std::move(path)) {}
    SettingsPaths(std::string load, std::optional<std::string> save)
        : Load(std::move(load)), Save(std::move(save)) {}

    std::string Load;                // read at start (it need not exist)
    std::optional<std::string> Save; // written at close; none: nowhere
};

// What the choice depends on, as found on the system.
struct SettingsPlaceFacts {
    std::string ExecutableFolder; // with its trailing separator
    bool ExecutableFolderWritable = false;
    std::optional<std::string> UserFolder; // with its trailing separator; none without a home
    bool FileInUserFolder = false;         // the settings file is already there
};

// The executable's folder holds the settings when the user may write it and
// it is not part of the system (/usr); otherwise they are saved in the user's
// folder, and read from there once a file is there. Until then, a file beside
// the executable is read (once: the next start finds the saved one).
SettingsPaths ChooseSettingsPaths(const SettingsPlaceFacts& facts, std::string_view fileName);

// $XDG_CONFIG_HOME/talvoran-clock/ when that variable holds an absolute path,
// else <home>/.config/talvoran-clock/; none when there is no home either.
std::optional<std::string> UserSettingsFolder(const char* configHome, const char* home);

// The running program's executable, from /proc/self/exe (empty when unknown).
std::string RunningExecutablePath();

// The paths of a settings file for the executable at exePath, from the
// folders' state now, $XDG_CONFIG_HOME and $HOME (or the password entry's home).
SettingsPaths SettingsPathsFor(std::string_view exePath, std::string_view fileName);

// Makes the folder that savePath lies in, and any missing folders above it,
// readable by their owner only. Run before the first save into the user's folder.
void MakeSettingsFolder(const std::string& savePath);

// Where this clock reads and saves its settings file: beside its executable,
// or in the user's folder when the executable's is not theirs. A test puts
// other paths in place for a ScopedSettingsFiles' lifetime.
SettingsPaths ClockSettingsFiles();

class ScopedSettingsFiles {
public:
    explicit ScopedSettingsFiles(std::function<SettingsPaths()> replacement);
    ~ScopedSettingsFiles();
    ScopedSettingsFiles(const ScopedSettingsFiles&) = delete;
    ScopedSettingsFiles& operator=(const ScopedSettingsFiles&) = delete;

private:
    std::function<SettingsPaths()> previous_;
};
