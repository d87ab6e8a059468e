// One clock per settings file: the name a settings file claims, and what a
// second start with the same file finds.
#include "SingleInstance.h"
#include "../tools/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath("clock/sub"));
        ASSERT_TRUE(QFile::link(folder.filePath("clock"), folder.filePath("link")));
        settings = Path("clock/TalvoranClock.cfg");
    }
    std::string Path(const char* relative) const { return folder.filePath(relative).toStdString(); }

    QTemporaryDir folder;
    std::string settings;
};

TEST_F(SingleInstanceTest, EverySpellingOfTheSettingsPathGivesTheSameName) {
    const std::string name = SingleInstance::NameFor(settings);
    for (const char* spelling :
         {"clock/./TalvoranClock.cfg", "clock/sub/../TalvoranClock.cfg", "link/TalvoranClock.cfg"})
        EXPECT_EQ(SingleInstance::NameFor(Path(spelling)), name) << spelling;
    for (const char* other :
         {"clock/sub/TalvoranClock.cfg", "clock/TalvoranClock.cfg.bak", "TalvoranClock.cfg"})
        EXPECT_NE(SingleInstance::NameFor(Path(other)), name) << other;
}

TEST_F(SingleInstanceTest, ALaterStartWithTheSameFileCallsTheFirstAndAnotherFileRunsAlongside) {
    auto first = std::make_unique<SingleInstance>(settings);
    ASSERT_TRUE(first->First());
    int calls = 0;
    first->OnCalled = [&] { ++calls; };

    SingleInstance second(Path("link/TalvoranClock.cfg"));
    EXPECT_FALSE(second.First());
    EXPECT_TRUE(WaitFor([&] { return calls == 1; })) << "the running clock was not called";

    SingleInstance elsewhere(Path("clock/sub/TalvoranClock.cfg"));
    EXPECT_TRUE(elsewhere.First());
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);

    // A clock that ends leaves nothing behind: the next start is the first.
    first.reset();
    SingleInstance next(settings);
    EXPECT_TRUE(next.First());
}

// The runtime folder of the test's own, as a desktop session makes it.
class PrivateRuntime : public SingleInstanceTest {
protected:
    void SetUp() override {
        SingleInstanceTest::SetUp();
        ASSERT_TRUE(QDir(folder.path()).mkpath("runtime"));
        runtime = Path("runtime");
        ASSERT_EQ(chmod(runtime.c_str(), 0700), 0);
        previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", previous);
        SingleInstance::PeerUserId = realPeer;
    }

    std::string runtime;
    QByteArray previous;
    const std::function<long(int)> realPeer = SingleInstance::PeerUserId;
};

TEST_F(PrivateRuntime, TheChannelLivesInTheUsersOwnFolder) {
    EXPECT_EQ(SingleInstance::ChannelFolder(), runtime);
    const QString socket = QString::fromStdString(runtime + "/" + SingleInstance::NameFor(settings));
    auto first = std::make_unique<SingleInstance>(settings);
    ASSERT_TRUE(first->First());
    EXPECT_TRUE(QFile::exists(socket));
    // A clock that ends takes its socket with it.
    first.reset();
    EXPECT_FALSE(QFile::exists(socket));

    // A runtime folder that others may enter is not used.
    ASSERT_EQ(chmod(runtime.c_str(), 0755), 0);
    EXPECT_NE(SingleInstance::ChannelFolder(), runtime);
}

TEST_F(PrivateRuntime, APeerOfAnotherUserIsPassedOverAndTheClockStarts) {
    SingleInstance first(settings);
    ASSERT_TRUE(first.First());
    int calls = 0;
    first.OnCalled = [&] { ++calls; };
    // Every peer now looks like another user's.
    SingleInstance::PeerUserId = [](int) { return static_cast<long>(getuid()) + 1; };
    SingleInstance second(settings);
    EXPECT_TRUE(second.First()) << "a clock of another user stopped this start";
    QTest::qWait(50);
    EXPECT_EQ(calls, 0) << "a caller of another user was answered";
}

