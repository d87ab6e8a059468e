#pragma once

// The day band: a panel that pictures the next game day (two real hours)
// from now, left to right: the game hours, the graveyard period and the node
// hour as spans, and a mark for each alarm that is switched on. It opens from
// the clock's menu above or below the clock, in the clock's colours, and is
// made the first time it is asked for. The clock's tick hands it what it
// knows; the band draws again only when that changes, once per game minute.

#include "ClockForPanels.h"
#include "DayBand.h"
#include "NextOccurrence.h"
#include "Vcl.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class DayBandView;

// What the band is drawn from, as the tick knows it.
struct DayBandFacts {
    std::int64_t Moment = 0;
    LocalClock Clock;
    GameTimeSettings TimeSettings;
    std::array<bool, 4> SwitchedOn{};
    bool TwelveHour = false;
};

class TDayBandPanel : public TForm {
public:
    TDayBandPanel(TComponent* Owner, ClockForPanels& Clock);
    ~TDayBandPanel() override;

    TShape* Shape1;

    // The player's own alarms, drawn by name: asked for the window of time the
    // band shows (from, to) at every refresh. Empty: none.
    std::function<std::vector<NamedMarks>(std::int64_t From, std::int64_t To)> OwnAlarms;
    // A click on one of the four alarms' marks, and on an own alarm's mark
    // (its place in the list OwnAlarms gave).
    std::function<void()> OpenAlarmsPanel;
    std::function<void(std::size_t Index)> OpenOwnAlarm;

    // From the clock's tick: draws again when what the band shows has changed.
    void Refresh(const DayBandFacts& Facts);
    // Goes with the clock: above or below it, kept to its screen.
    void FollowClock();

    // The band's geometry in window pixels of the panel, for placing and
    // finding marks: the game day from BandLeft, 30 pixels per game hour, so
    // that the node hour is as wide as its picture; then its rows, top down.
    static constexpr int BandLeft = 14;
    static constexpr int BandWidth = 720;
    static constexpr int PanelWidth = BandLeft * 2 + BandWidth;
    static constexpr int LabelTop = 4; // the game hours' labels
    static constexpr int LabelHeight = 14;
    static constexpr int AxisY = 28;       // the axis; the hours' ticks end on it
    static constexpr int BellTickEnd = 34; // the bells' ticks hang from it
    static constexpr int GraveyardTop = 37;
    static constexpr int NodeTop = 69;
    static constexpr int LaneHeight = 30; // the strip's pictures' size
    static constexpr int HeadTop = 107;   // the alarms' heads
    static constexpr int HeadSize = 14;
    static constexpr int LocalTop = 124; // the local times
    static constexpr int PanelHeight = 142;

    // What is drawn now; empty before the first refresh.
    const std::optional<DayBandContent>& Content() const { return content_; }
    QWidget* View() const;

    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);

private:
    friend class DayBandView;
    void Clicked(const BandMark& Mark);

    ClockForPanels& clock_;
    DayBandView* view_ = nullptr;
    std::optional<DayBandFacts> facts_;
    std::vector<NamedMarks> own_;
    std::optional<DayBandContent> content_;
    // What the content was drawn from, beyond the game minute.
    TColor face_ = 0;
    TColor text_ = 0;
    bool twelveHour_ = false;
    GameTimeSettings drawnSettings_;
    std::array<bool, 4> drawnSwitches_{};
};

// Made the first time the band is asked for.
extern TDayBandPanel* DayBandPanel;
