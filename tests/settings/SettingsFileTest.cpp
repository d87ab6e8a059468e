/*
 * Checks how the clock's settings go to disk and come back, byte for byte: the current layout of a
 * 29-byte header and four counted sound paths, the older 25-byte layout, and files that are cut or
 * damaged. A save gathers the window's block and switches together with a ClockState into the
 * file, and a load hands them back; its result tells whether the search for the game's sounds may
 * be left out. Later tests cover what a save does to the folder around it: full disks, missing
 * rights, links, FIFOs and leftovers of killed saves. They share a fixture with a temporary folder
 * per test, and a fake window that stands in for the real one. Many of them fork, because limits,
 * user ids and kills must not reach the test process itself.
 */
#include "SettingsFile.h"
#include "Diagnostics.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// The clock window as the settings code sees it.
class FakeWindow : public ClockWindowLink {
public:
    WindowBlock Block{100, 200, 0x006699CC, 0x0000254A};
    // In order, these stand for bits 0 to 5 of the flags byte, so the defaults give 0x04 + 0x08 +
    // 0x10 = 0x1C.
    SwitchStates Switches{false, false, true, true, true, false};
    // Counts the calls, so a test can show that a save which could not open its file never asked
    // for the switches. It is mutable because ReadSwitches is const.
    mutable int SwitchReads = 0;

    WindowBlock ReadWindowBlock() const override { return Block; }
    void ApplyWindowBlock(const WindowBlock& block) override { Block = block; }
    SwitchStates ReadSwitches() const override {
        ++SwitchReads;
        return Switches;
    }
};

// Writes the lowest byte first, whatever the byte order of the machine: 0x006699CC becomes CC 99
// 66 00.
std::string Le32(std::uint32_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
            static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
}
// The conversion to unsigned is taken modulo 2^32, so negative values keep their two's complement
// bytes: -45 is 0xFFFFFFD3 and is written as D3 FF FF FF.
std::string Le32(std::int32_t value) {
    return Le32(static_cast<std::uint32_t>(value));
}
std::string Le16(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}
// A sound record is a 16-bit count followed by that many bytes, with no terminator. The path may
// be at most 32767 bytes long here, or the cast would turn the count negative or wrap it.
std::string Sound(const std::string& path) {
    return Le16(static_cast<std::int16_t>(path.size())) + path;
}

// The 29 bytes before the sound records.
std::string Header(std::int32_t hour, std::int32_t minute, std::int32_t alarm, std::uint8_t flags,
                   const WindowBlock& block) {
    // Three values of 4 bytes put the flags at offset 12 and the window block at offset 13; the
    // block's four values then end at 29. Other tests here use these offsets directly.
    return Le32(hour) + Le32(minute) + Le32(alarm) + std::string(1, static_cast<char>(flags)) +
           Le32(block.Left) + Le32(block.Top) + Le32(block.Color) + Le32(block.FontColor);
}

// Compares field by field, so a failure names the field or the slot that differs.
void ExpectSameState(const ClockState& actual, const ClockState& expected) {
    EXPECT_EQ(actual.HourAdjust, expected.HourAdjust);
    EXPECT_EQ(actual.MinuteAdjust, expected.MinuteAdjust);
    EXPECT_EQ(actual.CustomAlarmTime, expected.CustomAlarmTime);
    EXPECT_EQ(actual.Flags, expected.Flags);
    for (AlarmSlot slot : AllAlarmSlots)
        EXPECT_EQ(actual.Sound(slot), expected.Sound(slot)) << "slot " << static_cast<int>(slot);
}

void ExpectSameBlock(const WindowBlock& actual, const WindowBlock& expected) {
    EXPECT_EQ(actual.Left, expected.Left);
    EXPECT_EQ(actual.Top, expected.Top);
    EXPECT_EQ(actual.Color, expected.Color);
    EXPECT_EQ(actual.FontColor, expected.FontColor);
}

struct ConfigPathCase {
    const char* Name;
    const char* ExePath;
    char Separator;
    const char* Expected;
};

class ConfigPathTest : public testing::TestWithParam<ConfigPathCase> {};

