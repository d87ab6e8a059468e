#include "NextOccurrence.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// A midnight UTC, late in 2026.
constexpr std::int64_t Day0 = 1797379200;
// Also the spacing of two opposite game times: half a game day lasts 3600 real seconds, a whole
// one 7200 and a game minute 5.
constexpr std::int64_t Hour = 3600;

// A time zone as a list of UTC offsets, each in force from its moment on.
struct Zone {
    const char* name;
    // The entries must be in ascending order of their starting moment, because the lookup takes
    // the last one that has begun.
    std::vector<std::pair<std::int64_t, std::int32_t>> offsets; // (from, seconds east of UTC)

    std::int32_t OffsetAt(std::int64_t t) const {
        // A moment before the first entry also gets the first offset, so the list must not be
        // empty.
        std::int32_t offset = offsets.front().second;
        for (const auto& [from, seconds] : offsets)
            if (t >= from)
                offset = seconds;
        // The last matching entry wins: with changes at 0 and Day0 + 3600, the moment Day0 + 3600
        // itself already has the new offset.
        return offset;
    }
    LocalClock Clock() const {
        // The returned function holds a pointer to this Zone and not a copy, so the Zone has to
        // outlive it. The zones in the table below last for the whole program.
        return [this](std::int64_t t) {
            // In C++ the remainder of a negative number is negative or zero, so a moment before
            // 1970 needs a day added to become a time of day: -1 becomes 86399, which is 23:59:59.
            std::int64_t seconds = (t + OffsetAt(t)) % 86400;
            if (seconds < 0)
                seconds += 86400;
            return LocalTimeOfDay{static_cast<std::uint16_t>(seconds / 3600),
                                  static_cast<std::uint16_t>(seconds / 60 % 60),
                                  static_cast<std::uint16_t>(seconds % 60)};
        };
    }
};

// Each change lies in the middle of the stretch the model checks.
const Zone Zones[] = {
    {"UTC", {{0, 0}}},
    {"summer time begins (+1 to +2 at 01:00 UTC)", {{0, Hour}, {Day0 + Hour, 2 * Hour}}},
    {"summer time ends (+2 to +1 at 01:00 UTC)", {{0, 2 * Hour}, {Day0 + Hour, Hour}}},
    {"half-hour change (+10:30 to +11)", {{0, 10 * Hour + 1800}, {Day0 + 1234, 11 * Hour}}},
    {"quarter-hour zone (+5:45)", {{0, 5 * Hour + 2700}}},
    // The jump lands inside a full game hour's minute from inside another.
    {"change two seconds into a game hour (+1 to +2)", {{0, Hour}, {Day0 + 2, 2 * Hour}}},
};

struct SettingsCase {
    const char* name;
    // The values are the day/night swap, the hour and minute adjustments and the custom alarm's
    // game minute. Game minutes run from 0 to 1439, so the custom times 1440 and -1 are never
    // reached and must give no start.
    GameTimeSettings settings;
};

const SettingsCase Settings[] = {
    {"no adjustment, custom at midnight", {false, 0, 0, 0}},
    {"swap, custom at 23:59", {true, 0, 0, 1439}},
    {"smallest typed adjustment, custom with the graveyard", {false, -99, -99, 1320}},
    {"largest typed adjustment with swap", {true, 999, 999, 725}},
    {"adjustments that wrap 32 bits", {true, INT32_MAX, INT32_MAX, 300}},
    {"adjustments that wrap downwards, custom past the day", {false, INT32_MIN, -7, 1440}},
    {"negative custom time", {false, 5, 30, -1}},
};

