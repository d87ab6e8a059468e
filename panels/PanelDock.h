#pragma once

// The panels that open from the clock's menu against the clock: at most one
// of them is open, so opening one closes whichever other is open. The clock
// window makes the dock and gives it the menu items of its own two panels and,
// for each panel added beside them, the item and the kind of panel. The dock
// does the rest for those: an item opens its panel alone or closes it, the
// panel is made the first time it is opened, the item's check mark follows
// it, and it goes with the clock and hears the clock's ticks.

#include "DockedPanel.h"
#include "Vcl.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

class QObject;

class PanelDock {
public:
    explicit PanelDock(ClockForPanels& Clock);

    // One of the clock's own panels, reached through its global: it is open
    // while its menu item is checked, and the clock's own handlers make, open
    // and place it. The dock closes it when another panel opens.
    void AddClockPanel(TMenuItem& Item, std::function<TForm*()> Panel);

    // A panel added beside them, of that kind, made with the application as
    // its owner.
    template <class Panel> void Add(TMenuItem& Item) {
        Add(Item, typeid(Panel), [](ClockForPanels& clock) -> DockedPanel* {
            Panel* panel = nullptr;
            Application->CreateForm(panel, clock);
            return panel;
        });
    }

    // A panel's menu item: closes the panel when open, else closes every
    // other panel and shows it.
    void Toggle(TForm& Panel, bool Open);
    void CloseAllBut(const TForm& Kept);

    // The added panel of that kind, opened alone (and made first) unless it
    // is open already; null for a kind the dock does not have.
    template <class Panel> Panel* Open() { return static_cast<Panel*>(Open(typeid(Panel))); }
    // The added panel of that kind once it is made, else null.
    template <class Panel> Panel* Made() const {
        for (const Entry& entry : entries_)
            if (DockedPanel* panel = MadePanel(entry); panel && entry.Kind == typeid(Panel))
                return static_cast<Panel*>(panel);
        return nullptr;
    }

    // The clock has moved: every added panel made goes with it, shown or not.
    void FollowClock();
    // Every tick; first, once the player has changed the clock's colours,
    // the panels made, the dialogs and the tooltips take them.
    void ClockTicked(const ClockTick& Tick);
    bool MovesTheAlarms(const QObject* Widget) const;

private:
    using Maker = std::function<DockedPanel*(ClockForPanels& Clock)>;
    struct Entry {
        TMenuItem* Item = nullptr;
        // The clock's own panel; empty for an added one.
        std::function<TForm*()> ClockPanel;
        // An added panel: its kind, how it is made, and once made, the panel
        // for as long as its window lives.
        std::type_index Kind = typeid(void);
        Maker Make;
        DockedPanel* Panel = nullptr;
        QPointer<QObject> Alive;
    };

    void Add(TMenuItem& Item, std::type_index Kind, Maker Make);
    static DockedPanel* MadePanel(const Entry& Listed);
    TForm* PanelOf(const Entry& Listed) const;
    DockedPanel& MadeOnDemand(Entry& Listed);
    DockedPanel* Open(std::type_index Kind);
    void ItemClicked(std::size_t Index);
    void FollowClockColours();

    ClockForPanels& clock_;
    std::vector<Entry> entries_;
    // The clock's colours, face and text, that the windows were last given.
    std::optional<std::pair<TColor, TColor>> colours_;
};
