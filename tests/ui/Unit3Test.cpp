// The alarms panel: the custom alarm's time entry in both display modes, the
// key filter, tidying on leaving a field, the AM/PM button, the Sound
// buttons, and what closing saves of both panels.

#include "ClockFixture.h"

#include "DosPath.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include <filesystem>

namespace {

// Times in these tests are minutes since midnight, so 1410 is 23:30. The helper sets only the
// display mode and leaves the PM flag alone, so a case that expects that flag shows the panel
// working it out from the time.
class AlarmsPanel : public ClockFixture {
protected:
    // Starts the clock from a settings file that holds this custom alarm time.
    void StartWithAlarmTime(std::int32_t time, bool twelveHour = false) {
        ClockState stored;
        stored.CustomAlarmTime = time;
        if (twelveHour)
            stored.Flags |= ClockState::AmPmDisplay;
        // The settings must be on disk before StartClock, which takes its state from them.
        WriteSettings(stored, DefaultWindow());
        StartClock();
        ShowClock();
    }
};

// Gives the field the focus with a click and selects its text with the
// keyboard, as a user about to type over it. (Ctrl+A is a typed character
// that the time fields' key filter swallows.)
void SelectAllByMouse(TEdit* edit) {
    QTest::mouseClick(edit->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    // End comes first because Shift+Home selects from the cursor back to the start. From wherever
    // the click put the cursor, it might catch only part of the text.
    QTest::keyClick(edit->Widget(), Qt::Key_End);
    QTest::keyClick(edit->Widget(), Qt::Key_Home, Qt::ShiftModifier);
}

// One stored time and display mode, with what the opened panel must show for it. The hour is
// written without a leading zero and the minute with one, so 5 becomes "0" and "05".
struct OpenCase {
    const char* name;
    std::int32_t stored;
    bool twelveHour;
    const char* hour;
    const char* minute;
    const char* caption;
    bool pmAfter;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// OpenCase. A failure then prints the case's name instead of the raw bytes of the struct.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class OpeningTheAlarmsPanel : public AlarmsPanel, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpeningTheAlarmsPanel, FillsTheEntryAndKeepsTheStoredTime) {
    const OpenCase& c = GetParam();
    StartWithAlarmTime(c.stored, c.twelveHour);
    // The fields stay empty until the panel is first shown.
    EXPECT_EQ(Form3->Edit1->Text(), "");

    OpenPanel(Form1->Alarms1, Form3);
    EXPECT_EQ(Form3->Edit1->Text(), c.hour);
    EXPECT_EQ(Form3->Label2->Caption(), ":");
    EXPECT_EQ(Form3->Edit2->Text(), c.minute);
    EXPECT_EQ(Form3->ButtonAMPM->Caption(), c.caption);
    // The button is usable only in 12-hour display. In the 24-hour cases it keeps the caption
    // "AM", even for 23:30.
    EXPECT_EQ(Form3->ButtonAMPM->Enabled(), c.twelveHour);
    // Filling the hour and the minute from code must not be taken for typing that stores a new
    // time.
    EXPECT_EQ(Form1->State.CustomAlarmTime, c.stored);
    // The flag follows the time only in 12-hour display: 1410 sets it there, while the same 1410
    // in 24-hour display leaves it off.
    EXPECT_EQ(Form1->State.HasFlag(ClockState::CustomAlarmPm), c.pmAfter);
    EXPECT_TRUE(Form1->Alarms1->Checked());
}

// The outer param is GoogleTest's info object and the inner one is the OpenCase. Names become part
// of the test name, so they may hold only letters, digits and underscores and must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Modes, OpeningTheAlarmsPanel,
                         ::testing::Values(OpenCase{"TwentyFourHour_2330", 1410, false, "23", "30", "AM",
                                                    false},
                                           OpenCase{"TwelveHour_1130PM", 1410, true, "11", "30", "PM", true},
                                           OpenCase{"TwelveHour_Midnight", 0, true, "12", "00", "AM", false},
                                           OpenCase{"TwelveHour_Noon", 720, true, "12", "00", "PM", true},
                                           OpenCase{"TwentyFourHour_0005", 5, false, "0", "05", "AM", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AlarmsPanel, LettersAndSignsTypedIntoATimeFieldDoNothing) {
    StartWithAlarmTime(1410);
    OpenPanel(Form1->Alarms1, Form3);

    for (TEdit* field : {Form3->Edit1, Form3->Edit2}) {
        SCOPED_TRACE(field->Name());
        const std::string before = field->Text();
        // With the whole text selected, an accepted character would replace it. Unchanged text
        // therefore shows that the key filter refused the character, and not that the
        // two-character limit stopped it.
        SelectAllByMouse(field);
        QTest::keyClicks(field->Widget(), "a-+ x.$");
        EXPECT_EQ(field->Text(), before);
        EXPECT_EQ(Form1->State.CustomAlarmTime, 1410);
    }
    // Digits pass, at most two, and each one stores a time.
    SelectAllByMouse(Form3->Edit1);
    // The 7 replaces the selected "23" while the minute field still holds "30", which gives 450.
    QTest::keyClicks(Form3->Edit1->Widget(), "7");
    EXPECT_EQ(Form1->State.CustomAlarmTime, 7 * 60 + 30);
    // The 1 is added after the 7 and fills the field, so the 9 is refused. Only the stored hour is
    // limited to 23 at this point; the field goes on showing "71".
    QTest::keyClicks(Form3->Edit1->Widget(), "19");
    EXPECT_EQ(Form3->Edit1->Text(), "71");
    EXPECT_EQ(Form1->State.CustomAlarmTime, 23 * 60 + 30); // 71 is held to 23
    QTest::keyClick(Form3->Edit1->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(Form3->Edit1->Text(), "7");
}

// The time fields keep their two-character limit as the class library's
// edits do: a click only places the cursor, so digits typed into a full field
// are refused, each with the desktop's beep; Tab selects the whole text, which
// typing replaces.
struct EntryKeysCase {
    const char* name;
    std::int32_t stored;
    // Chooses the field under test: Edit2 for the minute when true, Edit1 for the hour when false.
    bool minuteField;
    bool enterByTab; // else by a click
    const char* typed;
    // The field's text after typing, before the field is left. It can therefore still be an
    // untidied "01".
    const char* shown;
    int beeps;
    std::int32_t storedAfter;
};

void PrintTo(const EntryKeysCase& c, std::ostream* os) {
    *os << c.name;
}

class TypingIntoATimeField : public AlarmsPanel, public ::testing::WithParamInterface<EntryKeysCase> {};

TEST_P(TypingIntoATimeField, KeepsTwoCharactersAndBeepsForEachRefusedDigit) {
    const EntryKeysCase& c = GetParam();
    StartWithAlarmTime(c.stored);
    int beeps = 0;
    // The hook is set before the panel opens, so a beep caused by opening it or by moving the
    // focus would be counted too and fail the case.
    app->OnBeep = [&](TObject*) { ++beeps; };
    OpenPanel(Form1->Alarms1, Form3);
    TEdit* field = c.minuteField ? Form3->Edit2 : Form3->Edit1;
    if (c.enterByTab) {
        // CheckBox4 stands just before the hour field in the tab order, so one Tab reaches the
        // hour and a second one the minute. Setting the focus on the field directly would not go
        // through the keyboard entry that selects the text.
        Form3->CheckBox4->SetFocus();
        QTest::keyClick(Form3->CheckBox4->Widget(), Qt::Key_Tab);
        if (c.minuteField)
            QTest::keyClick(Form3->Edit1->Widget(), Qt::Key_Tab);
    } else {
        // The point lies near the right edge of the 25-pixel field, beyond a short text, so the
        // cursor lands after it. That is why typing 1 into "0" gives "01" and not "10".
        QTest::mouseClick(field->Widget(), Qt::LeftButton, {}, QPoint(20, 10));
    }
    ASSERT_TRUE(field->Focused());
    QTest::keyClicks(field->Widget(), c.typed);
    EXPECT_EQ(field->Text(), c.shown);
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_EQ(Form1->State.CustomAlarmTime, c.storedAfter);
}

// Clicked, "00" is already full, so 3 and 0 are both refused with two beeps. Clicked, "0" has room
// for the 1, which makes "01" and stores 60, and then refuses the 3 with one beep. Entered by Tab,
// the old text is selected and gives way to both digits, with no beep.
INSTANTIATE_TEST_SUITE_P(
    Entries, TypingIntoATimeField,
    ::testing::Values(
        EntryKeysCase{"ClickIntoMinute00AndType30", 23 * 60, true, false, "30", "00", 2, 23 * 60},
        EntryKeysCase{"ClickIntoHour0AndType13", 0, false, false, "13", "01", 1, 60},
        EntryKeysCase{"TabIntoMinute00AndType30", 23 * 60, true, true, "30", "30", 0, 23 * 60 + 30},
        EntryKeysCase{"TabIntoHour0AndType13", 0, false, true, "13", "13", 0, 13 * 60}),
    [](const auto& param) { return std::string(param.param.name); });

// Here written is the text the clock itself puts into the emptied hour field when the focus leaves
// it, and storedAfter is the time that results with the minute unchanged.
struct LeaveCase {
    const char* name;
    std::int32_t stored;
    bool twelveHour;
    const char* written;
    std::int32_t storedAfter;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeavingAnEmptiedHourField : public AlarmsPanel, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingAnEmptiedHourField, WritesTheTidiedHourAndStoresIt) {
    const LeaveCase& c = GetParam();
    StartWithAlarmTime(c.stored, c.twelveHour);
    OpenPanel(Form1->Alarms1, Form3);

    SelectAllByMouse(Form3->Edit1);
    QTest::keyClick(Form3->Edit1->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(Form3->Edit1->Text(), "");
    EXPECT_EQ(Form1->State.CustomAlarmTime, c.stored); // nothing converts yet

    // Losing the focus is what triggers the tidying, so the Tab is the step under test. The focus
    // must also arrive at the minute field, the next one in the tab order.
    QTest::keyClick(Form3->Edit1->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(Form3->Edit2->Focused());
    EXPECT_EQ(Form3->Edit1->Text(), c.written);
    EXPECT_EQ(Form1->State.CustomAlarmTime, c.storedAfter);
}

// An emptied hour becomes the first hour of its half-day or day. 90 is 1:30 AM and turns into
// 12:30 AM, which is 30. 810 is 1:30 PM and turns into 12:30 PM, which is 750. In 24-hour display
// 450 is 7:30 and turns into 0:30, again 30.
INSTANTIATE_TEST_SUITE_P(Modes, LeavingAnEmptiedHourField,
                         ::testing::Values(LeaveCase{"TwelveHourAm", 90, true, "12", 30},
                                           LeaveCase{"TwelveHourPm", 810, true, "12", 750},
                                           LeaveCase{"TwentyFourHour", 450, false, "0", 30}),
                         [](const auto& param) { return std::string(param.param.name); });

// Starts at 7:30. A single 5 already stores 7:05, which is 425, so the tidying only adds the zero
// and the time stays. Typing 99 ends as 59 once the field is left, and 7:59 is 479.
TEST_F(AlarmsPanel, LeavingTheMinuteFieldTidiesIt) {
    StartWithAlarmTime(450);
    OpenPanel(Form1->Alarms1, Form3);
    SelectAllByMouse(Form3->Edit2);
    QTest::keyClicks(Form3->Edit2->Widget(), "5");
    EXPECT_EQ(Form1->State.CustomAlarmTime, 425);
    QTest::keyClick(Form3->Edit2->Widget(), Qt::Key_Tab);
    EXPECT_EQ(Form3->Edit2->Text(), "05");
    EXPECT_EQ(Form1->State.CustomAlarmTime, 425);

    SelectAllByMouse(Form3->Edit2);
    QTest::keyClicks(Form3->Edit2->Widget(), "99");
    QTest::keyClick(Form3->Edit2->Widget(), Qt::Key_Tab);
    EXPECT_EQ(Form3->Edit2->Text(), "59");
    EXPECT_EQ(Form1->State.CustomAlarmTime, 479);
}

// 690 plus 720 is 1410, and the second press takes the 720 off again. The digits in the fields
// stay "11" and "30" throughout, because only the half of the day changes.
TEST_F(AlarmsPanel, TheAmPmButtonMovesTheStoredTimeByTwelveHours) {
    StartWithAlarmTime(690, true); // 11:30 AM
    OpenPanel(Form1->Alarms1, Form3);
    ASSERT_EQ(Form3->ButtonAMPM->Caption(), "AM");

    QTest::mouseClick(Form3->ButtonAMPM->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form3->ButtonAMPM->Caption(), "PM");
    EXPECT_EQ(Form1->State.CustomAlarmTime, 1410);
    EXPECT_TRUE(Form1->State.HasFlag(ClockState::CustomAlarmPm));
    QTest::mouseClick(Form3->ButtonAMPM->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form3->ButtonAMPM->Caption(), "AM");
    EXPECT_EQ(Form3->Edit1->Text(), "11");
    EXPECT_EQ(Form3->Edit2->Text(), "30");
    EXPECT_EQ(Form1->State.CustomAlarmTime, 690);

    // An emptied minute field leaves the time as it was; pressing the button
    // takes the focus from the field, which tidies it to "00" first, and then
    // moves 11:00 AM to 11:00 PM.
    SelectAllByMouse(Form3->Edit2);
    QTest::keyClick(Form3->Edit2->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(Form1->State.CustomAlarmTime, 690);
    QTest::mouseClick(Form3->ButtonAMPM->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form3->Edit2->Text(), "00");
    EXPECT_EQ(Form3->ButtonAMPM->Caption(), "PM");
    EXPECT_TRUE(Form1->State.HasFlag(ClockState::CustomAlarmPm));
    EXPECT_EQ(Form1->State.CustomAlarmTime, 23 * 60);
}

TEST_F(AlarmsPanel, InTwentyFourHourDisplayTheAmPmButtonCannotBePressed) {
    // This test writes no settings of its own. The checks below show what it then starts with:
    // 24-hour display and the custom alarm switched off.
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);
    ASSERT_FALSE(Form3->ButtonAMPM->Enabled());
    // Qt does not act on mouse clicks for a disabled widget, so neither the caption nor the flag
    // may change.
    QTest::mouseClick(Form3->ButtonAMPM->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form3->ButtonAMPM->Caption(), "AM");
    EXPECT_FALSE(Form1->State.HasFlag(ClockState::CustomAlarmPm));
    // The time fields and the custom alarm's sound stay usable with the
    // alarm switched off.
    EXPECT_FALSE(Form3->CheckBox4->Checked());
    EXPECT_TRUE(Form3->Edit1->Enabled());
    EXPECT_TRUE(Form3->Button4->Enabled());
}

// A Wine prefix whose drive D: holds Sounds/bell.wav.
class SoundButtons : public ClockFixture {
protected:
    // The base SetUp must run first, since the folder and the prefix path used here belong to
    // ClockFixture.
    void SetUp() override {
        ClockFixture::SetUp();
        namespace fs = std::filesystem;
        driveD = folder.filePath("drive_d").toStdString();
        fs::create_directories(driveD + "/Sounds");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test looks for it. Four bytes are enough, because these tests need the file to exist
        // and check sounds by the recorded paths.
        std::ofstream(driveD + "/Sounds/bell.wav") << "RIFF";
        // The link's parent folder must exist before the link can be made. Wine finds a drive
        // through a link named after its letter in dosdevices, so D:\Sounds leads to the Sounds
        // folder under driveD.
        fs::create_directories(wineprefix + "/dosdevices");
        fs::create_directory_symlink(driveD, wineprefix + "/dosdevices/d:");
    }
    // The native path of the folder behind D:. Tests build native file names from it to set
    // against the DOS spelling of the same file.
    std::string driveD;
};

TEST_F(SoundButtons, ADosPathOpensTheDialogOnItsFileAndFolderAndCancelKeepsTheSlot) {
    ClockState stored;
    stored.GraveyardSound = "D:\\Sounds\\bell.wav";
    WriteSettings(stored, DefaultWindow());
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);

    // An answer without a value stands for a cancelled dialog. It has to be queued before the
    // click, because the click opens the dialog and uses the answer up.
    answers.QueueFile(std::nullopt);
    QTest::mouseClick(Form3->Button2->Widget(), Qt::LeftButton);
    // An empty queue shows that the dialog really was opened. Without this the checks below could
    // pass or fail on a dialog nobody asked for.
    ASSERT_EQ(answers.Queued(), 0u);
    // The dialog object keeps the DOS spelling, while the request that reaches the desktop,
    // checked further down, carries the folder mapped to a native path and the bare file name.
    EXPECT_EQ(Form3->OpenDialog1->FileName(), "D:\\Sounds\\bell.wav");
    EXPECT_EQ(Form3->OpenDialog1->InitialDir(), "D:\\Sounds");
    EXPECT_EQ(Form3->OpenDialog1->Filter(), "Wave files (*.wav)|*.WAV|All files (*.*)|*.*");
    EXPECT_TRUE(Form3->OpenDialog1->Options() & ofFileMustExist);
    EXPECT_TRUE(Form3->OpenDialog1->Options() & ofHideReadOnly);
    EXPECT_TRUE(Form3->OpenDialog1->Options() & ofEnableSizing);

    const auto request = answers.lastFile;
    ASSERT_TRUE(request);
    // The mapped path may run through the dosdevices link, so both sides are resolved to their
    // real location before they are compared. Qt returns an empty string for a path that does not
    // exist, so the comparison means something only because SetUp created the folder.
    EXPECT_EQ(QFileInfo(QString::fromStdString(request->Directory)).canonicalFilePath(),
              QFileInfo(QString::fromStdString(driveD + "/Sounds")).canonicalFilePath());
    EXPECT_EQ(request->SelectedFile, "bell.wav");
    // Filter entries count from 1, so this is the "Wave files" pair.
    EXPECT_EQ(request->FilterIndex, 1);
    EXPECT_TRUE(request->FileMustExist);
    EXPECT_EQ(Form1->State.GraveyardSound, "D:\\Sounds\\bell.wav");
}

TEST_F(SoundButtons, EachSoundButtonReplacesItsOwnSlot) {
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);
    const struct {
        TButton* button;
        AlarmSlot slot;
    } buttons[] = {{Form3->Button1, AlarmSlot::Hourly},
                   {Form3->Button2, AlarmSlot::Graveyard},
                   {Form3->Button3, AlarmSlot::Node},
                   {Form3->Button4, AlarmSlot::Custom}};
    int n = 0;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->Name());
        // Each button gets a file name of its own, so a sound that lands in the wrong slot cannot
        // pass for the right one.
        const std::string chosen = folder.filePath("sound" + QString::number(++n) + ".wav").toStdString();
        // Also catches an earlier button that wrote into this slot, since every slot must still be
        // empty when its turn comes.
        ASSERT_FALSE(Form1->State.Sound(b.slot));
        answers.QueueFile(chosen);
        QTest::mouseClick(b.button->Widget(), Qt::LeftButton);
        ASSERT_EQ(answers.Queued(), 0u);
        EXPECT_EQ(Form1->State.Sound(b.slot), chosen);
    }
    // An empty slot opened the dialog with an empty file name; the folder is
    // that of the last use.
    EXPECT_EQ(Form3->OpenDialog1->FileName(), folder.filePath("sound4.wav").toStdString());
}

TEST_F(SoundButtons, AnEmptySlotOpensTheDialogInTheFolderOfItsLastUse) {
    ClockState stored;
    stored.HourlySound = "D:\\Sounds\\bell.wav";
    WriteSettings(stored, DefaultWindow());
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);

    answers.QueueFile(std::nullopt);
    QTest::mouseClick(Form3->Button4->Widget(), Qt::LeftButton);
    ASSERT_TRUE(answers.lastFile);
    EXPECT_EQ(answers.lastFile->Directory, home) << "before its first use, the home folder";
    EXPECT_EQ(answers.lastFile->SelectedFile, "");

    answers.QueueFile(std::nullopt);
    // The bell's slot holds a DOS path, so this opens the dialog in D:\Sounds. Although it is
    // cancelled, it counts as the last use: the empty custom slot then opens in the same folder,
    // but with its file name cleared.
    QTest::mouseClick(Form3->Button1->Widget(), Qt::LeftButton);
    answers.QueueFile(std::nullopt);
    QTest::mouseClick(Form3->Button4->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form3->OpenDialog1->FileName(), "");
    EXPECT_EQ(Form3->OpenDialog1->InitialDir(), "D:\\Sounds");
    EXPECT_EQ(QFileInfo(QString::fromStdString(answers.lastFile->Directory)).canonicalFilePath(),
              QFileInfo(QString::fromStdString(driveD + "/Sounds")).canonicalFilePath());
    EXPECT_FALSE(Form1->State.CustomSound);
}

TEST_F(SoundButtons, ClosingSavesEverySwitchTheAdjustmentTheTimeAndTheSoundsForTheNextStart) {
    StartClock();
    ShowClock();

    OpenPanel(Form1->Options1, Form2);
    SelectAllByMouse(Form2->Edit1);
    // The adjustment fields accept a minus sign, unlike the time fields of the alarms panel.
    QTest::keyClicks(Form2->Edit1->Widget(), "-3");
    SelectAllByMouse(Form2->Edit2);
    QTest::keyClicks(Form2->Edit2->Widget(), "25");
    // Switches to 12-hour display. This has to come before the alarms panel is used, because its
    // AM/PM button can be pressed only in that mode.
    QTest::mouseClick(Form2->CheckBox2->Widget(), Qt::LeftButton, {}, QPoint(6, 8));

    OpenPanel(Form1->Alarms1, Form3);
    // One click each turns the graveyard alarm off and the custom alarm on, so the saved flags
    // show a change in both directions. The point lies at the left end of the control, halfway
    // down its 17 pixels.
    for (TCheckBox* box : {Form3->CheckBox2, Form3->CheckBox4})
        QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    SelectAllByMouse(Form3->Edit1);
    QTest::keyClicks(Form3->Edit1->Widget(), "9");
    SelectAllByMouse(Form3->Edit2);
    QTest::keyClicks(Form3->Edit2->Widget(), "45");
    QTest::mouseClick(Form3->ButtonAMPM->Widget(), Qt::LeftButton); // 9:45 AM becomes PM
    ASSERT_EQ(Form1->State.CustomAlarmTime, 21 * 60 + 45);
    // The node gets the native spelling and the custom alarm the DOS spelling of the same file.
    // Both must be saved exactly as chosen, without being translated into each other.
    const std::string bell = driveD + "/Sounds/bell.wav";
    answers.QueueFile(bell);
    QTest::mouseClick(Form3->Button3->Widget(), Qt::LeftButton);
    answers.QueueFile("D:\\Sounds\\bell.wav");
    QTest::mouseClick(Form3->Button4->Widget(), Qt::LeftButton);

    Form1->Quit1->Action()->trigger();
    const auto saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    // The flags below are compared as literal bits, so renumbering them in ClockState fails here
    // even if their names stay the same. Such a change would misread settings that were saved
    // earlier.
    EXPECT_EQ(saved->state.HourAdjust, -3);
    EXPECT_EQ(saved->state.MinuteAdjust, 25);
    EXPECT_EQ(saved->state.CustomAlarmTime, 21 * 60 + 45);
    // 12-hour display, bell and node on, graveyard off, custom on, PM.
    EXPECT_EQ(saved->state.Flags, 0x02 | 0x04 | 0x10 | 0x20 | 0x40);
    EXPECT_FALSE(saved->state.HourlySound);
    EXPECT_FALSE(saved->state.GraveyardSound);
    EXPECT_EQ(saved->state.NodeSound, bell);
    EXPECT_EQ(saved->state.CustomSound, "D:\\Sounds\\bell.wav");

    // Dropping the first instance before the second start makes sure that what follows comes from
    // the saved file and not from state left in memory.
    app.reset();
    StartClock();
    ShowClock();
    // The adjustment fields and the switches are filled at the start and can be read with the
    // panels closed. The alarm time is written into its fields only when the panel is first shown,
    // so it is checked after OpenPanel.
    EXPECT_EQ(Form2->Edit1->Text(), "-3");
    EXPECT_EQ(Form2->Edit2->Text(), "25");
    EXPECT_FALSE(Form2->CheckBox1->Checked());
    EXPECT_TRUE(Form2->CheckBox2->Checked());
    EXPECT_TRUE(Form3->CheckBox1->Checked());
    EXPECT_FALSE(Form3->CheckBox2->Checked());
    EXPECT_TRUE(Form3->CheckBox3->Checked());
    EXPECT_TRUE(Form3->CheckBox4->Checked());
    EXPECT_EQ(Form1->State.NodeSound, bell);
    EXPECT_EQ(Form1->State.CustomSound, "D:\\Sounds\\bell.wav");
    OpenPanel(Form1->Alarms1, Form3);
    EXPECT_EQ(Form3->Edit1->Text(), "9");
    EXPECT_EQ(Form3->Edit2->Text(), "45");
    EXPECT_EQ(Form3->ButtonAMPM->Caption(), "PM");
    EXPECT_TRUE(Form3->ButtonAMPM->Enabled());
}

const std::string NoSound = "No sound: this alarm stays silent";

// The tooltip a player sees when resting the pointer on the control.
std::string ShownTooltip(TControl* control) {
    QWidget* widget = control->Widget();
    const QPoint at(5, 5);
    // The help event is what Qt sends when the pointer rests on a widget. Sending it directly
    // avoids the hover delay, and sendEvent returns only after the widget has handled it.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    // The text "(none)" sets a control that shows no tooltip apart from one whose text is wrong.
    const std::string shown = QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string("(none)");
    QToolTip::hideText();
    return shown;
}

TEST_F(SoundButtons, EachSoundButtonsTooltipNamesItsFileOrSaysTheAlarmIsSilent) {
    const std::string native = driveD + "/Sounds/bell.wav";
    ClockState stored;
    stored.HourlySound = "D:\\Sounds\\bell.wav";
    stored.GraveyardSound = native;
    WriteSettings(stored, DefaultWindow());
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);