// The model: walks the local clock second by second and answers from what the
// game minute was at each second.
class SecondBySecond {
public:
    SecondBySecond(const LocalClock& clock, const GameTimeSettings& settings, std::int64_t first,
                   std::int64_t last)
        : first_(first) {
        // Both ends are included, so entry i of the record belongs to the moment first + i, and
        // the record has last - first + 1 entries.
        for (std::int64_t t = first; t <= last; ++t) {
            const LocalTimeOfDay local = clock(t);
            minutes_.push_back(ComputeGameTime(local.Hour, local.Minute, local.Second, settings.SwapDayNight,
                                               settings.HourAdjust, settings.MinuteAdjust)
                                   .Minute);
        }
    }

    // A moment outside the recorded stretch throws through at() instead of reading beyond the
    // vector.
    std::int32_t Minute(std::int64_t t) const { return minutes_.at(static_cast<std::size_t>(t - first_)); }

    // The first second after each moment at which `holds` becomes true, for
    // every moment but the last: one sweep from the end.
    template <class Holds> std::vector<std::optional<std::int64_t>> NextBecoming(Holds holds) const {
        // The last entry stays empty, since nothing after it is recorded.
        std::vector<std::optional<std::int64_t>> next(minutes_.size());
        // The test runs before the decrement, so the body sees the indices from the last but one
        // down to 0, and i + 1 stays inside the vector.
        for (std::size_t i = minutes_.size() - 1; i-- > 0;) {
            // A start is a step from not holding to holding, so a moment inside a trigger minute
            // finds the following occurrence and not its own. For the minutes 719, 719, 720, 720
            // and the trigger 720, the first two entries give first + 2, and the last two are
            // empty.
            const bool becomes = holds(minutes_[i + 1]) && !holds(minutes_[i]);
            next[i] = becomes ? std::optional<std::int64_t>(first_ + static_cast<std::int64_t>(i) + 1)
                              : next[i + 1];
        }
        return next;
    }

private:
    std::int64_t first_;
    std::vector<std::int32_t> minutes_;
};

bool InGraveyardPeriod(std::int32_t m) {
    // The period runs from 22:00 to 5:00 across midnight, so the two comparisons are joined with
    // \"or\"; no minute could satisfy both.
    return m >= 1320 || m < 300;
}
bool InNodeHourPeriod(std::int32_t m) {
    // The first game hour after midnight, five real minutes.
    return m < 60;
}

std::string Describe(std::optional<std::int64_t> t) {
    // Moments are printed relative to Day0, where the zones change, which keeps failure messages
    // short.
    return t ? std::to_string(*t - Day0) : "none";
}

