// One clock per settings file: the name a settings file claims, what a
// second start with the same file finds, and how status reports and imports
// of later commands are served.
#include "SingleInstance.h"
#include "../tools/WaitFor.h"
#include "CommandLine.h"
#include "OwnAlarmsFile.h"
#include "Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A running clock's reply that it added so many alarms.
ImportReply Added(int alarms) {
    ImportReply reply;
    reply.Merge.AlarmsAdded = alarms;
    return reply;
}

// What the command says of an answer: none when it has no reply.
std::string Said(const SingleInstance::ImportAnswer& answer) {
    return answer.Reply ? ImportReplyMessage(*answer.Reply) : std::string();
}

template <class Result> bool Ready(const std::future<Result>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Makes a fresh folder for each test, with clock/sub in it and a symbolic link named link that
// leads to clock. One settings path can thus be spelled in several ways, all below a folder that
// goes away with the fixture. The fixture makes no settings file itself, only the path to one.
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
    // The three spellings go through a dot, through a real subfolder and back, and through the
    // link. The link can be seen through only by asking the file system, not by tidying the text
    // of the path.
    for (const char* spelling :
         {"clock/./TalvoranClock.cfg", "clock/sub/../TalvoranClock.cfg", "link/TalvoranClock.cfg"})
        EXPECT_EQ(SingleInstance::NameFor(Path(spelling)), name) << spelling;
    // Near misses that must stay apart: the same file name one folder down, a longer name beside
    // it, and the same file name one folder up.
    for (const char* other :
         {"clock/sub/TalvoranClock.cfg", "clock/TalvoranClock.cfg.bak", "TalvoranClock.cfg"})
        EXPECT_NE(SingleInstance::NameFor(Path(other)), name) << other;
}

TEST_F(SingleInstanceTest, ALaterStartWithTheSameFileCallsTheFirstAndAnotherFileRunsAlongside) {
    // Held by pointer so that the test can end this clock midway and then start another on the
    // same name.
    auto first = std::make_unique<SingleInstance>(settings);
    ASSERT_TRUE(first->First());
    int calls = 0;
    first->OnCalled = [&] { ++calls; };

    // Goes through the link, so that the equal names of the test above are also seen to lead to
    // the same running clock.
    SingleInstance second(Path("link/TalvoranClock.cfg"));
    EXPECT_FALSE(second.First());
    EXPECT_TRUE(WaitFor([&] { return calls == 1; })) << "the running clock was not called";

    SingleInstance elsewhere(Path("clock/sub/TalvoranClock.cfg"));
    EXPECT_TRUE(elsewhere.First());
    // Leaves time for a stray call from elsewhere to arrive; without the wait a count of 1 would
    // prove little.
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
    // The base part comes first, since it checks the folder in which runtime is made. Mode 0700
    // matters: with 0755 the folder is refused, as the first test below shows. The variable must
    // be set before a test makes its clocks.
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
        // PeerUserId is static, so a replacement made in one test would otherwise live on into the
        // next.
        SingleInstance::PeerUserId = realPeer;
    }

    // Hands alarms to the running clock as a command does, while this
    // thread turns the clock's loop.
    SingleInstance::ImportAnswer Hand(const std::string& alarms, int patienceMs) {
        std::future<SingleInstance::ImportAnswer> handed = std::async(std::launch::async, [&] {
            return SingleInstance::HandAlarmsToRunningClock(settings, alarms, patienceMs);
        });
        WaitFor([&] { return Ready(handed); });
        return handed.get();
    }

    std::string runtime;
    QByteArray previous;
    // Copied while the fixture is constructed, before a test body can replace the function.
    const std::function<long(int)> realPeer = SingleInstance::PeerUserId;
};

