// The search for the game across several Wine prefixes: the first prefix in
// the list whose registry leads to all four sounds wins, damaged ones are
// skipped and named, and the registry and DOS paths then stay with the
// winner.

#include "PrefixSearch.h"
#include "DosPath.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Paths below the game's folder as they stand on disk, in mixed letter case. Their order matters
// to Game, which writes the first few: asked for three, it leaves out Splearn.wav.
const char* const OnDisk[4] = {"resource/gong.wav", "resource/Zmb_awr.wav", "resource/Spell2.wav",
                               "resource/Splearn.wav"};

// Builds a registry whose App Paths entry for `key` has the program's path as its default value.
// The file format doubles each backslash inside a quoted value, so C:\Games is written as
// C:\\Games.
std::string AppPathsRegistry(const std::string& executable, const std::string& key = "talvoran.exe") {
    std::string escaped;
    for (char c : executable)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
           "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\" +
           key + "] 1\n@=\"" + escaped + "\"\n";
}

class Prefixes : public testing::Test {
protected:
    // A search leaves its winner in force for WinePrefix and MapDosPath, which are given no state
    // to look in. Without this reset the next test would start with the last winner.
    void TearDown() override { UseWinePrefix(""); }

    // A prefix with drive C: and the given system.reg text.
    PrefixCandidate Prefix(const std::string& name, const std::string& registry) const {
        const fs::path prefix = root.Path() / name;
        fs::create_directories(prefix / "drive_c");
        fs::create_directories(prefix / "dosdevices");
        // The link target is relative to dosdevices, so it leads to the drive_c beside it wherever
        // the temporary folder lies.
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        testsupport::WriteFile(prefix / "system.reg", registry);
        return {prefix.string(), "Lutris"};
    }

    // A prefix in which the game is installed at C:\Games\Talvoran, with
    // `sounds` of its four sound files.
    PrefixCandidate
    Game(const std::string& name, int sounds = 4,
         const std::string& registry = AppPathsRegistry("C:\\Games\\Talvoran\\talvoran.exe")) const {
        // Each sound file holds the name of its prefix, so reading one back tells which prefix a
        // DOS path led into.
        PrefixCandidate prefix = Prefix(name, registry);
        for (int slot = 0; slot < sounds; ++slot)
            testsupport::WriteFile(fs::path(prefix.Path) / "drive_c/Games/Talvoran" / OnDisk[slot], name);
        return prefix;
    }

    // The registry is well formed and merely lacks the game, so such a prefix counts as searched,
    // not as skipped.
    PrefixCandidate WithoutGame(const std::string& name) const {
        return Prefix(name, "WINE REGISTRY Version 2\n\n[Software\\\\Wine] 1\n\"Version\"=\"8.0\"\n");
    }

    static std::vector<std::string> Paths(const std::vector<PrefixCandidate>& candidates) {
        std::vector<std::string> paths;
        for (const PrefixCandidate& candidate : candidates)
            paths.push_back(candidate.Path);
        return paths;
    }

    // Members are built in the order they stand in, and `home` takes its value from `root`, so
    // `root` has to come first.
    testsupport::TempDir root;
    // The tester's own WINEPREFIX must not take part in the outcome, so each test starts without
    // one.
    testsupport::ScopedEnv winePrefix{"WINEPREFIX", std::nullopt};
    testsupport::ScopedEnv home{"HOME", root.Path().string()};
};

TEST_F(Prefixes, TheFirstPrefixWhoseRegistryLeadsToAllSoundsWins) {
    const PrefixCandidate empty = WithoutGame("empty");
    const PrefixCandidate threeSounds = Game("three-sounds", 3);
    const PrefixCandidate first = Game("first");
    const PrefixCandidate second = Game("second");
    ClockState state;
    // Two prefixes hold a complete game, so the result shows that the order of the list decides.
    // The one with three sounds comes earlier and must still be passed over.
    const PrefixSearch search = LocateGameSoundsInPrefixes(state, {empty, threeSounds, first, second});

    ASSERT_TRUE(search.FoundIn);
    EXPECT_EQ(*search.FoundIn, first);
    // The search stops at the winner, so `second` is not among those searched. Prefixes without a
    // complete game are listed here and not under Skipped.
    EXPECT_EQ(Paths(search.Searched), Paths({empty, threeSounds, first}));
    EXPECT_TRUE(search.Skipped.empty());
    // The slots keep the registry's DOS paths; they now lead into the winner.
    EXPECT_EQ(state.Sound(AlarmSlot::Hourly), SoundPath("C:\\Games\\Talvoran\\resource\\gong.wav"));
    EXPECT_EQ(WinePrefix(), first.Path);
    // The file's content is its prefix's name, which proves that the DOS path now maps into the
    // winner and not into `second`, where the same path exists too.
    EXPECT_EQ(testsupport::ReadFile(MapDosPath(*state.Sound(AlarmSlot::Custom))), "first");
}

