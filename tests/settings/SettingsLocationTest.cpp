/*
 * Checks where the clock reads and saves its settings, first as a plain choice between given facts
 * and then with real folders. Two tables of cases feed ChooseSettingsPaths and UserSettingsFolder.
 * The tests on disk set HOME and XDG_CONFIG_HOME to a temporary home before they ask for paths,
 * and StartAndClose plays one run: find the paths, load, change, make the folder, save. Tests that
 * need a folder without write access play that run in a child process under another user, and the
 * parent then looks at the files it left.
 */
#include "SettingsLocation.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One row of the table: what is known about the place, and the two paths that must follow from it.
struct ChoiceCase {
    // The name becomes part of the test's name, so it must be unique in its table and made of
    // letters and digits.
    const char* Name;
    // The rows give, in order, the program's folder, whether the user may write there, the user's
    // settings folder if there is one, and whether that folder already has the file.
    SettingsPlaceFacts Facts;
    const char* FileName;
    std::string Load;
    // No value means that there is nowhere to save; the settings can still be read from Load.
    std::optional<std::string> Save;
};

// The test framework finds this overload by the type of its argument and prints the row's name in
// messages, where it would otherwise print the raw bytes of the struct.
void PrintTo(const ChoiceCase& row, std::ostream* out) {
    *out << row.Name;
}

class SettingsChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(SettingsChoice, ReadsAndSavesWhereTheUserMayWrite) {
    const ChoiceCase& row = GetParam();
    const SettingsPaths paths = ChooseSettingsPaths(row.Facts, row.FileName);
    EXPECT_EQ(paths.Load, row.Load);
    EXPECT_EQ(paths.Save, row.Save);
}

// The closing slash is needed because the expected paths are made by putting the file name
// straight after it.
const std::string UserFolder = "/home/p/.config/talvoran-clock/";

// Write access alone does not decide. /usr/bin/ is writable in its row and still saves to the
// user's folder, while /usrdata/clock/ only shares the first letters with /usr and keeps its file
// beside the program. Where saving goes to the user, reading follows once a file is there:
// /opt/talvoran/ is read from on the first start and the user's folder on later ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsChoice,
    testing::Values(ChoiceCase{"PortableFolderKeepsTheFileBesideTheProgram",
                               {"/home/p/Games/clock/", true, UserFolder, false},
                               "TalvoranClock.cfg",
                               "/home/p/Games/clock/TalvoranClock.cfg",
                               "/home/p/Games/clock/TalvoranClock.cfg"},
                    ChoiceCase{"PortableFolderIgnoresAFileInTheUserFolder",
                               {"/home/p/Games/clock/", true, UserFolder, true},
                               "TalvoranClock.cfg",
                               "/home/p/Games/clock/TalvoranClock.cfg",
                               "/home/p/Games/clock/TalvoranClock.cfg"},
                    ChoiceCase{"PortableFolderWithoutAHome",
                               {"/media/stick/clock/", true, std::nullopt, false},
                               "TalvoranClock.cfg",
                               "/media/stick/clock/TalvoranClock.cfg",
                               "/media/stick/clock/TalvoranClock.cfg"},
                    ChoiceCase{"ReadOnlyInstallFirstStartReadsBesideAndSavesToTheUser",
                               {"/opt/talvoran/", false, UserFolder, false},
                               "TalvoranClock.cfg",
                               "/opt/talvoran/TalvoranClock.cfg",
                               UserFolder + "TalvoranClock.cfg"},
                    ChoiceCase{"ReadOnlyInstallLaterStartsReadTheUsersFile",
                               {"/opt/talvoran/", false, UserFolder, true},
                               "TalvoranClock.cfg",
                               UserFolder + "TalvoranClock.cfg",
                               UserFolder + "TalvoranClock.cfg"},
                    ChoiceCase{"ReadOnlyInstallWithoutAHomeSavesNowhere",
                               {"/opt/talvoran/", false, std::nullopt, false},
                               "TalvoranClock.cfg",
                               "/opt/talvoran/TalvoranClock.cfg",
                               std::nullopt},
                    ChoiceCase{"SystemFolderIsNeverWrittenEvenByAnAdministrator",
                               {"/usr/bin/", true, std::string("/root/.config/talvoran-clock/"), false},
                               "TalvoranClock.cfg",
                               "/usr/bin/TalvoranClock.cfg",
                               "/root/.config/talvoran-clock/TalvoranClock.cfg"},
                    ChoiceCase{"LocalSystemFolder",
                               {"/usr/local/games/", true, UserFolder, true},
                               "TalvoranClock.cfg",
                               UserFolder + "TalvoranClock.cfg",
                               UserFolder + "TalvoranClock.cfg"},
                    ChoiceCase{"AFolderNamedLikeUsrIsNotTheSystems",
                               {"/usrdata/clock/", true, UserFolder, false},
                               "TalvoranClock.cfg",
                               "/usrdata/clock/TalvoranClock.cfg",
                               "/usrdata/clock/TalvoranClock.cfg"},
                    ChoiceCase{"TheFileBesideTheSettingsFileFollowsTheSameRule",
                               {"/usr/bin/", false, UserFolder, false},
                               "TalvoranClock.ini",
                               "/usr/bin/TalvoranClock.ini",
                               UserFolder + "TalvoranClock.ini"}),
    [](const testing::TestParamInfo<ChoiceCase>& row) { return std::string(row.param.Name); });

