#include "SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcInstance, "talvoran.instance")

constexpr int CallTimeoutMs = 2000;
constexpr int Attempts = 3;
// A caller says what it wants as soon as it is on the line: one that has not
// within a moment is let go. Later in a call (its alarms coming, the answer
// going) either side may take longer.
constexpr int FirstLinePatienceMs = 500;
constexpr int CallerPatienceMs = 5000;
// At most this many callers are on the line at once. When another calls, the
// one heard from longest ago gives way once it has been silent for a moment;
// until one does, the next waits to be let in. Callers that hold the line
// without a word never keep another out.
constexpr std::size_t MaxCallersOpen = 16;
constexpr qint64 SilentMomentMs = 50;
// Later starts that may wait to be let in at once.
constexpr int ListenBacklog = 50;
// The settings record is a few hundred bytes; four sound paths at most 128 KiB.
constexpr std::size_t MaxStateBytes = 256 * 1024;
// No alarms file the clock reads is larger: neither are a command's alarms.
constexpr std::size_t MaxAlarmsBytes = 16 * 1024 * 1024;
// "raise", "state", "alarms SIZE", "click-through on" or "go".
constexpr qsizetype MaxRequestLineBytes = 64;
// Read at one turn of the clock's loop: a large list arrives over many turns.
constexpr std::size_t ReadChunkBytes = 64 * 1024;
constexpr int ChunksPerTurn = 4;
const QByteArray AlarmsRequest = "alarms ";
const QByteArray ClickThroughRequest = "click-through ";

long SystemPeerUserId(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return -1;
    return static_cast<long>(credentials.uid);
}

bool IsOurs(int descriptor) {
    return SingleInstance::PeerUserId(descriptor) == static_cast<long>(getuid());
}

// A folder that only this user can enter: theirs, no link, and closed to
// group and others.
bool IsPrivateFolder(const std::string& folder) {
    struct stat info = {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

QElapsedTimer& Uptime() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool FitsAnAddress(const std::string& path) {
    return path.size() < sizeof sockaddr_un::sun_path;
}

// A connection to the socket at path, made within timeoutMs, or -1. A clock
// whose queue of callers is full is tried again until the time is up.
int ConnectWithin(const std::string& path, int timeoutMs) {
    if (!FitsAnAddress(path))
        return -1;
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socketFd < 0)
        return -1;
    const sockaddr_un address = AddressOf(path);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return socketFd;
        if (errno != EAGAIN && errno != EINTR)
            break;
        const qint64 left = timeoutMs - waited.elapsed();
        if (left <= 0)
            break;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 10)));
    }
    close(socketFd);
    return -1;
}

} // namespace

// A caller says in one line what it wants: "raise" (a later start), "state"
// (a status report), "click-through on" or "off" (answered with the one line
// of ClickThroughReplyLine) or "alarms SIZE" followed by SIZE bytes (a command's
// alarms to import). For alarms the clock says "working" at once and then
// every WorkingIntervalMs while it takes and reads them, "ready" once it has
// read them, and imports them only when the caller then says "go"; its
// reply, one line of JSON (ImportReplyLine), ends the call. A caller that hangs up
// before "go" has imported nothing.
//
// One caller on the line, from its connection until it has had its answer or
// is let go. It hangs up when it is deleted.
class SingleInstance::Caller : public QObject {
public:
    Caller(int descriptor, SingleInstance& clock)
        : QObject(&clock.channel_), clock_(clock), descriptor_(descriptor),
          reading_(descriptor, QSocketNotifier::Read), writing_(descriptor, QSocketNotifier::Write) {
        writing_.setEnabled(false);
        connect(&reading_, &QSocketNotifier::activated, this, [this] { Read(); });
        connect(&writing_, &QSocketNotifier::activated, this, [this] { Write(); });
        patience_.setSingleShot(true);
        connect(&patience_, &QTimer::timeout, this, [this] { HangUp(); });
        working_.setInterval(WorkingIntervalMs);
        connect(&working_, &QTimer::timeout, this, [this] { Send("working\n"); });
        Heard();
    }
    ~Caller() override {
        reading_.setEnabled(false);
        writing_.setEnabled(false);
        close(descriptor_);
        Forget();
    }

