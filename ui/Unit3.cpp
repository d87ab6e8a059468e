// The alarms panel's handlers: the custom alarm's time entry, the AM/PM
// button and the choice of each alarm's sound file.

#include "Unit3.h"

#include "Translation.h"

#include "AlarmTimeEntry.h"
#include "DosPath.h"
#include "Seams.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WinePrefixes.h"

TForm3* Form3 = nullptr;

namespace {

// The options panel's switch, or its stored setting while that panel has not
// been opened yet.
bool TwelveHourDisplay() {
    return Form1->ReadSwitches().AmPmDisplay;
}

// A DOS path ("D:\Sounds\bell.wav") names its folder up to its last
// backslash; a native path up to its last slash.
std::optional<std::string> FolderOf(const std::string& path) {
    const std::size_t separator = path.rfind(IsDosPath(path) ? '\\' : '/');
    if (separator == std::string::npos)
        return std::nullopt;
    return path.substr(0, separator);
}

// The Sound button's tooltip: the file the alarm plays, and for a DOS path
// the Wine prefix it is found in.
std::string SoundHint(const SoundPath& sound) {
    if (!sound)
        return translate("Alarms", "No sound: this alarm stays silent");
    if (IsDosPath(*sound))
        return FillIn(translate("Alarms", "%1\nWine prefix: %2"), {*sound, WinePrefix()});
    return *sound;
}

// A sound picked inside a Wine prefix tells where the game lives when no
// prefix is remembered yet: the DOS paths of the other alarms go through it
// from now on, and at later starts.
void RememberPrefixOf(const std::string& picked) {
    if (!Form1->Preferences.WinePrefix.empty() || IsDosPath(picked))
        return;
    if (const auto prefix = WinePrefixHolding(picked)) {
        Form1->Preferences.WinePrefix = *prefix;
        UseWinePrefix(*prefix);
    }
}

} // namespace

