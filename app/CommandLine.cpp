#include "CommandLine.h"

#include "Translation.h"

#include "AlarmList.h"
#include "ClockAnswers.h"
#include "ClockPreferences.h"
#include "ClockSynchronization.h"
#include "Countdown.h"
#include "GameClock.h"
#include "LocalClock.h"
#include "LocalTime.h"
#include "OwnAlarmTick.h"
#include "OwnAlarmsFile.h"
#include "OwnAlarmsLine.h"
#include "PrintableText.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "SingleInstance.h"
#include "Translation.h"
#include "Version.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// AskRunningClock applies this limit to connecting and then afresh to waiting for the answer, so
// the two together can take about twice as long.
constexpr int RunningClockPatienceMs = 300;

// The file name that stands for standard input or output; a file of that
// name is reached as "./-".
const std::string StandardStream = "-";

// No alarms file the clock reads is larger: neither is what it imports.
constexpr std::size_t LargestImportBytes = 16 * 1024 * 1024;

std::string Usage(const std::string& program) {
    return FillIn(translate("CommandLine", "Usage: %1"), {program}) +
           " [--status [--json] | --import-alarms FILE|- | --export-alarms [--text] FILE|- |\n"
           "       --click-through=on|off | --help | --version]\n";
}

constexpr const char* Help = QT_TRANSLATE_NOOP(
    "CommandLine", "Shows the time of day in the world of Talvoran in a small clock window, and\n"
                   "sounds its alarms. Without options the clock starts.\n"
                   "\n"
                   "  --status          print the game time and when each alarm comes next, and exit\n"
                   "  --status --json   the same as one JSON object, for status bars and scripts\n"
                   "  --import-alarms FILE  add the alarms of FILE to your own alarms (a running\n"
                   "                    clock takes them over at once); nothing is deleted\n"
                   "  --import-alarms - the same from standard input: the JSON of an exported\n"
                   "                    list, or a line of alarms copied from a chat\n"
                   "  --export-alarms FILE  write your own alarms to FILE, to share them\n"
                   "  --export-alarms - write them to standard output\n"
                   "  --export-alarms --text [FILE|-]  write them as one line of text to paste\n"
                   "                    into a chat (to standard output without FILE)\n"
                   "  --click-through=off   let the clock take clicks again (=on: let them pass\n"
                   "                    to the window below); a running clock switches at once,\n"
                   "                    else the clock starts so next time\n"
                   "  --help            print this help and exit\n"
                   "  --version         print the version and exit\n"
                   "\n"
                   "The settings are read from TalvoranClock.cfg as the clock reads them, your own\n"
                   "alarms from TalvoranClock-alarms.json beside it; only --import-alarms and\n"
                   "--click-through (TalvoranClock.ini, when no clock runs) change a file of the\n"
                   "clock's. A file named \"-\" is reached as ./-.\n");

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
    for (std::string_view command : {"--import-alarms", "--export-alarms"})
        if (std::count(options.begin(), options.end(), command) > 0)
            return std::string(command) + " takes one file and no other option";
    for (std::string_view option : options)
        if (option.substr(0, 15) == "--click-through")
            return "--click-through takes =on or =off and no other option";
    constexpr std::string_view Known[] = {"--status", "--json", "--help", "--version"};
    for (std::string_view option : options)
        if (std::find(std::begin(Known), std::end(Known), option) == std::end(Known))
            return FillIn(translate("CommandLine", "unknown option '%1'"), {std::string(option)});
    for (std::string_view option : Known) {
        const auto times = std::count(options.begin(), options.end(), option);
        if (times == 2)
            return std::string(option) + " given twice";
        if (times > 2)
            return std::string(option) + " given " + std::to_string(times) + " times";
    }
    for (std::string_view alone : {"--help", "--version"})
        if (std::count(options.begin(), options.end(), alone) == 1)
            return std::string(alone) + " takes no other option";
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