TEST_F(Prefixes, UnreadableAndDamagedRegistriesAreSkippedAndNamed) {
    // A missing prefix and a prefix without a system.reg are passed over in silence: neither
    // appears in the skipped or the searched list below.
    const PrefixCandidate notThere{(root.Path() / "nowhere").string(), "Bottles"};
    const PrefixCandidate noRegistry = WithoutGame("no-registry");
    fs::remove(fs::path(noRegistry.Path) / "system.reg");
    const PrefixCandidate folderInPlace = WithoutGame("folder");
    fs::remove(fs::path(folderInPlace.Path) / "system.reg");
    fs::create_directory(fs::path(folderInPlace.Path) / "system.reg");
    // Opening a FIFO for reading would wait for a writer for ever.
    const PrefixCandidate fifoInPlace = WithoutGame("fifo");
    fs::remove(fs::path(fifoInPlace.Path) / "system.reg");
    // No writer ever opens this FIFO, so a search that opened it in the ordinary way would hang
    // the test instead of failing it.
    ASSERT_EQ(mkfifo((fs::path(fifoInPlace.Path) / "system.reg").c_str(), 0600), 0);
    const PrefixCandidate truncated = Prefix("truncated", "");
    const PrefixCandidate garbage = Prefix("garbage", "\x1f\x8b\x08 compressed by a backup tool");
    // The first line is well formed except for its number, so this case shows that the version is
    // checked too.
    const PrefixCandidate otherVersion = Prefix("version1", "WINE REGISTRY Version 1\n");
    const PrefixCandidate game = Game("game");

    ClockState state;
    const PrefixSearch search = LocateGameSoundsInPrefixes(
        state, {notThere, noRegistry, folderInPlace, fifoInPlace, truncated, garbage, otherVersion, game});

    ASSERT_TRUE(search.FoundIn);
    EXPECT_EQ(*search.FoundIn, game);
    std::vector<std::string> skipped;
    for (const SkippedPrefix& prefix : search.Skipped)
        skipped.push_back(fs::path(prefix.Prefix.Path).filename().string() + ": " + prefix.Reason);
    // The reasons come in the order of the candidates. What is there but cannot be read is told
    // apart from what can be read but is no registry of the known version.
    const std::vector<std::string> expected = {
        "folder: its system.reg cannot be read",
        "fifo: its system.reg cannot be read",
        "truncated: its system.reg is not a Wine registry file",
        "garbage: its system.reg is not a Wine registry file",
        "version1: its system.reg is not a Wine registry file",
    };
    EXPECT_EQ(skipped, expected);
    EXPECT_EQ(Paths(search.Searched), Paths({game}));
}

TEST_F(Prefixes, TheGamesKeyInAnyLetterCaseCounts) {
    // Registries without the game's name are not parsed at all; the name
    // may stand in any letter case, as the registry matches keys.
    const PrefixCandidate empty = WithoutGame("empty");
    // The path is in capitals as well, while the folders on disk are Games/Talvoran/resource.
    // Finding all four sounds therefore needs a match in any letter case on the disk too, not only
    // in the registry.
    const PrefixCandidate upper =
        Game("upper", 4, AppPathsRegistry("C:\\GAMES\\TALVORAN\\TALVORAN.EXE", "TALVORAN.EXE"));
    ClockState state;
    const PrefixSearch search = LocateGameSoundsInPrefixes(state, {empty, upper});
    ASSERT_TRUE(search.FoundIn);
    EXPECT_EQ(*search.FoundIn, upper);
}

