// The tray icon's menu: the clock's menu as it stands when the menu opens,
// whatever items it has, with "Show clock" before the line above Quit. No
// session bus and no display here: the menu exists without an icon.

#include "ClockTrayIcon.h"
#include "Menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the tray menu by flattening a QMenu into plain rows and comparing them with the rows
// expected. The fixture builds a small clock menu of its own and hands it to the tray icon through
// hooks that read and write the fixture's state. A test calls MakeTray first, then changes the
// clock's items or flags, and emits the menu's opening signal by hand before reading the rows
// again. Triggering an entry runs the other way, from the tray's action back to the clock item's
// handler or the show hook.
struct Shown {
    std::string Text;
    bool Line;
    bool Checkable;
    bool Checked;
    bool Enabled;
    bool Visible;

    bool operator==(const Shown& other) const {
        return Text == other.Text && Line == other.Line && Checkable == other.Checkable &&
               Checked == other.Checked && Enabled == other.Enabled && Visible == other.Visible;
    }
};

// Lets a failed comparison print readable rows. Enabled and visible are the normal case, so only
// their absence is written: a checked, enabled item reads "&Locked" checkable checked.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << '"' << shown.Text << '"' << (shown.Line ? " line" : "")
               << (shown.Checkable ? " checkable" : "") << (shown.Checked ? " checked" : "")
               << (shown.Enabled ? "" : " disabled") << (shown.Visible ? "" : " hidden");
}

// Goes one level deep: a submenu appears as a single row, and its own menu needs a second call.
std::vector<Shown> Items(const QMenu& menu) {
    std::vector<Shown> items;
    for (const QAction* action : menu.actions())
        items.push_back({action->text().toStdString(), action->isSeparator(), action->isCheckable(),
                         action->isChecked(), action->isEnabled(), action->isVisible()});
    return items;
}

// The text must match with its & included. The first match wins, and nullptr means there is none.
QAction* Named(const QMenu& menu, const std::string& text) {
    for (QAction* action : menu.actions())
        if (action->text().toStdString() == text)
            return action;
    return nullptr;
}

class TrayMenu : public ::testing::Test {
protected:
    void SetUp() override {
        owner = std::make_unique<TComponent>(nullptr);
        clockMenu = new TPopupMenu(owner.get());
        Mute = Add("&Mute");
        Mute->OnClick = [this](TObject*) {
            ++muteClicks;
            Mute->SetChecked(!Mute->Checked());
        };
        Add("-");
        Add("&Quit");
    }

    // Without a parent the item goes to the end of the top level, so anything added after SetUp
    // lands below Quit.
    TMenuItem* Add(const std::string& caption, TMenuItem* parent = nullptr) {
        auto* item = new TMenuItem(owner.get());
        item->SetCaption(caption);
        (parent ? parent : clockMenu->Items())->Add(item);
        return item;
    }

    void MakeTray() {
        ClockTrayIcon::Hooks hooks;
        hooks.ClockMenu = clockMenu;
        hooks.ClockShown = [this] { return clockShown; };
        hooks.ShowClock = [this](bool shown) { clockShown = shown; };
        tray = std::make_unique<ClockTrayIcon>(std::move(hooks));
    }

    // Found by object name among the application's top-level widgets, so MakeTray must have run.
    // The throw fails the test instead of handing back a null reference.
    QMenu& Menu() const {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "TrayMenu")
                return *static_cast<QMenu*>(widget);
        throw std::logic_error("no tray menu");
    }

    // What a host does before it shows the menu.
    QMenu& Opened() const {
        QMenu& menu = Menu();
        emit menu.aboutToShow();
        return menu;
    }

    std::unique_ptr<TComponent> owner;
    TPopupMenu* clockMenu = nullptr;
    TMenuItem* Mute = nullptr;
    int muteClicks = 0;
    bool clockShown = true;
    // Declared last and so destroyed first, while the owner, the clock's menu and the flags its
    // hooks use still exist.
    std::unique_ptr<ClockTrayIcon> tray;
};

