/*
 * Checks how forms and the application object behave on live Qt widgets, then covers the exception
 * box, the choice of Qt platform and the placing of dialogs. A typical test passes a form pointer
 * by reference to `app.CreateForm`, drives the form through its VCL-style interface, and compares
 * both that interface and the underlying `QWidget`. Handler failures that the application catches
 * are gathered in the fixture's `exceptions`, so a test can compare them as text. Because
 * `app.Run()` and modal boxes block, whatever ends them has to be scheduled or registered
 * beforehand. The fixed geometry of the small test form matters, since the pixel and mouse tests
 * pick coordinates inside or outside its controls.
 */
#include "VclTestSupport.h"
#include "X11Window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QToolTip>
#include <QWindow>

#include <stdexcept>

namespace {

// A small form built from its description in the constructor, as the
// program's forms are.
class TTestForm : public TForm {
public:
    // The pixel and mouse tests rely on these bounds. The label covers x 1 to 60 and y 1 to 30,
    // the check box x 64 to 123 and y 4 to 20, so (127, 31) and (100, 28) show the bare form while
    // (30, 15) lies inside the label. Moving a control means checking those points again.
    explicit TTestForm(TComponent* Owner) : TForm(Owner) {
        SetName("TestForm");
        SetBorderStyle(bsNone);
        SetClientWidth(128);
        SetClientHeight(32);
        Label1 = new TLabel(this);
        Label1->SetName("Label1");
        Label1->SetAutoSize(false);
        Label1->SetBounds(1, 1, 60, 30);
        CheckBox1 = new TCheckBox(this);
        CheckBox1->SetName("CheckBox1");
        CheckBox1->SetBounds(64, 4, 60, 17);
    }
    TLabel* Label1;
    TCheckBox* CheckBox1;
};

// Records what its create handler saw. `Global` is the reference that
// CreateForm fills.
class TRecordingForm : public TTestForm {
public:
    // Being static, it outlives each test, so a test must set it to null before creating a form
    // through it.
    static inline TRecordingForm* Global = nullptr;

    explicit TRecordingForm(TComponent* Owner) : TTestForm(Owner) {
        // The handler is assigned before the label gets its caption below. Reading "built"
        // therefore proves that it ran after the whole constructor body and not somewhere within
        // it.
        OnCreate = [this](TObject*) {
            globalInCreate = Global;
            shownInCreate = Widget()->isVisible();
            caption = Label1->Caption();
        };
        Label1->SetCaption("built");
    }
    TRecordingForm* globalInCreate = nullptr;
    // Starts as true so that a handler that never ran fails the check for false.
    bool shownInCreate = true;
    std::string caption;
};

class TVisibleForm : public TRecordingForm {
public:
    // Hides the base class's `Global` for this type only. The create handler is written in
    // TRecordingForm and still reads TRecordingForm::Global, so `globalInCreate` of a TVisibleForm
    // does not refer to this pointer.
    static inline TVisibleForm* Global = nullptr;
    explicit TVisibleForm(TComponent* Owner) : TRecordingForm(Owner) { SetVisible(true); }
};

// Construction succeeds and only the later create handler throws, which the application is
// expected to catch. TBrokenDescriptionForm is the opposite case, where no complete object ever
// exists.
class TFailingCreateForm : public TTestForm {
public:
    explicit TFailingCreateForm(TComponent* Owner) : TTestForm(Owner) {
        OnCreate = [](TObject*) { throw std::runtime_error("create failed"); };
        SetVisible(true);
    }
};

class TBrokenDescriptionForm : public TTestForm {
public:
    // The throw comes after the TTestForm part is complete, so unwinding runs the base destructors
    // on a form that already has its name and its controls.
    explicit TBrokenDescriptionForm(TComponent* Owner) : TTestForm(Owner) {
        throw std::runtime_error("broken description");
    }
};

// The position is a template argument because the constructor takes nothing but the owner, which
// leaves no other way to pass it through CreateForm. The coordinates (192, 107) are the design
// position that the placement test compares against.
template <TPosition Where> class TPlacedForm : public TTestForm {
public:
    explicit TPlacedForm(TComponent* Owner) : TTestForm(Owner) {
        SetLeft(192);
        SetTop(107);
        SetPosition(Where);
    }
};

// Answers a close request with a fixed action and counts the requests.
void CloseWith(TForm* form, TCloseAction action, int& calls) {
    // The action is copied, but the counter is held by reference and must outlive every close
    // request made to the form. A second call for the same form replaces the handler and may go on
    // with the same counter.
    form->OnClose = [action, &calls](TObject*, TCloseAction& Action) {
        EXPECT_EQ(Action, caHide) << "a close request starts as caHide";
        ++calls;
        Action = action;
    };
}

} // namespace

