#include "Seams.h"

#include "Forms.h"
#include "PlaySound.h"
#include "SettingsFile.h"

#include <utility>

namespace {

void PlayWithSoundPlayer(const std::string& path, ClockSound how) {
    const DWORD stop = how == ClockSound::AlarmOverReminder ? 0 : SND_NOSTOP;
    PlaySoundA(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | stop);
}

void SendToDesktop(const DesktopNotification& notification) {
    // Made at the first notification; it lives as long as the program.
    static DesktopNotifier* notifier = new DesktopNotifier("Talvoran Clock", "talvoran-clock");
    notifier->Notify(notification);
}

SettingsPaths SettingsFilesOfExecutable() {
    return SettingsPathsFor(RunningExecutablePath(), SettingsFileName);
}

Seams& Installed() {
    static Seams seams = RealSeams();
    return seams;
}

void Install(Seams seams) {
    SetLocalTimeSource(seams.LocalTime);
    TColorDialog::SetRunner(seams.AskColor);
    TOpenDialog::SetRunner(seams.AskFile);
    RestartDefaultPlacements();
    Installed() = std::move(seams);
}

template <class Function> void KeepWhenEmpty(Function& seam, const Function& inPlace) {
    if (!seam)
        seam = inPlace;
}

} // namespace

Seams RealSeams() {
    Seams real;
    real.LocalTime = ReadWallClock;
    real.SettingsFiles = SettingsFilesOfExecutable;
    real.PlaySound = PlayWithSoundPlayer;
    real.SoundPlaying = SoundIsPlaying;
    real.Notify = SendToDesktop;
    real.AskColor = TColorDialog::RunQtDialog;
    real.AskFile = TOpenDialog::RunQtDialog;
    return real;
}

const Seams& CurrentSeams() {
    return Installed();
}

ScopedSeams::ScopedSeams(Seams replacement) : previous_(Installed()) {
    KeepWhenEmpty(replacement.LocalTime, previous_.LocalTime);
    KeepWhenEmpty(replacement.SettingsFiles, previous_.SettingsFiles);
    KeepWhenEmpty(replacement.PlaySound, previous_.PlaySound);
    KeepWhenEmpty(replacement.SoundPlaying, previous_.SoundPlaying);
    KeepWhenEmpty(replacement.Notify, previous_.Notify);
    KeepWhenEmpty(replacement.AskColor, previous_.AskColor);
    KeepWhenEmpty(replacement.AskFile, previous_.AskFile);
    KeepWhenEmpty(replacement.SearchGameSounds, previous_.SearchGameSounds);
    Install(std::move(replacement));
}

ScopedSeams::~ScopedSeams() {
    Install(std::move(previous_));
}