    // The clock is reading the alarms it sent: it is not let go for another.
    bool Busy() const { return stage_ == Stage::Reading; }
    qint64 LastHeardMs() const { return lastHeardMs_; }

    void HangUp() {
        if (hungUp_)
            return;
        hungUp_ = true;
        Forget();
        reading_.setEnabled(false);
        writing_.setEnabled(false);
        patience_.stop();
        working_.stop();
        shutdown(descriptor_, SHUT_RDWR);
        deleteLater();
    }

    // Takes what the caller has sent so far, a turn's worth at most.
    void Read() {
        char chunk[ReadChunkBytes];
        for (int turn = 0; turn < ChunksPerTurn && !hungUp_ && stage_ != Stage::Answering; ++turn) {
            const ssize_t got = recv(descriptor_, chunk, sizeof chunk, 0);
            if (got > 0) {
                Heard();
                Take(chunk, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            // It hung up, or the line broke: it waits for nothing more.
            HangUp();
        }
    }

    // The alarms it sent are read: the import waits for its "go".
    void Prepared(ImportStep step) {
        if (hungUp_)
            return;
        working_.stop();
        step_ = std::move(step);
        stage_ = Stage::Confirming;
        Wait();
        Send("ready\n");
    }

private:
    enum class Stage {
        Asking,     // for its one line
        Sending,    // its alarms, of the size it said
        Reading,    // the clock reads them
        Confirming, // for its "go"
        Answering,  // the answer is on its way; then the call ends
    };

    void Forget() {
        std::vector<Caller*>& callers = clock_.callers_;
        const auto gone = std::remove(callers.begin(), callers.end(), this);
        if (gone == callers.end())
            return;
        callers.erase(gone, callers.end());
        clock_.MakeWay();
    }

    void Heard() {
        lastHeardMs_ = Uptime().elapsed();
        if (stage_ != Stage::Reading)
            Wait();
    }

    void Wait() { patience_.start(stage_ == Stage::Asking ? FirstLinePatienceMs : CallerPatienceMs); }

    void Take(const char* data, std::size_t size) {
        if (stage_ == Stage::Sending) {
            Receive(data, size);
            return;
        }
        if (stage_ != Stage::Asking && stage_ != Stage::Confirming) {
            // Nothing is due from it now: a caller that talks here waits for nothing.
            HangUp();
            return;
        }
        line_.append(data, static_cast<qsizetype>(size));
        const qsizetype newline = line_.indexOf('\n');
        if (newline < 0) {
            if (line_.size() > MaxRequestLineBytes)
                HangUp();
            return;
        }
        const QByteArray line = line_.left(newline).trimmed();
        const QByteArray rest = line_.mid(newline + 1);
        line_.clear();
        if (stage_ == Stage::Asking)
            Ask(line, rest);
        else if (line == "go" && rest.isEmpty())
            Import();
        else
            HangUp();
    }

    void Ask(const QByteArray& line, const QByteArray& rest) {
        if (line == "state" && clock_.OnStateAsked) {
            Reply(clock_.OnStateAsked());
            return;
        }
        if (line.startsWith(ClickThroughRequest) && clock_.OnClickThroughAsked) {
            const QByteArray wanted = line.mid(ClickThroughRequest.size());
            if (wanted != "on" && wanted != "off") {
                HangUp();
                return;
            }
            if (const std::optional<bool> now = clock_.OnClickThroughAsked(wanted == "on"))
                Reply(ClickThroughReplyLine(*now) + "\n");
            else
                HangUp();
            return;
        }
        if (line.startsWith(AlarmsRequest) && clock_.OnImportAsked) {
            bool isSize = false;
            const qulonglong size = line.mid(AlarmsRequest.size()).toULongLong(&isSize);
            if (!isSize) {
                HangUp();
                return;
            }
            if (size > MaxAlarmsBytes) {
                Reply(ImportRefused(
                    QCoreApplication::translate("Clock", "the list is larger than an alarms file may be")
                        .toStdString()));
                return;
            }
            stage_ = Stage::Sending;
            expected_ = static_cast<std::size_t>(size);
            Send("working\n");
            working_.start();
            Receive(rest.constData(), static_cast<std::size_t>(rest.size()));
            return;
        }
        HangUp();
        if (line == "raise")
            clock_.Called();
    }

    void Receive(const char* data, std::size_t size) {
        if (hungUp_)
            return;
        if (size > expected_ - alarms_.size()) {
            HangUp(); // more than it said: none of it is taken
            return;
        }
        alarms_.append(data, size);
        if (alarms_.size() < expected_)
            return;
        stage_ = Stage::Reading;
        patience_.stop();
        clock_.Read(this, std::move(alarms_));
        alarms_.clear();
    }

    void Import() {
        const ImportStep step = std::move(step_);
        Reply(step ? step()
                   : ImportRefused(QCoreApplication::translate("Clock", "the alarms sent could not be read")
                                       .toStdString()));
    }

    void Reply(const ImportReply& reply) { Reply(ImportReplyLine(reply) + "\n"); }

    // Sends the answer, then hangs up.
    void Reply(const std::string& answer) {
        stage_ = Stage::Answering;
        working_.stop();
        reading_.setEnabled(false);
        hangUpWhenSent_ = true;
        // A caller that does not take its answer is let go too.
        Wait();
        Send(answer);
    }

    void Send(const std::string& text) {
        if (hungUp_)
            return;
        unsent_ += text;
        Write();
    }

    void Write() {
        while (!unsent_.empty()) {
            const ssize_t sent = send(descriptor_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                unsent_.erase(0, static_cast<std::size_t>(sent));
                continue;
            }
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                writing_.setEnabled(true);
                return;
            }
            HangUp();
            return;
        }
        writing_.setEnabled(false);
        if (hangUpWhenSent_)
            HangUp();
    }

    SingleInstance& clock_;
    int descriptor_;
    QSocketNotifier reading_;
    QSocketNotifier writing_;
    QTimer patience_;
    QTimer working_;
    Stage stage_ = Stage::Asking;
    bool hungUp_ = false;
    bool hangUpWhenSent_ = false;
    qint64 lastHeardMs_ = 0;
    QByteArray line_;
    std::size_t expected_ = 0;
    std::string alarms_;
    ImportStep step_;
    std::string unsent_;
};

std::function<long(int)> SingleInstance::PeerUserId = SystemPeerUserId;

std::string SingleInstance::NameFor(const std::string& SettingsPath) {
    const QFileInfo file(QString::fromStdString(SettingsPath));
    // The folder may be reached through links or "..": name the real one.
    const QString folder = QDir(file.absolutePath()).canonicalPath();
    const QString path = (folder.isEmpty() ? file.absolutePath() : folder) + '/' + file.fileName();
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Short: a socket's whole path must fit in 107 bytes.
    return "talvoran-clock-" + digest.left(16).toStdString();
}

std::string SingleInstance::ChannelFolder(bool Create) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        if (IsPrivateFolder(runtime))
            return runtime;
        qCWarning(lcInstance).noquote()
            << QCoreApplication::translate(
                   "Clock",
                   "The runtime folder %1 is not this user's alone: it is not used to find a running clock")
                   .arg(QString::fromLocal8Bit(runtime));
    }
    const char* temporary = std::getenv("TMPDIR");
    const std::string own = std::string(temporary && *temporary == '/' ? temporary : "/tmp") +
                            "/talvoran-clock-" + std::to_string(getuid());
    if (!Create && access(own.c_str(), F_OK) != 0)
        return {};
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    if (IsPrivateFolder(own))
        return own;
    qCWarning(lcInstance).noquote()
        << QCoreApplication::translate(
               "Clock", "The folder %1 is not this user's alone: no running clock is looked for")
               .arg(QString::fromStdString(own));
    return {};
}

