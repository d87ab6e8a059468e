/*
 * Converts UTF-16 to UTF-8 and folds UTF-8 names to upper case so that they can be compared
 * without regard to case. Folding walks the name by byte position: ASCII is handled in place,
 * other sequences are decoded, mapped one code point at a time and encoded again. Both directions
 * share one encoder, which replaces surrogates and values out of range, so neither can emit an
 * encoded surrogate. The only shared state is a locale handle, opened on first use and then kept.
 */
#include "WineText.h"

#include <locale.h>
#include <wctype.h>

namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Case mapping needs a Unicode locale; the program never changes its own
// locale, so one is opened for this alone. C.UTF-8 is always there on glibc.
locale_t UnicodeLocale() {
    // Opened once and never freed; a failed open is remembered as null too and not tried again.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

char32_t UpperCase(char32_t codePoint) {
    if (codePoint < 0x80)
        return (codePoint >= 'a' && codePoint <= 'z') ? codePoint - ('a' - 'A') : codePoint;
    locale_t locale = UnicodeLocale();
    // Without the locale, letters beyond ASCII stay as they are and so compare case-sensitively.
    if (locale == static_cast<locale_t>(nullptr))
        return codePoint;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(codePoint), locale));
}

} // namespace

// On a return of 0, codePoint may already hold a partial value, so callers must test the length
// first.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Subtracting pos cannot wrap because pos < size; this check keeps the loop below inside the
    // text.
    if (text.size() - pos < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, so NUL has only one
    // accepted spelling.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            const char32_t low = units[++i];
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            AppendUtf8(out, unit); // an unpaired surrogate comes out as U+FFFD
        }
    }
    return out;
}

std::string FoldName(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char c = utf8[pos];
        if (static_cast<unsigned char>(c) < 0x80) {
            folded += (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
            ++pos;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, codePoint);
        if (length == 0) {
            // Moving on by a single byte lets decoding pick up again at the next valid sequence,
            // and keeps names with different bad bytes distinct.
            folded += utf8[pos++];
            continue;
        }
        AppendUtf8(folded, UpperCase(codePoint));
        pos += length;
    }
    return folded;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return FoldName(a) == FoldName(b);
}
