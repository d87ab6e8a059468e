#pragma once

// The clock window: the application's main window. It holds the clock state
// for the life of the program, and its tick, at the start of every game
// minute, drives everything else.

#include "ClockAnswers.h"
#include "ClockForPanels.h"
#include "ClockPreferences.h"
#include "ClockState.h"
#include "ClockTrayIcon.h"
#include "ClockWindowLink.h"
#include "LocalClock.h"
#include "LocalTime.h"
#include "NextOccurrence.h"
#include "Overlay.h"
#include "OwnAlarmsStore.h"
#include "PanelDock.h"
#include "Seams.h"
#include "SoundsInTurn.h"
#include "TickAdditions.h"
#include "TypingWatch.h"
#include "Vcl.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TForm1 : public TForm, public ClockWindowLink, public ClockForPanels {
public:
    // Builds the window from its form description (Unit1Form.cpp).
    explicit TForm1(TComponent* Owner);
    ~TForm1() override;

    TShape* Shape1;
    TLabel* Label1;
    TTimer* Timer1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Alarms1;
    TMenuItem* N2;
    TMenuItem* Options1;
    TMenuItem* Reminders1;
    TMenuItem* MyAlarms1;
    TMenuItem* Day1;
    TMenuItem* Notifications1;
    TMenuItem* Mute1;
    TMenuItem* SeeThrough1;
    TMenuItem* ClickThrough1;
    TMenuItem* Locked1;
    TMenuItem* N1;
    TMenuItem* Quit1;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Label1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Label1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Label1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Timer1Timer(TObject* Sender);
    // Runs the tick as soon as the event loop is free (once, however many
    // changes ask for it before then) and measures the next wait afresh: for
    // a change the tick reads, and for a jump of the wall clock. Nothing while
    // Timer1 is disabled.
    void TickSoon() override;
    // Milliseconds from now until the tick is next due: the start of the next
    // game minute, or an earlier moment that NextOtherMoment names.
    int NextTickWait() const;
    // Another source of moments at which the tick must run (reminders ahead
    // of an alarm, say): milliseconds from the local time given until the
    // next one, or none.
    std::function<std::optional<std::int64_t>(const SYSTEMTIME& Now)> NextOtherMoment;
    void Quit1Click(TObject* Sender);
    void Options1Click(TObject* Sender);
    void Alarms1Click(TObject* Sender);
    void Notifications1Click(TObject* Sender);
    void Mute1Click(TObject* Sender);
    // See-through toggles between the opacity the options panel chose and
    // opaque; Click-through and Locked are switches.
    void SeeThrough1Click(TObject* Sender);
    void ClickThrough1Click(TObject* Sender);
    void Locked1Click(TObject* Sender);
    void PopupMenu1Popup(TObject* Sender);

    // The clock and its strip out of a game's way ([Overlay]). SetOverlay
    // applies the choices, keeps them for the close and shows them in the
    // menu and the options panel.
    ClockOverlay Overlay;
    void SetOverlay(const OverlayPreferences& Choices);
    // The opacity See-through turns on: the last one below opaque the player
    // chose or the clock started with.
    int SeeThroughOpacity = MenuSeeThroughOpacity;
    // Whether a compositor drew the desktop when the menu or the options
    // panel last looked.
    bool CompositorSeen = false;
    void LookForCompositor();

    // The clock's settings and run-time alarm state; the panels and the strip
    // reach it through Form1.
    ClockState State;

    // The preferences of TalvoranClock.ini as read at start and as they stand
    // now; the close writes what changed.
    ClockPreferences LoadedPreferences;
    ClockPreferences Preferences;

    // What the tick's additions remember (the reminders given so far, the
    // own alarms' mark on the strip), and the moment they next have work, in
    // milliseconds since 1970-01-01 UTC, as the last tick saw it: the tick
    // wakes then.
    TickMemory Additions;
    std::optional<std::int64_t> NextAdditionsWake;
    // Typing in the panels' fields that move the alarms or their reminders:
    // the tick holds reminders and notifications back while it goes on, and
    // runs again when it ends.
    std::unique_ptr<TypingWatch> Typing;
    // Whether a widget is one of those fields.
    bool MovesTheAlarms(const QObject* Widget) const;
    // From the start of the search for the game's sounds until it has run
    // to its end: true after one that an exception cut short.
    bool SoundSearchUnfinished = false;

    // Plays an alarm's or reminder's sound, or says its text when there is
    // one, with the sound played instead if it cannot be said.
    void SoundOrSay(const std::string& Sound, const std::optional<std::string>& Speech, ClockSound How) const;
    // The own alarms' sounds waiting their turn after the sound before.
    std::unique_ptr<SoundsInTurn> AlarmsInTurn;
    SoundsInTurn& InTurn();
    // Where the reminders given are kept across a restart (RemindersFile.h);
    // empty when the settings are not saved.
    std::string RemindersPath;
    // The player's own alarms, read from their file once the first frame is
    // shown; the tick evaluates them beside the four.
    std::unique_ptr<OwnAlarmsStore> OwnAlarmsKept;
    OwnAlarmsStore& OwnAlarms() override { return *OwnAlarmsKept; }
    void StartOwnAlarms(const std::string& Path);
    GameTimeSettings LiveTimeSettings() const override;

    // The clock's icon in the desktop's tray (none with [Tray] Icon=false).
    std::unique_ptr<ClockTrayIcon> Tray;
    void StartTrayIcon();
    // Shows or hides the clock and its strip (the alarms go on while it is
    // hidden); shown again, it takes no keyboard from the window that has it.
    void ShowClock(bool Shown);
    bool ClockShown() const { return !Preferences.ClockHidden; }

    // Whether alarm and reminder sounds are held back (the Mute item).
    bool SoundsMuted() const;
    // Sends a notification at the urgency the preferences name.
    void SendNotice(const AlarmNotice& Notice) const;
    // A file that could not be saved: a notification (standard error has
    // had the warning), whether or not alarms notify.
    void TellOfUnsavedFile(const std::string& Summary, const std::string& Body) const;
    void TellOfUnsavedAlarms();
    std::string UnsavedAlarmsTold;

    // Where the windows docked to the clock go, for the clock where it is
    // now: a panel's top (below the clock, above it at a screen's bottom
    // edge) and the strip's left edge (at the clock's right edge, at its left
    // edge when the screen ends on the right).
    int PanelTop(int PanelHeight) const override;
    int StripLeft(int StripWidth) const;

    // The panels that open against the clock: the options and alarms panels
    // and those added beside them, which the dock makes from their menu items.
    std::unique_ptr<PanelDock> Dock;
    PanelDock& Panels() override { return *Dock; }
    void OpenAlarmsPanel() override { Alarms1Click(Alarms1); }

    // The rest of what the added panels may reach (ClockForPanels).
    ClockPreferences& LivePreferences() override { return Preferences; }
    const ClockState& LiveState() const override { return State; }
    bool TwelveHourDisplay() const override { return ReadSwitches().AmPmDisplay; }
    int PanelLeft() const override { return Left(); }
    TColor FaceColor() const override;
    TColor FaceTextColor() const override;
    TPopupMenu* ClockMenu() const override { return PopupMenu1; }

    // What the settings file reads and writes of the window. Its Left and Top
    // are screen pixels, whatever the desktop's scale; a saved place that
    // leaves too little of the clock on any screen is brought back at start.
    WindowBlock ReadWindowBlock() const override;
    void ApplyWindowBlock(const WindowBlock& block) override;
    // The six switches as the panels' check boxes show them now. A panel that
    // failed to come into being counts with the stored copies in Flags.
    SwitchStates ReadSwitches() const override;
};

