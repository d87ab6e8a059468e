#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Rules that connect the custom alarm's stored game minute with the alarms
// panel's hour field, minute field and AM/PM button.
//
// Negative values (only a pasted signed text or a foreign settings file can
// bring them) are bounded below by 0: a negative hour or minute counts as 0 and
// a negative stored time is shown as midnight.

struct AlarmEntry {
    std::string HourText;
    std::string MinuteText;
    std::optional<std::string> AmPmCaption; // given in 12-hour mode only
};

// Fills the entry from the stored time. In 12-hour mode it also sets or clears
// CustomAlarmPm in flags; in 24-hour mode flags is untouched.
AlarmEntry AlarmTimeToEntry(std::int32_t time, bool twelveHour, std::uint8_t& flags);

// The stored time that the entry stands for, or nothing while either text does
// not convert.
std::optional<std::int32_t> EntryToAlarmTime(std::string_view hourText, std::string_view minuteText,
                                             bool twelveHour, bool pm);

// Tidies a field when the user leaves it; text that does not convert counts as 0.
std::string NormalizeHourEntry(std::string_view hourText, bool twelveHour);
std::string NormalizeMinuteEntry(std::string_view minuteText);

// Digits and backspace pass; every other character is swallowed.
bool IsEntryKey(unsigned char key);

// Flips CustomAlarmPm in flags and gives the new caption, "AM" or "PM".
std::string ToggleAlarmPm(std::uint8_t& flags);
