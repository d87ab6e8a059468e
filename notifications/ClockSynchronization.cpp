/*
 * Asks systemd's time service over the system bus whether the clock is synchronised, in two ways.
 * A long-running program keeps one object that asks at intervals through Qt's event loop and
 * remembers the last answer, so reading it does not wait. A short command instead asks once and
 * blocks for the reply. Both give none when no usable answer comes, and a replacement function can
 * stand in for the remembered answer.
 */
#include "ClockSynchronization.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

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
    // The property arrives wrapped in a D-Bus variant. Its type is checked before use because
    // toBool would also convert numbers and strings; an argument that is no variant yields an
    // invalid value and ends as none too.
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
    // Puts the first question as soon as the event loop runs, instead of a whole interval later.
    QTimer::singleShot(0, this, &ClockSynchronization::Ask);
}

void ClockSynchronization::Ask() {
    // At most one question is under way. The flag cannot stick, since a call that times out also
    // finishes, with an error reply.
    if (asking_)
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qCDebug(lcTimeSync) << "No system bus:" << bus.lastError().message();
        // Forgets the earlier answer, which may no longer hold.
        synchronized_.reset();
        return;
    }
    asking_ = true;
    // The watcher is a child of this object, which is also the connection's context, so no answer
    // reaches the object after its destruction.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(SynchronizedQuestion(), AnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        asking_ = false;
        // A failed reply replaces the earlier answer with none.
        synchronized_ = Answer(finished->reply());
    });
}

std::optional<bool> ClockSynchronizedNow(std::chrono::milliseconds timeout) {
    // A command asks once and ends: it talks to the bus itself, without Qt's
    // bus thread and the application object that needs, which together took
    // a status command longer than all its other work.
    sd_bus* opened = nullptr;
    if (const int result = sd_bus_open_system(&opened); result < 0) {
        qCDebug(lcTimeSync) << "No system bus:" << strerror(-result);
        return std::nullopt;
    }
    // Closes the connection on every return below.
    const std::unique_ptr<sd_bus, decltype(&sd_bus_flush_close_unref)> bus(opened, sd_bus_flush_close_unref);
    // sd-bus counts in microseconds: 500 ms becomes 500000.
    sd_bus_set_method_call_timeout(bus.get(), static_cast<std::uint64_t>(timeout.count()) * 1000);
    sd_bus_error error = SD_BUS_ERROR_NULL;
    // For type 'b' sd-bus writes an int, so a bool here would be overrun.
    int synchronized = 0;
    const int result = sd_bus_get_property_trivial(bus.get(), "org.freedesktop.timedate1",
                                                   "/org/freedesktop/timedate1", "org.freedesktop.timedate1",
                                                   "NTPSynchronized", &error, 'b', &synchronized);
    if (result < 0) {
        qCDebug(lcTimeSync) << "No answer from the time service:"
                            << (error.message ? error.message : strerror(-result));
        sd_bus_error_free(&error);
        return std::nullopt;
    }
    return synchronized != 0;
}

namespace {

std::function<std::optional<bool>()>& SynchronizedInPlace() {
    static std::function<std::optional<bool>()> inPlace;
    return inPlace;
}

} // namespace

// The first call makes the asking object and gets none, because its question waits for the event
// loop.
std::optional<bool> SystemClockSynchronized() {
    // Tested before the object is made, so a replacement in place from the start keeps the bus
    // from being asked.
    if (const auto& inPlace = SynchronizedInPlace())
        return inPlace();
    // It asks the system from its making on and lives as long as the program.
    static ClockSynchronization* synchronization = new ClockSynchronization();
    return synchronization->Synchronized();
}

// Keeps the replacement that was in force, so nested ones must end in reverse order of their
// making.
ScopedClockSynchronization::ScopedClockSynchronization(std::function<std::optional<bool>()> replacement)
    : previous_(std::exchange(SynchronizedInPlace(), std::move(replacement))) {}

ScopedClockSynchronization::~ScopedClockSynchronization() {
    SynchronizedInPlace() = std::move(previous_);
}
