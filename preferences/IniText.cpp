/*
 * Splits INI text into lines, each stored with its own line end, so that joining them again gives
 * back the same bytes. Lookups scan those lines afresh through Find, which returns a line number
 * and the offset of the value; Value decodes from that offset and SetValue overwrites from it.
 * EncodedIniValue and Decoded are a pair: what one writes the other must read back, so a change to
 * either needs a matching look at the other.
 */
#include "IniText.h"

namespace {

constexpr std::string_view Blanks = " \t";

// The result is a view into the argument, so the text behind it must outlive it.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The section a header line opens, or none for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.size() < 2 || text.front() != '[')
        return std::nullopt;
    // Whatever follows the first ']' is ignored, so "[Sound] ; loud" opens "Sound". The name
    // itself is not trimmed: "[ Sound ]" is a different section.
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return text.substr(1, close - 1);
}

// Blank lines count as comments too, so Find passes over both.
bool IsComment(std::string_view line) {
    const std::string_view text = Trimmed(line);
    return text.empty() || text.front() == ';' || text.front() == '#';
}

// Gives -1 for anything but a hex digit. Decoding and encoding share it, so they agree on where a
// \x escape ends.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes one to three bytes: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // The digit loop in Decoded can overshoot 16 bits by one digit; only the low 16 bits are
        // kept, which is what three bytes can hold.
        code &= 0xFFFF;
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Decoded(std::string_view raw) {
    std::string value;
    bool quoted = false;
    std::size_t quotedLength = 0; // what quotes hold is kept as it is
    std::size_t at = 0;
    raw = Trimmed(raw);
    while (at < raw.size()) {
        const char c = raw[at++];
        // Quotes are dropped and may open or close anywhere in the value. Marking the length at
        // both ends protects quoted blanks: for "a " in quotes followed by a blank and a comment,
        // the mark is 2, so only the blank outside the quotes is removed.
        if (c == '"') {
            quoted = !quoted;
            quotedLength = value.size();
        } else if (c == ';' && !quoted) {
            // Blanks before a comment are not part of the value.
            while (value.size() > quotedLength && (value.back() == ' ' || value.back() == '\t'))
                value.pop_back();
            // A backslash that is the last character has nothing to escape and is kept by the
            // final branch.
            break;
        } else if (c == '\\' && at < raw.size()) {
            const char escaped = raw[at++];
            switch (escaped) {
            case 'n':
                value += '\n';
                break;
            case 't':
                value += '\t';
                break;
            case 'r':
                value += '\r';
                break;
            case '0':
                value += '\0';
                break;
            case 'a':
                value += '\a';
                break;
            case 'b':
                value += '\b';
                break;
            case 'f':
                value += '\f';
                break;
            case 'v':
                value += '\v';
                break;
            case 'x': {
                unsigned long code = 0;
                while (at < raw.size() && HexDigit(raw[at]) >= 0 && code < 0x10000)
                    code = code * 16 + static_cast<unsigned long>(HexDigit(raw[at++]));
                AppendUtf8(value, code);
                break;
            }
            // Covers the escaped backslash and quote; an unknown escape just loses its backslash.
            // A DOS path therefore needs doubled backslashes, or the "\n" in "C:\new" would be
            // read as a newline.
            default:
                value += escaped;
            }
        } else {
            value += c;
        }
    }
    return value;
}

} // namespace

// "a\r\nb" becomes "a" with end "\r\n" and "b" with an empty end. A newline at the very end starts
// no further line, and empty input gives no lines.
IniText::IniText(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        Line line;
        if (newline == std::string_view::npos) {
            line.text = bytes.substr(start);
            start = bytes.size();
        } else {
            line.text = bytes.substr(start, newline - start);
            line.end = "\n";
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.end = "\r\n";
            }
            start = newline + 1;
        }
        lines.push_back(std::move(line));
    }
}

