#pragma once

#include <cstdint>
#include <string>

// A game day lasts two real hours: twelve game seconds pass every real second.
struct GameTime {
    std::int32_t Second = 0; // game second of day, 0..86399
    std::int32_t Minute = 0; // game minute of day, 0..1439
    std::int32_t Hour = 0;   // game hour, 0..23
};

constexpr std::int32_t GameSecondsPerDay = 86400;

// Turns the local wall-clock time and the user's adjustment into the game time
// of day. swapDayNight adds twelve game hours. Any adjustment is accepted:
// values a foreign settings file may bring wrap as 32-bit two's complement.
GameTime ComputeGameTime(std::uint16_t localHour, std::uint16_t localMinute, std::uint16_t localSecond,
                         bool swapDayNight, std::int32_t hourAdjust, std::int32_t minuteAdjust);

// "7:05" in 24-hour form, "7:05 PM" in 12-hour form (midnight is 12:00 AM).
std::string FormatGameTime(std::int32_t gameMinuteOfDay, bool twelveHour);
