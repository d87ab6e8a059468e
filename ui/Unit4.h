#pragma once

// The indicator strip docked at the clock's right edge: a tombstone while the
// graveyard period is in force, an orb during the node hour, an exclamation
// mark once the custom alarm has gone off. Its creation starts the clock.

#include "Vcl.h"

class TForm4 : public TForm {
public:
    // Builds the strip from its form description (Unit4Form.cpp).
    explicit TForm4(TComponent* Owner);
    ~TForm4() override;

    TShape* Shape1;
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;

    void FormCreate(TObject* Sender);
    void Image3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Packs the shown pictures from the left and sizes the strip to them.
    void UpdateIndicators();
};

extern TForm4* Form4;

// The strip's width with all three pictures shown.
constexpr int WidestStripWidth = 95;
