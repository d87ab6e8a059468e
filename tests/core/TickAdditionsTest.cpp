// The tick's decisions over a whole game day, ticked every real second as the
// clock's window would: alarms heard or held back by Mute, reminders ahead of
// them that wait for another sound to end, an alarm that stops its reminder,
// notifications, the countdown and the next moment to wake; and what typing
// in a field that moves the alarms holds back until it ends.

#include "TickAdditions.h"

#include "AlarmEngine.h"
#include "Countdown.h"
#include "GameClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::int64_t Day0 = 1797379200; // a midnight UTC

constexpr std::int64_t At(int hour, int minute, int second) {
    return Day0 + hour * 3600 + minute * 60 + second;
}

LocalTimeOfDay Utc(std::int64_t t) {
    const std::int64_t seconds = t % 86400;
    return {static_cast<std::uint16_t>(seconds / 3600), static_cast<std::uint16_t>(seconds / 60 % 60),
            static_cast<std::uint16_t>(seconds % 60)};
}

std::string Clock(std::int64_t t) {
    return FormatLocalTime(Utc(t));
}

// A player's day, from local 12:00:00 (game midnight) to 14:00:00 (the next
// one): what the clock's window would see at each tick, and what it did.
class GameDay : public ::testing::Test {
protected:
    void SetUp() override {
        state.CustomAlarmTime = 6 * 60; // local 12:30:00
        state.HourlySound = "bell.wav";
        state.GraveyardSound = "graveyard.wav";
        state.NodeSound = "node.wav";
        state.CustomSound = "custom.wav";
        leads.Seconds = {60, 60, 30, 10};
    }

    // One tick at moment t, as the window runs it: the game time, the alarm
    // engine, then the decision; what it does is written to the log.
    TickAnswer Tick(std::int64_t t) {
        const LocalTimeOfDay local = Utc(t);
        state.HourAdjust = hourAdjust;
        const GameTime game = ComputeGameTime(local.Hour, local.Minute, local.Second, false, state.HourAdjust,
                                              state.MinuteAdjust);
        const std::string text = FormatGameTime(game.Minute, false);
        const std::optional<AlarmSlot> slot = EvaluateAlarms(game.Minute, switches, state);

        TickChoices choices;
        choices.GameAlarms = {leads, speaks};
        choices.RemindersSpeak = remindersSpeak;
        choices.Muted = muted;
        choices.NotificationsOn = notificationsOn;
        choices.TwelveHour = twelveHour;
        TickSurroundings surroundings;
        surroundings.SoundPlaying = soundPlaying;
        surroundings.FieldBeingTyped = typing;
        surroundings.SoundFileMissing = [this](const std::string& path) {
            return missingSounds.count(path) > 0;
        };
        const TickInput input = TickInputFrom(
            t * 1000, Utc, text, state, false,
            {switches.HourlyBell, switches.Graveyard, switches.Node, switches.Custom}, slot, choices,
            {"reminder.wav", "own.wav"}, own.Alarms.empty() ? nullptr : &own, surroundings);
        TickAnswer answer = DecideTick(input, memory);

        const auto name = [&input](const AlarmKey& key) { return std::string(input.Alarms.Find(key)->Name); };
        for (const TickSound& sound : answer.Sounds) {
            if (sound.Use == TickSoundUse::Reminder) {
                std::string names;
                for (const AlarmKey& reminded : answer.Reminded)
                    names += (names.empty() ? "" : ", ") + name(reminded);
                log.push_back(Clock(t) + " reminder " + names);
            } else {
                log.push_back(Clock(t) + " alarm " + name(*sound.Alarm) +
                              (sound.Use == TickSoundUse::AlarmOverReminder ? " over its reminder"
                               : sound.Use == TickSoundUse::AlarmInTurn     ? " in turn"
                                                                            : ""));
            }
        }
        for (const TickSound& sound : answer.Sounds)
            if (sound.Speech)
                log.push_back(Clock(t) + " say \"" + *sound.Speech + "\"");
        if (answer.Notice)
            log.push_back(Clock(t) + " notify " + answer.Notice->Summary + ": " + answer.Notice->Body);
        // What the window does: a "once" alarm switches itself off.
        for (std::uint64_t id : answer.OwnAlarmsWentOff)
            for (OwnAlarm& alarm : own.Alarms)
                if (alarm.Id == id && alarm.Once)
                    alarm.On = false;
        return answer;
    }

