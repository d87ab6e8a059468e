/*
 * Checks colour conversion and fonts without opening a window. A table of colours goes through the
 * conversions in both directions, while the font tests change a TFont and read it back directly,
 * through the QFont made from it, or through its change event.
 */
#include "VclTestSupport.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

struct ColorCase {
    const char* name;
    TColor color;
    QColor expected;
};

const ColorCase kColorCases[] = {
    {"the clock's window colour (red in the low byte)", 0x006699CC, QColor(0xCC, 0x99, 0x66)},
    {"the clock's text colour", 0x0000254A, QColor(0x4A, 0x25, 0x00)},
    {"black", clBlack, QColor(0, 0, 0)},
    {"white", clWhite, QColor(255, 255, 255)},
    {"red", clRed, QColor(255, 0, 0)},
    {"blue", clBlue, QColor(0, 0, 255)},
    {"magenta", clFuchsia, QColor(255, 0, 255)},
    {"window text resolves to black", clWindowText, QColor(0, 0, 0)},
    {"a window resolves to white", clWindow, QColor(255, 255, 255)},
    {"button face resolves to light grey", clBtnFace, QColor(0xF0, 0xF0, 0xF0)},
};

} // namespace

TEST(GraphicsTest, ColoursConvertBothWays) {
    for (const auto& c : kColorCases) {
        EXPECT_EQ(ColorToQColor(c.color), c.expected) << c.name;
        // A QColor holds only the resolved red, green and blue, so a system colour cannot come
        // back from it; such a case compares the resolved values instead.
        if ((c.color & clSystemColor) == 0)
            EXPECT_EQ(QColorToColor(c.expected), c.color) << c.name;
        else
            EXPECT_EQ(ColorToRGB(c.color), QColorToColor(c.expected)) << c.name;
    }
}

TEST(GraphicsTest, ANegativeFontHeightIsTheCharacterHeightInPixels) {
    TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Height(), -11);
    // At 96 dots per inch, 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Color(), clWindowText);

    font.SetName("Arial");
    font.SetHeight(-24);
    font.SetStyle(fsBold);
    const QFont q = font.ToQFont();
    EXPECT_EQ(q.pixelSize(), 24);
    EXPECT_TRUE(q.bold());
    EXPECT_FALSE(q.italic());

    // A positive height is the cell: ascent plus descent.
    font.SetHeight(30);
    EXPECT_NEAR(QFontMetrics(font.ToQFont()).height(), 30, 2);

    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
}

TEST(GraphicsTest, AFontTellsItsOwnerOfEveryChangeButNotOfNoChange) {
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    font.SetColor(0x0000254A);
    font.SetColor(0x0000254A);
    font.SetStyle(fsBold);
    font.SetName("MS Sans Serif");
    TFont other;
    other.SetHeight(-16);
    font.Assign(other);
    // The colour, the style and the Assign count once each; the repeated colour and the name the
    // font already had add nothing.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(font == other);
}
