// The clock window: start-up order, the tick, the drag, the menu, closing and
// session end, exceptions in handlers, and how the clock looks.

#include "ClockFixture.h"
#include "Countdown.h"
#include "DosPath.h"
#include "OwnAlarmsFile.h"
#include "SessionEnd.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ClockWindow = ClockFixture;

TEST_F(ClockWindow, StartsInOrderAndTicksFirstWhenTheStripExists) {
    // Both display switches stored on, and an adjustment: creating the options
    // panel changes its edits and check boxes, which runs the tick while the
    // timer is still off.
    ClockState stored;
    stored.HourAdjust = 2;
    stored.MinuteAdjust = 10;
    stored.Flags = ClockState::DefaultFlags | ClockState::SwapDayNight | ClockState::AmPmDisplay;
    WriteSettings(stored, DefaultWindow());
    SetLocalTime(13, 5, 25); // game 13:05; +2:10 and swapped: 3:15 AM

    app = std::make_unique<TApplication>();
    app->Initialize();
    app->SetTitle("Talvoran Clock");
    app->OnException = [this](TObject*, const std::exception& e) { exceptions.emplace_back(e.what()); };

    app->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(app->MainForm(), Form1);
    EXPECT_FALSE(Form1->Timer1->Enabled());

    app->CreateForm(Form2);
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->Edit1->Text(), "2");
    EXPECT_TRUE(Form2->CheckBox2->Checked());
    app->CreateForm(Form3);
    ASSERT_NE(Form3, nullptr);
    // Nothing has ticked yet: no clock read, the texts of the description.
    EXPECT_EQ(clockReads, 0);
    EXPECT_EQ(app->Title(), "Talvoran Clock");
    EXPECT_EQ(Form1->Caption(), "Talvoran Time");
    EXPECT_EQ(Form1->Label1->Caption(), "0:00");
    EXPECT_FALSE(Form1->Timer1->Enabled());

    app->CreateForm(Form4);
    ASSERT_NE(Form4, nullptr);
    // Once for the timer's first wait, once for the first tick.
    EXPECT_EQ(clockReads, 2);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_EQ(Form1->Timer1->Interval(), 250);
    EXPECT_EQ(app->Title(), "3:15 AM");
    EXPECT_EQ(Form1->Caption(), "3:15 AM");
    EXPECT_EQ(Form1->Label1->Caption(), "3:15 AM");
    // 3:15 lies in the graveyard period: the strip has its width already.
    EXPECT_EQ(Form4->Width(), 35);
    EXPECT_TRUE(Form4->Visible());
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Form3->Visible());
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(ClockWindow, EveryTickWritesTheSameTextToTitleCaptionAndLabel) {
    StartClock();
    struct Case {
        const char* name;
        std::uint16_t hour, minute, second;
        bool amPm;
        const char* text;
    };
    const Case cases[] = {
        {"game 13:05 in 24-hour form", 13, 5, 25, false, "13:05"},
        {"game 13:05 in 12-hour form", 13, 5, 25, true, "1:05 PM"},
        {"game midnight on the even hour", 14, 0, 0, false, "0:00"},
        {"game midnight in 12-hour form", 14, 0, 4, true, "12:00 AM"},
        {"last game minute of the day", 15, 59, 59, false, "23:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form2->CheckBox2->SetChecked(c.amPm);
        SetLocalTime(c.hour, c.minute, c.second);
        Form1->Timer1Timer(Form1->Timer1);
        EXPECT_EQ(app->Title(), c.text);
        EXPECT_EQ(Form1->Caption(), c.text);
        EXPECT_EQ(Form1->Label1->Caption(), c.text);
    }
}

// The milliseconds left of the timer's current wait; -1 when it is not waiting.
int RemainingWait() {
    return Form1->Timer1->Timer()->remainingTime();
}

TEST_F(ClockWindow, TheTimerTicksWhenEachGameMinuteStartsAndATickWithTheTimerOffDoesNothing) {
    SetLocalTime(13, 9, 59, 990); // game 13:59, ten milliseconds before 14:00
    StartClock();
    EXPECT_EQ(Form1->Label1->Caption(), "13:59");
    EXPECT_LE(RemainingWait(), 10);
    SetLocalTime(13, 10, 0); // the ten milliseconds have passed
    ShowClock();
    ASSERT_TRUE(WaitFor([] { return Form1->Label1->Caption() == "14:00"; }, 1000));
    // Woken at the start of a game minute, the clock sleeps until the next one.
    EXPECT_GT(RemainingWait(), 4500);
    EXPECT_LE(RemainingWait(), 5000);
    const int readsAtMinute = clockReads;
    QTest::qWait(300);
    EXPECT_EQ(clockReads, readsAtMinute) << "nothing to do in between";

    // Midway through a minute, a tick asked for by a change waits only for
    // the rest of it.
    SetLocalTime(13, 10, 3, 250);
    Form1->TickSoon();
    ASSERT_TRUE(WaitFor([&] { return clockReads > readsAtMinute; }, 1000));
    EXPECT_GT(RemainingWait(), 1500);
    EXPECT_LE(RemainingWait(), 1750);

    Form1->Timer1->SetEnabled(false);
    const int reads = clockReads;
    SetLocalTime(13, 15, 0);
    Form1->Timer1Timer(Form1->Timer1);
    QTest::qWait(400);
    EXPECT_EQ(clockReads, reads);
    EXPECT_EQ(Form1->Label1->Caption(), "14:00");
    EXPECT_EQ(Form1->Caption(), "14:00");
}

// What the program does when the system tells it that the wall clock jumped
// (set by hand or by time synchronisation, a resume, a new time zone).
TEST_F(ClockWindow, AJumpOfTheWallClockShowsAtOnceAndTheNextWaitFollowsTheNewTime) {
    ClockState stored;
    stored.NodeSound = "/sounds/node.wav";
    WriteSettings(stored, DefaultWindow());
    StartClock();
    ShowClock();
    ASSERT_EQ(app->Title(), "13:05");
    ASSERT_GT(RemainingWait(), 4500);

    struct Jump {
        const char* name;
        std::uint16_t hour, minute, second, millisecond;
        const char* title;
        int wait;
        std::size_t sounds;
    };
    const Jump jumps[] = {
        {"forward onto game midnight: the node alarm sounds", 16, 0, 2, 500, "0:00", 2500, 1},
        {"back within the same game minute: nothing new", 16, 0, 0, 100, "0:00", 4900, 1},
        {"back by an hour, as summer time ends: game noon", 15, 0, 1, 0, "12:00", 4000, 1},
        {"to the last millisecond of a game minute", 9, 41, 57, 999, "20:23", 1, 1},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.name);
        SetLocalTime(jump.hour, jump.minute, jump.second, jump.millisecond);
        const int reads = clockReads;
        Form1->TickSoon();
        ASSERT_TRUE(WaitFor([&] { return clockReads >= reads + 2; }, 1000)) << "the tick and the next wait";
        EXPECT_EQ(app->Title(), jump.title);
        EXPECT_EQ(Form1->Label1->Caption(), jump.title);
        EXPECT_EQ(played.size(), jump.sounds);
        if (jump.wait > 1) {
            EXPECT_GT(RemainingWait(), jump.wait - 100);
            EXPECT_LE(RemainingWait(), jump.wait);
        }
    }
}

