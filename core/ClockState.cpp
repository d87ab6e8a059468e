/*
 * Maps each alarm slot to the field that holds its sound path, so that code such as ReleaseSounds
 * can loop over the slots.
 */
#include "ClockState.h"

SoundPath& ClockState::Sound(AlarmSlot slot) {
    switch (slot) {
    case AlarmSlot::Hourly:
        return HourlySound;
    case AlarmSlot::Graveyard:
        return GraveyardSound;
    case AlarmSlot::Node:
        return NodeSound;
    case AlarmSlot::Custom:
        break;
    }
    return CustomSound;
}

// The other overload only picks a field and writes nothing, so the cast lets both share one
// switch.
const SoundPath& ClockState::Sound(AlarmSlot slot) const {
    return const_cast<ClockState*>(this)->Sound(slot);
}

void ClockState::SetFlag(Flag flag, bool on) {
    Flags = static_cast<std::uint8_t>(on ? (Flags | flag) : (Flags & ~flag));
}

void ClockState::ReleaseSounds() {
    for (AlarmSlot slot : AllAlarmSlots)
        Sound(slot).reset();
}
