#include "WakeUp.h"

#include "AlarmEngine.h"
#include "GameClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

struct LocalReading {
    std::uint16_t hour, minute, second, millisecond;
};

struct ToNextMinuteCase {
    const char* name;
    LocalReading now;
    std::int32_t expected;
};

const ToNextMinuteCase ToNextMinuteCases[] = {
    {"exactly at a minute's start waits for the next one", {13, 5, 25, 0}, 5000},
    {"one millisecond into a minute", {13, 5, 25, 1}, 4999},
    {"inside a minute", {13, 5, 27, 400}, 2600},
    {"last millisecond of a minute", {13, 5, 29, 999}, 1},
    {"local midnight starts a minute", {0, 0, 0, 0}, 5000},
    {"last millisecond of the local day", {23, 59, 59, 999}, 1},
    {"a minute that starts on a whole local minute", {8, 41, 57, 500}, 2500},
};

TEST(WakeUp, MillisecondsToTheNextGameMinute) {
    for (const ToNextMinuteCase& c : ToNextMinuteCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MillisecondsToNextGameMinute(c.now.hour, c.now.minute, c.now.second, c.now.millisecond),
                  c.expected);
    }
}

std::int64_t MillisecondOfDay(const LocalReading& t) {
    return ((std::int64_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

LocalReading ReadingAt(std::int64_t millisecondOfDay) {
    constexpr std::int64_t day = 24 * 3600 * 1000;
    const std::int64_t ms = (millisecondOfDay % day + day) % day;
    return {static_cast<std::uint16_t>(ms / 3600000), static_cast<std::uint16_t>(ms / 60000 % 60),
            static_cast<std::uint16_t>(ms / 1000 % 60), static_cast<std::uint16_t>(ms % 1000)};
}

// The game minute as the tick computes it: from whole local seconds.
std::int32_t GameMinuteAt(const LocalReading& t, std::int32_t hourAdjust, std::int32_t minuteAdjust,
                          bool swap) {
    return ComputeGameTime(t.hour, t.minute, t.second, swap, hourAdjust, minuteAdjust).Minute;
}

// Against the game clock itself: waking after the delay finds the next game
// minute, and waking a millisecond sooner would still find the old one. Over
// the local day's end, an odd-to-even local hour (game midnight) and with
// adjustments that shift the game time.
TEST(WakeUp, TheWaitEndsExactlyWhenTheGameClockShowsTheNextMinute) {
    struct Span {
        const char* name;
        LocalReading from;
        std::int32_t hourAdjust, minuteAdjust;
        bool swap;
    };
    const Span spans[] = {
        {"across local midnight", {23, 59, 48, 0}, 0, 0, false},
        {"across game midnight at an even local hour", {13, 59, 51, 500}, 0, 0, false},
        {"with an adjustment and the day/night swap", {9, 14, 3, 0}, -7, 33, true},
    };
    for (const Span& span : spans) {
        SCOPED_TRACE(span.name);
        const std::int64_t start = MillisecondOfDay(span.from);
        for (std::int64_t t = start; t < start + 20000; t += 7) {
            const LocalReading now = ReadingAt(t);
            const std::int32_t wait =
                MillisecondsToNextGameMinute(now.hour, now.minute, now.second, now.millisecond);
            const std::int32_t minuteNow = GameMinuteAt(now, span.hourAdjust, span.minuteAdjust, span.swap);
            ASSERT_EQ(GameMinuteAt(ReadingAt(t + wait - 1), span.hourAdjust, span.minuteAdjust, span.swap),
                      minuteNow)
                << "woke too late at " << now.hour << ":" << now.minute << ":" << now.second << "."
                << now.millisecond;
            ASSERT_EQ(GameMinuteAt(ReadingAt(t + wait), span.hourAdjust, span.minuteAdjust, span.swap),
                      (minuteNow + 1) % 1440)
                << "woke too early at " << now.hour << ":" << now.minute << ":" << now.second << "."
                << now.millisecond;
        }
    }
}

TEST(WakeUp, AnotherMomentWakesTheClockOnlyWhenItComesFirst) {
    struct Case {
        const char* name;
        std::int32_t toNextMinute;
        std::optional<std::int64_t> toOther;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"no other moment", 3200, std::nullopt, 3200},
        {"other moment before the minute", 3200, 1200, 1200},
        {"other moment after the minute", 3200, 90000, 3200},
        {"other moment at the minute's start", 3200, 3200, 3200},
        {"other moment due now", 3200, 0, 0},
        {"other moment already past", 3200, -250, 0},
        {"other moment hours ahead", 3200, std::int64_t{7200000} * 1000, 3200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextWakeUpDelay(c.toNextMinute, c.toOther), c.expected);
    }
}

// The sounds of two real hours (a game day and a bit) when the clock ticks by
// the given rule, every alarm on with a sound: (game minute counted from the
// start, slot) in order.
std::vector<std::pair<std::int64_t, AlarmSlot>>
SoundsOfAGameDay(std::int64_t firstTick, const std::function<std::int64_t(std::int64_t)>& nextTick) {
    ClockState state;
    state.HourlySound = "/sounds/bell.wav";
    state.GraveyardSound = "/sounds/graveyard.wav";
    state.NodeSound = "/sounds/node.wav";
    state.CustomSound = "/sounds/custom.wav";
    state.CustomAlarmTime = 13 * 60 + 37;
    const AlarmSwitches allOn{true, true, true, true};
    std::vector<std::pair<std::int64_t, AlarmSlot>> sounds;
    for (std::int64_t t = firstTick; t < firstTick + std::int64_t{2} * 3600 * 1000 + 10000; t = nextTick(t)) {
        const LocalReading now = ReadingAt(t);
        if (const auto slot = EvaluateAlarms(GameMinuteAt(now, 0, 0, false), allOn, state))
            sounds.emplace_back((t - firstTick) / 5000, *slot);
    }
    return sounds;
}

// Ticking only when a game minute starts sounds every alarm exactly when four
// ticks a second do: once per occurrence, in the same minutes.
TEST(WakeUp, OneTickPerGameMinuteSoundsWhatFourTicksASecondSound) {
    const std::int64_t start = MillisecondOfDay({13, 59, 58, 766}); // game 23:59, its middle
    const auto everyQuarterSecond = [](std::int64_t t) { return t + 250; };
    const auto atEachGameMinute = [](std::int64_t t) {
        const LocalReading now = ReadingAt(t);
        return t + MillisecondsToNextGameMinute(now.hour, now.minute, now.second, now.millisecond);
    };
    const auto often = SoundsOfAGameDay(start, everyQuarterSecond);
    const auto seldom = SoundsOfAGameDay(start, atEachGameMinute);
    // Node at both midnights, 22 bells, one graveyard, one custom alarm.
    EXPECT_EQ(often.size(), 2u + 22u + 1u + 1u);
    EXPECT_EQ(seldom, often);
}

} // namespace