SingleInstance::SingleInstance(const std::string& SettingsPath) {
    readers_.setMaxThreadCount(2);
    const std::string folder = ChannelFolder();
    if (folder.empty())
        return; // run as the first: a channel that cannot be trusted is no channel
    const std::string name = NameFor(SettingsPath);
    socketPath_ = folder + "/" + name;
    const std::string lockPath = socketPath_ + ".lock";

    // A clock that is just ending may still hold the lock but no longer
    // answer: try again a few times.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lock_ < 0)
            return;
        if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
            if (!Listen()) {
                close(lock_);
                lock_ = -1;
            }
            return;
        }
        close(lock_);
        lock_ = -1;
        if (CallRunningClock()) {
            first_ = false;
            return;
        }
        QThread::msleep(100);
    }
}

SingleInstance::~SingleInstance() {
    // A list being read is read to its end (a second at most for the
    // largest); its caller goes with the channel, and nothing is imported.
    readers_.clear();
    readers_.waitForDone();
    while (!callers_.empty())
        delete callers_.back();
    listening_.reset();
    if (listener_ >= 0) {
        close(listener_);
        // The lock still held: no later start has put its own socket there.
        unlink(socketPath_.c_str());
    }
    if (lock_ >= 0)
        close(lock_);
}

bool SingleInstance::Listen() {
    // Ours: a socket left by a clock that died is stale.
    unlink(socketPath_.c_str());
    const auto refused = [this](const QString& why) {
        qCWarning(lcInstance).noquote()
            << QCoreApplication::translate("Clock", "Cannot listen for later starts: %1").arg(why);
        if (listener_ >= 0)
            close(listener_);
        listener_ = -1;
        return false;
    };
    if (!FitsAnAddress(socketPath_))
        return refused(QCoreApplication::translate("Clock", "the socket's path is too long"));
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = AddressOf(socketPath_);
    // The folder is the user's alone: the socket needs no mode of its own.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, ListenBacklog) != 0)
        return refused(QString::fromLocal8Bit(std::strerror(errno)));
    listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(listening_.get(), &QSocketNotifier::activated, &channel_, [this] { Answer(); });
    return true;
}

