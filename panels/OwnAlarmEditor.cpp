/*
 * Builds one dialog that edits either a single alarm or several at once, and turns typed text into
 * alarm values. EditOne or EditMany loads it first and sets many_, which decides what is shown and
 * checked. The outcome is then read with Result for one alarm, or with ChangeForEach, whose
 * function alters an alarm only where the player chose something. The sound is kept in sound_
 * rather than in a field, with flags for whether it was touched and whether the loaded alarms
 * differed. OK goes through Problem, which holds the dialog open while a single alarm is
 * unacceptable.
 */
#include "OwnAlarmEditor.h"

#include "Controls.h"
#include "OwnAlarmsTable.h"
#include "Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// Refuses a name longer than an alarm's name may be, counted in characters
// (a letter outside the basic plane is one character, not two).
class NameLength : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid rather than Intermediate: the line edit then refuses the keystroke or paste at once,
    // and the text stays as it was.
    State validate(QString& input, int& /*pos*/) const override {
        return static_cast<std::size_t>(input.toUcs4().size()) <= MaxOwnAlarmNameLength ? Acceptable
                                                                                        : Invalid;
    }
};

// The group field's entry for "no group" while several alarms are edited.
// The group list's first entry, in the player's language.
QString NoGroup() {
    // Used both to fill the list and to recognise the choice in ChangeForEach, so the two must
    // come from this one text.
    return QCoreApplication::translate("AlarmEditor", "(no group)");
}

// Text of nothing but white space comes back empty. The lambda takes an unsigned char because
// isspace is undefined for negative values, which the bytes of a UTF-8 letter can be as plain
// char.
std::string Trimmed(std::string text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    // base() of the reverse iterator lies just past the last character kept: in "ab  " the erase
    // begins at position 2.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    return text;
}

