#pragma once

// Whether the system says its clock is synchronised with a time server. The
// game time comes from the local clock alone, so a clock that drifts moves
// every alarm by as much. The answer comes from the system's time service
// (org.freedesktop.timedate1) on the system bus, or on the bus that
// DBUS_SYSTEM_BUS_ADDRESS names.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// Asks the time service now and then without ever waiting for it: the
// clock's tick only reads the last answer.
class ClockSynchronization : public QObject {
public:
    // The first question goes out once the event loop runs, so that a slow
    // bus never delays the start; then one every interval.
    explicit ClockSynchronization(std::chrono::milliseconds interval = std::chrono::minutes(1));

    // The last answer; none before it, or when no time service answers.
    std::optional<bool> Synchronized() const { return synchronized_; }

private:
    void Ask();

    QTimer timer_;
    std::optional<bool> synchronized_;
    bool asking_ = false;
};

// Asks the time service and waits at most timeout for its answer: for a
// command that answers once and ends. None without an answer in time.
std::optional<bool> ClockSynchronizedNow(std::chrono::milliseconds timeout);

// Whether the system says its clock is synchronised, for the clock's tick:
// the last answer of one ClockSynchronization made at the first question
// (during the start), or a test's replacement while a
// ScopedClockSynchronization lives. Never waits.
std::optional<bool> SystemClockSynchronized();

class ScopedClockSynchronization {
public:
    explicit ScopedClockSynchronization(std::function<std::optional<bool>()> replacement);
    ~ScopedClockSynchronization();
    ScopedClockSynchronization(const ScopedClockSynchronization&) = delete;
    ScopedClockSynchronization& operator=(const ScopedClockSynchronization&) = delete;

private:
    std::function<std::optional<bool>()> previous_;
};