// The name is put after the last separator, and when none is found it is appended to the whole
// path. The search for a separator stops short of the first character: "/clock" therefore gives
// "/clockTalvoranClock.cfg", while "//clock" has one at the second place and gives
// "//TalvoranClock.cfg".
TEST_P(ConfigPathTest, SettingsFileSitsBesideTheExecutable) {
    const ConfigPathCase& row = GetParam();
    EXPECT_EQ(MakeConfigPath(row.ExePath, row.Separator), row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigPathTest,
    testing::Values(ConfigPathCase{"LinuxPath", "/opt/talvoran/bin/talvoran-clock", '/',
                                   "/opt/talvoran/bin/TalvoranClock.cfg"},
                    ConfigPathCase{"WindowsPath", "C:\\Clock\\TalvClock.exe", '\\',
                                   "C:\\Clock\\TalvoranClock.cfg"},
                    ConfigPathCase{"OtherSystemsSeparatorIsNoSeparator", "C:\\Clock\\TalvClock.exe", '/',
                                   "C:\\Clock\\TalvClock.exeTalvoranClock.cfg"},
                    ConfigPathCase{"LastSeparatorCounts", "/a/b/c/clock", '/', "/a/b/c/TalvoranClock.cfg"},
                    ConfigPathCase{"TrailingSeparator", "/a/b/", '/', "/a/b/TalvoranClock.cfg"},
                    ConfigPathCase{"NoSeparator", "clock", '/', "clockTalvoranClock.cfg"},
                    ConfigPathCase{"FirstCharacterIsNeverExamined", "/clock", '/', "/clockTalvoranClock.cfg"},
                    ConfigPathCase{"SecondCharacterIs", "//clock", '/', "//TalvoranClock.cfg"},
                    ConfigPathCase{"Empty", "", '/', "TalvoranClock.cfg"}),
    [](const testing::TestParamInfo<ConfigPathCase>& row) { return std::string(row.param.Name); });

class SettingsFileTest : public testing::Test {
protected:
    std::string ConfigPath() const { return dir / "TalvoranClock.cfg"; }

    void Save(ClockState& state, FakeWindow& window) const { SaveSettings(ConfigPath(), state, window); }

    // The order of a directory listing is not specified, so a caller that expects more than one
    // name has to sort first.
    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    testsupport::TempDir dir;
};

TEST_F(SettingsFileTest, SaveThenLoadGivesBackEveryField) {
    ClockState saved;
    saved.HourAdjust = -7;
    // The lowest 32-bit value and the negative ones beside it show that the load restores the sign
    // and does not limit the range.
    saved.MinuteAdjust = INT32_MIN;
    saved.CustomAlarmTime = 1439;
    saved.Flags = 0x80 | ClockState::CustomAlarmPm | ClockState::HourlyBell; // the switch bits get gathered
    saved.HourlySound = "C:\\Games\\Talvoran\\resource\\gong.wav";
    saved.GraveyardSound = "/home/j\xc3\xb6rg/Kl\xc3\xa4nge/graveyard.wav";
    // These bytes are not valid UTF-8; they come back unchanged because a path is stored as plain
    // bytes and not converted.
    saved.NodeSound = "\xe9\xff\x80 latin-1 bytes";
    FakeWindow closing;
    // Negative positions occur with a monitor to the left of or above the main one. The last
    // colour has its top bit set, which a signed step on the way could spoil.
    closing.Block = {-1920, -5, 0x00FFEEDD, 0x80000005};
    closing.Switches = {true, true, false, true, false, true};

    ClockState expected = saved;
    // The switches at positions 0, 1, 3 and 5 are on, which makes 0x2B; the two top bits are no
    // switches and stay, so the byte becomes 0xEB.
    expected.Flags = 0x80 | 0x40 | 0x01 | 0x02 | 0x08 | 0x20;
    Save(saved, closing);
    EXPECT_EQ(saved.Flags, expected.Flags) << "the switches are gathered into Flags";
    EXPECT_EQ(closing.SwitchReads, 1);
    // 37 is the header's 29 bytes plus four counts of 2 bytes. The custom sound is not set, so it
    // adds its count and nothing more.
    EXPECT_EQ(fs::file_size(ConfigPath()), 37u + expected.HourlySound->size() +
                                               expected.GraveyardSound->size() + expected.NodeSound->size());

    // A fresh state and a window with other values make sure that what is compared comes from the
    // file.
    ClockState loaded;
    FakeWindow starting;
    EXPECT_TRUE(LoadSettings(ConfigPath(), loaded, starting));
    ExpectSameState(loaded, expected);
    ExpectSameBlock(starting.Block, closing.Block);
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"TalvoranClock.cfg"}) << "no temporary file is left";
}

TEST_F(SettingsFileTest, FirstRunWritesTheSmallestCurrentFile) {
    ClockState state;
    FakeWindow window;
    ClockState untouched;
    EXPECT_FALSE(LoadSettings(ConfigPath(), state, window)) << "no file: look for the game";
    ExpectSameState(state, untouched);

    Save(state, window);
    // The eight zero bytes are four counts of zero, one for each slot without a sound. The flags
    // 0x1C come from the fake window's switches.
    EXPECT_EQ(testsupport::ReadFile(ConfigPath()),
              Header(0, 0, 0, 0x1C, window.Block) + std::string(8, '\0'));
    EXPECT_TRUE(LoadSettings(ConfigPath(), state, window)) << "the next start does not look for the game";
}

