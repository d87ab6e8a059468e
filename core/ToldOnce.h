#pragma once

// Reasons already told, so that each is told once at full voice: a desktop
// without speech would otherwise give the same warning at every alarm.

#include <algorithm>
#include <string>
#include <vector>

class ToldOnce {
public:
    // True the first time a reason comes; false every time after.
    bool FirstTime(const std::string& reason) {
        if (std::find(told_.begin(), told_.end(), reason) != told_.end())
            return false;
        told_.push_back(reason);
        return true;
    }

private:
    std::vector<std::string> told_;
};
