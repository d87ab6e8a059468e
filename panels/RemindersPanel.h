#pragma once

// The reminders panel: for each alarm, how many real seconds ahead of its
// start a reminder sounds (0 = none), and the reminder's sound. It opens below
// the clock from the clock's menu, in the clock's colours; the values live in
// the clock window's preferences, which it reaches through ClockForPanels.

#include "ClockForPanels.h"
#include "Vcl.h"

#include <array>
#include <string>
#include <vector>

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

    // The speech part, shown below the rest by Button3: each alarm and the
    // reminders said aloud instead of played, the voice, its rate and
    // volume, and a test.
    TButton* Button3;     // shows or hides the speech part
    TCheckBox* CheckBox1; // the alarms said aloud, in the same order as the lead times
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5; // the reminders said aloud
    TComboBox* ComboBox1; // the voice: the desktop's, then those the speech has
    TLabel* Label7;       // "Rate"
    TEdit* Edit5;         // rate, -10 to 10
    TLabel* Label8;       // "Volume"
    TEdit* Edit6;         // volume, 0 to 100 percent
    TButton* Button4;     // "Say it"
    TLabel* Label9;       // why nothing can be said, when so

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Edit1Exit(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Edit5Exit(TObject* Sender);
    void Button4Click(TObject* Sender);

    // The panel's height with the speech part hidden and shown.
    static constexpr int ShortHeight = 198;
    static constexpr int TallHeight = 392;
    bool SpeechShown() const { return Height() == TallHeight; }

private:
    ClockForPanels& clock_;
    std::array<TEdit*, 4> LeadEdits() const { return {Edit1, Edit2, Edit3, Edit4}; }
    void ShowSound();
    void DescribeSpeechPart();
    void ShowSpeech();
    void ShowVoices(const std::vector<std::string>& Voices, const std::string& Problem);
    std::array<TCheckBox*, 4> SpeechChecks() const { return {CheckBox1, CheckBox2, CheckBox3, CheckBox4}; }
    bool voicesAsked_ = false;
};

// Made the first time the panel is asked for.
extern TForm5* Form5;
