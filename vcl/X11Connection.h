#pragma once

// The application's own X connection, for the few things of the desktop that
// Qt does not do itself (vcl's X11 files only).

#include <xcb/xcb.h>

// Qt's connection to the X server; null off X11.
xcb_connection_t* X11Connection();

// The atom of that name; XCB_ATOM_NONE when the server gives none, or with
// OnlyIfExists when no client has made it yet.
xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name, bool OnlyIfExists = false);
