#include "OwnAlarmsFile.h"

#include "DosPath.h"
#include "LogCategories.h"
#include "PrintableText.h"
#include "RegularFile.h"
#include "WholeFile.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// A thousand alarms take a few hundred kilobytes; a file far larger is none
// that the clock or a friend's clock wrote.
constexpr std::size_t LargestAlarmsFileBytes = 16 * 1024 * 1024;

constexpr int FileVersion = 1;

QString Shown(const std::string& text) {
    return QString::fromStdString(text);
}

// Why a text from the file is no text: a lone half of a surrogate pair
// ("\ud800"), which Qt's parser keeps as it is and its conversion to UTF-8
// would silently make a "?". None when the text is whole.
std::optional<std::string> BrokenText(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return "\\u" + QString::number(text[i].unicode(), 16).toStdString() +
                   " is half of a surrogate pair";
    }
    return std::nullopt;
}

// A text of the file as a message quotes it: a lone surrogate written out,
// control characters escaped, a long one cut.
std::string Quoted(const QString& text) {
    QString whole;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            whole += text[i];
            whole += text[++i];
        } else if (text[i].isSurrogate()) {
            whole += QStringLiteral("\\u") + QString::number(text[i].unicode(), 16);
        } else {
            whole += text[i];
        }
    }
    return "\"" + PrintableText(whole.toStdString(), QuotedNameLength) + "\"";
}

// The object's keys that are not among those known, as compact JSON; empty
// when there are none.
std::string UnknownKeysOf(const QJsonObject& object, std::initializer_list<const char*> known) {
    const auto isKnown = [&known](const QString& key) {
        return std::any_of(known.begin(), known.end(),
                           [&key](const char* name) { return key == QLatin1String(name); });
    };
    // Most entries hold only known keys: nothing is copied for them.
    QJsonObject unknown;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (!isKnown(it.key()))
            unknown.insert(it.key(), it.value());
    return unknown.isEmpty() ? std::string()
                             : QJsonDocument(unknown).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject WithUnknownKeys(const std::string& unknownKeys) {
    if (unknownKeys.empty())
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(unknownKeys)).object();
}

// Reads an optional value of the expected type: absent or null gives the
// fallback; false when it is there but of another type.
bool ReadBool(const QJsonObject& object, const char* key, bool& value) {
    const QJsonValue found = object.value(QLatin1String(key));
    if (found.isUndefined() || found.isNull())
        return true;
    if (!found.isBool())
        return false;
    value = found.toBool();
    return true;
}

// An optional text: absent or null gives the fallback; what is wrong when it
// is of another type (notText) or no valid text.
std::optional<std::string> ReadText(const QJsonObject& object, const char* key, std::string& value,
                                    const char* notText) {
    const QJsonValue found = object.value(QLatin1String(key));
    if (found.isUndefined() || found.isNull())
        return std::nullopt;
    if (!found.isString())
        return std::string(notText);
    const QString text = found.toString();
    if (const std::optional<std::string> broken = BrokenText(text))
        return "\"" + std::string(key) + "\" is not valid text: " + *broken;
    value = text.toStdString();
    return std::nullopt;
}

