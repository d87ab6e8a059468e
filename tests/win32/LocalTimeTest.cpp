#include "LocalTime.h"

#include "../tools/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

struct ZoneCase {
    const char* name;
    const char* zone;   // POSIX TZ: the offset is the one to ADD to local time to get UTC
    long offsetSeconds; // local time minus UTC
};

class LocalTimeTest : public ::testing::Test {
protected:
    // Runs after failed assertions too, so a test's clock never reaches the next test.
    void TearDown() override { ResetLocalTimeSource(); }
};

TEST_F(LocalTimeTest, ReadsTheWallClockInTheSessionsTimeZone) {
    const ZoneCase cases[] = {
        {"UTC", "UTC0", 0},
        {"five and a half hours east of UTC", "XST-5:30", 5 * 3600 + 30 * 60},
        {"ten hours west of UTC", "YST10", -10 * 3600},
        {"fourteen hours east, a day ahead of UTC for most of it", "ZST-14", 14 * 3600},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTimeZone zone(c.zone);

        SYSTEMTIME now{};
        time_t before = 0;
        time_t after = 0;
        // Retry if the second changed during the read, so that one expected
        // value holds.
        for (int attempt = 0; attempt < 5; ++attempt) {
            before = std::time(nullptr);
            GetLocalTime(&now);
            after = std::time(nullptr);
            if (before == after)
                break;
        }
        ASSERT_EQ(before, after);

        // Moves the moment by the offset and reads it as UTC, which gives the local fields without
        // relying on the zone handling under test: 12:00 UTC with -36000 seconds becomes 02:00.
        const time_t shifted = before + c.offsetSeconds;
        tm expected{};
        gmtime_r(&shifted, &expected);
        // The C library counts years from 1900 and months from 0, SYSTEMTIME from year 0 and month
        // 1.
        EXPECT_EQ(now.wYear, expected.tm_year + 1900);
        EXPECT_EQ(now.wMonth, expected.tm_mon + 1);
        EXPECT_EQ(now.wDay, expected.tm_mday);
        EXPECT_EQ(now.wDayOfWeek, expected.tm_wday);
        EXPECT_EQ(now.wHour, expected.tm_hour);
        EXPECT_EQ(now.wMinute, expected.tm_min);
        EXPECT_EQ(now.wSecond, expected.tm_sec);
        EXPECT_LT(now.wMilliseconds, 1000);
    }
}

// A zone changed while the clock runs (the desktop's time zone setting) shows
// at the next reading, without a restart.
TEST_F(LocalTimeTest, ANewTimeZoneShowsAtTheNextReading) {
    ScopedTimeZone zone("UTC0");
    SYSTEMTIME before{};
    GetLocalTime(&before);
    setenv("TZ", "XST-5:30", 1); // and no tzset of the test's own
    SYSTEMTIME after{};
    GetLocalTime(&after);
    const int beforeMinutes = before.wHour * 60 + before.wMinute;
    const int afterMinutes = after.wHour * 60 + after.wMinute;
    // Five and a half hours ahead, give or take a minute boundary passed
    // between the two readings.
    const int shift = ((afterMinutes - beforeMinutes) % 1440 + 1440) % 1440;
    // 330 minutes are five and a half hours. The modulo above handles midnight: from 20:00 to
    // 01:30 is 90 - 1200 = -1110, and adding 1440 gives 330.
    EXPECT_GE(shift, 330);
    EXPECT_LE(shift, 331);
}

TEST_F(LocalTimeTest, ATestSourceReplacesTheWallClockUntilReset) {
    WORD calls = 0;
    // The seconds field carries the call count, so each reading shows which call produced it. The
    // day of the week, 4, comes before the day of the month, 29.
    SetLocalTimeSource([&calls] {
        ++calls;
        return SYSTEMTIME{2024, 2, 4, 29, 23, 59, calls, 999};
    });

    SYSTEMTIME first{};
    SYSTEMTIME second{};
    GetLocalTime(&first);
    GetLocalTime(&second);
    EXPECT_EQ(first.wYear, 2024);
    EXPECT_EQ(first.wMonth, 2);
    EXPECT_EQ(first.wDayOfWeek, 4);
    EXPECT_EQ(first.wDay, 29);
    EXPECT_EQ(first.wHour, 23);
    EXPECT_EQ(first.wMinute, 59);
    EXPECT_EQ(first.wMilliseconds, 999);
    // Asked afresh on every read, never cached.
    EXPECT_EQ(first.wSecond, 1);
    EXPECT_EQ(second.wSecond, 2);

    const time_t realNow = std::time(nullptr);
    tm real{};
    localtime_r(&realNow, &real);
    for (bool byEmptySource : {false, true}) {
        SCOPED_TRACE(byEmptySource ? "an empty source" : "ResetLocalTimeSource");
        // A 1999 clock is installed anew in each pass, so a reset without effect would show in the
        // year.
        SetLocalTimeSource([] { return SYSTEMTIME{1999, 1, 5, 1, 0, 0, 0, 0}; });
        if (byEmptySource)
            SetLocalTimeSource(nullptr);
        else
            ResetLocalTimeSource();
        SYSTEMTIME wall{};
        GetLocalTime(&wall);
        EXPECT_EQ(wall.wYear, real.tm_year + 1900);
    }
}

// Summer time in Berlin, 2026: from 01:00 UTC on 29 March the clocks show
// 03:00 instead of 02:00; from 01:00 UTC on 25 October, 02:00 instead of 03:00.
constexpr std::int64_t SpringChange = 1774746000;
// Half an hour before this moment is 00:30 UTC, shown as 02:30 in summer time; half an hour after
// it is 01:30 UTC, shown as 02:30 again in winter time.
constexpr std::int64_t AutumnChange = 1792890000;

TEST_F(LocalTimeTest, TellsTheLocalTimeOfAMomentAndTheMomentOfALocalTime) {
    ScopedTimeZone zone("Europe/Berlin");
    const struct {
        const char* name;
        std::int64_t moment;
        WORD day, hour, minute, second;
        bool shownTwice;
    } cases[] = {
        {"last second of winter time", SpringChange - 1, 29, 1, 59, 59, false},
        {"first second of summer time", SpringChange, 29, 3, 0, 0, false},
        {"an hour into summer time", SpringChange + 3600, 29, 4, 0, 0, false},
        {"the first 02:30 of the autumn night", AutumnChange - 1800, 25, 2, 30, 0, true},
        {"the second 02:30", AutumnChange + 1800, 25, 2, 30, 0, true},
        {"after the repeated hour", AutumnChange + 3600, 25, 3, 0, 0, false},
    };
    for (const auto& c : cases) {
        const SYSTEMTIME local = LocalTimeAt(c.moment);
        EXPECT_EQ(local.wYear, 2026) << c.name;
        EXPECT_EQ(local.wDay, c.day) << c.name;
        EXPECT_EQ(local.wHour, c.hour) << c.name;
        EXPECT_EQ(local.wMinute, c.minute) << c.name;
        EXPECT_EQ(local.wSecond, c.second) << c.name;
        const std::int64_t back = EpochOfLocalTime(local);
        // A local time in the repeated hour belongs to two moments 3600 seconds apart, and the
        // fields do not say which, so either one is accepted. All other rows must return to the
        // exact moment.
        if (c.shownTwice)
            EXPECT_TRUE(back == c.moment || back == c.moment + 3600 || back == c.moment - 3600) << c.name;
        else
            EXPECT_EQ(back, c.moment) << c.name;
    }
}

} // namespace
