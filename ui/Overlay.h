#pragma once

// The clock and its strip out of a game's way: see-through at the opacity
// the player chose, and click-through, so that every click and the wheel
// over them reach the window below. The panels and dialogs stay as they are.

#include "ClockPreferences.h"

#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

class QEvent;
class QWidget;

class ClockOverlay : public QObject {
public:
    // Gives the window the overlay's state now and again whenever it is
    // shown: a platform window made anew would start opaque and take input.
    void Include(QWidget* Window);
    void Apply(const OverlayPreferences& Overlay);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ApplyTo(QWidget* Window) const;

    std::vector<QPointer<QWidget>> windows_;
    OverlayPreferences overlay_;
};

// The opacity the menu's See-through item turns on when the player has not
// chosen one in the options panel.
constexpr int MenuSeeThroughOpacity = 60;

// What the see-through choices say where no compositor draws the desktop,
// which leaves every window opaque whatever it asks for.
constexpr const char* NoCompositorNote = "No effect here: the desktop has no compositor";

// The menu item's caption: "See-through", and why it shows nothing here.
std::string SeeThroughCaption(bool Compositor);

// Turning click-through on with no tray on the desktop: the player learns
// how to turn it off again, and confirms. false: it stays off.
bool ConfirmClickThroughWithoutTray(QWidget* Parent);