    ClockState state;
    AlarmSwitches switches{false, true, true, true};
    ReminderLeads leads;
    bool muted = false;
    bool notificationsOn = false;
    bool soundPlaying = false;
    std::int32_t hourAdjust = 0;
    bool typing = false;
    std::array<bool, 4> speaks{};
    bool remindersSpeak = false;
    bool twelveHour = false;
    // The own alarms' wave files that are not there.
    std::set<std::string> missingSounds;
    // The player's own alarms beside the four; none unless a case adds some.
    OwnAlarmList own;
    TickMemory memory;
    std::vector<std::string> log;
};

TEST_F(GameDay, EachAlarmAndReminderIsHeardOrHeldBackAndNotifiedOnceAsThePlayerSwitches) {
    // What the player does, before the tick at that moment.
    const std::map<std::int64_t, std::function<void()>> player = {
        // A sound that is no reminder plays on at the first alarm: it is not stopped.
        {At(12, 0, 0), [this] { soundPlaying = true; }},
        {At(12, 0, 3), [this] { soundPlaying = false; }},
        {At(12, 20, 0), [this] { notificationsOn = true; }},
        {At(12, 29, 0), [this] { muted = true; }},
        {At(12, 31, 0), [this] { muted = false; }},
        {At(13, 42, 0), [this] { switches.HourlyBell = true; }},
        // Another sound of the clock plays across the bell's reminder.
        {At(13, 43, 30), [this] { soundPlaying = true; }},
        {At(13, 44, 5), [this] { soundPlaying = false; }},
        // The reminder of 13:54:00 still sounds when its bell starts.
        {At(13, 54, 1), [this] { soundPlaying = true; }},
        {At(13, 55, 2), [this] { soundPlaying = false; }},
    };
    std::map<std::int64_t, TickAnswer> seen;
    const std::vector<std::int64_t> looked = {At(12, 10, 0), At(12, 29, 30), At(12, 31, 0),
                                              At(13, 43, 0), At(13, 44, 2),  At(13, 59, 40)};
    for (std::int64_t t = At(12, 0, 0); t <= At(14, 0, 0); ++t) {
        if (const auto change = player.find(t); change != player.end())
            change->second();
        TickAnswer actions = Tick(t);
        if (std::find(looked.begin(), looked.end(), t) != looked.end())
            seen[t] = std::move(actions);
    }

    EXPECT_EQ(log, (std::vector<std::string>{
                       // The first tick: the node hour begins (notifications still off).
                       "12:00:00 alarm Brannoch Node",
                       // Muted: neither the reminder nor the alarm is heard; both notify.
                       "12:29:50 notify Custom Alarm: at 6:00, in 10 s",
                       "12:30:00 notify Custom Alarm: Game time 6:00",
                       // The bell's reminder waits for the other sound to end.
                       "13:44:05 reminder Hourly bell",
                       "13:44:05 notify Hourly bell: at 21:00, in 55 s",
                       "13:45:00 alarm Hourly bell",
                       "13:45:00 notify Hourly bell: Game time 21:00",
                       // Two reminders due at once: one sound and one notification
                       // for both, the higher alarm first.
                       "13:49:00 reminder Graveyard, Hourly bell",
                       "13:49:00 notify Graveyard and 1 more: Game time 21:48\n"
                       "Graveyard in 1 min 0 s\n"
                       "Hourly bell in 1 min 0 s",
                       // The graveyard alarm sounds for the bell of the same minute too.
                       "13:50:00 alarm Graveyard",
                       "13:50:00 notify Graveyard: Game time 22:00",
                       "13:54:00 reminder Hourly bell",
                       "13:54:00 notify Hourly bell: at 23:00, in 1 min 0 s",
                       "13:55:00 alarm Hourly bell over its reminder",
                       "13:55:00 notify Hourly bell: Game time 23:00",
                       "13:59:00 reminder Hourly bell",
                       "13:59:00 notify Hourly bell: at 0:00, in 1 min 0 s",
                       "13:59:30 reminder Brannoch Node",
                       "13:59:30 notify Brannoch Node: at 0:00, in 30 s",
                       "14:00:00 alarm Brannoch Node",
                       "14:00:00 notify Brannoch Node: Game time 0:00",
                   }));

    EXPECT_EQ(seen[At(12, 29, 30)].Countdown, "Graveyard in 1 h 20 min 30 s, at 13:50:00\n"
                                              "Brannoch Node in 1 h 30 min 30 s, at 14:00:00\n"
                                              "Custom Alarm in 30 s, at 12:30:00\n"
                                              "Muted");
    EXPECT_EQ(seen[At(12, 31, 0)].Countdown, "Graveyard in 1 h 19 min 0 s, at 13:50:00\n"
                                             "Brannoch Node in 1 h 29 min 0 s, at 14:00:00\n"
                                             "Custom Alarm in 1 h 59 min 0 s, at 14:30:00");
    EXPECT_EQ(seen[At(13, 59, 40)].Countdown, "Hourly bell in 20 s, at 14:00:00\n"
                                              "Graveyard in 1 h 50 min 20 s, at 15:50:00\n"
                                              "Brannoch Node in 20 s, at 14:00:00\n"
                                              "Custom Alarm in 30 min 20 s, at 14:30:00\n"
                                              "Graveyard period: 25 min 20 s left");
    // The next moment with work: the next reminder; one held back by another
    // sound is looked at again shortly.
    EXPECT_EQ(seen[At(12, 10, 0)].WakeAtMs, At(12, 29, 50) * 1000);
    EXPECT_EQ(seen[At(13, 43, 0)].WakeAtMs, At(13, 44, 0) * 1000);
    EXPECT_EQ(seen[At(13, 44, 2)].WakeAtMs, At(13, 44, 2) * 1000 + ReminderRetryMs);
    EXPECT_EQ(seen[At(13, 59, 40)].WakeAtMs, At(14, 29, 50) * 1000) << "the custom alarm's next reminder";
}