// The two inputs are C strings as getenv gives them, so a null pointer is a variable that is not
// set and "" is one set to nothing.
struct UserFolderCase {
    const char* Name;
    const char* ConfigHome;
    const char* Home;
    // No value is expected when neither variable leads to a folder; the choice above then has no
    // user folder to offer.
    std::optional<std::string> Expected;
};

void PrintTo(const UserFolderCase& row, std::ostream* out) {
    *out << row.Name;
}

class UserFolderChoice : public testing::TestWithParam<UserFolderCase> {};

TEST_P(UserFolderChoice, FollowsTheConfigurationHome) {
    const UserFolderCase& row = GetParam();
    EXPECT_EQ(UserSettingsFolder(row.ConfigHome, row.Home), row.Expected);
}

// An empty or relative configuration home counts as unset, so "cfg" with the home /home/p gives
// /home/p/.config/talvoran-clock/. A closing slash on the input must not be doubled: /data/cfg and
// /data/cfg/ give the same folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolderChoice,
    testing::Values(
        UserFolderCase{"ConfigurationHomeSet", "/data/cfg", "/home/p", "/data/cfg/talvoran-clock/"},
        UserFolderCase{"ConfigurationHomeWithTrailingSlash", "/data/cfg/", "/home/p",
                       "/data/cfg/talvoran-clock/"},
        UserFolderCase{"ConfigurationHomeUnset", nullptr, "/home/p", "/home/p/.config/talvoran-clock/"},
        UserFolderCase{"ConfigurationHomeEmpty", "", "/home/p/", "/home/p/.config/talvoran-clock/"},
        UserFolderCase{"RelativeConfigurationHomeIsLeftAside", "cfg", "/home/p",
                       "/home/p/.config/talvoran-clock/"},
        UserFolderCase{"NoHomeAtAll", nullptr, nullptr, std::nullopt},
        UserFolderCase{"EmptyHome", "", "", std::nullopt}),
    [](const testing::TestParamInfo<UserFolderCase>& row) { return std::string(row.param.Name); });

// Stands in for the clock's window, so that settings can be loaded and saved without one on the
// screen.
class FakeWindow : public ClockWindowLink {
public:
    // Open to the tests, which set a position here before a save and read here what a load has
    // applied.
    WindowBlock Block{100, 200, 0x006699CC, 0x0000254A};
    WindowBlock ReadWindowBlock() const override { return Block; }
    void ApplyWindowBlock(const WindowBlock& block) override { Block = block; }
    // The switches are fixed, so what a save writes for them is the same in each test.
    SwitchStates ReadSwitches() const override { return {false, false, true, true, true, false}; }
};

// A program folder and a home, with $HOME and $XDG_CONFIG_HOME pointing into the latter.
class SettingsOnDisk : public testing::Test {
protected:
    std::string ProgramFolder() const { return root / "program"; }
    std::string Program() const { return root / "program/talvoran-clock"; }
    std::string Beside() const { return root / "program/TalvoranClock.cfg"; }
    std::string ConfigHome() const { return root / "home/config"; }
    std::string UserFile() const { return root / "home/config/talvoran-clock/TalvoranClock.cfg"; }

    void SetUp() override {
        // Only the program's folder and the bare home are made. The configuration folder is left
        // out so that a test can tell whether the code under test made it.
        fs::create_directories(ProgramFolder());
        fs::create_directories(root / "home");
    }

