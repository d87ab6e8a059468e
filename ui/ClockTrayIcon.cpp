/*
 * Copies the clock's popup menu into a QMenu and hangs it on a tray icon, made once a tray is
 * found. The constructor subscribes to the session bus before it looks for a tray, so a host that
 * registers in between is not missed. Later signals go through WatcherAppeared, which makes the
 * icon only if there is none yet. The menu is read again when it opens and after clicks handled
 * here; ReadLevel then refreshes the copied actions, or rebuilds a level whose items changed. The
 * copies point at the clock's items, which must outlive their use here.
 */
#include "ClockTrayIcon.h"

#include "Menus.h"
#include "X11Window.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// The watcher's interface bears the same name as its service, so this string serves as both in the
// calls below.
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// A watcher that does not answer at once must not hold up the clock's start
// for long.
constexpr int WatcherAnswerMs = 2000;

} // namespace

ClockTrayIcon::ClockTrayIcon(Hooks hooks) : hooks_(std::move(hooks)), menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("TrayMenu"));
    QObject::connect(menu_.get(), &QMenu::aboutToShow, this, [this] { OpenedMenu(); });
    ReadClockMenu();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        watcher_ =
            new QDBusServiceWatcher(WatcherService, bus, QDBusServiceWatcher::WatchForRegistration, this);
        QObject::connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this,
                         [this] { WatcherAppeared(); });
        // A watcher may come before any host does.
        bus.connect(WatcherService, WatcherPath, WatcherService,
                    QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(HostRegistered()));
    }
    if (TrayThere())
        MakeIcon();
}

ClockTrayIcon::~ClockTrayIcon() {
    // The icon goes before the menu it shows.
    icon_.reset();
}

bool ClockTrayIcon::HostOnTheBus() const {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no watcher registered the answer is no at once, without the blocking call below.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(WatcherService))
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(WatcherService, WatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // Blocks the calling thread for up to WatcherAnswerMs. A timeout comes back as an error
    // message, which the next check counts as no host.
    const QDBusMessage answer = bus.call(ask, QDBus::Block, WatcherAnswerMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    // Get wraps the property in a D-Bus variant, so it is unwrapped before it is read as a bool.
    return answer.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool ClockTrayIcon::TrayThere() const {
    // The older tray is looked for only when the bus offers no host.
    return HostOnTheBus() || LegacyTrayPresent();
}

void ClockTrayIcon::WatcherAppeared() {
    // Once the icon is made on the bus, Qt registers it with a new watcher
    // itself.
    if (!icon_ && HostOnTheBus())
        MakeIcon();
}

// The bus connection finds this slot by the name and signature in SLOT(), so renaming it here
// means changing that text too, which the compiler does not check.
void ClockTrayIcon::HostRegistered() {
    WatcherAppeared();
}

void ClockTrayIcon::MakeIcon() {
    icon_ = std::make_unique<QSystemTrayIcon>(QApplication::windowIcon());
    icon_->setObjectName(QStringLiteral("TrayIcon"));
    // ShowTime may have stored a text before there was an icon.
    icon_->setToolTip(QString::fromStdString(toolTip_));
    // The icon does not own the menu; menu_ does.
    icon_->setContextMenu(menu_.get());
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, this,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // Only a plain click toggles the clock. Opening the context menu also
                         // arrives as an activation, with another reason, and must not hide or
                         // show anything.
                         if (reason != QSystemTrayIcon::Trigger)
                             return;
                         hooks_.ShowClock(!hooks_.ClockShown());
                         ReadClockMenu();
                     });
    icon_->show();
}

// With no countdown the text is the bare game time, without a trailing line break.
void ClockTrayIcon::ShowTime(const std::string& GameTime, const std::string& Countdown) {
    // At every tick: kept for an icon made later, and given to the icon only
    // when it changed.
    std::string text = Countdown.empty() ? GameTime : GameTime + '\n' + Countdown;
    if (text == toolTip_)
        return;
    toolTip_ = std::move(text);
    if (icon_)
        icon_->setToolTip(QString::fromStdString(toolTip_));
}

void ClockTrayIcon::OpenedMenu() {
    // What the clock's menu does when it opens: its items may change then.
    if (hooks_.ClockMenu)
        CallEvent(hooks_.ClockMenu->OnPopup, hooks_.ClockMenu);
    ReadClockMenu();
}

