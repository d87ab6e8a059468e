#include "CommandLine.h"

#include "Countdown.h"
#include "GameClock.h"
#include "LocalTime.h"
#include "Seams.h"
#include "SettingsFile.h"
#include "Version.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

constexpr const char* Usage = "Usage: TalvoranClock [--status [--json] | --help | --version]\n";

constexpr const char* Help =
    "Shows the time of day in the world of Talvoran in a small clock window, and\n"
    "sounds its alarms. Without options the clock starts.\n"
    "\n"
    "  --status          print the game time and when each alarm comes next, and exit\n"
    "  --status --json   the same as one JSON object, for status bars and scripts\n"
    "  --help            print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "The settings are read from TalvoranClock.cfg as the clock reads them; nothing is written.\n";

// Reading the settings for a report: no window to move or colour.
class NoWindow : public ClockWindowLink {
public:
    WindowBlock ReadWindowBlock() const override { return {}; }
    void ApplyWindowBlock(const WindowBlock&) override {}
    SwitchStates ReadSwitches() const override { return {}; }
};

GameTimeSettings SettingsOf(const ClockState& state) {
    return {state.HasFlag(ClockState::SwapDayNight), state.HourAdjust, state.MinuteAdjust,
            state.CustomAlarmTime};
}

bool SwitchedOn(const ClockState& state, AlarmSlot slot) {
    switch (slot) {
    case AlarmSlot::Hourly:
        return state.HasFlag(ClockState::HourlyBell);
    case AlarmSlot::Graveyard:
        return state.HasFlag(ClockState::GraveyardAlarm);
    case AlarmSlot::Node:
        return state.HasFlag(ClockState::NodeAlarm);
    case AlarmSlot::Custom:
        return state.HasFlag(ClockState::CustomAlarm);
    }
    return false;
}

std::optional<PeriodForecast> PeriodOf(const AlarmForecast& forecast, AlarmSlot slot) {
    if (slot == AlarmSlot::Graveyard)
        return forecast.Graveyard;
    if (slot == AlarmSlot::Node)
        return forecast.Node;
    return std::nullopt;
}

// What both forms of the report say, worked out once.
struct AlarmReport {
    AlarmSlot Slot = AlarmSlot::Hourly;
    bool On = false;
    std::optional<std::int64_t> NextStart;
    std::optional<PeriodForecast> Period; // the graveyard period or the node hour
};

struct StatusReport {
    std::string GameTimeText;
    std::int32_t GameMinute = 0;
    std::vector<AlarmReport> Alarms; // in slot order
};

StatusReport ReportOf(const ClockState& state, std::int64_t now, const LocalClock& clock) {
    const AlarmForecast forecast = ForecastAlarms(now, clock, SettingsOf(state));
    StatusReport report;
    report.GameTimeText = FormatGameTime(forecast.Now.Minute, state.HasFlag(ClockState::AmPmDisplay));
    report.GameMinute = forecast.Now.Minute;
    for (AlarmSlot slot : AllAlarmSlots)
        report.Alarms.push_back(
            {slot, SwitchedOn(state, slot), forecast.Start(slot), PeriodOf(forecast, slot)});
    return report;
}

LocalTimeOfDay SystemLocalTimeOfDay(std::int64_t epochSecond) {
    const SYSTEMTIME local = LocalTimeAt(epochSecond);
    return {local.wHour, local.wMinute, local.wSecond};
}

std::string SystemLocalStamp(std::int64_t epochSecond) {
    const time_t seconds = static_cast<time_t>(epochSecond);
    tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff;
    const long magnitude = offset < 0 ? -offset : offset;
    char zone[40];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
    return std::string(text, length) + zone;
}

int Status(bool json, std::ostream& out) {
    const std::string configPath = CurrentSeams().SettingsFiles().Load;
    ClockState state;
    NoWindow window;
    LoadSettings(configPath, state, window);
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    out << (json ? StatusJson(state, now, SystemLocalTimeOfDay, SystemLocalStamp)
                 : StatusText(state, now, SystemLocalTimeOfDay));
    out.flush();
    return out ? 0 : 1;
}

} // namespace

std::string StatusText(const ClockState& state, std::int64_t now, const LocalClock& clock) {
    const StatusReport report = ReportOf(state, now, clock);
    std::ostringstream text;
    text << "Game time " << report.GameTimeText << "\n";
    for (const AlarmReport& alarm : report.Alarms) {
        std::string name = AlarmName(alarm.Slot);
        name.resize(14, ' ');
        text << name << (alarm.On ? "on   " : "off  ");
        if (alarm.NextStart)
            text << "in " << FormatTimeLeft(*alarm.NextStart - now) << ", at "
                 << FormatLocalTime(clock(*alarm.NextStart));
        else
            text << "never";
        if (alarm.Period && alarm.Period->EndsAt)
            text << "; in force for " << FormatTimeLeft(*alarm.Period->EndsAt - now);
        text << "\n";
    }
    return text.str();
}

std::string StatusJson(const ClockState& state, std::int64_t now, const LocalClock& clock,
                       const LocalStampFormatter& stamp) {
    const StatusReport report = ReportOf(state, now, clock);
    std::ostringstream json;
    json << "{\"game_time\": \"" << report.GameTimeText << "\", \"game_minute\": " << report.GameMinute
         << ", \"alarms\": [";
    for (const AlarmReport& alarm : report.Alarms) {
        if (alarm.Slot != AlarmSlot::Hourly)
            json << ", ";
        json << "{\"name\": \"" << AlarmName(alarm.Slot) << "\", \"on\": " << (alarm.On ? "true" : "false");
        if (alarm.NextStart)
            json << ", \"next_in\": " << *alarm.NextStart - now << ", \"next_at\": \""
                 << stamp(*alarm.NextStart) << "\"";
        else
            json << ", \"next_in\": null, \"next_at\": null";
        if (alarm.Period) {
            json << ", \"active\": " << (alarm.Period->InForce ? "true" : "false");
            if (alarm.Period->EndsAt)
                json << ", \"ends_in\": " << *alarm.Period->EndsAt - now;
        }
        json << "}";
    }
    json << "]}\n";
    return json.str();
}

std::optional<int> RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    if (argc <= 1)
        return std::nullopt;
    const std::vector<std::string_view> options(argv + 1, argv + argc);
    const auto only = [&options](std::initializer_list<std::string_view> wanted) {
        if (options.size() != wanted.size())
            return false;
        for (std::string_view option : wanted)
            if (std::count(options.begin(), options.end(), option) != 1)
                return false;
        return true;
    };
    if (only({"--help"})) {
        out << Usage << "\n" << Help;
        return 0;
    }
    if (only({"--version"})) {
        out << "Talvoran Clock " << TalvoranVersion << "\n";
        return 0;
    }
    if (only({"--status"}))
        return Status(false, out);
    if (only({"--status", "--json"}))
        return Status(true, out);

    for (std::string_view option : options) {
        if (option != "--status" && option != "--json" && option != "--help" && option != "--version") {
            err << "TalvoranClock: unknown option '" << option << "'\n";
            break;
        }
    }
    err << Usage << "Try 'TalvoranClock --help' for more.\n";
    return 2;
}