TEST(NextOccurrence, AgreesWithTheSecondBySecondModelOverWholeGameDays) {
    // Two game days before and after the zones' changes; the model looks two
    // more game days ahead, farther than any next start can lie.
    const std::int64_t firstNow = Day0 - 2 * Hour;
    const std::int64_t lastNow = Day0 + 2 * Hour;
    for (const Zone& zone : Zones) {
        const LocalClock clock = zone.Clock();
        for (const SettingsCase& c : Settings) {
            const SecondBySecond model(clock, c.settings, firstNow - 1, lastNow + 4 * Hour);
            const auto trigger = [&](AlarmSlot slot) {
                // The slot is captured by value because it is a parameter of the outer lambda and
                // is gone once the inner one has been returned. The settings are captured by
                // reference and live through the whole loop pass.
                return [&, slot](std::int32_t m) {
                    switch (slot) {
                    case AlarmSlot::Hourly:
                        // A jump of the clock from one full game hour's minute into another keeps
                        // this condition true, so it counts as no new bell, although the node
                        // alarm may well start at that moment.
                        return m % 60 == 0;
                    case AlarmSlot::Graveyard:
                        return m == 1320;
                    case AlarmSlot::Node:
                        return m == 0;
                    case AlarmSlot::Custom:
                        return m == c.settings.CustomAlarmTime;
                    }
                    // Reached only for a value outside the four slots.
                    return false;
                };
            };

            // Indexed by the slot's numeric value, so the slots must be numbered 0 to 3.
            std::array<std::vector<std::optional<std::int64_t>>, 4> starts;
            for (AlarmSlot slot : AllAlarmSlots)
                starts[static_cast<std::size_t>(slot)] = model.NextBecoming(trigger(slot));
            const auto graveyardEnds =
                model.NextBecoming([](std::int32_t m) { return !InGraveyardPeriod(m); });
            // A period ends at the first second outside it, so its end is the moment at which
            // \"not in the period\" becomes true.
            const auto nodeEnds = model.NextBecoming([](std::int32_t m) { return !InNodeHourPeriod(m); });

            int mismatches = 0;
            // Five differing seconds end the pass for this zone and these settings, because one
            // mistake would otherwise be reported for up to 14401 moments.
            for (std::int64_t now = firstNow; now <= lastNow && mismatches < 5; ++now) {
                // The model's record begins one second before firstNow, so the index is counted
                // from there: firstNow itself is entry 1.
                const std::size_t at = static_cast<std::size_t>(now - (firstNow - 1));
                const AlarmForecast forecast = ForecastAlarms(now, clock, c.settings);
                const std::string where =
                    std::string(zone.name) + ", " + c.name + ", now " + std::to_string(now - Day0);
                bool same = forecast.Now.Minute == model.Minute(now);
                for (AlarmSlot slot : AllAlarmSlots) {
                    const std::optional<std::int64_t> expected = starts[static_cast<std::size_t>(slot)][at];
                    // Two empty values are equal, so a custom alarm that has no start must be
                    // forecast as empty too.
                    if (forecast.Start(slot) != expected) {
                        ADD_FAILURE()
                            << where << ", slot " << static_cast<int>(slot) << ": "
                            << Describe(forecast.Start(slot)) << " instead of " << Describe(expected);
                        same = false;
                    }
                }

                const bool graveyard = InGraveyardPeriod(model.Minute(now));
                // The model finds an end for moments outside the period as well, namely that of
                // the next one. The forecast gives an end only while the period is in force, so
                // the others are blanked here.
                const std::optional<std::int64_t> graveyardEnd = graveyard ? graveyardEnds[at] : std::nullopt;
                const bool node = InNodeHourPeriod(model.Minute(now));
                const std::optional<std::int64_t> nodeEnd = node ? nodeEnds[at] : std::nullopt;
                if (forecast.Graveyard.InForce != graveyard || forecast.Graveyard.EndsAt != graveyardEnd ||
                    forecast.Node.InForce != node || forecast.Node.EndsAt != nodeEnd) {
                    ADD_FAILURE() << where << ": periods " << forecast.Graveyard.InForce << "/"
                                  << Describe(forecast.Graveyard.EndsAt) << " " << forecast.Node.InForce
                                  << "/" << Describe(forecast.Node.EndsAt) << " instead of " << graveyard
                                  << "/" << Describe(graveyardEnd) << " " << node << "/" << Describe(nodeEnd);
                    same = false;
                }
                if (!same)
                    ++mismatches;
            }
        }
    }
}

// Worked by hand: the same answers a player would count on the clock.
struct HandCase {
    const char* name;
    const Zone* zone;
    std::int64_t now;
    GameTimeSettings settings;
    std::int32_t gameMinute;
    // An empty value stands for an alarm that has no next start.
    std::optional<std::int64_t> hourly, graveyard, node, custom; // seconds from now
    std::optional<std::int64_t> graveyardEnds, nodeEnds;         // seconds from now
};

