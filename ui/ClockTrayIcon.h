#pragma once

// The clock's icon in the desktop's tray, to reach the clock while it is out
// of the way: its tooltip is the game time and the countdown, its menu the
// clock's own menu (every item as that menu would show it now) and "Show
// clock", and a click on it shows or hides the clock.
//
// Desktops offer one of two kinds of tray: a tray host on the session bus,
// found through the watcher service that hosts and icons register with, or
// an older tray that embeds a window of the program's. Qt picks the kind
// once, when the first tray icon is made, and keeps it: an icon made while
// there is no watcher never reaches a host that starts later. So the icon is
// made only when a tray is there: at once, or when a watcher with a host
// appears on the bus. Once made on the bus, Qt registers it again with every
// watcher that comes later (a panel that restarts).

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDBusServiceWatcher;
class QMenu;
class QSystemTrayIcon;
class TMenuItem;
class TPopupMenu;

class ClockTrayIcon : public QObject {
    Q_OBJECT

public:
    // What the icon reaches of the clock.
    struct Hooks {
        // The menu the icon's menu mirrors.
        TPopupMenu* ClockMenu = nullptr;
        std::function<bool()> ClockShown;
        std::function<void(bool Shown)> ShowClock;
    };

    explicit ClockTrayIcon(Hooks hooks);
    ~ClockTrayIcon() override;

    // Whether a tray is there now, which can show the clock again once it is
    // hidden.
    bool TrayThere() const;
    // Whether the icon exists (a tray was there at some point).
    bool IconMade() const { return icon_ != nullptr; }

    // The tooltip: the game time, then the countdown's lines.
    void ShowTime(const std::string& GameTime, const std::string& Countdown);
    // Reads the clock's menu afresh into the icon's: its items, their
    // captions, and whether each is enabled, checked and shown.
    void ReadClockMenu();

private Q_SLOTS:
    // The watcher's word that a tray host has registered with it.
    void HostRegistered();

private:
    // One item of the clock's menu and its copy in the icon's, with the
    // copies of its own items when it opens a submenu.
    struct Mirror {
        TMenuItem* Item = nullptr;
        QAction* Action = nullptr;
        QMenu* Submenu = nullptr;
        std::vector<Mirror> Items;
    };

    void WatcherAppeared();
    bool HostOnTheBus() const;
    void MakeIcon();
    void OpenedMenu();
    // The items of one level of the clock's menu into one level of the
    // icon's, made anew when the clock's items are no longer the same ones
    // (true then).
    bool ReadLevel(const TMenuItem& Source, QMenu& Target, std::vector<Mirror>& Mirrors);
    void AddShowClock();

    Hooks hooks_;
    std::unique_ptr<QMenu> menu_;
    QAction* showClock_ = nullptr;
    std::vector<Mirror> mirrors_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QDBusServiceWatcher* watcher_ = nullptr;
    std::string toolTip_;
};