void SingleInstance::Answer() {
    for (;;) {
        if (callers_.size() >= MaxCallersOpen && !MakeRoom()) {
            WaitForRoom();
            return;
        }
        const int caller = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // Another user's caller is let go at once.
        if (!IsOurs(caller)) {
            close(caller);
            continue;
        }
        callers_.push_back(new Caller(caller, *this));
        // What it sent while it waited to be let in.
        callers_.back()->Read();
    }
}

bool SingleInstance::MakeRoom() {
    const qint64 now = Uptime().elapsed();
    Caller* quietest = nullptr;
    for (Caller* caller : callers_)
        if (!caller->Busy() && now - caller->LastHeardMs() >= SilentMomentMs &&
            (!quietest || caller->LastHeardMs() < quietest->LastHeardMs()))
            quietest = caller;
    if (!quietest)
        return false;
    quietest->HangUp();
    return true;
}

// Later callers wait in the socket's queue until a caller leaves, or one on
// the line has been silent long enough to give way.
void SingleInstance::WaitForRoom() {
    listening_->setEnabled(false);
    const qint64 now = Uptime().elapsed();
    qint64 soonestMs = -1;
    for (const Caller* caller : callers_)
        if (!caller->Busy()) {
            const qint64 dueMs = std::max<qint64>(1, caller->LastHeardMs() + SilentMomentMs - now);
            soonestMs = soonestMs < 0 ? dueMs : std::min(soonestMs, dueMs);
        }
    // While the clock reads the alarms of every caller on the line, the next
    // comes in when one of them leaves.
    if (soonestMs > 0)
        QTimer::singleShot(std::chrono::milliseconds(soonestMs), &channel_, [this] { MakeWay(); });
}

