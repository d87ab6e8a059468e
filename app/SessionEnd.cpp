#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> SessionSignals = {SIGTERM, SIGINT, SIGHUP};

// The signal handler may only write to the socket: everything else waits
// for the event loop.
int signalSockets[2] = {-1, -1};
std::array<struct sigaction, SessionSignals.size()> previousActions{};

SessionEnd* current = nullptr;
// What runs when the program ends without the close sequence having run.
std::function<void()> lastChance;

// Set once the event loop runs. Before that the clock is still starting (it
// may be reading a large registry for the game's sounds): nothing the user
// chose can be lost yet, and a search cut short must not be saved as "no
// sounds", so a session end then ends the program at once, without saving,
// and the next start searches again.
volatile std::sig_atomic_t loopRunning = 0;

extern "C" void WriteSignalByte(int signal) {
    if (!loopRunning) {
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
        raise(signal);
        return;
    }
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

void AtExit() {
    if (current && !current->Ended() && lastChance)
        lastChance();
}

} // namespace

SessionEnd::SessionEnd(std::function<void()> closeSequence, std::function<void()> lastChanceAtExit)
    : closeSequence_(std::move(closeSequence)) {
    current = this;
    lastChance = std::move(lastChanceAtExit);
    loopRunning = 0;
    QTimer::singleShot(0, this, [] { loopRunning = 1; });
    static const bool atExitRegistered = std::atexit(AtExit) == 0;
    static_cast<void>(atExitRegistered);

    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) == 0) {
        notifier_ = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { ReadSignal(); });
        struct sigaction action = {};
        action.sa_handler = WriteSignalByte;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < SessionSignals.size(); ++i)
            sigaction(SessionSignals[i], &action, &previousActions[i]);
    }

#ifndef QT_NO_SESSIONMANAGER
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, [this] { End(); });
#endif
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { End(); });
}

SessionEnd::~SessionEnd() {
    if (notifier_) {
        for (std::size_t i = 0; i < SessionSignals.size(); ++i)
            sigaction(SessionSignals[i], &previousActions[i], nullptr);
        notifier_.reset();
        close(signalSockets[0]);
        close(signalSockets[1]);
        signalSockets[0] = signalSockets[1] = -1;
    }
    if (current == this) {
        current = nullptr;
        lastChance = nullptr;
    }
}

void SessionEnd::ReadSignal() {
    char bytes[64];
    while (read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    End();
}

void SessionEnd::End() {
    if (ended_)
        return;
    ended_ = true;
    if (closeSequence_)
        closeSequence_();
}
