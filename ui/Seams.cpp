#include "Seams.h"

#include "FirstStartSearch.h"
#include "Forms.h"
#include "SettingsFile.h"
#include "Speech.h"

#include <utility>

namespace {

// The seams in place that the window reads itself. Those of the lower
// layers (the local time, the settings files, the two dialogs) are theirs:
// these read through to them.
Seams& Installed() {
    static Seams seams = [] {
        Seams real = RealSeams();
        real.LocalTime = [] {
            SYSTEMTIME now{};
            GetLocalTime(&now);
            return now;
        };
        real.SettingsFiles = ClockSettingsFiles;
        return real;
    }();
    return seams;
}

void Install(Seams seams) {
    RestartDefaultPlacements();
    Installed() = std::move(seams);
}

// Calls keep(seam, inPlace) for every seam. The bindings name each field of
// Seams: one added there and not here stops the build.
template <class Keep> void ForEachSeam(Seams& seams, const Seams& inPlace, Keep keep) {
    auto& [time, files, play, playing, speak, voices, notify, synchronized, color, file, search, tray] =
        seams;
    const auto& [timeInPlace, filesInPlace, playInPlace, playingInPlace, speakInPlace, voicesInPlace,
                 notifyInPlace, synchronizedInPlace, colorInPlace, fileInPlace, searchInPlace, trayInPlace] =
        inPlace;
    keep(time, timeInPlace);
    keep(files, filesInPlace);
    keep(play, playInPlace);
    keep(playing, playingInPlace);
    keep(speak, speakInPlace);
    keep(voices, voicesInPlace);
    keep(notify, notifyInPlace);
    keep(synchronized, synchronizedInPlace);
    keep(color, colorInPlace);
    keep(file, fileInPlace);
    keep(search, searchInPlace);
    keep(tray, trayInPlace);
}

} // namespace

Seams RealSeams() {
    Seams real;
    real.LocalTime = ReadWallClock;
    real.SettingsFiles = [] { return SettingsPathsFor(RunningExecutablePath(), SettingsFileName); };
    // The program has one voice: a failure of speech is told once however
    // often the real seams are asked for. A test makes a ClockVoice of its own.
    static ClockVoice voice;
    real.PlaySound = [](const std::string& path, ClockSound how) { voice.Play(path, how); };
    real.SoundPlaying = [] { return voice.UnderWay(); };
    real.Speak = [](const SpokenWarning& warning) { voice.Say(warning); };
    real.AskVoices = AskSpeechVoices;
    real.Notify = NotifyDesktop;
    real.ClockSynchronized = SystemClockSynchronized;
    real.SearchGameSounds = SearchGameSoundsInPrefixes;
    real.AskColor = TColorDialog::RunQtDialog;
    real.AskFile = TOpenDialog::RunQtDialog;
    real.MakeTrayIcon = [](ClockTrayIcon::Hooks hooks) {
        return std::make_unique<ClockTrayIcon>(std::move(hooks));
    };
    return real;
}

const Seams& CurrentSeams() {
    return Installed();
}

ScopedSeams::ScopedSeams(Seams replacement) : previous_(Installed()) {
    // The lower layers' own seams get their own guards.
    if (replacement.LocalTime)
        localTime_ = std::make_unique<ScopedLocalTimeSource>(std::exchange(replacement.LocalTime, {}));
    if (replacement.SettingsFiles)
        settingsFiles_ = std::make_unique<ScopedSettingsFiles>(std::exchange(replacement.SettingsFiles, {}));
    if (replacement.Notify)
        notify_ = std::make_unique<ScopedNotifications>(std::exchange(replacement.Notify, {}));
    if (replacement.ClockSynchronized)
        synchronized_ =
            std::make_unique<ScopedClockSynchronization>(std::exchange(replacement.ClockSynchronized, {}));
    if (replacement.AskColor)
        colorRunner_ = TColorDialog::SetRunner(std::exchange(replacement.AskColor, {}));
    if (replacement.AskFile)
        fileRunner_ = TOpenDialog::SetRunner(std::exchange(replacement.AskFile, {}));
    ForEachSeam(replacement, previous_, [](auto& seam, const auto& inPlace) {
        if (!seam)
            seam = inPlace;
    });
    Install(std::move(replacement));
}

ScopedSeams::~ScopedSeams() {
    if (colorRunner_)
        TColorDialog::SetRunner(std::move(colorRunner_));
    if (fileRunner_)
        TOpenDialog::SetRunner(std::move(fileRunner_));
    Install(std::move(previous_));
}
