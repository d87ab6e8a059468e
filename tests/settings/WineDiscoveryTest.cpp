// The game's sounds found through a registry that Wine itself wrote: a fresh
// prefix, keys added with Wine's "reg add", the game's files laid out with
// other letter case than the registry's text.

#include "DosPath.h"
#include "GameSounds.h"
#include "Registry.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// Fills a Wine registry with Wine's own tools and checks that LocateGameSounds finds the four
// sounds through it, falling back from one directory to the next. One temporary folder, holding
// the prefix and a log, is shared by the suite; Run starts Wine's commands there, while WINEPREFIX
// in the test's own environment points the registry and path calls at the same place. The order
// matters: keys are added, the Wine server is waited for so that system.reg is on disk, and only
// then is the registry read.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// In step with AllAlarmSlots: ExpectSoundsBelow pairs entry n with slot n. The letter case is the
// one expected in the state, not the one LayOutGame puts on disk.
const char* const RelativeSounds[4] = {"resource\\gong.wav", "resource\\Zmb_awr.wav", "resource\\Spell2.wav",
                                       "resource\\Splearn.wav"};

// 280 characters in all, yet each folder name stays below the 255 bytes that usual file systems
// allow: the longest is "Talvoran " and 130 letters, 139.
const std::string LongDirectory =
    "C:\\Games\\Talvoran " + std::string(130, 'L') + "\\" + std::string(130, 'M') + "\\";
const std::string VarenholdDirectory = "C:\\Program Files (x86)\\Talvoran Varenhold\\";
const std::string KestrimorDirectory = "C:\\Games\\Kestrimor Data\\";

const std::string AppPathsCommandLine = LongDirectory + "talvoran.exe";
// The path holds spaces and a switch follows it, so the directory can only be told by the quotes.
const std::string VarenholdCommandLine = "\"" + VarenholdDirectory + "uninst.exe\" /S";
// Here the program lies in C:\windows and the game's directory appears only in the quoted
// argument, which is the one the test expects to be used.
const std::string KestrimorCommandLine =
    "C:\\windows\\uninst.exe /U \"" + KestrimorDirectory + "install.log\"";

class WinePrefixTest : public testing::Test {
protected:
    // Without a usable template the prefix is left missing and the first wine command creates it.
    // Symbolic links are copied as links because a prefix's dosdevices folder holds them, z:
    // usually leading to the root of the file system.
    static void SetUpTestSuite() {
        folder = std::make_unique<testsupport::TempDir>();
        prefix = folder->Path() / "prefix";
        log = folder->Path() / "wine.log";
        // The test command makes one empty prefix per run (Wine takes most
        // of a minute for it); a copy is as good as a fresh one.
        if (const char* templatePrefix = std::getenv("TALVORAN_WINE_TEMPLATE");
            templatePrefix != nullptr && fs::exists(fs::path(templatePrefix) / "system.reg"))
            fs::copy(templatePrefix, prefix, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }

    static void TearDownTestSuite() {
        // Nothing of Wine's may outlive the test.
        Run({"wineserver", "-k"});
        // The wait comes before the folder is deleted, as a server still shutting down could write
        // into it.
        Run({"wineserver", "-w"});
        folder.reset();
    }

    // Runs a command of Wine's in the prefix, headless and quiet, bounded in
    // time. Returns its exit status.
    static int Run(const std::vector<std::string>& command) {
        // When the time runs out, timeout itself exits with 124, so the caller sees a failure and
        // not a hang.
        std::vector<std::string> arguments = {"timeout", "300"};
        arguments.insert(arguments.end(), command.begin(), command.end());
        // These pointers lead into the strings of arguments, which must not change from here until
        // the spawn.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        std::vector<std::string> environment = {"WINEPREFIX=" + prefix.string(), "WINEDEBUG=-all",
                                                "DISPLAY=", "WINEDLLOVERRIDES=mscoree,mshtml="};
        // Inherited entries of the four names set above are dropped, since with two entries of one
        // name it is unclear which a program reads.
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "WINEPREFIX" && name != "WINEDEBUG" && name != "DISPLAY" &&
                name != "WINEDLLOVERRIDES")
                environment.push_back(entry);
        }
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
        // Must follow the opening of standard output: it copies that descriptor, so errors land in
        // the same log.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string Log() { return fs::exists(log) ? testsupport::ReadFile(log) : std::string(); }

    // A failed ASSERT leaves only this helper, not the test that called it. The /f keeps reg from
    // asking before it overwrites, and /reg:32 selects the view kept below Wow6432Node.
    static void AddValue(const std::string& key, const std::vector<std::string>& value,
                         bool for32Bit = false) {
        std::vector<std::string> command = {"wine", "reg", "add", key};
        command.insert(command.end(), value.begin(), value.end());
        command.push_back("/f");
        if (for32Bit)
            command.push_back("/reg:32");
        ASSERT_EQ(Run(command), 0) << Log();
    }

    // The four sounds below a "C:\..." directory, in upper case on disk
    // where the folders do not exist yet.
    static void LayOutGame(const std::string& dosDirectory) {
        std::string upper = dosDirectory;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const fs::path directory = MapDosPath(upper);
        const char* const onDisk[4] = {"Resource/GONG.WAV", "Resource/zmb_AWR.WAV", "Resource/SPELL2.wav",
                                       "Resource/splearn.WAV"};
        for (const char* file : onDisk)
            testsupport::WriteFile(directory / file, "RIFF");
    }

    // Asks for "resource" while the disk has "Resource", so this relies on MapDosPath matching
    // without regard to case. The registry keys stay; only the files go.
    static void RemoveGame(const std::string& dosDirectory) {
        fs::remove_all(MapDosPath(dosDirectory + "resource"));
    }

    // With nullopt, all four slots must be empty.
    static void ExpectSoundsBelow(const ClockState& state, const std::optional<std::string>& directory) {
        for (int slot = 0; slot < 4; ++slot) {
            const SoundPath expected =
                directory ? SoundPath(*directory + RelativeSounds[slot]) : SoundPath(std::nullopt);
            EXPECT_EQ(state.Sound(AllAlarmSlots[slot]), expected) << "slot " << slot;
        }
    }

    void SetUp() override {
        winePrefix = std::make_unique<testsupport::ScopedEnv>("WINEPREFIX", prefix.string());
    }
    void TearDown() override { winePrefix.reset(); }

    static inline std::unique_ptr<testsupport::TempDir> folder;
    static inline fs::path prefix;
    static inline fs::path log;
    std::unique_ptr<testsupport::ScopedEnv> winePrefix;
};

