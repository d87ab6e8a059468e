// The clock window's form description: its components, their settings and
// the events wired to the handlers of Unit1.cpp.

#include "Unit1.h"

#include "ClockFaceAccessible.h"
#include "Translation.h"

#include "DayBandPanel.h"
#include "OwnAlarmsPanel.h"
#include "RemindersPanel.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QCoreApplication>

// Builds the clock window: a borderless, stay-on-top form nearly filled by one label, with a timer
// for the tick and a context menu. Events are wired through lambdas that capture this and pass
// their arguments on to member handlers. Creation order matters where one object is handed to
// another: the dock comes before the menu items registered with it, the timer before the typing
// watch that restarts its wait, and the menu before the label that carries it. The options and
// alarms panels borrow PopupMenu1 from here.
TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    SetName("Form1");
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetPosition(poDefaultPosOnly);
    // With poDefaultPosOnly the VCL keeps the size given here and lets the system choose the
    // position, so 128 by 32 counts and 192, 107 is only nominal.
    SetBounds(192, 107, 128, 32);
    SetCaption(translate("Clock", "Talvoran Time"));
    SetColor(clBtnFace);
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    Dock = std::make_unique<PanelDock>(*this);

    Shape1 = new TShape(this);
    Shape1->SetName("Shape1");
    Shape1->SetAlign(alClient);
    // A clear brush leaves the shape an outline without a fill. It follows the form's size through
    // alClient, while Label1 starts at 1, 1 and is 126 by 30, which leaves one pixel of the 128 by
    // 32 window on each side for the line.
    Shape1->SetBrushStyle(bsClear);

    Label1 = new TLabel(this);
    Label1->SetName("Label1");
    MakeClockFaceAccessible(*Label1);
    MakeClockWindowAccessible(*this, *Label1);
    Label1->SetAutoSize(false);
    Label1->SetBounds(1, 1, 126, 30);
    Label1->SetAlignment(taCenter);
    Label1->SetCaption("0:00");
    // TColor holds red in the lowest byte and blue in the third: 0x006699CC is red CC, green 99,
    // blue 66. The options panel lists the same digits as its first custom colour.
    Label1->SetColor(0x006699CC);
    Label1->Font()->SetName("Arial");
    Label1->Font()->SetHeight(-24);
    Label1->Font()->SetStyle(fsBold);
    Label1->Font()->SetColor(0x0000254A);
    // The mouse handlers sit on the label because it covers the window but for the one-pixel edge,
    // so presses and moves land on it and not on the form.
    Label1->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        Label1MouseDown(Sender, Button, Shift, X, Y);
    };
    Label1->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
        Label1MouseMove(Sender, Shift, X, Y);
    };
    Label1->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        Label1MouseUp(Sender, Button, Shift, X, Y);
    };

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    // Off while the window is built. TForm2::CheckBox1Click also reads Enabled() to tell that the
    // options panel is still being made, so the flag means more than whether ticks run.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(250);
    Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };
    // The tick runs when a game minute starts rather than every 250 ms; the
    // interval is the wait only when the clock cannot be read.
    Timer1->SetNextWait([this] { return NextTickWait(); });
    // A key in a field measures the wait afresh: the tick runs again when the
    // keys pause, or at once when the field is left.
    Typing = std::make_unique<TypingWatch>(
        TypingWatch::Hooks{[this](const QObject* Widget) { return MovesTheAlarms(Widget); },
                           [] {
                               SYSTEMTIME now{};
                               GetLocalTime(&now);
                               return LocalMilliseconds(now);
                           },
                           [this] { Timer1->RestartWait(NextTickWait()); }, [this] { TickSoon(); }});

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");

    Alarms1 = new TMenuItem(this);
    Alarms1->SetName("Alarms1");
    Alarms1->SetCaption(translate("Clock", "&Alarms"));
    Alarms1->OnClick = [this](TObject* Sender) { Alarms1Click(Sender); };
    // The lambda reads Form3 when it is called rather than now: the pointer is null until the
    // alarms panel is made, and the panel's destructor sets it back to null, so a copy taken here
    // would be stale. Options1 does the same with Form2.
    Dock->AddClockPanel(*Alarms1, [] { return Form3; });
    PopupMenu1->Items()->Add(Alarms1);

    N2 = new TMenuItem(this);
    N2->SetName("N2");
    N2->SetCaption("-");
    PopupMenu1->Items()->Add(N2);

    Options1 = new TMenuItem(this);
    Options1->SetName("Options1");
    Options1->SetCaption(translate("Clock", "&Options"));
    Options1->OnClick = [this](TObject* Sender) { Options1Click(Sender); };
    Dock->AddClockPanel(*Options1, [] { return Form2; });
    PopupMenu1->Items()->Add(Options1);

    Reminders1 = new TMenuItem(this);
    Reminders1->SetName("Reminders1");
    Reminders1->SetCaption(translate("Clock", "&Reminders"));
    // No OnClick is set for this item or the next two: the dock gets the item together with the
    // panel's type.
    Dock->Add<RemindersPanel>(*Reminders1);
    PopupMenu1->Items()->Add(Reminders1);

    MyAlarms1 = new TMenuItem(this);
    MyAlarms1->SetName("MyAlarms1");
    // The access key is Y because Alarms and Mute already use A and M.
    MyAlarms1->SetCaption(translate("Clock", "M&y alarms"));
    Dock->Add<OwnAlarmsPanel>(*MyAlarms1);
    PopupMenu1->Items()->Add(MyAlarms1);

    Day1 = new TMenuItem(this);
    Day1->SetName("Day1");
    Day1->SetCaption(translate("Clock", "&Day"));
    Dock->Add<DayBandPanel>(*Day1);
    PopupMenu1->Items()->Add(Day1);

    Notifications1 = new TMenuItem(this);
    Notifications1->SetName("Notifications1");
    Notifications1->SetCaption(translate("Clock", "&Notifications"));
    Notifications1->OnClick = [this](TObject* Sender) { Notifications1Click(Sender); };
    PopupMenu1->Items()->Add(Notifications1);

    Mute1 = new TMenuItem(this);
    Mute1->SetName("Mute1");
    Mute1->SetCaption(translate("Clock", "&Mute"));
    Mute1->OnClick = [this](TObject* Sender) { Mute1Click(Sender); };
    PopupMenu1->Items()->Add(Mute1);

    SeeThrough1 = new TMenuItem(this);
    SeeThrough1->SetName("SeeThrough1");
    SeeThrough1->SetCaption(SeeThroughCaption(true));
    SeeThrough1->OnClick = [this](TObject* Sender) { SeeThrough1Click(Sender); };
    PopupMenu1->Items()->Add(SeeThrough1);

    ClickThrough1 = new TMenuItem(this);
    ClickThrough1->SetName("ClickThrough1");
    ClickThrough1->SetCaption(translate("Clock", "&Click-through"));
    ClickThrough1->OnClick = [this](TObject* Sender) { ClickThrough1Click(Sender); };
    PopupMenu1->Items()->Add(ClickThrough1);

    Locked1 = new TMenuItem(this);
    Locked1->SetName("Locked1");
    Locked1->SetCaption(translate("Clock", "&Locked"));
    Locked1->OnClick = [this](TObject* Sender) { Locked1Click(Sender); };
    PopupMenu1->Items()->Add(Locked1);
    PopupMenu1->OnPopup = [this](TObject* Sender) { PopupMenu1Popup(Sender); };

    N1 = new TMenuItem(this);
    N1->SetName("N1");
    N1->SetCaption("-");
    PopupMenu1->Items()->Add(N1);

    Quit1 = new TMenuItem(this);
    Quit1->SetName("Quit1");
    Quit1->SetCaption(translate("Clock", "&Quit"));
    Quit1->OnClick = [this](TObject* Sender) { Quit1Click(Sender); };
    PopupMenu1->Items()->Add(Quit1);

    Label1->SetPopupMenu(PopupMenu1);
    // The countdown to each alarm, kept current by the tick.
    Label1->SetShowHint(true);
    SetAccessibleDescription(
        QCoreApplication::translate("TForm1", "The clock: the Menu key or Shift+F10 opens its menu")
            .toStdString());
}
