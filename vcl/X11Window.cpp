#include "X11Window.h"

#include "Translation.h"
#include "WindowManager.h"
#include "X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

std::string PreferredQtPlatform(const char* QtPlatform, const char* WaylandDisplay, const char* X11Display) {
    const auto isSet = [](const char* value) { return value != nullptr && *value != '\0'; };
    const bool waylandOrUnset = !isSet(QtPlatform) || std::strncmp(QtPlatform, "wayland", 7) == 0;
    if (isSet(WaylandDisplay) && isSet(X11Display) && waylandOrUnset)
        return "xcb";
    return {};
}

std::string X11DisplayProblem(const char* X11Display) {
    if (X11Display == nullptr || *X11Display == '\0')
        return translate("Clock",
                         "no X display is set (DISPLAY is empty): the clock needs a graphical desktop");
    const std::string name = X11Display;
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(X11Display, &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
    case 0:
        return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return FillIn(
            translate("Clock", "the X display name \"%1\" (DISPLAY) is not one of the form :0 or host:0"),
            {name});
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return FillIn(translate("Clock", "the X display %1 has no such screen"), {name});
    default:
        break;
    }
    // A local display listens on a socket named after its number: without
    // it no server runs there; with it, the server turned the clock away.
    const std::size_t colon = name.rfind(':');
    const bool local = colon == 0 || name.compare(0, colon, "unix") == 0;
    if (local) {
        const std::string number = name.substr(colon + 1, name.find('.', colon) - colon - 1);
        if (access(("/tmp/.X11-unix/X" + number).c_str(), F_OK) != 0)
            return FillIn(translate("Clock", "no X server runs on display %1 (DISPLAY)"), {name});
        return FillIn(translate("Clock",
                                "the X server on display %1 refused the connection: this user may not "
                                "use it (check XAUTHORITY, or xhost on the desktop)"),
                      {name});
    }
    return FillIn(translate("Clock",
                            "cannot connect to the X display %1 (DISPLAY): the server does not answer "
                            "or refused the connection"),
                  {name});
}

bool LegacyTrayPresent() {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    // The tray of the display's first screen, which is where the program's
    // windows open.
    const xcb_atom_t selection = InternAtom(connection, "_NET_SYSTEM_TRAY_S0");
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

namespace {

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
        Remember(window);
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
        Remember(window);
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

    // Whether the window is one kept out of the taskbar.
    bool Keeps(const QWindow* window) const {
        return std::find(windows_.begin(), windows_.end(), window) != windows_.end();
    }

private:
    void Remember(QWindow* window) {
        windows_.erase(std::remove(windows_.begin(), windows_.end(), nullptr), windows_.end());
        if (!Keeps(window))
            windows_.emplace_back(window);
    }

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
    std::vector<QPointer<QWindow>> windows_;
};

// The 32-bit values of a window's property; empty when it has none.
std::vector<std::uint32_t> ReadProperty(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type) {
    std::vector<std::uint32_t> values;
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 256);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == type) {
            const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return values;
}