// "/sounds/bell.wav" gives "bell.wav"; a path without a slash is returned whole.
std::string FileNameOf(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

// Reads a typed time, returning false when it is none. The two outputs are written only on
// success, and Result relies on that to keep the alarm's earlier time when the text cannot be
// read.
bool ReadGameTimeTyped(const std::string& typed, bool hourly, std::int32_t& hour, std::int32_t& minute) {
    std::string text = Trimmed(typed);
    if (hourly) {
        // Only the minute counts: ":30", "30", or a whole time.
        std::string minuteText = text.rfind(':', 0) == 0 ? text.substr(1) : text;
        // One or two digits and nothing else; this also keeps stoi from throwing. Anything longer,
        // such as "18:30", falls through to the whole-time reading below.
        if (!minuteText.empty() && minuteText.size() <= 2 &&
            std::all_of(minuteText.begin(), minuteText.end(),
                        [](unsigned char c) { return std::isdigit(c); })) {
            const int value = std::stoi(minuteText);
            // Refused here rather than passed on, so "75" for an hourly alarm is not tried as
            // another kind of time.
            if (value > 59)
                return false;
            hour = 0;
            minute = value;
            return true;
        }
    }
    // A 12-hour time ends in AM or PM, with or without a space.
    std::optional<bool> afternoon;
    // The suffix is compared in capitals, so "6:30pm" and "6:30 PM" both leave "6:30" for the
    // parser, the second trim taking the space between.
    if (text.size() >= 2) {
        std::string suffix = text.substr(text.size() - 2);
        std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        if (suffix == "AM" || suffix == "PM") {
            afternoon = suffix == "PM";
            text = Trimmed(text.substr(0, text.size() - 2));
        }
    }
    std::int32_t h = 0;
    std::int32_t m = 0;
    if (!ParseOwnAlarmTime(text, h, m))
        return false;
    if (afternoon) {
        // With a suffix the hour must be on a 12-hour dial: "18:30 PM" and "0:30 AM" are both
        // refused.
        if (h < 1 || h > 12)
            return false;
        // The remainder turns 12 into 0 before the half day is added: 12:05 AM becomes 0:05, 12:05
        // PM stays 12:05, and 6:30 PM becomes 18:30.
        h = h % 12 + (*afternoon ? 12 : 0);
    }
    hour = h;
    minute = m;
    return true;
}

// Makes the fields and their connections but fills in only the group list; values come with
// EditOne or EditMany. The sound chooser may be empty, in which case the Choose button changes
// nothing.
OwnAlarmEditor::OwnAlarmEditor(QWidget* parent, const std::vector<std::string>& groups, bool twelveHour,
                               std::function<std::string(const std::string& Current)> chooseSound)
    : QDialog(parent), twelveHour_(twelveHour), chooseSound_(std::move(chooseSound)) {
    setObjectName(QStringLiteral("OwnAlarmEditor"));
    auto* form = new QFormLayout(this);
    // A row's label, named after the row; its shortcut goes to the field.
    const auto label = [this](const QString& text, const QString& row, QWidget* field) {
        auto* rowLabel = new QLabel(text, this);
        rowLabel->setObjectName(row + QStringLiteral("Label"));
        rowLabel->setBuddy(field);
        return rowLabel;
    };

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name"));
    name_->setValidator(new NameLength(name_));
    form->addRow(label(QCoreApplication::translate("AlarmEditor", "&Name"), QStringLiteral("Name"), name_),
                 name_);

    time_ = new QLineEdit(this);
    time_->setObjectName(QStringLiteral("Time"));
    form->addRow(
        label(QCoreApplication::translate("AlarmEditor", "Game &time"), QStringLiteral("Time"), time_),
        time_);

    repeat_ = new QComboBox(this);
    repeat_->setObjectName(QStringLiteral("Repeat"));
    repeat_->addItem(QCoreApplication::translate("AlarmEditor", "Every game day"));
    repeat_->addItem(QCoreApplication::translate("AlarmEditor", "Every game hour"));
    // A list that cannot be typed in is otherwise known by its choice alone.
    repeat_->setAccessibleName(QCoreApplication::translate("AlarmEditor", "Repeat"));
    form->addRow(
        label(QCoreApplication::translate("AlarmEditor", "&Repeat"), QStringLiteral("Repeat"), repeat_),
        repeat_);

    once_ = new QCheckBox(
        QCoreApplication::translate("AlarmEditor", "Once: switch off after it has gone off"), this);
    once_->setObjectName(QStringLiteral("Once"));
    form->addRow(QString(), once_);

    auto* soundRow = new QHBoxLayout;
    soundName_ = new QLabel(this);
    soundName_->setObjectName(QStringLiteral("SoundName"));
    // Plain text, so that a file name holding something like markup is shown as it is written.
    soundName_->setTextFormat(Qt::PlainText);
    chooseSoundButton_ = new QPushButton(QCoreApplication::translate("AlarmEditor", "&Choose..."), this);
    chooseSoundButton_->setObjectName(QStringLiteral("ChooseSound"));
    desktopSoundButton_ = new QPushButton(QCoreApplication::translate("AlarmEditor", "&Desktop alert"), this);
    desktopSoundButton_->setObjectName(QStringLiteral("DesktopSound"));
    // Enter in any field presses OK, never these.
    chooseSoundButton_->setAutoDefault(false);
    desktopSoundButton_->setAutoDefault(false);
    // The sound's name above its two buttons: in some languages the three
    // side by side are wider than a screen at 200 % leaves the editor.
    auto* soundRows = new QVBoxLayout;
    soundRows->addWidget(soundName_);
    soundRow->addWidget(chooseSoundButton_);
    soundRow->addWidget(desktopSoundButton_);
    soundRow->addStretch(1);
    soundRows->addLayout(soundRow);
    form->addRow(label(QCoreApplication::translate("AlarmEditor", "Sound"), QStringLiteral("Sound"), nullptr),
                 soundRows);

    speak_ = new QCheckBox(QCoreApplication::translate("AlarmEditor", "Spea&k its name"), this);
    speak_->setObjectName(QStringLiteral("Speak"));
    speak_->setToolTip(QCoreApplication::translate(
        "AlarmEditor", "Say the alarm's name instead of playing the sound, and the name and the "
                       "time left at its reminder; the sound plays when speech fails"));
    form->addRow(QString(), speak_);

    lead_ = new QSpinBox(this);
    lead_->setObjectName(QStringLiteral("Lead"));
    lead_->setSuffix(QCoreApplication::translate("AlarmEditor", " s ahead"));
    form->addRow(
        label(QCoreApplication::translate("AlarmEditor", "R&eminder"), QStringLiteral("Lead"), lead_), lead_);

    on_ = new QCheckBox(QCoreApplication::translate("AlarmEditor", "&On"), this);
    on_->setObjectName(QStringLiteral("On"));
    form->addRow(QString(), on_);

    group_ = new QComboBox(this);
    group_->setObjectName(QStringLiteral("Group"));
    group_->setEditable(true);
    // The player can type a new group; it is read from the edit text and not added to the list.
    group_->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& group : groups)
        group_->addItem(QString::fromStdString(group));
    form->addRow(label(QCoreApplication::translate("AlarmEditor", "&Group"), QStringLiteral("Group"), group_),
                 group_);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("Problem"));
    // The message can repeat what the player typed, which must not be taken for markup.
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    form->addRow(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &OwnAlarmEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OwnAlarmEditor::reject);

    // The fields hidden while several alarms are edited, with their labels, which would otherwise
    // stay behind. The form knows a label only once its row is added, so this comes after the
    // rows.
    oneAlarmOnly_ = {name_,
                     time_,
                     repeat_,
                     once_,
                     form->labelForField(name_),
                     form->labelForField(time_),
                     form->labelForField(repeat_)};

    connect(chooseSoundButton_, &QPushButton::clicked, this, [this] {
        const std::string chosen = chooseSound_ ? chooseSound_(sound_) : std::string();
        // An empty answer means nothing was chosen: the sound stays, and soundTouched_ stays as it
        // was, so several alarms keep their own.
        if (chosen.empty())
            return;
        sound_ = chosen;
        soundTouched_ = true;
        ShowSound();
    });
    connect(desktopSoundButton_, &QPushButton::clicked, this, [this] {
        // An empty sound stands for the desktop alert. Marking it touched lets ChangeForEach tell
        // this choice from no choice at all.
        sound_.clear();
        soundTouched_ = true;
        ShowSound();
    });
    connect(repeat_, &QComboBox::currentIndexChanged, this, [this] { FollowRepeat(); });
    // The reason OK is refused clears as soon as the fields change.
    for (QLineEdit* field : {name_, time_})
        connect(field, &QLineEdit::textEdited, problem_, &QLabel::clear);
}

