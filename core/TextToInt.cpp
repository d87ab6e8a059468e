/*
 * Parses an entry field in steps: leading spaces go, a prefix or sign picks the base, and the
 * remaining digits are summed in 64 bits. Failure travels as an empty optional, so one bad
 * character discards the whole number. The int32 range is checked last, once the sign has been
 * applied.
 */
#include "TextToInt.h"

namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // The base check rejects letters in decimal text: 'a' gives 10, which is not below 10.
    return value < base ? value : -1;
}

// Reads digits to the end of the text; the magnitude may reach 2^31 so that
// the caller can accept INT32_MIN.
std::optional<std::int64_t> ReadMagnitude(std::string_view digits, int base) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Testing after each digit stops long input before the 64-bit sum can overflow.
        if (magnitude > (std::int64_t{1} << 31))
            return std::nullopt;
    }
    return magnitude;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::optional<std::int32_t> TextToInt(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    std::optional<std::int64_t> magnitude;
    bool negative = false;
    if (StartsWith(text, "0x") || StartsWith(text, "0X")) {
        magnitude = ReadMagnitude(text.substr(2), 16);
    } else if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') {
        magnitude = ReadMagnitude(text.substr(1), 16);
    } else {
        if (text[0] == '+' || text[0] == '-') {
            negative = text[0] == '-';
            text.remove_prefix(1);
        }
        // A lone sign leaves no digits here, which gives no value.
        magnitude = ReadMagnitude(text, 10);
    }
    if (!magnitude)
        return std::nullopt;

    std::int64_t value = negative ? -*magnitude : *magnitude;
    // 2147483648 gets this far with either sign, but only its negative fits.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string IntToText(std::int32_t value) {
    return std::to_string(value);
}