TEST_F(PrivateRuntime, TheChannelLivesInTheUsersOwnFolder) {
    EXPECT_EQ(SingleInstance::ChannelFolder(), runtime);
    // The channel's full path is the runtime folder, a slash and the name derived from the
    // settings path.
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

// Calls are limited by time, not by the number of callers. The bound allows one call at once and
// one more per full interval: a flood lasting two and a half intervals may bring at most 3 calls,
// though 200 callers wrote.
TEST_F(PrivateRuntime, AFloodOfCallsBringsTheClockForwardOnceAndCostsLittle) {
    SingleInstance first(settings);
    ASSERT_TRUE(first.First());
    int calls = 0;
    first.OnCalled = [&] { ++calls; };
    const QString name = QString::fromStdString(runtime + "/" + SingleInstance::NameFor(settings));
    std::vector<std::unique_ptr<QLocalSocket>> callers;
    QElapsedTimer flood;
    flood.start();
    // The sockets are kept in the vector, because destroying one would end its connection from the
    // caller's side and leave no state to look at.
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
    // A socket that never got through is unconnected too, so at least one call must have arrived
    // for the wait above to mean anything.
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 1 + flood.elapsed() / SingleInstance::CallIntervalMs);
}

TEST_F(PrivateRuntime, AStatusReportGetsTheRunningClocksLiveStateAndNothingWithoutOne) {
    // AskRunningClock blocks its caller, so it runs on a thread of its own while this one keeps
    // its event loop turning for the clock to answer. The references it captures stay valid, since
    // get() waits for the thread before the lambda returns.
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
    // An answer must come before the 300 ms are up, not at their end.
    EXPECT_LT(answered.elapsed(), 300);
    EXPECT_EQ(called, 0) << "a status report brought the clock forward";

    // A clock that does not answer is passed over once the time is up.
    std::future<std::optional<std::string>> unanswered =
        std::async(std::launch::async, [&] { return SingleInstance::AskRunningClock(settings, 300); });
    // get() blocks this thread without running its event loop, so the clock made here cannot
    // answer and the request runs into its time limit.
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

    EXPECT_EQ(Hand("{}", 300).Outcome, SingleInstance::Handover::NoClock);

    auto first = std::make_unique<SingleInstance>(settings);
    ASSERT_TRUE(first->First());
    std::vector<std::string> received;
    first->OnImportAsked = [&received](const std::string& alarms) -> SingleInstance::ImportStep {
        received.push_back(alarms);
        return [] { return Added(2); };
    };
    EXPECT_FALSE(SingleInstance::WhileNoClockRuns(settings, [] { ADD_FAILURE() << "ran beside the clock"; }));
    // Whatever the bytes hold (a line's end or a NUL included), they arrive as sent.
    using namespace std::string_literals;
    const std::string alarms = "{\"alarms\": [{\"name\": \"line\nend\", \"time\": \"6:30\"}]}\0\xff"s;
    const SingleInstance::ImportAnswer answer = Hand(alarms, 1000);
    EXPECT_EQ(answer.Outcome, SingleInstance::Handover::Answered);
    EXPECT_EQ(Said(answer), "2 alarms added");
    EXPECT_EQ(received, std::vector<std::string>{alarms});
}

// The command's patience is shorter than either slow part of the import
// below: it waits all the same, because the clock is working on its alarms.
constexpr int PatienceMs = 2 * SingleInstance::WorkingIntervalMs;
constexpr int SlowMs = 4 * SingleInstance::WorkingIntervalMs;

// A large list: more than the line holds at once, so that it arrives over
// many turns of the clock's loop; every byte value in it.
std::string LargeList() {
    std::string alarms(4 * 1024 * 1024, '\0');
    for (std::size_t index = 0; index < alarms.size(); ++index)
        alarms[index] = static_cast<char>(index * 7 % 251);
    return alarms;
}

