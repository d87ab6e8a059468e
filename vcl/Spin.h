#pragma once

// A field for a whole number in a range, with up and down arrows (a QSpinBox).

#include "Controls.h"

#include <string>

// OnChange runs on every change of Value, by the user or by the program;
// setting the value it already has raises nothing. A value outside
// MinValue..MaxValue is brought to the nearer end. The suffix is shown after
// the number ("%").
class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* Owner);

    int MinValue() const;
    void SetMinValue(int Value);
    int MaxValue() const;
    void SetMaxValue(int Value);
    int Value() const;
    void SetValue(int Value);
    void SetIncrement(int Step);
    void SetSuffix(const std::string& Suffix);

    TNotifyEvent OnChange;
};
