// The clock's seams: a test's replacements reach every handler while their
// guard lives, nest, and give the real ones back when it goes.

#include "Seams.h"
#include "../tools/DialogAnswers.h"
#include "../tools/WaitFor.h"
#include "Forms.h"
#include "Speech.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

SYSTEMTIME At(WORD hour, WORD minute) {
    SYSTEMTIME time{};
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = 33;
    time.wMilliseconds = 333;
    return time;
}

std::pair<int, int> ReadClock() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wHour * 60 + now.wMinute, now.wSecond * 1000 + now.wMilliseconds};
}

// Cancels the next modal dialog as soon as it is shown.
void CancelNextDialog(bool& shown) {
    QTimer::singleShot(0, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
}

TEST(Seams, NestedGuardsReplaceWhatTheyNameKeepTheRestAndGiveBackTheOnesBefore) {
    const std::pair<int, int> outerTime{1 * 60 + 10, 33333};
    const std::pair<int, int> innerTime{2 * 60 + 20, 33333};
    std::vector<std::string> heard;
    DialogAnswers answers;
    {
        Seams outer;
        outer.LocalTime = [] { return At(1, 10); };
        outer.PlaySound = [&heard](const std::string& path, ClockSound) { heard.push_back("outer " + path); };
        outer.SettingsFiles = [] { return SettingsPaths("/outer/TalvoranClock.cfg"); };
        ScopedSeams outerGuard(outer);
        EXPECT_EQ(ReadClock(), outerTime);
        {
            Seams inner;
            inner.LocalTime = [] { return At(2, 20); };
            inner.AskColor = answers.ColorRunner();
            ScopedSeams innerGuard(inner);
            EXPECT_EQ(ReadClock(), innerTime);
            CurrentSeams().PlaySound("bell.wav", ClockSound::Alarm);
            EXPECT_EQ(CurrentSeams().SettingsFiles().Load, "/outer/TalvoranClock.cfg");

            answers.QueueColor(0x00112233);
            TColorDialog dialog(nullptr);
            EXPECT_TRUE(dialog.Execute());
            EXPECT_EQ(dialog.Color(), 0x00112233u) << "the inner guard's dialog answered";
        }
        EXPECT_EQ(ReadClock(), outerTime) << "the inner guard gave the outer one's clock back";
        CurrentSeams().PlaySound("gong.wav", ClockSound::Reminder);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"outer bell.wav", "outer gong.wav"}));

    // Back to the real ones: the wall clock, and Qt's own dialog, which the
    // answers queued for the fake no longer reach.
    const std::pair<int, int> wall = ReadClock();
    EXPECT_NE(wall, outerTime);
    EXPECT_NE(wall, innerTime);
    EXPECT_EQ(CurrentSeams().SettingsFiles().Load, RealSeams().SettingsFiles().Load);
    answers.QueueColor(0x00445566);
    bool qtDialogShown = false;
    CancelNextDialog(qtDialogShown);
    TColorDialog dialog(nullptr);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(qtDialogShown);
    EXPECT_EQ(answers.Queued(), 1u);
}

// The real way of saying a warning, with a speech module of the tests' own
// whose texts say what it does ("speak MS", "fail WHY", "hang MS").
class RealSpeech : public ::testing::Test {
protected:
    void SetUp() override {
        UseSpeechModule({FAKE_SPEECH_MODULE});
        // What a test before played in place of a failed warning has ended.
        ASSERT_TRUE(WaitFor([] { return !RealSeams().SoundPlaying(); }));
        warnings.clear();
        notes.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("talvoran.sound.debug=true"));
        previousHandler = qInstallMessageHandler(&RealSpeech::Collect);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::setFilterRules(QString());
        ShutdownSpeech();
    }
    static void Say(const std::string& text, ClockSound how) {
        RealSeams().Speak({text, SpeechStyle{}, "/nonexistent/fallback.wav", how});
    }
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const std::string category = context.category ? context.category : "";
        const std::string line = category + ": " + message.toStdString();
        if (type == QtWarningMsg)
            warnings.push_back(line);
        else if (type == QtDebugMsg && category == "talvoran.sound")
            notes.push_back(line);
    }
    static inline std::vector<std::string> warnings;
    static inline std::vector<std::string> notes;
    QtMessageHandler previousHandler = nullptr;
};

