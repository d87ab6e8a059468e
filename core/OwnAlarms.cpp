/*
 * Checks, reads and compares the player's own alarms, and decides at each tick which of them go
 * off. For a tick, the armed flags are worked out from the alarms' and groups' switches, then each
 * armed alarm's minute is compared with the game minute, and a latch lets it through once. The
 * forecasts take another path: they check the alarm's time, reduce it to a minute of day and leave
 * the search to the shared forecast. The set of latched Ids is all that is carried from tick to
 * tick, so alarms must have distinct Ids before they are evaluated.
 */
#include "OwnAlarms.h"

#include "Translation.h"

#include "PrintableText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <unordered_set>

std::optional<std::size_t> CharacterCount(const std::string& utf8) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot begin a character.
            return std::nullopt;
        }
        // Catches a sequence cut off by the end of the text, and keeps the reads at i + k below
        // inside the string.
        if (i + length > utf8.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29
            // = 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points beyond Unicode are not text.
        constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Smallest is indexed by the sequence length: C0 AF decodes to 0x2F, below the 0x80 that
        // two bytes must reach, and is refused.
        if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        i += length;
        ++count;
    }
    return count;
}

namespace {

// Characters that leave no mark: white space of any script, and the
// zero-width ones. A name of nothing else shows as no name at all.
bool LeavesNoMark(std::uint32_t point) {
    return (point >= 0x09 && point <= 0x0D) || point == 0x20 || point == 0x85 || point == 0xA0 ||
           point == 0x1680 || point == 0x180E || (point >= 0x2000 && point <= 0x200D) || point == 0x2028 ||
           point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x2060 || point == 0x3000 ||
           point == 0xFEFF;
}

// Valid UTF-8 that shows nothing (an empty text too).
bool IsBlank(std::string_view text) {
    std::uint32_t point = 0;
    // The step uses the length found in the body; a length of 0 returns first, so the loop cannot
    // stand still.
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        length = Utf8SequenceAt(text.substr(i), point);
        if (length == 0 || !LeavesNoMark(point))
            return false;
    }
    return true;
}

} // namespace

// The limit counts code points, not bytes: 60 letters of two bytes each take 120 bytes and still
// pass.
bool IsValidOwnAlarmName(const std::string& name) {
    const std::optional<std::size_t> characters = CharacterCount(name);
    return characters && !IsBlank(name) && *characters <= MaxOwnAlarmNameLength;
}

bool IsValidGameTimeOfDay(std::int32_t hour, std::int32_t minute) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
}

// A game day lasts 7200 real seconds, so a game hour lasts 7200 / 24 = 300. The limit itself is
// already too long a lead.
std::int32_t OwnReminderLeadLimit(OwnRepeat repeat) {
    return repeat == OwnRepeat::Hourly ? 300 : 7200;
}

bool IsValidOwnReminderLead(OwnRepeat repeat, std::int32_t seconds) {
    return seconds >= 0 && seconds < OwnReminderLeadLimit(repeat);
}

// Reports only the first problem found. The encoding is tested before the name as a whole, because
// IsValidOwnAlarmName fails for both reasons and could not tell them apart. The hour must be in
// range even for an hourly alarm, which does not use it.
std::optional<std::string> OwnAlarmProblem(const OwnAlarm& alarm) {
    if (!CharacterCount(alarm.Name))
        return translate("OwnAlarms", "the name is not valid UTF-8 text");
    if (!IsValidOwnAlarmName(alarm.Name))
        return FillIn(translate("OwnAlarms", "the name must have 1 to %1 characters"),
                      {std::to_string(MaxOwnAlarmNameLength)});
    if (!IsValidGameTimeOfDay(alarm.Hour, alarm.Minute))
        return translate("OwnAlarms", "the time is not a game time from 0:00 to 23:59");
    // The limit is exclusive, so the message names one less: 299 or 7199 seconds.
    if (!IsValidOwnReminderLead(alarm.Repeat, alarm.LeadSeconds))
        return FillIn(alarm.Repeat == OwnRepeat::Hourly
                          ? translate("OwnAlarms", "the lead must be 0 to %1 seconds for an hourly alarm")
                          : translate("OwnAlarms", "the lead must be 0 to %1 seconds for a daily alarm"),
                      {std::to_string(OwnReminderLeadLimit(alarm.Repeat) - 1)});
    if (!CharacterCount(alarm.Group) || *CharacterCount(alarm.Group) > MaxOwnAlarmNameLength)
        return FillIn(translate("OwnAlarms", "the group's name must be text of at most %1 characters"),
                      {std::to_string(MaxOwnAlarmNameLength)});
    // No group is an empty name; one of spaces alone would be a group no
    // one can tell from none.
    if (!alarm.Group.empty() && IsBlank(alarm.Group))
        return translate("OwnAlarms", "the group's name is blank");
    if (!CharacterCount(alarm.Sound))
        return translate("OwnAlarms", "the sound's path is not valid UTF-8 text");
    return std::nullopt;
}