using FormsTest = VclTest;

TEST_F(FormsTest, CreateFormSetsTheGlobalFirstRunsTheCreateHandlerThenShowsVisibleForms) {
    TRecordingForm::Global = nullptr;
    app.CreateForm(TRecordingForm::Global);
    TRecordingForm* first = TRecordingForm::Global;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->globalInCreate, first) << "the global points at the form while OnCreate runs";
    EXPECT_EQ(first->caption, "built") << "the components exist before OnCreate";
    EXPECT_FALSE(first->Widget()->isVisible()) << "a form not marked visible stays hidden";
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(app.MainForm(), first) << "the first form created is the main form";

    TVisibleForm::Global = nullptr;
    // The static type of the argument decides which class is built, and the new form is reported
    // through that same pointer.
    app.CreateForm(TVisibleForm::Global);
    TVisibleForm* second = TVisibleForm::Global;
    EXPECT_EQ(app.MainForm(), first) << "later forms do not become the main form";
    EXPECT_FALSE(second->shownInCreate) << "a visible form is shown after its create handler, not before";
    EXPECT_TRUE(second->Widget()->isVisible());
    EXPECT_TRUE(second->Visible());
}

TEST_F(FormsTest, AnExceptionInTheCreateHandlerIsShownAndCreationGoesOn) {
    TFailingCreateForm* form = nullptr;
    app.CreateForm(form);
    // An assertion rather than an expectation, because the pointer is dereferenced below.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(exceptions, std::vector<std::string>{"create failed"});
    EXPECT_TRUE(form->Widget()->isVisible()) << "the form is still shown as its description says";
}

TEST_F(FormsTest, AnExceptionInTheDescriptionLeavesCreateFormWithTheGlobalNull) {
    // With a null start the later check would pass even if CreateForm never touched the reference.
    // The pointer is only compared, never dereferenced.
    TBrokenDescriptionForm* form = reinterpret_cast<TBrokenDescriptionForm*>(&app); // any non-null value
    EXPECT_THROW(app.CreateForm(form), std::runtime_error);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(app.ComponentCount(), 0) << "the half-built form is not kept";
    EXPECT_EQ(app.MainForm(), nullptr);
}

TEST_F(FormsTest, WindowSettingsMapToQtWindowFlags) {
    TTestForm* form = nullptr;
    app.CreateForm(form);
    QWidget* window = form->Widget();
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);

    ShowAndWait(form);
    // Qt hides a widget when its window flags change, so a shown form has to be shown again as
    // part of the style change. The form is put on screen first because a hidden one could not
    // reveal a missing second show.
    form->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->isVisible()) << "changing the style keeps a shown form shown";

    form->SetAcceptsFocus(false);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // The focus setting was made before this border change and must survive it: the flags have to
    // reflect all the settings together, not just the one changed last.
    form->SetBorderStyle(bsSizeable);
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

TEST_F(FormsTest, NameCaptionAndClientSizeReachTheWindow) {
    TTestForm* form = nullptr;
    app.CreateForm(form);
    EXPECT_EQ(form->Widget()->objectName(), "TestForm");
    // Qt's findChild searches by object name, so this holds only if SetName passes the component's
    // name on to its widget.
    EXPECT_EQ(form->Widget()->findChild<QWidget*>("Label1"), form->Label1->Widget())
        << "a test finds a control by its name";

    form->SetCaption("12:05 PM");
    EXPECT_EQ(form->Widget()->windowTitle(), "12:05 PM") << "no application name is appended";
    EXPECT_EQ(form->Caption(), "12:05 PM");

    ShowAndWait(form);
    EXPECT_EQ(form->Widget()->size(), QSize(128, 32));
    form->SetBounds(-40, -7, 95, 32);
    EXPECT_EQ(form->Left(), -40) << "negative positions are kept";
    EXPECT_EQ(form->Top(), -7);
    EXPECT_EQ(form->Width(), 95);
    EXPECT_EQ(form->Widget()->geometry().size(), QSize(95, 32)) << "Width and Height are the client size";
}

