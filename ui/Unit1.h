#pragma once

// The clock window: the application's main window. It holds the clock state
// for the life of the program, and its tick, at the start of every game
// minute, drives everything else.

#include "ClockState.h"
#include "ClockWindowLink.h"
#include "LocalTime.h"
#include "Vcl.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TForm1 : public TForm, public ClockWindowLink {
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
    void TickSoon();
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

    // The clock's settings and run-time alarm state; the panels and the strip
    // reach it through Form1.
    ClockState State;

    // What the settings file reads and writes of the window.
    WindowBlock ReadWindowBlock() const override;
    void ApplyWindowBlock(const WindowBlock& block) override;
    // The six switches as the panels' check boxes show them now. A panel that
    // failed to come into being counts with the stored copies in Flags.
    SwitchStates ReadSwitches() const override;
};

extern TForm1* Form1;

// The settings file's full path, from FormCreate until the close handler.
extern std::optional<std::string> ConfigPath;

struct DragPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// A left-button drag of the clock: under way, and where in Label1 it began.
extern bool Dragging;
extern DragPoint DragOrigin;

// Where FormCreate looks for the settings file: beside the executable. Tests
// point it into a folder of their own.
extern std::function<std::string()> ConfigPathSource;
std::string ConfigPathBesideExecutable();

// Plays an alarm's wave file: PlaySoundA with the clock's flags. Tests
// replace it to hear what the tick plays.
extern std::function<void(const std::string& Path)> PlayAlarmSound;
void PlayAlarmSoundFile(const std::string& Path);
