#include "ClockPreferences.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace {

Q_LOGGING_CATEGORY(lcPreferences, "talvoran.preferences")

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
    qCWarning(lcPreferences).nospace()
        << "[Reminders] " << Key(slot) << "=" << value.toString()
        << " is not a whole number of seconds from 0 to " << ReminderLeadLimit(slot) - 1 << "; no reminder";
    return 0;
}

bool ReadSwitch(const QSettings& file, const QString& key) {
    const QString text = file.value(key).toString().trimmed().toLower();
    if (text.isEmpty() || text == QLatin1String("false"))
        return false;
    if (text == QLatin1String("true"))
        return true;
    qCWarning(lcPreferences).nospace()
        << key << "=" << file.value(key).toString() << " is neither true nor false; off";
    return false;
}

NotificationUrgency ReadUrgency(const QSettings& file) {
    const QString text = file.value(UrgencyKey).toString().trimmed().toLower();
    for (int level = 0; level < 3; ++level)
        if (text == QLatin1String(UrgencyNames[level]))
            return static_cast<NotificationUrgency>(level);
    if (!text.isEmpty())
        qCWarning(lcPreferences).nospace() << "[Notifications] Urgency=" << file.value(UrgencyKey).toString()
                                           << " is not low, normal or critical; critical";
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
        qCWarning(lcPreferences).nospace()
            << "[Display] Scale=" << text << " is not one of 1, 1.25, 1.5, 2, 3; the desktop's scale";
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
