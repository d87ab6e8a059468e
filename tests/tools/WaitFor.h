#pragma once

// The one wait of every Qt test program: Qt's own, with the tests' shorter
// timeout.

#include <QTest>

// Processes events until the condition holds; false when it never did.
template <class Condition> bool WaitFor(Condition condition, int timeoutMs = 3000) {
    return QTest::qWaitFor(condition, timeoutMs);
}
