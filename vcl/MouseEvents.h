/*
 * Translates Qt mouse events into the controls' button, shift and position values and calls the
 * matching handler. A widget builds a MouseEvents for its control and passes the event to Press,
 * Move or Release, which convert it, call the handler and then accept it. Release leaves opening
 * the menu to its caller and only reports whether the right button went up.
 */
#pragma once

// Internal to the layer: turning Qt mouse events into the controls' events.

#include "Controls.h"

#include <QMouseEvent>

#include <optional>

inline std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    // Without a value here, Press and Release ignore the event, so Qt offers it to the parent
    // widget.
    default:
        return std::nullopt;
    }
}

inline TShiftState ShiftStateOf(const QMouseEvent& event) {
    TShiftState shift = 0;
    const auto modifiers = event.modifiers();
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    // On a release Qt has already taken the released button out of this set, so a left release
    // arrives without ssLeft.
    const auto buttons = event.buttons();
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    // A double click gets here through Press, since QWidget's default double-click handler calls
    // mousePressEvent.
    if (event.type() == QEvent::MouseButtonDblClick)
        shift |= ssDouble;
    return shift;
}

// Delivers a widget's mouse events as OnMouseDown/Move/Up and opens the menu on
// the right button's release, after OnMouseUp.
struct MouseEvents {
    TControl* control;
    // References to the control's own handlers, so this object must not outlive the control.
    const TMouseEvent& down;
    const TMouseMoveEvent& move;
    const TMouseEvent& up;

    void Press(QMouseEvent* event) const {
        const auto button = ToMouseButton(event->button());
        if (!button) {
            event->ignore();
            return;
        }
        const QPoint at = event->position().toPoint();
        CallEvent(down, control, *button, ShiftStateOf(*event), at.x(), at.y());
        event->accept();
    }
    void Move(QMouseEvent* event) const {
        const QPoint at = event->position().toPoint();
        CallEvent(move, control, ShiftStateOf(*event), at.x(), at.y());
        event->accept();
    }
    // Returns true when the release should open a menu.
    bool Release(QMouseEvent* event) const {
        const auto button = ToMouseButton(event->button());
        if (!button) {
            event->ignore();
            return false;
        }
        const QPoint at = event->position().toPoint();
        CallEvent(up, control, *button, ShiftStateOf(*event), at.x(), at.y());
        event->accept();
        return *button == mbRight;
    }
};
