#pragma once

// One clock per settings file. The first start with a settings file claims a
// name made from the file's full path; a later start with the same file finds
// the name taken, calls the running clock (which comes forward) and ends. The
// name is an abstract local socket address, which the system releases with
// the process that holds it: a clock that died leaves nothing behind that
// could block the next start.

#include <QLocalServer>

#include <functional>
#include <string>

class SingleInstance {
public:
    explicit SingleInstance(const std::string& SettingsPath);

    // true: this process is the clock of its settings file (also when the
    // name could not be claimed for any other reason than another clock).
    bool First() const { return first_; }

    // Runs in the first clock whenever a later start calls it.
    std::function<void()> OnCalled;

    // The name for a settings file: the same for every spelling of its path.
    static std::string NameFor(const std::string& SettingsPath);

private:
    bool Listen();
    bool CallRunningClock();

    std::string name_;
    QLocalServer server_;
    bool first_ = true;
};
