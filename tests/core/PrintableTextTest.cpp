/*
 * Checks how PrintableText makes text of unknown content fit for a terminal: controls and bytes
 * that are not valid UTF-8 become visible escapes, other characters stay, and long text is cut.
 * The first test compares a table of inputs with exact outputs; the second feeds an output back in
 * and expects it unchanged.
 */
#include "PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    std::string text;
    // Counted in input characters before escaping, so 60 escape characters fill a limit of 60
    // although they print as 240.
    std::size_t most;
    std::string shown;
};

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

const std::size_t Whole = std::string::npos;

TEST(PrintableText, WritesControlsAndStrayBytesOutAndCutsLongTextByCharacters) {
    // Some literals are split in two because a hex escape takes every hex digit that follows:
    // \x07Fish in one piece would read the F as part of the escape. The text with a zero byte gets
    // an explicit length, as it would otherwise end at that byte.
    const Case cases[] = {
        {"plain text stays", "Fishing at the north pier", Whole, "Fishing at the north pier"},
        {"any script, quotes and a backslash stay", "Caravan \"east\" \\ 隊商 🎣", Whole,
         "Caravan \"east\" \\ 隊商 🎣"},
        {"a title sequence cannot retitle the terminal",
         "\x1b]0;owned\x07"
         "Fish",
         Whole, "\\x1b]0;owned\\x07Fish"},
        {"a colour sequence cannot recolour it", "\x1b[31mRed\x1b[0m", Whole, "\\x1b[31mRed\\x1b[0m"},
        {"a line break cannot fake a line", "Fish\nHourly bell   on   in 1 s", Whole,
         "Fish\\nHourly bell   on   in 1 s"},
        {"return, tab and delete", "a\rb\tc\x7f", Whole, "a\\rb\\tc\\x7f"},
        {"a zero byte inside", std::string("a\0b", 3), Whole, "a\\x00b"},
        {"a control of the upper range (CSI)",
         "a\xc2\x9b"
         "31mb",
         Whole, "a\\u009b31mb"},
        {"a stray byte", "caf\xe9", Whole, "caf\\xe9"},
        {"a sequence cut at the end", "ab\xe3\x81", Whole, "ab\\xe3\\x81"},
        {"an overlong form",
         "a\xc0\xaf"
         "b",
         Whole, "a\\xc0\\xafb"},
        {"an encoded surrogate", "\xed\xa0\x80", Whole, "\\xed\\xa0\\x80"},
        {"no longer than the most: whole", Repeated("a", 60), 60, Repeated("a", 60)},
        {"one longer: cut with an ellipsis", Repeated("a", 61), 60, Repeated("a", 60) + "…"},
        {"ten thousand characters", Repeated("x", 10000), 60, Repeated("x", 60) + "…"},
        {"counted in characters, never splitting one", Repeated("隊", 61), 60, Repeated("隊", 60) + "…"},
        {"four-byte characters", Repeated("🎣", 70), 60, Repeated("🎣", 60) + "…"},
        {"cut before escaping: an escape is never split", Repeated("\x1b", 61), 60,
         Repeated("\\x1b", 60) + "…"},
        {"a stray byte counts as one character", "\xff\xff\xff", 2, "\\xff\\xff…"},
        {"empty", "", 60, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintableText(c.text, c.most), c.shown) << c.name;
}

TEST(PrintableText, PrintingTwiceChangesNothingMore) {
    // A message made of printable pieces can be printed safely once more.
    for (const std::string& text :
         {std::string("\x1b]0;x\x07\n\\n"), Repeated("\x1b", 61), std::string("\xff")}) {
        // The 61 controls become 244 characters here, so the limit used when none is passed must
        // not cut them on the second call. Backslashes must stay single too: escaping them would
        // lengthen the text with each pass.
        const std::string once = PrintableText(text);
        EXPECT_EQ(PrintableText(once), once) << once;
    }
}

} // namespace
