// The clock window's handlers: start, tick, drag, menu and close.

#include "Unit1.h"

#include "Translation.h"

#include "AlarmEngine.h"
#include "ClockFaceAccessible.h"
#include "DesktopScreens.h"
#include "DosPath.h"
#include "GameClock.h"
#include "LocalTime.h"
#include "LogCategories.h"
#include "OwnAlarmsFile.h"
#include "RemindersFile.h"
#include "ScreenPlacement.h"
#include "Seams.h"
#include "SettingsFile.h"
#include "TickAdditions.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WakeUp.h"
#include "X11Overlay.h"

#include <QEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

TForm1* Form1 = nullptr;
std::optional<std::string> ConfigPath;
bool Dragging = false;
DragPoint DragOrigin;
std::optional<std::string> PreferencesPath;

namespace {

// The windows the tick and the drag reach through their globals. Once the
// timer runs, all four exist; a window whose construction failed is reported
// as an exception (shown in the box) rather than followed into a crash.
template <class Form> Form& Existing(Form* form, const char* name) {
    if (!form)
        throw std::logic_error(std::string("The window ") + name + " does not exist");
    return *form;
}

// The options and alarms panels are made when first opened, not at start:
// until then the tick reads their switches from the settings in State, as
// their creation does. Their creation runs as it did at start, with the tick
// held: the panel fills its fields and boxes one by one, each change asking
// for a tick that must not read the half-filled panel. One tick follows, so
// that none due meanwhile is missed.
template <class Form> Form& PanelMadeOnDemand(Form*& panel, const char* name) {
    if (!panel) {
        TTimer& tick = *Form1->Timer1;
        const bool ticking = tick.Enabled();
        tick.SetEnabled(false);
        try {
            Application->CreateForm(panel);
        } catch (...) {
            tick.SetEnabled(ticking);
            throw;
        }
        tick.SetEnabled(ticking);
        Form1->TickSoon();
    }
    return Existing(panel, name);
}

// Runs its work once, right after the widget's first paint (or after a
// while, should the widget never be drawn).
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
        widget->installEventFilter(this);
        QTimer::singleShot(NeverDrawnMs, this, [this] { Run(); });
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // A moment after the paint: the frame has gone out to the display
        // server (the connection is flushed when the loop next waits) before
        // the work starts.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(AfterPaintMs, this, [this] { Run(); });
        return false;
    }

private:
    static constexpr int AfterPaintMs = 50;
    static constexpr int NeverDrawnMs = 2000;

    void Run() {
        if (done_)
            return;
        done_ = true;
        work_();
        deleteLater();
    }

    std::function<void()> work_;
    bool done_ = false;
};

} // namespace

void CloseClockForSessionEnd() {
    if (!Application || Application->Terminated())
        return;
    if (Form1)
        CallHandler([] { Form1->Quit1Click(Form1); });
    if (!Application->Terminated())
        Application->Terminate();
}

void SaveClockAtExit() {
    if (!Form1 || !ConfigPath)
        return;
    TCloseAction action = caHide;
    try {
        Form1->FormClose(Form1, action);
    } catch (...) {
        // The program is ending; there is nobody left to tell.
    }
}

void BringClockForward() {
    if (!Form1)
        return;
    // Raised and flashed, not activated: the program the player is in (a
    // full-screen game, say) keeps the keyboard. A clock hidden from the tray
    // shows again: without a tray, this is the way back to it.
    Form1->ShowClock(true);
    Form1->Flash();
}

std::string LiveStatus() {
    if (!Form1)
        return {};
    ClockState state = Form1->State;
    GatherSwitches(state, Form1->ReadSwitches());
    return LiveStatusJson(state);
}

namespace {

// A sound of the desktop's sound theme, looked for where the desktop looks.
std::string ThemeSoundPath(const char* ThemeSound) {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::istringstream folders(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path path = std::filesystem::path(folder) / ThemeSound;
        std::error_code error;
        if (!folder.empty() && std::filesystem::is_regular_file(path, error))
            return path.string();
    }
    // Not there: playing it gives the desktop's alert sound.
    return std::string("/usr/share/") + ThemeSound;
}

} // namespace

