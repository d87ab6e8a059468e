#pragma once

// The end of the user's session, carried into the clock's own close: SIGTERM,
// SIGINT and SIGHUP, the desktop session asking the program to save its data,
// and Qt leaving the loop for a reason of its own all run the close sequence,
// once, on the UI thread. Without this, logging off or a service stop would
// drop every change of the run. A signal that comes while the clock is still
// starting, before its event loop runs, ends it at once without saving.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

class SessionEnd : public QObject {
public:
    // Needs the application object. closeSequence must end the application.
    explicit SessionEnd(std::function<void()> closeSequence);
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

// The clock's close sequence when the session ends: Quit, as the user would
// choose it (the clock saves its settings and the application ends). The
// application ends also when the close did not happen. Nothing when the
// application has ended already.
void CloseClockForSessionEnd();

// The last chance, when the program ends without leaving its loop (Qt ends
// the program at once when the X server goes away): the clock's close handler
// runs, unless it has run already.
void SaveClockAtExit();
