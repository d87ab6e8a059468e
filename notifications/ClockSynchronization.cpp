/*
 * Reads the time service's NTPSynchronized property over the system bus and turns the reply into
 * true, false or no value. The class asks asynchronously from a timer and keeps the latest result,
 * while the free function blocks for a single one. Both send the same question and interpret the
 * reply through Answer, so they agree on what counts as no answer.
 */
#include "ClockSynchronization.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcTimeSync, "talvoran.timesync", QtInfoMsg)

QDBusMessage SynchronizedQuestion() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.timedate1") << QStringLiteral("NTPSynchronized");
    return call;
}

std::optional<bool> Answer(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcTimeSync) << "No answer from the time service:" << reply.errorMessage();
        return std::nullopt;
    }
    // Properties.Get wraps its result in a variant, so it must be unwrapped before its type can be
    // checked.
    const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    if (value.typeId() != QMetaType::Bool) {
        qCDebug(lcTimeSync) << "The time service answered" << value << "instead of true or false";
        return std::nullopt;
    }
    qCDebug(lcTimeSync) << "The system clock is synchronised:" << value.toBool();
    return value.toBool();
}

// The time service starts on demand and may take a while; the question is
// asked again at the next interval anyway.
constexpr int AnswerTimeoutMs = 10000;

} // namespace

ClockSynchronization::ClockSynchronization(std::chrono::milliseconds interval) {
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &ClockSynchronization::Ask);
    timer_.start();
    QTimer::singleShot(0, this, &ClockSynchronization::Ask);
}

void ClockSynchronization::Ask() {
    // One question at a time: with an interval shorter than AnswerTimeoutMs, a slow service would
    // otherwise collect several pending calls.
    if (asking_)
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qCDebug(lcTimeSync) << "No system bus:" << bus.lastError().message();
        // The earlier answer is dropped rather than left to go stale. asking_ is still false, so
        // the next timeout tries again.
        synchronized_.reset();
        return;
    }
    asking_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(SynchronizedQuestion(), AnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        // The watcher is still emitting its signal here, so its deletion has to wait for the event
        // loop.
        finished->deleteLater();
        asking_ = false;
        synchronized_ = Answer(finished->reply());
    });
}

std::optional<bool> ClockSynchronizedNow(std::chrono::milliseconds timeout) {
    // Qt's bus connections need an application object.
    std::unique_ptr<QCoreApplication> application;
    int argc = 1;
    char name[] = "talvoran-clock";
    char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so one that already exists is used.
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return std::nullopt;
    return Answer(bus.call(SynchronizedQuestion(), QDBus::Block, static_cast<int>(timeout.count())));
}
