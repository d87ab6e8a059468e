#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Converts an entry field's text to an int32. Leading spaces are skipped; then
// an optional sign and decimal digits, or (without a sign) hexadecimal digits
// after "$", "x", "X", "0x" or "0X". The digits must run to the end and the
// value must fit in int32. Anything else gives no value.
std::optional<std::int32_t> TextToInt(std::string_view text);

// Decimal text, minus sign for negatives, no leading zeros.
std::string IntToText(std::int32_t value);