// A daily 6:30 gives 6 * 60 + 30 = 390; an hourly alarm at minute 30 gives 30 whatever its Hour
// holds.
std::int32_t OwnAlarmMinuteOfDay(const OwnAlarm& alarm) {
    return (alarm.Repeat == OwnRepeat::Hourly ? 0 : alarm.Hour * 60) + alarm.Minute;
}

std::string OwnAlarmTimeText(const OwnAlarm& alarm) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(alarm.Hour), static_cast<int>(alarm.Minute));
    return text;
}

// Leaves hour and minute untouched unless the whole text is accepted. A second colon ends up in
// the minute part and fails the digit test, so "6:30:00" is refused.
bool ParseOwnAlarmTime(const std::string& text, std::int32_t& hour, std::int32_t& minute) {
    const std::size_t colon = text.find(':');
    const auto digits = [](const std::string& part, std::size_t most) {
        return !part.empty() && part.size() <= most && std::all_of(part.begin(), part.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    };
    if (colon == std::string::npos)
        return false;
    const std::string hourPart = text.substr(0, colon);
    const std::string minutePart = text.substr(colon + 1);
    // One or two digits also keep std::stoi from throwing on empty or huge input. The minute needs
    // both digits: "6:5" is refused.
    if (!digits(hourPart, 2) || !digits(minutePart, 2) || minutePart.size() != 2)
        return false;
    const std::int32_t h = std::stoi(hourPart);
    const std::int32_t m = std::stoi(minutePart);
    if (!IsValidGameTimeOfDay(h, m))
        return false;
    hour = h;
    minute = m;
    return true;
}

// The pointer refers into list.Groups, so adding or removing groups can leave it dangling.
const OwnAlarmGroup* FindOwnGroup(const OwnAlarmList& list, const std::string& name) {
    const auto found = std::find_if(list.Groups.begin(), list.Groups.end(),
                                    [&name](const OwnAlarmGroup& group) { return group.Name == name; });
    return found == list.Groups.end() ? nullptr : &*found;
}

bool IsArmed(const OwnAlarmList& list, const OwnAlarm& alarm) {
    if (!alarm.On)
        return false;
    if (alarm.Group.empty())
        return true;
    const OwnAlarmGroup* group = FindOwnGroup(list, alarm.Group);
    return !group || group->On;
}

// The keys are views of the groups' own names, so renaming a group breaks the index just as moving
// or removing one does.
OwnGroupIndex::OwnGroupIndex(const OwnAlarmList& list) {
    byName_.reserve(list.Groups.size());
    // The first of a name wins, as FindOwnGroup finds it.
    for (const OwnAlarmGroup& group : list.Groups)
        byName_.emplace(group.Name, &group);
}

const OwnAlarmGroup* OwnGroupIndex::Find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

// Must decide exactly as the free IsArmed does, a group name without a group counting as on, since
// ArmedOwnAlarms answers through it.
bool OwnGroupIndex::IsArmed(const OwnAlarm& alarm) const {
    if (!alarm.On)
        return false;
    if (alarm.Group.empty())
        return true;
    const OwnAlarmGroup* group = Find(alarm.Group);
    return !group || group->On;
}

std::vector<bool> ArmedOwnAlarms(const OwnAlarmList& list) {
    std::vector<bool> armed;
    armed.reserve(list.Alarms.size());
    // Mostly every group is on: then no group need be looked up.
    const bool anyGroupOff = std::any_of(list.Groups.begin(), list.Groups.end(),
                                         [](const OwnAlarmGroup& group) { return !group.On; });
    // With no group off, a group cannot silence its alarms, and a missing one never does, so the
    // alarm's own switch decides.
    if (!anyGroupOff) {
        for (const OwnAlarm& alarm : list.Alarms)
            armed.push_back(alarm.On);
        return armed;
    }
    const OwnGroupIndex groups(list);
    for (const OwnAlarm& alarm : list.Alarms)
        armed.push_back(groups.IsArmed(alarm));
    return armed;
}

// At game minute 870 (14:30) an hourly alarm at minute 30 matches, as 870 % 60 = 30; a daily one
// needs 14:30 itself.
bool IsOwnTriggerMinute(const OwnAlarm& alarm, std::int32_t gameMinuteOfDay) {
    if (alarm.Repeat == OwnRepeat::Hourly)
        return gameMinuteOfDay % 60 == alarm.Minute;
    return gameMinuteOfDay == alarm.Hour * 60 + alarm.Minute;
}

// Sound, group, lead and switches may differ between alarms that count as the same, and so may the
// unused hour of hourly ones.
bool IsSameOwnAlarm(const OwnAlarm& a, const OwnAlarm& b) {
    if (a.Name != b.Name || a.Repeat != b.Repeat || a.Minute != b.Minute)
        return false;
    return a.Repeat == OwnRepeat::Hourly || a.Hour == b.Hour;
}

std::optional<std::int64_t> NextOwnAlarmStart(const OwnAlarm& alarm, std::int64_t now,
                                              const LocalClock& clock, const GameTimeSettings& settings) {
    // Without this check a bad time could pass for another one: 5:75 would give 375, the minute of
    // 6:15.
    if (!IsValidGameTimeOfDay(alarm.Hour, alarm.Minute))
        return std::nullopt;
    return NextGameMinuteStart(now, clock, settings,
                               {OwnAlarmMinuteOfDay(alarm), alarm.Repeat == OwnRepeat::Hourly});
}

std::vector<std::int64_t> OwnAlarmStartsBetween(const OwnAlarm& alarm, std::int64_t from, std::int64_t to,
                                                const LocalClock& clock, const GameTimeSettings& settings) {
    if (!IsValidGameTimeOfDay(alarm.Hour, alarm.Minute))
        return {};
    return GameMinuteStartsBetween(from, to, clock, settings,
                                   {OwnAlarmMinuteOfDay(alarm), alarm.Repeat == OwnRepeat::Hourly});
}

std::vector<std::uint64_t> OwnAlarmLatches::Evaluate(std::int32_t gameMinuteOfDay, const OwnAlarmList& list) {
    return Evaluate(gameMinuteOfDay, list, ArmedOwnAlarms(list));
}

// The flags in armed must come from this same list, as they are matched by index; alarms beyond
// the end of a shorter armed are not evaluated.
std::vector<std::uint64_t> OwnAlarmLatches::Evaluate(std::int32_t gameMinuteOfDay, const OwnAlarmList& list,
                                                     const std::vector<bool>& armed) {
    std::vector<std::uint64_t> wentOff;
    for (std::size_t index = 0; index < list.Alarms.size() && index < armed.size(); ++index) {
        // Skipped before its latch is touched, so an alarm switched off and on again within its
        // minute does not go off twice.
        if (!armed[index])
            continue;
        const OwnAlarm& alarm = list.Alarms[index];
        if (!IsOwnTriggerMinute(alarm, gameMinuteOfDay)) {
            if (!rung_.empty())
                rung_.erase(alarm.Id);
        } else if (rung_.insert(alarm.Id).second) {
            // The insertion succeeds only if the Id was not latched yet. With ticks at minutes
            // 389, 390, 390 and 391, a daily 6:30 alarm goes off at the first 390, stays quiet at
            // the second and is released at 391.
            wentOff.push_back(alarm.Id);
        }
    }
    return wentOff;
}

// Evaluate releases only alarms it finds in the list, so the latch of a removed one would
// otherwise stay for good.
void OwnAlarmLatches::Prune(const OwnAlarmList& list) {
    if (rung_.empty())
        return;
    std::unordered_set<std::uint64_t> present;
    for (const OwnAlarm& alarm : list.Alarms)
        present.insert(alarm.Id);
    // Erasing returns the following iterator, so the loop moves on in either case without using an
    // invalid one.
    for (auto it = rung_.begin(); it != rung_.end();)
        it = present.count(*it) ? std::next(it) : rung_.erase(it);
}