TEST(NextOccurrence, CountsDownAsAPlayerWould) {
    // The zones are picked by position, so the first three rows of the table must keep their
    // order.
    const Zone& utc = Zones[0];
    const Zone& spring = Zones[1];
    const Zone& autumn = Zones[2];
    // The counts follow from 5 real seconds per game minute. At game 17:45, minute 1065, the bell
    // is 15 minutes or 75 s away, the graveyard 1320 - 1065 = 255 minutes or 1275 s, and midnight
    // 375 minutes or 1875 s.
    const HandCase cases[] = {
        // Local 13:00:00 is game noon; game midnight comes with local 14:00.
        {"game noon", &utc, Day0 + 13 * Hour, {false, 0, 0, 0}, 720, 300, 3000, 3600, 3600, {}, {}},
        // Game 17:45: a quarter game hour to the bell, 4 h 15 to the graveyard.
        {"game 17:45",
         &utc,
         Day0 + 13 * Hour + 1725,
         {false, 0, 0, 1065 + 1},
         1065,
         75,
         1275,
         1875,
         5,
         {},
         {}},
        // Inside the trigger minute the next start is a whole cycle away.
        {"one second into game midnight",
         &utc,
         Day0 + 14 * Hour + 1,
         {false, 0, 0, 0},
         0,
         299,
         6599,
         7199,
         7199,
         1499,
         299},
        {"graveyard period, swap on",
         &utc,
         Day0 + 13 * Hour,
         {true, 0, 0, 0},
         0,
         300,
         6600,
         7200,
         7200,
         1500,
         300},
        {"a custom time that never comes",
         &utc,
         Day0 + 13 * Hour,
         {false, 0, 0, 1440},
         720,
         300,
         3000,
         3600,
         {},
         {},
         {}},
        // Local 01:59 (+1), game 23:48; at 02:00 the clock jumps to 03:00 and
        // shows game noon, so midnight waits for local 04:00.
        {"summer time begins in the countdown",
         &spring,
         Day0 + Hour - 60,
         {false, 0, 0, 0},
         1428,
         60,
         3060,
         3660,
         3660,
         60,
         {}},
        // Local 02:59 (+2), game 11:48; at 03:00 the clock goes back to 02:00,
        // which is game midnight at once.
        {"summer time ends in the countdown",
         &autumn,
         Day0 + Hour - 60,
         {false, 0, 0, 0},
         708,
         60,
         6660,
         60,
         60,
         {},
         {}},
    };
    for (const HandCase& c : cases) {
        const AlarmForecast forecast = ForecastAlarms(c.now, c.zone->Clock(), c.settings);
        // The forecast holds absolute moments and the table holds distances from now. An empty
        // moment must stay empty and not turn into a number.
        const auto in = [&](const std::optional<std::int64_t>& at) -> std::optional<std::int64_t> {
            return at ? std::optional<std::int64_t>(*at - c.now) : std::nullopt;
        };
        EXPECT_EQ(forecast.Now.Minute, c.gameMinute) << c.name;
        EXPECT_EQ(in(forecast.Start(AlarmSlot::Hourly)), c.hourly) << c.name;
        EXPECT_EQ(in(forecast.Start(AlarmSlot::Graveyard)), c.graveyard) << c.name;
        EXPECT_EQ(in(forecast.Start(AlarmSlot::Node)), c.node) << c.name;
        EXPECT_EQ(in(forecast.Start(AlarmSlot::Custom)), c.custom) << c.name;
        EXPECT_EQ(in(forecast.Graveyard.EndsAt), c.graveyardEnds) << c.name;
        // The table has no column of its own for this: an end given in the row means that the
        // period is in force.
        EXPECT_EQ(forecast.Graveyard.InForce, c.graveyardEnds.has_value()) << c.name;
        EXPECT_EQ(in(forecast.Node.EndsAt), c.nodeEnds) << c.name;
        EXPECT_EQ(forecast.Node.InForce, c.nodeEnds.has_value()) << c.name;
    }
}

// The model's answer for a window: every second at which `holds` becomes
// true, and every run of seconds in which it holds, cut at the window's start.
struct ModelWindow {
    std::vector<std::int64_t> entries;
    std::vector<PeriodSpan> spans;
};

