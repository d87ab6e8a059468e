// The player's own alarms: when each comes next and when it goes off, checked
// against a second-by-second walk of the local clock over whole game days
// (hourly and daily ones, adjustments that wrap, summer time beginning and
// ending); the checks on what a player may enter; and the tick's decisions
// with the four alarms beside them: one sound, every alarm notified, groups,
// "once", reminders with their own lead, spoken warnings, Mute and the
// countdown.

#include "OwnAlarms.h"
#include "AlarmEngine.h"
#include "Countdown.h"
#include "GameClock.h"
#include "OwnAlarmTick.h"
#include "TickAdditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t Day0 = 1797379200; // a midnight UTC
constexpr std::int64_t Hour = 3600;

// A time zone as UTC offsets, each in force from its moment on.
struct Zone {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int32_t>> offsets;

    LocalClock Clock() const {
        return [this](std::int64_t t) {
            std::int32_t offset = offsets.front().second;
            for (const auto& [from, seconds] : offsets)
                if (t >= from)
                    offset = seconds;
            std::int64_t seconds = (t + offset) % 86400;
            if (seconds < 0)
                seconds += 86400;
            return LocalTimeOfDay{static_cast<std::uint16_t>(seconds / 3600),
                                  static_cast<std::uint16_t>(seconds / 60 % 60),
                                  static_cast<std::uint16_t>(seconds % 60)};
        };
    }
};

const Zone Zones[] = {
    {"UTC", {{0, 0}}},
    {"summer time begins (+1 to +2 at 01:00 UTC)", {{0, Hour}, {Day0 + Hour, 2 * Hour}}},
    {"summer time ends (+2 to +1 at 01:00 UTC)", {{0, 2 * Hour}, {Day0 + Hour, Hour}}},
};

struct SettingsCase {
    const char* name;
    GameTimeSettings settings;
};

const SettingsCase Settings[] = {
    {"no adjustment", {false, 0, 0, 0}},
    {"day/night swapped, odd adjustment", {true, 3, -17, 0}},
    {"adjustments that wrap 32 bits", {true, INT32_MAX, INT32_MAX, 0}},
    {"adjustments that wrap downwards", {false, INT32_MIN, -7, 0}},
};

OwnAlarm Alarm(std::string name, std::int32_t hour, std::int32_t minute, OwnRepeat repeat = OwnRepeat::Daily,
               std::string group = {}) {
    OwnAlarm alarm;
    alarm.Name = std::move(name);
    alarm.Hour = hour;
    alarm.Minute = minute;
    alarm.Repeat = repeat;
    alarm.Group = std::move(group);
    return alarm;
}

// The alarms the model checks: both ends of the day and of the hour.
OwnAlarmList ModelAlarms() {
    OwnAlarmList list;
    list.Alarms = {Alarm("fishing", 6, 30), Alarm("midnight", 0, 0), Alarm("last minute", 23, 59),
                   Alarm("every full hour", 0, 0, OwnRepeat::Hourly),
                   Alarm("quarter to", 17, 45, OwnRepeat::Hourly)};
    for (std::size_t i = 0; i < list.Alarms.size(); ++i)
        list.Alarms[i].Id = i + 1;
    return list;
}

std::string Describe(std::optional<std::int64_t> t) {
    return t ? std::to_string(*t - Day0) : "none";
}