TEST_F(WinePrefixTest, SoundsAreFoundThroughTheKeysWineWrote) {
    AddValue("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\talvoran.exe",
             {"/ve", "/d", AppPathsCommandLine});
    AddValue("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Varenhold",
             {"/v", "UninstallString", "/d", VarenholdCommandLine}, true);
    AddValue("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Kestrimor",
             {"/v", "UninstallString", "/d", KestrimorCommandLine});
    // The server writes system.reg when it ends, a few seconds after the last client.
    ASSERT_EQ(Run({"wineserver", "-w"}), 0) << Log();
    ASSERT_TRUE(fs::exists(prefix / "system.reg")) << Log();
    // Guards the test's own premise: the command line is 292 characters, longer than a
    // 255-character buffer would hold.
    ASSERT_GT(AppPathsCommandLine.size(), 255u);

    {
        SCOPED_TRACE("the registry reads back as it was written");
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE,
                              "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Varenhold",
                              &key),
                  ERROR_SUCCESS)
            << "written for 32-bit programs, below Wow6432Node";
        // Filled with zeros, so the text read from it below ends even if the value came without a
        // terminator.
        std::vector<char> buffer(512);
        DWORD size = static_cast<DWORD>(buffer.size());
        ASSERT_EQ(RegQueryValueExA(key, "UninstallString", nullptr, nullptr,
                                   reinterpret_cast<LPBYTE>(buffer.data()), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(std::string(buffer.data()), VarenholdCommandLine);
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }

    LayOutGame(LongDirectory);
    LayOutGame(VarenholdDirectory);
    LayOutGame(KestrimorDirectory);
    ClockState state;
    LocateGameSounds(state);
    ExpectSoundsBelow(state, LongDirectory);
    // The state keeps the registry's spelling, such as gong.wav, so this shows that it still leads
    // to GONG.WAV on disk.
    for (AlarmSlot slot : AllAlarmSlots)
        EXPECT_TRUE(fs::is_regular_file(MapDosPath(*state.Sound(slot))));

    RemoveGame(LongDirectory);
    // A fresh state, so that sounds found in the round before cannot pass for new ones.
    state = ClockState();
    LocateGameSounds(state);
    ExpectSoundsBelow(state, VarenholdDirectory);

    RemoveGame(VarenholdDirectory);
    state = ClockState();
    LocateGameSounds(state);
    ExpectSoundsBelow(state, KestrimorDirectory);

    RemoveGame(KestrimorDirectory);
    state = ClockState();
    LocateGameSounds(state);
    ExpectSoundsBelow(state, std::nullopt);
}

} // namespace