TEST_F(FormsTest, AFormOfWidthZeroStaysVisibleButIsNotMappedUntilItGrows) {
    TTestForm* form = nullptr;
    app.CreateForm(form);
    form->SetBounds(300, 200, 35, 32);
    ShowAndWait(form);

    // Two notions of visibility part here. The form and its widget still count as shown, while the
    // native window behind them, reached through windowHandle(), is taken off the screen because
    // it has no area.
    form->SetWidth(0);
    EXPECT_EQ(form->Width(), 0);
    EXPECT_TRUE(form->Visible());
    // The native window exists only once the widget has been shown, hence the earlier ShowAndWait.
    // The waits below dereference this pointer.
    ASSERT_NE(form->Widget()->windowHandle(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return !form->Widget()->windowHandle()->isVisible(); }))
        << "nothing of a zero-width form is on screen";

    form->SetWidth(65);
    EXPECT_TRUE(WaitFor([&] { return form->Widget()->windowHandle()->isVisible(); }));
    EXPECT_EQ(form->Left(), 300) << "it comes back at its position";
    EXPECT_EQ(form->Width(), 65);
}

TEST_F(FormsTest, ADefaultPositionReplacesTheDesignPositionWhileADesignedOneKeepsIt) {
    TPlacedForm<poDefaultPosOnly>* byDesktop = nullptr;
    TPlacedForm<poDesigned>* designed = nullptr;
    app.CreateForm(byDesktop);
    app.CreateForm(designed);

    EXPECT_NE(QPoint(byDesktop->Left(), byDesktop->Top()), QPoint(192, 107));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(QPoint(byDesktop->Left(), byDesktop->Top())));
    EXPECT_EQ(QPoint(designed->Left(), designed->Top()), QPoint(192, 107));

    // Each later form placed by default is a step further down the cascade,
    // and the cascade can start again at its first place.
    RestartDefaultPlacements();
    // After the restart the first form takes the cascade's starting place and the second lies 24
    // pixels further right and down. Once restarted again, the third form lands exactly where the
    // first one did.
    TPlacedForm<poDefaultPosOnly>* first = nullptr;
    TPlacedForm<poDefaultPosOnly>* second = nullptr;
    TPlacedForm<poDefaultPosOnly>* again = nullptr;
    app.CreateForm(first);
    app.CreateForm(second);
    EXPECT_EQ(second->Left() - first->Left(), 24);
    EXPECT_EQ(second->Top() - first->Top(), 24);
    RestartDefaultPlacements();
    app.CreateForm(again);
    EXPECT_EQ(QPoint(again->Left(), again->Top()), QPoint(first->Left(), first->Top()));

    // A position set by the create handler (stored settings) wins.
    byDesktop->SetLeft(500);
    byDesktop->SetTop(-12);
    // This is the form's first show, as CreateForm leaves it hidden. A default placement applied
    // or repeated at show time would overwrite the position just set.
    ShowAndWait(byDesktop);
    EXPECT_EQ(QPoint(byDesktop->Left(), byDesktop->Top()), QPoint(500, -12));
}

TEST_F(FormsTest, ShowAndHideRaiseTheirEventsOnEveryChangeOfVisibility) {
    TTestForm* form = nullptr;
    app.CreateForm(form);
    std::vector<std::string> events;
    form->OnShow = [&](TObject* Sender) {
        EXPECT_EQ(Sender, form);
        events.push_back("show");
    };
    form->OnHide = [&](TObject*) { events.push_back("hide"); };

    // Five calls give four events. The second Show changes nothing and adds none, while Close,
    // with no close handler set, ends in hiding the form and so raises the last "hide".
    form->Show();
    form->Show(); // already shown: nothing new
    form->Hide();
    form->Show();
    form->Close();
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide", "show", "hide"}));
}

