// Where a first start looks for the game: the prefixes of the usual game
// launchers below a home folder of the test's own, in their fixed order.

#include "WinePrefixes.h"
#include "Diagnostics.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives each test an empty home folder and a second folder outside it, for Steam libraries that
// can be reached only through a library list.
class HomeFolder : public testing::Test {
protected:
    // A folder as Wine leaves a prefix: system.reg and drive_c.
    fs::path MakePrefix(const fs::path& relative) const {
        // An absolute argument replaces the home folder in this join, which is how the tests make
        // prefixes below elsewhere with the same helper.
        const fs::path prefix = home.Path() / relative;
        fs::create_directories(prefix / "drive_c");
        testsupport::WriteFile(prefix / "system.reg", "WINE REGISTRY Version 2\n");
        return prefix;
    }

    // Source and path are joined into one string, so a single comparison covers the launcher's
    // label, the path and the order.
    std::vector<std::string> Listed(const std::optional<std::string>& winePrefix = std::nullopt) const {
        std::vector<std::string> listed;
        for (const PrefixCandidate& candidate : CandidatePrefixes(home.Path().string(), winePrefix))
            listed.push_back(candidate.Source + " " + candidate.Path);
        return listed;
    }

    std::string In(const std::string& relative) const { return (home.Path() / relative).string(); }

    testsupport::TempDir home;
    testsupport::TempDir elsewhere;
};

// Covers the order of the launchers, the order of names within each, and which folders do not
// count as prefixes.
TEST_F(HomeFolder, EveryLauncherInItsOrderAndTheirPrefixesInNameOrder) {
    // Made in another order than the one expected.
    const fs::path library = elsewhere.Path() / "SteamLibrary";
    MakePrefix(library / "steamapps/compatdata/1250/pfx");
    MakePrefix(".local/share/Steam/steamapps/compatdata/620/pfx");
    // Names are compared as text, so 1200 is expected before 620, although it is the larger
    // number.
    MakePrefix(".local/share/Steam/steamapps/compatdata/1200/pfx");
    // Entry 0 is Steam's own folder, already known, and entry 1 the library outside the home
    // folder. The "1250" in the apps block is an app's entry and must not be taken for a library.
    testsupport::WriteFile(home.Path() / ".local/share/Steam/steamapps/libraryfolders.vdf",
                           "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                               In(".local/share/Steam") + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                               library.string() +
                               "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"1250\"\t\t\"1\"\n\t\t}\n\t}\n}\n");
    // Steam's usual link to its own folder adds nothing twice.
    fs::create_directories(home.Path() / ".steam");
    // The expected Steam paths go through this link, so .steam/steam is the spelling that wins and
    // .local/share/Steam is the one left out.
    fs::create_directory_symlink(home.Path() / ".local/share/Steam", home.Path() / ".steam/steam");
    MakePrefix(".var/app/com.usebottles.bottles/data/bottles/bottles/Gaming");
    MakePrefix(".local/share/bottles/bottles/Talvoran");
    MakePrefix(".local/share/bottles/bottles/Office");
    // Although it lies below Games, this is expected once, as Heroic's, and not among the Lutris
    // entries.
    MakePrefix("Games/Heroic/Prefixes/default/Talvoran");
    MakePrefix("Games/Heroic/Prefixes/Proton Game/pfx");
    MakePrefix("Games/zelda-like");
    MakePrefix("Games/talvoran/prefix");
    // Missing from the expected list: a prefix directly in Games or one folder further down is
    // found, but this one lies three levels down.
    MakePrefix("Games/deep/one/two");
    // Has drive_c but no system.reg, so it must not be listed.
    fs::create_directories(home.Path() / "Games/not-a-prefix/drive_c");
    MakePrefix(".wine");

    const std::vector<std::string> expected = {
        "WINEPREFIX /srv/wine/talvoran",
        "~/.wine " + In(".wine"),
        "Lutris " + In("Games/talvoran/prefix"),
        "Lutris " + In("Games/zelda-like"),
        "Heroic " + In("Games/Heroic/Prefixes/Proton Game/pfx"),
        "Heroic " + In("Games/Heroic/Prefixes/default/Talvoran"),
        "Bottles " + In(".local/share/bottles/bottles/Office"),
        "Bottles " + In(".local/share/bottles/bottles/Talvoran"),
        "Bottles " + In(".var/app/com.usebottles.bottles/data/bottles/bottles/Gaming"),
        "Steam " + In(".steam/steam/steamapps/compatdata/1200/pfx"),
        "Steam " + In(".steam/steam/steamapps/compatdata/620/pfx"),
        "Steam " + (library / "steamapps/compatdata/1250/pfx").string(),
    };
    // The trailing slash is given on purpose; the expected entry has none.
    EXPECT_EQ(Listed("/srv/wine/talvoran/"), expected);
}

