// The dock of the panels that open against the clock, used as a player uses
// it from the clock's menu: one panel open at a time, the clock's own two
// among them, each added panel made at its first opening, and every panel
// made going with the clock as it is dragged about the screen.

#include "ClockFixture.h"
#include "ClockPalette.h"
#include "DayBandPanel.h"
#include "OwnAlarmEditor.h"
#include "OwnAlarmsPanel.h"
#include "RemindersPanel.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QToolTip>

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

// The widgets of a window, itself included, whose colours differ from the
// palette in a role that a control draws with, each as "name: role".
Names NotInPalette(QWidget* window, const QPalette& expected) {
    const QPalette::ColorRole roles[] = {QPalette::Window,    QPalette::WindowText,     QPalette::Base,
                                         QPalette::Text,      QPalette::Button,         QPalette::ButtonText,
                                         QPalette::Highlight, QPalette::HighlightedText};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    Names differing;
    for (const QWidget* widget : widgets)
        for (auto role : roles)
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                if (widget->palette().color(group, role) != expected.color(group, role)) {
                    differing.push_back(widget->objectName().toStdString() + ": " + std::to_string(role));
                    break;
                }
    return differing;
}

// A player who looks at the next dialog Qt shows and cancels it: the palette
// of its window and of its first field.
class DialogLook {
public:
    DialogLook() {
        // Qt's dialog runs an event loop of its own: it is looked for until
        // it shows.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer_.stop();
            window = dialog->palette();
            if (const auto* first = dialog->findChild<QLineEdit*>())
                field = first->palette();
            dialog->reject();
        });
        timer_.start(10);
    }
    std::optional<QPalette> window;
    std::optional<QPalette> field;

private:
    QTimer timer_;
};

// The windows the clock opens beside its own take its colours, all of them:
// the panels with their list's header, buttons and fields, the alarm editor,
// Qt's dialogs and the tooltips, each text readable. They follow the colours
// the player chooses on the options panel, whose own design stays.
TEST_F(Dock, EveryWindowTheClockOpensTakesItsColoursAndFollowsTheirChange) {
    // Each added panel made in the clock's default colours.
    Choose(Form1->Reminders1);
    Choose(Form1->Day1);
    Choose(Form1->MyAlarms1);

    const struct Pair {
        const char* name;
        TColor face;
        TColor text;
    } pairs[] = {{"dark", 0x00302820, 0x00E8E0D8},
                 // Text that would not read on the clock's colour.
                 {"light, with pale text", 0x00F0F0F0, 0x00C0C0C0}};
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        Choose(Form1->Options1);
        answers.QueueColor(pair.face);
        QTest::mouseClick(Form2->Button3->Widget(), Qt::LeftButton);
        answers.QueueColor(pair.text);
        QTest::mouseClick(Form2->Button4->Widget(), Qt::LeftButton);
        ASSERT_EQ(answers.Queued(), 0u);
        Form1->Timer1Timer(nullptr);
        const QPalette palette = ClockPalette(ColorToQColor(pair.face), ColorToQColor(pair.text));

        // The options panel keeps its design: the clock's colour behind its
        // labels, the desktop's on its buttons and fields.
        EXPECT_EQ(PixelColor(Form2->Widget()->grab().toImage(), 3, 3), pair.face);
        EXPECT_NE(Form2->Button3->Widget()->palette().color(QPalette::Button),
                  palette.color(QPalette::Button));
        EXPECT_NE(Form2->Edit1->Widget()->palette().color(QPalette::Base), palette.color(QPalette::Base));

        // The colour dialog it opens takes the clock's colours.
        const TColorDialog::Runner colours = TColorDialog::SetRunner(TColorDialog::RunQtDialog);
        {
            DialogLook look;
            QTest::mouseClick(Form2->Button3->Widget(), Qt::LeftButton);
            ASSERT_TRUE(look.window && look.field);
            EXPECT_EQ(look.window->color(QPalette::Window), palette.color(QPalette::Window));
            EXPECT_EQ(look.field->color(QPalette::Base), palette.color(QPalette::Base));
            EXPECT_EQ(look.field->color(QPalette::Text), palette.color(QPalette::Text));
        }
        TColorDialog::SetRunner(colours);
        EXPECT_EQ(Form1->FaceColor(), pair.face) << "cancelled";

        for (TMenuItem* item : {Form1->Reminders1, Form1->Day1, Form1->MyAlarms1}) {
            Choose(item);
            const TForm* panel = nullptr;
            for (const TForm* made : Panels())
                if (made && made->Visible())
                    panel = made;
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(NotInPalette(panel->Widget(), palette), Names{}) << item->Name();
        }

        // My alarms: its list's header drawn in the buttons' shade, and the
        // editor and the file dialog in the same colours.
        OwnAlarmsPanel& alarms = *Made<OwnAlarmsPanel>();
        QHeaderView* header = alarms.List->horizontalHeader();
        const QImage drawn = header->grab().toImage();
        const QColor middle = drawn.pixelColor(header->sectionPosition(1) + 3, drawn.height() / 2);
        EXPECT_LT(std::abs(middle.lightness() - palette.color(QPalette::Button).lightness()), 16)
            << middle.name().toStdString() << " for " << palette.color(QPalette::Button).name().toStdString();
        alarms.AddAlarm();
        OwnAlarmEditor* editor = alarms.OpenEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(NotInPalette(editor, palette), Names{});
        editor->reject();

        const TOpenDialog::Runner files = TOpenDialog::SetRunner(TOpenDialog::RunQtDialog);
        {
            DialogLook look;
            QTest::mouseClick(alarms.ImportButton, Qt::LeftButton);
            ASSERT_TRUE(look.window && look.field);
            EXPECT_EQ(look.window->color(QPalette::Window), palette.color(QPalette::Window));
            EXPECT_EQ(look.field->color(QPalette::Base), palette.color(QPalette::Base));
        }
        TOpenDialog::SetRunner(files);

        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), palette.color(QPalette::ToolTipBase));
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), palette.color(QPalette::ToolTipText));
    }
    EXPECT_TRUE(exceptions.empty());
}

} // namespace
