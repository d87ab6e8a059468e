/*
 * Keeps each control's own record of colour, font, visibility, hint and alignment, and applies it
 * to the one Qt widget the control holds. Setters store the value first and then call an Apply
 * method, which returns early while there is no widget; AttachWidget later applies what was
 * stored. Colour and font run down the parent chain: a parent hands its values to the children
 * that still follow it, and a child that sets its own stops following. Tooltips, screen reader
 * roles and filling the parent are added through event filters and an accessibility factory, as
 * the widgets have no such behaviour of their own.
 */
#include "Controls.h"

#include "Forms.h"
#include "Menus.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {

// Tells an alClient control when its parent's size changes.
class ResizeWatcher : public QObject {
public:
    // Being a child of the aligned control's widget, the watcher goes when that widget goes, and
    // Qt then drops the filter from the parent by itself.
    ResizeWatcher(QObject* parent, std::function<void()> onResize)
        : QObject(parent), onResize_(std::move(onResize)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt has already stored the new geometry when it sends a Resize event, so the callback can
        // read the parent's new size although the parent has not handled the event yet.
        if (event->type() == QEvent::Resize)
            onResize_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onResize_;
};

// Qt opens a tooltip a fixed distance below the pointer, which lies over the
// control's own text wherever the control is taller than that (the clock's
// digits). A control's tooltip opens just below the control instead, at the
// pointer's x, or just above it where the screen has no room below.
void ShowHintOutside(QWidget* control, const QString& text, QPoint pointer) {
    // Qt has to open the tooltip first, since only then is there a label to find and move.
    QToolTip::showText(pointer, text, control);
    // Qt's tooltip is a label of its own; one that is fading out may still show.
    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(window);
            label && label->isVisible() && label->inherits("QTipLabel") && label->text() == text)
            tip = label;
    QScreen* screen = control->screen();
    if (!tip || !screen)
        return;
    constexpr int Gap = 2;
    // The label may not have its final size yet, so the larger of its present size and its size
    // hint is used.
    const QSize size = tip->size().expandedTo(tip->sizeHint());
    const QRect area(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QRect bounds = screen->geometry();
    // QRect's bottom() is the last row inside, hence the + 1. A control at y 100 with height 31
    // has bottom() 130, so the tooltip starts at 133, leaving rows 131 and 132 free.
    int top = area.bottom() + 1 + Gap;
    if (top + size.height() > bounds.bottom() + 1)
        top = area.top() - Gap - size.height();
    // Keeps the whole width on the screen: with a screen from 0 to 1919 and a tooltip 200 wide,
    // left is at most 1720. The inner max covers a tooltip wider than the screen, where the upper
    // limit would fall below the lower one and std::clamp would be undefined.
    const int left =
        std::clamp(pointer.x(), bounds.left(), std::max(bounds.left(), bounds.right() + 1 - size.width()));
    tip->move(left, top);
}

// Found again by its name: it declares no meta-object of its own, so a
// search by its type would take any other child for it.
const QString HintPlacerName = QStringLiteral("HintPlacer");

class HintPlacer : public QObject {
public:
    explicit HintPlacer(QObject* parent) : QObject(parent) { setObjectName(HintPlacerName); }

protected:
    // Returning true ends the event here; otherwise QWidget would go on to open the tooltip at its
    // usual place. A control with no tooltip text passes the event on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || !control || control->toolTip().isEmpty())
            return QObject::eventFilter(watched, event);
        ShowHintOutside(control, control->toolTip(), static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
};

// The widget's property that holds the role a screen reader is told.
constexpr char AccessibleRoleProperty[] = "talvoranAccessibleRole";

// Qt asks this for objects of every kind. A null answer leaves the object to Qt's other factories,
// so only widgets that SetAccessibleRole has marked get their interface here.
QAccessibleInterface* RoleOfPlainWidget(const QString& /*ClassName*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(AccessibleRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

QString PlainTooltip(const QString& Text) {
    if (!Qt::mightBeRichText(Text))
        return Text;
    return QStringLiteral("<p style='white-space:pre'>") + Text.toHtmlEscaped() + QStringLiteral("</p>");
}

// Every change reported by the font passes through FontChanged, which decides whether the control
// still follows its parent's font.
TControl::TControl(TComponent* Owner) : TComponent(Owner) {
    font_.OnChange = [this] { FontChanged(); };
}

// Leaves the parent's list first, so that the parent cannot reach a half-destroyed control while
// the widget is being deleted.
TControl::~TControl() {
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // The widget may already be gone with its Qt parent; otherwise it goes
    // with the control.
    if (widget_) {
        QWidget* widget = widget_;
        // Cleared before the delete, so that anything called back during it finds no widget and
        // does nothing.
        widget_ = nullptr;
        delete widget;
    }
}

QWidget* TControl::Widget() const {
    return widget_;
}

QObject* TControl::QtObject() const {
    return widget_;
}

// While a constructor runs, dynamic_cast sees only the class built so far, so a form is recognised
// as one only when this is called from TForm's constructor or later. The Apply calls at the end
// also serve forms and controls without an owning control, which skip SetParent.
void TControl::AttachWidget(QWidget* Widget) {
    widget_ = Widget;
    if (!Name().empty())
        widget_->setObjectName(QString::fromStdString(Name()));
    // Forms are top-level windows whoever owns them.
    auto* ownerControl = dynamic_cast<TWinControl*>(Owner());
    if (ownerControl && !dynamic_cast<TForm*>(this))
        SetParent(ownerControl);
    ApplyColor();
    ApplyFont();
    ApplyHint();
}

std::string TControl::AccessibleName() const {
    return widget_ ? widget_->accessibleName().toStdString() : std::string();
}

void TControl::SetAccessibleName(const std::string& Name) {
    if (widget_)
        widget_->setAccessibleName(QString::fromStdString(Name));
}

std::string TControl::AccessibleDescription() const {
    return widget_ ? widget_->accessibleDescription().toStdString() : std::string();
}

void TControl::SetAccessibleDescription(const std::string& Description) {
    if (widget_)
        widget_->setAccessibleDescription(QString::fromStdString(Description));
}

void TControl::SetAccessibleRole(QAccessible::Role Role) {
    // The static's initialiser runs once for the whole program, so the factory is installed a
    // single time however many controls set a role.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(RoleOfPlainWidget);
        return true;
    }();
    (void)factoryInstalled;
    if (widget_)
        widget_->setProperty(AccessibleRoleProperty, static_cast<int>(Role));
}

void TControl::SetHint(const std::string& Hint) {
    if (Hint == hint_)
        return;
    hint_ = Hint;
    ApplyHint();
}

void TControl::SetShowHint(bool ShowHint) {
    if (ShowHint == showHint_)
        return;
    showHint_ = ShowHint;
    ApplyHint();
}

void TControl::ApplyHint() {
    if (!widget_)
        return;
    // The old text is read before it is replaced, because comparing it with the open tooltip's
    // text is how an open tooltip is recognised as this control's.
    const QString shown = widget_->toolTip();
    const QString text = showHint_ ? PlainTooltip(QString::fromStdString(hint_)) : QString();
    widget_->setToolTip(text);
    // The placer stays on the widget once installed, so the search keeps a hint that changes often
    // from adding a second one.
    if (!text.isEmpty() && !widget_->findChild<QObject*>(HintPlacerName, Qt::FindDirectChildrenOnly))
        widget_->installEventFilter(new HintPlacer(widget_));
    // Qt shows a tooltip's text as it was when it opened.
    if (!shown.isEmpty() && QToolTip::isVisible() && QToolTip::text() == shown) {
        if (text.isEmpty())
            QToolTip::hideText();
        else
            ShowHintOutside(widget_, text, QCursor::pos());
    }
}

void TControl::SetParent(TWinControl* Parent) {
    if (Parent == parent_)
        return;
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = Parent;
    if (!widget_)
        return;
    // With no parent the widget becomes a top-level window of its own.
    widget_->setParent(parent_ ? parent_->Widget() : nullptr);
    if (parent_) {
        parent_->controls_.push_back(this);
        if (parentColor_)
            color_ = parent_->color_;
        if (parentFont_) {
            // The flag tells FontChanged that this change comes from the parent; without it,
            // taking over the font would turn ParentFont off.
            applyingParentFont_ = true;
            font_.Assign(parent_->font_);
            applyingParentFont_ = false;
        }
        ApplyColor();
        ApplyFont();
    }
    // The resize watcher still sits on the former parent's widget; setting the same alignment
    // again removes it and installs one on the new parent.
    SetAlign(align_);
    // Qt hides a widget that changes parent.
    widget_->setVisible(visible_);
}

int TControl::Left() const {
    return widget_ ? widget_->x() : 0;
}
int TControl::Top() const {
    return widget_ ? widget_->y() : 0;
}
// A widget held at a fixed size is that size, also while a window manager
// has it at another one for a moment (until it gives the size asked for).
int TControl::Width() const {
    if (!widget_)
        return 0;
    return widget_->minimumSize() == widget_->maximumSize() ? widget_->minimumWidth() : widget_->width();
}
int TControl::Height() const {
    if (!widget_)
        return 0;
    return widget_->minimumSize() == widget_->maximumSize() ? widget_->minimumHeight() : widget_->height();
}

// The four single setters all go through the virtual SetBounds with the other three values as they
// are now, so a class that overrides SetBounds sees these changes too.
void TControl::SetLeft(int Left) {
    SetBounds(Left, Top(), Width(), Height());
}
void TControl::SetTop(int Top) {
    SetBounds(Left(), Top, Width(), Height());
}
void TControl::SetWidth(int Width) {
    SetBounds(Left(), Top(), Width, Height());
}
void TControl::SetHeight(int Height) {
    SetBounds(Left(), Top(), Width(), Height);
}

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
    // A negative size counts as 0: a width of -4 gives an empty control.
    if (widget_)
        widget_->setGeometry(Left, Top, std::max(0, Width), std::max(0, Height));
}

bool TControl::Visible() const {
    return visible_;
}

void TControl::SetVisible(bool Visible) {
    // Recorded apart from Qt's own state, which reports a control as hidden while its window is;
    // SetParent uses the record to show the widget again.
    visible_ = Visible;
    if (widget_)
        widget_->setVisible(Visible);
}

bool TControl::Enabled() const {
    return enabled_;
}

void TControl::SetEnabled(bool Enabled) {
    enabled_ = Enabled;
    if (widget_)
        widget_->setEnabled(Enabled);
}

void TControl::SetColor(TColor Color) {
    color_ = Color;
    // Must be off before ApplyColor, which would otherwise leave the background to the parent.
    parentColor_ = false;
    ApplyColor();
}

void TControl::SetParentColor(bool ParentColor) {
    // Turning this off keeps the colour last taken from the parent, which the control from then on
    // paints itself.
    parentColor_ = ParentColor;
    if (parentColor_ && parent_)
        color_ = parent_->color_;
    ApplyColor();
}

void TControl::ApplyColor() {
    if (!widget_)
        return;
    if (parentColor_ && parent_) {
        // Let the parent's background show through.
        widget_->setAutoFillBackground(false);
        return;
    }
    QPalette palette = widget_->palette();
    // Only the Window role changes, so the text colours that ApplyFont put in the same palette
    // stay.
    palette.setColor(QPalette::Window, ColorToQColor(color_));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TControl::SetParentFont(bool ParentFont) {
    parentFont_ = ParentFont;
    if (parentFont_ && parent_) {
        applyingParentFont_ = true;
        font_.Assign(parent_->font_);
        applyingParentFont_ = false;
    }
    ApplyFont();
}

void TControl::FontChanged() {
    if (!applyingParentFont_)
        parentFont_ = false;
    ApplyFont();
}

void TControl::ApplyFont() {
    if (!widget_)
        return;
    widget_->setFont(font_.ToQFont());
    const QColor text = ColorToQColor(font_.Color());
    QPalette palette = widget_->palette();
    // The Disabled group is left out, so a disabled control keeps its greyed text.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    widget_->setPalette(palette);
}

// Any former watcher goes first, so at most one is at work. Leaving alClient does not restore
// earlier bounds; the control stays at the size it last had.
void TControl::SetAlign(TAlign Align) {
    align_ = Align;
    if (resizeWatcher_) {
        QObject* watcher = resizeWatcher_;
        resizeWatcher_ = nullptr;
        delete watcher;
    }
    if (align_ == alClient && parent_ && parent_->Widget() && widget_) {
        auto* watcher = new ResizeWatcher(widget_, [this] { ParentResized(); });
        parent_->Widget()->installEventFilter(watcher);
        resizeWatcher_ = watcher;
        // Fills the parent at once instead of waiting for its next resize.
        ParentResized();
    }
}

void TControl::ParentResized() {
    if (align_ == alClient && parent_ && widget_)
        widget_->setGeometry(0, 0, parent_->Width(), parent_->Height());
}

// The nearest menu wins: the search starts at the control itself and climbs parent by parent until
// one has a menu or the chain ends.
bool TControl::PopupAt(int ScreenX, int ScreenY) {
    if (popupMenu_) {
        popupMenu_->Popup(ScreenX, ScreenY);
        return true;
    }
    return parent_ ? parent_->PopupAt(ScreenX, ScreenY) : false;
}

TWinControl::TWinControl(TComponent* Owner) : TControl(Owner) {}

// Children can outlive this object, so they are cut loose here; otherwise their destructors would
// reach into a list that is gone.
TWinControl::~TWinControl() {
    for (TControl* child : controls_)
        child->parent_ = nullptr;
}

void TWinControl::ApplyColor() {
    TControl::ApplyColor();
    // The call is virtual, so a child that holds controls passes the colour further down. A child
    // with its own colour is skipped, and what lies below it is left alone.
    for (TControl* child : controls_) {
        if (child->parentColor_) {
            child->color_ = Color();
            child->ApplyColor();
        }
    }
}

void TWinControl::ApplyFont() {
    TControl::ApplyFont();
    for (TControl* child : controls_) {
        if (child->parentFont_) {
            child->applyingParentFont_ = true;
            // Nothing applies the font to the child's widget here directly; that relies on the
            // child's font reporting the change to its FontChanged.
            child->font_.Assign(*Font());
            child->applyingParentFont_ = false;
        }
    }
}

void TWinControl::SetTabOrder(int TabOrder) {
    tabOrder_ = TabOrder;
    if (auto* parent = Parent())
        parent->UpdateTabOrder();
}

void TWinControl::SetTabStop(bool TabStop) {
    tabStop_ = TabStop;
    // Without a tab stop the Tab key passes the control by, but a click can still give it the
    // focus.
    if (Widget())
        Widget()->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::UpdateTabOrder() {
    std::vector<TWinControl*> ordered;
    for (TControl* child : controls_) {
        auto* win = dynamic_cast<TWinControl*>(child);
        if (win && win->tabOrder_ >= 0 && win->Widget())
            ordered.push_back(win);
    }
    // Controls with equal TabOrder keep the order in which they joined the parent. Orders 2, 0, 1
    // are sorted to 0, 1, 2 and then chained in pairs, 0 to 1 and 1 to 2; with fewer than two
    // controls nothing is chained.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->tabOrder_ < b->tabOrder_; });
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        QWidget* first = ordered[i - 1]->Widget();
        QWidget* second = ordered[i]->Widget();
        QWidget::setTabOrder(first, second);
        // Qt 6.4 leaves the chain as it was when `second` directly follows the
        // window and `first` directly precedes it; moved elsewhere first, it
        // goes where it belongs.
        if (first->nextInFocusChain() != second) {
            QWidget::setTabOrder(ordered.front()->Widget(), second);
            QWidget::setTabOrder(first, second);
        }
    }
}

void TWinControl::SetFocus() {
    if (Widget())
        Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return Widget() && Widget()->hasFocus();
}
