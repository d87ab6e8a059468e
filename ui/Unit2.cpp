// The options panel's handlers: the adjustment, the display switches and the
// two shared colours.

#include "Unit2.h"

#include "Translation.h"

#include "TextToInt.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"

TForm2* Form2 = nullptr;

namespace {

// An adjustment field's text takes effect only when it converts; a half-typed
// sign or an emptied field leaves the value in force.
void StoreAdjustment(const TEdit& edit, std::int32_t& adjustment) {
    if (const auto value = TextToInt(edit.Text()))
        adjustment = *value;
}

} // namespace

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::FormCreate(TObject* /*Sender*/) {
    // The change and click handlers run the tick, which does nothing while
    // the panel is made: the clock holds its timer until then.
    Edit1->SetText(IntToText(Form1->State.HourAdjust));
    Edit2->SetText(IntToText(Form1->State.MinuteAdjust));
    CheckBox1->SetChecked(Form1->State.HasFlag(ClockState::SwapDayNight));
    CheckBox2->SetChecked(Form1->State.HasFlag(ClockState::AmPmDisplay));

    SetColor(Form1->Label1->Color());
    SetTextColor(Form1->Label1->Font()->Color());
    ShowOverlay();

    SetTop(Form1->PanelTop(Height()));
    SetLeft(Form1->Left());
}

void TForm2::FormShow(TObject* /*Sender*/) {
    Form1->Options1->SetChecked(true);
    Form1->LookForCompositor();
    ShowOverlay();
}

void TForm2::FormHide(TObject* /*Sender*/) {
    Form1->Options1->SetChecked(false);
}

void TForm2::Edit1Change(TObject* /*Sender*/) {
    StoreAdjustment(*Edit1, Form1->State.HourAdjust);
    Form1->Timer1Timer(this);
}

void TForm2::Edit2Change(TObject* /*Sender*/) {
    StoreAdjustment(*Edit2, Form1->State.MinuteAdjust);
    Form1->Timer1Timer(this);
}

void TForm2::CheckBox1Click(TObject* /*Sender*/) {
    // The alarms panel is made when first opened, and sets its button then;
    // while this panel is being made the timer is off.
    if (Form1->Timer1->Enabled() && Form3)
        Form3->ButtonAMPM->SetEnabled(CheckBox2->Checked());
    Form1->Timer1Timer(this);
}

void TForm2::Button3Click(TObject* /*Sender*/) {
    ColorDialog1->SetColor(Form1->Label1->Color());
    if (!ColorDialog1->Execute())
        return;
    const TColor chosen = ColorDialog1->Color();
    Form1->Label1->SetColor(chosen);
    SetColor(chosen);
    if (Form3)
        Form3->SetColor(chosen);
    if (Form4)
        Form4->SetColor(chosen);
}

void TForm2::Button4Click(TObject* /*Sender*/) {
    ColorDialog1->SetColor(Form1->Label1->Font()->Color());
    if (!ColorDialog1->Execute())
        return;
    const TColor chosen = ColorDialog1->Color();
    Form1->Label1->Font()->SetColor(chosen);
    SetTextColor(chosen);
    if (Form3)
        Form3->SetTextColor(chosen);
}

void TForm2::SetTextColor(TColor Color) {
    for (TLabel* label : {Label1, Label2, Label3})
        label->Font()->SetColor(Color);
    for (TCheckBox* box : {CheckBox1, CheckBox2})
        box->Font()->SetColor(Color);
}

void TForm2::SpinOpacityChange(TObject* /*Sender*/) {
    if (SpinOpacity->Value() == Form1->Preferences.Overlay.Opacity)
        return;
    OverlayPreferences choices = Form1->Preferences.Overlay;
    choices.Opacity = SpinOpacity->Value();
    Form1->SetOverlay(choices);
}

void TForm2::ShowOverlay() {
    SpinOpacity->SetValue(Form1->Preferences.Overlay.Opacity);
    SpinOpacity->SetHint(
        Form1->CompositorSeen
            ? translate("Options", "See-through: the clock and its strip at this opacity, 20 to 100 %")
            : translate("Options", "See-through: No effect here: the desktop has no compositor"));
}