TEST_F(ClockWindow, AnotherSourceOfMomentsWakesTheClockWhenItsMomentComesFirst) {
    StartClock();
    ShowClock();
    std::vector<int> asked; // the local second of each question
    std::optional<std::int64_t> nextMoment = 1200;
    Form1->NextOtherMoment = [&](const SYSTEMTIME& now) {
        asked.push_back(now.wSecond);
        return nextMoment;
    };
    SetLocalTime(13, 5, 26); // a second into game 13:05
    Form1->TickSoon();
    ASSERT_TRUE(WaitFor([&] { return !asked.empty(); }, 1000));
    EXPECT_EQ(asked.back(), 26);
    EXPECT_GT(RemainingWait(), 1100);
    EXPECT_LE(RemainingWait(), 1200);

    // Its moment comes: the tick runs and the source is asked again.
    nextMoment = 60000;
    const int reads = clockReads;
    ASSERT_TRUE(WaitFor([&] { return clockReads >= reads + 2; }, 2000));
    EXPECT_GT(RemainingWait(), 3900) << "the game minute comes first now";
    EXPECT_LE(RemainingWait(), 4000);

    nextMoment = std::nullopt;
    Form1->TickSoon();
    ASSERT_TRUE(WaitFor([&] { return clockReads >= reads + 4; }, 1000));
    EXPECT_GT(RemainingWait(), 3900);
}

TEST_F(ClockWindow, AnAlarmDueAtStartSoundsInTheFirstTickAndOnlyOnce) {
    ClockState stored;
    stored.HourlySound = "/sounds/gong.wav";
    stored.GraveyardSound = "/sounds/grave.wav";
    WriteSettings(stored, DefaultWindow());
    SetGameMinute(13 * 60); // the hourly bell's minute
    StartClock();
    EXPECT_EQ(played, std::vector<std::string>{"/sounds/gong.wav"});

    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_EQ(played.size(), 1u);
    // The graveyard alarm outranks the bell when both are due.
    SetGameMinute(22 * 60);
    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_EQ(played.back(), "/sounds/grave.wav");
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(ClockWindow, OpensAtTheStoredPlaceWithThePanelsBelowAndTheStripBeside) {
    WriteSettings(ClockState{}, DefaultWindow(300, 220));
    StartClock();
    ShowClock();
    EXPECT_EQ(Form1->Left(), 300);
    EXPECT_EQ(Form1->Top(), 220);
    EXPECT_EQ(Form1->Width(), 128);
    EXPECT_EQ(Form1->Height(), 32);
    for (TForm* panel : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3)}) {
        EXPECT_EQ(panel->Left(), 300);
        EXPECT_EQ(panel->Top(), 252);
    }
    EXPECT_EQ(Form4->Left(), 428);
    EXPECT_EQ(Form4->Top(), 220);
    EXPECT_EQ(Form4->Height(), 32);
}

// A drag with the left button, the pointer going far outside the window.
struct DragCase {
    const char* name;
    Qt::MouseButton pressed;
    bool moves;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockDrag : public ClockFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ClockDrag, OnlyTheLeftButtonDragsAndTheOtherWindowsFollow) {
    WriteSettings(ClockState{}, DefaultWindow(400, 300));
    StartClock();
    ShowClock();
    QWidget* label = Form1->Label1->Widget();

    QTest::mousePress(label, GetParam().pressed, {}, QPoint(10, 10));
    // Far outside the window, left of and below it.
    QTest::mouseMove(label, QPoint(10 - 350, 10 + 260));
    const int left = GetParam().moves ? 50 : 400;
    const int top = GetParam().moves ? 560 : 300;
    EXPECT_EQ(Form1->Left(), left);
    EXPECT_EQ(Form1->Top(), top);
    if (GetParam().moves) {
        // A second step: the point first grabbed stays under the pointer.
        QTest::mouseMove(label, QPoint(10 + 5, 10 - 40));
        EXPECT_EQ(Form1->Left(), 55);
        EXPECT_EQ(Form1->Top(), 520);
        EXPECT_EQ(Form2->Left(), 55);
        EXPECT_EQ(Form2->Top(), 552);
        EXPECT_EQ(Form3->Left(), 55);
        EXPECT_EQ(Form3->Top(), 552);
        EXPECT_EQ(Form4->Left(), 183);
        EXPECT_EQ(Form4->Top(), 520);
        EXPECT_FALSE(Form2->Visible());
    } else {
        EXPECT_FALSE(Dragging);
        EXPECT_EQ(Form4->Left(), 528);
    }
    QTest::mouseRelease(label, GetParam().pressed, {}, QPoint(10, 10));
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClockDrag,
                         ::testing::Values(DragCase{"Left", Qt::LeftButton, true},
                                           DragCase{"Right", Qt::RightButton, false},
                                           DragCase{"Middle", Qt::MiddleButton, false}),
                         [](const auto& param) { return std::string(param.param.name); });

class DragRelease : public ClockFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragRelease, ReleasingAnyButtonEndsTheDrag) {
    WriteSettings(ClockState{}, DefaultWindow(400, 300));
    StartClock();
    ShowClock();
    QWidget* label = Form1->Label1->Widget();

    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(label, QPoint(30, 10));
    ASSERT_EQ(Form1->Left(), 410);
    if (GetParam().pressed != Qt::LeftButton)
        QTest::mousePress(label, GetParam().pressed, {}, QPoint(20, 10));
    QTest::mouseRelease(label, GetParam().pressed, {}, QPoint(20, 10));
    EXPECT_FALSE(Dragging);
    // The right button's release opens the clock's menu.
    EXPECT_EQ(Form1->PopupMenu1->Menu()->isVisible(), GetParam().pressed == Qt::RightButton);
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    // Moves over the clock no longer move it.
    QTest::mouseMove(label, QPoint(60, 20));
    QTest::mouseMove(label, QPoint(90, 25));
    EXPECT_EQ(Form1->Left(), 410);
    EXPECT_EQ(Form1->Top(), 300);
    if (GetParam().pressed != Qt::LeftButton)
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(20, 10));
}

INSTANTIATE_TEST_SUITE_P(Buttons, DragRelease,
                         ::testing::Values(DragCase{"Left", Qt::LeftButton, false},
                                           DragCase{"Right", Qt::RightButton, false},
                                           DragCase{"Middle", Qt::MiddleButton, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClockWindow, APressOnTheFrameNeitherDragsNorOpensTheMenu) {
    WriteSettings(ClockState{}, DefaultWindow(400, 300));
    StartClock();
    ShowClock();
    QWidget* window = Form1->Widget();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(0, 16));
    EXPECT_FALSE(Dragging);
    QTest::mouseMove(window, QPoint(40, 16));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(40, 16));
    EXPECT_EQ(Form1->Left(), 400);
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(127, 16));
    QTest::qWait(20);
    EXPECT_FALSE(Form1->PopupMenu1->Menu()->isVisible());
}

