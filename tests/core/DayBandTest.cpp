#include "DayBand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A midnight UTC, late in 2026, on a clock that keeps UTC.
constexpr std::int64_t Day0 = 1797379200;

std::int64_t At(int hour, int minute, int second) {
    return Day0 + hour * 3600 + minute * 60 + second;
}

LocalTimeOfDay Utc(std::int64_t t) {
    const std::int64_t seconds = (t - Day0) % 86400;
    return {static_cast<std::uint16_t>(seconds / 3600), static_cast<std::uint16_t>(seconds / 60 % 60),
            static_cast<std::uint16_t>(seconds % 60)};
}

std::vector<std::int64_t> MomentsOf(const DayBandContent& band, BandMarkKind kind) {
    std::vector<std::int64_t> moments;
    for (const BandMark& mark : band.Marks)
        if (mark.Kind == kind)
            moments.push_back(mark.Moment);
    return moments;
}

const BandMark& MarkAt(const DayBandContent& band, std::int64_t moment, BandMarkKind kind) {
    const auto found = std::find_if(band.Marks.begin(), band.Marks.end(), [&](const BandMark& mark) {
        return mark.Moment == moment && mark.Kind == kind;
    });
    if (found == band.Marks.end())
        throw std::runtime_error("no mark at " + std::to_string(moment - Day0));
    return *found;
}

TEST(DayBand, ShowsTheNextGameDayFromTheMinuteUnderWayWithWhatIsOnNowAndSoon) {
    // Local 13:58:02 is game 23:36: the graveyard period is in force until
    // game 5:00 (local 14:25), the node hour begins in 1 min 58 s.
    const std::int64_t now = At(13, 58, 2);
    const std::vector<NamedMarks> own = {{"Raid", {At(14, 8, 0), At(16, 30, 0)}, true},
                                         {"Switched off", {At(14, 10, 0)}, false}};
    const DayBandContent band = BuildDayBand(now, Utc, {false, 0, 0, 0}, {true, true, true, false}, own);

    EXPECT_EQ(band.Start, At(13, 58, 0));
    EXPECT_EQ(band.End, At(15, 58, 0));
    EXPECT_EQ(band.NowGame.Minute, 23 * 60 + 36);

    // Every game hour from midnight (local 14:00) on, every third labelled.
    ASSERT_EQ(band.Hours.size(), 24u);
    EXPECT_EQ(band.Hours.front().Moment, At(14, 0, 0));
    EXPECT_EQ(band.Hours.front().GameHour, 0);
    EXPECT_EQ(band.Hours.back().Moment, At(15, 55, 0));
    EXPECT_EQ(
        std::count_if(band.Hours.begin(), band.Hours.end(), [](const BandHour& h) { return h.Labelled; }), 8);
    EXPECT_TRUE(band.Hours[3].Labelled);
    EXPECT_FALSE(band.Hours[4].Labelled);

    // Spans: the graveyard period now and the next, the node hour soon.
    ASSERT_EQ(band.Spans.size(), 3u);
    EXPECT_EQ(band.Spans[0].Period, BandPeriod::Graveyard);
    EXPECT_TRUE(band.Spans[0].Span.BeganBefore);
    EXPECT_EQ(band.Spans[0].Span.End, At(14, 25, 0));
    EXPECT_EQ(band.Spans[0].Urgency, BandUrgency::Now);
    EXPECT_EQ(band.Spans[1].Span.Begin, At(15, 50, 0));
    EXPECT_EQ(band.Spans[1].Urgency, BandUrgency::Later);
    EXPECT_EQ(band.Spans[2].Period, BandPeriod::Node);
    EXPECT_EQ(band.Spans[2].Span.Begin, At(14, 0, 0));
    EXPECT_EQ(band.Spans[2].Urgency, BandUrgency::Soon);

    // Marks of the switched-on alarms only; the own alarms inside the window
    // and switched on, by their place in the list given.
    EXPECT_EQ(MomentsOf(band, BandMarkKind::HourlyBell).size(), 24u);
    EXPECT_EQ(MomentsOf(band, BandMarkKind::Alarm), (std::vector<std::int64_t>{At(15, 50, 0), At(14, 0, 0)}));
    EXPECT_EQ(MarkAt(band, At(14, 0, 0), BandMarkKind::Alarm).Urgency, BandUrgency::Soon);
    EXPECT_EQ(MarkAt(band, At(14, 5, 0), BandMarkKind::HourlyBell).Urgency, BandUrgency::Later);
    EXPECT_EQ(MomentsOf(band, BandMarkKind::Named), std::vector<std::int64_t>{At(14, 8, 0)});
    EXPECT_EQ(MarkAt(band, At(14, 8, 0), BandMarkKind::Named).Name, "Raid");
}

