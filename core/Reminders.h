#pragma once

// The four alarms' reminder leads: a short sound a chosen number of real
// seconds before an alarm's start (the tick gives them, TickAdditions.h).

#include "ClockState.h"

#include <array>
#include <cstdint>

// A lead time must stay below the alarm's period, so that each reminder
// belongs to one occurrence: 5 real minutes for the hourly bell, 2 hours for
// the others.
std::int32_t ReminderLeadLimit(AlarmSlot slot);
bool IsValidReminderLead(AlarmSlot slot, std::int32_t seconds);

// Lead times in real seconds by slot; 0 = no reminder.
struct ReminderLeads {
    std::array<std::int32_t, 4> Seconds{};

    std::int32_t For(AlarmSlot slot) const { return Seconds[static_cast<std::size_t>(slot)]; }
};
