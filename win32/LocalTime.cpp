#include "LocalTime.h"

#include <ctime>
#include <utility>

namespace {

LocalTimeSource& CurrentSource() {
    static LocalTimeSource source;
    return source;
}

SYSTEMTIME ReadWallClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // localtime_r keeps the time zone it first loaded; tzset looks again
    // (a stat of /etc/localtime), so a new zone shows at the next reading.
    tzset();
    tm local{};
    localtime_r(&now.tv_sec, &local);

    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(local.tm_year + 1900);
    time.wMonth = static_cast<WORD>(local.tm_mon + 1);
    time.wDayOfWeek = static_cast<WORD>(local.tm_wday);
    time.wDay = static_cast<WORD>(local.tm_mday);
    time.wHour = static_cast<WORD>(local.tm_hour);
    time.wMinute = static_cast<WORD>(local.tm_min);
    // A leap second (tm_sec 60) does not exist on Windows.
    time.wSecond = static_cast<WORD>(local.tm_sec > 59 ? 59 : local.tm_sec);
    time.wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
    return time;
}

} // namespace

void GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    if (lpSystemTime == nullptr)
        return;
    const LocalTimeSource& source = CurrentSource();
    *lpSystemTime = source ? source() : ReadWallClock();
}

void SetLocalTimeSource(LocalTimeSource source) {
    CurrentSource() = std::move(source);
}

void ResetLocalTimeSource() {
    CurrentSource() = nullptr;
}
