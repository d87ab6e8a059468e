#include "Countdown.h"

#include <algorithm>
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

std::string CountdownText(std::int64_t now, const AlarmList& list, const LocalClock& clock) {
    std::string text;
    const auto addLine = [&text](const std::string& line) { AppendCountdownLine(text, line); };
    const auto when = [&](const ListedAlarm& alarm) {
        return std::string(alarm.Name) + " in " + FormatTimeLeft(*alarm.NextStart - now) + ", at " +
               FormatLocalTime(clock(*alarm.NextStart));
    };
    // The four, each switched-on one in slot order; the own alarms that are
    // armed, the soonest few (ties in list order).
    bool anySilent = false;
    std::vector<const ListedAlarm*> own;
    for (const ListedAlarm& alarm : list.Alarms) {
        if (!alarm.On)
            continue;
        if (!alarm.IsGame()) {
            if (alarm.NextStart)
                own.push_back(&alarm);
            continue;
        }
        std::string line = alarm.NextStart ? when(alarm) : std::string(alarm.Name) + ": never";
        if (!alarm.HasSound()) {
            line += " (silent)";
            anySilent = true;
        }
        addLine(line);
    }
    const std::size_t shown = std::min(own.size(), OwnAlarmsInCountdown);
    std::partial_sort(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(shown), own.end(),
                      [](const ListedAlarm* a, const ListedAlarm* b) {
                          return *a->NextStart != *b->NextStart ? *a->NextStart < *b->NextStart : a < b;
                      });
    for (std::size_t k = 0; k < shown; ++k)
        addLine(when(*own[k]));
    if (own.size() > shown)
        addLine("+" + std::to_string(own.size() - shown) + " more");
    const AlarmForecast& forecast = list.Forecast;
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