// The four and the player's own alarms over the same game day, through the
// one call: the four's sound first, then each own alarm's in its turn;
// reminders of both kinds that
// fall due together share one sound and one notification; an own alarm's
// mark on the strip comes once, until it is dismissed.
TEST_F(GameDay, TheFourAndTheOwnAlarmsAreHeardInTurnWithOneNotificationAndOneReminderPerTick) {
    notificationsOn = true;
    const auto alarm = [](const char* name, std::int32_t hour, std::int32_t minute, std::uint64_t id) {
        OwnAlarm made;
        made.Name = name;
        made.Hour = hour;
        made.Minute = minute;
        made.Id = id;
        return made;
    };
    // Game 22:00 is local 13:50:00 (the graveyard alarm), 6:00 is 12:30:00
    // (the custom alarm), 23:54 is 13:59:30, 0:00 is 14:00:00 (the node).
    own.Alarms = {alarm("Raid", 22, 0, 1), alarm("Fishing", 6, 0, 2), alarm("Caravan", 23, 54, 3),
                  alarm("Ferry", 12, 0, 4)};
    own.Alarms[1].Sound = "fish.wav";
    own.Alarms[2].LeadSeconds = 30; // its reminder falls with the node's
    own.Alarms[2].Speak = true;
    own.Alarms[3].Once = true;
    leads.Seconds = {0, 0, 60, 0};
    std::vector<std::pair<std::int64_t, std::vector<std::string>>> sounds;
    std::vector<std::int64_t> marks;
    for (std::int64_t t = At(12, 0, 0); t <= At(14, 0, 0); ++t) {
        const TickAnswer answer = Tick(t);
        if (!answer.Sounds.empty()) {
            std::vector<std::string> paths;
            for (const TickSound& sound : answer.Sounds)
                paths.push_back(sound.Path);
            sounds.emplace_back(t, paths);
        }
        if (answer.StripChanged) {
            marks.push_back(t);
            if (t == At(12, 30, 0))
                memory.OwnAlarmPending = false; // the player dismisses the mark
        }
    }
    EXPECT_EQ(log, (std::vector<std::string>{
                       "12:00:00 alarm Brannoch Node",
                       "12:00:00 notify Brannoch Node: Game time 0:00",
                       // The custom alarm is heard, then the own alarm of its minute in its turn.
                       "12:30:00 alarm Custom Alarm",
                       "12:30:00 alarm Fishing in turn",
                       "12:30:00 notify Custom Alarm and 1 more: Game time 6:00\nCustom Alarm\nFishing",
                       "13:00:00 alarm Ferry in turn",
                       "13:00:00 notify Ferry: Game time 12:00",
                       "13:50:00 alarm Graveyard",
                       "13:50:00 alarm Raid in turn",
                       "13:50:00 notify Graveyard and 1 more: Game time 22:00\nGraveyard\nRaid",
                       // Both reminders at once, the soonest first; the caravan
                       // speaks, so the shared reminder is said.
                       "13:59:00 reminder Caravan, Brannoch Node",
                       "13:59:00 say \"Caravan and 1 more in 30 seconds\"",
                       "13:59:00 notify Caravan and 1 more: Game time 23:48\n"
                       "Caravan in 30 s\n"
                       "Brannoch Node in 1 min 0 s",
                       "13:59:30 alarm Caravan in turn",
                       "13:59:30 say \"Caravan\"",
                       "13:59:30 notify Caravan: Game time 23:54",
                       "14:00:00 alarm Brannoch Node",
                       "14:00:00 notify Brannoch Node: Game time 0:00",
                   }));
    EXPECT_EQ(sounds, (std::vector<std::pair<std::int64_t, std::vector<std::string>>>{
                          {At(12, 0, 0), {"node.wav"}},
                          {At(12, 30, 0), {"custom.wav", "fish.wav"}},
                          {At(13, 0, 0), {"own.wav"}},
                          {At(13, 50, 0), {"graveyard.wav", "own.wav"}},
                          {At(13, 59, 0), {"reminder.wav"}},
                          {At(13, 59, 30), {"own.wav"}},
                          {At(14, 0, 0), {"node.wav"}},
                      }))
        << "the own alarms without a sound play the default one";
    EXPECT_EQ(marks, (std::vector<std::int64_t>{At(12, 30, 0), At(13, 0, 0)}))
        << "the mark comes with the first own alarm and again after it was dismissed";
    EXPECT_FALSE(own.Alarms[3].On) << "a once alarm switches itself off";
    EXPECT_TRUE(state.CustomAlarmPending) << "dismissing the own alarms' mark leaves the custom alarm's";
}

