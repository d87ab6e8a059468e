// The own alarms' file and the store: what a friend's file brings in or why
// it is refused, what survives a round trip (unknown keys, any script), a
// file that cannot be read set aside with its bytes, and a store that saves
// every change at once and refuses a bad one whole.

#include "OwnAlarmsFile.h"
#include "OwnAlarmsStore.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Opened as binary so that comparisons are made on the exact bytes. A file that can't be opened
// gives an empty string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes a string with its length, so bytes such as zero are written too. The stream closes at the
// end of the statement.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The sample most tests start from. The first alarm sets nearly every key, the second only its
// name and time, to show the defaults, and the third is hourly, goes off once and is spoken.
// Unknown keys stand at three levels: "shared_by" in the file, "colour" in the group, "note" in an
// alarm. It is a raw string, so the backslashes reach the JSON parser as JSON escapes. Several
// tests rely on the order of the alarms.
const char* const Shared = R"({"version": 1, "shared_by": "Ann",
  "groups": [{"name": "Raid nights", "on": false, "colour": "red"}],
  "alarms": [{"name": "Fishing at the north pier", "time": "6:30", "repeat": "daily", "once": false,
              "sound": "/home/ann/sounds/bell.wav", "lead": 60, "on": true, "group": "Raid nights",
              "note": {"bait": ["worms", 3]}},
             {"name": "Merchant caravan \"east\" \\ 隊商", "time": "14:00"},
             {"name": "Every quarter past", "time": "0:15", "repeat": "hourly", "once": true, "lead": 299,
              "speak": true}]})";

// An alarm list goes through parsing, writing and parsing again without losing anything, including
// the keys that the clock gives no meaning to.
TEST(OwnAlarmsFile, ReadsAFriendsFileAndWritesItBackWithWhatItDoesNotKnow) {
    const ParsedOwnAlarms parsed = ParseOwnAlarms(Shared);
    // List is empty when the text was refused, and Error then says why. The assertion must come
    // before List is dereferenced.
    ASSERT_TRUE(parsed.List) << parsed.Error;
    const OwnAlarmList& list = *parsed.List;
    ASSERT_EQ(list.Alarms.size(), 3u);
    ASSERT_EQ(list.Groups.size(), 1u);
    EXPECT_FALSE(list.Groups[0].On);
    const OwnAlarm& fishing = list.Alarms[0];
    EXPECT_EQ(
        std::make_tuple(fishing.Hour, fishing.Minute, fishing.LeadSeconds, fishing.Group, fishing.Sound),
        std::make_tuple(6, 30, 60, std::string("Raid nights"), std::string("/home/ann/sounds/bell.wav")));
    // The alarm's own switch is on; an alarm is armed only if its group's switch is on as well.
    EXPECT_FALSE(IsArmed(list, fishing)) << "its group is off";
    const OwnAlarm& caravan = list.Alarms[1];
    EXPECT_EQ(caravan.Name, "Merchant caravan \"east\" \\ 隊商");
    EXPECT_TRUE(caravan.On && caravan.Group.empty() && caravan.Sound.empty() && caravan.LeadSeconds == 0 &&
                caravan.Repeat == OwnRepeat::Daily && !caravan.Once && !caravan.Speak)
        << "the defaults of what is absent";
    EXPECT_EQ(list.Alarms[2].Repeat, OwnRepeat::Hourly);
    EXPECT_TRUE(list.Alarms[2].Once);
    EXPECT_TRUE(list.Alarms[2].Speak);

    // Written and read again: the same list, the unknown keys where they were.
    const std::string written = OwnAlarmsJson(list);
    const ParsedOwnAlarms again = ParseOwnAlarms(written);
    ASSERT_TRUE(again.List) << again.Error << "\n" << written;
    // The second text is compared with the first one the clock wrote, not with Shared, whose
    // layout and omitted defaults differ. From the first writing on, the text must no longer
    // change.
    EXPECT_EQ(OwnAlarmsJson(*again.List), written);
    // Unknown keys are kept as compact JSON text at the level where they stood. "version" is known
    // and so isn't among them.
    EXPECT_EQ(again.List->UnknownKeys, R"({"shared_by":"Ann"})");
    EXPECT_EQ(again.List->Groups[0].UnknownKeys, R"({"colour":"red"})");
    EXPECT_EQ(again.List->Alarms[0].UnknownKeys, R"({"note":{"bait":["worms",3]}})");
    EXPECT_EQ(again.List->Alarms[1].Name, caravan.Name);
    EXPECT_EQ(std::make_tuple(again.List->Alarms[1].Speak, again.List->Alarms[2].Speak),
              std::make_tuple(false, true));
    // If "speak" were both read and kept as unknown, it would be stored twice and the two could
    // come to disagree.
    EXPECT_EQ(again.List->Alarms[2].UnknownKeys, "") << "a key this version knows is no unknown one";
}

