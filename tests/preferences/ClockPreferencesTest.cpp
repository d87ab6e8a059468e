/*
 * Runs the preferences code against real INI files and checks both the values read and the bytes
 * left behind. The usual path is to write a file, load it, copy the result, change some fields and
 * save with the loaded and the changed state; the difference between those two decides which keys
 * are written. Messages sent through Qt are gathered in one static list, so a test can check the
 * exact wording and number of warnings. That list has to be emptied between the cases of a table,
 * or one case would see the warnings of the one before.
 */
#include "ClockPreferences.h"

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and stands in for Qt's message handler while the test
// runs. The tests work on path_, which UseFile can point at another name in the same folder;
// Write, Read and the load and save calls then all follow it.
class PreferencesFileTest : public ::testing::Test {
protected:
    // The process id and the test's name together form the folder's name, so test programs running
    // side by side, or two tests of this one, don't share files.
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("talvoran-prefs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run skips TearDown, and process ids are used again, so a folder of this name
        // may be left over. A stale file in it would break the tests that expect no file at the
        // start.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = (folder_ / "TalvoranClock.ini").string();
        warnings_.clear();
        // Qt has one handler for the whole process. The old one is kept so that TearDown can put
        // it back; otherwise messages of later tests would still land in warnings_.
        previousHandler_ = qInstallMessageHandler(&PreferencesFileTest::Collect);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler_);
        fs::remove_all(folder_);
    }

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file, so a load on the next line sees all of the text. An existing file is emptied first,
    // not appended to.
    void Write(const std::string& text) const { std::ofstream(path_) << text; }
    // Qt keeps what it read of a file and may not notice a rewrite of the same
    // size within the same second: each case gets a file of its own.
    void UseFile(const std::string& name) { path_ = (folder_ / name).string(); }
    // Returns the file's whole content. A file that can't be opened gives an empty string rather
    // than a failure, so a test for absence has to ask fs::exists.
    std::string Read() const {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Static because qInstallMessageHandler takes a plain function pointer and has no place for an
    // object. The message type is dropped: a debug message counts here just as a warning does.
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        warnings_.push_back(message.toStdString());
    }

    fs::path folder_;
    std::string path_;
    // Shared by all tests of the fixture and not guarded by a lock. In the FIFO test Collect may
    // run on the loading thread, which is fine only because the main thread just waits during that
    // time.
    static inline std::vector<std::string> warnings_;
    QtMessageHandler previousHandler_ = nullptr;
};

// Only the ending changes, the folder part is kept as given. A bare file name must stay bare,
// without "./" or a working directory put before it.
TEST(PreferencesPath, SitsBesideTheSettingsFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/talvoran/TalvoranClock.cfg", "/opt/talvoran/TalvoranClock.ini"},
        {"/home/ann/.config/talvoran-clock/TalvoranClock.cfg",
         "/home/ann/.config/talvoran-clock/TalvoranClock.ini"},
        {"/TalvoranClock.cfg", "/TalvoranClock.ini"},
        {"TalvoranClock.cfg", "TalvoranClock.ini"},
    };
    for (const auto& [config, expected] : cases)
        EXPECT_EQ(PreferencesPathBeside(config), expected) << config;
}

// Saving with equal old and new states must be a no-op. The empty folder also shows that no lock
// or temporary file was created on the way.
TEST_F(PreferencesFileTest, AUserWhoChangesNothingGetsNoFile) {
    const ClockPreferences loaded = LoadPreferences(path_);
    EXPECT_EQ(loaded, ClockPreferences{});
    SavePreferences(path_, loaded, loaded);
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(fs::is_empty(folder_));
    EXPECT_TRUE(warnings_.empty());
}