void ClockTrayIcon::ReadClockMenu() {
    if (!hooks_.ClockMenu)
        return;
    // ReadLevel stands first so that it runs each time. A rebuild appends its new actions after
    // "Show clock", which then has to be put back in its place.
    if (ReadLevel(*hooks_.ClockMenu->Items(), *menu_, mirrors_) || !showClock_)
        AddShowClock();
    const bool shown = hooks_.ClockShown && hooks_.ClockShown();
    // showClock_ exists by now, since the line above makes it when it is missing. A click flips a
    // checkable action by itself; this sets it back to the clock's real state, and setChecked does
    // not emit triggered.
    showClock_->setChecked(shown);
}

void ClockTrayIcon::AddShowClock() {
    // Where new items of the clock's menu go: before the line above Quit
    // (before the last item when there is no line).
    QList<QAction*> actions = menu_->actions();
    // Left out so that the action is not taken as its own neighbour.
    actions.removeAll(showClock_);
    QAction* before = actions.isEmpty() ? nullptr : actions.constLast();
    // Searched from the end: in "Alarms, line, Quit" the line is found, and the result is "Alarms,
    // Show clock, line, Quit". With no actions at all, before stays null and insertAction appends.
    for (auto it = actions.crbegin(); it != actions.crend(); ++it)
        if ((*it)->isSeparator()) {
            before = *it;
            break;
        }
    if (!showClock_) {
        showClock_ = new QAction(QCoreApplication::translate("Clock", "&Show clock"), menu_.get());
        showClock_->setObjectName(QStringLiteral("ShowClock"));
        showClock_->setCheckable(true);
        QObject::connect(showClock_, &QAction::triggered, this, [this] {
            hooks_.ShowClock(!hooks_.ClockShown());
            ReadClockMenu();
        });
    }
    // Removing an action does not delete it, so this pair moves it. The first time there is
    // nothing to remove.
    menu_->removeAction(showClock_);
    menu_->insertAction(before, showClock_);
}

bool ClockTrayIcon::ReadLevel(const TMenuItem& Source, QMenu& Target, std::vector<Mirror>& Mirrors) {
    // Items are compared by address and order, not by caption: a renamed item keeps its copy,
    // while two swapped items cause a rebuild.
    bool same = Mirrors.size() == static_cast<std::size_t>(Source.Count());
    for (std::size_t i = 0; same && i < Mirrors.size(); ++i)
        same = Mirrors[i].Item == Source.Items(static_cast<int>(i));
    if (!same) {
        for (Mirror& mirror : Mirrors) {
            Target.removeAction(mirror.Action);
            // A submenu's action is the submenu's own.
            if (mirror.Submenu)
                delete mirror.Submenu;
            else
                delete mirror.Action;
        }
        // The nested mirrors go as well; the actions they point to were children of the submenus
        // deleted above.
        Mirrors.clear();
        for (int i = 0; i < Source.Count(); ++i) {
            TMenuItem* item = Source.Items(i);
            Mirror mirror;
            mirror.Item = item;
            if (item->Count() > 0) {
                mirror.Submenu = new QMenu(&Target);
                mirror.Action = mirror.Submenu->menuAction();
            } else {
                mirror.Action = new QAction(&Target);
                QObject::connect(mirror.Action, &QAction::triggered, this, [this, item] {
                    item->Click();
                    ReadClockMenu();
                });
            }
            Target.addAction(mirror.Action);
            Mirrors.push_back(std::move(mirror));
        }
    }
    // Runs for kept and new copies alike, so a caption or a check mark follows the clock's menu
    // without a rebuild.
    for (Mirror& mirror : Mirrors) {
        const TMenuItem& item = *mirror.Item;
        QAction& action = *mirror.Action;
        action.setSeparator(item.IsLine());
        action.setText(item.IsLine() ? QString() : QString::fromStdString(item.Caption()));
        // As in the clock's menu: only a checked item shows a check mark.
        action.setCheckable(item.Checked());
        // Has an effect only on a checkable action, hence after setCheckable.
        action.setChecked(item.Checked());
        action.setEnabled(item.Enabled());
        action.setVisible(item.Visible());
        // A new submenu starts with no mirrors, so this call fills it. Its result is not needed: a
        // change further down does not move "Show clock".
        if (mirror.Submenu)
            ReadLevel(item, *mirror.Submenu, mirror.Items);
    }
    return !same;
}
