#pragma once

// Forms (top-level windows) and the application object.

#include "Controls.h"

#include <QPalette>
#include <QPointer>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QApplication;
class QDialog;
class QPoint;
class QRect;
class QSize;
class QWidget;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle { fsNormal, fsStayOnTop };
// poDefaultPosOnly: the form's design position is never used; the form is
// placed at the desktop's next default place for a new window (a cascade from
// the top-left of the work area) when it is made.
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A top-level window (a QWidget with no parent, named after the form).
//
// A form is built in two steps: the derived class's constructor builds the
// components from its form description, then AfterConstruction (called by
// TApplication::CreateForm) places the window, tells its controls that it is
// built (AutoSize labels fit themselves to their captions), runs OnCreate and shows the form when its
// description marked it Visible. Until then SetVisible/Show only record the wish.
//
// Close runs OnClose with Action = caHide. caNone keeps the form open; on the
// application's main form any other action ends the application (the message
// loop stops); on another form caHide and caFree hide it, caMinimize minimises.
// An exception in OnClose is shown and the form stays open.
//
// OnShow and OnHide run on every change of visibility made by the program.
//
// The Menu key and Shift+F10 open the form's PopupMenu at its top-left corner;
// a form without one opens the menu of the topmost control under its centre
// that has one (the clock's face), at that control's top-left corner.
//
// Only the application's main form has a taskbar entry. Left and Top read the
// window system's latest confirmed position: right after a move made while
// earlier moves are still being confirmed they may trail it for a moment.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle Style);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle Style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition Position);

    // The window title. On this desktop the main form's title is also the text
    // of the application's taskbar entry.
    std::string Caption() const;
    void SetCaption(const std::string& Caption);

    bool Visible() const override;
    void SetVisible(bool Visible) override;
    // Shows the form and brings it to the front.
    void Show();
    // Shows the form and raises it above its siblings without taking the
    // keyboard from the window that has it.
    void BringToFront();
    void Hide() { SetVisible(false); }
    void Close();
    // Draws the eye to the window: it shows inverted twice, briefly, and its
    // taskbar entry asks for attention.
    void Flash();

    // Left and Top place the window's outer edge, Width and Height size its
    // client area. A borderless form (bsNone) is held at the size given: the
    // window manager learns it as the window's least and largest size.
    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetClientWidth(int Width) { SetWidth(Width); }
    void SetClientHeight(int Height) { SetHeight(Height); }

    // false: the window system never gives this window the focus, also not when
    // it is mapped again (a strip beside the window the user types in).
    bool AcceptsFocus() const { return acceptsFocus_; }
    void SetAcceptsFocus(bool Accepts);

    // Ends the construction: places the window, fits its AutoSize labels, runs
    // OnCreate (an exception goes to the exception box), shows the form if it
    // was marked Visible.
    virtual void AfterConstruction();
    bool Loading() const { return loading_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;

protected:
    void ApplyColor() override;

private:
    friend class FormWindow;
    void ApplyWindowFlags();
    // Sizes the window; a borderless one is also held at that size.
    void ApplySizeLimits(QSize Size);
    void PlaceAtDefaultPosition();
    // Called by the window on a close request; true when the window may close.
    bool HandleCloseRequest();
    void HandleShowHide(bool Shown);
    void HandleRightRelease(int ScreenX, int ScreenY);
    // The Menu key or Shift+F10; false when there is no menu to open.
    bool PopupFromKeyboard();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    bool acceptsFocus_ = true;
    bool loading_ = true;
    bool visibleWish_ = false;
    bool designPosSet_ = false;
    int designLeft_ = 0;
    int designTop_ = 0;
    friend class TControl;
};

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

