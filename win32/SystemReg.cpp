#include "SystemReg.h"

#include "WineText.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

constexpr std::string_view RegistryHeader = "WINE REGISTRY Version 2";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
    return text.substr(pos, prefix.size()) == prefix;
}

void SkipSpaces(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && IsSpace(line[pos]))
        ++pos;
}

// Hands out the file's lines one at a time, without their line ends.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest(text) {}

    bool Next(std::string_view& line) {
        if (done)
            return false;
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            line = rest;
            done = true;
        } else {
            line = rest.substr(0, end);
            rest.remove_prefix(end + 1);
            done = rest.empty();
        }
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

private:
    std::string_view rest;
    bool done = false;
};

void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
        out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    } else {
        out += static_cast<char16_t>(codePoint);
    }
}

// One unescaped character of the file at line[pos]. Wine itself writes only
// ASCII here; text edited by hand is taken as UTF-8 where it is valid and as
// Latin-1 byte by byte where it is not.
void AppendPlainCharacter(std::u16string& out, std::string_view line, std::size_t& pos) {
    char32_t codePoint = 0;
    std::size_t length = DecodeUtf8(line, pos, codePoint);
    if (length == 0) {
        codePoint = static_cast<unsigned char>(line[pos]);
        length = 1;
    }
    AppendUtf16(out, codePoint);
    pos += length;
}

// Decodes Wine's escaped text from line[pos] up to the unescaped `end`
// character, leaving pos just after it. Nothing when the line ends first.
std::optional<std::u16string> DecodeEscaped(std::string_view line, std::size_t& pos, char end) {
    std::u16string out;
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == end) {
            ++pos;
            return out;
        }
        if (c != '\\') {
            AppendPlainCharacter(out, line, pos);
            continue;
        }
        if (pos + 1 >= line.size())
            return std::nullopt; // an escape cut off by the end of the line
        const char escaped = line[pos + 1];
        pos += 2;
        switch (escaped) {
        case 'a':
            out += u'\a';
            continue;
        case 'b':
            out += u'\b';
            continue;
        case 'e':
            out += u'\x1b';
            continue;
        case 'f':
            out += u'\f';
            continue;
        case 'n':
            out += u'\n';
            continue;
        case 'r':
            out += u'\r';
            continue;
        case 't':
            out += u'\t';
            continue;
        case 'v':
            out += u'\v';
            continue;
        case 'x': {
            // One to four hex digits make one UTF-16 unit; a lone "\x" is an x.
            unsigned unit = 0;
            int digits = 0;
            for (; digits < 4 && pos < line.size() && HexDigitValue(line[pos]) >= 0; ++digits)
                unit = unit * 16 + static_cast<unsigned>(HexDigitValue(line[pos++]));
            out += digits == 0 ? u'x' : static_cast<char16_t>(unit);
            continue;
        }
        default:
            break;
        }
        if (escaped >= '0' && escaped <= '7') {
            unsigned unit = static_cast<unsigned>(escaped - '0');
            for (int digits = 1; digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7';
                 ++digits)
                unit = unit * 8 + static_cast<unsigned>(line[pos++] - '0');
            out += static_cast<char16_t>(unit);
            continue;
        }
        // Any other escaped character stands for itself: \\ \" \[ \] and the like.
        --pos;
        AppendPlainCharacter(out, line, pos);
    }
    return std::nullopt;
}

std::string Utf16Bytes(const std::u16string& units) {
    std::string bytes;
    bytes.reserve(units.size() * 2 + 2);
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    bytes.append(2, '\0'); // the terminating NUL that Windows keeps with a string
    return bytes;
}

// Reads a hexadecimal number of at most maxDigits digits at line[pos].
std::optional<std::uint32_t> ReadHexNumber(std::string_view line, std::size_t& pos, int maxDigits) {
    std::uint32_t value = 0;
    int digits = 0;
    while (pos < line.size() && HexDigitValue(line[pos]) >= 0) {
        if (++digits > maxDigits)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(line[pos++]));
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

// Comma-separated bytes; a line that ends in a backslash goes on in the next.
std::optional<std::string> ReadHexBytes(std::string_view line, std::size_t pos, LineReader& lines) {
    std::string bytes;
    for (;;) {
        while (pos < line.size() && HexDigitValue(line[pos]) >= 0) {
            std::uint32_t value = 0;
            while (pos < line.size() && HexDigitValue(line[pos]) >= 0) {
                value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(line[pos++]));
                if (value > 0xFF)
                    return std::nullopt;
            }
            bytes += static_cast<char>(value);
            SkipSpaces(line, pos);
            if (pos < line.size() && line[pos] == ',')
                ++pos;
            SkipSpaces(line, pos);
        }
        if (pos == line.size())
            return bytes;
        if (line[pos] != '\\' || !lines.Next(line))
            return std::nullopt;
        pos = 0;
        SkipSpaces(line, pos);
    }
}