// The upper limit depends on the slot: 299 seconds for the hourly bell, 7199 for the other slots
// tried here. A value past the limit isn't clamped: HourlyBell=300 gives 0, not 299. Text that
// merely begins with a number, such as "60 s" or "1,2", is refused as a whole.
TEST_F(PreferencesFileTest, ReadsLeadTimesAndCountsAnythingButAWholeNumberInRangeAsNone) {
    const struct {
        const char* line;
        AlarmSlot slot;
        std::int32_t expected;
    } cases[] = {
        {"BrannochNode=60", AlarmSlot::Node, 60},    {"HourlyBell=299", AlarmSlot::Hourly, 299},
        {"HourlyBell=300", AlarmSlot::Hourly, 0},    {"Graveyard=7199", AlarmSlot::Graveyard, 7199},
        {"Graveyard=7200", AlarmSlot::Graveyard, 0}, {"CustomAlarm=-5", AlarmSlot::Custom, 0},
        {"CustomAlarm=1.5", AlarmSlot::Custom, 0},   {"CustomAlarm=soon", AlarmSlot::Custom, 0},
        {"CustomAlarm=60 s", AlarmSlot::Custom, 0},  {"CustomAlarm=1,2", AlarmSlot::Custom, 0},
        {"CustomAlarm=", AlarmSlot::Custom, 0},      {"CustomAlarm=99999999999", AlarmSlot::Custom, 0},
    };
    int number = 0;
    for (const auto& c : cases) {
        // The number makes a new name for each row: case1.ini, case2.ini and so on.
        UseFile("case" + std::to_string(++number) + ".ini");
        warnings_.clear();
        Write(std::string("[Reminders]\n") + c.line + "\n");
        const ClockPreferences preferences = LoadPreferences(path_);
        EXPECT_EQ(preferences.ReminderLeadTimes.For(c.slot), c.expected) << c.line;
        // In this table an expected 0 also means that a warning is due, since no row holds a valid
        // 0. A row such as "HourlyBell=0" would be checked for a warning wrongly, so it would need
        // a column of its own.
        if (c.expected != 0) {
            EXPECT_TRUE(warnings_.empty()) << c.line;
            continue;
        }
        const int limit = c.slot == AlarmSlot::Hourly ? 299 : 7199;
        // Comparing whole vectors checks the wording and also that there is exactly one message.
        // The text quotes the entry as the file has it, so "CustomAlarm=1,2" must come back with
        // its comma and not as a list cut in two.
        const std::vector<std::string> expected = {path_ + ": [Reminders] " + c.line +
                                                   " is not a whole number from 0 to " +
                                                   std::to_string(limit) + "; using 0 (no reminder)"};
        EXPECT_EQ(warnings_, expected) << c.line;
    }
}

