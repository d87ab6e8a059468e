// The dock of the panels that open against the clock, used as a player uses
// it from the clock's menu: one panel open at a time, the clock's own two
// among them, each added panel made at its first opening, and every panel
// made going with the clock as it is dragged about the screen.

#include "ClockFixture.h"
#include "DayBandPanel.h"
#include "OwnAlarmEditor.h"
#include "OwnAlarmsPanel.h"
#include "RemindersPanel.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class Dock : public ClockFixture {
protected:
    void SetUp() override {
        ClockFixture::SetUp();
        WriteSettings(ClockState{}, DefaultWindow(200, 150));
        StartClockAsTheProgramDoes();
        ShowClock();
    }

    static std::vector<TForm*> Panels() {
        return {Form2, Form3, Made<RemindersPanel>(), Made<OwnAlarmsPanel>(), Made<DayBandPanel>()};
    }
    // The panels on screen, and the menu items that say so.
    static Names Shown() {
        Names shown;
        for (TForm* panel : Panels())
            if (panel && panel->Visible())
                shown.push_back(panel->Name());
        return shown;
    }
    static Names Checked() {
        Names checked;
        for (TMenuItem* item :
             {Form1->Options1, Form1->Alarms1, Form1->Reminders1, Form1->MyAlarms1, Form1->Day1})
            if (item->Checked())
                checked.push_back(item->Name());
        return checked;
    }
    static void Choose(TMenuItem* item) { item->Action()->trigger(); }

    // Drags the clock by the pointer, by so many pixels.
    static void Drag(int right, int down) {
        QWidget* label = Form1->Label1->Widget();
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(label, QPoint(10 + right, 10 + down));
        // The clock has moved under the pointer: it is where it was pressed.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Every panel made lies against the clock: below it, or above it.
    static bool AllBelowTheClock() {
        for (TForm* panel : Panels())
            if (panel && panel->Top() != Form1->Top() + Form1->Height())
                return false;
        return true;
    }
    static bool AllAboveTheClock() {
        for (TForm* panel : Panels())
            if (panel && panel->Top() + panel->Height() != Form1->Top())
                return false;
        return true;
    }
};

TEST_F(Dock, OpensOnePanelAtATimeMakesEachWhenFirstOpenedAndTakesThemAllAlongWithTheClock) {
    // Nothing is made before it is asked for.
    EXPECT_EQ(Made<RemindersPanel>(), nullptr);
    EXPECT_EQ(Made<OwnAlarmsPanel>(), nullptr);
    EXPECT_EQ(Made<DayBandPanel>(), nullptr);
    EXPECT_EQ(Shown(), Names{});

    Choose(Form1->Reminders1);
    RemindersPanel* panel = Made<RemindersPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(), Names{"RemindersPanel"});
    EXPECT_EQ(Checked(), Names{"Reminders1"});
    EXPECT_EQ(panel->Caption(), "Reminders");
    EXPECT_EQ(Made<OwnAlarmsPanel>(), nullptr) << "the others wait for their own first opening";
    EXPECT_EQ(panel->Left(), 200);
    EXPECT_EQ(panel->Top(), 182);

    // Each panel opened closes the one open before, the clock's own two
    // among them, whichever kind comes first.
    const struct Step {
        TMenuItem* item;
        const char* shown;
    } steps[] = {{Form1->MyAlarms1, "OwnAlarmsPanel"},
                 {Form1->Options1, "Form2"},
                 {Form1->Day1, "DayBandPanel"},
                 {Form1->Alarms1, "Form3"},
                 {Form1->Reminders1, "RemindersPanel"}};
    for (const Step& step : steps) {
        Choose(step.item);
        EXPECT_EQ(Shown(), Names{step.shown});
        EXPECT_EQ(Checked(), Names{step.item->Name()}) << step.shown;
    }
    EXPECT_EQ(Made<RemindersPanel>(), panel) << "made once";
    EXPECT_EQ(Made<OwnAlarmsPanel>()->Caption(), "My alarms");
    EXPECT_EQ(Made<DayBandPanel>()->Caption(), "Day");

    // Dragged, every panel made goes along, shown or not.
    Drag(100, 50);
    ASSERT_EQ(Form1->Left(), 300);
    ASSERT_EQ(Form1->Top(), 200);
    EXPECT_TRUE(WaitFor(AllBelowTheClock));
    EXPECT_EQ(panel->Left(), 300);

    // At the screen's bottom edge they go above the clock.
    const int bottom = QGuiApplication::primaryScreen()->availableGeometry().bottom();
    Drag(0, bottom - 40 - Form1->Top());
    ASSERT_GT(Form1->Top() + Form1->Height() + panel->Height(), bottom);
    EXPECT_TRUE(WaitFor(AllAboveTheClock));
    EXPECT_EQ(panel->Left(), 300);

    // Closed from its item and opened again: the same panel, where the clock
    // is now.
    Choose(Form1->Reminders1);
    EXPECT_EQ(Shown(), Names{});
    EXPECT_EQ(Checked(), Names{});
    Drag(-50, 0);
    Choose(Form1->Reminders1);
    EXPECT_EQ(Made<RemindersPanel>(), panel);
    EXPECT_EQ(Shown(), Names{"RemindersPanel"});
    EXPECT_EQ(Checked(), Names{"Reminders1"});
    EXPECT_TRUE(WaitFor([panel] { return panel->Left() == 250; }));
    EXPECT_EQ(panel->Top() + panel->Height(), Form1->Top());
    EXPECT_TRUE(exceptions.empty());
}

