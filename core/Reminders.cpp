/*
 * Bounds a reminder's lead: Hourly accepts 0 to 299 seconds, others to 7199.
 */
#include "Reminders.h"

std::int32_t ReminderLeadLimit(AlarmSlot slot) {
    return slot == AlarmSlot::Hourly ? 300 : 7200;
}

bool IsValidReminderLead(AlarmSlot slot, std::int32_t seconds) {
    return seconds >= 0 && seconds < ReminderLeadLimit(slot);
}
