#include "NextOccurrence.h"

#include "AlarmEngine.h"

namespace {

constexpr std::int32_t GameSecondsPerRealSecond = 12;
constexpr std::int32_t GameSecondsPerHour = 3600;
constexpr std::int64_t SecondsPerDay = 86400;

// A set of game minutes that is one run of game seconds [Start, Start + n)
// repeating every Modulus game seconds, so that on a steadily running local
// clock it is entered exactly when the game second passes Start.
struct Target {
    std::int32_t Modulus;
    std::int32_t Start;
    bool (*Holds)(std::int32_t gameMinute, std::int32_t customMinute);
};

bool IsFullHour(std::int32_t m, std::int32_t) {
    return m % 60 == 0;
}
bool IsCustomMinute(std::int32_t m, std::int32_t custom) {
    return m == custom;
}
bool IsMinuteOfHour(std::int32_t m, std::int32_t target) {
    return m % 60 == target % 60;
}
bool IsGraveyardStart(std::int32_t m, std::int32_t) {
    return m == GraveyardStartMinute;
}
bool IsNodeStart(std::int32_t m, std::int32_t) {
    return m == NodeStartMinute;
}
bool InGraveyard(std::int32_t m) {
    return m >= GraveyardStartMinute || m < GraveyardEndMinute;
}
bool InNodeHour(std::int32_t m) {
    return m >= NodeStartMinute && m < NodeEndMinute;
}
bool IsInGraveyard(std::int32_t m, std::int32_t) {
    return InGraveyard(m);
}
bool IsInNodeHour(std::int32_t m, std::int32_t) {
    return InNodeHour(m);
}
bool OutsideGraveyard(std::int32_t m, std::int32_t) {
    return !InGraveyard(m);
}
bool OutsideNodeHour(std::int32_t m, std::int32_t) {
    return !InNodeHour(m);
}

std::int32_t Modulo(std::int64_t value, std::int64_t modulus) {
    const std::int64_t rest = value % modulus;
    return static_cast<std::int32_t>(rest < 0 ? rest + modulus : rest);
}

class Forecaster {
public:
    Forecaster(const LocalClock& clock, const GameTimeSettings& settings)
        : clock_(clock), settings_(settings) {}

    GameTime At(std::int64_t t) const {
        const LocalTimeOfDay local = clock_(t);
        return ComputeGameTime(local.Hour, local.Minute, local.Second, settings_.SwapDayNight,
                               settings_.HourAdjust, settings_.MinuteAdjust);
    }

    // The first moment after `after` at which the target's minutes begin.
    std::optional<std::int64_t> NextEntry(std::int64_t after, const Target& target) const {
        std::int64_t t = after;
        // Each round ends at a change of the UTC offset or at the answer; a
        // bound keeps a clock that never settles from looping for ever.
        for (int round = 0; round < 64; ++round) {
            const std::int32_t distance = Modulo(target.Start - At(t).Second, target.Modulus);
            const std::int64_t steps =
                distance == 0 ? target.Modulus / GameSecondsPerRealSecond
                              : (distance + GameSecondsPerRealSecond - 1) / GameSecondsPerRealSecond;
            const std::int64_t candidate = t + steps;
            const std::int32_t offset = OffsetAt(t);
            if (OffsetAt(candidate) == offset)
                return candidate;

            // The local clock jumps before the candidate: find the first
            // second of the new offset and see whether the jump itself lands
            // in the target's minutes.
            std::int64_t before = t;
            std::int64_t jump = candidate;
            while (jump - before > 1) {
                const std::int64_t middle = before + (jump - before) / 2;
                if (OffsetAt(middle) == offset)
                    before = middle;
                else
                    jump = middle;
            }
            if (Holds(target, jump) && !Holds(target, jump - 1))
                return jump;
            t = jump;
        }
        return std::nullopt;
    }

    bool Holds(const Target& target, std::int64_t t) const {
        return target.Holds(At(t).Minute, settings_.CustomAlarmTime);
    }

    // Every entry into the target's minutes in [from, to).
    std::vector<std::int64_t> EntriesBetween(std::int64_t from, std::int64_t to, const Target& target) const {
        std::vector<std::int64_t> entries;
        for (std::optional<std::int64_t> entry = NextEntry(from - 1, target); entry && *entry < to;
             entry = NextEntry(*entry, target))
            entries.push_back(*entry);
        return entries;
    }

