#pragma once

// A panel added beside the clock's own windows: it opens from the clock's
// menu, lies against the clock and goes with it, and belongs to the clock's
// PanelDock, which makes it at its first opening.

#include "ClockForPanels.h"
#include "NextOccurrence.h"
#include "Vcl.h"

#include <QObject>
#include <QPalette>

#include <array>
#include <cstdint>
#include <string>

// What the clock's tick tells the panels, as it knows it now.
struct ClockTick {
    std::int64_t Moment = 0;
    LocalClock Clock;
    GameTimeSettings TimeSettings;
    std::array<bool, 4> SwitchedOn{};
    bool TwelveHour = false;
};

class DockedPanel : public TForm {
public:
    DockedPanel(TComponent* Owner, ClockForPanels& Clock);

    // The panel's 1-pixel black frame.
    TShape* Frame = nullptr;

    // Goes with the clock: below it (above it at a screen's bottom edge), at
    // its left edge.
    virtual void FollowClock();
    // From every tick of the clock.
    virtual void ClockTicked(const ClockTick& Tick);
    // Whether a widget is one of the panel's fields that move the alarms or
    // their reminders, which the clock watches while they are typed in.
    virtual bool MovesTheAlarms(const QObject* Widget) const;
    // Takes the clock's colours (ClockPalette): the panel, its controls and
    // the windows it has open, such as an editor. At every show, and from the
    // dock when the player changes the colours.
    virtual void ShowColours();

    // Gone as soon as the panel's own destruction begins, before its controls
    // go (their focus moves while they do, which the clock follows).
    QObject* Lifetime() { return &lifetime_; }

protected:
    // The panel's form description begins here: a borderless panel of that
    // size in the clock's colour, with the clock's right-click menu and its
    // frame; the title is what the desktop and a screen reader show.
    void DescribeDockedPanel(const std::string& Name, const std::string& Title, int Width, int Height);

    // The clock's colours as every window beside its own shows them.
    QPalette ClockColours() const;

    ClockForPanels& clock_;

private:
    QObject lifetime_;
};
