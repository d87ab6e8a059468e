/*
 * Runs the reminder and countdown code on simulated seconds, with no real clock or time zone.
 * FourAlarms builds the alarm list for a moment and a ReminderSchedule evaluates it; the schedule
 * remembers what it has given, so each run keeps one schedule and moves forward in time. Play
 * drives that loop for a table of scenarios, while later tests change the settings midway, sleep
 * between reminder moments and check the bounds of lead times. The countdown tests use the same
 * lists but compare the text made from them.
 */
#include "Reminders.h"
#include "Countdown.h"
#include "TickAdditions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t Day0 = 1797379200; // a midnight UTC
// Local (UTC) 14:00 is game midnight: the node alarm and an hourly bell start
// together; the graveyard alarm started ten real minutes earlier.
constexpr std::int64_t NodeStart = Day0 + 14 * 3600;
constexpr std::int64_t GraveyardStart = NodeStart - 600;

// Passed wherever local time is needed, so results do not depend on the machine's zone. The
// remainder drops whole days: NodeStart leaves 50400 seconds, which is 14:00:00. It needs times
// from 1970 on, since a negative remainder would not fit the unsigned fields.
LocalTimeOfDay Utc(std::int64_t t) {
    const std::int64_t seconds = t % 86400;
    return {static_cast<std::uint16_t>(seconds / 3600), static_cast<std::uint16_t>(seconds / 60 % 60),
            static_cast<std::uint16_t>(seconds % 60)};
}

// Whether each of the four can sound: switched on, with a sound.
using ArmedAlarms = std::array<bool, 4>;

// The four alarms as the tick lists them at a moment.
struct FourAlarms {
    // Only alarms marked here get a sound. At takes the switches separately, so a test can have an
    // alarm that is on but silent. The flags are indexed by the slot's number: hourly bell,
    // graveyard, node, custom.
    explicit FourAlarms(const ArmedAlarms& hasSound = {true, true, true, true}) {
        for (AlarmSlot slot : AllAlarmSlots)
            if (hasSound[static_cast<std::size_t>(slot)])
                state.Sound(slot) = "alarm.wav";
    }
    AlarmList At(std::int64_t now, const GameTimeSettings& settings, const ArmedAlarms& switchedOn,
                 const ReminderLeads& leads = {}) const {
        return AlarmListAt(now, Utc, settings, state, switchedOn, {leads, {}}, nullptr);
    }
    ClockState state;
};

// Reads each key's Value back as a slot and keeps the order, which matters to the scenarios where
// two reminders come together.
std::vector<AlarmSlot> Slots(const std::vector<AlarmKey>& keys) {
    std::vector<AlarmSlot> slots;
    for (const AlarmKey& key : keys)
        slots.push_back(static_cast<AlarmSlot>(key.Value));
    return slots;
}

constexpr ArmedAlarms AllArmed = {true, true, true, true};
constexpr ArmedAlarms NodeOnly = {false, false, true, false};

struct Interval {
    std::int64_t from, until; // relative to NodeStart; [from, until)
};

struct Scenario {
    const char* name;
    ReminderLeads leads;
    // The last tick is included. A step above 1 skips seconds, so a reminder's exact second may
    // never be seen.
    std::int64_t first, last, step; // ticks, relative to NodeStart
    // Which alarms are armed at a tick (relative time).
    std::function<ArmedAlarms(std::int64_t)> armed;
    std::vector<Interval> otherSounds; // alarm sounds playing meanwhile
    std::vector<std::pair<std::int64_t, AlarmSlot>> expected;
};

// A reminder sound lasts two seconds.
constexpr std::int64_t ReminderLength = 2;

