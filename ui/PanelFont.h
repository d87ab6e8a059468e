#pragma once

#include "Vcl.h"

// The font both panels were designed with, in the given height and style.
inline void SetPanelFont(TFont* font, int height, TFontStyles style) {
    font->SetName("MS Sans Serif");
    font->SetHeight(height);
    font->SetStyle(style);
    font->SetColor(clWindowText);
}
