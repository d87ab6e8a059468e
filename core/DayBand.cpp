/*
 * Turns the alarm forecast for one game day into what the day band draws and says. BuildDayBand
 * anchors the window at the start of the current game minute and gathers hours, spans and marks as
 * absolute moments; LayOutDayBand then converts those moments into pixel boxes. Its results refer
 * back to marks by their index in the content, so a layout belongs to the very content it was made
 * from. The tooltips take the present moment separately, because their time left runs on by the
 * second while the band stands still for a game minute.
 */
#include "DayBand.h"

#include "Translation.h"

#include "Countdown.h"
#include "GameClock.h"

#include <algorithm>

namespace {

// Twelve game seconds pass in a real second, so a game minute takes 60 / 12 = 5 of them.
constexpr std::int64_t SecondsPerGameMinute = 5;

// `minuteStart` is the start of the game minute under way.
BandUrgency MarkUrgency(std::int64_t moment, std::int64_t minuteStart) {
    // The alarm's trigger minute is under way, or comes within a few minutes.
    if (moment <= minuteStart && minuteStart < moment + SecondsPerGameMinute)
        return BandUrgency::Now;
    // With minuteStart 1000, a moment of 1000 is Now, 1001 to 1180 are Soon, and 1181 is Later. A
    // moment whose minute is over, such as 995, also ends up as Later.
    if (moment > minuteStart && moment - minuteStart <= DayBandSoonSeconds)
        return BandUrgency::Soon;
    return BandUrgency::Later;
}

// The end is exclusive: a span that ends exactly at minuteStart is no longer in force. One cut off
// at the band's left edge begins at minuteStart and so counts as Now.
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
    // A moment already past also reads "now": a mark at the band's left edge can lie up to four
    // seconds before the present.
    return moment > now ? FillIn(translate("DayBand", "in %1"), {FormatTimeLeft(moment - now)})
                        : translate("DayBand", "now");
}

} // namespace

DayBandContent BuildDayBand(std::int64_t now, const LocalClock& clock, const GameTimeSettings& settings,
                            const std::array<bool, 4>& switchedOn, const std::vector<NamedMarks>& named) {
    DayBandContent band;
    band.Now = now;
    // A game minute starts on every fifth second of the local time of day.
    const LocalTimeOfDay local = clock(now);
    // A minute's 60 seconds divide evenly by 5, so the second alone gives the way back: at
    // 13:05:43, 43 % 5 = 3 and the band starts three seconds ago.
    band.Start = now - local.Second % SecondsPerGameMinute;
    band.End = band.Start + DayBandSeconds;
    band.NowGame = GameTimeAt(now, clock, settings);

    const OccurrencesInWindow found = OccurrencesBetween(band.Start, band.End, clock, settings);
    // The hour scale comes from the hourly alarm's starts whether or not that alarm is switched
    // on; the switches matter only for the marks below. Hours 0, 3, 6 and so on get a label.
    for (std::int64_t moment : found.StartsOf(AlarmSlot::Hourly)) {
        const std::int32_t hour = GameTimeAt(moment, clock, settings).Hour;
        band.Hours.push_back({moment, hour, hour % 3 == 0});
    }
    for (const PeriodSpan& span : found.Graveyard)
        band.Spans.push_back({BandPeriod::Graveyard, span, SpanUrgency(span, band.Start)});
    for (const PeriodSpan& span : found.Node)
        band.Spans.push_back({BandPeriod::Node, span, SpanUrgency(span, band.Start)});

    // Marks are grouped by slot and then by list place, not sorted by time. The layout hands out
    // pin rows in this order, so changing it moves pins.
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
    // The index also counts alarms that are off, so that NamedIndex stays the place in the list
    // the caller passed.
    for (std::size_t index = 0; index < named.size(); ++index) {
        if (!named[index].On)
            continue;
        for (std::int64_t moment : named[index].Starts) {
            // The caller's moments are held to the same half-open window as the forecast: one
            // exactly at End would sit on the band's right edge and is dropped.
            if (moment < band.Start || moment >= band.End)
                continue;
            BandMark mark;
            mark.Kind = BandMarkKind::Named;
            mark.NamedIndex = index;
            mark.Hourly = named[index].Hourly;
            mark.Name = named[index].Name;
            mark.Moment = moment;
            mark.Urgency = MarkUrgency(moment, band.Start);
            band.Marks.push_back(mark);
        }
    }
    return band;
}

// On a band 720 wide, a moment 1800 seconds after the start lies at 1800 * 720 / 7200 = 180.
// Moments outside the window are not clamped.
double BandColumn(std::int64_t moment, std::int64_t start, double width) {
    return static_cast<double>(moment - start) * width / static_cast<double>(DayBandSeconds);
}

