#pragma once

// Reminders ahead of the alarms: a short sound a chosen number of real seconds
// before an alarm's start, once per occurrence, under the alarm's own
// conditions (switch on, sound present).

#include "ClockState.h"
#include "NextOccurrence.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

// Whether each alarm could sound at its start: switch on and sound present.
using ArmedAlarms = std::array<bool, 4>;

class ReminderSchedule {
public:
    // Runs once per tick. The reminders to give now: a reminder falls due at
    // (start - lead) and stays due until the start; while another sound plays
    // it waits. Those due together are given together (one sound), the alarm
    // that comes first first (ties in the alarms' own order of priority).
    // Those returned count as given.
    std::vector<AlarmSlot> Evaluate(std::int64_t now, const AlarmForecast& forecast, const ArmedAlarms& armed,
                                    const ReminderLeads& leads, bool soundPlaying);

    // The first moment at or after now at which a reminder is due, as things
    // stand (now itself while one waits for a sound to end); none when no
    // reminder is ahead before the next starts. A tick that sleeps should
    // wake then, and again once each alarm has started.
    std::optional<std::int64_t> NextReminderMoment(std::int64_t now, const AlarmForecast& forecast,
                                                   const ArmedAlarms& armed,
                                                   const ReminderLeads& leads) const;

private:
    // When the reminder of each alarm's next occurrence falls due; none when
    // it has none or was given.
    std::optional<std::int64_t> DueAt(AlarmSlot slot, const AlarmForecast& forecast, const ArmedAlarms& armed,
                                      const ReminderLeads& leads) const;

    // The start of the occurrence each alarm was last reminded of.
    std::array<std::optional<std::int64_t>, 4> remindedStart_;
};