template <class Holds>
ModelWindow ModelAnswer(const SecondBySecond& model, std::int64_t from, std::int64_t to, Holds holds) {
    ModelWindow answer;
    std::optional<PeriodSpan> open;
    for (std::int64_t t = from - 1;; ++t) {
        const bool now = holds(model.Minute(t + 1));
        const bool before = holds(model.Minute(t));
        const std::int64_t second = t + 1;
        if (now && (!before || second == from) && second < to) {
            if (!before)
                answer.entries.push_back(second);
            open = PeriodSpan{second, 0, before};
        }
        if (open && !now) {
            open->End = second;
            answer.spans.push_back(*open);
            open.reset();
        }
        if (second >= to && !open)
            return answer;
    }
}

std::string Describe(const std::vector<PeriodSpan>& spans) {
    std::string text;
    for (const PeriodSpan& span : spans)
        text += (span.BeganBefore ? "(" : "[") + std::to_string(span.Begin - Day0) + ", " +
                std::to_string(span.End - Day0) + ") ";
    return text;
}

std::string Describe(const std::vector<std::int64_t>& moments) {
    std::string text;
    for (std::int64_t moment : moments)
        text += std::to_string(moment - Day0) + " ";
    return text;
}

// Game minutes as a long list of alarms names them: daily ones over the
// whole day, hourly ones over the hour, and one that is no game minute.
const std::vector<GameMinuteTarget> ManyTargets = [] {
    std::vector<GameMinuteTarget> targets;
    for (std::int32_t minute = 0; minute < 1440; minute += 37)
        targets.push_back({minute, false});
    for (std::int32_t minute : {0, 1, 59, 1439})
        targets.push_back({minute, false});
    for (std::int32_t minute = 0; minute < 1440; minute += 97)
        targets.push_back({minute, true});
    targets.push_back({1440, false});
    return targets;
}();

TEST(OccurrencesBetween, AgreesWithTheSecondBySecondModelOverSummerTimeAndWrappingAdjustments) {
    // Windows of a game day (the band's), and a short one, starting before,
    // at and after each zone's change, some exactly on a game minute's start
    // (where a start at the window's first second counts).
    const std::int64_t windowStarts[] = {Day0 - 2 * Hour - 1,
                                         Day0 - Hour + 1234,
                                         Day0 - 5,
                                         Day0,
                                         Day0 + 1,
                                         Day0 + 2,
                                         Day0 + Hour - 300,
                                         Day0 + Hour,
                                         Day0 + Hour + 7,
                                         Day0 + 2 * Hour + 2999};
    const std::int64_t lengths[] = {7200, 7200 * 2, 301};
    for (const Zone& zone : Zones) {
        const LocalClock clock = zone.Clock();
        for (const SettingsCase& c : Settings) {
            // Room for a period that runs past the last window's end.
            const SecondBySecond model(clock, c.settings, Day0 - 3 * Hour, Day0 + 10 * Hour);
            const std::function<bool(std::int32_t)> triggers[] = {
                [](std::int32_t m) { return m % 60 == 0; },
                [](std::int32_t m) { return m == 1320; },
                [](std::int32_t m) { return m == 0; },
                [&](std::int32_t m) { return m == c.settings.CustomAlarmTime; },
            };
            for (std::int64_t from : windowStarts) {
                for (std::int64_t length : lengths) {
                    const std::int64_t to = from + length;
                    const OccurrencesInWindow found = OccurrencesBetween(from, to, clock, c.settings);
                    const std::string where = std::string(zone.name) + ", " + c.name + ", from " +
                                              std::to_string(from - Day0) + " for " + std::to_string(length);
                    for (AlarmSlot slot : AllAlarmSlots) {
                        const auto expected =
                            ModelAnswer(model, from, to, triggers[static_cast<std::size_t>(slot)]).entries;
                        EXPECT_EQ(found.StartsOf(slot), expected)
                            << where << ", slot " << static_cast<int>(slot) << ": "
                            << Describe(found.StartsOf(slot)) << "instead of " << Describe(expected);
                    }
                    // Any game minute, as an alarm of the player's own: daily at the
                    // graveyard's minute, hourly at the bell's.
                    EXPECT_EQ(GameMinuteStartsBetween(from, to, clock, c.settings, {1320, false}),
                              found.StartsOf(AlarmSlot::Graveyard))
                        << where;
                    EXPECT_EQ(GameMinuteStartsBetween(from, to, clock, c.settings, {0, true}),
                              found.StartsOf(AlarmSlot::Hourly))
                        << where;
                    // Many at once, as a long list asks, give each one's own.
                    const std::vector<std::vector<std::int64_t>> together =
                        GameMinuteStartsBetween(from, to, clock, c.settings, ManyTargets);
                    for (std::size_t k = 0; k < ManyTargets.size(); ++k)
                        EXPECT_EQ(together[k],
                                  GameMinuteStartsBetween(from, to, clock, c.settings, ManyTargets[k]))
                            << where << ", minute " << ManyTargets[k].MinuteOfDay
                            << (ManyTargets[k].Hourly ? " hourly" : " daily");
                    const auto graveyard = ModelAnswer(model, from, to, InGraveyardPeriod).spans;
                    EXPECT_EQ(found.Graveyard, graveyard)
                        << where << ": graveyard " << Describe(found.Graveyard) << "instead of "
                        << Describe(graveyard);
                    const auto node = ModelAnswer(model, from, to, InNodeHourPeriod).spans;
                    EXPECT_EQ(found.Node, node)
                        << where << ": node " << Describe(found.Node) << "instead of " << Describe(node);
                }
            }
        }
    }
}