TEST_F(PrivateRuntime, AnImportThatTakesLongIsWaitedForWhileTheClockGoesOnAndItsAnswerIsWhatHappened) {
    SingleInstance first(settings);
    ASSERT_TRUE(first.First());
    first.OnStateAsked = [] { return std::string("live settings"); };
    // The clock's tick, on its own thread.
    std::atomic<int> ticks{0};
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(20);
    const std::string alarms = LargeList();
    const struct {
        const char* name;
        bool slowRead;
    } cases[] = {{"reading the list takes long", true}, {"importing it takes long", false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::string received;
        std::thread::id readOn;
        std::atomic<bool> reading{false};
        std::atomic<bool> statusAnswered{false};
        int ticksWhileRead = 0;
        int imports = 0;
        first.OnImportAsked = [&, slowRead =
                                      test.slowRead](const std::string& sent) -> SingleInstance::ImportStep {
            received = sent;
            readOn = std::this_thread::get_id();
            reading = true;
            const int from = ticks;
            if (slowRead) {
                // Until the clock has ticked for longer than the command's
                // patience, and answered a status report meanwhile; a clock
                // that stood still would never get there.
                const auto standstill = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while ((ticks - from < SlowMs / 20 || !statusAnswered) &&
                       std::chrono::steady_clock::now() < standstill)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            ticksWhileRead = ticks - from;
            return [&imports, slowRead] {
                ++imports;
                // An import that holds the clock's thread, as a long merge does.
                if (!slowRead)
                    std::this_thread::sleep_for(std::chrono::milliseconds(SlowMs));
                return Added(100000);
            };
        };
        std::future<SingleInstance::ImportAnswer> handed = std::async(std::launch::async, [&] {
            return SingleInstance::HandAlarmsToRunningClock(settings, alarms, PatienceMs);
        });
        if (test.slowRead) {
            ASSERT_TRUE(WaitFor([&] { return reading.load(); }, 5000));
            // Another caller is served while the clock reads the list.
            std::future<std::optional<std::string>> status = std::async(
                std::launch::async, [&] { return SingleInstance::AskRunningClock(settings, 300); });
            WaitFor([&] { return Ready(status); });
            EXPECT_EQ(status.get(), std::optional<std::string>("live settings"));
            statusAnswered = true;
        }
        ASSERT_TRUE(WaitFor([&] { return Ready(handed); }, 20000));
        const SingleInstance::ImportAnswer answer = handed.get();
        EXPECT_EQ(answer.Outcome, SingleInstance::Handover::Answered);
        EXPECT_EQ(Said(answer), "100000 alarms added");
        EXPECT_EQ(imports, 1);
        EXPECT_TRUE(received == alarms) << "the list changed on the way: " << received.size() << " bytes";
        EXPECT_NE(readOn, std::this_thread::get_id()) << "read on the clock's thread";
        if (test.slowRead) {
            EXPECT_GE(ticksWhileRead, SlowMs / 20) << "the clock stood still while it read the list";
        }
    }
}

// A command's end of the line, by hand: what it sends, and when it hangs up.
class RawCaller {
public:
    explicit RawCaller(const std::string& socketPath) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawCaller() { close(fd_); }
    RawCaller(const RawCaller&) = delete;
    RawCaller& operator=(const RawCaller&) = delete;

    bool Connected() const { return connected_; }
    bool Send(const std::string& bytes) {
        return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // The clock's next line, without its end; empty when it hung up or said
    // nothing within timeoutMs.
    std::string Line(int timeoutMs = 3000) {
        std::string line;
        char byte = 0;
        for (pollfd poll{fd_, POLLIN, 0}; ::poll(&poll, 1, timeoutMs) == 1 && recv(fd_, &byte, 1, 0) == 1;) {
            if (byte == '\n')
                return line;
            line += byte;
        }
        return {};
    }

private:
    int fd_;
    bool connected_ = false;
};

TEST_F(PrivateRuntime, ACommandThatHangsUpBeforeItsGoImportsNothing) {
    SingleInstance first(settings);
    ASSERT_TRUE(first.First());
    int read = 0;
    int imported = 0;
    first.OnImportAsked = [&](const std::string&) -> SingleInstance::ImportStep {
        ++read;
        return [&imported] {
            ++imported;
            return Added(1);
        };
    };
    const std::string socketPath = runtime + "/" + SingleInstance::NameFor(settings);
    const std::string alarms = "{\"alarms\": [{\"name\": \"Caravan\", \"time\": \"6:30\"}]}";
    const std::string request = "alarms " + std::to_string(alarms.size()) + "\n";

    const struct {
        const char* name;
        std::string sent;
        bool waitsForReady;
        int read;
    } cases[] = {
        {"it hangs up halfway through its alarms", request + alarms.substr(0, 20), false, 0},
        {"it hangs up once the clock has read them", request + alarms, true, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        read = imported = 0;
        std::future<std::vector<std::string>> gaveUp = std::async(std::launch::async, [&] {
            RawCaller caller(socketPath);
            std::vector<std::string> heard;
            if (!caller.Connected() || !caller.Send(test.sent))
                return heard;
            heard.push_back(caller.Line());
            while (test.waitsForReady && !heard.back().empty() && heard.back() != "ready")
                heard.push_back(caller.Line());
            return heard;
        });
        ASSERT_TRUE(WaitFor([&] { return Ready(gaveUp); }));
        const std::vector<std::string> heard = gaveUp.get();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), "working") << "the clock takes the alarms at once";
        if (test.waitsForReady) {
            EXPECT_EQ(heard.back(), "ready");
        }
        // By the time the next command has its answer, the clock has dealt
        // with the one that gave up.
        const SingleInstance::ImportAnswer answer = Hand(alarms, 1000);
        EXPECT_EQ(Said(answer), "1 alarm added");
        EXPECT_EQ(read, test.read + 1);
        EXPECT_EQ(imported, 1) << "imported for a command that had given up";
    }
}

TEST_F(PrivateRuntime, ACommandWhoseClockEndsTheCallSaysWhetherItCouldHaveImported) {
    // A clock of this user, played by hand: it holds the lock, takes one
    // call and ends it, before or after the command's "go".
    const std::string socketPath = runtime + "/" + SingleInstance::NameFor(settings);
    const int lock = open((socketPath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    const struct {
        const char* name;
        bool afterGo;
        SingleInstance::Handover outcome;
    } cases[] = {
        {"it ends the call before the go: nothing is imported", false, SingleInstance::Handover::NotTaken},
        {"it ends the call after the go: it may have imported", true, SingleInstance::Handover::Unanswered},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        unlink(socketPath.c_str());
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(listener, 1), 0);
        std::thread clock([&] {
            const int caller = accept(listener, nullptr, nullptr);
            char byte = 0;
            while (recv(caller, &byte, 1, 0) == 1 && byte != '\n') {
            }
            if (test.afterGo) {
                char alarms[2];
                const std::string ready = "working\nready\n";
                if (recv(caller, alarms, sizeof alarms, MSG_WAITALL) == 2 &&
                    send(caller, ready.data(), ready.size(), MSG_NOSIGNAL) > 0)
                    while (recv(caller, &byte, 1, 0) == 1 && byte != '\n') {
                    }
            }
            close(caller);
        });
        const SingleInstance::ImportAnswer answer =
            SingleInstance::HandAlarmsToRunningClock(settings, "{}", 1000);
        clock.join();
        close(listener);
        EXPECT_EQ(answer.Outcome, test.outcome);
    }
    unlink(socketPath.c_str());
    close(lock);
}

TEST_F(PrivateRuntime, CallersThatSayNothingKeepNeitherAStatusReportNorAnImportOut) {
    SingleInstance first(settings);
    ASSERT_TRUE(first.First());
    first.OnStateAsked = [] { return std::string("live settings"); };
    first.OnImportAsked = [](const std::string&) -> SingleInstance::ImportStep {
        return [] { return Added(1); };
    };
    const std::string socketPath = runtime + "/" + SingleInstance::NameFor(settings);
    // Another program of the user's holds more connections open than the
    // clock serves at once, renewing them as they are let go.
    std::vector<std::unique_ptr<RawCaller>> silent;
    for (int round = 0; round < 2; ++round) {
        for (int caller = 0; caller < 20; ++caller) {
            silent.push_back(std::make_unique<RawCaller>(socketPath));
            ASSERT_TRUE(silent.back()->Connected());
        }
        std::future<std::optional<std::string>> status =
            std::async(std::launch::async, [&] { return SingleInstance::AskRunningClock(settings, 300); });
        WaitFor([&] { return Ready(status); });
        EXPECT_EQ(status.get(), std::optional<std::string>("live settings")) << "round " << round;
        EXPECT_EQ(Said(Hand("{}", 300)), "1 alarm added") << "round " << round;
    }
}

TEST_F(PrivateRuntime, TheCommandHandsOverTheFileItNamedWhateverItsName) {
    Seams replacement;
    replacement.SettingsFiles = [this] { return SettingsPaths(settings); };
    const ScopedSeams seams(replacement);
    SingleInstance first(settings);
    ASSERT_TRUE(first.First());
    std::vector<std::string> received;
    first.OnImportAsked = [&received](const std::string& alarms) -> SingleInstance::ImportStep {
        received.push_back(alarms);
        const ParsedOwnAlarms parsed = ParseOwnAlarms(alarms);
        return [parsed] {
            return parsed.List ? Added(static_cast<int>(parsed.List->Alarms.size()))
                               : ImportRefused(parsed.Error);
        };
    };
    const auto write = [this](const std::string& name, const std::string& alarm) {
        const std::string path = folder.path().toStdString() + "/" + name;
        const std::string text = "{\"alarms\": [{\"name\": \"" + alarm + "\", \"time\": \"6:30\"}]}";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr) << name;
        if (file) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        return std::make_pair(path, text);
    };
    // What a name that changes on the way would import instead.
    const auto decoy = write("trail.json", "Decoy");
    const struct {
        const char* name;
        std::string file;
        std::string alarm;
    } cases[] = {
        {"a trailing space", "trail.json ", "Trailing space"},
        {"a name that is not UTF-8", "caf\xe9.json", "Latin-1 name"},
        {"a line's end", "new\nline.json", "Line's end"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        received.clear();
        const auto [path, text] = write(test.file, test.alarm);
        std::ostringstream out;
        std::ostringstream err;
        std::future<std::optional<int>> ran = std::async(std::launch::async, [&, file = path] {
            const char* argv[] = {"TalvoranClock", "--import-alarms", file.c_str()};
            return RunCommandLine(3, argv, out, err);
        });
        ASSERT_TRUE(WaitFor([&] { return Ready(ran); }, 10000));
        EXPECT_EQ(ran.get(), std::optional<int>(0)) << err.str();
        EXPECT_EQ(out.str(), "1 alarm added\n");
        EXPECT_EQ(received, std::vector<std::string>{text});
        // The temporary folder cannot remove a name that is not UTF-8.
        std::remove(path.c_str());
    }
    std::remove(decoy.first.c_str());
}

TEST_F(SingleInstanceTest, AFolderAnotherUserMadeFirstIsPassedOverAndTheClockStarts) {
    // Only root can let the child below become another user.
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    // No runtime folder: the clock uses a folder of its own in $TMPDIR, which
    // the other user made first and where they wait on the clock's name.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    // A temporary folder is open to its owner alone; the other user must be able to make a folder
    // in it.
    ASSERT_EQ(chmod(folder.path().toUtf8().constData(), 0777), 0);
    qputenv("TMPDIR", folder.path().toUtf8());
    // Built before the fork, so it carries the user id of the clock and not that of the child.
    const std::string squatted = Path("") + "/talvoran-clock-" + std::to_string(getuid());
    const pid_t squatter = fork();
    if (squatter == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group.
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0 || mkdir(squatted.c_str(), 0777) != 0)
            _exit(1);
        // The umask may have taken bits from the mode given to mkdir; chmod sets them all.
        chmod(squatted.c_str(), 0777);
        // Leaves without running destructors or exit handlers, which the child inherited along
        // with the test's temporary folder.
        _exit(0);
    }
    int status = 0;
    // The folder must stand before the clock starts, or the clock would find the name free.
    waitpid(squatter, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SingleInstance start(settings);
    EXPECT_TRUE(start.First());
    EXPECT_TRUE(QDir(QString::fromStdString(squatted)).isEmpty()) << "the clock used the other user's folder";
    if (temporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary);
    // The variable was unset above, so only a former value needs putting back.
    if (!runtime.isNull())
        qputenv("XDG_RUNTIME_DIR", runtime);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Sockets and waits in these tests need an application object for their event loop, so it must
    // exist before the tests run.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
