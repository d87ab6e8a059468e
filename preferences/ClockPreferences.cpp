/*
 * Loads the clock's preferences from an INI text and writes changed ones back. Loading does not
 * fail: a missing or unusable file gives the defaults, and a checked value that does not fit is
 * replaced by its default with a warning. Saving takes two sets, the one loaded earlier and the
 * current one, reads the file again and sets just the keys whose values differ between the two.
 * The caller must therefore keep the loaded set unchanged until it saves. Two small loaders fetch
 * the display scale or the language alone and log nothing.
 */
#include "ClockPreferences.h"

#include "IniText.h"
#include "LogCategories.h"
#include "RegularFile.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace {

// The preferences are a few lines. A file far larger is none the clock
// wrote: it is read as absent, and left alone rather than written over.
constexpr std::size_t LargestPreferencesBytes = 1024 * 1024;

// Loading and saving share these names. Renaming one makes the clock overlook the value that users
// already have under the old name. "Reminders" is both a group and, inside the Speech group, a
// key.
constexpr std::string_view RemindersGroup = "Reminders";
constexpr std::string_view SoundKey = "Sound";
constexpr std::string_view WineGroup = "Wine";
constexpr std::string_view PrefixKey = "Prefix";
constexpr std::string_view NotificationsGroup = "Notifications";
constexpr std::string_view EnabledKey = "Enabled";
constexpr std::string_view UrgencyKey = "Urgency";
constexpr std::string_view DisplayGroup = "Display";
constexpr std::string_view ScaleKey = "Scale";
constexpr std::string_view LanguageKey = "Language";
constexpr std::string_view OverFullScreenKey = "OverFullScreen";
constexpr std::string_view AnnounceGameTimeKey = "AnnounceGameTime";
constexpr std::string_view SoundGroup = "Sound";
constexpr std::string_view MuteKey = "Mute";
constexpr std::string_view SpeechGroup = "Speech";
constexpr std::string_view SpeechRemindersKey = "Reminders";
constexpr std::string_view VoiceKey = "Voice";
constexpr std::string_view RateKey = "Rate";
constexpr std::string_view VolumeKey = "Volume";
constexpr std::string_view OverlayGroup = "Overlay";
constexpr std::string_view OpacityKey = "Opacity";
constexpr std::string_view ClickThroughKey = "ClickThrough";
constexpr std::string_view LockedKey = "Locked";
constexpr std::string_view TrayGroup = "Tray";
constexpr std::string_view IconKey = "Icon";
constexpr std::string_view ClockHiddenKey = "ClockHidden";

// The order must match the values of NotificationUrgency: ReadUrgency turns an index into the
// enum, and SavePreferences turns the enum into an index.
const char* const UrgencyNames[] = {"low", "normal", "critical"};

