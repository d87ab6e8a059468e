// The countdown tooltip on the clock, the reminders the tick plays ahead of
// the alarms, and the reminders panel with what it keeps in TalvoranClock.ini.

#include "RemindersPanel.h"
#include "ClockFixture.h"
#include "ClockPreferences.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

namespace {

class Reminders : public ClockFixture {
protected:
    void TearDown() override { ClockFixture::TearDown(); }

    void TickAt(std::uint16_t hour, std::uint16_t minute, std::uint16_t second) {
        SetLocalTime(hour, minute, second);
        Form1->Timer1Timer(Form1->Timer1);
    }
    void Hover() {
        QWidget* label = Form1->Label1->Widget();
        QHelpEvent help(QEvent::ToolTip, QPoint(30, 12), label->mapToGlobal(QPoint(30, 12)));
        QApplication::sendEvent(label, &help);
    }
    void StartWith(const ClockState& stored) {
        WriteSettings(stored, DefaultWindow());
        StartClock();
        ShowClock();
    }
    // The reminders panel once it is made, else null.
    static RemindersPanel* Panel() { return Made<RemindersPanel>(); }
    // The panel is made the first time it is asked for.
    static void OpenRemindersPanel() {
        Form1->Reminders1->Action()->trigger();
        ASSERT_NE(Panel(), nullptr);
        ASSERT_TRUE(Panel()->Visible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel()->Widget()));
        Panel()->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Panel()->Widget()));
    }
    std::string IniPath() const { return folder.filePath("TalvoranClock.ini").toStdString(); }
    static ClockState WithSounds() {
        ClockState stored;
        stored.HourlySound = "/sounds/gong.wav";
        stored.GraveyardSound = "/sounds/Zmb_awr.wav";
        stored.NodeSound = "/sounds/Spell2.wav";
        stored.CustomSound = "/sounds/Splearn.wav";
        return stored;
    }

    UtcForTheTest utc;
};

TEST_F(Reminders, TheTooltipCountsDownToEachSwitchedOnAlarmAndFollowsTheClockWhileItShows) {
    // Local 14:00:01 is game 0:00 and a second: graveyard period and node hour.
    SetLocalTime(14, 0, 1);
    StartWith(WithSounds());
    Hover();
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "Hourly bell in 4 min 59 s, at 14:05:00\n"
                                              "Graveyard in 1 h 49 min 59 s, at 15:50:00\n"
                                              "Brannoch Node in 1 h 59 min 59 s, at 16:00:00\n"
                                              "Graveyard period: 24 min 59 s left\n"
                                              "Brannoch Node hour: 4 min 59 s left");

    // Two seconds on; the graveyard alarm switched off, the custom alarm on
    // at a time that never comes. The open tooltip follows.
    Form3->CheckBox2->SetChecked(false);
    Form3->CheckBox4->SetChecked(true);
    Form1->State.CustomAlarmTime = 1440;
    TickAt(14, 0, 3);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "Hourly bell in 4 min 57 s, at 14:05:00\n"
                                              "Brannoch Node in 1 h 59 min 57 s, at 16:00:00\n"
                                              "Custom Alarm: never\n"
                                              "Graveyard period: 24 min 57 s left\n"
                                              "Brannoch Node hour: 4 min 57 s left");

    // With the 12-hour display and an adjustment the countdown moves with the game time.
    Form3->CheckBox4->SetChecked(false);
    Form1->State.HourAdjust = 1;
    TickAt(14, 0, 3);
    EXPECT_EQ(QToolTip::text().toStdString(), "Hourly bell in 4 min 57 s, at 14:05:00\n"
                                              "Brannoch Node in 1 h 54 min 57 s, at 15:55:00\n"
                                              "Graveyard period: 19 min 57 s left");
    // Nothing else of the clock changed.
    EXPECT_EQ(Form1->Label1->Caption(), "1:00");
    EXPECT_EQ(Form1->Width(), 128);
}

