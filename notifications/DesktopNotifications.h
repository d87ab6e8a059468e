#pragma once

// Desktop notifications: the desktop's notification service on the session
// bus shows them, over a full-screen game when they are critical.

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

struct DesktopNotification {
    // Plain text, both: a service that reads markup in the body gets it
    // escaped, so that a name such as "<b>Tom & Jerry</b>" shows as written.
    std::string Summary;
    std::string Body;
    // The standard's urgency levels: 0 low, 1 normal, 2 critical.
    int Urgency = 2;
    // A notice of its own (a file that could not be saved): it replaces no
    // alarm's notification and no later one replaces it, so every one is
    // sent, in order.
    bool Alone = false;
};

// Sends notifications for one program, each replacing the one before it
// rather than stacking. The call does not wait for the service: with no
// session bus or no service, nothing is shown and the diagnostics (logging
// category talvoran.notifications) say so, once.
//
// The id of the notification to replace comes in the service's answer, so
// one call at a time is under way: a notification that comes meanwhile waits
// for the answer, and of several that wait only the latest goes (it would
// replace the others at once). Before the first notification the notifier
// asks the service whether it reads markup in the body.
class DesktopNotifier : public QObject {
public:
    // The application's name and the icon's name in the desktop's icon theme.
    DesktopNotifier(std::string applicationName, std::string iconName);

    void Notify(const DesktopNotification& notification);

    // Waits, at most timeoutMs, until what waits has gone to the service and
    // been answered: for the end of the program, which would lose it.
    void Deliver(int timeoutMs);

    // The id the service gave the last notification; 0 before the first answer.
    std::uint32_t LastId() const { return lastId_; }

private:
    void SendWaiting();
    void AskCapabilities();
    void SendNotify(bool bodyMarkup);
    void Failed(const QString& why);

    std::string applicationName_;
    std::string iconName_;
    std::uint32_t lastId_ = 0;
    bool failureReported_ = false;
    // The notification not sent yet, and whether a call to the service is
    // under way.
    std::optional<DesktopNotification> waiting_;
    std::deque<DesktopNotification> waitingAlone_;
    bool callUnderWay_ = false;
    // Whether the service reads markup in the body; none until it says.
    std::optional<bool> bodyMarkup_;
};

// A plain text as a body for a service that reads markup: "&", "<" and ">"
// as entities, so that the service shows the text as it is.
std::string EscapeBodyMarkup(const std::string& text);

// The clock's notifications: through its one notifier (made at the first
// notification, it lives as long as the program), or to a test's
// replacement while a ScopedNotifications lives.
void NotifyDesktop(const DesktopNotification& notification);

// At the end of the program: the desktop's notification service gets what
// still waits for it (a file not saved at the close, say), a second at most.
void DeliverWaitingNotifications();

class ScopedNotifications {
public:
    explicit ScopedNotifications(std::function<void(const DesktopNotification&)> replacement);
    ~ScopedNotifications();
    ScopedNotifications(const ScopedNotifications&) = delete;
    ScopedNotifications& operator=(const ScopedNotifications&) = delete;

private:
    std::function<void(const DesktopNotification&)> previous_;
};
