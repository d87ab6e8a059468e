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

    // The local clock's distance from UTC, modulo a day: constant between
    // changes of the UTC offset.
    std::int32_t OffsetAt(std::int64_t t) const {
        const LocalTimeOfDay local = clock_(t);
        const std::int64_t seconds = local.Hour * 3600 + local.Minute * 60 + local.Second;
        return Modulo(seconds - t, SecondsPerDay);
    }

private:
    bool Holds(const Target& target, std::int64_t t) const {
        return target.Holds(At(t).Minute, settings_.CustomAlarmTime);
    }

    const LocalClock& clock_;
    const GameTimeSettings& settings_;
};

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
    start(AlarmSlot::Hourly) = forecaster.NextEntry(now, {GameSecondsPerHour, 0, IsFullHour});
    start(AlarmSlot::Graveyard) =
        forecaster.NextEntry(now, {GameSecondsPerDay, GraveyardStartMinute * 60, IsGraveyardStart});
    start(AlarmSlot::Node) =
        forecaster.NextEntry(now, {GameSecondsPerDay, NodeStartMinute * 60, IsNodeStart});
    // The alarm engine compares the minute for equality, so a time outside the
    // day never comes.
    if (settings.CustomAlarmTime >= 0 && settings.CustomAlarmTime < 1440)
        start(AlarmSlot::Custom) =
            forecaster.NextEntry(now, {GameSecondsPerDay, settings.CustomAlarmTime * 60, IsCustomMinute});

    forecast.Graveyard.InForce = InGraveyard(forecast.Now.Minute);
    if (forecast.Graveyard.InForce)
        forecast.Graveyard.EndsAt =
            forecaster.NextEntry(now, {GameSecondsPerDay, GraveyardEndMinute * 60, OutsideGraveyard});
    forecast.Node.InForce = InNodeHour(forecast.Now.Minute);
    if (forecast.Node.InForce)
        forecast.Node.EndsAt =
            forecaster.NextEntry(now, {GameSecondsPerDay, NodeEndMinute * 60, OutsideNodeHour});
    return forecast;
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