    // One run of the clock as far as its settings go: start, change, close.
    bool StartAndClose(const std::function<void(ClockState&, FakeWindow&)>& change, ClockState& loaded,
                       FakeWindow& window) const {
        // The paths are worked out afresh for each run, because a file saved by the run before
        // changes where the next one loads from.
        SettingsPaths paths = SettingsPathsFor(Program(), SettingsFileName);
        // Loading comes before the change, so the values that a test leaves alone are carried from
        // the old file into the saved one.
        const bool read = LoadSettings(paths.Load, loaded, window);
        change(loaded, window);
        if (paths.Save) {
            // The folder has to exist before the save. Where the save path lies beside the program
            // this call finds its folder already there.
            MakeSettingsFolder(*paths.Save);
            SaveSettings(*paths.Save, loaded, window);
        }
        // Tells whether a settings file was read at the start; it says nothing about the save.
        return read;
    }

    // `root` must stay first, since the two variables below take their values from it while the
    // fixture is being built.
    testsupport::TempDir root;
    testsupport::ScopedEnv home{"HOME", root / "home"};
    testsupport::ScopedEnv configHome{"XDG_CONFIG_HOME", ConfigHome()};
};

// The folder is in a temporary place of the tester's own, so the file stays beside the program
// although a home is set as well.
TEST_F(SettingsOnDisk, AFolderTheUserMayWriteKeepsTheSettingsBesideTheProgram) {
    const SettingsPaths paths = SettingsPathsFor(Program(), SettingsFileName);
    EXPECT_EQ(paths.Load, Beside());
    EXPECT_EQ(paths.Save, Beside());
}

