// The reminders panel's form description: its controls at their places, their
// fonts, captions and tab order, and the events wired to RemindersPanel.cpp.

#include "RemindersPanel.h"

#include "Translation.h"

#include "PanelDescription.h"
#include "Reminders.h"

#include <QCoreApplication>

#include <string>

namespace {

// A field ends at 90 + 30 = 120, which leaves 8 of the panel's 128 free on the right, as much as
// the labels leave on the left.
constexpr int LeadLeft = 90;
constexpr int LeadWidth = 30;

} // namespace

RemindersPanel::RemindersPanel(TComponent* Owner, ClockForPanels& Clock) : DockedPanel(Owner, Clock) {
    // Starting at ShortHeight keeps SpeechShown false, since it compares the height with
    // TallHeight, until SpeechButton is clicked.
    DescribeDockedPanel("RemindersPanel", translate("Reminders", "Reminders"), 128, ShortHeight);
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    // FormShow fills the fields from the preferences at each show, so no values are set here.
    // PanelDock later wraps this handler in one that also checks the menu item.
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    CloseOnEscape(*this);

    // The caption arrives in a variable, so callers mark their literals with QT_TRANSLATE_NOOP;
    // Qt's text extraction would not find them otherwise.
    const auto label = [this](const char* name, int top, const char* caption, TFontStyles style) {
        auto* text = new TLabel(this);
        text->SetName(name);
        text->SetAutoSize(false);
        text->SetBounds(8, top, 86, 16);
        text->SetCaption(translate("Reminders", caption));
        SetPanelFont(text->Font(), -11, style);
        return text;
    };
    LeadsHeading = label("LeadsHeading", 6, QT_TRANSLATE_NOOP("Reminders", "Seconds ahead"), 0);
    LeadsHeading->SetWidth(112);
    HourlyName = label("HourlyName", 28, QT_TRANSLATE_NOOP("Reminders", "Hourly bell"), 0);
    GraveyardName = label("GraveyardName", 52, QT_TRANSLATE_NOOP("Reminders", "Graveyard"), 0);
    NodeName = label("NodeName", 76, QT_TRANSLATE_NOOP("Reminders", "Brannoch Node"), 0);
    CustomName = label("CustomName", 100, QT_TRANSLATE_NOOP("Reminders", "Custom Alarm"), 0);

    // Wide enough for four digits, and clear of the longest name.
    const auto leadEdit = [this](const char* name, int top, int tabOrder, AlarmSlot slot) {
        auto* edit = new TEdit(this);
        edit->SetName(name);
        edit->SetBounds(LeadLeft, top, LeadWidth, 21);
        edit->SetMaxLength(4);
        // The hint names the longest lead allowed, one below the limit: a limit of 1000 would read
        // "0 (no reminder) to 999".
        edit->SetHint(FillIn(translate("Reminders", "Seconds ahead of the alarm: 0 (no reminder) to %1"),
                             {std::to_string(ReminderLeadLimit(slot) - 1)}));
        edit->SetShowHint(true);
        SetPanelFont(edit->Font(), -11, 0);
        edit->SetTabOrder(tabOrder);
        // The three handlers work as a chain: LeadKeyPress refuses a key before it lands,
        // LeadChange stores the lead or 0, and LeadExit writes the stored value back. Pasting
        // "abc" therefore stores 0, and leaving the field beeps and shows 0. Each finds its alarm
        // by comparing Sender with LeadEdits, so all four fields can share them.
        edit->OnChange = [this](TObject* Sender) { LeadChange(Sender); };
        edit->OnExit = [this](TObject* Sender) { LeadExit(Sender); };
        edit->OnKeyPress = [this](TObject* Sender, char& Key) { LeadKeyPress(Sender, Key); };
        return edit;
    };
    // A field's top is 3 above its name's (25 against 28), and both step by 24, so a moved row
    // needs both changed.
    HourlyLead = leadEdit("HourlyLead", 25, 0, AlarmSlot::Hourly);
    GraveyardLead = leadEdit("GraveyardLead", 49, 1, AlarmSlot::Graveyard);
    NodeLead = leadEdit("NodeLead", 73, 2, AlarmSlot::Node);
    CustomLead = leadEdit("CustomLead", 97, 3, AlarmSlot::Custom);
    // The visible name is a separate label, so the field carries its own for screen readers. These
    // texts are looked up under "RemindersPanel", not "Reminders"; a translation filed under the
    // other context would not be found.
    HourlyLead->SetAccessibleName(
        QCoreApplication::translate("RemindersPanel", "Hourly bell reminder, seconds ahead").toStdString());
    GraveyardLead->SetAccessibleName(
        QCoreApplication::translate("RemindersPanel", "Graveyard reminder, seconds ahead").toStdString());
    NodeLead->SetAccessibleName(
        QCoreApplication::translate("RemindersPanel", "Brannoch Node reminder, seconds ahead").toStdString());
    CustomLead->SetAccessibleName(
        QCoreApplication::translate("RemindersPanel", "Custom Alarm reminder, seconds ahead").toStdString());

    SoundButton = new TButton(this);
    SoundButton->SetName("SoundButton");
    SoundButton->SetBounds(8, 128, 54, 17);
    SoundButton->SetCaption(translate("Reminders", "Sound"));
    SoundButton->SetTabOrder(4);
    SoundButton->SetAccessibleName(
        QCoreApplication::translate("RemindersPanel", "Reminder sound").toStdString());
    SoundButton->OnClick = [this](TObject* Sender) { SoundButtonClick(Sender); };

    DesktopSoundButton = new TButton(this);
    DesktopSoundButton->SetName("DesktopSoundButton");
    DesktopSoundButton->SetBounds(66, 128, 54, 17);
    DesktopSoundButton->SetCaption(translate("Reminders", "Default"));
    DesktopSoundButton->SetTabOrder(5);
    DesktopSoundButton->SetAccessibleName(
        QCoreApplication::translate("RemindersPanel", "Desktop sound for reminders").toStdString());
    DesktopSoundButton->OnClick = [this](TObject* Sender) { DesktopSoundButtonClick(Sender); };

    // ShowSound writes the caption, at each show and after each choice of sound.
    SoundName = label("SoundName", 152, QT_TRANSLATE_NOOP("Reminders", ""), 0);
    SoundName->SetWidth(112);

    // SoundButtonClick sets its file name, filter and options before each use, so that it opens on
    // the sound then chosen.
    SoundDialog = new TOpenDialog(this);
    SoundDialog->SetName("SoundDialog");

    // The speech controls must exist even while hidden: PanelDock calls ShowColours before the
    // first show, and that sets the font colour of the speech labels and check boxes.
    DescribeSpeechPart();
}

