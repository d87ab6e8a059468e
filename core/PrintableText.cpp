/*
 * Decodes UTF-8 one sequence at a time, both to write out control characters and stray bytes as
 * escapes and to count terminal columns. Utf8SequenceAt does the decoding for PrintableText and
 * DisplayWidth, which move on by the length it returns, or by one byte when that is 0.
 * DisplayWidth expects text that has been through PrintableText, since it would count a raw
 * control character as one column like a letter.
 */
#include "PrintableText.h"

#include <cstdio>

namespace {

std::string Escape(const char* format, unsigned value) {
    // Eight bytes hold the longest escape made here, a backslash, "u" and four digits plus the
    // terminator: that format is given at most 0x9F.
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// A return of 0 may still leave point changed, so callers must test the length before using it.
std::size_t Utf8SequenceAt(std::string_view text, std::uint32_t& point) {
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (length > text.size())
        return 0;
    // Each continuation byte adds six bits: E2 80 A6 takes point from 0x2 to 0x80 to 0x2026.
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3Fu);
    }
    // Indexed by length, the least point that needs that many bytes: C0 80 decodes to 0, below
    // 0x80, and is refused.
    constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

std::string PrintableText(std::string_view text, std::size_t mostCharacters) {
    std::string shown;
    shown.reserve(text.size());
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Tested only while text remains, so a text of exactly mostCharacters characters gets no
        // ellipsis.
        if (characters == mostCharacters) {
            shown += "\xE2\x80\xA6"; // …
            break;
        }
        std::uint32_t point = 0;
        const std::size_t length = Utf8SequenceAt(text.substr(i), point);
        ++characters;
        if (length == 0) {
            shown += Escape("\\x%02x", static_cast<unsigned char>(text[i]));
            // Skipping one byte, not the length the lead byte promised, lets a valid character
            // right after a broken sequence still be shown.
            ++i;
            continue;
        }
        if (point == '\n')
            shown += "\\n";
        else if (point == '\r')
            shown += "\\r";
        else if (point == '\t')
            shown += "\\t";
        else if (point < 0x20 || point == 0x7F)
            shown += Escape("\\x%02x", point);
        else if (point >= 0x80 && point <= 0x9F)
            shown += Escape("\\u%04x", point);
        else
            shown.append(text, i, length);
        i += length;
    }
    return shown;
}

namespace {

struct CodeRange {
    std::uint32_t First;
    std::uint32_t Last;
};

constexpr CodeRange ZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
    {0x20D0, 0x20FF}, {0x302A, 0x302F},   {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

constexpr CodeRange Wide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
    {0x2753, 0x2755},   {0x2795, 0x2797},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x16FE0, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF},
    {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

template <std::size_t N> bool In(const CodeRange (&ranges)[N], std::uint32_t point) {
    for (const CodeRange& range : ranges)
        if (point >= range.First && point <= range.Last)
            return true;
    return false;
}

} // namespace

std::size_t DisplayWidth(std::string_view printable) {
    std::size_t width = 0;
    while (!printable.empty()) {
        std::uint32_t point = 0;
        std::size_t length = Utf8SequenceAt(printable, point);
        if (length == 0) {
            // No UTF-8 here: PrintableText never leaves such a byte.
            length = 1;
            width += 1;
        } else if (!In(ZeroWidth, point)) {
            // ZeroWidth has to be tested first because the tables overlap: 0x302A lies in both and
            // must take no column.
            width += In(Wide, point) ? 2 : 1;
        }
        printable.remove_prefix(length);
    }
    return width;
}