TEST(OwnAlarmsFile, IsWrittenWithEachAlarmAndGroupOnALineOfItsOwn) {
    // A line each keeps a long list within the bytes the clock reads back.
    const std::string expected =
        "{\n"
        "    \"alarms\": [\n"
        "        {\"group\":\"Raid nights\",\"lead\":60,\"name\":\"Fishing at the north pier\","
        "\"note\":{\"bait\":[\"worms\",3]},\"on\":true,\"once\":false,\"repeat\":\"daily\","
        "\"sound\":\"/home/ann/sounds/bell.wav\",\"speak\":false,\"time\":\"6:30\"},\n"
        "        {\"group\":\"\",\"lead\":0,\"name\":\"Merchant caravan \\\"east\\\" \\\\ 隊商\",\"on\":true,"
        "\"once\":false,\"repeat\":\"daily\",\"sound\":\"\",\"speak\":false,\"time\":\"14:00\"},\n"
        "        {\"group\":\"\",\"lead\":299,\"name\":\"Every quarter past\",\"on\":true,\"once\":true,"
        "\"repeat\":\"hourly\",\"sound\":\"\",\"speak\":true,\"time\":\"0:15\"}\n"
        "    ],\n"
        "    \"groups\": [\n"
        "        {\"colour\":\"red\",\"name\":\"Raid nights\",\"on\":false}\n"
        "    ],\n"
        "    \"shared_by\": \"Ann\",\n"
        "    \"version\": 1\n"
        "}\n";
    // Keys come out in alphabetical order, which here puts the unknown "note" between "name" and
    // "on". Defaults are written out in full: the caravan had only a name and a time and gets a
    // lead of 0, an empty group and the rest.
    EXPECT_EQ(OwnAlarmsJson(*ParseOwnAlarms(Shared).List), expected);
    // An empty list still has both arrays and the version, so it can be read back; a text without
    // "alarms" is refused.
    EXPECT_EQ(OwnAlarmsJson({}),
              "{\n    \"alarms\": [\n    ],\n    \"groups\": [\n    ],\n    \"version\": 1\n}\n");
}

// One bad entry refuses the whole file, so a list is never taken in half. The message gives the
// kind of entry, its place counted from 1, and its name if it has one: the "24:00" of the second
// alarm is reported as alarm 2 ("B").
TEST(OwnAlarmsFile, RefusesAFileWholeNamingItsFirstBadEntry) {
    struct Case {
        const char* name;
        const char* json;
        const char* error; // the start of the message
    };
    // Wrong types are refused, not converted: the time 630 counts as no time at all, and a lead of
    // "60" or 1.5 isn't turned into a whole number. The limit of a lead depends on the repeat; for
    // an hourly alarm it is 299.
    const Case cases[] = {
        {"not JSON", "{\"alarms\": [", "not JSON"},
        {"a list, not an object", "[]", "not a list of alarms"},
        {"no alarms", R"({"version": 1, "groups": []})", "not a list of alarms"},
        {"an hour beyond the day",
         R"({"alarms": [{"name": "A", "time": "6:30"}, {"name": "B", "time": "24:00"}]})",
         "alarm 2 (\"B\"): time \"24:00\" is not a game time"},
        {"a time that is a number", R"({"alarms": [{"name": "A", "time": 630}]})",
         "alarm 1 (\"A\"): has no time"},
        {"a name too long",
         R"({"alarms": [{"name": "0123456789012345678901234567890123456789012345678901234567890", "time": "1:00"}]})",
         "alarm 1 (\"0123"},
        {"no name", R"({"alarms": [{"time": "1:00"}]})", "alarm 1: has no name"},
        {"an unknown repeat", R"({"alarms": [{"name": "A", "time": "1:00", "repeat": "weekly"}]})",
         "alarm 1 (\"A\"): \"repeat\""},
        {"a lead as text", R"({"alarms": [{"name": "A", "time": "1:00", "lead": "60"}]})",
         "alarm 1 (\"A\"): \"lead\""},
        {"a lead with a fraction", R"({"alarms": [{"name": "A", "time": "1:00", "lead": 1.5}]})",
         "alarm 1 (\"A\"): \"lead\""},
        {"an hourly lead of an hour",
         R"({"alarms": [{"name": "A", "time": "0:15", "repeat": "hourly", "lead": 3600}]})",
         "alarm 1 (\"A\"): the lead must be 0 to 299"},
        {"a switch as text", R"({"alarms": [{"name": "A", "time": "1:00", "on": "yes"}]})",
         "alarm 1 (\"A\"): \"on\""},
        {"speech as a number", R"({"alarms": [{"name": "A", "time": "1:00", "speak": 1}]})",
         "alarm 1 (\"A\"): \"speak\""},
        {"a group twice", R"({"groups": [{"name": "G"}, {"name": "G"}], "alarms": []})",
         "group 2 (\"G\"): the name is given twice"},
        {"a version that is text", R"({"version": "one", "alarms": []})", "\"version\""},
        {"a version with a fraction", R"({"version": 1.5, "alarms": []})",
         "\"version\" is not a version number"},
        {"a group entry of wide spaces", "{\"groups\": [{\"name\": \"\xE3\x80\x80\"}], \"alarms\": []}",
         "group 1 ("},
    };
    for (const Case& c : cases) {
        const ParsedOwnAlarms parsed = ParseOwnAlarms(c.json);
        EXPECT_FALSE(parsed.List) << c.name;
        // rfind with position 0 can match only at the very start, so this tests for a prefix. The
        // rest of the message is left open here.
        EXPECT_EQ(parsed.Error.rfind(c.error, 0), 0u) << c.name << ": " << parsed.Error;
    }
}

