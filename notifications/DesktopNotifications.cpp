/*
 * Sends each notification as an asynchronous Notify call on the session bus and handles the
 * outcome when the reply arrives. A successful reply supplies the id that the next call passes
 * back, which is how one notification replaces another. Both a missing bus and an error reply end
 * in Failed, which shares a flag with the success path to limit repeated warnings.
 */
#include "DesktopNotifications.h"

#include "LogCategories.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// Let the desktop decide how long a notification stays.
constexpr int DefaultTimeout = -1;

} // namespace

DesktopNotifier::DesktopNotifier(std::string applicationName, std::string iconName)
    : applicationName_(std::move(applicationName)), iconName_(std::move(iconName)) {}

void DesktopNotifier::Notify(const DesktopNotification& notification) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Failed(QStringLiteral("no session bus: %1").arg(bus.lastError().message()));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    QVariantMap hints;
    // The notification standard defines urgency as a byte; a plain int would go out as a 32-bit
    // integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(notification.Urgency)));
    hints.insert(QStringLiteral("desktop-entry"), QString::fromStdString(iconName_));
    // The service matches arguments by order and D-Bus type, hence the casts. An id of 0 asks for
    // a new notification instead of a replacement.
    call << QString::fromStdString(applicationName_) << static_cast<uint>(lastId_)
         << QString::fromStdString(iconName_) << QString::fromStdString(notification.Summary)
         << QString::fromStdString(notification.Body) << QStringList() << hints << DefaultTimeout;

    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        // The typed reply also reports an error when the service returns something other than a
        // uint.
        const QDBusPendingReply<uint> reply = *finished;
        finished->deleteLater();
        if (reply.isError()) {
            Failed(reply.error().message());
            return;
        }
        lastId_ = reply.value();
        // Success rearms the warning, so a later outage is reported again.
        failureReported_ = false;
        qCDebug(lcNotifications) << "shown as notification" << lastId_;
    });
}

void DesktopNotifier::Failed(const QString& why) {
    // Every alarm would say the same again: once is enough.
    if (failureReported_) {
        qCDebug(lcNotifications) << "not shown:" << why;
        return;
    }
    failureReported_ = true;
    qCWarning(lcNotifications) << "Desktop notifications are not shown:" << why;
}