// Loads one alarm and undoes whatever an earlier EditMany left in the same dialog: hidden fields,
// third check states, the lead's minimum of -1 and the extra group entry.
void OwnAlarmEditor::EditOne(const OwnAlarm& alarm) {
    many_ = false;
    // Kept whole, so Result can start from it and carry over anything the form has no field for.
    original_ = alarm;
    setWindowTitle(alarm.Name.empty() ? QCoreApplication::translate("AlarmEditor", "New alarm")
                                      : QCoreApplication::translate("AlarmEditor", "Edit alarm"));
    for (QWidget* field : oneAlarmOnly_)
        if (field)
            field->setVisible(true);
    name_->setText(QString::fromStdString(alarm.Name));
    repeat_->setCurrentIndex(alarm.Repeat == OwnRepeat::Hourly ? 1 : 0);
    time_->setText(QString::fromStdString(OwnAlarmTimeShown(alarm, twelveHour_)));
    once_->setChecked(alarm.Once);
    sound_ = alarm.Sound;
    soundTouched_ = false;
    soundsDiffer_ = false;
    ShowSound();
    speak_->setTristate(false);
    speak_->setChecked(alarm.Speak);
    // Called outright because the combo box signals only a changed index. It must come before the
    // lead's value is set: a spin box cuts a value down to its present maximum, which may still be
    // that of an hourly alarm.
    FollowRepeat();
    lead_->setMinimum(0);
    // A spin box shows this text in place of its minimum, so here 0 reads as "none".
    lead_->setSpecialValueText(QCoreApplication::translate("AlarmEditor", "none"));
    lead_->setValue(alarm.LeadSeconds);
    on_->setTristate(false);
    on_->setChecked(alarm.On);
    group_->setCurrentIndex(-1);
    group_->lineEdit()->setPlaceholderText(QCoreApplication::translate("AlarmEditor", "no group"));
    group_->setEditText(QString::fromStdString(alarm.Group));
    if (const int noGroup = group_->findText(NoGroup()); noGroup >= 0)
        group_->removeItem(noGroup);
    problem_->clear();
    name_->setFocus();
}