// One legacy file: the single byte it holds after the two adjustments, and the flags expected from
// it.
struct LegacyCase {
    const char* Name;
    std::uint8_t SwapByte;
    std::uint8_t Flags;
};

class LegacyFile : public SettingsFileTest, public testing::WithParamInterface<LegacyCase> {};

TEST_P(LegacyFile, ReadsAndMigratesAtTheNextSave) {
    const WindowBlock stored{640, -12, 0x00010203, 0x00040506};
    // The legacy layout is 4 + 4 + 1 + 16 = 25 bytes: two adjustments, the swap byte and the
    // window block. It has neither an alarm time nor sounds, so those keep their defaults.
    testsupport::WriteFile(
        ConfigPath(), Le32(3) + Le32(-45) + std::string(1, static_cast<char>(GetParam().SwapByte)) +
                          Le32(stored.Left) + Le32(stored.Top) + Le32(stored.Color) + Le32(stored.FontColor));
    ClockState state;
    FakeWindow window;
    EXPECT_FALSE(LoadSettings(ConfigPath(), state, window)) << "a legacy file lets the discovery run";
    EXPECT_EQ(state.HourAdjust, 3);
    EXPECT_EQ(state.MinuteAdjust, -45);
    // A swap byte other than zero, be it 1, 2 or 0xFF, sets bit 0x01 on top of the default 0x1C.
    EXPECT_EQ(state.Flags, GetParam().Flags);
    EXPECT_EQ(state.CustomAlarmTime, 0);
    for (AlarmSlot slot : AllAlarmSlots)
        EXPECT_FALSE(state.Sound(slot).has_value());
    ExpectSameBlock(window.Block, stored);

    state.NodeSound = "C:\\Games\\Talvoran\\resource\\Spell2.wav"; // as the discovery would
    // A save takes the switches from the window, not from the loaded flags. If the fake window did
    // not show the loaded swap setting, the save would clear bit 0x01.
    window.Switches = {(GetParam().Flags & 0x01) != 0, false, true, true, true, false};
    Save(state, window);
    // The node sound is the third record. The file now has the 29-byte header and its counts, so
    // it can no longer be taken for a legacy file, and the next load returns true.
    EXPECT_EQ(testsupport::ReadFile(ConfigPath()),
              Header(3, -45, 0, GetParam().Flags, stored) + Le16(0) + Le16(0) +
                  Sound("C:\\Games\\Talvoran\\resource\\Spell2.wav") + Le16(0));
    ClockState reloaded;
    EXPECT_TRUE(LoadSettings(ConfigPath(), reloaded, window));
}

INSTANTIATE_TEST_SUITE_P(Cases, LegacyFile,
                         testing::Values(LegacyCase{"SwapOff", 0, 0x1C}, LegacyCase{"SwapOn", 1, 0x1D},
                                         LegacyCase{"SwapByteTwo", 2, 0x1D},
                                         LegacyCase{"SwapByteFF", 0xFF, 0x1D}),
                         [](const testing::TestParamInfo<LegacyCase>& row) {
                             return std::string(row.param.Name);
                         });

// A whole file, cut at every length: each value the cut file holds in full
// takes effect, every other keeps its default.
TEST_F(SettingsFileTest, ShortFilesOfEveryLength) {
    // Every value differs from its default, so a value that was wrongly left out or wrongly taken
    // shows up.
    const WindowBlock stored{-100, 300, 0x00112233, 0x00445566};
    const std::string paths[4] = {"C:\\Snd\\gong.wav", "", "/srv/Spell2.wav", "x"};
    const std::string whole = Header(-2, 7, 1234, 0xE5, stored) + Sound(paths[0]) + Sound(paths[1]) +
                              Sound(paths[2]) + Sound(paths[3]);
    const FakeWindow initialWindow;

    // Starts at an empty file, which still counts as a settings file: the load returns true and
    // changes nothing.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        if (length == 25)
            continue; // the legacy layout
        SCOPED_TRACE("file of " + std::to_string(length) + " bytes");
        testsupport::WriteFile(ConfigPath(), whole.substr(0, length));
        ClockState state;
        FakeWindow window;
        EXPECT_TRUE(LoadSettings(ConfigPath(), state, window));

        // Tells whether a value of the given width at the given offset lies wholly within the cut
        // file. A number of which only some bytes are left is not used: at length 15, two bytes of
        // Left are there and Left keeps its default.
        const auto holds = [length](std::size_t offset, std::size_t width) {
            return offset + width <= length;
        };
        ClockState expected;
        if (holds(0, 4))
            expected.HourAdjust = -2;
        if (holds(4, 4))
            expected.MinuteAdjust = 7;
        if (holds(8, 4))
            expected.CustomAlarmTime = 1234;
        if (holds(12, 1))
            expected.Flags = 0xE5;
        WindowBlock expectedBlock = initialWindow.Block;
        if (holds(13, 4))
            expectedBlock.Left = stored.Left;
        if (holds(17, 4))
            expectedBlock.Top = stored.Top;
        if (holds(21, 4))
            expectedBlock.Color = stored.Color;
        if (holds(25, 4))
            expectedBlock.FontColor = stored.FontColor;
        std::size_t offset = 29;
        // Unlike the numbers, a path may take effect in part, as long as both bytes of its count
        // are there. The first path has 15 bytes from offset 31: a file of 33 bytes gives "C:",
        // and one of 31 bytes gives a path that is present but empty.
        for (std::size_t slot = 0; slot < 4 && holds(offset, 2); ++slot) {
            offset += 2;
            if (!paths[slot].empty()) {
                // The loop's condition has just shown that the count fits, so offset is at most
                // length and the subtraction cannot wrap.
                const std::size_t there = std::min(paths[slot].size(), length - offset);
                expected.Sound(AllAlarmSlots[slot]) = paths[slot].substr(0, there);
            }
            // Moves on by the full size even if the path was cut. The offset then lies beyond the
            // end and the loop stops, as nothing can follow a cut record.
            offset += paths[slot].size();
        }
        ExpectSameState(state, expected);
        ExpectSameBlock(window.Block, expectedBlock);
    }
}