// "banana" can't be used and loads as 0, and it is still 0 in the changed state. Since the two
// states agree on it, the save must leave the user's text alone instead of replacing it with 0.
TEST_F(PreferencesFileTest, SavesOnlyWhatChangedAndKeepsEveryOtherKey) {
    Write("[Reminders]\n"
          "Graveyard=banana\n"
          "Volume=7\n"
          "\n"
          "[Display]\n"
          "Theme=night\n");
    const ClockPreferences loaded = LoadPreferences(path_);
    ClockPreferences changed = loaded;
    // Seconds is indexed by the slot's numeric value, hence the cast.
    changed.ReminderLeadTimes.Seconds[static_cast<std::size_t>(AlarmSlot::Node)] = 30;
    changed.ReminderSound = "/home/ann/sounds/ding ding.wav";
    SavePreferences(path_, loaded, changed);

    const std::string text = Read();
    for (const char* kept : {"Graveyard=banana", "Volume=7", "[Display]", "Theme=night"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in\n" << text;
    // The hourly lead is 0 in both states. Finding its key here would mean that defaults are
    // written out along with the changes.
    EXPECT_EQ(text.find("HourlyBell"), std::string::npos) << text;
    // The one entry allowed is the preferences file itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "a lock or temporary file was left beside the file";

    const ClockPreferences reread = LoadPreferences(path_);
    // Equality covers the whole struct. Graveyard matches because "banana" is still in the file
    // and loads as 0 again.
    EXPECT_EQ(reread, changed);

    // Changing it back writes the old values.
    SavePreferences(path_, reread, loaded);
    EXPECT_EQ(LoadPreferences(path_), loaded);
}

// Each prefix goes through a save and a load and must come back unchanged, whatever quoting the
// file needs for it. The hard one holds a semicolon, a hash, a comma and a backslash at its very
// end, where it could swallow a closing quote.
TEST_F(PreferencesFileTest, TheWinePrefixComesBackAsWritten) {
    // Folder names as launchers and players make them: spaces, INI comment
    // and list characters, letters beyond ASCII, a backslash.
    const char* const prefixes[] = {
        "/home/ann/Games/talvoran",
        "/home/ann/Games/Heroic/Prefixes/default/Talvoran Online",
        "/mnt/games/SteamLibrary/steamapps/compatdata/2147480/pfx",
        "/home/ann/Spiele/Talvorán; #1, \\neu\\",
        "/home/ann/.var/app/com.usebottles.bottles/data/bottles/bottles/Talvoran=Live",
    };
    int number = 0;
    for (const char* prefix : prefixes) {
        UseFile("prefix" + std::to_string(++number) + ".ini");
        // The file starts with another section and no [Wine], so the save has to add the section
        // as well as the key.
        Write("[Reminders]\nBrannochNode=60\n");
        const ClockPreferences loaded = LoadPreferences(path_);
        EXPECT_EQ(loaded.WinePrefix, "");
        ClockPreferences found = loaded;
        found.WinePrefix = prefix;
        SavePreferences(path_, loaded, found);
        EXPECT_NE(Read().find("[Wine]"), std::string::npos) << Read();
        // Comparing the whole struct also catches a prefix whose special characters spill over
        // into another setting.
        EXPECT_EQ(LoadPreferences(path_), found) << prefix << " in\n" << Read();
    }
    // Nothing clears the list inside the loop, so this one check covers the loads and saves of all
    // the prefixes.
    EXPECT_TRUE(warnings_.empty());
}

// Each row writes a small file and states the complete outcome: the four settings and the one
// warning, if any. Words are matched without regard to case ("Normal"), but the switches take only
// true and false, so Mute=1 is refused. An empty Scale counts as not set and gives no warning,
// unlike an empty lead time in the reminders.
TEST_F(PreferencesFileTest, ReadsNotificationsScaleAndMuteAndWarnsOfWhatItCannotUse) {
    struct Case {
        const char* text;
        bool notifications;
        NotificationUrgency urgency;
        // No value means that the desktop's own scale applies. It is also the result of a scale
        // outside the fixed list: 1.75 isn't rounded to 1.5 or 2.
        std::optional<double> scale;
        bool mute;
        // The one warning, after the file's path; none when empty.
        std::string warning;
    };
    const auto critical = NotificationUrgency::Critical;
    const Case cases[] = {
        {"", false, critical, std::nullopt, false, ""},
        {"[Notifications]\nEnabled=true\n", true, critical, std::nullopt, false, ""},
        {"[Notifications]\nEnabled=false\nUrgency=low\n", false, NotificationUrgency::Low, std::nullopt,
         false, ""},
        {"[Notifications]\nUrgency=Normal\n", false, NotificationUrgency::Normal, std::nullopt, false, ""},
        {"[Notifications]\nUrgency=urgent\n", false, critical, std::nullopt, false,
         "[Notifications] Urgency=urgent is not low, normal or critical; using critical"},
        {"[Notifications]\nEnabled=yes please\n", false, critical, std::nullopt, false,
         "[Notifications] Enabled=yes please is not true or false; using false"},
        {"[Display]\nScale=2\n", false, critical, 2.0, false, ""},
        {"[Display]\nScale=1.25\n", false, critical, 1.25, false, ""},
        {"[Display]\nScale=\n", false, critical, std::nullopt, false, ""},
        {"[Display]\nScale=1.75\n", false, critical, std::nullopt, false,
         "[Display] Scale=1.75 is not 1, 1.25, 1.5, 2 or 3; using the desktop's scale"},
        {"[Display]\nScale=200%\n", false, critical, std::nullopt, false,
         "[Display] Scale=200% is not 1, 1.25, 1.5, 2 or 3; using the desktop's scale"},
        {"[Sound]\nMute=true\n", false, critical, std::nullopt, true, ""},
        {"[Sound]\nMute=1\n", false, critical, std::nullopt, false,
         "[Sound] Mute=1 is not true or false; using false"},
    };
    int number = 0;
    for (const Case& c : cases) {
        UseFile("other" + std::to_string(++number) + ".ini");
        warnings_.clear();
        Write(c.text);
        const ClockPreferences preferences = LoadPreferences(path_);
        EXPECT_EQ(preferences.NotificationsEnabled, c.notifications) << c.text;
        EXPECT_EQ(preferences.Urgency, c.urgency) << c.text;
        EXPECT_EQ(preferences.Scale, c.scale) << c.text;
        EXPECT_EQ(preferences.Mute, c.mute) << c.text;
        // An empty warning in the table means that no message at all is accepted, not that the
        // check is skipped.
        const std::vector<std::string> expected = c.warning.empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{path_ + ": " + c.warning};
        EXPECT_EQ(warnings_, expected) << c.text;

        // Read before the first window, the scale is the same, without a word.
        warnings_.clear();
        EXPECT_EQ(LoadDisplayScale(path_), c.scale) << c.text;
        EXPECT_TRUE(warnings_.empty()) << c.text;
    }
}

// This switch is on by default, so an unusable value such as "no" must leave it on and give a
// warning. Blanks around the value and its case don't matter: " False " turns it off.
TEST_F(PreferencesFileTest, StayingAboveFullScreenWindowsIsOnUnlessTurnedOff) {
    struct Case {
        const char* text;
        bool over;
        bool warned;
    };
    const Case cases[] = {
        {"", true, false},
        {"[Display]\nOverFullScreen=false\n", false, false},
        {"[Display]\nOverFullScreen= False \n", false, false},
        {"[Display]\nOverFullScreen=true\nScale=2\n", true, false},
        {"[Display]\nOverFullScreen=no\n", true, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        UseFile("over" + std::to_string(++number) + ".ini");
        warnings_.clear();
        Write(c.text);
        EXPECT_EQ(LoadPreferences(path_).OverFullScreen, c.over) << c.text;
        // Only whether something was reported is compared here, not the wording.
        EXPECT_EQ(!warnings_.empty(), c.warned) << c.text;
    }
    // Untouched, it is never written.
    UseFile("over-kept.ini");
    Write("[Display]\nOverFullScreen=false\n");
    ClockPreferences loaded = LoadPreferences(path_);
    ClockPreferences changed = loaded;
    // Some other setting has to change, or the save would write nothing and the check below would
    // prove little.
    changed.Mute = true;
    SavePreferences(path_, loaded, changed);
    // Were the key dropped or reset by that save, the default of true would come back here.
    EXPECT_FALSE(LoadPreferences(path_).OverFullScreen) << Read();
}

// The two switches have opposite defaults: the icon is on, hiding is off. A reader that took any
// unknown word as false would pass for ClockHidden=yes but fail for Icon=off, which is why both
// stand in one row.
TEST_F(PreferencesFileTest, TheTrayIconIsOnAndTheClockShownUnlessTheFileSaysOtherwise) {
    struct Case {
        const char* text;
        bool icon;
        bool hidden;
        bool warned;
    };
    const Case cases[] = {
        {"", true, false, false},
        {"[Tray]\nIcon=false\n", false, false, false},
        {"[Tray]\nClockHidden= TRUE \n", true, true, false},
        // A value that is neither: the icon stays, the clock shows.
        {"[Tray]\nIcon=off\nClockHidden=yes\n", true, false, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        UseFile("tray" + std::to_string(++number) + ".ini");
        warnings_.clear();
        Write(c.text);
        const ClockPreferences read = LoadPreferences(path_);
        EXPECT_EQ(read.TrayIcon, c.icon) << c.text;
        EXPECT_EQ(read.ClockHidden, c.hidden) << c.text;
        EXPECT_EQ(!warnings_.empty(), c.warned) << c.text;
    }

    // Hidden and shown again: the file follows, beside what it held.
    UseFile("tray-saved.ini");
    Write("[Tray]\nIcon=true\n");
    const ClockPreferences loaded = LoadPreferences(path_);
    ClockPreferences hidden = loaded;
    hidden.ClockHidden = true;
    // ClockHidden isn't in the file yet, so it has to be added to the existing [Tray] section.
    SavePreferences(path_, loaded, hidden);
    EXPECT_NE(Read().find("ClockHidden=true"), std::string::npos) << Read();
    EXPECT_EQ(LoadPreferences(path_), hidden);
    ClockPreferences shown = hidden;
    shown.ClockHidden = false;
    // The old state is now hidden, which is what the last save left in the file. The difference is
    // ClockHidden going from true to false.
    SavePreferences(path_, hidden, shown);
    EXPECT_EQ(LoadPreferences(path_), shown) << Read();
    // Icon has the value true by default too, so only the file's text can show that its line
    // survived both saves.
    EXPECT_NE(Read().find("Icon=true"), std::string::npos) << Read();
}

// The key counts only in [Display]. The same name under [Notifications] is ignored without a
// warning, as an unknown key would be.
TEST_F(PreferencesFileTest, AnnouncingTheGameTimeIsOffUnlessTurnedOn) {
    struct Case {
        const char* text;
        bool announce;
        bool warned;
    };
    const Case cases[] = {
        {"", false, false},
        {"[Display]\nAnnounceGameTime=true\n", true, false},
        {"[Display]\nAnnounceGameTime= True \n", true, false},
        {"[Display]\nAnnounceGameTime=yes\n", false, true},
        {"[Notifications]\nAnnounceGameTime=true\n", false, false},
    };
    int number = 0;
    for (const Case& c : cases) {
        UseFile("announce" + std::to_string(++number) + ".ini");
        warnings_.clear();
        Write(c.text);
        EXPECT_EQ(LoadPreferences(path_).AnnounceGameTime, c.announce) << c.text;
        EXPECT_EQ(!warnings_.empty(), c.warned) << c.text;
    }
}

TEST_F(PreferencesFileTest, TheMenusSwitchesAreWrittenWhenChangedAndReadBack) {
    // Scale is set here and left alone below, to show that a changed menu switch doesn't disturb a
    // neighbouring setting.
    Write("[Display]\nScale=1.5\n");
    const ClockPreferences loaded = LoadPreferences(path_);
    ClockPreferences changed = loaded;
    changed.NotificationsEnabled = true;
    changed.Mute = true;
    changed.Urgency = NotificationUrgency::Normal;
    // Neither [Notifications] nor [Sound] exists yet, so this one save must create two sections.
    SavePreferences(path_, loaded, changed);
    const std::string text = Read();
    for (const char* written :
         {"[Notifications]", "Enabled=true", "Urgency=normal", "[Sound]", "Mute=true", "Scale=1.5"})
        EXPECT_NE(text.find(written), std::string::npos) << written << " in\n" << text;
    EXPECT_EQ(LoadPreferences(path_), changed);

    // Switched off again: the file says so (the default is off as well).
    ClockPreferences off = changed;
    off.NotificationsEnabled = false;
    off.Mute = false;
    // The keys now stand in the file as true. A save that skipped values equal to their defaults
    // would leave them so, and the load below would still find both switched on.
    SavePreferences(path_, changed, off);
    EXPECT_EQ(LoadPreferences(path_), off);
}

// The speech settings have keys with the same names as the reminders but in a section of their
// own. The rate runs from -10 to 10 and may carry a plus sign; the volume runs from 0 to 100. A
// bad value falls back to the default, 0 or 100, and not to the nearest limit: Rate=11 gives 0.
TEST_F(PreferencesFileTest, SpeechChoicesAreReadWithTheirDefaultsAndWarnOfWhatCannotBeUsed) {
    struct Case {
        const char* text;
        // Indexed by AlarmSlot, as in the struct that is loaded: BrannochNode alone gives true at
        // index 2. Empty braces in a row mean four times false.
        std::array<bool, 4> alarms;
        bool reminders;
        std::string voice;
        int rate;
        int volume;
        std::string warning;
    };
    const Case cases[] = {
        {"", {}, false, "", 0, 100, ""},
        {"[Speech]\nBrannochNode=true\nReminders=true\nVoice=kal16\nRate=-3\nVolume=40\n",
         {false, false, true, false},
         true,
         "kal16",
         -3,
         40,
         ""},
        {"[Speech]\nHourlyBell=TRUE\nGraveyard=false\nCustomAlarm=true\nRate=+10\n",
         {true, false, false, true},
         false,
         "",
         10,
         100,
         ""},
        {"[Speech]\nRate=11\n",
         {},
         false,
         "",
         0,
         100,
         "[Speech] Rate=11 is not a whole number from -10 to 10; using 0"},
        {"[Speech]\nVolume=50%\n",
         {},
         false,
         "",
         0,
         100,
         "[Speech] Volume=50% is not a whole number from 0 to 100; using 100"},
        {"[Speech]\nGraveyard=on\n",
         {},
         false,
         "",
         0,
         100,
         "[Speech] Graveyard=on is not true or false; using false"},
    };
    int number = 0;
    for (const Case& c : cases) {
        UseFile("speech" + std::to_string(++number) + ".ini");
        warnings_.clear();
        Write(c.text);
        const SpeechPreferences speech = LoadPreferences(path_).Speech;
        EXPECT_EQ(speech.Alarms, c.alarms) << c.text;
        EXPECT_EQ(speech.Reminders, c.reminders) << c.text;
        EXPECT_EQ(speech.Voice, c.voice) << c.text;
        EXPECT_EQ(speech.Rate, c.rate) << c.text;
        EXPECT_EQ(speech.Volume, c.volume) << c.text;
        const std::vector<std::string> expected = c.warning.empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{path_ + ": " + c.warning};
        // One bad key gives one message and leaves the other speech settings at their values.
        EXPECT_EQ(warnings_, expected) << c.text;
    }
}

// BrannochNode stands in two sections here, as a lead time under [Reminders] and as a switch under
// [Speech]. A writer that looked for the key without its section would overwrite the 60.
TEST_F(PreferencesFileTest, SpeechChosenAndUnchosenAgainIsWrittenUnderItsOwnKeysAndReadBack) {
    Write("[Reminders]\nBrannochNode=60 ; a minute ahead\n");
    const ClockPreferences loaded = LoadPreferences(path_);
    ClockPreferences changed = loaded;
    changed.Speech.Alarms[static_cast<std::size_t>(AlarmSlot::Node)] = true;
    changed.Speech.Reminders = true;
    changed.Speech.Voice = "english (America)";
    changed.Speech.Rate = -2;
    changed.Speech.Volume = 70;
    SavePreferences(path_, loaded, changed);
    const std::string text = Read();
    // The line must survive with its trailing comment, although the load and the save both dealt
    // with a key of that name.
    EXPECT_NE(text.find("BrannochNode=60 ; a minute ahead"), std::string::npos) << text;
    // "BrannochNode=true" can only come from [Speech], since the line under [Reminders] has 60 as
    // its value.
    for (const char* written : {"[Speech]", "BrannochNode=true", "Reminders=true", "Voice=english (America)",
                                "Rate=-2", "Volume=70"})
        EXPECT_NE(text.find(written), std::string::npos) << written << " in\n" << text;
    EXPECT_EQ(text.find("HourlyBell"), std::string::npos) << "only what changed is written:\n" << text;
    EXPECT_EQ(LoadPreferences(path_), changed);

    // The player goes back to the wave file: the file says so.
    ClockPreferences back = changed;
    // Empty braces set the four switches to false. Only the one for the node differs from the
    // saved state, so only that key has to change.
    back.Speech.Alarms = {};
    SavePreferences(path_, changed, back);
    EXPECT_EQ(LoadPreferences(path_), back);
    // Turning off the spoken alarms must not turn off the spoken reminders, which are a separate
    // switch.
    EXPECT_EQ(LoadPreferences(path_).Speech.Reminders, true);
}

// The opacity runs from 20 to 100, both included. Below the range it isn't raised to 20: 19 falls
// back to 100, so a mistyped value leaves the overlay fully visible. Blanks around the number are
// allowed, a percent sign or a fraction isn't.
TEST_F(PreferencesFileTest, OverlayChoicesAreReadWithTheirDefaultsAndWarnOfWhatCannotBeUsed) {
    struct Case {
        const char* text;
        OverlayPreferences overlay;
        std::string warning;
    };
    const Case cases[] = {
        {"", {100, false, false}, ""},
        {"[Overlay]\nOpacity=60\nClickThrough=true\nLocked=TRUE\n", {60, true, true}, ""},
        {"[Overlay]\nOpacity=20\n", {20, false, false}, ""},
        {"[Overlay]\nOpacity= 100 \nLocked=false\n", {100, false, false}, ""},
        {"[Overlay]\nOpacity=19\n",
         {100, false, false},
         "[Overlay] Opacity=19 is not a whole number from 20 to 100; using 100"},
        {"[Overlay]\nOpacity=101\n",
         {100, false, false},
         "[Overlay] Opacity=101 is not a whole number from 20 to 100; using 100"},
        {"[Overlay]\nOpacity=0.5\n",
         {100, false, false},
         "[Overlay] Opacity=0.5 is not a whole number from 20 to 100; using 100"},
        {"[Overlay]\nOpacity=80%\n",
         {100, false, false},
         "[Overlay] Opacity=80% is not a whole number from 20 to 100; using 100"},
        {"[Overlay]\nClickThrough=yes\n",
         {100, false, false},
         "[Overlay] ClickThrough=yes is not true or false; using false"},
        {"[Overlay]\nLocked=1\n",
         {100, false, false},
         "[Overlay] Locked=1 is not true or false; using false"},
        // Another section's keys of the same name are not the overlay's.
        {"[Speech]\nOpacity=50\nLocked=true\n", {100, false, false}, ""},
    };
    int number = 0;
    for (const Case& c : cases) {
        UseFile("overlay" + std::to_string(++number) + ".ini");
        warnings_.clear();
        Write(c.text);
        const OverlayPreferences overlay = LoadPreferences(path_).Overlay;
        // The fields are compared one by one so that a failure tells which of the three is wrong.
        EXPECT_EQ(overlay.Opacity, c.overlay.Opacity) << c.text;
        EXPECT_EQ(overlay.ClickThrough, c.overlay.ClickThrough) << c.text;
        EXPECT_EQ(overlay.Locked, c.overlay.Locked) << c.text;
        const std::vector<std::string> expected = c.warning.empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{path_ + ": " + c.warning};
        EXPECT_EQ(warnings_, expected) << c.text;
    }
}

// Saving must edit the file's text in place rather than write it anew from parsed values.
TEST_F(PreferencesFileTest, OverlayChangesAreWrittenAloneAndTheRestStaysByteForByte) {
    // The line ends are mixed on purpose, "\r\n" at first and then "\n", and Scale has blanks
    // around its equals sign. A writer that tidied the file would change one of these.
    const std::string before = "; the player's notes\r\n[Display]\r\nScale = 1.5\r\n\r\n[Sound]\nMute=true\n";
    Write(before);
    const ClockPreferences loaded = LoadPreferences(path_);
    // Nothing changed: nothing written, also no [Overlay] with its defaults.
    EXPECT_EQ(SavePreferences(path_, loaded, loaded), "");
    EXPECT_EQ(Read(), before);

    ClockPreferences changed = loaded;
    changed.Overlay = {45, true, true};
    EXPECT_EQ(SavePreferences(path_, loaded, changed), "");
    const std::string text = Read();
    // Must stop the test on failure: the substr below throws if the text is shorter than before.
    ASSERT_EQ(text.substr(0, before.size()), before) << text;
    // The three keys are looked for only in what was added after the old text, so a match can't
    // come from the old part.
    const std::string added = text.substr(before.size());
    for (const char* written : {"[Overlay]", "Opacity=45", "ClickThrough=true", "Locked=true"})
        EXPECT_NE(added.find(written), std::string::npos) << written << " in\n" << text;
    EXPECT_EQ(LoadPreferences(path_), changed);

    // Back to opaque: the key says so rather than vanishing, and only it changes.
    ClockPreferences opaque = changed;
    opaque.Overlay.Opacity = 100;
    // 100 is the default, but the file holds 45. Leaving the key out or untouched because the new
    // value is the default would bring 45 back at the next load.
    SavePreferences(path_, changed, opaque);
    const std::string after = Read();
    EXPECT_NE(after.find("Opacity=100"), std::string::npos) << after;
    EXPECT_EQ(after.find("Opacity=45"), std::string::npos) << after;
    EXPECT_EQ(LoadPreferences(path_), opaque);
}

// SaveClickThrough changes a single switch without being given a loaded state, so it has to look
// into the file itself to see whether anything differs.
TEST_F(PreferencesFileTest, ClickThroughSetForTheNextStartKeepsTheRestOfTheFile) {
    // No file: turning it off writes none, turning it on makes one.
    EXPECT_EQ(SaveClickThrough(path_, false), "");
    EXPECT_FALSE(fs::exists(path_));
    const std::string before = "[Overlay]\nOpacity=30 ; faint\nClickThrough=true\n[Wine]\nPrefix=/games\n";
    Write(before);
    EXPECT_EQ(SaveClickThrough(path_, false), "");
    std::string expected = before;
    // 17 is the length of "ClickThrough=true". The expected text is the old one with just these
    // characters swapped, so a lost comment or a moved line shows as a difference.
    expected.replace(expected.find("ClickThrough=true"), 17, "ClickThrough=false");
    EXPECT_EQ(Read(), expected);
    EXPECT_FALSE(LoadPreferences(path_).Overlay.ClickThrough);
    // The comment after the 30 must not make the number unreadable.
    EXPECT_EQ(LoadPreferences(path_).Overlay.Opacity, 30);
    // Already off: the file is not touched.
    EXPECT_EQ(SaveClickThrough(path_, false), "");
    EXPECT_EQ(Read(), expected);
}

// Reports the failure through a message and leaves what stands at the path as it was.
TEST_F(PreferencesFileTest, APlaceThatCannotBeWrittenIsReportedAndLeftAlone) {
    // A folder in the file's place cannot be replaced by a file, not even by root.
    fs::create_directories(path_);
    ClockPreferences changed;
    changed.ReminderLeadTimes.Seconds[static_cast<std::size_t>(AlarmSlot::Node)] = 90;
    SavePreferences(path_, ClockPreferences{}, changed);
    EXPECT_TRUE(fs::is_directory(path_));
    // Must stop the test on failure, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(warnings_.empty());
    EXPECT_NE(warnings_.back().find("Could not write"), std::string::npos) << warnings_.back();
}

} // namespace

namespace {

TEST_F(PreferencesFileTest, AFifoIsPassedOverWithoutWaitingForAWriter) {
    // Opening a FIFO for reading normally blocks until some process opens it for writing, and in
    // this test none does.
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    // The load runs on another thread so that a blocked one can be noticed; called directly, it
    // would hang the test program for good.
    std::future<ClockPreferences> loading =
        std::async(std::launch::async, [this] { return LoadPreferences(path_); });
    if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "Reading a FIFO as the preferences waited for a writer\n");
        // A failed assertion isn't enough here. The destructor of a future from std::async waits
        // for its task, so leaving the test would block on the very load that hangs. _Exit ends
        // the process without running destructors.
        std::_Exit(1);
    }
    // A FIFO counts as no file: the load gives the defaults.
    EXPECT_EQ(loading.get(), ClockPreferences{});
    // Called on the main thread without a time limit, as are the saves below; if one of them
    // blocked, the test program would hang.
    EXPECT_EQ(LoadDisplayScale(path_), std::nullopt);
    ClockPreferences changed;
    changed.Mute = true;
    SavePreferences(path_, ClockPreferences{}, changed); // must not wait either
    // The save must not put an ordinary file in the FIFO's place, which writing a temporary file
    // and renaming it over the path would do.
    EXPECT_TRUE(fs::is_fifo(path_));
}

// A file past the limit isn't read in part: Mute=true stands at its very start and still must not
// count. Because the settings are then only defaults, a save based on them would wipe out the
// user's file, so it is refused.
TEST_F(PreferencesFileTest, AFileLargerThanAMebibyteIsReadAsAbsentOnceAndNeverWritten) {
    std::string text = "[Sound]\nMute=true\n[Junk]\n";
    // Runs until the text is just past 1,048,576 bytes. The keys are named by the length so far,
    // which grows with each line, so no two are alike.
    while (text.size() <= 1024 * 1024)
        text += "Key" + std::to_string(text.size()) + "=value\n";
    Write(text);
    EXPECT_EQ(LoadPreferences(path_), ClockPreferences{});
    // The too large file is reported once per load, not once for each setting looked up in it.
    EXPECT_EQ(warnings_.size(), 1u);
    ClockPreferences changed;
    changed.NotificationsEnabled = true;
    SavePreferences(path_, ClockPreferences{}, changed);
    EXPECT_EQ(Read(), text) << "the large file was written over";
}

// The file holds bytes that aren't valid UTF-8. Passing them through a Unicode string would turn
// \xe9 into a replacement character, so values must be carried as plain bytes both ways.
TEST_F(PreferencesFileTest, ValuesNotChangedComeBackByteForByteWithTheComments) {
    // A sound path in Latin-1 (not UTF-8), comments, a quoted value and a key
    // the clock does not know.
    const std::string original = "; Preferences of the clock\r\n"
                                 "[Reminders]\r\n"
                                 "# five minutes ahead of the graveyard\r\n"
                                 "Graveyard = 300\r\n"
                                 "Sound=/home/ren\xe9/sons/cloche \xe0 vent.wav\r\n"
                                 "Colour=\"red; green\"\r\n"
                                 "\r\n"
                                 "[Wine]\r\n"
                                 "Prefix=/home/ren\xe9/Games/talvoran ; where Lutris put it\r\n";
    Write(original);
    const ClockPreferences loaded = LoadPreferences(path_);
    // The path has blanks inside and must not be cut at one of them.
    EXPECT_EQ(loaded.ReminderSound, "/home/ren\xe9/sons/cloche \xe0 vent.wav");
    // The comment after the prefix isn't part of the value, nor is the blank before its semicolon.
    EXPECT_EQ(loaded.WinePrefix, "/home/ren\xe9/Games/talvoran");
    EXPECT_EQ(loaded.ReminderLeadTimes.For(AlarmSlot::Graveyard), 300);

    ClockPreferences changed = loaded;
    changed.ReminderLeadTimes.Seconds[static_cast<std::size_t>(AlarmSlot::Graveyard)] = 60;
    changed.Mute = true;
    SavePreferences(path_, loaded, changed);
    std::string expected = original;
    // The five characters "= 300" become "= 60": the number changes, the blanks around the equals
    // sign stay.
    expected.replace(expected.find("= 300"), 5, "= 60");
    // Mute needs a section the file doesn't have. It is added at the end after an empty line, with
    // "\r\n" like the rest of the file.
    expected += "\r\n[Sound]\r\nMute=true\r\n";
    EXPECT_EQ(Read(), expected);

    // A value that needs quotes and escapes comes back as it was set.
    ClockPreferences odd = changed;
    // The leading blank would be lost, and the text after the semicolon taken for a comment,
    // unless the value is quoted. Inside the quotes the backslashes and inner quotes need escapes,
    // while the \xff must pass through as it is.
    odd.ReminderSound = " C:\\Sounds\\bell; \"two\", \xff.wav";
    SavePreferences(path_, changed, odd);
    EXPECT_EQ(LoadPreferences(path_), odd);
}

} // namespace
