/*
 * Holds what docked panels share: a derived panel calls DescribeDockedPanel to build its frame and
 * size, while place and colours are asked of the clock at each call, so nothing here goes stale.
 */
#include "DockedPanel.h"

#include "ClockPalette.h"
#include "PanelDescription.h"

DockedPanel::DockedPanel(TComponent* Owner, ClockForPanels& Clock) : TForm(Owner), clock_(Clock) {}

void DockedPanel::DescribeDockedPanel(const std::string& Name, const std::string& Title, int Width,
                                      int Height) {
    Frame = DescribePanel(*this, Name, Height, clock_.ClockMenu());
    Frame->SetName("Frame");
    SetCaption(Title);
    SetBounds(0, 0, Width, Height);
    Frame->SetBounds(0, 0, Width, Height);
}

void DockedPanel::FollowClock() {
    // The top is worked out from the present height, so a panel that changes its height needs this
    // called again.
    SetTop(clock_.PanelTop(Height()));
    SetLeft(clock_.PanelLeft());
}

void DockedPanel::ClockTicked(const ClockTick& /*Tick*/) {}

bool DockedPanel::MovesTheAlarms(const QObject* /*Widget*/) const {
    return false;
}

void DockedPanel::ShowColours() {
    SetColor(clock_.FaceColor());
    TakePalette(*Widget(), ClockColours());
}

QPalette DockedPanel::ClockColours() const {
    return ClockPalette(ColorToQColor(clock_.FaceColor()), ColorToQColor(clock_.FaceTextColor()));
}
