/*
 * Turns the program's arguments into text on a stream and an exit status. RunCommandLine matches
 * the options against the accepted sets, answers help and version itself, and hands a status
 * request to Status; whatever is left is refused with a reason from WhatIsWrong. Status takes the
 * settings from a running clock or from the file, fixes one moment as now, and has StatusText or
 * StatusJson write the report. Both build on ReportOf, so the two forms rest on the same forecast
 * and differ only in layout. They get the local clock and the stamp formatter as arguments and
 * read no system time themselves.
 */
#include "CommandLine.h"

#include "ClockSynchronization.h"
#include "Countdown.h"
#include "GameClock.h"
#include "LocalTime.h"
#include "Seams.h"
#include "SettingsFile.h"
#include "SingleInstance.h"
#include "Version.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// AskRunningClock applies this limit to connecting and then afresh to waiting for the answer, so
// the two together can take about twice as long.
constexpr int RunningClockPatienceMs = 300;

std::string Usage(const std::string& program) {
    return "Usage: " + program + " [--status [--json] | --help | --version]\n";
}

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

// The name the program was started as, so that the usage shows the command
// the user typed ("talvoran-clock" when installed, "TalvoranClock" in a build).
std::string ProgramName(const char* argv0) {
    const std::string_view path = argv0 ? argv0 : "";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole string.
    // "/usr/bin/talvoran-clock" gives "talvoran-clock"; a path that is empty or ends in a slash
    // leaves nothing, and the fixed name steps in.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.empty() ? "TalvoranClock" : std::string(name);
}

// Why a command line that asks for neither the clock nor a known report is
// refused: the first of an unknown option, an option given more than once, an
// option that takes no other, or --json alone.
std::string WhatIsWrong(const std::vector<std::string_view>& options) {
    // The order matters: when several options are repeated, the one listed first here is reported.
    constexpr std::string_view Known[] = {"--status", "--json", "--help", "--version"};
    for (std::string_view option : options)
        if (std::find(std::begin(Known), std::end(Known), option) == std::end(Known))
            return "unknown option '" + std::string(option) + "'";
    for (std::string_view option : Known) {
        const auto times = std::count(options.begin(), options.end(), option);
        if (times == 2)
            return std::string(option) + " given twice";
        if (times > 2)
            return std::string(option) + " given " + std::to_string(times) + " times";
    }
    // From here each option is known and occurs at most once. "--version --help" is answered with
    // "--help takes no other option", as --help is tried first.
    for (std::string_view alone : {"--help", "--version"})
        if (std::count(options.begin(), options.end(), alone) == 1)
            return std::string(alone) + " takes no other option";
    // RunCommandLine has already accepted --status with and without --json, so --json alone is the
    // only combination that gets this far.
    return "--json goes with --status";
}

// Reading the settings for a report: no window to move or colour.
class NoWindow : public ClockWindowLink {
public:
    WindowBlock ReadWindowBlock() const override { return {}; }
    void ApplyWindowBlock(const WindowBlock&) override {}
    SwitchStates ReadSwitches() const override { return {}; }
};

// The values are given by position: their order must stay that of GameTimeSettings.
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
    // Reached only by a value that is none of the slots above; a new slot needs its own case or it
    // is reported as off.
    return false;
}

// A slot without a period yields none, which makes StatusJson leave out "active" and "ends_in" for
// it.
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
    // In epoch seconds, like now; none is written as "never" in the text and as null in the JSON.
    std::optional<std::int64_t> NextStart;
    std::optional<PeriodForecast> Period; // the graveyard period or the node hour
};

struct StatusReport {
    std::string GameTimeText;
    std::int32_t GameMinute = 0;
    std::vector<AlarmReport> Alarms; // in slot order
};

// The on/off switches are not part of what SettingsOf passes to the forecast, so an alarm that is
// switched off still gets its next start.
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
    const long offset = local.tm_gmtoff;
    // The sign is split off before dividing, since -1800 / 3600 is 0 and would lose it. An offset
    // of -12600 gives magnitude 12600, hours 3 and minutes 210 % 60 = 30, so "-03:30".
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

