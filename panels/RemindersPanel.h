#pragma once

// The reminders panel: for each alarm, how many real seconds ahead of its
// start a reminder sounds (0 = none), and the reminder's sound. It opens below
// the clock from the clock's menu, in the clock's colours; the values live in
// the clock window's preferences, which it reaches through ClockForPanels.

#include "DockedPanel.h"
#include "Vcl.h"

#include <array>
#include <string>
#include <vector>

class RemindersPanel : public DockedPanel {
public:
    // Builds the panel from its form description (RemindersPanelForm.cpp),
    // for the clock given.
    RemindersPanel(TComponent* Owner, ClockForPanels& Clock);

    TLabel* LeadsHeading; // "Seconds ahead"
    TLabel* HourlyName;
    TLabel* GraveyardName;
    TLabel* NodeName;
    TLabel* CustomName;
    // The lead times, in seconds.
    TEdit* HourlyLead;
    TEdit* GraveyardLead;
    TEdit* NodeLead;
    TEdit* CustomLead;
    TButton* SoundButton;        // chooses the reminder's sound
    TButton* DesktopSoundButton; // back to the desktop's sound
    TLabel* SoundName;           // the sound's file name
    TOpenDialog* SoundDialog;

    // The speech part, shown below the rest by SpeechButton: each alarm and
    // the reminders said aloud instead of played, the voice, its rate and
    // volume, and a test.
    TButton* SpeechButton;
    TCheckBox* SayHourly;
    TCheckBox* SayGraveyard;
    TCheckBox* SayNode;
    TCheckBox* SayCustom;
    TCheckBox* SayReminders;
    TComboBox* Voice; // the desktop's, then those the speech has
    TLabel* RateLabel;
    TEdit* Rate; // -10 to 10
    TLabel* VolumeLabel;
    TEdit* Volume; // 0 to 100 percent
    TButton* SayItButton;
    TLabel* SpeechProblem; // why nothing can be said, when so

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void LeadChange(TObject* Sender);
    void LeadKeyPress(TObject* Sender, char& Key);
    void LeadExit(TObject* Sender);
    void SoundButtonClick(TObject* Sender);
    void DesktopSoundButtonClick(TObject* Sender);
    void SpeechButtonClick(TObject* Sender);
    void SayClick(TObject* Sender);
    void VoiceChange(TObject* Sender);
    void SpeechNumberChange(TObject* Sender);
    void SpeechNumberExit(TObject* Sender);
    void SayItButtonClick(TObject* Sender);

    // The lead fields move the reminders.
    bool MovesTheAlarms(const QObject* Widget) const override;
    // Its texts' font colour too, that of the palette.
    void ShowColours() override;

    // The panel's height with the speech part hidden and shown.
    static constexpr int ShortHeight = 198;
    static constexpr int TallHeight = 392;
    bool SpeechShown() const { return Height() == TallHeight; }

private:
    std::array<TEdit*, 4> LeadEdits() const { return {HourlyLead, GraveyardLead, NodeLead, CustomLead}; }
    std::array<TCheckBox*, 4> SpeechChecks() const { return {SayHourly, SayGraveyard, SayNode, SayCustom}; }
    void ShowSound();
    void DescribeSpeechPart();
    void ShowSpeech();
    void ShowVoices(const std::vector<std::string>& Voices, const std::string& Problem);
    bool voicesAsked_ = false;
};
