// The alarms panel's form description: its controls at their places, their
// fonts, captions and tab order, and the events wired to Unit3.cpp.

#include "Unit3.h"

#include "Translation.h"

#include "PanelDescription.h"
#include "Unit1.h"

#include <QCoreApplication>

// Builds the alarms panel: for each of four alarms a switch, a button to choose its sound, a
// button to play it and a mark for a silent alarm, plus the custom alarm's time fields. Three
// local lambdas make the repeated controls. The Sound and play buttons each share one handler,
// which finds the alarm by comparing Sender with the members assigned here, while ShowSounds ties
// the four controls of an alarm together. Stored state comes in later, through FormCreate for the
// switches and FormShow for the time.
TForm3::TForm3(TComponent* Owner) : TForm(Owner) {
    // The clock's menu, with the same handlers (Alarms, Options, Quit).
    Shape1 = DescribePanel(*this, "Form3", 212, Form1 ? Form1->PopupMenu1 : nullptr);
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    // FormShow rather than FormCreate fills the time fields, so a reopened panel shows the stored
    // time in the 12- or 24-hour form now in force.
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnHide = [this](TObject* Sender) { FormHide(Sender); };
    CloseOnEscape(*this);
    SetAccessibleName(QCoreApplication::translate("TForm3", "Alarms").toStdString());

    Label2 = new TLabel(this);
    Label2->SetName("Label2");
    Label2->SetAutoSize(false);
    Label2->SetBounds(45, 157, 6, 20);
    Label2->SetCaption(":");
    SetPanelFont(Label2->Font(), -16, fsBold);

    CheckBox2 = new TCheckBox(this);
    CheckBox2->SetName("CheckBox2");
    CheckBox2->SetBounds(8, 46, 100, 17);
    CheckBox2->SetCaption(translate("Alarms", "Graveyard"));
    SetPanelFont(CheckBox2->Font(), -11, fsBold);
    // Tab order is numbered by hand because creation order differs. It runs down the panel, each
    // switch followed by its Sound button: 0 and 1 for the hourly bell, 2 and 3 for this row. In
    // the custom alarm's row the time fields and the AM/PM button, 7 to 9, come between the two.
    CheckBox2->SetTabOrder(2);
    CheckBox2->OnClick = [this](TObject* Sender) { CheckBox1Click(Sender); };

    CheckBox3 = new TCheckBox(this);
    CheckBox3->SetName("CheckBox3");
    CheckBox3->SetBounds(8, 86, 100, 17);
    CheckBox3->SetCaption(translate("Alarms", "Brannoch Node"));
    SetPanelFont(CheckBox3->Font(), -11, fsBold);
    CheckBox3->SetTabOrder(4);
    CheckBox3->OnClick = [this](TObject* Sender) { CheckBox1Click(Sender); };

    CheckBox4 = new TCheckBox(this);
    CheckBox4->SetName("CheckBox4");
    CheckBox4->SetBounds(8, 134, 100, 17);
    CheckBox4->SetCaption(translate("Alarms", "Custom Alarm"));
    SetPanelFont(CheckBox4->Font(), -11, fsBold);
    CheckBox4->SetTabOrder(6);
    CheckBox4->OnClick = [this](TObject* Sender) { CheckBox1Click(Sender); };

    Edit1 = new TEdit(this);
    Edit1->SetName("Edit1");
    Edit1->SetBounds(17, 156, 25, 21);
    Edit1->SetMaxLength(2);
    SetPanelFont(Edit1->Font(), -11, 0);
    Edit1->SetTabOrder(7);
    Edit1->SetAccessibleName(QCoreApplication::translate("TForm3", "Custom alarm, hour").toStdString());
    Edit1->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
    Edit1->OnExit = [this](TObject* Sender) { Edit1Exit(Sender); };
    // Key is passed by reference because Edit1KeyPress drops a character by setting it to 0; a
    // lambda taking it by value would lose that.
    Edit1->OnKeyPress = [this](TObject* Sender, char& Key) { Edit1KeyPress(Sender, Key); };

    Edit2 = new TEdit(this);
    Edit2->SetName("Edit2");
    Edit2->SetBounds(53, 156, 25, 21);
    Edit2->SetMaxLength(2);
    SetPanelFont(Edit2->Font(), -11, 0);
    Edit2->SetTabOrder(8);
    Edit2->SetAccessibleName(QCoreApplication::translate("TForm3", "Custom alarm, minute").toStdString());
    // The minute field uses the hour field's change handler, since the two texts are converted
    // together into one alarm time; text that gives no time leaves the stored one. Leaving a field
    // differs: only the hour is normalised by the 12- or 24-hour display.
    Edit2->OnChange = [this](TObject* Sender) { Edit1Change(Sender); };
    Edit2->OnExit = [this](TObject* Sender) { Edit2Exit(Sender); };
    Edit2->OnKeyPress = [this](TObject* Sender, char& Key) { Edit1KeyPress(Sender, Key); };

    const auto soundButton = [this](const char* name, int left, int top, int tabOrder) {
        auto* button = new TButton(this);
        button->SetName(name);
        button->SetBounds(left, top, 49, 17);
        button->SetCaption(translate("Alarms", "Sound"));
        button->SetTabOrder(tabOrder);
        // The inner lambda captures this for itself, so it does not depend on soundButton, which
        // ends with the constructor. Button1Click does nothing for a sender other than Button1 to
        // Button4, so a further button needs a branch there and a row in ShowSounds.
        button->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
        return button;
    };
    Button2 = soundButton("Button2", 39, 66, 3);
    Button3 = soundButton("Button3", 39, 106, 5);
    Button4 = soundButton("Button4", 40, 186, 10);

    CheckBox1 = new TCheckBox(this);
    CheckBox1->SetName("CheckBox1");
    CheckBox1->SetBounds(8, 6, 100, 17);
    CheckBox1->SetCaption(translate("Alarms", "Hourly bell"));
    SetPanelFont(CheckBox1->Font(), -11, fsBold);
    CheckBox1->SetTabOrder(0);
    CheckBox1->OnClick = [this](TObject* Sender) { CheckBox1Click(Sender); };

    Button1 = soundButton("Button1", 39, 26, 1);

    ButtonAMPM = new TButton(this);
    ButtonAMPM->SetName("ButtonAMPM");
    ButtonAMPM->SetBounds(86, 157, 28, 21);
    // A starting caption: FormShow replaces it when the converted time comes with one, and enables
    // the button only for the 12-hour display.
    ButtonAMPM->SetCaption("AM");
    ButtonAMPM->SetTabOrder(9);
    ButtonAMPM->SetAccessibleDescription(
        QCoreApplication::translate(
            "TForm3", "Whether the custom alarm's hour is before or after noon: press to switch")
            .toStdString());
    ButtonAMPM->OnClick = [this](TObject* Sender) { ButtonAMPMClick(Sender); };

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");

    // Added to the panel's design: hearing and checking each alarm's sound.
    // The play buttons sit right of the Sound buttons and the silent marks
    // left of them, in the space the design left free; they come after the
    // designed controls in the tab order.
    const auto playButton = [this](const char* name, int left, int top, int tabOrder) {
        auto* button = new TButton(this);
        button->SetName(name);
        button->SetBounds(left, top, 17, 17);
        button->SetCaption(translate("Alarms", "\u25B6"));
        button->SetHint(translate("Alarms", "Play this sound now"));
        button->SetShowHint(true);
        button->SetTabOrder(tabOrder);
        button->OnClick = [this](TObject* Sender) { ButtonPlay1Click(Sender); };
        return button;
    };
    // Each play button starts two pixels after its Sound button: 39 + 49 + 2 = 90, and 40 + 49 + 2
    // = 91 in the custom alarm's row.
    ButtonPlay1 = playButton("ButtonPlay1", 90, 26, 11);
    ButtonPlay2 = playButton("ButtonPlay2", 90, 66, 12);
    ButtonPlay3 = playButton("ButtonPlay3", 90, 106, 13);
    ButtonPlay4 = playButton("ButtonPlay4", 91, 186, 14);

    const auto silentMark = [this](const char* name, int top) {
        auto* label = new TLabel(this);
        label->SetName(name);
        label->SetAutoSize(false);
        // The mark ends at 3 + 34 = 37, just short of the Sound button at 39. Its top is the
        // button's plus 2, such as 28 for 26, which centres its 13 pixels of height on the
        // button's 17.
        label->SetBounds(3, top, 34, 13);
        label->SetAlignment(taRightJustify);
        label->SetCaption(translate("Alarms", "silent"));
        SetPanelFont(label->Font(), -11, fsItalic);
        label->SetHint(translate("Alarms", "No sound: this alarm stays silent"));
        label->SetShowHint(true);
        // Hidden until ShowSounds finds the alarm switched on with no sound file.
        label->SetVisible(false);
        return label;
    };
    LabelSilent1 = silentMark("LabelSilent1", 28);
    LabelSilent2 = silentMark("LabelSilent2", 68);
    LabelSilent3 = silentMark("LabelSilent3", 108);
    LabelSilent4 = silentMark("LabelSilent4", 188);

    for (TButton* button : {Button1, Button2, Button3, Button4})
        button->SetShowHint(true);

    // Four buttons read Sound and four show only a triangle, so a screen reader needs these names
    // to tell the alarms apart.
    Button1->SetAccessibleName(QCoreApplication::translate("TForm3", "Hourly bell sound").toStdString());
    Button2->SetAccessibleName(QCoreApplication::translate("TForm3", "Graveyard sound").toStdString());
    Button3->SetAccessibleName(QCoreApplication::translate("TForm3", "Brannoch Node sound").toStdString());
    Button4->SetAccessibleName(QCoreApplication::translate("TForm3", "Custom alarm sound").toStdString());
    ButtonPlay1->SetAccessibleName(
        QCoreApplication::translate("TForm3", "Play the hourly bell sound").toStdString());
    ButtonPlay2->SetAccessibleName(
        QCoreApplication::translate("TForm3", "Play the graveyard sound").toStdString());
    ButtonPlay3->SetAccessibleName(
        QCoreApplication::translate("TForm3", "Play the Brannoch Node sound").toStdString());
    ButtonPlay4->SetAccessibleName(
        QCoreApplication::translate("TForm3", "Play the custom alarm sound").toStdString());
}
