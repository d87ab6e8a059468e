/*
 * Turns the running clock's answers into one-line JSON texts and back: what became of an import,
 * the live switches and numbers, and whether click-through is on. Writers fill a JSON object and
 * pass it to LineOf; readers parse with ObjectOf and then check the type of what they take, giving
 * none or false for a line that does not fit. The live status is driven by two tables that writer
 * and reader share. An import reply is in one of three states, told apart by which of its texts
 * are empty: refused, added but not saved, or added and saved.
 */
#include "ClockAnswers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace {

// Valid JSON that is an array or a bare value is turned down too, as the readers look fields up by
// name.
std::optional<QJsonObject> ObjectOf(const std::string& text) {
    QJsonParseError error{};
    // fromRawData does not copy the bytes, so the text must stay alive while it is parsed.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The compact form has no line breaks, and one inside a string is written as an escape, so the
// result stays a single line.
std::string LineOf(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// A whole number that fits the clock's 32-bit fields.
std::optional<std::int32_t> Int32Of(const QJsonValue& value) {
    // A field that is absent is undefined, not a double, so it ends here as none and needs no
    // check of its own.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The cast drops the fraction: 2.5 becomes 2, differs from 2.5 and is turned down. 3000000000
    // is whole but above INT32_MAX, so it is turned down as well.
    if (number != static_cast<double>(static_cast<qint64>(number)) || number < INT32_MIN ||
        number > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

// Writer and reader both walk this table. A new row is thereby sent and also demanded: a status
// line without that name no longer reads.
constexpr std::array<std::pair<const char*, ClockState::Flag>, 6> LiveSwitches{{
    {"swap_day_night", ClockState::SwapDayNight},
    {"twelve_hour", ClockState::AmPmDisplay},
    {"hourly_bell", ClockState::HourlyBell},
    {"graveyard_alarm", ClockState::GraveyardAlarm},
    {"node_alarm", ClockState::NodeAlarm},
    {"custom_alarm", ClockState::CustomAlarm},
}};

constexpr std::array<std::pair<const char*, std::int32_t ClockState::*>, 3> LiveNumbers{{
    {"hour_adjust", &ClockState::HourAdjust},
    {"minute_adjust", &ClockState::MinuteAdjust},
    {"custom_alarm_time", &ClockState::CustomAlarmTime},
}};

} // namespace

// The reason must not be empty, since an empty Refusal means that the import ran.
ImportReply ImportRefused(std::string why) {
    ImportReply reply;
    reply.Refusal = std::move(why);
    return reply;
}

// A refusal travels alone, without counts; the reader likewise stops at it.
std::string ImportReplyLine(const ImportReply& reply) {
    QJsonObject object;
    if (!reply.Refusal.empty()) {
        object.insert(QLatin1String("refused"), QString::fromStdString(reply.Refusal));
        return LineOf(object);
    }
    object.insert(QLatin1String("added"), reply.Merge.AlarmsAdded);
    object.insert(QLatin1String("already_there"), reply.Merge.AlarmsAlreadyThere);
    object.insert(QLatin1String("groups_added"), reply.Merge.GroupsAdded);
    // Left out when nothing is missing; the reader takes the absent field as an empty list.
    if (!reply.Merge.MissingSounds.empty()) {
        QJsonArray missing;
        for (const std::string& sound : reply.Merge.MissingSounds)
            missing.append(QString::fromStdString(sound));
        object.insert(QLatin1String("missing_sounds"), missing);
    }
    if (!reply.NotSavedTo.empty())
        object.insert(QLatin1String("not_saved"),
                      QJsonObject{{"path", QString::fromStdString(reply.NotSavedTo)},
                                  {"error", QString::fromStdString(reply.NotSavedBecause)}});
    return LineOf(object);
}

std::optional<ImportReply> ReadImportReplyLine(const std::string& line) {
    const std::optional<QJsonObject> object = ObjectOf(line);
    if (!object)
        return std::nullopt;
    ImportReply reply;
    // An empty reason is no valid refusal: stored in Refusal, it would read as an import that ran.
    if (const QJsonValue refused = object->value(QLatin1String("refused")); !refused.isUndefined()) {
        if (!refused.isString() || refused.toString().isEmpty())
            return std::nullopt;
        reply.Refusal = refused.toString().toStdString();
        return reply;
    }
    const std::optional<std::int32_t> added = Int32Of(object->value(QLatin1String("added")));
    const std::optional<std::int32_t> there = Int32Of(object->value(QLatin1String("already_there")));
    const std::optional<std::int32_t> groups = Int32Of(object->value(QLatin1String("groups_added")));
    if (!added || !there || !groups)
        return std::nullopt;
    reply.Merge.AlarmsAdded = *added;
    reply.Merge.AlarmsAlreadyThere = *there;
    reply.Merge.GroupsAdded = *groups;
    // An absent field gives an empty array, so the loop is skipped; one entry that is not a string
    // spoils the whole reply.
    for (const QJsonValue& sound : object->value(QLatin1String("missing_sounds")).toArray()) {
        if (!sound.isString())
            return std::nullopt;
        reply.Merge.MissingSounds.push_back(sound.toString().toStdString());
    }
    if (const QJsonValue notSaved = object->value(QLatin1String("not_saved")); !notSaved.isUndefined()) {
        // If not_saved is not an object, path comes out undefined and the line is turned down. An
        // empty path is too, because NotSavedTo being empty stands for saved; the error text may
        // be empty.
        const QJsonValue path = notSaved.toObject().value(QLatin1String("path"));
        const QJsonValue error = notSaved.toObject().value(QLatin1String("error"));
        if (!path.isString() || path.toString().isEmpty() || !error.isString())
            return std::nullopt;
        reply.NotSavedTo = path.toString().toStdString();
        reply.NotSavedBecause = error.toString().toStdString();
    }
    return reply;
}

// Missing sounds do not count against success.
bool ImportSucceeded(const ImportReply& reply) {
    return reply.Refusal.empty() && reply.NotSavedTo.empty();
}

std::string ImportReplyMessage(const ImportReply& reply) {
    if (!reply.Refusal.empty())
        return reply.Refusal;
    if (!reply.NotSavedTo.empty())
        // Held by the running clock but not in its file: no import to rely on.
        return DescribeMerge(reply.Merge) + " in the running clock, but not saved to " + reply.NotSavedTo +
               ": " + reply.NotSavedBecause;
    return DescribeMerge(reply.Merge);
}

std::string LiveStatusJson(const ClockState& state) {
    QJsonObject object;
    for (const auto& [name, flag] : LiveSwitches)
        object.insert(QLatin1String(name), state.HasFlag(flag));
    for (const auto& [name, field] : LiveNumbers)
        object.insert(QLatin1String(name), state.*field);
    return LineOf(object);
}

bool ReadLiveStatusJson(const std::string& json, ClockState& state) {
    const std::optional<QJsonObject> object = ObjectOf(json);
    if (!object)
        return false;
    // Filled as a copy, so that a bad seventh field does not leave the caller's state with six new
    // switches and old numbers.
    ClockState live = state;
    for (const auto& [name, flag] : LiveSwitches) {
        const QJsonValue value = object->value(QLatin1String(name));
        if (!value.isBool())
            return false;
        live.SetFlag(flag, value.toBool());
    }
    for (const auto& [name, field] : LiveNumbers) {
        const std::optional<std::int32_t> value = Int32Of(object->value(QLatin1String(name)));
        if (!value)
            return false;
        live.*field = *value;
    }
    state = std::move(live);
    return true;
}

std::string ClickThroughReplyLine(bool on) {
    QJsonObject object;
    object.insert(QLatin1String("click_through"), on);
    return LineOf(object);
}

std::optional<bool> ReadClickThroughReplyLine(const std::string& line) {
    const std::optional<QJsonObject> object = ObjectOf(line);
    if (!object)
        return std::nullopt;
    const QJsonValue value = object->value(QLatin1String("click_through"));
    // Strictly a JSON boolean: 1 or "true" in quotes gives none, not on.
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}
