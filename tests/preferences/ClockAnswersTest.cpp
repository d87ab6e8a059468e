/*
 * Checks the text forms in which import replies and the clock's live status travel, by writing
 * each one out and reading it back. For replies, the message a user sees and the success verdict
 * must survive the trip through one line of text, and lines that merely resemble a reply must be
 * turned down. For the status, reading fills an existing state: the switches and time settings are
 * replaced, other values stay, and a rejected text changes no flags.
 */
#include "ClockAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

ImportReply Merged(int added, int alreadyThere, int groups, std::vector<std::string> missingSounds = {}) {
    ImportReply reply;
    reply.Merge = {added, alreadyThere, groups, std::move(missingSounds)};
    return reply;
}

TEST(ImportReplies, CrossTheChannelWholeAndSayWhatTheCommandPrints) {
    // The merge itself worked here, so the counts stay in the message, yet the reply must count as
    // failed because the alarm is only in the running clock.
    ImportReply notSaved = Merged(1, 0, 0);
    notSaved.NotSavedTo = "/home/player/TalvoranClock-alarms.json";
    notSaved.NotSavedBecause = "No space left on device; the file is left as it was";
    const struct {
        const char* name;
        ImportReply reply;
        bool succeeded;
        std::string message;
    } cases[] = {
        {"added", Merged(2, 0, 0), true, "2 alarms added"},
        {"added with groups, some already there", Merged(1, 3, 2), true,
         "1 alarm and 2 groups added, 3 already there"},
        {"nothing new", Merged(0, 4, 0), true, "0 alarms added, 4 already there"},
        {"sound files missing here", Merged(3, 0, 0, {"/home/ann/horn.wav", "C:\\Sounds\\bell.wav"}), true,
         "3 alarms added\nSound files are missing: /home/ann/horn.wav, C:\\Sounds\\bell.wav (the desktop's "
         "alarm sound plays until they are put there)"},
        {"refused", ImportRefused("the clock is still starting"), false, "the clock is still starting"},
        {"imported but not saved", notSaved, false,
         "1 alarm added in the running clock, but not saved to /home/player/TalvoranClock-alarms.json: No "
         "space left on device; the file is left as it was"},
        {"a reason with a line's end and quotes", ImportRefused("alarm 1 (\"a\nb\"): bad"), false,
         "alarm 1 (\"a\nb\"): bad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = ImportReplyLine(c.reply);
        // A reason may hold a line break, as in the last case, so the writer has to escape it; the
        // message read back must contain the real break again.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "the reply is one line";
        EXPECT_EQ(ImportReplyMessage(c.reply), c.message) << "in the clock";
        const std::optional<ImportReply> read = ReadImportReplyLine(line);
        // Must be an ASSERT: the lines below dereference the optional. A failure ends the whole
        // test, so later cases don't run.
        ASSERT_TRUE(read) << line;
        EXPECT_EQ(ImportSucceeded(*read), c.succeeded);
        EXPECT_EQ(ImportReplyMessage(*read), c.message);
    }
}

TEST(ImportReplies, ALineThatIsNoReplyIsNotTakenForOne) {
    for (const char* line :
         {"working", "ready", "ok 2 alarms added", "", "[]", "{}", R"({"refused": ""})", R"({"refused": 3})",
          R"({"added": 1, "already_there": 0})", R"({"added": 1.5, "already_there": 0, "groups_added": 0})",
          R"({"added": "1", "already_there": 0, "groups_added": 0})",
          R"({"added": 1, "already_there": 0, "groups_added": 0, "not_saved": {}})"})
        EXPECT_FALSE(ReadImportReplyLine(line)) << line;
}

TEST(LiveStatus, CarriesTheSwitchesAndTimeSettingsAndLeavesTheRestOfTheState) {
    ClockState live;
    // CustomAlarmPm is set here but is absent from the flags expected after reading, so it must
    // not cross.
    live.Flags = ClockState::SwapDayNight | ClockState::AmPmDisplay | ClockState::NodeAlarm |
                 ClockState::CustomAlarm | ClockState::CustomAlarmPm;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
    // not be an int literal.
    live.HourAdjust = -2147483647 - 1;
    live.MinuteAdjust = 2147483647;
    live.CustomAlarmTime = 1439;
    live.HourlySound = std::string("live.wav");

    ClockState fromFile;
    // Differs from the live value, so a sound carried across by mistake would show.
    fromFile.HourlySound = std::string("file.wav");
    ASSERT_TRUE(ReadLiveStatusJson(LiveStatusJson(live), fromFile));
    EXPECT_EQ(fromFile.Flags, ClockState::SwapDayNight | ClockState::AmPmDisplay | ClockState::NodeAlarm |
                                  ClockState::CustomAlarm);
    EXPECT_EQ(fromFile.HourAdjust, live.HourAdjust);
    EXPECT_EQ(fromFile.MinuteAdjust, live.MinuteAdjust);
    EXPECT_EQ(fromFile.CustomAlarmTime, 1439);
    EXPECT_EQ(fromFile.HourlySound, std::string("file.wav"));

    // A text without every value leaves the state as it was.
    ClockState untouched;
    // The last text names every value, but 4294967296 is 2^32; cut to 32 bits it would pass as 0,
    // so the range must be checked before narrowing.
    for (const char* text : {"", "not json", R"({"twelve_hour": true})",
                             R"({"swap_day_night": false, "twelve_hour": true, "hourly_bell": true,
                                 "graveyard_alarm": true, "node_alarm": true, "custom_alarm": true,
                                 "hour_adjust": 0, "minute_adjust": 0, "custom_alarm_time": 4294967296})"}) {
        EXPECT_FALSE(ReadLiveStatusJson(text, untouched)) << text;
        EXPECT_EQ(untouched.Flags, ClockState::DefaultFlags) << text;
    }
}

} // namespace