const std::string& BandPeriodName(BandPeriod period) {
    // Kept for the program's life, like the alarms' names.
    static const std::string graveyard = "Graveyard period";
    static const std::string node = "Brannoch Node hour";
    // This test must come before the translated statics: they are filled once, on the first call
    // that reaches them, and a call without a hook would otherwise fix the names for good.
    if (!CurrentTranslateHook())
        return period == BandPeriod::Graveyard ? graveyard : node;
    static const std::string translatedGraveyard = translate("DayBand", "Graveyard period");
    static const std::string translatedNode = translate("DayBand", "Brannoch Node hour");
    return period == BandPeriod::Graveyard ? translatedGraveyard : translatedNode;
}

std::string BandMarkTooltip(const BandMark& mark, std::int64_t now, const LocalClock& clock,
                            const GameTimeSettings& settings, bool twelveHour) {
    // Both times are worked out at the mark's own moment, so a change of the UTC offset before it
    // is already counted in.
    return FillIn(translate("DayBand", "%1\nGame time %2\nLocal time %3\n%4"),
                  {mark.Name, GameTimeText(mark.Moment, clock, settings, twelveHour),
                   FormatLocalTime(clock(mark.Moment)), WhenText(mark.Moment, now)});
}

std::string BandSpanTooltip(const BandSpan& span, std::int64_t now, const LocalClock& clock,
                            const GameTimeSettings& settings, bool twelveHour) {
    const PeriodSpan& stretch = span.Span;
    std::string text = BandPeriodName(span.Period);
    const std::string end = GameTimeText(stretch.End, clock, settings, twelveHour);
    const std::string localEnd = FormatLocalTime(clock(stretch.End));
    // Such a span's Begin is the window's edge, not the period's real start, so just the end is
    // told.
    if (stretch.BeganBefore) {
        text += FillIn(translate("DayBand", "\nGame time until %1\nLocal time until %2"), {end, localEnd});
    } else {
        text += FillIn(translate("DayBand", "\nGame time %1 to %2\nLocal time %3 to %4"),
                       {GameTimeText(stretch.Begin, clock, settings, twelveHour), end,
                        FormatLocalTime(clock(stretch.Begin)), localEnd});
    }
    if (stretch.Begin <= now && now < stretch.End)
        text += FillIn(translate("DayBand", "\nNow, %1 left"), {FormatTimeLeft(stretch.End - now)});
    else
        text += "\n" + WhenText(stretch.Begin, now);
    return text;
}

int DayBandLeft(ScreenRect clock, int width, const Screens& screens) {
    const ScreenArea* screen = ScreenOf(clock, screens);
    if (!screen)
        return clock.Left;
    // A panel 748 wide for a clock at 1500 in a work area from 0 to 1920 moves to 1920 - 748 =
    // 1172. The outer max lets the left edge win when both cannot fit.
    const ScreenRect& work = screen->WorkArea;
    // Wider than the screen: its left part stays in reach.
    return std::max(work.Left, std::min(clock.Left, work.Right() - width));
}

// A work area of 600 gives (600 - 28) / 24 = 23 pixels, rounded down so that the panel's 580 fit.
// At 1920 the result is capped to 30; at 200 it is raised from 7 to 8, and the panel is then wider
// than the area.
int DayBandHourWidth(int workAreaWidth) {
    const int fits = (workAreaWidth - DayBandGeometry::BandLeft * 2) / 24;
    return std::clamp(fits, DayBandGeometry::NarrowestHour, DayBandGeometry::WidestHour);
}

