// The "My alarms" panel, driven as a player drives it: through the clock's
// menu, the keyboard and the mouse, with the alarms file beside the settings.

#include "OwnAlarmsPanel.h"
#include "../tools/FullFileSystem.h"
#include "ClockFixture.h"
#include "DayBandPanel.h"
#include "OwnAlarmEditor.h"
#include "OwnAlarmsFile.h"
#include "OwnAlarmsLine.h"
#include "RemindersPanel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolTip>

#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

// Three alarms at local 13:05:25 (game 13:05): the bell ringer every game
// hour at :07 comes in 10 s, the pier at 13:10 in 25 s, the caravan at 13:00
// only tomorrow.
constexpr const char* ThreeAlarms = R"({"version": 1,
 "groups": [{"name": "Raid nights", "on": true}],
 "alarms": [
  {"name": "Merchant caravan", "time": "13:00", "repeat": "daily", "on": true, "group": "Raid nights"},
  {"name": "Fishing at the north pier", "time": "13:10", "repeat": "daily", "sound": "/sounds/bell.wav",
   "lead": 60, "on": true, "group": "Raid nights"},
  {"name": "Bell ringer", "time": "0:07", "repeat": "hourly", "on": true, "speak": true}]})";

class MyAlarms : public ClockFixture {
protected:
    void TearDown() override {
        ClockFixture::TearDown();
        EXPECT_EQ(WindowNamed("OwnAlarmsPanel"), nullptr);
    }

