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
    return preferences;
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
    file.sync();
    if (file.status() != QSettings::NoError)
        qCWarning(lcPreferences) << "Could not write" << file.fileName();
}
