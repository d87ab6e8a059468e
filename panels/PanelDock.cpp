/*
 * Turns clicks on menu items into opening and closing panels, over one list of entries that only
 * grows. A click goes through ItemClicked, which makes the panel if its window does not exist,
 * then Toggle, which closes the others before showing it. The clock's own panels are fetched
 * through a function each time and count as open while their item is checked; added ones are asked
 * whether they are visible. Moves, ticks and colours go to the added panels alone, while their
 * windows live.
 */
#include "PanelDock.h"

#include "ClockPalette.h"

#include <QToolTip>

#include <algorithm>
#include <utility>

PanelDock::PanelDock(ClockForPanels& Clock) : clock_(Clock) {}

void PanelDock::AddClockPanel(TMenuItem& Item, std::function<TForm*()> Panel) {
    Entry entry;
    entry.Item = &Item;
    entry.ClockPanel = std::move(Panel);
    entries_.push_back(std::move(entry));
}

void PanelDock::Add(TMenuItem& Item, std::type_index Kind, Maker Make) {
    Entry entry;
    entry.Item = &Item;
    entry.Kind = Kind;
    entry.Make = std::move(Make);
    entries_.push_back(std::move(entry));
    // The handler holds the index, not the entry's address, since a later Add can make the vector
    // move its entries.
    Item.OnClick = [this, index = entries_.size() - 1](TObject* /*Sender*/) { ItemClicked(index); };
}

DockedPanel* PanelDock::MadePanel(const Entry& Listed) {
    return Listed.Alive ? Listed.Panel : nullptr;
}

TForm* PanelDock::PanelOf(const Entry& Listed) const {
    return Listed.ClockPanel ? Listed.ClockPanel() : MadePanel(Listed);
}

DockedPanel& PanelDock::MadeOnDemand(Entry& Listed) {
    if (DockedPanel* panel = MadePanel(Listed))
        return *panel;
    DockedPanel* panel = Listed.Make(clock_);
    Listed.Panel = panel;
    // Once the window is destroyed this turns null, so MadePanel gives null and the next click
    // makes a new panel.
    Listed.Alive = panel->Lifetime();
    // FollowClockColours tells panels only when the colours change, so one made between changes
    // has to take them here.
    panel->ShowColours();
    // The menu item's check mark follows the panel's showing and hiding.
    TMenuItem* item = Listed.Item;
    // The panel's own handler is moved into the new one before being replaced, so both run.
    panel->OnShow = [item, shown = std::move(panel->OnShow)](TObject* Sender) {
        item->SetChecked(true);
        if (shown)
            shown(Sender);
    };
    panel->OnHide = [item, hidden = std::move(panel->OnHide)](TObject* Sender) {
        if (hidden)
            hidden(Sender);
        item->SetChecked(false);
    };
    return *panel;
}

void PanelDock::ItemClicked(std::size_t Index) {
    Entry& entry = entries_[Index];
    Toggle(MadeOnDemand(entry), entry.Item->Checked());
}

void PanelDock::Toggle(TForm& Panel, bool Open) {
    if (Open) {
        Panel.Close();
        return;
    }
    CloseAllBut(Panel);
    Panel.Show();
}

void PanelDock::CloseAllBut(const TForm& Kept) {
    for (const Entry& entry : entries_) {
        TForm* panel = PanelOf(entry);
        // The clock's own panels are open while their items are checked.
        const bool open = entry.ClockPanel ? entry.Item->Checked() : panel && panel->Visible();
        if (panel && panel != &Kept && open)
            panel->Close();
    }
}

DockedPanel* PanelDock::Open(std::type_index Kind) {
    // The clock's own entries keep the kind void, so no panel type matches them.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [Kind](const Entry& entry) { return entry.Kind == Kind; });
    if (found == entries_.end())
        return nullptr;
    // ItemClicked toggles: called for an open panel, it would close it.
    if (!found->Item->Checked())
        ItemClicked(static_cast<std::size_t>(found - entries_.begin()));
    return MadePanel(*found);
}

void PanelDock::FollowClock() {
    for (const Entry& entry : entries_)
        if (DockedPanel* panel = MadePanel(entry))
            panel->FollowClock();
}

void PanelDock::ClockTicked(const ClockTick& Tick) {
    FollowClockColours();
    for (const Entry& entry : entries_)
        if (DockedPanel* panel = MadePanel(entry))
            panel->ClockTicked(Tick);
}

void PanelDock::FollowClockColours() {
    const std::pair<TColor, TColor> colours{clock_.FaceColor(), clock_.FaceTextColor()};
    // Empty at first, colours_ equals no pair, so the first tick always hands the colours out.
    if (colours_ == colours)
        return;
    colours_ = colours;
    const QPalette palette = ClockPalette(ColorToQColor(colours.first), ColorToQColor(colours.second));
    UseDialogPalette(palette);
    QToolTip::setPalette(palette);
    for (const Entry& entry : entries_)
        if (DockedPanel* panel = MadePanel(entry))
            panel->ShowColours();
}

bool PanelDock::MovesTheAlarms(const QObject* Widget) const {
    return std::any_of(entries_.begin(), entries_.end(), [Widget](const Entry& entry) {
        const DockedPanel* panel = MadePanel(entry);
        return panel && panel->MovesTheAlarms(Widget);
    });
}
