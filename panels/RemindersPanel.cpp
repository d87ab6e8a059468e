// The reminders panel's handlers: lead times typed in seconds, the choice of
// the reminder's sound, and the speech part: which warnings are said aloud, by
// which voice, how fast and how loud, and a test of it.

#include "RemindersPanel.h"

#include "Translation.h"

#include "Reminders.h"
#include "Seams.h"
#include "SpokenWarnings.h"
#include "TextToInt.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* DesktopVoice = QT_TRANSLATE_NOOP("Reminders", "Desktop's voice");
constexpr const char* SoundFilter =
    QT_TRANSLATE_NOOP("Alarms", "Wave files (*.wav)|*.WAV|All files (*.*)|*.*");

std::string FileNameOf(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

void RemindersPanel::FormCreate(TObject* /*Sender*/) {
    FollowClock();
}

void RemindersPanel::FormShow(TObject* /*Sender*/) {
    // The colours may have changed on the options panel since the last show.
    ShowColours();

    const ReminderLeads& leads = clock_.LivePreferences().ReminderLeadTimes;
    for (AlarmSlot slot : AllAlarmSlots)
        LeadEdits()[static_cast<std::size_t>(slot)]->SetText(std::to_string(leads.For(slot)));
    ShowSound();
    ShowSpeech();
}

void RemindersPanel::ShowColours() {
    const TColor text = QColorToColor(ClockColours().color(QPalette::WindowText));
    for (TLabel* label : {LeadsHeading, HourlyName, GraveyardName, NodeName, CustomName, SoundName, RateLabel,
                          VolumeLabel, SpeechProblem})
        label->Font()->SetColor(text);
    for (TCheckBox* box : {SayHourly, SayGraveyard, SayNode, SayCustom, SayReminders})
        box->Font()->SetColor(text);
    // Last: a check box's font colour puts the desktop's colours back in its box.
    DockedPanel::ShowColours();
}

void RemindersPanel::LeadChange(TObject* Sender) {
    for (AlarmSlot slot : AllAlarmSlots) {
        TEdit* edit = LeadEdits()[static_cast<std::size_t>(slot)];
        if (Sender != edit)
            continue;
        // Anything but a whole number below the alarm's period means no
        // reminder, as in the preferences file.
        const std::optional<std::int32_t> seconds = TextToInt(edit->Text());
        clock_.LivePreferences().ReminderLeadTimes.Seconds[static_cast<std::size_t>(slot)] =
            seconds && IsValidReminderLead(slot, *seconds) ? *seconds : 0;
    }
    // A lead time that has just come due reminds at once.
    clock_.TickSoon();
}

void RemindersPanel::LeadKeyPress(TObject* Sender, char& Key) {
    // Editing keys pass, digits only while the lead they make stays in range
    // (the tooltip gives it); anything else is refused.
    if (static_cast<unsigned char>(Key) < 0x20)
        return;
    if (!std::isdigit(static_cast<unsigned char>(Key))) {
        Key = 0;
        return;
    }
    for (AlarmSlot slot : AllAlarmSlots) {
        TEdit* edit = LeadEdits()[static_cast<std::size_t>(slot)];
        if (Sender != edit)
            continue;
        std::string typed = edit->Text();
        typed.replace(static_cast<std::size_t>(edit->SelStart()), static_cast<std::size_t>(edit->SelLength()),
                      1, Key);
        const std::optional<std::int32_t> seconds = TextToInt(typed);
        if (!seconds || !IsValidReminderLead(slot, *seconds)) {
            Key = 0;
            Application->Beep();
        }
    }
}

void RemindersPanel::LeadExit(TObject* Sender) {
    for (AlarmSlot slot : AllAlarmSlots) {
        TEdit* edit = LeadEdits()[static_cast<std::size_t>(slot)];
        if (Sender != edit)
            continue;
        // Only a paste can bring a lead out of range: it counts as no reminder.
        const std::optional<std::int32_t> seconds = TextToInt(edit->Text());
        if (!edit->Text().empty() && !(seconds && IsValidReminderLead(slot, *seconds)))
            Application->Beep();
        edit->SetText(std::to_string(clock_.LivePreferences().ReminderLeadTimes.For(slot)));
    }
}

void RemindersPanel::SoundButtonClick(TObject* /*Sender*/) {
    const std::string& sound = clock_.LivePreferences().ReminderSound;
    SoundDialog->SetFileName(sound);
    if (const std::size_t separator = sound.rfind('/'); separator != std::string::npos)
        SoundDialog->SetInitialDir(sound.substr(0, separator));
    SoundDialog->SetFilter(translate("Alarms", SoundFilter));
    SoundDialog->SetOptions(SoundDialog->Options() | ofHideReadOnly | ofFileMustExist | ofEnableSizing);
    if (!SoundDialog->Execute())
        return;
    clock_.LivePreferences().ReminderSound = SoundDialog->FileName();
    ShowSound();
}

void RemindersPanel::DesktopSoundButtonClick(TObject* /*Sender*/) {
    clock_.LivePreferences().ReminderSound.clear();
    ShowSound();
}

void RemindersPanel::ShowSound() {
    const std::string& sound = clock_.LivePreferences().ReminderSound;
    SoundName->SetCaption(sound.empty() ? translate("Reminders", "Desktop sound") : FileNameOf(sound));
}

bool RemindersPanel::MovesTheAlarms(const QObject* Widget) const {
    const std::array<TEdit*, 4> fields = LeadEdits();
    return std::any_of(fields.begin(), fields.end(),
                       [Widget](const TEdit* field) { return field->Widget() == Widget; });
}

void RemindersPanel::SpeechButtonClick(TObject* /*Sender*/) {
    SetHeight(SpeechShown() ? ShortHeight : TallHeight);
    // Taller, it may no longer fit below the clock.
    SetTop(clock_.PanelTop(Height()));
    ShowSpeech();
}

void RemindersPanel::ShowSpeech() {
    const bool shown = SpeechShown();
    SpeechButton->SetCaption(shown ? translate("Reminders", "Hide speech")
                                   : translate("Reminders", "Speech..."));
    for (TControl* control :
         std::initializer_list<TControl*>{SayHourly, SayGraveyard, SayNode, SayCustom, SayReminders, Voice,
                                          RateLabel, Rate, VolumeLabel, Volume, SayItButton, SpeechProblem})
        control->SetVisible(shown);
    if (!shown)
        return;
    const SpeechPreferences& speech = clock_.LivePreferences().Speech;
    for (AlarmSlot slot : AllAlarmSlots)
        SpeechChecks()[static_cast<std::size_t>(slot)]->SetChecked(speech.Speaks(slot));
    SayReminders->SetChecked(speech.Reminders);
    Rate->SetText(std::to_string(speech.Rate));
    Volume->SetText(std::to_string(speech.Volume));
    // The voices are known once the speech has loaded: asked for the first
    // time the part shows, never at the clock's start.
    if (!voicesAsked_) {
        voicesAsked_ = true;
        ShowVoices({}, {});
        CurrentSeams().AskVoices([panel = this, alive = QPointer<QWidget>(Widget())](
                                     const std::vector<std::string>& voices, const std::string& problem) {
            // The panel lives as long as the clock; the answer may come later.
            if (alive)
                panel->ShowVoices(voices, problem);
        });
    }
}

void RemindersPanel::ShowVoices(const std::vector<std::string>& Voices, const std::string& Problem) {
    std::vector<std::string> items{translate("Reminders", DesktopVoice)};
    items.insert(items.end(), Voices.begin(), Voices.end());
    // A chosen voice this desktop lacks stays chosen, and is listed.
    const std::string& chosen = clock_.LivePreferences().Speech.Voice;
    if (!chosen.empty() && std::find(items.begin(), items.end(), chosen) == items.end())
        items.push_back(chosen);
    Voice->SetItems(items);
    const auto found = chosen.empty() ? items.begin() : std::find(items.begin(), items.end(), chosen);
    Voice->SetItemIndex(static_cast<int>(found - items.begin()));
    SpeechProblem->SetCaption(Problem.empty() ? "" : translate("Reminders", "No speech: the sound plays"));
    SpeechProblem->SetHint(Problem);
    SpeechProblem->SetShowHint(!Problem.empty());
}

void RemindersPanel::SayClick(TObject* Sender) {
    SpeechPreferences& speech = clock_.LivePreferences().Speech;
    for (AlarmSlot slot : AllAlarmSlots)
        if (Sender == SpeechChecks()[static_cast<std::size_t>(slot)])
            speech.Alarms[static_cast<std::size_t>(slot)] =
                SpeechChecks()[static_cast<std::size_t>(slot)]->Checked();
    if (Sender == SayReminders)
        speech.Reminders = SayReminders->Checked();
}

void RemindersPanel::VoiceChange(TObject* /*Sender*/) {
    clock_.LivePreferences().Speech.Voice = Voice->ItemIndex() <= 0 ? std::string() : Voice->Text();
}

void RemindersPanel::SpeechNumberChange(TObject* Sender) {
    // Taken as soon as it is a number in range; anything else ("-" on the
    // way to "-3") waits, and leaving the field shows what was taken.
    SpeechPreferences& speech = clock_.LivePreferences().Speech;
    const auto edit = static_cast<TEdit*>(Sender);
    const std::optional<std::int32_t> value = TextToInt(edit->Text());
    if (!value)
        return;
    if (Sender == Rate && *value >= -FastestSpeechRate && *value <= FastestSpeechRate)
        speech.Rate = *value;
    if (Sender == Volume && *value >= 0 && *value <= LoudestSpeech)
        speech.Volume = *value;
}

void RemindersPanel::SpeechNumberExit(TObject* Sender) {
    const SpeechPreferences& speech = clock_.LivePreferences().Speech;
    auto* edit = static_cast<TEdit*>(Sender);
    const std::string taken = std::to_string(Sender == Rate ? speech.Rate : speech.Volume);
    if (edit->Text() != taken) {
        Application->Beep();
        edit->SetText(taken);
    }
}

void RemindersPanel::SayItButtonClick(TObject* /*Sender*/) {
    // Said at once, over anything still being said; the desktop's alert sound
    // when it cannot be.
    CurrentSeams().Speak({SpokenReminder(AlarmSlot::Node, 30), SpeechStyleOf(clock_.LivePreferences().Speech),
                          std::string(), ClockSound::AlarmOverReminder});
}
