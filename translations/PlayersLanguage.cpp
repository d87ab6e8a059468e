/*
 * Settles one language at startup and loads its texts from the program's resources, then serves
 * core and Qt from the same translator. UsePlayersLanguage has to run first: it sets Language and
 * the hook core asks for texts, while InstallPlayersLanguage, which needs the application object,
 * only acts on that choice. "en" stands for having no translator, so a failed load ends there too.
 * The choice itself is made in ChooseLanguage, which gets its environment and its list of
 * languages as arguments.
 */
#include "PlayersLanguage.h"

#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace {

std::string Language = "en";
std::unique_ptr<QTranslator> ClockTexts;
std::unique_ptr<QTranslator> QtTexts;

// The texts handed to core live here for the program's life: core keeps
// views of some of them.
std::mutex TranslatedMutex;
// A std::map never moves its nodes, and no entry is erased or changed once filled, so pointers
// already handed out stay good while more texts come in.
std::map<std::string, std::string> Translated;

const char* TranslateWithQt(const char* context, const char* text, const char* disambiguation, int n) {
    if (!ClockTexts)
        return nullptr;
    const QString translated = ClockTexts->translate(context, text, disambiguation, n);
    if (translated.isEmpty())
        return nullptr;
    // The separator keeps neighbouring parts apart: "ab" with "c" and "a" with "bc" make different
    // keys. The number belongs to the key because plural forms differ by it. A null disambiguation
    // shares its key with an empty one.
    std::string key = std::string(context) + '\x1f' + (disambiguation ? disambiguation : "") + '\x1f' + text +
                      '\x1f' + std::to_string(n);
    const std::lock_guard<std::mutex> lock(TranslatedMutex);
    auto [at, made] = Translated.try_emplace(std::move(key));
    if (made)
        at->second = translated.toStdString();
    return at->second.c_str();
}

// For "de" this gives ":/translations/talvoran-clock_de.qm", the naming that TranslatedLanguages
// takes apart again.
std::string QmPath(const std::string& language) {
    return ":/translations/talvoran-clock_" + language + ".qm";
}

// "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR".
std::string LanguageOfLocale(std::string locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::replace(locale.begin(), locale.end(), '-', '_');
    return locale;
}

// The available language for a locale's name: "pt_BR" itself, "de_AT" as
// "de", "en_GB" as English; nullopt for one the clock has no texts for.
std::optional<std::string> Match(const std::string& wanted, const std::vector<std::string>& available) {
    const std::string name = LanguageOfLocale(wanted);
    const std::string language = name.substr(0, name.find('_'));
    // Answered before the list is searched, since English needs no file there.
    if (language == "en")
        return std::string("en");
    for (const std::string& candidate : available)
        if (candidate == name)
            return candidate;
    for (const std::string& candidate : available)
        if (candidate == language)
            return candidate;
    // "pt" alone: the one variant the clock has of it.
    for (const std::string& candidate : available)
        if (candidate.substr(0, candidate.find('_')) == language)
            return candidate;
    return std::nullopt;
}

} // namespace

std::vector<std::string> TranslatedLanguages() {
    std::vector<std::string> languages;
    for (const QString& file : QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("*.qm")})) {
        // "talvoran-clock_pt_BR.qm" loses its last three characters, then its prefix, and leaves
        // "pt_BR". Each .qm file in that folder must follow this naming.
        const QString name = file.chopped(3).mid(QStringLiteral("talvoran-clock_").size());
        languages.push_back(name.toStdString());
    }
    return languages;
}

std::string ChooseLanguage(const std::optional<std::string>& setting,
                           const std::function<std::optional<std::string>(const char*)>& environment,
                           const std::vector<std::string>& available, std::ostream& err) {
    // A setting that is not empty decides alone: known or not, the locale is no longer asked.
    if (setting && !setting->empty()) {
        if (const std::optional<std::string> chosen = Match(*setting, available))
            return *chosen;
        err << "TalvoranClock: the clock has no texts in the language " << *setting
            << " ([Display] Language=); they are in English\n";
        return "en";
    }
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::optional<std::string> value = environment(variable); value && !value->empty()) {
            locale = *value;
            break;
        }
    // The prefix test catches "C.UTF-8". Returning here keeps LANGUAGE from being read at all.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
        return "en";
    std::vector<std::string> wanted;
    if (const std::optional<std::string> list = environment("LANGUAGE"))
        for (std::size_t start = 0; start <= list->size();) {
            // Without a further colon the end is the list's size, and the next start lies past it,
            // which ends the loop. "de::fr" gives "de" and "fr"; the empty entry between them is
            // skipped.
            const std::size_t end = std::min(list->find(':', start), list->size());
            if (end > start)
                wanted.push_back(list->substr(start, end - start));
            start = end + 1;
        }
    // The locale comes last, so it counts only when no entry of LANGUAGE matches. An "en" in that
    // list ends the search as well: "en:de" gives English.
    wanted.push_back(locale);
    for (const std::string& name : wanted)
        if (const std::optional<std::string> chosen = Match(name, available))
            return *chosen;
    return "en";
}

void UsePlayersLanguage(const std::optional<std::string>& setting, std::ostream& err) {
    const auto environment = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    Language = ChooseLanguage(setting, environment, TranslatedLanguages(), err);
    if (Language == "en")
        return;
    ClockTexts = std::make_unique<QTranslator>();
    if (!ClockTexts->load(QString::fromStdString(QmPath(Language)))) {
        ClockTexts.reset();
        Language = "en";
        return;
    }
    // Set only after a successful load, so the hook is not installed for English.
    SetTranslateHook(TranslateWithQt);
}

void InstallPlayersLanguage() {
    const QLocale system = QLocale::system();
    if (Language == "en") {
        // An English system keeps its own locale, so en_GB formats survive; with any other system
        // language the default becomes en_US, to go with the English texts.
        QLocale::setDefault(system.language() == QLocale::English
                                ? system
                                : QLocale(QLocale::English, QLocale::UnitedStates));
        return;
    }
    QLocale::setDefault(QLocale(QString::fromStdString(Language)));
    // The application does not take ownership; ClockTexts must stay alive while it is installed.
    if (ClockTexts)
        QCoreApplication::installTranslator(ClockTexts.get());
    // Qt's own texts are optional: without a qtbase file for the language they stay untranslated,
    // and the clock's texts are not affected.
    QtTexts = std::make_unique<QTranslator>();
    if (QtTexts->load(QLocale(QString::fromStdString(Language)), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(QtTexts.get());
    else
        QtTexts.reset();
}

const std::string& PlayersLanguage() {
    return Language;
}