void SingleInstance::MakeWay() {
    if (listening_ && !listening_->isEnabled())
        listening_->setEnabled(true);
}

void SingleInstance::Called() {
    const qint64 now = Uptime().elapsed();
    if (lastCallMs_ >= 0 && now - lastCallMs_ < CallIntervalMs)
        return;
    lastCallMs_ = now;
    if (OnCalled)
        OnCalled();
}

void SingleInstance::Read(Caller* caller, std::string alarms) {
    // The reader gets its own copy of the handler, and finds its caller
    // through a guard: either may change or go while it reads.
    readers_.start([read = OnImportAsked, alarms = std::move(alarms), caller = QPointer<Caller>(caller),
                    channel = &channel_] {
        ImportStep step;
        try {
            step = read(alarms);
        } catch (const std::exception& E) {
            step = [why = std::string(E.what())] {
                return ImportRefused(
                    QCoreApplication::translate("Clock", "the alarms sent could not be read: %1")
                        .arg(QString::fromStdString(why))
                        .toStdString());
            };
        }
        QMetaObject::invokeMethod(
            channel,
            [caller, step = std::move(step)]() mutable {
                if (caller)
                    caller->Prepared(std::move(step));
            },
            Qt::QueuedConnection);
    });
}

bool SingleInstance::CallRunningClock() {
    const int socketFd = ConnectWithin(socketPath_, CallTimeoutMs);
    if (socketFd < 0)
        return false;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{socketFd};
    if (!IsOurs(socketFd)) {
        qCWarning(lcInstance) << "The running clock's socket belongs to another user: it is passed over";
        return false;
    }
    // A few bytes into an empty connection: the socket's buffer takes them at once.
    constexpr std::string_view Request = "raise\n";
    return send(socketFd, Request.data(), Request.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(Request.size());
}

std::optional<std::string> SingleInstance::AskRunningClock(const std::string& SettingsPath, int timeoutMs) {
    return Ask(SettingsPath, "state\n", timeoutMs);
}

bool SingleInstance::WhileNoClockRuns(const std::string& SettingsPath, const std::function<void()>& work) {
    const std::string folder = ChannelFolder();
    if (folder.empty()) {
        // No clock can be found without the folder, nor can one be kept from
        // starting: go ahead, as a clock would.
        work();
        return true;
    }
    const std::string lockPath = folder + "/" + NameFor(SettingsPath) + ".lock";
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0)
        return false;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{lock};
    if (flock(lock, LOCK_EX | LOCK_NB) != 0)
        return false;
    work();
    return true;
}