// Messages quote text from a file that somebody else wrote, so control characters must appear as
// visible escapes and long names must be cut. Here the full message is compared, since a stray
// character anywhere in it would matter.
TEST(OwnAlarmsFile, RefusesWhatItWouldReadWrongAndQuotesHostileTextSafely) {
    // A name far over the limit of 60. The message may quote only its first 60 characters,
    // followed by an ellipsis.
    const std::string longName(10000, 'x');
    struct Case {
        const char* name;
        std::string json;
        std::string error; // the whole message
    };
    // Half of a surrogate pair can't be expressed in UTF-8. It is refused by name in each text
    // field rather than replaced, since a changed group name or path would point elsewhere. A
    // version newer than 1 is refused too, even if the alarms in it look fine.
    const Case cases[] = {
        {"a version newer than the clock's", R"({"version": 99, "alarms": [{"name": "A", "time": "1:00"}]})",
         "version 99 is newer than this clock knows: it reads version 1"},
        {"a blank group", R"({"alarms": [{"name": "A", "time": "1:00", "group": "   "}]})",
         "alarm 1 (\"A\"): the group's name is blank"},
        {"a lone high surrogate in a name", R"({"alarms": [{"name": "Fish\ud800", "time": "1:00"}]})",
         "alarm 1 (\"Fish\\ud800\"): the name is not valid text: \\ud800 is half of a surrogate pair"},
        {"a lone low surrogate in a group",
         R"({"alarms": [{"name": "A", "time": "1:00"}, {"name": "B", "time": "1:00", "group": "\udc00G"}]})",
         "alarm 2 (\"B\"): \"group\" is not valid text: \\udc00 is half of a surrogate pair"},
        {"a lone surrogate in a sound's path",
         R"({"alarms": [{"name": "A", "time": "1:00", "sound": "/s\ud83c"}]})",
         "alarm 1 (\"A\"): \"sound\" is not valid text: \\ud83c is half of a surrogate pair"},
        {"a lone surrogate in a group entry", R"({"groups": [{"name": "\udfff"}], "alarms": []})",
         "group 1 (\"\\udfff\"): \"name\" is not valid text: \\udfff is half of a surrogate pair"},
        {"terminal escapes and a line break in a name",
         R"({"alarms": [{"name": "\u001b]0;owned\u0007\u001b[31m\nHourly bell", "time": "25:00"}]})",
         "alarm 1 (\"\\x1b]0;owned\\x07\\x1b[31m\\nHourly bell\"): time \"25:00\" is not a game time from "
         "0:00 "
         "to 23:59"},
        {"escapes in a time", R"({"alarms": [{"name": "A", "time": "\u001b[2J"}]})",
         "alarm 1 (\"A\"): time \"\\x1b[2J\" is not a game time from 0:00 to 23:59"},
        {"a name of ten thousand characters",
         R"({"alarms": [{"name": ")" + longName + R"(", "time": "1:00"}]})",
         "alarm 1 (\"" + longName.substr(0, 60) + "…\"): the name must have 1 to 60 characters"},
    };
    for (const Case& c : cases) {
        const ParsedOwnAlarms parsed = ParseOwnAlarms(c.json);
        EXPECT_FALSE(parsed.List) << c.name;
        EXPECT_EQ(parsed.Error, c.error) << c.name;
    }
    // A whole surrogate pair is a character like any other.
    const ParsedOwnAlarms pair =
        ParseOwnAlarms(R"({"version": 1, "alarms": [{"name": "\ud83c\udfa3", "time": "1:00"}]})");
    ASSERT_TRUE(pair.List) << pair.Error;
    // The halves d83c and dfa3 combine to 0x10000 + 0x3c * 0x400 + 0x3a3 = 0x1f3a3, one character
    // that is stored as UTF-8.
    EXPECT_EQ(pair.List->Alarms[0].Name, "🎣");
}

// Merges the friend's list into one that shares its first alarm. Of three alarms one is there
// already and two are new, which gives four together with the alarm that only this list has.
TEST(OwnAlarmsFile, AnImportAddsWhatIsNewAndNeverDoublesOrRemoves) {
    OwnAlarmList mine = *ParseOwnAlarms(R"({"groups": [{"name": "Raid nights", "on": true}],
        "alarms": [{"name": "Fishing at the north pier", "time": "6:30", "lead": 10, "group": "Raid nights"},
                   {"name": "Mine alone", "time": "3:00"}]})")
                             .List;
    const OwnAlarmList theirs = *ParseOwnAlarms(Shared).List;
    // Changes mine in place and returns only the counts.
    const OwnAlarmsMerge merge = MergeOwnAlarms(mine, theirs);
    EXPECT_EQ(std::make_tuple(merge.AlarmsAdded, merge.AlarmsAlreadyThere, merge.GroupsAdded),
              std::make_tuple(2, 1, 0));
    ASSERT_EQ(mine.Alarms.size(), 4u);
    EXPECT_EQ(mine.Alarms[0].LeadSeconds, 10) << "the alarm already there keeps its own values";
    EXPECT_TRUE(mine.Groups[0].On) << "the group already there keeps its switch";
    EXPECT_EQ(mine.Alarms[1].Name, "Mine alone");
    // New alarms are put at the end in the order of the file, so index 3 is the hourly one.
    EXPECT_TRUE(mine.Alarms[3].Speak) << "an imported alarm speaks as it did in the file";
    // No group was added, and the text then doesn't mention groups.
    EXPECT_EQ(DescribeMerge(merge), "2 alarms added, 1 already there");
    // The same once more: nothing changes.
    const OwnAlarmsMerge again = MergeOwnAlarms(mine, theirs);
    // A repeated import counts the three alarms as already there, including the two added the
    // first time.
    EXPECT_EQ(std::make_tuple(again.AlarmsAdded, again.AlarmsAlreadyThere), std::make_tuple(0, 3));
}

