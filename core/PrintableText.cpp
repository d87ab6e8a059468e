#include "PrintableText.h"

#include <cstdio>

namespace {

std::string Escape(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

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
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (next & 0x3Fu);
    }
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
        if (characters == mostCharacters) {
            shown += "\xE2\x80\xA6"; // …
            break;
        }
        std::uint32_t point = 0;
        const std::size_t length = Utf8SequenceAt(text.substr(i), point);
        ++characters;
        if (length == 0) {
            shown += Escape("\\x%02x", static_cast<unsigned char>(text[i]));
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
