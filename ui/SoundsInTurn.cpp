/*
 * Queues sounds and hands them to start_ one at a time, from Add or from a timer that runs only
 * while the line holds something.
 */
#include "SoundsInTurn.h"

#include <utility>

SoundsInTurn::SoundsInTurn(std::function<void(const TickSound&)> start, std::function<bool()> underWay)
    : start_(std::move(start)), underWay_(std::move(underWay)) {
    poll_.setInterval(SoundsInTurnPollMs);
    QObject::connect(&poll_, &QTimer::timeout, [this] { StartNextIfFree(); });
}

void SoundsInTurn::Add(TickSound sound) {
    if (line_.size() >= OwnAlarmSoundsInRow)
        return;
    line_.push_back(std::move(sound));
    StartNextIfFree();
}

void SoundsInTurn::Clear() {
    line_.clear();
    poll_.stop();
}

void SoundsInTurn::StartNextIfFree() {
    // One at a time: the sound just started counts as under way at once.
    if (!line_.empty() && !underWay_()) {
        // Taken out of the line before start_ runs, so a call back into Add or Clear no longer
        // meets it there.
        const TickSound next = std::move(line_.front());
        line_.pop_front();
        start_(next);
    }
    if (line_.empty())
        poll_.stop();
    else if (!poll_.isActive())
        poll_.start();
}
