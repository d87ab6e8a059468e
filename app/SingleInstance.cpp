#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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
// The settings record is a few hundred bytes; four sound paths at most 128 KiB.
constexpr std::size_t MaxStateBytes = 256 * 1024;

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

    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Answer(); });
    // A clock that is just ending may still hold the lock but no longer
    // answer: try again a few times.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lock_ < 0)
            return;
        if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
            // Ours: a socket left by a clock that died is stale.
            QLocalServer::removeServer(QString::fromStdString(socketPath_));
            // The folder is the user's alone: the socket needs no mode of its own.
            if (!server_.listen(QString::fromStdString(socketPath_))) {
                qCWarning(lcInstance).noquote() << "Cannot listen for later starts:" << server_.errorString();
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
    server_.close();
    if (lock_ >= 0)
        close(lock_);
}

void SingleInstance::Answer() {
    while (QLocalSocket* caller = server_.nextPendingConnection()) {
        // Another user's caller, or one too many at once, is let go at once.
        if (!IsOurs(static_cast<int>(caller->socketDescriptor())) || callersOpen_ >= MaxCallersOpen) {
            caller->abort();
            caller->deleteLater();
            continue;
        }
        Serve(caller);
    }
}

// A caller says in one line what it wants: "raise" (a later start) or
// "state" (a status report). One that says nothing in time is let go.
void SingleInstance::Serve(QLocalSocket* caller) {
    ++callersOpen_;
    QObject::connect(caller, &QObject::destroyed, &server_, [this] { --callersOpen_; });
    QTimer::singleShot(CallerPatienceMs, caller, [caller] {
        caller->abort();
        caller->deleteLater();
    });
    const auto handle = [this, caller] {
        if (!caller->canReadLine()) {
            if (caller->bytesAvailable() > 16) {
                caller->abort();
                caller->deleteLater();
            }
            return;
        }
        const QByteArray request = caller->readLine(17).trimmed();
        if (request == "state" && OnStateAsked) {
            const std::string state = OnStateAsked();
            caller->write(state.data(), static_cast<qint64>(state.size()));
            // Gone once all of it is written.
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            caller->disconnectFromServer();
            return;
        }
        caller->abort();
        caller->deleteLater();
        if (request != "raise")
            return;
        const qint64 now = Uptime().elapsed();
        if (lastCallMs_ >= 0 && now - lastCallMs_ < CallIntervalMs)
            return;
        lastCallMs_ = now;
        if (OnCalled)
            OnCalled();
    };
    QObject::connect(caller, &QLocalSocket::readyRead, caller, handle);
    if (caller->bytesAvailable() > 0)
        handle();
}

bool SingleInstance::CallRunningClock() {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(socketPath_));
    if (!socket.waitForConnected(CallTimeoutMs))
        return false;
    if (!IsOurs(static_cast<int>(socket.socketDescriptor()))) {
        qCWarning(lcInstance) << "The running clock's socket belongs to another user: it is passed over";
        socket.abort();
        return false;
    }
    socket.write("raise\n");
    const bool sent = socket.waitForBytesWritten(CallTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

std::optional<std::string> SingleInstance::AskRunningClock(const std::string& SettingsPath, int timeoutMs) {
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

    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socketFd < 0)
        return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{socketFd};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    QElapsedTimer waited;
    waited.start();
    const auto waitFor = [&](short events) {
        const qint64 left = timeoutMs - waited.elapsed();
        pollfd poll{socketFd, events, 0};
        return left > 0 && ::poll(&poll, 1, static_cast<int>(left)) == 1 &&
               (poll.revents & (events | POLLHUP));
    };
    if (connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        int error = 0;
        socklen_t size = sizeof error;
        if (errno != EINPROGRESS || !waitFor(POLLOUT) ||
            getsockopt(socketFd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return std::nullopt;
    }
    if (!IsOurs(socketFd))
        return std::nullopt;
    constexpr std::string_view Request = "state\n";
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