    std::string AlarmsPath() const { return folder.filePath(OwnAlarmsFileName).toStdString(); }
    void WriteAlarms(const std::string& json) const { std::ofstream(AlarmsPath(), std::ios::binary) << json; }
    OwnAlarmList SavedAlarms() const {
        std::ifstream in(AlarmsPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ParsedOwnAlarms parsed = ParseOwnAlarms(text.str());
        EXPECT_TRUE(parsed.List) << parsed.Error;
        return parsed.List.value_or(OwnAlarmList{});
    }

    void Start() {
        WriteSettings(ClockState{}, DefaultWindow());
        StartClock();
        ShowClock();
    }
    // The panel is made the first time it is asked for.
    static OwnAlarmsPanel& Open() {
        Form1->MyAlarms1->Action()->trigger();
        EXPECT_NE(Made<OwnAlarmsPanel>(), nullptr);
        EXPECT_TRUE(Made<OwnAlarmsPanel>()->Visible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Made<OwnAlarmsPanel>()->Widget()));
        Made<OwnAlarmsPanel>()->Widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Made<OwnAlarmsPanel>()->Widget()));
        return *Made<OwnAlarmsPanel>();
    }

    // A column's texts as the list shows them, top to bottom.
    static std::vector<std::string> Shown(int column) {
        std::vector<std::string> texts;
        const QAbstractItemModel* rows = Made<OwnAlarmsPanel>()->List->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            texts.push_back(rows->index(row, column).data().toString().toStdString());
        return texts;
    }
    // Clicks a row (whatever modifier an earlier key left the application
    // believing is held).
    static void SelectRow(int row) {
        QTableView* list = Made<OwnAlarmsPanel>()->List;
        list->setFocus();
        list->selectionModel()->setCurrentIndex(list->model()->index(row, OwnAlarmsTable::NameColumn),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    }
    static QVariant ShownRole(int row, int column, int role) {
        return Made<OwnAlarmsPanel>()->List->model()->index(row, column).data(role);
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The editor, open and with the keyboard.
    static OwnAlarmEditor& Editor() {
        OwnAlarmEditor* editor = Made<OwnAlarmsPanel>()->OpenEditor();
        EXPECT_NE(editor, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        return *editor;
    }
    template <class Field> static Field* In(OwnAlarmEditor& editor, const char* name) {
        auto* field = editor.findChild<Field*>(QString::fromUtf8(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    // A key into one of the editor's fields (the editor is modal: on the
    // desktop it has the keyboard).
    static void KeyIn(OwnAlarmEditor& editor, const char* field, Qt::Key key) {
        QTest::keyClick(In<QWidget>(editor, field), key);
    }
    static void TypeOver(QLineEdit* field, const char* text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
    }
    std::string NameOf(std::uint64_t id) const { return Form1->OwnAlarms().Find(id)->Name; }

    UtcForTheTest utc;
};

TEST_F(MyAlarms, OpensFromTheMenuBelowTheClockInItsColoursOnePanelAtATimeAndFollowsTheDrag) {
    Start();
    EXPECT_EQ(Made<OwnAlarmsPanel>(), nullptr) << "made on its first show, not at start";
    // A dark pair of colours, as the options panel would set them.
    Form1->Label1->SetColor(0x00202020);
    Form1->Label1->Font()->SetColor(0x00F0F0F0);

    OwnAlarmsPanel& panel = Open();
    EXPECT_TRUE(Form1->MyAlarms1->Checked());
    EXPECT_EQ(panel.Left(), Form1->Left());
    EXPECT_EQ(panel.Top(), Form1->Top() + Form1->Height());
    QImage face = panel.Widget()->grab().toImage();
    EXPECT_EQ(PixelColor(face, 3, face.height() - 3), 0x00202020u);
    EXPECT_EQ(panel.List->palette().color(QPalette::Text), QColor(0xF0, 0xF0, 0xF0));

    // The other panels take its place and it takes theirs.
    Form1->Reminders1->Action()->trigger();
    EXPECT_FALSE(panel.Visible());
    EXPECT_FALSE(Form1->MyAlarms1->Checked());
    Open();
    EXPECT_FALSE(Made<RemindersPanel>()->Visible());
    Form1->Options1->Action()->trigger();
    EXPECT_FALSE(panel.Visible());
    Open();
    EXPECT_FALSE(Form2->Visible());

    // Escape closes it; the menu item opens it again, now in light colours.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(panel.Visible());
    EXPECT_FALSE(Form1->MyAlarms1->Checked());
    Form1->Label1->SetColor(0x00F8F8F8);
    Form1->Label1->Font()->SetColor(0x00101010);
    Open();
    face = panel.Widget()->grab().toImage();
    EXPECT_EQ(PixelColor(face, 3, face.height() - 3), 0x00F8F8F8u);

    // The clock dragged by 40, 30: the panel keeps below it.
    QWidget* label = Form1->Label1->Widget();
    const int clockLeft = Form1->Left();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(label, QPoint(50, 40));
    // Released where the grabbed point now is: the window has moved under it.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(WaitFor([&] { return Form1->Left() == clockLeft + 40; }));
    EXPECT_TRUE(WaitFor(
        [&] { return panel.Left() == Form1->Left() && panel.Top() == Form1->Top() + Form1->Height(); }));

    // The menu item again closes it.
    Form1->MyAlarms1->Action()->trigger();
    EXPECT_FALSE(panel.Visible());
}

TEST_F(MyAlarms, TheListIsSoonestFirstWithEachAlarmsTimeRepeatGroupAndTimeLeft) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    EXPECT_EQ(Shown(OwnAlarmsTable::NameColumn),
              (std::vector<std::string>{"Bell ringer", "Fishing at the north pier", "Merchant caravan"}));
    EXPECT_EQ(Shown(OwnAlarmsTable::TimeColumn), (std::vector<std::string>{":07", "13:10", "13:00"}));
    EXPECT_EQ(Shown(OwnAlarmsTable::RepeatColumn), (std::vector<std::string>{"hourly", "daily", "daily"}));
    EXPECT_EQ(Shown(OwnAlarmsTable::GroupColumn),
              (std::vector<std::string>{"", "Raid nights", "Raid nights"}));
    EXPECT_EQ(Shown(OwnAlarmsTable::LeftColumn),
              (std::vector<std::string>{"10 s", "25 s", "1 h 59 min 35 s"}));

    // Twelve seconds on the bell ringer has gone off: it comes again in a
    // game hour and moves below the pier.
    SetLocalTime(13, 5, 37);
    panel.ShowTimeLeft();
    EXPECT_EQ(Shown(OwnAlarmsTable::NameColumn),
              (std::vector<std::string>{"Fishing at the north pier", "Bell ringer", "Merchant caravan"}));
    EXPECT_EQ(Shown(OwnAlarmsTable::LeftColumn),
              (std::vector<std::string>{"13 s", "4 min 58 s", "1 h 59 min 23 s"}));

    // The 12-hour display and an hour's adjustment (game 14:07 now), set
    // while the panel is closed, show when it opens again.
    Form1->MyAlarms1->Action()->trigger();
    Form2->CheckBox2->SetChecked(true);
    Form1->State.HourAdjust = 1;
    Open();
    EXPECT_EQ(Shown(OwnAlarmsTable::TimeColumn), (std::vector<std::string>{":07", "1:00 PM", "1:10 PM"}));
    EXPECT_EQ(Shown(OwnAlarmsTable::LeftColumn),
              (std::vector<std::string>{"4 min 58 s", "1 h 54 min 23 s", "1 h 55 min 13 s"}));
}

TEST_F(MyAlarms, AddEditAndChangeBackWithTheKeyboardEachSavedAtOnceAndUndone) {
    Start();
    OwnAlarmsPanel& panel = Open();
    // A sound file that is there: the next alarm starts from it.
    const std::string bell = folder.filePath("bell.wav").toStdString();
    std::ofstream(bell) << "RIFF";
    answers.QueueFile(bell);

    // A first alarm, typed whole.
    Key(Qt::Key_N, Qt::ControlModifier);
    OwnAlarmEditor& first = Editor();
    TypeOver(In<QLineEdit>(first, "Name"), "Fishing at the north pier");
    TypeOver(In<QLineEdit>(first, "Time"), "6:3O");
    KeyIn(first, "Time", Qt::Key_Return);
    EXPECT_EQ(panel.OpenEditor(), &first) << "a time that does not read keeps the editor open";
    EXPECT_NE(In<QLabel>(first, "Problem")->text().toStdString().find("6:3O"), std::string::npos);
    TypeOver(In<QLineEdit>(first, "Time"), "6:30");
    In<QPushButton>(first, "ChooseSound")->click();
    In<QSpinBox>(first, "Lead")->setValue(60);
    In<QComboBox>(first, "Group")->setEditText("Raid nights");
    KeyIn(first, "Speak", Qt::Key_Space);
    KeyIn(first, "Name", Qt::Key_Return);
    ASSERT_EQ(panel.OpenEditor(), nullptr);
    ASSERT_EQ(SavedAlarms().Alarms.size(), 1u) << "saved at once, not at the close";
    const OwnAlarm saved = SavedAlarms().Alarms.front();
    EXPECT_EQ(saved.Name, "Fishing at the north pier");
    EXPECT_EQ(OwnAlarmTimeText(saved), "6:30");
    EXPECT_EQ(saved.Sound, bell);
    EXPECT_EQ(saved.LeadSeconds, 60);
    EXPECT_EQ(saved.Group, "Raid nights");
    EXPECT_TRUE(saved.Speak);
    ASSERT_EQ(SavedAlarms().Groups.size(), 1u) << "the group typed is made";

    // The next one starts from the last one's sound, lead and group, and may
    // be a 12-hour time.
    panel.AddButton->click();
    OwnAlarmEditor& second = Editor();
    EXPECT_EQ(In<QSpinBox>(second, "Lead")->value(), 60);
    EXPECT_EQ(In<QComboBox>(second, "Group")->currentText(), "Raid nights");
    EXPECT_EQ(In<QLabel>(second, "SoundName")->text(), "bell.wav");
    EXPECT_TRUE(In<QCheckBox>(second, "Speak")->isChecked()) << "spoken, as the last one";
    KeyIn(second, "Speak", Qt::Key_Space);
    TypeOver(In<QLineEdit>(second, "Name"), "Merchant caravan");
    TypeOver(In<QLineEdit>(second, "Time"), "2:00 pm");
    KeyIn(second, "Time", Qt::Key_Return);
    ASSERT_EQ(panel.OpenEditor(), nullptr);
    EXPECT_EQ(Shown(OwnAlarmsTable::NameColumn),
              (std::vector<std::string>{"Merchant caravan", "Fishing at the north pier"}))
        << "game 14:00 comes before 6:30 at game 13:05";
    EXPECT_EQ(Shown(OwnAlarmsTable::TimeColumn), (std::vector<std::string>{"14:00", "6:30"}));
    EXPECT_FALSE(SavedAlarms().Alarms[1].Speak) << "the caravan plays its sound";

    // Enter edits the current row: the caravan moves to 7:00, the list
    // follows, and Undo brings 14:00 back (in the file too).
    SelectRow(0);
    Key(Qt::Key_Return);
    OwnAlarmEditor& edit = Editor();
    EXPECT_EQ(In<QLineEdit>(edit, "Time")->text(), "14:00");
    EXPECT_FALSE(In<QCheckBox>(edit, "Speak")->isChecked());
    TypeOver(In<QLineEdit>(edit, "Time"), "7:00");
    KeyIn(edit, "Time", Qt::Key_Return);
    EXPECT_EQ(Shown(OwnAlarmsTable::TimeColumn), (std::vector<std::string>{"6:30", "7:00"}));
    EXPECT_EQ(OwnAlarmTimeText(SavedAlarms().Alarms[1]), "7:00");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(OwnAlarmsTable::TimeColumn), (std::vector<std::string>{"14:00", "6:30"}));
    EXPECT_EQ(OwnAlarmTimeText(SavedAlarms().Alarms[1]), "14:00");

    // Escape in the editor cancels it and leaves the panel open.
    Key(Qt::Key_Return);
    OwnAlarmEditor& cancelled = Editor();
    TypeOver(In<QLineEdit>(cancelled, "Time"), "1:00");
    KeyIn(cancelled, "Time", Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([&] { return panel.OpenEditor() == nullptr; }));
    EXPECT_TRUE(panel.Visible());
    EXPECT_EQ(OwnAlarmTimeText(SavedAlarms().Alarms[1]), "14:00");
}

TEST_F(MyAlarms, TheSoundDialogOpensInTheAlarmsFolderElseWhereTheLastSoundWasChosenElseTheHomeFolder) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    const auto chooseSound = [this](OwnAlarmEditor& editor) {
        In<QPushButton>(editor, "ChooseSound")->click();
        return answers.lastFile->Directory;
    };
    // The caravan plays the desktop alert: no folder of its own.
    SelectRow(2);
    Key(Qt::Key_Return);
    OwnAlarmEditor& caravan = Editor();
    ASSERT_EQ(In<QLabel>(caravan, "SoundName")->text(), "Desktop alert");
    answers.QueueFile("/sounds/night/raid.wav");
    EXPECT_EQ(chooseSound(caravan), home) << "not the folder the clock was started from";
    answers.QueueFile(std::nullopt);
    EXPECT_EQ(chooseSound(caravan), "/sounds/night") << "the sound chosen, not yet saved";
    In<QPushButton>(caravan, "DesktopSound")->click();
    answers.QueueFile(std::nullopt);
    EXPECT_EQ(chooseSound(caravan), "/sounds/night") << "where the last sound was chosen";
    KeyIn(caravan, "Name", Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return panel.OpenEditor() == nullptr; }));

    // An import elsewhere does not move it; an alarm's own sound does.
    const std::string friends = folder.filePath("friends.json").toStdString();
    std::ofstream(friends) << R"({"version": 1, "alarms": []})";
    answers.QueueFile(friends);
    panel.ImportButton->click();
    Key(Qt::Key_Return);
    OwnAlarmEditor& again = Editor();
    answers.QueueFile(std::nullopt);
    EXPECT_EQ(chooseSound(again), "/sounds/night");
    KeyIn(again, "Name", Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return panel.OpenEditor() == nullptr; }));
    SelectRow(1);
    Key(Qt::Key_Return);
    OwnAlarmEditor& pier = Editor();
    answers.QueueFile(std::nullopt);
    EXPECT_EQ(chooseSound(pier), "/sounds");
    EXPECT_EQ(answers.lastFile->SelectedFile, "bell.wav");
    KeyIn(pier, "Name", Qt::Key_Escape);
}

