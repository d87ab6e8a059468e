#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
// A caller that has not said what it wants by then is let go; so is any
// beyond this many at once.
constexpr int CallerPatienceMs = 1000;
constexpr int MaxCallersOpen = 16;
// Later starts that may wait to be let in at once.
constexpr int ListenBacklog = 50;
// The settings record is a few hundred bytes; four sound paths at most 128 KiB.
constexpr std::size_t MaxStateBytes = 256 * 1024;
// A later command hands the clock a file of alarms to import.
const QByteArray ImportRequest = "import ";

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
    struct stat info {};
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

// One caller on the line, from its connection until it has said what it
// wants and had its answer. It hangs up when it is deleted.
class Caller : public QObject {
public:
    Caller(int descriptor, QObject* parent)
        : QObject(parent), descriptor_(descriptor), reading_(descriptor, QSocketNotifier::Read, this),
          writing_(descriptor, QSocketNotifier::Write, this) {
        writing_.setEnabled(false);
        connect(&reading_, &QSocketNotifier::activated, this, [this] { Read(); });
        connect(&writing_, &QSocketNotifier::activated, this, [this] { Write(); });
    }
    ~Caller() override {
        reading_.setEnabled(false);
        writing_.setEnabled(false);
        close(descriptor_);
    }

    // Gets the caller's one line, without its surrounding white space.
    std::function<void(const QByteArray& request)> OnRequest;

    void HangUp() {
        reading_.setEnabled(false);
        writing_.setEnabled(false);
        shutdown(descriptor_, SHUT_RDWR);
        deleteLater();
    }

    // Sends the answer, then hangs up.
    void Reply(const std::string& answer) {
        unsent_ = answer;
        writing_.setEnabled(true);
        Write();
    }

    // Reads what the caller has sent so far; a whole line is its request.
    void Read() {
        char chunk[64];
        bool ended = false;
        for (;;) {
            const ssize_t got = recv(descriptor_, chunk, sizeof chunk, 0);
            if (got > 0) {
                line_.append(chunk, static_cast<qsizetype>(got));
                if (line_.contains('\n') || line_.size() > MaxRequestBytes)
                    break;
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        const qsizetype newline = line_.indexOf('\n');
        if (newline < 0) {
            if (ended || line_.size() > MaxRequestBytes)
                HangUp();
            return;
        }
        reading_.setEnabled(false);
        if (OnRequest)
            OnRequest(line_.left(std::min<qsizetype>(newline + 1, MaxRequestBytes)).trimmed());
    }

private:
    // "raise", "state" and "import " with a full path; a longer line is none
    // of them.
    static constexpr qsizetype MaxRequestBytes = 16 + 4096;

    void Write() {
        while (!unsent_.empty()) {
            const ssize_t sent = send(descriptor_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
            if (sent > 0) {
                unsent_.erase(0, static_cast<std::size_t>(sent));
                continue;
            }
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            break;
        }
        HangUp();
    }

    int descriptor_;
    QSocketNotifier reading_;
    QSocketNotifier writing_;
    QByteArray line_;
    std::string unsent_;
};

} // namespace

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
        qCWarning(lcInstance).noquote() << "The runtime folder" << runtime
                                        << "is not this user's alone: it is not used to find a running clock";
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
    qCWarning(lcInstance).noquote() << "The folder" << QString::fromStdString(own)
                                    << "is not this user's alone: no running clock is looked for";
    return {};
}

SingleInstance::SingleInstance(const std::string& SettingsPath) {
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
    const auto refused = [this](const char* why) {
        qCWarning(lcInstance).noquote() << "Cannot listen for later starts:" << why;
        if (listener_ >= 0)
            close(listener_);
        listener_ = -1;
        return false;
    };
    if (!FitsAnAddress(socketPath_))
        return refused("the socket's path is too long");
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = AddressOf(socketPath_);
    // The folder is the user's alone: the socket needs no mode of its own.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, ListenBacklog) != 0)
        return refused(std::strerror(errno));
    listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    QObject::connect(listening_.get(), &QSocketNotifier::activated, &channel_, [this] { Answer(); });
    return true;
}

void SingleInstance::Answer() {
    for (;;) {
        const int caller = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // Another user's caller, or one too many at once, is let go at once.
        if (!IsOurs(caller) || callersOpen_ >= MaxCallersOpen) {
            close(caller);
            continue;
        }
        Serve(caller);
    }
}

// A caller says in one line what it wants: "raise" (a later start), "state"
// (a status report) or "import FILE" (alarms to add). One that says nothing in
// time is let go.
void SingleInstance::Serve(int descriptor) {
    ++callersOpen_;
    auto* caller = new Caller(descriptor, &channel_);
    QObject::connect(caller, &QObject::destroyed, &channel_, [this] { --callersOpen_; });
    QTimer::singleShot(CallerPatienceMs, caller, [caller] { caller->HangUp(); });
    caller->OnRequest = [this, caller](const QByteArray& request) {
        if (request == "state" && OnStateAsked) {
            // Gone once all of it is written.
            caller->Reply(OnStateAsked());
            return;
        }
        if (request.startsWith(ImportRequest) && OnImportAsked) {
            caller->Reply(OnImportAsked(request.mid(ImportRequest.size()).toStdString()) + "\n");
            return;
        }
        caller->HangUp();
        if (request != "raise")
            return;
        const qint64 now = Uptime().elapsed();
        if (lastCallMs_ >= 0 && now - lastCallMs_ < CallIntervalMs)
            return;
        lastCallMs_ = now;
        if (OnCalled)
            OnCalled();
    };
    caller->Read();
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

std::optional<std::string> SingleInstance::AskRunningClockToImport(const std::string& SettingsPath,
                                                                   const std::string& File, int timeoutMs) {
    if (File.find('\n') != std::string::npos)
        return std::nullopt;
    return Ask(SettingsPath, ImportRequest.toStdString() + File + "\n", timeoutMs);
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

std::optional<std::string> SingleInstance::Ask(const std::string& SettingsPath, const std::string& Request,
                                               int timeoutMs) {
    struct stat info {};
    // A status report writes nothing: with no folder, no clock runs.
    const std::string folder = ChannelFolder(false);
    if (folder.empty())
        return std::nullopt;
    const std::string path = folder + "/" + NameFor(SettingsPath);
    // Only a clock that holds the lock runs: a socket left by one that died
    // is not waited on.
    const int lock = open((path + ".lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0)
        return std::nullopt;
    const bool held = flock(lock, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(lock);
    if (!held || lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return std::nullopt;

    const int socketFd = ConnectWithin(path, timeoutMs);
    if (socketFd < 0)
        return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{socketFd};
    QElapsedTimer waited;
    waited.start();
    const auto waitFor = [&](short events) {
        const qint64 left = timeoutMs - waited.elapsed();
        pollfd poll{socketFd, events, 0};
        return left > 0 && ::poll(&poll, 1, static_cast<int>(left)) == 1 &&
               (poll.revents & (events | POLLHUP));
    };
    if (!IsOurs(socketFd))
        return std::nullopt;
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