// A whole number of seconds; JSON numbers are doubles.
bool ReadWholeNumber(const QJsonObject& object, const char* key, std::int32_t& value) {
    const QJsonValue found = object.value(QLatin1String(key));
    if (found.isUndefined() || found.isNull())
        return true;
    if (!found.isDouble())
        return false;
    const double number = found.toDouble();
    if (number != std::floor(number) || number < -1e9 || number > 1e9)
        return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

std::string GroupLabel(qsizetype index, const QJsonObject& object) {
    std::string label = "group " + std::to_string(index + 1);
    if (object.value("name").isString())
        label += " (" + Quoted(object.value("name").toString()) + ")";
    return label;
}

std::string AlarmLabel(qsizetype index, const QJsonObject& object) {
    std::string label = "alarm " + std::to_string(index + 1);
    if (object.value("name").isString())
        label += " (" + Quoted(object.value("name").toString()) + ")";
    return label;
}

ParsedOwnAlarms Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

std::optional<std::string> ReadGroup(const QJsonValue& value, OwnAlarmGroup& group) {
    if (!value.isObject())
        return std::string("is not an object");
    const QJsonObject object = value.toObject();
    if (!object.contains("name"))
        return std::string("has no name");
    if (const std::optional<std::string> problem = ReadText(object, "name", group.Name, "has no name"))
        return problem;
    if (!IsValidOwnAlarmName(group.Name))
        return "its name must have 1 to " + std::to_string(MaxOwnAlarmNameLength) + " characters";
    if (!ReadBool(object, "on", group.On))
        return std::string("\"on\" is not true or false");
    group.UnknownKeys = UnknownKeysOf(object, {"name", "on"});
    return std::nullopt;
}

std::optional<std::string> ReadAlarm(const QJsonValue& value, OwnAlarm& alarm) {
    if (!value.isObject())
        return std::string("is not an object");
    const QJsonObject object = value.toObject();
    // Each key is looked up once: a shared list may hold a thousand alarms.
    const QJsonValue name = object.value(QLatin1String("name"));
    if (!name.isString())
        return std::string("has no name");
    if (const std::optional<std::string> broken = BrokenText(name.toString()))
        return "the name is not valid text: " + *broken;
    alarm.Name = name.toString().toStdString();
    const QJsonValue timeValue = object.value(QLatin1String("time"));
    if (!timeValue.isString())
        return std::string("has no time");
    const QString time = timeValue.toString();
    if (!ParseOwnAlarmTime(time.toStdString(), alarm.Hour, alarm.Minute))
        return "time " + Quoted(time) + " is not a game time from 0:00 to 23:59";
    const QJsonValue repeat = object.value(QLatin1String("repeat"));
    if (repeat.isUndefined() || repeat.isNull() ||
        (repeat.isString() && repeat.toString() == QLatin1String("daily")))
        alarm.Repeat = OwnRepeat::Daily;
    else if (repeat.isString() && repeat.toString() == QLatin1String("hourly"))
        alarm.Repeat = OwnRepeat::Hourly;
    else
        return std::string("\"repeat\" is not \"daily\" or \"hourly\"");
    if (!ReadBool(object, "once", alarm.Once))
        return std::string("\"once\" is not true or false");
    if (!ReadBool(object, "on", alarm.On))
        return std::string("\"on\" is not true or false");
    if (const std::optional<std::string> problem =
            ReadText(object, "sound", alarm.Sound, "\"sound\" is not a path"))
        return problem;
    if (!ReadBool(object, "speak", alarm.Speak))
        return std::string("\"speak\" is not true or false");
    if (const std::optional<std::string> problem =
            ReadText(object, "group", alarm.Group, "\"group\" is not a group's name"))
        return problem;
    if (!ReadWholeNumber(object, "lead", alarm.LeadSeconds))
        return std::string("\"lead\" is not a whole number of seconds");
    if (const std::optional<std::string> problem = OwnAlarmProblem(alarm))
        return problem;
    alarm.UnknownKeys =
        UnknownKeysOf(object, {"name", "time", "repeat", "once", "sound", "speak", "lead", "on", "group"});
    return std::nullopt;
}

QJsonObject GroupJson(const OwnAlarmGroup& group) {
    QJsonObject object = WithUnknownKeys(group.UnknownKeys);
    object["name"] = Shown(group.Name);
    object["on"] = group.On;
    return object;
}

QJsonObject AlarmJson(const OwnAlarm& alarm) {
    QJsonObject object = WithUnknownKeys(alarm.UnknownKeys);
    object["name"] = Shown(alarm.Name);
    object["time"] = Shown(OwnAlarmTimeText(alarm));
    object["repeat"] = alarm.Repeat == OwnRepeat::Hourly ? "hourly" : "daily";
    object["once"] = alarm.Once;
    object["sound"] = Shown(alarm.Sound);
    object["speak"] = alarm.Speak;
    object["lead"] = alarm.LeadSeconds;
    object["on"] = alarm.On;
    object["group"] = Shown(alarm.Group);
    return object;
}

// Keeps the groups that the alarms kept name, in list order.
OwnAlarmList WithTheirGroups(const OwnAlarmList& list, std::vector<OwnAlarm> alarms) {
    OwnAlarmList part;
    std::unordered_set<std::string> named;
    for (const OwnAlarm& alarm : alarms)
        named.insert(alarm.Group);
    for (const OwnAlarmGroup& group : list.Groups)
        if (named.count(group.Name))
            part.Groups.push_back(group);
    part.Alarms = std::move(alarms);
    return part;
}

// "23.4 MiB".
std::string MebibytesText(std::size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024 * 1024));
    return text;
}

