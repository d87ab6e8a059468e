#pragma once

// When each of the player's own alarms comes next.

#include "OwnAlarms.h"

#include <cstdint>
#include <optional>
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
