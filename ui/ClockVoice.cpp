/*
 * Sends sounds to PlaySoundA and warnings to SayAloud, whose failure callback hands the fallback
 * sound to the same player. Say drops a warning by asking UnderWay; a sound is dropped by the
 * player's flag.
 */
#include "ClockVoice.h"

#include "LogCategories.h"
#include "PlaySound.h"
#include "Speech.h"

#include <QString>

namespace {

// An alarm takes over from its reminder whether that is played or said.
void PlayWithSoundPlayer(const std::string& path, ClockSound how) {
    if (how == ClockSound::AlarmOverReminder)
        StopSpeech();
    // With SND_NOSTOP the player gives up while a sound plays; 0 lets the alarm cut it off.
    const DWORD stop = how == ClockSound::AlarmOverReminder ? 0 : SND_NOSTOP;
    PlaySoundA(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | stop);
}

void WarnSpeechFailed(ToldOnce& told, const std::string& reason) {
    if (!told.FirstTime(reason)) {
        qCDebug(lcSound).noquote() << "Could not speak:" << QString::fromStdString(reason);
        return;
    }
    qCWarning(lcSound).noquote() << "Could not speak (" + QString::fromStdString(reason) +
                                        "): the sound plays instead";
}

} // namespace

void ClockVoice::Play(const std::string& Path, ClockSound How) {
    PlayWithSoundPlayer(Path, How);
}

bool ClockVoice::UnderWay() const {
    return SoundIsPlaying() || SpeechUnderWay();
}

void ClockVoice::Say(const SpokenWarning& Warning) {
    if (Warning.How == ClockSound::AlarmOverReminder) {
        StopSpeech();
        StopSound();
    } else if (UnderWay())
        return;
    // Captures copies instead of this, so a late failure is still told and its fallback played
    // once the ClockVoice is gone.
    SayAloud(Warning.Text, Warning.Style,
             [told = speechFailures_, fallback = Warning.FallbackSound,
              how = Warning.How](const std::string& reason) {
                 WarnSpeechFailed(*told, reason);
                 PlayWithSoundPlayer(fallback, how);
             });
}

SpeechStyle SpeechStyleOf(const SpeechPreferences& Speech) {
    // Cast before dividing: a rate at half FastestSpeechRate gives 0.5, where whole-number
    // division would give 0.
    return {Speech.Voice, static_cast<double>(Speech.Rate) / FastestSpeechRate,
            static_cast<double>(Speech.Volume) / LoudestSpeech};
}