// One alarm of the report: its entry in the list of alarms, and what only
// the report shows of it.
struct StatusRow {
    const ListedAlarm* Entry = nullptr;
    // A game alarm: the graveyard period or the node hour.
    std::optional<PeriodForecast> Period;
    // An own alarm: the alarm itself (its own switch, group, repeat and
    // time) and its group, none without one.
    const OwnAlarm* Own = nullptr;
    const OwnAlarmGroup* Group = nullptr;
};

// What both forms of the report say, worked out once. Its rows point into
// its list: it is never copied.
struct StatusReport {
    std::string GameTimeText;
    std::int32_t GameMinute = 0;
    AlarmList List;
    std::vector<StatusRow> Rows; // in the list's order

    StatusReport() = default;
    StatusReport(StatusReport&&) = default;
    StatusReport(const StatusReport&) = delete;
    StatusReport& operator=(const StatusReport&) = delete;
};

StatusReport ReportOf(const ClockState& state, std::int64_t now, const LocalClock& clock,
                      const OwnAlarmList* ownAlarms) {
    std::array<bool, 4> switchedOn{};
    for (AlarmSlot slot : AllAlarmSlots)
        switchedOn[static_cast<std::size_t>(slot)] = SwitchedOn(state, slot);
    StatusReport report;
    // Reminder leads and speech are not reported: the choices stay unset.
    report.List = AlarmListAt(now, clock, SettingsOf(state), state, switchedOn, {}, ownAlarms);
    const AlarmForecast& forecast = report.List.Forecast;
    report.GameTimeText = FormatGameTime(forecast.Now.Minute, state.HasFlag(ClockState::AmPmDisplay));
    report.GameMinute = forecast.Now.Minute;
    const std::optional<OwnGroupIndex> groups =
        ownAlarms ? std::optional<OwnGroupIndex>(*ownAlarms) : std::nullopt;
    report.Rows.reserve(report.List.Alarms.size());
    // The own alarms follow the four in the list's order: an entry's alarm
    // is the one at its place, found without a search.
    for (std::size_t at = 0; at < report.List.Alarms.size(); ++at) {
        const ListedAlarm& entry = report.List.Alarms[at];
        StatusRow row;
        row.Entry = &entry;
        if (entry.IsGame()) {
            row.Period = PeriodOf(forecast, entry.Slot());
        } else {
            row.Own = &ownAlarms->Alarms[at - AllAlarmSlots.size()];
            row.Group = row.Own->Group.empty() ? nullptr : groups->Find(row.Own->Group);
        }
        report.Rows.push_back(row);
    }
    return report;
}

// The own alarms for a report: the file as the running clock keeps it (it
// writes each change at once). A file that cannot be read gives none here;
// the clock itself sets it aside and says so.
std::optional<OwnAlarmList> OwnAlarmsForReport(const SettingsPaths& paths) {
    const std::string path = OwnAlarmsPathBeside(paths.Save.value_or(paths.Load));
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return OwnAlarmList{};
    return ReadOwnAlarmsImport(path).List;
}

