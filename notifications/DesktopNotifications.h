#pragma once

// Desktop notifications: the desktop's notification service on the session
// bus shows them, over a full-screen game when they are critical.

#include <QObject>

#include <cstdint>
#include <string>

struct DesktopNotification {
    std::string Summary;
    std::string Body;
    // The standard's urgency levels: 0 low, 1 normal, 2 critical.
    int Urgency = 2;
};

// Sends notifications for one program, each replacing the one before it
// rather than stacking. The call does not wait for the service: with no
// session bus or no service, nothing is shown and the diagnostics (logging
// category talvoran.notifications) say so, once.
class DesktopNotifier : public QObject {
public:
    // The application's name and the icon's name in the desktop's icon theme.
    DesktopNotifier(std::string applicationName, std::string iconName);

    void Notify(const DesktopNotification& notification);

    // The id the service gave the last notification; 0 before the first answer.
    std::uint32_t LastId() const { return lastId_; }

private:
    void Failed(const QString& why);

    std::string applicationName_;
    std::string iconName_;
    std::uint32_t lastId_ = 0;
    bool failureReported_ = false;
};