TEST_F(MyAlarms, TheEditorOpensAboveAndClearOfTheClockAndItsStripAndGivesTheKeyboardBack) {
    // The clock where it starts on a new desktop: the editor, centred over
    // the panel, would open under it.
    WriteSettings(ClockState{}, DefaultWindow(24, 24));
    StartClock();
    ShowClock();
    OwnAlarmsPanel& panel = Open();
    const std::vector<QRect> keptOnTop{Form1->Widget()->frameGeometry(), Form4->Widget()->frameGeometry()};

    panel.AddButton->setFocus();
    QTest::keyClick(panel.AddButton, Qt::Key_Space);
    OwnAlarmEditor& added = Editor();
    EXPECT_TRUE(added.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (const QRect& kept : keptOnTop)
        EXPECT_FALSE(added.frameGeometry().intersects(kept))
            << added.frameGeometry().y() << " against " << kept.y() << "+" << kept.height();
    TypeOver(In<QLineEdit>(added, "Name"), "Merchant caravan");
    TypeOver(In<QLineEdit>(added, "Time"), "14:00");
    KeyIn(added, "Time", Qt::Key_Return);
    ASSERT_EQ(panel.OpenEditor(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(panel.Widget()));
    EXPECT_EQ(QApplication::focusWidget(), panel.AddButton) << "OK: back on the button that opened it";

    // From the list, Ctrl+N and Escape, twice: each time back on the list.
    for (int round = 0; round < 2; ++round) {
        panel.List->setFocus();
        Key(Qt::Key_N, Qt::ControlModifier);
        OwnAlarmEditor& typed = Editor();
        KeyIn(typed, "Name", Qt::Key_Escape);
        ASSERT_TRUE(WaitFor([&] { return panel.OpenEditor() == nullptr; }));
        EXPECT_TRUE(QTest::qWaitForWindowActive(panel.Widget()));
        EXPECT_EQ(QApplication::focusWidget(), panel.List) << round;
    }
    EXPECT_EQ(SavedAlarms().Alarms.size(), 1u);
}

TEST_F(MyAlarms, SeveralSelectedTakeOneSwitchLeadAndGroupTogetherAndTheRestStays) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    // From the top row, Shift+Down twice selects all three.
    SelectRow(0);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(panel.SelectedIds().size(), 3u);

    Key(Qt::Key_Space);
    for (const OwnAlarm& alarm : SavedAlarms().Alarms)
        EXPECT_FALSE(alarm.On) << alarm.Name;
    EXPECT_EQ(Shown(OwnAlarmsTable::LeftColumn), (std::vector<std::string>{"off", "off", "off"}));
    EXPECT_EQ(ShownRole(1, OwnAlarmsTable::SwitchColumn, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(panel.SelectedIds().size(), 3u) << "the selection outlives the change";

    // One on and Space again: all on, since not all were.
    Form1->OwnAlarms().ChangeMany({panel.SelectedIds().front()}, [](OwnAlarm& alarm) { alarm.On = true; });
    Key(Qt::Key_Space);
    for (const OwnAlarm& alarm : SavedAlarms().Alarms)
        EXPECT_TRUE(alarm.On) << alarm.Name;

    // Enter edits all three: a lead and a new group; the sound stays each
    // alarm's own. The hourly one among them limits the lead.
    Key(Qt::Key_Return);
    OwnAlarmEditor& editor = Editor();
    EXPECT_FALSE(In<QLineEdit>(editor, "Name")->isVisible()) << "no name for three at once";
    EXPECT_EQ(In<QLabel>(editor, "SoundName")->text(), "unchanged (they differ)");
    EXPECT_EQ(In<QCheckBox>(editor, "Speak")->checkState(), Qt::PartiallyChecked) << "one of three speaks";
    EXPECT_EQ(In<QSpinBox>(editor, "Lead")->maximum(), 299);
    In<QSpinBox>(editor, "Lead")->setValue(30);
    In<QComboBox>(editor, "Group")->setEditText("Weekend");
    KeyIn(editor, "Lead", Qt::Key_Return);
    ASSERT_EQ(panel.OpenEditor(), nullptr);
    const OwnAlarmList after = SavedAlarms();
    for (const OwnAlarm& alarm : after.Alarms) {
        EXPECT_EQ(alarm.LeadSeconds, 30) << alarm.Name;
        EXPECT_EQ(alarm.Group, "Weekend") << alarm.Name;
    }
    EXPECT_EQ(after.Alarms[0].Sound, "");
    EXPECT_EQ(after.Alarms[1].Sound, "/sounds/bell.wav");
    EXPECT_EQ(OwnAlarmTimeText(after.Alarms[1]), "13:10");
    EXPECT_EQ(std::make_tuple(after.Alarms[0].Speak, after.Alarms[1].Speak, after.Alarms[2].Speak),
              std::make_tuple(false, false, true))
        << "speech untouched stays each alarm's own";

    // One undo puts all three back as they were.
    panel.UndoButton->click();
    const OwnAlarmList undone = SavedAlarms();
    EXPECT_EQ(undone.Alarms[0].Group, "Raid nights");
    EXPECT_EQ(undone.Alarms[1].LeadSeconds, 60);
    EXPECT_EQ(undone.Alarms[2].Group, "");

    // Space on the box, mixed at first: all three speak; again: none does.
    // Nothing else changes.
    for (const Qt::CheckState speak : {Qt::Checked, Qt::Unchecked}) {
        Key(Qt::Key_Return);
        OwnAlarmEditor& speech = Editor();
        KeyIn(speech, "Speak", Qt::Key_Space);
        KeyIn(speech, "Speak", Qt::Key_Return);
        ASSERT_EQ(panel.OpenEditor(), nullptr);
        const OwnAlarmList said = SavedAlarms();
        for (const OwnAlarm& alarm : said.Alarms)
            EXPECT_EQ(alarm.Speak, speak == Qt::Checked) << alarm.Name;
        EXPECT_EQ(said.Alarms[1].LeadSeconds, 60);
        EXPECT_EQ(said.Alarms[0].Group, "Raid nights");
    }
    // The list's tooltip says which alarm speaks and what plays instead.
    Form1->OwnAlarms().ChangeMany({panel.SelectedIds().front()}, [](OwnAlarm& alarm) { alarm.Speak = true; });
    const QAbstractItemModel* rows = panel.List->model();
    int spokenRows = 0;
    for (int row = 0; row < rows->rowCount(); ++row)
        if (ShownRole(row, OwnAlarmsTable::NameColumn, Qt::ToolTipRole)
                .toString()
                .startsWith("Says its name"))
            ++spokenRows;
    EXPECT_EQ(spokenRows, 1);
}

TEST_F(MyAlarms, AGroupSwitchedOffGreysItsAlarmsAndNamesTheGroupUntilSwitchedOnAgain) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    const QColor text = ShownRole(0, OwnAlarmsTable::NameColumn, Qt::ForegroundRole).value<QColor>();
    ASSERT_EQ(panel.Groups->count(), 1);
    const auto raid = [&panel] { return panel.Groups->item(0); };
    EXPECT_EQ(raid()->text(), "Raid nights (2)");

    // Keyboard: into the groups with the mnemonic, Space switches it.
    Key(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), panel.Groups);
    panel.Groups->setCurrentRow(0);
    Key(Qt::Key_Space);
    ASSERT_EQ(raid()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(FindOwnGroup(SavedAlarms(), "Raid nights")->On);
    EXPECT_EQ(Shown(OwnAlarmsTable::GroupColumn),
              (std::vector<std::string>{"", "Raid nights (off)", "Raid nights (off)"}));
    EXPECT_EQ(Shown(OwnAlarmsTable::LeftColumn),
              (std::vector<std::string>{"10 s", "group off", "group off"}));
    const QColor greyed = ShownRole(1, OwnAlarmsTable::NameColumn, Qt::ForegroundRole).value<QColor>();
    EXPECT_NE(greyed, text);
    EXPECT_EQ(ShownRole(0, OwnAlarmsTable::NameColumn, Qt::ForegroundRole).value<QColor>(), text);
    // Each alarm's own switch stays on: the list says which of the two is off.
    EXPECT_EQ(ShownRole(1, OwnAlarmsTable::SwitchColumn, Qt::CheckStateRole).toInt(), Qt::Checked);
    // The greyed row is drawn greyed.
    const QRect row = panel.List->visualRect(panel.List->model()->index(1, OwnAlarmsTable::NameColumn));
    const QImage drawn = panel.List->viewport()->grab(row).toImage();
    bool greyInk = false;
    for (int x = 0; x < drawn.width() && !greyInk; ++x)
        for (int y = 0; y < drawn.height() && !greyInk; ++y)
            greyInk = std::abs(drawn.pixelColor(x, y).red() - greyed.red()) < 24 &&
                      drawn.pixelColor(x, y) != panel.List->palette().color(QPalette::Base);
    EXPECT_TRUE(greyInk);

    // On again, by the mouse on its check box.
    const QRect item = panel.Groups->visualItemRect(raid());
    QTest::mouseClick(panel.Groups->viewport(), Qt::LeftButton, {},
                      item.topLeft() + QPoint(8, item.height() / 2));
    EXPECT_EQ(raid()->checkState(), Qt::Checked);
    EXPECT_TRUE(FindOwnGroup(SavedAlarms(), "Raid nights")->On);
    EXPECT_EQ(Shown(OwnAlarmsTable::LeftColumn),
              (std::vector<std::string>{"10 s", "25 s", "1 h 59 min 35 s"}));
}

TEST_F(MyAlarms, DeleteAndDuplicateFromTheKeyboardAndUndoPutsTheAlarmBackInItsPlace) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    // Tab leaves the list for the buttons, Shift+Tab comes back.
    ASSERT_EQ(QApplication::focusWidget(), panel.List);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel.AddButton);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), panel.List);

    // The second row (the pier) deleted with the Delete key.
    Key(Qt::Key_Down);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Shown(OwnAlarmsTable::NameColumn),
              (std::vector<std::string>{"Bell ringer", "Merchant caravan"}));
    EXPECT_EQ(SavedAlarms().Alarms.size(), 2u);
    EXPECT_EQ(panel.Message->text(), "Deleted \"Fishing at the north pier\". Undo (Ctrl+Z) brings it back.");
    ASSERT_EQ(panel.SelectedIds().size(), 1u) << "the keyboard keeps its place";
    Key(Qt::Key_Z, Qt::ControlModifier);
    const OwnAlarmList back = SavedAlarms();
    ASSERT_EQ(back.Alarms.size(), 3u);
    EXPECT_EQ(back.Alarms[1].Name, "Fishing at the north pier") << "in its place in the file";
    EXPECT_EQ(back.Alarms[1].Sound, "/sounds/bell.wav");
    EXPECT_EQ(NameOf(panel.SelectedIds().front()), "Fishing at the north pier");

    // Duplicated with Ctrl+D: a copy beside it, then deleted again by Undo.
    Key(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(SavedAlarms().Alarms.size(), 4u);
    EXPECT_EQ(SavedAlarms().Alarms[2].Name, "Fishing at the north pier (copy)");
    EXPECT_EQ(NameOf(panel.SelectedIds().front()), "Fishing at the north pier (copy)");
    panel.UndoButton->click();
    EXPECT_EQ(SavedAlarms().Alarms.size(), 3u);
    EXPECT_FALSE(panel.UndoButton->isEnabled()) << "nothing more to undo";
}