void WriteStatusText(std::ostream& text, const StatusReport& report, std::int64_t now,
                     const LocalClock& clock, std::optional<bool> clockSynchronized) {
    text << FillIn(translate("CommandLine", "Game time %1"), {report.GameTimeText}) << "\n";
    const auto when = [&](const std::optional<std::int64_t>& start) {
        if (!start)
            return translate("CommandLine", "never");
        return FillIn(translate("CommandLine", "in %1, at %2"),
                      {FormatTimeLeft(*start - now), FormatLocalTime(clock(*start))});
    };
    // The four in their order, then the own alarms soonest first (those that
    // never come last), as the alarms panel lists them; a tie keeps the
    // list's order.
    std::vector<const StatusRow*> rows;
    rows.reserve(report.Rows.size());
    for (const StatusRow& row : report.Rows)
        rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const StatusRow* a, const StatusRow* b) {
        if (a->Entry->IsGame() || b->Entry->IsGame())
            return a->Entry->IsGame() && !b->Entry->IsGame();
        const std::optional<std::int64_t>& first = a->Entry->NextStart;
        const std::optional<std::int64_t>& second = b->Entry->NextStart;
        return first && (!second || *first < *second);
    });
    // Name, state and next start in columns. A name from a shared list is
    // printed so that it can neither steer the terminal nor start a line of
    // its own, and padded by the columns it takes.
    struct Line {
        std::string Name;
        std::string State;
        std::string When;
    };
    std::vector<Line> lines;
    lines.reserve(rows.size());
    std::size_t nameWidth = 0;
    std::size_t stateWidth = 0;
    for (const StatusRow* row : rows) {
        const ListedAlarm& alarm = *row->Entry;
        Line line;
        line.When = when(alarm.NextStart);
        if (alarm.IsGame()) {
            line.Name = std::string(alarm.Name);
            line.State = alarm.On ? translate("CommandLine", "on") : translate("CommandLine", "off");
            if (row->Period && row->Period->EndsAt)
                line.When += FillIn(translate("CommandLine", "; in force for %1"),
                                    {FormatTimeLeft(*row->Period->EndsAt - now)});
        } else {
            line.Name = PrintableText(alarm.Name, QuotedNameLength);
            if (!row->Own->On)
                line.State = translate("CommandLine", "off");
            else if (row->Group && !row->Group->On)
                line.State = FillIn(translate("CommandLine", "off (group %1 is off)"),
                                    {PrintableText(row->Own->Group, QuotedNameLength)});
            else
                line.State = translate("CommandLine", "on");
        }
        nameWidth = std::max(nameWidth, DisplayWidth(line.Name));
        stateWidth = std::max(stateWidth, DisplayWidth(line.State));
        lines.push_back(std::move(line));
    }
    const auto padded = [](const std::string& cell, std::size_t width) {
        return cell + std::string(width - DisplayWidth(cell), ' ');
    };
    for (const Line& line : lines)
        text << padded(line.Name, nameWidth + 1) << padded(line.State, stateWidth + 2) << line.When << "\n";
    if (const std::string note = ClockSynchronizationNote(clockSynchronized); !note.empty())
        text << note << "\n";
}