TEST_F(GameDay, AnAlarmWithoutASoundHasNoReminderNorNotificationWhileTheOtherAtItsMinuteHasBoth) {
    state.NodeSound.reset();
    switches.HourlyBell = true;
    notificationsOn = true;
    for (std::int64_t t = At(13, 58, 30); t <= At(14, 0, 0); ++t)
        Tick(t);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "13:59:00 reminder Hourly bell",
                       "13:59:00 notify Hourly bell: at 0:00, in 1 min 0 s",
                       "14:00:00 alarm Hourly bell",
                       "14:00:00 notify Hourly bell: Game time 0:00",
                   }));
}

TEST_F(GameDay, AReminderDueAsAnAlarmStartsWaitsForTheAlarmsSound) {
    leads.Seconds = {0, 0, 600, 0}; // the node's reminder falls due as the graveyard alarm starts
    for (std::int64_t t = At(13, 49, 58); t <= At(13, 50, 2); ++t)
        Tick(t);
    EXPECT_EQ(log, (std::vector<std::string>{"13:50:00 alarm Graveyard", "13:50:01 reminder Brannoch Node"}));
}

TEST_F(GameDay, SpokenWarningsKeepTheRulesOfSoundsAndSayWhatIsComing) {
    // The node and the reminders speak, the graveyard keeps its wave file.
    speaks = {false, false, true, false};
    remindersSpeak = true;
    switches.Custom = false;
    leads.Seconds = {0, 75, 30, 0};
    const std::map<std::int64_t, std::function<void()>> player = {
        // The graveyard's spoken reminder is still under way when its alarm starts.
        {At(13, 48, 46), [this] { soundPlaying = true; }},
        {At(13, 50, 1), [this] { soundPlaying = false; }},
        // Muted across the node's reminder, back on for its alarm.
        {At(13, 59, 20), [this] { muted = true; }},
        {At(13, 59, 50), [this] { muted = false; }},
        // The next day's node reminder is still being said when its alarm starts.
        {At(15, 59, 31), [this] { soundPlaying = true; }},
        {At(16, 0, 1), [this] { soundPlaying = false; }},
    };
    for (std::int64_t t = At(13, 48, 0); t <= At(16, 0, 1); ++t) {
        if (const auto change = player.find(t); change != player.end())
            change->second();
        Tick(t);
    }
    EXPECT_EQ(log, (std::vector<std::string>{
                       "13:48:45 reminder Graveyard",
                       "13:48:45 say \"Graveyard in 1 minute 15 seconds\"",
                       "13:50:00 alarm Graveyard over its reminder",
                       "14:00:00 alarm Brannoch Node",
                       "14:00:00 say \"Brannoch Node\"",
                       "15:48:45 reminder Graveyard",
                       "15:48:45 say \"Graveyard in 1 minute 15 seconds\"",
                       "15:50:00 alarm Graveyard",
                       "15:59:30 reminder Brannoch Node",
                       "15:59:30 say \"Brannoch Node in 30 seconds\"",
                       "16:00:00 alarm Brannoch Node over its reminder",
                       "16:00:00 say \"Brannoch Node\"",
                   }));
}