// One file with a sound header and damaged records behind it, and what each of the four slots must
// hold after the load.
struct DamagedCase {
    const char* Name;
    std::string Sounds; // the bytes after the 29-byte header
    // Slots that a case does not list are value-initialised, which means no sound.
    SoundPath Expected[4];
};

class DamagedSoundRecords : public SettingsFileTest, public testing::WithParamInterface<DamagedCase> {};

// The load succeeds in all cases: damage in the records costs sounds, but does not turn the file
// into one that is no settings file.
TEST_P(DamagedSoundRecords, LoadNeverReadsBeyondASlot) {
    const FakeWindow initial;
    testsupport::WriteFile(ConfigPath(), Header(1, 2, 3, 0x1C, initial.Block) + GetParam().Sounds);
    ClockState state;
    FakeWindow window;
    EXPECT_TRUE(LoadSettings(ConfigPath(), state, window));
    for (std::size_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(state.Sound(AllAlarmSlots[slot]), GetParam().Expected[slot]) << "slot " << slot;
}

// A zero byte ends the path but not the record: "C:\a", a zero and "junk" have the count 9, and
// the next record starts after all nine bytes, so "d" still reaches the fourth slot. A count
// larger than the rest takes what is there. A negative count ends the load, as the start of the
// next record is unknown. The literals with a zero byte need the suffix s, since a plain literal
// would be cut there when it becomes a string.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSoundRecords,
    testing::Values(
        DamagedCase{"ZeroByteEndsThePath",
                    Sound("C:\\a\0junk"s) + Le16(0) + Le16(0) + Sound("d"),
                    {"C:\\a", std::nullopt, std::nullopt, "d"}},
        DamagedCase{"ZeroByteFirstGivesAnEmptyPresentPath",
                    Sound("\0abc"s) + Le16(0) + Le16(0) + Le16(0),
                    {"", std::nullopt, std::nullopt, std::nullopt}},
        DamagedCase{"CountBeyondTheEnd", Le16(0) + Le16(400) + "C:\\short", {std::nullopt, "C:\\short"}},
        DamagedCase{"CountWithNoBytes", Le16(0) + Le16(0) + Le16(9), {std::nullopt, std::nullopt, ""}},
        DamagedCase{"NegativeCountEndsTheLoad", Sound("a") + Le16(-3) + Sound("b") + Sound("c"), {"a"}},
        DamagedCase{"MostNegativeCount", Le16(INT16_MIN) + std::string(40000, 'x'), {}},
        DamagedCase{"LongestCount",
                    Sound(std::string(32767, 'p')) + Le16(0) + Le16(0) + Sound("q"),
                    {std::string(32767, 'p'), std::nullopt, std::nullopt, "q"}},
        DamagedCase{"BytesAfterTheLastRecordIgnored",
                    Sound("a") + Sound("b") + Sound("c") + Sound("d") + "trailing",
                    {"a", "b", "c", "d"}},
        DamagedCase{"HalfACount", Sound("a") + "\x05", {"a"}}),
    [](const testing::TestParamInfo<DamagedCase>& row) { return std::string(row.param.Name); });

