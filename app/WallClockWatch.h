#pragma once

// Notices the moments at which the wall clock jumps, so that the clock need
// not look for them by waking often: the system time set by hand or stepped by
// time synchronisation, the end of a suspend, and a new time zone. Each one
// runs `changed` on the UI thread. A source that this system lacks (no system
// bus, no logind) is left out silently.

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

class WallClockWatch : public QObject {
    Q_OBJECT

public:
    // Needs the application object. The resume watch starts a moment after
    // the event loop does. zoneFolder holds the system's time zone file
    // "localtime" (tests watch a folder of their own).
    explicit WallClockWatch(std::function<void()> changed, const std::string& zoneFolder = "/etc");
    ~WallClockWatch() override;

    // Listens for logind's word that the machine has woken up (once).
    void WatchResume();

private Q_SLOTS:
    // logind's PrepareForSleep: true before a suspend, false after it.
    void PrepareForSleep(bool start);

private:
    void ArmClockSetTimer();
    void ReadClockSetTimer();
    void ReadZoneFolder();

    std::function<void()> changed_;
    int clockSetTimer_ = -1;
    int zoneFolderWatch_ = -1;
    bool resumeWatched_ = false;
    std::unique_ptr<QSocketNotifier> clockSetNotifier_;
    std::unique_ptr<QSocketNotifier> zoneFolderNotifier_;
};
