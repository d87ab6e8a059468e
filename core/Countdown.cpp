#include "Countdown.h"

#include <cstdio>

const std::string& AlarmName(AlarmSlot slot) {
    static const std::array<std::string, 4> names = {"Hourly bell", "Graveyard", "Brannoch Node",
                                                     "Custom Alarm"};
    return names[static_cast<std::size_t>(slot)];
}

std::string FormatTimeLeft(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::string rest = std::to_string(seconds % 60) + " s";
    if (hours > 0)
        return std::to_string(hours) + " h " + std::to_string(minutes) + " min " + rest;
    if (minutes > 0)
        return std::to_string(minutes) + " min " + rest;
    return rest;
}

std::string FormatLocalTime(const LocalTimeOfDay& time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", static_cast<unsigned>(time.Hour % 100),
                  static_cast<unsigned>(time.Minute % 100), static_cast<unsigned>(time.Second % 100));
    return text;
}

std::string CountdownText(std::int64_t now, const AlarmForecast& forecast,
                          const std::array<bool, 4>& switchedOn, const LocalClock& clock,
                          const std::array<bool, 4>& hasSound,
                          const std::vector<std::string>& ownAlarmLines) {
    std::string text;
    const auto addLine = [&text](const std::string& line) { AppendCountdownLine(text, line); };
    bool anySilent = false;
    for (AlarmSlot slot : AllAlarmSlots) {
        const auto index = static_cast<std::size_t>(slot);
        if (!switchedOn[index])
            continue;
        const std::optional<std::int64_t>& start = forecast.Start(slot);
        std::string line = start ? AlarmName(slot) + " in " + FormatTimeLeft(*start - now) + ", at " +
                                       FormatLocalTime(clock(*start))
                                 : AlarmName(slot) + ": never";
        if (!hasSound[index]) {
            line += " (silent)";
            anySilent = true;
        }
        addLine(line);
    }
    for (const std::string& line : ownAlarmLines)
        addLine(line);
    if (forecast.Graveyard.EndsAt)
        addLine("Graveyard period: " + FormatTimeLeft(*forecast.Graveyard.EndsAt - now) + " left");
    if (forecast.Node.EndsAt)
        addLine("Brannoch Node hour: " + FormatTimeLeft(*forecast.Node.EndsAt - now) + " left");
    if (anySilent)
        addLine("Silent: no sound; choose one in the Alarms panel (Sound)");
    if (text.empty())
        text = "No alarm is switched on";
    return text;
}

std::string ClockSynchronizationNote(std::optional<bool> synchronized) {
    if (synchronized == false)
        return "The system clock is not synchronised: alarms may come early or late";
    return {};
}

void AppendCountdownLine(std::string& countdown, const std::string& line) {
    if (line.empty())
        return;
    if (!countdown.empty())
        countdown += '\n';
    countdown += line;
}
