#pragma once

// The end of the user's session, carried into the program's own close
// sequence: SIGTERM, SIGINT and SIGHUP, the desktop session asking the program
// to save its data, and Qt leaving the loop for a reason of its own all run
// it, once, on the UI thread. Without this, logging off or a service stop
// would drop every change of the run. A signal that comes while the program is
// still starting, before its event loop runs, ends it at once without saving.
// It knows nothing of what the close sequence does.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

class SessionEnd : public QObject {
public:
    // Needs the application object. closeSequence must end the application.
    // lastChanceAtExit runs when the program ends without leaving its loop
    // (Qt ends the program at once when the X server goes away) and the close
    // sequence has not run.
    explicit SessionEnd(std::function<void()> closeSequence, std::function<void()> lastChanceAtExit = {});
    // Gives the three signals back their previous handling.
    ~SessionEnd() override;

    // Runs the close sequence unless it has run already.
    void End();
    bool Ended() const { return ended_; }

private:
    void ReadSignal();

    std::function<void()> closeSequence_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool ended_ = false;
};