TEST(OwnAlarmOccurrences, AgreeWithTheSecondBySecondModelOverWholeGameDays) {
    const OwnAlarmList list = ModelAlarms();
    const std::int64_t first = Day0 - 2 * Hour;
    const std::int64_t last = Day0 + 2 * Hour;
    for (const Zone& zone : Zones) {
        const LocalClock clock = zone.Clock();
        for (const SettingsCase& c : Settings) {
            // The game minute at every second, two game days past the last
            // moment asked about: farther than any next start can lie.
            std::vector<std::int32_t> minutes;
            for (std::int64_t t = first - 1; t <= last + 4 * Hour; ++t)
                minutes.push_back(GameTimeAt(t, clock, c.settings).Minute);
            const auto minuteAt = [&](std::int64_t t) {
                return minutes[static_cast<std::size_t>(t - first + 1)];
            };

            // By alarm: the first second after each moment at which its
            // minute is entered, in one sweep from the end.
            std::vector<std::vector<std::optional<std::int64_t>>> entries;
            for (const OwnAlarm& alarm : list.Alarms) {
                std::vector<std::optional<std::int64_t>> next(minutes.size());
                for (std::size_t i = minutes.size() - 1; i-- > 0;) {
                    const bool entered =
                        IsOwnTriggerMinute(alarm, minutes[i + 1]) && !IsOwnTriggerMinute(alarm, minutes[i]);
                    next[i] = entered ? std::optional<std::int64_t>(first + static_cast<std::int64_t>(i))
                                      : next[i + 1];
                }
                entries.push_back(std::move(next));
            }

            OwnAlarmLatches latches;
            int mismatches = 0;
            for (std::int64_t now = first; now <= last && mismatches < 5; ++now) {
                const std::string where =
                    std::string(zone.name) + ", " + c.name + ", now " + std::to_string(now - Day0);
                const std::vector<std::optional<std::int64_t>> together =
                    NextOwnAlarmStarts(list, now, clock, c.settings);
                const std::vector<std::uint64_t> wentOff = latches.Evaluate(minuteAt(now), list);
                for (std::size_t i = 0; i < list.Alarms.size(); ++i) {
                    const OwnAlarm& alarm = list.Alarms[i];
                    const std::optional<std::int64_t> expected =
                        entries[i][static_cast<std::size_t>(now - first + 1)];
                    const std::optional<std::int64_t> alone =
                        NextOwnAlarmStart(alarm, now, clock, c.settings);
                    // A tick every second: the alarm goes off when its minute
                    // is entered (or at the first tick, inside it), at no other.
                    const bool entered = IsOwnTriggerMinute(alarm, minuteAt(now)) &&
                                         (now == first || !IsOwnTriggerMinute(alarm, minuteAt(now - 1)));
                    const bool went = std::find(wentOff.begin(), wentOff.end(), alarm.Id) != wentOff.end();
                    if (alone != expected || together[i] != expected || went != entered) {
                        ADD_FAILURE() << where << ", " << alarm.Name << ": next " << Describe(alone) << " / "
                                      << Describe(together[i]) << " instead of " << Describe(expected)
                                      << "; went off " << went << " instead of " << entered;
                        ++mismatches;
                    }
                }
            }
        }
    }
}

TEST(OwnAlarmOccurrences, AJumpOverTheMinuteMissesItAndAJumpOntoItSoundsOnce) {
    OwnAlarmList list;
    list.Alarms = {Alarm("caravan", 14, 0)};
    list.Alarms[0].Id = 7;
    OwnAlarmLatches latches;
    EXPECT_TRUE(latches.Evaluate(13 * 60 + 59, list).empty());
    // The adjustment moves the game time from 13:59 to 14:01: missed.
    EXPECT_TRUE(latches.Evaluate(14 * 60 + 1, list).empty());
    // Moved back onto 14:00: it goes off, and only once in that minute.
    EXPECT_EQ(latches.Evaluate(14 * 60, list), std::vector<std::uint64_t>{7});
    EXPECT_TRUE(latches.Evaluate(14 * 60, list).empty());
    // Switched off and on again inside the minute: still once.
    list.Alarms[0].On = false;
    EXPECT_TRUE(latches.Evaluate(14 * 60, list).empty());
    list.Alarms[0].On = true;
    EXPECT_TRUE(latches.Evaluate(14 * 60, list).empty());
    // A latch left set while its group was off is released by the first
    // evaluation outside the minute once it is on again.
    list.Groups = {{"raid", false, {}}};
    list.Alarms[0].Group = "raid";
    EXPECT_TRUE(latches.Evaluate(14 * 60 + 1, list).empty());
    EXPECT_TRUE(latches.Evaluate(14 * 60, list).empty()) << "the group is off";
    list.Groups[0].On = true;
    EXPECT_TRUE(latches.Evaluate(14 * 60, list).empty()) << "latched since before the group went off";
    EXPECT_TRUE(latches.Evaluate(14 * 60 + 1, list).empty());
    EXPECT_EQ(latches.Evaluate(14 * 60, list), std::vector<std::uint64_t>{7});
}

