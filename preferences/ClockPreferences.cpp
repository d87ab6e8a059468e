#include "ClockPreferences.h"

#include "LogCategories.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace {

const QString RemindersGroup = QStringLiteral("Reminders");
const QString SoundKey = QStringLiteral("Sound");
const QString WineGroup = QStringLiteral("Wine");
const QString PrefixKey = QStringLiteral("Prefix");
const QString NotificationsEnabledKey = QStringLiteral("Notifications/Enabled");
const QString UrgencyKey = QStringLiteral("Notifications/Urgency");
const QString ScaleKey = QStringLiteral("Display/Scale");
const QString OverFullScreenKey = QStringLiteral("Display/OverFullScreen");
const QString MuteKey = QStringLiteral("Sound/Mute");

const char* const UrgencyNames[] = {"low", "normal", "critical"};

// Every value the clock cannot use is reported in the same words: the file,
// the key and its value, what it may be, and what counts instead:
//   .../TalvoranClock.ini: [Display] Scale=7 is not 1, 1.25, 1.5, 2 or 3; using the desktop's scale
void WarnOfValue(const QSettings& file, const QString& groupAndKey, const QVariant& value,
                 const QString& allowed, const QString& instead) {
    // A value with a comma comes back as a list.
    const QString text = value.typeId() == QMetaType::QStringList
                             ? value.toStringList().join(QLatin1Char(','))
                             : value.toString();
    const qsizetype slash = groupAndKey.indexOf(QLatin1Char('/'));
    qCWarning(lcPreferences).noquote().nospace()
        << file.fileName() << ": [" << groupAndKey.left(slash) << "] " << groupAndKey.mid(slash + 1) << "="
        << text << " is not " << allowed << "; using " << instead;
}

QString Key(AlarmSlot slot) {
    const std::string_view key = ReminderKey(slot);
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

std::int32_t ReadLead(const QSettings& file, AlarmSlot slot) {
    const QVariant value = file.value(Key(slot));
    if (!value.isValid())
        return 0;
    bool whole = false;
    // A value with a comma comes back as a list: no number either.
    const int seconds = value.typeId() == QMetaType::QStringList ? 0 : value.toString().toInt(&whole, 10);
    if (whole && IsValidReminderLead(slot, seconds))
        return seconds;
    WarnOfValue(file, file.group() + '/' + Key(slot), value,
                QStringLiteral("a whole number from 0 to %1").arg(ReminderLeadLimit(slot) - 1),
                QStringLiteral("0 (no reminder)"));
    return 0;
}

bool ReadSwitch(const QSettings& file, const QString& key) {
    const QString text = file.value(key).toString().trimmed().toLower();
    if (text.isEmpty() || text == QLatin1String("false"))
        return false;
    if (text == QLatin1String("true"))
        return true;
    WarnOfValue(file, key, file.value(key), QStringLiteral("true or false"), QStringLiteral("false"));
    return false;
}

NotificationUrgency ReadUrgency(const QSettings& file) {
    const QString text = file.value(UrgencyKey).toString().trimmed().toLower();
    for (int level = 0; level < 3; ++level)
        if (text == QLatin1String(UrgencyNames[level]))
            return static_cast<NotificationUrgency>(level);
    if (!text.isEmpty())
        WarnOfValue(file, UrgencyKey, file.value(UrgencyKey), QStringLiteral("low, normal or critical"),
                    QStringLiteral("critical"));
    return NotificationUrgency::Critical;
}

enum class Report { Warnings, Quietly };

std::optional<double> ReadScale(const QSettings& file, Report report) {
    const QString text = file.value(ScaleKey).toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool number = false;
    const double scale = text.toDouble(&number);
    for (double allowed : DisplayScales)
        if (number && scale == allowed)
            return scale;
    if (report == Report::Warnings)
        WarnOfValue(file, ScaleKey, file.value(ScaleKey), QStringLiteral("1, 1.25, 1.5, 2 or 3"),
                    QStringLiteral("the desktop's scale"));
    return std::nullopt;
}

bool ReadOverFullScreen(const QSettings& file) {
    const QString text = file.value(OverFullScreenKey).toString().trimmed().toLower();
    if (text.isEmpty() || text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    qCWarning(lcPreferences).nospace()
        << "[Display] OverFullScreen=" << file.value(OverFullScreenKey).toString()
        << " is neither true nor false; true";
    return true;
}

} // namespace

std::string PreferencesPathBeside(const std::string& configPath) {
    const std::size_t separator = configPath.rfind('/');
    const std::string folder =
        separator == std::string::npos ? std::string() : configPath.substr(0, separator + 1);
    return folder + std::string(PreferencesFileName);
}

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

ClockPreferences LoadPreferences(const std::string& path) {
    ClockPreferences preferences;
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    file.beginGroup(RemindersGroup);
    for (AlarmSlot slot : AllAlarmSlots)
        preferences.ReminderLeadTimes.Seconds[static_cast<std::size_t>(slot)] = ReadLead(file, slot);
    preferences.ReminderSound = file.value(SoundKey).toString().toStdString();
    file.endGroup();
    preferences.WinePrefix = file.value(WineGroup + '/' + PrefixKey).toString().toStdString();
    preferences.NotificationsEnabled = ReadSwitch(file, NotificationsEnabledKey);
    preferences.Urgency = ReadUrgency(file);
    preferences.Scale = ReadScale(file, Report::Warnings);
    preferences.OverFullScreen = ReadOverFullScreen(file);
    preferences.Mute = ReadSwitch(file, MuteKey);
    return preferences;
}

std::optional<double> LoadDisplayScale(const std::string& path) {
    const QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    return ReadScale(file, Report::Quietly);
}

void SavePreferences(const std::string& path, const ClockPreferences& loaded,
                     const ClockPreferences& current) {
    if (current == loaded)
        return;
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    file.beginGroup(RemindersGroup);
    for (AlarmSlot slot : AllAlarmSlots)
        if (current.ReminderLeadTimes.For(slot) != loaded.ReminderLeadTimes.For(slot))
            file.setValue(Key(slot), current.ReminderLeadTimes.For(slot));
    if (current.ReminderSound != loaded.ReminderSound)
        file.setValue(SoundKey, QString::fromStdString(current.ReminderSound));
    file.endGroup();
    if (current.WinePrefix != loaded.WinePrefix)
        file.setValue(WineGroup + '/' + PrefixKey, QString::fromStdString(current.WinePrefix));
    if (current.NotificationsEnabled != loaded.NotificationsEnabled)
        file.setValue(NotificationsEnabledKey, current.NotificationsEnabled);
    if (current.Urgency != loaded.Urgency)
        file.setValue(UrgencyKey, QLatin1String(UrgencyNames[static_cast<int>(current.Urgency)]));
    if (current.Scale != loaded.Scale)
        file.setValue(ScaleKey, current.Scale ? QString::number(*current.Scale) : QString());
    if (current.OverFullScreen != loaded.OverFullScreen)
        file.setValue(OverFullScreenKey, current.OverFullScreen);
    if (current.Mute != loaded.Mute)
        file.setValue(MuteKey, current.Mute);
    file.sync();
    if (file.status() != QSettings::NoError)
        qCWarning(lcPreferences) << "Could not write" << file.fileName();
}
