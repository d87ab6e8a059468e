#pragma once

// The options panel: the time adjustment, the two display switches and the
// two colour buttons. It opens below the clock from the clock's menu.

#include "Vcl.h"

class TForm2 : public TForm {
public:
    // Builds the panel from its form description (Unit2Form.cpp).
    explicit TForm2(TComponent* Owner);
    ~TForm2() override;

    TShape* Shape1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TEdit* Edit1;
    TEdit* Edit2;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TButton* Button3;
    TButton* Button4;
    TColorDialog* ColorDialog1;
    // Added to the panel's design: how see-through the clock and its strip
    // are, in percent of opaque.
    TSpinEdit* SpinOpacity;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void SpinOpacityChange(TObject* Sender);
    // Shows the clock's opacity, and whether it can show here at all.
    void ShowOverlay();

    // The shared text colour on this panel's labels and check boxes; edits
    // and buttons keep their own.
    void SetTextColor(TColor Color);
};

extern TForm2* Form2;
