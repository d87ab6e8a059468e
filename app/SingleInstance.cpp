#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcInstance, "talvoran.instance")

constexpr int CallTimeoutMs = 2000;
constexpr int Attempts = 3;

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
    return "talvoran-clock-" + digest.left(32).toStdString();
}

std::string SingleInstance::ChannelFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        if (IsPrivateFolder(runtime))
            return runtime;
        qCWarning(lcInstance).noquote() << "The runtime folder" << runtime
                                        << "is not this user's alone: it is not used to find a running clock";
    }
    const char* temporary = std::getenv("TMPDIR");
    const std::string own = std::string(temporary && *temporary == '/' ? temporary : "/tmp") +
                            "/talvoran-clock-" + std::to_string(getuid());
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
            server_.setSocketOptions(QLocalServer::UserAccessOption);
            if (!server_.listen(QString::fromStdString(socketPath_)))
                qCWarning(lcInstance).noquote() << "Cannot listen for later starts:" << server_.errorString();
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
        const bool trusted = IsOurs(static_cast<int>(caller->socketDescriptor()));
        // Nothing is read from a caller: the call itself is the message.
        caller->abort();
        caller->deleteLater();
        if (!trusted)
            continue;
        const qint64 now = Uptime().elapsed();
        if (lastCallMs_ >= 0 && now - lastCallMs_ < CallIntervalMs)
            continue;
        lastCallMs_ = now;
        if (OnCalled)
            OnCalled();
    }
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
    socket.disconnectFromServer();
    return true;
}