// An alarm is the same one if name, time and repeat agree. Its group, lead and sound don't count,
// and upper and lower case of the name do. For an hourly alarm only the minute counts as its time:
// 3:15 and 7:15 are the same, 7:16 isn't. Each row gives both lists and what the merged one must
// hold.
TEST(OwnAlarmsFile, AnImportFindsWhatIsThereByNameTimeAndRepeatAndMakesTheGroupsItBrings) {
    struct Case {
        const char* name;
        const char* mine;
        const char* theirs;
        std::tuple<int, int, int> merged; // alarms added, already there, groups added
        std::vector<std::string> alarms;  // the list's alarms after it, in order
        std::vector<std::string> groups;
    };
    // Two tests below the loop take rows by their index, 3 and 5, so a new row belongs at the end.
    const Case cases[] = {
        {"the same alarm twice in the file: added once",
         R"({"alarms": [{"name": "A", "time": "3:00"}]})",
         R"({"alarms": [{"name": "B", "time": "3:00"}, {"name": "B", "time": "3:00"}, {"name": "A", "time": "3:00"}]})",
         {1, 2, 0},
         {"A", "B"},
         {}},
        {"the same name at another time or repeat is another alarm",
         R"({"alarms": [{"name": "A", "time": "3:00"}]})",
         R"({"alarms": [{"name": "A", "time": "4:00"}, {"name": "A", "time": "3:00", "repeat": "hourly"},
                        {"name": "a", "time": "3:00"}]})",
         {3, 0, 0},
         {"A", "A", "A", "a"},
         {}},
        {"an hourly alarm is the same at any hour",
         R"({"alarms": [{"name": "H", "time": "3:15", "repeat": "hourly"}]})",
         R"({"alarms": [{"name": "H", "time": "7:15", "repeat": "hourly"}, {"name": "H", "time": "7:16", "repeat": "hourly"}]})",
         {1, 1, 0},
         {"H", "H"},
         {}},
        {"groups: those there kept, a new one only with an alarm added in it",
         R"({"groups": [{"name": "Raid", "on": false}], "alarms": [{"name": "A", "time": "3:00", "group": "Raid"}]})",
         R"({"groups": [{"name": "Raid", "on": true}, {"name": "Market"}],
             "alarms": [{"name": "A", "time": "3:00", "group": "Fair"}, {"name": "B", "time": "3:00", "group": "Fishing"},
                        {"name": "C", "time": "3:00", "group": "Raid"}]})",
         {2, 1, 1},
         {"A", "B", "C"},
         {"Raid", "Fishing"}},
        {"every alarm there already under another group: no empty group",
         R"({"groups": [{"name": "Mine"}], "alarms": [{"name": "A", "time": "3:00", "group": "Mine"},
                                                     {"name": "B", "time": "4:00"}]})",
         R"({"groups": [{"name": "Ann guild"}], "alarms": [{"name": "A", "time": "3:00", "group": "Ann guild"},
                                                          {"name": "B", "time": "4:00", "group": "Ann guild"}]})",
         {0, 2, 0},
         {"A", "B"},
         {"Mine"}},
        {"new groups in the order their first alarms come, as the file has them",
         R"({"alarms": []})",
         R"({"groups": [{"name": "Off", "on": false}, {"name": "Empty"}, {"name": "First"}],
             "alarms": [{"name": "A", "time": "3:00", "group": "First"}, {"name": "B", "time": "3:00", "group": "Off"}]})",
         {2, 0, 2},
         {"A", "B"},
         {"First", "Off"}},
    };
    for (const Case& c : cases) {
        OwnAlarmList mine = *ParseOwnAlarms(c.mine).List;
        const OwnAlarmsMerge merge = MergeOwnAlarms(mine, *ParseOwnAlarms(c.theirs).List);
        // In the first row B is added once; its second copy finds the first one already merged,
        // and A was there before, so the counts are 1 added and 2 there. Duplicates inside the
        // imported list are thus caught as well.
        EXPECT_EQ(std::make_tuple(merge.AlarmsAdded, merge.AlarmsAlreadyThere, merge.GroupsAdded), c.merged)
            << c.name;
        std::vector<std::string> alarms, groups;
        for (const OwnAlarm& alarm : mine.Alarms)
            alarms.push_back(alarm.Name);
        for (const OwnAlarmGroup& group : mine.Groups)
            groups.push_back(group.Name);
        EXPECT_EQ(alarms, c.alarms) << c.name;
        // The order matters too: groups come in the order in which added alarms first name them,
        // not in the order of the file's group list.
        EXPECT_EQ(groups, c.groups) << c.name;
    }
    OwnAlarmList mine = *ParseOwnAlarms(cases[3].mine).List;
    OwnAlarmList theirs = *ParseOwnAlarms(cases[3].theirs).List;
    // After this mine holds A, B and C, which the check with "Tavern" below builds on.
    MergeOwnAlarms(mine, theirs);
    EXPECT_FALSE(mine.Groups[0].On) << "a group already there keeps its switch";
    OwnAlarmList fresh;
    MergeOwnAlarms(fresh, *ParseOwnAlarms(cases[5].theirs).List);
    // Index 1 is "Off": "First" comes before it because its alarm does, and "Empty" isn't taken
    // over since no alarm is in it.
    EXPECT_FALSE(fresh.Groups[1].On) << "a group switched off in the file comes switched off";
    // A group an added alarm names, that its list does not hold, is made on.
    theirs.Alarms[1].Name = "D";
    // Parsing makes an entry for each group an alarm names, so a group without one can only be had
    // by editing the list afterwards. D is the one alarm that mine doesn't have yet, hence one
    // group added.
    theirs.Alarms[1].Group = "Tavern";
    EXPECT_EQ(MergeOwnAlarms(mine, theirs).GroupsAdded, 1);
    EXPECT_EQ(mine.Groups.back().Name, "Tavern");
    EXPECT_TRUE(mine.Groups.back().On);
}