int SingleInstance::ConnectToRunningClock(const std::string& SettingsPath, int timeoutMs) {
    struct stat info = {};
    // Asking writes nothing: with no folder, no clock runs.
    const std::string folder = ChannelFolder(false);
    if (folder.empty())
        return -1;
    const std::string path = folder + "/" + NameFor(SettingsPath);
    // Only a clock that holds the lock runs: a socket left by one that died
    // is not waited on.
    const int lock = open((path + ".lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0)
        return -1;
    const bool held = flock(lock, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(lock);
    if (!held || lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return -1;
    const int socketFd = ConnectWithin(path, timeoutMs);
    if (socketFd >= 0 && !IsOurs(socketFd)) {
        close(socketFd);
        return -1;
    }
    return socketFd;
}

std::optional<std::string> SingleInstance::Ask(const std::string& SettingsPath, const std::string& Request,
                                               int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    const int socketFd = ConnectToRunningClock(SettingsPath, timeoutMs);
    if (socketFd < 0)
        return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{socketFd};
    const auto waitFor = [&](short events) {
        const qint64 left = timeoutMs - waited.elapsed();
        pollfd poll{socketFd, events, 0};
        return left > 0 && ::poll(&poll, 1, static_cast<int>(left)) == 1 &&
               (poll.revents & (events | POLLHUP));
    };
    if (send(socketFd, Request.data(), Request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(Request.size()))
        return std::nullopt;
    std::string answer;
    char chunk[4096];
    for (;;) {
        if (!waitFor(POLLIN))
            return std::nullopt;
        const ssize_t got = recv(socketFd, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        answer.append(chunk, static_cast<std::size_t>(got));
        if (answer.size() > MaxStateBytes)
            return std::nullopt;
    }
    // A clock that closed without a word is none that answered.
    if (answer.empty())
        return std::nullopt;
    return answer;
}

std::optional<bool> SingleInstance::SetClickThroughOfRunningClock(const std::string& SettingsPath, bool On,
                                                                  int timeoutMs) {
    const std::optional<std::string> answer =
        Ask(SettingsPath, std::string(ClickThroughRequest.constData()) + (On ? "on\n" : "off\n"), timeoutMs);
    if (!answer)
        return std::nullopt;
    std::string line = *answer;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return ReadClickThroughReplyLine(line);
}

SingleInstance::ImportAnswer SingleInstance::HandAlarmsToRunningClock(const std::string& SettingsPath,
                                                                      const std::string& Alarms,
                                                                      int patienceMs) {
    const int socketFd = ConnectToRunningClock(SettingsPath, patienceMs);
    if (socketFd < 0)
        return {Handover::NoClock, {}};
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{socketFd};
    std::string unsent =
        std::string(AlarmsRequest.constData()) + std::to_string(Alarms.size()) + "\n" + Alarms;
    std::size_t sent = 0;
    // Once its "go" is out the clock may import: from then on only its
    // answer tells what it did, and it is waited for however long it takes.
    bool goSending = false;
    bool confirmed = false;
    std::string heard;
    QElapsedTimer silence;
    silence.start();
    const auto unanswered = [&] {
        return ImportAnswer{confirmed ? Handover::Unanswered : Handover::NotTaken, {}};
    };
    for (;;) {
        int waitMs = -1;
        if (!confirmed) {
            const qint64 left = patienceMs - silence.elapsed();
            if (left <= 0)
                return unanswered();
            waitMs = static_cast<int>(left);
        }
        const bool sending = sent < unsent.size();
        pollfd poll{socketFd, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
        const int ready = ::poll(&poll, 1, waitMs);
        if (ready < 0 && errno != EINTR)
            return unanswered();
        if (ready <= 0)
            continue;
        if (sending && (poll.revents & POLLOUT)) {
            const ssize_t put = send(socketFd, unsent.data() + sent, unsent.size() - sent, MSG_NOSIGNAL);
            if (put > 0) {
                sent += static_cast<std::size_t>(put);
                silence.restart();
                confirmed = goSending && sent == unsent.size();
            } else if (put < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
                // The clock hung up; what it said before is still to be read.
                unsent.clear();
                sent = 0;
            }
        }
        if (!(poll.revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char chunk[4096];
        const ssize_t got = recv(socketFd, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (got <= 0)
            return unanswered();
        silence.restart();
        heard.append(chunk, static_cast<std::size_t>(got));
        for (std::size_t newline = heard.find('\n'); newline != std::string::npos;
             newline = heard.find('\n')) {
            const std::string line = heard.substr(0, newline);
            heard.erase(0, newline + 1);
            if (std::optional<ImportReply> reply = ReadImportReplyLine(line))
                return {Handover::Answered, std::move(reply)};
            // Ready only once it has all of them.
            if (line == "ready" && !goSending && !unsent.empty() && sent == unsent.size()) {
                unsent = "go\n";
                sent = 0;
                goSending = true;
            }
        }
        if (heard.size() > MaxStateBytes)
            return unanswered();
    }
}