void WriteStatusJson(std::ostream& out, const StatusReport& report, std::int64_t now,
                     const LocalStampFormatter& stamp, std::optional<bool> clockSynchronized) {
    // A JSON object keeps its keys sorted: each is inserted in that order, so
    // that every insertion lands at the end, and by a Latin-1 key, so that no
    // key is made as a QString first. A list of a thousand alarms is written
    // for every call of a status bar.
    const auto key = [](const char* name) { return QLatin1String(name); };
    // Alarms share their next starts: a day holds some 1,500 of them.
    std::unordered_map<std::int64_t, QJsonValue> stamps;
    const auto nextAt = [&](const std::optional<std::int64_t>& start) {
        if (!start)
            return QJsonValue();
        const auto [found, made] = stamps.try_emplace(*start);
        if (made)
            found->second = QString::fromStdString(stamp(*start));
        return found->second;
    };
    const auto nextIn = [&](const std::optional<std::int64_t>& start) {
        return start ? QJsonValue(static_cast<qint64>(*start - now)) : QJsonValue();
    };
    // The report is written out one alarm at a time: a document holding
    // every alarm's object took many times the list's own memory.
    bool first = true;
    const auto append = [&](const QJsonObject& object) {
        if (!first)
            out << ',';
        first = false;
        const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
        out.write(json.constData(), json.size());
    };
    out << "{\"alarms\":[";
    const QJsonValue game = QLatin1String("game");
    const QJsonValue own = QLatin1String("own");
    const QJsonValue daily = QLatin1String("daily");
    const QJsonValue hourly = QLatin1String("hourly");
    // One object serves every alarm: its keys stay, their values are
    // replaced, and a key that a row has not is taken out.
    QJsonObject object;
    const auto insertOrRemove = [&](const char* name, bool present, const QJsonValue& value) {
        if (present)
            object.insert(key(name), value);
        else
            object.remove(key(name));
    };
    for (const StatusRow& row : report.Rows) {
        const ListedAlarm& alarm = *row.Entry;
        const OwnAlarm* ownAlarm = row.Own;
        insertOrRemove("active", row.Period.has_value(), row.Period && row.Period->InForce);
        // Whether it goes off when its time comes: it and its group are on.
        insertOrRemove("armed", ownAlarm != nullptr, alarm.On);
        insertOrRemove("ends_in", row.Period && row.Period->EndsAt.has_value(),
                       row.Period && row.Period->EndsAt ? static_cast<qint64>(*row.Period->EndsAt - now) : 0);
        insertOrRemove("group", ownAlarm != nullptr,
                       ownAlarm && !ownAlarm->Group.empty() ? QString::fromStdString(ownAlarm->Group)
                                                            : QJsonValue());
        insertOrRemove("group_on", row.Group != nullptr, row.Group && row.Group->On);
        object.insert(key("kind"), ownAlarm ? own : game);
        object.insert(key("name"),
                      QString::fromUtf8(alarm.Name.data(), static_cast<qsizetype>(alarm.Name.size())));
        object.insert(key("next_at"), nextAt(alarm.NextStart));
        object.insert(key("next_in"), nextIn(alarm.NextStart));
        object.insert(key("on"), ownAlarm ? ownAlarm->On : alarm.On);
        insertOrRemove("repeat", ownAlarm != nullptr,
                       ownAlarm && ownAlarm->Repeat == OwnRepeat::Hourly ? hourly : daily);
        insertOrRemove("time", ownAlarm != nullptr,
                       ownAlarm ? QString::fromStdString(OwnAlarmTimeText(*ownAlarm)) : QString());
        append(object);
    }
    out << ']';
    // The keys after "alarms", as the document writes them: its own braces
    // left out.
    QJsonObject rest;
    if (clockSynchronized)
        rest.insert(key("clock_synchronized"), *clockSynchronized);
    rest.insert(key("game_minute"), report.GameMinute);
    rest.insert(key("game_time"), QString::fromStdString(report.GameTimeText));
    const QByteArray tail = QJsonDocument(rest).toJson(QJsonDocument::Compact);
    out << ',';
    out.write(tail.constData() + 1, tail.size() - 1);
    out << '\n';
}

// A status bar runs the report every few seconds: a time service that is
// slow to answer is left out rather than waited for.
constexpr std::chrono::milliseconds TimeServiceWait{250};

int Status(bool json, std::ostream& out) {
    const SettingsPaths paths = ClockSettingsFiles();
    ClockState state;
    NoWindow window;
    // A clock that runs for these settings knows them as they stand now; one
    // that does not answer at once is passed over for the file.
    const std::optional<std::string> live =
        SingleInstance::AskRunningClock(paths.Save.value_or(paths.Load), RunningClockPatienceMs);
    if (!live || !ReadLiveStatusJson(*live, state))
        LoadSettings(paths.Load, state, window);
    const std::optional<OwnAlarmList> ownAlarms = OwnAlarmsForReport(paths);
    const OwnAlarmList* own = ownAlarms ? &*ownAlarms : nullptr;
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const std::optional<bool> synchronized = ClockSynchronizedNow(TimeServiceWait);
    // Written as it is made: the report of a long list is never held whole.
    const StatusReport report = ReportOf(state, now, LocalTimeOfDayAt, own);
    if (json)
        WriteStatusJson(out, report, now, LocalStampAt, synchronized);
    else
        WriteStatusText(out, report, now, LocalTimeOfDayAt, synchronized);
    out.flush();
    return out ? 0 : 1;
}

// How long an import waits for a running clock, or for another import, to
// let it through.
constexpr int ImportPatienceMs = 5000;
constexpr int ImportRetryMs = 50;

