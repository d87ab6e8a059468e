// The clock's seams: a test's replacements reach every handler while their
// guard lives, nest, and give the real ones back when it goes.

#include "Seams.h"
#include "../tools/DialogAnswers.h"
#include "Forms.h"

#include <QApplication>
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

} // namespace
