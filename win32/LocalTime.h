#pragma once

#include "Win32Types.h"

#include <cstdint>
#include <functional>

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;     // 1 = January
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// The local wall-clock time, in the time zone of the user's session.
void GetLocalTime(LPSYSTEMTIME lpSystemTime);

// What GetLocalTime reads: the wall clock, unless a test put another source
// in place. An empty function, or
// ResetLocalTimeSource(), goes back to the wall clock.
using LocalTimeSource = std::function<SYSTEMTIME()>;
void SetLocalTimeSource(LocalTimeSource source);
void ResetLocalTimeSource();
SYSTEMTIME ReadWallClock();

// Puts a test's source in place for the guard's lifetime, and the one before
// back when it goes.
class ScopedLocalTimeSource {
public:
    explicit ScopedLocalTimeSource(LocalTimeSource source);
    ~ScopedLocalTimeSource();
    ScopedLocalTimeSource(const ScopedLocalTimeSource&) = delete;
    ScopedLocalTimeSource& operator=(const ScopedLocalTimeSource&) = delete;

private:
    LocalTimeSource previous_;
};

// Not part of Win32: the local wall-clock time at a moment given in whole
// seconds since 1970-01-01 UTC, in the session's time zone.
SYSTEMTIME LocalTimeAt(std::int64_t epochSecond);

// Not part of Win32: the moment a reading of GetLocalTime stands for, in whole
// seconds since 1970-01-01 UTC. Where the local clock shows the same time
// twice (when summer time ends), the reading taken now is the one meant.
std::int64_t EpochOfLocalTime(const SYSTEMTIME& localTime);