TEST(DayBand, AnAlarmWhoseMinuteIsUnderWayIsInForceAtTheLeftEdge) {
    const DayBandContent band =
        BuildDayBand(At(14, 0, 3), Utc, {false, 0, 0, 0}, {false, false, true, false});
    const BandMark& node = MarkAt(band, At(14, 0, 0), BandMarkKind::Alarm);
    EXPECT_EQ(node.Urgency, BandUrgency::Now);
    EXPECT_EQ(BandColumn(node.Moment, band.Start, 576), 0.0);
    // Its next start lies beyond the band's end (a game day later, excluded).
    EXPECT_EQ(MomentsOf(band, BandMarkKind::Alarm).size(), 1u);
}

TEST(DayBand, TooltipsGiveNameGameTimeLocalTimeAndTimeLeft) {
    const std::int64_t now = At(13, 58, 2);
    const DayBandContent band = BuildDayBand(now, Utc, {false, 0, 0, 0}, {true, true, true, false});
    EXPECT_EQ(BandMarkTooltip(MarkAt(band, At(14, 0, 0), BandMarkKind::Alarm), now, Utc, {}, false),
              "Brannoch Node\nGame time 0:00\nLocal time 14:00:00\nin 1 min 58 s");
    EXPECT_EQ(BandMarkTooltip(MarkAt(band, At(15, 50, 0), BandMarkKind::Alarm), now, Utc, {}, true),
              "Graveyard\nGame time 10:00 PM\nLocal time 15:50:00\nin 1 h 51 min 58 s");
    EXPECT_EQ(BandSpanTooltip(band.Spans[0], now, Utc, {}, false),
              "Graveyard period\nGame time until 5:00\nLocal time until 14:25:00\nNow, 26 min 58 s left");
    EXPECT_EQ(BandSpanTooltip(band.Spans[2], now, Utc, {}, false),
              "Brannoch Node hour\nGame time 0:00 to 1:00\nLocal time 14:00:00 to 14:05:00\nin 1 min 58 s");
}

