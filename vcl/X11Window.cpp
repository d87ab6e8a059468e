#include "X11Window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

std::string PreferredQtPlatform(const char* QtPlatform, const char* WaylandDisplay, const char* X11Display) {
    const auto isSet = [](const char* value) { return value != nullptr && *value != '\0'; };
    const bool waylandOrUnset = !isSet(QtPlatform) || std::strncmp(QtPlatform, "wayland", 7) == 0;
    if (isSet(WaylandDisplay) && isSet(X11Display) && waylandOrUnset)
        return "xcb";
    return {};
}

namespace {

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Only the main window belongs in the taskbar; Qt sets no skip-taskbar state
// for any kind of window. Window managers drop _NET_WM_STATE whenever a window
// is unmapped, so the state is given again around every map, in both ways the
// desktop standard allows: written into the property of the still unmapped
// window (Qt keeps the atoms it finds there when it maps it, and the window
// manager reads them when it takes the window on), and asked of the window
// manager once the window is mapped, which also holds when the manager got to
// an earlier unmap of the same window only after the property was written.
class SkipTaskbar {
public:
    static SkipTaskbar* Get() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        static SkipTaskbar instance;
        return instance.connection_ ? &instance : nullptr;
    }

    void BeforeMap(QWindow* window) {
        const auto id = static_cast<xcb_window_t>(window->winId());
        bool present = false;
        const auto cookie = xcb_get_property(connection_, 0, id, netWmState_, XCB_ATOM_ATOM, 0, 64);
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr)) {
            if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
                const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
                const int count = xcb_get_property_value_length(reply) / 4;
                for (int i = 0; i < count; ++i)
                    present = present || atoms[i] == skipTaskbar_;
            }
            std::free(reply);
        }
        if (!present)
            xcb_change_property(connection_, XCB_PROP_MODE_APPEND, id, netWmState_, XCB_ATOM_ATOM, 32, 1,
                                &skipTaskbar_);
        xcb_flush(connection_);
    }

    void AfterMap(QWindow* window) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(window->winId());
        event.type = netWmState_;
        event.data.data32[0] = 1; // _NET_WM_STATE_ADD
        event.data.data32[1] = skipTaskbar_;
        event.data.data32[3] = 1; // from a normal application
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

private:
    SkipTaskbar() {
        xcb_connection_t* connection = X11Connection();
        if (!connection)
            return;
        netWmState_ = InternAtom(connection, "_NET_WM_STATE");
        skipTaskbar_ = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        if (netWmState_ != XCB_ATOM_NONE && skipTaskbar_ != XCB_ATOM_NONE)
            connection_ = connection;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t netWmState_ = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar_ = XCB_ATOM_NONE;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

} // namespace

void SkipTaskbarBeforeMap(QWindow* Window) {
    if (SkipTaskbar* skip = SkipTaskbar::Get())
        skip->BeforeMap(Window);
}

void SkipTaskbarAfterMap(QWindow* Window) {
    if (SkipTaskbar* skip = SkipTaskbar::Get())
        skip->AfterMap(Window);
}

// The clock's caption changes with every game minute, and each change comes
// back as four property-change events (Qt's two title properties, then the
// window manager's two visible names), each waking Qt's event thread and then
// the UI thread: most of what the clock costs at rest. Of a window's property
// changes Qt reads only the window state (minimised, maximised, full screen)
// and the frame's size, which a frameless clock does without.
void StopPropertyChangeEvents(QWindow* Window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(Window->winId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    if (!attributes)
        return;
    const std::uint32_t mask = attributes->your_event_mask & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE};
    std::free(attributes);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

MapWatcher::MapWatcher(QObject* Parent, std::function<void(QWindow*)> BeforeMap,
                       std::function<void(QWindow*)> AfterMap)
    : QObject(Parent), beforeMap_(std::move(BeforeMap)), afterMap_(std::move(AfterMap)) {}

bool MapWatcher::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window && event->type() == QEvent::Show) {
        mapping_ = true;
        beforeMap_(window);
    } else if (window && event->type() == QEvent::Expose && mapping_ && window->isExposed()) {
        mapping_ = false;
        afterMap_(window);
    }
    return QObject::eventFilter(watched, event);
}
