#include "Forms.h"

#include "Menus.h"
#include "WindowManager.h"
#include "X11Window.h"

#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

TApplication* Application = new TApplication(); // lives as long as the program

namespace {

class ClassicCheckBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_CheckBoxLabelSpacing:
            return 4;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

namespace {

int defaultPlacements = 0;
std::optional<QPalette> dialogPalette;
bool stayOnTopOverFullScreen = true;

std::string BoxText(const std::exception& E) {
    std::string text = E.what();
    if (!text.empty() && text.back() != '.')
        text += '.';
    return text;
}

} // namespace

// The platform window of a TForm.
//
// Its place is the program's: the window manager takes a window on afresh at
// every map (the strip's at every growth from width 0), and while it frames
// it Qt may read the window's place from the server too early and record the
// frame's first corner, 0,0. Qt then shows the window there at its next map.
// So a position reported while the window is being mapped that is not the
// one the program set is put right once, and every map starts from the
// program's place. A tiling window manager places a window it floats
// somewhere near the program's place, and no smaller than a minimum of its
// own, only once the window is on screen: its first move then is put right
// once too, and the request carries the window's fixed size along.
class FormWindow : public QWidget {
public:
    // Qt opens tooltips only over the active window; the clock sits beside a
    // game that keeps the focus, so its tooltips (the countdown) open over
    // every window whichever has the focus.
    explicit FormWindow(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {
        setAttribute(Qt::WA_AlwaysShowToolTips);
    }

    void Detach() { form_ = nullptr; }

    // The position the program gave the window last.
    void Place(QPoint at) {
        placed_ = at;
        placedByProgram_ = true;
        move(at);
    }

    // Runs around every map of the window (see MapWatcher).
    void BeforeMap(QWindow* window) {
        mapping_ = true;
        correctionsLeft_ = 1;
        placedAfterMap_ = WindowManagerTiles();
        if (placedByProgram_ && pos() != placed_)
            move(placed_);
        if (BelongsOutOfTaskbar())
            SkipTaskbarBeforeMap(window);
    }
    void AfterMap(QWindow* window) {
        mapping_ = false;
        PutBack();
        if (BelongsOutOfTaskbar())
            SkipTaskbarAfterMap(window);
        if (IsMainWindow())
            StopPropertyChangeEvents(window);
        if (form_ && form_->FormStyle() == fsStayOnTop) {
            TellWhatTheDesktopCannotDo(stayOnTopOverFullScreen);
            if (stayOnTopOverFullScreen)
                KeepAboveFocusedFullScreen(window);
        }
    }
    bool IsMainWindow() const { return form_ && Application && Application->MainForm() == form_; }
    // Only the main window belongs in the taskbar.
    bool BelongsOutOfTaskbar() const { return form_ && !IsMainWindow(); }

    // Qt makes a new platform window when the window flags change: watch
    // whichever is current.
    void EnsureMapWatcher() {
        winId(); // makes the platform window
        QWindow* window = windowHandle();
        if (!window || window == watched_)
            return;
        if (!watcher_)
            watcher_ = new MapWatcher(
                this, [this](QWindow* w) { BeforeMap(w); }, [this](QWindow* w) { AfterMap(w); });
        window->installEventFilter(watcher_);
        watched_ = window;
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (!form_ || form_->HandleCloseRequest())
            event->accept();
        else
            event->ignore();
    }

    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        if (form_ && !event->spontaneous())
            form_->HandleShowHide(true);
    }

    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        if (form_ && !event->spontaneous())
            form_->HandleShowHide(false);
    }

    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (!event->spontaneous())
            return;
        if (mapping_) {
            PutBack();
        } else if (placedAfterMap_) {
            placedAfterMap_ = false;
            PutBack();
        }
    }

    // The menu keys: Menu and Shift+F10. On X11 Qt also turns the Menu key
    // into a keyboard context-menu request, which comes first; once the menu
    // is open the key itself goes to the menu.
    void keyPressEvent(QKeyEvent* event) override {
        const bool menuKey = event->key() == Qt::Key_Menu && !(event->modifiers() & ~Qt::KeypadModifier);
        const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
        if (form_ && (menuKey || shiftF10) && form_->PopupFromKeyboard()) {
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        if (form_ && event->reason() == QContextMenuEvent::Keyboard && form_->PopupFromKeyboard()) {
            event->accept();
            return;
        }
        QWidget::contextMenuEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (form_ && event->button() == Qt::RightButton) {
            const QPoint at = event->globalPosition().toPoint();
            form_->HandleRightRelease(at.x(), at.y());
            event->accept();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }

private:
    void PutBack() {
        if (!placedByProgram_ || pos() == placed_ || correctionsLeft_ == 0)
            return;
        --correctionsLeft_;
        move(placed_);
    }

    TForm* form_;
    QPointer<QWindow> watched_;
    QPointer<MapWatcher> watcher_;
    QPoint placed_;
    bool placedByProgram_ = false;
    bool mapping_ = false;
    int correctionsLeft_ = 0;
    bool placedAfterMap_ = false;
};

TForm::TForm(TComponent* Owner) : TWinControl(Owner) {
    AttachWidget(new FormWindow(this));
    SetAccessibleRole(QAccessible::Window);
    SetParentFont(false);
    SetColor(clBtnFace);
    ApplyWindowFlags();
}

TForm::~TForm() {
    // The window must not call back into a form whose parts are going away.
    if (auto* window = static_cast<FormWindow*>(Widget()))
        window->Detach();
    OnShow = nullptr;
    OnHide = nullptr;
    OnClose = nullptr;
    DestroyComponents();
}

void TForm::SetBorderStyle(TFormBorderStyle Style) {
    borderStyle_ = Style;
    ApplyWindowFlags();
    ApplySizeLimits(Widget()->size());
}

void TForm::ApplySizeLimits(QSize Size) {
    QWidget* window = Widget();
    // A borderless form has no edge to resize it by: its size is the
    // program's alone, and the window says so (its least and largest size
    // are that size). Tiling window managers float such a window at its own
    // size instead of stretching it into a tile.
    if (borderStyle_ == bsNone) {
        window->setFixedSize(Size);
        return;
    }
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(Size);
}

void TForm::SetFormStyle(TFormStyle Style) {
    formStyle_ = Style;
    ApplyWindowFlags();
}

void TForm::SetPosition(TPosition Position) {
    position_ = Position;
}

void TForm::SetAcceptsFocus(bool Accepts) {
    acceptsFocus_ = Accepts;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
    QWidget* window = Widget();
    Qt::WindowFlags flags = Qt::Window;
    if (borderStyle_ == bsNone)
        flags |= Qt::FramelessWindowHint;
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (!acceptsFocus_)
        flags |= Qt::WindowDoesNotAcceptFocus;
    if (window->windowFlags() == flags)
        return;
    const bool shown = !window->isHidden();
    window->setWindowFlags(flags); // hides the window
    if (shown)
        window->show();
}

std::string TForm::Caption() const {
    return Widget()->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& Caption) {
    Widget()->setWindowTitle(QString::fromStdString(Caption));
}

bool TForm::Visible() const {
    return loading_ ? visibleWish_ : !Widget()->isHidden();
}

void TForm::SetVisible(bool Visible) {
    if (loading_) {
        visibleWish_ = Visible;
        return;
    }
    auto* window = static_cast<FormWindow*>(Widget());
    if (Visible) {
        window->EnsureMapWatcher();
        window->show();
    } else {
        window->hide();
    }
}

void TForm::Show() {
    SetVisible(true);
    if (loading_)
        return;
    Widget()->raise();
    if (acceptsFocus_)
        Widget()->activateWindow();
}

void TForm::BringToFront() {
    SetVisible(true);
    if (!loading_)
        Widget()->raise();
}

void TForm::Close() {
    Widget()->close();
}

void TForm::Flash() {
    QWidget* window = Widget();
    if (window->isHidden() || window->width() == 0)
        return;
    QImage inverted = window->grab().toImage();
    inverted.invertPixels();
    auto* overlay = new QLabel(window);
    overlay->setObjectName(QStringLiteral("Flash"));
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setPixmap(QPixmap::fromImage(inverted));
    overlay->setGeometry(window->rect());
    overlay->show();
    // Inverted, plain, inverted, plain: 150 ms each.
    auto* steps = new QTimer(overlay);
    QObject::connect(steps, &QTimer::timeout, overlay, [overlay, count = 0]() mutable {
        if (++count == 3) {
            overlay->deleteLater();
            return;
        }
        overlay->setVisible(!overlay->isVisible());
    });
    steps->start(150);
    QApplication::alert(window, 1000);
}

void TForm::SetBounds(int Left, int Top, int Width, int Height) {
    static_cast<FormWindow*>(Widget())->Place(QPoint(Left, Top));
    ApplySizeLimits(QSize(std::max(0, Width), std::max(0, Height)));
}

void TForm::ApplyColor() {
    TWinControl::ApplyColor();
}

void TForm::PlaceAtDefaultPosition() {
    // A cascade from the top-left of the work area, as new windows are placed
    // by default on the desktops the forms were designed for.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int step = 24 * (1 + defaultPlacements++ % 8);
    SetBounds(area.left() + step, area.top() + step, Width(), Height());
}

void KeepStayOnTopFormsOverFullScreen(bool Keep) {
    stayOnTopOverFullScreen = Keep;
    if (!Keep)
        StopKeepingAboveFullScreen();
}

KeyboardReturn::KeyboardReturn() : control_(QApplication::focusWidget()) {}

KeyboardReturn::~KeyboardReturn() {
    GiveKeyboardTo(control_);
}

void GiveKeyboardTo(QWidget* Control) {
    if (!Control || !Control->isVisible())
        return;
    Control->window()->activateWindow();
    Control->setFocus(Qt::OtherFocusReason);
}

void RestartDefaultPlacements() {
    defaultPlacements = 0;
}

void TForm::AfterConstruction() {
    if (!loading_)
        return;
    loading_ = false;
    switch (position_) {
    case poDefault:
    case poDefaultPosOnly:
        PlaceAtDefaultPosition();
        break;
    case poScreenCenter:
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            SetBounds(area.center().x() - Width() / 2, area.center().y() - Height() / 2, Width(), Height());
        }
        break;
    case poDesigned:
    case poDefaultSizeOnly:
        break;
    }
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(Components(i)))
            control->FormBuilt();
    CallEvent(OnCreate, this);
    if (visibleWish_)
        Show();
}