std::string NowStamp() {
    return QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
}

} // namespace

std::string OwnAlarmsPathBeside(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.rfind('/');
    return (slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1)) +
           OwnAlarmsFileName;
}

ParsedOwnAlarms ParseOwnAlarms(const std::string& jsonText) {
    QJsonParseError error{};
    // Parsed in place: the text outlives the parse, and a list of a thousand
    // alarms is read for every status report.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(jsonText.data(), static_cast<qsizetype>(jsonText.size())), &error);
    if (document.isNull())
        return Refused("not JSON: " + error.errorString().toStdString() + " at byte " +
                       std::to_string(error.offset));
    if (!document.isObject())
        return Refused("not a list of alarms: the file is no JSON object");
    const QJsonObject root = document.object();
    const QJsonValue version = root.value("version");
    if (!version.isUndefined()) {
        const double number = version.toDouble();
        if (!version.isDouble() || number < 1 || number != std::floor(number))
            return Refused("\"version\" is not a version number");
        // A later clock may give a key a meaning this one would get wrong.
        if (number > FileVersion)
            return Refused("version " + QString::number(number).toStdString() +
                           " is newer than this clock knows: it reads version " +
                           std::to_string(FileVersion));
    }
    if (!root.value("alarms").isArray())
        return Refused("not a list of alarms: it has no \"alarms\" list");
    const QJsonValue groups = root.value("groups");
    if (!groups.isUndefined() && !groups.isNull() && !groups.isArray())
        return Refused("\"groups\" is not a list");

    OwnAlarmList list;
    list.UnknownKeys = UnknownKeysOf(root, {"version", "groups", "alarms"});
    // The names of the groups so far, so that each is looked up at once in
    // a list of any length.
    std::unordered_set<std::string> groupNames;
    const QJsonArray groupArray = groups.toArray();
    for (qsizetype index = 0; index < groupArray.size(); ++index) {
        OwnAlarmGroup group;
        if (const std::optional<std::string> problem = ReadGroup(groupArray[index], group))
            return Refused(GroupLabel(index, groupArray[index].toObject()) + ": " + *problem);
        if (!groupNames.insert(group.Name).second)
            return Refused(GroupLabel(index, groupArray[index].toObject()) + ": the name is given twice");
        list.Groups.push_back(std::move(group));
    }
    const QJsonArray alarmArray = root.value("alarms").toArray();
    list.Alarms.reserve(static_cast<std::size_t>(alarmArray.size()));
    for (qsizetype index = 0; index < alarmArray.size(); ++index) {
        OwnAlarm alarm;
        if (const std::optional<std::string> problem = ReadAlarm(alarmArray[index], alarm))
            return Refused(AlarmLabel(index, alarmArray[index].toObject()) + ": " + *problem);
        // A group an alarm names but the list does not hold comes into being, on.
        if (!alarm.Group.empty() && groupNames.insert(alarm.Group).second)
            list.Groups.push_back({alarm.Group, true, {}});
        list.Alarms.push_back(std::move(alarm));
    }
    return {std::move(list), {}};
}

