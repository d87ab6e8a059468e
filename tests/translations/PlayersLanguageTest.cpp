/*
 * Checks how the clock picks its language and how its texts then come out. The first test runs a
 * table of settings and locale variables through ChooseLanguage, with the environment and the
 * message stream passed in, so each row stands by itself. The second puts German in place for real
 * through UsePlayersLanguage and reads texts back with translate, so it has to remove the hook at
 * its end.
 */
#include "PlayersLanguage.h"

#include "Translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

// English is not listed, yet rows expect "en": it is the result when nothing matches and also a
// choice that can win, as "en_GB:de" does over German.
const std::vector<std::string> Available = {"de", "es", "fr", "pl", "pt_BR"};

struct LanguageCase {
    const char* name;
    std::map<std::string, std::string> environment;
    // Both no value and an empty string leave the choice to the locale.
    std::optional<std::string> setting;
    const char* expected;
    // Whether a message is expected on the error stream; a locale without texts falls back to
    // English silently, an unknown setting does not.
    bool told;
};

TEST(PlayersLanguage, FollowsTheSettingThenTheLocaleAsGettextDoes) {
    // In "xx:es:de", for example, xx is not in Available, so es is taken and de is not reached,
    // nor is LANG's German.
    const LanguageCase cases[] = {
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, std::nullopt, "de", false},
        {"LC_ALL before LANG",
         {{"LC_ALL", "pl_PL.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         std::nullopt,
         "pl",
         false},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, std::nullopt, "fr", false},
        {"LANGUAGE list first, unknown skipped",
         {{"LANGUAGE", "xx:es:de"}, {"LANG", "de_DE.UTF-8"}},
         std::nullopt,
         "es",
         false},
        {"LANGUAGE ignored under the C locale",
         {{"LANGUAGE", "de"}, {"LANG", "C"}},
         std::nullopt,
         "en",
         false},
        {"English in LANGUAGE wins",
         {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE"}},
         std::nullopt,
         "en",
         false},
        {"a region's variant", {{"LANG", "pt_BR.UTF-8"}}, std::nullopt, "pt_BR", false},
        {"another region of a language", {{"LANG", "de_AT@euro"}}, std::nullopt, "de", false},
        {"pt alone finds the variant", {{"LANG", "pt_PT.UTF-8"}}, std::nullopt, "pt_BR", false},
        {"no locale", {}, std::nullopt, "en", false},
        {"a language without texts", {{"LANG", "ja_JP.UTF-8"}}, std::nullopt, "en", false},
        {"the setting overrides the locale", {{"LANG", "de_DE.UTF-8"}}, std::string("fr"), "fr", false},
        {"setting en", {{"LANG", "de_DE.UTF-8"}}, std::string("en"), "en", false},
        {"setting pt-BR", {}, std::string("pt-BR"), "pt_BR", false},
        {"empty setting: the locale", {{"LANG", "pl_PL"}}, std::string(""), "pl", false},
        {"unknown setting: English, told", {{"LANG", "de_DE.UTF-8"}}, std::string("klingon"), "en", true},
    };
    for (const LanguageCase& c : cases) {
        std::ostringstream err;
        // A variable missing from the row comes back as no value, not as an empty string.
        const auto environment = [&c](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        EXPECT_EQ(ChooseLanguage(c.setting, environment, Available, err), c.expected) << c.name;
        const std::string told = err.str();
        EXPECT_EQ(!told.empty(), c.told) << c.name << ": " << told;
        if (c.told) {
            // The message must be one line, ended by its newline.
            EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << c.name;
        }
    }
}

TEST(PlayersLanguage, GermanTextsReachCoreAndEnglishStaysByteForByte) {
    // Before a language is chosen, the count still replaces %n, and "(s)" resolves to the singular
    // for 1.
    EXPECT_EQ(translate("Countdown", "+%n more", nullptr, 3), "+3 more");
    EXPECT_EQ(translate("Speech", "%n minute(s)", nullptr, 1), "1 minute");
    std::ostringstream err;
    UsePlayersLanguage(std::string("de"), err);
    // Stops here on failure, since the German texts below depend on it.
    ASSERT_EQ(PlayersLanguage(), "de");
    EXPECT_EQ(translate("Speech", "%n minute(s)", nullptr, 1), "1 Minute");
    EXPECT_EQ(translate("Speech", "%n minute(s)", nullptr, 2), "2 Minuten");
    EXPECT_EQ(translate("Countdown", "No alarm is switched on"), "Kein Alarm ist eingeschaltet");
    {
        // English holds while this object lives, so the braces limit it to one check.
        const UntranslatedTexts english;
        EXPECT_EQ(translate("Countdown", "No alarm is switched on"), "No alarm is switched on");
    }
    // A text with no translation comes back as its English source.
    EXPECT_EQ(translate("Countdown", "A text the clock does not have"), "A text the clock does not have");
    SetTranslateHook(nullptr);
}

} // namespace
