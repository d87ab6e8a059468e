/*
 * Turns an alarm list into the countdown's text, one line per item. CountdownText writes the game
 * alarms that are on, then the soonest own alarms, the period lines and the closing notes, passing
 * each line through AppendCountdownLine. AlarmName supplies the names that list entries keep views
 * of, and ClockSynchronizationNote gives a line that a caller can append in the same way.
 */
#include "Countdown.h"

#include "Translation.h"

#include <algorithm>
#include <cstdio>

namespace {

// In AlarmSlot order, since AlarmName indexes the result by the slot's value.
std::array<std::string, 4> AlarmNames() {
    return {translate("Alarms", "Hourly bell"), translate("Alarms", "Graveyard"),
            translate("Alarms", "Brannoch Node"), translate("Alarms", "Custom Alarm")};
}

} // namespace

const std::string& AlarmName(AlarmSlot slot) {
    // Lists keep views of these names: each table lives as long as the
    // program, the player's language being chosen once at the start.
    static const std::array<std::string, 4> english = AlarmNames();
    const auto index = static_cast<std::size_t>(slot);
    if (!CurrentTranslateHook())
        return english[index];
    // Filled on the first call that finds a hook and kept from then on, so another hook set later
    // would not change these names.
    static const std::array<std::string, 4> translated = AlarmNames();
    return translated[index];
}

// Hours are not folded into days, and the units below the largest stay even when zero: 3725 gives
// 1 h 2 min 5 s, 3600 gives 1 h 0 min 0 s.
std::string FormatTimeLeft(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::string rest = std::to_string(seconds % 60);
    if (hours > 0)
        return FillIn(translate("Countdown", "%1 h %2 min %3 s"),
                      {std::to_string(hours), std::to_string(minutes), rest});
    if (minutes > 0)
        return FillIn(translate("Countdown", "%1 min %2 s"), {std::to_string(minutes), rest});
    return FillIn(translate("Countdown", "%1 s"), {rest});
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
    // Reads NextStart unchecked, so it may only be called for an alarm that has one.
    const auto when = [&](const ListedAlarm& alarm) {
        return FillIn(translate("Countdown", "%1 in %2, at %3"),
                      {std::string(alarm.Name), FormatTimeLeft(*alarm.NextStart - now),
                       FormatLocalTime(clock(*alarm.NextStart))});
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
        std::string line = alarm.NextStart
                               ? when(alarm)
                               : FillIn(translate("Countdown", "%1: never"), {std::string(alarm.Name)});
        if (!alarm.HasSound()) {
            line += translate("Countdown", " (silent)");
            anySilent = true;
        }
        addLine(line);
    }
    const std::size_t shown = std::min(own.size(), OwnAlarmsInCountdown);
    // Only the entries to be shown get sorted. Equal starts fall back to comparing addresses,
    // which is list order because the pointers all go into one vector.
    std::partial_sort(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(shown), own.end(),
                      [](const ListedAlarm* a, const ListedAlarm* b) {
                          return *a->NextStart != *b->NextStart ? *a->NextStart < *b->NextStart : a < b;
                      });
    for (std::size_t k = 0; k < shown; ++k)
        addLine(when(*own[k]));
    if (const std::size_t unlisted = own.size() - shown; unlisted > 0)
        addLine(translate("Countdown", "+%n more", nullptr, unlisted));
    const AlarmForecast& forecast = list.Forecast;
    // Comes from the forecast, not from a switch, so this line can appear even with the graveyard
    // alarm off.
    if (forecast.Graveyard.EndsAt)
        addLine(FillIn(translate("Countdown", "Graveyard period: %1 left"),
                       {FormatTimeLeft(*forecast.Graveyard.EndsAt - now)}));
    if (forecast.Node.EndsAt)
        addLine(FillIn(translate("Countdown", "Brannoch Node hour: %1 left"),
                       {FormatTimeLeft(*forecast.Node.EndsAt - now)}));
    if (anySilent)
        addLine(translate("Countdown", "Silent: no sound; choose one in the Alarms panel (Sound)"));
    // A period's line alone is enough to keep this message away.
    if (text.empty())
        text = translate("Countdown", "No alarm is switched on");
    return text;
}

std::string ClockSynchronizationNote(std::optional<bool> synchronized) {
    // An unknown state (none) does not equal false, so only a definite no gives the warning.
    if (synchronized == false)
        return translate("Countdown", "The system clock is not synchronised: alarms may come early or late");
    return {};
}

// An empty line is ignored, so a caller can pass an empty note without testing it.
void AppendCountdownLine(std::string& countdown, const std::string& line) {
    if (line.empty())
        return;
    if (!countdown.empty())
        countdown += '\n';
    countdown += line;
}