TEST_F(SettingsOnDisk, MakingTheUserFolderMakesEachMissingFolderForItsOwnerOnly) {
    const std::string file = UserFile();
    MakeSettingsFolder(file);
    // Two levels were missing, and both are looked at: a call that gave only the last folder its
    // permissions would leave ConfigHome open to others.
    for (const std::string& folder : {ConfigHome(), root / "home/config/talvoran-clock"}) {
        struct stat info = {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder;
        // The mask drops the file type bits, which st_mode carries as well, and leaves the
        // permissions.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    // An existing folder keeps its permissions.
    fs::permissions(ConfigHome(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // The folder now has 0750, which differs from the 0700 of a new one, so a second call that set
    // permissions again would show.
    MakeSettingsFolder(file);
    EXPECT_EQ(fs::status(ConfigHome()).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(fs::status(root / "home").permissions() & fs::perms::owner_all, fs::perms::owner_all);
}

// Acts as "nobody" in a child, so that folders owned by root are read-only.
class AsNobody : public SettingsOnDisk {
protected:
    void SetUp() override {
        // The base class makes the folders whose owner and permissions are changed below, so it
        // has to run first.
        SettingsOnDisk::SetUp();
        const passwd* nobody = getpwnam("nobody");
        // Only root can take on another user's id, and some systems have no user of this name. A
        // skip in SetUp keeps the test body from running as well.
        if (geteuid() != 0 || nobody == nullptr)
            GTEST_SKIP() << "needs root to act as another user";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        // The program's folder stays root's, readable by everyone; the home is nobody's.
        fs::permissions(root.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        // This is mode 0705: the owner may do everything, while others may list and enter the
        // folder but make no files in it. That is the read-only install.
        fs::permissions(ProgramFolder(),
                        fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        // The home has to belong to the child's user, or the child could not make its
        // configuration folder there.
        if (chown((root / "home").c_str(), uid, gid) != 0)
            FAIL() << "chown";
    }

    // Runs `body` in a child and gives back its status: 0 for success, 10 if the user could not be
    // changed, 11 if a check failed, or the body's own number. The change of user cannot be taken
    // back, so it must not happen in the test process.
    int RunAsNobody(const std::function<int()>& body) const {
        return testsupport::InChild([&] {
            // The group is changed first, because once the user id is no longer root's the process
            // may not change its group.
            if (setgid(gid) != 0 || setuid(uid) != 0)
                return 10;
            const int status = body();
            // A failed check in the child is recorded only in the child's memory, so it is turned
            // into a status that the parent can see.
            return status != 0 ? status : testing::Test::HasFailure() ? 11 : 0;
        });
    }

    uid_t uid = 0;
    gid_t gid = 0;
};

TEST_F(AsNobody, AReadOnlyInstallReadsTheFileBesideItOnceAndThenTheUsersOwn) {
    ClockState old;
    old.HourAdjust = 3;
    old.NodeSound = "C:\\Games\\Talvoran\\resource\\Spell2.wav";
    FakeWindow oldWindow;
    oldWindow.Block.Left = 640;
    // Root writes this file as an earlier version of the settings beside the program, with values
    // that the runs below can recognise.
    SaveSettings(Beside(), old, oldWindow);
    // The bytes are kept so that both runs can be shown to leave the file beside the program
    // exactly as it was.
    const std::string besideBytes = testsupport::ReadFile(Beside());

    EXPECT_EQ(RunAsNobody([this] {
                  ClockState state;
                  FakeWindow window;
                  const bool read = StartAndClose(
                      [](ClockState& s, FakeWindow& w) {
                          // The run changes only the minute adjustment and the window's top. The
                          // hour adjustment, the sound and the window's left edge must come
                          // through from the file it loaded.
                          s.MinuteAdjust = 7;
                          w.Block.Top = 480;
                      },
                      state, window);
                  EXPECT_TRUE(read) << "the file beside the program is read";
                  // 640 was given to the old window alone, so it can only have come here through
                  // the file beside the program.
                  EXPECT_EQ(window.Block.Left, 640);
                  return 0;
              }),
              0);
    EXPECT_EQ(testsupport::ReadFile(Beside()), besideBytes) << "nothing is written beside the program";
    ASSERT_TRUE(fs::exists(UserFile())) << "the close saves into the user's folder";
    // The folder was made by the child's run, and only its owner may enter it.
    EXPECT_EQ(fs::status(root / "home/config/talvoran-clock").permissions(), fs::perms::owner_all);

    // A new child with a new state and window: nothing but the file carries values over from the
    // first run.
    EXPECT_EQ(RunAsNobody([this] {
                  ClockState state;
                  FakeWindow window;
                  EXPECT_TRUE(StartAndClose([](ClockState&, FakeWindow&) {}, state, window));
                  // The second start reads the user's file, with the first run's changes.
                  EXPECT_EQ(state.HourAdjust, 3);
                  // The minute adjustment and the top at 480 exist only in the user's file, so
                  // they tell it apart from the one beside the program. The hour adjustment and
                  // the sound show that the first run copied over what it did not change.
                  EXPECT_EQ(state.MinuteAdjust, 7);
                  EXPECT_EQ(state.NodeSound, "C:\\Games\\Talvoran\\resource\\Spell2.wav");
                  EXPECT_EQ(window.Block.Top, 480);
                  return 0;
              }),
              0);
    EXPECT_EQ(testsupport::ReadFile(Beside()), besideBytes);
}

TEST_F(AsNobody, AReadOnlyInstallWithNoFileAnywhereStartsFreshAndSavesToTheUser) {
    EXPECT_EQ(RunAsNobody([this] {
                  ClockState state;
                  FakeWindow window;
                  // With no file to read the start still goes through, and the close saves as
                  // usual; only the result tells the caller that nothing was loaded.
                  EXPECT_FALSE(StartAndClose([](ClockState&, FakeWindow&) {}, state, window))
                      << "no settings file: the game's sounds are looked for";
                  return 0;
              }),
              0);
    EXPECT_FALSE(fs::exists(Beside()));
    // Fixes the size of the file that an unchanged state gives, so a change in what is written for
    // it shows here.
    EXPECT_EQ(fs::file_size(UserFile()), 37u);
}

TEST_F(AsNobody, AFolderOfTheUsersOwnStaysPortable) {
    // With the folder given to the child's user, this is the same run as before except for the
    // right to write, which alone moves the save back beside the program.
    if (chown(ProgramFolder().c_str(), uid, gid) != 0)
        FAIL() << "chown";
    EXPECT_EQ(RunAsNobody([this] {
                  ClockState state;
                  FakeWindow window;
                  StartAndClose([](ClockState&, FakeWindow&) {}, state, window);
                  return 0;
              }),
              0);
    EXPECT_TRUE(fs::exists(Beside()));
    // Making the folder for a path beside the program must not make the user's folder on the way.
    EXPECT_FALSE(fs::exists(ConfigHome())) << "nothing is made in the user's folder";
}

TEST_F(AsNobody, WithoutHomeVariableThePasswordEntrysHomeIsUsed) {
    // The variables are removed in the parent, and the child inherits an environment without them.
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RunAsNobody([this] {
                  // Only the paths are asked for and nothing is saved, so it does not matter
                  // whether that user's home exists.
                  const SettingsPaths paths = SettingsPathsFor(Program(), SettingsFileName);
                  EXPECT_EQ(paths.Load, Beside());
                  // getuid is called in the child after the change of user, so the entry looked up
                  // is that of "nobody" and not root's.
                  EXPECT_EQ(paths.Save, std::string(getpwuid(getuid())->pw_dir) +
                                            "/.config/talvoran-clock/TalvoranClock.cfg");
                  return 0;
              }),
              0);
}

} // namespace
