// How the clock's files are written: whole or not at all. A full disk, a
// write cut short, a FIFO or another user's link at the path, a name that is
// no UTF-8: the file there stays as it was (or none appears) and the writer
// says why, for the alarms file, the preferences and an export alike.

#include "../tools/FullFileSystem.h"
#include "ClockPreferences.h"
#include "OwnAlarmsFile.h"
#include "OwnAlarmsStore.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file, so tests that
// care whether a file exists look at the folder's names as well.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the bytes are handed over
// before the next line runs.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives alarms with distinct names and valid times, however many are asked for: index 199 becomes
// "Caravan 199" at 7:19.
OwnAlarmList ListOf(int alarms) {
    OwnAlarmList list;
    for (int index = 0; index < alarms; ++index) {
        OwnAlarm alarm;
        alarm.Name = "Caravan " + std::to_string(index);
        alarm.Hour = index % 24;
        alarm.Minute = index % 60;
        list.Alarms.push_back(alarm);
    }
    return list;
}

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test an empty folder of its own and keeps Qt's messages out of the output while the
// test runs.
class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("talvoran-whole-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process number can come round again, so a folder left by an earlier run that was
        // broken off is cleared first.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        previousHandler_ =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    void TearDown() override {
        // The handler belongs to the whole process, so the earlier one is put back for the tests
        // that follow.
        qInstallMessageHandler(previousHandler_);
        fs::remove_all(folder_);
    }

    fs::path folder_;
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(WholeFile, OnAFullDiskEveryFileKeepsWhatItHeldAndTheWriterSaysWhy) {
    FullFileSystem disk;
    if (!disk.Ready())
        GTEST_SKIP() << disk.Why();
    const std::string alarms = disk.PathOf(OwnAlarmsFileName);
    const std::string ini = disk.PathOf("TalvoranClock.ini");
    const std::string olderExport = disk.PathOf("raid.json");
    const std::string alarmsBefore = OwnAlarmsJson(ListOf(5));
    const std::string iniBefore =
        "; the player's own note\n[Sound]\nMute=false\n[Reminders]\nBrannochNode=60\n";
    const std::string exportBefore = OwnAlarmsJson(ListOf(2));
    Write(alarms, alarmsBefore);
    Write(ini, iniBefore);
    Write(olderExport, exportBefore);
    // The store is loaded while there is still room, so it holds the five alarms before the disk
    // fills.
    OwnAlarmsStore store(alarms);
    store.Load();
    const ClockPreferences loaded = LoadPreferences(ini);
    ClockPreferences muted = loaded;
    muted.Mute = true;
    // ListOf(1) gives "Caravan 0" at 0:00, which the store already holds. The new name makes it a
    // different alarm, so the import has one to add.
    OwnAlarmList friends;
    friends.Alarms.push_back(ListOf(1).Alarms[0]);
    friends.Alarms[0].Name = "Night market";
    // From here on writes meet a full disk; the files to be compared afterwards had to be written
    // before this.
    disk.Fill();

    // Import changes the list in memory even though saving it fails, and the failure is told
    // through SaveError rather than through the import's result.
    EXPECT_EQ(store.Import(friends).AlarmsAdded, 1) << "the running clock holds it";
    EXPECT_EQ(store.SaveError(), "No space left on device; the file is left as it was");
    const std::string told = SavePreferences(ini, loaded, muted);
    EXPECT_NE(told.find(ini + " (No space left on device)"), std::string::npos) << told;
    EXPECT_NE(told.find("the file is left as it was"), std::string::npos) << told;
    // WriteOwnAlarmsFile gives the bare reason, while the store adds that the file is left as it
    // was. An existing export and a new name fail alike.
    EXPECT_EQ(WriteOwnAlarmsFile(olderExport, store.List()), "No space left on device");
    EXPECT_EQ(WriteOwnAlarmsFile(disk.PathOf("new.json"), store.List()), "No space left on device");

    const std::pair<std::string, std::string> kept[] = {
        {alarms, alarmsBefore}, {ini, iniBefore}, {olderExport, exportBefore}};
    for (const auto& [path, bytes] : kept)
        EXPECT_EQ(Read(path), bytes) << path;
    EXPECT_EQ(disk.Names(),
              (std::vector<std::string>{"TalvoranClock-alarms.json", "TalvoranClock.ini", "raid.json"}))
        << "no temporary file and no new export left behind";

    // Room again: the next try saves the list as the clock holds it.
    disk.MakeRoom();
    // Nothing is imported again here: the list kept in memory since the failed save is what gets
    // written, five alarms from the file and one from the import.
    EXPECT_TRUE(store.SaveAgain());
    EXPECT_EQ(store.SaveError(), "");
    const ParsedOwnAlarms saved = ReadOwnAlarmsImport(alarms);
    ASSERT_TRUE(saved.List) << saved.Error;
    EXPECT_EQ(saved.List->Alarms.size(), 6u);
    EXPECT_EQ(SavePreferences(ini, loaded, muted), "");
    EXPECT_TRUE(LoadPreferences(ini).Mute);
    // rfind with position 0 can match only at the start, so this asks whether the file still
    // begins with the player's note after the rewrite.
    EXPECT_EQ(Read(ini).rfind("; the player's own note\n", 0), 0u) << Read(ini);
}