TEST_F(MyAlarms, TheMessageLineClearsAtThePlayersNextMoveAfterAWhileOrWhenThePanelCloses) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    const std::string deleted = "Deleted \"Bell ringer\". Undo (Ctrl+Z) brings it back.";
    Key(Qt::Key_Delete);
    EXPECT_EQ(TextAsShown(*panel.Message), deleted) << "the delete's own move of the selection keeps it";
    QApplication::processEvents();
    EXPECT_EQ(TextAsShown(*panel.Message), deleted);
    Key(Qt::Key_Down);
    EXPECT_EQ(TextAsShown(*panel.Message), "") << "cleared as the player chooses another alarm";

    // Left alone, it goes after a while: here a short one, so that the test
    // waits for the timer that clears it rather than for ten seconds.
    panel.MessageShownMs = 50;
    answers.QueueFile(folder.filePath("all.json").toStdString());
    panel.ExportAll();
    EXPECT_TRUE(panel.Message->text().startsWith("Exported 2 alarms")) << panel.Message->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&panel] { return panel.Message->text().isEmpty(); }, 2000));

    panel.MessageShownMs = 10000;
    answers.QueueFile(folder.filePath("all.json").toStdString());
    panel.ExportAll();
    ASSERT_FALSE(panel.Message->text().isEmpty());
    Key(Qt::Key_Escape);
    Open();
    EXPECT_EQ(TextAsShown(*panel.Message), "") << "a panel opened again starts with no old news";
}