TEST_F(SettingsFileTest, FlagsAreTakenWholeAndTheTopBitIsWrittenBack) {
    FakeWindow window;
    // With a flags byte of zero, the load must replace the default 0x1C and not merge with it.
    testsupport::WriteFile(ConfigPath(), Header(0, 0, 0, 0x00, window.Block) + std::string(8, '\0'));
    ClockState state;
    ASSERT_TRUE(LoadSettings(ConfigPath(), state, window));
    EXPECT_EQ(state.Flags, 0x00) << "the alarms that are on by default are off";

    testsupport::WriteFile(ConfigPath(), Header(0, 0, 0, 0xC0, window.Block) + std::string(8, '\0'));
    ASSERT_TRUE(LoadSettings(ConfigPath(), state, window));
    EXPECT_EQ(state.Flags, 0xC0);
    // With all switches off, the save clears the six low bits; 0xC0 can only survive because the
    // save leaves the top two alone.
    window.Switches = {};
    Save(state, window);
    // Offset 12 is the flags byte. The cast matters where char is signed: 0xC0 would otherwise
    // compare as -64.
    EXPECT_EQ(static_cast<unsigned char>(testsupport::ReadFile(ConfigPath())[12]), 0xC0);
}

TEST_F(SettingsFileTest, PathsThatNoCountCanHoldAreSavedAsNone) {
    ClockState state;
    FakeWindow window;
    state.HourlySound = "";
    state.GraveyardSound = std::string(MaxStoredPathLength, 'g');
    // One byte above the limit is stored as no sound and not as a shortened path, which would name
    // another file.
    state.NodeSound = std::string(MaxStoredPathLength + 1, 'n');
    // Cut to 16 bits, 70000 would become 4464, a count that looks valid, with the remaining bytes
    // then read as further records. The length therefore has to be checked before it is narrowed.
    state.CustomSound = std::string(70000, 'c');
    Save(state, window);

    const std::string file = testsupport::ReadFile(ConfigPath());
    EXPECT_EQ(file, Header(0, 0, 0, 0x1C, window.Block) + Le16(0) +
                        Sound(std::string(MaxStoredPathLength, 'g')) + Le16(0) + Le16(0));
    ClockState loaded;
    ASSERT_TRUE(LoadSettings(ConfigPath(), loaded, window));
    // A count of zero is also how a slot without a sound is written, so the file cannot tell the
    // two apart.
    EXPECT_FALSE(loaded.HourlySound.has_value()) << "an empty path comes back as none";
    EXPECT_EQ(loaded.GraveyardSound, std::string(MaxStoredPathLength, 'g'));
    EXPECT_FALSE(loaded.NodeSound.has_value());
    EXPECT_FALSE(loaded.CustomSound.has_value());
}

TEST_F(SettingsFileTest, UnwritablePlaceKeepsTheFile) {
    ClockState state;
    state.Flags = 0x1C;
    state.CustomSound = "C:\\x.wav";
    FakeWindow window;
    window.Switches = {true, true, true, true, true, true};
    // The folder is missing, so the file cannot be opened; the save returns without an exception
    // and does not create the folder.
    SaveSettings(dir / "no-such-folder/TalvoranClock.cfg", state, window);
    EXPECT_EQ(state.CustomSound, "C:\\x.wav") << "saving only saves";
    EXPECT_EQ(state.Flags, 0x1C) << "the switches are gathered only into a file that opened";
    EXPECT_EQ(window.SwitchReads, 0);
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));

    // A folder under the file's own name is a different obstacle: the place is writable, but the
    // target is not a file.
    fs::create_directory(ConfigPath());
    SaveSettings(ConfigPath(), state, window);
    EXPECT_TRUE(fs::is_directory(ConfigPath())) << "a folder in the file's place stays";
    EXPECT_EQ(window.SwitchReads, 0);
    EXPECT_FALSE(LoadSettings(ConfigPath(), state, window)) << "and cannot be read as settings";
}

TEST_F(SettingsFileTest, FullDiskLeavesThePreviousFileWhole) {
    ClockState previous;
    previous.HourAdjust = 5;
    previous.HourlySound = "C:\\old.wav";
    FakeWindow window;
    Save(previous, window);
    const std::string before = testsupport::ReadFile(ConfigPath());

    // The size limit would hold for the rest of the process, so it is set in a child. The child's
    // status is 10 if the set-up failed, 11 if an expectation failed, and 0 otherwise.
    const int status = testsupport::InChild([this] {
        // No file may grow beyond 40 bytes: the save's write fails half-way.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write beyond the limit returns an error and does not kill the
        // process. The new file would need 37 + 37 = 74 bytes, so the write cannot be completed.
        const rlimit limit{40, 40};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        ClockState changed;
        changed.HourAdjust = 9;
        changed.HourlySound = "C:\\a\\much\\longer\\path\\than\\before.wav";
        FakeWindow closing;
        Save(changed, closing);
        return testing::Test::HasFailure() ? 11 : 0;
    });
    EXPECT_EQ(status, 0);
    // The old content can only survive if the save writes elsewhere first and replaces the file
    // once that has worked.
    EXPECT_EQ(testsupport::ReadFile(ConfigPath()), before);
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"TalvoranClock.cfg"}) << "the temporary file is removed";
}

