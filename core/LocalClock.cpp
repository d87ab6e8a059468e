/*
 * Breaks a moment in epoch seconds down into local calendar fields. LocalDateTimeAt does the
 * conversion, and both the time of day and the time stamp are built on its result, so they agree
 * on the zone and on leap seconds.
 */
#include "LocalClock.h"

#include <cstdio>
#include <ctime>

LocalDateTime LocalDateTimeAt(std::int64_t epochSecond) {
    const time_t seconds = static_cast<time_t>(epochSecond);
    tm local{};
    localtime_r(&seconds, &local);
    LocalDateTime time;
    time.Year = local.tm_year + 1900;
    time.Month = local.tm_mon + 1;
    time.Day = local.tm_mday;
    time.WeekDay = local.tm_wday;
    time.Hour = local.tm_hour;
    time.Minute = local.tm_min;
    time.Second = local.tm_sec > 59 ? 59 : local.tm_sec;
    time.UtcOffset = local.tm_gmtoff;
    return time;
}

LocalTimeOfDay LocalTimeOfDayAt(std::int64_t epochSecond) {
    const LocalDateTime local = LocalDateTimeAt(epochSecond);
    return {static_cast<std::uint16_t>(local.Hour), static_cast<std::uint16_t>(local.Minute),
            static_cast<std::uint16_t>(local.Second)};
}

std::string LocalStampAt(std::int64_t epochSecond) {
    const LocalDateTime local = LocalDateTimeAt(epochSecond);
    const long offset = local.UtcOffset;
    // The sign is written apart from the digits, so hours and minutes come from the magnitude: an
    // offset of -12600 gives '-', 12600 / 3600 = 3 and 12600 / 60 % 60 = 30, thus "-03:30".
    const long magnitude = offset < 0 ? -offset : offset;
    char text[64];
    if (magnitude >= 24 * 3600 || offset % 60 != 0) {
        const time_t seconds = static_cast<time_t>(epochSecond);
        tm utc{};
        gmtime_r(&seconds, &utc);
        const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
        return std::string(text, length);
    }
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.Year, local.Month,
                  local.Day, local.Hour, local.Minute, local.Second, offset < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
    return text;
}
