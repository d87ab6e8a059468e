#include "Menus.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

TMenuItem::TMenuItem(TComponent* Owner) : TComponent(Owner), action_(new QAction) {
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // Qt toggles a checkable action when it is chosen; the check mark is
        // the program's to set.
        SyncAction();
        CallEvent(OnClick, this);
    });
    SyncAction();
}

TMenuItem::~TMenuItem() {
    if (parentItem_) {
        auto& siblings = parentItem_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (TMenuItem* item : items_)
        item->parentItem_ = nullptr;
    // Deleting the action takes it out of every menu that shows it.
    if (action_) {
        QAction* action = action_;
        action_ = nullptr;
        delete action;
    }
    if (ownsMenu_ && menu_) {
        QMenu* menu = menu_;
        menu_ = nullptr;
        delete menu;
    }
}

QAction* TMenuItem::Action() const {
    return action_;
}

QObject* TMenuItem::QtObject() const {
    return action_;
}

void TMenuItem::SetCaption(const std::string& Caption) {
    caption_ = Caption;
    SyncAction();
}

void TMenuItem::SetChecked(bool Checked) {
    checked_ = Checked;
    SyncAction();
}

void TMenuItem::SetEnabled(bool Enabled) {
    enabled_ = Enabled;
    SyncAction();
}

void TMenuItem::SetVisible(bool Visible) {
    visible_ = Visible;
    SyncAction();
}

void TMenuItem::SyncAction() {
    if (!action_)
        return;
    action_->setSeparator(IsLine());
    // A separator with a text is drawn as a titled section: a line has none.
    action_->setText(IsLine() ? QString() : QString::fromStdString(caption_));
    // Only a checked item is checkable, so an unchecked one shows no box.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setEnabled(enabled_);
    action_->setVisible(visible_);
}

void TMenuItem::Add(TMenuItem* Item) {
    if (!Item || Item == this)
        return;
    if (Item->parentItem_) {
        auto& siblings = Item->parentItem_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), Item), siblings.end());
        if (Item->parentItem_->menu_)
            Item->parentItem_->menu_->removeAction(Item->action_);
    }
    Item->parentItem_ = this;
    items_.push_back(Item);
    if (!menu_) {
        // An item with items of its own opens a submenu.
        menu_ = new QMenu;
        ownsMenu_ = true;
        action_->setMenu(menu_);
    }
    menu_->addAction(Item->action_);
}

void TMenuItem::Click() {
    if (enabled_)
        CallEvent(OnClick, this);
}

TPopupMenu::TPopupMenu(TComponent* Owner)
    : TComponent(Owner), menu_(std::make_unique<QMenu>()), root_(std::make_unique<TMenuItem>(nullptr)) {
    root_->menu_ = menu_.get();
}

TPopupMenu::~TPopupMenu() = default;

QObject* TPopupMenu::QtObject() const {
    return menu_.get();
}

void TPopupMenu::Popup(int X, int Y) {
    CallEvent(OnPopup, this);
    menu_->popup(QPoint(X, Y));
}