TEST_F(GameDay, NothingSwitchedOnLeavesNothingToDoButTheCountdownSaysSo) {
    switches = {};
    muted = true;
    notificationsOn = true;
    const TickAnswer actions = Tick(At(12, 30, 0)); // outside both periods
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(actions.Countdown, "No alarm is switched on\nMuted");
    EXPECT_EQ(actions.WakeAtMs, std::nullopt);
}

// Own alarms going off in one game minute, as the player meets them at game
// 12:00 (local 13:00:00) with the hourly bell on: the bell first, as the four
// keep their rule, then every own alarm in list order, each in its turn; at
// most three own alarms in a row, the rest named in the one notification. A
// missing wave file plays the default sound and is told of.
TEST_F(GameDay, OwnAlarmsAtTheBellsMinuteAreAllHeardAfterItInTurnAtMostThreeInARow) {
    switches = {true, false, false, false};
    leads = {};
    notificationsOn = true;
    const auto alarm = [](const char* name, std::uint64_t id, const char* sound) {
        OwnAlarm made;
        made.Name = name;
        made.Hour = 12;
        made.Id = id;
        made.Sound = sound;
        return made;
    };
    struct Case {
        const char* name;
        std::vector<OwnAlarm> alarms;
        std::vector<std::string> log;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"the bell and two own alarms",
         {alarm("Fishing", 1, "fish.wav"), alarm("Caravan", 2, "")},
         {"13:00:00 alarm Hourly bell", "13:00:00 alarm Fishing in turn", "13:00:00 alarm Caravan in turn",
          "13:00:00 notify Hourly bell and 2 more: Game time 12:00\nHourly bell\nFishing\nCaravan"},
         {"bell.wav", "fish.wav", "own.wav"}},
        {"the bell and four own alarms: three heard, all four named",
         {alarm("One", 1, "1.wav"), alarm("Two", 2, "2.wav"), alarm("Three", 3, "3.wav"),
          alarm("Four", 4, "4.wav")},
         {"13:00:00 alarm Hourly bell", "13:00:00 alarm One in turn", "13:00:00 alarm Two in turn",
          "13:00:00 alarm Three in turn",
          "13:00:00 notify Hourly bell and 4 more: Game time 12:00\nHourly bell\nOne\nTwo\nThree\nFour"},
         {"bell.wav", "1.wav", "2.wav", "3.wav"}},
        {"a wave file that is gone",
         {alarm("Fishing", 1, "/home/ann/gone.wav")},
         {"13:00:00 alarm Hourly bell", "13:00:00 alarm Fishing in turn",
          "13:00:00 notify Hourly bell and 1 more: Game time 12:00\nHourly bell\nFishing (sound file "
          "gone.wav "
          "missing)"},
         {"bell.wav", "own.wav"}},
    };
    missingSounds = {"/home/ann/gone.wav"};
    for (const Case& c : cases) {
        own.Alarms = c.alarms;
        memory = {};
        log.clear();
        std::vector<std::string> paths;
        for (std::int64_t t = At(12, 59, 58); t <= At(13, 0, 2); ++t)
            for (const TickSound& sound : Tick(t).Sounds)
                paths.push_back(sound.Path);
        EXPECT_EQ(log, c.log) << c.name;
        EXPECT_EQ(paths, c.paths) << c.name;
    }

    // Alone, the own alarm whose file is gone says so in words; one going
    // off while its reminder sounds stops it, the next waits its turn.
    switches = {};
    own.Alarms = {alarm("Fishing", 1, "/home/ann/gone.wav"), alarm("Caravan", 2, "")};
    own.Alarms[0].LeadSeconds = 10;
    memory = {};
    log.clear();
    for (std::int64_t t = At(12, 59, 48); t <= At(13, 0, 0); ++t) {
        soundPlaying = t > At(12, 59, 50);
        Tick(t);
    }
    EXPECT_EQ(log, (std::vector<std::string>{
                       "12:59:50 reminder Fishing",
                       "12:59:50 notify Fishing: at 12:00, in 10 s",
                       "13:00:00 alarm Fishing over its reminder",
                       "13:00:00 alarm Caravan in turn",
                       "13:00:00 notify Fishing and 1 more: Game time 12:00\nFishing (sound file gone.wav "
                       "missing)\nCaravan",
                   }));
    own.Alarms.pop_back();
    memory = {};
    log.clear();
    Tick(At(15, 0, 0));
    EXPECT_EQ(log,
              (std::vector<std::string>{"15:00:00 alarm Fishing in turn",
                                        "15:00:00 notify Fishing: Game time 12:00\nIts sound file gone.wav "
                                        "is missing: the desktop's alarm sound played instead."}));
}