    // Every stretch in which `inside` holds that overlaps [from, to); `leave`
    // is the same period's outside.
    std::vector<PeriodSpan> SpansBetween(std::int64_t from, std::int64_t to, const Target& inside,
                                         const Target& leave) const {
        std::vector<PeriodSpan> spans;
        std::optional<std::int64_t> begin;
        bool beganBefore = false;
        if (Holds(inside, from - 1) && Holds(inside, from)) {
            begin = from;
            beganBefore = true;
        } else {
            begin = NextEntry(from - 1, inside);
        }
        while (begin && *begin < to) {
            // A period that never ends inside the bound of the search is
            // drawn to the window's end.
            const std::int64_t end = NextEntry(*begin, leave).value_or(to);
            spans.push_back({*begin, end, beganBefore});
            beganBefore = false;
            begin = end < to ? NextEntry(end, inside) : std::nullopt;
        }
        return spans;
    }

    // The local clock's distance from UTC, modulo a day: constant between
    // changes of the UTC offset.
    std::int32_t OffsetAt(std::int64_t t) const {
        const LocalTimeOfDay local = clock_(t);
        const std::int64_t seconds = local.Hour * 3600 + local.Minute * 60 + local.Second;
        return Modulo(seconds - t, SecondsPerDay);
    }

private:
    const LocalClock& clock_;
    const GameTimeSettings& settings_;
};

// The targets of the four alarms by slot, and of the two periods.
Target AlarmTarget(AlarmSlot slot, std::int32_t customMinute) {
    switch (slot) {
    case AlarmSlot::Hourly:
        return {GameSecondsPerHour, 0, IsFullHour};
    case AlarmSlot::Graveyard:
        return {GameSecondsPerDay, GraveyardStartMinute * 60, IsGraveyardStart};
    case AlarmSlot::Node:
        return {GameSecondsPerDay, NodeStartMinute * 60, IsNodeStart};
    case AlarmSlot::Custom:
        break;
    }
    return {GameSecondsPerDay, customMinute * 60, IsCustomMinute};
}

// The alarm engine compares the minute for equality, so a custom time outside
// the day never comes.
bool CanCome(AlarmSlot slot, std::int32_t customMinute) {
    return slot != AlarmSlot::Custom || (customMinute >= 0 && customMinute < 1440);
}

const Target GraveyardInside{GameSecondsPerDay, GraveyardStartMinute * 60, IsInGraveyard};
const Target GraveyardOutside{GameSecondsPerDay, GraveyardEndMinute * 60, OutsideGraveyard};
const Target NodeInside{GameSecondsPerDay, NodeStartMinute * 60, IsInNodeHour};
const Target NodeOutside{GameSecondsPerDay, NodeEndMinute * 60, OutsideNodeHour};

} // namespace

GameTime GameTimeAt(std::int64_t epochSecond, const LocalClock& clock, const GameTimeSettings& settings) {
    return Forecaster(clock, settings).At(epochSecond);
}

AlarmForecast ForecastAlarms(std::int64_t now, const LocalClock& clock, const GameTimeSettings& settings) {
    const Forecaster forecaster(clock, settings);
    AlarmForecast forecast;
    forecast.Now = forecaster.At(now);

    const auto start = [&](AlarmSlot slot) -> std::optional<std::int64_t>& {
        return forecast.NextStart[static_cast<std::size_t>(slot)];
    };
    for (AlarmSlot slot : AllAlarmSlots)
        if (CanCome(slot, settings.CustomAlarmTime))
            start(slot) = forecaster.NextEntry(now, AlarmTarget(slot, settings.CustomAlarmTime));

    forecast.Graveyard.InForce = InGraveyard(forecast.Now.Minute);
    if (forecast.Graveyard.InForce)
        forecast.Graveyard.EndsAt = forecaster.NextEntry(now, GraveyardOutside);
    forecast.Node.InForce = InNodeHour(forecast.Now.Minute);
    if (forecast.Node.InForce)
        forecast.Node.EndsAt = forecaster.NextEntry(now, NodeOutside);
    return forecast;
}

OccurrencesInWindow OccurrencesBetween(std::int64_t from, std::int64_t to, const LocalClock& clock,
                                       const GameTimeSettings& settings) {
    const Forecaster forecaster(clock, settings);
    OccurrencesInWindow found;
    for (AlarmSlot slot : AllAlarmSlots)
        if (CanCome(slot, settings.CustomAlarmTime))
            found.Starts[static_cast<std::size_t>(slot)] =
                forecaster.EntriesBetween(from, to, AlarmTarget(slot, settings.CustomAlarmTime));
    found.Graveyard = forecaster.SpansBetween(from, to, GraveyardInside, GraveyardOutside);
    found.Node = forecaster.SpansBetween(from, to, NodeInside, NodeOutside);
    return found;
}