// Whether the window manager says it does what the atom names (_NET_SUPPORTED).
bool DesktopSupports(xcb_connection_t* connection, xcb_window_t root, const char* what) {
    const std::vector<std::uint32_t> supported =
        ReadProperty(connection, root, InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), InternAtom(connection, what)) != supported.end();
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// See KeepAboveFocusedFullScreen. The window manager's half of the work is
// read from the root window's properties: the active window, its state, and
// the stacking list it rewrites whenever it restacks.
class FullScreenCover : public QAbstractNativeEventFilter {
public:
    static FullScreenCover* Get() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        static FullScreenCover instance;
        return instance.connection_ ? &instance : nullptr;
    }

    void Keep(QWindow* window) {
        if (!installed_) {
            // GNOME's window manager stacks a window that stays on top above
            // a focused full-screen window by itself: there the clock's
            // windows stay with it, which spares them the way out and back.
            const std::string manager = WindowManagerName();
            if (manager == "Mutter" || manager == "GNOME Shell")
                return;
            qGuiApp->installNativeEventFilter(this);
            installed_ = true;
            WatchRoot();
        }
        Kept* kept = Find(window);
        if (!kept) {
            kept_.emplace_back();
            kept = &kept_.back();
            kept->window = window;
        }
        kept->id = static_cast<xcb_window_t>(window->winId());
        Update();
        if (covering_ && !kept->over)
            GoOver(*kept);
    }

    void StopAll() {
        for (Kept& kept : kept_) {
            if (kept.leaving)
                FinishGoingOver(kept, false);
            ComeBack(kept);
        }
        kept_.clear();
        covering_ = false;
        focusToKeep_ = XCB_WINDOW_NONE;
        if (installed_)
            qGuiApp->removeNativeEventFilter(this);
        installed_ = false;
        xcb_flush(connection_);
    }

    bool Covering() const { return covering_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            const bool rootChange = change->window == root_ &&
                                    (change->atom == activeWindow_ || change->atom == clientListStacking_);
            const bool activeStateChange = change->window == watchedActive_ && change->atom == netWmState_;
            if (rootChange || activeStateChange) {
                serverTime_ = change->time;
                Update();
            }
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            // The window manager has let go of a window that is leaving it.
            const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            for (Kept& kept : kept_)
                if (kept.leaving && kept.id == reparent->window && reparent->parent == root_)
                    FinishGoingOver(kept, covering_);
            break;
        }
        case XCB_MAP_NOTIFY: {
            // The window manager has taken a returning window on again.
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            for (Kept& kept : kept_)
                if (kept.returning && kept.id == map->window)
                    Returned(kept);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    struct Kept {
        QPointer<QWindow> window;
        xcb_window_t id = XCB_WINDOW_NONE;
        bool over = false;                // unmanaged, above the full-screen window
        bool leaving = false;             // unmapped, waiting for the window manager to let go
        bool returning = false;           // mapped as a managed window again, waiting for the manager
        std::vector<std::uint32_t> state; // _NET_WM_STATE while it was managed
        std::vector<std::uint32_t> hints; // WM_HINTS of its own while it is returning
    };

    // How long after its windows came back the clock gives the keyboard back
    // to the program that had it: window managers that focus a window they
    // take on do so as they map it.
    static constexpr std::chrono::milliseconds HandBackTime{1000};

    FullScreenCover() {
        xcb_connection_t* connection = X11Connection();
        if (!connection)
            return;
        root_ = RootOf(connection);
        activeWindow_ = InternAtom(connection, "_NET_ACTIVE_WINDOW");
        clientListStacking_ = InternAtom(connection, "_NET_CLIENT_LIST_STACKING");
        netWmState_ = InternAtom(connection, "_NET_WM_STATE");
        fullScreen_ = InternAtom(connection, "_NET_WM_STATE_FULLSCREEN");
        above_ = InternAtom(connection, "_NET_WM_STATE_ABOVE");
        skipTaskbar_ = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
        demandsAttention_ = InternAtom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
        userTime_ = InternAtom(connection, "_NET_WM_USER_TIME");
        userTimeWindow_ = InternAtom(connection, "_NET_WM_USER_TIME_WINDOW");
        if (activeWindow_ != XCB_ATOM_NONE && netWmState_ != XCB_ATOM_NONE && fullScreen_ != XCB_ATOM_NONE)
            connection_ = connection;
    }

    Kept* Find(QWindow* window) {
        kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [](const Kept& kept) { return !kept.window; }),
                    kept_.end());
        for (Kept& kept : kept_)
            if (kept.window == window)
                return &kept;
        return nullptr;
    }

    void AddEventMask(xcb_window_t window, std::uint32_t events) {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        if (!attributes)
            return;
        const std::uint32_t mask = attributes->your_event_mask | events;
        std::free(attributes);
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    }

    void WatchRoot() { AddEventMask(root_, XCB_EVENT_MASK_PROPERTY_CHANGE); }

    bool IsOwnWindow(xcb_window_t id) const {
        for (QWindow* window : QGuiApplication::allWindows())
            if (window->handle() && static_cast<xcb_window_t>(window->winId()) == id)
                return true;
        return false;
    }

    xcb_window_t ActiveWindow() {
        const std::vector<std::uint32_t> active =
            ReadProperty(connection_, root_, activeWindow_, XCB_ATOM_WINDOW);
        return active.empty() ? xcb_window_t{XCB_WINDOW_NONE} : active.front();
    }

    // Whether the focused window is another program's and fills its screen.
    bool FullScreen(xcb_window_t focused) {
        if (focused == XCB_WINDOW_NONE || IsOwnWindow(focused))
            return false;
        if (focused != watchedActive_) {
            // Its state changes come to us while it has the focus (a game that
            // goes full screen after it started).
            AddEventMask(focused, XCB_EVENT_MASK_PROPERTY_CHANGE);
            watchedActive_ = focused;
        }
        const std::vector<std::uint32_t> state =
            ReadProperty(connection_, focused, netWmState_, XCB_ATOM_ATOM);
        return std::find(state.begin(), state.end(), fullScreen_) != state.end();
    }

    void Update() {
        const xcb_window_t active = ActiveWindow();
        if (focusToKeep_ != XCB_WINDOW_NONE && IsOwnWindow(active)) {
            if (std::chrono::steady_clock::now() < handBackUntil_) {
                // The window manager focused one of the windows it took back.
                HandFocusBack();
                return;
            }
            focusToKeep_ = XCB_WINDOW_NONE;
        }
        const bool cover = FullScreen(active);
        if (cover != covering_) {
            covering_ = cover;
            focusToKeep_ = XCB_WINDOW_NONE;
            if (!cover) {
                // Whichever program has the focus now keeps it while the
                // clock's windows go back to the window manager.
                focusToKeep_ = IsOwnWindow(active) ? xcb_window_t{XCB_WINDOW_NONE} : active;
                handBackUntil_ = std::chrono::steady_clock::now() + HandBackTime;
            }
            for (Kept& kept : kept_)
                if (kept.window)
                    cover ? GoOver(kept) : ComeBack(kept);
        } else if (covering_) {
            // The window manager restacked (a click into the game): its windows
            // stay below ours, which it does not move.
            for (const Kept& kept : kept_)
                if (kept.over)
                    Raise(kept.id);
        }
        xcb_flush(connection_);
    }

    bool Mapped(xcb_window_t id) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, id), nullptr);
        if (!attributes)
            return false;
        const bool mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(attributes);
        return mapped;
    }

    void SetOverrideRedirect(xcb_window_t id, bool on) {
        const std::uint32_t value = on ? 1 : 0;
        xcb_change_window_attributes(connection_, id, XCB_CW_OVERRIDE_REDIRECT, &value);
    }

    void Raise(xcb_window_t id) {
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection_, id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }

    void SendToWindowManager(xcb_window_t window, xcb_atom_t type, std::uint32_t first, std::uint32_t second,
                             std::uint32_t third = 0) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = type;
        event.data.data32[0] = first;
        event.data.data32[1] = second;
        event.data.data32[2] = third;
        event.data.data32[3] = 1; // from a normal application
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    }

    void GoOver(Kept& kept) {
        if (kept.over || kept.leaving)
            return;
        kept.returning = false;
        kept.id = static_cast<xcb_window_t>(kept.window->winId());
        if (!Mapped(kept.id)) {
            // Not on screen (the strip at width 0): it maps unmanaged when it shows.
            SetOverrideRedirect(kept.id, true);
            kept.over = true;
            return;
        }
        kept.state = ReadProperty(connection_, kept.id, netWmState_, XCB_ATOM_ATOM);
        kept.leaving = true;
        xcb_unmap_window(connection_, kept.id);
        xcb_flush(connection_);
        // A window manager that does not reparent gives no sign that it let go.
        QTimer::singleShot(500, qGuiApp, [this, window = kept.window] {
            if (Kept* late = Find(window); late && late->leaving) {
                FinishGoingOver(*late, covering_);
                xcb_flush(connection_);
            }
        });
    }

    // The window manager has let go of a window that left it: over the
    // full-screen window, or back to the manager when the focus left that
    // window meanwhile.
    void FinishGoingOver(Kept& kept, bool over) {
        kept.leaving = false;
        if (!over) {
            MapManaged(kept);
            return;
        }
        SetOverrideRedirect(kept.id, true);
        xcb_map_window(connection_, kept.id);
        Raise(kept.id);
        kept.over = true;
    }

    void ComeBack(Kept& kept) {
        // A window still leaving comes back once the manager let go of it.
        if (!kept.over)
            return;
        kept.over = false;
        const bool mapped = Mapped(kept.id);
        if (mapped)
            xcb_unmap_window(connection_, kept.id);
        SetOverrideRedirect(kept.id, false);
        // Qt gives the states again at the next map of a window off screen; no
        // window manager holds an unmanaged one, so one on screen maps at once.
        if (mapped)
            MapManaged(kept);
    }

    // The states a window of ours keeps while the window manager has it.
    std::vector<xcb_atom_t> OwnStates(const Kept& kept) const {
        std::vector<xcb_atom_t> states;
        if (kept.window && (kept.window->flags() & Qt::WindowStaysOnTopHint))
            states.push_back(above_);
        const SkipTaskbar* skip = SkipTaskbar::Get();
        if (skip && kept.window && skip->Keeps(kept.window))
            states.push_back(skipTaskbar_);
        return states;
    }

    void MapManaged(Kept& kept) {
        // The window manager dropped the window's states when it let it go;
        // they go back before it takes it on again. A user time of 0 asks it
        // not to give the window the focus, which not every manager heeds;
        // none gives it to a window that says it takes no keyboard input,
        // which the window says until the manager has it.
        std::vector<std::uint32_t> state = kept.state;
        for (const xcb_atom_t own : OwnStates(kept))
            if (std::find(state.begin(), state.end(), own) == state.end())
                state.push_back(own);
        state.erase(std::remove(state.begin(), state.end(), demandsAttention_), state.end());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, kept.id, netWmState_, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(state.size()), state.data());
        const std::vector<std::uint32_t> timeWindow =
            ReadProperty(connection_, kept.id, userTimeWindow_, XCB_ATOM_WINDOW);
        const std::uint32_t never = 0;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE,
                            timeWindow.empty() ? kept.id : timeWindow.front(), userTime_, XCB_ATOM_CARDINAL,
                            32, 1, &never);
        kept.hints = ReadProperty(connection_, kept.id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
        if (kept.hints.size() >= 2) {
            std::vector<std::uint32_t> noInput = kept.hints;
            noInput[0] |= 1; // the input field is set
            noInput[1] = 0;
            WriteHints(kept.id, noInput);
        }
        xcb_map_window(connection_, kept.id);
        kept.returning = true;
    }

    void WriteHints(xcb_window_t id, const std::vector<std::uint32_t>& hints) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                            static_cast<std::uint32_t>(hints.size()), hints.data());
    }

    // The window manager has a returning window again. A manager that tracks
    // unmanaged windows too may clear the states written before the map when
    // it gets to the earlier unmap late, so the window asks for them once
    // more, as a program asks for a state change of a mapped window; and a
    // manager that denied it the focus may have flagged it as asking for
    // attention, which it does not.
    void Returned(Kept& kept) {
        kept.returning = false;
        if (kept.hints.size() >= 2)
            WriteHints(kept.id, kept.hints);
        const std::vector<xcb_atom_t> own = OwnStates(kept);
        for (std::size_t i = 0; i < own.size(); i += 2)
            SendToWindowManager(kept.id, netWmState_, 1 /* add */, own[i],
                                i + 1 < own.size() ? own[i + 1] : xcb_atom_t{XCB_ATOM_NONE});
        SendToWindowManager(kept.id, netWmState_, 0 /* remove */, demandsAttention_, XCB_ATOM_NONE);
        xcb_flush(connection_);
        if (focusToKeep_ == XCB_WINDOW_NONE)
            return;
        handBackUntil_ = std::chrono::steady_clock::now() + HandBackTime;
        if (IsOwnWindow(ActiveWindow()))
            HandFocusBack();
        // A manager that flags a window it denied the focus may do so after the map.
        QTimer::singleShot(HandBackTime, qGuiApp, [this, window = kept.window] {
            Kept* late = Find(window);
            if (!late || late->over || late->leaving || late->returning)
                return;
            const std::vector<std::uint32_t> state =
                ReadProperty(connection_, late->id, netWmState_, XCB_ATOM_ATOM);
            if (std::find(state.begin(), state.end(), demandsAttention_) != state.end()) {
                SendToWindowManager(late->id, netWmState_, 0 /* remove */, demandsAttention_, XCB_ATOM_NONE);
                xcb_flush(connection_);
            }
        });
    }

    // Asks the window manager to give the focus back to the program that had
    // it, as a taskbar asks (a pager's request, which managers do not refuse).
    void HandFocusBack() {
        SendToWindowManager(focusToKeep_, activeWindow_, 2 /* from a pager */, serverTime_, XCB_WINDOW_NONE);
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    xcb_atom_t clientListStacking_ = XCB_ATOM_NONE;
    xcb_atom_t netWmState_ = XCB_ATOM_NONE;
    xcb_atom_t fullScreen_ = XCB_ATOM_NONE;
    xcb_atom_t above_ = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar_ = XCB_ATOM_NONE;
    xcb_atom_t demandsAttention_ = XCB_ATOM_NONE;
    xcb_atom_t userTime_ = XCB_ATOM_NONE;
    xcb_atom_t userTimeWindow_ = XCB_ATOM_NONE;
    xcb_window_t watchedActive_ = XCB_WINDOW_NONE;
    // The program whose focus the clock gives back until handBackUntil_.
    xcb_window_t focusToKeep_ = XCB_WINDOW_NONE;
    std::chrono::steady_clock::time_point handBackUntil_;
    xcb_timestamp_t serverTime_ = XCB_CURRENT_TIME;
    std::vector<Kept> kept_;
    bool covering_ = false;
    bool installed_ = false;
};

} // namespace

