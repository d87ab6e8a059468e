/*
 * Checks how DOS paths are turned into native ones below a Wine prefix. The prefix tests settle
 * where WinePrefix looks: a chosen prefix first, then WINEPREFIX, then the home folder. The
 * mapping tests build a small prefix in a temporary folder, point WINEPREFIX at it and compare
 * MapDosPath with the files really there, so they need a file system that tells letter case apart.
 */
#include "DosPath.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(WinePrefix, FromTheEnvironmentElseTheHomeFolder) {
    {
        // The trailing slash is dropped, so that paths can be appended with a single separator.
        testsupport::ScopedEnv prefix("WINEPREFIX", "/srv/games/prefix/");
        EXPECT_EQ(WinePrefix(), "/srv/games/prefix");
    }
    testsupport::ScopedEnv home("HOME", "/home/player");
    {
        testsupport::ScopedEnv prefix("WINEPREFIX", std::nullopt);
        EXPECT_EQ(WinePrefix(), "/home/player/.wine");
    }
    // An empty variable counts as unset and leads to the home folder as well.
    testsupport::ScopedEnv emptyPrefix("WINEPREFIX", "");
    EXPECT_EQ(WinePrefix(), "/home/player/.wine");
}

TEST(WinePrefix, AChosenPrefixWinsOverTheEnvironmentUntilItIsCleared) {
    testsupport::ScopedEnv prefix("WINEPREFIX", "/srv/games/prefix");
    UseWinePrefix("/home/player/Games/talvoran/");
    EXPECT_EQ(WinePrefix(), "/home/player/Games/talvoran");
    EXPECT_EQ(MapDosPath("C:\\x.wav"), "/home/player/Games/talvoran/dosdevices/c:/x.wav");
    // The choice outlasts the test unless cleared, and would override the environment that the
    // other tests set.
    UseWinePrefix("");
    EXPECT_EQ(WinePrefix(), "/srv/games/prefix");
}

// A prefix laid out as Wine makes it, with the game's folders in a letter
// case that differs from the paths the registry holds.
class DosPathTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(prefix.Path() / "drive_c");
        fs::create_directories(prefix.Path() / "dosdevices");
        // The relative target is resolved from dosdevices, so c: leads to drive_c beside it.
        fs::create_directory_symlink("../drive_c", prefix.Path() / "dosdevices" / "c:");
    }

    fs::path Drive(const std::string& relative) const {
        return prefix.Path() / "dosdevices" / "c:" / relative;
    }
    void Touch(const std::string& relative) const { testsupport::WriteFile(Drive(relative), "RIFF"); }

    // Declared before winePrefix, whose initializer needs its path; destruction in reverse order
    // restores the variable before the folder object goes.
    testsupport::TempDir prefix;
    testsupport::ScopedEnv winePrefix{"WINEPREFIX", prefix.Path().string()};
};

struct MappingCase {
    const char* Name;
    const char* DosPath;
    const char* Expected; // below <prefix>/dosdevices/
};

class DosPathMapping : public DosPathTest, public testing::WithParamInterface<MappingCase> {};

TEST_P(DosPathMapping, MapsIntoThePrefix) {
    Touch("Games/TALVORAN/Resource/GONG.WAV");
    // A longer name with the same beginning, which must not be taken for the sound file.
    Touch("Games/TALVORAN/Resource/gong.wav.bak");
    // Exact and exact differ only in case, so the lookup has to prefer the name as written.
    Touch("Games/Exact/file.txt");
    Touch("Games/exact/file.txt");
    Touch("Games/Caf\xc3\xa9/f.txt");
    const MappingCase& row = GetParam();
    EXPECT_EQ(MapDosPath(row.DosPath), (prefix.Path() / "dosdevices" / row.Expected).string());
}

// In the DotAndDotDot row, the first two ".." lead from Talvoran back to the drive root and the
// third stays there, after which games\talvoran is looked up afresh.
INSTANTIATE_TEST_SUITE_P(
    Cases, DosPathMapping,
    testing::Values(
        MappingCase{"OtherLetterCase", "C:\\games\\Talvoran\\resource\\gong.wav",
                    "c:/Games/TALVORAN/Resource/GONG.WAV"},
        MappingCase{"LowerCaseDrive", "c:\\GAMES\\talvoran", "c:/Games/TALVORAN"},
        MappingCase{"ForwardSlashes", "C:/games/talvoran/RESOURCE/", "c:/Games/TALVORAN/Resource"},
        MappingCase{"DoubledSeparators", "C:\\\\games\\\\talvoran", "c:/Games/TALVORAN"},
        MappingCase{"ExactMatchFirst", "C:\\Games\\exact\\FILE.TXT", "c:/Games/exact/file.txt"},
        MappingCase{"DotAndDotDot", "C:\\Games\\.\\Talvoran\\..\\..\\..\\games\\talvoran",
                    "c:/Games/TALVORAN"},
        MappingCase{"NonAsciiLetterCase", "C:\\games\\CAF\xc3\x89\\F.TXT", "c:/Games/Caf\xc3\xa9/f.txt"},
        MappingCase{"MissingPartStaysAsWritten", "C:\\Games\\Talvoran\\Missing\\Gong.wav",
                    "c:/Games/TALVORAN/Missing/Gong.wav"},
        MappingCase{"DriveRoot", "D:\\", "d:"}),
    [](const testing::TestParamInfo<MappingCase>& row) { return std::string(row.param.Name); });

TEST_F(DosPathTest, MappedGameFileOpens) {
    Touch("Program Files (x86)/Talvoran Varenhold/RESOURCE/Zmb_AWR.WAV");
    const std::string mapped =
        MapDosPath("C:\\program files (x86)\\talvoran varenhold\\resource\\Zmb_awr.wav");
    EXPECT_TRUE(fs::is_regular_file(mapped)) << mapped;
}

TEST_F(DosPathTest, OtherPathsAreNativeAndPassUnchanged) {
    // A drive letter needs both a colon and a separator after it: "C:" and "C:file.wav" lack the
    // separator, "1:\x" lacks the letter, and a server share has no drive at all.
    for (const char* path : {"/usr/share/sounds/bell.wav", "relative\\file.wav", "C:", "C:file.wav", "",
                             "1:\\x", "\\\\server\\share\\x.wav"}) {
        EXPECT_FALSE(IsDosPath(path)) << path;
        EXPECT_EQ(MapDosPath(path), path);
    }
    for (const char* path : {"C:\\Games", "d:/sounds", "Z:\\"})
        EXPECT_TRUE(IsDosPath(path)) << path;
}

} // namespace
