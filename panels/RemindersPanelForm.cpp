// The reminders panel's form description: its controls at their places, their
// fonts, captions and tab order, and the events wired to Unit5.cpp.

#include "RemindersPanel.h"

#include "PanelDescription.h"
#include "Reminders.h"

#include <string>

namespace {

constexpr int LeadLeft = 96;
constexpr int LeadWidth = 30;

} // namespace

TForm5::TForm5(TComponent* Owner, ClockForPanels& Clock) : TForm(Owner), clock_(Clock) {
    Shape1 = DescribePanel(*this, "Form5", ShortHeight, clock_.ClockMenu());
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnHide = [this](TObject* Sender) { FormHide(Sender); };

    const auto label = [this](const char* name, int top, const char* caption, TFontStyles style) {
        auto* text = new TLabel(this);
        text->SetName(name);
        text->SetAutoSize(false);
        text->SetBounds(8, top, 86, 16);
        text->SetCaption(caption);
        SetPanelFont(text->Font(), -11, style);
        return text;
    };
    Label1 = label("Label1", 6, "Seconds ahead", 0);
    Label1->SetWidth(112);
    Label2 = label("Label2", 28, "Hourly bell", fsBold);
    Label3 = label("Label3", 52, "Graveyard", fsBold);
    Label4 = label("Label4", 76, "Brannoch Node", fsBold);
    Label5 = label("Label5", 100, "Custom Alarm", fsBold);

    // Wide enough for four digits, and clear of the longest name.
    const auto leadEdit = [this](const char* name, int top, int tabOrder, AlarmSlot slot) {
        auto* edit = new TEdit(this);
        edit->SetName(name);
        edit->SetBounds(LeadLeft, top, LeadWidth, 21);
        edit->SetMaxLength(4);
        edit->SetHint("Seconds ahead of the alarm: 0 (no reminder) to " +
                      std::to_string(ReminderLeadLimit(slot) - 1));
        edit->SetShowHint(true);
        SetPanelFont(edit->Font(), -11, 0);
        edit->SetTabOrder(tabOrder);
        edit->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
        edit->OnExit = [this](TObject* Sender) { Edit1Exit(Sender); };
        edit->OnKeyPress = [this](TObject* Sender, char& Key) { Edit1KeyPress(Sender, Key); };
        return edit;
    };
    Edit1 = leadEdit("Edit1", 25, 0, AlarmSlot::Hourly);
    Edit2 = leadEdit("Edit2", 49, 1, AlarmSlot::Graveyard);
    Edit3 = leadEdit("Edit3", 73, 2, AlarmSlot::Node);
    Edit4 = leadEdit("Edit4", 97, 3, AlarmSlot::Custom);

    Button1 = new TButton(this);
    Button1->SetName("Button1");
    Button1->SetBounds(8, 128, 54, 17);
    Button1->SetCaption("Sound");
    Button1->SetTabOrder(4);
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };

    Button2 = new TButton(this);
    Button2->SetName("Button2");
    Button2->SetBounds(66, 128, 54, 17);
    Button2->SetCaption("Default");
    Button2->SetTabOrder(5);
    Button2->OnClick = [this](TObject* Sender) { Button2Click(Sender); };

    Label6 = label("Label6", 152, "", 0);
    Label6->SetWidth(112);

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");

    DescribeSpeechPart();
}

void TForm5::DescribeSpeechPart() {
    Button3 = new TButton(this);
    Button3->SetName("Button3");
    Button3->SetBounds(8, 174, 112, 17);
    Button3->SetCaption("Speech...");
    Button3->SetTabOrder(6);
    Button3->OnClick = [this](TObject* Sender) { Button3Click(Sender); };

    const auto check = [this](const char* name, int top, const std::string& caption, int tabOrder) {
        auto* box = new TCheckBox(this);
        box->SetName(name);
        box->SetBounds(8, top, 116, 17);
        box->SetCaption(caption);
        SetPanelFont(box->Font(), -11, 0);
        box->SetTabOrder(tabOrder);
        box->OnClick = [this](TObject* Sender) { CheckBox1Click(Sender); };
        return box;
    };
    CheckBox1 = check("CheckBox1", 198, "Say Hourly bell", 7);
    CheckBox2 = check("CheckBox2", 217, "Say Graveyard", 8);
    CheckBox3 = check("CheckBox3", 236, "Say Brannoch Node", 9);
    CheckBox4 = check("CheckBox4", 255, "Say Custom Alarm", 10);
    CheckBox5 = check("CheckBox5", 274, "Say reminders", 11);
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) {
        box->SetHint("Said aloud instead of its sound, which plays when speech fails");
        box->SetShowHint(true);
    }

    ComboBox1 = new TComboBox(this);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetBounds(8, 296, 112, 21);
    SetPanelFont(ComboBox1->Font(), -11, 0);
    ComboBox1->SetTabOrder(12);
    ComboBox1->SetHint("The voice");
    ComboBox1->SetShowHint(true);
    ComboBox1->OnChange = [this](TObject* Sender) { ComboBox1Change(Sender); };

    const auto label = [this](const char* name, int left, int top, int width, const char* caption) {
        auto* text = new TLabel(this);
        text->SetName(name);
        text->SetAutoSize(false);
        text->SetBounds(left, top, width, 16);
        text->SetCaption(caption);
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
        edit->OnChange = [this](TObject* Sender) { Edit5Change(Sender); };
        edit->OnExit = [this](TObject* Sender) { Edit5Exit(Sender); };
        return edit;
    };
    Label7 = label("Label7", 8, 325, 28, "Rate");
    Edit5 = number("Edit5", 34, 13, 3,
                   "Speaking rate: -" + std::to_string(FastestSpeechRate) + " (slowest) to " +
                       std::to_string(FastestSpeechRate) + " (fastest), 0 = the voice's own");
    Label8 = label("Label8", 66, 325, 28, "Vol.");
    Edit6 = number("Edit6", 92, 14, 3, "Volume: 0 to " + std::to_string(LoudestSpeech) + " %");

    Button4 = new TButton(this);
    Button4->SetName("Button4");
    Button4->SetBounds(8, 348, 112, 17);
    Button4->SetCaption("Say it");
    Button4->SetTabOrder(15);
    Button4->OnClick = [this](TObject* Sender) { Button4Click(Sender); };

    Label9 = label("Label9", 8, 368, 112, "");
    Label9->SetHeight(20);
}