// Walks the ticks and feeds the schedule the effect of its own output: a reminder given at t
// counts as playing until t + 2 and holds back another that falls due meanwhile. With leads of 30
// for the bell and 29 for the node, the bell sounds at -30, -29 is still busy, and the node
// follows at -28.
std::vector<std::pair<std::int64_t, AlarmSlot>> Play(const Scenario& s, GameTimeSettings settings = {}) {
    ReminderSchedule schedule;
    const FourAlarms four;
    std::vector<std::pair<std::int64_t, AlarmSlot>> heard;
    // With this value no reminder is playing at the first tick, since the comparison in the loop
    // is strict.
    std::int64_t reminderEnds = s.first;
    for (std::int64_t t = s.first; t <= s.last; t += s.step) {
        const std::int64_t now = NodeStart + t;
        bool playing = t < reminderEnds;
        for (const Interval& sound : s.otherSounds)
            playing = playing || (t >= sound.from && t < sound.until);
        const AlarmList list = four.At(now, settings, s.armed(t), s.leads);
        // Several ticks see each second; those given together share one sound.
        for (int tick = 0; tick < 4; ++tick) {
            for (AlarmSlot slot : Slots(schedule.Evaluate(now, list, playing))) {
                heard.emplace_back(t, slot);
                reminderEnds = t + ReminderLength;
                // Later ticks in the same second see the new sound; the other reminders from this
                // same call are still recorded.
                playing = true;
            }
        }
    }
    return heard;
}

// Comparing text instead of pairs makes a failure readable, and an empty list shows as a word
// rather than a blank.
std::string Describe(const std::vector<std::pair<std::int64_t, AlarmSlot>>& heard) {
    std::string text;
    for (const auto& [t, slot] : heard)
        text += AlarmName(slot) + " at " + std::to_string(t) + "; ";
    return text.empty() ? "nothing" : text;
}

TEST(Reminders, ComeOncePerOccurrenceAtTheFirstTickOfTheirWindow) {
    const auto node = [](std::int64_t) { return NodeOnly; };
    const auto allButNode = [](std::int64_t) { return ArmedAlarms{true, true, false, true}; };
    const auto bellOnly = [](std::int64_t) { return ArmedAlarms{true, false, false, false}; };
    const auto bellAndNode = [](std::int64_t) { return ArmedAlarms{true, false, true, false}; };
    const ReminderLeads node30{{0, 0, 30, 0}};
    // Expected times are start minus lead. With sparse ticks, steps of 7 from -101 reach -31, too
    // early for a lead of 30, and then -24. The bell starts every 300 seconds, so a lead of 60
    // gives -360, -60, 240 and 540. A graveyard start at -600 with a lead of 100 and a node start
    // at 0 with a lead of 700 both fall due at -700. A sound that ends at -9 delays the reminder
    // to -9, but one that ends at 1 outlasts the start, and the reminder is dropped.
    const Scenario scenarios[] = {
        {"every second: exactly lead seconds ahead, once",
         node30,
         -100,
         10,
         1,
         node,
         {},
         {{-30, AlarmSlot::Node}}},
        {"sparse ticks: the first tick at or after", node30, -101, 10, 7, node, {}, {{-24, AlarmSlot::Node}}},
        {"a start inside the window reminds at once", node30, -20, 10, 1, node, {}, {{-20, AlarmSlot::Node}}},
        {"a start after the window's end waits for the next one", node30, 0, 10, 1, node, {}, {}},
        {"no lead, no reminder", ReminderLeads{{0, 0, 0, 0}}, -100, 10, 1, node, {}, {}},
        {"a lead as long as the period is none", ReminderLeads{{0, 0, 7200, 0}}, -100, 10, 1, node, {}, {}},
        {"an alarm that cannot sound is not reminded of", node30, -100, 10, 1, allButNode, {}, {}},
        {"switched on inside the window: at once",
         node30,
         -100,
         10,
         1,
         [](std::int64_t t) { return t >= -12 ? NodeOnly : ArmedAlarms{}; },
         {},
         {{-12, AlarmSlot::Node}}},
        {"off and on again after the reminder: no second one",
         node30,
         -100,
         10,
         1,
         [](std::int64_t t) { return t >= -20 && t < -15 ? ArmedAlarms{} : NodeOnly; },
         {},
         {{-30, AlarmSlot::Node}}},
        {"waits for a sound to end", node30, -100, 10, 1, node, {{-35, -9}}, {{-9, AlarmSlot::Node}}},
        {"dropped when the sound lasts past the start", node30, -100, 10, 1, node, {{-35, 1}}, {}},
        {"the hourly bell every five minutes",
         ReminderLeads{{60, 0, 0, 0}},
         -400,
         700,
         1,
         bellOnly,
         {},
         {{-360, AlarmSlot::Hourly},
          {-60, AlarmSlot::Hourly},
          {240, AlarmSlot::Hourly},
          {540, AlarmSlot::Hourly}}},
        {"due together: given together, node before the bell",
         ReminderLeads{{30, 0, 30, 0}},
         -40,
         5,
         1,
         bellAndNode,
         {},
         {{-30, AlarmSlot::Node}, {-30, AlarmSlot::Hourly}}},
        {"due while another sounds: given when it ends",
         ReminderLeads{{30, 0, 29, 0}},
         -40,
         5,
         1,
         bellAndNode,
         {},
         {{-30, AlarmSlot::Hourly}, {-28, AlarmSlot::Node}}},
        {"due together: given together, the earlier start first",
         ReminderLeads{{0, 100, 700, 0}},
         -1200,
         5,
         1,
         [](std::int64_t) { return AllArmed; },
         {},
         {{-700, AlarmSlot::Graveyard}, {-700, AlarmSlot::Node}}},
        {"graveyard and node each in their own window",
         ReminderLeads{{0, 60, 60, 0}},
         -1200,
         5,
         1,
         [](std::int64_t) { return AllArmed; },
         {},
         {{-660, AlarmSlot::Graveyard}, {-60, AlarmSlot::Node}}},
    };
    for (const Scenario& s : scenarios)
        EXPECT_EQ(Describe(Play(s)), Describe(s.expected)) << s.name;
}