// Builds the alarm from the fields without judging it; Problem does that. Unreadable time text
// leaves the original hour and minute in place.
OwnAlarm OwnAlarmEditor::Result() const {
    OwnAlarm alarm = original_;
    alarm.Name = Trimmed(name_->text().toStdString());
    alarm.Repeat = repeat_->currentIndex() == 1 ? OwnRepeat::Hourly : OwnRepeat::Daily;
    ReadTime(alarm.Hour, alarm.Minute);
    alarm.Once = once_->isChecked();
    alarm.Sound = sound_;
    alarm.Speak = speak_->isChecked();
    alarm.LeadSeconds = lead_->value();
    alarm.On = on_->isChecked();
    alarm.Group = Trimmed(group_->currentText().toStdString());
    return alarm;
}

// Loads what the alarms have in common, and marks the rest as unchanged. An empty list is allowed
// for: nothing is read from its front.
void OwnAlarmEditor::EditMany(const std::vector<OwnAlarm>& alarms) {
    many_ = true;
    setWindowTitle(QCoreApplication::translate("AlarmEditor", "Edit %1 alarms").arg(alarms.size()));
    for (QWidget* field : oneAlarmOnly_)
        if (field)
            field->setVisible(false);
    // Compares each alarm with the first. An empty list counts as alike without front() being
    // called, which is why the callers that go on to read front() test for empty too.
    const auto allAlike = [&alarms](auto field) {
        return std::all_of(alarms.begin(), alarms.end(),
                           [&](const OwnAlarm& alarm) { return field(alarm) == field(alarms.front()); });
    };
    sound_ = alarms.empty() ? std::string() : alarms.front().Sound;
    soundTouched_ = false;
    soundsDiffer_ = !allAlike([](const OwnAlarm& alarm) { return alarm.Sound; });
    ShowSound();
    // Mixed: partly checked, and left as each is until the player clicks it.
    speak_->setTristate(true);
    if (allAlike([](const OwnAlarm& alarm) { return alarm.Speak; }) && !alarms.empty())
        speak_->setCheckState(alarms.front().Speak ? Qt::Checked : Qt::Unchecked);
    else
        speak_->setCheckState(Qt::PartiallyChecked);
    // A lead must suit every alarm chosen: an hourly one's is shorter.
    const bool anyHourly = std::any_of(alarms.begin(), alarms.end(), [](const OwnAlarm& alarm) {
        return alarm.Repeat == OwnRepeat::Hourly;
    });
    // One step below zero means "unchanged", leaving 0 free to mean no reminder. With a single
    // hourly alarm among daily ones, the hourly limit holds for all.
    lead_->setRange(-1, OwnReminderLeadLimit(anyHourly ? OwnRepeat::Hourly : OwnRepeat::Daily) - 1);
    lead_->setSpecialValueText(QCoreApplication::translate("AlarmEditor", "unchanged"));
    lead_->setValue(-1);
    on_->setTristate(true);
    if (allAlike([](const OwnAlarm& alarm) { return alarm.On; }) && !alarms.empty())
        on_->setCheckState(alarms.front().On ? Qt::Checked : Qt::Unchecked);
    else
        on_->setCheckState(Qt::PartiallyChecked);
    // The test keeps a second EditMany from adding the entry twice. The index is cleared after the
    // insertion, as an entry put into an empty list can become the current one.
    if (group_->findText(NoGroup()) < 0)
        group_->insertItem(0, NoGroup());
    group_->setCurrentIndex(-1);
    group_->setEditText(QString());
    group_->lineEdit()->setPlaceholderText(QCoreApplication::translate("AlarmEditor", "unchanged"));
    problem_->clear();
    on_->setFocus();
}