bool TForm::HandleCloseRequest() {
    TCloseAction action = caHide;
    if (!CallEvent(OnClose, this, action))
        return false;
    if (action == caNone)
        return false;
    auto* app = dynamic_cast<TApplication*>(Owner());
    if (!app)
        app = Application;
    if (app && app->MainForm() == this) {
        app->Terminate();
        return true;
    }
    if (action == caMinimize) {
        Widget()->showMinimized();
        return false;
    }
    return true;
}

void TForm::HandleShowHide(bool Shown) {
    CallEvent(Shown ? OnShow : OnHide, this);
}

void TForm::HandleRightRelease(int ScreenX, int ScreenY) {
    PopupAt(ScreenX, ScreenY);
}

bool TForm::PopupFromKeyboard() {
    TControl* owner = PopupMenu() ? this : nullptr;
    const QPoint centre = Widget()->rect().center();
    for (int i = ControlCount() - 1; i >= 0 && !owner; --i) {
        TControl* control = Controls(i);
        if (control->PopupMenu() && control->Visible() && control->Widget() &&
            control->Widget()->geometry().contains(centre))
            owner = control;
    }
    if (!owner)
        return false;
    const QPoint at = owner->Widget()->mapToGlobal(QPoint(0, 0));
    return owner->PopupAt(at.x(), at.y());
}

