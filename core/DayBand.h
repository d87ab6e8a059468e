#pragma once

// What the day band shows: the next game day (two real hours) from the start
// of the game minute under way, with the game hours, the graveyard period and
// the node hour, and a mark for each alarm that is switched on. All of it
// comes from the forecast that the countdown and the status command use, so
// the band and the countdown never disagree. The window only draws it.

#include "ClockState.h"
#include "NextOccurrence.h"
#include "ScreenPlacement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The band spans one game day: two real hours.
constexpr std::int64_t DayBandSeconds = 7200;
// "Soon": a start within this many real seconds stands out.
constexpr std::int64_t DayBandSoonSeconds = 180;

// Alarms of other kinds that the band draws by name (the player's own ones):
// the moments each starts within the band's window, and whether it is on.
struct NamedMarks {
    std::string Name;
    std::vector<std::int64_t> Starts;
    bool On = true;
    // Every game hour: drawn once, as a row of its own, not a pin per hour.
    bool Hourly = false;

    bool operator==(const NamedMarks& other) const {
        return Name == other.Name && Starts == other.Starts && On == other.On && Hourly == other.Hourly;
    }
    bool operator!=(const NamedMarks& other) const { return !(*this == other); }
};

// How a mark or a span stands out: in force now, starting soon, or neither;
// counted from the band's left edge, so that it changes with the game minute.
enum class BandUrgency { Later, Soon, Now };

enum class BandMarkKind {
    HourlyBell, // a small tick for each full game hour
    Alarm,      // one of the graveyard, node and custom alarms
    Named,      // an alarm of NamedMarks
};

struct BandMark {
    BandMarkKind Kind = BandMarkKind::Alarm;
    AlarmSlot Slot = AlarmSlot::Hourly; // for the four alarms
    std::size_t NamedIndex = 0;         // for a named mark: its place in the list given
    bool Hourly = false;                // a named mark of an alarm every game hour
    std::string Name;
    std::int64_t Moment = 0;
    BandUrgency Urgency = BandUrgency::Later;
};

enum class BandPeriod { Graveyard, Node };

struct BandSpan {
    BandPeriod Period = BandPeriod::Graveyard;
    PeriodSpan Span;
    BandUrgency Urgency = BandUrgency::Later;
};

// A full game hour along the band; every third is labelled.
struct BandHour {
    std::int64_t Moment = 0;
    std::int32_t GameHour = 0;
    bool Labelled = false;
};

struct DayBandContent {
    std::int64_t Now = 0;
    // The band's left edge: the start of the game minute under way, so that
    // the picture changes only when the game minute does.
    std::int64_t Start = 0;
    std::int64_t End = 0;
    GameTime NowGame;
    std::vector<BandHour> Hours;
    std::vector<BandSpan> Spans;
    std::vector<BandMark> Marks;
};

// Everything the band shows at the moment now: the spans of both periods
// (they are the game's, whether or not their alarms are on), the marks of the
// switched-on alarms and those of the named ones that are on.
DayBandContent BuildDayBand(std::int64_t now, const LocalClock& clock, const GameTimeSettings& settings,
                            const std::array<bool, 4>& switchedOn, const std::vector<NamedMarks>& named = {});

// The horizontal place of a moment on a band `width` wide whose left edge is
// `start`: 0 at the start, `width` a game day later.
double BandColumn(std::int64_t moment, std::int64_t start, double width);

// The name of a period as the countdown calls it.
const std::string& BandPeriodName(BandPeriod period);

// The texts shown on hovering a mark or a span at the moment now: its name,
// game time, local time and the real time left until it starts (or, in
// force, until it ends).
std::string BandMarkTooltip(const BandMark& mark, std::int64_t now, const LocalClock& clock,
                            const GameTimeSettings& settings, bool twelveHour);
std::string BandSpanTooltip(const BandSpan& span, std::int64_t now, const LocalClock& clock,
                            const GameTimeSettings& settings, bool twelveHour);

// The left edge of a panel `width` wide opened at the clock's left edge, moved
// as little as needed to keep it inside the work area of the clock's screen.
int DayBandLeft(ScreenRect clock, int width, const Screens& screens);

