#pragma once

// The one wait of every Qt test program: runs the event loop in short steps
// until a condition holds.

#include <QElapsedTimer>
#include <QTest>

// Processes events until the condition holds; false when it never did.
template <class Condition> bool WaitFor(Condition condition, int timeoutMs = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}
