// A list shared as one line of text: what survives the way through a chat,
// what a line cut short, edited or made by a newer clock gives (nothing, and
// why), and how the sounds of the sender's machine arrive on another.

#include "OwnAlarmsLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The order matters to the tests: alarm 0 has its sound below the given home, alarm 1 has none
// set, and alarm 2 has one outside it. The rest is there to be lost if the line drops something: a
// group no alarm belongs to, keys the clock doesn't know on both a group and an alarm, and names
// beyond ASCII.
OwnAlarmList SharedList(const std::string& home) {
    OwnAlarmList list;
    list.Groups = {{"Raid nights", false, R"({"colour":"red"})"}, {"Empty group", true, {}}};
    OwnAlarm fishing;
    fishing.Name = "Fishing at the north pier 釣り";
    fishing.Hour = 6;
    fishing.Minute = 30;
    fishing.Sound = home + "/sounds/bell.wav";
    fishing.LeadSeconds = 60;
    fishing.Group = "Raid nights";
    fishing.UnknownKeys = R"({"note":{"bait":["worms",3]}})";
    OwnAlarm quarter;
    quarter.Name = "Every quarter past";
    quarter.Minute = 15;
    quarter.Repeat = OwnRepeat::Hourly;
    quarter.Once = true;
    quarter.Speak = true;
    quarter.On = false;
    quarter.LeadSeconds = 299;
    OwnAlarm caravan;
    // The name itself holds two quotes and one backslash, which JSON must escape, so the round
    // trip fails if escaping is wrong in either direction.
    caravan.Name = "Merchant caravan \"east\" \\ 隊商";
    caravan.Hour = 23;
    caravan.Minute = 59;
    caravan.Sound = "/usr/share/sounds/caravan.wav";
    list.Alarms = {fishing, quarter, caravan};
    return list;
}

// Comparing tuples shows a lost or altered value as a failed equality. A field added to OwnAlarm
// has to be added here too, or its loss on the way goes unnoticed.
auto Fields(const OwnAlarm& alarm) {
    return std::make_tuple(alarm.Name, alarm.Hour, alarm.Minute, alarm.Repeat, alarm.Once, alarm.Sound,
                           alarm.LeadSeconds, alarm.On, alarm.Group, alarm.Speak, alarm.UnknownKeys);
}

auto Fields(const OwnAlarmGroup& group) {
    return std::make_tuple(group.Name, group.On, group.UnknownKeys);
}

// The letters after the prefix and its colon.
std::string Letters(const std::string& line) {
    // Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole text comes back.
    return line.substr(line.find(':') + 1);
}

TEST(OwnAlarmsLine, CarriesAListWholeInLettersAndDigitsAfterAReadablePrefix) {
    const OwnAlarmList list = SharedList("/home/ann");
    const std::string line = OwnAlarmsLine(list, "/home/ann");
    // Searching backwards from position 0 can match at the very start alone, so this means "begins
    // with".
    ASSERT_EQ(line.rfind("TalvoranAlarms1:", 0), 0u) << line;
    const std::string letters = Letters(line);
    EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may hold.
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    })) << line;

    const ParsedOwnAlarms parsed = ParseOwnAlarmsLine(line);
    // An ASSERT rather than an EXPECT, since the lines below dereference the list and would do so
    // on an empty one.
    ASSERT_TRUE(parsed.List) << parsed.Error;
    ASSERT_EQ(parsed.List->Groups.size(), list.Groups.size());
    for (std::size_t k = 0; k < list.Groups.size(); ++k)
        EXPECT_EQ(Fields(parsed.List->Groups[k]), Fields(list.Groups[k]));
    ASSERT_EQ(parsed.List->Alarms.size(), list.Alarms.size());
    // The sound in the sender's home travels without the sender's user name.
    OwnAlarmList expected = list;
    // Parsing alone leaves the "~" as it was sent. It becomes a real folder when the text goes
    // through ParsePastedOwnAlarms.
    expected.Alarms[0].Sound = "~/sounds/bell.wav";
    for (std::size_t k = 0; k < list.Alarms.size(); ++k)
        EXPECT_EQ(Fields(parsed.List->Alarms[k]), Fields(expected.Alarms[k])) << k;
    EXPECT_EQ(line.find("ann"), std::string::npos);
}

TEST(OwnAlarmsLine, ALineWrappedOrPaddedByAChatIsReadAsItWas) {
    const std::string line = OwnAlarmsLine(SharedList("/home/ann"), "/home/ann");
    // The prefix with its colon is 16 characters, so the break at 20 falls after four letters and
    // the one at 50 after 34. The three pieces join up without a gap, and what is added is white
    // space alone.
    std::string wrapped =
        "  " + line.substr(0, 20) + "\n" + line.substr(20, 30) + " \r\n " + line.substr(50) + "\t\n";
    const ParsedOwnAlarms parsed = ParseOwnAlarmsLine(wrapped);
    ASSERT_TRUE(parsed.List) << parsed.Error;
    EXPECT_EQ(parsed.List->Alarms.size(), 3u);
}