TEST_F(ClockWindow, ARightClickOpensTheMenuOfAlarmsOptionsRemindersAndQuit) {
    StartClock();
    ShowClock();
    QTest::mouseClick(Form1->Label1->Widget(), Qt::RightButton, {}, QPoint(30, 12));
    QMenu* menu = Form1->PopupMenu1->Menu();
    ASSERT_TRUE(WaitFor([menu] { return menu->isVisible(); }));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 13);
    EXPECT_EQ(actions[0]->text(), "&Alarms");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "&Options");
    EXPECT_EQ(actions[3]->text(), "&Reminders");
    EXPECT_EQ(actions[4]->text(), "M&y alarms");
    EXPECT_EQ(actions[5]->text(), "&Day");
    // The clock's own switches, between the panels and Quit, unchecked at first.
    EXPECT_EQ(actions[6]->text(), "&Notifications");
    EXPECT_EQ(actions[7]->text(), "&Mute");
    // Offscreen no compositor draws the windows: the item says so.
    EXPECT_EQ(actions[8]->text(), "See-&through (no effect: the desktop has no compositor)");
    EXPECT_EQ(actions[9]->text(), "&Click-through");
    EXPECT_EQ(actions[10]->text(), "&Locked");
    for (QAction* item : {actions[6], actions[7], actions[8], actions[9], actions[10]})
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    EXPECT_TRUE(actions[11]->isSeparator());
    EXPECT_EQ(actions[12]->text(), "&Quit");
    // Every item has a letter of its own.
    QSet<QChar> letters;
    for (QAction* item : actions) {
        const qsizetype mark = item->text().indexOf('&');
        if (mark < 0)
            continue;
        const QChar letter = item->text()[mark + 1].toLower();
        EXPECT_FALSE(letters.contains(letter)) << item->text().toStdString();
        letters.insert(letter);
    }

    // Choosing Options with the mouse opens the options panel.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions[2]).center());
    ASSERT_TRUE(WaitFor([] { return Form2->Visible(); }));
    EXPECT_TRUE(Form1->Options1->Checked());
}

// How the clock is closed, and whether each way saves the switches.
enum class CloseBy { Quit, WindowManager, Terminate, Hangup };

struct CloseCase {
    const char* name;
    CloseBy how;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockClose : public ClockFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClockClose, EveryWayOfClosingSavesTheCheckBoxes) {
    ClockState stored;
    stored.Flags = ClockState::DefaultFlags | 0x40 | 0x80;
    stored.NodeSound = "/sounds/node.wav";
    WriteSettings(stored, DefaultWindow(333, 222));
    StartClock();
    SessionEnd sessionEnd(CloseClockForSessionEnd);

    // The user turns Swap Day/Night on and the hourly bell off.
    OpenPanel(Form1->Options1, Form2);
    QTest::mouseClick(Form2->CheckBox1->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(Form2->CheckBox1->Checked());
    OpenPanel(Form1->Alarms1, Form3);
    QTest::mouseClick(Form3->CheckBox1->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_FALSE(Form3->CheckBox1->Checked());

    // The loop runs as in the program; the close comes from inside it.
    const CloseBy how = GetParam().how;
    QTimer::singleShot(50, [how] {
        switch (how) {
        case CloseBy::Quit:
            Form1->Quit1->Action()->trigger();
            break;
        case CloseBy::WindowManager: {
            QCloseEvent close;
            QApplication::sendEvent(Form1->Widget(), &close);
            break;
        }
        case CloseBy::Terminate:
            std::raise(SIGTERM);
            break;
        case CloseBy::Hangup:
            std::raise(SIGHUP);
            break;
        }
    });
    bool stuck = false;
    QTimer::singleShot(10000, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    app->Run();
    ASSERT_FALSE(stuck);
    EXPECT_TRUE(app->Terminated());
    // Quit turns the timer off first (the signals close through Quit); the
    // window manager's close leaves it on.
    EXPECT_EQ(Form1->Timer1->Enabled(), how == CloseBy::WindowManager);

    const auto saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    // Swap on, 12-hour off, bell off, graveyard and node on, custom off; the
    // PM bit and the unused top bit as they were.
    EXPECT_EQ(saved->state.Flags, 0x01 | 0x08 | 0x10 | 0x40 | 0x80);
    EXPECT_EQ(saved->state.NodeSound, "/sounds/node.wav");
    EXPECT_EQ(saved->window.Left, 333);
    EXPECT_EQ(saved->window.Top, 222);
    // The close sequence released what it owned.
    EXPECT_FALSE(ConfigPath);
    EXPECT_FALSE(Form1->State.NodeSound);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClockClose,
                         ::testing::Values(CloseCase{"Quit", CloseBy::Quit},
                                           CloseCase{"WindowManager", CloseBy::WindowManager},
                                           CloseCase{"SIGTERM", CloseBy::Terminate},
                                           CloseCase{"SIGHUP", CloseBy::Hangup}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClockWindow, ASessionEndRunsTheCloseOnceEvenInsideAnOpenBox) {
    StartClock(true);
    SessionEnd sessionEnd(CloseClockForSessionEnd);
    ShowClock();
    Form2->CheckBox2->SetChecked(true);

    // A failing tick opens the exception box; the session ends while it is open.
    bool boxSeen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) && !boxSeen) {
            boxSeen = true;
            std::raise(SIGTERM);
        }
    });
    poll.start(10);
    clockFault = true;
    Form1->TickSoon();
    bool stuck = false;
    QTimer::singleShot(10000, [&stuck] {
        stuck = true;
        QCoreApplication::exit(1);
    });
    app->Run();
    ASSERT_FALSE(stuck);
    EXPECT_TRUE(boxSeen);
    const auto saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->state.Flags & ClockState::AmPmDisplay);

    // Later signals, and Qt's own quit, run nothing a second time.
    QFile::remove(QString::fromStdString(configPath));
    std::raise(SIGINT);
    QTest::qWait(50);
    sessionEnd.End();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(configPath)));
}

// A session that ends while the clock is still starting (its search for the
// game may be reading a large registry) ends it at once, without waiting for
// the start and without saving: nothing the user chose can be lost yet, and
// a search cut short must not be stored as "no sounds".
TEST_F(ClockWindow, ASessionEndBeforeTheLoopRunsEndsTheProgramAtOnceWithoutSaving) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const pid_t child = fork();
        if (child == 0) {
            SessionEnd sessionEnd(CloseClockForSessionEnd);
            std::raise(signal);
            _exit(0); // only when the signal left the program running
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(configPath)));
    }
}

// Qt ends the program at once when the X server goes away: the last chance
// runs then, unless the close sequence has run already.
TEST_F(ClockWindow, AProgramEndingWithoutLeavingItsLoopGetsItsLastChanceOnce) {
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "after the close sequence" : "without the close sequence");
        QFile::remove(QString::fromStdString(configPath));
        const pid_t child = fork();
        if (child == 0) {
            const std::string marker = configPath;
            SessionEnd sessionEnd([] {}, [marker] { std::ofstream(marker) << "saved"; });
            if (closedFirst)
                sessionEnd.End();
            std::exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(QFile::exists(QString::fromStdString(configPath)), !closedFirst);
    }
}