std::function<ImportReply()> ReadOwnAlarmsForCommand(const std::string& Alarms) {
    auto parsed = std::make_shared<const ParsedOwnAlarms>(ParseOwnAlarms(Alarms));
    return [parsed]() -> ImportReply {
        if (!parsed->List)
            return ImportRefused(FillIn(translate("Clock", "the running clock cannot read these alarms: %1"),
                                        {parsed->Error}));
        if (!Form1 || !Form1->OwnAlarmsKept)
            return ImportRefused(translate("Clock", "the clock is still starting"));
        OwnAlarmsStore& store = *Form1->OwnAlarmsKept;
        // An import that comes before the first frame: the list is read
        // first, so that the import adds to it.
        if (!store.Loaded())
            store.Load();
        ImportReply reply;
        reply.Merge = store.Import(*parsed->List);
        if (!store.SaveError().empty()) {
            reply.NotSavedTo = store.Path();
            reply.NotSavedBecause = store.SaveError();
        }
        return reply;
    };
}

std::optional<bool> SetClickThroughForCommand(bool On) {
    if (!Form1)
        return std::nullopt;
    OverlayPreferences choices = Form1->Preferences.Overlay;
    choices.ClickThrough = On;
    Form1->SetOverlay(choices);
    return Form1->Preferences.Overlay.ClickThrough;
}

std::string DefaultReminderSound() {
    return ThemeSoundPath("sounds/freedesktop/stereo/message.oga");
}

std::string DefaultOwnAlarmSound() {
    return ThemeSoundPath("sounds/freedesktop/stereo/alarm-clock-elapsed.oga");
}

