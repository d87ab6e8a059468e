#pragma once

// What the forms need to know of the desktop's window manager itself.

#include <string>

// The name the window manager gives itself (the _NET_WM_NAME of the window
// that _NET_SUPPORTING_WM_CHECK names), read until one says; empty when no
// window manager says, or off X11.
std::string WindowManagerName();

// Whether the window manager tiles its windows. Such a manager floats a
// fixed-size window instead, but at a place and size of its own choosing when
// it takes the window on (a minimum size of its own, room for a title bar
// it does not draw); the window asks again for its own once it is on screen,
// which a floating window gets.
bool WindowManagerTiles();