// The band's drawing in window pixels of its panel, top down: the game hours'
// labels, the axis with the bells' ticks under it, the graveyard and node
// lanes, then the pins' heads in as many rows as keep them apart, a row for
// each own alarm every game hour, and the local times at the bottom. Nothing
// but the bells' ticks lies between the axis and the lanes, and the pins
// stand below the lanes, so that no mark hides a bell, a span's picture or
// its name.
struct DayBandGeometry {
    static constexpr int BandLeft = 14;
    static constexpr int LabelTop = 4; // the game hours' labels
    static constexpr int LabelHeight = 14;
    static constexpr int AxisY = 28;       // the axis; the hours' ticks end on it
    static constexpr int BellTickEnd = 34; // the bells' ticks hang from it
    static constexpr int GraveyardTop = 37;
    static constexpr int NodeTop = 69;
    static constexpr int LaneHeight = 30; // the strip's pictures' size
    static constexpr int LanesEnd = NodeTop + LaneHeight;
    static constexpr int HeadTop = 107; // the first row of heads
    static constexpr int HeadSize = 14;
    static constexpr int HeadRowHeight = 18;
    static constexpr int MaxHeadRows = 3;
    // An hourly alarm's row: a gap, its ticks, its name under them.
    static constexpr int HourlyTickTop = 2;
    static constexpr int HourlyTickHeight = 6;
    static constexpr int HourlyRowHeight = HourlyTickTop + HourlyTickHeight + LabelHeight;
    // 30 pixels per game hour at most, so that the node hour is as wide as
    // its picture; fewer on a screen too narrow for that.
    static constexpr int WidestHour = 30;
    static constexpr int NarrowestHour = 8;

    int HourWidth = WidestHour;
    int HeadRows = 1;
    int HourlyRows = 0;

    int BandWidth() const { return HourWidth * 24; }
    int PanelWidth() const { return BandLeft * 2 + BandWidth(); }
    int HeadRowTop(int row) const { return HeadTop + row * HeadRowHeight; }
    int HourlyRowTop(int row) const {
        return HeadRowTop(HeadRows - 1) + HeadSize + 3 + row * HourlyRowHeight;
    }
    int LocalTop() const { return HourlyRowTop(HourlyRows); }
    int PanelHeight() const { return LocalTop() + 18; }

    bool operator==(const DayBandGeometry& other) const {
        return HourWidth == other.HourWidth && HeadRows == other.HeadRows && HourlyRows == other.HourlyRows;
    }
    bool operator!=(const DayBandGeometry& other) const { return !(*this == other); }
};

// The widest game hour with which the panel lies whole in a work area that
// wide (never below NarrowestHour).
int DayBandHourWidth(int workAreaWidth);

struct BandBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    bool Overlaps(const BandBox& other) const {
        return Left < other.Right() && other.Left < Right() && Top < other.Bottom() && other.Top < Bottom();
    }
};

// One mark where it is drawn: a bell's tick, a pin (its head and the stem
// from the lanes down to it) or a tick in an hourly alarm's row.
struct PlacedMark {
    std::size_t Mark = 0; // its place in DayBandContent::Marks
    BandBox Area;         // the tick, or the pin's head
    BandBox Stem;         // a pin's only
    // A pin's: the room right of its head for its name, before the next head
    // of its row.
    double NameRoom = 0;
};

// An own alarm every game hour, in a row of its own: its name once, at the
// row's left.
struct HourlyRow {
    std::size_t NamedIndex = 0;
    std::string Name;
    BandBox NameArea;
};

struct DayBandLayout {
    DayBandGeometry Geometry;
    // In drawing order: what comes later lies over what came before, so the
    // four alarms' heads (with their initials) come after the own ones.
    std::vector<PlacedMark> Marks;
    std::vector<HourlyRow> Hourly;
};

// Where everything on a band goes, with game hours `hourWidth` pixels wide.
DayBandLayout LayOutDayBand(const DayBandContent& band, int hourWidth);
