#include "StdCtrls.h"

#include "Forms.h"
#include "MouseEvents.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>

#include <optional>

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(TLabel* label) : label_(label) {
        setMouseTracking(true);
        // The menu opens on the release (below), never on Qt's press-time
        // context-menu event.
        setContextMenuPolicy(Qt::PreventContextMenu);
        setTextFormat(Qt::PlainText);
        setWordWrap(false);
        setIndent(0);
        setMargin(0);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A size of its own from the start: Qt would otherwise size a child
        // shown without one to its text in the default font, loading a font
        // that nothing draws. AutoSize or the bounds set give the real size.
        resize(0, 0);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { Events().Press(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Events().Move(event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // OnMouseUp has already run inside Release when the menu opens. PopupAt is given the
        // global position, while the handlers get one relative to the label.
        if (Events().Release(event)) {
            const QPoint at = event->globalPosition().toPoint();
            label_->PopupAt(at.x(), at.y());
        }
    }

private:
    // Built anew for each event; it refers to the label's handler members, so a handler assigned
    // later is picked up.
    MouseEvents Events() const {
        return {label_, label_->OnMouseDown, label_->OnMouseMove, label_->OnMouseUp};
    }
    TLabel* label_;
};

TLabel::TLabel(TComponent* Owner) : TGraphicControl(Owner) {
    AttachWidget(new LabelWidget(this));
}

std::string TLabel::Caption() const {
    return static_cast<QLabel*>(Widget())->text().toStdString();
}

void TLabel::SetCaption(const std::string& Caption) {
    static_cast<QLabel*>(Widget())->setText(QString::fromStdString(Caption));
    FitToCaption();
}

void TLabel::SetAlignment(TAlignment Alignment) {
    alignment_ = Alignment;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment_ == taCenter)
        horizontal = Qt::AlignHCenter;
    else if (alignment_ == taRightJustify)
        horizontal = Qt::AlignRight;
    static_cast<QLabel*>(Widget())->setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool AutoSize) {
    // Switching AutoSize off keeps the current size; switching it on refits at once.
    autoSize_ = AutoSize;
    FitToCaption();
}

void TLabel::SetTransparent(bool Transparent) {
    transparent_ = Transparent;
    ApplyColor();
}

void TLabel::ApplyColor() {
    // The fill is turned off here without asking the base class; once Transparent is false again,
    // the base class decides from Color.
    if (transparent_) {
        if (Widget())
            Widget()->setAutoFillBackground(false);
        return;
    }
    TGraphicControl::ApplyColor();
}

void TLabel::ApplyFont() {
    // The base class goes first, because FitToCaption measures with the font the widget has at
    // that moment.
    TGraphicControl::ApplyFont();
    FitToCaption();
}

void TLabel::FitToCaption() {
    auto* label = static_cast<QLabel*>(Widget());
    if (!autoSize_ || !label)
        return;
    // Measured once the form is complete: measuring in the default font
    // before the description sets its own loads a font nothing shows.
    if (const auto* form = dynamic_cast<const TForm*>(Owner()); form && form->Loading())
        return;
    const QFontMetrics metrics(label->font());
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

// Accepts a text of at most MaxLength characters, or exactly the text the
// program set last: so typing and every kind of paste are limited while text
// set by code shows in full. A paste that does not fit is refused whole.
class MaxLengthValidator : public QValidator {
public:
    MaxLengthValidator(QObject* parent, const TEdit* edit) : QValidator(parent), edit_(edit) {}

    State validate(QString& input, int& /*pos*/) const override {
        const int limit = edit_->maxLength_;
        // Invalid makes QLineEdit take back a user's edit: with a limit of 5, pasting "def" after
        // "abc" would give 6 characters, so "abc" stays. A limit of 0 or less accepts everything.
        if (limit <= 0 || input.size() <= limit || input.toStdString() == edit_->lastSetText_)
            return Acceptable;
        return Invalid;
    }

private:
    const TEdit* edit_;
};

class EditWidget : public QLineEdit {
public:
    explicit EditWidget(TEdit* edit) : edit_(edit) {}

protected:
    // Keys with no 8-bit character go straight to QLineEdit. The others pass OnKeyPress, then the
    // length check, and only then reach the field.
    void keyPressEvent(QKeyEvent* event) override {
        const std::optional<char> typed = TypedCharacter(*event);
        if (!typed) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        char key = *typed;
        // The handler can drop the key by setting it to 0.
        if (!CallEvent(edit_->OnKeyPress, edit_, key) || key == 0) {
            event->accept();
            return;
        }
        // Tested after the handler, so a replacement character is the one measured. The validator
        // would refuse the text too, but without a beep.
        if (RefusedByMaxLength(key)) {
            Application->Beep();
            event->accept();
            return;
        }
        // An unchanged key passes on the original event, so Ctrl+C still copies, and a character
        // reported as '?' still goes in as itself.
        if (key == *typed) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        // The handler typed another character instead.
        const QString text(QChar(static_cast<unsigned char>(key)));
        // Key code 0 and no modifiers leave QLineEdit only the text to act on, so the original
        // key's meaning is lost.
        QKeyEvent replaced(event->type(), 0, Qt::NoModifier, text);
        QLineEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
    }

    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        // Focus leaving the window (another window activated, a menu opened)
        // is no exit from the field.
        const auto reason = event->reason();
        // Tab or a click on another control therefore raises OnExit, while switching windows does
        // not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            CallEvent(edit_->OnExit, edit_);
    }

private:
    // A character that would replace the selection (or go in at the cursor)
    // and make the text longer than MaxLength.
    bool RefusedByMaxLength(char key) const {
        const int limit = edit_->maxLength_;
        // Control characters such as backspace add nothing to the text. The cast keeps characters
        // from 0x80 up from comparing as negative where char is signed.
        const bool inserts = static_cast<unsigned char>(key) >= 0x20 && key != 0x7F;
        // With a limit of 5 and 5 characters present, a key replacing 2 selected ones gives 5 - 2
        // + 1 = 4 and passes; with no selection it gives 6 and is refused.
        return limit > 0 && inserts && text().size() - selectedText().size() + 1 > limit;
    }

    // The 8-bit character a key press types, as the desktop the forms were
    // made for reports it: printable characters, backspace, Enter, Escape and
    // Ctrl+letter; nothing for navigation keys, Tab and Delete.
    static std::optional<char> TypedCharacter(const QKeyEvent& event) {
        const int key = event.key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
            return std::nullopt;
        if (key == Qt::Key_Backspace)
            return '\b';
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return '\r';
        if (key == Qt::Key_Escape)
            return '\x1b';
        // Ctrl+C gives 3 and Ctrl+V gives 22. This has to come before the text test below, which
        // drops codes under 0x20.
        if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<char>(key - Qt::Key_A + 1);
        const QString text = event.text();
        // Navigation keys carry no text, and a character outside the basic plane takes two UTF-16
        // units; neither reaches OnKeyPress.
        if (text.size() != 1)
            return std::nullopt;
        const char16_t unicode = text.at(0).unicode();
        if (unicode < 0x20 || unicode == 0x7F)
            return std::nullopt;
        // A character outside the 8-bit range comes through as '?'.
        return unicode < 0x100 ? static_cast<char>(static_cast<unsigned char>(unicode)) : '?';
    }

    TEdit* edit_;
};

TEdit::TEdit(TComponent* Owner) : TWinControl(Owner) {
    auto* widget = new EditWidget(this);
    // The widget is the validator's parent and deletes it.
    widget->setValidator(new MaxLengthValidator(widget, this));
    AttachWidget(widget);
    // Set after AttachWidget, since ApplyColor does nothing without a widget.
    SetColor(clWindow);
    QObject::connect(widget, &QLineEdit::textChanged, widget, [this] { CallEvent(OnChange, this); });
}

std::string TEdit::Text() const {
    return static_cast<QLineEdit*>(Widget())->text().toStdString();
}

void TEdit::SetText(const std::string& Text) {
    // Stored before setText, because the validator compares with it while the field takes the new
    // text. OnChange also runs from within that call.
    lastSetText_ = Text;
    static_cast<QLineEdit*>(Widget())->setText(QString::fromStdString(Text));
}

int TEdit::SelStart() const {
    const auto* edit = static_cast<QLineEdit*>(Widget());
    // selectionStart() is -1 when nothing is selected, hence the cursor position.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int TEdit::SelLength() const {
    return static_cast<QLineEdit*>(Widget())->selectionLength();
}

void TEdit::SetMaxLength(int MaxLength) {
    // Text already in the field is not shortened; the limit is read at the next key press or edit.
    maxLength_ = MaxLength;
}

void TEdit::ApplyColor() {
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    // QLineEdit paints its background with the Base role.
    palette.setColor(QPalette::Base, ColorToQColor(Color()));
    Widget()->setPalette(palette);
}

TCheckBox::TCheckBox(TComponent* Owner) : TWinControl(Owner) {
    auto* widget = new QCheckBox;
    AttachWidget(widget);
    // toggled fires for changes by the user and by SetChecked alike, whereas clicked would miss
    // the latter.
    QObject::connect(widget, &QCheckBox::toggled, widget, [this] { CallEvent(OnClick, this); });
}

std::string TCheckBox::Caption() const {
    return static_cast<QCheckBox*>(Widget())->text().toStdString();
}

void TCheckBox::SetCaption(const std::string& Caption) {
    static_cast<QCheckBox*>(Widget())->setText(QString::fromStdString(Caption));
}

void TCheckBox::ApplyFont() {
    // Runs before the palette is read, so the desktop's two roles are put back over whatever the
    // base class set.
    TWinControl::ApplyFont();
    if (!Widget())
        return;
    // The box is filled with Base and marked with Text: both stay the
    // desktop's, whatever the caption's colour.
    const QPalette desktop = QApplication::palette(Widget());
    QPalette palette = Widget()->palette();
    // Each group has its own colours, so a disabled box or one in an inactive window needs
    // restoring too.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Base, QPalette::Text})
            palette.setColor(group, role, desktop.color(group, role));
    Widget()->setPalette(palette);
}

bool TCheckBox::Checked() const {
    return static_cast<QCheckBox*>(Widget())->isChecked();
}

void TCheckBox::SetChecked(bool Checked) {
    static_cast<QCheckBox*>(Widget())->setChecked(Checked);
}

TButton::TButton(TComponent* Owner) : TWinControl(Owner) {
    auto* widget = new QPushButton;
    AttachWidget(widget);
    SetColor(clBtnFace);
    QObject::connect(widget, &QPushButton::clicked, widget, [this] { CallEvent(OnClick, this); });
}

std::string TButton::Caption() const {
    return static_cast<QPushButton*>(Widget())->text().toStdString();
}

void TButton::SetCaption(const std::string& Caption) {
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(Caption));
}

