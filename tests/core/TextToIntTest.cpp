#include "TextToInt.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Accepted {
    const char* name;
    const char* text;
    std::int32_t value;
};

const Accepted AcceptedTexts[] = {
    {"plain digits", "42", 42},
    {"leading zeros", "007", 7},
    {"zero", "0", 0},
    {"minus zero", "-0", 0},
    {"explicit plus", "+15", 15},
    {"negative", "-5", -5},
    {"leading spaces are skipped", "   12", 12},
    {"largest int32", "2147483647", INT32_MAX},
    {"smallest int32", "-2147483648", INT32_MIN},
    {"dollar hex", "$1F", 31},
    {"x hex", "x10", 16},
    {"X hex", "Xff", 255},
    {"0x hex", "0x7fffffff", INT32_MAX},
    {"0X hex", "0XA", 10},
    {"hex after spaces", "  $10", 16},
    {"hex with leading zeros", "$0000001", 1},
};

TEST(TextToInt, AcceptsDecimalAndHexForms) {
    for (const Accepted& row : AcceptedTexts) {
        auto value = TextToInt(row.text);
        ASSERT_TRUE(value.has_value()) << row.name << ": \"" << row.text << "\"";
        EXPECT_EQ(*value, row.value) << row.name;
    }
}

const char* const RejectedTexts[] = {
    "",            // empty
    "   ",         // only spaces
    "-",           // lone sign
    "+",           // lone sign
    "12 ",         // trailing space
    "1 2",         // space inside
    "\t5",         // tab is not a space
    "12a",         // letter after the number
    "abc",         // letters
    "2147483648",  // one above int32
    "-2147483649", // one below int32
    "99999999999999999999",
    "$",         // hex prefix without digits
    "0x",        // hex prefix without digits
    "x",         // hex prefix without digits
    "$G",        // not a hex digit
    "-$10",      // sign before hex
    "+0x10",     // sign before hex
    "$80000000", // beyond int32
    "--5",       // two signs
    "5-",        // sign after digits
    "1.5",       // decimal point
    "\xB2",      // 8-bit character
};

TEST(TextToInt, RejectsMalformedTexts) {
    for (const char* text : RejectedTexts)
        EXPECT_FALSE(TextToInt(text).has_value()) << "\"" << text << "\"";
}

TEST(TextToInt, StopsAtEmbeddedNulLikeTheEndOfText) {
    // A view that contains a NUL is not a number: digits must run to the end.
    EXPECT_FALSE(TextToInt(std::string_view("12\0"
                                            "3",
                                            4))
                     .has_value());
}

TEST(IntToText, WritesDecimalWithoutLeadingZeros) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-5), "-5");
    EXPECT_EQ(IntToText(1000), "1000");
    EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
}

} // namespace