TEST_F(HomeFolder, NamedPrefixesAreListedWhatTheyHoldAndNothingElseIsGuessed) {
    // The home folder is empty, so ~/.wine is listed without having to exist, whereas the
    // launchers add nothing.
    EXPECT_EQ(Listed(), std::vector<std::string>{"~/.wine " + In(".wine")});
    // A $WINEPREFIX that is ~/.wine is read once.
    EXPECT_EQ(Listed(In(".wine")), std::vector<std::string>{"WINEPREFIX " + In(".wine")});
    // With neither a home folder nor a $WINEPREFIX there is nothing to build a path from, not even
    // ~/.wine.
    EXPECT_TRUE(CandidatePrefixes("", std::nullopt).empty());
}

TEST_F(HomeFolder, SteamLibrariesFromBothSteamFolders) {
    const fs::path first = elsewhere.Path() / "first";
    const fs::path second = elsewhere.Path() / "second";
    MakePrefix(first / "steamapps/compatdata/7/pfx");
    MakePrefix(second / "steamapps/compatdata/8/pfx");
    // Two separate Steam installations (no link between them), each with a
    // library of its own; a library listed twice counts once.
    testsupport::WriteFile(home.Path() / ".steam/steam/steamapps/libraryfolders.vdf",
                           "\"libraryfolders\" { \"0\" { \"path\" \"" + first.string() + "\" } }");
    // Names second before first, yet first is expected ahead: it was already reached through
    // .steam/steam, whose list is read earlier, and its repetition here adds nothing.
    testsupport::WriteFile(home.Path() / ".local/share/Steam/steamapps/libraryfolders.vdf",
                           "\"libraryfolders\" { \"0\" { \"path\" \"" + second.string() +
                               "\" } \"1\" { \"path\" \"" + first.string() + "\" } }");
    const std::vector<std::string> expected = {
        "~/.wine " + In(".wine"),
        "Steam " + (first / "steamapps/compatdata/7/pfx").string(),
        "Steam " + (second / "steamapps/compatdata/8/pfx").string(),
    };
    EXPECT_EQ(Listed(), expected);
}

TEST_F(HomeFolder, TheFlatpaksSteamFolderAndTheLibrariesItLists) {
    const fs::path flatpak = home.Path() / ".var/app/com.valvesoftware.Steam";
    const fs::path library = elsewhere.Path() / "games";
    MakePrefix(flatpak / ".local/share/Steam/steamapps/compatdata/5/pfx");
    MakePrefix(library / "steamapps/compatdata/6/pfx");
    // Uses the older layout, where the number is followed by the path itself and not by a block
    // with a "path" key.
    testsupport::WriteFile(flatpak / ".local/share/Steam/steamapps/libraryfolders.vdf",
                           "\"LibraryFolders\" { \"1\" \"" + library.string() + "\" }");
    // The Flatpak's data/Steam is often a link to the same folder: listed once.
    fs::create_directories(flatpak / "data");
    fs::create_directory_symlink(flatpak / ".local/share/Steam", flatpak / "data/Steam");
    const std::vector<std::string> expected = {
        "~/.wine " + In(".wine"),
        "Steam " + (flatpak / ".local/share/Steam/steamapps/compatdata/5/pfx").string(),
        "Steam " + (library / "steamapps/compatdata/6/pfx").string(),
    };
    EXPECT_EQ(Listed(), expected);
}

