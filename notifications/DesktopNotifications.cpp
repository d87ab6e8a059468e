/*
 * Takes notifications, queues them and sends them one by one as asynchronous D-Bus calls.
 * NotifyDesktop hands each one to an installed replacement or to the shared notifier, whose Notify
 * stores it and calls SendWaiting. SendWaiting starts nothing while a call is under way; otherwise
 * it leads to SendNotify, by way of AskCapabilities while the service's markup support is unknown.
 * The answer to a Notify call runs SendWaiting again, which empties the queue step by step.
 * Answers arrive through the Qt event loop, so nothing advances unless it runs.
 */
#include "DesktopNotifications.h"

#include "LogCategories.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// Let the desktop decide how long a notification stays.
constexpr int DefaultTimeout = -1;

} // namespace

// Works in one pass over the input, so the ampersand of an entity just written is not escaped
// again: "Tom & Jerry" becomes "Tom &amp; Jerry". Other bytes pass unchanged, and UTF-8 sequences
// stay whole because their bytes never equal these three characters.
std::string EscapeBodyMarkup(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

DesktopNotifier::DesktopNotifier(std::string applicationName, std::string iconName)
    : applicationName_(std::move(applicationName)), iconName_(std::move(iconName)) {}

void DesktopNotifier::Notify(const DesktopNotification& notification) {
    // If alarms A and B and lone notices X and Y come during a Notify call, B overwrites A, and
    // then X, Y and B go out in that order.
    if (notification.Alone)
        waitingAlone_.push_back(notification);
    else
        waiting_ = notification;
    SendWaiting();
}

// Runs the event loop itself, since the answers that empty the queue come through it; user input
// stays unhandled meanwhile. A zero timeout returns at once, a negative one sets no limit.
void DesktopNotifier::Deliver(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while ((callUnderWay_ || waiting_ || !waitingAlone_.empty()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

void DesktopNotifier::SendWaiting() {
    if (callUnderWay_ || (!waiting_ && waitingAlone_.empty()))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Dropped rather than kept: Deliver would otherwise wait out its whole timeout for them.
        waiting_.reset();
        waitingAlone_.clear();
        Failed(QCoreApplication::translate("Notifications", "no session bus: %1")
                   .arg(bus.lastError().message()));
        return;
    }
    if (bodyMarkup_)
        SendNotify(*bodyMarkup_);
    else
        AskCapabilities();
}

// The notification stays queued during the question, so a newer alarm can still take its place
// before SendNotify picks one.
void DesktopNotifier::AskCapabilities() {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities"));
    callUnderWay_ = true;
    // As a child of the notifier the watcher dies with it, so the handler never runs on a
    // destroyed notifier.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<QStringList> reply = *finished;
        finished->deleteLater();
        callUnderWay_ = false;
        if (reply.isError()) {
            // The notification goes all the same; escaped, a name never turns
            // into markup. The next one asks again.
            qCDebug(lcNotifications) << "no capabilities:" << reply.error().message();
            SendNotify(true);
            return;
        }
        bodyMarkup_ = reply.value().contains(QStringLiteral("body-markup"));
        qCDebug(lcNotifications) << "the service reads markup in the body:" << *bodyMarkup_;
        SendNotify(*bodyMarkup_);
    });
}

// Callers make sure that no call is under way; this method does not check.
void DesktopNotifier::SendNotify(bool bodyMarkup) {
    // A notice of its own first: the alarms' latest still waits its turn.
    std::optional<DesktopNotification> next;
    if (!waitingAlone_.empty()) {
        next = std::move(waitingAlone_.front());
        waitingAlone_.pop_front();
    } else {
        next = std::move(waiting_);
        // Moving from an optional leaves it engaged, so without the reset the same slot would
        // count as waiting again.
        waiting_.reset();
    }
    if (!next)
        return;
    const DesktopNotification notification = std::move(*next);
    const bool alone = notification.Alone;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    QVariantMap hints;
    // The urgency hint must travel as a D-Bus byte; a plain int would go out as a 32-bit integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(notification.Urgency)));
    hints.insert(QStringLiteral("desktop-entry"), QString::fromStdString(iconName_));
    const std::string body = bodyMarkup ? EscapeBodyMarkup(notification.Body) : notification.Body;
    // The order and the types are those of the Notify signature. A replaced id of 0 asks for a new
    // notification.
    call << QString::fromStdString(applicationName_) << static_cast<uint>(alone ? 0 : lastId_)
         << QString::fromStdString(iconName_) << QString::fromStdString(notification.Summary)
         << QString::fromStdString(body) << QStringList() << hints << DefaultTimeout;

    callUnderWay_ = true;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, alone](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                callUnderWay_ = false;
                if (reply.isError()) {
                    // Another service may answer the next one.
                    bodyMarkup_.reset();
                    Failed(reply.error().message());
                } else {
                    // After an alarm with id 7 and a lone notice with id 8, the next alarm still
                    // replaces 7.
                    if (!alone)
                        lastId_ = reply.value();
                    // A success arms the warning again: fail, fail, success, fail gives a warning,
                    // a debug line, then another warning.
                    failureReported_ = false;
                    qCDebug(lcNotifications) << "shown as notification" << lastId_;
                }
                // Goes on after a failure too; the failed notification has left the queue and is
                // not retried.
                SendWaiting();
            });
}

void DesktopNotifier::Failed(const QString& why) {
    // Every alarm would say the same again: once is enough.
    if (failureReported_) {
        qCDebug(lcNotifications) << "not shown:" << why;
        return;
    }
    failureReported_ = true;
    // The reason quoted, as it comes from the bus.
    qCWarning(lcNotifications) << qUtf8Printable(QCoreApplication::translate(
                                      "Notifications", "Desktop notifications are not shown:"))
                               << why;
}

namespace {

std::function<void(const DesktopNotification&)>& NotifyInPlace() {
    static std::function<void(const DesktopNotification&)> inPlace;
    return inPlace;
}

DesktopNotifier* ClockNotifier = nullptr;

} // namespace

void NotifyDesktop(const DesktopNotification& notification) {
    // An empty function counts as no replacement, so the call goes on to the real notifier.
    if (const auto& inPlace = NotifyInPlace()) {
        inPlace(notification);
        return;
    }
    if (!ClockNotifier)
        ClockNotifier = new DesktopNotifier("Talvoran Clock", "talvoran-clock");
    ClockNotifier->Notify(notification);
}

void DeliverWaitingNotifications() {
    // A second is plenty for a service that answers at all; one that hangs
    // must not keep the program from ending.
    if (ClockNotifier)
        ClockNotifier->Deliver(1000);
}

// Keeps the earlier replacement for the destructor to put back, so scopes may nest but must end in
// reverse order.
ScopedNotifications::ScopedNotifications(std::function<void(const DesktopNotification&)> replacement)
    : previous_(std::exchange(NotifyInPlace(), std::move(replacement))) {}

ScopedNotifications::~ScopedNotifications() {
    NotifyInPlace() = std::move(previous_);
}