TEST_F(Prefixes, WithTheGameNowhereTheSlotsStayNoneAndTheEnvironmentRulesAgain) {
    const PrefixCandidate empty = WithoutGame("empty");
    const PrefixCandidate threeSounds = Game("three-sounds", 3);
    // This stands in front of the fixture's unset WINEPREFIX for the length of this test.
    testsupport::ScopedEnv named{"WINEPREFIX", "/srv/wine/named"};
    // A prefix chosen earlier is in force when the search begins, so the last check shows that a
    // failed search gives it up and does not just leave things as they were.
    UseWinePrefix(empty.Path);

    ClockState state;
    const PrefixSearch search = LocateGameSoundsInPrefixes(state, {empty, threeSounds});

    EXPECT_FALSE(search.FoundIn);
    // The prefix with three sounds must leave no trace: a slot is not filled from an incomplete
    // set.
    for (AlarmSlot slot : AllAlarmSlots)
        EXPECT_FALSE(state.Sound(slot));
    EXPECT_EQ(Paths(search.Searched), Paths({empty, threeSounds}));
    EXPECT_EQ(WinePrefix(), "/srv/wine/named");
}

TEST_F(Prefixes, TheWinnerOutlastsALaterWinePrefix) {
    const PrefixCandidate game = Game("game");
    ClockState state;
    ASSERT_TRUE(LocateGameSoundsInPrefixes(state, {game}).FoundIn);
    // The variable changes after the search and names a prefix that really exists, so a lookup
    // that asked the environment again would lead there.
    testsupport::ScopedEnv later{"WINEPREFIX", WithoutGame("later").Path};
    // The mapped path goes through the c: link of the winner's dosdevices and is not resolved to
    // drive_c.
    EXPECT_EQ(MapDosPath("C:\\Games\\Talvoran\\resource\\gong.wav"),
              (fs::path(game.Path) / "dosdevices/c:/Games/Talvoran/resource/gong.wav").string());
}

} // namespace

namespace {

TEST_F(Prefixes, ALargeRegistryIsReadAPieceAtATimeAndTheGameFoundPastIt) {
    // A registry of 64 MiB that names the game only at its very end.
    const PrefixCandidate large = Prefix("large", "");
    {
        const std::string header = "WINE REGISTRY Version 2\n";
        // AppPathsRegistry starts with the same header line, which is cut off here because the
        // file already has one at its top.
        const std::string tail =
            "\n" + AppPathsRegistry("C:\\Games\\Talvoran\\talvoran.exe").substr(header.size());
        const std::string file = large.Path + "/system.reg";
        std::string block;
        // Whole entries are added until the block passes 1 MiB, so no entry is cut where two
        // blocks meet. Writing it 64 times avoids holding the big file in this process.
        while (block.size() < 1024 * 1024)
            block += "[Software\\\\Classes\\\\Other] 1\n\"Value\"=\"something else\"\n";
        // The stream is closed at the end of this inner block, so the whole file is written out
        // before the search reads it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << header;
        for (int megabyte = 0; megabyte < 64; ++megabyte)
            out << block;
        out << tail;
    }
    for (int slot = 0; slot < 4; ++slot)
        testsupport::WriteFile(fs::path(large.Path) / "drive_c/Games/Talvoran" / OnDisk[slot], "RIFF");
    const PrefixCandidate empty = WithoutGame("empty");

    ClockState state;
    PrefixSearch search;
    const auto searchBoth = [&] { search = LocateGameSoundsInPrefixes(state, {empty, large}); };
    const std::optional<long> growth = testsupport::PeakMemoryGrowth(searchBoth);
    // The result is checked before the skip below, so it counts even where the memory cannot be
    // measured.
    ASSERT_TRUE(search.FoundIn);
    EXPECT_EQ(search.FoundIn->Path, large.Path);
    if (!growth)
        GTEST_SKIP() << "the kernel cannot reset the peak memory";
    // 16 MiB is a quarter of the file: room enough for reading in pieces, far too little for
    // holding the registry whole.
    EXPECT_LT(*growth, 16L * 1024 * 1024) << "the registry was held whole";
}

} // namespace