std::string SettingsKey(const SettingsPaths& paths) {
    return paths.Save.value_or(paths.Load);
}

// Standard input, read whole; an error when it holds more than an alarms
// file may.
std::optional<std::string> ReadAll(std::istream& in, std::string& error) {
    std::string bytes;
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > LargestImportBytes) {
            error = translate("CommandLine", "it holds more than an alarms file may");
            return std::nullopt;
        }
    }
    if (in.bad()) {
        error = translate("CommandLine", "it could not be read");
        return std::nullopt;
    }
    return bytes;
}

// The alarms to import and the JSON text to hand a running clock: a file's
// JSON as it was read, or the list of a line (or of standard input) as
// this machine has its sounds.
ParsedOwnAlarms ReadImport(const std::string& file, std::istream& in, std::string& alarms) {
    std::string bytes;
    ParsedOwnAlarms parsed;
    if (file == StandardStream) {
        std::string error;
        const std::optional<std::string> read = ReadAll(in, error);
        if (!read)
            return {std::nullopt, error};
        bytes = *read;
    } else {
        parsed = ReadOwnAlarmsImport(file, bytes);
        if (!IsOwnAlarmsLine(bytes)) {
            alarms = std::move(bytes);
            return parsed;
        }
    }
    parsed = ParsePastedOwnAlarms(bytes, HomeFolder()).Parsed;
    if (parsed.List)
        alarms = OwnAlarmsJson(*parsed.List);
    return parsed;
}

int ImportAlarms(const std::string& program, const std::string& file, std::istream& in, std::ostream& out,
                 std::ostream& err) {
    // Checked here first: a file that is refused changes nothing anywhere.
    // A running clock gets the bytes checked, not the file's name: it never
    // opens a path a caller named, and the name need not survive the way.
    std::string alarms;
    const ParsedOwnAlarms parsed = ReadImport(file, in, alarms);
    if (!parsed.List) {
        const std::string source =
            file == StandardStream ? translate("CommandLine", "standard input") : PrintableText(file);
        err << program << ": "
            << FillIn(translate("CommandLine", "%1 is not imported: %2"), {source, parsed.Error}) << "\n";
        return 1;
    }
    const SettingsPaths paths = ClockSettingsFiles();
    const std::string alarmsPath = OwnAlarmsPathBeside(SettingsKey(paths));
    std::chrono::steady_clock::time_point giveUp =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ImportPatienceMs);
    while (std::chrono::steady_clock::now() < giveUp) {
        // No clock runs: the command writes the file, keeping any clock from
        // starting meanwhile.
        int status = 1;
        const bool done = SingleInstance::WhileNoClockRuns(SettingsKey(paths), [&] {
            LoadedOwnAlarms loaded = LoadOwnAlarmsFile(alarmsPath);
            if (!loaded.Writable) {
                err << program << ": " << loaded.Notice << "\n";
                return;
            }
            const OwnAlarmsMerge merge = MergeOwnAlarms(loaded.List, *parsed.List);
            if (merge.AlarmsAdded > 0 || merge.GroupsAdded > 0)
                if (const std::string error = WriteOwnAlarmsFile(alarmsPath, loaded.List); !error.empty()) {
                    err << program << ": "
                        << FillIn(translate("CommandLine", "nothing is imported: could not write %1 (%2); "
                                                           "the file is left as it was"),
                                  {alarmsPath, error})
                        << "\n";
                    return;
                }
            out << DescribeMerge(merge) << "\n";
            status = 0;
        });
        if (done)
            return status;
        // A clock runs: it imports, so that it alone writes its file. It is
        // waited for while it works on them, however long a large list takes.
        const SingleInstance::ImportAnswer answer =
            SingleInstance::HandAlarmsToRunningClock(SettingsKey(paths), alarms, ImportPatienceMs);
        if (answer.Outcome == SingleInstance::Handover::Answered) {
            if (ImportSucceeded(*answer.Reply)) {
                out << ImportReplyMessage(*answer.Reply) << "\n";
                return 0;
            }
            // The clock quotes the file's path as it was given.
            err << program << ": " << PrintableText(ImportReplyMessage(*answer.Reply)) << "\n";
            return 1;
        }
        if (answer.Outcome == SingleInstance::Handover::Unanswered) {
            err << program << ": "
                << translate("CommandLine", "the running clock stopped before it answered; its list shows "
                                            "whether the alarms were added")
                << "\n";
            return 1;
        }
        // None took them: nothing is imported, and they may be tried again.
        QThread::msleep(ImportRetryMs);
    }
    err << program << ": "
        << translate("CommandLine", "the running clock did not answer; nothing is imported") << "\n";
    return 1;
}

