#pragma once

#include <cstdint>

// The clock window's position and its label's two colours, as the settings
// file stores them (colours as 0x00BBGGRR).
struct WindowBlock {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::uint32_t Color = 0;     // the clock label's background
    std::uint32_t FontColor = 0; // the clock label's text
};

// The six switches as the panels' check boxes show them.
struct SwitchStates {
    bool SwapDayNight = false;
    bool AmPmDisplay = false;
    bool HourlyBell = false;
    bool GraveyardAlarm = false;
    bool NodeAlarm = false;
    bool CustomAlarm = false;
};

// What loading and saving the settings need of the clock window, which
// implements it; the settings code itself knows no windows.
class ClockWindowLink {
public:
    virtual ~ClockWindowLink() = default;

    // The window's current position and the label's current colours.
    virtual WindowBlock ReadWindowBlock() const = 0;
    // Moves the window and colours the label.
    virtual void ApplyWindowBlock(const WindowBlock& block) = 0;
    // The check boxes of the options and alarms panels, read now.
    virtual SwitchStates ReadSwitches() const = 0;
};
