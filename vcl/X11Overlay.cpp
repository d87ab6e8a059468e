#include "X11Overlay.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The screen the connection was opened on, as $DISPLAY names it (":0.1").
int DisplayScreen() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        return 0;
    std::free(host);
    return screen;
}

bool HasShapeExtension(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present;
}

} // namespace

bool DesktopHasCompositor() {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    const std::string name = "_NET_WM_CM_S" + std::to_string(DisplayScreen());
    const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()),
        nullptr));
    // An atom nobody has made yet is a selection nobody owns.
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void LetInputPassThrough(QWindow* Window, bool PassThrough) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !Window || !HasShapeExtension(connection))
        return;
    const auto id = static_cast<xcb_window_t>(Window->winId());
    if (PassThrough)
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id,
                             0, 0, 0, nullptr);
    else
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_PIXMAP_NONE);
    xcb_flush(connection);
}

bool InputPassesThrough(QWindow* Window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !Window || !Window->handle() || !HasShapeExtension(connection))
        return false;
    const auto id = static_cast<xcb_window_t>(Window->winId());
    const ReplyPtr<xcb_shape_get_rectangles_reply_t> rectangles(xcb_shape_get_rectangles_reply(
        connection, xcb_shape_get_rectangles(connection, id, XCB_SHAPE_SK_INPUT), nullptr));
    return rectangles && xcb_shape_get_rectangles_rectangles_length(rectangles.get()) == 0;
}