TEST_F(WholeFile, AWriteCutShortHalfWayLeavesTheOldFileAndSaysWhy) {
    // A file size limit stops the write after its first 4 KiB, as a disk
    // that fills up during the write would; no privileges needed.
    const fs::path path = folder_ / OwnAlarmsFileName;
    const std::string before = OwnAlarmsJson(ListOf(3));
    Write(path, before);
    const OwnAlarmList large = ListOf(200);
    // The text must be well over the 4096 byte limit set below, or the write would finish and
    // nothing would be cut short.
    ASSERT_GT(OwnAlarmsJson(large).size(), 3 * 4096u);

    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    // The limit and the ignored signal hold for a whole process, so they are set in a child and
    // the test process keeps its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered; the hard one stays as getrlimit gave it.
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string why = WriteOwnAlarmsFile(path.string(), large);
        const ssize_t sent = write(answer[1], why.data(), why.size());
        // _exit leaves at once, so the child never returns into the test framework to run the
        // checks and the clean-up a second time. Status 0 means that the whole answer went into
        // the pipe.
        _exit(sent == static_cast<ssize_t>(why.size()) ? 0 : 1);
    }
    // The parent's copy of the writing end must go first: while it is open, read would never see
    // the end of the pipe and the loop below would not finish.
    close(answer[1]);
    std::string why;
    char chunk[256];
    for (ssize_t got; (got = read(answer[0], chunk, sizeof chunk)) > 0;)
        why.append(chunk, static_cast<std::size_t>(got));
    close(answer[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    EXPECT_EQ(why, "File too large");
    EXPECT_EQ(Read(path), before);
    // The one name shows that the half-written bytes were not left in a temporary file either.
    EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{OwnAlarmsFileName});
}

TEST_F(WholeFile, AnExportWritesOnlyARegularFileOrANewOne) {
    // A shared folder such as /tmp: anyone may make names there.
    fs::permissions(folder_, fs::perms::all | fs::perms::sticky_bit);
    const fs::path fifo = folder_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path subfolder = folder_ / "folder.json";
    fs::create_directory(subfolder);
    const fs::path linkToFifo = folder_ / "to-fifo.json";
    // The player owns this link, so the refusal must come from what it leads to and not from whose
    // link it is.
    fs::create_symlink(fifo, linkToFifo);
    const std::vector<std::string> names = NamesIn(folder_);

    const struct {
        const char* name;
        fs::path path;
        fs::file_type type;
    } cases[] = {
        {"a FIFO", fifo, fs::file_type::fifo},
        {"a folder", subfolder, fs::file_type::directory},
        {"the player's link to a FIFO", linkToFifo, fs::file_type::symlink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WriteOwnAlarmsFile(c.path.string(), ListOf(1)), "not a regular file");
        // symlink_status looks at the link itself, so the third case expects a symlink here; the
        // check after the loop follows it and expects the FIFO.
        EXPECT_EQ(fs::symlink_status(c.path).type(), c.type) << "left as it was";
    }
    EXPECT_EQ(fs::status(linkToFifo).type(), fs::file_type::fifo);
    EXPECT_EQ(NamesIn(folder_), names) << "no file beside them";
}