TEST_F(Reminders, TheTickPlaysEachReminderOnceAheadOfItsAlarmWhichStillSoundsAtItsStart) {
    ClockState stored;
    stored.NodeSound = "/sounds/node.wav";
    stored.HourlySound = "/sounds/bell.wav";
    // The game's node hour begins at local 14:00:00.
    SetLocalTime(13, 59, 20);
    StartWith(stored);
    Form1->Preferences.ReminderLeadTimes.Seconds = {0, 0, 30, 0};

    for (std::uint16_t second = 20; second < 60; ++second)
        TickAt(13, 59, second);
    TickAt(14, 0, 0);
    TickAt(14, 0, 1);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].first, "13:59:30");
    EXPECT_EQ(reminders[0].second, DefaultReminderSound());
    EXPECT_EQ(played, std::vector<std::string>{"/sounds/node.wav"});
    EXPECT_EQ(alarmsOverReminder, 0) << "the reminder had ended: the alarm stops nothing";

    // The user's own sound; a sound still playing holds the reminder back
    // until it ends; the hourly bell's reminder is a minute ahead.
    reminders.clear();
    Form1->Preferences.ReminderSound = "/sounds/ding.wav";
    Form1->Preferences.ReminderLeadTimes.Seconds = {60, 0, 0, 0};
    soundPlaying = true;
    TickAt(14, 4, 0);
    TickAt(14, 4, 10);
    soundPlaying = false;
    TickAt(14, 4, 11);
    TickAt(14, 4, 12);
    EXPECT_EQ(reminders,
              (std::vector<std::pair<std::string, std::string>>{{"14:04:11", "/sounds/ding.wav"}}));

    // The bell starts while its reminder still sounds: the bell replaces it.
    // A sound of another kind still playing at the next start is not stopped.
    soundPlaying = true;
    TickAt(14, 5, 0);
    EXPECT_EQ(played, (std::vector<std::string>{"/sounds/node.wav", "/sounds/bell.wav"}));
    EXPECT_EQ(alarmsOverReminder, 1);
    TickAt(14, 7, 0);
    TickAt(14, 10, 0);
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(alarmsOverReminder, 1) << "no reminder came before this bell";
    soundPlaying = false;

    // A switched-off alarm has no reminder.
    reminders.clear();
    Form3->CheckBox1->SetChecked(false);
    TickAt(14, 14, 0);
    EXPECT_TRUE(reminders.empty());
}

