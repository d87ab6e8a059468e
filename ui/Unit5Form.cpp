// The reminders panel's form description: its controls at their places, their
// fonts, captions and tab order, and the events wired to Unit5.cpp.

#include "Unit5.h"

#include "PanelDescription.h"
#include "Reminders.h"

#include <string>

namespace {

// Labels made by the helper below end at 8 + 86 = 94, so the fields begin 2 pixels after them and
// end at 96 + 30 = 126.
constexpr int LeadLeft = 96;
constexpr int LeadWidth = 30;

} // namespace

// The clock is kept by reference, so it must outlive the panel. It is bound before the body runs,
// which already asks it for the menu.
TForm5::TForm5(TComponent* Owner, ClockForPanels& Clock) : TForm(Owner), clock_(Clock) {
    Shape1 = DescribePanel(*this, "Form5", 176, clock_.ClockMenu());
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
    // No field stands beside this line, so it may run past the 86 pixels the helper gives, to 8 +
    // 112 = 120.
    Label1->SetWidth(112);
    Label2 = label("Label2", 28, "Hourly bell", fsBold);
    Label3 = label("Label3", 52, "Graveyard", fsBold);
    Label4 = label("Label4", 76, "Brannoch Node", fsBold);
    Label5 = label("Label5", 100, "Custom Alarm", fsBold);

    // Wide enough for four digits, and clear of the longest name.
    const auto leadEdit = [this](const char* name, int top, int tabOrder, AlarmSlot slot) {
        // The slot only shapes the tooltip. The handlers find a field's alarm by comparing Sender
        // with the entries of LeadEdits().
        auto* edit = new TEdit(this);
        edit->SetName(name);
        edit->SetBounds(LeadLeft, top, LeadWidth, 21);
        edit->SetMaxLength(4);
        // The limit itself is not a valid lead, hence the 1 taken off: a limit of 60 would read
        // "to 59".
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
    // LeadEdits() is indexed by the slot's numeric value, so this pairing must match the order of
    // the AlarmSlot values. Swapping two rows here alone would store one alarm's lead under
    // another.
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

    // Left empty here; ShowSound fills it each time the panel is shown and after each change of
    // sound.
    Label6 = label("Label6", 152, "", 0);
    Label6->SetWidth(112);

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
}
