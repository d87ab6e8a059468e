#include "X11Overlay.h"

#include "X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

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

void SetInputShape(xcb_connection_t* connection, xcb_window_t id, bool passThrough) {
    if (passThrough)
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id,
                             0, 0, 0, nullptr);
    else
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_PIXMAP_NONE);
}

// The windows between the window and the root: the frames a reparenting
// window manager put it in, innermost first.
std::vector<xcb_window_t> Frames(xcb_connection_t* connection, xcb_window_t id) {
    std::vector<xcb_window_t> frames;
    for (xcb_window_t window = id;;) {
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
            return frames;
        window = tree->parent;
        frames.push_back(window);
    }
}

bool InputShapeEmpty(xcb_connection_t* connection, xcb_window_t id) {
    const ReplyPtr<xcb_shape_get_rectangles_reply_t> rectangles(xcb_shape_get_rectangles_reply(
        connection, xcb_shape_get_rectangles(connection, id, XCB_SHAPE_SK_INPUT), nullptr));
    return rectangles && xcb_shape_get_rectangles_rectangles_length(rectangles.get()) == 0;
}

// An empty input shape on the window alone sends a click to the window
// behind it in the stack: a window manager's frame, which fills the same
// place and takes clicks of its own. So the frames get it too: again
// whenever the window manager takes the window into a new frame (at a map,
// after the window was unmanaged above a full-screen window), and whenever
// it gives a frame its input shape back (as some do at every move).
class PassingThrough : public QAbstractNativeEventFilter {
public:
    static PassingThrough& Get() {
        static PassingThrough instance;
        return instance;
    }

    void Set(xcb_connection_t* connection, xcb_window_t id, bool passThrough) {
        if (!installed_) {
            qGuiApp->installNativeEventFilter(this);
            installed_ = true;
            shapeEvent_ = xcb_get_extension_data(connection, &xcb_shape_id)->first_event;
        }
        connection_ = connection;
        if (passThrough)
            windows_.insert(id);
        else
            windows_.erase(id);
        SetInputShape(connection, id, passThrough);
        ShapeFrames(id, passThrough);
        xcb_flush(connection);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t" || !connection_)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_REPARENT_NOTIFY) {
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (windows_.count(reparent->window) > 0) {
                ShapeFrames(reparent->window, true);
                xcb_flush(connection_);
            }
        } else if (type == shapeEvent_ + XCB_SHAPE_NOTIFY) {
            const auto* shape = reinterpret_cast<const xcb_shape_notify_event_t*>(event);
            if (shape->shape_kind == XCB_SHAPE_SK_INPUT && frames_.count(shape->affected_window) > 0 &&
                !InputShapeEmpty(connection_, shape->affected_window)) {
                SetInputShape(connection_, shape->affected_window, true);
                xcb_flush(connection_);
            }
        }
        return false;
    }

private:
    void ShapeFrames(xcb_window_t id, bool passThrough) {
        for (xcb_window_t frame : Frames(connection_, id)) {
            if (passThrough) {
                frames_.insert(frame);
                xcb_shape_select_input(connection_, frame, 1);
            } else {
                frames_.erase(frame);
                xcb_shape_select_input(connection_, frame, 0);
            }
            SetInputShape(connection_, frame, passThrough);
        }
    }

    xcb_connection_t* connection_ = nullptr;
    std::uint8_t shapeEvent_ = 0;
    std::set<xcb_window_t> windows_;
    // The window manager's frames around them, watched for their shapes.
    std::set<xcb_window_t> frames_;
    bool installed_ = false;
};

} // namespace

bool DesktopHasCompositor() {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    const std::string name = "_NET_WM_CM_S" + std::to_string(DisplayScreen());
    // An atom nobody has made yet is a selection nobody owns.
    const xcb_atom_t atom = InternAtom(connection, name.c_str(), true);
    if (atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void LetInputPassThrough(QWindow* Window, bool PassThrough) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !Window || !HasShapeExtension(connection))
        return;
    PassingThrough::Get().Set(connection, static_cast<xcb_window_t>(Window->winId()), PassThrough);
}
