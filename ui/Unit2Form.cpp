// The options panel's form description: its controls at their places, their
// fonts, captions and tab order, and the events wired to Unit2.cpp.

#include "Unit2.h"

#include "Translation.h"

#include "PanelDescription.h"
#include "Unit1.h"

#include <QCoreApplication>

// Builds the options panel: two adjustment fields, two display switches, two colour buttons and an
// opacity spinner, with their places, fonts and events. The stored settings are not read here;
// FormCreate puts them into the controls, and the handlers in Unit2.cpp then carry changes back to
// Form1 as they happen. Construction allows for a null Form1 by giving the panel no menu, but the
// handlers need Form1 to exist.
TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
    // The clock's menu, with the same handlers (Alarms, Options, Quit).
    Shape1 = DescribePanel(*this, "Form2", 134, Form1 ? Form1->PopupMenu1 : nullptr);
    // Only stored here. FormCreate fills the fields, boxes and spinner created further down, so it
    // must not run before they exist.
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnHide = [this](TObject* Sender) { FormHide(Sender); };
    CloseOnEscape(*this);
    SetAccessibleName(QCoreApplication::translate("TForm2", "Options").toStdString());

    Label1 = new TLabel(this);
    Label1->SetName("Label1");
    Label1->SetAutoSize(false);
    Label1->SetBounds(18, 4, 93, 13);
    Label1->SetCaption(translate("Options", "Time adjustment"));
    SetPanelFont(Label1->Font(), -11, fsBold);

    Label2 = new TLabel(this);
    Label2->SetName("Label2");
    Label2->SetAutoSize(false);
    Label2->SetBounds(63, 21, 6, 20);
    Label2->SetCaption(":");
    SetPanelFont(Label2->Font(), -16, fsBold);

    Label3 = new TLabel(this);
    Label3->SetName("Label3");
    Label3->SetAutoSize(false);
    Label3->SetBounds(49, 89, 30, 13);
    Label3->SetCaption(translate("Options", "Color"));
    SetPanelFont(Label3->Font(), -11, fsBold);

    Edit1 = new TEdit(this);
    Edit1->SetName("Edit1");
    Edit1->SetBounds(32, 20, 28, 21);
    // Three characters hold a sign and two digits, such as -12. A lone minus does not convert, and
    // StoreAdjustment then keeps the previous value.
    Edit1->SetMaxLength(3);
    SetPanelFont(Edit1->Font(), -11, 0);
    Edit1->SetTabOrder(0);
    Edit1->SetAccessibleName(QCoreApplication::translate("TForm2", "Time adjustment, hours").toStdString());
    Edit1->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };

    Edit2 = new TEdit(this);
    Edit2->SetName("Edit2");
    Edit2->SetBounds(72, 20, 28, 21);
    Edit2->SetMaxLength(3);
    SetPanelFont(Edit2->Font(), -11, 0);
    Edit2->SetTabOrder(1);
    Edit2->SetAccessibleName(QCoreApplication::translate("TForm2", "Time adjustment, minutes").toStdString());
    Edit2->OnChange = [this](TObject* Sender) { Edit2Change(Sender); };

    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetName("CheckBox1");
    CheckBox1->SetBounds(16, 46, 109, 17);
    CheckBox1->SetCaption(translate("Options", "Swap Day/Night"));
    CheckBox1->SetTabOrder(2);
    CheckBox1->OnClick = [this](TObject* Sender) { CheckBox1Click(Sender); };

    CheckBox2 = new TCheckBox(this);
    CheckBox2->SetName("CheckBox2");
    CheckBox2->SetBounds(16, 62, 109, 17);
    CheckBox2->SetCaption(translate("Options", "AM/PM display"));
    CheckBox2->SetTabOrder(3);
    // Both boxes share CheckBox1Click, which ignores its sender: if the alarms panel exists, its
    // AM/PM button follows CheckBox2 whichever box was clicked, and then the tick runs.
    CheckBox2->OnClick = [this](TObject* Sender) { CheckBox1Click(Sender); };

    Button3 = new TButton(this);
    Button3->SetName("Button3");
    Button3->SetBounds(14, 106, 49, 17);
    Button3->SetCaption(translate("Options", "Window"));
    Button3->SetTabOrder(4);
    Button3->SetAccessibleName(QCoreApplication::translate("TForm2", "Window colour").toStdString());
    Button3->OnClick = [this](TObject* Sender) { Button3Click(Sender); };

    Button4 = new TButton(this);
    Button4->SetName("Button4");
    Button4->SetBounds(66, 106, 49, 17);
    Button4->SetCaption(translate("Options", "Text"));
    Button4->SetTabOrder(5);
    Button4->SetAccessibleName(QCoreApplication::translate("TForm2", "Text colour").toStdString());
    Button4->OnClick = [this](TObject* Sender) { Button4Click(Sender); };

    ColorDialog1 = new TColorDialog(this);
    ColorDialog1->SetName("ColorDialog1");
    ColorDialog1->SetOptions(cdFullOpen | cdAnyColor);
    std::vector<std::string> customColors = {"ColorA=6699CC", "ColorB=003162"};
    // C to P adds 14 white entries to the two above, which fills the dialog's 16 custom colour
    // slots, ColorA to ColorP.
    for (char letter = 'C'; letter <= 'P'; ++letter)
        customColors.push_back(std::string("Color") + letter + "=FFFFFF");
    ColorDialog1->SetCustomColors(customColors);

    // Added to the panel's design: the clock's see-through, in the space
    // right of "Color" that the design left free, after the designed
    // controls in the tab order.
    SpinOpacity = new TSpinEdit(this);
    SpinOpacity->SetName("SpinOpacity");
    SpinOpacity->SetBounds(82, 85, 43, 19);
    // ShowOverlay's tooltip spells the range out as 20 to 100 %, so a change to either limit needs
    // a change to that text and its translations.
    SpinOpacity->SetMinValue(MostSeeThrough);
    SpinOpacity->SetMaxValue(Opaque);
    SpinOpacity->SetIncrement(10);
    SpinOpacity->SetValue(Opaque);
    SpinOpacity->SetSuffix("%");
    SetPanelFont(SpinOpacity->Font(), -11, 0);
    // The hint's text comes from ShowOverlay, which picks it by whether a compositor was seen and
    // does so again at each showing of the panel.
    SpinOpacity->SetShowHint(true);
    SpinOpacity->SetTabOrder(6);
    SpinOpacity->SetAccessibleName(QCoreApplication::translate("TForm2", "See-through").toStdString());
    // This has to follow SetValue(Opaque). With a stored opacity of 60, a handler wired earlier
    // could take the starting value for a user's choice and store it through SetOverlay. When
    // ShowOverlay later sets the stored value, SpinOpacityChange finds it equal to the preference
    // and returns.
    SpinOpacity->OnChange = [this](TObject* Sender) { SpinOpacityChange(Sender); };

    // Added: the colour buttons say which windows take the colours.
    Button3->SetHint(translate(
        "Options", "The clock's background colour. Every window the clock opens takes it, with text "
                   "that reads on it; only the fields and buttons of Options and Alarms keep the "
                   "desktop's colours."));
    Button3->SetShowHint(true);
    Button4->SetHint(translate("Options",
                               "The clock's text colour. Every window the clock opens takes it where "
                               "it reads on the background, else black or white."));
    Button4->SetShowHint(true);
}