TEST_F(MyAlarms, ExportsTheSelectionOrAGroupAndImportsAddingOnlyWhatIsNewOrRefusingABadFileWhole) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    const std::string chosen = folder.filePath("chosen").toStdString();
    const std::string group = folder.filePath("raid.json").toStdString();

    SelectRow(0);
    answers.QueueFile(chosen);
    panel.ExportSelected();
    EXPECT_TRUE(answers.lastFile->ForSaving);
    const ParsedOwnAlarms exported = ReadOwnAlarmsImport(chosen + ".json");
    ASSERT_TRUE(exported.List) << exported.Error;
    ASSERT_EQ(exported.List->Alarms.size(), 1u) << panel.Message->text().toStdString();
    EXPECT_EQ(exported.List->Alarms[0].Name, "Bell ringer");
    answers.QueueFile(group);
    panel.ExportGroup("Raid nights");
    const ParsedOwnAlarms raid = ReadOwnAlarmsImport(group);
    ASSERT_TRUE(raid.List) << raid.Error;
    EXPECT_EQ(raid.List->Alarms.size(), 2u);
    EXPECT_EQ(raid.List->Groups.size(), 1u);

    // A friend's file: one alarm already here (in a group of theirs, which
    // stays out), one new one whose sound file is not on this machine.
    const std::string friends = folder.filePath("friends.json").toStdString();
    std::ofstream(friends) << R"({"version": 1, "groups": [{"name": "Ann guild"}], "alarms": [
        {"name": "Bell ringer", "time": "0:07", "repeat": "hourly", "group": "Ann guild"},
        {"name": "Night market", "time": "22:30", "group": "Weekend", "sound": "/home/ann/horn.wav"}]})";
    answers.QueueFile(friends);
    panel.ImportButton->click();
    EXPECT_EQ(panel.Message->text(), "Imported 1 alarm and 1 group; 1 was there already. Sound file missing: "
                                     "horn.wav (the desktop's alarm sound plays until it is put there).");
    EXPECT_EQ(SavedAlarms().Alarms.size(), 4u);
    EXPECT_EQ(SavedAlarms().Alarms[3].Sound, "/home/ann/horn.wav") << "kept, for a copy put there later";
    EXPECT_EQ(panel.Groups->count(), 2);
    // The list marks the alarm whose file is missing, and only that one.
    QAbstractItemModel* rows = panel.List->model();
    std::vector<std::string> marked;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex name = rows->index(row, OwnAlarmsTable::NameColumn);
        if (!name.data(Qt::DecorationRole).isNull())
            marked.push_back(name.data().toString().toStdString() + ": " +
                             name.data(Qt::ToolTipRole).toString().toStdString());
    }
    EXPECT_EQ(marked,
              (std::vector<std::string>{
                  "Fishing at the north pier: Sound file missing: /sounds/bell.wav; the desktop's alarm "
                  "sound plays instead",
                  "Night market: Sound file missing: /home/ann/horn.wav; the desktop's alarm sound plays "
                  "instead"}));

    // A bad entry refuses the whole file and names it.
    const std::string bad = folder.filePath("bad.json").toStdString();
    std::ofstream(bad) << R"({"version": 1, "alarms": [
        {"name": "Dawn", "time": "5:00"}, {"name": "Caravan", "time": "25:00"}]})";
    answers.QueueFile(bad);
    panel.ImportButton->click();
    const std::string message = panel.Message->text().toStdString();
    EXPECT_EQ(message.rfind("Nothing was imported: ", 0), 0u) << message;
    EXPECT_NE(message.find("Caravan"), std::string::npos) << message;
    EXPECT_EQ(SavedAlarms().Alarms.size(), 4u);
}

TEST_F(MyAlarms, AnUnreadableAlarmsFileIsSaidInThePanelAndTheListStartsEmpty) {
    WriteAlarms("{\"version\": 1, \"alarms\": [{\"name\": \"Torn");
    Start();
    OwnAlarmsPanel& panel = Open();
    EXPECT_EQ(panel.List->model()->rowCount(), 0);
    EXPECT_EQ(panel.Message->text().toStdString(), Form1->OwnAlarms().LoadNotice());
    EXPECT_FALSE(panel.Message->text().isEmpty());
}

// A friend's file whose names, group and path look like markup.
constexpr const char* MarkupGroup = "<img width=1200 height=700 src=x> &Co";
constexpr const char* MarkupAlarms = R"({"version": 1,
 "groups": [{"name": "<img width=1200 height=700 src=x> &Co", "on": true}],
 "alarms": [
  {"name": "<h1>Raid</h1>", "time": "13:10", "sound": "/sounds/<h1>bell.wav"},
  {"name": "<b>Fish</b>", "time": "13:20", "group": "<img width=1200 height=700 src=x> &Co"}]})";

TEST_F(MyAlarms, TextFromAFileThatLooksLikeMarkupShowsAsItIsWrittenInTheCountdownTheListAndTheNotices) {
    WriteAlarms(MarkupAlarms);
    // The four alarms off: the countdown begins with an own alarm's name.
    ClockState stored;
    stored.Flags = 0;
    WriteSettings(stored, DefaultWindow());
    StartClock();
    ShowClock();
    ASSERT_TRUE(WaitFor([] { return Form1->OwnAlarms().Loaded(); }));
    Form1->Timer1Timer(nullptr);
    // What the tooltip of a place in a widget shows, as the player reads it.
    const auto tipAt = [](QWidget* widget, QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        QLabel* tip = ShownTooltip();
        const std::string shown = tip ? TextAsShown(*tip) : std::string("(no tooltip)");
        QToolTip::hideText();
        return shown;
    };
    const std::string countdown = Form1->Label1->Hint();
    EXPECT_EQ(countdown.rfind("<h1>Raid</h1> in ", 0), 0u) << countdown;
    EXPECT_EQ(tipAt(Form1->Label1->Widget(), {30, 12}), countdown);

    OwnAlarmsPanel& panel = Open();
    const auto rowTip = [&tipAt](const std::string& name) {
        QTableView* list = Made<OwnAlarmsPanel>()->List;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, OwnAlarmsTable::NameColumn);
            if (index.data().toString().toStdString() == name)
                return tipAt(list->viewport(), list->visualRect(index).center());
        }
        return std::string("(no row)");
    };
    EXPECT_EQ(rowTip("<h1>Raid</h1>"),
              "Sound file missing: /sounds/<h1>bell.wav; the desktop's alarm sound plays instead");
    ASSERT_TRUE(Form1->OwnAlarms().SetGroupOn(MarkupGroup, false));
    EXPECT_EQ(rowTip("<b>Fish</b>"),
              "Its group \"" + std::string(MarkupGroup) + "\" is off: it stays silent until the group is on");

    // Its editor shows the sound's file by its name as it is written.
    SelectRow(0);
    panel.EditSelected();
    OwnAlarmEditor& editor = Editor();
    EXPECT_EQ(TextAsShown(*In<QLabel>(editor, "SoundName")), "<h1>bell.wav");
    editor.reject();
    ASSERT_TRUE(WaitFor([&panel] { return panel.OpenEditor() == nullptr; }));

    // Deleted: the undo button names it as it is written.
    SelectRow(1);
    ASSERT_EQ(panel.SelectedIds().size(), 1u);
    const std::string deleted = NameOf(panel.SelectedIds().front());
    panel.DeleteSelected();
    EXPECT_EQ(TextAsShown(*panel.Message), "Deleted \"" + deleted + "\". Undo (Ctrl+Z) brings it back.");
    EXPECT_EQ(tipAt(panel.UndoButton, {5, 5}), "Undo: Delete \"" + deleted + "\" (Ctrl+Z)");

    // The export menu offers the group by its name, its "&" no shortcut key.
    auto* exportMenu = panel.Widget()->findChild<QMenu*>(QStringLiteral("ExportMenu"));
    ASSERT_NE(exportMenu, nullptr);
    emit exportMenu->aboutToShow();
    const QList<QAction*> actions = exportMenu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_TRUE(QKeySequence::mnemonic(actions.back()->text()).isEmpty())
        << actions.back()->text().toStdString();

    // A refused file's notice quotes the name whole.
    const std::string bad = folder.filePath("bad.json").toStdString();
    std::ofstream(bad) << R"({"alarms": [{"name": "<b>Dawn</b> <img src=x>", "time": "25:00"}]})";
    answers.QueueFile(bad);
    panel.ImportButton->click();
    EXPECT_EQ(TextAsShown(*panel.Message),
              "Nothing was imported: alarm 1 (\"<b>Dawn</b> <img src=x>\"): time "
              "\"25:00\" is not a game time from 0:00 to 23:59");
}