TEST(Reminders, AChangeThatBringsAnAlarmIntoItsWindowRemindsAtOnce) {
    ReminderSchedule schedule;
    const FourAlarms four;
    const ReminderLeads leads{{0, 0, 60, 0}};
    GameTimeSettings settings;
    // Ten real minutes ahead of the node: no reminder yet.
    std::int64_t now = NodeStart - 600;
    EXPECT_TRUE(schedule.Evaluate(now, four.At(now, settings, NodeOnly, leads), false).empty());
    // A second later the adjustment moves the game time from 22:00 to 23:56:
    // the node is 19 s away.
    ++now;
    // Two game hours forward take 600 real seconds off the 599 left, and four game minutes back
    // add 20. That leaves 19, inside the lead of 60.
    settings.HourAdjust = 2;
    settings.MinuteAdjust = -4;
    const AlarmList list = four.At(now, settings, NodeOnly, leads);
    // Stops the test if the forecast differs, as the reminder expected next depends on this
    // distance.
    ASSERT_EQ(*list.Forecast.Start(AlarmSlot::Node) - now, 19);
    EXPECT_EQ(Slots(schedule.Evaluate(now, list, false)), std::vector<AlarmSlot>{AlarmSlot::Node});
    // This occurrence has had its reminder, so the schedule stays quiet although the node is still
    // 18 seconds away and within its lead.
    EXPECT_TRUE(schedule.Evaluate(now + 1, four.At(now + 1, settings, NodeOnly, leads), false).empty());
}

