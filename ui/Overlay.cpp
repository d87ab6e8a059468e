#include "Overlay.h"

#include "Translation.h"

#include "Forms.h"
#include "X11Overlay.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

void ClockOverlay::Include(QWidget* Window) {
    if (!Window)
        return;
    Window->installEventFilter(this);
    windows_.emplace_back(Window);
    ApplyTo(Window);
}

void ClockOverlay::Apply(const OverlayPreferences& Overlay) {
    overlay_ = Overlay;
    windows_.erase(std::remove(windows_.begin(), windows_.end(), nullptr), windows_.end());
    for (QWidget* window : windows_)
        ApplyTo(window);
}

bool ClockOverlay::eventFilter(QObject* Watched, QEvent* Event) {
    // The show comes before the map: the input shape is in place when the
    // window appears. A new platform window gets it too.
    if (Event->type() == QEvent::Show || Event->type() == QEvent::WinIdChange)
        if (auto* window = qobject_cast<QWidget*>(Watched))
            ApplyTo(window);
    return QObject::eventFilter(Watched, Event);
}

void ClockOverlay::ApplyTo(QWidget* Window) const {
    const qreal opacity = std::clamp(overlay_.Opacity, MostSeeThrough, Opaque) / qreal(Opaque);
    // Qt keeps it in 255 steps: a window at the opacity already is left alone.
    if (std::abs(Window->windowOpacity() - opacity) > 0.5 / 255)
        Window->setWindowOpacity(opacity);
    // Only a window that exists on screen has a shape; one not yet made
    // gets it at its first show.
    if (Window->windowHandle())
        LetInputPassThrough(Window->windowHandle(), overlay_.ClickThrough);
}

std::string SeeThroughCaption(bool Compositor) {
    return Compositor ? translate("Clock", "See-&through")
                      : translate("Clock", "See-&through (no effect: the desktop has no compositor)");
}

bool ConfirmClickThroughWithoutTray(QWidget* Parent) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Talvoran Clock"),
                    QCoreApplication::translate(
                        "Clock", "With click-through on, the clock and its menu take no clicks, and this "
                                 "desktop has no tray to reach the clock from."),
                    QMessageBox::Ok | QMessageBox::Cancel, Parent);
    box.setInformativeText(QCoreApplication::translate(
        "Clock", "Only the command talvoran-clock --click-through=off turns it off "
                 "again. Turn click-through on?"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Clock", "Turn on"));
    PrepareDialog(box);
    return box.exec() == QMessageBox::Ok;
}
