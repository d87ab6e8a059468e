/*
 * Checks local time stamps and times of day against fixed UTC moments, mostly one second either
 * side of Berlin's spring change, with the zone set first in each scope.
 */
#include "LocalClock.h"

#include "../tools/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// 2026-03-29 01:00:00 UTC: Berlin's clocks go from 02:00 to 03:00.
constexpr std::int64_t SpringChange = 1774746000;

TEST(LocalClock, StampsAMomentWithTheZonesOffsetOrInUtcWhenTheOffsetCannotBeWritten) {
    const struct {
        const char* name;
        // A zone database name or a POSIX TZ string, whose sign counts westwards: YST10 is ten
        // hours behind UTC, so 01:00 UTC reads 15:00 the day before.
        const char* zone;
        std::int64_t moment;
        const char* stamp;
    } cases[] = {
        {"last second of winter time", "Europe/Berlin", SpringChange - 1, "2026-03-29T01:59:59+01:00"},
        {"first second of summer time", "Europe/Berlin", SpringChange, "2026-03-29T03:00:00+02:00"},
        {"west of UTC, the day before", "YST10", SpringChange, "2026-03-28T15:00:00-10:00"},
        {"half an hour off the full hour", "XST-5:30", SpringChange, "2026-03-29T06:30:00+05:30"},
        {"a day or more off UTC", "UTC+99", SpringChange, "2026-03-29T01:00:00Z"},
        {"an offset with seconds", "<LMT>-0:17:30", SpringChange, "2026-03-29T01:00:00Z"},
    };
    for (const auto& c : cases) {
        // Must precede the call below, which is given only the moment and no zone.
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(LocalStampAt(c.moment), c.stamp) << c.name;
    }
}

TEST(LocalClock, TellsTheTimeOfDayOnEitherSideOfASummerTimeChange) {
    ScopedTimeZone zone("Europe/Berlin");
    const LocalTimeOfDay before = LocalTimeOfDayAt(SpringChange - 1);
    const LocalTimeOfDay after = LocalTimeOfDayAt(SpringChange);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array<int, 3>{before.Hour, before.Minute, before.Second}),
              (std::array<int, 3>{1, 59, 59}));
    EXPECT_EQ((std::array<int, 3>{after.Hour, after.Minute, after.Second}), (std::array<int, 3>{3, 0, 0}));
}

} // namespace
