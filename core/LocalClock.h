#pragma once

// The one place the clock turns a moment into the session's local time: the
// time of day its logic reads, the date and offset of a time stamp, and the
// Win32 stand-in's GetLocalTime.

#include "NextOccurrence.h"

#include <cstdint>
#include <string>

// The local wall clock at a moment, in the session's time zone.
struct LocalDateTime {
    int Year = 1970;
    int Month = 1; // 1 = January
    int Day = 1;
    int WeekDay = 4; // 0 = Sunday
    int Hour = 0;
    int Minute = 0;
    // 0 to 59: a leap second shows as the second before it.
    int Second = 0;
    // Seconds east of UTC.
    long UtcOffset = 0;
};

// At a moment given in whole seconds since 1970-01-01 UTC.
LocalDateTime LocalDateTimeAt(std::int64_t epochSecond);

// Its time of day: a LocalClock for the logic.
LocalTimeOfDay LocalTimeOfDayAt(std::int64_t epochSecond);

// Its time stamp, "2026-03-29T03:00:00+02:00". An offset that is not whole
// minutes below 24 hours (TZ=UTC+99, an old local mean time) cannot be
// written so: the stamp then gives the same moment in UTC, "...Z".
std::string LocalStampAt(std::int64_t epochSecond);