void TButton::Click() {
    // Goes through the widget, so the clicked signal raises OnClick just as a mouse click does.
    static_cast<QPushButton*>(Widget())->click();
}

void TButton::ApplyColor() {
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    // The face colour of a push button is the Button role, not the window background.
    palette.setColor(QPalette::Button, ColorToQColor(Color()));
    Widget()->setPalette(palette);
}

TComboBox::TComboBox(TComponent* Owner) : TWinControl(Owner) {
    auto* widget = new QComboBox;
    widget->setEditable(false);
    AttachWidget(widget);
    SetColor(clWindow);
    QObject::connect(widget, QOverload<int>::of(&QComboBox::activated), widget,
                     [this] { CallEvent(OnChange, this); });
}

void TComboBox::SetItems(const std::vector<std::string>& Items) {
    auto* box = static_cast<QComboBox*>(Widget());
    box->clear();
    for (const std::string& item : Items)
        box->addItem(QString::fromStdString(item));
}

std::vector<std::string> TComboBox::Items() const {
    const auto* box = static_cast<QComboBox*>(Widget());
    std::vector<std::string> items;
    for (int index = 0; index < box->count(); ++index)
        items.push_back(box->itemText(index).toStdString());
    return items;
}

int TComboBox::ItemIndex() const {
    return static_cast<QComboBox*>(Widget())->currentIndex();
}

void TComboBox::SetItemIndex(int ItemIndex) {
    static_cast<QComboBox*>(Widget())->setCurrentIndex(ItemIndex);
}

std::string TComboBox::Text() const {
    return static_cast<QComboBox*>(Widget())->currentText().toStdString();
}

void TComboBox::ApplyColor() {
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, ColorToQColor(Color()));
    Widget()->setPalette(palette);
}
