#pragma once

// The day band: a panel that pictures the next game day (two real hours)
// from now, left to right: the game hours, the graveyard period and the node
// hour as spans, and a mark for each alarm that is switched on. It opens from
// the clock's menu above or below the clock, in the clock's colours, and is
// made the first time it is asked for. The clock's tick hands it what it
// knows; the band draws again only when that changes, once per game minute.

#include "DayBand.h"
#include "DockedPanel.h"
#include "NextOccurrence.h"
#include "Vcl.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class DayBandView;

class DayBandPanel : public DockedPanel {
public:
    DayBandPanel(TComponent* Owner, ClockForPanels& Clock);

    // The player's own alarms, drawn by name: asked for the window of time the
    // band shows (from, to) at every refresh; at first those of the clock's
    // list that start then. Empty: none.
    std::function<std::vector<NamedMarks>(std::int64_t From, std::int64_t To)> OwnAlarms;
    // A click on one of the four alarms' marks, and on an own alarm's mark
    // (its place in the list OwnAlarms gave): at first, the clock's alarms
    // panel, and the "My alarms" panel with that alarm chosen.
    std::function<void()> OpenAlarmsPanel;
    std::function<void(std::size_t Index)> OpenOwnAlarm;

    // From the clock's tick: draws again when what the band shows has changed.
    void ClockTicked(const ClockTick& Tick) override;
    void Refresh(const ClockTick& Facts);
    // Goes with the clock: above or below it, kept to its screen.
    void FollowClock() override;

    // The band's rows in window pixels of the panel (DayBandGeometry): the
    // game day from BandLeft, then its rows, top down. How wide its hours
    // are follows the screen, and how many rows of heads and of hourly
    // alarms it has follows what it shows: Layout().Geometry.
    static constexpr int BandLeft = DayBandGeometry::BandLeft;
    static constexpr int LabelTop = DayBandGeometry::LabelTop;
    static constexpr int LabelHeight = DayBandGeometry::LabelHeight;
    static constexpr int AxisY = DayBandGeometry::AxisY;
    static constexpr int BellTickEnd = DayBandGeometry::BellTickEnd;
    static constexpr int GraveyardTop = DayBandGeometry::GraveyardTop;
    static constexpr int NodeTop = DayBandGeometry::NodeTop;
    static constexpr int LaneHeight = DayBandGeometry::LaneHeight;
    static constexpr int HeadTop = DayBandGeometry::HeadTop;
    static constexpr int HeadSize = DayBandGeometry::HeadSize;

    const DayBandLayout& Layout() const { return layout_; }

    // What is drawn now; empty before the first refresh.
    const std::optional<DayBandContent>& Content() const { return content_; }
    QWidget* View() const;

    void FormShow(TObject* Sender);

private:
    friend class DayBandView;
    void Clicked(const BandMark& Mark);
    std::vector<NamedMarks> OwnAlarmMarks(std::int64_t From, std::int64_t To) const;
    void OpenInList(std::size_t Index);
    // The panel and its view at the size of the layout.
    void FitLayout();

    DayBandView* view_ = nullptr;
    std::optional<ClockTick> facts_;
    std::vector<NamedMarks> own_;
    std::optional<DayBandContent> content_;
    DayBandLayout layout_;
    // What the content was drawn from, beyond the game minute.
    TColor face_ = 0;
    TColor text_ = 0;
    bool twelveHour_ = false;
    GameTimeSettings drawnSettings_;
    std::array<bool, 4> drawnSwitches_{};
};
