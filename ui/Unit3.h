#pragma once

// The alarms panel: the four alarm switches, a sound file for each, and the
// custom alarm's game time. It opens below the clock from the clock's menu.

#include "Vcl.h"

class TForm3 : public TForm {
public:
    // Builds the panel from its form description (Unit3Form.cpp).
    explicit TForm3(TComponent* Owner);
    ~TForm3() override;

    TShape* Shape1;
    TLabel* Label2;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TEdit* Edit1;
    TEdit* Edit2;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;
    TCheckBox* CheckBox1;
    TButton* Button1;
    TButton* ButtonAMPM;
    TOpenDialog* OpenDialog1;
    // Beside each Sound button: a button that plays the alarm's sound now,
    // as the alarm would, and a mark shown while the alarm is switched on
    // without a sound.
    TButton* ButtonPlay1;
    TButton* ButtonPlay2;
    TButton* ButtonPlay3;
    TButton* ButtonPlay4;
    TLabel* LabelSilent1;
    TLabel* LabelSilent2;
    TLabel* LabelSilent3;
    TLabel* LabelSilent4;

    void FormCreate(TObject* Sender);

    // The shared text colour on the ":" label and the check boxes; edits and
    // buttons keep their own.
    void SetTextColor(TColor Color);
    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    // The four alarm switches: the tick reads them, so each change runs it,
    // and a switched-on alarm without a sound is marked silent.
    void CheckBox1Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void ButtonAMPMClick(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Edit1Exit(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void ButtonPlay1Click(TObject* Sender);

    // Brings the Sound buttons' tooltips, the play buttons and the silent
    // marks into step with the sound slots and the switches.
    void ShowSounds();
};

extern TForm3* Form3;