TApplication::TApplication() : TComponent(nullptr), previous_(Application) {
    Application = this;
    HandlerExceptionSink = [](const std::exception& E) {
        if (Application)
            Application->ShowException(E);
    };
}

TApplication::~TApplication() {
    DestroyComponents();
    if (Application == this)
        Application = previous_;
}

void UseDisplayScale(double Scale) {
    // Qt reads these when the application object is made. Without the
    // desktop's own factor Qt would still take Xft.dpi as the fonts' dots per
    // inch, and point sizes (menus, dialogs) would grow twice.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    setenv("QT_SCALE_FACTOR", QByteArray::number(Scale).constData(), 1);
    setenv("QT_FONT_DPI", "96", 1);
}

void TApplication::Initialize() {
    // Qt's dialogs keep their history and custom colours in a settings file of
    // their own shared by every Qt program; this program writes no file but its
    // own settings file.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QStringLiteral("/dev/null"));

    // The windows are small and repaint at most once per game minute: their
    // pixels cost nothing on the X connection, whereas Qt's shared-memory path
    // makes a round trip to the server before every repaint, which wakes its
    // event thread. A user's own setting stands.
    setenv("QT_XCB_NO_MITSHM", "1", 0);

    const std::string platform = PreferredQtPlatform(std::getenv("QT_QPA_PLATFORM"),
                                                     std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    if (!QApplication::instance()) {
        // Said in plain words before Qt aborts with a message that names a
        // missing library whatever went wrong.
        const char* chosen = std::getenv("QT_QPA_PLATFORM");
        const bool x11 = chosen == nullptr || *chosen == '\0' ? std::getenv("WAYLAND_DISPLAY") == nullptr
                                                              : std::strncmp(chosen, "xcb", 3) == 0;
        if (x11) {
            const std::string problem = X11DisplayProblem(std::getenv("DISPLAY"));
            if (!problem.empty()) {
                std::fprintf(stderr, "%s: %s.\n", program_invocation_short_name, problem.c_str());
                std::exit(1);
            }
        }
        // The program takes no command line; argv[0] gives Qt the program's name
        // (the window class).
        static int argc = 1;
        static char* argv[] = {program_invocation_name, nullptr};
        ownQApp_ = std::make_unique<QApplication>(argc, argv);
    }
    // The main form's close ends the program (see TForm), not the last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // The forms were laid out for check boxes with a 13-pixel box and a
    // 4-pixel gap before the caption; Qt's style uses more, which clips
    // captions that filled their box.
    static bool styleSet = false;
    if (!styleSet) {
        QApplication::setStyle(new ClassicCheckBoxStyle);
        styleSet = true;
    }

    // Metric-compatible faces for the fonts the forms were designed with.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")});
}

bool TApplication::SetIconFromFile(const std::string& Path) {
    // Read in the format its name says: left to guess, the reader would load
    // every image format plugin to ask each whether it knows the file.
    const QString path = QString::fromStdString(Path);
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
    return true;
}

void TApplication::FormConstructed(TForm* Form) {
    if (!mainForm_)
        mainForm_ = Form;
    Form->AfterConstruction();
}

void TApplication::Run() {
    if (terminated_)
        return;
    if (mainForm_ && showMainForm_)
        mainForm_->Show();
    if (terminated_ || !QApplication::instance())
        return;
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void TApplication::Terminate() {
    terminated_ = true;
    // Outside the loop Qt would remember the request and end the next modal
    // dialog's loop at once instead; Run checks Terminated before it starts.
    if (running_)
        QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TApplication::ShowException(const std::exception& E) {
    if (boxOpen_) {
        ++suppressedExceptions_;
        return;
    }
    ++exceptionsShown_;
    boxOpen_ = true;
    struct Reopen {
        bool& open;
        ~Reopen() { open = false; }
    } reopen{boxOpen_};

    if (OnException) {
        try {
            OnException(this, E);
        } catch (...) {
            // A failing exception handler has nowhere left to report to.
        }
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", BoxText(E).c_str());
        return;
    }
    const KeyboardReturn keyboard;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_), QString::fromStdString(BoxText(E)),
                    QMessageBox::Ok, DialogParent(nullptr));
    box.setObjectName(QStringLiteral("ExceptionBox"));
    box.setTextFormat(Qt::PlainText);
    PrepareDialog(box);
    box.exec();
}

void TApplication::Beep() {
    if (OnBeep)
        CallEvent(OnBeep, this);
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

namespace {

// Room left around a dialog for the window manager's frame and title bar.
constexpr int FrameAllowanceSide = 8;
constexpr int FrameAllowanceTop = 32;

bool OnScreen(const QWidget* window) {
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isVisible();
}

// The frames of the application's forms that stay on top and show now (the
// clock and its strip).
std::vector<QRect> KeptOnTopFrames() {
    std::vector<QRect> frames;
    if (!Application)
        return frames;
    for (int i = 0; i < Application->ComponentCount(); ++i) {
        const auto* form = dynamic_cast<const TForm*>(Application->Components(i));
        if (form && form->FormStyle() == fsStayOnTop && OnScreen(form->Widget()) &&
            form->Widget()->width() > 0)
            frames.push_back(form->Widget()->frameGeometry());
    }
    return frames;
}

} // namespace

QWidget* DialogParent(const TComponent* Owner) {
    for (const TComponent* owner = Owner; owner; owner = owner->Owner())
        if (const auto* form = dynamic_cast<const TForm*>(owner); form && OnScreen(form->Widget()))
            return form->Widget();
    QWidget* active = QApplication::activeWindow();
    if (OnScreen(active) && !(active->windowType() == Qt::Popup))
        return active;
    if (Application && Application->MainForm() && OnScreen(Application->MainForm()->Widget()))
        return Application->MainForm()->Widget();
    return nullptr;
}

namespace {

// Sizes the dialog so that it fits the room with its frame, shrunk (even
// below the size its layout asks for) when it is larger, and gives the top
// left of its frame, centred over the parent (or the room) inside the room.
QPoint FitInto(QDialog& Dialog, const QRect& room) {
    const QSize inside(room.width() - 2 * FrameAllowanceSide,
                       room.height() - FrameAllowanceTop - FrameAllowanceSide);
    const QSize least = Dialog.minimumSizeHint();
    if (least.width() > inside.width() || least.height() > inside.height()) {
        // Qt's colour dialog fixes its size to what its layout asks for.
        if (QLayout* layout = Dialog.layout())
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        Dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Dialog.setMinimumSize(least.boundedTo(inside));
    }
    const QSize size = Dialog.size().boundedTo(inside).expandedTo(Dialog.minimumSize());
    Dialog.resize(size);

    const QSize frame(size.width() + 2 * FrameAllowanceSide,
                      size.height() + FrameAllowanceTop + FrameAllowanceSide);
    const QWidget* parent = Dialog.parentWidget();
    const QPoint centre = parent ? parent->frameGeometry().center() : room.center();
    const int left = std::clamp(centre.x() - frame.width() / 2, room.left(),
                                std::max(room.left(), room.right() + 1 - frame.width()));
    const int top = std::clamp(centre.y() - frame.height() / 2, room.top(),
                               std::max(room.top(), room.bottom() + 1 - frame.height()));
    return {left, top};
}

// The largest part of the area beside the windows kept on top: the whole
// width below or above the block they make, or the whole height right or left
// of it.
QRect LargestClearBand(const std::vector<QRect>& keptOnTop, const QRect& area) {
    QRect block;
    for (const QRect& kept : keptOnTop)
        block |= kept;
    block &= area;
    if (block.isEmpty())
        return area;
    const QRect bands[] = {
        QRect(QPoint(area.left(), block.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), block.top() - 1)),
        QRect(QPoint(block.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(block.left() - 1, area.bottom())),
    };
    QRect largest;
    for (const QRect& band : bands)
        if (band.isValid() && band.width() * band.height() > largest.width() * largest.height())
            largest = band;
    return largest.isValid() ? largest : area;
}

} // namespace

void PrepareDialog(QDialog& Dialog) {
    Dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (dialogPalette)
        Dialog.setPalette(*dialogPalette);
    QWidget* parent = Dialog.parentWidget();
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    Dialog.ensurePolished();
    if (!Dialog.testAttribute(Qt::WA_Resized))
        Dialog.adjustSize();

    const std::vector<QRect> keptOnTop = KeptOnTopFrames();
    const auto frameAt = [&Dialog](QPoint at) {
        return QRect(at, QSize(Dialog.width() + 2 * FrameAllowanceSide,
                               Dialog.height() + FrameAllowanceTop + FrameAllowanceSide));
    };
    QPoint at = PlaceClearOf(frameAt(FitInto(Dialog, area)), keptOnTop, area);
    const bool covered = std::any_of(keptOnTop.begin(), keptOnTop.end(),
                                     [&](const QRect& kept) { return kept.intersects(frameAt(at)); });
    // Too large for any place clear of them: it takes the largest part of the
    // screen beside them, smaller.
    if (covered)
        at = FitInto(Dialog, LargestClearBand(keptOnTop, area));
    Dialog.move(at);
}

void UseDialogPalette(std::optional<QPalette> Palette) {
    dialogPalette = std::move(Palette);
}

QPoint PlaceClearOf(const QRect& Window, const std::vector<QRect>& KeptOnTop, const QRect& Area) {
    const auto clear = [&KeptOnTop](const QRect& place) {
        return std::none_of(KeptOnTop.begin(), KeptOnTop.end(),
                            [&place](const QRect& kept) { return kept.intersects(place); });
    };
    if (clear(Window))
        return Window.topLeft();
    QRect block;
    for (const QRect& kept : KeptOnTop)
        block |= kept;
    const auto within = [](int wanted, int low, int high) {
        return std::clamp(wanted, low, std::max(low, high));
    };
    const int leftInside = within(Window.left(), Area.left(), Area.right() + 1 - Window.width());
    const int topInside = within(Window.top(), Area.top(), Area.bottom() + 1 - Window.height());
    const QPoint below(leftInside, block.bottom() + 1);
    const QPoint candidates[] = {below,
                                 {leftInside, block.top() - Window.height()},
                                 {block.right() + 1, topInside},
                                 {block.left() - Window.width(), topInside}};
    std::optional<QPoint> nearest;
    for (const QPoint& candidate : candidates) {
        const QRect place(candidate, Window.size());
        if (!Area.contains(place) || !clear(place))
            continue;
        if (!nearest || (candidate - Window.topLeft()).manhattanLength() <
                            (*nearest - Window.topLeft()).manhattanLength())
            nearest = candidate;
    }
    if (nearest)
        return *nearest;
    return {leftInside, within(below.y(), Area.top(), Area.bottom() + 1 - Window.height())};
}