TEST_F(FormsTest, ClosingAFormThatIsNotTheMainFormHidesItAndTheProgramGoesOn) {
    TTestForm* main = nullptr;
    TTestForm* panel = nullptr;
    // The order matters: the first form created becomes the main form, and closing that one would
    // terminate the application instead of just hiding a window.
    app.CreateForm(main);
    app.CreateForm(panel);
    ShowAndWait(panel);
    int closes = 0;
    CloseWith(panel, caHide, closes);

    panel->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(app.Terminated());
    EXPECT_EQ(app.ComponentCount(), 2) << "a closed form lives on";

    panel->Show();
    // This replaces the caHide handler, so the second Close is answered with caNone and the form
    // shown just before must remain.
    CloseWith(panel, caNone, closes);
    panel->Close();
    EXPECT_TRUE(panel->Visible()) << "caNone keeps the form open";
}

TEST_F(FormsTest, RunShowsTheMainFormAndEndsWhenItClosesWhateverElseIsVisible) {
    TTestForm* main = nullptr;
    TTestForm* panel = nullptr;
    TTestForm* strip = nullptr;
    app.CreateForm(main);
    app.CreateForm(panel);
    app.CreateForm(strip);
    panel->Show();
    strip->Show();
    // The strip still reports itself visible with no window on screen, and the panel stays open
    // too. Neither may keep the loop alive once the main form closes.
    strip->SetWidth(0); // still "visible"
    int closes = 0;
    CloseWith(main, caHide, closes);

    bool mainShownInLoop = false;
    // Scheduled before Run, which blocks until the program ends. The test never shows the main
    // form itself, so finding it visible 50 ms later means that Run did it.
    QTimer::singleShot(50, [&] {
        mainShownInLoop = main->Widget()->isVisible();
        main->Close();
    });
    app.Run();
    EXPECT_TRUE(mainShownInLoop);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(app.Terminated());
}

TEST_F(FormsTest, TheWindowSystemsCloseRequestReachesTheMainFormsCloseHandler) {
    TTestForm* main = nullptr;
    app.CreateForm(main);
    int closes = 0;
    CloseWith(main, caHide, closes);
    QTimer::singleShot(50, [&] {
        // What Alt+F4 or a taskbar close delivers.
        QCloseEvent request;
        // A QEvent is created already accepted. Clearing the flag first makes the check after
        // sending show that the form really accepted the request.
        request.setAccepted(false);
        QApplication::sendEvent(main->Widget(), &request);
        EXPECT_TRUE(request.isAccepted());
    });
    app.Run();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(app.Terminated());
}

TEST_F(FormsTest, AMainFormThatRefusesToCloseKeepsTheProgramRunning) {
    TTestForm* main = nullptr;
    app.CreateForm(main);
    int closes = 0;
    CloseWith(main, caNone, closes);
    QTimer::singleShot(20, [&] { main->Close(); });
    // The first timer makes the request that is refused, and this one looks at the outcome 100 ms
    // later. It must also call Terminate, since nothing else would make Run return.
    QTimer::singleShot(120, [&] {
        EXPECT_TRUE(main->Visible());
        EXPECT_FALSE(app.Terminated());
        app.Terminate();
    });
    app.Run();
    EXPECT_EQ(closes, 1);
}

TEST_F(FormsTest, AnExceptionInTheCloseHandlerIsShownAndTheFormStaysOpen) {
    TTestForm* main = nullptr;
    app.CreateForm(main);
    ShowAndWait(main);
    // The handler throws without touching its action, which is caHide on entry. The form stays
    // open because the exception cancels the close, not because the handler asked for caNone.
    main->OnClose = [](TObject*, TCloseAction&) { throw std::runtime_error("save failed"); };
    main->Close();
    EXPECT_EQ(exceptions, std::vector<std::string>{"save failed"});
    EXPECT_TRUE(main->Visible());
    EXPECT_FALSE(app.Terminated());
}

TEST_F(FormsTest, RunReturnsAtOnceWhenTheMainFormClosedBeforeTheLoop) {
    TTestForm* main = nullptr;
    app.CreateForm(main);
    // The form was never shown, yet closing it still counts as closing the main form and
    // terminates the application before any loop exists.
    main->Close();
    EXPECT_TRUE(app.Terminated());
    app.Run(); // must not block

    // Nor does the early end cut short a later modal loop.
    ModalAnswer<QMessageBox> answer([](QMessageBox* box) { box->accept(); });
    // exec() blocks, so the answer has to be registered before it. If the earlier termination were
    // still pending in Qt, this loop could end without the box being answered.
    QMessageBox box;
    box.exec();
    EXPECT_TRUE(answer.answered());
}