TEST(OccurrencesBetween, AJumpIntoThePeriodBeginsItButStartsOnlyTheAlarmsWhoseMinuteItLandsOn) {
    // Summer time begins at 01:00 UTC: local 01:59:59 is followed by 03:00:00.
    // With 11 game hours added the game time jumps from 10:59 to 23:00: into
    // the graveyard period without passing 22:00, and onto a full hour.
    const Zone& spring = Zones[1];
    const GameTimeSettings settings{false, 11, 0, 0};
    const std::int64_t jump = Day0 + Hour;
    const OccurrencesInWindow found = OccurrencesBetween(jump - 60, jump + 120, spring.Clock(), settings);

    ASSERT_EQ(found.Graveyard.size(), 1u);
    EXPECT_EQ(found.Graveyard[0].Begin, jump);
    EXPECT_FALSE(found.Graveyard[0].BeganBefore);
    // Six game hours, from 23:00 until 5:00: half a real hour.
    EXPECT_EQ(found.Graveyard[0].End, jump + 1800);
    EXPECT_TRUE(found.StartsOf(AlarmSlot::Graveyard).empty());
    EXPECT_EQ(found.StartsOf(AlarmSlot::Hourly), std::vector<std::int64_t>{jump});
    EXPECT_TRUE(found.Node.empty());
}

TEST(OccurrencesBetween, ManyGameMinutesAtOnceAskTheLocalClockAFewTimesWhileItsOffsetHolds) {
    // A long list's alarms over a game day: one look at the clock serves
    // them all, unless the offset changes inside the window.
    std::vector<GameMinuteTarget> targets;
    for (std::int32_t minute = 0; minute < 1440; ++minute)
        targets.push_back({minute, minute % 10 == 0});
    for (const Zone& zone : {Zones[0], Zones[1]}) {
        int looks = 0;
        const LocalClock clock = zone.Clock();
        const LocalClock counted = [&](std::int64_t t) {
            ++looks;
            return clock(t);
        };
        const std::int64_t from = Day0 - 2 * Hour;
        const std::vector<std::vector<std::int64_t>> starts =
            GameMinuteStartsBetween(from, from + 7200, counted, {}, targets);
        std::size_t total = 0;
        for (const std::vector<std::int64_t>& each : starts)
            total += each.size();
        EXPECT_EQ(total, 1296u + 144u * 24u) << zone.name << ": each daily once, each hourly 24 times";
        EXPECT_LE(looks, 8) << zone.name;
    }
}

} // namespace