// Pins get their rows before any hourly row is placed, because HourlyRowTop depends on the final
// HeadRows.
DayBandLayout LayOutDayBand(const DayBandContent& band, int hourWidth) {
    using G = DayBandGeometry;
    DayBandLayout layout;
    G& geometry = layout.Geometry;
    geometry.HourWidth = hourWidth;
    const double bandWidth = geometry.BandWidth();
    const double right = G::BandLeft + bandWidth;
    const auto column = [&](std::int64_t moment) {
        return G::BandLeft + BandColumn(moment, band.Start, bandWidth);
    };

    // Each hourly own alarm gets one row, in list order.
    std::vector<std::size_t> hourlyAlarms;
    for (const BandMark& mark : band.Marks)
        if (mark.Kind == BandMarkKind::Named && mark.Hourly)
            hourlyAlarms.push_back(mark.NamedIndex);
    // An hourly alarm brings a mark for each of its starts, so its index repeats: 1, 1, 4, 4
    // becomes 1, 4, and alarm 4 gets row 1. The binary search in hourlyRow needs this order.
    std::sort(hourlyAlarms.begin(), hourlyAlarms.end());
    hourlyAlarms.erase(std::unique(hourlyAlarms.begin(), hourlyAlarms.end()), hourlyAlarms.end());
    const auto hourlyRow = [&](std::size_t namedIndex) {
        return static_cast<int>(std::lower_bound(hourlyAlarms.begin(), hourlyAlarms.end(), namedIndex) -
                                hourlyAlarms.begin());
    };

    // The pins' heads, each in the first row where it touches no other head
    // (else in the last): the four alarms' first, so that an own alarm never
    // takes their place.
    std::vector<std::size_t> pins;
    for (std::size_t index = 0; index < band.Marks.size(); ++index)
        if (band.Marks[index].Kind == BandMarkKind::Alarm)
            pins.push_back(index);
    for (std::size_t index = 0; index < band.Marks.size(); ++index)
        if (band.Marks[index].Kind == BandMarkKind::Named && !band.Marks[index].Hourly)
            pins.push_back(index);
    std::vector<std::vector<BandBox>> rows(G::MaxHeadRows);
    std::vector<std::pair<std::size_t, int>> pinRows; // mark, row
    for (std::size_t index : pins) {
        const BandMark& mark = band.Marks[index];
        // Heads are compared within one row, so a top of 0 serves for all of them here; the real
        // top is set when the pin is placed.
        BandBox head{column(mark.Moment) - G::HeadSize / 2.0, 0, G::HeadSize, G::HeadSize};
        // A gap of a pixel between heads keeps them apart to the eye.
        const auto free = [&](const std::vector<BandBox>& row) {
            const BandBox wider{head.Left - 1, 0, head.Width + 2, head.Height};
            return std::none_of(row.begin(), row.end(),
                                [&](const BandBox& other) { return other.Overlaps(wider); });
        };
        int row = 0;
        // The last row is taken without a test, so heads may overlap there. With 30 pixels an
        // hour, pins 100 seconds apart are 10 pixels apart and need two rows; at 200 seconds they
        // share one.
        while (row + 1 < G::MaxHeadRows && !free(rows[static_cast<std::size_t>(row)]))
            ++row;
        rows[static_cast<std::size_t>(row)].push_back(head);
        pinRows.emplace_back(index, row);
        geometry.HeadRows = std::max(geometry.HeadRows, row + 1);
    }
    geometry.HourlyRows = static_cast<int>(hourlyAlarms.size());
    // Heads were added in pin order; the search for the right-hand neighbour below needs them from
    // left to right.
    for (std::vector<BandBox>& row : rows)
        std::sort(row.begin(), row.end(), [](const BandBox& a, const BandBox& b) { return a.Left < b.Left; });

    // Bells first, then the hourly alarms' ticks, the own pins and last the
    // four alarms' pins.
    for (std::size_t index = 0; index < band.Marks.size(); ++index) {
        const BandMark& mark = band.Marks[index];
        if (mark.Kind == BandMarkKind::HourlyBell) {
            layout.Marks.push_back(
                {index, {column(mark.Moment), G::AxisY + 1.0, 1, G::BellTickEnd - G::AxisY - 1.0}, {}, 0});
        } else if (mark.Kind == BandMarkKind::Named && mark.Hourly) {
            const double top = geometry.HourlyRowTop(hourlyRow(mark.NamedIndex)) + G::HourlyTickTop;
            layout.Marks.push_back({index, {column(mark.Moment), top, 1, G::HourlyTickHeight}, {}, 0});
        }
    }
    // False sorts before true, which puts the own pins first and so underneath. The stable sort
    // keeps the earlier order within both groups.
    std::stable_sort(pinRows.begin(), pinRows.end(), [&](const auto& a, const auto& b) {
        return (band.Marks[a.first].Kind == BandMarkKind::Alarm) <
               (band.Marks[b.first].Kind == BandMarkKind::Alarm);
    });
    for (const auto& [index, row] : pinRows) {
        const double x = column(band.Marks[index].Moment);
        const double top = geometry.HeadRowTop(row);
        const BandBox head{x - G::HeadSize / 2.0, top, G::HeadSize, G::HeadSize};
        const std::vector<BandBox>& heads = rows[static_cast<std::size_t>(row)];
        // Finds the first head strictly further right, which passes over this head itself and
        // others at the same place. Head.Left must be computed exactly as it was for the rows.
        const auto next =
            std::upper_bound(heads.begin(), heads.end(), head.Left,
                             [](double left, const BandBox& other) { return left < other.Left; });
        const double end = next == heads.end() ? right : std::min(right, next->Left);
        // The stem runs from the lanes' end down to the head, 107 - 99 = 8 pixels in the first
        // row. Neighbours 50 pixels apart leave 50 - 14 - 6 = 30 for the name; the room turns
        // negative when heads overlap or stand close to the right edge.
        layout.Marks.push_back(
            {index, head, {x, double(G::LanesEnd), 1, top - G::LanesEnd}, end - head.Right() - 6});
    }

    for (std::size_t row = 0; row < hourlyAlarms.size(); ++row) {
        // The search cannot fail, since hourlyAlarms was collected from these same marks; that is
        // why the result is used without a test.
        const auto named = std::find_if(band.Marks.begin(), band.Marks.end(), [&](const BandMark& mark) {
            return mark.Kind == BandMarkKind::Named && mark.NamedIndex == hourlyAlarms[row];
        });
        const double top =
            geometry.HourlyRowTop(static_cast<int>(row)) + G::HourlyTickTop + G::HourlyTickHeight;
        layout.Hourly.push_back(
            {hourlyAlarms[row], named->Name, {G::BandLeft + 3.0, top, bandWidth - 3, G::LabelHeight}});
    }
    return layout;
}
