// The reminders panel's handlers: lead times typed in seconds, and the choice
// of the reminder's sound.

#include "RemindersPanel.h"

#include "Reminders.h"
#include "TextToInt.h"

#include <cctype>

TForm5* Form5 = nullptr;

namespace {

constexpr const char* SoundFilter = "Wave files (*.wav)|*.WAV|All files (*.*)|*.*";

std::string FileNameOf(const std::string& path) {
    const std::size_t separator = path.rfind('/');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

TForm5::~TForm5() {
    if (Form5 == this)
        Form5 = nullptr;
}

void TForm5::FormCreate(TObject* /*Sender*/) {
    SetTop(clock_.PanelTop(Height()));
    SetLeft(clock_.PanelLeft());
}

void TForm5::FormShow(TObject* /*Sender*/) {
    clock_.PanelShown(*this, true);
    // The colours may have changed on the options panel since the last show.
    SetColor(clock_.FaceColor());
    for (TLabel* text : {Label1, Label2, Label3, Label4, Label5, Label6})
        text->Font()->SetColor(clock_.FaceTextColor());

    const ReminderLeads& leads = clock_.LivePreferences().ReminderLeadTimes;
    for (AlarmSlot slot : AllAlarmSlots)
        LeadEdits()[static_cast<std::size_t>(slot)]->SetText(std::to_string(leads.For(slot)));
    ShowSound();
    ShowSpeech();
}

void TForm5::FormHide(TObject* /*Sender*/) {
    clock_.PanelShown(*this, false);
}

void TForm5::Edit1Change(TObject* Sender) {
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

void TForm5::Edit1KeyPress(TObject* Sender, char& Key) {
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

void TForm5::Edit1Exit(TObject* Sender) {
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

void TForm5::Button1Click(TObject* /*Sender*/) {
    const std::string& sound = clock_.LivePreferences().ReminderSound;
    OpenDialog1->SetFileName(sound);
    if (const std::size_t separator = sound.rfind('/'); separator != std::string::npos)
        OpenDialog1->SetInitialDir(sound.substr(0, separator));
    OpenDialog1->SetFilter(SoundFilter);
    OpenDialog1->SetOptions(OpenDialog1->Options() | ofHideReadOnly | ofFileMustExist | ofEnableSizing);
    if (!OpenDialog1->Execute())
        return;
    clock_.LivePreferences().ReminderSound = OpenDialog1->FileName();
    ShowSound();
}

void TForm5::Button2Click(TObject* /*Sender*/) {
    clock_.LivePreferences().ReminderSound.clear();
    ShowSound();
}

void TForm5::ShowSound() {
    const std::string& sound = clock_.LivePreferences().ReminderSound;
    Label6->SetCaption(sound.empty() ? "Desktop sound" : FileNameOf(sound));
}