int ExportAlarms(const std::string& program, const std::string& file, bool asLine, std::ostream& out,
                 std::ostream& err) {
    const SettingsPaths paths = ClockSettingsFiles();
    const std::string alarmsPath = OwnAlarmsPathBeside(SettingsKey(paths));
    OwnAlarmList list;
    if (QFileInfo::exists(QString::fromStdString(alarmsPath))) {
        ParsedOwnAlarms parsed = ReadOwnAlarmsImport(alarmsPath);
        if (!parsed.List) {
            err << program << ": "
                << FillIn(translate("CommandLine", "%1 cannot be read: %2"), {alarmsPath, parsed.Error})
                << "\n";
            return 1;
        }
        list = std::move(*parsed.List);
    }
    // Standard output holds the list alone, for the command it is piped to.
    if (file == StandardStream) {
        out << (asLine ? OwnAlarmsLine(list, HomeFolder()) + "\n" : OwnAlarmsJson(list));
        out.flush();
        if (!out) {
            err << program << ": "
                << translate("CommandLine", "nothing is exported: standard output could not be written")
                << "\n";
            return 1;
        }
        return 0;
    }
    // The name's bytes as they were typed: no round trip through text.
    const std::string error = asLine ? WriteWholeFile(file, OwnAlarmsLine(list, HomeFolder()) + "\n")
                                     : WriteOwnAlarmsFile(file, list);
    if (!error.empty()) {
        err << program << ": "
            << FillIn(translate("CommandLine", "nothing is exported: could not write %1 (%2)"),
                      {PrintableText(file), error})
            << "\n";
        return 1;
    }
    const std::size_t exported = list.Alarms.size();
    out << FillIn(translate("CommandLine", "%n alarm(s) exported to %1", nullptr, exported),
                  {PrintableText(file)})
        << "\n";
    return 0;
}

constexpr std::string_view ClickThroughOption = "--click-through";

int SetClickThrough(const std::string& program, bool on, std::ostream& out, std::ostream& err) {
    const SettingsPaths paths = ClockSettingsFiles();
    const std::string state = on ? translate("CommandLine", "on") : translate("CommandLine", "off");
    std::chrono::steady_clock::time_point giveUp =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(ImportPatienceMs);
    while (std::chrono::steady_clock::now() < giveUp) {
        // No clock runs: the next one starts with it, and none starts meanwhile.
        int status = 1;
        const bool done = SingleInstance::WhileNoClockRuns(SettingsKey(paths), [&] {
            const std::string path = PreferencesPathBeside(SettingsKey(paths));
            if (const std::string why = SaveClickThrough(path, on); !why.empty()) {
                err << program << ": " << why << "\n";
                return;
            }
            out << FillIn(translate("CommandLine", "No clock is running: click-through is %1 when it starts"),
                          {state})
                << "\n";
            status = 0;
        });
        if (done)
            return status;
        if (const std::optional<bool> now = SingleInstance::SetClickThroughOfRunningClock(
                SettingsKey(paths), on, RunningClockPatienceMs)) {
            if (*now != on) {
                err << program << ": "
                    << (*now ? translate("CommandLine", "the running clock kept click-through on")
                             : translate("CommandLine", "the running clock kept click-through off"))
                    << "\n";
                return 1;
            }
            out << FillIn(translate("CommandLine", "Click-through is %1 in the running clock"), {state})
                << "\n";
            return 0;
        }
        // The clock is starting or ending: it is asked again.
        QThread::msleep(ImportRetryMs);
    }
    err << program << ": "
        << translate("CommandLine", "the running clock did not answer; click-through is unchanged") << "\n";
    return 1;
}

} // namespace

