#pragma once

// When each alarm comes next, in real time. The game time is a function of the
// local wall clock alone, so the answer is found on the local clock exactly as
// the tick finds the game time: a change of the UTC offset (summer time) inside
// a countdown moves the game time by whole game hours, and the countdown
// counts the real seconds until the local clock shows the moment.

#include "ClockState.h"
#include "GameClock.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The local wall-clock time of day: what the tick reads of the local clock.
struct LocalTimeOfDay {
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
};

// The local wall clock at a moment given in whole seconds since 1970-01-01 UTC.
using LocalClock = std::function<LocalTimeOfDay(std::int64_t epochSecond)>;

// Everything that decides the game time and the custom alarm's minute.
struct GameTimeSettings {
    bool SwapDayNight = false;
    std::int32_t HourAdjust = 0;
    std::int32_t MinuteAdjust = 0;
    std::int32_t CustomAlarmTime = 0;
};

struct PeriodForecast {
    bool InForce = false;
    // While in force: the first moment the period no longer holds.
    std::optional<std::int64_t> EndsAt;
};

struct AlarmForecast {
    GameTime Now; // the game time at the moment asked about
    // By slot (hourly bell, graveyard, node, custom alarm): the first whole
    // second strictly after the moment asked about at which the game minute
    // becomes the alarm's trigger minute; none when it never can.
    std::array<std::optional<std::int64_t>, 4> NextStart;
    PeriodForecast Graveyard; // game 22:00 to 4:59
    PeriodForecast Node;      // game 0:00 to 0:59

    const std::optional<std::int64_t>& Start(AlarmSlot slot) const {
        return NextStart[static_cast<std::size_t>(slot)];
    }
};

// The game time at a moment, as the tick computes it from the local clock.
GameTime GameTimeAt(std::int64_t epochSecond, const LocalClock& clock, const GameTimeSettings& settings);

// The forecast of all four alarms and both periods at the moment now.
// Assumes the local clock's UTC offset changes at most once within any two
// real hours, as every time zone's rules do.
AlarmForecast ForecastAlarms(std::int64_t now, const LocalClock& clock, const GameTimeSettings& settings);

// The first whole second strictly after now at which the game minute becomes
// minuteOfDay (every game day) or, when hourly, the minute minuteOfDay % 60 of
// any game hour; none when it never can.
struct GameMinuteTarget {
    std::int32_t MinuteOfDay = 0;
    bool Hourly = false;
};
std::optional<std::int64_t> NextGameMinuteStart(std::int64_t now, const LocalClock& clock,
                                                const GameTimeSettings& settings, GameMinuteTarget target);

// The same for many targets at once, in their order: one look at the local
// clock serves them all while its UTC offset stays the same for the next two
// real hours (one game day), so that a long list costs little per tick.
std::vector<std::optional<std::int64_t>> NextGameMinuteStarts(std::int64_t now, const LocalClock& clock,
                                                              const GameTimeSettings& settings,
                                                              const std::vector<GameMinuteTarget>& targets);

// One stretch of time in which a period holds: from Begin until End, the
// first moment it no longer holds (which may lie beyond the window asked
// about). BeganBefore: it already held before the window, so Begin is only
// the window's start.
struct PeriodSpan {
    std::int64_t Begin = 0;
    std::int64_t End = 0;
    bool BeganBefore = false;

    bool operator==(const PeriodSpan& other) const {
        return Begin == other.Begin && End == other.End && BeganBefore == other.BeganBefore;
    }
};

// Everything that happens in a window of time, as the forecast sees it.
struct OccurrencesInWindow {
    // By slot: every moment at which the game minute becomes the alarm's
    // trigger minute, in order.
    std::array<std::vector<std::int64_t>, 4> Starts;
    std::vector<PeriodSpan> Graveyard;
    std::vector<PeriodSpan> Node;

    const std::vector<std::int64_t>& StartsOf(AlarmSlot slot) const {
        return Starts[static_cast<std::size_t>(slot)];
    }
};

// Every start of the four alarms and every stretch of both periods from the
// moment `from` (included) until `to` (excluded). A start at `from` counts
// when the minute before it was not the trigger minute. Periods are entered
// whichever way the game time comes into them, a jump of the local clock
// included; the alarms start only on their own minute, as the tick hears them.
OccurrencesInWindow OccurrencesBetween(std::int64_t from, std::int64_t to, const LocalClock& clock,
                                       const GameTimeSettings& settings);

// Every moment in [from, to) at which the game minute becomes the target's:
// the starts of an alarm set to that game minute, found as NextGameMinuteStart
// finds the first.
std::vector<std::int64_t> GameMinuteStartsBetween(std::int64_t from, std::int64_t to, const LocalClock& clock,
                                                  const GameTimeSettings& settings, GameMinuteTarget target);

// The same for many targets at once, in their order: as NextGameMinuteStarts
// does, one look at the local clock serves them all in a window of up to a
// game day (two real hours) through which its UTC offset holds.
std::vector<std::vector<std::int64_t>> GameMinuteStartsBetween(std::int64_t from, std::int64_t to,
                                                               const LocalClock& clock,
                                                               const GameTimeSettings& settings,
                                                               const std::vector<GameMinuteTarget>& targets);