TEST_F(PrivateRuntime, AFloodOfCallsBringsTheClockForwardOnceAndCostsLittle) {
    SingleInstance first(settings);
    ASSERT_TRUE(first.First());
    int calls = 0;
    first.OnCalled = [&] { ++calls; };
    const QString name = QString::fromStdString(runtime + "/" + SingleInstance::NameFor(settings));
    std::vector<std::unique_ptr<QLocalSocket>> callers;
    QElapsedTimer flood;
    flood.start();
    for (int caller = 0; caller < 200; ++caller) {
        callers.push_back(std::make_unique<QLocalSocket>());
        callers.back()->connectToServer(name);
        callers.back()->write("raise\n");
    }
    // Every caller is let go at once, without anything sent.
    EXPECT_TRUE(WaitFor([&] {
        return std::all_of(callers.begin(), callers.end(), [](const std::unique_ptr<QLocalSocket>& socket) {
            return socket->state() == QLocalSocket::UnconnectedState;
        });
    }));
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 1 + flood.elapsed() / SingleInstance::CallIntervalMs);
}

TEST_F(PrivateRuntime, AStatusReportGetsTheRunningClocksLiveStateAndNothingWithoutOne) {
    const auto ask = [&](int timeoutMs) {
        std::future<std::optional<std::string>> asked = std::async(
            std::launch::async, [&] { return SingleInstance::AskRunningClock(settings, timeoutMs); });
        // The running clock answers from its event loop.
        WaitFor([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return asked.get();
    };
    EXPECT_EQ(ask(300), std::nullopt) << "no clock runs";

    auto first = std::make_unique<SingleInstance>(settings);
    ASSERT_TRUE(first->First());
    int called = 0;
    first->OnCalled = [&] { ++called; };
    first->OnStateAsked = [] { return std::string("live settings"); };
    QElapsedTimer answered;
    answered.start();
    EXPECT_EQ(ask(300), std::optional<std::string>("live settings"));
    EXPECT_LT(answered.elapsed(), 300);
    EXPECT_EQ(called, 0) << "a status report brought the clock forward";

    // A clock that does not answer is passed over once the time is up.
    std::future<std::optional<std::string>> unanswered =
        std::async(std::launch::async, [&] { return SingleInstance::AskRunningClock(settings, 300); });
    EXPECT_EQ(unanswered.get(), std::nullopt);

    // A clock that ended leaves nothing to ask.
    first.reset();
    EXPECT_EQ(ask(300), std::nullopt);
}

TEST_F(PrivateRuntime, AnImportGoesToTheRunningClockAndWithoutOneTheCommandMayWriteItself) {
    // Without a clock: the command holds the clock's lock while it writes,
    // so that a second command (or a clock starting) finds it taken.
    bool wrote = false;
    EXPECT_TRUE(SingleInstance::WhileNoClockRuns(settings, [&] {
        wrote = true;
        EXPECT_FALSE(
            SingleInstance::WhileNoClockRuns(settings, [] { ADD_FAILURE() << "ran twice at once"; }));
    }));
    EXPECT_TRUE(wrote);

    auto first = std::make_unique<SingleInstance>(settings);
    ASSERT_TRUE(first->First());
    std::vector<std::string> files;
    first->OnImportAsked = [&files](const std::string& file) {
        files.push_back(file);
        return std::string("ok 2 alarms added");
    };
    EXPECT_FALSE(SingleInstance::WhileNoClockRuns(settings, [] { ADD_FAILURE() << "ran beside the clock"; }));
    // A full path is far longer than the other requests.
    const std::string file = Path("shared/a folder with a long name/Raid nights, shared by Ann.json");
    std::future<std::optional<std::string>> asked = std::async(
        std::launch::async, [&] { return SingleInstance::AskRunningClockToImport(settings, file, 1000); });
    WaitFor([&] { return asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_EQ(asked.get(), std::optional<std::string>("ok 2 alarms added\n"));
    EXPECT_EQ(files, std::vector<std::string>{file});
}

TEST_F(SingleInstanceTest, AFolderAnotherUserMadeFirstIsPassedOverAndTheClockStarts) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    // No runtime folder: the clock uses a folder of its own in $TMPDIR, which
    // the other user made first and where they wait on the clock's name.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_EQ(chmod(folder.path().toUtf8().constData(), 0777), 0);
    qputenv("TMPDIR", folder.path().toUtf8());
    const std::string squatted = Path("") + "/talvoran-clock-" + std::to_string(getuid());
    const pid_t squatter = fork();
    if (squatter == 0) {
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0 || mkdir(squatted.c_str(), 0777) != 0)
            _exit(1);
        chmod(squatted.c_str(), 0777);
        _exit(0);
    }
    int status = 0;
    waitpid(squatter, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SingleInstance start(settings);
    EXPECT_TRUE(start.First());
    EXPECT_TRUE(QDir(QString::fromStdString(squatted)).isEmpty()) << "the clock used the other user's folder";
    if (temporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary);
    if (!runtime.isNull())
        qputenv("XDG_RUNTIME_DIR", runtime);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