// Runs body as the unprivileged user "nobody" (skips when that cannot be done).
class AsOtherUser : public SettingsFileTest {
protected:
    void SetUp() override {
        const passwd* nobody = getpwnam("nobody");
        // Only root may change its user id. A skip in SetUp also keeps the test's body from
        // running, so the ids below are set whenever a body uses them.
        if (geteuid() != 0 || nobody == nullptr)
            GTEST_SKIP() << "needs root to act as another user";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        // Others may enter and list the folder but not create files in it. Without this, "nobody"
        // might not reach the settings file at all, and the tests would fail for the wrong reason.
        fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    }

    // Saves a changed state as "nobody"; returns the child's status.
    int SaveAsNobody() const {
        // The change of user cannot be taken back, so it happens in a child and the test itself
        // stays root.
        return testsupport::InChild([this] {
            // The group has to change first: once the user id is given up, the process no longer
            // has the right to change its group.
            if (setgid(gid) != 0 || setuid(uid) != 0)
                return 10;
            ClockState changed;
            changed.HourAdjust = 9;
            FakeWindow window;
            Save(changed, window);
            return testing::Test::HasFailure() ? 11 : 0;
        });
    }

    // Writes a file as root, hands it to the given owner and then sets its permissions. Returns
    // the bytes on disk, for a later check that they have not changed.
    std::string WriteOldFile(uid_t owner, fs::perms perms) const {
        ClockState old;
        old.HourAdjust = 1;
        old.HourlySound = "C:\\Games\\Talvoran\\resource\\gong.wav";
        FakeWindow window;
        Save(old, window);
        if (chown(ConfigPath().c_str(), owner, gid) != 0)
            ADD_FAILURE() << "chown";
        fs::permissions(ConfigPath(), perms);
        return testsupport::ReadFile(ConfigPath());
    }

    // Loads as root, so the file's permissions do not get in the way. If the load fails, the
    // result is the default of 0, which differs from the 1 and the 9 that the tests store.
    std::int32_t StoredHourAdjust() const {
        ClockState state;
        FakeWindow window;
        LoadSettings(ConfigPath(), state, window);
        return state.HourAdjust;
    }

    uid_t uid = 0;
    gid_t gid = 0;
};

TEST_F(AsOtherUser, ReadOnlyFileInAWritableFolderKeepsItsContent) {
    // "nobody" now owns the folder and could replace any file in it by a rename, so only the
    // file's own permissions speak against the save.
    if (chown(dir.Path().c_str(), uid, gid) != 0)
        FAIL() << "chown";
    const std::string before = WriteOldFile(uid, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(SaveAsNobody(), 0);
    EXPECT_EQ(testsupport::ReadFile(ConfigPath()), before) << "a rename must not replace a read-only file";
}

TEST_F(AsOtherUser, ReadOnlyFolderWithoutAFileStaysEmpty) {
    // A status of 0 means that the save gave up quietly, without an exception or a crash.
    EXPECT_EQ(SaveAsNobody(), 0);
    EXPECT_FALSE(fs::exists(ConfigPath()));
}

TEST_F(AsOtherUser, WritableFileInAReadOnlyFolderIsRewrittenInPlace) {
    // The folder belongs to root, so "nobody" cannot create a temporary file there; the only way
    // left is to write into the existing file.
    WriteOldFile(uid, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SaveAsNobody(), 0);
    EXPECT_EQ(StoredHourAdjust(), 9);
    // The old file had 37 + 35 = 72 bytes. Writing in place must also cut it, or the end of the
    // old path would stay behind the new records.
    EXPECT_EQ(fs::file_size(ConfigPath()), 37u);
}

TEST_F(SettingsFileTest, ReplacingKeepsTheLinkAndTheFilesPermissions) {
    testsupport::TempDir elsewhere;
    const std::string target = elsewhere / "real.cfg";
    ClockState state;
    FakeWindow window;
    SaveSettings(target, state, window);
    // Permissions for the owner alone show whether the replacement takes over those of the old
    // file; a newly created file would usually be readable by others as well.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, ConfigPath());

    state.HourAdjust = 4;
    Save(state, window);
    // A rename onto the link's own name would put a regular file in its place and leave the target
    // with the old settings.
    EXPECT_TRUE(fs::is_symlink(ConfigPath()));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ClockState loaded;
    ASSERT_TRUE(LoadSettings(target, loaded, window));
    EXPECT_EQ(loaded.HourAdjust, 4);
}

// Whatever stands in the settings file's place that is not a regular file
// is no settings file: the defaults, the search for the game's sounds, and
// at close nothing is written over it. None of it may keep the clock waiting.
TEST_F(SettingsFileTest, WhatIsNoRegularFileIsNoSettingsFileAndNeverWaits) {
    // One kind of obstacle, with the function that creates it at the settings file's path.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // A plain open of a FIFO waits for the other end. The device opens at once but never reaches
    // an end of file, so reading it to the end would not return. The links show that the check has
    // to look at what a link leads to.
    const Case cases[] = {
        {"FIFO", [](const fs::path& path) { testsupport::MakeFifo(path); }},
        {"link to a FIFO",
         [this](const fs::path& path) {
             testsupport::MakeFifo(dir.Path() / "fifo");
             fs::create_symlink(dir.Path() / "fifo", path);
         }},
        {"character device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before has left, which may be two entries: the link and the FIFO
        // behind it.
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            fs::remove(entry.path());
        c.make(ConfigPath());

        ClockState state;
        FakeWindow window;
        // Starts as true, so the check for false below fails if the load did not run to its end.
        bool loaded = true;
        EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn(ConfigPath(), [&] {
            loaded = LoadSettings(ConfigPath(), state, window);
        })) << "the load waited for a writer";
        EXPECT_FALSE(loaded);
        ExpectSameState(state, ClockState{});
        ExpectSameBlock(window.Block, FakeWindow{}.Block);

        state.HourAdjust = 3;
        EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn(ConfigPath(), [&] { Save(state, window); }))
            << "the save waited for a reader";
        // The check follows links, so it also covers a link that was replaced by a regular file or
        // whose target was.
        EXPECT_FALSE(fs::is_regular_file(ConfigPath())) << "nothing was written in its place";
    }
}