// A list of 300,000 alarms, each naming a group of its own, the first
// thousand groups listed (every third off), the others made by their alarms.
std::string ListOfAGroupForEachAlarm(int count, const std::string& lastGroupListed = {}) {
    // The text is put together by hand because it has to be the kind of file a friend might send:
    // with most of its groups named only by alarms.
    std::string text = R"({"version": 1, "groups": [)";
    // Groups G0 to G999 are listed; those whose number divides by 3, such as G0 and G3, are off.
    for (int g = 0; g < 1000; ++g)
        text += (g ? "," : "") + std::string(R"({"name": "G)") + std::to_string(g) + R"(", "on": )" +
                (g % 3 ? "true" : "false") + "}";
    // An additional entry becomes number 1001. Giving it a name already listed makes a duplicate
    // as far from the start as possible.
    if (!lastGroupListed.empty())
        text += R"(, {"name": ")" + lastGroupListed + R"("})";
    text += R"(], "alarms": [)";
    // The time is counted up minute by minute: alarm 125 is at 2:05. After 1440 alarms the times
    // start over, but the names differ, so no two alarms are the same for a merge.
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string(R"({"name": "A)") + std::to_string(i) + R"(", "time": ")" +
                std::to_string(i / 60 % 24) + ":" + (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) +
                R"(", "group": "G)" + std::to_string(i) + R"("})";
    return text + "]}";
}

// The groups listed come first, then those made for alarms in the order the alarms name them. With
// this file both orders give Gk at index k, which makes the result easy to check at any size.
TEST(OwnAlarmsFile, AListOfAGroupForEachAlarmIsReadAndMergedWholeInListOrder) {
    constexpr int Count = 300000;
    const ParsedOwnAlarms parsed = ParseOwnAlarms(ListOfAGroupForEachAlarm(Count));
    ASSERT_TRUE(parsed.List) << parsed.Error;
    const OwnAlarmList& list = *parsed.List;
    ASSERT_EQ(list.Alarms.size(), static_cast<std::size_t>(Count));
    ASSERT_EQ(list.Groups.size(), static_cast<std::size_t>(Count));
    // The samples lie on both sides of the change at 1000. G999 divides by 3 and is listed, so it
    // is off; 123456 divides by 3 too, but its group was made by an alarm and is on.
    for (int k : {0, 3, 999, 1000, 123456, Count - 1}) {
        EXPECT_EQ(list.Groups[static_cast<std::size_t>(k)].Name, "G" + std::to_string(k));
        EXPECT_EQ(list.Groups[static_cast<std::size_t>(k)].On, k >= 1000 || k % 3 != 0) << k;
    }
    const ParsedOwnAlarms twice = ParseOwnAlarms(ListOfAGroupForEachAlarm(Count, "G0"));
    // A name given twice refuses the file even when nearly a thousand other groups lie between the
    // two.
    EXPECT_FALSE(twice.List);
    EXPECT_EQ(twice.Error, "group 1001 (\"G0\"): the name is given twice");

    // Into a list of its first half: the other half is added, in order, and
    // each alarm that comes twice is there already.
    OwnAlarmList mine;
    mine.Alarms.assign(list.Alarms.begin(), list.Alarms.begin() + Count / 2);
    mine.Groups.assign(list.Groups.begin(), list.Groups.begin() + Count / 2);
    OwnAlarmList theirs = list;
    // The imported list now holds each alarm twice, 600,000 in all.
    theirs.Alarms.insert(theirs.Alarms.end(), list.Alarms.begin(), list.Alarms.end());
    const OwnAlarmsMerge merge = MergeOwnAlarms(mine, theirs);
    // The first half, 150,000, is already there and comes twice, which makes 300,000. The second
    // half is added at its first coming and found at its second, another 150,000. That gives
    // 450,000 already there, or Count / 2 + Count.
    EXPECT_EQ(std::make_tuple(merge.AlarmsAdded, merge.AlarmsAlreadyThere, merge.GroupsAdded),
              std::make_tuple(Count / 2, Count / 2 + Count, Count / 2));
    ASSERT_EQ(mine.Alarms.size(), static_cast<std::size_t>(Count));
    ASSERT_EQ(mine.Groups.size(), static_cast<std::size_t>(Count));
    // Checked by hand and stopped at the first difference, so a wrong order doesn't print hundreds
    // of thousands of failures. The sizes were asserted above, which keeps the index valid in both
    // lists.
    for (std::size_t k = 0; k < mine.Alarms.size(); ++k)
        if (mine.Alarms[k].Name != list.Alarms[k].Name || mine.Groups[k].Name != list.Groups[k].Name) {
            ADD_FAILURE() << "out of order at " << k << ": " << mine.Alarms[k].Name << ", "
                          << mine.Groups[k].Name;
            break;
        }
    const OwnAlarmsMerge again = MergeOwnAlarms(mine, theirs);
    EXPECT_EQ(std::make_tuple(again.AlarmsAdded, again.AlarmsAlreadyThere, again.GroupsAdded),
              std::make_tuple(0, 2 * Count, 0));
}

// An export is a list of its own that holds the groups its alarms name, with their switches, so
// the receiver gets the grouping but nothing unrelated.
TEST(OwnAlarmsFile, ExportsAGroupOrChosenAlarmsWithTheGroupsTheyName) {
    OwnAlarmList list = *ParseOwnAlarms(Shared).List;
    // Known ids are set by hand here, since the choice below is made by id.
    for (std::size_t i = 0; i < list.Alarms.size(); ++i)
        list.Alarms[i].Id = 100 + i;
    const OwnAlarmList raid = OwnAlarmsOfGroup(list, "Raid nights");
    ASSERT_EQ(raid.Alarms.size(), 1u);
    EXPECT_EQ(raid.Alarms[0].Name, "Fishing at the north pier");
    ASSERT_EQ(raid.Groups.size(), 1u);
    EXPECT_FALSE(raid.Groups[0].On);

    // The ids are given backwards on purpose: they only select, while the list decides the order.
    const OwnAlarmList chosen = ChosenOwnAlarms(list, {102, 101});
    ASSERT_EQ(chosen.Alarms.size(), 2u);
    EXPECT_EQ(chosen.Alarms[0].Name, list.Alarms[1].Name) << "in list order";
    EXPECT_TRUE(chosen.Groups.empty()) << "neither names a group";
}

