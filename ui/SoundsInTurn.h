#pragma once

// The own alarms' sounds that wait their turn: each starts once the clock's
// sound or warning before it has ended, so that alarms going off together are
// all heard, one after another, and none cuts another off. The sound player
// drops a sound while another plays; this holds it until the player is free.

#include "TickAdditions.h"

#include <QTimer>

#include <deque>
#include <functional>

class SoundsInTurn {
public:
    // start plays or says a sound; underWay tells whether a sound or warning
    // of the clock is still under way.
    SoundsInTurn(std::function<void(const TickSound&)> start, std::function<bool()> underWay);

    // Adds a sound at the end of the line and starts it when nothing plays.
    // Of a line already OwnAlarmSoundsInRow long the newest is dropped: the
    // next burst must not wait behind minutes of the last one.
    void Add(TickSound sound);
    // Whether a sound waits for its turn.
    bool Waiting() const { return !line_.empty(); }
    // Drops every sound that waits (Mute).
    void Clear();

private:
    void StartNextIfFree();

    std::function<void(const TickSound&)> start_;
    std::function<bool()> underWay_;
    std::deque<TickSound> line_;
    // Looks again while sounds wait: neither the sound player nor the speech
    // says when it has ended.
    QTimer poll_;
};

// How often the line looks whether the sound before has ended: short enough
// that the next follows without a gap a player hears as one.
constexpr int SoundsInTurnPollMs = 100;
