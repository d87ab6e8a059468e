// The palette that the windows beside the clock take from the clock's two
// colours: whatever pair the player chooses, every text reads on its ground.

#include "ClockPalette.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Colours are compared as their "#rrggbb" names, so a failed check prints something readable and
// only red, green and blue count: QColor's own equality also looks at how the colour is specified
// and at its alpha.
std::string Named(const QColor& color) {
    return color.name().toStdString();
}

struct PaletteCase {
    const char* name;
    QColor face;
    // The text colour the player chose. It may be unreadable on the face, and then shownText
    // differs from it.
    QColor text;
    // The windows' text: the clock's where it reads, else black or white.
    QColor shownText;
};

// These two stand before Cases because its rows copy them, and objects in one file are initialised
// in the order they are defined.
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

const PaletteCase Cases[] = {
    {"the default", QColor(0xCC, 0x99, 0x66), QColor(0x4A, 0x25, 0x00), QColor(0x4A, 0x25, 0x00)},
    {"black, light text", Black, QColor(0xE0, 0xE0, 0xE0), QColor(0xE0, 0xE0, 0xE0)},
    {"black, dark grey text", Black, QColor(0x30, 0x30, 0x30), White},
    {"black, black text", Black, Black, White},
    {"white, black text", White, Black, Black},
    {"white, yellow text", White, QColor(0xFF, 0xFF, 0x00), Black},
    {"mid-grey, a lighter grey", QColor(0x80, 0x80, 0x80), QColor(0x99, 0x99, 0x99), Black},
    {"saturated blue, black text", QColor(0x00, 0x00, 0xFF), Black, White},
    {"saturated blue, white text", QColor(0x00, 0x00, 0xFF), White, White},
    {"dark blue-grey, pale text", QColor(0x20, 0x28, 0x30), QColor(0xD8, 0xE0, 0xE8),
     QColor(0xD8, 0xE0, 0xE8)},
};

TEST(ClockPalette, EveryTextReadsOnItsGroundForAnyPairOfClockColours) {
    // Each text role and the ground it is drawn on.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},         {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::BrightText, QPalette::Window},         {QPalette::Link, QPalette::Base},
    };
    for (const PaletteCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const QPalette palette = ClockPalette(c.face, c.text);
        // The face must come through unchanged as the window's ground, so only the text can give
        // way when the pair does not read.
        EXPECT_EQ(Named(palette.color(QPalette::Window)), Named(c.face))
            << "the windows in the clock's colour";
        EXPECT_EQ(Named(palette.color(QPalette::WindowText)), Named(c.shownText));
        // Both groups are checked because Qt draws a window without focus from Inactive. Disabled
        // text has its own, lower limit below.
        for (auto group : {QPalette::Active, QPalette::Inactive})
            for (const auto& [text, ground] : pairs)
                EXPECT_GE(ContrastRatio(palette.color(group, text), palette.color(group, ground)),
                          ReadableContrast)
                    << "role " << text << " on " << ground << ": " << Named(palette.color(group, text))
                    << " on " << Named(palette.color(group, ground));
        // Fields and buttons stand out from the window, on a black one too.
        EXPECT_NE(Named(palette.color(QPalette::Base)), Named(c.face));
        EXPECT_NE(Named(palette.color(QPalette::Button)), Named(c.face));
        // With the two checks above, window, field and button must differ pairwise, though one
        // step in one channel is enough to pass.
        EXPECT_NE(Named(palette.color(QPalette::Button)), Named(palette.color(QPalette::Base)));
        // Disabled text shows, fainter than enabled text.
        for (const auto& [text, ground] : {pairs[0], pairs[1], pairs[3]}) {
            // The pairs are picked by index (window, field and button text), so reordering the
            // table changes what is checked here.
            const double enabled =
                ContrastRatio(palette.color(QPalette::Active, text), palette.color(ground));
            const double disabled = ContrastRatio(palette.color(QPalette::Disabled, text),
                                                  palette.color(QPalette::Disabled, ground));
            EXPECT_LT(disabled, enabled) << "role " << text;
            EXPECT_GE(disabled, 1.8) << "role " << text << ": "
                                     << Named(palette.color(QPalette::Disabled, text));
        }
    }
}

TEST(ClockPalette, ContrastRunsFromOneForTheSameLightnessToTwentyOneForBlackOnWhite) {
    // Lightness runs from 0 to 1 and each side gets 0.05 added: 1.05 / 0.05 = 21.
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0) << "either way round";
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x80, 0x40, 0x20), QColor(0x80, 0x40, 0x20)), 1.0);
    // The default pair: 5.3 to 1 (green counts most, blue least).
    EXPECT_NEAR(ContrastRatio(QColor(0xCC, 0x99, 0x66), QColor(0x4A, 0x25, 0x00)), 5.35, 0.01);
    // Pure blue has lightness 0.0722, so 0.1222 / 0.05 = 2.44; pure green has 0.7152, so 0.7652 /
    // 0.05 = 15.3.
    EXPECT_NEAR(ContrastRatio(QColor(0x00, 0x00, 0xFF), Black), 2.44, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x00, 0xFF, 0x00), Black), 15.3, 0.01);
}

} // namespace