// The size is passed along because a string_view need not end in a null character.
QString Shown(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Trims blanks and tabs at both ends and lowers A to Z, so " True " compares equal to "true". Text
// of blanks alone becomes empty, which most readers below take as not set. Other letters stay as
// they are, whatever the locale.
std::string Lowered(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    std::string lowered(first == std::string_view::npos ? std::string_view()
                                                        : text.substr(first, last - first + 1));
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

// LoadPreferences reads with Warnings; LoadDisplayScale and LoadDisplayLanguage read the same file
// Quietly, so a fault in it is not logged again by them.
enum class Report { Warnings, Quietly };

// The preferences file as read: its text, and its path for the warnings.
struct PreferencesText {
    std::string Path;
    IniText Ini;

    std::optional<std::string> Value(std::string_view group, std::string_view key) const {
        return Ini.Value(group, key);
    }
};

// Every value the clock cannot use is reported in the same words: the file,
// the key and its value, what it may be, and what counts instead:
//   .../TalvoranClock.ini: [Display] Scale=7 is not 1, 1.25, 1.5, 2 or 3; using the desktop's scale
void WarnOfValue(const PreferencesText& file, std::string_view group, std::string_view key,
                 const QString& allowed, const QString& instead) {
    // The texts go in through a single arg call, which does not search inserted text for markers,
    // so a value that itself contains %1 is shown as it stands.
    qCWarning(lcPreferences).noquote()
        << QCoreApplication::translate("Preferences", "%1: [%2] %3=%4 is not %5; using %6")
               .arg(Shown(file.Path), Shown(group), Shown(key), Shown(file.Value(group, key).value_or("")),
                    allowed, instead);
}

// The file's text, or none when it is missing or must be left alone; a file
// that is there but cannot be used is reported (once per reading).
std::optional<PreferencesText> ReadPreferencesFile(const std::string& path, Report report) {
    FileText file = ReadRegularFile(path, LargestPreferencesBytes);
    if (file.Bytes)
        return PreferencesText{path, IniText(*file.Bytes)};
    // A missing file is an ordinary case and passes without a word; other failures are logged.
    if (report == Report::Warnings && file.Error != FileReadError::Missing) {
        if (file.Error == FileReadError::TooLarge)
            qCWarning(lcPreferences).noquote()
                << QCoreApplication::translate("Preferences",
                                               "Ignored %1 (larger than 1 MiB): the clock uses its default "
                                               "preferences and leaves the file as it is")
                       .arg(Shown(path));
        else
            qCWarning(lcPreferences).noquote()
                << QCoreApplication::translate("Preferences", "Ignored %1 (%2)")
                       .arg(Shown(path), QString(Described(file.Error)));
    }
    return std::nullopt;
}

// The seconds of warning before one alarm, 0 for none. An absent key gives 0 quietly, but a key
// that is there with nothing after it is reported, unlike in ReadSwitch and ReadWholeNumber.
std::int32_t ReadLead(const PreferencesText& file, AlarmSlot slot) {
    const std::optional<std::string> value = file.Value(RemindersGroup, ReminderKey(slot));
    if (!value)
        return 0;
    const std::string text = Lowered(*value);
    int seconds = 0;
    // from_chars stops at the first character that does not fit, so the end is checked too: "30s"
    // yields 30 but stops at the s, and is refused rather than taken as 30.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size() &&
        IsValidReminderLead(slot, seconds))
        return seconds;
    // The limit itself is not allowed, hence the 1 taken off: a limit of 3600 is told as "from 0
    // to 3599".
    WarnOfValue(file, RemindersGroup, ReminderKey(slot),
                QCoreApplication::translate("Preferences", "a whole number from 0 to %1")
                    .arg(ReminderLeadLimit(slot) - 1),
                QCoreApplication::translate("Preferences", "0 (no reminder)"));
    return 0;
}

// An absent key and a blank value both give the default without a warning. Words such as "yes" or
// "1" are reported and give the default as well.
bool ReadSwitch(const PreferencesText& file, std::string_view group, std::string_view key,
                bool byDefault = false) {
    const std::optional<std::string> value = file.Value(group, key);
    const std::string text = Lowered(value.value_or(""));
    if (text.empty())
        return byDefault;
    if (text == "false")
        return false;
    if (text == "true")
        return true;
    WarnOfValue(file, group, key, QCoreApplication::translate("Preferences", "true or false"),
                byDefault ? QStringLiteral("true") : QStringLiteral("false"));
    return byDefault;
}

// On unless the file says false; a word that is neither true nor false is reported and leaves it
// on.
bool ReadOverFullScreen(const PreferencesText& file) {
    const std::string text = Lowered(file.Value(DisplayGroup, OverFullScreenKey).value_or(""));
    if (text.empty() || text == "true")
        return true;
    if (text == "false")
        return false;
    WarnOfValue(file, DisplayGroup, OverFullScreenKey,
                QCoreApplication::translate("Preferences", "true or false"), QStringLiteral("true"));
    return true;
}

// A whole number from lowest to highest, else the default with a warning.
int ReadWholeNumber(const PreferencesText& file, std::string_view group, std::string_view key, int lowest,
                    int highest, int byDefault) {
    const std::optional<std::string> value = file.Value(group, key);
    const std::string text = Lowered(value.value_or(""));
    if (text.empty())
        return byDefault;
    int number = 0;
    // from_chars takes a minus but not a plus, so a leading plus is stepped over: "+3" reads as 3.
    // Looking at text[0] relies on the check for empty text above.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), number);
    // A number too large for an int sets error and is refused, not wrapped round. "5.5" stops at
    // the point and is refused too. Both bounds are allowed values.
    if (error == std::errc() && end == text.data() + text.size() && number >= lowest && number <= highest)
        return number;
    WarnOfValue(
        file, group, key,
        QCoreApplication::translate("Preferences", "a whole number from %1 to %2").arg(lowest).arg(highest),
        QString::number(byDefault));
    return byDefault;
}

// The alarm switches use the same key names as the lead times, but in the Speech group. A file
// without that group gives no spoken warnings, rate 0 and full volume.
SpeechPreferences ReadSpeech(const PreferencesText& file) {
    SpeechPreferences speech;
    for (AlarmSlot slot : AllAlarmSlots)
        speech.Alarms[static_cast<std::size_t>(slot)] = ReadSwitch(file, SpeechGroup, ReminderKey(slot));
    speech.Reminders = ReadSwitch(file, SpeechGroup, SpeechRemindersKey);
    // Taken as written, without Lowered: the reminders panel looks the name up among the voices by
    // exact comparison. Empty stands for the desktop's voice.
    speech.Voice = file.Value(SpeechGroup, VoiceKey).value_or("");
    speech.Rate = ReadWholeNumber(file, SpeechGroup, RateKey, -FastestSpeechRate, FastestSpeechRate, 0);
    speech.Volume = ReadWholeNumber(file, SpeechGroup, VolumeKey, 0, LoudestSpeech, LoudestSpeech);
    return speech;
}

// Without its keys the overlay is opaque, takes clicks and is not locked.
OverlayPreferences ReadOverlay(const PreferencesText& file) {
    OverlayPreferences overlay;
    overlay.Opacity = ReadWholeNumber(file, OverlayGroup, OpacityKey, MostSeeThrough, Opaque, Opaque);
    overlay.ClickThrough = ReadSwitch(file, OverlayGroup, ClickThroughKey);
    overlay.Locked = ReadSwitch(file, OverlayGroup, LockedKey);
    return overlay;
}

NotificationUrgency ReadUrgency(const PreferencesText& file) {
    const std::optional<std::string> value = file.Value(NotificationsGroup, UrgencyKey);
    const std::string text = Lowered(value.value_or(""));
    // The index doubles as the enum's value. Empty text matches no name, so it falls through to
    // Critical without a warning.
    for (int level = 0; level < 3; ++level)
        if (text == UrgencyNames[level])
            return static_cast<NotificationUrgency>(level);
    if (!text.empty())
        WarnOfValue(file, NotificationsGroup, UrgencyKey,
                    QCoreApplication::translate("Preferences", "low, normal or critical"),
                    QStringLiteral("critical"));
    return NotificationUrgency::Critical;
}

// None means the desktop's own scale, whether the value is absent, blank or not allowed.
std::optional<double> ReadScale(const PreferencesText& file, Report report) {
    const std::string text = Lowered(file.Value(DisplayGroup, ScaleKey).value_or(""));
    if (text.empty())
        return std::nullopt;
    bool number = false;
    // This conversion uses the C locale, so the decimal sign is a point whatever the desktop's
    // language: "1,25" is refused.
    const double scale = QString::fromStdString(text).toDouble(&number);
    // Exact comparison works because the allowed scales have exact binary forms. "1.250" passes as
    // 1.25, while 1.3 is not rounded to a neighbour.
    for (double allowed : DisplayScales)
        if (number && scale == allowed)
            return scale;
    if (report == Report::Warnings)
        WarnOfValue(file, DisplayGroup, ScaleKey,
                    QCoreApplication::translate("Preferences", "1, 1.25, 1.5, 2 or 3"),
                    QCoreApplication::translate("Preferences", "the desktop's scale"));
    return std::nullopt;
}

const char* SwitchText(bool on) {
    return on ? "true" : "false";
}

} // namespace

