#pragma once

// Pop-up menus and their items.

#include "Classes.h"

#include <QPointer>

#include <string>
#include <vector>

class QAction;
class QMenu;
class TPopupMenu;

// A menu item (a QAction named after the item). Caption "-" makes a separator;
// '&' marks the accelerator letter ("&&" is a plain '&'). Checked shows a check
// mark and is changed only by the program: choosing the item does not toggle
// it. Choosing it runs OnClick.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* Owner);
    ~TMenuItem() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& Caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool Checked);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool Visible);
    bool IsLine() const { return caption_ == "-"; }

    // Sub-items, in order (the root item of a TPopupMenu holds its items).
    void Add(TMenuItem* Item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int Index) const { return items_.at(static_cast<std::size_t>(Index)); }

    // Runs OnClick as choosing the item does (no effect while disabled).
    void Click();

    QAction* Action() const;
    QObject* QtObject() const override;

    TNotifyEvent OnClick;

private:
    friend class TPopupMenu;
    void SyncAction();

    QPointer<QAction> action_;
    QPointer<QMenu> menu_;  // the menu this item's items are in
    bool ownsMenu_ = false; // false for the root item of a TPopupMenu
    TMenuItem* parentItem_ = nullptr;
    std::vector<TMenuItem*> items_;
    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

// A pop-up menu (a QMenu named after the component). Items()->Add builds it.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* Owner);
    ~TPopupMenu() override;

    TMenuItem* Items() const { return root_.get(); }
    // Opens the menu at a screen point and returns at once; the chosen item's
    // OnClick runs from the event loop.
    void Popup(int X, int Y);

    QMenu* Menu() const { return menu_.get(); }
    QObject* QtObject() const override;

    TNotifyEvent OnPopup;

private:
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<TMenuItem> root_;
};