TEST_F(MyAlarms, OnAFullDiskEachChangeIsSaidNotSavedAndTheFilesStayAsTheyWere) {
    FullFileSystem disk;
    if (!disk.Ready())
        GTEST_SKIP() << disk.Why();
    // The settings, the preferences and the alarms on a disk that is full.
    configPath = disk.PathOf("TalvoranClock.cfg");
    settingsFiles = SettingsPaths(configPath);
    const std::string alarms = disk.PathOf(OwnAlarmsFileName);
    const std::string ini = disk.PathOf("TalvoranClock.ini");
    const std::string iniBefore = "; mine\n[Sound]\nMute=false\n";
    std::ofstream(alarms, std::ios::binary) << ThreeAlarms;
    std::ofstream(ini, std::ios::binary) << iniBefore;
    const std::string more = folder.filePath("more.json").toStdString();
    std::ofstream(more) << R"({"version": 1, "alarms": [{"name": "Dawn", "time": "5:00"}]})";
    Start();
    ASSERT_TRUE(WaitFor([] { return Form1->OwnAlarms().Loaded(); }));
    disk.Fill();
    const std::string notSaved = "No space left on device; the file is left as it was";

    // Imported by the command line, no panel shown: the command and a notification say so.
    const ImportReply reply =
        ReadOwnAlarmsForCommand(R"({"version": 1, "alarms": [{"name": "Night market", "time": "22:30"}]})")();
    EXPECT_FALSE(ImportSucceeded(reply));
    EXPECT_EQ(ImportReplyMessage(reply),
              "1 alarm added in the running clock, but not saved to " + alarms + ": " + notSaved);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].Summary, "Alarms not saved");
    EXPECT_EQ(notified[0].Body, "Could not save the alarms to " + alarms + ": " + notSaved + ".");

    // In the panel: its message says so at once, and there is no second notification.
    OwnAlarmsPanel& panel = Open();
    answers.QueueFile(more);
    panel.ImportButton->click();
    EXPECT_EQ(panel.Message->text().toStdString(), "Imported 1 alarm, but not saved: " + notSaved + ".");
    SelectRow(0);
    panel.DeleteSelected();
    EXPECT_NE(panel.Message->text().toStdString().find("Not saved: " + notSaved), std::string::npos)
        << panel.Message->text().toStdString();
    panel.Hide();
    EXPECT_EQ(notified.size(), 1u);

    // The quit tries again and says what is lost, of the preferences too.
    Form1->Mute1Click(Form1);
    Form1->Quit1Click(Form1);
    app.reset();
    ASSERT_EQ(notified.size(), 3u);
    EXPECT_EQ(notified[1].Summary, "Preferences not saved");
    EXPECT_EQ(notified[1].Body, "Could not write " + ini +
                                    " (No space left on device): the changed preferences are "
                                    "lost and the file is left as it was.");
    EXPECT_EQ(notified[2].Summary, "Alarms not saved");
    EXPECT_EQ(notified[2].Body, "Could not save the alarms to " + alarms + ": " + notSaved +
                                    ". The changes since the last save are lost.");
    std::ifstream alarmsIn(alarms, std::ios::binary), iniIn(ini, std::ios::binary);
    std::stringstream alarmsKept, iniKept;
    alarmsKept << alarmsIn.rdbuf();
    iniKept << iniIn.rdbuf();
    EXPECT_EQ(alarmsKept.str(), ThreeAlarms);
    EXPECT_EQ(iniKept.str(), iniBefore);
    EXPECT_EQ(disk.Names(), (std::vector<std::string>{"TalvoranClock-alarms.json", "TalvoranClock.cfg",
                                                      "TalvoranClock.ini"}));
}

struct TypedTimeCase {
    const char* name;
    const char* typed;
    bool hourly;
    std::optional<std::pair<int, int>> read;
};