// The temporary file of a save that was killed half-way: "<file>.tmp<pid>-<n>".
std::string LeftoverName(pid_t pid, int attempt) {
    return "TalvoranClock.cfg.tmp" + std::to_string(pid) + "-" + std::to_string(attempt);
}

// The id of a process that has ended (and been reaped).
pid_t EndedProcess() {
    // The child is reaped before its id is used, because a process that has ended but not been
    // waited for still exists for kill() and would pass as running.
    const pid_t child = fork();
    // _exit leaves without flushing the stream buffers copied from the parent, so test output is
    // not printed twice.
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SettingsFileTest, ASaveClearsTheLeftoversOfSavesThatCanNoLongerFinish) {
    // Another clock, still running, may be half-way through its own save.
    const pid_t running = fork();
    if (running == 0) {
        pause();
        _exit(0);
    }
    // Ends the waiting child on every way out of the test, including the early return of a failed
    // ASSERT; otherwise it would stay in pause() after the tests.
    struct Reap {
        pid_t pid;
        ~Reap() {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reap{running};
    const pid_t ended = EndedProcess();

    const std::vector<std::string> gone = {
        LeftoverName(ended, 0), LeftoverName(ended, 7),
        LeftoverName(getpid(), 3), // an earlier process that had this one's id
    };
    // The first name has the right form but its process lives, so that save could still finish.
    // The others differ from the form in one detail each, which shows that the match covers the
    // whole name.
    const std::vector<std::string> kept = {
        LeftoverName(running, 0),
        "TalvoranClock.cfg.tmp" + std::to_string(ended),         // not a name a save gives
        "TalvoranClock.cfg.tmpx" + std::to_string(ended) + "-0", // nor this
        "Other.cfg.tmp" + std::to_string(ended) + "-0",          // another file's
        "TalvoranClock.cfg.bak",
    };
    for (const std::string& name : gone)
        testsupport::WriteFile(dir.Path() / name, "half");
    for (const std::string& name : kept)
        testsupport::WriteFile(dir.Path() / name, "half");
    // Has a name that would otherwise be cleared, so only its being a folder keeps it.
    fs::create_directory(dir.Path() / LeftoverName(ended, 1)); // not a file a save makes

    ClockState state;
    state.HourAdjust = 6;
    FakeWindow window;
    Save(state, window);

    std::vector<std::string> expected = kept;
    expected.push_back("TalvoranClock.cfg");
    expected.push_back(LeftoverName(ended, 1));
    // Both lists are sorted, as the listing's order is not specified. Comparing them whole also
    // catches a file that the save has added.
    std::vector<std::string> present = FilesInDir();
    std::sort(expected.begin(), expected.end());
    std::sort(present.begin(), present.end());
    EXPECT_EQ(present, expected);
    ClockState loaded;
    ASSERT_TRUE(LoadSettings(ConfigPath(), loaded, window));
    EXPECT_EQ(loaded.HourAdjust, 6);
}

// Saves killed at random moments never leave a torn settings file, and the
// next save that ends leaves nothing of theirs behind.
TEST_F(SettingsFileTest, SavesKilledHalfWayLeaveAWholeFileAndNoLeftovers) {
    // The fixed seed repeats the same delays in each run, though the moment at which a kill hits a
    // save still depends on the machine.
    std::srand(12345);
    for (int cycle = 0; cycle < 200; ++cycle) {
        const pid_t saver = fork();
        if (saver == 0) {
            // The child loops until it is killed and so never returns into the test code of its
            // parent.
            for (std::int32_t round = 0;; ++round) {
                ClockState state;
                state.HourAdjust = round % 100;
                state.HourlySound = "C:\\Games\\Talvoran\\resource\\gong.wav";
                FakeWindow window;
                SaveSettings(ConfigPath(), state, window);
            }
        }
        // Waits for less than 20 ms, so the kill can land before, within or between saves.
        usleep(static_cast<useconds_t>(std::rand() % 20000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        // The first saves may be killed before a file has ever been completed; there is nothing to
        // check then.
        if (!fs::exists(ConfigPath()))
            continue;
        ClockState loaded;
        FakeWindow window;
        ASSERT_TRUE(LoadSettings(ConfigPath(), loaded, window));
        // The stored path has 35 bytes, and all rounds write the same length. Any other size would
        // mean that a half-written file had reached the final name.
        ASSERT_EQ(fs::file_size(ConfigPath()), 37u + 35) << "cycle " << cycle;
        ASSERT_EQ(loaded.HourlySound, "C:\\Games\\Talvoran\\resource\\gong.wav") << "cycle " << cycle;
    }
    // One save that runs to its end has to clear whatever temporary files the 200 killed children
    // left.
    ClockState state;
    FakeWindow window;
    Save(state, window);
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"TalvoranClock.cfg"});
}

TEST(SettingsRecord, GatheringSetsTheSixSwitchBitsOnly) {
    ClockState state;
    state.Flags = 0xFF;
    GatherSwitches(state, SwitchStates{});
    // From 0xFF, six switches that are off clear bits 0 to 5 and leave 0xC0.
    EXPECT_EQ(state.Flags, 0xC0);
    GatherSwitches(state, SwitchStates{true, false, true, false, true, false});
    EXPECT_EQ(state.Flags, 0xC0 | 0x01 | 0x04 | 0x10);
    state.Flags = 0x00;
    // The opposite pattern, starting from zero: together with the one before, each of the six bits
    // is seen both on and off in its own place.
    GatherSwitches(state, SwitchStates{false, true, false, true, false, true});
    EXPECT_EQ(state.Flags, 0x02 | 0x08 | 0x20);
}

} // namespace

// What the settings file reports once a sink listens: the read of a first
// start, the write at its close, the read of the next start, and a write that
// cannot happen.
class SettingsDiagnostics : public SettingsFileTest {
protected:
    // The sink is set for the whole process and holds a pointer to this fixture.
    void SetUp() override {
        SetDiagnosticSink(DiagnosticArea::Settings,
                          [this](const std::string& message) { said.push_back(message); });
    }
    // The sink has to go before the fixture is destroyed, or a later message would be written into
    // a vector that no longer exists.
    void TearDown() override { SetDiagnosticSink(DiagnosticArea::Settings, nullptr); }

    // The messages in the order they were reported, so the tests also check the sequence.
    std::vector<std::string> said;
};

TEST_F(SettingsDiagnostics, AFirstStartAndCloseNameTheFileReadAndWritten) {
    ClockState state;
    FakeWindow window;
    EXPECT_FALSE(LoadSettings(ConfigPath(), state, window));
    Save(state, window);
    EXPECT_TRUE(LoadSettings(ConfigPath(), state, window));
    // The words in brackets are the system's text for a missing file. The size of 37 bytes is the
    // header and four empty records, as no sound was set.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Read no settings from " + ConfigPath() +
                            ": not a regular file that can be opened (No such file or directory)",
                        "Wrote the settings to " + ConfigPath(),
                        "Read 37 bytes of settings from " + ConfigPath(),
                    }));
}

TEST_F(SettingsDiagnostics, AFolderInTheFilesPlaceIsNeitherReadNorWritten) {
    fs::create_directory(ConfigPath());
    ClockState state;
    FakeWindow window;
    EXPECT_FALSE(LoadSettings(ConfigPath(), state, window));
    Save(state, window);
    // Stops the test if a message is missing, since the lines below index into the list.
    ASSERT_EQ(said.size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix
    // and leaves open how the message ends.
    EXPECT_EQ(said[0].rfind("Read no settings from " + ConfigPath() + ": not a regular file", 0), 0u)
        << said[0];
    EXPECT_EQ(said[1], "Wrote no settings to " + ConfigPath() + ": not a regular file that may be written");
}
