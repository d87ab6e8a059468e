// The window-manager facing behaviour of forms, on a virtual X display with a
// real window manager that this test starts and stops itself.
#include "VclTestSupport.h"

#include <QDialog>
#include <QWindow>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Set once by main before the tests run. SetUp reads it to skip the X11 tests when the display or
// the window manager did not come up.
bool g_haveDisplay = false;

// A child process, ended when this goes.
class Child {
public:
    Child() = default;
    // A copy would hold the same pid, and both destructors would then signal and reap one process.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Stop(); }
    // Success here means only that the fork worked. A program that cannot be executed shows up
    // later as a child that exited with 127, so callers need their own sign that it runs, as main
    // has with the display number and the probe window.
    bool Start(std::vector<std::string> argv, int keepFd = -1) {
        pid_ = fork();
        if (pid_ < 0)
            return false;
        if (pid_ == 0) {
            // The child inherits copies of the parent's descriptors, among them the read end of
            // main's pipe. Only the standard streams and keepFd stay open for the new program.
            for (int fd = 3; fd < 256; ++fd)
                if (fd != keepFd)
                    close(fd);
            std::vector<char*> args;
            for (auto& a : argv)
                args.push_back(a.data());
            // execvp needs a null pointer after the last argument. The pointers lead into argv's
            // own strings, which live until the process image is replaced.
            args.push_back(nullptr);
            execvp(args[0], args.data());
            // Reached only if execvp failed. _exit skips the exit handlers and stdio buffers
            // copied from the parent, which must not run or be written a second time.
            _exit(127);
        }
        return true;
    }
    void Stop() {
        // Makes a second Stop harmless, such as the destructor's after main has stopped the child
        // itself. It also keeps kill from getting -1, which would signal every process it may
        // reach.
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        // Waits for the process to be gone and reaps it, so that no zombie is left and main can
        // stop the window manager fully before the display.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// Looks up the number the server gives a name. The 0 asks the server to create a missing atom, so
// XCB_ATOM_NONE comes back only when the request itself fails. Replies from xcb belong to the
// caller and are released with free.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    auto* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A connection of the test's own, to look at the windows as the window
// manager and the taskbar do.
class Observer {
public:
    // With a null name, xcb_connect takes the display from DISPLAY, so an Observer must be made
    // after main has set that variable.
    Observer() : c_(xcb_connect(nullptr, nullptr)) {}
    ~Observer() { xcb_disconnect(c_); }

    // Reads a property as a list of 32-bit values, at most 64 of them. The type is left open, so
    // the same method serves atom lists, window lists and WM_STATE. A missing property has format
    // 0 and gives an empty list, as a failed request does.
    std::vector<xcb_atom_t> Atoms(xcb_window_t window, const char* property) {
        std::vector<xcb_atom_t> atoms;
        auto* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, Atom(c_, property), XCB_ATOM_ANY, 0, 64), nullptr);
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            // The length is in bytes: a property with three atoms reports 12, which gives 3
            // values.
            atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return atoms;
    }
    bool HasState(QWidget* w, const char* state) {
        const auto atoms = Atoms(static_cast<xcb_window_t>(w->winId()), "_NET_WM_STATE");
        return std::find(atoms.begin(), atoms.end(), Atom(c_, state)) != atoms.end();
    }
    bool Viewable(QWidget* w) {
        auto* reply = xcb_get_window_attributes_reply(
            c_, xcb_get_window_attributes(c_, static_cast<xcb_window_t>(w->winId())), nullptr);
        // Viewable means that the window and its ancestors are mapped, so a window inside an
        // unmapped frame does not count.
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }
    QPoint RootPosition(QWidget* w) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        // Translating the window's own corner to root coordinates gives its place on screen even
        // when a window manager has put it inside a frame.
        auto* reply = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, static_cast<xcb_window_t>(w->winId()), root, 0, 0), nullptr);
        // On failure the result is a point that no test expects, so a comparison fails instead of
        // matching by chance.
        const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-99999, -99999);
        std::free(reply);
        return at;
    }
    // Maps a probe window and tells whether a window manager took it on.
    bool ManagesNewWindows() {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const xcb_window_t probe = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(c_, probe);
        xcb_flush(c_);
        bool managed = false;
        // A window manager marks a window it manages with WM_STATE, so the property's appearance
        // is the answer. The wait is at most 20 tries of 20 ms, about 0.4 s plus the round trips.
        for (int tries = 0; tries < 20 && !managed; ++tries) {
            usleep(20 * 1000);
            managed = !Atoms(probe, "WM_STATE").empty();
        }
        // The probe is removed either way, since WindowManagerRunning calls this repeatedly and
        // leftovers would join the managed windows.
        xcb_destroy_window(c_, probe);
        xcb_flush(c_);
        return managed;
    }
    // The window a dialog is transient for (WM_TRANSIENT_FOR).
    xcb_window_t TransientFor(xcb_window_t window) {
        auto* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t owner = 0;
        // One window id is 4 bytes. Without the property the length is 0 and the owner stays 0,
        // meaning none.
        if (reply && xcb_get_property_value_length(reply) == 4)
            owner = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return owner;
    }
    // The managed windows from the bottom of the stack to its top.
    std::vector<xcb_window_t> Stacking() {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const auto atoms = Atoms(root, "_NET_CLIENT_LIST_STACKING");
        return {atoms.begin(), atoms.end()};
    }
    xcb_window_t ActiveWindow() {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const auto atoms = Atoms(root, "_NET_ACTIVE_WINDOW");
        // 0 stands for no active window, also when the property is not there.
        return atoms.empty() ? 0 : atoms.front();
    }
    // What `wmctrl -c` sends: the window manager then asks the window to close.
    void AskWindowManagerToClose(QWidget* w) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        // Value initialisation leaves the unused data fields at zero, among them the timestamp in
        // data32[0].
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(w->winId());
        event.type = Atom(c_, "_NET_CLOSE_WINDOW");
        event.data.data32[1] = 2; // from a pager or taskbar
        // The message goes to the root window with the substructure masks because that is where a
        // window manager listens for such requests. Sent to the window itself, it would bypass the
        // manager.
        xcb_send_event(c_, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(c_);
    }

