/*
 * Checks the search for the game's four sound files. The first tests are pure string work: cutting
 * a folder out of an executable path or an uninstall command. The others build a small Wine prefix
 * in a temporary folder named by WINEPREFIX, lay out sound files on its drive C: and write a
 * system.reg. FindGameSounds then tries one given folder, while LocateGameSounds takes candidate
 * folders from the registry in a fixed order; both fill a ClockState with all four sounds or none.
 * The last tests put FIFOs and devices in place of files, and measure how often the registry is
 * opened and how much memory the search takes.
 */
#include "GameSounds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Shared by the two string tests. Name becomes part of the test's name, for which GoogleTest
// accepts only letters, digits and underscores. No value in Expected means that no folder can be
// had from the text.
struct DirectoryCase {
    const char* Name;
    std::string Text;
    std::optional<std::string> Expected;
};

class ExecutableDirectory : public testing::TestWithParam<DirectoryCase> {};

// The result keeps its final backslash, so a relative file name can be appended directly. A last
// backslash at index 0 gives nothing, but one at index 1 counts: two backslashes followed by
// talvoran.exe give the two backslashes.
TEST_P(ExecutableDirectory, UpToTheLastBackslash) {
    EXPECT_EQ(DirectoryFromExecutablePath(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExecutableDirectory,
    testing::Values(DirectoryCase{"FullPath", "C:\\Games\\Talvoran\\talvoran.exe", "C:\\Games\\Talvoran\\"},
                    DirectoryCase{"DriveRoot", "C:\\talvoran.exe", "C:\\"},
                    DirectoryCase{"BackslashAtSecondPosition", "\\\\talvoran.exe", "\\\\"},
                    DirectoryCase{"OnlyBackslashFirst", "\\talvoran.exe", std::nullopt},
                    DirectoryCase{"NoBackslash", "talvoran.exe", std::nullopt},
                    DirectoryCase{"SingleCharacter", "\\", std::nullopt},
                    DirectoryCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<DirectoryCase>& row) { return std::string(row.param.Name); });

class UninstallDirectory : public testing::TestWithParam<DirectoryCase> {};

TEST_P(UninstallDirectory, AfterTheNearestQuoteBeforeTheLastBackslash) {
    EXPECT_EQ(DirectoryFromUninstallCommand(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UninstallDirectory,
    testing::Values(DirectoryCase{"QuotedUninstaller", "\"C:\\Program Files\\Talvoran\\uninst.exe\" /x",
                                  "C:\\Program Files\\Talvoran\\"},
                    DirectoryCase{"DataFileAfterAQuote",
                                  "C:\\Windows\\uninst.exe -f\"C:\\Games\\Talvoran\\install.log\"",
                                  "C:\\Games\\Talvoran\\"},
                    DirectoryCase{"NoQuote", "C:\\Games\\uninst.exe", "C:\\Games\\"},
                    DirectoryCase{"QuoteOnlyAfterTheLastBackslash",
                                  "C:\\Games\\uninst.exe /title \"Talvoran\"", "C:\\Games\\"},
                    DirectoryCase{"TwoQuotedPaths", "\"C:\\a\\un.exe\" \"D:\\Data\\x.log\"", "D:\\Data\\"},
                    DirectoryCase{"QuoteRightBeforeTheBackslash", "x\"\\y", "\\"},
                    DirectoryCase{"OnlyBackslashFirst", "\\uninst.exe", std::nullopt},
                    DirectoryCase{"NoBackslash", "\"uninst.exe\" /x", std::nullopt},
                    DirectoryCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<DirectoryCase>& row) { return std::string(row.param.Name); });

// The index is the slot's place in AllAlarmSlots, and LayOutGame lists its files in the same
// order. Change all of them together.
const char* const RelativeSounds[4] = {"resource\\gong.wav", "resource\\Zmb_awr.wav", "resource\\Spell2.wav",
                                       "resource\\Splearn.wav"};

// A Wine prefix of the test's own: drive C: and a system.reg.
class GamePrefix : public testing::Test {
protected:
    // Wine finds a drive through a link in dosdevices named after its letter. The link's target is
    // relative to dosdevices itself, so ../drive_c is the folder beside it.
    void SetUp() override {
        fs::create_directories(prefix.Path() / "drive_c");
        fs::create_directories(prefix.Path() / "dosdevices");
        fs::create_directory_symlink("../drive_c", prefix.Path() / "dosdevices" / "c:");
    }

    // Adds the heading line that a Wine registry file starts with, so callers pass only keys and
    // values. An empty body still gives a file, unlike a test that never calls this.
    void WriteRegistry(const std::string& body) const {
        testsupport::WriteFile(prefix.Path() / "system.reg", "WINE REGISTRY Version 2\n" + body);
    }

    // Lays out the game's sounds below a "C:\..." directory, in other letter
    // case than the registry's text, leaving out the file of slot `missing`.
    void LayOutGame(const std::string& dosDirectory, int missing = -1) const {
        // Drops the leading "C:\", so the argument must have at least three characters.
        // "C:\Games\Talvoran\" becomes "GAMES/TALVORAN/": on a file system that tells letter case
        // apart, the search finds it only by ignoring case as Windows does.
        std::string relative = dosDirectory.substr(3);
        for (char& c : relative)
            c = c == '\\' ? '/' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const fs::path directory = prefix.Path() / "drive_c" / relative;
        const char* const onDisk[4] = {"RESOURCE/GONG.WAV", "RESOURCE/zmb_AWR.wav", "RESOURCE/SPELL2.WAV",
                                       "RESOURCE/splearn.WAV"};
        // The default of -1 matches no slot, so all four files are written. Four bytes are enough,
        // as these tests look only for the files and never play them.
        for (int slot = 0; slot < 4; ++slot) {
            if (slot != missing)
                testsupport::WriteFile(directory / onDisk[slot], "RIFF");
        }
    }

    // The expected path keeps the DOS spelling of the folder and of the sound, not the letter case
    // on disk. Without a directory, each slot must hold no sound.
    static void ExpectSoundsBelow(const ClockState& state, const std::optional<std::string>& directory) {
        for (int slot = 0; slot < 4; ++slot) {
            const SoundPath expected =
                directory ? SoundPath(*directory + RelativeSounds[slot]) : SoundPath(std::nullopt);
            EXPECT_EQ(state.Sound(AllAlarmSlots[slot]), expected) << "slot " << slot;
        }
    }

    // Must be declared before winePrefix, whose initializer reads its path: members are
    // constructed in the order of declaration.
    testsupport::TempDir prefix;
    testsupport::ScopedEnv winePrefix{"WINEPREFIX", prefix.Path().string()};
};

TEST_F(GamePrefix, AllFourSoundsFillAllFourSlots) {
    LayOutGame("C:\\Games\\Talvoran\\");
    ClockState state;
    EXPECT_TRUE(FindGameSounds("C:\\Games\\Talvoran\\", state));
    ExpectSoundsBelow(state, "C:\\Games\\Talvoran\\");
}

TEST_F(GamePrefix, AnyMissingSoundLeavesAllSlotsNone) {
    for (int missing = 0; missing < 4; ++missing) {
        SCOPED_TRACE("without " + std::string(RelativeSounds[missing]));
        // A folder for each pass, so that a file laid out earlier cannot stand in for the missing
        // one.
        const std::string directory = "C:\\Games\\Without" + std::to_string(missing) + "\\";
        LayOutGame(directory, missing);
        ClockState state;
        EXPECT_FALSE(FindGameSounds(directory, state));
        ExpectSoundsBelow(state, std::nullopt);
    }
}

TEST_F(GamePrefix, AFolderNamedLikeASoundIsNoSound) {
    LayOutGame("C:\\Games\\Talvoran\\", 0);
    // LayOutGame writes folders in capitals, so this path must be in capitals too, or the folder
    // would land in a separate tree beside the other three sounds.
    fs::create_directories(prefix.Path() / "drive_c" / "GAMES" / "TALVORAN" / "RESOURCE" / "GONG.WAV");
    ClockState state;
    EXPECT_FALSE(FindGameSounds("C:\\Games\\Talvoran\\", state));
}

// Inside a raw string the doubled backslashes stay doubled, as a registry file writes them. The
// line break before the closing mark ends the key's line, so values can be appended directly.
const std::string AppPaths = R"([Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\talvoran.exe] 1
)";
const std::string Varenhold =
    R"([Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Varenhold] 1
)";
const std::string Kestrimor =
    R"([Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Kestrimor] 1
)";
// Where 64-bit Windows keeps the keys of 32-bit programs. The search must find the uninstall entry
// here as well.
const std::string Varenhold32 =
    R"([Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Varenhold] 1
)";

