#pragma once

// One clock per settings file and user. The first start with a settings file
// takes a lock and listens on a socket named after the file's full path, both
// in a folder only its user can enter ($XDG_RUNTIME_DIR, else a folder of its
// own in the system's temporary folder); a later start of the same user with
// the same file finds the lock taken, calls the running clock (which comes
// forward) and ends. The lock goes with the process that holds it, so a clock
// that died leaves nothing behind that could block the next start. Another
// user cannot reach either: a folder that is not the user's alone, or a peer
// of another user id, is passed over, and the clock starts.

#include "ClockAnswers.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

class SingleInstance {
public:
    explicit SingleInstance(const std::string& SettingsPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // true: this process is the clock of its settings file (also when the
    // channel could not be set up or trusted).
    bool First() const { return first_; }

    // Runs in the first clock when a later start calls it, at most once in
    // CallInterval however often it is called.
    std::function<void()> OnCalled;
    static constexpr int CallIntervalMs = 500;

    // The running clock's live values (LiveStatusJson), for a status report
    // that asks for them.
    std::function<std::string()> OnStateAsked;

    // Runs in the first clock when a later command turns click-through on or
    // off; gives whether it is on now, none while the clock cannot switch it
    // (the caller is let go without an answer and may try again).
    std::function<std::optional<bool>(bool On)> OnClickThroughAsked;
    // Has the running clock of the settings file turn click-through on or
    // off: whether it is on there now, or none when no clock of this user
    // runs for it or it did not answer within timeoutMs.
    static std::optional<bool> SetClickThroughOfRunningClock(const std::string& SettingsPath, bool On,
                                                             int timeoutMs);

    // Runs in the first clock when a later command hands it alarms to import:
    // the bytes of the file the command read (the clock opens no path a
    // caller names, and alone writes its alarms file). It runs on a thread of
    // its own, so that the clock ticks on however long the list is, and must
    // touch nothing of the clock's. The step it returns imports them on the
    // clock's thread and gives the reply; it runs only once the command has
    // said that it waits for that reply, so that a command that gave up has
    // imported nothing.
    using ImportStep = std::function<ImportReply()>;
    std::function<ImportStep(const std::string& Alarms)> OnImportAsked;
    // While the clock reads a command's alarms it says so at least this often.
    static constexpr int WorkingIntervalMs = 250;

    // How alarms handed to a running clock fared.
    enum class Handover {
        NoClock,    // no clock of this user runs for the settings file
        NotTaken,   // one runs, but did not take them: nothing is imported
        Answered,   // it imported or refused them: the reply says which
        Unanswered, // it took them and ended the call without an answer
    };
    struct ImportAnswer {
        Handover Outcome = Handover::NoClock;
        std::optional<ImportReply> Reply; // when answered
    };
    // Hands alarms (the text of an alarms file) to the running clock of the
    // settings file. It may stay silent for patienceMs at a time while it
    // takes and reads them; once it has read them, its answer is waited for
    // however long the import takes.
    static ImportAnswer HandAlarmsToRunningClock(const std::string& SettingsPath, const std::string& Alarms,
                                                 int patienceMs);

    // Runs work while no clock runs for the settings file, holding the
    // clock's lock: a clock starting meanwhile finds it taken and tries
    // again a moment later. False (and nothing run) when a clock or another
    // such command holds it.
    static bool WhileNoClockRuns(const std::string& SettingsPath, const std::function<void()>& work);

    // Asks the running clock of the settings file for its live settings.
    // None when no clock of this user runs for it, or it does not answer
    // within timeoutMs. Needs no application object.
    static std::optional<std::string> AskRunningClock(const std::string& SettingsPath, int timeoutMs);

    // The name for a settings file: the same for every spelling of its path.
    static std::string NameFor(const std::string& SettingsPath);

    // The folder that holds the lock and the socket: the user's runtime
    // folder when it is theirs alone, else a folder of their own in the
    // temporary folder, made unless Create is false. Empty when neither can
    // be trusted (or is there).
    static std::string ChannelFolder(bool Create = true);

    // The user id of the process at the other end of a local socket, or -1.
    // A test may put another in place to play a peer of another user.
    static std::function<long(int socketDescriptor)> PeerUserId;

private:
    class Caller;

    static int ConnectToRunningClock(const std::string& SettingsPath, int timeoutMs);
    static std::optional<std::string> Ask(const std::string& SettingsPath, const std::string& Request,
                                          int timeoutMs);
    bool CallRunningClock();
    bool Listen();
    void Answer();
    bool MakeRoom();
    void WaitForRoom();
    void MakeWay();
    void Called();
    void Read(Caller* caller, std::string alarms);

    std::string socketPath_;
    int lock_ = -1;
    int listener_ = -1;
    // Every caller on the line, whatever it asked.
    std::vector<Caller*> callers_;
    // The callers are its children: they go with it.
    QObject channel_;
    std::unique_ptr<QSocketNotifier> listening_;
    // Where the alarms of commands are read, away from the clock's thread.
    QThreadPool readers_;
    bool first_ = true;
    qint64 lastCallMs_ = -1;
};
