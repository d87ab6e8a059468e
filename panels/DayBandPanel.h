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

private:
    friend class DayBandView;
    void Clicked(const BandMark& Mark);
    std::vector<NamedMarks> OwnAlarmMarks(std::int64_t From, std::int64_t To) const;
    void OpenInList(std::size_t Index);

    DayBandView* view_ = nullptr;
    std::optional<ClockTick> facts_;
    std::vector<NamedMarks> own_;
    std::optional<DayBandContent> content_;
    // What the content was drawn from, beyond the game minute.
    TColor face_ = 0;
    TColor text_ = 0;
    bool twelveHour_ = false;
    GameTimeSettings drawnSettings_;
    std::array<bool, 4> drawnSwitches_{};
};