// A call that must end by itself: one that hangs (on a FIFO, say) or keeps
// reading (from /dev/zero) ends the test program with a failure, as nothing
// else could stop it.
template <typename Call> void EndsBeforeLong(const char* what, Call call) {
    // Runs on a thread of its own so that this one can keep the time.
    std::future<void> done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not end\n", what);
        // A plain return or exception would not do: the destructor of a future from std::async
        // waits for its call, and so would hang as well. _Exit ends the process without running
        // destructors.
        std::_Exit(1);
    }
    // Passes on an exception thrown by the call, which would otherwise be lost.
    done.get();
}

TEST_F(HomeFolder, ALibraryListThatIsAFifoOrEndlessIsPassedOverAndTheOtherPrefixesStay) {
    const fs::path game = MakePrefix("Games/talvoran");
    const fs::path steamApps = home.Path() / ".steam/steam/steamapps";
    // Opening a FIFO for reading in the usual blocking way waits until somebody opens it for
    // writing, which nobody does here.
    testsupport::MakeFifo(steamApps / "libraryfolders.vdf");
    // The second of three bad lists, one in each of three Steam folders: a FIFO, an endless device
    // and a 20 MiB file.
    const fs::path flatpakApps = home.Path() / ".var/app/com.valvesoftware.Steam/data/Steam/steamapps";
    fs::create_directories(flatpakApps);
    fs::create_symlink("/dev/zero", flatpakApps / "libraryfolders.vdf");
    // Far more than a Steam writes, in a regular file.
    testsupport::WriteFile(home.Path() / ".local/share/Steam/steamapps/libraryfolders.vdf",
                           std::string(20 * 1024 * 1024, '{'));

    std::vector<std::string> listed;
    EndsBeforeLong("Listing the prefixes", [&] { listed = Listed(); });
    // No Steam entry is expected, but the lists must not cost the prefixes found before them.
    EXPECT_EQ(listed, std::vector<std::string>({"~/.wine " + In(".wine"), "Lutris " + game.string()}));
}

TEST_F(HomeFolder, PrefixesAreHandedOverAsFoundAndTheWalkStopsWhenAsked) {
    MakePrefix("Games/a");
    MakePrefix("Games/b");
    // Never opened: the walk stops before Steam's turn.
    testsupport::MakeFifo(home.Path() / ".steam/steam/steamapps/libraryfolders.vdf");
    std::vector<std::string> visited;
    EndsBeforeLong("The walk", [&] {
        // The callback's result decides whether the walk goes on: ~/.wine gives true, Games/a is
        // from Lutris and gives false, so Games/b is not visited.
        ForEachCandidatePrefix(home.Path().string(), std::nullopt, [&](const PrefixCandidate& candidate) {
            visited.push_back(candidate.Path);
            return candidate.Source != "Lutris";
        });
    });
    EXPECT_EQ(visited, std::vector<std::string>({In(".wine"), In("Games/a")}));
}

// Looks at the work done and not only at the result, since a list without duplicates could still
// come from walking the library thousands of times.
TEST_F(HomeFolder, ALibraryListedManyTimesIsWalkedOnce) {
    const fs::path library = elsewhere.Path() / "SteamLibrary";
    for (int app = 0; app < 20; ++app)
        MakePrefix(library / "steamapps/compatdata" / std::to_string(1000 + app) / "pfx");
    fs::create_directory_symlink(library, elsewhere.Path() / "link");
    std::string vdf = "\"libraryfolders\"\n{\n";
    for (int entry = 0; entry < 10000; ++entry) {
        // The same library in several spellings.
        const std::string spelling = entry % 3 == 0   ? library.string()
                                     : entry % 3 == 1 ? library.string() + "/"
                                                      : (elsewhere.Path() / "link").string();
        vdf += "\t\"" + std::to_string(entry) + "\"\n\t{\n\t\t\"path\"\t\t\"" + spelling + "\"\n\t}\n";
    }
    testsupport::WriteFile(home.Path() / ".local/share/Steam/steamapps/libraryfolders.vdf", vdf + "}\n");

    std::vector<std::string> walks;
    // The link lies below elsewhere too, so a walk under any of the three spellings would be
    // counted.
    SetDiagnosticSink(DiagnosticArea::Registry, [&](const std::string& message) {
        if (message.find("Steam library " + elsewhere.Path().string()) != std::string::npos)
            walks.push_back(message);
    });
    const std::vector<std::string> listed = Listed();
    // The sink refers to the local walks and must be taken out before the test ends, or a later
    // message would write to a vector that is gone.
    SetDiagnosticSink(DiagnosticArea::Registry, {});
    EXPECT_EQ(walks.size(), 1u);
    EXPECT_EQ(listed.size(), 21u); // ~/.wine and the library's twenty
}