    // A DOS path means something only within a prefix, so its tooltip names that prefix on a
    // second line. A native path stands alone.
    const std::pair<TButton*, std::string> expected[] = {
        {Form3->Button1, "D:\\Sounds\\bell.wav\nWine prefix: " + wineprefix},
        {Form3->Button2, native},
        {Form3->Button3, NoSound},
        {Form3->Button4, NoSound},
    };
    for (const auto& [button, tooltip] : expected)
        EXPECT_EQ(ShownTooltip(button), tooltip) << button->Name();

    // A file chosen shows at once; a cancelled dialog changes nothing.
    answers.QueueFile(native);
    QTest::mouseClick(Form3->Button3->Widget(), Qt::LeftButton);
    EXPECT_EQ(ShownTooltip(Form3->Button3), native);
    answers.QueueFile(std::nullopt);
    QTest::mouseClick(Form3->Button4->Widget(), Qt::LeftButton);
    EXPECT_EQ(ShownTooltip(Form3->Button4), NoSound);
}

TEST_F(SoundButtons, APlayButtonPlaysItsAlarmsSoundAtOnceWhateverTheSwitch) {
    const std::string native = driveD + "/Sounds/bell.wav";
    ClockState stored;
    stored.HourlySound = "D:\\Sounds\\bell.wav";
    stored.CustomSound = native; // the custom alarm is off
    WriteSettings(stored, DefaultWindow());
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);
    // Drops whatever sounded during the start, so the list below holds only what the Play buttons
    // cause.
    played.clear();

    // Button 4 is pressed before button 1, so the recorded order also shows that each button plays
    // its own alarm's sound. The bell's path is recorded in its DOS spelling, as it is stored.
    QTest::mouseClick(Form3->ButtonPlay4->Widget(), Qt::LeftButton);
    QTest::mouseClick(Form3->ButtonPlay1->Widget(), Qt::LeftButton);
    EXPECT_EQ(played, (std::vector<std::string>{native, "D:\\Sounds\\bell.wav"}));

    // Nothing to play: the button cannot be pressed.
    EXPECT_FALSE(Form3->ButtonPlay2->Enabled());
    QTest::mouseClick(Form3->ButtonPlay2->Widget(), Qt::LeftButton);
    EXPECT_EQ(played.size(), 2u);
    answers.QueueFile(native);
    // Choosing a sound enables the Play button beside it at once, without reopening the panel.
    QTest::mouseClick(Form3->Button2->Widget(), Qt::LeftButton);
    EXPECT_TRUE(Form3->ButtonPlay2->Enabled());
    QTest::mouseClick(Form3->ButtonPlay2->Widget(), Qt::LeftButton);
    EXPECT_EQ(played.back(), native);
    EXPECT_EQ(played.size(), 3u);
    // Hearing a sound changes nothing of the alarms.
    EXPECT_FALSE(Form1->State.HourlyRung);
    EXPECT_FALSE(Form3->CheckBox4->Checked());
}