// A reminder names the game time its alarm starts at, in the clock's 12- or
// 24-hour form, not the game time it is given at.
TEST_F(GameDay, AReminderNamesItsAlarmsGameTimeInTheClocksForm) {
    switches = {true, false, false, false};
    notificationsOn = true;
    twelveHour = true;
    Tick(At(13, 4, 0)); // the bell's reminder: a minute ahead of game 13:00
    EXPECT_EQ(log, (std::vector<std::string>{"13:04:00 reminder Hourly bell",
                                             "13:04:00 notify Hourly bell: at 1:00 PM, in 1 min 0 s"}));
}

// A restart inside a reminder's lead: what the clock kept of the reminders it
// gave (the four's by slot, the own ones by name, time and repeat) keeps the
// new run from giving them again; once the alarm has started, nothing of it
// is kept, and its next occurrence is reminded of as ever.
TEST_F(GameDay, RemindersKeptAcrossARestartAreNotGivenAgainUntilTheirAlarmHasGoneOff) {
    switches = {true, false, false, false};
    OwnAlarm fishing;
    fishing.Name = "Fishing";
    fishing.Hour = 12;
    fishing.Minute = 1;
    fishing.LeadSeconds = 20;
    fishing.Id = 7;
    own.Alarms = {fishing};
    for (std::int64_t t = At(12, 58, 0); t <= At(12, 59, 0); ++t)
        Tick(t);
    const std::vector<KeptReminder> kept = RemindersToKeep(memory, &own, At(12, 59, 0));
    ASSERT_EQ(kept.size(), 1u) << "the bell's reminder, given at 12:59:00";
    EXPECT_EQ(kept[0].Game, AlarmSlot::Hourly);
    EXPECT_EQ(kept[0].Start, At(13, 0, 0));

    // Restarted: the own alarms get new Ids, and are read after the first tick.
    TickMemory restarted;
    restarted.RemindersToRestore = kept;
    for (std::int64_t t = At(12, 59, 1); t <= At(13, 0, 4); ++t)
        Tick(t);
    const std::vector<KeptReminder> withFishing = RemindersToKeep(memory, &own, At(13, 0, 4));
    ASSERT_EQ(withFishing.size(), 1u) << "the bell's is dropped once it went off";
    EXPECT_EQ(
        (std::tuple(withFishing[0].Name, withFishing[0].Hour, withFishing[0].Minute, withFishing[0].Start)),
        (std::tuple(std::string("Fishing"), 12, 1, At(13, 0, 5))));

    memory = std::move(restarted);
    memory.RemindersToRestore.push_back(withFishing[0]);
    own.Alarms[0].Id = 70;
    log.clear();
    for (std::int64_t t = At(12, 59, 1); t <= At(12, 59, 1); ++t) {
        // Before the list is read: the four's are restored, the own one waits.
        const OwnAlarmList list = std::move(own);
        own = {};
        Tick(t);
        own = list;
    }
    EXPECT_EQ(memory.RemindersToRestore.size(), 1u);
    for (std::int64_t t = At(12, 59, 2); t <= At(13, 0, 10); ++t)
        Tick(t);
    EXPECT_EQ(log, (std::vector<std::string>{"13:00:00 alarm Hourly bell", "13:00:05 alarm Fishing in turn"}))
        << "no reminder a second time";
    EXPECT_TRUE(RemindersToKeep(memory, &own, At(13, 0, 10)).empty());
    // The next hour's bell is reminded of again.
    for (std::int64_t t = At(13, 4, 0); t <= At(13, 4, 0); ++t)
        Tick(t);
    EXPECT_EQ(log.back(), "13:04:00 reminder Hourly bell");
}