extern TForm1* Form1;

// Where the settings file is saved, from FormCreate until the close handler.
extern std::optional<std::string> ConfigPath;

struct DragPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A left-button drag of the clock: under way, and where in Label1 it began.
extern bool Dragging;
extern DragPoint DragOrigin;

// The preferences file's full path for saving, beside the settings file, from
// FormCreate until the close handler.
extern std::optional<std::string> PreferencesPath;

// The clock's close sequence when the session ends: Quit, as the user would
// choose it (the clock saves its settings and the application ends). The
// application ends also when the close did not happen. Nothing when the
// application has ended already.
void CloseClockForSessionEnd();

// The last chance, when the program ends without leaving its loop: the
// clock's close handler runs, unless it has run already.
void SaveClockAtExit();

// A later start of the program with the same settings file: the clock (and
// its strip) come to the front and the clock flashes briefly; the window
// that has the keyboard keeps it.
void BringClockForward();

// The clock's switches and time settings as they stand now (the switches as
// the panels show them), as LiveStatusJson writes them: what a status report
// asks the running clock for. Empty before the clock window exists.
std::string LiveStatus();

// A later command's alarms (the bytes of the file it read), read on a thread
// of their own and touching nothing of the clock's. The step it returns
// imports them into the running clock's list, on the clock's thread, and
// gives the reply the command shows: "2 alarms added", or why not.
std::function<ImportReply()> ReadOwnAlarmsForCommand(const std::string& Alarms);

// A later command's click-through: on or off in the running clock, as the
// menu's item would set it (no box: the command itself is the way back).
// Whether it is on now; none before the clock window exists.
std::optional<bool> SetClickThroughForCommand(bool On);

// The reminder's sound when the user chose none: a short sound of the
// desktop's sound theme.
std::string DefaultReminderSound();

// An own alarm's sound when the player chose none: the desktop sound theme's
// alarm.
std::string DefaultOwnAlarmSound();

// The moment a reading of the local clock stands for, in milliseconds since
// 1970-01-01 UTC.
std::int64_t LocalMilliseconds(const SYSTEMTIME& localTime);
