#pragma once

// Preferences that the settings file has no room for. They live in a text
// file in INI format beside the settings file, which stays as it always
// was. Every setting added after the settings file belongs here, one section
// per subject.

#include "Reminders.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

constexpr std::string_view PreferencesFileName = "TalvoranClock.ini";

// The preferences file's path: the settings file's folder, up to its last
// '/', followed by the file name.
std::string PreferencesPathBeside(const std::string& configPath);

// The urgency a desktop notification asks for; the values are the desktop
// notification standard's. Critical ones are shown over full-screen windows.
enum class NotificationUrgency { Low = 0, Normal = 1, Critical = 2 };

// The scales the clock can be told to draw at, over the desktop's own.
constexpr double DisplayScales[] = {1.0, 1.25, 1.5, 2.0, 3.0};

// How far the speaking rate goes each way from the voice's own (0), and the
// loudest volume, in percent.
constexpr int FastestSpeechRate = 10;
constexpr int LoudestSpeech = 100;

// [Speech]: which warnings are said aloud instead of played, and how.
struct SpeechPreferences {
    // HourlyBell, Graveyard, BrannochNode, CustomAlarm: the alarm says its
    // name instead of playing its wave file.
    std::array<bool, 4> Alarms{};
    // Reminders: a reminder says the alarm's name and the time left.
    bool Reminders = false;
    // Voice: a voice's name as the desktop's speech lists it; empty = the
    // desktop's own voice for the locale's language.
    std::string Voice;
    // Rate: -FastestSpeechRate (slowest) to FastestSpeechRate; Volume: 0 to
    // LoudestSpeech percent.
    int Rate = 0;
    int Volume = LoudestSpeech;

    bool Speaks(AlarmSlot slot) const { return Alarms[static_cast<std::size_t>(slot)]; }
    bool operator==(const SpeechPreferences& other) const {
        return Alarms == other.Alarms && Reminders == other.Reminders && Voice == other.Voice &&
               Rate == other.Rate && Volume == other.Volume;
    }
};

// The see-through range of the clock and its strip, in percent of opaque.
constexpr int MostSeeThrough = 20;
constexpr int Opaque = 100;

// [Overlay]: the clock out of a game's way.
struct OverlayPreferences {
    // Opacity: MostSeeThrough to Opaque percent, for the clock and its strip
    // (the panels and dialogs stay opaque).
    int Opacity = Opaque;
    // ClickThrough: clicks and the wheel over the clock and its strip go to
    // the window below them.
    bool ClickThrough = false;
    // Locked: a drag does not move the clock.
    bool Locked = false;

    bool operator==(const OverlayPreferences& other) const {
        return Opacity == other.Opacity && ClickThrough == other.ClickThrough && Locked == other.Locked;
    }
};

struct ClockPreferences {
    // [Reminders] HourlyBell, Graveyard, BrannochNode, CustomAlarm: lead times
    // in real seconds, 0 = no reminder.
    ReminderLeads ReminderLeadTimes;
    // [Reminders] Sound: the reminder's wave file; empty = the desktop's.
    std::string ReminderSound;
    // [Wine] Prefix: the Wine prefix through which the game's sounds were
    // found, or in which the player picked a sound; DOS paths in the settings
    // file are mapped through it. Empty: $WINEPREFIX, else ~/.wine.
    std::string WinePrefix;

    // [Notifications] Enabled: a desktop notification for every alarm and
    // reminder that goes off.
    bool NotificationsEnabled = false;
    // [Notifications] Urgency: low, normal or critical.
    NotificationUrgency Urgency = NotificationUrgency::Critical;
    // [Display] Scale: one of DisplayScales; empty = the desktop's own scale.
    std::optional<double> Scale;
    // [Display] OverFullScreen: the clock and its strip stay above another
    // program's full-screen window while it has the focus; false leaves them
    // below it, as the window manager stacks them.
    bool OverFullScreen = true;
    // [Display] AnnounceGameTime: a screen reader is told of every change of
    // the game time the clock shows (every five seconds); off, it reads the
    // game time only when asked.
    bool AnnounceGameTime = false;
    // [Sound] Mute: no alarm or reminder sound.
    bool Mute = false;
    SpeechPreferences Speech;
    OverlayPreferences Overlay;
    // [Tray] Icon: the clock's icon in the desktop's tray, from which it is
    // shown and hidden.
    bool TrayIcon = true;
    // [Tray] ClockHidden: the clock (and its strip) hidden from the tray; it
    // starts hidden again where a tray can show it.
    bool ClockHidden = false;

    bool operator==(const ClockPreferences& other) const {
        return ReminderLeadTimes.Seconds == other.ReminderLeadTimes.Seconds &&
               ReminderSound == other.ReminderSound && WinePrefix == other.WinePrefix &&
               NotificationsEnabled == other.NotificationsEnabled && Urgency == other.Urgency &&
               Scale == other.Scale && OverFullScreen == other.OverFullScreen &&
               AnnounceGameTime == other.AnnounceGameTime && Mute == other.Mute && Speech == other.Speech &&
               Overlay == other.Overlay && TrayIcon == other.TrayIcon && ClockHidden == other.ClockHidden;
    }
    bool operator!=(const ClockPreferences& other) const { return !(*this == other); }
};

// The INI key of each slot's lead time in [Reminders].
std::string_view ReminderKey(AlarmSlot slot);

// Reads the file; what it lacks keeps its default. A lead time that is not a
// whole number below its alarm's period counts as 0, an urgency other than
// low, normal or critical as critical, a scale not in DisplayScales as the
// desktop's, a switch that is not true or false as off (OverFullScreen and the
// tray's Icon: on), a speech rate, volume or opacity out of range or not whole
// as the default; a warning says so.
ClockPreferences LoadPreferences(const std::string& path);

// [Display] Scale alone, read quietly: the program needs it before its first
// window exists, and LoadPreferences reports a bad value later, once.
std::optional<double> LoadDisplayScale(const std::string& path);

// [Display] Language alone ("de", "pt_BR", "en"), read quietly, before the
// command line answers; nullopt without one.
std::optional<std::string> LoadDisplayLanguage(const std::string& path);

// Writes the values that differ from those loaded, leaving every other key
// of the file as it is; writes nothing when none differs, so a user who never
// changes a preference gets no file. A file that cannot be written keeps
// what it held, whole: a warning says so, and the sentence is returned for
// the player (empty when the file holds the values, or nothing changed).
std::string SavePreferences(const std::string& path, const ClockPreferences& loaded,
                            const ClockPreferences& current);

// Sets [Overlay] ClickThrough in the file for the clock's next start, as a
// save of the preferences read from it with that one value changed would.
std::string SaveClickThrough(const std::string& path, bool clickThrough);
