#pragma once

// The colours of every window the clock opens beside its own (the panels, the
// alarm editor, the dialogs, the tooltips): one palette made from the clock's
// two colours, so that a dark clock opens dark windows, every text of them in
// a colour that reads on what lies under it.

#include <QColor>
#include <QPalette>

class QWidget;

// Text reads on a background from this contrast ratio up.
constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same lightness) to 21 (black
// and white), as the accessibility guidelines for the web define it.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour for text on that background: the one wanted where it reads
// there, else black or white, whichever reads better (one of them always
// does).
QColor ReadableOn(const QColor& background, const QColor& wanted);

// The palette of the clock's colours: the windows in the clock's background
// colour, buttons and tooltips a shade off it, raised towards the text,
// fields a shade off it, sunk away from the text, the selection in the
// window's colours turned round; every text readable on its ground (the
// clock's text colour where it reads), disabled text fainter.
QPalette ClockPalette(const QColor& face, const QColor& text);

// Gives a window and every widget in it the palette, over the colours its
// controls were given one by one.
void TakePalette(QWidget& window, const QPalette& palette);