TEST_F(RealSpeech, AWarningKeepsTheRulesOfASoundAndAFailureIsToldOnceForEachReason) {
    // 300 ms: long enough to be under way while the next ones come.
    Say("speak 300", ClockSound::Alarm);
    EXPECT_TRUE(RealSeams().SoundPlaying()) << "speech counts as a sound under way";
    // Dropped, as a sound would be, while the first is said: had it been
    // said, its failure would have been told.
    Say("fail dropped", ClockSound::Reminder);
    ASSERT_TRUE(WaitFor([] { return !SpeechUnderWay(); }));
    EXPECT_TRUE(warnings.empty());
    // An alarm over its reminder ends that one and is said.
    Say("speak 300", ClockSound::Reminder);
    Say("fail the voice broke", ClockSound::AlarmOverReminder);
    ASSERT_TRUE(WaitFor([] { return !warnings.empty(); }));
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "talvoran.sound: Could not speak (the voice broke): the sound plays instead"});

    // The same reason again is only noted, not warned of again.
    ASSERT_TRUE(WaitFor([] { return !RealSeams().SoundPlaying(); }));
    Say("fail the voice broke", ClockSound::Alarm);
    ASSERT_TRUE(WaitFor([] { return !notes.empty(); }));
    EXPECT_EQ(notes, std::vector<std::string>{"talvoran.sound: Could not speak: the voice broke"});
    EXPECT_EQ(warnings.size(), 1u);

    // Warnings that take over from one another as fast as they come: the
    // failure told is the last one's, whichever the speech thread had begun.
    ASSERT_TRUE(WaitFor([] { return !RealSeams().SoundPlaying(); }));
    Say("speak 300", ClockSound::Reminder);
    Say("fail the voice broke", ClockSound::AlarmOverReminder);
    Say("fail no engine", ClockSound::AlarmOverReminder);
    ASSERT_TRUE(WaitFor([] { return warnings.size() == 2; }));
    EXPECT_EQ(warnings[1], "talvoran.sound: Could not speak (no engine): the sound plays instead");
    EXPECT_EQ(notes.size(), 1u) << "a warning taken over was reported";
}

TEST_F(RealSpeech, AnAlarmOverItsReminderHeldUpByTheSpeechServicePlaysItsSoundWithinTwoSeconds) {
    // The reminder holds the speech thread for longer than a warning waits.
    Say("hang 3000", ClockSound::Reminder);
    // Half a second: the thread is inside the service when the alarm comes.
    QTest::qWait(500);
    QElapsedTimer alarm;
    alarm.start();
    Say("speak 50", ClockSound::AlarmOverReminder);
    ASSERT_TRUE(WaitFor([] { return !warnings.empty(); }));
    EXPECT_LE(alarm.elapsed(), 2500);
    // Told once, for the alarm: the reminder it took over from is no longer
    // the clock's concern.
    EXPECT_EQ(warnings,
              std::vector<std::string>{"talvoran.sound: Could not speak (the speech service does not "
                                       "answer): the sound plays instead"});
    EXPECT_TRUE(notes.empty()) << notes.front();
    EXPECT_FALSE(SpeechUnderWay());
}

TEST_F(RealSpeech, AnAlarmPlayedOverItsReminderStillBeingSaidEndsTheSpeech) {
    // 2 s: far longer than the steps below take.
    Say("speak 2000", ClockSound::Reminder);
    ASSERT_TRUE(SpeechUnderWay());
    RealSeams().PlaySound("/nonexistent/alarm.wav", ClockSound::Alarm);
    EXPECT_TRUE(SpeechUnderWay()) << "an alarm of its own does not cut a warning short";
    RealSeams().PlaySound("/nonexistent/alarm.wav", ClockSound::AlarmOverReminder);
    EXPECT_FALSE(SpeechUnderWay()) << "the reminder went on being said over its alarm";
}

} // namespace