private:
    xcb_connection_t* c_;
};

// Describes a window for failure messages through the xprop and xwininfo tools. Streamed after an
// expectation, it runs only if that expectation fails. It returns an empty string if the shell
// cannot be started.
std::string Dump(QWidget* w) {
    std::string cmd = "xprop -id " + std::to_string(w->winId()) + " _NET_WM_STATE WM_STATE; xwininfo -id " +
                      std::to_string(w->winId()) + " | grep -E 'Map State|Absolute'";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

// A borderless form, so its client area of 128 by 32 is also its outer size and its position has
// no frame to account for.
class TBox : public TForm {
public:
    explicit TBox(TComponent* Owner) : TForm(Owner) {
        SetBorderStyle(bsNone);
        SetClientWidth(128);
        SetClientHeight(32);
        SetColor(0x006699CC);
    }
};

class X11Test : public VclTest {
protected:
    void SetUp() override {
        // The skip returns before any form is created, and the test body does not run, so the null
        // form pointers are not used.
        if (!g_haveDisplay)
            GTEST_SKIP() << "no virtual display (Xvfb and openbox are needed)";
        // The clock is created first because the tests expect it to be the main form, the one with
        // the taskbar entry whose closing ends the program.
        app.CreateForm(clock);
        app.CreateForm(panel);
        app.CreateForm(strip);
        clock->SetFormStyle(fsStayOnTop);
        strip->SetFormStyle(fsStayOnTop);
        strip->SetAcceptsFocus(false);
        clock->SetLeft(300);
        clock->SetTop(200);
        // The three forms touch. The clock covers x 300 to 428 and y 200 to 232, the panel starts
        // below it at y 232, and the strip starts at its right edge, x 428.
        panel->SetBounds(300, 232, 128, 134);
        strip->SetBounds(428, 200, 35, 32);
    }
    // Shows the forms step by step, waiting for the server each time, and leaves the panel active.
    // Tests about focus and ownership start from that state.
    void ShowAll() {
        clock->Show();
        ASSERT_TRUE(WaitFor([&] { return x.Viewable(clock->Widget()); }));
        clock->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(clock->Widget()));
        panel->Show();
        strip->Show();
        ASSERT_TRUE(WaitFor([&] { return x.Viewable(panel->Widget()) && x.Viewable(strip->Widget()); }));
        panel->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel->Widget()));
    }
    TBox* clock = nullptr;
    TBox* panel = nullptr;
    TBox* strip = nullptr;
    Observer x;
};

} // namespace

