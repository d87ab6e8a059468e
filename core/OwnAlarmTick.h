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
