// The speech thread as the clock uses it: a text said in the background while
// the caller goes on, failures reported in the caller's thread, a later text
// or a stop that supersedes an earlier one, and an end that never waits long
// for a speech service that does not answer.

#include "Speech.h"

#include "../tools/WaitFor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class SpeechThreadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "speech_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }
    void SetUp() override { UseSpeechModule({FAKE_SPEECH_MODULE}); }
    void TearDown() override { ShutdownSpeech(); }

    // Says text; what failed reports lands in failures, from the thread it ran in.
    void Say(const std::string& text) {
        SayAloud(text, {}, [this](const std::string& reason) {
            failures.push_back(reason);
            failedInCaller = failedInCaller && QThread::currentThread() == application->thread();
        });
    }

    static inline std::unique_ptr<QCoreApplication> application;
    std::vector<std::string> failures;
    bool failedInCaller = true;
};

TEST_F(SpeechThreadTest, AWarningIsUnderWayUntilSaidAndAFailureComesBackToTheCaller) {
    Say("speak 200");
    EXPECT_TRUE(SpeechUnderWay()) << "under way from the call on, before the thread has begun";
    // The fake takes 200 ms: long enough to be seen under way.
    ASSERT_TRUE(WaitFor([] { return !SpeechUnderWay(); }));
    EXPECT_TRUE(failures.empty());

    Say("fail the voice broke");
    ASSERT_TRUE(WaitFor([this] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<std::string>{"the voice broke"});
    EXPECT_TRUE(failedInCaller);
    EXPECT_FALSE(SpeechUnderWay());
}

TEST_F(SpeechThreadTest, ALaterWarningOrAStopSupersedesOneNotYetSaid) {
    Say("fail superseded");
    Say("speak 50");
    ASSERT_TRUE(WaitFor([] { return !SpeechUnderWay(); }));
    Say("fail stopped");
    StopSpeech();
    EXPECT_FALSE(SpeechUnderWay());
    // A failure would come back within the next turns of the event loop.
    Say("speak 50");
    ASSERT_TRUE(WaitFor([] { return !SpeechUnderWay(); }));
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(SpeechThreadTest, WithoutTheModuleEveryWarningFailsAndNoVoiceIsOffered) {
    UseSpeechModule({"/nonexistent/libtalvoran-speech.so"});
    Say("speak 50");
    ASSERT_TRUE(WaitFor([this] { return !failures.empty(); }));
    EXPECT_NE(failures[0].find("the speech module is not installed"), std::string::npos) << failures[0];
    EXPECT_FALSE(SpeechUnderWay());

    std::optional<std::string> problem;
    std::vector<std::string> voices{"left over"};
    AskSpeechVoices([&](const std::vector<std::string>& offered, const std::string& why) {
        voices = offered;
        problem = why;
    });
    ASSERT_TRUE(WaitFor([&] { return problem.has_value(); }));
    EXPECT_TRUE(voices.empty());
    EXPECT_EQ(*problem, failures[0]);

    UseSpeechModule({FAKE_SPEECH_MODULE});
    problem.reset();
    AskSpeechVoices([&](const std::vector<std::string>& offered, const std::string& why) {
        voices = offered;
        problem = why;
    });
    ASSERT_TRUE(WaitFor([&] { return problem.has_value(); }));
    EXPECT_EQ(*problem, "");
    EXPECT_EQ(voices, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SpeechThreadTest, AWarningNotHeardWithinTwoSecondsFailsAndTheNextOneIsSaid) {
    QElapsedTimer waited;
    waited.start();
    Say("silent");
    ASSERT_TRUE(WaitFor([this] { return !failures.empty(); }));
    EXPECT_GE(waited.elapsed(), 1900);
    EXPECT_EQ(failures, std::vector<std::string>{"the speech did not start within 2 seconds"});
    EXPECT_TRUE(failedInCaller);
    EXPECT_FALSE(SpeechUnderWay());

    Say("speak 50");
    ASSERT_TRUE(WaitFor([] { return !SpeechUnderWay(); }));
    EXPECT_EQ(failures.size(), 1u) << failures.back();
}

TEST_F(SpeechThreadTest, WhileTheSpeechServiceHoldsTheThreadEveryWarningFailsWithinTwoSeconds) {
    // Held for longer than a warning may wait.
    constexpr int HeldMs = 3000;
    QElapsedTimer held;
    held.start();
    Say("hang 3000");
    ASSERT_TRUE(WaitFor([this] { return !failures.empty(); }));
    EXPECT_LE(held.elapsed(), 2500);
    EXPECT_EQ(failures, std::vector<std::string>{"the speech service does not answer"});
    EXPECT_FALSE(SpeechUnderWay());

    // The next ones, and the question for the voices, are answered at once.
    QElapsedTimer waited;
    waited.start();
    Say("speak 50");
    std::optional<std::string> problem;
    AskSpeechVoices([&](const std::vector<std::string>&, const std::string& why) { problem = why; });
    ASSERT_TRUE(WaitFor([&] { return failures.size() == 2 && problem; }));
    EXPECT_LT(waited.elapsed(), 500);
    EXPECT_EQ(failures[1], "the speech service does not answer");
    EXPECT_EQ(*problem, "the speech service does not answer");

    // Once the service has let go, warnings are said again.
    QTest::qWait(static_cast<int>(HeldMs + 100 - held.elapsed()));
    Say("speak 50");
    ASSERT_TRUE(WaitFor([] { return !SpeechUnderWay(); }));
    EXPECT_EQ(failures.size(), 2u) << failures.back();
}

TEST_F(SpeechThreadTest, TheEndWaitsAtMostASecondForASpeechServiceThatDoesNotAnswer) {
    // Held for longer than the end waits, so that the thread is left behind.
    Say("hang 1500");
    // Long enough for the thread to be inside the hung call.
    QThread::msleep(200);
    QElapsedTimer ending;
    ending.start();
    EXPECT_FALSE(SpeechLeftBehind());
    ShutdownSpeech();
    EXPECT_LT(ending.elapsed(), 1500);
    EXPECT_FALSE(SpeechUnderWay());
    // While it is held, the program ends without tearing its libraries down
    // under it.
    EXPECT_TRUE(SpeechLeftBehind());

    // The next warning starts afresh, beside the thread left behind.
    Say("speak 50");
    EXPECT_TRUE(SpeechUnderWay());
    ASSERT_TRUE(WaitFor([] { return !SpeechUnderWay(); }));
    EXPECT_TRUE(failures.empty());

    // Once the service lets go, the thread left behind ends and is let go
    // of: the program ends as usual again.
    ASSERT_TRUE(WaitFor([] { return !SpeechLeftBehind(); }));
}

} // namespace