TEST_F(ClockWindow, AnExceptionInTheTickReachesTheBoxAndTheClockGoesOn) {
    StartClock(true);
    ShowClock();
    std::string boxText;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text().toStdString();
            box->accept();
        }
    });
    answer.start(10);

    clockFault = true; // the next tick throws
    Form1->TickSoon();
    ASSERT_TRUE(WaitFor([&] { return !boxText.empty(); }));
    EXPECT_EQ(boxText, "The clock could not be read.");
    EXPECT_EQ(app->ExceptionsShown(), 1);

    // The timer goes on: it wakes when the next game minute starts.
    SetLocalTime(13, 29, 59, 950); // game 17:59, 50 ms before 18:00
    Form1->TickSoon();
    ASSERT_TRUE(WaitFor([] { return Form1->Label1->Caption() == "17:59"; }));
    SetLocalTime(13, 30, 0);
    EXPECT_TRUE(WaitFor([] { return Form1->Label1->Caption() == "18:00"; }, 1000));
    EXPECT_TRUE(Form1->Timer1->Enabled());
}

TEST_F(ClockWindow, WithoutASettingsFileItStartsWithTheDefaultsAndCreatesTheFileAtClose) {
    StartClock();
    EXPECT_EQ(Form1->State.Flags, ClockState::DefaultFlags);
    EXPECT_TRUE(Form3->CheckBox1->Checked());
    EXPECT_FALSE(Form3->CheckBox4->Checked());
    EXPECT_FALSE(Form1->State.HourlySound);
    EXPECT_EQ(ConfigPath, configPath);

    Form1->Quit1->Action()->trigger();
    const auto saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state.Flags, ClockState::DefaultFlags);
    EXPECT_EQ(saved->window.Color, 0x006699CCu);
    EXPECT_EQ(saved->window.FontColor, 0x0000254Au);
}

static std::string ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "(" + path + " cannot be read)";
    return file.readAll().toStdString();
}

TEST_F(ClockWindow, AClosingWhoseSaveFailsStillReleasesWhatTheClockOwned) {
    // A plain file where the settings folder should be: nothing can be saved.
    std::ofstream(configPath) << "in the way";
    const std::string unwritable = configPath + "/TalvoranClock.cfg";
    settingsFiles = SettingsPaths(unwritable);
    StartClock();
    Form1->State.NodeSound = "/sounds/node.wav";
    Form1->Quit1->Action()->trigger();
    EXPECT_FALSE(ConfigPath);
    EXPECT_FALSE(Form1 && Form1->State.NodeSound);
    EXPECT_EQ(ReadBytes(configPath), "in the way");
}

TEST_F(ClockWindow, SettingsReadFromOnePlaceAreSavedToAnotherWhoseFolderTheCloseMakes) {
    // As for a program the user cannot write: the file beside it is read, the
    // close saves into the user's folder, which does not exist yet.
    ClockState stored;
    stored.HourAdjust = 2;
    stored.NodeSound = "/sounds/node.wav";
    WriteSettings(stored, DefaultWindow(321, 123));
    const std::string userFile = folder.filePath("config/talvoran-clock/TalvoranClock.cfg").toStdString();
    settingsFiles = SettingsPaths(configPath, userFile);
    const std::string besideBytes = ReadBytes(configPath);

    StartClock();
    EXPECT_EQ(Form1->Left(), 321);
    EXPECT_EQ(Form1->State.HourAdjust, 2);
    EXPECT_EQ(ConfigPath, userFile);
    Form1->Quit1->Action()->trigger();

    EXPECT_EQ(ReadBytes(configPath), besideBytes) << "the file that was read stays as it was";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(userFile))) << "nothing saved in the user's folder";
    const std::string saved = ReadBytes(userFile);
    SavedSettings reread;
    RecordedWindow window;
    ASSERT_TRUE(ReadSettingsRecord(saved, reread.state, window));
    EXPECT_EQ(reread.state.HourAdjust, 2);
    EXPECT_EQ(reread.state.NodeSound, "/sounds/node.wav");
    EXPECT_EQ(window.block.Left, 321);
    EXPECT_EQ(window.block.Top, 123);
}

std::vector<std::string> logged;

// The search's diagnostics; Qt's own messages aside.
void CollectLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    const std::string category = context.category ? context.category : "";
    if (category.rfind("talvoran.", 0) == 0)
        logged.push_back(category + ": " + message.toStdString());
}

TEST_F(ClockWindow, AFirstStartFindsTheGameInALaunchersPrefixAndLaterStartsKeepToIt) {
    namespace fs = std::filesystem;
    const std::string lutris = home + "/Games/talvoran";
    MakeGamePrefix(lutris);
    // A damaged bottle comes after the Lutris prefixes: never reached.
    fs::create_directories(home + "/.local/share/bottles/bottles/Broken/drive_c");
    std::ofstream(home + "/.local/share/bottles/bottles/Broken/system.reg") << "garbage";

    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectLog);
    StartClock();
    qInstallMessageHandler(previous);
    const std::string gong = "C:\\Games\\Talvoran\\resource\\gong.wav";
    EXPECT_EQ(Form1->State.HourlySound, gong);
    EXPECT_EQ(Form1->State.CustomSound, "C:\\Games\\Talvoran\\resource\\Splearn.wav");
    EXPECT_EQ(logged,
              std::vector<std::string>{"talvoran.sounds: Found the game's sounds through the Wine prefix " +
                                       lutris + " (Lutris)"});
    Form1->Quit1->Action()->trigger();
    EXPECT_EQ(LoadPreferences(folder.filePath("TalvoranClock.ini").toStdString()).WinePrefix, lutris);
    const auto saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state.HourlySound, gong);

    // Started again with $WINEPREFIX naming a prefix without the game: the
    // stored DOS paths still lead into the Lutris prefix, and the alarm plays
    // the game's own file.
    app.reset();
    StartClock();
    EXPECT_EQ(WinePrefix(), lutris);
    EXPECT_TRUE(fs::is_regular_file(MapDosPath(gong)));
    Form1->Quit1->Action()->trigger();
}

TEST_F(ClockWindow, ADamagedPrefixIsSkippedAndNamed) {
    namespace fs = std::filesystem;
    const std::string broken = home + "/.local/share/bottles/bottles/Broken";
    fs::create_directories(broken + "/drive_c");
    std::ofstream(broken + "/system.reg") << "garbage";
    const std::string steam = home + "/.local/share/Steam/steamapps/compatdata/2147480/pfx";
    MakeGamePrefix(steam);

    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectLog);
    StartClock();
    qInstallMessageHandler(previous);
    const std::vector<std::string> expected = {
        "talvoran.sounds: Skipped the Wine prefix " + broken +
            " (Bottles): its system.reg is not a Wine registry file",
        "talvoran.sounds: Found the game's sounds through the Wine prefix " + steam + " (Steam)"};
    EXPECT_EQ(logged, expected);
    EXPECT_TRUE(Form1->State.NodeSound);
}