TEST_F(X11Test, OnlyTheMainWindowHasATaskbarEntry) {
    ShowAll();
    EXPECT_FALSE(x.HasState(clock->Widget(), "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(x.HasState(panel->Widget(), "_NET_WM_STATE_SKIP_TASKBAR")) << Dump(panel->Widget());
    EXPECT_TRUE(x.HasState(strip->Widget(), "_NET_WM_STATE_SKIP_TASKBAR")) << Dump(strip->Widget());
    EXPECT_TRUE(x.HasState(clock->Widget(), "_NET_WM_STATE_ABOVE")) << "stays on top";
    EXPECT_FALSE(x.HasState(panel->Widget(), "_NET_WM_STATE_ABOVE"));

    // The window manager drops the state whenever a window is unmapped.
    panel->Hide();
    // Waits for the unmapping to reach the server. Showing the panel earlier could leave the old
    // state in place, and the check below would prove nothing.
    ASSERT_TRUE(WaitFor([&] { return !x.Viewable(panel->Widget()); }));
    panel->Show();
    ASSERT_TRUE(WaitFor([&] { return x.Viewable(panel->Widget()); }));
    EXPECT_TRUE(WaitFor([&] { return x.HasState(panel->Widget(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
}

TEST_F(X11Test, AStripOfWidthZeroIsUnmappedAndComesBackInPlaceOutOfTheTaskbarWithoutTakingTheFocus) {
    ShowAll();
    const auto typingIn = static_cast<xcb_window_t>(panel->Widget()->winId());
    // The window manager updates the active window in its own time, so the starting state is
    // awaited before the strip changes.
    ASSERT_TRUE(WaitFor([&] { return x.ActiveWindow() == typingIn; }));

    strip->SetWidth(0);
    EXPECT_TRUE(WaitFor([&] { return !x.Viewable(strip->Widget()); })) << "nothing of it shows";
    // Width 0 takes the window off the screen, yet the form still counts as visible, which is why
    // setting a width brings it back without a call to Show.
    EXPECT_TRUE(strip->Visible());

    strip->SetWidth(65);
    ASSERT_TRUE(WaitFor([&] { return x.Viewable(strip->Widget()); }));
    EXPECT_TRUE(WaitFor([&] { return x.HasState(strip->Widget(), "_NET_WM_STATE_SKIP_TASKBAR"); }));
    EXPECT_TRUE(WaitFor([&] { return x.RootPosition(strip->Widget()) == QPoint(428, 200); }))
        << x.RootPosition(strip->Widget()).x() << "," << x.RootPosition(strip->Widget()).y();
    // Gives a late change of focus time to happen. Checked at once, the old active window could
    // still be reported.
    QTest::qWait(200);
    EXPECT_EQ(x.ActiveWindow(), typingIn) << "the re-mapped strip must not take the focus";
}

TEST_F(X11Test, AStripHiddenAndShownAgainManyTimesAlwaysComesBackDocked) {
    ShowAll();
    const QPoint docked(428, 200);
    int misplaced = 0;
    // The round number picks the pause and the new width. Rounds 2, 5, 8 and 11 wait 10, 25, 5 and
    // 20 ms, and the remainders 0, 1 and 2 give widths of 35, 65 and 95.
    for (int round = 0; round < 60; ++round) {
        strip->SetWidth(0);
        // Between hiding and showing again: nothing, the events of one turn,
        // or long enough for the window manager to see the window go.
        if (round % 3 == 1)
            QCoreApplication::processEvents();
        else if (round % 3 == 2)
            QTest::qWait(round % 7 * 5);
        strip->SetWidth(35 + 30 * (round % 3));
        ASSERT_TRUE(WaitFor([&] { return x.Viewable(strip->Widget()); })) << "round " << round;
        // A wrong move may follow the mapping, so the position is read only after a short pause.
        QTest::qWait(30);
        // Both views must agree with the docked place: where the server has the window and what
        // the form believes.
        if (x.RootPosition(strip->Widget()) != docked || QPoint(strip->Left(), strip->Top()) != docked) {
            ++misplaced;
            ADD_FAILURE() << "round " << round << ": on screen at " << x.RootPosition(strip->Widget()).x()
                          << "," << x.RootPosition(strip->Widget()).y() << ", Left/Top " << strip->Left()
                          << "," << strip->Top();
            // Puts the strip back so that one misplacement is not counted again in the rounds
            // after it.
            strip->SetBounds(docked.x(), docked.y(), 35, 32);
        }
    }
    EXPECT_EQ(misplaced, 0);
}

// A dialog opened from a panel belongs to the panel and stays above the
// always-on-top clock, even where the clock covers it.
class TDialogOwner : public TBox {
public:
    explicit TDialogOwner(TComponent* Owner) : TBox(Owner) {
        ColorDialog1 = new TColorDialog(this);
        OpenDialog1 = new TOpenDialog(this);
    }
    TColorDialog* ColorDialog1;
    TOpenDialog* OpenDialog1;
};

struct DialogCase {
    const char* name;
    bool fromOwner; // else from no form: the active window owns it
    std::function<void(TDialogOwner*, TApplication&)> open;
};

// GoogleTest finds this overload by its name and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class X11Dialogs : public X11Test, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(X11Dialogs, BelongToTheWindowThatOpenedThemAndStayAboveTheClock) {
    ShowAll();
    TDialogOwner* owner = nullptr;
    app.CreateForm(owner);
    owner->SetBounds(300, 232, 128, 212);
    owner->Show();
    ASSERT_TRUE(WaitFor([&] { return x.Viewable(owner->Widget()); }));
    // With the owner hidden, the panel is the window left to own a dialog that no form opened. In
    // the other cases the panel is activated too, so the dialog must follow the form that owns its
    // component and not the active window.
    if (!GetParam().fromOwner)
        owner->Hide();
    panel->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel->Widget()));
    // The clock stands over the middle of the panel, where the dialog opens.
    clock->SetBounds(300, 320, 128, 32);

    xcb_window_t transientFor = 0;
    std::vector<xcb_window_t> stack;
    xcb_window_t dialogWindow = 0;
    // Must exist before open is called, because open blocks until the dialog ends. Its timer fires
    // inside the dialog's own event loop.
    ModalAnswer<QDialog> look([&](QDialog* dialog) {
        dialogWindow = static_cast<xcb_window_t>(dialog->winId());
        WaitFor([&] { return x.Viewable(dialog); });
        QTest::qWait(100);
        // Both properties are read before reject, since a closed dialog leaves the stacking list.
        transientFor = x.TransientFor(dialogWindow);
        stack = x.Stacking();
        dialog->reject();
    });
    GetParam().open(owner, app);
    // False if no dialog appeared in time. The values below would then still be zero and empty.
    ASSERT_TRUE(look.answered());
    const auto expectedOwner =
        static_cast<xcb_window_t>((GetParam().fromOwner ? owner : panel)->Widget()->winId());
    EXPECT_EQ(transientFor, expectedOwner);
    const auto clockAt =
        std::find(stack.begin(), stack.end(), static_cast<xcb_window_t>(clock->Widget()->winId()));
    const auto dialogAt = std::find(stack.begin(), stack.end(), dialogWindow);
    // Both windows must be found first: a missing dialog would give end(), which compares greater
    // than the clock's place and would pass the last check.
    ASSERT_NE(clockAt, stack.end());
    ASSERT_NE(dialogAt, stack.end());
    EXPECT_GT(dialogAt, clockAt) << "the dialog is under the clock";
}

// The last argument turns each case's name into a test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, X11Dialogs,
    ::testing::Values(
        DialogCase{"ColourDialog", true, [](TDialogOwner* o, TApplication&) { o->ColorDialog1->Execute(); }},
        DialogCase{"OpenDialog", true, [](TDialogOwner* o, TApplication&) { o->OpenDialog1->Execute(); }},
        DialogCase{"ExceptionBox", false,
                   [](TDialogOwner*, TApplication& app) {
                       // The fixture's handler would collect the exception. Cleared, it lets
                       // ShowException open the box the test looks for.
                       app.OnException = nullptr;
                       app.ShowException(std::runtime_error("The clock could not be read"));
                   }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(X11Test, FramelessWindowsStandExactlyWhereTheyAreMoved) {
    ShowAll();
    // Two of the targets lie partly off the screen, at x -20 and y -5, so a window manager that
    // pushes windows back inside fails the test.
    for (QPoint to : {QPoint(10, 20), QPoint(-20, 50), QPoint(700, -5)}) {
        clock->SetLeft(to.x());
        clock->SetTop(to.y());
        EXPECT_TRUE(WaitFor([&] { return x.RootPosition(clock->Widget()) == to; }))
            << to.x() << "," << to.y() << " became " << x.RootPosition(clock->Widget()).x() << ","
            << x.RootPosition(clock->Widget()).y();
        // Left and Top follow the window system's confirmations, which may
        // trail a fresh move by one step for a moment.
        EXPECT_TRUE(WaitFor([&] { return QPoint(clock->Left(), clock->Top()) == to; }));
    }
}

TEST_F(X11Test, TheWindowManagersCloseCommandEndsTheProgramThroughTheCloseHandler) {
    ShowAll();
    int closes = 0;
    clock->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    QTimer::singleShot(100, [&] { x.AskWindowManagerToClose(clock->Widget()); });
    QTimer::singleShot(5000, [&] { app.Terminate(); }); // never hang
    app.Run();
    // A run ended by the five-second fallback leaves the count at 0, so ending alone does not
    // pass.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(app.Terminated());
}

namespace {

// The least and the largest size in a window's WM_NORMAL_HINTS; (0, 0) for a
// limit the window does not set.
struct SizeLimits {
    QSize Least;
    QSize Largest;
};

SizeLimits SizeLimitsOf(QWidget* window) {
    // Bits of the flags word that tell whether the least and the largest size were given. The size
    // fields mean nothing without their bit.
    constexpr uint32_t LeastGiven = 16, LargestGiven = 32;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    auto* reply = xcb_get_property_reply(c,
                                         xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()),
                                                          XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_ANY, 0, 18),
                                         nullptr);
    SizeLimits limits;
    // Fields 0 to 8 are read below, so at least nine 32-bit values, 36 bytes, must have arrived.
    // Otherwise both limits stay default QSize values, which count as empty.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4 * 9) {
        const auto* hints = static_cast<const int32_t*>(xcb_get_property_value(reply));
        const auto flags = static_cast<uint32_t>(hints[0]);
        if (flags & LeastGiven)
            limits.Least = QSize(hints[5], hints[6]);
        if (flags & LargestGiven)
            limits.Largest = QSize(hints[7], hints[8]);
    }
    std::free(reply);
    xcb_disconnect(c);
    return limits;
}

} // namespace

// Tiling window managers float a window whose least and largest sizes agree,
// at that size, instead of stretching it into a tile.
TEST_F(X11Test, BorderlessWindowsTellTheWindowManagerTheirSizeIsFixed) {
    ShowAll();
    // Polls until both limits equal the size, since the hints reach the server some time after the
    // form changes.
    const auto fixedAt = [&](TBox* form, QSize size) {
        return WaitFor([&] {
            const SizeLimits limits = SizeLimitsOf(form->Widget());
            return limits.Least == size && limits.Largest == size;
        });
    };
    EXPECT_TRUE(fixedAt(clock, QSize(128, 32)));
    EXPECT_TRUE(fixedAt(strip, QSize(35, 32)));
    // The strip grows with its pictures and stays fixed at each width.
    strip->SetWidth(65);
    EXPECT_TRUE(fixedAt(strip, QSize(65, 32)));
    EXPECT_TRUE(WaitFor([&] { return x.Viewable(strip->Widget()) && strip->Widget()->width() == 65; }));

    // A form with a border the user can drag is free to take any size.
    panel->SetBorderStyle(bsSizeable);
    // An empty largest size means that no upper limit is set, so the window may grow.
    EXPECT_TRUE(WaitFor([&] { return SizeLimitsOf(panel->Widget()).Largest.isEmpty(); }))
        << SizeLimitsOf(panel->Widget()).Largest.width();
    // Changing the border must leave the form's own size as SetUp gave it.
    EXPECT_EQ(panel->Width(), 128);
    EXPECT_EQ(panel->Height(), 134);
}

// Waits until a window manager takes on a window mapped on the display.
bool WindowManagerRunning() {
    Observer x;
    // Each failed try takes about 0.4 s for the probe and 50 ms of pause, so giving up takes
    // around 90 s.
    for (int tries = 0; tries < 200; ++tries) {
        if (x.ManagesNewWindows())
            return true;
        usleep(50 * 1000);
    }
    return false;
}

// Starts a virtual display and a window manager for the whole run.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int pipeFds[2];
    Child xvfb, openbox;
    // The server picks a free display number itself and writes it to the pipe. The descriptor
    // number in its arguments is valid in the child because fork copies the descriptors and Start
    // keeps this one open.
    if (pipe(pipeFds) == 0 && xvfb.Start({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                          "1280x800x24", "-nolisten", "tcp"},
                                         pipeFds[1])) {
        // The parent must drop its own write end. Otherwise, if Xvfb fails to start, the read
        // below would wait forever instead of seeing the end of the pipe.
        close(pipeFds[1]);
        // Xvfb writes the display number and then a newline: read both.
        std::string number;
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeFds[0]);
        if (!number.empty()) {
            const std::string display = ":" + number;
            // Set before openbox starts, since it inherits the environment, and before the
            // Observer and Qt connect.
            setenv("DISPLAY", display.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            g_haveDisplay = openbox.Start({"openbox", "--sm-disable"}) && WindowManagerRunning();
        }
    }
    // Without a display the offscreen platform still lets the application start, so the X11 tests
    // report themselves as skipped instead of the program failing. This also overrides the xcb
    // setting made above when only the window manager is missing.
    if (!g_haveDisplay)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application->Initialize();
    const int result = RUN_ALL_TESTS();
    // The window manager goes first, while the display it is connected to still runs.
    openbox.Stop();
    xvfb.Stop();
    return result;
}