namespace {

// The target's game minutes and the settings' custom minute stand for the
// minute sought, so the forecaster's test of a minute sees it.
Target TargetFor(GameMinuteTarget target) {
    return target.Hourly ? Target{GameSecondsPerHour, Modulo(target.MinuteOfDay, 60) * 60, IsMinuteOfHour}
                         : Target{GameSecondsPerDay, target.MinuteOfDay * 60, IsCustomMinute};
}

bool IsMinuteOfDay(std::int32_t minute) {
    return minute >= 0 && minute < 1440;
}

} // namespace

std::optional<std::int64_t> NextGameMinuteStart(std::int64_t now, const LocalClock& clock,
                                                const GameTimeSettings& settings, GameMinuteTarget target) {
    if (!IsMinuteOfDay(target.MinuteOfDay))
        return std::nullopt;
    GameTimeSettings sought = settings;
    sought.CustomAlarmTime = target.MinuteOfDay;
    return Forecaster(clock, sought).NextEntry(now, TargetFor(target));
}

std::vector<std::optional<std::int64_t>> NextGameMinuteStarts(std::int64_t now, const LocalClock& clock,
                                                              const GameTimeSettings& settings,
                                                              const std::vector<GameMinuteTarget>& targets) {
    std::vector<std::optional<std::int64_t>> starts;
    starts.reserve(targets.size());
    if (targets.empty())
        return starts;
    const Forecaster forecaster(clock, settings);
    // Every start lies within one game day, two real hours, of now. The UTC
    // offset changes at most once in two hours: the same at both ends means
    // the same throughout, and each start is a plain count of seconds.
    constexpr std::int64_t GameDayInSeconds = GameSecondsPerDay / GameSecondsPerRealSecond;
    const bool steady = forecaster.OffsetAt(now) == forecaster.OffsetAt(now + GameDayInSeconds);
    const std::int32_t second = forecaster.At(now).Second;
    for (const GameMinuteTarget& target : targets) {
        if (!IsMinuteOfDay(target.MinuteOfDay)) {
            starts.emplace_back();
        } else if (steady) {
            const Target sought = TargetFor(target);
            const std::int32_t distance = Modulo(sought.Start - second, sought.Modulus);
            starts.emplace_back(
                now + (distance == 0 ? sought.Modulus / GameSecondsPerRealSecond
                                     : (distance + GameSecondsPerRealSecond - 1) / GameSecondsPerRealSecond));
        } else {
            starts.push_back(NextGameMinuteStart(now, clock, settings, target));
        }
    }
    return starts;
}

std::vector<std::int64_t> GameMinuteStartsBetween(std::int64_t from, std::int64_t to, const LocalClock& clock,
                                                  const GameTimeSettings& settings, GameMinuteTarget target) {
    if (!IsMinuteOfDay(target.MinuteOfDay))
        return {};
    GameTimeSettings sought = settings;
    sought.CustomAlarmTime = target.MinuteOfDay;
    return Forecaster(clock, sought).EntriesBetween(from, to, TargetFor(target));
}

std::vector<std::vector<std::int64_t>> GameMinuteStartsBetween(std::int64_t from, std::int64_t to,
                                                               const LocalClock& clock,
                                                               const GameTimeSettings& settings,
                                                               const std::vector<GameMinuteTarget>& targets) {
    std::vector<std::vector<std::int64_t>> starts(targets.size());
    if (targets.empty() || to <= from)
        return starts;
    const Forecaster forecaster(clock, settings);
    // The offset changes at most once in two hours: the same at both ends
    // of a window of a game day and in its middle means the same throughout.
    constexpr std::int64_t GameDayInSeconds = GameSecondsPerDay / GameSecondsPerRealSecond;
    const std::int32_t offset = forecaster.OffsetAt(from - 1);
    const bool steady = to - from <= GameDayInSeconds &&
                        forecaster.OffsetAt(from - 1 + (to - from) / 2) == offset &&
                        forecaster.OffsetAt(to) == offset;
    const std::int32_t second = forecaster.At(from - 1).Second;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        if (!IsMinuteOfDay(targets[index].MinuteOfDay))
            continue;
        if (!steady) {
            starts[index] = GameMinuteStartsBetween(from, to, clock, settings, targets[index]);
            continue;
        }
        // The first start after the second before the window, as NextEntry
        // counts it, then one every period.
        const Target sought = TargetFor(targets[index]);
        const std::int32_t distance = Modulo(sought.Start - second, sought.Modulus);
        const std::int64_t period = sought.Modulus / GameSecondsPerRealSecond;
        for (std::int64_t start =
                 from - 1 +
                 (distance == 0 ? period
                                : (distance + GameSecondsPerRealSecond - 1) / GameSecondsPerRealSecond);
             start < to; start += period)
            starts[index].push_back(start);
    }
    return starts;
}
