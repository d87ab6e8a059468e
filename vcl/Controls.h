#pragma once

// Visual controls: the common base of everything that lives in a window.

#include "Classes.h"
#include "Graphics.h"

#include <QAccessible>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class QWidget;
class TPopupMenu;
class TWinControl;

enum TAlign { alNone, alClient };

// A tooltip that shows its text as it is. Qt takes a tooltip whose first line
// looks like markup for rich text, so that a name such as "<h1>Raid" from a
// shared list would be drawn as a heading; such text is handed over as rich
// text that shows exactly its characters, spaces and lines. Any other text
// stays as it is.
QString PlainTooltip(const QString& Text);

// A control shows itself through one Qt widget (see each class for which
// kind), named after the control. Left, Top, Width and Height are in the
// parent's client coordinates; for a form they are its screen position and
// client size. A new control whose owner is a form has that form as parent.
class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* Parent);

    int Left() const;
    void SetLeft(int Left);
    int Top() const;
    void SetTop(int Top);
    int Width() const;
    void SetWidth(int Width);
    int Height() const;
    void SetHeight(int Height);
    virtual void SetBounds(int Left, int Top, int Width, int Height);
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }

    // The control's own visibility (a control of a hidden form stays Visible).
    virtual bool Visible() const;
    virtual void SetVisible(bool Visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // A disabled control takes no input.
    bool Enabled() const;
    virtual void SetEnabled(bool Enabled);

    // Background colour. While ParentColor is true the control shows its
    // parent's colour (and follows it); setting Color turns ParentColor off.
    TColor Color() const { return color_; }
    void SetColor(TColor Color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool ParentColor);

    // Font: the caption's face, height, style and colour. While ParentFont is
    // true the control takes its parent's font (and follows it); any change
    // of Font turns ParentFont off.
    TFont* Font() { return &font_; }
    const TFont* Font() const { return &font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool ParentFont);

    // The menu a right-button release on the control opens. A control without
    // one leaves the click to its parent (so the form's menu opens).
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* Menu) { popupMenu_ = Menu; }

    // The tooltip shown while the pointer rests on the control, when ShowHint
    // is on. A change while it shows updates it in place.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& Hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool ShowHint);

    // What a screen reader says of the control: its name, by default the
    // control's caption (a form's: its title), and a description, by default
    // its hint while that shows. A control without a caption of its own (an
    // edit, a picture) needs a name given here.
    std::string AccessibleName() const;
    void SetAccessibleName(const std::string& Name);
    std::string AccessibleDescription() const;
    void SetAccessibleDescription(const std::string& Description);

    // alClient keeps the control on the whole client area of its parent.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign Align);

    // The Qt widget that shows this control (named after it).
    QWidget* Widget() const;
    QObject* QtObject() const override;

    // The form that owns the control has been built from its description,
    // before its OnCreate: a control that measures itself does so now.
    virtual void FormBuilt() {}

protected:
    explicit TControl(TComponent* Owner);

    // Hands the control its widget; the control deletes it when destroyed.
    void AttachWidget(QWidget* Widget);
    // What a screen reader calls a control whose widget is a plain one (a
    // form, a picture, a shape), which it would otherwise take for mere room.
    void SetAccessibleRole(QAccessible::Role Role);
    // Applies Color/Font to the widget; controls with special needs extend it.
    virtual void ApplyColor();
    virtual void ApplyFont();
    // Size changes of the parent (for alClient).
    void ParentResized();
    // Opens this control's menu, or its parent chain's, at a screen point;
    // false when there is none.
    bool PopupAt(int ScreenX, int ScreenY);

    friend class TWinControl;
    friend class LabelWidget;
    friend class ImageWidget;
    friend class FormWindow;
    friend class TForm;

private:
    void FontChanged();
    void ApplyHint();

    QPointer<QWidget> widget_;
    QPointer<QObject> resizeWatcher_;
    TWinControl* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TFont font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    TPopupMenu* popupMenu_ = nullptr;
    std::string hint_;
    bool showHint_ = false;
    TAlign align_ = alNone;
};

// A control that can hold the keyboard focus and children.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // Position in the Tab key's order among the parent's controls (from 0);
    // -1 = not placed.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int TabOrder);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool TabStop);

    void SetFocus();
    bool Focused() const;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int Index) const { return controls_.at(static_cast<std::size_t>(Index)); }

protected:
    explicit TWinControl(TComponent* Owner);

    void ApplyColor() override;
    void ApplyFont() override;
    // Re-chains Qt's focus order from the children's TabOrder values.
    void UpdateTabOrder();

    friend class TControl;

private:
    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
    bool tabStop_ = true;
};

// A control that takes no focus (labels, shapes, pictures).
class TGraphicControl : public TControl {
protected:
    explicit TGraphicControl(TComponent* Owner) : TControl(Owner) {}
};