TEST(DayBand, OpensAtTheClocksLeftEdgeMovedOnlyAsFarAsTheScreenNeeds) {
    const Screens screens = {{{0, 0, 1280, 800}, {0, 0, 1280, 770}, 1.0},
                             {{1280, 0, 1024, 768}, {1300, 0, 1004, 768}, 1.0}};
    struct Case {
        const char* name;
        ScreenRect clock;
        int left;
    } const cases[] = {
        {"room on the right", {100, 700, 128, 32}, 100},
        {"at the right edge", {1150, 700, 128, 32}, 1280 - 600},
        {"second screen, right edge", {2170, 10, 128, 32}, 2304 - 600},
        {"second screen, left of its work area", {1285, 10, 128, 32}, 1300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayBandLeft(c.clock, 600, screens), c.left) << c.name;
    // A band wider than the screen keeps its left part in reach.
    EXPECT_EQ(DayBandLeft({1150, 700, 128, 32}, 2000, screens), 0);
}

// An evening's list: two alarms every game hour, two every game day, one of
// them at the very moment of the node alarm, with every game alarm on.
struct EveningBand {
    DayBandContent band;
    DayBandLayout layout;
};
EveningBand Evening(int hourWidth = DayBandGeometry::WidestHour) {
    const std::int64_t now = At(13, 58, 2);
    std::vector<std::int64_t> fishing, herbs;
    for (int hour = 0; hour < 24; ++hour) {
        // Game minute 0 (with the bell) and minute 30 of every game hour.
        fishing.push_back(At(14, 0, 0) + hour * 300);
        herbs.push_back(At(14, 0, 0) + hour * 300 + 150);
    }
    const std::vector<NamedMarks> own = {{"Fishing", fishing, true, true},
                                         {"Raid", {At(14, 0, 0)}, true, false},
                                         {"Herbs", herbs, true, true},
                                         {"Caravan", {At(14, 40, 0)}, true, false}};
    EveningBand evening;
    // The custom alarm at game 12:00, local 15:00.
    evening.band = BuildDayBand(now, Utc, {false, 0, 0, 12 * 60}, {true, true, true, true}, own);
    evening.layout = LayOutDayBand(evening.band, hourWidth);
    return evening;
}

TEST(DayBandLayout, AnHourlyAlarmIsOneRowOfTicksWithItsNameAndTheDailyOnesKeepTheirPins) {
    const EveningBand evening = Evening();
    const DayBandLayout& layout = evening.layout;
    ASSERT_EQ(layout.Hourly.size(), 2u);
    EXPECT_EQ(layout.Hourly[0].Name, "Fishing");
    EXPECT_EQ(layout.Hourly[1].Name, "Herbs");
    EXPECT_EQ(layout.Geometry.HourlyRows, 2);

    std::size_t heads = 0;
    std::vector<double> fishingTops, herbsTops;
    for (const PlacedMark& placed : layout.Marks) {
        const BandMark& mark = evening.band.Marks[placed.Mark];
        if (placed.Stem.Height > 0) {
            ++heads;
            EXPECT_FALSE(mark.Hourly) << mark.Name << " has a pin";
        }
        if (mark.Kind == BandMarkKind::Named && mark.Hourly)
            (mark.Name == "Fishing" ? fishingTops : herbsTops).push_back(placed.Area.Top);
    }
    // The graveyard, node and custom alarms and the two daily own ones.
    EXPECT_EQ(heads, 5u);
    // Every start of each hourly alarm a tick in its own row.
    ASSERT_EQ(fishingTops.size(), 24u);
    ASSERT_EQ(herbsTops.size(), 24u);
    EXPECT_TRUE(std::all_of(fishingTops.begin(), fishingTops.end(), [&](double top) {
        return top == layout.Geometry.HourlyRowTop(0) + DayBandGeometry::HourlyTickTop;
    }));
    EXPECT_TRUE(std::all_of(herbsTops.begin(), herbsTops.end(), [&](double top) {
        return top == layout.Geometry.HourlyRowTop(1) + DayBandGeometry::HourlyTickTop;
    }));
}

TEST(DayBandLayout, NoMarkHidesTheBellsTheLanesOrTheGameAlarmsInitials) {
    for (int hourWidth : {DayBandGeometry::WidestHour, 25, DayBandGeometry::NarrowestHour}) {
        SCOPED_TRACE("hour width " + std::to_string(hourWidth));
        const EveningBand evening = Evening(hourWidth);
        const DayBandLayout& layout = evening.layout;
        using G = DayBandGeometry;
        const BandBox bells{0, G::AxisY + 1.0, 10000, G::BellTickEnd - G::AxisY - 1.0};
        const BandBox lanes{0, G::GraveyardTop, 10000, G::LanesEnd - G::GraveyardTop};
        std::vector<BandBox> gameHeads, ownHeads, hourlyTicks;
        for (const PlacedMark& placed : layout.Marks) {
            const BandMark& mark = evening.band.Marks[placed.Mark];
            if (mark.Kind == BandMarkKind::HourlyBell) {
                EXPECT_TRUE(placed.Area.Overlaps(bells));
                continue;
            }
            for (const BandBox& box : {placed.Area, placed.Stem}) {
                if (box.Height <= 0)
                    continue;
                EXPECT_FALSE(box.Overlaps(bells)) << mark.Name << " over the bells' ticks";
                EXPECT_FALSE(box.Overlaps(lanes)) << mark.Name << " over the spans";
            }
            (mark.Kind == BandMarkKind::Alarm ? gameHeads
             : mark.Hourly                    ? hourlyTicks
                                              : ownHeads)
                .push_back(placed.Area);
        }
        // The node alarm and "Raid" share their moment: Raid's head goes to
        // a row of its own, the N stays whole, and the four alarms' heads
        // come last, over anything else.
        ASSERT_EQ(gameHeads.size(), 3u);
        for (const BandBox& game : gameHeads) {
            EXPECT_EQ(game.Top, G::HeadTop);
            for (const BandBox& other : ownHeads)
                EXPECT_FALSE(game.Overlaps(other));
        }
        EXPECT_EQ(layout.Geometry.HeadRows, 2);
        EXPECT_EQ(evening.band.Marks[layout.Marks.back().Mark].Kind, BandMarkKind::Alarm);
        // The hourly rows lie below every head, the local times below them.
        for (const BandBox& tick : hourlyTicks) {
            EXPECT_GE(tick.Top, layout.Geometry.HeadRowTop(1) + G::HeadSize);
            EXPECT_LE(tick.Bottom(), layout.Geometry.LocalTop());
        }
        for (const HourlyRow& row : layout.Hourly) {
            EXPECT_LE(row.NameArea.Bottom(), layout.Geometry.LocalTop());
            for (const BandBox& tick : hourlyTicks)
                EXPECT_FALSE(row.NameArea.Overlaps(tick)) << row.Name << " over a tick";
        }
        EXPECT_EQ(layout.Geometry.PanelHeight(), layout.Geometry.LocalTop() + 18);
    }
}

TEST(DayBandLayout, TheNameOfAPinHasTheRoomUpToTheNextHeadOfItsRow) {
    const EveningBand evening = Evening();
    // Caravan at local 14:40 (column 266), the custom alarm's head next in
    // its row at local 15:00 (column 386).
    const auto caravan =
        std::find_if(evening.layout.Marks.begin(), evening.layout.Marks.end(), [&](const PlacedMark& placed) {
            return evening.band.Marks[placed.Mark].Name == "Caravan";
        });
    ASSERT_NE(caravan, evening.layout.Marks.end());
    EXPECT_DOUBLE_EQ(caravan->Area.Left, 266 - 7);
    EXPECT_DOUBLE_EQ(caravan->NameRoom, (386 - 7) - (266 + 7) - 6);
    // Alone, a pin's name has the room up to the band's right edge.
    const std::vector<NamedMarks> own = {{"Raid", {At(14, 0, 0)}, true, false}};
    const DayBandContent band =
        BuildDayBand(At(13, 58, 2), Utc, {false, 0, 0, 0}, {false, false, false, false}, own);
    const DayBandLayout layout = LayOutDayBand(band, 30);
    ASSERT_EQ(layout.Marks.size(), 1u);
    EXPECT_DOUBLE_EQ(layout.Marks[0].NameRoom, 14 + 720 - (14 + 12 + 7) - 6);
    EXPECT_EQ(layout.Geometry.HeadRows, 1);
    EXPECT_EQ(layout.Geometry.HourlyRows, 0);
    EXPECT_EQ(layout.Geometry.PanelHeight(), 142);
}

TEST(DayBandLayout, HoursNarrowOnlyAsFarAsTheScreenNeeds) {
    struct Case {
        int workWidth;
        int hourWidth;
    } const cases[] = {{1920, 30}, {748, 30}, {747, 29}, {640, 25}, {512, 20}, {100, 8}};
    for (const Case& c : cases) {
        const int hourWidth = DayBandHourWidth(c.workWidth);
        EXPECT_EQ(hourWidth, c.hourWidth) << c.workWidth;
        DayBandGeometry geometry;
        geometry.HourWidth = hourWidth;
        if (hourWidth > DayBandGeometry::NarrowestHour) {
            EXPECT_LE(geometry.PanelWidth(), c.workWidth) << c.workWidth;
        }
    }
}

} // namespace