TEST(OwnAlarmEntry, NamesTimesAndLeadsAreCheckedAsThePanelAndTheFileNeedThem) {
    const std::string sixtyAccents = [] {
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += "\xC3\xA9"; // é: two bytes, one character
        return text;
    }();
    struct Case {
        const char* name;
        std::function<void(OwnAlarm&)> change;
        bool valid;
    };
    const Case cases[] = {
        {"a plain alarm", [](OwnAlarm&) {}, true},
        {"60 characters of two bytes each", [&](OwnAlarm& a) { a.Name = sixtyAccents; }, true},
        {"61 characters", [&](OwnAlarm& a) { a.Name = sixtyAccents + "x"; }, false},
        {"a name in another script", [](OwnAlarm& a) { a.Name = "\xE9\x87\xA3\xE3\x82\x8A"; }, true},
        {"an empty name", [](OwnAlarm& a) { a.Name.clear(); }, false},
        {"a blank name", [](OwnAlarm& a) { a.Name = "  \t"; }, false},
        {"a name of wide and no-break spaces", [](OwnAlarm& a) { a.Name = "\xE3\x80\x80\xC2\xA0"; }, false},
        {"a name cut inside a character", [](OwnAlarm& a) { a.Name = "caf\xC3"; }, false},
        {"an overlong encoding", [](OwnAlarm& a) { a.Name = "\xC0\xAF"; }, false},
        {"23:59", [](OwnAlarm& a) { a.Hour = 23, a.Minute = 59; }, true},
        {"24:00", [](OwnAlarm& a) { a.Hour = 24, a.Minute = 0; }, false},
        {"minute 60", [](OwnAlarm& a) { a.Minute = 60; }, false},
        {"negative hour", [](OwnAlarm& a) { a.Hour = -1; }, false},
        {"daily lead just below two hours", [](OwnAlarm& a) { a.LeadSeconds = 7199; }, true},
        {"daily lead of two hours", [](OwnAlarm& a) { a.LeadSeconds = 7200; }, false},
        {"hourly lead just below five minutes",
         [](OwnAlarm& a) { a.Repeat = OwnRepeat::Hourly, a.LeadSeconds = 299; }, true},
        {"hourly lead of five minutes",
         [](OwnAlarm& a) { a.Repeat = OwnRepeat::Hourly, a.LeadSeconds = 300; }, false},
        {"negative lead", [](OwnAlarm& a) { a.LeadSeconds = -1; }, false},
        {"a group's name of 61 characters", [&](OwnAlarm& a) { a.Group = sixtyAccents + "x"; }, false},
        {"a blank group's name", [](OwnAlarm& a) { a.Group = "   "; }, false},
        {"a group's name of zero-width spaces", [](OwnAlarm& a) { a.Group = "\xE2\x80\x8B"; }, false},
    };
    for (const Case& c : cases) {
        OwnAlarm alarm = Alarm("Fishing at the north pier", 6, 30);
        c.change(alarm);
        EXPECT_EQ(!OwnAlarmProblem(alarm).has_value(), c.valid) << c.name;
    }

    struct TimeCase {
        const char* text;
        bool valid;
        std::int32_t hour, minute;
    };
    for (const TimeCase& c :
         {TimeCase{"6:30", true, 6, 30}, TimeCase{"06:30", true, 6, 30}, TimeCase{"23:59", true, 23, 59},
          TimeCase{"0:00", true, 0, 0}, TimeCase{"24:00", false, 0, 0}, TimeCase{"6:3", false, 0, 0},
          TimeCase{"6.30", false, 0, 0}, TimeCase{"-1:30", false, 0, 0}, TimeCase{"6:30 PM", false, 0, 0},
          TimeCase{"", false, 0, 0}}) {
        std::int32_t hour = -5, minute = -5;
        EXPECT_EQ(ParseOwnAlarmTime(c.text, hour, minute), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(std::make_pair(hour, minute), std::make_pair(c.hour, c.minute)) << c.text;
        }
    }
}

TEST(OwnAlarmGroups, WhetherEachAlarmIsArmedIsFoundForTheWholeListAsForOneAtATime) {
    const auto alarm = [](bool on, std::string group) {
        OwnAlarm made = Alarm("a", 6, 30, OwnRepeat::Daily, std::move(group));
        made.On = on;
        return made;
    };
    struct Case {
        const char* name;
        std::vector<OwnAlarmGroup> groups;
        std::vector<OwnAlarm> alarms;
        std::vector<bool> armed;
    };
    const Case cases[] = {
        {"no group is off",
         {{"raid", true, {}}},
         {alarm(true, ""), alarm(false, ""), alarm(true, "raid"), alarm(false, "raid"), alarm(true, "gone")},
         {true, false, true, false, true}},
        {"a group off, another on, one named that the list lacks",
         {{"raid", false, {}}, {"market", true, {}}},
         {alarm(true, "raid"), alarm(true, "market"), alarm(false, "market"), alarm(true, "gone"),
          alarm(true, "")},
         {false, true, false, true, true}},
        {"a name given twice: the first counts, on",
         {{"raid", true, {}}, {"raid", false, {}}},
         {alarm(true, "raid")},
         {true}},
        {"a name given twice: the first counts, off",
         {{"raid", false, {}}, {"raid", true, {}}},
         {alarm(true, "raid")},
         {false}},
        {"no groups", {}, {alarm(true, "raid"), alarm(false, "")}, {true, false}},
    };
    for (const Case& c : cases) {
        const OwnAlarmList list{c.groups, c.alarms, {}};
        EXPECT_EQ(ArmedOwnAlarms(list), c.armed) << c.name;
        const OwnGroupIndex index(list);
        for (std::size_t k = 0; k < list.Alarms.size(); ++k) {
            EXPECT_EQ(IsArmed(list, list.Alarms[k]), c.armed[k]) << c.name << ", alarm " << k;
            EXPECT_EQ(index.IsArmed(list.Alarms[k]), c.armed[k]) << c.name << ", alarm " << k;
        }
        for (const char* name : {"raid", "market", "gone", ""})
            EXPECT_EQ(index.Find(name), FindOwnGroup(list, name)) << c.name << ", group " << name;
    }
}

