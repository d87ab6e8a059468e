#pragma once

// The language of the clock's texts: the player's choice in [Display]
// Language=, else the desktop's locale, English when neither names one the
// clock has.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The languages the clock carries texts for, besides English: "de", "pt_BR"...
std::vector<std::string> TranslatedLanguages();

// The language for a setting (empty or absent: none) and the locale
// variables, read as gettext reads them: the list in LANGUAGE first, then
// the first set of LC_ALL, LC_MESSAGES and LANG; a "C" or "POSIX" locale is
// English whatever LANGUAGE says. "en" for English. An unknown setting is
// told on err in one line and gives English.
std::string ChooseLanguage(const std::optional<std::string>& setting,
                           const std::function<std::optional<std::string>(const char*)>& environment,
                           const std::vector<std::string>& available, std::ostream& err);

// Chooses from the process's environment and loads the texts for the
// language: the clock's own texts go through it from now on (the command
// line's included); an English one loads nothing.
void UsePlayersLanguage(const std::optional<std::string>& setting, std::ostream& err);

// Once the application exists: Qt's texts and tr() follow the same language,
// and the language's locale becomes the default one (the speech takes its
// voice from it; game times keep the clock's own 12/24-hour rule).
void InstallPlayersLanguage();

// The language in use: "en" until UsePlayersLanguage chose another.
const std::string& PlayersLanguage();