std::string OwnAlarmsJson(const OwnAlarmList& list) {
    // The document as Qt lays it out, with both lists empty; then each entry
    // of each list on a line of its own. A long list so stays within what
    // the clock reads (a key and a value on a line each took six to ten
    // times the bytes of a tight file), and is written without a document of
    // all of it held at once.
    QJsonObject root = WithUnknownKeys(list.UnknownKeys);
    root["version"] = FileVersion;
    root["groups"] = QJsonArray();
    root["alarms"] = QJsonArray();
    const std::string frame = QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
    std::string text;
    std::size_t copied = 0;
    const auto fill = [&](const char* key, std::size_t count, const auto& entry) {
        const std::string empty = std::string("\n    \"") + key + "\": [\n";
        const std::size_t at = frame.find(empty, copied) + empty.size();
        text.append(frame, copied, at - copied);
        copied = at;
        for (std::size_t k = 0; k < count; ++k) {
            const QByteArray line = QJsonDocument(entry(k)).toJson(QJsonDocument::Compact);
            text += "        ";
            text.append(line.constData(), static_cast<std::size_t>(line.size()));
            text += k + 1 < count ? ",\n" : "\n";
        }
    };
    // In the document's order: its keys are sorted.
    fill("alarms", list.Alarms.size(), [&list](std::size_t k) { return AlarmJson(list.Alarms[k]); });
    fill("groups", list.Groups.size(), [&list](std::size_t k) { return GroupJson(list.Groups[k]); });
    text.append(frame, copied, std::string::npos);
    return text;
}

OwnAlarmList OwnAlarmsOfGroup(const OwnAlarmList& list, const std::string& group) {
    std::vector<OwnAlarm> alarms;
    for (const OwnAlarm& alarm : list.Alarms)
        if (alarm.Group == group)
            alarms.push_back(alarm);
    OwnAlarmList part = WithTheirGroups(list, std::move(alarms));
    // An empty group is exported too.
    if (const OwnAlarmGroup* found = FindOwnGroup(list, group); found && part.Groups.empty())
        part.Groups.push_back(*found);
    return part;
}

OwnAlarmList ChosenOwnAlarms(const OwnAlarmList& list, const std::vector<std::uint64_t>& ids) {
    const std::unordered_set<std::uint64_t> chosen(ids.begin(), ids.end());
    std::vector<OwnAlarm> alarms;
    for (const OwnAlarm& alarm : list.Alarms)
        if (chosen.count(alarm.Id))
            alarms.push_back(alarm);
    return WithTheirGroups(list, std::move(alarms));
}

namespace {

// What makes two alarms the same one for an import (IsSameOwnAlarm), as one
// number: alarms that are the same have the same one.
std::size_t SameAlarmKey(const OwnAlarm& alarm) {
    const std::int32_t time =
        alarm.Repeat == OwnRepeat::Hourly ? alarm.Minute : 60 + OwnAlarmMinuteOfDay(alarm);
    return std::hash<std::string>()(alarm.Name) * 31 + static_cast<std::size_t>(time);
}

} // namespace

bool SoundFileMissing(const std::string& path) {
    if (path.empty())
        return false;
    struct stat status = {};
    return ::stat(MapDosPath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode);
}

OwnAlarmsMerge MergeOwnAlarms(OwnAlarmList& into, const OwnAlarmList& from) {
    OwnAlarmsMerge merge;
    // Each alarm and group is looked up at once, so that a long list merges
    // in one walk through both: the groups by name, the kept alarms by key.
    std::unordered_set<std::string> groupNames;
    for (const OwnAlarmGroup& group : into.Groups)
        groupNames.insert(group.Name);
    // A group comes with the first alarm added in it, as the other list
    // has it (switched off there, off here too); none stays empty.
    std::unordered_map<std::string_view, const OwnAlarmGroup*> theirGroups;
    for (const OwnAlarmGroup& group : from.Groups)
        theirGroups.emplace(group.Name, &group);
    const auto addGroupOf = [&](const std::string& name) {
        if (!groupNames.insert(name).second)
            return;
        const auto theirs = theirGroups.find(name);
        into.Groups.push_back(theirs != theirGroups.end() ? *theirs->second : OwnAlarmGroup{name, true, {}});
        ++merge.GroupsAdded;
    };
    // One of each alike alarm is enough to find it by.
    std::unordered_multimap<std::size_t, std::size_t> kept;
    const auto isKept = [&](const OwnAlarm& alarm, std::size_t key) {
        const auto [first, last] = kept.equal_range(key);
        return std::any_of(
            first, last, [&](const auto& entry) { return IsSameOwnAlarm(into.Alarms[entry.second], alarm); });
    };
    for (std::size_t at = 0; at < into.Alarms.size(); ++at)
        if (const std::size_t key = SameAlarmKey(into.Alarms[at]); !isKept(into.Alarms[at], key))
            kept.emplace(key, at);
    std::unordered_set<std::string> soundsLookedAt;
    for (const OwnAlarm& alarm : from.Alarms) {
        const std::size_t key = SameAlarmKey(alarm);
        if (isKept(alarm, key)) {
            ++merge.AlarmsAlreadyThere;
            continue;
        }
        OwnAlarm added = alarm;
        added.Id = 0;
        if (!added.Group.empty())
            addGroupOf(added.Group);
        if (!added.Sound.empty() && soundsLookedAt.insert(added.Sound).second &&
            SoundFileMissing(added.Sound))
            merge.MissingSounds.push_back(added.Sound);
        kept.emplace(key, into.Alarms.size());
        into.Alarms.push_back(std::move(added));
        ++merge.AlarmsAdded;
    }
    return merge;
}

