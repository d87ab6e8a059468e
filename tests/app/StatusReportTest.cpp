#include "CommandLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace {

// Local midnight at second 0, game midnight with it: at second 150 the game
// time is 0:30, within both the graveyard period and the node hour.
LocalTimeOfDay SinceMidnight(std::int64_t epochSecond) {
    const auto inDay = static_cast<std::uint16_t>(epochSecond % 86400);
    return {static_cast<std::uint16_t>(inDay / 3600), static_cast<std::uint16_t>(inDay / 60 % 60),
            static_cast<std::uint16_t>(inDay % 60)};
}

std::string Stamp(std::int64_t epochSecond) {
    return std::to_string(epochSecond);
}

OwnAlarm Own(const std::string& name, const std::string& group, bool on = true) {
    OwnAlarm alarm;
    alarm.Name = name;
    alarm.Hour = 6;
    alarm.Group = group;
    alarm.On = on;
    return alarm;
}

} // namespace

// Each row of the report has its kind's keys and no other: none is carried
// over from the row before it, though rows of both kinds and with and without
// a group follow one another.
TEST(StatusJson, EachRowHasItsOwnKeysOnly) {
    ClockState state;
    state.Flags = static_cast<std::uint8_t>(ClockState::GraveyardAlarm | ClockState::NodeAlarm);
    OwnAlarmList own;
    OwnAlarmGroup raids;
    raids.Name = "Raids";
    raids.On = false;
    own.Groups = {raids};
    own.Alarms = {Own("Boss", "Raids"), Own("Net", ""), Own("Sleep", "Raids", false)};
    own.Alarms[1].Repeat = OwnRepeat::Hourly;

    const std::string json = StatusJson(state, 150, SinceMidnight, Stamp, std::nullopt, &own);
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(json))["alarms"].toArray();
    ASSERT_EQ(7, rows.size()) << json;

    const QStringList gameKeys{"kind", "name", "next_at", "next_in", "on"};
    const QStringList periodKeys{"active", "ends_in", "kind", "name", "next_at", "next_in", "on"};
    const QStringList ownKeys{"armed",   "group",   "group_on", "kind",   "name",
                              "next_at", "next_in", "on",       "repeat", "time"};
    QStringList ungroupedKeys = ownKeys;
    ungroupedKeys.removeOne("group_on");
    const QStringList expected[] = {gameKeys, periodKeys,    periodKeys, gameKeys,
                                    ownKeys,  ungroupedKeys, ownKeys};
    for (qsizetype at = 0; at < rows.size(); ++at)
        EXPECT_EQ(expected[at].join(',').toStdString(), rows[at].toObject().keys().join(',').toStdString())
            << "row " << at << ": " << json;

    EXPECT_EQ(QJsonValue(false), rows[3].toObject()["on"]); // the custom alarm is off
    const QJsonObject boss = rows[4].toObject();
    EXPECT_EQ(QJsonValue(false), boss["armed"]);
    EXPECT_EQ(QJsonValue("Raids"), boss["group"]);
    EXPECT_EQ(QJsonValue(false), boss["group_on"]);
    EXPECT_EQ(QJsonValue(true), boss["on"]);
    EXPECT_EQ(QJsonValue("daily"), boss["repeat"]);
    const QJsonObject net = rows[5].toObject();
    EXPECT_TRUE(net["group"].isNull());
    EXPECT_EQ(QJsonValue(true), net["armed"]);
    EXPECT_EQ(QJsonValue("hourly"), net["repeat"]);
    EXPECT_EQ(QJsonValue(false), rows[6].toObject()["on"]);
}
