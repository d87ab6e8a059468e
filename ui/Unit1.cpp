// The clock window's handlers: start, tick, drag, menu and close.

#include "Unit1.h"

#include "AlarmEngine.h"
#include "GameClock.h"
#include "GameSounds.h"
#include "LocalTime.h"
#include "PlaySound.h"
#include "SettingsFile.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WakeUp.h"

#include <climits>
#include <stdexcept>
#include <unistd.h>

TForm1* Form1 = nullptr;
std::optional<std::string> ConfigPath;
bool Dragging = false;
DragPoint DragOrigin;
std::function<std::string()> ConfigPathSource;
std::function<void(const std::string& Path)> PlayAlarmSound;

namespace {

// The windows the tick and the drag reach through their globals. Once the
// timer runs, all four exist; a window whose construction failed is reported
// as an exception (shown in the box) rather than followed into a crash.
template <class Form> Form& Existing(Form* form, const char* name) {
    if (!form)
        throw std::logic_error(std::string("The window ") + name + " does not exist");
    return *form;
}

} // namespace

std::string ConfigPathBesideExecutable() {
    std::string exe(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", exe.data(), exe.size());
    exe.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return MakeConfigPath(exe);
}

void PlayAlarmSoundFile(const std::string& Path) {
    PlaySoundA(Path.c_str(), nullptr, SND_FILENAME | SND_NOSTOP | SND_ASYNC);
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate(TObject* /*Sender*/) {
    ConfigPath = ConfigPathSource ? ConfigPathSource() : ConfigPathBesideExecutable();
    State = ClockState{};
    if (!LoadSettings(*ConfigPath, State, *this))
        LocateGameSounds(State);
}

void TForm1::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
    // Gathers the switches into Flags while it writes, then releases the sound
    // paths and the settings path, whether or not the file could be written.
    SaveSettings(ConfigPath, State, *this);
}

void TForm1::Timer1Timer(TObject* /*Sender*/) {
    if (!Timer1->Enabled())
        return;

    SYSTEMTIME now{};
    GetLocalTime(&now);
    const SwitchStates switches = ReadSwitches();
    const GameTime game = ComputeGameTime(now.wHour, now.wMinute, now.wSecond, switches.SwapDayNight,
                                          State.HourAdjust, State.MinuteAdjust);
    const std::string text = FormatGameTime(game.Minute, switches.AmPmDisplay);
    Application->SetTitle(text);
    SetCaption(text);
    Label1->SetCaption(text);

    const AlarmSwitches alarms{switches.HourlyBell, switches.GraveyardAlarm, switches.NodeAlarm,
                               switches.CustomAlarm};
    const std::optional<AlarmSlot> slot = EvaluateAlarms(game.Minute, alarms, State);
    Existing(Form4, "Form4").UpdateIndicators();

    if (slot) {
        if (const SoundPath& path = State.Sound(*slot)) {
            if (PlayAlarmSound)
                PlayAlarmSound(*path);
            else
                PlayAlarmSoundFile(*path);
        }
    }
}

void TForm1::TickSoon() {
    Timer1->RestartWait(0);
}

int TForm1::NextTickWait() const {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::int32_t toNextMinute =
        MillisecondsToNextGameMinute(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    return NextWakeUpDelay(toNextMinute, NextOtherMoment ? NextOtherMoment(now) : std::nullopt);
}

void TForm1::Label1MouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/, int X, int Y) {
    if (Button != mbLeft)
        return;
    DragOrigin = {X, Y};
    Dragging = true;
}

void TForm1::Label1MouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int X, int Y) {
    if (!Dragging)
        return;
    SetLeft(Left() + X - DragOrigin.X);
    SetTop(Top() + Y - DragOrigin.Y);

    TForm2& options = Existing(Form2, "Form2");
    options.SetTop(Top() + Height());
    options.SetLeft(Left());
    TForm3& alarms = Existing(Form3, "Form3");
    alarms.SetTop(Top() + Height());
    alarms.SetLeft(Left());
    TForm4& strip = Existing(Form4, "Form4");
    strip.SetTop(Top());
    strip.SetLeft(Left() + Width());
}

void TForm1::Label1MouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/,
                           int /*Y*/) {
    Dragging = false;
}

void TForm1::Quit1Click(TObject* /*Sender*/) {
    Timer1->SetEnabled(false);
    Close();
}

void TForm1::Options1Click(TObject* /*Sender*/) {
    TForm2& options = Existing(Form2, "Form2");
    if (Options1->Checked()) {
        options.Close();
        return;
    }
    if (Alarms1->Checked())
        Existing(Form3, "Form3").Close();
    options.Show();
}

void TForm1::Alarms1Click(TObject* /*Sender*/) {
    TForm3& alarms = Existing(Form3, "Form3");
    if (Alarms1->Checked()) {
        alarms.Close();
        return;
    }
    if (Options1->Checked())
        Existing(Form2, "Form2").Close();
    alarms.Show();
}

WindowBlock TForm1::ReadWindowBlock() const {
    WindowBlock block;
    block.Left = Left();
    block.Top = Top();
    block.Color = Label1->Color();
    block.FontColor = Label1->Font()->Color();
    return block;
}

void TForm1::ApplyWindowBlock(const WindowBlock& block) {
    SetLeft(block.Left);
    SetTop(block.Top);
    Label1->SetColor(block.Color);
    Label1->Font()->SetColor(block.FontColor);
}

SwitchStates TForm1::ReadSwitches() const {
    SwitchStates switches;
    switches.SwapDayNight = Form2 ? Form2->CheckBox1->Checked() : State.HasFlag(ClockState::SwapDayNight);
    switches.AmPmDisplay = Form2 ? Form2->CheckBox2->Checked() : State.HasFlag(ClockState::AmPmDisplay);
    switches.HourlyBell = Form3 ? Form3->CheckBox1->Checked() : State.HasFlag(ClockState::HourlyBell);
    switches.GraveyardAlarm = Form3 ? Form3->CheckBox2->Checked() : State.HasFlag(ClockState::GraveyardAlarm);
    switches.NodeAlarm = Form3 ? Form3->CheckBox3->Checked() : State.HasFlag(ClockState::NodeAlarm);
    switches.CustomAlarm = Form3 ? Form3->CheckBox4->Checked() : State.HasFlag(ClockState::CustomAlarm);
    return switches;
}
