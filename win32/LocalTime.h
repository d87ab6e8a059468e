#pragma once

#include "Win32Types.h"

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

// Lets a test decide what GetLocalTime reads. An empty function, or
// ResetLocalTimeSource(), goes back to the wall clock.
using LocalTimeSource = std::function<SYSTEMTIME()>;
void SetLocalTimeSource(LocalTimeSource source);
void ResetLocalTimeSource();
