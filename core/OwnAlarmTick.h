#pragma once

// What the tick works out for the player's own alarms beside the four: when
// each comes next, its reminder (a lead of its own, once per occurrence, only
// while it is armed) and its lines in the countdown.

#include "OwnAlarms.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The next start of every alarm of the list at now, by its index in the list.
std::vector<std::optional<std::int64_t>> NextOwnAlarmStarts(const OwnAlarmList& list, std::int64_t now,
                                                            const LocalClock& clock,
                                                            const GameTimeSettings& settings);

// Every start in [from, to) of every alarm of the list, by its index in the
// list, as OwnAlarmStartsBetween finds them one by one, and for a window of up
// to a game day at one look at the local clock for them all.
std::vector<std::vector<std::int64_t>> OwnAlarmStartsBetween(const OwnAlarmList& list, std::int64_t from,
                                                             std::int64_t to, const LocalClock& clock,
                                                             const GameTimeSettings& settings);

class OwnReminderSchedule {
public:
    // Runs once per tick, after the four alarms' reminders: the alarm whose
    // reminder plays now, if any. A reminder falls due at (start - lead) and
    // stays due until the start; while another sound plays it waits. The
    // soonest start goes first, ties in list order. The one returned counts as
    // given.
    // starts: NextOwnAlarmStarts, armed: ArmedOwnAlarms of the list.
    std::optional<std::uint64_t> Evaluate(std::int64_t now, const OwnAlarmList& list,
                                          const std::vector<std::optional<std::int64_t>>& starts,
                                          const std::vector<bool>& armed, bool soundPlaying);

    // The first moment at or after now at which one is due (now itself while
    // one waits for a sound to end); none when none is ahead.
    std::optional<std::int64_t> NextReminderMoment(std::int64_t now, const OwnAlarmList& list,
                                                   const std::vector<std::optional<std::int64_t>>& starts,
                                                   const std::vector<bool>& armed) const;

private:
    // When the alarm's reminder of that start falls due, if it has one and
    // is armed; whether it was given already is asked apart, of fewer.
    static std::optional<std::int64_t> ReminderAt(const OwnAlarm& alarm,
                                                  const std::optional<std::int64_t>& start, bool armed);
    bool Given(const OwnAlarm& alarm, std::int64_t start) const;

    // The start of the occurrence each alarm was last reminded of, by Id.
    std::unordered_map<std::uint64_t, std::int64_t> remindedStart_;
};

// How many of the own alarms the countdown lists before "+N more", so that
// it stays on the screen with a long list.
constexpr std::size_t OwnAlarmsInCountdown = 5;

// The countdown's lines for the armed own alarms, soonest first (ties in list
// order): "Fishing at the north pier in 4 min 10 s, at 13:00:00", then
// "+12 more" when more are armed.
std::vector<std::string> OwnCountdownLines(std::int64_t now, const OwnAlarmList& list,
                                           const std::vector<std::optional<std::int64_t>>& starts,
                                           const std::vector<bool>& armed, const LocalClock& clock);