// Gives a function to run on each alarm chosen. It holds copies of the field values, not the
// dialog, so it still works after the dialog is closed or loaded anew.
std::function<void(OwnAlarm&)> OwnAlarmEditor::ChangeForEach() const {
    const Qt::CheckState on = on_->checkState();
    const Qt::CheckState speak = speak_->checkState();
    const std::optional<std::string> sound =
        soundTouched_ ? std::optional<std::string>(sound_) : std::nullopt;
    const int lead = lead_->value();
    const QString groupText = group_->currentText().trimmed();
    std::optional<std::string> group;
    // Three outcomes: blank text leaves each group alone, the "(no group)" entry sets an empty
    // group, and other text becomes the group's name.
    if (groupText == NoGroup())
        group = std::string();
    else if (!groupText.isEmpty())
        group = groupText.toStdString();
    return [on, sound, speak, lead, group](OwnAlarm& alarm) {
        if (on != Qt::PartiallyChecked)
            alarm.On = on == Qt::Checked;
        if (sound)
            alarm.Sound = *sound;
        if (speak != Qt::PartiallyChecked)
            alarm.Speak = speak == Qt::Checked;
        // -1 is skipped, while 0 is written and takes the reminder away.
        if (lead >= 0)
            alarm.LeadSeconds = lead;
        if (group)
            alarm.Group = *group;
    };
}

// Returns why OK must be refused, or an empty string. The time is tried first because Result would
// quietly put the original time in place of an unreadable one, and OwnAlarmProblem would then see
// nothing amiss.
std::string OwnAlarmEditor::Problem() const {
    if (many_)
        return {};
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    if (!ReadTime(hour, minute))
        return FillIn(
            twelveHour_
                ? translate("AlarmEditor", "The game time \"%1\" is not a time of day such as 6:30 PM")
                : translate("AlarmEditor", "The game time \"%1\" is not a time of day such as 18:30"),
            {time_->text().toStdString()});
    return OwnAlarmProblem(Result()).value_or(std::string());
}

// Sets the label even when the text is empty, which wipes an older message; the dialog closes only
// then.
void OwnAlarmEditor::accept() {
    const std::string problem = Problem();
    problem_->setText(QString::fromStdString(problem));
    if (problem.empty())
        QDialog::accept();
}

// soundTouched_ outweighs soundsDiffer_: once the player picks a sound, that one is shown for all
// the alarms. The tooltip carries the full path, of which the label shows just the file name.
void OwnAlarmEditor::ShowSound() {
    QString shown;
    if (soundsDiffer_ && !soundTouched_)
        shown = QCoreApplication::translate("AlarmEditor", "unchanged (they differ)");
    else if (sound_.empty())
        shown = QCoreApplication::translate("AlarmEditor", "Desktop alert");
    else
        shown = QString::fromStdString(FileNameOf(sound_));
    soundName_->setText(shown);
    soundName_->setToolTip(soundsDiffer_ && !soundTouched_ ? QString()
                                                           : PlainTooltip(QString::fromStdString(sound_)));
}

void OwnAlarmEditor::FollowRepeat() {
    const bool hourly = repeat_->currentIndex() == 1;
    const int limit = OwnReminderLeadLimit(hourly ? OwnRepeat::Hourly : OwnRepeat::Daily);
    // Lowering the maximum also cuts down a lead already entered, and going back to daily does not
    // restore it. For several alarms the range set by EditMany stands.
    if (!many_)
        lead_->setMaximum(limit - 1);
    lead_->setToolTip(
        QCoreApplication::translate("AlarmEditor", "Real seconds ahead of the alarm: 0 (no reminder) to %1")
            .arg(limit - 1));
    time_->setToolTip(
        hourly ? QCoreApplication::translate("AlarmEditor", "The minute of every game hour, such as :30")
        : twelveHour_ ? QCoreApplication::translate("AlarmEditor", "A game time of day, such as 6:30 PM")
                      : QCoreApplication::translate("AlarmEditor", "A game time of day, such as 18:30"));
}

bool OwnAlarmEditor::ReadTime(std::int32_t& hour, std::int32_t& minute) const {
    return ReadGameTimeTyped(time_->text().toStdString(), repeat_->currentIndex() == 1, hour, minute);
}
