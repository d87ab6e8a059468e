#pragma once

// Where the clock meets the world outside it, all in one place: the local
// time it reads, where its settings file lives, the sounds it plays, the
// notifications it sends, whether the system clock is synchronised, the
// answers of its two dialogs and the desktop's cascade for new windows. The
// program runs with the real ones. A test puts its own in place with a
// ScopedSeams, and the previous ones come back when the guard goes; the
// handlers never ask which ones they have.

#include "ClockPreferences.h"
#include "ClockState.h"
#include "ClockSynchronization.h"
#include "DesktopNotifications.h"
#include "Dialogs.h"
#include "LocalTime.h"
#include "SettingsLocation.h"
#include "SpeechEngine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// How a sound of the clock is played. Each goes through the sound player
// without waiting; only AlarmOverReminder stops a sound still playing or a
// warning still being said, the others are dropped while one is under way.
enum class ClockSound {
    Alarm,             // an alarm at its start, or the alarms panel's ▶
    AlarmOverReminder, // an alarm whose reminder is still sounding
    Reminder,          // a reminder ahead of an alarm
};

// A warning said aloud, and the sound played instead when it cannot be (an
// empty path: the desktop's alert sound). It keeps the rules of its sound:
// dropped while another sound or speech of the clock is under way, unless it
// is an alarm over its reminder, which ends that first.
struct SpokenWarning {
    std::string Text;
    SpeechStyle Style;
    std::string FallbackSound;
    ClockSound How = ClockSound::Alarm;
};

// How the warnings are said, from the preferences' whole numbers.
SpeechStyle SpeechStyleOf(const SpeechPreferences& Speech);

struct Seams {
    LocalTimeSource LocalTime;
    // Where the settings file is read and saved: beside the executable, or in
    // the user's folder when the executable's is not theirs.
    std::function<SettingsPaths()> SettingsFiles;
    std::function<void(const std::string& Path, ClockSound How)> PlaySound;
    // Whether a sound of the clock is still playing, or a warning being said.
    std::function<bool()> SoundPlaying;
    std::function<void(const SpokenWarning& Warning)> Speak;
    // The voices the desktop's speech has, or why it has none; answered
    // later, in the user-interface thread.
    std::function<void(
        std::function<void(const std::vector<std::string>& Voices, const std::string& Problem)>)>
        AskVoices;
    std::function<void(const DesktopNotification& Notification)> Notify;
    // Whether the system says its clock is synchronised; none when it does
    // not say. Never waits.
    std::function<std::optional<bool>()> ClockSynchronized;
    TColorDialog::Runner AskColor;
    TOpenDialog::Runner AskFile;
    // A first start's search for the game's sounds: fills the state's sound
    // slots and gives the Wine prefix they were found in. The real one
    // searches the Wine prefixes of the home folder.
    std::function<std::optional<std::string>(ClockState& State)> SearchGameSounds;
};

// The real ones: the wall clock, the executable's settings paths, the
// program's sound player, the desktop's notification service, the system's
// time service and Qt's dialogs.
Seams RealSeams();

// The ones in place now.
const Seams& CurrentSeams();

// Puts a test's seams in place for the guard's lifetime; one left empty keeps
// the one in place before. The cascade of new windows starts again at its first place
// when the guard comes and when it goes, so each test places windows alike.
class ScopedSeams {
public:
    explicit ScopedSeams(Seams replacement);
    ~ScopedSeams();
    ScopedSeams(const ScopedSeams&) = delete;
    ScopedSeams& operator=(const ScopedSeams&) = delete;

private:
    Seams previous_;
    std::unique_ptr<ScopedLocalTimeSource> localTime_;
    std::unique_ptr<ScopedSettingsFiles> settingsFiles_;
    std::unique_ptr<ScopedNotifications> notify_;
    std::unique_ptr<ScopedClockSynchronization> synchronized_;
    TColorDialog::Runner colorRunner_;
    TOpenDialog::Runner fileRunner_;
};