TEST_F(ClockWindow, AFirstStartWithoutTheGameSaysOnceWhereItLooked) {
    namespace fs = std::filesystem;
    // A Lutris prefix of another game: read, and passed over.
    const std::string other = home + "/Games/other-game";
    fs::create_directories(other + "/drive_c");
    std::ofstream(other + "/system.reg") << "WINE REGISTRY Version 2\n";

    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectLog);
    StartClock();
    qInstallMessageHandler(previous);
    EXPECT_FALSE(Form1->State.HourlySound);
    const std::vector<std::string> expected = {
        "talvoran.sounds: The game's sounds are in none of the Wine prefixes searched (the launchers' "
        "folders of "
        "Lutris, Heroic, Bottles and Steam included): " +
        wineprefix + " (WINEPREFIX), " + home + "/.wine (~/.wine), " + other +
        " (Lutris). The alarms stay silent until a sound is chosen in the Alarms panel; "
        "QT_LOGGING_RULES=\"talvoran.sounds.debug=true\" gives the details"};
    EXPECT_EQ(logged, expected);

    // Once: the next start reads the settings file the close wrote and searches nothing.
    Form1->Quit1->Action()->trigger();
    app.reset();
    logged.clear();
    qInstallMessageHandler(CollectLog);
    StartClock();
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged, std::vector<std::string>{});
    Form1->Quit1->Action()->trigger();
}

TEST_F(ClockWindow, WithASettingsFileNoPrefixIsSearched) {
    MakeGamePrefix(home + "/Games/talvoran");
    WriteSettings(ClockState{}, DefaultWindow());
    StartClock();
    EXPECT_FALSE(Form1->State.HourlySound);
    EXPECT_EQ(WinePrefix(), wineprefix);
    Form1->Quit1->Action()->trigger();
    EXPECT_FALSE(QFile::exists(folder.filePath("TalvoranClock.ini")));
}

TEST_F(ClockWindow, ASearchCutShortSavesNoSettingsAndTheNextStartSearchesAgain) {
    int searches = 0;
    bool fail = true;
    Seams seams;
    seams.SearchGameSounds = [&](ClockState& state) -> std::optional<std::string> {
        ++searches;
        if (fail)
            throw std::runtime_error("The search ran out of memory");
        state.HourlySound = "/games/gong.wav";
        return std::nullopt;
    };
    const ScopedSeams failing(std::move(seams));

    StartClock();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_TRUE(Form1->SoundSearchUnfinished);
    // The player moves the clock and quits: no "no sounds" file is left.
    Form1->Quit1->Action()->trigger();
    EXPECT_FALSE(ReadSavedSettings()) << "a search cut short was saved as no sounds";

    // Mended: the next start searches again and keeps what it finds.
    fail = false;
    app.reset();
    StartClock();
    EXPECT_EQ(searches, 2);
    EXPECT_FALSE(Form1->SoundSearchUnfinished);
    Form1->Quit1->Action()->trigger();
    const auto saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state.HourlySound, "/games/gong.wav");
}

TEST_F(ClockWindow, ASoundChosenAfterASearchCutShortIsSaved) {
    Seams seams;
    seams.SearchGameSounds = [](ClockState&) -> std::optional<std::string> {
        throw std::runtime_error("The search ran out of memory");
    };
    const ScopedSeams failing(std::move(seams));
    StartClock();
    Form1->State.NodeSound = "/home/ann/node.wav";
    Form1->Quit1->Action()->trigger();
    const auto saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state.NodeSound, "/home/ann/node.wav");
}

TEST_F(ClockWindow, TheFaceShowsTheLabelsColoursInsideABlackFrame) {
    WriteSettings(ClockState{}, {100, 100, 0x00204060, 0x00F0E0D0});
    StartClock();
    ShowClock();
    ASSERT_EQ(Form1->Widget()->objectName(), "Form1");
    ASSERT_EQ(Form1->Widget()->findChild<QWidget*>("Label1"), Form1->Label1->Widget());
    ASSERT_EQ(Form1->Widget()->findChild<QWidget*>("Shape1"), Form1->Shape1->Widget());
    const QImage face = Form1->Widget()->grab().toImage();
    ASSERT_EQ(face.width(), 128);
    ASSERT_EQ(face.height(), 32);
    for (int x = 0; x < 128; ++x) {
        EXPECT_EQ(PixelColor(face, x, 0), clBlack) << "top edge at " << x;
        EXPECT_EQ(PixelColor(face, x, 31), clBlack) << "bottom edge at " << x;
    }
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(PixelColor(face, 0, y), clBlack) << "left edge at " << y;
        EXPECT_EQ(PixelColor(face, 127, y), clBlack) << "right edge at " << y;
    }
    // Inside the frame: the background, and the text drawn in its colour.
    EXPECT_EQ(PixelColor(face, 1, 1), 0x00204060u);
    EXPECT_EQ(PixelColor(face, 126, 30), 0x00204060u);
    int textPixels = 0;
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 127; ++x)
            textPixels += PixelColor(face, x, y) == 0x00F0E0D0u;
    EXPECT_GT(textPixels, 40);
}

// Mute and desktop notifications: what a player switches on in the menu, in
// sequence, across an alarm and a restart.
class ClockSwitches : public ClockFixture {
protected:
    // Stored: the node alarm (on by default) and the custom alarm at game
    // 0:01, both with sounds.
    void StoreAlarms() {
        ClockState stored;
        stored.Flags = ClockState::DefaultFlags | ClockState::CustomAlarm;
        stored.CustomAlarmTime = 1;
        stored.NodeSound = "/sounds/node.wav";
        stored.CustomSound = "/sounds/custom.wav";
        WriteSettings(stored, DefaultWindow());
    }
    void TickAt(int gameMinute) {
        SetGameMinute(gameMinute);
        Form1->Timer1Timer(Form1->Timer1);
    }
};

TEST_F(ClockSwitches, MuteHoldsBackTheSoundButTheAlarmStillGoesOff) {
    StoreAlarms();
    SetGameMinute(23 * 60 + 59);
    StartClock();
    Form1->Mute1->Click();
    ASSERT_TRUE(Form1->Mute1->Checked());

    TickAt(0); // the node hour begins
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(Form1->State.NodeActive);
    EXPECT_EQ(Form4->Width(), 65); // graveyard period and node hour
    // The alarm counts as given: unmuted within its minute, it stays silent.
    Form1->Mute1->Click();
    ASSERT_FALSE(Form1->Mute1->Checked());
    TickAt(0);
    EXPECT_TRUE(played.empty());
    // The next alarm sounds as usual, and its picture shows.
    TickAt(1);
    EXPECT_EQ(played, std::vector<std::string>{"/sounds/custom.wav"});
    EXPECT_TRUE(Form1->State.CustomAlarmPending);
}

