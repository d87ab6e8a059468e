#include "CommandLine.h"
#include "PrintableText.h"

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

namespace {

OwnAlarm OwnAt(const std::string& name, std::int32_t hour, std::int32_t minute,
               const std::string& group = {}) {
    OwnAlarm alarm = Own(name, group);
    alarm.Hour = hour;
    alarm.Minute = minute;
    return alarm;
}

// The plain report lists the own alarms as the alarms panel does, soonest
// first and a tie in list order, after the four in theirs; its columns line
// up on a terminal, a name of wide characters too.
TEST(StatusText, ListsTheOwnAlarmsSoonestFirstInColumnsThatLineUp) {
    ClockState state;
    state.Flags = ClockState::HourlyBell | ClockState::NodeAlarm;
    OwnAlarmList own;
    OwnAlarmGroup raids;
    raids.Name = "Raids";
    raids.On = false;
    own.Groups = {raids};
    own.Alarms = {OwnAt("Late", 6, 0), OwnAt("B tie", 1, 0), OwnAt("釣り場の北の桟橋", 0, 45),
                  OwnAt("A tie", 1, 0), OwnAt("Raid", 0, 40, "Raids")};
    EXPECT_EQ(StatusText(state, 150, SinceMidnight, std::nullopt, &own),
              "Game time 0:30\n"
              "Hourly bell      on                        in 2 min 30 s, at 00:05:00\n"
              "Graveyard        off                       in 1 h 47 min 30 s, at 01:50:00; in force for 22 "
              "min 30 s\n"
              "Brannoch Node    on                        in 1 h 57 min 30 s, at 02:00:00; in force for 2 "
              "min 30 s\n"
              "Custom Alarm     off                       in 1 h 57 min 30 s, at 02:00:00\n"
              "Raid             off (group Raids is off)  in 50 s, at 00:03:20\n"
              "釣り場の北の桟橋 on                        in 1 min 15 s, at 00:03:45\n"
              "B tie            on                        in 2 min 30 s, at 00:05:00\n"
              "A tie            on                        in 2 min 30 s, at 00:05:00\n"
              "Late             on                        in 27 min 30 s, at 00:30:00\n");
}

TEST(StatusText, CountsTheColumnsATerminalGivesEachCharacter) {
    const struct {
        const char* text;
        std::size_t width;
    } cases[] = {
        {"Fishing", 7},   {"釣り", 4},           {"e\xCC\x81t\xC3\xA9", 3},
        {"\\x1b[31m", 8}, {"隊商 \"east\"", 11}, {"\xF0\x9F\x90\x9F", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text;
}

} // namespace
