#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace {

constexpr int CallTimeoutMs = 2000;
constexpr int Attempts = 3;

} // namespace

std::string SingleInstance::NameFor(const std::string& SettingsPath) {
    const QFileInfo file(QString::fromStdString(SettingsPath));
    // The folder may be reached through links or "..": name the real one.
    const QString folder = QDir(file.absolutePath()).canonicalPath();
    const QString path = (folder.isEmpty() ? file.absolutePath() : folder) + '/' + file.fileName();
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Abstract addresses are shared by all users of the machine.
    return "talvoran-clock-" + std::to_string(getuid()) + "-" + digest.left(32).toStdString();
}

SingleInstance::SingleInstance(const std::string& SettingsPath) : name_(NameFor(SettingsPath)) {
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* caller = server_.nextPendingConnection()) {
            caller->disconnectFromServer();
            caller->deleteLater();
            if (OnCalled)
                OnCalled();
        }
    });
    // A clock that is just ending may still hold the name but no longer
    // answer: try again a few times.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (Listen())
            return;
        if (server_.serverError() != QAbstractSocket::AddressInUseError)
            return; // run as the first; nothing better can be done
        if (CallRunningClock()) {
            first_ = false;
            return;
        }
        QThread::msleep(100);
    }
}

bool SingleInstance::Listen() {
    return server_.listen(QString::fromStdString(name_));
}

bool SingleInstance::CallRunningClock() {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(QString::fromStdString(name_));
    if (!socket.waitForConnected(CallTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}
