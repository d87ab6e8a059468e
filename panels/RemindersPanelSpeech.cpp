// The reminders panel's speech part: which warnings are said aloud, by which
// voice, how fast and how loud, and a test of it.

#include "RemindersPanel.h"

#include "Seams.h"
#include "SpokenWarnings.h"
#include "TextToInt.h"

#include <algorithm>

namespace {

constexpr const char* DesktopVoice = "Desktop's voice";

} // namespace

void TForm5::Button3Click(TObject* /*Sender*/) {
    SetHeight(SpeechShown() ? ShortHeight : TallHeight);
    // Taller, it may no longer fit below the clock.
    SetTop(clock_.PanelTop(Height()));
    ShowSpeech();
}

void TForm5::ShowSpeech() {
    const bool shown = SpeechShown();
    Button3->SetCaption(shown ? "Hide speech" : "Speech...");
    for (TControl* control :
         std::initializer_list<TControl*>{CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, ComboBox1,
                                          Label7, Edit5, Label8, Edit6, Button4, Label9})
        control->SetVisible(shown);
    if (!shown)
        return;
    for (TLabel* text : {Label7, Label8, Label9})
        text->Font()->SetColor(clock_.FaceTextColor());
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        box->Font()->SetColor(clock_.FaceTextColor());

    const SpeechPreferences& speech = clock_.LivePreferences().Speech;
    for (AlarmSlot slot : AllAlarmSlots)
        SpeechChecks()[static_cast<std::size_t>(slot)]->SetChecked(speech.Speaks(slot));
    CheckBox5->SetChecked(speech.Reminders);
    Edit5->SetText(std::to_string(speech.Rate));
    Edit6->SetText(std::to_string(speech.Volume));
    // The voices are known once the speech has loaded: asked for the first
    // time the part shows, never at the clock's start.
    if (!voicesAsked_) {
        voicesAsked_ = true;
        ShowVoices({}, {});
        CurrentSeams().AskVoices(
            [panel = this](const std::vector<std::string>& voices, const std::string& problem) {
                // The panel lives as long as the clock.
                if (Form5 == panel)
                    panel->ShowVoices(voices, problem);
            });
    }
}

void TForm5::ShowVoices(const std::vector<std::string>& Voices, const std::string& Problem) {
    std::vector<std::string> items{DesktopVoice};
    items.insert(items.end(), Voices.begin(), Voices.end());
    // A chosen voice this desktop lacks stays chosen, and is listed.
    const std::string& chosen = clock_.LivePreferences().Speech.Voice;
    if (!chosen.empty() && std::find(items.begin(), items.end(), chosen) == items.end())
        items.push_back(chosen);
    ComboBox1->SetItems(items);
    const auto found = chosen.empty() ? items.begin() : std::find(items.begin(), items.end(), chosen);
    ComboBox1->SetItemIndex(static_cast<int>(found - items.begin()));
    Label9->SetCaption(Problem.empty() ? "" : "No speech: the sound plays");
    Label9->SetHint(Problem);
    Label9->SetShowHint(!Problem.empty());
}

void TForm5::CheckBox1Click(TObject* Sender) {
    SpeechPreferences& speech = clock_.LivePreferences().Speech;
    for (AlarmSlot slot : AllAlarmSlots)
        if (Sender == SpeechChecks()[static_cast<std::size_t>(slot)])
            speech.Alarms[static_cast<std::size_t>(slot)] =
                SpeechChecks()[static_cast<std::size_t>(slot)]->Checked();
    if (Sender == CheckBox5)
        speech.Reminders = CheckBox5->Checked();
}

void TForm5::ComboBox1Change(TObject* /*Sender*/) {
    clock_.LivePreferences().Speech.Voice = ComboBox1->ItemIndex() <= 0 ? std::string() : ComboBox1->Text();
}

void TForm5::Edit5Change(TObject* Sender) {
    // Taken as soon as it is a number in range; anything else ("-" on the
    // way to "-3") waits, and leaving the field shows what was taken.
    SpeechPreferences& speech = clock_.LivePreferences().Speech;
    const auto edit = static_cast<TEdit*>(Sender);
    const std::optional<std::int32_t> value = TextToInt(edit->Text());
    if (!value)
        return;
    if (Sender == Edit5 && *value >= -FastestSpeechRate && *value <= FastestSpeechRate)
        speech.Rate = *value;
    if (Sender == Edit6 && *value >= 0 && *value <= LoudestSpeech)
        speech.Volume = *value;
}

void TForm5::Edit5Exit(TObject* Sender) {
    const SpeechPreferences& speech = clock_.LivePreferences().Speech;
    auto* edit = static_cast<TEdit*>(Sender);
    const std::string taken = std::to_string(Sender == Edit5 ? speech.Rate : speech.Volume);
    if (edit->Text() != taken) {
        Application->Beep();
        edit->SetText(taken);
    }
}

void TForm5::Button4Click(TObject* /*Sender*/) {
    // Said at once, over anything still being said; the desktop's alert sound
    // when it cannot be.
    CurrentSeams().Speak({SpokenReminder(AlarmSlot::Node, 30), SpeechStyleOf(clock_.LivePreferences().Speech),
                          std::string(), ClockSound::AlarmOverReminder});
}
