/*
 * Turns a list of alarms into one line of text for pasting, and back. Going out, the list becomes
 * JSON, loses its default values, is deflated, gets a checksum in front and is spelled in base 62
 * behind the prefix and version. Coming in, the steps run in reverse, and a step that fails
 * refuses the text with a reason before the next one sees it. Both directions must agree on block
 * sizes, digit counts and byte order, so a change to one needs the matching change in the other.
 */
#include "OwnAlarmsLine.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>

namespace {

// No alarms file the clock reads is larger: neither is what a line unpacks to.
constexpr std::size_t LargestListBytes = 16 * 1024 * 1024;
constexpr std::size_t ChecksumBytes = 4;

// Letters and digits only: a chat's markup, a link finder or a double click
// that selects a word leave the line whole.
constexpr char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::uint64_t Base = 62;
// Eight bytes are eleven digits (62^11 > 2^64); a last block of fewer bytes
// takes the fewest digits that hold it, by its number of bytes.
constexpr std::size_t BlockBytes = 8;
constexpr std::size_t BlockDigits = 11;
// The index is the number of bytes left over: one byte takes 2 digits because 62 < 256 <= 62^2,
// three take 5 because 62^4 is still below 2^24. No entry is 1, 4 or 8, so a text with that many
// digits left over cannot be decoded.
constexpr std::array<std::size_t, BlockBytes> TailDigits{0, 2, 3, 5, 6, 7, 9, 10};

constexpr const char* Damaged = "the line is cut short or was changed: copy it again, whole";

ParsedOwnAlarms Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Fills the block from its last digit to its first and keeps leading zeros: 255 in two digits is 4
// * 62 + 7, written "47". The fixed width lets FromLetters cut the text into blocks again without
// separators.
void AppendDigits(std::string& text, std::uint64_t value, std::size_t digits) {
    std::string block(digits, '0');
    for (std::size_t at = digits; at-- > 0; value /= Base)
        block[at] = Alphabet[value % Base];
    text += block;
}

std::string ToLetters(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size() / BlockBytes * BlockDigits + BlockDigits);
    for (std::size_t from = 0; from < bytes.size(); from += BlockBytes) {
        const std::size_t count = std::min(BlockBytes, bytes.size() - from);
        std::uint64_t value = 0;
        // First byte highest, the order FromLetters writes them back in. The cast keeps a byte of
        // 0x80 or more from being sign-extended over the bytes already shifted in.
        for (std::size_t k = 0; k < count; ++k)
            value = value << 8 | static_cast<unsigned char>(bytes[from + k]);
        AppendDigits(text, value, count == BlockBytes ? BlockDigits : TailDigits[count]);
    }
    return text;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    return -1;
}

// The bytes of the letters; none when they cannot have come from ToLetters.
std::optional<std::string> FromLetters(const std::string& text) {
    // The length alone tells how many bytes the last block holds: 14 digits are one full block and
    // 3 more, which stand for 2 bytes, 10 in all.
    std::size_t tailBytes = 0;
    const std::size_t tail = text.size() % BlockDigits;
    while (tailBytes < BlockBytes && TailDigits[tailBytes] != tail)
        ++tailBytes;
    if (tailBytes == BlockBytes)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / BlockDigits * BlockBytes + tailBytes);
    for (std::size_t from = 0; from < text.size(); from += BlockDigits) {
        const std::size_t digits = std::min(BlockDigits, text.size() - from);
        const std::size_t count = digits == BlockDigits ? BlockBytes : tailBytes;
        std::uint64_t value = 0;
        for (std::size_t k = 0; k < digits; ++k) {
            const int digit = DigitValue(text[from + k]);
            // Tests before multiplying whether value * 62 + digit still fits 64 bits: eleven
            // digits can spell more than that, and a wrapped value would decode to wrong bytes.
            if (digit < 0 ||
                value >
                    (std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(digit)) / Base)
                return std::nullopt;
            value = value * Base + static_cast<std::uint64_t>(digit);
        }
        // A short block can also spell more than its bytes hold: "ZZ" is 35 * 62 + 35 = 2205,
        // above 255. The count is tested first because shifting a 64-bit value by 64 is undefined.
        if (count < BlockBytes && value >> (8 * count) != 0)
            return std::nullopt;
        for (std::size_t k = count; k-- > 0;)
            bytes += static_cast<char>(value >> (8 * k) & 0xff);
    }
    return bytes;
}

