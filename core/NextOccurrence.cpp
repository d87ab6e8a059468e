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

private:
    // The local clock's distance from UTC, modulo a day: constant between
    // changes of the UTC offset.
    std::int32_t OffsetAt(std::int64_t t) const {
        const LocalTimeOfDay local = clock_(t);
        const std::int64_t seconds = local.Hour * 3600 + local.Minute * 60 + local.Second;
        return Modulo(seconds - t, SecondsPerDay);
    }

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
