// The speech module with Qt's speech, on an engine that is as hard to use as
// flite: several warnings at once, a voice that fails, an engine that never
// starts or never ends. Whatever the engine does, no warning is ever started
// over another one or stopped before the engine has reported it under way
// (the fake engine ends the test program then, as flite crashes), and a
// warning that cannot be said comes back as a failure, so that its sound
// plays instead.

#include "Speech.h"

#include "../tools/WaitFor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SpeechModule : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "speech_module_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
        // The fake engine is the only one Qt's speech finds.
        QCoreApplication::setLibraryPaths({QStringLiteral(FAKE_TEXT_TO_SPEECH_PLUGINS)});
    }
    static void TearDownTestSuite() { application.reset(); }
    void SetUp() override { UseSpeechModule({SPEECH_MODULE}); }
    void TearDown() override { ShutdownSpeech(); }

    void Say(const std::string& text) {
        SayAloud(text, {}, [this](const std::string& reason) { failures.push_back(reason); });
    }
    // An alarm over its reminder, or "Say it" in the panel: over anything said.
    void SayOver(const std::string& text) {
        StopSpeech();
        Say(text);
    }
    static bool Quiet() { return !SpeechUnderWay(); }

    static inline std::unique_ptr<QCoreApplication> application;
    std::vector<std::string> failures;
};

TEST_F(SpeechModule, WarningsThatComeTogetherAreSaidOneAfterAnotherAndTheLastIsHeard) {
    // Ten alarms and their reminder in one moment, and the next ones while the
    // engine is still ending the first.
    for (int alarm = 0; alarm < 10; ++alarm) {
        Say("speak 200");
        SayOver("speak 200");
    }
    // 30 ms: the engine has reported the first text under way, not its end.
    QTest::qWait(30);
    for (int alarm = 0; alarm < 10; ++alarm)
        SayOver("speak 100");
    ASSERT_TRUE(WaitFor(Quiet));
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(SpeechModule, AVoiceThatFailsIsToldAndTheNextWarningIsSaidOnceTheEngineHasEndedIt) {
    Say("fail the sound server refused it");
    ASSERT_TRUE(WaitFor([this] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<std::string>{"the voice fake failed: the sound server refused it"});
    // At once, while the engine is still ending the failed text.
    SayOver("speak 50");
    Say("speak 50");
    ASSERT_TRUE(WaitFor(Quiet));
    EXPECT_EQ(failures.size(), 1u) << failures.back();
}

TEST_F(SpeechModule, AnEngineThatNeverStartsOrNeverEndsIsGivenNothingMoreAndTheWarningsFail) {
    const std::string notHeard = "the speech did not start within 2 seconds";
    struct Case {
        const char* name;
        const char* stuck;
        std::vector<std::string> failuresOfStuck;
    };
    for (const Case& stuck :
         {Case{"never starts", "silent", {notHeard}}, Case{"never ends", "endless", {}}}) {
        SCOPED_TRACE(stuck.name);
        UseSpeechModule({SPEECH_MODULE});
        failures.clear();
        QElapsedTimer waited;
        waited.start();
        Say(stuck.stuck);
        // Two seconds: the time a warning is given to be heard.
        QTest::qWait(2300);
        EXPECT_EQ(failures, stuck.failuresOfStuck);
        failures.clear();
        // The engine is never given a text over the one it is stuck in: the
        // next one fails in its turn, and its sound plays.
        waited.restart();
        SayOver("speak 50");
        ASSERT_TRUE(WaitFor([this] { return !failures.empty(); }));
        EXPECT_EQ(failures, std::vector<std::string>{notHeard});
        EXPECT_GE(waited.elapsed(), 1900);
        EXPECT_FALSE(SpeechUnderWay());
    }
}

} // namespace