LocalTimeOfDay Utc(std::int64_t t) {
    return Zones[0].Clock()(t);
}

// Local 12:00:00 is game midnight; a game minute lasts five real seconds.
constexpr std::int64_t At(int hour, int minute, int second) {
    return Day0 + hour * 3600 + minute * 60 + second;
}

// The four alarms with a sound each.
ClockState WithSounds() {
    ClockState state;
    for (AlarmSlot slot : AllAlarmSlots)
        state.Sound(slot) = "alarm.wav";
    return state;
}

// The tick as the window runs it, the hourly bell on beside the own alarms,
// over a stretch of real time.
class OwnAlarmTicks : public ::testing::Test {
protected:
    OwnAlarmTicks() {
        list.Groups = {{"Raid nights", true, {}}};
        list.Alarms = {Alarm("Fishing at the north pier", 6, 30, OwnRepeat::Daily, "Raid nights"),
                       Alarm("Merchant caravan", 6, 30), Alarm("Hourly check", 0, 15, OwnRepeat::Hourly)};
        for (std::size_t i = 0; i < list.Alarms.size(); ++i)
            list.Alarms[i].Id = 10 + i;
    }

    TickAnswer Tick(std::int64_t t) {
        // The four as the window runs them: only the hourly bell is on.
        const GameTime game = GameTimeAt(t, Utc, settings);
        state.HourAdjust = settings.HourAdjust;
        state.MinuteAdjust = settings.MinuteAdjust;
        const std::optional<AlarmSlot> slot = EvaluateAlarms(game.Minute, {true, false, false, false}, state);
        TickChoices choices;
        choices.RemindersSpeak = remindersSpeak;
        choices.Muted = muted;
        choices.NotificationsOn = true;
        TickSurroundings surroundings;
        surroundings.SoundPlaying = soundPlaying;
        surroundings.FieldBeingTyped = typing;
        const TickInput input = TickInputFrom(t * 1000, Utc, FormatGameTime(game.Minute, false), state,
                                              settings.SwapDayNight, {true, false, false, false}, slot,
                                              choices, {"reminder.wav", "own.wav"}, &list, surroundings);
        TickAnswer actions = DecideTick(input, memory);
        const auto name = [&input](const AlarmKey& key) { return std::string(input.Alarms.Find(key)->Name); };
        const std::string when = FormatLocalTime(Utc(t));
        for (const TickSound& sound : actions.Sounds) {
            if (sound.Use == TickSoundUse::Reminder) {
                std::string names;
                for (const AlarmKey& key : actions.Reminded)
                    names += (names.empty() ? "" : ", ") + name(key);
                log.push_back(when + " reminder " + names);
            } else {
                log.push_back(when + " sound " + name(*sound.Alarm) +
                              (sound.Use == TickSoundUse::AlarmOverReminder ? " over its reminder" : ""));
            }
        }
        for (const TickSound& sound : actions.Sounds)
            if (sound.Speech)
                log.push_back(when + " say \"" + *sound.Speech + "\"");
        if (actions.Notice)
            log.push_back(when + " notify " + actions.Notice->Summary + ": " + actions.Notice->Body);
        // What the window does: a "once" alarm switches itself off.
        for (std::uint64_t id : actions.OwnAlarmsWentOff)
            if (list.Alarms[id - 10].Once)
                list.Alarms[id - 10].On = false;
        return actions;
    }

    void Run(std::int64_t from, std::int64_t to,
             const std::map<std::int64_t, std::function<void()>>& player = {}) {
        for (std::int64_t t = from; t <= to; ++t) {
            if (const auto change = player.find(t); change != player.end())
                change->second();
            Tick(t);
        }
    }

    OwnAlarmList list;
    GameTimeSettings settings;
    ClockState state = WithSounds();
    bool muted = false;
    bool soundPlaying = false;
    bool typing = false;
    bool remindersSpeak = false;
    TickMemory memory;
    std::vector<std::string> log;
};

