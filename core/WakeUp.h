#pragma once

#include <cstdint>
#include <optional>

// When the clock has work to do. Everything it shows or plays follows the game
// minute, and a game minute starts every five real seconds on a whole local
// second (the local time of day, counted from midnight, is a multiple of five
// seconds), whatever the adjustment or the day/night swap.
constexpr std::int32_t MillisecondsPerGameMinute = 5000;

// Real milliseconds from the local time of day given until the next game
// minute starts: 1 to 5000. A reading exactly at a start waits for the next
// one, since the minute that starts then is the one under way.
std::int32_t MillisecondsToNextGameMinute(std::uint16_t localHour, std::uint16_t localMinute,
                                          std::uint16_t localSecond, std::uint16_t localMillisecond);

// How long the clock sleeps: until the next game minute starts, or until
// another moment at which it has work (a reminder, say) when that one comes
// first. A moment that is due already wakes it at once (0).
std::int32_t NextWakeUpDelay(std::int32_t toNextGameMinute, std::optional<std::int64_t> toOtherMoment);