TEST_F(SoundButtons, ASwitchedOnAlarmWithoutASoundIsMarkedSilent) {
    ClockState stored; // hourly bell, graveyard and node on; custom off
    stored.HourlySound = "D:\\Sounds\\bell.wav";
    WriteSettings(stored, DefaultWindow());
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);
    // Gives one character for each alarm, in the order bell, graveyard, node, custom: S where the
    // mark shows, a dash where it does not. A Qt widget counts as visible only while its parents
    // are shown, so this is useful only with the panel open.
    const auto marks = [] {
        std::string shown;
        for (TLabel* mark :
             {Form3->LabelSilent1, Form3->LabelSilent2, Form3->LabelSilent3, Form3->LabelSilent4})
            shown += mark->Widget()->isVisible() ? "S" : "-";
        return shown;
    };
    // The bell is on but has a sound, and the custom alarm has none but is off. Only the graveyard
    // alarm and the node are both on and without a sound.
    EXPECT_EQ(marks(), "-SS-");
    EXPECT_EQ(Form3->LabelSilent2->Caption(), "silent");
    EXPECT_EQ(Form3->LabelSilent2->Font()->Color(), Form1->Label1->Font()->Color());

    // Each step changes one half of the condition. Switching the custom alarm on adds its mark,
    // switching the node off removes the node's, and giving the graveyard alarm a sound removes
    // that one. The bell had a sound all along, so switching it off changes nothing.
    QTest::mouseClick(Form3->CheckBox4->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(marks(), "-SSS");
    QTest::mouseClick(Form3->CheckBox3->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(marks(), "-S-S");
    answers.QueueFile(driveD + "/Sounds/bell.wav");
    QTest::mouseClick(Form3->Button2->Widget(), Qt::LeftButton);
    EXPECT_EQ(marks(), "---S");
    QTest::mouseClick(Form3->CheckBox1->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(marks(), "---S");

    // Closed and opened again, the marks are as they were left.
    Form1->Alarms1->Action()->trigger();
    EXPECT_FALSE(Form3->Visible());
    OpenPanel(Form1->Alarms1, Form3);
    EXPECT_EQ(marks(), "---S");
}

TEST_F(SoundButtons, AFilePickedInsideAWinePrefixLeadsTheDosPathsThereFromThenOn) {
    namespace fs = std::filesystem;
    // The drive is C: here, so which file this means depends on the prefix in use. The one set up
    // by the fixture has no such file.
    const std::string gong = "C:\\Games\\Talvoran\\resource\\gong.wav";
    ClockState stored;
    stored.HourlySound = gong;
    WriteSettings(stored, DefaultWindow());
    const std::string game = home + "/Games/talvoran";
    MakeGamePrefix(game);
    const std::string other = home + "/Games/other";
    MakeGamePrefix(other);
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);
    // $WINEPREFIX names a prefix without the game.
    EXPECT_FALSE(fs::exists(MapDosPath(gong)));

    answers.QueueFile(game + "/drive_c/Games/Talvoran/resource/Spell2.wav");
    QTest::mouseClick(Form3->Button3->Widget(), Qt::LeftButton);
    // The file was picked for the node, yet the tooltip checked is the bell's: the prefix is
    // shared by all DOS paths, so the bell's sound is now found as well.
    EXPECT_EQ(ShownTooltip(Form3->Button1), gong + "\nWine prefix: " + game);
    EXPECT_TRUE(fs::is_regular_file(MapDosPath(gong)));
    // Once one is remembered, a file from another prefix does not move it.
    answers.QueueFile(other + "/drive_c/Games/Talvoran/resource/Splearn.wav");
    QTest::mouseClick(Form3->Button4->Widget(), Qt::LeftButton);
    EXPECT_EQ(WinePrefix(), game);

    Form1->Quit1->Action()->trigger();
    // The prefix is read back from the preferences, then checked again after a restart, where it
    // must be in effect without any file being picked.
    EXPECT_EQ(LoadPreferences(folder.filePath("TalvoranClock.ini").toStdString()).WinePrefix, game);
    app.reset();
    StartClock();
    EXPECT_EQ(WinePrefix(), game);
    Form1->Quit1->Action()->trigger();
}

TEST_F(AlarmsPanel, ControlsStandWhereTheFormDescriptionPutsThem) {
    StartClock();
    struct Place {
        const TControl* control;
        int left, top, width, height;
        const char* caption;
    };
    const Place places[] = {
        {Form3->CheckBox1, 8, 6, 100, 17, "Hourly bell"},
        {Form3->Button1, 39, 26, 49, 17, "Sound"},
        {Form3->CheckBox2, 8, 46, 100, 17, "Graveyard"},
        {Form3->Button2, 39, 66, 49, 17, "Sound"},
        {Form3->CheckBox3, 8, 86, 100, 17, "Brannoch Node"},
        {Form3->Button3, 39, 106, 49, 17, "Sound"},
        {Form3->CheckBox4, 8, 134, 100, 17, "Custom Alarm"},
        {Form3->Edit1, 17, 156, 25, 21, ""},
        {Form3->Label2, 45, 157, 6, 20, ":"},
        {Form3->Edit2, 53, 156, 25, 21, ""},
        {Form3->ButtonAMPM, 86, 157, 28, 21, "AM"},
        {Form3->Button4, 40, 186, 49, 17, "Sound"},
        // Added beside the Sound buttons.
        {Form3->ButtonPlay1, 90, 26, 17, 17, "\u25B6"},
        {Form3->ButtonPlay2, 90, 66, 17, 17, "\u25B6"},
        {Form3->ButtonPlay3, 90, 106, 17, 17, "\u25B6"},
        {Form3->ButtonPlay4, 91, 186, 17, 17, "\u25B6"},
        {Form3->LabelSilent1, 3, 28, 34, 13, "silent"},
        {Form3->LabelSilent2, 3, 68, 34, 13, "silent"},
        {Form3->LabelSilent3, 3, 108, 34, 13, "silent"},
        {Form3->LabelSilent4, 3, 188, 34, 13, "silent"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->Name());
        // The geometry is relative to the widget's parent, so moving the panel on the screen does
        // not affect it.
        EXPECT_EQ(p.control->Widget()->geometry(), QRect(p.left, p.top, p.width, p.height));
        EXPECT_EQ(p.control->Widget()->objectName().toStdString(), p.control->Name());
    }
    EXPECT_EQ(Form3->Width(), 128);
    EXPECT_EQ(Form3->Height(), 212);
    // Tab order: each switch, then its Sound button; the custom alarm's
    // hour, minute and AM/PM before its Sound button.
    QWidget* expected[] = {
        Form3->CheckBox1->Widget(),  Form3->Button1->Widget(),   Form3->CheckBox2->Widget(),
        Form3->Button2->Widget(),    Form3->CheckBox3->Widget(), Form3->Button3->Widget(),
        Form3->CheckBox4->Widget(),  Form3->Edit1->Widget(),     Form3->Edit2->Widget(),
        Form3->ButtonAMPM->Widget(), Form3->Button4->Widget()};
    // The check is for direct neighbours, and Qt's focus chain also holds widgets that Tab skips,
    // such as labels. A Play button or a "silent" label inserted between two of these widgets
    // would therefore fail it. The bound i + 1 gives ten pairs for the eleven widgets.
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i)
        EXPECT_EQ(expected[i]->nextInFocusChain(), expected[i + 1])
            << expected[i]->objectName().toStdString() << " -> "
            << expected[i]->nextInFocusChain()->objectName().toStdString();
}

} // namespace

