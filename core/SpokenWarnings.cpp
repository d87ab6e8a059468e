#include "SpokenWarnings.h"

#include "Countdown.h"

namespace {

std::string Counted(std::int64_t count, const char* unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

} // namespace

std::string SpokenDuration(std::int64_t seconds) {
    if (seconds <= 0)
        return "now";
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t rest = seconds % 60;
    std::string text;
    const auto add = [&text](std::int64_t count, const char* unit) {
        if (count == 0)
            return;
        if (!text.empty())
            text += ' ';
        text += Counted(count, unit);
    };
    add(hours, "hour");
    add(minutes, "minute");
    add(rest, "second");
    return text;
}

std::string SpokenAlarm(AlarmSlot slot) {
    return AlarmName(slot);
}

std::string SpokenReminder(const std::string& name, std::int64_t secondsLeft) {
    return name + (secondsLeft > 0 ? " in " : " ") + SpokenDuration(secondsLeft);
}

std::string SpokenReminder(AlarmSlot slot, std::int64_t secondsLeft) {
    return SpokenReminder(AlarmName(slot), secondsLeft);
}
