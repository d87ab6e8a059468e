// The options and alarms panels made when first opened: the clock runs on the
// stored switches until then, and a panel's first opening neither disturbs the
// tick nor shows anything other than a panel made at start would.

#include "ClockFixture.h"

namespace {

using PanelsOnDemand = ClockFixture;

// Stored: day and night swapped, the 12-hour display, an hour's adjustment,
// and the custom alarm with a sound at 6:30 AM. The local time is game 5:30,
// which the clock shows as 6:30 PM; a tick that read the day and night
// unswapped would take it for 6:30 AM and sound the custom alarm.
class StoredSwitches : public PanelsOnDemand {
protected:
    void SetUp() override {
        PanelsOnDemand::SetUp();
        stored.Flags = ClockState::DefaultFlags | ClockState::SwapDayNight | ClockState::AmPmDisplay |
                       ClockState::CustomAlarm;
        stored.HourAdjust = 1;
        stored.CustomAlarmTime = 6 * 60 + 30;
        stored.CustomSound = "/sounds/custom.wav";
        WriteSettings(stored, DefaultWindow(300, 220));
        SetGameMinute(5 * 60 + 30);
    }
    ClockState stored;
};

TEST_F(StoredSwitches, TheClockStartsWithoutThePanelsAndTicksOnTheStoredSwitches) {
    StartClockAsTheProgramDoes();
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form3, nullptr);
    ShowClock();
    EXPECT_EQ(Form1->Label1->Caption(), "6:30 PM");
    EXPECT_TRUE(played.empty());

    // Quit without opening a panel: the switches are saved as they were read.
    Form1->Quit1->Action()->trigger();
    const std::optional<SavedSettings> saved = ReadSavedSettings();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->state.Flags, stored.Flags);
    EXPECT_EQ(saved->state.HourAdjust, 1);
    EXPECT_EQ(saved->state.CustomAlarmTime, stored.CustomAlarmTime);
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(StoredSwitches, OpeningEachPanelTheFirstTimeShowsTheStoredValuesWithoutAFalseAlarm) {
    StartClockAsTheProgramDoes();
    ShowClock();
    // The alarms panel first: its 12-hour entry reads the display switch of an
    // options panel that does not exist yet.
    OpenPanel(Form1->Alarms1, Form3);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_TRUE(Form3->CheckBox4->Checked());
    EXPECT_TRUE(Form3->ButtonAMPM->Enabled());
    EXPECT_EQ(Form3->Edit1->Text(), "6");
    EXPECT_EQ(Form3->Edit2->Text(), "30");
    EXPECT_EQ(Form3->ButtonAMPM->Caption(), "AM");

    // The options panel fills its fields before its boxes: a tick in between
    // would read the day and night unswapped and ring the custom alarm.
    OpenPanel(Form1->Options1, Form2);
    EXPECT_FALSE(Form3->Visible());
    EXPECT_EQ(Form2->Edit1->Text(), "1");
    EXPECT_TRUE(Form2->CheckBox1->Checked());
    EXPECT_TRUE(Form2->CheckBox2->Checked());
    // The tick that follows the panel's making, too, reads what it shows.
    QCoreApplication::processEvents();
    EXPECT_EQ(played, std::vector<std::string>{});
    EXPECT_EQ(Form1->Label1->Caption(), "6:30 PM");
    EXPECT_EQ(Form1->Caption(), "6:30 PM");

    // Closed and opened again: the same panel, as left.
    TForm2* options = Form2;
    Form1->Options1->Action()->trigger();
    EXPECT_FALSE(Form2->Visible());
    OpenPanel(Form1->Options1, Form2);
    EXPECT_EQ(Form2, options);
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(StoredSwitches, ATickDueWhileAPanelIsMadeRunsRightAfterIt) {
    StartClockAsTheProgramDoes();
    ShowClock();
    // The custom alarm's minute starts while the options panel is being made:
    // game 17:30, swapped and an hour on, shows 6:30 AM. Without a tick then,
    // the next would come a game minute later, past the alarm.
    SetGameMinute(17 * 60 + 30);
    OpenPanel(Form1->Options1, Form2);
    // The tick is queued behind the panel's making: the wait ends when it runs.
    EXPECT_TRUE(WaitFor([&] { return !played.empty(); }, 1000));
    EXPECT_EQ(played, std::vector<std::string>{"/sounds/custom.wav"});
    EXPECT_EQ(Form1->Label1->Caption(), "6:30 AM");
}

TEST_F(PanelsOnDemand, APanelFirstOpenedAfterADragAndAColourChangeOpensBelowTheClockInItsColours) {
    WriteSettings(ClockState{}, DefaultWindow(400, 300));
    StartClockAsTheProgramDoes();
    ShowClock();
    QWidget* label = Form1->Label1->Widget();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(label, QPoint(10 - 100, 10 + 50));
    // The clock has moved under the pointer: it is where it was pressed.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(Form1->Left(), 300);
    ASSERT_EQ(Form1->Top(), 350);
    EXPECT_EQ(Form4->Left(), 428);

    OpenPanel(Form1->Options1, Form2);
    EXPECT_EQ(Form2->Left(), 300);
    EXPECT_EQ(Form2->Top(), 382);
    const TColor chosen = 0x00204060;
    answers.QueueColor(chosen);
    Form2->Button3->Click();
    answers.QueueColor(0x00FFFFFF);
    Form2->Button4->Click();
    ASSERT_EQ(answers.Queued(), 0u);

    OpenPanel(Form1->Alarms1, Form3);
    EXPECT_EQ(Form3->Left(), 300);
    EXPECT_EQ(Form3->Top(), 382);
    EXPECT_EQ(Form3->Color(), chosen);
    EXPECT_EQ(Form3->CheckBox1->Font()->Color(), 0x00FFFFFFu);
    EXPECT_TRUE(exceptions.empty());
}

} // namespace
