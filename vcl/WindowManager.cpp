#include "WindowManager.h"

#include "X11Connection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The window a property of type WINDOW names; none when it is missing.
xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    xcb_window_t named = XCB_WINDOW_NONE;
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            std::memcpy(&named, xcb_get_property_value(reply), sizeof named);
        std::free(reply);
    }
    return named;
}

std::string TextProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    std::string text;
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 8)
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return text;
}

std::string ReadWindowManagerName() {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return {};
    const xcb_atom_t check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t root = screen->root;
    const xcb_window_t announcer = WindowProperty(connection, root, check);
    // A window manager that has gone leaves the root's property behind; the
    // window it names names itself only while the manager lives.
    if (announcer == XCB_WINDOW_NONE || WindowProperty(connection, announcer, check) != announcer)
        return {};
    return TextProperty(connection, announcer, InternAtom(connection, "_NET_WM_NAME"));
}

} // namespace

std::string WindowManagerName() {
    // Read again while none has said: a clock started with the session may
    // map its first window before the window manager has taken the display.
    static std::string name;
    if (name.empty())
        name = ReadWindowManagerName();
    return name;
}

bool WindowManagerTiles() {
    static constexpr std::array<const char*, 1> tiling = {"i3"};
    const std::string name = WindowManagerName();
    for (const char* known : tiling)
        if (name == known)
            return true;
    return false;
}