std::uint32_t Checksum(const char* bytes, std::size_t size) {
    return static_cast<std::uint32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(size)));
}

// Raw deflate: the checksum in front does what zlib's header and trailer
// would, in fewer letters.
std::string Compressed(const std::string& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound is the most the output can take, so one call with Z_FINISH completes the
    // stream, and the buffer is then cut to what was written.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The bytes unpacked; an error when they are not whole or unpack to more
// than a list may take.
std::optional<std::string> Uncompressed(const std::string& bytes, std::string& error) {
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) {
        error = "the line could not be unpacked";
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<char, 64 * 1024> chunk;
    int result = Z_OK;
    // Checks the size after each chunk, so a small line that expands enormously is given up at
    // most 64 KiB past the limit. Input that ends early makes inflate report Z_BUF_ERROR, which
    // ends the loop.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        if (out.size() > LargestListBytes) {
            inflateEnd(&stream);
            error = "the list it holds is larger than an alarms file may be";
            return std::nullopt;
        }
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    // Only a stream that reached its end mark and used up its input is accepted; bytes left over
    // after the end count as damage too.
    if (result != Z_STREAM_END || stream.avail_in != 0) {
        error = Damaged;
        return std::nullopt;
    }
    return out;
}

// The JSON without the values a reader takes for granted when they are
// missing: a line of eight alarms stays short enough for a chat.
std::string ShortJson(const OwnAlarmList& list) {
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(OwnAlarmsJson(list))).object();
    root.remove(QLatin1String("version"));
    const auto dropDefaults = [](QJsonArray entries, const QJsonObject& defaults) {
        for (qsizetype at = 0; at < entries.size(); ++at) {
            QJsonObject entry = entries[at].toObject();
            for (auto it = defaults.begin(); it != defaults.end(); ++it)
                if (entry.value(it.key()) == it.value())
                    entry.remove(it.key());
            entries[at] = entry;
        }
        return entries;
    };
    // Each value must equal what the reader fills in for an absent key, or the alarm would change
    // on its way through a line. Of repeat "daily", lead 60 and on true, just the lead is written;
    // name and time are not listed here and stay.
    const QJsonObject alarmDefaults{{"repeat", "daily"}, {"once", false}, {"sound", ""}, {"speak", false},
                                    {"lead", 0},         {"on", true},    {"group", ""}};
    root["alarms"] = dropDefaults(root.value(QLatin1String("alarms")).toArray(), alarmDefaults);
    root["groups"] = dropDefaults(root.value(QLatin1String("groups")).toArray(), QJsonObject{{"on", true}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

std::string WithoutBlanks(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            kept += c;
    return kept;
}

// Takes blanks off the ends only: the text may be JSON, where blanks inside a name count.
std::string Trimmed(const std::string& text) {
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

} // namespace

std::string OwnAlarmsLineOfJson(const std::string& json) {
    const std::string packed = Compressed(json);
    const std::uint32_t check = Checksum(packed.data(), packed.size());
    std::string payload;
    // Highest byte first, as ParseOwnAlarmsLine reads it. The checksum covers the packed bytes, so
    // damage is found before anything is unpacked.
    for (std::size_t k = ChecksumBytes; k-- > 0;)
        payload += static_cast<char>(check >> (8 * k) & 0xff);
    payload += packed;
    return OwnAlarmsLinePrefix + std::to_string(OwnAlarmsLineVersion) + ":" + ToLetters(payload);
}

std::string OwnAlarmsLine(const OwnAlarmList& list, const std::string& home) {
    OwnAlarmList shared = list;
    // The closing slash keeps "/home/annabel/a.wav" from matching the home "/home/ann". An empty
    // home or "/" alone fails the size test below and changes no path.
    const std::string inHome = home.empty() || home.back() == '/' ? home : home + "/";
    if (inHome.size() > 1)
        for (OwnAlarm& alarm : shared.Alarms)
            if (alarm.Sound.compare(0, inHome.size(), inHome) == 0)
                alarm.Sound = "~/" + alarm.Sound.substr(inHome.size());
    return OwnAlarmsLineOfJson(ShortJson(shared));
}

// Looks at the prefix only, so a line with a bad version or a damaged body still goes to
// ParseOwnAlarmsLine and gets its exact reason.
bool IsOwnAlarmsLine(const std::string& text) {
    return Trimmed(text).rfind(OwnAlarmsLinePrefix, 0) == 0;
}

ParsedOwnAlarms ParseOwnAlarmsLine(const std::string& text) {
    const std::string line = WithoutBlanks(text);
    const std::string prefix = OwnAlarmsLinePrefix;
    if (line.rfind(prefix, 0) != 0)
        return Refused("not a line of alarms: it does not start with " + prefix);
    const std::size_t colon = line.find(':', prefix.size());
    const std::string version =
        line.substr(prefix.size(), colon == std::string::npos ? std::string::npos : colon - prefix.size());
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // Fewer than ten digits fit an int, so std::stoi below cannot throw; the tests there run left
    // to right and reach it only for a number.
    const bool isNumber =
        !version.empty() && version.size() < 10 && std::all_of(version.begin(), version.end(), isDigit);
    if (colon == std::string::npos || !isNumber || std::stoi(version) < 1)
        return Refused("not a line of alarms: it has no version after " + prefix);
    if (std::stoi(version) > OwnAlarmsLineVersion)
        return Refused("the line was made by a newer version of the clock (its version " + version +
                       "; this clock reads version " + std::to_string(OwnAlarmsLineVersion) +
                       "): update the clock to paste it");
    const std::optional<std::string> payload = FromLetters(line.substr(colon + 1));
    // A payload of four bytes or fewer has a checksum at most and nothing to unpack; refusing it
    // also keeps the reads below in range.
    if (!payload || payload->size() <= ChecksumBytes)
        return Refused(Damaged);
    std::uint32_t check = 0;
    for (std::size_t k = 0; k < ChecksumBytes; ++k)
        check = check << 8 | static_cast<unsigned char>((*payload)[k]);
    if (check != Checksum(payload->data() + ChecksumBytes, payload->size() - ChecksumBytes))
        return Refused(Damaged);
    std::string error;
    const std::optional<std::string> json = Uncompressed(payload->substr(ChecksumBytes), error);
    if (!json)
        return Refused(error);
    return ParseOwnAlarms(*json);
}

int KeepSoundsFoundHere(OwnAlarmList& list, const std::string& home) {
    int dropped = 0;
    for (OwnAlarm& alarm : list.Alarms) {
        if (alarm.Sound.empty())
            continue;
        // "~/bell.wav" with home "/home/ann" becomes "/home/ann/bell.wav". With no home it stays
        // as it is, is not absolute and is dropped below.
        if (alarm.Sound.rfind("~/", 0) == 0 && !home.empty())
            alarm.Sound = (home.back() == '/' ? home : home + "/") + alarm.Sound.substr(2);
        const QFileInfo file(QString::fromStdString(alarm.Sound));
        // A relative path would be looked up from whatever folder the clock runs in, so it is
        // dropped even if a file is there.
        if (!file.isAbsolute() || !file.isFile()) {
            alarm.Sound.clear();
            ++dropped;
        }
    }
    return dropped;
}

PastedOwnAlarms ParsePastedOwnAlarms(const std::string& text, const std::string& home) {
    PastedOwnAlarms pasted;
    const std::string trimmed = Trimmed(text);
    if (IsOwnAlarmsLine(trimmed))
        pasted.Parsed = ParseOwnAlarmsLine(trimmed);
    else if (!trimmed.empty() && trimmed.front() == '{')
        pasted.Parsed = ParseOwnAlarms(trimmed);
    else if (trimmed.empty())
        pasted.Parsed = Refused("there is no text to read");
    else
        pasted.Parsed =
            Refused(std::string("neither a line of alarms (") + OwnAlarmsLinePrefix +
                    std::to_string(OwnAlarmsLineVersion) + ":...) nor the JSON of an exported list");
    // A refused text has no list, so SoundsDropped stays 0.
    if (pasted.Parsed.List)
        pasted.SoundsDropped = KeepSoundsFoundHere(*pasted.Parsed.List, home);
    return pasted;
}

std::string HomeFolder() {
    return QDir::homePath().toStdString();
}
