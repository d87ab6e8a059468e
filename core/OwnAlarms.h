#pragma once

// The player's own alarms: named game times, each repeating every game day or
// every game hour, kept in groups that switch on and off together. They go off
// by the same rules as the four built-in alarms: once per occurrence, at the
// first tick inside their game minute, never caught up after a jump over it.

#include "NextOccurrence.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

enum class OwnRepeat { Daily, Hourly };

struct OwnAlarm {
    std::string Name;        // UTF-8, 1 to MaxOwnAlarmNameLength characters
    std::int32_t Hour = 0;   // game hour 0..23; an hourly alarm ignores it
    std::int32_t Minute = 0; // game minute 0..59
    OwnRepeat Repeat = OwnRepeat::Daily;
    bool Once = false;            // switches itself off once it has gone off
    std::string Sound;            // a wave file's path; empty = the desktop's alert sound
    std::int32_t LeadSeconds = 0; // reminder lead in real seconds; 0 = none
    bool On = true;
    std::string Group; // empty = no group
    // Says its name instead of playing the sound, and its reminders the name
    // and the time left; the sound stays the one heard when speech fails.
    bool Speak = false;
    // The keys of its file entry that this version does not know, as a JSON
    // object's text ("{}" or empty when none), written back unchanged.
    std::string UnknownKeys;
    // Identifies the alarm for the life of the program (latches, reminders,
    // a panel's selection); never saved. 0 until a store gives it one.
    std::uint64_t Id = 0;
};

struct OwnAlarmGroup {
    std::string Name;
    bool On = true;
    std::string UnknownKeys;
};

// The whole list, in the order the player keeps it.
struct OwnAlarmList {
    std::vector<OwnAlarmGroup> Groups;
    std::vector<OwnAlarm> Alarms;
    std::string UnknownKeys; // of the file's top-level object
};

constexpr std::size_t MaxOwnAlarmNameLength = 60;

// Characters (code points) of a UTF-8 text; none when it is not valid UTF-8.
std::optional<std::size_t> CharacterCount(const std::string& utf8);

// Valid UTF-8, not blank, at most MaxOwnAlarmNameLength characters.
bool IsValidOwnAlarmName(const std::string& name);
bool IsValidGameTimeOfDay(std::int32_t hour, std::int32_t minute);
// A lead must stay below the alarm's period so that each reminder belongs to
// one occurrence: 5 real minutes for an hourly alarm, 2 hours for a daily one.
std::int32_t OwnReminderLeadLimit(OwnRepeat repeat);
bool IsValidOwnReminderLead(OwnRepeat repeat, std::int32_t seconds);

// What is wrong with an alarm, in words for the player; none when nothing is.
std::optional<std::string> OwnAlarmProblem(const OwnAlarm& alarm);

// The game minute of day an alarm names (for an hourly one, its minute in
// the hour 0), and its time as the file writes it ("6:30").
std::int32_t OwnAlarmMinuteOfDay(const OwnAlarm& alarm);
std::string OwnAlarmTimeText(const OwnAlarm& alarm);
// Reads "6:30" / "06:30" / "23:59" into hour and minute; false when it is not
// such a time.
bool ParseOwnAlarmTime(const std::string& text, std::int32_t& hour, std::int32_t& minute);

// The group of that name, or none.
const OwnAlarmGroup* FindOwnGroup(const OwnAlarmList& list, const std::string& name);

// Whether the alarm can go off: it is on and its group (if it names one that
// exists) is on.
bool IsArmed(const OwnAlarmList& list, const OwnAlarm& alarm);

// The groups of a list by name, so that a long list of groups costs one
// look-up per alarm rather than a walk through all of them. It refers to the
// list's groups: the list must stay as it is while the index is used.
class OwnGroupIndex {
public:
    explicit OwnGroupIndex(const OwnAlarmList& list);
    // As FindOwnGroup and IsArmed.
    const OwnAlarmGroup* Find(const std::string& name) const;
    bool IsArmed(const OwnAlarm& alarm) const;

private:
    std::unordered_map<std::string_view, const OwnAlarmGroup*> byName_;
};

// IsArmed for every alarm of the list, by its index in the list.
std::vector<bool> ArmedOwnAlarms(const OwnAlarmList& list);

// Whether the alarm is in its trigger minute at this game minute of day.
bool IsOwnTriggerMinute(const OwnAlarm& alarm, std::int32_t gameMinuteOfDay);

// Two alarms are the same one for an import when name, time and repeat agree.
bool IsSameOwnAlarm(const OwnAlarm& a, const OwnAlarm& b);

// The first whole second strictly after now at which the game minute becomes
// the alarm's trigger minute, counted on the local clock as the four alarms'
// starts are; none when it never can.
std::optional<std::int64_t> NextOwnAlarmStart(const OwnAlarm& alarm, std::int64_t now,
                                              const LocalClock& clock, const GameTimeSettings& settings);

// Every start of the alarm in [from, to), as NextOwnAlarmStart finds the
// first.
std::vector<std::int64_t> OwnAlarmStartsBetween(const OwnAlarm& alarm, std::int64_t from, std::int64_t to,
                                                const LocalClock& clock, const GameTimeSettings& settings);

// The latches of the own alarms, by Id: each goes off at the first evaluation
// inside its trigger minute and is released by any evaluation outside it. A
// switched-off alarm (or one whose group is off) keeps its latch as it is.
class OwnAlarmLatches {
public:
    // Runs once per tick: the Ids of the alarms that go off now, in list order.
    // armed: ArmedOwnAlarms of the list, when the caller has it already.
    std::vector<std::uint64_t> Evaluate(std::int32_t gameMinuteOfDay, const OwnAlarmList& list);
    std::vector<std::uint64_t> Evaluate(std::int32_t gameMinuteOfDay, const OwnAlarmList& list,
                                        const std::vector<bool>& armed);

    // Forgets alarms no longer in the list.
    void Prune(const OwnAlarmList& list);

private:
    // The alarms latched: gone off in their trigger minute and not released
    // since. Only those are kept, so that a tick outside every alarm's minute
    // looks nothing up.
    std::unordered_set<std::uint64_t> rung_;
};
