#pragma once

// The reminders panel: for each alarm, how many real seconds ahead of its
// start a reminder sounds (0 = none), and the reminder's sound. It opens below
// the clock from the clock's menu, in the clock's colours; the values live in
// the clock window's preferences, which it reaches through ClockForPanels.

#include "ClockForPanels.h"
#include "Vcl.h"

#include <array>

class TForm5 : public TForm {
public:
    // Builds the panel from its form description (Unit5Form.cpp), for the
    // clock given.
    TForm5(TComponent* Owner, ClockForPanels& Clock);
    ~TForm5() override;

    TShape* Shape1;
    TLabel* Label1; // "Seconds ahead"
    TLabel* Label2; // Hourly bell
    TLabel* Label3; // Graveyard
    TLabel* Label4; // Brannoch Node
    TLabel* Label5; // Custom Alarm
    TEdit* Edit1;   // lead times, in the same order
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;
    TButton* Button1; // choose the reminder's sound
    TButton* Button2; // back to the desktop's sound
    TLabel* Label6;   // the sound's file name
    TOpenDialog* OpenDialog1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Edit1Exit(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

private:
    ClockForPanels& clock_;
    std::array<TEdit*, 4> LeadEdits() const { return {Edit1, Edit2, Edit3, Edit4}; }
    void ShowSound();
};

// Made the first time the panel is asked for.
extern TForm5* Form5;
