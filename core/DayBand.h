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

    bool operator==(const NamedMarks& other) const {
        return Name == other.Name && Starts == other.Starts && On == other.On;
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
