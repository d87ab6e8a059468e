/*
 * Wraps a QSpinBox that holds all the state: each accessor casts Widget() back to the type the
 * constructor attached.
 */
#include "Spin.h"

#include <QSpinBox>
#include <QString>

TSpinEdit::TSpinEdit(TComponent* Owner) : TWinControl(Owner) {
    auto* widget = new QSpinBox;
    AttachWidget(widget);
    // With the widget as context, the connection ends when the widget is destroyed.
    QObject::connect(widget, &QSpinBox::valueChanged, widget, [this] { CallEvent(OnChange, this); });
}

int TSpinEdit::MinValue() const {
    return static_cast<QSpinBox*>(Widget())->minimum();
}

void TSpinEdit::SetMinValue(int Value) {
    // A minimum above the maximum raises the maximum too; a value below it moves up, which runs
    // OnChange.
    static_cast<QSpinBox*>(Widget())->setMinimum(Value);
}

int TSpinEdit::MaxValue() const {
    return static_cast<QSpinBox*>(Widget())->maximum();
}

void TSpinEdit::SetMaxValue(int Value) {
    static_cast<QSpinBox*>(Widget())->setMaximum(Value);
}

int TSpinEdit::Value() const {
    return static_cast<QSpinBox*>(Widget())->value();
}

void TSpinEdit::SetValue(int Value) {
    // Clamped to the range at this moment, so set the range first: with Qt's default 0..99, 150 is
    // stored as 99.
    static_cast<QSpinBox*>(Widget())->setValue(Value);
}

void TSpinEdit::SetIncrement(int Step) {
    static_cast<QSpinBox*>(Widget())->setSingleStep(Step);
}

void TSpinEdit::SetSuffix(const std::string& Suffix) {
    static_cast<QSpinBox*>(Widget())->setSuffix(QString::fromStdString(Suffix));
}