std::optional<RegValue> ParseValue(std::string_view line, std::size_t pos, LineReader& lines) {
    RegValue value;
    if (line[pos] == '@') {
        ++pos;
    } else {
        ++pos; // the opening quote
        const auto name = DecodeEscaped(line, pos, '"');
        if (!name)
            return std::nullopt;
        value.Name = Utf16ToUtf8(*name);
    }
    SkipSpaces(line, pos);
    if (pos >= line.size() || line[pos] != '=')
        return std::nullopt;
    ++pos;
    SkipSpaces(line, pos);

    struct StringForm {
        std::string_view Prefix;
        DWORD Type;
    };
    static constexpr StringForm stringForms[] = {
        {"\"", REG_SZ}, {"str:\"", REG_SZ}, {"str(2):\"", REG_EXPAND_SZ}, {"str(7):\"", REG_MULTI_SZ}};
    for (const StringForm& form : stringForms) {
        if (!StartsWith(line, pos, form.Prefix))
            continue;
        pos += form.Prefix.size();
        const auto text = DecodeEscaped(line, pos, '"');
        if (!text)
            return std::nullopt;
        value.Type = form.Type;
        value.Data = Utf16Bytes(*text);
        return value;
    }
    if (StartsWith(line, pos, "dword:")) {
        pos += 6;
        const auto number = ReadHexNumber(line, pos, 8);
        if (!number)
            return std::nullopt;
        value.Type = REG_DWORD;
        for (int shift = 0; shift < 32; shift += 8)
            value.Data += static_cast<char>((*number >> shift) & 0xFF);
        return value;
    }
    if (StartsWith(line, pos, "hex:")) {
        value.Type = REG_BINARY;
        pos += 4;
    } else if (StartsWith(line, pos, "hex(")) {
        pos += 4;
        const auto type = ReadHexNumber(line, pos, 8);
        if (!type || !StartsWith(line, pos, "):"))
            return std::nullopt;
        value.Type = *type;
        pos += 2;
    } else {
        return std::nullopt;
    }
    auto bytes = ReadHexBytes(line, pos, lines);
    if (!bytes)
        return std::nullopt;
    value.Data = std::move(*bytes);
    return value;
}

// The folded components joined by single backslashes: the lookup form of a path.
std::string FoldedPath(std::string_view path) {
    std::string folded;
    for (std::string_view component : RegistryPathComponents(path)) {
        if (!folded.empty())
            folded += '\\';
        folded += FoldName(component);
    }
    return folded;
}

} // namespace

std::vector<std::string_view> RegistryPathComponents(std::string_view path) {
    std::vector<std::string_view> components;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start)
            components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

const RegValue* RegKey::FindValue(std::string_view name) const {
    const std::string folded = FoldName(name);
    for (auto value = Values.rbegin(); value != Values.rend(); ++value) {
        if (value->FoldedName == folded)
            return &*value;
    }
    return nullptr;
}

const RegKey* SystemReg::FindKey(std::string_view path) const {
    const auto found = keyIndex.find(FoldedPath(path));
    return found == keyIndex.end() ? nullptr : &keys[found->second];
}

RegKey& SystemReg::KeyAt(std::string_view path) {
    const auto indexOf = [this](const std::string& joined, const std::string& folded) {
        const auto [entry, added] = keyIndex.emplace(folded, keys.size());
        if (added)
            keys.push_back(RegKey{joined, {}});
        return entry->second;
    };
    // Wine leaves out keys that hold nothing but sub-keys; they exist all the same.
    std::string joined;
    std::string folded;
    std::size_t index = 0;
    bool any = false;
    for (std::string_view component : RegistryPathComponents(path)) {
        if (any) {
            joined += '\\';
            folded += '\\';
        }
        joined.append(component);
        folded += FoldName(component);
        index = indexOf(joined, folded);
        any = true;
    }
    return keys[any ? index : indexOf("", "")];
}

SystemReg ParseSystemReg(std::string_view bytes) {
    SystemReg registry;
    LineReader lines(bytes);
    std::string_view line;
    if (!lines.Next(line) || line != RegistryHeader)
        return registry;

    RegKey* key = nullptr; // values outside a readable section belong nowhere
    while (lines.Next(line)) {
        std::size_t pos = 0;
        SkipSpaces(line, pos);
        if (pos == line.size())
            continue;
        const char first = line[pos];
        if (first == '[') {
            ++pos;
            const auto path = DecodeEscaped(line, pos, ']');
            key = path ? &registry.KeyAt(Utf16ToUtf8(*path)) : nullptr;
        } else if ((first == '@' || first == '"') && key != nullptr) {
            if (auto value = ParseValue(line, pos, lines)) {
                value->FoldedName = FoldName(value->Name);
                key->Values.push_back(std::move(*value));
            }
        }
        // Anything else: "#time=", "#class=", "#link", "#arch=", ";" comments.
    }
    return registry;
}

SystemReg LoadSystemReg(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return {};
    return ParseSystemReg(text.str());
}

std::string QueryData(const RegValue& value) {
    if (value.Type != REG_SZ && value.Type != REG_EXPAND_SZ && value.Type != REG_MULTI_SZ)
        return value.Data;
    std::u16string units;
    units.reserve(value.Data.size() / 2);
    for (std::size_t i = 0; i + 1 < value.Data.size(); i += 2) {
        const auto low = static_cast<unsigned char>(value.Data[i]);
        const auto high = static_cast<unsigned char>(value.Data[i + 1]);
        units += static_cast<char16_t>(low | (high << 8));
    }
    return Utf16ToUtf8(units);
}