void PrintTo(const TypedTimeCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedTime : public ::testing::TestWithParam<TypedTimeCase> {};

TEST_P(TypedTime, ReadsAsAPlayerMeansIt) {
    std::int32_t hour = -1;
    std::int32_t minute = -1;
    const bool read = ReadGameTimeTyped(GetParam().typed, GetParam().hourly, hour, minute);
    ASSERT_EQ(read, GetParam().read.has_value());
    if (read) {
        EXPECT_EQ(std::make_pair(int(hour), int(minute)), *GetParam().read);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTime,
    ::testing::Values(TypedTimeCase{"TwentyFourHour", "18:30", false, std::make_pair(18, 30)},
                      TypedTimeCase{"SpacesAround", " 6:05 ", false, std::make_pair(6, 5)},
                      TypedTimeCase{"Afternoon", "6:30 PM", false, std::make_pair(18, 30)},
                      TypedTimeCase{"MidnightIsTwelveAm", "12:05am", false, std::make_pair(0, 5)},
                      TypedTimeCase{"NoonIsTwelvePm", "12:00 pm", false, std::make_pair(12, 0)},
                      TypedTimeCase{"ThirteenPmIsNoTime", "13:00 PM", false, std::nullopt},
                      TypedTimeCase{"HourBeyondTheDay", "24:00", false, std::nullopt},
                      TypedTimeCase{"MinuteAloneIsNoTimeOfDay", "30", false, std::nullopt},
                      TypedTimeCase{"HourlyMinuteAlone", "30", true, std::make_pair(0, 30)},
                      TypedTimeCase{"HourlyColonMinute", ":07", true, std::make_pair(0, 7)},
                      TypedTimeCase{"HourlyWholeTime", "5:45", true, std::make_pair(5, 45)},
                      TypedTimeCase{"HourlyMinuteBeyondTheHour", ":60", true, std::nullopt},
                      TypedTimeCase{"Letters", "six", false, std::nullopt}),
    [](const ::testing::TestParamInfo<TypedTimeCase>& row) { return std::string(row.param.name); });

// 150,000 alarms, each in a group of its own (the first thousand groups
// listed, every third of them off), one at every game minute.
std::string LongListOfGroups(int count) {
    std::string text = R"({"version": 1, "groups": [)";
    for (int g = 0; g < 1000; ++g)
        text += (g ? "," : "") + std::string(R"({"name": "G)") + std::to_string(g) + R"(", "on": )" +
                (g % 3 ? "true" : "false") + "}";
    text += R"(], "alarms": [)";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string(R"({"name": "A)") + std::to_string(i) + R"(", "time": ")" +
                std::to_string(i / 60 % 24) + ":" + (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) +
                R"(", "group": "G)" + std::to_string(i) + R"("})";
    return text + "]}";
}

TEST_F(MyAlarms, ALongListOfGroupsIsShownInTheListAndTheBandAndTakesOneSwitchForAll) {
    constexpr int Count = 150000;
    constexpr int GroupsOff = 334; // G0, G3, ... G999
    WriteAlarms(LongListOfGroups(Count));
    Start();
    ASSERT_TRUE(WaitFor([] { return Form1->OwnAlarms().Loaded(); }));
    OwnAlarmsPanel& panel = Open();
    const QAbstractItemModel* rows = panel.List->model();
    ASSERT_EQ(rows->rowCount(), Count);
    ASSERT_EQ(panel.Groups->count(), Count);
    EXPECT_EQ(panel.Groups->item(3)->text(), "G3 (1)");
    EXPECT_EQ(panel.Groups->item(3)->checkState(), Qt::Unchecked);
    // Soonest first, the alarms of the groups that are off at the end.
    qlonglong previous = std::numeric_limits<qlonglong>::min();
    int greyed = 0;
    for (int row = 0; row < Count; ++row) {
        const qlonglong start = ShownRole(row, 0, OwnAlarmsTable::NextStartRole).toLongLong();
        if (start < previous) {
            ADD_FAILURE() << "row " << row << " comes sooner than the one before";
            break;
        }
        previous = start;
        greyed += ShownRole(row, OwnAlarmsTable::LeftColumn, Qt::DisplayRole).toString() == "group off";
    }
    EXPECT_EQ(greyed, GroupsOff);

    // The band: every alarm armed once in its game day.
    Form1->Day1->Action()->trigger();
    ASSERT_NE(Made<DayBandPanel>(), nullptr);
    ASSERT_TRUE(WaitFor([] { return Made<DayBandPanel>()->Content().has_value(); }));
    const std::vector<BandMark>& marks = Made<DayBandPanel>()->Content()->Marks;
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(),
                            [](const BandMark& mark) { return mark.Kind == BandMarkKind::Named; }),
              Count - GroupsOff);
    EXPECT_FALSE(Made<DayBandPanel>()->View()->grab().isNull());

    // All chosen, one key switches them all off; the choice stays. Written
    // one line each with their groups, they would take more than an alarms
    // file may have: the file stays as it was, and the panel says why.
    const auto fileText = [this] {
        std::ifstream in(AlarmsPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string before = fileText();
    Open();
    panel.List->setFocus();
    panel.List->selectAll();
    QTest::keyClick(panel.List, Qt::Key_Space);
    EXPECT_TRUE(fileText() == before) << "the file was written over";
    EXPECT_TRUE(panel.Message->text().startsWith("The alarms could not be saved: the list would take "))
        << panel.Message->text().toStdString();
    EXPECT_EQ(panel.SelectedIds().size(), static_cast<std::size_t>(Count));
    int off = 0;
    for (int row = 0; row < Count; ++row)
        off += ShownRole(row, OwnAlarmsTable::LeftColumn, Qt::DisplayRole).toString() == "off";
    EXPECT_EQ(off, Count - GroupsOff) << "the others say their group is off";
}

} // namespace

TEST_F(MyAlarms, TheDayBandDrawsTheArmedOnesWhereTheyComeAndAClickOnOneOpensItInTheList) {
    WriteAlarms(ThreeAlarms);
    Start();
    ASSERT_TRUE(WaitFor([] { return Form1->OwnAlarms().Loaded(); }));
    Form1->Day1->Action()->trigger();
    ASSERT_NE(Made<DayBandPanel>(), nullptr);
    ASSERT_TRUE(WaitFor([] { return Made<DayBandPanel>()->Content().has_value(); }));
    const auto marksOf = [](const std::string& name) {
        std::vector<std::int64_t> moments;
        for (const BandMark& mark : Made<DayBandPanel>()->Content()->Marks)
            if (mark.Kind == BandMarkKind::Named && mark.Name == name)
                moments.push_back(mark.Moment);
        return moments;
    };
    const OwnAlarmList& list = Form1->OwnAlarms().List();
    const auto nextStart = [&list](std::size_t index) {
        return NextOwnAlarmStart(list.Alarms[index], Made<DayBandPanel>()->Content()->Start, LocalTimeOfDayAt,
                                 Form1->LiveTimeSettings());
    };
    // A daily alarm once in the game day shown, where its next start is; an
    // hourly one in each of the 24 game hours.
    EXPECT_EQ(marksOf("Fishing at the north pier"), (std::vector<std::int64_t>{*nextStart(1)}));
    EXPECT_EQ(marksOf("Merchant caravan"), (std::vector<std::int64_t>{*nextStart(0)}));
    const std::vector<std::int64_t> bell = marksOf("Bell ringer");
    ASSERT_EQ(bell.size(), 24u);
    EXPECT_EQ(bell.front(), *nextStart(2));
    EXPECT_EQ(bell[1] - bell[0], 300) << "a game hour is five real minutes";

    // Their group switched off: gone from the band at the next tick; back on, back.
    Form1->OwnAlarms().SetGroupOn("Raid nights", false);
    Form1->Timer1Timer(nullptr);
    EXPECT_TRUE(marksOf("Fishing at the north pier").empty());
    EXPECT_TRUE(marksOf("Merchant caravan").empty());
    EXPECT_EQ(marksOf("Bell ringer").size(), 24u);
    Form1->OwnAlarms().SetGroupOn("Raid nights", true);
    Form1->Timer1Timer(nullptr);
    EXPECT_EQ(marksOf("Merchant caravan").size(), 1u);

    // A click on a mark opens the list with that alarm chosen, in place of the band.
    const std::uint64_t bellRinger = list.Alarms[2].Id;
    Made<DayBandPanel>()->OpenOwnAlarm(2);
    ASSERT_NE(Made<OwnAlarmsPanel>(), nullptr);
    EXPECT_TRUE(Made<OwnAlarmsPanel>()->Visible());
    EXPECT_FALSE(Made<DayBandPanel>()->Visible());
    EXPECT_EQ(Made<OwnAlarmsPanel>()->SelectedIds(), (std::vector<std::uint64_t>{bellRinger}));
}