TEST_F(TrayMenu, ShowsTheClocksItemsAsTheyStandWhenItOpensWithShowClockAboveQuit) {
    MakeTray();
    // Read without the opening signal: the menu is already filled when the icon is made.
    EXPECT_EQ(Items(Menu()), (std::vector<Shown>{{"&Mute", false, false, false, true, true},
                                                 {"&Show clock", false, true, true, true, true},
                                                 {"", true, false, false, true, true},
                                                 {"&Quit", false, false, false, true, true}}));

    // Items added after the icon was made, and changes the clock's menu makes
    // when it opens, are there once the tray's menu opens.
    TMenuItem* locked = new TMenuItem(owner.get());
    locked->SetCaption("&Locked");
    clockMenu->Items()->Add(locked);
    TMenuItem* opacity = Add("See-&through");
    Add("50 %", opacity)->SetChecked(true);
    Add("100 %", opacity)->SetEnabled(false);
    TMenuItem* hiddenItem = Add("Never shown");
    hiddenItem->SetVisible(false); // Qt counts a hidden action as disabled too
    // Runs during the opening, so the check mark expected on this item below shows that the
    // handler ran before the rows were read.
    clockMenu->OnPopup = [locked](TObject*) { locked->SetChecked(true); };
    Mute->SetEnabled(false);
    clockShown = false;

    QMenu& menu = Opened();
    // A clock item is expected to be checkable only while it is checked, whereas "Show clock" is
    // checkable either way.
    EXPECT_EQ(Items(menu), (std::vector<Shown>{{"&Mute", false, false, false, false, true},
                                               {"&Show clock", false, true, false, true, true},
                                               {"", true, false, false, true, true},
                                               {"&Quit", false, false, false, true, true},
                                               {"&Locked", false, true, true, true, true},
                                               {"See-&through", false, false, false, true, true},
                                               {"Never shown", false, false, false, false, false}}));
    const QAction* submenu = Named(menu, "See-&through");
    ASSERT_NE(submenu, nullptr);
    ASSERT_NE(submenu->menu(), nullptr);
    EXPECT_EQ(Items(*submenu->menu()), (std::vector<Shown>{{"50 %", false, true, true, true, true},
                                                           {"100 %", false, false, false, false, true}}));

    // Made anew, submenu and all, when the clock's items change again.
    Add("&Day");
    // Four rows from the start, three added above and this one make 8; the hidden item counts too.
    EXPECT_EQ(Items(Opened()).size(), 8U);
    // Looked up again because the earlier action and its submenu may have gone with the old items.
    ASSERT_NE(Named(Menu(), "See-&through"), nullptr);
    EXPECT_EQ(Items(*Named(Menu(), "See-&through")->menu()).size(), 2U);
}

TEST_F(TrayMenu, ItsItemsRunTheClocksHandlersAndShowClockShowsOrHidesTheClock) {
    MakeTray();
    QMenu& menu = Opened();
    Named(menu, "&Mute")->trigger();
    EXPECT_EQ(muteClicks, 1);
    // The check mark is the clock's to set: read back at once.
    EXPECT_TRUE(Named(menu, "&Mute")->isChecked());
    Named(menu, "&Mute")->trigger();
    EXPECT_EQ(muteClicks, 2);
    EXPECT_FALSE(Named(menu, "&Mute")->isChecked());

    // The flag starts as true, so the first trigger hides the clock and the second shows it. The
    // mark must follow without the menu being opened again.
    Named(menu, "&Show clock")->trigger();
    EXPECT_FALSE(clockShown);
    EXPECT_FALSE(Named(menu, "&Show clock")->isChecked());
    Named(menu, "&Show clock")->trigger();
    EXPECT_TRUE(clockShown);
    EXPECT_TRUE(Named(menu, "&Show clock")->isChecked());
}

} // namespace