TForm3::~TForm3() {
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::FormCreate(TObject* /*Sender*/) {
    const ClockState& state = Form1->State;
    CheckBox1->SetChecked(state.HasFlag(ClockState::HourlyBell));
    CheckBox2->SetChecked(state.HasFlag(ClockState::GraveyardAlarm));
    CheckBox3->SetChecked(state.HasFlag(ClockState::NodeAlarm));
    CheckBox4->SetChecked(state.HasFlag(ClockState::CustomAlarm));

    SetColor(Form1->Label1->Color());
    SetTextColor(Form1->Label1->Font()->Color());

    SetTop(Form1->PanelTop(Height()));
    SetLeft(Form1->Left());
    ShowSounds();
}

void TForm3::SetTextColor(TColor Color) {
    Label2->Font()->SetColor(Color);
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        box->Font()->SetColor(Color);
    for (TLabel* mark : {LabelSilent1, LabelSilent2, LabelSilent3, LabelSilent4})
        mark->Font()->SetColor(Color);
}

void TForm3::ShowSounds() {
    const struct {
        AlarmSlot slot;
        TCheckBox* box;
        TButton* sound;
        TButton* play;
        TLabel* silent;
    } rows[] = {{AlarmSlot::Hourly, CheckBox1, Button1, ButtonPlay1, LabelSilent1},
                {AlarmSlot::Graveyard, CheckBox2, Button2, ButtonPlay2, LabelSilent2},
                {AlarmSlot::Node, CheckBox3, Button3, ButtonPlay3, LabelSilent3},
                {AlarmSlot::Custom, CheckBox4, Button4, ButtonPlay4, LabelSilent4}};
    for (const auto& row : rows) {
        const SoundPath& sound = Form1->State.Sound(row.slot);
        row.sound->SetHint(SoundHint(sound));
        row.play->SetEnabled(sound.has_value());
        row.silent->SetVisible(row.box->Checked() && !sound);
    }
}

void TForm3::ButtonPlay1Click(TObject* Sender) {
    const std::pair<TButton*, AlarmSlot> buttons[] = {{ButtonPlay1, AlarmSlot::Hourly},
                                                      {ButtonPlay2, AlarmSlot::Graveyard},
                                                      {ButtonPlay3, AlarmSlot::Node},
                                                      {ButtonPlay4, AlarmSlot::Custom}};
    for (const auto& [button, slot] : buttons) {
        if (Sender == button) {
            if (const SoundPath& sound = Form1->State.Sound(slot))
                CurrentSeams().PlaySound(*sound, ClockSound::Alarm);
        }
    }
}

void TForm3::FormShow(TObject* /*Sender*/) {
    Form1->Alarms1->SetChecked(true);
    ShowSounds();
    const bool twelveHour = TwelveHourDisplay();
    const AlarmEntry entry = AlarmTimeToEntry(Form1->State.CustomAlarmTime, twelveHour, Form1->State.Flags);
    if (entry.AmPmCaption)
        ButtonAMPM->SetCaption(*entry.AmPmCaption);
    // Each change runs Edit1Change, which turns the filled entry back into the
    // same stored time.
    Edit1->SetText(entry.HourText);
    Edit2->SetText(entry.MinuteText);
    ButtonAMPM->SetEnabled(twelveHour);
}

void TForm3::FormHide(TObject* /*Sender*/) {
    Form1->Alarms1->SetChecked(false);
}

void TForm3::Edit1Change(TObject* /*Sender*/) {
    const auto time = EntryToAlarmTime(Edit1->Text(), Edit2->Text(), TwelveHourDisplay(),
                                       Form1->State.HasFlag(ClockState::CustomAlarmPm));
    if (time)
        Form1->State.CustomAlarmTime = *time;
    // Queued rather than run here: showing the panel sets both fields one
    // after the other, and the time between them is no alarm time.
    Form1->TickSoon();
}

void TForm3::CheckBox1Click(TObject* /*Sender*/) {
    ShowSounds();
    Form1->TickSoon();
}

void TForm3::Edit1KeyPress(TObject* /*Sender*/, char& Key) {
    if (!IsEntryKey(static_cast<unsigned char>(Key)))
        Key = 0;
}

void TForm3::Edit1Exit(TObject* /*Sender*/) {
    Edit1->SetText(NormalizeHourEntry(Edit1->Text(), TwelveHourDisplay()));
}

void TForm3::Edit2Exit(TObject* /*Sender*/) {
    Edit2->SetText(NormalizeMinuteEntry(Edit2->Text()));
}

void TForm3::ButtonAMPMClick(TObject* /*Sender*/) {
    ButtonAMPM->SetCaption(ToggleAlarmPm(Form1->State.Flags));
    Edit1Change(this);
}

void TForm3::Button1Click(TObject* Sender) {
    AlarmSlot slot;
    if (Sender == Button1)
        slot = AlarmSlot::Hourly;
    else if (Sender == Button2)
        slot = AlarmSlot::Graveyard;
    else if (Sender == Button3)
        slot = AlarmSlot::Node;
    else if (Sender == Button4)
        slot = AlarmSlot::Custom;
    else
        return;

    SoundPath& sound = Form1->State.Sound(slot);
    if (sound) {
        OpenDialog1->SetFileName(*sound);
        if (const auto folder = FolderOf(*sound))
            OpenDialog1->SetInitialDir(*folder);
    } else {
        // The folder stays where the dialog's last use left it.
        OpenDialog1->SetFileName("");
    }
    OpenDialog1->SetFilter(translate("Alarms", "Wave files (*.wav)|*.WAV|All files (*.*)|*.*"));
    OpenDialog1->SetOptions(OpenDialog1->Options() | ofHideReadOnly | ofFileMustExist | ofEnableSizing);
    if (!OpenDialog1->Execute())
        return;
    sound = OpenDialog1->FileName();
    RememberPrefixOf(*sound);
    ShowSounds();
    // An alarm without a sound is never evaluated; with one it may be due now.
    Form1->TickSoon();
}