TEST_F(OwnAlarmTicks, EachAlarmHeardInTurnNotifiedGroupsAndOnceAsThePlayerSwitches) {
    list.Alarms[1].Once = true;
    list.Alarms[0].LeadSeconds = 20;
    // Game 6:30 is local 12:32:30; 7:15 is 12:36:15; 8:15 is 12:41:15.
    Run(At(12, 31, 0), At(12, 44, 0),
        {
            // A sound that is no reminder still plays across the fishing reminder's moment.
            {At(12, 32, 8), [this] { soundPlaying = true; }},
            {At(12, 32, 12), [this] { soundPlaying = false; }},
            {At(12, 37, 0), [this] { muted = true; }},
            {At(12, 38, 0), [this] { muted = false; }},
        });
    const std::vector<std::string> expected = {
        "12:31:15 sound Hourly check",
        "12:31:15 notify Hourly check: Game time 6:15",
        // The reminder waited for the other sound to end.
        "12:32:12 reminder Fishing at the north pier",
        "12:32:12 notify Fishing at the north pier: at 6:30, in 18 s",
        // Both go off in the same minute: both are heard, in list order,
        // and the reminder still sounding gives way to the first; one
        // notification names both.
        "12:32:30 sound Fishing at the north pier",
        "12:32:30 sound Merchant caravan",
        "12:32:30 notify Fishing at the north pier and 1 more: Game time 6:30\n"
        "Fishing at the north pier\n"
        "Merchant caravan",
        "12:35:00 sound Hourly bell",
        "12:35:00 notify Hourly bell: Game time 7:00",
        "12:36:15 sound Hourly check",
        "12:36:15 notify Hourly check: Game time 7:15",
        // Muted: not heard, still notified.
        "12:40:00 sound Hourly bell",
        "12:40:00 notify Hourly bell: Game time 8:00",
        "12:41:15 sound Hourly check",
        "12:41:15 notify Hourly check: Game time 8:15",
    };
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(list.Alarms[1].On) << "a once alarm switches itself off";

    // The next game day: the group is off, so fishing stays silent and has no
    // reminder; the caravan is off since it went off once.
    log.clear();
    list.Groups[0].On = false;
    Run(At(14, 32, 0), At(14, 33, 0));
    EXPECT_EQ(log, std::vector<std::string>{}) << "game 6:24 to 6:36 of the next day";
}