TEST_F(ClockSwitches, NotificationsAreOffUntilTheMenuTurnsThemOn) {
    StoreAlarms();
    WritePreferences("[Notifications]\nUrgency=low\n");
    SetGameMinute(23 * 60 + 59);
    StartClock();
    EXPECT_FALSE(Form1->Notifications1->Checked());
    TickAt(0);
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(played.size(), 1u);

    Form1->Notifications1->Click();
    ASSERT_TRUE(Form1->Notifications1->Checked());
    // Muted as well: the notification still goes.
    Form1->Mute1->Click();
    Form2->CheckBox2->SetChecked(true); // 12-hour display
    TickAt(1);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].Summary, "Custom Alarm");
    EXPECT_EQ(notified[0].Body, "Game time 12:01 AM");
    EXPECT_EQ(notified[0].Urgency, 0);
    EXPECT_EQ(played.size(), 1u);
    // One per occurrence, like the sound.
    TickAt(1);
    EXPECT_EQ(notified.size(), 1u);

    // A reminder tells when its alarm starts and how long is left.
    Form1->SendNotice(*NoticeFor({{AlarmName(AlarmSlot::Node), "11:59 PM", 30, "12:00 AM", {}}}));
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[1].Summary, "Brannoch Node");
    EXPECT_EQ(notified[1].Body, "at 12:00 AM, in 30 s");
}

TEST_F(ClockSwitches, TheSwitchesAreKeptInThePreferencesFileAcrossARestart) {
    StoreAlarms();
    const std::string settingsBefore = [this] {
        std::ifstream in(configPath, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }();
    StartClock();
    Form1->Notifications1->Click();
    Form1->Mute1->Click();
    Form1->Close();
    app.reset();
    const std::string preferences = ReadPreferences();
    EXPECT_NE(preferences.find("[Notifications]\nEnabled=true"), std::string::npos) << preferences;
    EXPECT_NE(preferences.find("[Sound]\nMute=true"), std::string::npos) << preferences;

    StartClock();
    EXPECT_TRUE(Form1->Notifications1->Checked());
    EXPECT_TRUE(Form1->Mute1->Checked());
    // Changed back, the file says so.
    Form1->Notifications1->Click();
    Form1->Mute1->Click();
    Form1->Close();
    app.reset();
    StartClock();
    EXPECT_FALSE(Form1->Notifications1->Checked());
    EXPECT_FALSE(Form1->Mute1->Checked());
    Form1->Close();
    app.reset();
    // The settings file's place and record are those the clock always wrote.
    const std::optional<SavedSettings> saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->window.Left, 200);
    EXPECT_EQ(saved->window.Top, 150);
    EXPECT_EQ(settingsBefore.size(), [this] {
        std::ifstream in(configPath, std::ios::binary | std::ios::ate);
        return static_cast<std::size_t>(in.tellg());
    }());
}

// The offscreen test screen is 800 x 800.
constexpr int ScreenSide = 800;

struct StartPlaceCase {
    const char* name;
    int savedLeft, savedTop;
    int left, top;
};

void PrintTo(const StartPlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockStartPlace : public ClockFixture, public ::testing::WithParamInterface<StartPlaceCase> {};

TEST_P(ClockStartPlace, ALostClockComesBackWithItsStripDocked) {
    const StartPlaceCase& c = GetParam();
    WriteSettings(ClockState{}, DefaultWindow(c.savedLeft, c.savedTop));
    SetGameMinute(0); // graveyard period and node hour: the strip is 65 wide
    StartClock();
    ShowClock();
    EXPECT_EQ(Form1->Left(), c.left);
    EXPECT_EQ(Form1->Top(), c.top);
    EXPECT_EQ(Form4->Left(), c.left + 128);
    EXPECT_EQ(Form4->Top(), c.top);
    EXPECT_EQ(Form4->Width(), 65);
    // A clock that is never moved keeps a kept place, and stores a new one.
    Form1->Close();
    app.reset();
    const std::optional<SavedSettings> saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->window.Left, c.left);
    EXPECT_EQ(saved->window.Top, c.top);
}

INSTANTIATE_TEST_SUITE_P(Places, ClockStartPlace,
                         ::testing::Values(StartPlaceCase{"Ordinary", 300, 220, 300, 220},
                                           StartPlaceCase{"PartlyOffTheLeftEdge", -20, 10, -20, 10},
                                           StartPlaceCase{"OnAMonitorSinceUnplugged", 5000, 5000,
                                                          ScreenSide - 223, ScreenSide - 32},
                                           StartPlaceCase{"AboveTheScreen", 100, -500, 100, 0}));

TEST_F(ClockWindow, InACornerThePanelsOpenAboveAndTheStripDocksAtTheLeft) {
    // The bottom-right corner: no room below for a panel, none at the right
    // for the strip.
    const int left = ScreenSide - 128 - 10;
    const int top = ScreenSide - 32 - 10;
    WriteSettings(ClockState{}, DefaultWindow(left, top));
    SetGameMinute(0);
    StartClock();
    ShowClock();
    EXPECT_EQ(Form2->Top(), top - Form2->Height());
    EXPECT_EQ(Form3->Top(), top - Form3->Height());
    EXPECT_EQ(Form3->Left(), left);
    EXPECT_EQ(Form4->Left(), left - 65);
    OpenPanel(Form1->Alarms1, Form3);
    EXPECT_EQ(Form3->Top(), top - 212);

    // Its right edge stays at the clock as pictures come and go.
    Form1->State.CustomAlarmPending = true;
    Form4->UpdateIndicators();
    EXPECT_EQ(Form4->Width(), 95);
    EXPECT_EQ(Form4->Left(), left - 95);
    Form4->Image3->OnMouseDown(Form4->Image3, mbLeft, {}, 1, 1);
    EXPECT_EQ(Form4->Left(), left - 65);

    // Dragged away from the corner, everything is back where it always was.
    QWidget* label = Form1->Label1->Widget();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(label, QPoint(10 - 400, 10 - 400));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Form1->Left(), left - 400);
    EXPECT_EQ(Form3->Top(), top - 400 + 32);
    EXPECT_EQ(Form2->Top(), top - 400 + 32);
    EXPECT_EQ(Form4->Left(), left - 400 + 128);
    // And dragged back into the corner, turned again.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(label, QPoint(10 + 400, 10 + 400));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Form3->Top(), top - 212);
    EXPECT_EQ(Form4->Left(), left - 65);
}

} // namespace

