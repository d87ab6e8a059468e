#pragma once

// What the panels added beside the clock's own windows (the reminders panel,
// and every later one) may reach of the clock. The clock window implements it
// and hands itself to the dock that makes each such panel; the panels reach
// the clock through nothing else.

#include "ClockPreferences.h"
#include "ClockState.h"
#include "NextOccurrence.h"
#include "OwnAlarmsStore.h"
#include "Vcl.h"

class PanelDock;

class ClockForPanels {
public:
    // The preferences as they stand now. A panel changes them in place; the
    // close saves what changed.
    virtual ClockPreferences& LivePreferences() = 0;
    // The clock's settings and run-time alarm state, as the last tick left them.
    virtual const ClockState& LiveState() const = 0;
    // The player's own alarms: a panel reads and changes them through the
    // store, which saves each change at once; the tick follows its Changed().
    virtual OwnAlarmsStore& OwnAlarms() = 0;
    // What decides the game time now (the adjustment and the day/night swap
    // as the options show them), for a panel's own countdowns.
    virtual GameTimeSettings LiveTimeSettings() const = 0;
    // Runs the tick as soon as the event loop is free, for a change it reads.
    virtual void TickSoon() = 0;
    // Whether game times show in the 12-hour form (the options panel's
    // switch as it stands).
    virtual bool TwelveHourDisplay() const = 0;

    // Where a panel of that height goes: below the clock, above it at a
    // screen's bottom edge, at the clock's left edge.
    virtual int PanelTop(int PanelHeight) const = 0;
    virtual int PanelLeft() const = 0;
    // The clock's colours, which the panels take on when they show.
    virtual TColor FaceColor() const = 0;
    virtual TColor FaceTextColor() const = 0;
    // The clock's menu, which a right click on a panel opens too.
    virtual TPopupMenu* ClockMenu() const = 0;
    // The dock the panels belong to, through which one opens another.
    virtual PanelDock& Panels() = 0;
    // Opens the clock's own alarms panel, as its menu item does.
    virtual void OpenAlarmsPanel() = 0;

protected:
    ~ClockForPanels() = default;
};