// Only SpeechButton lies within the short panel, ending at 174 + 17 = 191. The rest starts at 198,
// which is ShortHeight, and ends at 368 + 20 = 388, inside TallHeight's 392. A control added here
// needs TallHeight raised to match. Nothing is hidden here: ShowSpeech does that from FormShow.
void RemindersPanel::DescribeSpeechPart() {
    SpeechButton = new TButton(this);
    SpeechButton->SetName("SpeechButton");
    SpeechButton->SetBounds(8, 174, 112, 17);
    SpeechButton->SetCaption(translate("Reminders", "Speech..."));
    SpeechButton->SetTabOrder(6);
    SpeechButton->OnClick = [this](TObject* Sender) { SpeechButtonClick(Sender); };

    const auto check = [this](const char* name, int top, const std::string& caption, int tabOrder) {
        auto* box = new TCheckBox(this);
        box->SetName(name);
        // Three pixels left of the other controls: "Say Brannoch Node" needs
        // all of the room up to the right margin, which the others keep too.
        box->SetBounds(5, top, 115, 17);
        box->SetCaption(caption);
        SetPanelFont(box->Font(), -11, 0);
        box->SetTabOrder(tabOrder);
        // SayClick tells the boxes apart by Sender; SayReminders belongs to no alarm slot, so it
        // is handled apart from the four in SpeechChecks.
        box->OnClick = [this](TObject* Sender) { SayClick(Sender); };
        return box;
    };
    SayHourly = check("SayHourly", 198, translate("Reminders", "Say Hourly bell"), 7);
    SayGraveyard = check("SayGraveyard", 217, translate("Reminders", "Say Graveyard"), 8);
    SayNode = check("SayNode", 236, translate("Reminders", "Say Brannoch Node"), 9);
    SayCustom = check("SayCustom", 255, translate("Reminders", "Say Custom Alarm"), 10);
    SayReminders = check("SayReminders", 274, translate("Reminders", "Say reminders"), 11);
    for (TCheckBox* box : {SayHourly, SayGraveyard, SayNode, SayCustom, SayReminders}) {
        box->SetHint(
            translate("Reminders", "Said aloud instead of its sound, which plays when speech fails"));
        box->SetShowHint(true);
    }

    // The list stays unfilled until the speech part is first shown, when ShowVoices puts the
    // desktop's voice at index 0 and the speech's voices after it. VoiceChange relies on that
    // order: index 0 or below stores no voice name.
    Voice = new TComboBox(this);
    Voice->SetName("Voice");
    Voice->SetBounds(8, 296, 112, 21);
    SetPanelFont(Voice->Font(), -11, 0);
    Voice->SetTabOrder(12);
    Voice->SetAccessibleName(QCoreApplication::translate("RemindersPanel", "Voice").toStdString());
    Voice->SetHint(translate("Reminders", "The voice"));
    Voice->SetShowHint(true);
    Voice->OnChange = [this](TObject* Sender) { VoiceChange(Sender); };

    const auto label = [this](const char* name, int left, int top, int width, const char* caption) {
        auto* text = new TLabel(this);
        text->SetName(name);
        text->SetAutoSize(false);
        text->SetBounds(left, top, width, 16);
        text->SetCaption(translate("Reminders", caption));
        SetPanelFont(text->Font(), -11, 0);
        return text;
    };
    const auto number = [this](const char* name, int left, int tabOrder, int maxLength,
                               const std::string& hint) {
        auto* edit = new TEdit(this);
        edit->SetName(name);
        edit->SetBounds(left, 322, 28, 21);
        edit->SetMaxLength(maxLength);
        edit->SetHint(hint);
        edit->SetShowHint(true);
        SetPanelFont(edit->Font(), -11, 0);
        edit->SetTabOrder(tabOrder);
        // Unlike a lead, a number out of range leaves the stored one alone. Typing 250 over the
        // old volume stores 2, then 25, and 250 is passed over; leaving the field beeps and shows
        // 25 again.
        edit->OnChange = [this](TObject* Sender) { SpeechNumberChange(Sender); };
        edit->OnExit = [this](TObject* Sender) { SpeechNumberExit(Sender); };
        return edit;
    };
    RateLabel = label("RateLabel", 8, 325, 28, QT_TRANSLATE_NOOP("Reminders", "Rate"));
    // Three characters are just enough for "-10" here and for "100" in the volume.
    Rate = number(
        "Rate", 34, 13, 3,
        FillIn(translate("Reminders", "Speaking rate: -%1 (slowest) to %1 (fastest), 0 = the voice's own"),
               {std::to_string(FastestSpeechRate)}));
    Rate->SetAccessibleName(QCoreApplication::translate("RemindersPanel", "Speaking rate").toStdString());
    VolumeLabel = label("VolumeLabel", 66, 325, 28, QT_TRANSLATE_NOOP("Reminders", "Vol."));
    Volume = number("Volume", 92, 14, 3,
                    FillIn(translate("Reminders", "Volume: 0 to %1 %"), {std::to_string(LoudestSpeech)}));

    Volume->SetAccessibleName(QCoreApplication::translate("RemindersPanel", "Speech volume").toStdString());

    SayItButton = new TButton(this);
    SayItButton->SetName("SayItButton");
    SayItButton->SetBounds(8, 348, 112, 17);
    SayItButton->SetCaption(translate("Reminders", "Say it"));
    SayItButton->SetTabOrder(15);
    // The test speaks with the stored preferences, not the fields' texts, so a number that was not
    // taken has no effect on it.
    SayItButton->OnClick = [this](TObject* Sender) { SayItButtonClick(Sender); };

    // ShowVoices fills this when the voices are asked for and again when the answer comes: a short
    // notice as caption, the reason itself as the hint.
    SpeechProblem = label("SpeechProblem", 8, 368, 112, QT_TRANSLATE_NOOP("Reminders", ""));
    SpeechProblem->SetHeight(20);
}
