/*
 * Builds the spoken phrases, with both SpokenReminder forms ending in the one that takes a name,
 * which asks SpokenDuration only for a positive time so that "now" never follows "in".
 */
#include "SpokenWarnings.h"

#include "Translation.h"

#include "Countdown.h"

std::string SpokenDuration(std::int64_t seconds) {
    // Without this, zero would leave out every part and give an empty text.
    if (seconds <= 0)
        return translate("Speech", "now");
    const std::int64_t hours = seconds / 3600;
    // Minutes beyond the whole hours: 3675 seconds give 1 hour, 61 % 60 = 1 minute and 15 seconds.
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t rest = seconds % 60;
    std::string text;
    const auto add = [&text](std::int64_t count, const std::string& counted) {
        if (count == 0)
            return;
        if (!text.empty())
            text += ' ';
        text += counted;
    };
    add(hours, translate("Speech", "%n hour(s)", nullptr, hours));
    add(minutes, translate("Speech", "%n minute(s)", nullptr, minutes));
    add(rest, translate("Speech", "%n second(s)", nullptr, rest));
    return text;
}

std::string SpokenAlarm(AlarmSlot slot) {
    return AlarmName(slot);
}

std::string SpokenReminder(const std::string& name, std::int64_t secondsLeft) {
    return secondsLeft > 0 ? FillIn(translate("Speech", "%1 in %2"), {name, SpokenDuration(secondsLeft)})
                           : FillIn(translate("Speech", "%1 now"), {name});
}

std::string SpokenReminder(AlarmSlot slot, std::int64_t secondsLeft) {
    return SpokenReminder(AlarmName(slot), secondsLeft);
}
