// The options panel: the adjustment fields, the display switches, the two
// colours, and the menu that opens one panel at a time.

#include "ClockFixture.h"

#include <QCheckBox>
#include <QMenu>
#include <QPalette>

namespace {

using OptionsPanel = ClockFixture;

// Gives the field the focus with a click and selects its text, as a user
// about to type over it.
void SelectAllByMouse(TEdit* edit) {
    // The click gives the field the keyboard focus, and Ctrl+A then marks the whole text, so the
    // next key replaces the old value instead of being inserted into it. Without the selection, a
    // typed 5 would join the digits already there.
    QTest::mouseClick(edit->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(edit->Widget(), Qt::Key_A, Qt::ControlModifier);
}

// Reads the colour from the Qt widget's palette, which is separate from the control's
// Font()->Color(). The colour test compares both, so a colour that is stored but never handed on
// to the widget fails.
TColor TextColourShown(const TControl* control) {
    return QColorToColor(control->Widget()->palette().color(QPalette::WindowText));
}

TEST_F(OptionsPanel, TypingMinusFiveStoresNothingAtTheSignAndMinusFiveAfterIt) {
    ClockState stored;
    stored.HourAdjust = 2;
    WriteSettings(stored, DefaultWindow());
    SetLocalTime(13, 5, 25); // game 13:05, shown 15:05 with two hours added
    StartClock();
    ShowClock();
    OpenPanel(Form1->Options1, Form2);
    ASSERT_EQ(Form1->Label1->Caption(), "15:05");

    SelectAllByMouse(Form2->Edit1);
    QTest::keyClick(Form2->Edit1->Widget(), '-');
    EXPECT_EQ(Form2->Edit1->Text(), "-");
    // A lone minus sign is not yet a number, so the 2 in force must survive it and the label must
    // stay at 15:05.
    EXPECT_EQ(Form1->State.HourAdjust, 2);
    EXPECT_EQ(Form1->Label1->Caption(), "15:05");

    QTest::keyClick(Form2->Edit1->Widget(), '5');
    // The new value replaces the old one and counts from the game time, not from the time shown:
    // 13:05 less five hours is 8:05, whereas taking five from 15:05 would give 10:05.
    EXPECT_EQ(Form1->State.HourAdjust, -5);
    // At once, without waiting for the timer.
    EXPECT_EQ(Form1->Label1->Caption(), "8:05");
    EXPECT_EQ(Form1->Caption(), "8:05");
}

TEST_F(OptionsPanel, AnEmptiedFieldKeepsTheValueInForceAndTheNextStartShowsIt) {
    ClockState stored;
    stored.MinuteAdjust = 7;
    WriteSettings(stored, DefaultWindow());
    SetLocalTime(13, 5, 25);
    StartClock();
    ShowClock();
    OpenPanel(Form1->Options1, Form2);
    ASSERT_EQ(Form1->Label1->Caption(), "13:12");

    SelectAllByMouse(Form2->Edit2);
    QTest::keyClick(Form2->Edit2->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(Form2->Edit2->Text(), "");
    // An empty field must not count as zero, which would put the label back to 13:05.
    EXPECT_EQ(Form1->State.MinuteAdjust, 7);
    EXPECT_EQ(Form1->Label1->Caption(), "13:12");

    // The first run has to end through its own menu item and be destroyed before the second
    // starts. The form pointers used after StartClock belong to the new run, so the 7 found there
    // came through the settings and not from live objects.
    Form1->Quit1->Action()->trigger();
    app.reset();
    StartClock();
    EXPECT_EQ(Form2->Edit2->Text(), "7");
    EXPECT_EQ(Form1->Label1->Caption(), "13:12");
}

TEST_F(OptionsPanel, AStoredAdjustmentShowsInFullWhileTypingStopsAtThreeCharacters) {
    ClockState stored;
    // Four and five characters, both longer than the three a user may type, so a field that
    // applied its typing limit to loaded text would show 100 and -12.
    stored.HourAdjust = 1000;
    stored.MinuteAdjust = -1234;
    WriteSettings(stored, DefaultWindow());
    StartClock();
    ShowClock();
    EXPECT_EQ(Form2->Edit1->Text(), "1000");
    EXPECT_EQ(Form2->Edit2->Text(), "-1234");
    // Filling the field at start must not write a shortened value back into the state.
    EXPECT_EQ(Form1->State.HourAdjust, 1000);

    OpenPanel(Form1->Options1, Form2);
    SelectAllByMouse(Form2->Edit1);
    // The selected 1000 is replaced, then 1, 2 and 3 are accepted and 4 and 5 are dropped, which
    // leaves 123 in both the field and the state.
    QTest::keyClicks(Form2->Edit1->Widget(), "12345");
    EXPECT_EQ(Form2->Edit1->Text(), "123");
    EXPECT_EQ(Form1->State.HourAdjust, 123);
}

TEST_F(OptionsPanel, TheDisplaySwitchesChangeTheClockAtOnceAndTheAmPmButtonOfTheClosedAlarmsPanel) {
    SetLocalTime(13, 5, 25); // game 13:05
    StartClock();
    ShowClock();
    OpenPanel(Form1->Options1, Form2);
    // The alarms panel has to be closed here, as the checks on its AM/PM button below are about a
    // panel that is not on screen.
    ASSERT_FALSE(Form3->Visible());

    QTest::mouseClick(Form2->CheckBox2->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(Form2->CheckBox2->Checked());
    EXPECT_EQ(Form1->Label1->Caption(), "1:05 PM");
    EXPECT_EQ(app->Title(), "1:05 PM");
    EXPECT_TRUE(Form3->ButtonAMPM->Enabled());

    QTest::mouseClick(Form2->CheckBox1->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    // The swap moves the time by twelve hours: 13:05 becomes 1:05, and the suffix turns from PM to
    // AM with it.
    EXPECT_EQ(Form1->Label1->Caption(), "1:05 AM");

    QTest::mouseClick(Form2->CheckBox2->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    // With the suffix off the swap still holds, so the label reads 1:05 and not 13:05.
    EXPECT_EQ(Form1->Label1->Caption(), "1:05");
    EXPECT_FALSE(Form3->ButtonAMPM->Enabled());
    // The live switches are the boxes; Flags keeps its stored copy until close.
    EXPECT_EQ(Form1->State.Flags, ClockState::DefaultFlags);
}

TEST_F(OptionsPanel, AnAdjustmentOntoAnAlarmMinuteSoundsItAtOnce) {
    ClockState stored;
    stored.HourlySound = "/sounds/gong.wav";
    WriteSettings(stored, DefaultWindow());
    SetGameMinute(12 * 60 + 59);
    StartClock();
    ShowClock();
    // Nothing may have sounded before the typing, or the sound found at the end could not be put
    // down to the adjustment.
    ASSERT_TRUE(played.empty());
    OpenPanel(Form1->Options1, Form2);
    SelectAllByMouse(Form2->Edit2);
    QTest::keyClick(Form2->Edit2->Widget(), '1');
    EXPECT_EQ(Form1->Label1->Caption(), "13:00");
    // Typing 1 moves 12:59 to 13:00, a full hour. Comparing the whole list also fails if the sound
    // plays twice.
    EXPECT_EQ(played, std::vector<std::string>{"/sounds/gong.wav"});
}

TEST_F(OptionsPanel, TheTextColourReachesEveryLabelAndCheckBoxButNoEditOrButton) {
    StartClock();
    ShowClock();
    OpenPanel(Form1->Options1, Form2);
    // The three colour bytes all differ, so a mix-up of red and blue would give 0x00563412 and
    // fail the comparison.
    const TColor chosen = 0x00123456;
    // The answer must be queued before the click, because the click is what asks for it. An empty
    // queue afterwards shows that the dialog was really requested.
    answers.QueueColor(chosen);
    QTest::mouseClick(Form2->Button4->Widget(), Qt::LeftButton);
    ASSERT_EQ(answers.Queued(), 0u);

    // The dialog opened on the clock's text colour with the preset colours.
    const auto request = answers.lastColor;
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Color, 0x0000254Au);
    std::vector<TColor> presets(16, 0x00FFFFFF);
    presets[0] = 0x006699CC;
    presets[1] = 0x00003162;
    EXPECT_EQ(request->CustomColors, presets);
    EXPECT_EQ(request->Options, static_cast<TColorDialogOptions>(cdFullOpen | cdAnyColor));

    EXPECT_EQ(Form1->Label1->Font()->Color(), chosen);
    const std::vector<const TControl*> coloured = {
        Form2->Label1, Form2->Label2,    Form2->Label3,    Form2->CheckBox1, Form2->CheckBox2,
        Form3->Label2, Form3->CheckBox1, Form3->CheckBox2, Form3->CheckBox3, Form3->CheckBox4};
    // Both panels have controls with the same names, such as CheckBox1, so the failure message
    // puts the owner's name in front.
    for (const TControl* control : coloured) {
        EXPECT_EQ(control->Font()->Color(), chosen) << control->Owner()->Name() << "." << control->Name();
        EXPECT_EQ(TextColourShown(control), chosen) << control->Owner()->Name() << "." << control->Name();
    }
    const std::vector<const TControl*> untouched = {
        Form2->Edit1,   Form2->Edit2,   Form2->Button3, Form2->Button4, Form3->Edit1,     Form3->Edit2,
        Form3->Button1, Form3->Button2, Form3->Button3, Form3->Button4, Form3->ButtonAMPM};
    for (const TControl* control : untouched)
        EXPECT_EQ(ColorToRGB(control->Font()->Color()), clBlack)
            << control->Owner()->Name() << "." << control->Name();
}

TEST_F(OptionsPanel, TheWindowColourReachesThePanelsAndTheStripButACancelChangesNothing) {
    SetGameMinute(23 * 60); // the strip shows the tombstone
    StartClock();
    ShowClock();
    OpenPanel(Form1->Options1, Form2);

    // An empty optional stands for a cancelled dialog. The check on lastColor proves that the
    // dialog did open, so the unchanged colour is not just the result of a click that missed.
    answers.QueueColor(std::nullopt);
    QTest::mouseClick(Form2->Button3->Widget(), Qt::LeftButton);
    ASSERT_TRUE(answers.lastColor);
    EXPECT_EQ(answers.lastColor->Color, 0x006699CCu);
    EXPECT_EQ(Form2->Color(), 0x006699CCu);

    const TColor chosen = 0x0080C0E0;
    answers.QueueColor(chosen);
    QTest::mouseClick(Form2->Button3->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form1->Label1->Color(), chosen);
    EXPECT_EQ(Form2->Color(), chosen);
    EXPECT_EQ(Form3->Color(), chosen);
    EXPECT_EQ(Form4->Color(), chosen);
    EXPECT_EQ(Form1->Color(), clBtnFace); // hidden under its label

    // As painted: the clock's face, the open panel, the strip beside the
    // tombstone.
    EXPECT_EQ(PixelColor(Form1->Widget()->grab().toImage(), 2, 2), chosen);
    // The point lies below the two buttons, which end at 106 + 17 = 123, so it shows the panel's
    // background and not a control.
    EXPECT_EQ(PixelColor(Form2->Widget()->grab().toImage(), 4, 128), chosen);
    EXPECT_EQ(PixelColor(Form4->Widget()->grab().toImage(), 32, 15), chosen);
    // The check boxes show the panel's colour too.
    EXPECT_EQ(PixelColor(Form2->CheckBox1->Widget()->grab().toImage(), 100, 8), chosen);

    // The next start shows it everywhere again.
    Form1->Quit1->Action()->trigger();
    app.reset();
    StartClock();
    EXPECT_EQ(Form2->Color(), chosen);
    EXPECT_EQ(Form3->Color(), chosen);
    EXPECT_EQ(Form4->Color(), chosen);
}

// Menu choices in a row, and which panel is open after each.
struct MenuStep {
    const char* item;
    bool optionsOpen;
    bool alarmsOpen;
};

TEST_F(OptionsPanel, TheMenuOpensOnePanelAtATimeAndItsCheckMarksFollow) {
    StartClock();
    ShowClock();
    // The steps cover opening from nothing, swapping in both directions, and closing a panel by
    // choosing its own item again.
    const MenuStep steps[] = {
        {"Options1", true, false}, {"Alarms1", false, true},  {"Alarms1", false, false},
        {"Alarms1", false, true},  {"Options1", true, false}, {"Options1", false, false},
    };
    int step = 0;
    for (const MenuStep& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++step) + ": " + s.item);
        // The cast is unchecked, so each name in the table must belong to a menu item; the
        // assertion after it only catches a name that is not found.
        auto* item = static_cast<TMenuItem*>(Form1->FindComponent(s.item));
        ASSERT_NE(item, nullptr);
        item->Action()->trigger();
        EXPECT_EQ(Form2->Visible(), s.optionsOpen);
        EXPECT_EQ(Form3->Visible(), s.alarmsOpen);
        EXPECT_EQ(Form1->Options1->Checked(), s.optionsOpen);
        EXPECT_EQ(Form1->Alarms1->Checked(), s.alarmsOpen);
        // The Qt action keeps a check mark of its own beside the menu item's Checked(), and the
        // two must agree after each step.
        EXPECT_EQ(Form1->Options1->Action()->isChecked(), s.optionsOpen);
        EXPECT_EQ(Form1->Alarms1->Action()->isChecked(), s.alarmsOpen);
    }
}

TEST_F(OptionsPanel, ARightClickOnThePanelOpensTheClocksMenu) {
    StartClock();
    ShowClock();
    OpenPanel(Form1->Options1, Form2);
    QTest::mouseClick(Form2->Widget(), Qt::RightButton, {}, QPoint(5, 128));
    QMenu* menu = Form1->PopupMenu1->Menu();
    // The menu must be on screen before the next click, which aims at the centre of an entry in
    // the menu's own coordinates.
    ASSERT_TRUE(WaitFor([menu] { return menu->isVisible(); }));
    // Choosing Alarms there swaps the panels.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Form1->Alarms1->Action()).center());
    ASSERT_TRUE(WaitFor([] { return Form3->Visible(); }));
    EXPECT_FALSE(Form2->Visible());
}

TEST_F(OptionsPanel, ControlsStandWhereTheFormDescriptionPutsThem) {
    StartClock();
    struct Place {
        const TControl* control;
        int left, top, width, height;
    };
    const Place places[] = {
        {Form2->Label1, 18, 4, 93, 13},      {Form2->Label2, 63, 21, 6, 20},
        {Form2->Label3, 49, 89, 30, 13},     {Form2->Edit1, 32, 20, 28, 21},
        {Form2->Edit2, 72, 20, 28, 21},      {Form2->CheckBox1, 16, 46, 109, 17},
        {Form2->CheckBox2, 16, 62, 109, 17}, {Form2->Button3, 14, 106, 49, 17},
        {Form2->Button4, 66, 106, 49, 17},   {Form2->Shape1, 0, 0, 128, 134},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->Name());
        EXPECT_EQ(p.control->Widget()->geometry(), QRect(p.left, p.top, p.width, p.height));
        EXPECT_EQ(p.control->Widget()->objectName().toStdString(), p.control->Name());
    }
    EXPECT_EQ(Form2->Width(), 128);
    EXPECT_EQ(Form2->Height(), 134);
    // Tab order: hours, minutes, the two switches, the two colour buttons.
    QWidget* expected[] = {Form2->Edit1->Widget(),     Form2->Edit2->Widget(),   Form2->CheckBox1->Widget(),
                           Form2->CheckBox2->Widget(), Form2->Button3->Widget(), Form2->Button4->Widget()};
    // Six controls make five pairs, so the loop stops one short of the end. The chain also holds
    // widgets that take no focus, so each control must follow the one before it directly, with no
    // label in between.
    for (int i = 0; i + 1 < 6; ++i)
        EXPECT_EQ(expected[i]->nextInFocusChain(), expected[i + 1]) << i;
    EXPECT_EQ(Form2->Label1->Font()->Style(), static_cast<TFontStyles>(fsBold));
    // A negative height follows the VCL convention: it gives the character height, here 16 pixels,
    // without the internal leading.
    EXPECT_EQ(Form2->Label2->Font()->Height(), -16);
    EXPECT_EQ(Form2->CheckBox1->Caption(), "Swap Day/Night");
    EXPECT_EQ(Form2->CheckBox2->Caption(), "AM/PM display");
}

} // namespace