// Find, sort, copy and paste in a long list.
namespace {

class FindInMyAlarms : public MyAlarms {
protected:
    static std::vector<std::string> ShownNames() { return Shown(OwnAlarmsTable::NameColumn); }
    static void ClickHeader(int column) {
        QHeaderView* header = Made<OwnAlarmsPanel>()->List->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    }
};

TEST_F(FindInMyAlarms, TypingInTheFindFieldFiltersByNameAndGroupAndEscapeEmptiesItBeforeItCloses) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), panel.Find);
    const std::vector<std::pair<const char*, std::vector<std::string>>> typed = {
        {"RAID", {"Fishing at the north pier", "Merchant caravan"}}, // the group's name, any case
        {" pier", {"Fishing at the north pier"}},                    // every word must be found
        {" x", {}},
    };
    for (const auto& [keys, names] : typed) {
        QTest::keyClicks(panel.Find, QString::fromUtf8(keys));
        EXPECT_EQ(ShownNames(), names) << panel.Find->text().toStdString();
    }
    EXPECT_EQ(panel.FoundCount->text(), "0 of 3");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Fishing at the north pier"}));
    EXPECT_EQ(panel.FoundCount->text(), "1 of 3");

    // The first Escape empties the field, the next one closes the panel.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(panel.Visible());
    EXPECT_TRUE(panel.Find->text().isEmpty());
    EXPECT_EQ(ShownNames(),
              (std::vector<std::string>{"Bell ringer", "Fishing at the north pier", "Merchant caravan"}));
    EXPECT_TRUE(panel.FoundCount->text().isEmpty());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(panel.Visible());
}

TEST_F(FindInMyAlarms, AHeaderClickSortsByItsColumnASecondReversesItAndFilterAndSortSurviveChanges) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    const std::vector<std::string> byName{"Bell ringer", "Fishing at the north pier", "Merchant caravan"};
    ClickHeader(OwnAlarmsTable::NameColumn);
    EXPECT_EQ(ShownNames(), byName);
    ClickHeader(OwnAlarmsTable::NameColumn);
    EXPECT_EQ(ShownNames(), std::vector<std::string>(byName.rbegin(), byName.rend()));
    // The hourly :07 counts as 0:07.
    ClickHeader(OwnAlarmsTable::TimeColumn);
    EXPECT_EQ(ShownNames(),
              (std::vector<std::string>{"Bell ringer", "Merchant caravan", "Fishing at the north pier"}));
    ClickHeader(OwnAlarmsTable::GroupColumn);
    EXPECT_EQ(ShownNames(),
              (std::vector<std::string>{"Fishing at the north pier", "Merchant caravan", "Bell ringer"}))
        << "in a group before none, within the group soonest first";
    ClickHeader(OwnAlarmsTable::NameColumn);
    ClickHeader(OwnAlarmsTable::NameColumn);

    // Z to A and filtered on "a": an alarm added, one edited and an import
    // keep both.
    TypeOver(panel.Find, "a");
    OwnAlarmsStore& store = Form1->OwnAlarms();
    OwnAlarm anglers;
    anglers.Name = "Anglers";
    anglers.Hour = 1;
    store.Add(anglers);
    OwnAlarm quiet;
    quiet.Name = "Quiet hour";
    quiet.Hour = 2;
    store.Add(quiet);
    store.ChangeMany({store.List().Alarms[0].Id}, [](OwnAlarm& alarm) { alarm.Name = "Zebra caravan"; });
    OwnAlarmList imported;
    OwnAlarm dawn;
    dawn.Name = "Dawn patrol";
    dawn.Hour = 5;
    imported.Alarms = {dawn};
    store.Import(imported);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Zebra caravan", "Fishing at the north pier",
                                                      "Dawn patrol", "Anglers"}));
    EXPECT_EQ(panel.FoundCount->text(), "4 of 6");
    EXPECT_EQ(panel.List->horizontalHeader()->sortIndicatorSection(), OwnAlarmsTable::NameColumn);
}

TEST_F(FindInMyAlarms, CopyPutsWhatIsShownOnTheClipboardAsOneLineAndPasteBringsItBackWhole) {
    WriteAlarms(ThreeAlarms);
    Start();
    OwnAlarmsPanel& panel = Open();
    const OwnAlarmList before = SavedAlarms();

    // Filtered to the raid group: Copy, and Export, take the two shown.
    TypeOver(panel.Find, "raid");
    panel.CopyShown();
    const std::string line = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(line.rfind("TalvoranAlarms1:", 0), 0u) << line;
    EXPECT_EQ(line.find_first_of(" \n\r\t"), std::string::npos);
    const ParsedOwnAlarms copied = ParseOwnAlarmsLine(line);
    ASSERT_TRUE(copied.List) << copied.Error;
    ASSERT_EQ(copied.List->Alarms.size(), 2u);
    EXPECT_EQ(panel.Message->text().toStdString().rfind("Copied 2 alarms as a line of ", 0), 0u);
    const std::string exported = folder.filePath("shown.json").toStdString();
    answers.QueueFile(exported);
    panel.ExportAll();
    const ParsedOwnAlarms file = ReadOwnAlarmsImport(exported);
    ASSERT_TRUE(file.List) << file.Error;
    EXPECT_EQ(file.List->Alarms.size(), 2u);

    // Ctrl+C in the list copies the selected row.
    panel.Find->clear();
    SelectRow(0);
    Key(Qt::Key_C, Qt::ControlModifier);
    const ParsedOwnAlarms one = ParseOwnAlarmsLine(QGuiApplication::clipboard()->text().toStdString());
    ASSERT_TRUE(one.List) << one.Error;
    ASSERT_EQ(one.List->Alarms.size(), 1u);
    EXPECT_EQ(one.List->Alarms[0].Name, "Bell ringer");

    // Into an empty list, Ctrl+V brings back the two as they were; the
    // pier's sound is on no disk here, so it plays the default sound.
    OwnAlarmsStore& store = Form1->OwnAlarms();
    std::vector<std::uint64_t> ids;
    for (const OwnAlarm& alarm : store.List().Alarms)
        ids.push_back(alarm.Id);
    store.Remove(ids);
    store.RemoveGroup("Raid nights");
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
    panel.List->setFocus();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(panel.Message->text(),
              "Pasted 2 alarms and 1 group. 1 sound is not on this computer: its alarm "
              "plays the default sound.");
    const OwnAlarmList pasted = SavedAlarms();
    ASSERT_EQ(pasted.Alarms.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        OwnAlarm expected = before.Alarms[k];
        expected.Sound.clear();
        const OwnAlarm& got = pasted.Alarms[k];
        EXPECT_EQ(std::tie(got.Name, got.Hour, got.Minute, got.Repeat, got.LeadSeconds, got.Group, got.Sound),
                  std::tie(expected.Name, expected.Hour, expected.Minute, expected.Repeat,
                           expected.LeadSeconds, expected.Group, expected.Sound));
    }

    // A line cut short, or text that is no list, changes nothing.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {line.substr(0, line.size() - 3), "the line is cut short or was changed: copy it again, whole"},
        {"see you at the pier",
         "neither a line of alarms (TalvoranAlarms1:...) nor the JSON of an exported list"},
    };
    for (const auto& [text, why] : refused) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        panel.PasteButton->click();
        EXPECT_EQ(panel.Message->text().toStdString(), "Nothing was pasted: " + why + ".");
        EXPECT_EQ(SavedAlarms().Alarms.size(), 2u);
    }
}

} // namespace