TEST(OwnAlarmsLine, ALineCutShortOrEditedByHandIsRefusedWhole) {
    const std::string line = OwnAlarmsLine(SharedList("/home/ann"), "/home/ann");
    const std::size_t start = line.find(':') + 1;
    std::string changedLetter = line;
    // Choosing between two letters makes sure the new one differs from the old: an 'a' becomes
    // 'b', anything else becomes 'a'.
    changedLetter[start + 20] = changedLetter[start + 20] == 'a' ? 'b' : 'a';
    std::string swapped = line;
    std::swap(swapped[start + 5], swapped[start + 6]);
    // Swapping two equal letters leaves the line intact, and it would then rightly be read. In
    // that case the letter two places on is tried instead.
    if (swapped == line)
        std::swap(swapped[start + 5], swapped[start + 7]);
    std::string lastChanged = line;
    lastChanged.back() = lastChanged.back() == 'z' ? 'y' : 'z';
    // The prefix and colon stay whole in all of these, so the refusal comes from the letters and
    // not from the version. That is why one message is expected throughout.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"one letter short", line.substr(0, line.size() - 1)},
        {"eleven letters short (one block)", line.substr(0, line.size() - 11)},
        {"only its start", line.substr(0, start + 12)},
        {"a letter changed", changedLetter},
        {"two letters swapped", swapped},
        {"the last letter changed", lastChanged},
        {"a sign inside", line.substr(0, start + 3) + "-" + line.substr(start + 4)},
        {"a letter added", line + "A"},
        {"no letters at all", line.substr(0, start)},
    };
    for (const auto& [what, text] : damaged) {
        const ParsedOwnAlarms parsed = ParseOwnAlarmsLine(text);
        EXPECT_FALSE(parsed.List) << what;
        EXPECT_EQ(parsed.Error, "the line is cut short or was changed: copy it again, whole") << what;
    }
}

TEST(OwnAlarmsLine, EveryLetterOfALineChangedByHandIsFound) {
    // Many such changes still unpack to a list, with another name or time:
    // only the line's check tells them.
    const std::string line = OwnAlarmsLine(SharedList("/home/ann"), "/home/ann");
    // The walk starts after the colon, because a change in the prefix is a matter of version and
    // is tested separately.
    for (std::size_t at = line.find(':') + 1; at < line.size(); ++at)
        for (const char other : {'0', 'K', 'z'}) {
            // Putting the same letter back would change nothing, and the line would be accepted.
            if (line[at] == other)
                continue;
            std::string changed = line;
            changed[at] = other;
            EXPECT_FALSE(ParseOwnAlarmsLine(changed).List) << "letter " << at << " made " << other;
        }
}

TEST(OwnAlarmsLine, ALineOfANewerClockOrOfNoVersionIsRefusedSayingSo) {
    // These letters are undamaged, so the prefix put before them is the sole reason for a refusal.
    const std::string letters = Letters(OwnAlarmsLine(SharedList("/home/ann"), "/home/ann"));
    const ParsedOwnAlarms newer = ParseOwnAlarmsLine("TalvoranAlarms2:" + letters);
    EXPECT_FALSE(newer.List);
    EXPECT_NE(newer.Error.find("made by a newer version of the clock"), std::string::npos) << newer.Error;
    // In turn: no number, the number zero, a number without its colon, and a letter where the
    // number belongs.
    for (const std::string& text : {"TalvoranAlarms:" + letters, "TalvoranAlarms0:" + letters,
                                    "TalvoranAlarms1" + letters, "TalvoranAlarmsX:" + letters}) {
        const ParsedOwnAlarms parsed = ParseOwnAlarmsLine(text);
        EXPECT_FALSE(parsed.List) << text;
        EXPECT_NE(parsed.Error.find("no version"), std::string::npos) << parsed.Error;
    }
}

TEST(OwnAlarmsLine, ALineHoldingABadEntryOrTooMuchIsRefusedAsAFileIs) {
    const ParsedOwnAlarms bad = ParseOwnAlarmsLine(OwnAlarmsLineOfJson(
        R"({"alarms": [{"name": "Fine", "time": "1:00"}, {"name": "Caravan", "time": "25:00"}]})"));
    EXPECT_FALSE(bad.List);
    // Alarms are counted from 1 in messages, so the entry at index 1 is "alarm 2". The good alarm
    // before it is not kept: one bad entry refuses the list.
    EXPECT_EQ(bad.Error, "alarm 2 (\"Caravan\"): time \"25:00\" is not a game time from 0:00 to 23:59");

    // A few kilobytes of line that unpack to more than an alarms file may hold.
    const ParsedOwnAlarms huge = ParseOwnAlarmsLine(OwnAlarmsLineOfJson(std::string(17 << 20, ' ')));
    EXPECT_FALSE(huge.List);
    // Spaces alone are not valid JSON either, so getting this message shows that the size is
    // judged before the text is read as JSON. The text is 17 × 1,048,576 = 17,825,792 bytes.
    EXPECT_EQ(huge.Error, "the list it holds is larger than an alarms file may be");
}

class PastedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        home_ = fs::temp_directory_path() / ("talvoran-line-" + std::to_string(::getpid()));
        fs::create_directories(home_ / "sounds");
        // The temporary stream closes at the end of the statement, so the file is written before a
        // test looks for it. Four bytes are enough here, as the tests need the file to exist, not
        // to play.
        std::ofstream(home_ / "sounds" / "bell.wav") << "RIFF";
        std::ofstream(home_ / "elsewhere.wav") << "RIFF";
    }
    void TearDown() override { fs::remove_all(home_); }
    fs::path home_;
};

TEST_F(PastedSounds, ASoundFoundHereIsKeptAndAnyOtherGivesWayToTheDefault) {
    OwnAlarmList list;
    // Pairs of the sound as sent and the sound expected afterwards. A "~" path that is found comes
    // back as a full path, and a folder doesn't count as a sound even though it exists.
    const std::vector<std::pair<std::string, std::string>> sounds = {
        {"~/sounds/bell.wav", (home_ / "sounds" / "bell.wav").string()},
        {(home_ / "elsewhere.wav").string(), (home_ / "elsewhere.wav").string()},
        {"/home/ann/sounds/bell.wav", ""},
        {"~/sounds/missing.wav", ""},
        {"sounds/bell.wav", ""}, // relative: to no folder the player knows
        {(home_ / "sounds").string(), ""},
        {"", ""},
    };
    // Alarms are added in the order of the table, so the same index finds an alarm and its
    // expected sound below.
    for (const auto& [sent, _] : sounds) {
        OwnAlarm alarm;
        alarm.Name = "Alarm " + std::to_string(list.Alarms.size());
        alarm.Sound = sent;
        list.Alarms.push_back(alarm);
    }
    // Four are dropped: the other user's path, the missing file, the relative path and the folder.
    // The alarm that had no sound to begin with is not counted.
    EXPECT_EQ(KeepSoundsFoundHere(list, home_.string()), 4);
    for (std::size_t k = 0; k < sounds.size(); ++k)
        EXPECT_EQ(list.Alarms[k].Sound, sounds[k].second) << sounds[k].first;
}

TEST_F(PastedSounds, APasteTakesALineOrTheJsonOfAnExportAndRefusesAnythingElse) {
    const OwnAlarmList sent = SharedList("/home/ann");
    const PastedOwnAlarms line =
        ParsePastedOwnAlarms("\n " + OwnAlarmsLine(sent, "/home/ann") + "\n", home_.string());
    ASSERT_TRUE(line.Parsed.List) << line.Parsed.Error;
    EXPECT_EQ(line.Parsed.List->Alarms.size(), 3u);
    // Ann's bell is in this player's home too; the caravan's sound is not on this machine.
    EXPECT_EQ(line.SoundsDropped, 1);
    // The path goes from "/home/ann/sounds/bell.wav" to "~/sounds/bell.wav" in the line, and from
    // there to the same place below this home.
    EXPECT_EQ(line.Parsed.List->Alarms[0].Sound, (home_ / "sounds" / "bell.wav").string());
    EXPECT_TRUE(line.Parsed.List->Alarms[2].Sound.empty());

    const PastedOwnAlarms json = ParsePastedOwnAlarms("  " + OwnAlarmsJson(sent), home_.string());
    ASSERT_TRUE(json.Parsed.List) << json.Parsed.Error;
    EXPECT_EQ(json.Parsed.List->Alarms.size(), 3u);

    // The last text is valid JSON but an array, not an object with alarms. Even an empty paste has
    // to give a message.
    for (const char* text : {"", "   \n", "hello there", "[1, 2]"}) {
        const PastedOwnAlarms other = ParsePastedOwnAlarms(text, home_.string());
        EXPECT_FALSE(other.Parsed.List) << text;
        EXPECT_FALSE(other.Parsed.Error.empty()) << text;
    }
    // Text that is JSON gets the message about its faulty alarm, not the one about a damaged line.
    const PastedOwnAlarms badJson = ParsePastedOwnAlarms(R"({"alarms": [{"time": "1:00"}]})", home_.string());
    EXPECT_EQ(badJson.Parsed.Error, "alarm 1: has no name");
}

} // namespace
