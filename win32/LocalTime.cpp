#include "LocalTime.h"

#include "LocalClock.h"

#include <ctime>
#include <utility>

namespace {

SYSTEMTIME FromLocal(time_t seconds) {
    const LocalDateTime local = LocalDateTimeAt(static_cast<std::int64_t>(seconds));
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(local.Year);
    time.wMonth = static_cast<WORD>(local.Month);
    time.wDayOfWeek = static_cast<WORD>(local.WeekDay);
    time.wDay = static_cast<WORD>(local.Day);
    time.wHour = static_cast<WORD>(local.Hour);
    time.wMinute = static_cast<WORD>(local.Minute);
    // A leap second does not exist on Windows; the adapter shows none either.
    time.wSecond = static_cast<WORD>(local.Second);
    return time;
}

bool SameMoment(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
           a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

LocalTimeSource& CurrentSource() {
    static LocalTimeSource source = ReadWallClock;
    return source;
}

} // namespace

SYSTEMTIME ReadWallClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The local time keeps the time zone it first loaded; tzset looks again
    // (a stat of /etc/localtime), so a new zone shows at the next reading.
    tzset();
    SYSTEMTIME time = FromLocal(now.tv_sec);
    time.wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
    return time;
}

void GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    if (lpSystemTime == nullptr)
        return;
    *lpSystemTime = CurrentSource()();
}

void SetLocalTimeSource(LocalTimeSource source) {
    CurrentSource() = source ? std::move(source) : ReadWallClock;
}

void ResetLocalTimeSource() {
    CurrentSource() = ReadWallClock;
}

ScopedLocalTimeSource::ScopedLocalTimeSource(LocalTimeSource source) : previous_(CurrentSource()) {
    SetLocalTimeSource(std::move(source));
}

ScopedLocalTimeSource::~ScopedLocalTimeSource() {
    CurrentSource() = std::move(previous_);
}

SYSTEMTIME LocalTimeAt(std::int64_t epochSecond) {
    return FromLocal(static_cast<time_t>(epochSecond));
}

std::int64_t EpochOfLocalTime(const SYSTEMTIME& localTime) {
    // The real clock, read a moment after GetLocalTime, settles a time the
    // local clock shows twice.
    const time_t now = time(nullptr);
    for (const time_t candidate : {now, now - 1})
        if (SameMoment(FromLocal(candidate), localTime))
            return candidate;
    tm local{};
    local.tm_year = localTime.wYear - 1900;
    local.tm_mon = localTime.wMonth - 1;
    local.tm_mday = localTime.wDay;
    local.tm_hour = localTime.wHour;
    local.tm_min = localTime.wMinute;
    local.tm_sec = localTime.wSecond;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(mktime(&local));
}