TEST_F(FormsTest, AFormColourFillsItAndControlsWithParentColourFollowIt) {
    TTestForm* form = nullptr;
    app.CreateForm(form);
    // An empty caption keeps text from being painted over the sampled point (30, 15) inside the
    // label.
    form->Label1->SetCaption("");
    ShowAndWait(form);
    form->SetColor(0x006699CC);
    // The last pixel of the 128 by 32 client area, outside both controls.
    EXPECT_EQ(PixelColor(form->Widget(), 127, 31), 0x006699CCu);
    EXPECT_EQ(form->Label1->Color(), 0x006699CCu) << "a label with ParentColor takes the form's colour";
    EXPECT_EQ(PixelColor(form->Widget(), 30, 15), 0x006699CCu);

    // Giving the label a colour of its own switches ParentColor off, so the form's next change to
    // white passes it by while the bare corner follows.
    form->Label1->SetColor(0x00003162);
    form->SetColor(0x00FFFFFF);
    EXPECT_FALSE(form->Label1->ParentColor());
    EXPECT_EQ(PixelColor(form->Widget(), 30, 15), 0x00003162u) << "an own colour is kept";
    EXPECT_EQ(PixelColor(form->Widget(), 127, 31), 0x00FFFFFFu);
}

TEST_F(FormsTest, TheFormsFontReachesControlsThatUseTheParentFont) {
    TTestForm* form = nullptr;
    app.CreateForm(form);
    // Changing its own font detaches the label from the form's font. This has to come before the
    // form's changes to show that they no longer reach the label, whose colour stays clWindowText.
    form->Label1->Font()->SetHeight(-16);
    form->Font()->SetColor(0x0000254A);
    form->Font()->SetStyle(fsBold);
    EXPECT_EQ(form->CheckBox1->Font()->Color(), 0x0000254Au);
    EXPECT_TRUE(form->CheckBox1->Widget()->font().bold());
    EXPECT_EQ(form->CheckBox1->Widget()->palette().color(QPalette::WindowText), ColorToQColor(0x0000254A));
    EXPECT_FALSE(form->Label1->ParentFont()) << "a control with a font of its own keeps it";
    EXPECT_EQ(form->Label1->Font()->Color(), clWindowText);
}

TEST_F(FormsTest, ARightClickOnTheFormOrOnAControlWithoutMenuOpensTheFormsMenuOnRelease) {
    TTestForm* form = nullptr;
    app.CreateForm(form);
    TPopupMenu* menu = new TPopupMenu(form);
    menu->SetName("PopupMenu1");
    auto* item = new TMenuItem(form);
    item->SetCaption("&Quit");
    menu->Items()->Add(item);
    form->SetPopupMenu(menu);
    form->SetClientHeight(60);
    ShowAndWait(form);

    QWidget* window = form->Widget();
    // The point (100, 45) lies below both controls, so the form itself receives the press. Press
    // and release are sent separately to tell which of them opens the menu.
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(100, 45));
    EXPECT_FALSE(menu->Menu()->isVisible()) << "the press opens nothing";
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(100, 45));
    EXPECT_TRUE(WaitFor([&] { return menu->Menu()->isVisible(); }));
    // The menu must be closed again, or the next wait would be satisfied by this opening instead
    // of the one from the check box.
    menu->Menu()->close();

    QWidget* box = form->CheckBox1->Widget();
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(WaitFor([&] { return menu->Menu()->isVisible(); }))
        << "a check box leaves the right click to its form";
    EXPECT_FALSE(form->CheckBox1->Checked());
    menu->Menu()->close();
}