std::int64_t LocalMilliseconds(const SYSTEMTIME& localTime) {
    return EpochOfLocalTime(localTime) * 1000 + localTime.wMilliseconds;
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate(TObject* /*Sender*/) {
    const SettingsPaths paths = CurrentSeams().SettingsFiles();
    ConfigPath = paths.Save;
    State = ClockState{};
    // The preferences follow the settings file: read where it is read, saved
    // where it is saved. They come first: the remembered Wine prefix leads the
    // settings file's DOS paths and the search.
    if (paths.Save)
        PreferencesPath = PreferencesPathBeside(*paths.Save);
    LoadedPreferences = LoadPreferences(PreferencesPathBeside(paths.Load));
    Preferences = LoadedPreferences;
    UseWinePrefix(Preferences.WinePrefix);
    SoundSearchUnfinished = false;
    if (!LoadSettings(paths.Load, State, *this)) {
        // Until the search has run to its end, a close must not save its
        // empty slots as "no sounds": the next start would never search again.
        SoundSearchUnfinished = true;
        if (const auto found = CurrentSeams().SearchGameSounds(State))
            Preferences.WinePrefix = *found;
        else
            UseWinePrefix(Preferences.WinePrefix);
        SoundSearchUnfinished = false;
    }
    StartOwnAlarms(OwnAlarmsPathBeside(paths.Save.value_or(paths.Load)));
    // The reminders given before a restart. The clock is not read before the
    // first tick: one whose alarm has started since never matches an alarm's
    // next start, and is left out of the next write.
    RemindersPath = paths.Save ? RemindersPathBeside(*paths.Save) : std::string();
    Additions.RemindersToRestore = ReadRemindersFile(RemindersPathBeside(paths.Save.value_or(paths.Load)), 0);
    Notifications1->SetChecked(Preferences.NotificationsEnabled);
    Mute1->SetChecked(Preferences.Mute);
    KeepStayOnTopFormsOverFullScreen(Preferences.OverFullScreen);
    if (Preferences.Overlay.Opacity < Opaque)
        SeeThroughOpacity = Preferences.Overlay.Opacity;
    Overlay.Include(Widget());
    SetOverlay(Preferences.Overlay);
    StartTrayIcon();
}

void TForm1::StartTrayIcon() {
    const auto make = [this] {
        Tray = CurrentSeams().MakeTrayIcon(ClockTrayIcon::Hooks{PopupMenu1, [this] { return ClockShown(); },
                                                                [this](bool Shown) { ShowClock(Shown); }});
        // Its tooltip at once: what the last tick showed.
        if (Tray)
            Tray->ShowTime(Label1->Caption(), Label1->Hint());
    };
    if (Preferences.TrayIcon && !Preferences.ClockHidden) {
        // Made once the clock has drawn its first frame: reaching the session
        // bus and the tray must not hold up the clock's appearance.
        if (QWidget* face = Label1->Widget())
            new FirstPaintWatch(face, make); // the widget owns it
        else
            make();
        return;
    }
    if (Preferences.TrayIcon)
        make();
    if (!Preferences.ClockHidden)
        return;
    // Hidden only where the tray is there to show the clock again.
    if (Tray && Tray->IconMade()) {
        Application->SetShowMainForm(false);
        return;
    }
    Preferences.ClockHidden = false;
    qCWarning(lcTray).noquote() << QString::fromStdString(
        Tray ? translate("Clock", "The clock was hidden when it ended last; it shows, "
                                  "since this desktop has no tray to show it again from.")
             : translate("Clock", "The clock was hidden when it ended last; it shows, "
                                  "since its tray icon is turned off ([Tray] "
                                  "Icon=false)."));
}

void TForm1::ShowClock(bool Shown) {
    Preferences.ClockHidden = !Shown;
    if (Shown) {
        BringToFront();
        if (Form4)
            Form4->BringToFront();
    } else {
        Hide();
        if (Form4)
            Form4->Hide();
    }
}

void TForm1::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
    // The save gathers the switches into Flags while it writes. The user's
    // settings folder is made by the first save into it.
    // A search for the game's sounds that failed half-way saves no settings
    // file unless the player has chosen a sound since: the next start
    // searches again.
    const bool anySound = std::any_of(AllAlarmSlots.begin(), AllAlarmSlots.end(),
                                      [this](AlarmSlot slot) { return State.Sound(slot).has_value(); });
    if (ConfigPath && (!SoundSearchUnfinished || anySound)) {
        MakeSettingsFolder(*ConfigPath);
        SaveSettings(*ConfigPath, State, *this);
    }
    // The close ends with the sound paths and the settings path released,
    // whether or not the file could be written.
    State.ReleaseSounds();
    ConfigPath.reset();
    if (PreferencesPath)
        if (const std::string told = SavePreferences(*PreferencesPath, LoadedPreferences, Preferences);
            !told.empty())
            TellOfUnsavedFile(translate("Clock", "Preferences not saved"), told);
    PreferencesPath.reset();
    // A list whose last save failed gets one more try (the disk may have
    // room again); what is still not saved is lost now.
    if (OwnAlarmsKept && !OwnAlarmsKept->SaveAgain())
        TellOfUnsavedFile(
            translate("Clock", "Alarms not saved"),
            FillIn(translate("Clock", "Could not save the alarms to %1: %2. The changes since the "
                                      "last save are lost."),
                   {OwnAlarmsKept->Path(), OwnAlarmsKept->SaveError()}));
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
    const bool newGameTime = Label1->Caption() != text;
    Application->SetTitle(text);
    SetCaption(text);
    Label1->SetCaption(text);
    if (newGameTime && Preferences.AnnounceGameTime)
        AnnounceGameTime(*Label1);

    const AlarmSwitches alarms{switches.HourlyBell, switches.GraveyardAlarm, switches.NodeAlarm,
                               switches.CustomAlarm};
    const std::optional<AlarmSlot> slot = EvaluateAlarms(game.Minute, alarms, State);
    Existing(Form4, "Form4").UpdateIndicators();

    // Everything beyond the game time and its alarms is decided in one call,
    // from what the tick knows now; the window only carries it out.
    const std::int64_t nowMs = LocalMilliseconds(now);
    TickChoices choices;
    choices.GameAlarms = {Preferences.ReminderLeadTimes, Preferences.Speech.Alarms};
    choices.RemindersSpeak = Preferences.Speech.Reminders;
    choices.Muted = SoundsMuted();
    choices.NotificationsOn = Notifications1->Checked();
    choices.ReminderSound = Preferences.ReminderSound;
    choices.TwelveHour = switches.AmPmDisplay;
    if (choices.Muted)
        InTurn().Clear();
    TickSurroundings surroundings;
    // A sound waiting its turn counts as playing: a reminder waits behind it.
    surroundings.SoundPlaying = CurrentSeams().SoundPlaying() || InTurn().Waiting();
    surroundings.SoundFileMissing = SoundFileMissing;
    surroundings.ClockSynchronized = CurrentSeams().ClockSynchronized();
    surroundings.FieldBeingTyped = Typing && Typing->TypingAt(nowMs);
    if (Typing)
        surroundings.TypingPausesAtMs = Typing->PausesAt(nowMs);
    const bool ownRead = OwnAlarmsKept && OwnAlarmsKept->Loaded();
    const OwnAlarmList* own = ownRead ? &OwnAlarmsKept->List() : nullptr;
    // The store keeps which of its alarms are armed: the tick need not work it out.
    const std::vector<bool>* ownArmed = ownRead ? &OwnAlarmsKept->Armed() : nullptr;
    const std::array<bool, 4> alarmSwitches = {alarms.HourlyBell, alarms.Graveyard, alarms.Node,
                                               alarms.Custom};
    const TickInput input =
        TickInputFrom(nowMs, LocalTimeOfDayAt, text, State, switches.SwapDayNight, alarmSwitches, slot,
                      choices, {DefaultReminderSound(), DefaultOwnAlarmSound()}, own, surroundings, ownArmed);
    const TickAnswer answer = DecideTick(input, Additions);

    for (const TickSound& sound : answer.Sounds) {
        if (sound.Use == TickSoundUse::AlarmInTurn)
            InTurn().Add(sound);
        else
            SoundOrSay(sound.Path, sound.Speech,
                       sound.Use == TickSoundUse::Reminder            ? ClockSound::Reminder
                       : sound.Use == TickSoundUse::AlarmOverReminder ? ClockSound::AlarmOverReminder
                                                                      : ClockSound::Alarm);
    }
    // Kept at once: a clock ended inside the lead must not remind again.
    if (!answer.Reminded.empty() && !RemindersPath.empty())
        if (const std::string why =
                WriteRemindersFile(RemindersPath, RemindersToKeep(Additions, own, input.Moment()));
            !why.empty())
            qCWarning(lcPreferences).noquote() << QString::fromStdString(FillIn(
                translate("Clock", "Could not keep the reminders given in %1 (%2)"), {RemindersPath, why}));
    // An own alarm that went off shows the strip's mark until it is
    // dismissed, as the custom alarm does.
    if (answer.StripChanged)
        Form4->UpdateIndicators();
    if (answer.Notice)
        SendNotice(*answer.Notice);
    NextAdditionsWake = answer.WakeAtMs;
    Label1->SetHint(answer.Countdown);
    if (Tray)
        Tray->ShowTime(text, answer.Countdown);
    Dock->ClockTicked({input.Moment(), input.Clock, input.TimeSettings, alarmSwitches, switches.AmPmDisplay});
    // Last: switching a "once" alarm off saves the list and asks for a tick.
    if (!answer.OwnAlarmsWentOff.empty())
        OwnAlarmsKept->SwitchOffOnce(answer.OwnAlarmsWentOff);
}