// The application object. `Application` is the one the program uses; a test may
// make its own TApplication, which stands in for `Application` until it is
// destroyed (it then destroys its forms, and the QApplication if it made it).
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Makes the QApplication (unless one exists) with no settings file of Qt's
    // own (QSettings point at /dev/null, so Qt's dialogs write nothing), windows
    // that do not end the program by closing, and the fonts the forms ask for
    // ("Arial", "MS Sans Serif") resolved to metric-compatible faces.
    void Initialize();

    // What the application calls itself: the caption of the exception box. It
    // is not given to Qt (an application display name would be appended to
    // every window title); the taskbar shows the main form's caption.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& Title) { title_ = Title; }

    // Creates a form owned by the application: Reference is set as soon as the
    // form's components exist and before its OnCreate runs. The first form
    // created becomes the main form.
    // Arguments after the reference go to the form's constructor, after its owner.
    template <class T, class... Arguments> void CreateForm(T*& Reference, Arguments&&... arguments) {
        Reference = nullptr;
        T* form = new T(this, std::forward<Arguments>(arguments)...); // owned by the application from here on
        Reference = form;
        FormConstructed(form);
    }

    TForm* MainForm() const { return mainForm_; }

    // The icon of every window and dialog of the program, from an image file
    // (a Qt resource path too); false when it cannot be read.
    bool SetIconFromFile(const std::string& Path);

    // Shows the main form (unless ShowMainForm is false) and runs the message
    // loop until the main form closes (or Terminate). Returns at once when the
    // application has already ended.
    void Run();
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool Show) { showMainForm_ = Show; }
    // Ends the message loop (or the next Run).
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();

    // The standard exception box: a modal error box with the exception's text.
    // When OnException is set it runs instead. Only one box is open at a time:
    // exceptions raised while it is open (from other timers or events) are
    // counted in SuppressedExceptions and not shown, so a handler that keeps
    // failing cannot stack boxes without end.
    void ShowException(const std::exception& E);
    TExceptionEvent OnException;

    // The desktop's beep (QApplication::beep); OnBeep runs instead when set.
    void Beep();
    TNotifyEvent OnBeep;
    int ExceptionsShown() const { return exceptionsShown_; }
    int SuppressedExceptions() const { return suppressedExceptions_; }

private:
    void FormConstructed(TForm* Form);

    TApplication* previous_;
    std::unique_ptr<QApplication> ownQApp_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;
    bool showMainForm_ = true;
    bool boxOpen_ = false;
    int exceptionsShown_ = 0;
    int suppressedExceptions_ = 0;
};

extern TApplication* Application;

// A dialog of the program (the colour and open dialogs, the exception box)
// belongs to the window that opened it: the form among Owner and its owners
// when that is on screen, else the active window, else the main form. It is
// made with that window as its parent (null: none on screen), so the window
// manager keeps it with that window.
QWidget* DialogParent(const TComponent* Owner);
// Before it runs, a dialog is made to stay above the always-on-top clock, and
// to fit the screen with its frame: larger than the screen's free area, it is
// shrunk to it (even below the size its layout asks for), and it is placed
// over its parent inside that area, clear of the forms that stay on top (see
// PlaceClearOf).
// It also takes the dialogs' palette, when one is given.
void PrepareDialog(QDialog& Dialog);

// The palette every dialog takes in PrepareDialog (a program's own colours);
// none leaves them the desktop's, as they start.
void UseDialogPalette(std::optional<QPalette> Palette);

// Where a window (its frame) goes so that none of the windows kept on top
// covers any of it: where it stands when that is clear of them; else the
// nearest place against them (below, above, right of or left of the block
// they make) that lies whole in the area and clear of each; else below them,
// kept inside the area as far as it fits.
QPoint PlaceClearOf(const QRect& Window, const std::vector<QRect>& KeptOnTop, const QRect& Area);

// The keyboard back, once a dialog has closed, to the control that had it when
// the dialog opened: left alone, the window manager gives the focus to
// whichever window it chooses (the clock, say), away from the panel the player
// was working in. Made before the dialog runs; gives it back when it goes.
class KeyboardReturn {
public:
    KeyboardReturn();
    ~KeyboardReturn();
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;

private:
    QPointer<QWidget> control_;
};
// Activates the control's window and gives the control the keyboard; nothing
// for a control that is gone or hidden.
void GiveKeyboardTo(QWidget* Control);

// Forms placed by the desktop's default (poDefault, poDefaultPosOnly) cascade
// from the work area's top-left, each a step further; this starts the cascade
// again at its first place, as for a program that has just started.
void RestartDefaultPlacements();

// Makes every window of the program draw at Scale screen pixels per window
// pixel, whatever scale the desktop asks for (its Xft.dpi, QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS), with text sized as at 96 dots per inch before it
// is scaled. Call it before Initialize; without it the program follows the
// desktop's scale.
void UseDisplayScale(double Scale);

// Forms that stay on top also stay above another program's full-screen window
// while that window has the focus (on by default, on X11): they leave the
// window manager meanwhile, out of the taskbar and taking no focus. false
// leaves them to the window manager's stacking, below such a window.
void KeepStayOnTopFormsOverFullScreen(bool Keep);
