#pragma once

// Labels, edits, check boxes and push buttons.

#include "Controls.h"

#include <string>
#include <vector>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A text label (a QLabel). The caption is one line drawn from the top edge
// with no indent, aligned by Alignment. With ParentColor false (any Color
// set) the label fills its rectangle with its Color; otherwise it shows the
// parent's colour. AutoSize (on by default) fits the size to the caption;
// while the owning form is still being built from its description, the fit
// waits until the form is complete (the description's own font and caption
// decide it, not the defaults it starts from).
//
// Mouse: moves arrive with or without a button held; during a press the label
// keeps the mouse, so moves and the release arrive wherever the pointer goes.
// A right-button release runs OnMouseUp first and then opens the PopupMenu (or
// the form's) at the pointer; the press itself opens nothing.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* Owner);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool AutoSize);
    // Transparent: never fills the background, whatever Color says.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Transparent);

    // Fits the size to the caption now (when AutoSize).
    void FitToCaption();
    void FormBuilt() override { FitToCaption(); }

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    void ApplyColor() override;
    void ApplyFont() override;

private:
    friend class LabelWidget;

    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = false;
};

// A one-line edit field (a QLineEdit).
// OnChange runs on every change of Text, also when the program sets a
// different text (the same text raises nothing). MaxLength limits typing and
// pasting only: text set by the program shows in full; a typed character
// that would make the text longer is refused with the desktop's beep
// (Application->Beep). OnKeyPress sees every
// typed character (backspace 8, Enter 13, Escape 27, Ctrl+letter 1 to 26)
// before the field does, and can swallow it. OnExit runs when the field loses
// the focus to another control of its form.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* Owner);

    std::string Text() const;
    void SetText(const std::string& Text);
    // Where a typed character goes: the selection's start (or the cursor) and
    // its length, in characters.
    int SelStart() const;
    int SelLength() const;
    // 0 = no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int MaxLength);

    TNotifyEvent OnChange;
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;

protected:
    void ApplyColor() override;

private:
    friend class EditWidget;
    friend class MaxLengthValidator;

    int maxLength_ = 0;
    std::string lastSetText_;
};

// A check box (a QCheckBox). OnClick runs on every change of Checked, by the
// user or by the program; setting the state it already has raises nothing.
// Only the caption takes the font's colour: the box and its mark keep the
// desktop's colours, so they stay legible on any form colour.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* Owner);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);
    bool Checked() const;
    void SetChecked(bool Checked);

    TNotifyEvent OnClick;

protected:
    void ApplyFont() override;
};

// A push button (a QPushButton); '&' in the caption marks the accelerator.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* Owner);

    std::string Caption() const;
    void SetCaption(const std::string& Caption);
    // Presses the button as the user would (no effect while disabled).
    void Click();

    TNotifyEvent OnClick;

protected:
    void ApplyColor() override;
};

// A drop-down list to choose one text from (a QComboBox that cannot be typed
// into). OnChange runs when the user picks another item, not when the program
// sets one. ItemIndex is -1 while nothing is chosen.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* Owner);

    void SetItems(const std::vector<std::string>& Items);
    std::vector<std::string> Items() const;
    int ItemIndex() const;
    void SetItemIndex(int ItemIndex);
    std::string Text() const;

    TNotifyEvent OnChange;

protected:
    void ApplyColor() override;
};