TEST_F(FormsTest, InitializeKeepsQtsOwnSettingsOutOfTheHomeFolderAndResolvesTheDesignFonts) {
    const QSettings qtProject(QSettings::UserScope, QStringLiteral("QtProject"));
    // /dev/null is not a directory, so no settings file can ever be created at a path below it.
    EXPECT_TRUE(qtProject.fileName().startsWith("/dev/null")) << qtProject.fileName().toStdString();
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName())
        << "no display name: it would be appended to every window title";

    for (const char* family : {"Arial", "MS Sans Serif"}) {
        TFont font;
        font.SetName(family);
        // QFontInfo reports the face the matcher settled on, whereas QFont::family() reports the
        // name that was asked for. Both are checked because a fallback could give the right face
        // for an unsuitable name.
        EXPECT_EQ(QFontInfo(font.ToQFont()).family(), "Liberation Sans") << family;
        // Asked for by the installed face's own name: a name the font database
        // lacks makes the matcher sort every font on the machine for fallbacks.
        EXPECT_EQ(font.ToQFont().family(), "Liberation Sans") << family;
    }
    // A face that is installed, and one that has no substitute, are asked for
    // as named; the matcher's own fallback still finds a face for the latter.
    TFont installed;
    installed.SetName("Liberation Sans");
    EXPECT_EQ(installed.ToQFont().family(), "Liberation Sans");
    TFont unknown;
    unknown.SetName("No Such Face Anywhere");
    EXPECT_EQ(unknown.ToQFont().family(), "No Such Face Anywhere");
    EXPECT_FALSE(QFontInfo(unknown.ToQFont()).family().isEmpty());
}

TEST_F(FormsTest, ATestApplicationStandsInForTheGlobalOneUntilItIsDestroyed) {
    EXPECT_EQ(Application, &app);
    {
        // While it lives, the inner application takes over the global pointer. Its destructor has
        // to put back the previous one, not null, for the last check to hold.
        TApplication inner;
        EXPECT_EQ(Application, &inner);
    }
    EXPECT_EQ(Application, &app);
}

TEST_F(FormsTest, HandlerExceptionsNeverLeaveTheEventLoop) {
    TTestForm* main = nullptr;
    app.CreateForm(main);
    auto* timer = new TTimer(main);
    timer->SetInterval(10);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        ++ticks;
        throw std::logic_error("tick failed");
    };
    // In 300 ms a 10 ms timer could tick about 30 times. Asking for only three leaves room for a
    // slow machine while still showing that one failure does not stop the timer.
    QTimer::singleShot(300, [&] { main->Close(); });
    app.Run();
    EXPECT_GE(ticks, 3) << "the timer goes on after a failing tick";
    // Each tick throws exactly once, so equal counts mean that no exception was lost or reported
    // twice.
    EXPECT_EQ(exceptions.size(), static_cast<std::size_t>(ticks));
    EXPECT_TRUE(app.Terminated());
}

// The real exception box, answered the way a user would.
class ExceptionBoxTest : public ::testing::Test {
protected:
    // Separate from the fixture above, so these tests go through the application's own message
    // box. Each of them calls Initialize itself.
    TApplication app;
};