// Escape closes whichever panel is open, from the control that has the
// keyboard, as the window manager's close does: the menu's check mark goes.
TEST_F(Dock, EscapeClosesEveryPanelFromTheControlThatHasTheKeyboard) {
    for (TMenuItem* item :
         {Form1->Options1, Form1->Alarms1, Form1->Reminders1, Form1->MyAlarms1, Form1->Day1}) {
        Choose(item);
        ASSERT_EQ(Checked(), Names{item->Name()});
        TForm* panel = nullptr;
        for (TForm* each : Panels())
            if (each && each->Visible())
                panel = each;
        ASSERT_NE(panel, nullptr) << item->Name();
        QWidget* window = panel->Widget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << item->Name();
        QWidget* focused = window->focusWidget() ? window->focusWidget() : window->nextInFocusChain();
        if (panel == Form3)
            focused = Form3->Edit2->Widget();
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_EQ(Shown(), Names{}) << item->Name();
        EXPECT_EQ(Checked(), Names{}) << item->Name();
    }
    EXPECT_TRUE(exceptions.empty());
}

// While a dialog is open the window manager may hand the keyboard to any
// window once it closes (the clock, say): the dialog gives it back to the
// control that opened it, in the panel the player was working in.
TEST_F(Dock, EveryDialogGivesTheKeyboardBackToTheControlThatOpenedIt) {
    const auto wmFocusesTheClock = [](auto next) {
        return [next](const auto& dialog, const auto& request) {
            Form1->Widget()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form1->Widget()));
            return next(dialog, request);
        };
    };
    const TColorDialog::Runner colors = TColorDialog::SetRunner({});
    TColorDialog::SetRunner(wmFocusesTheClock(colors));
    const TOpenDialog::Runner files = TOpenDialog::SetRunner({});
    TOpenDialog::SetRunner(wmFocusesTheClock(files));

    const struct Case {
        TMenuItem* item;
        std::function<QWidget*()> button;
        bool color;
    } cases[] = {
        {Form1->Options1, [] { return Form2->Button3->Widget(); }, true},
        {Form1->Options1, [] { return Form2->Button4->Widget(); }, true},
        {Form1->Alarms1, [] { return Form3->Button4->Widget(); }, false},
        {Form1->Reminders1, [] { return Made<RemindersPanel>()->SoundButton->Widget(); }, false},
        {Form1->MyAlarms1, [] { return static_cast<QWidget*>(Made<OwnAlarmsPanel>()->ImportButton); }, false},
    };
    for (const Case& c : cases) {
        if (!c.item->Checked())
            Choose(c.item);
        QWidget* button = c.button();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(button->window()));
        button->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(button->window()));
        button->setFocus();
        if (c.color)
            answers.QueueColor(std::nullopt);
        else
            answers.QueueFile(std::nullopt);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(answers.Queued(), 0u) << button->objectName().toStdString();
        EXPECT_TRUE(QTest::qWaitForWindowActive(button->window())) << button->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), button) << button->objectName().toStdString();
    }
    TColorDialog::SetRunner(colors);
    TOpenDialog::SetRunner(files);
    EXPECT_TRUE(exceptions.empty());
}

// A part that Qt makes inside one of its own composite controls (a list's
// scroll bars, a combo box's popup, a spin box's field) is that control's.
bool PartOfAQtControl(const QWidget* widget, const QWidget* window) {
    for (const QWidget* above = widget->parentWidget(); above && above != window;
         above = above->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(above) || qobject_cast<const QComboBox*>(above) ||
            qobject_cast<const QAbstractSpinBox*>(above))
            return true;
    return false;
}

// Every control of the added windows has a name a test can find it by, the
// alarm editor's included.
TEST_F(Dock, EveryControlOfTheAddedWindowsHasAName) {
    Choose(Form1->Reminders1);
    Choose(Form1->Day1);
    Choose(Form1->MyAlarms1);
    Made<OwnAlarmsPanel>()->AddAlarm();
    ASSERT_NE(Made<OwnAlarmsPanel>()->OpenEditor(), nullptr);
    const std::vector<QWidget*> windows{Made<RemindersPanel>()->Widget(), Made<DayBandPanel>()->Widget(),
                                        Made<OwnAlarmsPanel>()->Widget(),
                                        Made<OwnAlarmsPanel>()->OpenEditor()};
    for (QWidget* window : windows) {
        int named = 0;
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (PartOfAQtControl(control, window))
                continue;
            EXPECT_FALSE(control->objectName().isEmpty())
                << "a " << control->metaObject()->className() << " in " << window->objectName().toStdString()
                << ", child of " << control->parentWidget()->objectName().toStdString();
            ++named;
        }
        EXPECT_GT(named, 1) << window->objectName().toStdString();
    }
}

} // namespace