TEST_F(OwnAlarmTicks, MutedAlarmsAreNotifiedButNotHeardAndTheFourComeFirst) {
    // The hourly check at minute 0 falls with the hourly bell.
    list.Alarms[2].Minute = 0;
    muted = true;
    Run(At(12, 34, 59), At(12, 35, 0));
    muted = false;
    Run(At(12, 39, 59), At(12, 40, 0));
    const std::vector<std::string> expected = {
        "12:35:00 notify Hourly bell and 1 more: Game time 7:00\nHourly bell\nHourly check",
        "12:40:00 sound Hourly bell",
        "12:40:00 sound Hourly check",
        "12:40:00 notify Hourly bell and 1 more: Game time 8:00\nHourly bell\nHourly check",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(OwnAlarmTicks, AnAlarmThatSpeaksSaysItsNameAndItsReminderTheTimeLeftByTheRulesOfSounds) {
    list.Alarms[0].Speak = true;
    list.Alarms[0].LeadSeconds = 20;
    // The hourly check falls with the hourly bell, which is heard instead.
    list.Alarms[2].Speak = true;
    list.Alarms[2].Minute = 0;
    Run(At(12, 32, 0), At(12, 35, 0),
        {
            // The reminder is still being said when its alarm starts.
            {At(12, 32, 11), [this] { soundPlaying = true; }},
            {At(12, 32, 31), [this] { soundPlaying = false; }},
        });
    const std::vector<std::string> spoken = {
        "12:32:10 reminder Fishing at the north pier",
        "12:32:10 say \"Fishing at the north pier in 20 seconds\"",
        "12:32:10 notify Fishing at the north pier: at 6:30, in 20 s",
        "12:32:30 sound Fishing at the north pier over its reminder",
        "12:32:30 sound Merchant caravan",
        "12:32:30 say \"Fishing at the north pier\"",
        "12:32:30 notify Fishing at the north pier and 1 more: Game time 6:30\n"
        "Fishing at the north pier\n"
        "Merchant caravan",
        "12:35:00 sound Hourly bell",
        "12:35:00 sound Hourly check",
        "12:35:00 say \"Hourly check\"",
        "12:35:00 notify Hourly bell and 1 more: Game time 7:00\nHourly bell\nHourly check",
    };
    EXPECT_EQ(log, spoken);

    // Muted across the next game day's fishing: nothing heard or said.
    log.clear();
    muted = true;
    Run(At(14, 32, 0), At(14, 32, 30));
    const std::vector<std::string> silent = {
        "14:32:10 notify Fishing at the north pier: at 6:30, in 20 s",
        "14:32:30 notify Fishing at the north pier and 1 more: Game time 6:30\n"
        "Fishing at the north pier\n"
        "Merchant caravan",
    };
    EXPECT_EQ(log, silent);

    // The day after, fishing plays its sound again; with the reminders spoken,
    // every alarm's reminder says its name, the caravan's too.
    log.clear();
    muted = false;
    list.Alarms[0].Speak = false;
    list.Alarms[1].LeadSeconds = 10;
    remindersSpeak = true;
    Run(At(16, 32, 0), At(16, 32, 30));
    const std::vector<std::string> reminders = {
        "16:32:10 reminder Fishing at the north pier",
        "16:32:10 say \"Fishing at the north pier in 20 seconds\"",
        "16:32:10 notify Fishing at the north pier: at 6:30, in 20 s",
        "16:32:20 reminder Merchant caravan",
        "16:32:20 say \"Merchant caravan in 10 seconds\"",
        "16:32:20 notify Merchant caravan: at 6:30, in 10 s",
        "16:32:30 sound Fishing at the north pier",
        "16:32:30 sound Merchant caravan",
        "16:32:30 notify Fishing at the north pier and 1 more: Game time 6:30\n"
        "Fishing at the north pier\n"
        "Merchant caravan",
    };
    EXPECT_EQ(log, reminders);

    // Both reminded 20 s ahead: said once for both.
    log.clear();
    list.Alarms[1].LeadSeconds = 20;
    Run(At(18, 32, 0), At(18, 32, 10));
    const std::vector<std::string> together = {
        "18:32:10 reminder Fishing at the north pier, Merchant caravan",
        "18:32:10 say \"Fishing at the north pier and 1 more in 20 seconds\"",
        "18:32:10 notify Fishing at the north pier and 1 more: Game time 6:26\n"
        "Fishing at the north pier in 20 s\n"
        "Merchant caravan in 20 s",
    };
    EXPECT_EQ(log, together);
}

// Forty hourly alarms in one game minute, each reminded 20 s ahead, while
// the clock's time runs ten times as fast as real time (as a player's time
// tools may make it): a sound of one real second lasts ten on the clock.
// Given one after another, each waiting for the sound before, two reminders
// of forty came before their alarms started and the rest were skipped.
TEST_F(OwnAlarmTicks, RemindersThatFallDueTogetherAreAllGivenInOneSoundWhateverTheSoundsLast) {
    constexpr int Count = 40;
    list = {};
    std::vector<std::string> names;
    for (int n = 1; n <= Count; ++n) {
        names.push_back("Alarm " + std::string(n < 10 ? "0" : "") + std::to_string(n));
        list.Alarms.push_back(Alarm(names.back(), 0, 30, OwnRepeat::Hourly));
        list.Alarms.back().LeadSeconds = 20;
        list.Alarms.back().Id = 10 + static_cast<std::uint64_t>(n) - 1;
    }
    constexpr std::int64_t SoundOnTheClock = 10;
    std::int64_t soundEnds = 0;
    std::size_t remindersGiven = 0;
    // Game 6:30 is local 12:32:30, 7:30 is 12:37:30.
    for (std::int64_t t = At(12, 32, 0); t <= At(12, 37, 40); ++t) {
        soundPlaying = t < soundEnds;
        const TickAnswer actions = Tick(t);
        if (!actions.Sounds.empty())
            soundEnds = t + SoundOnTheClock;
        remindersGiven += actions.Reminded.size();
    }
    EXPECT_EQ(remindersGiven, 2u * Count) << "every reminder of both occurrences, once";

    std::string all;
    for (const std::string& name : names)
        all += (all.empty() ? "" : ", ") + name;
    const auto notice = [&names](const std::string& gameTime, const std::string& left) {
        std::string text = names[0] + " and 39 more: Game time " + gameTime;
        for (std::size_t n = 0; n < NamesInNotice; ++n)
            text += "\n" + names[n] + left;
        return text + "\n+35 more";
    };
    const std::vector<std::string> expected = {
        "12:32:10 reminder " + all,   "12:32:10 notify " + notice("6:26", " in 20 s"),
        "12:32:30 sound Alarm 01",    "12:32:30 sound Alarm 02",
        "12:32:30 sound Alarm 03",    "12:32:30 notify " + notice("6:30", ""),
        "12:35:00 sound Hourly bell", "12:35:00 notify Hourly bell: Game time 7:00",
        "12:37:10 reminder " + all,   "12:37:10 notify " + notice("7:26", " in 20 s"),
        "12:37:30 sound Alarm 01",    "12:37:30 sound Alarm 02",
        "12:37:30 sound Alarm 03",    "12:37:30 notify " + notice("7:30", ""),
    };
    EXPECT_EQ(log, expected);
}

TEST_F(OwnAlarmTicks, ANotificationHeldWhileTypingGoesOnlyIfTheOccurrenceStillStands) {
    typing = true;
    Run(At(12, 32, 29), At(12, 32, 31));
    const std::vector<std::string> heard = {"12:32:30 sound Fishing at the north pier",
                                            "12:32:30 sound Merchant caravan"};
    EXPECT_EQ(log, heard);
    typing = false;
    Run(At(12, 32, 32), At(12, 32, 32));
    const std::vector<std::string> released = {
        "12:32:30 sound Fishing at the north pier", "12:32:30 sound Merchant caravan",
        "12:32:32 notify Fishing at the north pier and 1 more: Game time 6:30\n"
        "Fishing at the north pier\n"
        "Merchant caravan"};
    EXPECT_EQ(log, released);

    // Typed into an adjustment that moves the next occurrence: dropped.
    log.clear();
    typing = true;
    Run(At(14, 32, 29), At(14, 32, 31));
    settings.MinuteAdjust = 10;
    typing = false;
    Run(At(14, 32, 32), At(14, 32, 32));
    EXPECT_EQ(log, (std::vector<std::string>{"14:32:30 sound Fishing at the north pier",
                                             "14:32:30 sound Merchant caravan"}));
}

TEST_F(OwnAlarmTicks, TheCountdownListsTheSoonestFewAfterTheFourAndCountsTheRest) {
    for (int i = 0; i < 8; ++i) {
        list.Alarms.push_back(Alarm("Extra " + std::to_string(i), 12, i));
        list.Alarms.back().Id = 13 + i;
    }
    list.Groups[0].On = false; // fishing is not listed
    const TickAnswer actions = Tick(At(12, 32, 0));
    const std::string expected = "Hourly bell in 3 min 0 s, at 12:35:00\n"
                                 "Merchant caravan in 30 s, at 12:32:30\n"
                                 "Hourly check in 4 min 15 s, at 12:36:15\n"
                                 "Extra 0 in 28 min 0 s, at 13:00:00\n"
                                 "Extra 1 in 28 min 5 s, at 13:00:05\n"
                                 "Extra 2 in 28 min 10 s, at 13:00:10\n"
                                 "+5 more";
    EXPECT_EQ(actions.Countdown, expected);
}

TEST(OwnReminderTurns, ThoseDueTogetherAreGivenTogetherSoonestFirstAndEachOccurrenceOnce) {
    OwnAlarmList list;
    list.Alarms = {Alarm("later", 6, 30), Alarm("sooner", 6, 29), Alarm("switched off", 6, 29),
                   Alarm("never", 6, 29), Alarm("same start, later in the list", 6, 29)};
    const std::vector<bool> armed = {true, true, false, true, true};
    const std::vector<std::optional<std::int64_t>> starts = {100, 90, 90, std::nullopt, 90};
    const auto listAt = [&](const std::vector<std::optional<std::int64_t>>& next) {
        AlarmList made;
        for (std::size_t i = 0; i < list.Alarms.size(); ++i) {
            ListedAlarm entry;
            entry.Key = AlarmKey::Own(i + 1);
            entry.Name = list.Alarms[i].Name;
            entry.NextStart = next[i];
            entry.PlaysDefault = true;
            entry.LeadSeconds = 30;
            entry.On = armed[i];
            made.Alarms.push_back(entry);
        }
        return made;
    };
    const auto ids = [](const std::vector<AlarmKey>& keys) {
        std::vector<std::uint64_t> given;
        for (const AlarmKey& key : keys)
            given.push_back(key.Value);
        return given;
    };
    const AlarmList today = listAt(starts);
    ReminderSchedule schedule;
    EXPECT_EQ(schedule.NextReminderMoment(50, today), 60);
    EXPECT_TRUE(schedule.Evaluate(59, today, false).empty());
    EXPECT_TRUE(schedule.Evaluate(61, today, true).empty()) << "while a sound plays";
    EXPECT_EQ(schedule.NextReminderMoment(61, today), 61) << "still due";
    // Both starting at 90 are due: in list order, at once.
    EXPECT_EQ(ids(schedule.Evaluate(61, today, false)), (std::vector<std::uint64_t>{2, 5}));
    EXPECT_EQ(schedule.NextReminderMoment(61, today), 70) << "the two given are passed over";
    EXPECT_TRUE(schedule.Evaluate(62, today, false).empty());
    EXPECT_EQ(ids(schedule.Evaluate(70, today, false)), std::vector<std::uint64_t>{1});
    EXPECT_TRUE(schedule.Evaluate(71, today, false).empty());
    EXPECT_EQ(schedule.NextReminderMoment(71, today), std::nullopt);
    // The next occurrence of one given is reminded of again.
    std::vector<std::optional<std::int64_t>> later = starts;
    later[1] = 90 + 7200;
    const AlarmList tomorrow = listAt(later);
    EXPECT_EQ(schedule.NextReminderMoment(95, tomorrow), 90 + 7200 - 30);
    EXPECT_EQ(ids(schedule.Evaluate(90 + 7200 - 30, tomorrow, false)), std::vector<std::uint64_t>{2});
}

// A list of 300,000 alarms, each in a group of its own (every third group
// off, every fifth alarm off), at every game minute, each with a reminder:
// the tick decides as for a short list, and each of its steps walks the list
// once, not once per alarm.
TEST(OwnAlarmLongLists, AGroupForEachAlarmGoesOffRemindsAndCountsAsForAShortList) {
    constexpr int Count = 300000;
    OwnAlarmList list;
    list.Groups.reserve(Count);
    list.Alarms.reserve(Count);
    const auto armed = [](int i) { return i % 3 != 0 && i % 5 != 0; };
    // 1439 alarms a round, so that each minute's alarms fall in every kind
    // of group.
    const auto minuteOf = [](int i) { return i % 1439; };
    for (int i = 0; i < Count; ++i) {
        const std::string group = "Group " + std::to_string(i);
        list.Groups.push_back({group, i % 3 != 0, {}});
        OwnAlarm alarm =
            Alarm("Alarm " + std::to_string(i), minuteOf(i) / 60, minuteOf(i) % 60, OwnRepeat::Daily, group);
        alarm.On = i % 5 != 0;
        alarm.LeadSeconds = 20;
        alarm.Id = static_cast<std::uint64_t>(i) + 1;
        list.Alarms.push_back(std::move(alarm));
    }
    const auto armedAt = [&](std::int32_t minute) {
        std::vector<std::uint64_t> ids;
        for (int i = 0; i < Count; ++i)
            if (minuteOf(i) == minute && armed(i))
                ids.push_back(static_cast<std::uint64_t>(i) + 1);
        return ids;
    };
    int armedCount = 0;
    for (int i = 0; i < Count; ++i)
        armedCount += armed(i);

    const std::vector<std::uint64_t> armedAt629 = armedAt(6 * 60 + 29);
    const std::vector<std::uint64_t> armedAt630 = armedAt(6 * 60 + 30);
    // As the window has it: the store keeps which alarms are armed.
    const std::vector<bool> armedFlags = ArmedOwnAlarms(list);
    const ClockState state = WithSounds();
    TickMemory memory;
    const auto tick = [&](std::int64_t t) {
        const TickInput input =
            TickInputFrom(t * 1000, Utc, "6:30", state, false, {true, false, false, false}, std::nullopt, {},
                          {"reminder.wav", "own.wav"}, &list, {}, &armedFlags);
        return DecideTick(input, memory);
    };
    const auto ids = [](const std::vector<AlarmKey>& keys) {
        std::vector<std::uint64_t> own;
        for (const AlarmKey& key : keys)
            own.push_back(key.Value);
        return own;
    };
    // Game 6:29 is local 12:32:25 to 12:32:29, 6:30 from 12:32:30.
    const TickAnswer first = tick(At(12, 32, 29));
    EXPECT_EQ(first.OwnAlarmsWentOff, armedAt629) << "the first tick inside their minute";
    ASSERT_TRUE(first.AlarmHeard);
    EXPECT_EQ(*first.AlarmHeard, AlarmKey::Own(armedAt629.front()));
    // 6:30's reminders have been due since 12:32:10; the sound of 6:29
    // keeps them waiting.
    EXPECT_TRUE(first.Reminded.empty());
    EXPECT_EQ(first.WakeAtMs, At(12, 32, 29) * 1000 + ReminderRetryMs);
    // Due together, given together: those of 6:30 to 6:33 (20 s ahead of
    // 12:32:35 to 12:32:45), soonest first, each minute's in list order.
    std::vector<std::uint64_t> dueTogether;
    for (std::int32_t minute = 6 * 60 + 30; minute <= 6 * 60 + 33; ++minute)
        for (std::uint64_t id : armedAt(minute))
            dueTogether.push_back(id);
    EXPECT_EQ(ids(tick(At(12, 32, 29)).Reminded), dueTogether);

    const TickAnswer second = tick(At(12, 32, 30));
    EXPECT_EQ(second.OwnAlarmsWentOff, armedAt630);
    // 6:34's reminder falls due now and waits for the alarm's sound; those
    // given are not given again.
    EXPECT_TRUE(second.Reminded.empty());
    EXPECT_EQ(ids(tick(At(12, 32, 30)).Reminded), armedAt(6 * 60 + 34));
    EXPECT_TRUE(tick(At(12, 32, 31)).OwnAlarmsWentOff.empty()) << "latched for the rest of their minute";
    const std::string countdown = tick(At(12, 32, 32)).Countdown;
    const std::string more = "+" + std::to_string(armedCount - 5) + " more";
    EXPECT_EQ(countdown.substr(countdown.size() - more.size()), more) << countdown;
    EXPECT_NE(countdown.find("Alarm " + std::to_string(armedAt(6 * 60 + 31).front() - 1) + " in 3 s"),
              std::string::npos)
        << countdown;
}

TEST_F(OwnAlarmTicks, ArmedFlagsOfAnotherListAreNotTrusted) {
    // Flags the keeper made before the list grew: worked out again.
    const std::vector<bool> stale = {false};
    const TickInput input =
        TickInputFrom(At(12, 32, 30) * 1000, Utc, "6:30", state, false, {false, false, false, false},
                      std::nullopt, {}, {"reminder.wav", "own.wav"}, &list, {}, &stale);
    EXPECT_EQ(input.OwnAlarmsArmed, ArmedOwnAlarms(list));
    EXPECT_EQ(DecideTick(input, memory).OwnAlarmsWentOff, (std::vector<std::uint64_t>{10, 11}));
}

} // namespace
