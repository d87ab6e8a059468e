#pragma once

// What the clock asks of the X11 window system to stay out of a game's way:
// whether a compositor draws the desktop (without one a window's opacity
// shows nothing), and input that passes through a window to the one below.
// Elsewhere (offscreen, Wayland) there is no compositor to find and windows
// keep their input.

class QWindow;

// Whether a compositing manager owns the screen's _NET_WM_CM_S<screen>
// selection just now.
bool DesktopHasCompositor();

// true: the window takes no pointer input at all (an empty input shape), so
// every click, the wheel and the pointer's motion go to the window below it;
// false: its whole area takes input again. The window manager's frames
// around it take none either, also the frames it is put in later.
void LetInputPassThrough(QWindow* Window, bool PassThrough);
