#include "WallClockWatch.h"

#include <QDBusConnection>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// The system-wide time zone is the file /etc/localtime (usually a link into
// the zone database); the desktop's time settings replace it by a rename,
// which a watch on the file itself would lose, so its folder is watched.
constexpr const char* ZoneFileName = "localtime";

constexpr std::chrono::seconds ResumeWatchDelay{2};

} // namespace

WallClockWatch::WallClockWatch(std::function<void()> changed, const std::string& zoneFolder)
    : changed_(std::move(changed)) {
    // A timer on the wall clock, set a year ahead, that the kernel cancels
    // whenever the wall clock is set (by hand, by time synchronisation, and
    // on resume from a suspend): it never expires, it only reports.
    clockSetTimer_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (clockSetTimer_ >= 0) {
        ArmClockSetTimer();
        clockSetNotifier_ = std::make_unique<QSocketNotifier>(clockSetTimer_, QSocketNotifier::Read);
        connect(clockSetNotifier_.get(), &QSocketNotifier::activated, this, [this] { ReadClockSetTimer(); });
    }

    zoneFolderWatch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (zoneFolderWatch_ >= 0 &&
        inotify_add_watch(zoneFolderWatch_, zoneFolder.c_str(),
                          IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE) >= 0) {
        zoneFolderNotifier_ = std::make_unique<QSocketNotifier>(zoneFolderWatch_, QSocketNotifier::Read);
        connect(zoneFolderNotifier_.get(), &QSocketNotifier::activated, this, [this] { ReadZoneFolder(); });
    }

    // Once start-up is over: the first frame need not wait for the system bus.
    QTimer::singleShot(ResumeWatchDelay, this, &WallClockWatch::WatchResume);
}

WallClockWatch::~WallClockWatch() {
    clockSetNotifier_.reset();
    zoneFolderNotifier_.reset();
    if (clockSetTimer_ >= 0)
        close(clockSetTimer_);
    if (zoneFolderWatch_ >= 0)
        close(zoneFolderWatch_);
}

void WallClockWatch::WatchResume() {
    if (resumeWatched_)
        return;
    resumeWatched_ = true;
    // No sender is named: naming logind's bus name would cost a blocking
    // round trip to look up its owner, and a stray signal only costs a tick.
    QDBusConnection::systemBus().connect(QString(), "/org/freedesktop/login1",
                                         "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                         SLOT(PrepareForSleep(bool)));
}

void WallClockWatch::PrepareForSleep(bool start) {
    if (!start)
        changed_();
}

void WallClockWatch::ArmClockSetTimer() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec farAhead{};
    farAhead.it_value.tv_sec = now.tv_sec + 365 * 24 * 3600;
    timerfd_settime(clockSetTimer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farAhead, nullptr);
}

void WallClockWatch::ReadClockSetTimer() {
    std::uint64_t expirations = 0;
    const ssize_t got = read(clockSetTimer_, &expirations, sizeof expirations);
    const bool clockWasSet = got < 0 && errno == ECANCELED;
    if (got < 0 && errno == EAGAIN)
        return;
    // Cancelled or, a year on, expired: either way it needs arming again.
    ArmClockSetTimer();
    if (clockWasSet)
        changed_();
}

void WallClockWatch::ReadZoneFolder() {
    alignas(inotify_event) char buffer[4096];
    bool zoneChanged = false;
    for (;;) {
        const ssize_t got = read(zoneFolderWatch_, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::strcmp(event->name, ZoneFileName) == 0)
                zoneChanged = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (zoneChanged)
        changed_();
}