void TForm1::SoundOrSay(const std::string& Sound, const std::optional<std::string>& Speech,
                        ClockSound How) const {
    if (Speech)
        CurrentSeams().Speak({*Speech, SpeechStyleOf(Preferences.Speech), Sound, How});
    else
        CurrentSeams().PlaySound(Sound, How);
}

SoundsInTurn& TForm1::InTurn() {
    if (!AlarmsInTurn)
        AlarmsInTurn = std::make_unique<SoundsInTurn>(
            [this](const TickSound& sound) { SoundOrSay(sound.Path, sound.Speech, ClockSound::Alarm); },
            [] { return CurrentSeams().SoundPlaying(); });
    return *AlarmsInTurn;
}

void TForm1::StartOwnAlarms(const std::string& Path) {
    OwnAlarmsKept = std::make_unique<OwnAlarmsStore>(Path);
    QObject::connect(OwnAlarmsKept.get(), &OwnAlarmsStore::Changed, OwnAlarmsKept.get(), [this] {
        Additions.OwnLatches.Prune(OwnAlarmsKept->List());
        TickSoon();
        TellOfUnsavedAlarms();
    });
    // Read once the clock has drawn its first frame: a long list must not
    // hold up the clock's appearance. An alarm falling due meanwhile is still
    // inside its game minute when the list arrives.
    const auto load = [this] {
        if (OwnAlarmsKept && !OwnAlarmsKept->Loaded())
            OwnAlarmsKept->Load();
    };
    if (QWidget* face = Label1->Widget())
        new FirstPaintWatch(face, load); // the widget owns it
    else
        QTimer::singleShot(0, OwnAlarmsKept.get(), load);
}