// Everything one tick tells is one notification: a burst of alarms in one
// game minute, or of reminders falling due together, names the first few and
// counts the rest, so that the desktop shows one bubble that the next
// replaces rather than a thousand.
TEST(TickNotice, NamesOneAlarmOrTheFirstFewOfABurstAndCountsTheRest) {
    const auto alarms = [](int count, std::optional<std::int64_t> left = std::nullopt) {
        std::vector<NoticeItem> items;
        for (int n = 1; n <= count; ++n)
            items.push_back({"Alarm " + std::to_string(n), "0:00", left, "0:00", {}});
        return items;
    };
    const struct {
        const char* name;
        std::vector<NoticeItem> items;
        const char* summary;
        const char* body;
    } cases[] = {
        {"one alarm", {{"Brannoch Node", "0:00", {}, {}, {}}}, "Brannoch Node", "Game time 0:00"},
        {"one reminder", {{"Fishing", "6:26", 20, "6:30 AM", {}}}, "Fishing", "at 6:30 AM, in 20 s"},
        {"two alarms", alarms(2), "Alarm 1 and 1 more", "Game time 0:00\nAlarm 1\nAlarm 2"},
        {"an alarm and a reminder (muted, both at one tick)",
         {{"Hourly bell", "7:00", {}, {}, {}}, {"Fishing", "7:00", 75, "7:01", {}}},
         "Hourly bell and 1 more",
         "Game time 7:00\nHourly bell\nFishing in 1 min 15 s"},
        {"five: all named", alarms(5, 20), "Alarm 1 and 4 more",
         "Game time 0:00\nAlarm 1 in 20 s\nAlarm 2 in 20 s\nAlarm 3 in 20 s\nAlarm 4 in 20 s\nAlarm 5 in 20 "
         "s"},
        {"six: five named", alarms(6), "Alarm 1 and 5 more",
         "Game time 0:00\nAlarm 1\nAlarm 2\nAlarm 3\nAlarm 4\nAlarm 5\n+1 more"},
        {"a thousand", alarms(1000), "Alarm 1 and 999 more",
         "Game time 0:00\nAlarm 1\nAlarm 2\nAlarm 3\nAlarm 4\nAlarm 5\n+995 more"},
    };
    for (const auto& c : cases) {
        const std::optional<AlarmNotice> notice = NoticeFor(c.items);
        ASSERT_TRUE(notice) << c.name;
        EXPECT_EQ(notice->Summary, c.summary) << c.name;
        EXPECT_EQ(notice->Body, c.body) << c.name;
    }
    EXPECT_EQ(NoticeFor(std::vector<NoticeItem>{}), std::nullopt) << "nothing to tell, no notification";
}

// A player types into a field that moves the alarms: each step is one value
// the field takes (each runs a tick), then the typing ends at the moment
// given, by a pause or by leaving the field. Local 12:00:00 is game 0:00; a
// game minute lasts five seconds.
struct TypedValue {
    std::optional<std::int32_t> customAlarmTime;
    std::optional<std::int32_t> hourAdjust;
};

