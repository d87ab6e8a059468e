/*
 * Turns the list of given reminders into versioned JSON text and back, and loads and saves that
 * text as one file. Writing serialises the whole list and hands it to WriteWholeFile; reading
 * takes a size-limited text, parses it entry by entry and then drops what is already past. No
 * state is kept between calls, so the caller holds the list and passes it in full at each write.
 */
#include "RemindersFile.h"

#include "OwnAlarmsFile.h"
#include "RegularFile.h"
#include "WholeFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace {

// The file holds a few entries; anything much larger is not the clock's.
constexpr std::size_t LargestRemindersFileBytes = 1024 * 1024;

// An entry's position is the numeric value of its AlarmSlot: writing indexes by the slot and
// reading casts the index back. The order must therefore follow the enum, and changing a name
// makes entries already saved under it unreadable.
constexpr std::array<const char*, 4> GameNames = {"hourly", "graveyard", "node", "custom"};

} // namespace

std::string RemindersPathBeside(const std::string& settingsPath) {
    // The slash is kept: "/a/b.ini" gives the folder "/a/", while a bare "b.ini" gives just the
    // file name, relative to the working directory.
    const std::size_t slash = settingsPath.rfind('/');
    return (slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1)) +
           RemindersFileName;
}

std::string RemindersJson(const std::vector<KeptReminder>& reminders) {
    QJsonArray entries;
    for (const KeptReminder& reminder : reminders) {
        QJsonObject entry;
        if (reminder.Game) {
            entry.insert(QLatin1String("game"),
                         QLatin1String(GameNames[static_cast<std::size_t>(*reminder.Game)]));
        } else {
            // Built only so that OwnAlarmTimeText can format the time, in the form
            // ParseOwnAlarmTime has to read back.
            OwnAlarm alarm;
            alarm.Hour = reminder.Hour;
            alarm.Minute = reminder.Minute;
            alarm.Repeat = reminder.Repeat;
            entry.insert(QLatin1String("name"), QString::fromStdString(reminder.Name));
            entry.insert(QLatin1String("time"), QString::fromStdString(OwnAlarmTimeText(alarm)));
            entry.insert(QLatin1String("repeat"),
                         QLatin1String(reminder.Repeat == OwnRepeat::Hourly ? "hourly" : "daily"));
        }
        entry.insert(QLatin1String("start"), static_cast<qint64>(reminder.Start));
        entries.append(entry);
    }
    const QJsonObject object{{"version", 1}, {"reminders", entries}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

std::vector<KeptReminder> ParseReminders(const std::string& jsonText) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(jsonText));
    // A missing or non-numeric version reads as 0 and is turned away here too.
    if (!document.isObject() || document.object().value(QLatin1String("version")).toInt() != 1)
        return {};
    std::vector<KeptReminder> reminders;
    for (const QJsonValue& value : document.object().value(QLatin1String("reminders")).toArray()) {
        const QJsonObject entry = value.toObject();
        // A value that is no object becomes an empty one, so it has no start and is skipped.
        const QJsonValue start = entry.value(QLatin1String("start"));
        if (!start.isDouble())
            continue;
        KeptReminder reminder;
        reminder.Start = static_cast<std::int64_t>(start.toDouble());
        if (const QJsonValue game = entry.value(QLatin1String("game")); game.isString()) {
            const std::string name = game.toString().toStdString();
            // The lookup is exact, letter case included; an unknown name drops this entry alone.
            const auto found = std::find_if(GameNames.begin(), GameNames.end(),
                                            [&name](const char* known) { return name == known; });
            if (found == GameNames.end())
                continue;
            reminder.Game = static_cast<AlarmSlot>(found - GameNames.begin());
        } else {
            const QJsonValue name = entry.value(QLatin1String("name"));
            const QJsonValue repeat = entry.value(QLatin1String("repeat"));
            if (!name.isString() ||
                !ParseOwnAlarmTime(entry.value(QLatin1String("time")).toString().toStdString(), reminder.Hour,
                                   reminder.Minute) ||
                (repeat.toString() != QLatin1String("daily") && repeat.toString() != QLatin1String("hourly")))
                continue;
            reminder.Name = name.toString().toStdString();
            reminder.Repeat =
                repeat.toString() == QLatin1String("hourly") ? OwnRepeat::Hourly : OwnRepeat::Daily;
        }
        reminders.push_back(std::move(reminder));
    }
    return reminders;
}

std::vector<KeptReminder> ReadRemindersFile(const std::string& path, std::int64_t now) {
    const FileText file = ReadRegularFile(path, LargestRemindersFileBytes);
    if (!file.Bytes)
        return {};
    std::vector<KeptReminder> reminders = ParseReminders(*file.Bytes);
    // A start equal to now counts as begun: with now at 1000, 1000 goes and 1001 stays. Only the
    // returned list shrinks, not the file.
    reminders.erase(std::remove_if(reminders.begin(), reminders.end(),
                                   [now](const KeptReminder& reminder) { return reminder.Start <= now; }),
                    reminders.end());
    return reminders;
}

// Replaces the previous contents, so a reminder left out of the list is forgotten; an empty list
// still writes a file.
std::string WriteRemindersFile(const std::string& path, const std::vector<KeptReminder>& reminders) {
    return WriteWholeFile(path, RemindersJson(reminders));
}
