#include "Seams.h"

#include "ClockSynchronization.h"
#include "DosPath.h"
#include "Forms.h"
#include "LogCategories.h"
#include "PlaySound.h"
#include "PrefixSearch.h"
#include "SettingsFile.h"
#include "Speech.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// An alarm takes over from its reminder whether that is played or said.
void PlayWithSoundPlayer(const std::string& path, ClockSound how) {
    if (how == ClockSound::AlarmOverReminder)
        StopSpeech();
    const DWORD stop = how == ClockSound::AlarmOverReminder ? 0 : SND_NOSTOP;
    PlaySoundA(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC | stop);
}

bool SoundOrSpeechUnderWay() {
    return SoundIsPlaying() || SpeechUnderWay();
}

// Said once for each reason: a desktop without speech would otherwise say the
// same at every alarm.
void WarnSpeechFailed(const std::string& reason) {
    static std::vector<std::string> said;
    if (std::find(said.begin(), said.end(), reason) != said.end()) {
        qCDebug(lcSound).noquote() << "Could not speak:" << QString::fromStdString(reason);
        return;
    }
    said.push_back(reason);
    qCWarning(lcSound).noquote() << "Could not speak (" + QString::fromStdString(reason) +
                                        "): the sound plays instead";
}

void SpeakWithDesktopSpeech(const SpokenWarning& warning) {
    if (warning.How == ClockSound::AlarmOverReminder) {
        StopSpeech();
        StopSound();
    } else if (SoundOrSpeechUnderWay())
        return;
    SayAloud(warning.Text, warning.Style,
             [fallback = warning.FallbackSound, how = warning.How](const std::string& reason) {
                 WarnSpeechFailed(reason);
                 PlayWithSoundPlayer(fallback, how);
             });
}

// A first start looks for the game in every Wine prefix where players keep
// it and remembers the one it was found in, so that the DOS paths it stores
// keep working whatever $WINEPREFIX says at later starts.
std::optional<std::string> SearchGamePrefixes(ClockState& state) {
    const char* variable = std::getenv("WINEPREFIX");
    const std::optional<std::string> named = variable ? std::optional<std::string>(variable) : std::nullopt;
    // The candidates come as they are found; those seen are named if none has the game.
    std::vector<PrefixCandidate> candidates;
    const PrefixSearch search = LocateGameSoundsInPrefixes(state, [&](const PrefixVisitor& visit) {
        ForEachCandidatePrefix(HomeDirectory(), named, [&](const PrefixCandidate& candidate) {
            candidates.push_back(candidate);
            return visit(candidate);
        });
    });
    for (const SkippedPrefix& skipped : search.Skipped)
        qCWarning(lcSounds).noquote()
            << "Skipped the Wine prefix" << QString::fromStdString(skipped.Prefix.Path)
            << "(" + QString::fromStdString(skipped.Prefix.Source) + "):"
            << QString::fromStdString(skipped.Reason);
    for (const PrefixCandidate& searched : search.Searched)
        qCDebug(lcSounds).noquote() << "Read the registry of the Wine prefix"
                                    << QString::fromStdString(searched.Path)
                                    << "(" + QString::fromStdString(searched.Source) + ")";
    if (!search.FoundIn) {
        // Said once, where a player who starts the clock from a terminal looks.
        QStringList searched;
        for (const PrefixCandidate& candidate : candidates)
            searched << QString::fromStdString(candidate.Path + " (" + candidate.Source + ")");
        qCWarning(lcSounds).noquote()
            << "The game's sounds are in none of the Wine prefixes searched (the launchers' folders of "
               "Lutris, "
               "Heroic, Bottles and Steam included): " +
                   searched.join(QStringLiteral(", ")) +
                   ". The alarms stay silent until a sound is chosen in the Alarms panel; "
                   "QT_LOGGING_RULES=\"talvoran.sounds.debug=true\" gives the details";
        return std::nullopt;
    }
    qCInfo(lcSounds).noquote() << "Found the game's sounds through the Wine prefix"
                               << QString::fromStdString(search.FoundIn->Path)
                               << "(" + QString::fromStdString(search.FoundIn->Source) + ")";
    return search.FoundIn->Path;
}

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
    auto& [time, files, play, playing, speak, voices, notify, synchronized, color, file, search] = seams;
    const auto& [timeInPlace, filesInPlace, playInPlace, playingInPlace, speakInPlace, voicesInPlace,
                 notifyInPlace, synchronizedInPlace, colorInPlace, fileInPlace, searchInPlace] = inPlace;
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
}

} // namespace

SpeechStyle SpeechStyleOf(const SpeechPreferences& Speech) {
    return {Speech.Voice, static_cast<double>(Speech.Rate) / FastestSpeechRate,
            static_cast<double>(Speech.Volume) / LoudestSpeech};
}

Seams RealSeams() {
    Seams real;
    real.LocalTime = ReadWallClock;
    real.SettingsFiles = [] { return SettingsPathsFor(RunningExecutablePath(), SettingsFileName); };
    real.PlaySound = PlayWithSoundPlayer;
    real.SoundPlaying = SoundOrSpeechUnderWay;
    real.Speak = SpeakWithDesktopSpeech;
    real.AskVoices = AskSpeechVoices;
    real.Notify = NotifyDesktop;
    real.ClockSynchronized = SystemClockSynchronized;
    real.SearchGameSounds = SearchGamePrefixes;
    real.AskColor = TColorDialog::RunQtDialog;
    real.AskFile = TOpenDialog::RunQtDialog;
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
