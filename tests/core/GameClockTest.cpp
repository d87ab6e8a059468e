/*
 * Checks the arithmetic that turns a local time of day into a game time, and its display in
 * 24-hour and 12-hour form. One table feeds both steps: ComputeGameTime yields the second, minute
 * and hour of the game day, and the minute alone goes on to FormatGameTime. The other tests look
 * at rules that hold across many inputs, such as the range of the results and the half-day step
 * between neighbouring local hours.
 */
#include "GameClock.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct GameClockCase {
    const char* name;
    std::uint16_t hour, minute, second;
    bool swap;
    std::int32_t hourAdjust, minuteAdjust;
    // Both count from game midnight: the second runs from 0 to 86399 and the minute from 0 to
    // 1439.
    std::int32_t gameSecond, gameMinute;
    const char* text24;
    const char* text12;
};

// A game second passes twelve times per real second, and an odd local hour starts at 43200, game
// noon. For 10:20:00 with -3 hours and +15 minutes: 1200 * 12 = 14400, minus 10800, plus 900,
// gives 4500, which is minute 75 or 1:15. The swap adds another 43200 before the sum is reduced to
// one day, so noon with the swap becomes 0 and not 86400.
const GameClockCase Cases[] = {
    {"odd local hour is game noon", 13, 0, 0, false, 0, 0, 43200, 720, "12:00", "12:00 PM"},
    {"even local hour is game midnight", 14, 0, 0, false, 0, 0, 0, 0, "0:00", "12:00 AM"},
    {"seven and a half real minutes", 14, 7, 30, false, 0, 0, 5400, 90, "1:30", "1:30 AM"},
    {"last second of the cycle", 15, 59, 59, false, 0, 0, 86388, 1439, "23:59", "11:59 PM"},
    {"four real seconds stay in the minute", 13, 0, 4, false, 0, 0, 43248, 720, "12:00", "12:00 PM"},
    {"five real seconds make a game minute", 13, 0, 5, false, 0, 0, 43260, 721, "12:01", "12:01 PM"},
    {"graveyard starts at 23:50 local", 23, 50, 0, false, 0, 0, 79200, 1320, "22:00", "10:00 PM"},
    {"swap at noon wraps to midnight, never 24:00", 13, 0, 0, true, 0, 0, 0, 0, "0:00", "12:00 AM"},
    {"negative hours and positive minutes", 10, 20, 0, false, -3, 15, 4500, 75, "1:15", "1:15 AM"},
    {"negative sum wraps to the previous day", 0, 0, 4, false, 0, -1, 86388, 1439, "23:59", "11:59 PM"},
    {"largest typed adjustment with swap", 1, 59, 59, true, 999, 999, 70728, 1178, "19:38", "7:38 PM"},
    {"smallest typed adjustment", 0, 0, 0, false, -99, -99, 69660, 1161, "19:21", "7:21 PM"},
    {"local 01:00 is game noon", 1, 0, 0, false, 0, 0, 43200, 720, "12:00", "12:00 PM"},
    {"local 23:00 is game noon", 23, 0, 0, false, 0, 0, 43200, 720, "12:00", "12:00 PM"},
    {"local midnight is game midnight", 0, 0, 0, false, 0, 0, 0, 0, "0:00", "12:00 AM"},
    {"24 game hours are a whole day", 14, 7, 30, false, 24, 0, 5400, 90, "1:30", "1:30 AM"},
    {"60 minutes are one hour", 14, 7, 30, false, 0, 60, 9000, 150, "2:30", "2:30 AM"},
    {"hour without leading zero, minute with two digits", 14, 1, 0, false, 0, 0, 144 * 5, 12, "0:12",
     "12:12 AM"},
    // Values only a foreign settings file can bring: 32-bit two's-complement wrap-around.
    {"largest int32 hour adjustment wraps", 0, 0, 0, false, INT32_MAX, 0, 82800, 1380, "23:00", "11:00 PM"},
    {"largest int32 adjustments with swap wrap", 1, 0, 0, true, INT32_MAX, INT32_MAX, 82740, 1379, "22:59",
     "10:59 PM"},
    {"smallest int32 adjustments wrap", 0, 0, 0, false, INT32_MIN, INT32_MIN, 0, 0, "0:00", "12:00 AM"},
    {"largest int32 minute adjustment wraps", 0, 0, 0, false, 0, INT32_MAX, 86340, 1439, "23:59", "11:59 PM"},
    {"1000 hours do not wrap", 1, 59, 59, true, 1000, 0, 14388, 239, "3:59", "3:59 AM"},
};

