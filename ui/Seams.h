#pragma once

// Where the clock window meets the world outside it: the sounds and warnings
// it gives (ClockVoice), the speech's voices and a first start's search for
// the game's sounds, and, for a test to replace in one guard, the seams the
// lower layers keep of their own (the local time, the settings files, the
// notifications, the system clock's synchronisation and the two dialogs).
// The program runs with the real ones. A test puts its own in place with a
// ScopedSeams, and the previous ones come back when the guard goes; the
// handlers never ask which ones they have.

#include "ClockPreferences.h"
#include "ClockState.h"
#include "ClockSynchronization.h"
#include "ClockTrayIcon.h"
#include "ClockVoice.h"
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
    // The clock's icon in the desktop's tray. The real one reaches the
    // session bus and the display's tray; none is a clock without one.
    std::function<std::unique_ptr<ClockTrayIcon>(ClockTrayIcon::Hooks Hooks)> MakeTrayIcon;
};

// The real ones: the wall clock, the executable's settings paths, the
// program's sound player, the desktop's notification service, the system's
// time service, Qt's dialogs and the desktop's tray.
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