namespace {

// The player's own alarms in the clock window: read once the clock has drawn
// itself, then sounded, notified and marked on the strip by the tick beside
// the four alarms.
TEST_F(ClockSwitches, OwnAlarmsAreReadAfterTheFirstFrameThenSoundNotifyAndMarkTheStrip) {
    WriteSettings(ClockState{}, DefaultWindow()); // the four alarms have no sound
    const std::string fish = folder.filePath("fish.wav").toStdString();
    std::ofstream(fish) << "RIFF";
    const std::string alarmsPath = folder.filePath("TalvoranClock-alarms.json").toStdString();
    std::ofstream(alarmsPath) << R"({"version": 1, "groups": [{"name": "Raid nights", "on": false}],
        "alarms": [{"name": "Fishing", "time": "13:05", "sound": ")" +
                                     fish + R"(", "once": true},
                   {"name": "Caravan", "time": "13:05"},
                   {"name": "Raid", "time": "13:06", "group": "Raid nights"}]})";
    SetGameMinute(13 * 60 + 4);
    StartClock();
    EXPECT_FALSE(Form1->OwnAlarms().Loaded()) << "not before the first frame";
    ShowClock();
    ASSERT_TRUE(WaitFor([] { return Form1->OwnAlarms().Loaded(); }, 3000));
    ASSERT_EQ(Form1->OwnAlarms().List().Alarms.size(), 3u);
    Form1->Notifications1->Click();

    // Each sound plays until the test ends it.
    soundsPlayOn = true;
    TickAt(13 * 60 + 5);
    // Both heard in list order, the second once the first has ended; both in
    // one notification; the strip's mark.
    EXPECT_EQ(played, std::vector<std::string>{fish});
    soundPlaying = false;
    // The line looks again every tenth of a second.
    ASSERT_TRUE(WaitFor([this] { return played.size() == 2; }, 1000));
    EXPECT_EQ(played[1], DefaultOwnAlarmSound());
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].Summary, "Fishing and 1 more");
    EXPECT_EQ(notified[0].Body, "Game time 13:05\nFishing\nCaravan");
    // The mark is the own alarms' own: the custom alarm's stays as it was.
    EXPECT_TRUE(Form1->Additions.OwnAlarmPending);
    EXPECT_FALSE(Form1->State.CustomAlarmPending);
    EXPECT_EQ(Form4->Width(), 35);
    // "Once": switched off, and saved so at once.
    EXPECT_FALSE(Form1->OwnAlarms().List().Alarms[0].On);
    std::ifstream saved(alarmsPath);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ParseOwnAlarms(text).List->Alarms[0].On, false);

    // The raid's group is off: silent. Switched on within the minute, it goes
    // off at the next tick, with the desktop's alarm sound.
    soundPlaying = false;
    TickAt(13 * 60 + 6);
    EXPECT_EQ(played.size(), 2u);
    ASSERT_TRUE(Form1->OwnAlarms().SetGroupOn("Raid nights", true));
    TickAt(13 * 60 + 6);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[2], DefaultOwnAlarmSound());
    // The countdown lists the own alarms still armed after the four.
    EXPECT_NE(Form1->Label1->Hint().find("Caravan in 1 h 59 min"), std::string::npos)
        << Form1->Label1->Hint();
    EXPECT_EQ(Form1->Label1->Hint().find("Fishing"), std::string::npos) << "switched off";
}

// Forty hourly own alarms in one game minute, each with a reminder 20 s
// ahead, while the clock's time runs ten times as fast as real time: the tick
// runs whenever the clock asks to be woken (NextTickWait, on the fast time),
// and a sound lasts ten times as long on the clock as on the speakers. Each
// burst is heard once and notified once, every reminder included.
TEST_F(ClockSwitches, ABurstOfAlarmsAndTheirRemindersIsHeardAndNotifiedOnceAtTenTimesTheSpeed) {
    UtcForTheTest utc;
    WriteSettings(ClockState{}, DefaultWindow()); // the four alarms have no sound
    const std::string fish = folder.filePath("fish.wav").toStdString();
    std::ofstream(fish) << "RIFF";
    std::vector<std::string> names;
    std::string alarms;
    for (int n = 1; n <= 40; ++n) {
        names.push_back((n < 10 ? "Alarm 0" : "Alarm ") + std::to_string(n));
        alarms += (alarms.empty() ? "" : ",") + std::string(R"({"name": ")") + names.back() +
                  R"(", "time": "0:05", "repeat": "hourly", "lead": 20, "sound": ")" + fish + R"("})";
    }
    std::ofstream(folder.filePath("TalvoranClock-alarms.json").toStdString())
        << R"({"alarms": [)" + alarms + "]}";
    SetGameMinute(13 * 60); // local 13:05:00; game 13:05 starts at 13:05:25
    StartClock();
    ShowClock();
    ASSERT_TRUE(WaitFor([] { return Form1->OwnAlarms().Loaded(); }, 3000));
    Form1->Notifications1->Click();

    // One second of sound at ten times the speed.
    constexpr std::int64_t SoundOnTheClockMs = 10 * 1000;
    std::int64_t clockMs = (13 * 3600 + 5 * 60) * 1000;
    std::int64_t soundEndsMs = 0;
    while (clockMs < (13 * 3600 + 10 * 60 + 30) * 1000) {
        SetLocalTime(
            static_cast<std::uint16_t>(clockMs / 3600000), static_cast<std::uint16_t>(clockMs / 60000 % 60),
            static_cast<std::uint16_t>(clockMs / 1000 % 60), static_cast<std::uint16_t>(clockMs % 1000));
        soundPlaying = clockMs < soundEndsMs;
        const std::size_t soundsBefore = played.size() + reminders.size();
        Form1->Timer1Timer(Form1->Timer1);
        if (played.size() + reminders.size() > soundsBefore)
            soundEndsMs = clockMs + SoundOnTheClockMs;
        clockMs += Form1->NextTickWait();
    }

    EXPECT_EQ(reminders, (std::vector<std::pair<std::string, std::string>>{
                             {"13:05:05", DefaultReminderSound()}, {"13:10:05", DefaultReminderSound()}}));
    EXPECT_EQ(played, std::vector<std::string>(2 * OwnAlarmSoundsInRow, fish))
        << "the first three of each burst";
    const auto body = [&names](const std::string& gameTime, const std::string& left) {
        std::string text = "Game time " + gameTime;
        for (std::size_t n = 0; n < 5; ++n)
            text += "\n" + names[n] + left;
        return text + "\n+35 more";
    };
    std::vector<std::pair<std::string, std::string>> texts;
    for (const DesktopNotification& notification : notified)
        texts.emplace_back(notification.Summary, notification.Body);
    const std::string summary = "Alarm 01 and 39 more";
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::string>>{{summary, body("13:01", " in 20 s")},
                                                                       {summary, body("13:05", "")},
                                                                       {summary, body("14:01", " in 20 s")},
                                                                       {summary, body("14:05", "")}}));
}