// Gives each test an empty folder with the alarms file's path in it, not yet created. Messages are
// thrown away, because these tests read the outcome from notices, return values and the files.
class OwnAlarmsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("talvoran-own-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        path_ = folder_ / OwnAlarmsFileName;
        // A lambda without captures converts to the function pointer Qt expects. Bad files would
        // otherwise fill the test output with expected warnings.
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    void TearDown() override {
        qInstallMessageHandler(previous_);
        fs::remove_all(folder_);
    }

    // Finds the files that were moved out of the way, known by the alarms file's name followed by
    // ".bad-". What comes after that varies, so only the beginning is compared.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().rfind(std::string(OwnAlarmsFileName) + ".bad-", 0) == 0)
                found.push_back(entry.path());
        return found;
    }

    fs::path folder_;
    fs::path path_;
    QtMessageHandler previous_ = nullptr;
};

// A file that can't be used is renamed instead of deleted, so its content can still be rescued by
// hand. The path is free afterwards, and the next save can't destroy anything.
TEST_F(OwnAlarmsOnDisk, AFileThatCannotBeReadIsSetAsideWithItsBytesAndTheListStartsEmpty) {
    // The garbage starts with a zero byte, so its length of 11 has to be given; without it the
    // string would end before its first character. An empty file is a fault as well, unlike a file
    // that isn't there.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"torn in the middle", std::string(Shared).substr(0, 120)},
        {"garbage bytes", std::string("\x00\xff\xfe garbage", 11)},
        {"empty", ""},
        {"a bad value", R"({"alarms": [{"name": "A", "time": "99:99"}]})"},
    };
    for (const auto& [name, bytes] : cases) {
        // A new folder for each case, so the files set aside by the cases before aren't counted.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Write(path_, bytes);
        const LoadedOwnAlarms loaded = LoadOwnAlarmsFile(path_.string());
        EXPECT_TRUE(loaded.List.Alarms.empty()) << name;
        EXPECT_NE(loaded.Notice.find("could not be read"), std::string::npos)
            << name << ": " << loaded.Notice;
        const std::vector<fs::path> kept = SetAside();
        // Must stop the test on failure, since the lines below use the first entry.
        ASSERT_EQ(kept.size(), 1u) << name;
        EXPECT_EQ(Read(kept[0]), bytes) << name;
        EXPECT_NE(loaded.Notice.find(kept[0].string()), std::string::npos) << "the notice names where it is";
        EXPECT_FALSE(fs::exists(path_)) << name;
    }
    // No file at all is no fault.
    fs::remove_all(folder_);
    // The folder exists but is empty, as at the very first start.
    fs::create_directories(folder_);
    const LoadedOwnAlarms none = LoadOwnAlarmsFile(path_.string());
    EXPECT_TRUE(none.Notice.empty());
    EXPECT_TRUE(none.List.Alarms.empty());
}

// Follows one store through its operations and looks at the file after each, since a change counts
// only once it is on disk. A refused change must leave the file alone and send no signal.
TEST_F(OwnAlarmsOnDisk, TheStoreSavesEveryChangeAtOnceAndRefusesABadOneWhole) {
    Write(path_, Shared);
    OwnAlarmsStore store(path_.string());
    int changes = 0;
    QObject::connect(&store, &OwnAlarmsStore::Changed, [&changes] { ++changes; });
    store.Load();
    ASSERT_EQ(store.List().Alarms.size(), 3u);
    EXPECT_TRUE(store.LoadNotice().empty());
    // Reads the file anew at each call, so it shows what another start of the clock would find and
    // not what the store holds in memory.
    const auto saved = [this] { return *ParseOwnAlarms(Read(path_)).List; };

    OwnAlarm added = store.NewAlarmDefaults();
    // A new alarm starts from the last one in the list, here the hourly one with a lead of 299
    // that is spoken.
    EXPECT_EQ(std::make_tuple(added.Sound, added.Speak, added.LeadSeconds, added.Group),
              std::make_tuple(std::string(), true, 299, std::string()))
        << "the last alarm's sound (spoken), lead and group";
    added.Name = "Night market";
    added.Hour = 21;
    added.Group = "Weekend";
    // The second argument is the place in the list, 0 for the front. The result is the new alarm's
    // id, and 0 means that it was refused.
    const std::uint64_t id = store.Add(added, 0);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(saved().Alarms[0].Name, "Night market") << "saved at once, at its place";
    // Nobody created "Weekend" before; adding an alarm that names a group must create the group as
    // well, in the same save.
    EXPECT_NE(FindOwnGroup(saved(), "Weekend"), nullptr) << "its new group too";

    // Several rows at once: the lead of 300 s is too long for the hourly one,
    // so nothing changes at all.
    std::vector<std::uint64_t> all;
    for (const OwnAlarm& alarm : store.List().Alarms)
        all.push_back(alarm.Id);
    const std::string before = Read(path_);
    const int changesBefore = changes;
    // 300 is allowed for the daily alarms and one too many for the hourly one. The function may
    // run on several alarms before the bad result shows up, so the results must be checked before
    // any is put into the list.
    EXPECT_FALSE(store.ChangeMany(all, [](OwnAlarm& alarm) { alarm.LeadSeconds = 300; }));
    EXPECT_EQ(Read(path_), before);
    EXPECT_EQ(changes, changesBefore);
    // 120 fits both kinds of alarm, so this time all are changed.
    EXPECT_TRUE(store.ChangeMany(all, [](OwnAlarm& alarm) { alarm.LeadSeconds = 120; }));
    for (const OwnAlarm& alarm : saved().Alarms)
        EXPECT_EQ(alarm.LeadSeconds, 120) << alarm.Name;

    EXPECT_TRUE(store.SetGroupOn("Raid nights", true));
    EXPECT_TRUE(saved().Groups[0].On);
    // A copy is edited, since the store's own alarm may change only through Change, which checks
    // and saves it.
    OwnAlarm renamed = *store.Find(id);
    renamed.Name = "";
    EXPECT_FALSE(store.Change(id, renamed)) << "an empty name";
    // Returns how many alarms were removed.
    EXPECT_EQ(store.Remove({id}), 1);
    EXPECT_EQ(saved().Alarms.size(), 3u);

    // A "once" alarm that went off switches itself off; others stay on.
    std::vector<std::uint64_t> wentOff = {store.List().Alarms[1].Id, store.List().Alarms[2].Id};
    // After the removal index 1 is the caravan, which repeats, and index 2 the hourly alarm marked
    // once. Both are reported as having gone off, but only the second may be switched off.
    store.SwitchOffOnce(wentOff);
    EXPECT_TRUE(saved().Alarms[1].On);
    EXPECT_FALSE(saved().Alarms[2].On);
    EXPECT_GT(changes, changesBefore);
}