GameTimeSettings TForm1::LiveTimeSettings() const {
    const SwitchStates switches = ReadSwitches();
    return {switches.SwapDayNight, State.HourAdjust, State.MinuteAdjust, State.CustomAlarmTime};
}

bool TForm1::SoundsMuted() const {
    return Mute1->Checked();
}

void TForm1::SendNotice(const AlarmNotice& Notice) const {
    DesktopNotification notification;
    notification.Summary = Notice.Summary;
    notification.Body = Notice.Body;
    notification.Urgency = static_cast<int>(Preferences.Urgency);
    CurrentSeams().Notify(notification);
}

void TForm1::TellOfUnsavedFile(const std::string& Summary, const std::string& Body) const {
    // Whether or not alarms notify: the player must learn of a change lost.
    DesktopNotification notification;
    notification.Summary = Summary;
    notification.Body = Body;
    notification.Urgency = static_cast<int>(NotificationUrgency::Critical);
    notification.Alone = true;
    CurrentSeams().Notify(notification);
}

void TForm1::TellOfUnsavedAlarms() {
    const std::string& error = OwnAlarmsKept->SaveError();
    // Once for each run of failed saves; the alarms panel, when shown, says
    // it at every change itself.
    if (error.empty() || error == UnsavedAlarmsTold) {
        UnsavedAlarmsTold = error;
        return;
    }
    UnsavedAlarmsTold = error;
    if (!MyAlarms1->Checked())
        TellOfUnsavedFile(translate("Clock", "Alarms not saved"),
                          FillIn(translate("Clock", "Could not save the alarms to %1: %2."),
                                 {OwnAlarmsKept->Path(), error}));
}

void TForm1::Notifications1Click(TObject* /*Sender*/) {
    Notifications1->SetChecked(!Notifications1->Checked());
    Preferences.NotificationsEnabled = Notifications1->Checked();
}

void TForm1::Mute1Click(TObject* /*Sender*/) {
    Mute1->SetChecked(!Mute1->Checked());
    Preferences.Mute = Mute1->Checked();
    if (Mute1->Checked())
        InTurn().Clear();
}

void TForm1::SetOverlay(const OverlayPreferences& Choices) {
    Preferences.Overlay = Choices;
    if (Choices.Opacity < Opaque)
        SeeThroughOpacity = Choices.Opacity;
    Overlay.Apply(Choices);
    SeeThrough1->SetChecked(Choices.Opacity < Opaque);
    ClickThrough1->SetChecked(Choices.ClickThrough);
    Locked1->SetChecked(Choices.Locked);
    if (Form2)
        Form2->ShowOverlay();
}

void TForm1::LookForCompositor() {
    // A compositor may start or stop while the clock runs: asked afresh each time.
    CompositorSeen = DesktopHasCompositor();
    SeeThrough1->SetCaption(SeeThroughCaption(CompositorSeen));
}

void TForm1::PopupMenu1Popup(TObject* /*Sender*/) {
    LookForCompositor();
}

void TForm1::SeeThrough1Click(TObject* /*Sender*/) {
    OverlayPreferences choices = Preferences.Overlay;
    choices.Opacity = choices.Opacity < Opaque ? Opaque : SeeThroughOpacity;
    SetOverlay(choices);
}

void TForm1::ClickThrough1Click(TObject* /*Sender*/) {
    OverlayPreferences choices = Preferences.Overlay;
    choices.ClickThrough = !choices.ClickThrough;
    // Without a tray nothing on the desktop reaches a clock that takes no
    // clicks: the player must know the way back first.
    if (choices.ClickThrough && !QSystemTrayIcon::isSystemTrayAvailable() &&
        !ConfirmClickThroughWithoutTray(DialogParent(this)))
        return;
    SetOverlay(choices);
}

