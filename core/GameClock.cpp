/*
 * Scales the position in a two-hour real cycle by 12, adds the user's offset and reduces the sum
 * to one game day. The offset is worked out in unsigned arithmetic, where overflow wraps by
 * definition, with Bits and Wrap converting to and from the signed form. FormatGameTime turns a
 * resulting minute of the day into text.
 */
#include "GameClock.h"

#include <cstdio>

namespace {

// 32-bit arithmetic that wraps like the two's-complement hardware it was
// written for, without signed overflow in C++.
std::int32_t Wrap(std::uint32_t bits) {
    return bits <= INT32_MAX
               ? static_cast<std::int32_t>(bits)
               : static_cast<std::int32_t>(static_cast<std::int64_t>(bits) - (std::int64_t{1} << 32));
}
std::uint32_t Bits(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

} // namespace

GameTime ComputeGameTime(std::uint16_t localHour, std::uint16_t localMinute, std::uint16_t localSecond,
                         bool swapDayNight, std::int32_t hourAdjust, std::int32_t minuteAdjust) {
    // Only the parity of the hour counts: 13:05:00 is 3900 s into the cycle and gives 46800 game
    // seconds, which is 13:00 before the offset.
    const std::int32_t cycleSeconds = (localHour % 2) * 3600 + localMinute * 60 + localSecond;
    const std::int32_t gameSeconds = 12 * cycleSeconds;

    const std::uint32_t hours = Bits(swapDayNight ? 12 : 0) + Bits(hourAdjust);
    const std::int32_t offset = Wrap((hours * 60u + Bits(minuteAdjust)) * 60u);
    const std::int32_t sum = Wrap(Bits(gameSeconds) + Bits(offset));

    // The remainder takes the sign of the sum, so -3600 stays -3600 and needs a day added to
    // become 82800, or 23:00.
    std::int32_t second = sum % GameSecondsPerDay;
    if (second < 0)
        second += GameSecondsPerDay;

    GameTime time;
    time.Second = second;
    time.Minute = second / 60;
    time.Hour = time.Minute / 60;
    return time;
}

std::string FormatGameTime(std::int32_t gameMinuteOfDay, bool twelveHour) {
    const std::int32_t hour = gameMinuteOfDay / 60;
    const std::int32_t minute = gameMinuteOfDay % 60;
    char text[64];
    if (twelveHour) {
        std::int32_t shown = hour % 12;
        if (shown == 0)
            shown = 12;
        std::snprintf(text, sizeof text, "%d:%02d %s", shown, minute, hour % 24 >= 12 ? "PM" : "AM");
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", hour % 24, minute);
    }
    return text;
}