struct TypingCase {
    const char* name;
    ReminderLeads leads;
    std::int32_t customAlarmTime;
    std::int64_t typedAt;
    std::vector<TypedValue> values;
    std::int64_t typingEndsAt;
    std::vector<std::string> log;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class TypingInAField : public GameDay, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingInAField, HoldsRemindersAndNotificationsUntilItEndsThenGivesThemOnceForTheValueTyped) {
    const TypingCase& c = GetParam();
    leads = c.leads;
    state.CustomAlarmTime = c.customAlarmTime;
    notificationsOn = true;
    switches.HourlyBell = false;
    for (std::int64_t t = c.typedAt - 3; t < c.typedAt; ++t)
        Tick(t);
    typing = true;
    for (const TypedValue& value : c.values) {
        state.CustomAlarmTime = value.customAlarmTime.value_or(state.CustomAlarmTime);
        hourAdjust = value.hourAdjust.value_or(hourAdjust);
        const TickAnswer actions = Tick(c.typedAt);
        EXPECT_EQ(actions.WakeAtMs, std::nullopt) << "the end of typing wakes the clock";
    }
    for (std::int64_t t = c.typedAt; t <= c.typedAt + 20; ++t) {
        typing = t < c.typingEndsAt;
        Tick(t);
    }
    EXPECT_EQ(log, c.log);
}

constexpr ReminderLeads CustomLead{{0, 0, 0, 591}};
constexpr ReminderLeads GraveyardLead{{0, 5200, 0, 0}};
constexpr ReminderLeads NoLeads{};

// The custom alarm's minutes typed from 20 to 12 with End and Backspace: 2, nothing, 1, 12.
const std::vector<TypedValue> MinutesTwentyToTwelve = {
    {2 * 60 + 2, {}}, {{}, {}}, {2 * 60 + 1, {}}, {2 * 60 + 12, {}}};

INSTANTIATE_TEST_SUITE_P(
    Fields, TypingInAField,
    ::testing::Values(
        // Each of 2:02, 2:01 and 2:12 brings the alarm within its lead.
        TypingCase{
            "AlarmMinutesRetypedRemindOnceAfterThePause",
            CustomLead,
            2 * 60 + 20,
            At(12, 1, 15),
            MinutesTwentyToTwelve,
            At(12, 1, 17),
            {"12:01:17 reminder Custom Alarm", "12:01:17 notify Custom Alarm: at 2:12, in 9 min 43 s"}},
        TypingCase{
            "AlarmMinutesRetypedRemindOnceAsTheFieldIsLeft",
            CustomLead,
            2 * 60 + 20,
            At(12, 1, 15),
            MinutesTwentyToTwelve,
            At(12, 1, 15),
            {"12:01:15 reminder Custom Alarm", "12:01:15 notify Custom Alarm: at 2:12, in 9 min 45 s"}},
        // Game 4:00, the graveyard alarm 18 game hours ahead: +1 h and +17 h bring it within its lead.
        TypingCase{"AdjustmentTypedAsSeventeenRemindsOnceOfTheGraveyard",
                   GraveyardLead,
                   0,
                   At(12, 20, 2),
                   {{{}, 1}, {{}, 17}},
                   At(12, 20, 4),
                   {"12:20:04 reminder Graveyard", "12:20:04 notify Graveyard: at 22:00, in 4 min 56 s"}},
        // At game 2:02 the typed 2:02 sets the alarm off: its sound at once;
        // its notification is dropped, since 2:12 was meant.
        TypingCase{"AnAlarmSetOffInPassingIsHeardButNotNotified",
                   NoLeads,
                   2 * 60 + 20,
                   At(12, 10, 11),
                   MinutesTwentyToTwelve,
                   At(12, 10, 13),
                   {"12:10:11 alarm Custom Alarm"}},
        // 20 to 02 through 2, nothing and 0: the alarm sounds at 2:02 twice,
        // as a stored time counts at once, and is notified once.
        TypingCase{"AnAlarmTypedOntoTheCurrentMinuteIsNotifiedOnceAfterThePause",
                   NoLeads,
                   2 * 60 + 20,
                   At(12, 10, 11),
                   {{2 * 60 + 2, {}}, {{}, {}}, {2 * 60, {}}, {2 * 60 + 2, {}}},
                   At(12, 10, 13),
                   {"12:10:11 alarm Custom Alarm", "12:10:11 alarm Custom Alarm",
                    "12:10:13 notify Custom Alarm: Game time 2:02"}},
        // The graveyard alarm starts at 13:50:00 while the custom alarm's time is typed.
        TypingCase{"AnAlarmTheTypingLeavesInPlaceIsNotifiedAfterThePause",
                   NoLeads,
                   2 * 60 + 20,
                   At(13, 49, 59),
                   MinutesTwentyToTwelve,
                   At(13, 50, 2),
                   {"13:50:00 alarm Graveyard", "13:50:02 notify Graveyard: Game time 22:00"}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