TEST_F(ExceptionBoxTest, TheBoxShowsTheMessageUnderTheApplicationsTitle) {
    app.Initialize();
    app.SetTitle("Talvoran Clock");
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Registered before ShowException, which does not return until the box is closed. The values
    // are copied out while the box is still open.
    ModalAnswer<QMessageBox> answer([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    app.ShowException(std::runtime_error("Disk full"));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, "Talvoran Clock");
    // The message thrown was "Disk full", so the closing full stop is added by the box.
    EXPECT_EQ(text, "Disk full.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(app.ExceptionsShown(), 1);
}

TEST_F(ExceptionBoxTest, AHandlerThatKeepsFailingCannotStackBoxes) {
    app.Initialize();
    TForm* form = nullptr;
    app.CreateForm(form);
    // Two timers failing on every tick: inside the open box the other timer
    // still runs, the box's own does not.
    auto* fast = new TTimer(form);
    fast->SetInterval(5);
    auto* other = new TTimer(form);
    other->SetInterval(7);
    int ticks = 0;
    fast->OnTimer = other->OnTimer = [&](TObject*) {
        ++ticks;
        throw std::runtime_error("always");
    };
    int boxesOpenAtOnce = 0;
    ModalAnswer<QMessageBox> answer([&](QMessageBox* box) {
        // Let the timers run for a while with the box open.
        QTest::qWait(150);
        boxesOpenAtOnce = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                ++boxesOpenAtOnce;
        // Both timers must stop before the box is accepted. A failure after it closed would be
        // shown in a new box and spoil the expected count of one.
        fast->SetEnabled(false);
        other->SetEnabled(false);
        box->accept();
    });
    EXPECT_TRUE(WaitFor([&] { return answer.answered() && app.ExceptionsShown() >= 1; }, 5000));
    // The callback has answered the box by now, but its modal loop may still be unwinding. The
    // counts are compared only once no modal widget is left.
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(boxesOpenAtOnce, 1);
    EXPECT_EQ(app.ExceptionsShown(), 1);
    EXPECT_GE(app.SuppressedExceptions(), 5) << "the failures while the box was open were counted";
    // Every failing tick is either shown or counted as suppressed: with one box shown, the
    // suppressed ones must come to `ticks` minus one.
    EXPECT_EQ(app.ExceptionsShown() + app.SuppressedExceptions(), ticks);

    // Once the box is closed the next failure is shown again.
    ModalAnswer<QMessageBox> again([](QMessageBox* box) { box->accept(); });
    // CallHandler runs the function as an event handler would be run, so the exception ends up in
    // a box instead of reaching the test.
    CallHandler([] { throw std::runtime_error("later"); });
    EXPECT_TRUE(again.answered());
    EXPECT_EQ(app.ExceptionsShown(), 2);
}

TEST(PreferredQtPlatform, RunsThroughXWaylandOnAWaylandDesktop) {
    // A null field stands for an unset variable, and an empty expected result leaves the choice to
    // Qt. In these rows "xcb" is forced only when both displays are present and the requested
    // platform is unset, empty or a Wayland one. Any other explicit request is respected.
    const struct {
        const char* name;
        const char* qtPlatform;
        const char* wayland;
        const char* display;
        const char* expected;
    } rows[] = {
        {"Wayland desktop with XWayland", nullptr, "wayland-0", ":0", "xcb"},
        {"Wayland asked for explicitly", "wayland", "wayland-0", ":0", "xcb"},
        {"Wayland with EGL asked for", "wayland-egl", "wayland-0", ":0", "xcb"},
        {"empty platform counts as unset", "", "wayland-0", ":0", "xcb"},
        {"Wayland without XWayland: Qt chooses", nullptr, "wayland-0", nullptr, ""},
        {"plain X11 desktop", nullptr, nullptr, ":0", ""},
        {"offscreen chosen by the user is kept", "offscreen", "wayland-0", ":0", ""},
        {"xcb chosen by the user is kept", "xcb", "wayland-0", ":0", ""},
        {"empty Wayland display counts as unset", nullptr, "", ":0", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PreferredQtPlatform(row.qtPlatform, row.wayland, row.display), row.expected) << row.name;
}

TEST_F(FormsTest, AFlashShowsTheWindowInvertedTwiceAndThenAsItWas) {
    TTestForm* form = nullptr;
    app.CreateForm(form);
    form->SetColor(0x006699CC);
    ShowAndWait(form);
    const QPoint inside(100, 28); // the form's own colour, clear of its controls
    ASSERT_EQ(PixelColor(form->Widget(), inside.x(), inside.y()), 0x006699CCu);

    std::vector<TColor> seen;
    QElapsedTimer clock;
    clock.start();
    // Flash returns while the effect is still running, so the sampling below can catch its first
    // inverted phase.
    form->Flash();
    // Repeated samples are merged, so the list holds changes of colour and not durations. The
    // whole flash must fit into 700 ms, and each phase must outlast the interval of about 20 ms
    // between samples to be seen.
    while (clock.elapsed() < 700) {
        const TColor now = PixelColor(form->Widget(), inside.x(), inside.y());
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
        QTest::qWait(20);
    }
    // Each colour byte is subtracted from 0xFF: 66 becomes 99, 99 becomes 66 and CC becomes 33.
    const TColor inverted = 0x00996633;
    EXPECT_EQ(seen, (std::vector<TColor>{inverted, 0x006699CC, inverted, 0x006699CC}));
}

namespace {

// Opens tooltips as soon as the pointer rests, instead of Qt's 700 ms.
class PromptTooltipStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

TEST_F(FormsTest, AHintOpensOnHoverWhileAnotherWindowHasTheFocusAndLeavesItThere) {
    struct Case {
        const char* focused;
        bool aForm;
    };
    for (const Case c : {Case{"another program's window", false}, Case{"a panel of the program", true}}) {
        SCOPED_TRACE(c.focused);
        TTestForm* clock = nullptr;
        app.CreateForm(clock);
        clock->Label1->SetHint("Hourly bell in 4 min 59 s");
        clock->Label1->SetShowHint(true);
        // A widget does not take ownership of a style given to it. The label therefore gets its
        // default style back before this local object is destroyed at the end of the pass.
        PromptTooltipStyle style;
        clock->Label1->Widget()->setStyle(&style);
        ShowAndWait(clock);

        // Just one of these two is filled in each case and owns the window, while `focused` merely
        // borrows it. The panel is created without an owner, so the unique_ptr alone deletes it.
        std::unique_ptr<TTestForm> panel;
        std::unique_ptr<QWidget> plain;
        QWidget* focused = nullptr;
        if (c.aForm) {
            panel = std::make_unique<TTestForm>(nullptr);
            focused = panel->Widget();
        } else {
            plain = std::make_unique<QWidget>();
            plain->resize(100, 40);
            focused = plain.get();
        }
        focused->move(300, 300);
        focused->show();
        focused->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(focused));
        // Confirms the starting point: if the clock were active already, the later focus check
        // would say nothing about the tooltip.
        ASSERT_FALSE(clock->Widget()->isActiveWindow());

        // The pointer comes from the focused window, as from the game.
        QTest::mouseMove(focused->windowHandle(), QPoint(10, 10));
        // The label's geometry is relative to the form, which matches the window that receives the
        // move. Its centre works out at (30, 15).
        QTest::mouseMove(clock->Widget()->windowHandle(), clock->Label1->Widget()->geometry().center());
        EXPECT_TRUE(WaitFor([] { return QToolTip::isVisible(); }, 1000)) << "no tooltip";
        EXPECT_EQ(QToolTip::text(), "Hourly bell in 4 min 59 s");
        EXPECT_EQ(QApplication::activeWindow(), focused) << "the tooltip took the focus";

        QToolTip::hideText();
        clock->Label1->Widget()->setStyle(nullptr);
        delete clock;
    }
}

namespace {

// A 1024 x 768 screen with the clock at 200,150 and its strip beside it.
struct ClearCase {
    const char* name;
    QRect window;
    QPoint expected;
};

// The kept windows form a pair spanning x 200 to 422 and y 150 to 181. A dialog overlapping either
// moves along one axis only, by the shortest way that leaves it whole on the screen. If no side
// has room, staying on the screen wins over staying clear.
TEST(PlaceClearOf, ADialogOverTheClockOrItsStripGoesBesideThemWholeOnTheScreen) {
    const QRect area(0, 0, 1024, 768);
    const QRect clock(200, 150, 128, 32);
    const QRect strip(328, 150, 95, 32);
    // In the second case, above would need y = 150 - 200 = -50, so it goes below at 182. In the
    // third, going above moves it 10 pixels, from 60 to 50, against 23 to the right. In the
    // fourth, 700 pixels of height fit neither above nor below, but 423 + 300 = 723 fits on the
    // right. In the last, below would end at 882, so the top is pulled back to 768 - 700 = 68,
    // still overlapping the pair.
    const ClearCase cases[] = {
        {"clear of both: it stays", QRect(500, 300, 300, 200), QPoint(500, 300)},
        {"over the clock: below the pair, at its own left", QRect(150, 100, 300, 200), QPoint(150, 182)},
        {"just over the strip: above the pair, the nearest", QRect(400, 60, 200, 100), QPoint(400, 50)},
        {"too tall for above or below: right of them", QRect(150, 0, 300, 700), QPoint(423, 0)},
        {"clear nowhere: below, kept on the screen", QRect(0, 0, 1024, 700), QPoint(0, 68)},
    };
    for (const ClearCase& c : cases)
        EXPECT_EQ(PlaceClearOf(c.window, {clock, strip}, area), c.expected) << c.name;
    // Near the screen's bottom edge, room above only.
    const QRect low(200, 700, 128, 32);
    // Below would end at 732 + 200 = 932, past the 768 pixel screen, so the dialog's bottom edge
    // meets the clock's top: 700 - 200 = 500.
    EXPECT_EQ(PlaceClearOf(QRect(150, 600, 300, 200), {low}, area), QPoint(150, 500)) << "above the clock";
    EXPECT_EQ(PlaceClearOf(QRect(10, 10, 100, 100), {}, area), QPoint(10, 10)) << "nothing kept on top";
}

} // namespace