// Escapes a DOS path for a registry file.
std::string Escaped(const std::string& text) {
    // A backslash goes before each backslash and quote: C:\Games becomes C:\\Games.
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

// In a registry file, @ stands for the key's default value.
std::string DefaultValue(const std::string& text) {
    return "@=\"" + Escaped(text) + "\"\n";
}
std::string UninstallString(const std::string& text) {
    return "\"UninstallString\"=\"" + Escaped(text) + "\"\n";
}

// Nine characters of "C:\Games\", then 120 + 1 + 120 + 1 make 251; talvoran.exe adds 12, giving
// 263. The long part is split in two because common file systems allow at most 255 bytes in one
// name.
const std::string LongDirectory = "C:\\Games\\" + std::string(120, 'L') + "\\" + std::string(120, 'M') + "\\";
// With "talvoran.exe" after it, exactly 255 characters: the first buffer holds it.
const std::string Directory255 = "C:\\Games\\" + std::string(233, 'D') + "\\";

struct LocateCase {
    const char* Name;
    std::string Registry;
    std::vector<std::string> Installed;  // directories holding all four sounds
    std::vector<std::string> Incomplete; // directories holding three
    std::optional<std::string> Expected;
};

// GamePrefix already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Locate : public GamePrefix, public testing::WithParamInterface<LocateCase> {};

TEST_P(Locate, FirstProbeWhoseDirectoryHoldsAllSoundsWins) {
    const LocateCase& row = GetParam();
    WriteRegistry(row.Registry);
    for (const std::string& directory : row.Installed)
        LayOutGame(directory);
    // Slot 3, the last one, is left out, so a search that stopped checking early would take the
    // folder for complete.
    for (const std::string& directory : row.Incomplete)
        LayOutGame(directory, 3);
    ClockState state;
    LocateGameSounds(state);
    ExpectSoundsBelow(state, row.Expected);
}

// The order under test is App Paths, then Varenhold, then Kestrimor. In the second row the App
// Paths folder lacks one sound, so Varenhold wins although Kestrimor is complete too. A key's
// other values do not count: in KeyWithoutDefaultValueFallsThrough, "Path" names a complete folder
// and is still passed over for the uninstall key.
INSTANTIATE_TEST_SUITE_P(
    Cases, Locate,
    testing::Values(
        LocateCase{"AppPathsComesFirst",
                   AppPaths + DefaultValue("C:\\Games\\Talvoran\\talvoran.exe") + Varenhold +
                       UninstallString("C:\\Other\\uninst.exe"),
                   {"C:\\Games\\Talvoran\\", "C:\\Other\\"},
                   {},
                   "C:\\Games\\Talvoran\\"},
        LocateCase{"AppPathsWithoutSoundsFallsToTheFirstUninstallKey",
                   AppPaths + DefaultValue("C:\\Games\\Old\\talvoran.exe") + Varenhold +
                       UninstallString("\"C:\\Program Files\\Talvoran Varenhold\\uninst.exe\" /S") +
                       Kestrimor + UninstallString("C:\\Kestrimor\\uninst.exe"),
                   {"C:\\Program Files\\Talvoran Varenhold\\", "C:\\Kestrimor\\"},
                   {"C:\\Games\\Old\\"},
                   "C:\\Program Files\\Talvoran Varenhold\\"},
        LocateCase{"SecondUninstallKeyLast",
                   Kestrimor +
                       UninstallString("C:\\Windows\\uninst.exe /U \"C:\\Games\\Kest Data\\install.log\""),
                   {"C:\\Games\\Kest Data\\"},
                   {},
                   "C:\\Games\\Kest Data\\"},
        LocateCase{"KeyOfA32BitInstaller",
                   Varenhold32 + UninstallString("\"C:\\Program Files (x86)\\Talvoran\\uninst.exe\""),
                   {"C:\\Program Files (x86)\\Talvoran\\"},
                   {},
                   "C:\\Program Files (x86)\\Talvoran\\"},
        LocateCase{"ValueLongerThanTheFirstBuffer",
                   AppPaths + DefaultValue(LongDirectory + "talvoran.exe"),
                   {LongDirectory},
                   {},
                   LongDirectory},
        LocateCase{"ValueThatJustFitsTheFirstBuffer",
                   AppPaths + DefaultValue(Directory255 + "talvoran.exe"),
                   {Directory255},
                   {},
                   Directory255},
        LocateCase{"EmptyValueFallsThrough",
                   AppPaths + DefaultValue("") + Kestrimor + UninstallString("C:\\Kestrimor\\uninst.exe"),
                   {"C:\\Kestrimor\\"},
                   {},
                   "C:\\Kestrimor\\"},
        LocateCase{"KeyWithoutDefaultValueFallsThrough",
                   AppPaths + "\"Path\"=\"C:\\\\Games\\\\Talvoran\"\n" + Varenhold +
                       UninstallString("C:\\Varenhold\\uninst.exe"),
                   {"C:\\Games\\Talvoran\\", "C:\\Varenhold\\"},
                   {},
                   "C:\\Varenhold\\"},
        LocateCase{
            "OnlyBackslashAtTheStart", AppPaths + DefaultValue("\\talvoran.exe"), {}, {}, std::nullopt},
        LocateCase{"UninstallStringWithoutBackslash",
                   Varenhold + UninstallString("uninst.exe /S"),
                   {},
                   {},
                   std::nullopt},
        LocateCase{"ThreeSoundsAreNotEnough",
                   AppPaths + DefaultValue("C:\\Games\\Talvoran\\talvoran.exe"),
                   {},
                   {"C:\\Games\\Talvoran\\"},
                   std::nullopt},
        LocateCase{"ValueNameInOtherCase",
                   Varenhold + "\"uninstallstring\"=\"C:\\\\Games\\\\Talvoran\\\\uninst.exe\"\n",
                   {"C:\\Games\\Talvoran\\"},
                   {},
                   "C:\\Games\\Talvoran\\"},
        LocateCase{"NothingInstalled", "", {}, {}, std::nullopt}),
    [](const testing::TestParamInfo<LocateCase>& row) { return std::string(row.param.Name); });

// SetUp creates no system.reg, so the sounds are on disk but nothing leads to them.
TEST_F(GamePrefix, NoRegistryFileFindsNothing) {
    LayOutGame("C:\\Games\\Talvoran\\");
    ClockState state;
    LocateGameSounds(state);
    ExpectSoundsBelow(state, std::nullopt);
}

// Uses a whole registry file from the test data instead of text put together here, so the parser
// also meets keys and values that the search does not ask for.
TEST_F(GamePrefix, WineWrittenRegistryFile) {
    // Its App Paths entry names C:\Games\Talvoran\talvoran.exe.
    testsupport::WriteFile(prefix.Path() / "system.reg",
                           testsupport::ReadFile(std::string(TALVORAN_TEST_DATA) + "/wine-system.reg"));
    LayOutGame("C:\\Games\\Talvoran\\");
    ClockState state;
    LocateGameSounds(state);
    ExpectSoundsBelow(state, "C:\\Games\\Talvoran\\");
}

// What stands in a file's place but is no regular file is "not found", at
// once: a FIFO would keep the start waiting for a writer for good.
struct OddFileCase {
    const char* Name;
    const char* Where; // below the prefix
    bool Fifo;         // a FIFO; else a link to /dev/null
};

class OddFileInTheSearch : public GamePrefix, public testing::WithParamInterface<OddFileCase> {};

TEST_P(OddFileInTheSearch, CountsAsNotFoundWithoutWaiting) {
    const OddFileCase& row = GetParam();
    // Two complete candidates: an odd file among the first one's sounds must send the search on to
    // the second, while an odd registry leaves no candidate at all.
    WriteRegistry(AppPaths + DefaultValue("C:\\Games\\Odd\\talvoran.exe") + Varenhold +
                  UninstallString("C:\\Games\\Talvoran\\uninst.exe"));
    LayOutGame("C:\\Games\\Odd\\");
    LayOutGame("C:\\Games\\Talvoran\\");
    const fs::path odd = prefix.Path() / row.Where;
    // Removing a file that is not there is no error, so Where must match the letter case
    // LayOutGame writes; otherwise the real sound would stay and the odd file would appear beside
    // it.
    fs::remove(odd);
    if (row.Fifo)
        testsupport::MakeFifo(odd);
    else
        fs::create_symlink("/dev/null", odd);

    ClockState state;
    EXPECT_TRUE(testsupport::ReturnsWithoutWaitingOn(odd, [&] { LocateGameSounds(state); }))
        << "the search waited for a writer";
    // The expected result depends on which file was replaced, so it is worked out from the row and
    // not stored in it.
    const bool registryIsOdd = std::string(row.Where) == "system.reg";
    ExpectSoundsBelow(state,
                      registryIsOdd ? std::nullopt : std::optional<std::string>("C:\\Games\\Talvoran\\"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddFileInTheSearch,
    testing::Values(OddFileCase{"FifoAsTheRegistry", "system.reg", true},
                    OddFileCase{"DeviceAsTheRegistry", "system.reg", false},
                    OddFileCase{"FifoAsTheFirstSound", "drive_c/GAMES/ODD/RESOURCE/GONG.WAV", true},
                    OddFileCase{"FifoAsTheLastSound", "drive_c/GAMES/ODD/RESOURCE/splearn.WAV", true},
                    OddFileCase{"DeviceAsASound", "drive_c/GAMES/ODD/RESOURCE/SPELL2.WAV", false}),
    [](const testing::TestParamInfo<OddFileCase>& row) { return std::string(row.param.Name); });

// How many times the file is opened while call runs. Closes are watched
// too: inotify merges an event into the same one unread before it.
template <typename Call> int OpensOf(const fs::path& file, Call call) {
    // Non-blocking, so the reading loop below ends once the queue is empty instead of waiting for
    // another event.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch must be in place before the call, since opens made earlier are not reported.
    if (watch < 0 || inotify_add_watch(watch, file.c_str(), IN_OPEN | IN_CLOSE) < 0) {
        ADD_FAILURE() << "inotify";
        return -1;
    }
    call();
    int opens = 0;
    // The buffer is read through inotify_event pointers, so it needs that type's alignment.
    alignas(inotify_event) char events[4096];
    // One read may return several events. With the queue empty it returns -1, which ends the loop.
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            opens += (event->mask & IN_OPEN) != 0;
            // Events vary in length: a fixed header and then len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return opens;
}

TEST_F(GamePrefix, TheSearchReadsTheRegistryOnce) {
    // All three keys are present, and only the last one's folder holds sounds, so the search has
    // to look up each of them. Opening the file once for each key would give 3 instead of 1.
    WriteRegistry(AppPaths + DefaultValue("C:\\Games\\Old\\talvoran.exe") + Varenhold +
                  UninstallString("C:\\Games\\Gone\\uninst.exe") + Kestrimor +
                  UninstallString("C:\\Games\\Talvoran\\uninst.exe"));
    LayOutGame("C:\\Games\\Talvoran\\");
    ClockState state;
    EXPECT_EQ(OpensOf(prefix.Path() / "system.reg", [&] { LocateGameSounds(state); }), 1);
    ExpectSoundsBelow(state, "C:\\Games\\Talvoran\\");
}

// A registry of many keys as Wine writes them, about `megabytes` long, with
// the game's key at its end, and optionally one key `depth` levels deep.
std::string LargeRegistryText(int megabytes, int depth) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
    if (depth > 0) {
        text += "[Software";
        // Each level adds two backslashes, "Level" and its number. Ten thousand levels make one
        // key line of about 109,000 characters, which tries both long lines and any work done for
        // each level.
        for (int level = 0; level < depth; ++level)
            text += "\\\\Level" + std::to_string(level);
        text += "] 1700000000\n\"Deep\"=\"value\"\n\n";
    }
    // Stops at the first key that reaches the size, so the text ends up slightly longer than
    // asked.
    for (int key = 0; static_cast<int>(text.size()) < megabytes * 1024 * 1024; ++key) {
        const std::string n = std::to_string(key);
        text += "[Software\\\\Classes\\\\CLSID\\\\{0000" + n + "-0000-0000-c000-000000000046}] 1700000000\n";
        text += "#time=1d9f0c1a2b3c4d5\n";
        // Mixes in what makes Wine's files harder to read: escaped quotes and characters given as
        // hex codes here, and below a binary value continued on a second line after a backslash.
        text += "@=\"Component \\\"" + n + "\\\" \\x00e9t\\x00e9\"\n";
        text += "\"ThreadingModel\"=\"Both\"\n\"Count\"=dword:0000" + std::to_string(key % 10) + "abc\n";
        text += "\"Data\"=hex:00,11,22,33,44,55,66,77,88,99,aa,bb,cc,dd,ee,ff,00,11,22,33,44,\\\n"
                "  55,66,77,88,99,aa,bb,cc,dd,ee,ff\n\n";
    }
    // Placed last, so the search has to get through everything before it to find the game.
    return text + "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\talvoran.exe] 1\n" +
           DefaultValue("C:\\Games\\Talvoran\\talvoran.exe");
}

struct LargeRegistryCase {
    const char* Name;
    int Megabytes;
    int Depth;
};

class LargeRegistry : public GamePrefix, public testing::WithParamInterface<LargeRegistryCase> {};

// The search keeps only the three keys it asks for: the memory it takes does
// not grow with the file (the time goes to bench/).
TEST_P(LargeRegistry, CostsNoMoreMemoryThanTheKeysAskedFor) {
    // The text is a temporary, gone before the measurement starts, so it does not count as growth.
    testsupport::WriteFile(prefix.Path() / "system.reg",
                           LargeRegistryText(GetParam().Megabytes, GetParam().Depth));
    LayOutGame("C:\\Games\\Talvoran\\");
    ClockState state;
    // Only the search runs inside the measured call. An empty result means that the peak could not
    // be measured, and the test is then skipped, not passed.
    const auto growth = testsupport::PeakMemoryGrowth([&] { LocateGameSounds(state); });
    if (!growth)
        GTEST_SKIP() << "the kernel cannot reset the peak memory";
    ExpectSoundsBelow(state, "C:\\Games\\Talvoran\\");
    // The limit is 16 MiB, so keeping the 24 MiB file whole would exceed it. For the deep key it
    // allows about 1,600 bytes a level, which a search copying the full path at each level and
    // keeping the copies would soon pass.
    EXPECT_LT(*growth, 16L << 20) << "bytes above what was held before";
}

INSTANTIATE_TEST_SUITE_P(Cases, LargeRegistry,
                         testing::Values(LargeRegistryCase{"ManyKeys", 24, 0},
                                         LargeRegistryCase{"OneKeyTenThousandLevelsDeep", 1, 10000}),
                         [](const testing::TestParamInfo<LargeRegistryCase>& row) {
                             return std::string(row.param.Name);
                         });

} // namespace
