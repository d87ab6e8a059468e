/*
 * Checks that reminders written in one run come back in the next, with those already started
 * dropped and unreadable content left out. Game and Own build the expected values, and one
 * temporary folder holds the single file that each step writes and reads back.
 */
#include "RemindersFile.h"

#include "WholeFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

KeptReminder Game(AlarmSlot slot, std::int64_t start) {
    KeptReminder reminder;
    reminder.Game = slot;
    reminder.Start = start;
    return reminder;
}

KeptReminder Own(const std::string& name, std::int32_t hour, std::int32_t minute, OwnRepeat repeat,
                 std::int64_t start) {
    KeptReminder reminder;
    reminder.Name = name;
    reminder.Hour = hour;
    reminder.Minute = minute;
    reminder.Repeat = repeat;
    reminder.Start = start;
    return reminder;
}

// What a run kept is what the next run reads, less what has started since;
// a file that is torn, of another version or with an entry naming no alarm
// gives what can be read (at worst a reminder comes twice).
TEST(RemindersFile, WhatOneRunKeepsTheNextReadsUntilTheAlarmsStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = RemindersPathBeside(folder.filePath("TalvoranClock.cfg").toStdString());
    EXPECT_EQ(path, folder.filePath("TalvoranClock-reminders.json").toStdString());
    EXPECT_TRUE(ReadRemindersFile(path, 0).empty()) << "no file yet";

    // The starts are spread out so that one moment can part the list: at 999 all four are still
    // ahead, at 1500 only 2000 and 2500 are. A reminder starting exactly at the given moment
    // counts as started.
    const std::vector<KeptReminder> kept = {
        Game(AlarmSlot::Node, 1000), Own("Fishing 釣り", 6, 30, OwnRepeat::Daily, 1500),
        Own("Check", 0, 15, OwnRepeat::Hourly, 2000), Game(AlarmSlot::Custom, 2500)};
    ASSERT_EQ(WriteRemindersFile(path, kept), "");
    EXPECT_EQ(ReadRemindersFile(path, 999), kept);
    EXPECT_EQ(ReadRemindersFile(path, 1500), (std::vector<KeptReminder>{kept[2], kept[3]}))
        << "those whose alarm has started are dropped";

    const struct {
        const char* name;
        std::string text;
        std::vector<KeptReminder> read;
    } cases[] = {
        {"torn", RemindersJson(kept).substr(0, 40), {}},
        {"another version", R"({"version": 2, "reminders": [{"game": "node", "start": 1000}]})", {}},
        {"entries naming no alarm left out",
         R"({"version": 1, "reminders": [{"game": "dragon", "start": 1000}, {"name": "A", "time": "25:00",
             "repeat": "daily", "start": 1000}, {"name": "A", "time": "1:00", "repeat": "weekly", "start": 1000},
             {"game": "hourly"}, {"game": "graveyard", "start": 1200}]})",
         {Game(AlarmSlot::Graveyard, 1200)}},
    };
    // Each text replaces the whole file, so no case sees the one before. Reading at 0 rules out
    // the start time as the reason for a missing entry: in the last case four entries fail on an
    // unknown slot, hour 25, an unknown repeat and a missing start, which leaves graveyard at
    // 1200.
    for (const auto& c : cases) {
        ASSERT_EQ(WriteWholeFile(path, c.text), "");
        EXPECT_EQ(ReadRemindersFile(path, 0), c.read) << c.name;
    }
}

} // namespace