std::string WriteOwnAlarmsFile(const std::string& path, const OwnAlarmList& list) {
    const std::string text = OwnAlarmsJson(list);
    // A file the clock would refuse to read is never written.
    if (text.size() > LargestAlarmsFileBytes)
        return "the list would take " + MebibytesText(text.size()) + ", more than the " +
               MebibytesText(LargestAlarmsFileBytes) + " an alarms file may have";
    return WriteWholeFile(path, text);
}

LoadedOwnAlarms LoadOwnAlarmsFile(const std::string& path) {
    LoadedOwnAlarms loaded;
    const FileText file = ReadRegularFile(path, LargestAlarmsFileBytes);
    if (file.Error == FileReadError::Missing)
        return loaded;
    std::string why;
    if (!file.Bytes) {
        why = Described(file.Error);
    } else {
        ParsedOwnAlarms parsed = ParseOwnAlarms(*file.Bytes);
        if (parsed.List) {
            loaded.List = std::move(*parsed.List);
            return loaded;
        }
        why = parsed.Error;
    }
    // Its bytes stay as they are, under a name of their own.
    const std::string kept = path + ".bad-" + NowStamp();
    if (std::rename(path.c_str(), kept.c_str()) == 0) {
        loaded.Notice = "The alarms file " + path + " could not be read (" + why + "); it is kept as " +
                        kept + " and the list starts empty.";
    } else {
        loaded.Writable = false;
        loaded.Notice =
            "The alarms file " + path + " could not be read (" + why +
            ") nor set aside; the list starts empty and is not saved, so the file stays as it is.";
    }
    qCWarning(lcPreferences).noquote() << Shown(loaded.Notice);
    return loaded;
}

ParsedOwnAlarms ReadOwnAlarmsImport(const std::string& path, std::string& bytes) {
    FileText file = ReadRegularFile(path, LargestAlarmsFileBytes);
    if (!file.Bytes)
        return Refused(PrintableText(path) + ": " + Described(file.Error));
    bytes = std::move(*file.Bytes);
    return ParseOwnAlarms(bytes);
}

ParsedOwnAlarms ReadOwnAlarmsImport(const std::string& path) {
    std::string bytes;
    return ReadOwnAlarmsImport(path, bytes);
}

std::string DescribeMerge(const OwnAlarmsMerge& merge) {
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string text = count(merge.AlarmsAdded, "alarm", "alarms");
    if (merge.GroupsAdded > 0)
        text += " and " + count(merge.GroupsAdded, "group", "groups");
    text += " added";
    if (merge.AlarmsAlreadyThere > 0)
        text += ", " + std::to_string(merge.AlarmsAlreadyThere) + " already there";
    if (!merge.MissingSounds.empty()) {
        text += "\n" + std::string(merge.MissingSounds.size() == 1 ? "A sound file is" : "Sound files are") +
                " missing: ";
        for (std::size_t at = 0; at < merge.MissingSounds.size(); ++at)
            text += (at == 0 ? "" : ", ") + PrintableText(merge.MissingSounds[at]);
        text += " (the desktop's alarm sound plays until " +
                std::string(merge.MissingSounds.size() == 1 ? "it is" : "they are") + " put there)";
    }
    return text;
}