// Every control of the panel that the tick reads takes effect at once: the
// clock does not wait for the next game minute to show or sound it.
struct ImmediateCase {
    const char* name;
    // Replaces the whole flags byte, so the alarms that are on by default cannot sound or show in
    // a case that does not name them.
    std::uint8_t flags;
    std::int32_t alarmTime;
    bool customSound;
    // Receives the path to choose and the dialog's answers as arguments, because the cases are
    // built outside the fixture and cannot reach its members.
    std::function<void(const std::string& chosenSound, DialogAnswers& answers)> action;
    // The entry "chosen" is replaced by the real path when the test runs, since the temporary
    // folder is not known while the cases are being built.
    std::vector<std::string> played;
    // The width of Form4 after the change: 35 when the graveyard or the custom alarm ends up on in
    // its time, and 0 in the other cases. The bell alone does not widen it.
    int stripWidth;
};

void PrintTo(const ImmediateCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangingTheAlarms : public SoundButtons, public ::testing::WithParamInterface<ImmediateCase> {};

TEST_P(ChangingTheAlarms, TakesEffectAtOnce) {
    const ImmediateCase& c = GetParam();
    ClockState stored;
    stored.Flags = c.flags;
    stored.CustomAlarmTime = c.alarmTime;
    if (c.customSound)
        stored.CustomSound = "/sounds/custom.wav";
    WriteSettings(stored, DefaultWindow());
    // Set before the start, so the clock's first look at the game time already finds 23:00.
    SetGameMinute(23 * 60); // in the graveyard period, on the hour
    StartClock();
    ShowClock();
    OpenPanel(Form1->Alarms1, Form3);
    // Lets the event loop finish what the start set off. A sound from that would otherwise be
    // credited to the change under test.
    QTest::qWait(20);
    ASSERT_TRUE(played.empty());
    // The next game minute is seconds away: only the change itself can tick.
    ASSERT_GT(Form1->Timer1->Timer()->remainingTime(), 4000);

    const std::string chosen = folder.filePath("chosen.wav").toStdString();
    c.action(chosen, answers);
    // The parameter is constant and shared, so the placeholder is replaced in a copy.
    std::vector<std::string> expected = c.played;
    for (std::string& path : expected)
        if (path == "chosen")
            path = chosen;
    // Waits for the sounds and the width together. The limit of 1000 ms and the 50 ms after it
    // stay well inside the 4000 ms checked above, so the timer's own tick cannot be what satisfies
    // it.
    EXPECT_TRUE(WaitFor([&] { return played == expected && Form4->Width() == c.stripWidth; }, 1000))
        << "played " << played.size() << " sounds, strip width " << Form4->Width();
    // A second, delayed sound would arrive after the wait has already succeeded. This pause gives
    // it time to show up in the list.
    QTest::qWait(50);
    EXPECT_EQ(played, expected) << "one sound per occurrence";
}

constexpr std::uint8_t NoAlarms = 0;
constexpr std::uint8_t CustomOn = ClockState::CustomAlarm;

INSTANTIATE_TEST_SUITE_P(
    Controls, ChangingTheAlarms,
    ::testing::Values(ImmediateCase{"GraveyardSwitchedOnInItsPeriod",
                                    NoAlarms,
                                    0,
                                    false,
                                    [](const std::string&, DialogAnswers&) {
                                        // The graveyard alarm has no sound here, so the strip
                                        // appears and nothing is played.
                                        QTest::mouseClick(Form3->CheckBox2->Widget(), Qt::LeftButton, {},
                                                          QPoint(6, 8));
                                    },
                                    {},
                                    35},
                      ImmediateCase{"GraveyardSwitchedOffInItsPeriod",
                                    ClockState::GraveyardAlarm,
                                    0,
                                    false,
                                    [](const std::string&, DialogAnswers&) {
                                        QTest::mouseClick(Form3->CheckBox2->Widget(), Qt::LeftButton, {},
                                                          QPoint(6, 8));
                                    },
                                    {},
                                    0},
                      ImmediateCase{"CustomSwitchedOnInItsMinute",
                                    NoAlarms,
                                    23 * 60,
                                    true,
                                    [](const std::string&, DialogAnswers&) {
                                        // The stored alarm time is 23:00, the current game minute,
                                        // so switching it on must sound it once instead of missing
                                        // the minute that has already begun.
                                        QTest::mouseClick(Form3->CheckBox4->Widget(), Qt::LeftButton, {},
                                                          QPoint(6, 8));
                                    },
                                    {"/sounds/custom.wav"},
                                    35},
                      ImmediateCase{"CurrentMinuteTypedAsTheAlarmTime",
                                    CustomOn,
                                    5,
                                    true,
                                    [](const std::string&, DialogAnswers&) {
                                        // Each digit stores a time: 2:05, then 23:05, then 23:00
                                        // with the first 0. That already matches the current
                                        // minute and sounds the alarm. The second 0 stores 23:00
                                        // again and must not sound it a second time.
                                        SelectAllByMouse(Form3->Edit1);
                                        QTest::keyClicks(Form3->Edit1->Widget(), "23");
                                        SelectAllByMouse(Form3->Edit2);
                                        QTest::keyClicks(Form3->Edit2->Widget(), "00");
                                    },
                                    {"/sounds/custom.wav"},
                                    35},
                      ImmediateCase{"AmPmButtonMovesTheAlarmOntoTheCurrentMinute",
                                    CustomOn | ClockState::AmPmDisplay,
                                    11 * 60,
                                    true,
                                    [](const std::string&, DialogAnswers&) {
                                        // The alarm stands at 11:00 AM, which is 660. The press
                                        // adds 720 and makes it 1380, the current 23:00.
                                        QTest::mouseClick(Form3->ButtonAMPM->Widget(), Qt::LeftButton);
                                    },
                                    {"/sounds/custom.wav"},
                                    35},
                      ImmediateCase{"SoundChosenForTheBellInItsMinute",
                                    ClockState::HourlyBell,
                                    0,
                                    false,
                                    [](const std::string& chosen, DialogAnswers& answers) {
                                        // The bell is on in its minute but has had nothing to
                                        // play. A sound chosen within that minute must still ring
                                        // for it.
                                        answers.QueueFile(chosen);
                                        QTest::mouseClick(Form3->Button1->Widget(), Qt::LeftButton);
                                    },
                                    {"chosen"},
                                    0}),
    [](const auto& param) { return std::string(param.param.name); });