std::string StatusText(const ClockState& state, std::int64_t now, const LocalClock& clock,
                       std::optional<bool> clockSynchronized, const OwnAlarmList* ownAlarms) {
    std::ostringstream text;
    WriteStatusText(text, ReportOf(state, now, clock, ownAlarms), now, clock, clockSynchronized);
    return text.str();
}

std::string StatusJson(const ClockState& state, std::int64_t now, const LocalClock& clock,
                       const LocalStampFormatter& stamp, std::optional<bool> clockSynchronized,
                       const OwnAlarmList* ownAlarms) {
    std::ostringstream text;
    WriteStatusJson(text, ReportOf(state, now, clock, ownAlarms), now, stamp, clockSynchronized);
    return text.str();
}

std::optional<int> RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    return RunCommandLine(argc, argv, std::cin, out, err);
}

std::optional<int> RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                                  std::ostream& err) {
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
    const std::string program = ProgramName(argv[0]);
    if (only({"--help"})) {
        out << Usage(program) << "\n" << translate("CommandLine", Help);
        return 0;
    }
    if (only({"--version"})) {
        out << "Talvoran Clock " << TalvoranVersion << "\n";
        return 0;
    }
    if (only({"--status"}))
        return Status(false, out);
    if (only({"--status", "--json"})) {
        // For scripts: the same bytes in every language.
        const UntranslatedTexts english;
        return Status(true, out);
    }
    if (options.front().substr(0, ClickThroughOption.size()) == ClickThroughOption) {
        const std::string_view wanted = options.front();
        const bool known = wanted == "--click-through=on" || wanted == "--click-through=off";
        if (options.size() != 1 || !known) {
            err << program << ": "
                << FillIn(translate("CommandLine", "%1 takes =on or =off and no other option"),
                          {std::string(ClickThroughOption)})
                << "\n"
                << Usage(program) << FillIn(translate("CommandLine", "Try '%1 --help' for more."), {program})
                << "\n";
            return 2;
        }
        return SetClickThrough(program, wanted == "--click-through=on", out, err);
    }
    for (std::string_view command : {"--import-alarms", "--export-alarms"})
        if (options.front() == command) {
            // "--export-alarms --text" alone writes the line to standard output.
            const bool asLine = command == "--export-alarms" && options.size() > 1 && options[1] == "--text";
            const std::size_t fileAt = asLine ? 2 : 1;
            const bool fileGiven = options.size() == fileAt + 1 && !options[fileAt].empty();
            if (!fileGiven && !(asLine && options.size() == fileAt)) {
                err << program << ": "
                    << FillIn(command == "--import-alarms"
                                  ? translate(
                                        "CommandLine",
                                        "%1 takes one file (or - for the standard input) and no other option")
                                  : translate("CommandLine",
                                              "%1 takes one file (or - for the standard output) and "
                                              "no other option but --text"),
                              {std::string(command)})
                    << "\n"
                    << Usage(program)
                    << FillIn(translate("CommandLine", "Try '%1 --help' for more."), {program}) << "\n";
                return 2;
            }
            const std::string file = fileGiven ? std::string(options[fileAt]) : StandardStream;
            return command == "--import-alarms" ? ImportAlarms(program, file, in, out, err)
                                                : ExportAlarms(program, file, asLine, out, err);
        }

    err << program << ": " << WhatIsWrong(options) << "\n"
        << Usage(program) << FillIn(translate("CommandLine", "Try '%1 --help' for more."), {program}) << "\n";
    return 2;
}