std::optional<IniText::Found> IniText::Find(std::string_view section, std::string_view key) const {
    std::optional<Found> found;
    std::string_view current;
    // The scan runs on after a match, which is what makes the last of several equal keys win, even
    // when the section is opened more than once. Lines before the first header belong to the
    // section with the empty name.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = lines[i].text;
        if (const std::optional<std::string_view> header = SectionOf(text)) {
            current = *header;
            continue;
        }
        if (current != section || IsComment(text))
            continue;
        // Only the first '=' divides key from value, so a value may contain more of them.
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos || Trimmed(text.substr(0, equals)) != key)
            continue;
        std::size_t valueStart = equals + 1;
        while (valueStart < text.size() && (text[valueStart] == ' ' || text[valueStart] == '\t'))
            ++valueStart;
        // For "Scale = 2" the value starts at 8. With nothing after the '=', the offset equals the
        // line's length, which substr accepts and turns into an empty value.
        found = Found{i, valueStart};
    }
    return found;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
    const std::optional<Found> found = Find(section, key);
    if (!found)
        return std::nullopt;
    return Decoded(std::string_view(lines[found->line].text).substr(found->valueStart));
}

// The first line that has an end decides, so added lines follow the file's own style.
std::string IniText::LineEnd() const {
    for (const Line& line : lines) {
        if (!line.end.empty())
            return line.end;
    }
    return "\n";
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string encoded = EncodedIniValue(value);
    if (const std::optional<Found> found = Find(section, key)) {
        std::string& text = lines[found->line].text;
        // Key, indentation and the blanks around '=' survive; everything from the value to the end
        // of the line is replaced.
        text = text.substr(0, found->valueStart) + encoded;
        return;
    }
    const std::string end = LineEnd();
    Line added{std::string(key) + "=" + encoded, end};
    // After the last line of the section's last part that is not blank.
    std::optional<std::size_t> insertAt;
    std::string_view current;
    // With the lines "[Sound]", "Mute=true", "" and "[Wine]", a new key for Sound goes in at 2,
    // ahead of the blank line that separates the sections. The header counts as well, so a section
    // without keys gets its first one right below it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const std::optional<std::string_view> header = SectionOf(lines[i].text)) {
            current = *header;
            if (current == section)
                insertAt = i + 1;
        } else if (current == section && !Trimmed(lines[i].text).empty()) {
            insertAt = i + 1;
        }
    }
    // Must come before anything is added, or the new text would run on from an unfinished last
    // line.
    if (!lines.empty() && lines.back().end.empty())
        lines.back().end = end;
    if (insertAt) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(added));
        return;
    }
    // Sets a new section off with a blank line, unless the text is empty or already ends in one.
    if (!lines.empty() && !Trimmed(lines.back().text).empty())
        lines.push_back({"", end});
    lines.push_back({"[" + std::string(section) + "]", end});
    lines.push_back(std::move(added));
}

std::string IniText::Text() const {
    std::string text;
    for (const Line& line : lines)
        text += line.text + line.end;
    return text;
}

std::string EncodedIniValue(std::string_view value) {
    static constexpr char Hex[] = "0123456789abcdef";
    // Blanks at either end would be trimmed on reading, so they force quotes.
    bool needsQuotes = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                          value.back() == ' ' || value.back() == '\t');
    std::string escaped;
    bool afterHexEscape = false;
    for (const char c : value) {
        // As unsigned, bytes from 0x80 up are not mistaken for control characters below, so UTF-8
        // passes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        // Decoded gives only ';' a meaning outside quotes; Qt's own reader would also split an
        // unquoted value at a ','.
        if (c == ';' || c == ',' || c == '=' || c == '#')
            needsQuotes = true;
        // A \x escape takes in all hex digits that follow: byte 0x01 and then "a" would be read as
        // 0x1A. The "a" is therefore written as \x61, and the flag stays set because that escape
        // must be shielded from the next digit as well.
        if (afterHexEscape && HexDigit(c) >= 0) {
            escaped += "\\x";
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 0xF];
            continue;
        }
        afterHexEscape = false;
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                escaped += "\\x";
                escaped += Hex[byte >> 4];
                escaped += Hex[byte & 0xF];
                afterHexEscape = true;
            } else {
                escaped += c;
            }
        }
    }
    return needsQuotes ? "\"" + escaped + "\"" : escaped;
}
