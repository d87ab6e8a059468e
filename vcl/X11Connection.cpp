/*
 * Hands out the X connection that Qt owns, so callers must not disconnect it, and resolves atom
 * names with a blocking round trip to the server.
 */
#include "X11Connection.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name, bool OnlyIfExists) {
    // The length excludes the terminating null: "_NET_WM_STATE" is sent as 13 bytes.
    const auto cookie = xcb_intern_atom(Connection, OnlyIfExists ? 1 : 0,
                                        static_cast<std::uint16_t>(std::strlen(Name)), Name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(Connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    // The caller owns the reply xcb allocated, so the atom is copied out before the free.
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}