// A tick that sleeps until the next reminder moment hears each reminder at the
// same second as a tick that runs every second.
TEST(Reminders, TheNextReminderMomentIsWhenTheNextReminderFallsDue) {
    // The second set holds the extremes: 299 and 7199 are one below the periods of the bell and
    // the graveyard alarm, and 1 is the shortest lead that reminds at all.
    const ReminderLeads leadSets[] = {{{30, 0, 30, 0}}, {{299, 7199, 1, 45}}, {{120, 900, 600, 0}}};
    const ArmedAlarms armedSets[] = {AllArmed, NodeOnly, {true, false, false, true}};
    for (const ReminderLeads& leads : leadSets) {
        for (const ArmedAlarms& armed : armedSets) {
            const GameTimeSettings settings{false, 0, 0, 1300};
            const FourAlarms four;
            ReminderSchedule everySecond;
            std::vector<std::int64_t> heardEverySecond;
            // The range spans 14600 seconds, more than two periods of 7200. With the node alone
            // and a lead of 30, reminders are heard at -7230, -30 and 7170 relative to NodeStart.
            for (std::int64_t now = NodeStart - 7300; now <= NodeStart + 7300; ++now)
                if (!everySecond.Evaluate(now, four.At(now, settings, armed, leads), false).empty())
                    heardEverySecond.push_back(now);

            ReminderSchedule sleeper;
            std::vector<std::int64_t> heardBySleeper;
            std::int64_t now = NodeStart - 7300;
            while (now <= NodeStart + 7300) {
                const AlarmList list = four.At(now, settings, armed, leads);
                const AlarmForecast& forecast = list.Forecast;
                // Evaluate comes before NextReminderMoment, so the schedule has already noted the
                // reminders given now when it is asked for the next moment.
                if (!sleeper.Evaluate(now, list, false).empty())
                    heardBySleeper.push_back(now);
                // Wake at the next reminder moment, or when the next alarm starts.
                std::int64_t wake = now + 7200;
                // The list made at a start can look ahead to the following occurrence. With a
                // graveyard lead of 7199 the next window opens one second after a start, so little
                // can be slept past it.
                for (AlarmSlot slot : AllAlarmSlots)
                    if (forecast.Start(slot))
                        wake = std::min(wake, *forecast.Start(slot));
                // The floor of now + 1 keeps the loop moving even if the moment is not later than
                // now.
                if (std::optional<std::int64_t> moment = sleeper.NextReminderMoment(now, list))
                    wake = std::min(wake, std::max(*moment, now + 1));
                now = wake;
            }
            // Entries are seconds, not alarms, so reminders given together count once on both
            // sides.
            EXPECT_EQ(heardBySleeper, heardEverySecond)
                << "leads " << leads.Seconds[0] << "/" << leads.Seconds[1] << "/" << leads.Seconds[2] << "/"
                << leads.Seconds[3];
            // Without this, two schedules that never remind would agree and pass.
            EXPECT_FALSE(heardEverySecond.empty());
        }
    }
}