void TForm1::Locked1Click(TObject* /*Sender*/) {
    OverlayPreferences choices = Preferences.Overlay;
    choices.Locked = !choices.Locked;
    SetOverlay(choices);
}

int TForm1::PanelTop(int PanelHeight) const {
    return ::PanelTop({Left(), Top(), Width(), Height()}, PanelHeight, DesktopScreens());
}

TColor TForm1::FaceColor() const {
    return Label1->Color();
}

TColor TForm1::FaceTextColor() const {
    return Label1->Font()->Color();
}

int TForm1::StripLeft(int StripWidth) const {
    const ScreenRect clock{Left(), Top(), Width(), Height()};
    return ::StripLeft(clock, StripWidth, StripEdgeFor(clock, WidestStripWidth, DesktopScreens()));
}

void TForm1::TickSoon() {
    Timer1->RestartWait(0);
}

int TForm1::NextTickWait() const {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::int32_t toNextMinute =
        MillisecondsToNextGameMinute(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    std::optional<std::int64_t> other = NextOtherMoment ? NextOtherMoment(now) : std::nullopt;
    const auto sooner = [&other](std::int64_t wait) { other = other ? std::min(*other, wait) : wait; };
    // The tick's own work: a reminder, the end of typing.
    if (NextAdditionsWake)
        sooner(*NextAdditionsWake - LocalMilliseconds(now));
    // The countdown counts seconds: while it may show, tick on every second.
    if (Label1->Widget() && Label1->Widget()->underMouse())
        sooner(1000 - now.wMilliseconds);
    return NextWakeUpDelay(toNextMinute, other);
}

void TForm1::Label1MouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/, int X, int Y) {
    // A locked clock stays where it is.
    if (Button != mbLeft || Preferences.Overlay.Locked)
        return;
    DragOrigin = {X, Y};
    Dragging = true;
}

void TForm1::Label1MouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int X, int Y) {
    if (!Dragging)
        return;
    SetLeft(Left() + X - DragOrigin.X);
    SetTop(Top() + Y - DragOrigin.Y);

    // A panel not yet made is placed when it is.
    if (Form2) {
        Form2->SetTop(PanelTop(Form2->Height()));
        Form2->SetLeft(Left());
    }
    if (Form3) {
        Form3->SetTop(PanelTop(Form3->Height()));
        Form3->SetLeft(Left());
    }
    TForm4& strip = Existing(Form4, "Form4");
    strip.SetTop(Top());
    strip.SetLeft(StripLeft(strip.Width()));
    Dock->FollowClock();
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
    Dock->Toggle(PanelMadeOnDemand(Form2, "Form2"), Options1->Checked());
}

void TForm1::Alarms1Click(TObject* /*Sender*/) {
    Dock->Toggle(PanelMadeOnDemand(Form3, "Form3"), Alarms1->Checked());
}

WindowBlock TForm1::ReadWindowBlock() const {
    WindowBlock block;
    const ScreenPoint place = ToScreenPixels({Left(), Top()}, DesktopScreens());
    block.Left = place.X;
    block.Top = place.Y;
    block.Color = Label1->Color();
    block.FontColor = Label1->Font()->Color();
    return block;
}

void TForm1::ApplyWindowBlock(const WindowBlock& block) {
    const Screens screens = DesktopScreens();
    const ScreenPoint saved = FromScreenPixels({block.Left, block.Top}, screens);
    const ScreenPoint place =
        ReachablePlace({saved.X, saved.Y, Width(), Height()}, WidestStripWidth, screens);
    SetLeft(place.X);
    SetTop(place.Y);
    Label1->SetColor(block.Color);
    Label1->Font()->SetColor(block.FontColor);
}

bool TForm1::MovesTheAlarms(const QObject* Widget) const {
    std::vector<const TEdit*> fields;
    if (Form2)
        fields.insert(fields.end(), {Form2->Edit1, Form2->Edit2});
    if (Form3)
        fields.insert(fields.end(), {Form3->Edit1, Form3->Edit2});
    return std::any_of(fields.begin(), fields.end(),
                       [Widget](const TEdit* field) { return field->Widget() == Widget; }) ||
           Dock->MovesTheAlarms(Widget);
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