// First the ordinary course: the bad file is set aside and a new list takes its place. Then the
// case in which the renaming fails, where saving would destroy the only copy.
TEST_F(OwnAlarmsOnDisk, TheStoreTellsOfABadFileAndNeverWritesOverOneItCouldNotSetAside) {
    Write(path_, "{ torn");
    OwnAlarmsStore store(path_.string());
    store.Load();
    EXPECT_NE(store.LoadNotice().find("could not be read"), std::string::npos);
    ASSERT_EQ(SetAside().size(), 1u);
    OwnAlarm alarm;
    alarm.Name = "First of the new list";
    EXPECT_NE(store.Add(alarm), 0u);
    // The new list is written to the original path, which the renaming left free.
    EXPECT_EQ(ParseOwnAlarms(Read(path_)).List->Alarms.size(), 1u);

    // A folder the clock may not write in: the bad file cannot be renamed,
    // so it stays as it is, whatever the player changes.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may rename in any folder";
    // Permissions don't hold root back, which is why the test ends before this point for root.
    const fs::path locked = folder_ / "locked";
    fs::create_directories(locked);
    Write(locked / OwnAlarmsFileName, "{ torn");
    // Without the write right nothing can be created, renamed or deleted in the folder, but the
    // file in it can still be found and read.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    OwnAlarmsStore stuck((locked / OwnAlarmsFileName).string());
    stuck.Load();
    stuck.Add(alarm);
    // The rights must come back before the test ends, or TearDown couldn't delete the folder's
    // content.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(Read(locked / OwnAlarmsFileName), "{ torn");
    // The notice has to tell the player that changes are lost, as nothing else would show it.
    EXPECT_NE(stuck.LoadNotice().find("not saved"), std::string::npos) << stuck.LoadNotice();
}

// A store that keeps its list in memory only: 300,000 alarms are more than
// the alarms file may take.
TEST(OwnAlarmsInMemory, TheStoreTakesALongListAndRefusesAChangeOfItWhole) {
    constexpr int Count = 300000;
    OwnAlarmList imported = *ParseOwnAlarms(ListOfAGroupForEachAlarm(Count)).List;
    // SwitchOffOnce acts only on alarms with this mark, and the check further down expects it to
    // reach all of them.
    for (OwnAlarm& alarm : imported.Alarms)
        alarm.Once = true;
    OwnAlarmsStore store("");
    int changes = 0;
    QObject::connect(&store, &OwnAlarmsStore::Changed, [&changes] { ++changes; });
    store.Load();
    const OwnAlarmsMerge merge = store.Import(imported);
    EXPECT_EQ(std::make_tuple(merge.AlarmsAdded, merge.GroupsAdded), std::make_tuple(Count, Count));
    ASSERT_EQ(store.List().Alarms.size(), static_cast<std::size_t>(Count));
    // The store's own record of what is armed must agree with one computed afresh from the list.
    // Each change that touches a switch has to keep the two in step.
    EXPECT_EQ(store.Armed(), ArmedOwnAlarms(store.List()));
    EXPECT_FALSE(store.Armed()[3]) << "group G3 is off";

    std::vector<std::uint64_t> all;
    for (const OwnAlarm& alarm : store.List().Alarms)
        all.push_back(alarm.Id);
    // One bad result among them all: nothing changes.
    const int changesBefore = changes;
    // The bad result comes at A177777, when most alarms have been through the function already.
    // Were they changed in place, they would now be in "Raid".
    EXPECT_FALSE(store.ChangeMany(all, [](OwnAlarm& alarm) {
        alarm.Group = "Raid";
        if (alarm.Name == "A177777")
            alarm.Name.clear();
    }));
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(store.List().Alarms[5].Group, "G5");
    // "Raid" must not be left behind as a group without alarms.
    EXPECT_EQ(store.List().Groups.size(), static_cast<std::size_t>(Count)) << "no group made";

    // Every one of them went off at once: each "once" alarm is switched off.
    store.SwitchOffOnce(all);
    EXPECT_TRUE(std::none_of(store.List().Alarms.begin(), store.List().Alarms.end(),
                             [](const OwnAlarm& alarm) { return alarm.On; }));
    // The groups are still on or off as before; with their own switches off, no alarm is armed.
    EXPECT_EQ(store.Armed(), std::vector<bool>(Count, false));
    EXPECT_EQ(store.Find(all[Count - 1])->Name, "A" + std::to_string(Count - 1));
    // Takes away the first and the last, so each alarm that remains moves up by one place. A
    // lookup by id that kept the old places would return A2 for the id of A1.
    EXPECT_EQ(store.Remove({all[0], all[Count - 1]}), 2);
    EXPECT_EQ(store.Find(all[1])->Name, "A1") << "each alarm is found at its new place";
    // The id of a removed alarm finds nothing instead of its successor.
    EXPECT_EQ(store.Find(all[0]), nullptr);
}

