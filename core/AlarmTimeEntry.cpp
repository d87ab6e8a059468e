/*
 * Converts between a stored minute of the day and the texts of an hour and a minute field, in
 * 12-hour or 24-hour form. AlarmTimeToEntry splits the number and EntryToAlarmTime joins the parts
 * again, while the two Normalize functions apply the same clamps to a single field. In 12-hour
 * form the half of the day travels apart from the texts, as the CustomAlarmPm bit that
 * AlarmTimeToEntry writes and ToggleAlarmPm flips.
 */
#include "AlarmTimeEntry.h"

#include "ClockState.h"
#include "TextToInt.h"

#include <algorithm>

namespace {

constexpr char Backspace = 8;

std::string MinuteAsText(std::int32_t minute) {
    return minute < 10 ? "0" + IntToText(minute) : IntToText(minute);
}

std::int32_t ClampHour(std::int32_t hour, bool twelveHour) {
    return std::clamp(hour, 0, twelveHour ? 12 : 23);
}

std::int32_t ClampMinute(std::int32_t minute) {
    return std::clamp(minute, 0, 59);
}

} // namespace

AlarmEntry AlarmTimeToEntry(std::int32_t time, bool twelveHour, std::uint8_t& flags) {
    time = std::max(time, 0);
    std::int32_t hour = time / 60;
    const std::int32_t minute = time % 60;

    AlarmEntry entry;
    if (twelveHour) {
        const bool pm = hour >= 12;
        entry.AmPmCaption = pm ? "PM" : "AM";
        flags = static_cast<std::uint8_t>(pm ? (flags | ClockState::CustomAlarmPm)
                                             : (flags & ~ClockState::CustomAlarmPm));
        // The half is read before this step because it is lost here: 1125 is hour 18, minute 45,
        // and shows as 6, 45 and PM.
        if (hour == 0)
            hour = 12;
        else if (hour > 12)
            hour -= 12;
    }
    entry.HourText = IntToText(hour);
    entry.MinuteText = MinuteAsText(minute);
    return entry;
}

std::optional<std::int32_t> EntryToAlarmTime(std::string_view hourText, std::string_view minuteText,
                                             bool twelveHour, bool pm) {
    const auto enteredHour = TextToInt(hourText);
    const auto enteredMinute = TextToInt(minuteText);
    if (!enteredHour || !enteredMinute)
        return std::nullopt;

    std::int32_t hour = ClampHour(*enteredHour, twelveHour);
    const std::int32_t minute = ClampMinute(*enteredMinute);
    // 12 is the first hour of its half, so 12 AM becomes 0 and 12 PM stays 12, while 7 PM becomes
    // 19.
    if (twelveHour) {
        if (hour == 12)
            hour = pm ? 12 : 0;
        else if (pm)
            hour += 12;
    }
    return hour * 60 + minute;
}

std::string NormalizeHourEntry(std::string_view hourText, bool twelveHour) {
    std::int32_t hour = ClampHour(TextToInt(hourText).value_or(0), twelveHour);
    // The change keeps the meaning, since EntryToAlarmTime reads 0 and 12 as the same hour in
    // either half.
    if (twelveHour && hour == 0)
        hour = 12;
    return IntToText(hour);
}

std::string NormalizeMinuteEntry(std::string_view minuteText) {
    return MinuteAsText(ClampMinute(TextToInt(minuteText).value_or(0)));
}

bool IsEntryKey(unsigned char key) {
    return (key >= '0' && key <= '9') || key == Backspace;
}

std::string ToggleAlarmPm(std::uint8_t& flags) {
    flags = static_cast<std::uint8_t>(flags ^ ClockState::CustomAlarmPm);
    return (flags & ClockState::CustomAlarmPm) ? "PM" : "AM";
}
