#include "CommandLine.h"

#include "Countdown.h"
#include "LocalTime.h"
#include "Seams.h"
#include "SettingsFile.h"
#include "SingleInstance.h"
#include "Version.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

constexpr int RunningClockPatienceMs = 300;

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

const PeriodForecast* PeriodOf(const AlarmForecast& forecast, AlarmSlot slot) {
    if (slot == AlarmSlot::Graveyard)
        return &forecast.Graveyard;
    if (slot == AlarmSlot::Node)
        return &forecast.Node;
    return nullptr;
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
    const long offset = local.tm_gmtoff;
    const long magnitude = offset < 0 ? -offset : offset;
    // A time stamp's offset is whole minutes below 24 hours. A zone outside
    // that (TZ=UTC+99 gives -24:00, an old local mean time has seconds) is
    // written as the same moment in UTC.
    if (magnitude >= 24 * 3600 || offset % 60 != 0) {
        tm utc{};
        gmtime_r(&seconds, &utc);
        const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
        return std::string(text, length);
    }
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    char zone[40];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
    return std::string(text, length) + zone;
}

int Status(bool json, std::ostream& out) {
    const SettingsPaths paths = CurrentSeams().SettingsFiles();
    ClockState state;
    NoWindow window;
    // A clock that runs for these settings knows them as they stand now; one
    // that does not answer at once is passed over for the file.
    if (const std::optional<std::string> live =
            SingleInstance::AskRunningClock(paths.Save.value_or(paths.Load), RunningClockPatienceMs))
        ReadSettingsRecord(*live, state, window);
    else
        LoadSettings(paths.Load, state, window);
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    out << (json ? StatusJson(state, now, SystemLocalTimeOfDay, SystemLocalStamp)
                 : StatusText(state, now, SystemLocalTimeOfDay));
    out.flush();
    return out ? 0 : 1;
}

} // namespace

std::string StatusText(const ClockState& state, std::int64_t now, const LocalClock& clock) {
    const AlarmForecast forecast = ForecastAlarms(now, clock, SettingsOf(state));
    std::ostringstream text;
    text << "Game time " << FormatGameTime(forecast.Now.Minute, state.HasFlag(ClockState::AmPmDisplay))
         << "\n";
    for (AlarmSlot slot : AllAlarmSlots) {
        std::string name = AlarmName(slot);
        name.resize(14, ' ');
        text << name << (SwitchedOn(state, slot) ? "on   " : "off  ");
        if (const std::optional<std::int64_t>& start = forecast.Start(slot))
            text << "in " << FormatTimeLeft(*start - now) << ", at " << FormatLocalTime(clock(*start));
        else
            text << "never";
        if (const PeriodForecast* period = PeriodOf(forecast, slot); period && period->EndsAt)
            text << "; in force for " << FormatTimeLeft(*period->EndsAt - now);
        text << "\n";
    }
    return text.str();
}

std::string StatusJson(const ClockState& state, std::int64_t now, const LocalClock& clock,
                       const LocalStampFormatter& stamp) {
    const AlarmForecast forecast = ForecastAlarms(now, clock, SettingsOf(state));
    std::ostringstream json;
    json << "{\"game_time\": \""
         << FormatGameTime(forecast.Now.Minute, state.HasFlag(ClockState::AmPmDisplay))
         << "\", \"game_minute\": " << forecast.Now.Minute << ", \"alarms\": [";
    for (AlarmSlot slot : AllAlarmSlots) {
        if (slot != AlarmSlot::Hourly)
            json << ", ";
        json << "{\"name\": \"" << AlarmName(slot)
             << "\", \"on\": " << (SwitchedOn(state, slot) ? "true" : "false");
        if (const std::optional<std::int64_t>& start = forecast.Start(slot))
            json << ", \"next_in\": " << *start - now << ", \"next_at\": \"" << stamp(*start) << "\"";
        else
            json << ", \"next_in\": null, \"next_at\": null";
        if (const PeriodForecast* period = PeriodOf(forecast, slot)) {
            json << ", \"active\": " << (period->InForce ? "true" : "false");
            if (period->EndsAt)
                json << ", \"ends_in\": " << *period->EndsAt - now;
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