// What is written is longer than what was read, since defaults and groups are written out for each
// alarm. The size is therefore checked before saving, or the clock would create a file that it
// refuses at the next start.
TEST_F(OwnAlarmsOnDisk, AListTooLongToBeReadBackIsNeverWrittenAndTheFileStaysAsItWas) {
    // 100,000 alarms in few bytes each, from a file the clock reads: as the
    // clock writes them, with their groups, more than it reads.
    OwnAlarmsStore store(path_.string());
    store.Load();
    OwnAlarm first;
    first.Name = "First";
    ASSERT_NE(store.Add(first), 0u);
    ASSERT_TRUE(store.SaveError().empty()) << store.SaveError();
    // The file with the single alarm is the last good state, which the failed save must leave as
    // it is.
    const std::string before = Read(path_);
    // The import itself succeeds: the long list is in memory, and only the saving fails.
    store.Import(*ParseOwnAlarms(ListOfAGroupForEachAlarm(100000)).List);
    EXPECT_NE(store.SaveError().find("more than the 16.0 MiB an alarms file may have"), std::string::npos)
        << store.SaveError();
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts on failure, and one of
    // them could be many megabytes long.
    EXPECT_TRUE(Read(path_) == before) << "the file was written over";
    const LoadedOwnAlarms again = LoadOwnAlarmsFile(path_.string());
    EXPECT_TRUE(again.Notice.empty()) << again.Notice;
    ASSERT_EQ(again.List.Alarms.size(), 1u);
    EXPECT_EQ(again.List.Alarms[0].Name, "First");
    // An export of it is refused the same way, and leaves no file.
    const fs::path exported = folder_ / "exported.json";
    // A text that isn't empty tells why the export failed. Even a partly written file must not
    // remain, since it would look like a finished export.
    EXPECT_NE(WriteOwnAlarmsFile(exported.string(), store.List()), "");
    EXPECT_FALSE(fs::exists(exported));
}

} // namespace

namespace {

// A friend's list whose sound files are not all here: the import names those
// missing (each once, only of the alarms it adds) and keeps their paths, so
// that a copy put there later plays; the next new alarm never starts from a
// file that is gone.
TEST_F(OwnAlarmsOnDisk, AnImportNamesTheSoundFilesMissingHereAndANewAlarmNeverStartsFromOne) {
    const std::string here = (folder_ / "bell.wav").string();
    const std::string gone = (folder_ / "horn.wav").string();
    // Only the file's existence matters to these checks, so a few bytes will do.
    Write(here, "RIFF");
    // The path is put into the JSON without escaping, which works as long as the temporary
    // folder's path has no quote or backslash.
    Write(path_, R"({"alarms": [{"name": "Mine", "time": "1:00", "sound": ")" + gone + R"("}]})");
    OwnAlarmsStore store(path_.string());
    store.Load();
    const std::string theirs = R"({"alarms": [
        {"name": "Mine", "time": "1:00", "sound": "/elsewhere/mine.wav"},
        {"name": "Bell", "time": "2:00", "sound": ")" +
                               here + R"("},
        {"name": "Horn", "time": "3:00", "sound": ")" +
                               gone + R"("},
        {"name": "Horn again", "time": "4:00", "sound": ")" +
                               gone + R"("},
        {"name": "Alert", "time": "5:00"}]})";
    const OwnAlarmsMerge merge = store.Import(*ParseOwnAlarms(theirs).List);
    // horn.wav belongs to two added alarms and is named once. /elsewhere/mine.wav isn't there
    // either, but "Mine" was in the list already and keeps its own sound, so that path doesn't
    // matter.
    EXPECT_EQ(merge.MissingSounds, std::vector<std::string>{gone});
    EXPECT_EQ(DescribeMerge(merge), "4 alarms added, 1 already there\nA sound file is missing: " + gone +
                                        " (the desktop's alarm sound plays until it is put there)");
    // Index 3 is "Horn again", after Mine, Bell and Horn.
    EXPECT_EQ(store.List().Alarms[3].Sound, gone) << "imported with its path";
    EXPECT_EQ(store.NewAlarmDefaults().Sound, "") << "the last alarm's sound is the desktop alert";

    // Puts an alarm with an absent sound at the end, since the last alarm is the one a new alarm's
    // defaults come from.
    OwnAlarm horn = store.List().Alarms[3];
    horn.Name = "Horn at the end";
    ASSERT_NE(store.Add(horn), 0u);
    EXPECT_EQ(store.NewAlarmDefaults().Sound, "") << "a file that is gone is not offered";
    Write(gone, "RIFF");
    EXPECT_FALSE(SoundFileMissing(gone));
    // Whether the file is there is looked up at each call, so a sound that arrives later is
    // offered without loading the list again.
    EXPECT_EQ(store.NewAlarmDefaults().Sound, gone) << "once the copy is there, it is";
    EXPECT_TRUE(SoundFileMissing(folder_.string())) << "a folder is no sound file";
    EXPECT_FALSE(SoundFileMissing("")) << "no file of its own is the desktop alert, not a missing one";
}

} // namespace
