#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A sound slot's path: none, or the text of a wave file's path. An empty text
// counts as present (only a damaged settings file can bring one).
using SoundPath = std::optional<std::string>;

// The four sound slots, always in this order.
enum class AlarmSlot { Hourly = 0, Graveyard = 1, Node = 2, Custom = 3 };
constexpr std::array<AlarmSlot, 4> AllAlarmSlots = {AlarmSlot::Hourly, AlarmSlot::Graveyard, AlarmSlot::Node,
                                                    AlarmSlot::Custom};

// The clock's settings and its run-time alarm state, held by the clock window
// for the life of the program. Fields are in the order the clock has always
// kept them.
struct ClockState {
    // Bits of Flags. The six switch bits are only stored copies of the panels'
    // check boxes; CustomAlarmPm is the live value; 0x80 is carried through.
    enum Flag : std::uint8_t {
        SwapDayNight = 0x01,
        AmPmDisplay = 0x02,
        HourlyBell = 0x04,
        GraveyardAlarm = 0x08,
        NodeAlarm = 0x10,
        CustomAlarm = 0x20,
        CustomAlarmPm = 0x40,
    };
    static constexpr std::uint8_t DefaultFlags = HourlyBell | GraveyardAlarm | NodeAlarm;

    std::int32_t HourAdjust = 0;
    std::int32_t MinuteAdjust = 0;
    std::uint8_t Flags = DefaultFlags;
    SoundPath HourlySound;
    bool HourlyRung = false;
    SoundPath GraveyardSound;
    bool GraveyardRung = false;
    SoundPath NodeSound;
    bool NodeRung = false;
    SoundPath CustomSound;
    bool CustomRung = false;
    std::int32_t CustomAlarmTime = 0;
    bool GraveyardActive = false;
    bool NodeActive = false;
    bool CustomAlarmPending = false;

    SoundPath& Sound(AlarmSlot slot);
    const SoundPath& Sound(AlarmSlot slot) const;

    bool HasFlag(Flag flag) const { return (Flags & flag) != 0; }
    void SetFlag(Flag flag, bool on);

    // Drops every sound path (the slots become none).
    void ReleaseSounds();
};