// An own alarm that speaks is said by the clock window in the voice of the
// speech settings, with its own sound (or the desktop's alarm sound) to fall
// back on, and its reminder with the reminder sound; Mute says nothing.
TEST_F(ClockSwitches, AnOwnAlarmThatSpeaksIsSaidWithItsSoundToFallBackOn) {
    WriteSettings(ClockState{}, DefaultWindow());
    const std::string fish = folder.filePath("fish.wav").toStdString();
    std::ofstream(fish) << "RIFF";
    std::ofstream(folder.filePath("TalvoranClock-alarms.json").toStdString()) << R"({"alarms": [
        {"name": "Fishing", "time": "13:05", "sound": ")" + fish + R"(", "speak": true, "lead": 10},
        {"name": "Caravan", "time": "13:07", "speak": true}]})";
    SetGameMinute(13 * 60);
    StartClock();
    ShowClock();
    ASSERT_TRUE(WaitFor([] { return Form1->OwnAlarms().Loaded(); }, 3000));
    Form1->Preferences.Speech.Voice = "slt";
    Form1->Preferences.Speech.Volume = 50;

    // A lead of 10 s is two game minutes.
    TickAt(13 * 60 + 3);
    TickAt(13 * 60 + 5);
    TickAt(13 * 60 + 7);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(reminders.empty());
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_EQ(
        std::make_tuple(spoken[0].Text, spoken[0].FallbackSound, spoken[0].How),
        std::make_tuple(std::string("Fishing in 10 seconds"), DefaultReminderSound(), ClockSound::Reminder));
    EXPECT_EQ(std::make_tuple(spoken[1].Text, spoken[1].FallbackSound, spoken[1].How),
              std::make_tuple(std::string("Fishing"), fish, ClockSound::Alarm));
    EXPECT_EQ(std::make_tuple(spoken[2].Text, spoken[2].FallbackSound),
              std::make_tuple(std::string("Caravan"), DefaultOwnAlarmSound()));
    EXPECT_EQ(spoken[1].Style.Voice, "slt");
    EXPECT_DOUBLE_EQ(spoken[1].Style.Volume, 0.5);

    // Muted, the next game day: nothing said or played.
    spoken.clear();
    Form1->Mute1->Click();
    TickAt(24 * 60 + 13 * 60 + 3);
    TickAt(24 * 60 + 13 * 60 + 5);
    EXPECT_TRUE(spoken.empty());
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(reminders.empty());
}

} // namespace

namespace {

class ClockOverlayChoices : public ClockFixture {};

// Qt keeps a window's opacity in 255 steps.
constexpr double OpacityStep = 1.0 / 255;

TEST_F(ClockOverlayChoices, ALockedClockStaysWhereItIsAndUnlockedTheDragMovesItAgain) {
    WriteSettings(ClockState{}, DefaultWindow(400, 300));
    WritePreferences("[Overlay]\nLocked=true\n");
    StartClock();
    ShowClock();
    EXPECT_TRUE(Form1->Locked1->Checked());
    QWidget* label = Form1->Label1->Widget();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(label, QPoint(60, 40));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Form1->Left(), 400);
    EXPECT_EQ(Form1->Top(), 300);
    EXPECT_EQ(Form4->Left(), 528);

    Form1->Locked1->Click();
    ASSERT_FALSE(Form1->Locked1->Checked());
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(label, QPoint(60, 40));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Form1->Left(), 450);
    EXPECT_EQ(Form1->Top(), 330);
    EXPECT_EQ(Form4->Left(), 578);
}

TEST_F(ClockOverlayChoices, SeeThroughDimsTheClockAndStripButNoPanel) {
    WritePreferences("[Overlay]\nOpacity=40\n");
    StartClock();
    ShowClock();
    EXPECT_TRUE(Form1->SeeThrough1->Checked());
    EXPECT_NEAR(Form1->Widget()->windowOpacity(), 0.4, OpacityStep);
    EXPECT_NEAR(Form4->Widget()->windowOpacity(), 0.4, OpacityStep);
    EXPECT_EQ(Form2->SpinOpacity->Value(), 40);
    for (QWidget* panel : {Form2->Widget(), Form3->Widget()})
        EXPECT_NEAR(panel->windowOpacity(), 1.0, OpacityStep) << panel->objectName().toStdString();

    // The menu toggles to opaque and back to the chosen opacity.
    Form1->SeeThrough1->Click();
    EXPECT_FALSE(Form1->SeeThrough1->Checked());
    EXPECT_NEAR(Form1->Widget()->windowOpacity(), 1.0, OpacityStep);
    EXPECT_NEAR(Form4->Widget()->windowOpacity(), 1.0, OpacityStep);
    EXPECT_EQ(Form2->SpinOpacity->Value(), 100);
    Form1->SeeThrough1->Click();
    EXPECT_NEAR(Form4->Widget()->windowOpacity(), 0.4, OpacityStep);

    // The options panel's field chooses another; it survives hiding the strip.
    Form2->SpinOpacity->SetValue(70);
    EXPECT_EQ(Form1->Preferences.Overlay.Opacity, 70);
    Form4->Hide();
    Form4->Show();
    EXPECT_NEAR(Form4->Widget()->windowOpacity(), 0.7, OpacityStep);
    Form1->SeeThrough1->Click();
    Form1->SeeThrough1->Click();
    EXPECT_NEAR(Form1->Widget()->windowOpacity(), 0.7, OpacityStep);
    // Offscreen there is no compositor: the field says it has no effect.
    Form2->Show();
    EXPECT_NE(Form2->SpinOpacity->Hint().find("no compositor"), std::string::npos)
        << Form2->SpinOpacity->Hint();
}

TEST_F(ClockOverlayChoices, ANeverUsedSeeThroughTurnsOnAtTheMenusOwnStep) {
    StartClock();
    EXPECT_NEAR(Form1->Widget()->windowOpacity(), 1.0, OpacityStep);
    Form1->SeeThrough1->Click();
    EXPECT_EQ(Form1->Preferences.Overlay.Opacity, MenuSeeThroughOpacity);
    EXPECT_NEAR(Form4->Widget()->windowOpacity(), MenuSeeThroughOpacity / 100.0, OpacityStep);
}

TEST_F(ClockOverlayChoices, ClickThroughWithoutATrayIsTurnedOnOnlyOnceThePlayerConfirms) {
    StartClock();
    ShowClock();
    // Offscreen there is no tray: the box comes first.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    const auto answerBox = [](QMessageBox::StandardButton button, std::string* text) {
        QTimer::singleShot(0, [button, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            *text = (box->text() + " " + box->informativeText()).toStdString();
            box->button(button)->click();
        });
    };
    std::string told;
    answerBox(QMessageBox::Cancel, &told);
    Form1->ClickThrough1->Click();
    EXPECT_NE(told.find("talvoran-clock --click-through=off"), std::string::npos) << told;
    EXPECT_FALSE(Form1->ClickThrough1->Checked());
    EXPECT_FALSE(Form1->Preferences.Overlay.ClickThrough);

    answerBox(QMessageBox::Ok, &told);
    Form1->ClickThrough1->Click();
    EXPECT_TRUE(Form1->ClickThrough1->Checked());
    EXPECT_TRUE(Form1->Preferences.Overlay.ClickThrough);
    // Off again needs no box.
    Form1->ClickThrough1->Click();
    EXPECT_FALSE(Form1->Preferences.Overlay.ClickThrough);
}

TEST_F(ClockOverlayChoices, TheChoicesComeBackAfterARestart) {
    StartClock();
    Form2->SpinOpacity->SetValue(50);
    Form1->Locked1->Click();
    Form1->Close();
    app.reset();
    const std::string preferences = ReadPreferences();
    EXPECT_NE(preferences.find("[Overlay]\nOpacity=50\nLocked=true"), std::string::npos) << preferences;

    StartClock();
    EXPECT_TRUE(Form1->Locked1->Checked());
    EXPECT_TRUE(Form1->SeeThrough1->Checked());
    EXPECT_FALSE(Form1->ClickThrough1->Checked());
    EXPECT_NEAR(Form4->Widget()->windowOpacity(), 0.5, OpacityStep);
}

} // namespace