TEST_F(WholeFile, AnExportFollowsThePlayersOwnLinkButNeverAnotherUsers) {
    const fs::path shared = folder_ / "tmp";
    const fs::path home = folder_ / "home";
    fs::create_directories(shared);
    fs::create_directories(home);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path ownFile = home / "raid.json";
    Write(ownFile, "older export");
    // The mode is narrowed to 0600 so that a replacement made with wider default permissions would
    // be noticed.
    fs::permissions(ownFile, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path profile = home / ".profile";
    Write(profile, "the player's profile");
    fs::create_symlink(ownFile, shared / "own.json");
    fs::create_symlink(profile, shared / "planted.json");
    // A chain of two links: the first stays the player's own, the second is the one given to
    // another user below.
    fs::create_symlink(shared / "planted.json", shared / "own-to-planted.json");
    fs::create_directory_symlink(home, shared / "planted-folder");
    // Only root can give a link to another user; without root the two cases
    // of another user's link are not run.
    const uid_t other = geteuid() == 65534 ? 65533 : 65534;
    // lchown changes the owner of the link and not of its target. The player's profile and home
    // keep their owner, so only the links can be the reason for a refusal.
    const bool anotherUsersLink = lchown((shared / "planted.json").c_str(), other, other) == 0 &&
                                  lchown((shared / "planted-folder").c_str(), other, other) == 0;

    const OwnAlarmList list = ListOf(2);
    EXPECT_EQ(WriteOwnAlarmsFile((shared / "own.json").string(), list), "");
    EXPECT_EQ(Read(ownFile), OwnAlarmsJson(list)) << "written where the player's own link leads";
    EXPECT_TRUE(fs::is_symlink(shared / "own.json")) << "the link stays";
    EXPECT_EQ(fs::status(ownFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << "a private file stays private";

    // A plain return instead of a skip lets the checks above count as a passed test.
    if (!anotherUsersLink) {
        std::printf("Not run without root: an export through another user's link\n");
        return;
    }
    // Another user's link is met in three places: as the name itself, behind the player's own
    // link, and as a folder on the way to the file.
    for (const char* name : {"planted.json", "own-to-planted.json", "planted-folder/raid.json"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WriteOwnAlarmsFile((shared / name).string(), ListOf(5)),
                  "a symbolic link another user made");
    }
    EXPECT_EQ(Read(profile), "the player's profile");
    // The refused exports carried five alarms, so the two alarms still here show that none of them
    // reached this file through the planted folder.
    EXPECT_EQ(Read(ownFile), OwnAlarmsJson(list));
    EXPECT_EQ(NamesIn(home), (std::vector<std::string>{".profile", "raid.json"}));
    EXPECT_EQ(NamesIn(shared),
              (std::vector<std::string>{"own-to-planted.json", "own.json", "planted-folder", "planted.json"}))
        << "the links stay";
}

TEST_F(WholeFile, AnExportNamedInBytesThatAreNoUtf8GetsThatVeryName) {
    // Neither byte forms valid UTF-8 here, so a path that passed through a Unicode string on its
    // way would come out with other bytes and fail the comparison of names.
    const std::string name = "caf\xe9 \xff.json";
    EXPECT_EQ(WriteOwnAlarmsFile((folder_ / name).string(), ListOf(1)), "");
    EXPECT_EQ(NamesIn(folder_), std::vector<std::string>{name});
    const ParsedOwnAlarms read = ReadOwnAlarmsImport((folder_ / name).string());
    ASSERT_TRUE(read.List) << read.Error;
    EXPECT_EQ(read.List->Alarms.size(), 1u);
}

} // namespace
