/*
 * Copies each QScreen's full bounds, its area free of panels and its pixel ratio into Screens,
 * afresh at each call and in Qt's order, primary first.
 */
#include "DesktopScreens.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

Screens DesktopScreens() {
    Screens screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect bounds = screen->geometry();
        const QRect work = screen->availableGeometry();
        screens.push_back({{bounds.x(), bounds.y(), bounds.width(), bounds.height()},
                           {work.x(), work.y(), work.width(), work.height()},
                           screen->devicePixelRatio()});
    }
    return screens;
}
