#pragma once

// Everything the forms ask of the X11 window system; the only part of the
// program that talks to the X server itself. Elsewhere (offscreen, Wayland)
// these calls do nothing.

#include <QObject>

#include <functional>
#include <string>

class QEvent;
class QWindow;

// The window system the application should ask Qt for, given the desktop's
// QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY (null when unset): "xcb" on a
// Wayland desktop that offers X11 (XWayland), since the clock keeps itself on
// top and moves itself, which Wayland lets no client do. Empty: leave Qt's
// choice, also any other platform the user chose (offscreen, xcb).
std::string PreferredQtPlatform(const char* QtPlatform, const char* WaylandDisplay, const char* X11Display);

// Why the X display cannot be used, in a sentence for the player; empty when
// a connection to it succeeds. Qt's own message when its X11 plugin cannot
// start names a missing library whatever the cause, a server that is not
// there or refuses the connection included.
std::string X11DisplayProblem(const char* X11Display);

// Keeps a window out of the taskbar. Window managers drop the state at every
// unmap, so both halves run around every map of the window (see MapWatcher).
void SkipTaskbarBeforeMap(QWindow* Window);
void SkipTaskbarAfterMap(QWindow* Window);

// Stops the window's property-change events, which the main window does
// without once it is on screen.
void StopPropertyChangeEvents(QWindow* Window);

// Keeps a window above another program's full-screen window while that one
// has the focus. Window managers stack a focused full-screen window above
// every window that asks to stay on top, and none of them offers a managed
// window a way past it on every desktop; windows the manager does not handle
// stay above the ones it does. So for as long as a full-screen window has
// the focus, the kept windows leave the window manager (they are mapped
// again as unmanaged windows, which take no focus, and raised once whenever
// the manager restacks), and come back to it, with their window states, once
// the focus goes to a window that is not full screen. Call it after each map
// of the window; it is kept until it is destroyed or StopKeepingAboveFullScreen.
void KeepAboveFocusedFullScreen(QWindow* Window);
// Gives every kept window back to the window manager and keeps none from now on.
void StopKeepingAboveFullScreen();
// Whether the kept windows are above a focused full-screen window just now.
bool KeptAboveFullScreen();

// Says once on standard error what the desktop cannot do of what a window
// that stays on top asks of it: keep it above other windows, and, when it is
// to stay above a focused full-screen window too, tell which window has the
// focus. Call it after each map of such a window.
void TellWhatTheDesktopCannotDo(bool OverFullScreen);

// Whether a tray of the older kind (a window that embeds the icons of the
// programs, found by its selection) is on the display now.
bool LegacyTrayPresent();

// Watches a form's platform window around its maps: QWindow gets its show
// event before the native window is mapped, also when Qt maps it again by
// itself (a window that grows from width 0), and an expose once it is on
// screen.
class MapWatcher : public QObject {
public:
    MapWatcher(QObject* Parent, std::function<void(QWindow*)> BeforeMap,
               std::function<void(QWindow*)> AfterMap);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWindow*)> beforeMap_;
    std::function<void(QWindow*)> afterMap_;
    bool mapping_ = false;
};
