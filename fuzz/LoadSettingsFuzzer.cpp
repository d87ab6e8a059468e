// Any bytes as a settings file: the loader must stay within them, and what it
// took in must save and load back unchanged (empty paths aside).

#include "SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class RecordingWindow : public ClockWindowLink {
public:
    WindowBlock Block{100, 200, 0x006699CC, 0x0000254A};

    WindowBlock ReadWindowBlock() const override { return Block; }
    void ApplyWindowBlock(const WindowBlock& block) override { Block = block; }
    SwitchStates ReadSwitches() const override { return {}; }
};

bool SameBlock(const WindowBlock& a, const WindowBlock& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Color == b.Color && a.FontColor == b.FontColor;
}

bool SameStored(const ClockState& a, const ClockState& b) {
    return a.HourAdjust == b.HourAdjust && a.MinuteAdjust == b.MinuteAdjust &&
           a.CustomAlarmTime == b.CustomAlarmTime && a.Flags == b.Flags && a.HourlySound == b.HourlySound &&
           a.GraveyardSound == b.GraveyardSound && a.NodeSound == b.NodeSound &&
           a.CustomSound == b.CustomSound;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ClockState state;
    RecordingWindow window;
    const bool current = ReadSettingsRecord(bytes, state, window);
    if (current == (size == 25))
        __builtin_trap(); // the size alone tells the layouts apart

    // An empty path (from a zero byte at its start) is saved as none.
    for (AlarmSlot slot : AllAlarmSlots) {
        if (state.Sound(slot) && state.Sound(slot)->empty())
            state.Sound(slot).reset();
    }
    const std::string saved = BuildSettingsRecord(state, window.Block);
    ClockState reloaded;
    RecordingWindow reloadedWindow;
    if (!ReadSettingsRecord(saved, reloaded, reloadedWindow) || !SameStored(state, reloaded) ||
        !SameBlock(window.Block, reloadedWindow.Block))
        __builtin_trap();
    return 0;
}
