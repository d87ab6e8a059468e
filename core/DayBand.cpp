#include "DayBand.h"

#include "Countdown.h"
#include "GameClock.h"

#include <algorithm>

namespace {

constexpr std::int64_t SecondsPerGameMinute = 5;

// `minuteStart` is the start of the game minute under way.
BandUrgency MarkUrgency(std::int64_t moment, std::int64_t minuteStart) {
    // The alarm's trigger minute is under way, or comes within a few minutes.
    if (moment <= minuteStart && minuteStart < moment + SecondsPerGameMinute)
        return BandUrgency::Now;
    if (moment > minuteStart && moment - minuteStart <= DayBandSoonSeconds)
        return BandUrgency::Soon;
    return BandUrgency::Later;
}

BandUrgency SpanUrgency(const PeriodSpan& span, std::int64_t minuteStart) {
    if (span.Begin <= minuteStart && minuteStart < span.End)
        return BandUrgency::Now;
    if (span.Begin > minuteStart && span.Begin - minuteStart <= DayBandSoonSeconds)
        return BandUrgency::Soon;
    return BandUrgency::Later;
}

std::string GameTimeText(std::int64_t moment, const LocalClock& clock, const GameTimeSettings& settings,
                         bool twelveHour) {
    return FormatGameTime(GameTimeAt(moment, clock, settings).Minute, twelveHour);
}

// "in 4 min 10 s", "now".
std::string WhenText(std::int64_t moment, std::int64_t now) {
    return moment > now ? "in " + FormatTimeLeft(moment - now) : "now";
}

} // namespace

DayBandContent BuildDayBand(std::int64_t now, const LocalClock& clock, const GameTimeSettings& settings,
                            const std::array<bool, 4>& switchedOn, const std::vector<NamedMarks>& named) {
    DayBandContent band;
    band.Now = now;
    // A game minute starts on every fifth second of the local time of day.
    const LocalTimeOfDay local = clock(now);
    band.Start = now - local.Second % SecondsPerGameMinute;
    band.End = band.Start + DayBandSeconds;
    band.NowGame = GameTimeAt(now, clock, settings);

    const OccurrencesInWindow found = OccurrencesBetween(band.Start, band.End, clock, settings);
    for (std::int64_t moment : found.StartsOf(AlarmSlot::Hourly)) {
        const std::int32_t hour = GameTimeAt(moment, clock, settings).Hour;
        band.Hours.push_back({moment, hour, hour % 3 == 0});
    }
    for (const PeriodSpan& span : found.Graveyard)
        band.Spans.push_back({BandPeriod::Graveyard, span, SpanUrgency(span, band.Start)});
    for (const PeriodSpan& span : found.Node)
        band.Spans.push_back({BandPeriod::Node, span, SpanUrgency(span, band.Start)});

    for (AlarmSlot slot : AllAlarmSlots) {
        if (!switchedOn[static_cast<std::size_t>(slot)])
            continue;
        const BandMarkKind kind = slot == AlarmSlot::Hourly ? BandMarkKind::HourlyBell : BandMarkKind::Alarm;
        for (std::int64_t moment : found.StartsOf(slot)) {
            BandMark mark;
            mark.Kind = kind;
            mark.Slot = slot;
            mark.Name = AlarmName(slot);
            mark.Moment = moment;
            mark.Urgency = MarkUrgency(moment, band.Start);
            band.Marks.push_back(mark);
        }
    }
    for (std::size_t index = 0; index < named.size(); ++index) {
        if (!named[index].On)
            continue;
        for (std::int64_t moment : named[index].Starts) {
            if (moment < band.Start || moment >= band.End)
                continue;
            BandMark mark;
            mark.Kind = BandMarkKind::Named;
            mark.NamedIndex = index;
            mark.Name = named[index].Name;
            mark.Moment = moment;
            mark.Urgency = MarkUrgency(moment, band.Start);
            band.Marks.push_back(mark);
        }
    }
    return band;
}

double BandColumn(std::int64_t moment, std::int64_t start, double width) {
    return static_cast<double>(moment - start) * width / static_cast<double>(DayBandSeconds);
}

const std::string& BandPeriodName(BandPeriod period) {
    static const std::string graveyard = "Graveyard period";
    static const std::string node = "Brannoch Node hour";
    return period == BandPeriod::Graveyard ? graveyard : node;
}

std::string BandMarkTooltip(const BandMark& mark, std::int64_t now, const LocalClock& clock,
                            const GameTimeSettings& settings, bool twelveHour) {
    return mark.Name + "\nGame time " + GameTimeText(mark.Moment, clock, settings, twelveHour) +
           "\nLocal time " + FormatLocalTime(clock(mark.Moment)) + "\n" + WhenText(mark.Moment, now);
}

std::string BandSpanTooltip(const BandSpan& span, std::int64_t now, const LocalClock& clock,
                            const GameTimeSettings& settings, bool twelveHour) {
    const PeriodSpan& stretch = span.Span;
    std::string text = BandPeriodName(span.Period);
    const std::string end = GameTimeText(stretch.End, clock, settings, twelveHour);
    const std::string localEnd = FormatLocalTime(clock(stretch.End));
    if (stretch.BeganBefore) {
        text += "\nGame time until " + end + "\nLocal time until " + localEnd;
    } else {
        text += "\nGame time " + GameTimeText(stretch.Begin, clock, settings, twelveHour) + " to " + end +
                "\nLocal time " + FormatLocalTime(clock(stretch.Begin)) + " to " + localEnd;
    }
    if (stretch.Begin <= now && now < stretch.End)
        text += "\nNow, " + FormatTimeLeft(stretch.End - now) + " left";
    else
        text += "\n" + WhenText(stretch.Begin, now);
    return text;
}

int DayBandLeft(ScreenRect clock, int width, const Screens& screens) {
    const ScreenArea* screen = ScreenOf(clock, screens);
    if (!screen)
        return clock.Left;
    const ScreenRect& work = screen->WorkArea;
    // Wider than the screen: its left part stays in reach.
    return std::max(work.Left, std::min(clock.Left, work.Right() - width));
}