TEST(Reminders, LeadTimesStayBelowTheAlarmsPeriod) {
    // A lead must be shorter than the time between two starts: 300 seconds for the bell, 7200 for
    // the graveyard alarm. Zero is valid and means no reminder; a negative lead is not.
    const struct {
        AlarmSlot slot;
        std::int32_t seconds;
        bool valid;
    } cases[] = {
        {AlarmSlot::Hourly, 0, true},        {AlarmSlot::Hourly, 299, true},
        {AlarmSlot::Hourly, 300, false},     {AlarmSlot::Graveyard, 7199, true},
        {AlarmSlot::Graveyard, 7200, false}, {AlarmSlot::Node, -1, false},
        {AlarmSlot::Custom, 3600, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidReminderLead(c.slot, c.seconds), c.valid) << AlarmName(c.slot) << " " << c.seconds;
}

TEST(Countdown, TellsTimeLeftInMinutesAndSecondsAndHoursOverOne) {
    // Zero parts below the largest unit are kept, so 3600 still shows its minutes and seconds, and
    // hours appear from 3600 on. 6075 is 3600 + 41 * 60 + 15.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 s"},
        {45, "45 s"},
        {60, "1 min 0 s"},
        {250, "4 min 10 s"},
        {3599, "59 min 59 s"},
        {3600, "1 h 0 min 0 s"},
        {6075, "1 h 41 min 15 s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatTimeLeft(seconds), text) << seconds;
}

TEST(Countdown, ListsSwitchedOnAlarmsInThePanelsOrderThenThePeriodsInForce) {
    // Local 14:00:01: game 0:00 and a second; both periods are in force.
    const std::int64_t now = NodeStart + 1;
    const FourAlarms four;
    // The bell next starts at 14:05 and the node at 16:00, 299 and 7199 seconds away. The last
    // setting, 1440, leaves the custom alarm without a start. The graveyard alarm is switched off
    // and has no line of its own, but its period runs until 14:25 and is still listed.
    EXPECT_EQ(CountdownText(now, four.At(now, {false, 0, 0, 1440}, {true, false, true, true}), Utc),
              "Hourly bell in 4 min 59 s, at 14:05:00\n"
              "Brannoch Node in 1 h 59 min 59 s, at 16:00:00\n"
              "Custom Alarm: never\n"
              "Graveyard period: 24 min 59 s left\n"
              "Brannoch Node hour: 4 min 59 s left");
    // At 14:10 the node hour, which ended at 14:05, is gone from the text, while the graveyard
    // period has 15 minutes left.
    const std::int64_t later = NodeStart + 600;
    EXPECT_EQ(CountdownText(later, four.At(later, {}, {false, true, false, false}), Utc),
              "Graveyard in 1 h 40 min 0 s, at 15:50:00\nGraveyard period: 15 min 0 s left");
    // Periods in force are listed even when no alarm is switched on.
    EXPECT_EQ(CountdownText(later, four.At(later, {false, 0, 0, 700}, {}), Utc),
              "Graveyard period: 15 min 0 s left");
}

TEST(Countdown, MarksSwitchedOnAlarmsWithoutASoundAsSilentAndSaysWhereToChooseOne) {
    const std::int64_t now = NodeStart + 1;
    const GameTimeSettings settings{false, 0, 0, 1440};
    const auto countdown = [&](const ArmedAlarms& switchedOn, const ArmedAlarms& hasSound) {
        return CountdownText(now, FourAlarms(hasSound).At(now, settings, switchedOn), Utc);
    };
    // The graveyard alarm is off: its missing sound does not matter.
    EXPECT_EQ(countdown({true, false, true, true}, {false, false, true, false}),
              "Hourly bell in 4 min 59 s, at 14:05:00 (silent)\n"
              "Brannoch Node in 1 h 59 min 59 s, at 16:00:00\n"
              "Custom Alarm: never (silent)\n"
              "Graveyard period: 24 min 59 s left\n"
              "Brannoch Node hour: 4 min 59 s left\n"
              "Silent: no sound; choose one in the Alarms panel (Sound)");
    EXPECT_EQ(countdown({false, true, false, false}, {true, false, true, true}),
              "Graveyard in 1 h 49 min 59 s, at 15:50:00 (silent)\n"
              "Graveyard period: 24 min 59 s left\n"
              "Brannoch Node hour: 4 min 59 s left\n"
              "Silent: no sound; choose one in the Alarms panel (Sound)");
    // Only switched-off alarms lack a sound: nothing is silent.
    EXPECT_EQ(countdown({true, false, false, false}, {true, false, false, false}),
              "Hourly bell in 4 min 59 s, at 14:05:00\n"
              "Graveyard period: 24 min 59 s left\n"
              "Brannoch Node hour: 4 min 59 s left");
}

TEST(Countdown, WarnsOfASystemClockThatIsNotSynchronisedOnly) {
    // Only a definite false warns. With nullopt the state is unknown, which is treated like true
    // and adds no line.
    const std::pair<std::optional<bool>, std::string> cases[] = {
        {false, "Hourly bell in 45 s, at 14:00:00\n"
                "The system clock is not synchronised: alarms may come early or late"},
        {true, "Hourly bell in 45 s, at 14:00:00"},
        {std::nullopt, "Hourly bell in 45 s, at 14:00:00"},
    };
    for (const auto& [synchronized, expected] : cases) {
        // AppendCountdownLine changes its argument, so each case begins with a fresh text. Where
        // there is nothing to warn of, not even a line break may be added.
        std::string countdown = "Hourly bell in 45 s, at 14:00:00";
        AppendCountdownLine(countdown, ClockSynchronizationNote(synchronized));
        EXPECT_EQ(countdown, expected);
    }
    std::string empty;
    // An empty countdown takes the note without a line break before it.
    AppendCountdownLine(empty, ClockSynchronizationNote(false));
    EXPECT_EQ(empty, "The system clock is not synchronised: alarms may come early or late");
}

} // namespace