// A status bar runs the report every few seconds: a time service that is
// slow to answer is left out rather than waited for.
constexpr std::chrono::milliseconds TimeServiceWait{250};

int Status(bool json, std::ostream& out) {
    // A running clock is looked up by the save path if there is one, otherwise by the load path;
    // the fallback always reads the load path.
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
    // Taken after the settings are in, because asking a running clock may have used up its
    // patience. The forecast and every time left are reckoned from this one value.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const std::optional<bool> synchronized = ClockSynchronizedNow(TimeServiceWait);
    out << (json ? StatusJson(state, now, SystemLocalTimeOfDay, SystemLocalStamp, synchronized)
                 : StatusText(state, now, SystemLocalTimeOfDay, synchronized));
    // Flushed before the stream is tested, so that a write error still hidden in the buffer, as on
    // a full disk, turns into exit status 1.
    out.flush();
    return out ? 0 : 1;
}

} // namespace

std::string StatusText(const ClockState& state, std::int64_t now, const LocalClock& clock,
                       std::optional<bool> clockSynchronized) {
    const StatusReport report = ReportOf(state, now, clock);
    std::ostringstream text;
    text << "Game time " << report.GameTimeText << "\n";
    for (const AlarmReport& alarm : report.Alarms) {
        std::string name = AlarmName(alarm.Slot);
        // Pads the name to a 14-character column; a longer name would be cut. The two switch words
        // below are both five characters wide for the same reason.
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
    if (const std::string note = ClockSynchronizationNote(clockSynchronized); !note.empty())
        text << note << "\n";
    return text.str();
}

// Strings are put between the quotes unescaped, so alarm names, the game time and what stamp
// returns must contain no quote or backslash.
std::string StatusJson(const ClockState& state, std::int64_t now, const LocalClock& clock,
                       const LocalStampFormatter& stamp, std::optional<bool> clockSynchronized) {
    const StatusReport report = ReportOf(state, now, clock);
    std::ostringstream json;
    json << "{\"game_time\": \"" << report.GameTimeText << "\", \"game_minute\": " << report.GameMinute
         << ", \"alarms\": [";
    for (const AlarmReport& alarm : report.Alarms) {
        // The comma is left out for the hourly alarm only, which relies on that slot coming first
        // in AllAlarmSlots.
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
            // Unlike "next_in", this key is left out rather than set to null when there is no end.
            if (alarm.Period->EndsAt)
                json << ", \"ends_in\": " << *alarm.Period->EndsAt - now;
        }
        json << "}";
    }
    json << "]";
    // Left out when the system does not say, so a script can tell unknown from false.
    if (clockSynchronized)
        json << ", \"clock_synchronized\": " << (*clockSynchronized ? "true" : "false");
    json << "}\n";
    return json.str();
}

std::optional<int> RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // Also covers an argc of 0, where there is no program name and argv + 1 would lie past the
    // end.
    if (argc <= 1)
        return std::nullopt;
    const std::vector<std::string_view> options(argv + 1, argv + argc);
    // Equal size plus each wanted option exactly once means the same set in any order: "--json
    // --status" passes, while "--status --status" has the right size but fails on a count of 2.
    const auto only = [&options](std::initializer_list<std::string_view> wanted) {
        if (options.size() != wanted.size())
            return false;
        for (std::string_view option : wanted)
            if (std::count(options.begin(), options.end(), option) != 1)
                return false;
        return true;
    };
    const std::string program = ProgramName(argv[0]);
    if (only({"--help"})) {
        out << Usage(program) << "\n" << Help;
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

    err << program << ": " << WhatIsWrong(options) << "\n"
        << Usage(program) << "Try '" << program << " --help' for more.\n";
    // Kept apart from the 1 that Status returns when its output could not be written.
    return 2;
}