TEST(SteamLibraryPaths, ThePathEntriesInFileOrder) {
    // Each case gives a text and the paths expected from it. An empty path is dropped, while a
    // value cut off by the end of the text is kept as far as it goes. Numbered keys count as
    // libraries only in the outer block, so "228980" inside apps is not one, and neither is a
    // named key such as "ContentStatsID".
    const struct {
        const char* name;
        std::string vdf;
        std::vector<std::string> expected;
    } cases[] = {
        {"as Steam writes it",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/ann/.local/share/"
         "Steam\"\n\t\t\"label\"\t\t\"\"\n"
         "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"29\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/"
         "games/"
         "SteamLibrary\"\n\t}\n}\n",
         {"/home/ann/.local/share/Steam", "/mnt/games/SteamLibrary"}},
        {"escaped quote and backslash",
         R"("libraryfolders" { "0" { "path" "/mnt/a \"b\" \\c" } })",
         {R"(/mnt/a "b" \c)"}},
        {"key in other letter case and a comment",
         "// written by hand\n\"libraryfolders\" { \"0\" { \"Path\" \"/data/steam\" } }",
         {"/data/steam"}},
        {"a key named path that holds a block", "\"path\" { \"path\" \"/x\" }", {"/x"}},
        {"an empty path", "\"0\" { \"path\" \"\" }", {}},
        {"cut off inside a value", "\"0\" { \"path\" \"/mnt/ga", {"/mnt/ga"}},
        {"cut off after the key", "\"0\" { \"path\"", {}},
        {"the older layout: numbered paths in the outer block",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1626888655\"\n\t\"ContentStatsID\"\t\t\"-"
         "42\"\n"
         "\t\"1\"\t\t\"/mnt/games/SteamLibrary\"\n\t\"2\"\t\t\"/media/ssd/Steam\"\n}\n",
         {"/mnt/games/SteamLibrary", "/media/ssd/Steam"}},
        {"numbered values deeper in are no libraries",
         R"("libraryfolders" { "0" { "path" "/a" "apps" { "228980" "/29" } } "1" "" })",
         {"/a"}},
        {"not a vdf file",
         "\x7f"
         "ELF\x02\x01",
         {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SteamLibraryPaths(c.vdf), c.expected) << c.name;
}

// The files named here are not created, so the answer has to come from the folders above them.
TEST_F(HomeFolder, ThePrefixThatHoldsAPickedFile) {
    const fs::path prefix = MakePrefix("Games/talvoran");
    // Lies inside the outer prefix's drive_c, so a file below it has two prefixes above it and the
    // inner one must win.
    const fs::path nested = MakePrefix("Games/talvoran/drive_c/inner");
    const struct {
        const char* name;
        std::string path;
        std::optional<std::string> expected;
    } cases[] = {
        {"a sound in drive C:", (prefix / "drive_c/Games/Talvoran/resource/gong.wav").string(),
         prefix.string()},
        {"through a .. step", (prefix / "drive_c/Games/../x.wav").string(), prefix.string()},
        {"the nearest prefix", (nested / "drive_c/a.wav").string(), nested.string()},
        {"beside system.reg", (prefix / "bell.wav").string(), prefix.string()},
        {"outside every prefix", In("Music/bell.wav"), std::nullopt},
        {"a relative path", "drive_c/bell.wav", std::nullopt},
        {"the root", "/", std::nullopt},
    };
    // The case's name goes into the message, as the loop would otherwise not show which one
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(WinePrefixHolding(c.path), c.expected) << c.name;
}

} // namespace