// The folder keeps its slash: "/a/b/clock.cfg" gives "/a/b/" and then the file name. A path
// without a slash gives the bare name, which is relative to the working directory.
std::string PreferencesPathBeside(const std::string& configPath) {
    const std::size_t separator = configPath.rfind('/');
    const std::string folder =
        separator == std::string::npos ? std::string() : configPath.substr(0, separator + 1);
    return folder + std::string(PreferencesFileName);
}

// These names serve as keys in both the Reminders and the Speech group, so a change here moves two
// settings per alarm. The views point at literals and stay valid for the whole run.
std::string_view ReminderKey(AlarmSlot slot) {
    switch (slot) {
    case AlarmSlot::Hourly:
        return "HourlyBell";
    case AlarmSlot::Graveyard:
        return "Graveyard";
    case AlarmSlot::Node:
        return "BrannochNode";
    case AlarmSlot::Custom:
        return "CustomAlarm";
    }
    return "";
}

// Keep an untouched copy of the result: SavePreferences needs it to tell what has changed. The
// language is not part of it; LoadDisplayLanguage reads that by itself.
ClockPreferences LoadPreferences(const std::string& path) {
    ClockPreferences preferences;
    const std::optional<PreferencesText> file = ReadPreferencesFile(path, Report::Warnings);
    if (!file)
        return preferences;
    for (AlarmSlot slot : AllAlarmSlots)
        preferences.ReminderLeadTimes.Seconds[static_cast<std::size_t>(slot)] = ReadLead(*file, slot);
    // The sound and the Wine prefix are passed on as written, with no check or warning here.
    preferences.ReminderSound = file->Value(RemindersGroup, SoundKey).value_or("");
    preferences.WinePrefix = file->Value(WineGroup, PrefixKey).value_or("");
    preferences.NotificationsEnabled = ReadSwitch(*file, NotificationsGroup, EnabledKey);
    preferences.Urgency = ReadUrgency(*file);
    preferences.Scale = ReadScale(*file, Report::Warnings);
    preferences.OverFullScreen = ReadOverFullScreen(*file);
    preferences.AnnounceGameTime = ReadSwitch(*file, DisplayGroup, AnnounceGameTimeKey);
    preferences.Mute = ReadSwitch(*file, SoundGroup, MuteKey);
    preferences.Speech = ReadSpeech(*file);
    preferences.Overlay = ReadOverlay(*file);
    // The default is true here, so a file without this key shows the icon.
    preferences.TrayIcon = ReadSwitch(*file, TrayGroup, IconKey, true);
    preferences.ClockHidden = ReadSwitch(*file, TrayGroup, ClockHiddenKey);
    return preferences;
}

