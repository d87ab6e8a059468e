#include "SystemReg.h"

#include "RegularFile.h"
#include "WineText.h"

#include <cerrno>
#include <optional>
#include <unistd.h>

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

// Hands out the file's lines one at a time, without their line ends: from
// text that is all in memory, or from a file read a chunk at a time. Only
// the line being handed out and the chunk after it are held; a line stays
// valid until the next call.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : text(bytes), atEnd(true) {}
    LineReader(int file, std::size_t bytesPerRead)
        : fd(file), chunkSize(bytesPerRead == 0 ? 1 : bytesPerRead) {}

    bool Next(std::string_view& line) {
        if (done)
            return false;
        std::size_t scanned = 0;
        for (;;) {
            const std::size_t end = text.find('\n', start + scanned);
            if (end != std::string_view::npos) {
                line = text.substr(start, end - start);
                start = end + 1;
                break;
            }
            if (!atEnd) {
                scanned = text.size() - start;
                Fill();
                continue;
            }
            // The last line: one that ends without a line end, or nothing
            // after a last line end.
            done = true;
            if (start == text.size() && handedOut)
                return false;
            line = text.substr(start);
            start = text.size();
            break;
        }
        handedOut = true;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

    // The file could not be read to its end.
    bool Failed() const { return failed; }

private:
    void Fill() {
        buffer.erase(0, start);
        start = 0;
        const std::size_t kept = buffer.size();
        buffer.resize(kept + chunkSize);
        ssize_t got = -1;
        do
            got = read(fd, buffer.data() + kept, chunkSize);
        while (got < 0 && errno == EINTR);
        buffer.resize(kept + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got <= 0) {
            atEnd = true;
            failed = got < 0;
        }
        text = buffer;
    }

    int fd = -1;
    std::size_t chunkSize = 0;
    std::string buffer;    // the file's bytes from the current line on
    std::string_view text; // what is in hand: all of it, or the buffer
    std::size_t start = 0; // the next line's first byte in text
    bool atEnd = false;    // nothing more to read
    bool failed = false;
    bool handedOut = false;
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

// Moves pos past the escaped text as DecodeEscaped would, without decoding
// it: no escape can hide the end character but its own.
bool SkipEscaped(std::string_view line, std::size_t& pos, char end) {
    while (pos < line.size()) {
        const char c = line[pos];
        if (c == end) {
            ++pos;
            return true;
        }
        if (c == '\\') {
            if (pos + 1 >= line.size())
                return false;
            ++pos;
        }
        ++pos;
    }
    return false;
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
// The bytes go to out, when given; without it they are only read past.
bool ReadHexBytes(std::string_view line, std::size_t pos, LineReader& lines, std::string* out) {
    for (;;) {
        while (pos < line.size() && HexDigitValue(line[pos]) >= 0) {
            std::uint32_t value = 0;
            while (pos < line.size() && HexDigitValue(line[pos]) >= 0) {
                value = value * 16 + static_cast<std::uint32_t>(HexDigitValue(line[pos++]));
                if (value > 0xFF)
                    return false;
            }
            if (out != nullptr)
                *out += static_cast<char>(value);
            SkipSpaces(line, pos);
            if (pos < line.size() && line[pos] == ',')
                ++pos;
            SkipSpaces(line, pos);
        }
        if (pos == line.size())
            return true;
        if (line[pos] != '\\' || !lines.Next(line))
            return false;
        pos = 0;
        SkipSpaces(line, pos);
    }
}

// Reads the value at line[pos] into out, or, without out, only reads past it
// (taking the same continuation lines), at a fraction of the cost.
bool ParseValue(std::string_view line, std::size_t pos, LineReader& lines, RegValue* out) {
    if (line[pos] == '@') {
        ++pos;
    } else {
        ++pos; // the opening quote
        if (out == nullptr) {
            if (!SkipEscaped(line, pos, '"'))
                return false;
        } else {
            const auto name = DecodeEscaped(line, pos, '"');
            if (!name)
                return false;
            out->Name = Utf16ToUtf8(*name);
        }
    }
    SkipSpaces(line, pos);
    if (pos >= line.size() || line[pos] != '=')
        return false;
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
        if (out == nullptr)
            return true; // a string never goes on in the next line
        pos += form.Prefix.size();
        const auto text = DecodeEscaped(line, pos, '"');
        if (!text)
            return false;
        out->Type = form.Type;
        out->Data = Utf16Bytes(*text);
        return true;
    }
    if (StartsWith(line, pos, "dword:")) {
        pos += 6;
        const auto number = ReadHexNumber(line, pos, 8);
        if (!number)
            return false;
        if (out != nullptr) {
            out->Type = REG_DWORD;
            for (int shift = 0; shift < 32; shift += 8)
                out->Data += static_cast<char>((*number >> shift) & 0xFF);
        }
        return true;
    }
    DWORD type = REG_BINARY;
    if (StartsWith(line, pos, "hex:")) {
        pos += 4;
    } else if (StartsWith(line, pos, "hex(")) {
        pos += 4;
        const auto number = ReadHexNumber(line, pos, 8);
        if (!number || !StartsWith(line, pos, "):"))
            return false;
        type = *number;
        pos += 2;
    } else {
        return false;
    }
    if (out == nullptr)
        return ReadHexBytes(line, pos, lines, nullptr);
    out->Type = type;
    return ReadHexBytes(line, pos, lines, &out->Data);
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

std::string FoldedRegistryPath(std::string_view path) {
    std::string folded;
    for (std::string_view component : RegistryPathComponents(path)) {
        if (!folded.empty())
            folded += '\\';
        folded += FoldName(component);
    }
    return folded;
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
    const auto found = keyIndex.find(FoldedRegistryPath(path));
    return found == keyIndex.end() ? nullptr : &keys[found->second];
}

RegKey& SystemReg::AddKey(std::string_view path, std::string folded) {
    const auto [entry, added] = keyIndex.emplace(std::move(folded), keys.size());
    if (added)
        keys.push_back(RegKey{std::string(path), {}});
    return keys[entry->second];
}

RegKey& SystemReg::KeyAt(std::string_view path) {
    // Wine leaves out keys that hold nothing but sub-keys; they exist all the same.
    std::string joined;
    std::string folded;
    RegKey* key = nullptr;
    for (std::string_view component : RegistryPathComponents(path)) {
        if (key != nullptr) {
            joined += '\\';
            folded += '\\';
        }
        joined.append(component);
        folded += FoldName(component);
        key = &AddKey(joined, folded);
    }
    return key != nullptr ? *key : AddKey("", "");
}

// One pass over the lines of a registry file, keeping every key or only
// those asked for.
class SystemRegReader {
public:
    // Every key.
    SystemRegReader() = default;
    // Only these.
    explicit SystemRegReader(const std::vector<std::string>& keyPaths) : keepAll(false) {
        for (const std::string& path : keyPaths)
            wanted.push_back(FoldedRegistryPath(path));
    }

    SystemReg Read(LineReader& lines) const {
        SystemReg registry;
        std::string_view line;
        if (!lines.Next(line) || line != RegistryHeader)
            return registry;

        bool inSection = false; // values outside a readable section belong nowhere
        RegKey* key = nullptr;  // where this section's values are kept, if anywhere
        std::string folded;     // of the section at hand
        while (lines.Next(line)) {
            std::size_t pos = 0;
            SkipSpaces(line, pos);
            if (pos == line.size())
                continue;
            const char first = line[pos];
            if (first == '[') {
                ++pos;
                if (!keepAll && FoldPlainSection(line, pos, folded)) {
                    // Most sections are plain text; only a kept one is decoded.
                    inSection = true;
                    key = IsWantedOrAbove(folded) ? KeyFor(registry, DecodedSection(line, pos)) : nullptr;
                    continue;
                }
                const auto path = DecodeEscaped(line, pos, ']');
                inSection = path.has_value();
                key = inSection ? KeyFor(registry, Utf16ToUtf8(*path)) : nullptr;
            } else if ((first == '@' || first == '"') && inSection) {
                if (key == nullptr) {
                    ParseValue(line, pos, lines, nullptr);
                    continue;
                }
                RegValue value;
                if (ParseValue(line, pos, lines, &value)) {
                    value.FoldedName = FoldName(value.Name);
                    key->Values.push_back(std::move(value));
                }
            }
            // Anything else: "#time=", "#class=", "#link", "#arch=", ";" comments.
        }
        if (lines.Failed())
            return {};
        return registry;
    }

private:
    // The folded path of a section whose name (from line[pos]) is printable
    // ASCII with no escape but "\\\\" (a separator), as Wine writes nearly
    // all of them, built without decoding. False for any other name.
    static bool FoldPlainSection(std::string_view line, std::size_t pos, std::string& folded) {
        folded.clear();
        for (; pos < line.size(); ++pos) {
            char c = line[pos];
            if (c == ']') {
                if (!folded.empty() && folded.back() == '\\')
                    folded.pop_back();
                return true;
            }
            if (c < 0x20 || c > 0x7E)
                return false;
            if (c == '\\') {
                if (pos + 1 >= line.size() || line[pos + 1] != '\\')
                    return false;
                ++pos;
                if (!folded.empty() && folded.back() != '\\')
                    folded += '\\';
                continue;
            }
            folded += (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c;
        }
        return false;
    }

    static std::string DecodedSection(std::string_view line, std::size_t pos) {
        return Utf16ToUtf8(DecodeEscaped(line, pos, ']').value_or(std::u16string()));
    }

    // Whether a section of this folded path is a key asked for or lies below one.
    bool IsWantedOrAbove(const std::string& folded) const {
        for (const std::string& asked : wanted) {
            if (folded.compare(0, asked.size(), asked) == 0 &&
                (folded.size() == asked.size() || folded[asked.size()] == '\\' || asked.empty()))
                return true;
        }
        return false;
    }

    // The key that keeps the section's values; null when it is not kept. A
    // key asked for that lies above the section exists by it.
    RegKey* KeyFor(SystemReg& registry, const std::string& path) const {
        if (keepAll)
            return &registry.KeyAt(path);
        const std::string folded = FoldedRegistryPath(path);
        RegKey* key = nullptr;
        for (const std::string& asked : wanted) {
            if (folded == asked) {
                key = &registry.AddKey(JoinedComponents(path, asked), asked);
            } else if (folded.size() > asked.size() && folded[asked.size()] == '\\' &&
                       folded.compare(0, asked.size(), asked) == 0) {
                registry.AddKey(JoinedComponents(path, asked), asked);
            }
        }
        return key;
    }

    // The first components of path, as many as the folded path has.
    static std::string JoinedComponents(std::string_view path, std::string_view folded) {
        const std::size_t count = RegistryPathComponents(folded).size();
        std::string joined;
        std::size_t taken = 0;
        for (std::string_view component : RegistryPathComponents(path)) {
            if (taken++ == count)
                break;
            if (!joined.empty())
                joined += '\\';
            joined.append(component);
        }
        return joined;
    }

    bool keepAll = true;
    std::vector<std::string> wanted; // folded
};

SystemReg ParseSystemReg(std::string_view bytes) {
    LineReader lines(bytes);
    return SystemRegReader().Read(lines);
}

SystemReg ParseSystemRegKeys(std::string_view bytes, const std::vector<std::string>& keyPaths) {
    LineReader lines(bytes);
    return SystemRegReader(keyPaths).Read(lines);
}

SystemReg LoadSystemRegKeys(const std::string& fileName, const std::vector<std::string>& keyPaths,
                            std::size_t chunkSize) {
    const FileDescriptor file(OpenRegularFile(fileName));
    if (!file.IsOpen())
        return {};
    LineReader lines(file.Get(), chunkSize);
    return SystemRegReader(keyPaths).Read(lines);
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