void KeepAboveFocusedFullScreen(QWindow* Window) {
    if (FullScreenCover* cover = FullScreenCover::Get())
        cover->Keep(Window);
}

void StopKeepingAboveFullScreen() {
    if (FullScreenCover* cover = FullScreenCover::Get())
        cover->StopAll();
}

bool KeptAboveFullScreen() {
    FullScreenCover* cover = FullScreenCover::Get();
    return cover && cover->Covering();
}

void TellWhatTheDesktopCannotDo(bool OverFullScreen) {
    static bool aboveChecked = false;
    static bool focusChecked = false;
    xcb_connection_t* connection = X11Connection();
    if (!connection || (aboveChecked && (focusChecked || !OverFullScreen)))
        return;
    const xcb_window_t root = RootOf(connection);
    if (!aboveChecked) {
        aboveChecked = true;
        if (!DesktopSupports(connection, root, "_NET_WM_STATE_ABOVE"))
            std::fprintf(stderr, "TalvoranClock: %s\n",
                         translate("Clock",
                                   "this desktop does not keep windows above others; the clock may be "
                                   "covered.")
                             .c_str());
    }
    if (OverFullScreen && !focusChecked) {
        focusChecked = true;
        if (!DesktopSupports(connection, root, "_NET_ACTIVE_WINDOW"))
            std::fprintf(stderr, "TalvoranClock: %s\n",
                         translate("Clock",
                                   "this desktop does not tell which window has the focus; the clock "
                                   "cannot follow a full-screen game and may be covered by it.")
                             .c_str());
    }
}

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
