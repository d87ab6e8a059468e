#pragma once

// Colours as 0x00BBGGRR values (red in the low byte) and fonts.

#include <cstdint>
#include <functional>
#include <string>

class QColor;
class QFont;

using TColor = std::uint32_t;

// Plain colours.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// System colours: the high byte marks a colour of the desktop scheme, the low
// byte names which. ColorToRGB resolves them to the classic scheme's values.
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnText = clSystemColor | 18;

// The plain 0x00BBGGRR value of a colour, system colours resolved.
TColor ColorToRGB(TColor Color);
QColor ColorToQColor(TColor Color);
TColor QColorToColor(const QColor& Color);

enum TFontStyle : unsigned { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
using TFontStyles = unsigned;

// A control's font. Height < 0 is the character height in pixels (the em
// size), Height > 0 the cell height (characters plus internal leading).
// Changing any property tells the owning control at once.
class TFont {
public:
    TFont();

    const std::string& Name() const { return name_; }
    void SetName(const std::string& Name);
    int Height() const { return height_; }
    void SetHeight(int Height);
    // Points at 96 dots per inch: Size 8 is Height -11.
    int Size() const;
    void SetSize(int Size);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles Style);
    TColor Color() const { return color_; }
    void SetColor(TColor Color);

    // Copies every property (one change notification).
    void Assign(const TFont& Source);
    bool operator==(const TFont& Other) const;
    bool operator!=(const TFont& Other) const { return !(*this == Other); }

    QFont ToQFont() const;

    // Set by the owning control; runs after every change.
    std::function<void()> OnChange;

private:
    void Changed();

    std::string name_;
    int height_;
    TFontStyles style_;
    TColor color_;
};
