/*
 * Computes the clock's sleep as the distance to the next five-second boundary since local
 * midnight, cut short by any earlier moment.
 */
#include "WakeUp.h"

#include <algorithm>

std::int32_t MillisecondsToNextGameMinute(std::uint16_t localHour, std::uint16_t localMinute,
                                          std::uint16_t localSecond, std::uint16_t localMillisecond) {
    const std::int64_t intoDay =
        ((std::int64_t{localHour} * 60 + localMinute) * 60 + localSecond) * 1000 + localMillisecond;
    // At 12:00:07.250 the remainder is 2250, which leaves 2750 ms.
    return MillisecondsPerGameMinute - static_cast<std::int32_t>(intoDay % MillisecondsPerGameMinute);
}

std::int32_t NextWakeUpDelay(std::int32_t toNextGameMinute, std::optional<std::int64_t> toOtherMoment) {
    if (!toOtherMoment || *toOtherMoment >= toNextGameMinute)
        return toNextGameMinute;
    return static_cast<std::int32_t>(std::max<std::int64_t>(*toOtherMoment, 0));
}