TEST(GameClock, ComputesAndFormatsTheGameTime) {
    for (const GameClockCase& c : Cases) {
        GameTime time = ComputeGameTime(c.hour, c.minute, c.second, c.swap, c.hourAdjust, c.minuteAdjust);
        EXPECT_EQ(time.Second, c.gameSecond) << c.name;
        EXPECT_EQ(time.Minute, c.gameMinute) << c.name;
        EXPECT_EQ(time.Hour, c.gameMinute / 60) << c.name;
        EXPECT_EQ(FormatGameTime(time.Minute, false), c.text24) << c.name;
        EXPECT_EQ(FormatGameTime(time.Minute, true), c.text12) << c.name;
    }
}

TEST(GameClock, AnHourOfLocalTimeMovesTheGameTimeByTwelveHoursLikeTheSwap) {
    // The loop stops at 22 because the later time uses hour + 1, which must stay a valid local
    // hour. For hour 0 the game second is 1062 * 12 + 10800 + 420 = 23964, and both the next hour
    // and the swap give 67164.
    for (std::uint16_t hour = 0; hour < 23; ++hour) {
        GameTime now = ComputeGameTime(hour, 17, 42, false, 3, 7);
        GameTime later = ComputeGameTime(static_cast<std::uint16_t>(hour + 1), 17, 42, false, 3, 7);
        GameTime swapped = ComputeGameTime(hour, 17, 42, true, 3, 7);
        EXPECT_EQ((now.Second + 43200) % 86400, later.Second) << "local hour " << hour;
        EXPECT_EQ(later.Second, swapped.Second) << "local hour " << hour;
    }
}

TEST(GameClock, EveryResultLiesInOneGameDay) {
    const std::int32_t adjustments[] = {INT32_MIN, -1000000, -99, -1, 0, 1, 59, 999, 1000000, INT32_MAX};
    for (std::int32_t h : adjustments)
        for (std::int32_t m : adjustments)
            for (bool swap : {false, true}) {
                // 01:59:59 is the last second of the two-hour cycle, so the local part is already
                // at its highest, 86388, before the swap and the adjustments are added. The
                // extreme adjustments then overflow 32 bits in both directions, and the result
                // must still be brought back to 0 to 86399.
                GameTime t = ComputeGameTime(1, 59, 59, swap, h, m);
                ASSERT_GE(t.Second, 0);
                ASSERT_LT(t.Second, 86400);
                ASSERT_EQ(t.Minute, t.Second / 60);
                ASSERT_EQ(t.Hour, t.Minute / 60);
            }
}

TEST(GameClock, TwelveHourTextAroundNoonAndMidnight) {
    const struct {
        std::int32_t minute;
        const char* text;
    } rows[] = {{0, "12:00 AM"},   {59, "12:59 AM"},  {60, "1:00 AM"},  {719, "11:59 AM"},
                {720, "12:00 PM"}, {779, "12:59 PM"}, {780, "1:00 PM"}, {1439, "11:59 PM"}};
    // Both 0 and 720 show as hour 12, and the half of the day changes at 720: 719 is 11:59 AM, 720
    // is 12:00 PM. The hour goes back to 1 at 60 and 780.
    for (const auto& row : rows)
        EXPECT_EQ(FormatGameTime(row.minute, true), row.text) << row.minute;
}

} // namespace