TEST_F(Reminders, ThePanelSetsLeadTimesAndTheSoundInTheClocksColoursAndTheCloseKeepsThem) {
    const std::string dingPath = folder.filePath("ding.wav").toStdString();
    StartWith(ClockState{});
    // Another colour than the default, as the options panel would set it.
    Form1->Label1->SetColor(0x00203040);
    Form1->Label1->Font()->SetColor(0x00E0F0FF);

    OpenRemindersPanel();
    EXPECT_TRUE(Form1->Reminders1->Checked());
    EXPECT_EQ(Panel()->Left(), Form1->Left());
    EXPECT_EQ(Panel()->Top(), Form1->Top() + Form1->Height());
    const QImage face = Panel()->Widget()->grab().toImage();
    EXPECT_EQ(PixelColor(face, 4, face.height() / 2), 0x00203040u);
    EXPECT_EQ(Panel()->HourlyName->Font()->Color(), 0x00E0F0FFu);
    for (TEdit* edit : {Panel()->HourlyLead, Panel()->GraveyardLead, Panel()->NodeLead, Panel()->CustomLead})
        EXPECT_EQ(edit->Text(), "0");
    EXPECT_EQ(Panel()->SoundName->Caption(), "Desktop sound");

    const auto type = [](TEdit* edit, const char* text) {
        QTest::mouseClick(edit->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(edit->Widget(), Qt::Key_End);
        QTest::keyClick(edit->Widget(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(edit->Widget(), text);
    };
    type(Panel()->NodeLead, "4x5");
    EXPECT_EQ(Panel()->NodeLead->Text(), "45") << "only digits are typed";
    EXPECT_EQ(Form1->Preferences.ReminderLeadTimes.For(AlarmSlot::Node), 45);
    // The hourly bell comes every 300 s: the last digit of 300 is refused.
    type(Panel()->HourlyLead, "300");
    EXPECT_EQ(Form1->Preferences.ReminderLeadTimes.For(AlarmSlot::Hourly), 30);
    type(Panel()->HourlyLead, "0");
    type(Panel()->GraveyardLead, "7199");
    EXPECT_EQ(Panel()->HourlyLead->Text(), "0");
    EXPECT_EQ(Form1->Preferences.ReminderLeadTimes.For(AlarmSlot::Graveyard), 7199);

    answers.QueueFile(dingPath);
    QTest::mouseClick(Panel()->SoundButton->Widget(), Qt::LeftButton);
    EXPECT_EQ(Form1->Preferences.ReminderSound, dingPath);
    EXPECT_EQ(Panel()->SoundName->Caption(), "ding.wav");
    EXPECT_EQ(Panel()->SoundDialog->Filter(), "Wave files (*.wav)|*.WAV|All files (*.*)|*.*");
    QTest::mouseClick(Panel()->DesktopSoundButton->Widget(), Qt::LeftButton);
    EXPECT_EQ(Panel()->SoundName->Caption(), "Desktop sound");
    answers.QueueFile(dingPath);
    QTest::mouseClick(Panel()->SoundButton->Widget(), Qt::LeftButton);

    // At most one panel is open: the options panel closes it, and it closes
    // the options panel; the menu item toggles it.
    OpenPanel(Form1->Options1, Form2);
    EXPECT_FALSE(Panel()->Visible());
    EXPECT_FALSE(Form1->Reminders1->Checked());
    OpenRemindersPanel();
    EXPECT_FALSE(Form2->Visible());
    EXPECT_EQ(Panel()->NodeLead->Text(), "45");
    Form1->Reminders1->Action()->trigger();
    EXPECT_FALSE(Panel()->Visible());

    EXPECT_FALSE(std::filesystem::exists(IniPath())) << "written before the close";
    Form1->Quit1->Action()->trigger();
    const ClockPreferences saved = LoadPreferences(IniPath());
    EXPECT_EQ(saved.ReminderLeadTimes.Seconds, (std::array<std::int32_t, 4>{0, 7199, 45, 0}));
    EXPECT_EQ(saved.ReminderSound, dingPath);
    // The settings file keeps its own layout: 37 bytes without sounds.
    EXPECT_EQ(std::filesystem::file_size(configPath), 37u);

    // The next start shows them again.
    app.reset();
    StartClock();
    ShowClock();
    OpenRemindersPanel();
    EXPECT_EQ(Panel()->GraveyardLead->Text(), "7199");
    EXPECT_EQ(Panel()->NodeLead->Text(), "45");
    EXPECT_EQ(Panel()->SoundName->Caption(), "ding.wav");
}

TEST_F(Reminders, TheSpeechPartChoosesWhatIsSaidAndTheTickSaysItWithTheSoundToFallBackOn) {
    // The game's node hour begins at local 14:00:00.
    SetLocalTime(13, 59, 0);
    StartWith(WithSounds());
    Form1->Preferences.ReminderLeadTimes.Seconds = {0, 0, 30, 0};
    // A voice chosen on another desktop, which this one lacks.
    Form1->Preferences.Speech.Voice = "gone";
    OpenRemindersPanel();
    EXPECT_EQ(Panel()->Height(), RemindersPanel::ShortHeight);
    EXPECT_FALSE(Panel()->SayNode->Visible()) << "the speech part waits for its button";
    EXPECT_TRUE(spoken.empty());

    QTest::mouseClick(Panel()->SpeechButton->Widget(), Qt::LeftButton);
    EXPECT_EQ(Panel()->Height(), RemindersPanel::TallHeight);
    EXPECT_EQ(Panel()->Top(), Form1->Top() + Form1->Height());
    EXPECT_TRUE(Panel()->SayNode->Visible());
    ASSERT_TRUE(WaitFor([] { return Panel()->Voice->Items().size() == 4; }));
    EXPECT_EQ(Panel()->Voice->Items(), (std::vector<std::string>{"Desktop's voice", "kal16", "slt", "gone"}));
    EXPECT_EQ(Panel()->Voice->Text(), "gone");
    EXPECT_EQ(Panel()->SpeechProblem->Caption(), "");

    // The player ticks the node and the reminders, takes a voice, slows it
    // and turns it down; a volume out of range is refused when left.
    QTest::mouseClick(Panel()->SayNode->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(Panel()->SayReminders->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    auto* voices = static_cast<QComboBox*>(Panel()->Voice->Widget());
    voices->setCurrentIndex(1);
    Q_EMIT voices->activated(1);
    Panel()->Rate->SetText("-3");
    Panel()->Volume->SetText("40");
    Panel()->Volume->SetText("150");
    Panel()->SpeechNumberExit(Panel()->Volume);
    EXPECT_EQ(Panel()->Volume->Text(), "40");
    const SpeechPreferences& speech = Form1->Preferences.Speech;
    EXPECT_EQ(speech.Alarms, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(speech.Reminders);
    EXPECT_EQ(speech.Voice, "kal16");
    EXPECT_EQ(speech.Rate, -3);
    EXPECT_EQ(speech.Volume, 40);

    // Say it: at once, over anything being said, the alert sound if it cannot be.
    QTest::mouseClick(Panel()->SayItButton->Widget(), Qt::LeftButton);
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0].Text, "Brannoch Node in 30 seconds");
    EXPECT_EQ(spoken[0].How, ClockSound::AlarmOverReminder);
    EXPECT_EQ(spoken[0].FallbackSound, "");
    EXPECT_EQ(spoken[0].Style.Voice, "kal16");
    EXPECT_DOUBLE_EQ(spoken[0].Style.Rate, -0.3);
    EXPECT_DOUBLE_EQ(spoken[0].Style.Volume, 0.4);

    // The tick says the reminder and the alarm instead of playing them.
    spoken.clear();
    for (std::uint16_t second = 29; second < 60; ++second)
        TickAt(13, 59, second);
    TickAt(14, 0, 0);
    TickAt(14, 0, 1);
    EXPECT_TRUE(reminders.empty());
    EXPECT_TRUE(played.empty());
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[0].Text, "Brannoch Node in 30 seconds");
    EXPECT_EQ(spoken[0].How, ClockSound::Reminder);
    EXPECT_EQ(spoken[0].FallbackSound, DefaultReminderSound());
    EXPECT_EQ(spoken[1].Text, "Brannoch Node");
    EXPECT_EQ(spoken[1].How, ClockSound::Alarm);
    EXPECT_EQ(spoken[1].FallbackSound, "/sounds/Spell2.wav");

    // Unticked again, the next node hour plays its wave file; hidden and
    // shown again, the panel keeps its part open with the choices.
    QTest::mouseClick(Panel()->SayNode->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    Form1->Reminders1->Action()->trigger();
    OpenRemindersPanel();
    EXPECT_TRUE(Panel()->SayReminders->Visible());
    EXPECT_FALSE(Panel()->SayNode->Checked());
    EXPECT_TRUE(Panel()->SayReminders->Checked());
    EXPECT_EQ(Panel()->Rate->Text(), "-3");
    spoken.clear();
    Form1->Preferences.ReminderLeadTimes.Seconds = {};
    TickAt(15, 0, 0);
    TickAt(16, 0, 0);
    EXPECT_EQ(played, std::vector<std::string>{"/sounds/Spell2.wav"});
    EXPECT_TRUE(spoken.empty());
    QTest::mouseClick(Panel()->SpeechButton->Widget(), Qt::LeftButton);
    EXPECT_EQ(Panel()->Height(), RemindersPanel::ShortHeight);
    EXPECT_FALSE(Panel()->SayItButton->Visible());

    Form1->Quit1->Action()->trigger();
    const SpeechPreferences saved = LoadPreferences(IniPath()).Speech;
    EXPECT_EQ(saved.Alarms, (std::array<bool, 4>{}));
    EXPECT_TRUE(saved.Reminders);
    EXPECT_EQ(saved.Voice, "kal16");
    EXPECT_EQ(saved.Rate, -3);
    EXPECT_EQ(saved.Volume, 40);
}

TEST_F(Reminders, WithoutSpeechThePartSaysSoAndOffersOnlyTheDesktopsVoice) {
    speechVoices.clear();
    speechProblem = "the speech module is not installed";
    StartWith(WithSounds());
    OpenRemindersPanel();
    QTest::mouseClick(Panel()->SpeechButton->Widget(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([] { return !Panel()->SpeechProblem->Caption().empty(); }));
    EXPECT_EQ(Panel()->SpeechProblem->Caption(), "No speech: the sound plays");
    EXPECT_EQ(Panel()->SpeechProblem->Hint(), "the speech module is not installed");
    EXPECT_EQ(Panel()->Voice->Items(), std::vector<std::string>{"Desktop's voice"});
}

TEST_F(Reminders, AFirstStartWithoutTheGameMarksTheSilentAlarmsUntilTheyHaveASound) {
    // No settings file and no game anywhere: the three alarms on by default
    // have no sound.
    SetLocalTime(14, 0, 1);
    StartClock();
    ShowClock();
    Hover();
    ASSERT_TRUE(QToolTip::isVisible());
    const std::string silentNote = "Silent: no sound; choose one in the Alarms panel (Sound)";
    EXPECT_EQ(QToolTip::text().toStdString(), "Hourly bell in 4 min 59 s, at 14:05:00 (silent)\n"
                                              "Graveyard in 1 h 49 min 59 s, at 15:50:00 (silent)\n"
                                              "Brannoch Node in 1 h 59 min 59 s, at 16:00:00 (silent)\n"
                                              "Graveyard period: 24 min 59 s left\n"
                                              "Brannoch Node hour: 4 min 59 s left\n" +
                                                  silentNote);

    // Where the note says: a sound for the hourly bell, the graveyard alarm off.
    Form1->Alarms1->Action()->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3->Widget()));
    const std::string gong = folder.filePath("gong.wav").toStdString();
    answers.QueueFile(gong);
    QTest::mouseClick(Form3->Button1->Widget(), Qt::LeftButton);
    ASSERT_EQ(Form1->State.HourlySound, gong);
    QTest::mouseClick(Form3->CheckBox2->Widget(), Qt::LeftButton);
    ASSERT_FALSE(Form3->CheckBox2->Checked());
    TickAt(14, 0, 2);
    // The clicks on the panel closed the tooltip: the pointer comes back.
    Hover();
    EXPECT_EQ(QToolTip::text().toStdString(), "Hourly bell in 4 min 58 s, at 14:05:00\n"
                                              "Brannoch Node in 1 h 59 min 58 s, at 16:00:00 (silent)\n"
                                              "Graveyard period: 24 min 58 s left\n"
                                              "Brannoch Node hour: 4 min 58 s left\n" +
                                                  silentNote);

    // The last silent alarm switched off: no mark, no note. Back on: both again.
    QTest::mouseClick(Form3->CheckBox3->Widget(), Qt::LeftButton);
    TickAt(14, 0, 3);
    Hover();
    EXPECT_EQ(QToolTip::text().toStdString(), "Hourly bell in 4 min 57 s, at 14:05:00\n"
                                              "Graveyard period: 24 min 57 s left\n"
                                              "Brannoch Node hour: 4 min 57 s left");
    QTest::mouseClick(Form3->CheckBox3->Widget(), Qt::LeftButton);
    TickAt(14, 0, 4);
    Hover();
    EXPECT_NE(QToolTip::text().toStdString().find("at 16:00:00 (silent)\n"), std::string::npos);
    EXPECT_NE(QToolTip::text().toStdString().find(silentNote), std::string::npos);
}

TEST_F(Reminders, TheCountdownSaysSoWhileTheSystemClockIsNotSynchronised) {
    SetLocalTime(14, 0, 1);
    clockSynchronized = false;
    StartWith(WithSounds());
    Form1->Mute1->Click();
    TickAt(14, 0, 1);
    Hover();
    ASSERT_TRUE(QToolTip::isVisible());
    const std::string countdown = "Hourly bell in 4 min 59 s, at 14:05:00\n"
                                  "Graveyard in 1 h 49 min 59 s, at 15:50:00\n"
                                  "Brannoch Node in 1 h 59 min 59 s, at 16:00:00\n"
                                  "Graveyard period: 24 min 59 s left\n"
                                  "Brannoch Node hour: 4 min 59 s left\n"
                                  "Muted";
    const std::string warning = "The system clock is not synchronised: alarms may come early or late";
    EXPECT_EQ(QToolTip::text().toStdString(), countdown + "\n" + warning);
    // Synchronised, or no word from the system: nothing is said. Unsynchronised again: the line is back.
    for (const auto& [said, expected] :
         {std::pair{std::optional<bool>(true), countdown}, std::pair{std::optional<bool>(), countdown},
          std::pair{std::optional<bool>(false), countdown + "\n" + warning}}) {
        clockSynchronized = said;
        TickAt(14, 0, 1);
        EXPECT_EQ(QToolTip::text().toStdString(), expected);
    }
}

TEST_F(Reminders, ALeadOutOfRangeIsRefusedWithABeepAndTheTooltipGivesTheRange) {
    StartWith(ClockState{});
    int beeps = 0;
    app->OnBeep = [&](TObject*) { ++beeps; };
    OpenRemindersPanel();
    struct Case {
        TEdit* field;
        AlarmSlot slot;
        const char* typed; // over the field's whole text, selected
        const char* shown;
        int beeps;
    };
    const Case cases[] = {
        {Panel()->HourlyLead, AlarmSlot::Hourly, "299", "299", 0},
        {Panel()->HourlyLead, AlarmSlot::Hourly, "300", "30", 1},
        {Panel()->HourlyLead, AlarmSlot::Hourly, "7199", "71", 2},
        {Panel()->GraveyardLead, AlarmSlot::Graveyard, "7199", "7199", 0},
        {Panel()->GraveyardLead, AlarmSlot::Graveyard, "7200", "720", 1},
        {Panel()->NodeLead, AlarmSlot::Node, "99999", "999", 2},
        {Panel()->CustomLead, AlarmSlot::Custom, "a1b2", "12", 0},
        {Panel()->CustomLead, AlarmSlot::Custom, "0", "0", 0},
    };
    for (const Case& c : cases) {
        beeps = 0;
        QTest::mouseClick(c.field->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(c.field->Widget(), Qt::Key_End);
        QTest::keyClick(c.field->Widget(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(c.field->Widget(), c.typed);
        EXPECT_EQ(c.field->Text(), c.shown) << c.typed;
        EXPECT_EQ(beeps, c.beeps) << c.typed;
        QTest::keyClick(c.field->Widget(), Qt::Key_Tab);
        EXPECT_EQ(c.field->Text(), c.shown) << c.typed << ", left with Tab";
        EXPECT_EQ(Form1->Preferences.ReminderLeadTimes.For(c.slot), std::stoi(c.shown)) << c.typed;
    }

    // A digit put in front of a lead counts as well: 9 before 719 is 9719.
    beeps = 0;
    Panel()->GraveyardLead->SetText("719");
    Panel()->GraveyardLead->SetFocus();
    QTest::keyClick(Panel()->GraveyardLead->Widget(), Qt::Key_Home);
    QTest::keyClick(Panel()->GraveyardLead->Widget(), Qt::Key_9);
    QTest::keyClick(Panel()->GraveyardLead->Widget(), Qt::Key_1);
    EXPECT_EQ(Panel()->GraveyardLead->Text(), "1719");
    EXPECT_EQ(beeps, 1);

    // Each field's tooltip gives its range.
    const std::pair<TEdit*, const char*> ranges[] = {
        {Panel()->HourlyLead, "0 (no reminder) to 299"},
        {Panel()->GraveyardLead, "0 (no reminder) to 7199"},
        {Panel()->NodeLead, "0 (no reminder) to 7199"},
        {Panel()->CustomLead, "0 (no reminder) to 7199"},
    };
    for (const auto& [field, range] : ranges) {
        EXPECT_TRUE(field->ShowHint());
        EXPECT_NE(field->Hint().find(range), std::string::npos) << field->Hint();
    }
}

TEST_F(Reminders, TheLeadFieldsShowFourDigitsWholeAndKeepClearOfTheirNames) {
    StartWith(ClockState{});
    OpenRemindersPanel();
    const std::pair<TLabel*, TEdit*> rows[] = {
        {Panel()->HourlyName, Panel()->HourlyLead},
        {Panel()->GraveyardName, Panel()->GraveyardLead},
        {Panel()->NodeName, Panel()->NodeLead},
        {Panel()->CustomName, Panel()->CustomLead},
    };
    for (const auto& [name, field] : rows) {
        field->SetText("7199");
        auto* edit = static_cast<QLineEdit*>(field->Widget());
        // The room a line edit gives its text: inside its frame, less the
        // edit's own margin of 2 pixels each side.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        EXPECT_LE(edit->fontMetrics().horizontalAdvance("7199"), room.width() - 4) << name->Caption();

        // The name ends at least 6 pixels before its field, and the field
        // keeps the margin the names keep on the left.
        QWidget* text = name->Widget();
        const int nameEnds =
            text->x() + text->fontMetrics().horizontalAdvance(text->property("text").toString());
        EXPECT_LE(nameEnds + 6, edit->x()) << name->Caption();
        EXPECT_LE(edit->x() + edit->width(), Panel()->Width() - text->x()) << name->Caption();
    }
    // So does every other control, the speech part's too.
    Panel()->SpeechButton->Click();
    for (int i = 0; i < Panel()->ControlCount(); ++i) {
        const TControl* control = Panel()->Controls(i);
        if (control != Panel()->Frame) {
            EXPECT_LE(control->Left() + control->Width(), Panel()->Width() - 8) << control->Name();
        }
    }
}

TEST_F(Reminders, AUserWhoNeverTouchesTheRemindersGetsNoNewFile) {
    StartWith(ClockState{});
    OpenRemindersPanel();
    Form1->Reminders1->Action()->trigger();
    Form1->Quit1->Action()->trigger();
    EXPECT_TRUE(std::filesystem::exists(configPath));
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(Reminders, MutedTheReminderIsNotHeardButStillNotifiesAndTheTooltipSaysSo) {
    ClockState stored;
    stored.NodeSound = "/sounds/node.wav";
    SetLocalTime(13, 59, 20);
    StartWith(stored);
    Form1->Preferences.ReminderLeadTimes.Seconds = {0, 0, 30, 0};
    Form1->Mute1->Click();
    Form1->Notifications1->Click();
    Hover();
    ASSERT_TRUE(QToolTip::isVisible());
    TickAt(13, 59, 25);
    EXPECT_EQ(QToolTip::text().toStdString(), "Hourly bell in 35 s, at 14:00:00 (silent)\n"
                                              "Graveyard in 1 h 50 min 35 s, at 15:50:00 (silent)\n"
                                              "Brannoch Node in 35 s, at 14:00:00\n"
                                              "Graveyard period: 25 min 35 s left\n"
                                              "Silent: no sound; choose one in the Alarms panel (Sound)\n"
                                              "Muted");

    TickAt(13, 59, 30);
    EXPECT_TRUE(reminders.empty());
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].Summary, "Brannoch Node");
    EXPECT_EQ(notified[0].Body, "at 0:00, in 30 s");
    // Given, though silent: unmuted before the start, it does not come again.
    Form1->Mute1->Click();
    TickAt(13, 59, 31);
    EXPECT_TRUE(reminders.empty());
    EXPECT_EQ(QToolTip::text().toStdString().find("Muted"), std::string::npos);
    TickAt(14, 0, 0);
    EXPECT_EQ(played, std::vector<std::string>{"/sounds/node.wav"});
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[1].Body, "Game time 0:00");
}

TEST(DefaultReminderSound, IsTheSoundThemesShortMessageSoundFromTheDesktopsDataFolders) {
    namespace fs = std::filesystem;
    QTemporaryDir folder;
    const std::string a = folder.filePath("a").toStdString();
    const std::string b = folder.filePath("b").toStdString();
    const std::string theme = "/sounds/freedesktop/stereo/message.oga";
    fs::create_directories(b + "/sounds/freedesktop/stereo");
    std::ofstream(b + theme) << "OggS";
    const char* previous = std::getenv("XDG_DATA_DIRS");
    const std::string kept = previous ? previous : "";

    setenv("XDG_DATA_DIRS", (a + ":" + b).c_str(), 1);
    EXPECT_EQ(DefaultReminderSound(), b + theme) << "the first folder that holds it";
    setenv("XDG_DATA_DIRS", a.c_str(), 1);
    EXPECT_EQ(DefaultReminderSound(), "/usr/share" + theme) << "none holds it: the alert sound plays";

    if (previous)
        setenv("XDG_DATA_DIRS", kept.c_str(), 1);
    else
        unsetenv("XDG_DATA_DIRS");
}

// A player types a new value into a field that moves an alarm or its
// reminder, key by key, with the tick each change asks for running between
// the keys; then the keys pause, or the player leaves the field.
enum class TypedField { AlarmMinutes, HourAdjustment, NodeLead };

struct TypingCase {
    const char* name;
    std::uint8_t flags;
    std::uint16_t hour, minute, second; // local time
    std::array<std::int32_t, 4> leads;
    TypedField field;
    std::vector<Qt::Key> keys;
    bool leaveField; // with Tab, rather than pausing
    const char* reminded;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class Typing : public Reminders {
protected:
    TEdit* OpenField(TypedField field) {
        switch (field) {
        case TypedField::AlarmMinutes:
            OpenPanel(Form1->Alarms1, Form3);
            return Form3->Edit2;
        case TypedField::HourAdjustment:
            OpenPanel(Form1->Options1, Form2);
            return Form2->Edit1;
        case TypedField::NodeLead:
            OpenRemindersPanel();
            return Panel()->NodeLead;
        }
        return nullptr;
    }
    // Until the tick that a change asked for has run and the clock sleeps again.
    static bool TickAskedForHasRun() {
        return WaitFor([] { return Form1->Timer1->Timer()->remainingTime() > 0; }, 1000);
    }
    void MoveClock(int seconds) {
        SetLocalTime(localHour, localMinute, static_cast<std::uint16_t>(localSecond + seconds));
    }
    static void TypeKeys(TEdit* field, const std::vector<Qt::Key>& keys) {
        for (Qt::Key key : keys) {
            QTest::keyClick(field->Widget(), key);
            ASSERT_TRUE(TickAskedForHasRun());
        }
    }
};

class TypingInAField : public Typing, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingInAField, RemindsAndNotifiesOnceForTheValueTypedWhenTheKeysPauseOrTheFieldIsLeft) {
    const TypingCase& c = GetParam();
    ClockState stored = WithSounds();
    stored.Flags = c.flags;
    stored.CustomAlarmTime = 2 * 60 + 20;
    SetLocalTime(c.hour, c.minute, c.second);
    StartWith(stored);
    Form1->Preferences.ReminderLeadTimes.Seconds = c.leads;
    Form1->Notifications1->SetChecked(true);
    TEdit* field = OpenField(c.field);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(TickAskedForHasRun());
    ASSERT_TRUE(reminders.empty());

    QTest::mouseClick(field->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    TypeKeys(field, c.keys);
    EXPECT_TRUE(reminders.empty()) << "while the keys come, " << reminders.size() << " reminders";
    EXPECT_TRUE(notified.empty()) << "while the keys come, " << notified.size() << " notifications";
    // The clock wakes when the keys have rested for a second and a half.
    const int wait = Form1->Timer1->Timer()->remainingTime();
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 1500);

    if (c.leaveField) {
        QTest::keyClick(field->Widget(), Qt::Key_Tab);
    } else {
        // The pause passes on the clock the test sets; running the tick now
        // stands in for the wait the clock asked for.
        MoveClock(2);
        Form1->TickSoon();
    }
    EXPECT_TRUE(WaitFor([&] { return !reminders.empty() && !notified.empty(); }, 1000));
    MoveClock(2);
    Form1->TickSoon();
    ASSERT_TRUE(TickAskedForHasRun());
    EXPECT_EQ(reminders.size(), 1u);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].Summary, c.reminded);
    EXPECT_TRUE(notified[0].Body.rfind("at ", 0) == 0 && notified[0].Body.find(", in ") != std::string::npos)
        << notified[0].Body;
}

// The custom alarm at game 2:20 with its reminder 591 s ahead, at game 0:15:
// its minutes retyped from 20 to 12 pass through 2, nothing and 1, and each
// of 2:02, 2:01 and 2:12 is within the lead.
const std::vector<Qt::Key> MinutesTwentyToTwelve = {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace,
                                                    Qt::Key_1, Qt::Key_2};
// At game 4:00 the graveyard alarm is 18 game hours (5400 s) ahead: an
// adjustment of 1 and of 17 hours both bring it within 5200 s.
const std::vector<Qt::Key> AdjustmentSeventeen = {Qt::Key_End, Qt::Key_Backspace, Qt::Key_1, Qt::Key_7};
// The node alarm 100 s ahead: a lead of 120 s typed over 0.
const std::vector<Qt::Key> LeadOfTwoMinutes = {Qt::Key_End, Qt::Key_Backspace, Qt::Key_1, Qt::Key_2,
                                               Qt::Key_0};

INSTANTIATE_TEST_SUITE_P(Fields, TypingInAField,
                         ::testing::Values(TypingCase{"AlarmMinutesThenAPause",
                                                      ClockState::CustomAlarm,
                                                      12,
                                                      1,
                                                      15,
                                                      {0, 0, 0, 591},
                                                      TypedField::AlarmMinutes,
                                                      MinutesTwentyToTwelve,
                                                      false,
                                                      "Custom Alarm"},
                                           TypingCase{"AlarmMinutesThenTab",
                                                      ClockState::CustomAlarm,
                                                      12,
                                                      1,
                                                      15,
                                                      {0, 0, 0, 591},
                                                      TypedField::AlarmMinutes,
                                                      MinutesTwentyToTwelve,
                                                      true,
                                                      "Custom Alarm"},
                                           TypingCase{"AdjustmentThenAPause",
                                                      ClockState::GraveyardAlarm,
                                                      12,
                                                      20,
                                                      0,
                                                      {0, 5200, 0, 0},
                                                      TypedField::HourAdjustment,
                                                      AdjustmentSeventeen,
                                                      false,
                                                      "Graveyard"},
                                           TypingCase{"AdjustmentThenTab",
                                                      ClockState::GraveyardAlarm,
                                                      12,
                                                      20,
                                                      0,
                                                      {0, 5200, 0, 0},
                                                      TypedField::HourAdjustment,
                                                      AdjustmentSeventeen,
                                                      true,
                                                      "Graveyard"},
                                           TypingCase{"ReminderLeadThenAPause",
                                                      ClockState::NodeAlarm,
                                                      13,
                                                      58,
                                                      20,
                                                      {0, 0, 0, 0},
                                                      TypedField::NodeLead,
                                                      LeadOfTwoMinutes,
                                                      false,
                                                      "Brannoch Node"}),
                         [](const auto& param) { return std::string(param.param.name); });

// At game 2:02 the custom alarm's minutes retyped from 20 pass through 2:
// the alarm sounds there, as a time typed counts at once, but it is notified
// only for a value that stays.
TEST_F(Typing, AnAlarmSetOffByAHalfTypedTimeIsNotifiedOnlyWhenTheTimeTypedKeepsIt) {
    ClockState stored = WithSounds();
    stored.Flags = ClockState::CustomAlarm;
    stored.CustomAlarmTime = 2 * 60 + 20;
    SetLocalTime(12, 10, 11);
    StartWith(stored);
    Form1->Notifications1->SetChecked(true);
    TEdit* minutes = OpenField(TypedField::AlarmMinutes);
    ASSERT_TRUE(TickAskedForHasRun());
    QTest::mouseClick(minutes->Widget(), Qt::LeftButton, {}, QPoint(5, 5));

    TypeKeys(minutes, MinutesTwentyToTwelve);
    EXPECT_EQ(played, std::vector<std::string>{"/sounds/Splearn.wav"}) << "heard at 2:02 on the way";
    MoveClock(2);
    Form1->TickSoon();
    ASSERT_TRUE(TickAskedForHasRun());
    EXPECT_TRUE(notified.empty()) << "2:12 was meant: " << notified.size() << " notifications";

    // Retyped as 02, still within game minute 2:02: it sounds again, and this
    // time the value stays, so its notification follows the pause (which
    // ends in game minute 2:03: the occurrence is still the one typed).
    TypeKeys(minutes, {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_0, Qt::Key_2});
    EXPECT_EQ(played.size(), 2u);
    EXPECT_TRUE(notified.empty());
    MoveClock(2);
    Form1->TickSoon();
    ASSERT_TRUE(WaitFor([&] { return !notified.empty(); }, 1000));
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].Summary, "Custom Alarm");
    EXPECT_EQ(notified[0].Body, "Game time 2:02");
    EXPECT_TRUE(reminders.empty());
}

} // namespace
