#include "FirstStartSearch.h"

#include "Translation.h"

#include "DosPath.h"
#include "LogCategories.h"
#include "PrefixSearch.h"

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <vector>

// A first start looks for the game in every Wine prefix where players keep
// it and remembers the one it was found in, so that the DOS paths it stores
// keep working whatever $WINEPREFIX says at later starts.
std::optional<std::string> SearchGameSoundsInPrefixes(ClockState& state) {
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
            << QString::fromStdString(FillIn(translate("Clock", "Skipped the Wine prefix %1 (%2): %3"),
                                             {skipped.Prefix.Path, skipped.Prefix.Source, skipped.Reason}));
    for (const PrefixCandidate& searched : search.Searched)
        qCDebug(lcSounds).noquote() << "Read the registry of the Wine prefix"
                                    << QString::fromStdString(searched.Path)
                                    << "(" + QString::fromStdString(searched.Source) + ")";
    if (!search.FoundIn) {
        // Said once, where a player who starts the clock from a terminal looks.
        QStringList searched;
        for (const PrefixCandidate& candidate : candidates)
            searched << QString::fromStdString(candidate.Path + " (" + candidate.Source + ")");
        qCWarning(lcSounds).noquote() << QString::fromStdString(FillIn(
            translate("Clock", "The game's sounds are in none of the Wine prefixes searched (the launchers' "
                               "folders of Lutris, Heroic, Bottles and Steam included): %1. The alarms stay "
                               "silent until a sound is chosen in the Alarms panel; "
                               "QT_LOGGING_RULES=\"talvoran.sounds.debug=true\" gives the details"),
            {searched.join(QStringLiteral(", ")).toStdString()}));
        return std::nullopt;
    }
    qCInfo(lcSounds).noquote() << "Found the game's sounds through the Wine prefix"
                               << QString::fromStdString(search.FoundIn->Path)
                               << "(" + QString::fromStdString(search.FoundIn->Source) + ")";
    return search.FoundIn->Path;
}