// Reads the file on its own, so it can be called without loading the other preferences.
std::optional<double> LoadDisplayScale(const std::string& path) {
    const std::optional<PreferencesText> file = ReadPreferencesFile(path, Report::Quietly);
    return file ? ReadScale(*file, Report::Quietly) : std::nullopt;
}

// Gives none when there is no usable file or no such key, an empty string when the key is there
// but blank, and otherwise the trimmed text. A caller can thus tell an unset language from an
// empty one.
std::optional<std::string> LoadDisplayLanguage(const std::string& path) {
    const std::optional<PreferencesText> file = ReadPreferencesFile(path, Report::Quietly);
    if (!file)
        return std::nullopt;
    const std::optional<std::string> language = file->Value(DisplayGroup, LanguageKey);
    if (!language)
        return std::nullopt;
    // Trimmed by hand and not with Lowered, which would turn "pt_BR" into "pt_br".
    const std::size_t first = language->find_first_not_of(" \t");
    const std::size_t last = language->find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : language->substr(first, last - first + 1);
}

// Returns an empty string when the file is saved or needs no change, else the message, which is
// also logged. Values are compared with the loaded set and not with the file, so a key that
// another program changed meanwhile is left alone unless the clock changed it too.
std::string SavePreferences(const std::string& path, const ClockPreferences& loaded,
                            const ClockPreferences& current) {
    // Without a change the file is not even read, and a missing one is not created.
    if (current == loaded)
        return {};
    const auto notSaved = [&path](const std::string& why) {
        const std::string told =
            QCoreApplication::translate("Preferences", "Could not write %1 (%2): the changed preferences are "
                                                       "lost and the file is left as it was.")
                .arg(Shown(path), Shown(why))
                .toStdString();
        qCWarning(lcPreferences).noquote() << Shown(told);
        return told;
    };
    // Read afresh: what another program wrote since the start stays.
    IniText file;
    // A missing file leaves the text empty, so the new file holds just the changed keys. With
    // another error the save stops, since writing would replace content that could not be read,
    // such as a file over the size limit.
    if (FileText before = ReadRegularFile(path, LargestPreferencesBytes); before.Bytes)
        file = IniText(*before.Bytes);
    else if (before.Error != FileReadError::Missing)
        return notSaved(Described(before.Error));
    // Kept from before the edits, to see at the end whether they made a difference.
    const std::string text = file.Text();
    // If the hourly lead went from 0 to 30, HourlyBell becomes 30 and the other alarms' keys are
    // not touched, even where the file holds a value that loading had to replace.
    for (AlarmSlot slot : AllAlarmSlots)
        if (current.ReminderLeadTimes.For(slot) != loaded.ReminderLeadTimes.For(slot))
            file.SetValue(RemindersGroup, ReminderKey(slot),
                          std::to_string(current.ReminderLeadTimes.For(slot)));
    if (current.ReminderSound != loaded.ReminderSound)
        file.SetValue(RemindersGroup, SoundKey, current.ReminderSound);
    if (current.WinePrefix != loaded.WinePrefix)
        file.SetValue(WineGroup, PrefixKey, current.WinePrefix);
    if (current.NotificationsEnabled != loaded.NotificationsEnabled)
        file.SetValue(NotificationsGroup, EnabledKey, SwitchText(current.NotificationsEnabled));
    if (current.Urgency != loaded.Urgency)
        file.SetValue(NotificationsGroup, UrgencyKey, UrgencyNames[static_cast<int>(current.Urgency)]);
    // No scale is written as an empty value, which ReadScale takes as the desktop's scale. For the
    // allowed scales number gives the short form that ReadScale accepts, such as "1.25".
    if (current.Scale != loaded.Scale)
        file.SetValue(DisplayGroup, ScaleKey,
                      current.Scale ? QString::number(*current.Scale).toStdString() : std::string());
    if (current.OverFullScreen != loaded.OverFullScreen)
        file.SetValue(DisplayGroup, OverFullScreenKey, SwitchText(current.OverFullScreen));
    if (current.AnnounceGameTime != loaded.AnnounceGameTime)
        file.SetValue(DisplayGroup, AnnounceGameTimeKey, SwitchText(current.AnnounceGameTime));
    if (current.Mute != loaded.Mute)
        file.SetValue(SoundGroup, MuteKey, SwitchText(current.Mute));
    for (AlarmSlot slot : AllAlarmSlots)
        if (current.Speech.Speaks(slot) != loaded.Speech.Speaks(slot))
            file.SetValue(SpeechGroup, ReminderKey(slot), SwitchText(current.Speech.Speaks(slot)));
    if (current.Speech.Reminders != loaded.Speech.Reminders)
        file.SetValue(SpeechGroup, SpeechRemindersKey, SwitchText(current.Speech.Reminders));
    // Going back to the desktop's voice writes an empty value, which ReadSpeech reads as no chosen
    // voice.
    if (current.Speech.Voice != loaded.Speech.Voice)
        file.SetValue(SpeechGroup, VoiceKey, current.Speech.Voice);
    if (current.Speech.Rate != loaded.Speech.Rate)
        file.SetValue(SpeechGroup, RateKey, std::to_string(current.Speech.Rate));
    if (current.Speech.Volume != loaded.Speech.Volume)
        file.SetValue(SpeechGroup, VolumeKey, std::to_string(current.Speech.Volume));
    if (current.Overlay.Opacity != loaded.Overlay.Opacity)
        file.SetValue(OverlayGroup, OpacityKey, std::to_string(current.Overlay.Opacity));
    if (current.Overlay.ClickThrough != loaded.Overlay.ClickThrough)
        file.SetValue(OverlayGroup, ClickThroughKey, SwitchText(current.Overlay.ClickThrough));
    if (current.Overlay.Locked != loaded.Overlay.Locked)
        file.SetValue(OverlayGroup, LockedKey, SwitchText(current.Overlay.Locked));
    // Turning the icon off has to be written out as false, because an absent key counts as true.
    if (current.TrayIcon != loaded.TrayIcon)
        file.SetValue(TrayGroup, IconKey, SwitchText(current.TrayIcon));
    if (current.ClockHidden != loaded.ClockHidden)
        file.SetValue(TrayGroup, ClockHiddenKey, SwitchText(current.ClockHidden));
    const std::string changed = file.Text();
    // The file may already hold the new values, for instance when another program set them after
    // the clock loaded it. That counts as saved, without a write.
    if (changed == text)
        return {};
    // An empty reason means that the write went through.
    if (const std::string why = WriteWholeFile(path, changed); !why.empty())
        return notSaved(why);
    return {};
}

// Changes this one switch in the file without a running set of preferences. Both sets come from
// the same load and differ at most in ClickThrough, so no other key is rewritten: a refused
// Scale=7 loads as none on both sides and stays in the file. If the switch already has the wanted
// value, nothing is written.
std::string SaveClickThrough(const std::string& path, bool clickThrough) {
    const ClockPreferences loaded = LoadPreferences(path);
    ClockPreferences changed = loaded;
    changed.Overlay.ClickThrough = clickThrough;
    return SavePreferences(path, loaded, changed);
}
