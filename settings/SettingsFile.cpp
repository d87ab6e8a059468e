#include "SettingsFile.h"

#include "Diagnostics.h"
#include "RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The legacy layout is told by this exact size; it is never written.
constexpr std::size_t LegacyRecordSize = 25;

// Header (29 bytes) and four sound records of the longest possible paths:
// nothing beyond this can belong to a settings file, so nothing more is read.
constexpr std::size_t LargestRecordSize = 29 + 4 * (2 + MaxStoredPathLength);

// Reads the record's fields one after another. A field that the bytes hold
// only in part, or not at all, is not read and leaves the reader at the end,
// so every later field is missing too.
class RecordReader {
public:
    explicit RecordReader(std::string_view record) : bytes(record) {}

    template <typename Unsigned> std::optional<Unsigned> ReadUnsigned() {
        if (bytes.size() - pos < sizeof(Unsigned)) {
            pos = bytes.size();
            return std::nullopt;
        }
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
            value = static_cast<Unsigned>(
                value | static_cast<Unsigned>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i));
        pos += sizeof(Unsigned);
        return value;
    }

    std::optional<std::int32_t> ReadInt32() {
        const auto value = ReadUnsigned<std::uint32_t>();
        return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
    }

    std::optional<std::int16_t> ReadInt16() {
        const auto value = ReadUnsigned<std::uint16_t>();
        return value ? std::optional<std::int16_t>(static_cast<std::int16_t>(*value)) : std::nullopt;
    }

    // Up to count bytes: those that are there.
    std::string_view ReadBytes(std::size_t count) {
        const std::string_view taken = bytes.substr(pos, count);
        pos += taken.size();
        return taken;
    }

private:
    std::string_view bytes;
    std::size_t pos = 0;
};

template <typename T> void Assign(T& field, const std::optional<T>& value) {
    if (value)
        field = *value;
}

// Each of the four values that the bytes hold in full takes effect; the
// others keep what the window has now.
void ReadWindowBlockInto(RecordReader& reader, ClockWindowLink& window) {
    const auto left = reader.ReadInt32();
    const auto top = reader.ReadInt32();
    const auto color = reader.ReadUnsigned<std::uint32_t>();
    const auto fontColor = reader.ReadUnsigned<std::uint32_t>();
    if (!left && !top && !color && !fontColor)
        return;
    WindowBlock block = window.ReadWindowBlock();
    Assign(block.Left, left);
    Assign(block.Top, top);
    Assign(block.Color, color);
    Assign(block.FontColor, fontColor);
    window.ApplyWindowBlock(block);
}

void ReadSoundRecords(RecordReader& reader, ClockState& state) {
    for (AlarmSlot slot : AllAlarmSlots) {
        const auto count = reader.ReadInt16();
        // A negative count only comes from a damaged file: nothing after it
        // can be trusted, so the load ends there with this slot none.
        if (!count || *count < 0)
            return;
        if (*count == 0)
            continue;
        std::string_view stored = reader.ReadBytes(static_cast<std::size_t>(*count));
        // A zero byte ends the text, as it always has for these paths.
        stored = stored.substr(0, stored.find('\0'));
        state.Sound(slot) = std::string(stored);
    }
}

void AppendLittleEndian(std::string& out, std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// What the settings file's reading and writing did, for the diagnostics.
void ReportSettings(const std::string& message) {
    Diagnose(DiagnosticArea::Settings, message);
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Reads at most LargestRecordSize bytes. Nothing when the file cannot be
// opened or read, or is not a regular file (a FIFO would keep the clock
// waiting for a writer); the file's size decides its layout, so a file that
// is larger than what is read still counts as the current layout.
std::optional<std::string> ReadSettingsBytes(const std::string& path) {
    const FileDescriptor file(OpenRegularFile(path));
    if (!file.IsOpen()) {
        ReportSettings("Read no settings from " + path + ": not a regular file that can be opened (" +
                       ErrnoText() + ")");
        return std::nullopt;
    }
    std::string bytes(LargestRecordSize + 1, '\0');
    std::size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + read, bytes.size() - read);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ReportSettings("Could not read the settings file " + path + ": " + ErrnoText());
            return std::nullopt;
        }
        if (got == 0)
            break;
        read += static_cast<std::size_t>(got);
    }
    bytes.resize(read);
    return bytes;
}

// Where the file really is: the target of a symbolic link is replaced, not
// the link.
std::string ResolvedTarget(const std::string& path) {
    struct stat info = {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    struct FreeDeleter {
        void operator()(char* text) const { std::free(text); }
    };
    std::unique_ptr<char, FreeDeleter> resolved(realpath(path.c_str(), nullptr));
    return resolved ? std::string(resolved.get()) : path;
}

// The temporary files of a save are named after the target, the saving
// process and an attempt number: "<target>.tmp<pid>-<n>".
std::string TemporaryName(const std::string& target, pid_t pid, int attempt) {
    return target + ".tmp" + std::to_string(pid) + "-" + std::to_string(attempt);
}

// The process whose save left the temporary file `name` (a name in the
// target's folder), when it is one.
std::optional<pid_t> TemporaryFileOwner(std::string_view name, std::string_view targetName) {
    const std::string prefix = std::string(targetName) + ".tmp";
    if (name.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    const auto allDigits = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 9 &&
               digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !allDigits(name.substr(0, dash)) ||
        !allDigits(name.substr(dash + 1)))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

// A save killed half-way leaves its temporary file behind. Those whose
// process is gone can never be finished and are removed; a process that
// still runs may be another clock in the middle of its own save. A file of
// this very process is a leftover of an earlier process that had its id:
// this process removes its own before it returns.
void RemoveLeftoverTemporaryFiles(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string targetName = slash == std::string::npos ? target : target.substr(slash + 1);
    struct DirCloser {
        void operator()(DIR* dir) const { closedir(dir); }
    };
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir.get())) {
        const auto owner = TemporaryFileOwner(entry->d_name, targetName);
        if (!owner)
            continue;
        const bool gone = *owner == getpid() || (kill(*owner, 0) != 0 && errno == ESRCH);
        const std::string path = (slash == std::string::npos ? "" : folder) + entry->d_name;
        struct stat info = {};
        if (gone && lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            unlink(path.c_str());
    }
}

// A new, empty file beside the target, made with the usual permissions.
int CreateTemporaryBeside(const std::string& target, std::string& temporaryPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = TemporaryName(target, getpid(), attempt);
        const int descriptor = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Once a file is open the switches are gathered, and the record goes out.
bool GatherAndWrite(int descriptor, ClockState& state, ClockWindowLink& window) {
    GatherSwitches(state, window.ReadSwitches());
    return WriteAll(descriptor, BuildSettingsRecord(state, window.ReadWindowBlock()));
}

// A folder that takes no new files can still hold a settings file that may
// be written (an installation folder of the administrator's, say): then the
// file is rewritten where it is, as it always was.
void WriteInPlace(const std::string& target, ClockState& state, ClockWindowLink& window) {
    // Not waiting for a reader, should the file have become a FIFO.
    const int descriptor = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        ReportSettings("Wrote no settings to " + target + ": " + ErrnoText());
        return;
    }
    struct stat info = {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        ReportSettings("Wrote no settings to " + target + ": not a regular file");
        return;
    }
    bool written = GatherAndWrite(descriptor, state, window);
    // A longer file before keeps no tail of old bytes.
    const off_t end = lseek(descriptor, 0, SEEK_CUR);
    if (written)
        written = end >= 0 && ftruncate(descriptor, end) == 0;
    close(descriptor);
    ReportSettings(
        (written ? "Wrote the settings in place to " : "Could not write the settings in place to ") + target);
}

// The file is written beside its final place and renamed over it, so a full
// disk or a crash half-way leaves the previous settings whole.
void WriteSettingsFile(const std::string& configPath, ClockState& state, ClockWindowLink& window) {
    const std::string target = ResolvedTarget(configPath);
    struct stat existing = {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    // A file that could not be opened for writing in place keeps its content.
    if (exists && (!S_ISREG(existing.st_mode) || access(target.c_str(), W_OK) != 0)) {
        ReportSettings("Wrote no settings to " + target + ": not a regular file that may be written");
        return;
    }

    RemoveLeftoverTemporaryFiles(target);
    std::string temporaryPath;
    const int descriptor = CreateTemporaryBeside(target, temporaryPath);
    if (descriptor < 0) {
        const int why = errno;
        ReportSettings("Could not make a new file beside " + target + ": " + std::strerror(why));
        if (exists && (why == EACCES || why == EPERM))
            WriteInPlace(target, state, window);
        return;
    }
    bool written = GatherAndWrite(descriptor, state, window);
    if (written && exists)
        written = fchmod(descriptor, existing.st_mode & 07777) == 0;
    written = written && fsync(descriptor) == 0;
    written = close(descriptor) == 0 && written;
    if (!written || std::rename(temporaryPath.c_str(), target.c_str()) != 0) {
        ReportSettings("Could not write the settings to " + target + ": " + ErrnoText());
        unlink(temporaryPath.c_str());
        return;
    }
    ReportSettings("Wrote the settings to " + target);
}

} // namespace

std::string MakeConfigPath(std::string_view exePath, char separator) {
    std::string directory(exePath);
    for (std::size_t pos = directory.size(); pos-- > 1;) {
        if (directory[pos] == separator) {
            directory.resize(pos + 1);
            break;
        }
    }
    return directory + std::string(SettingsFileName);
}

bool ReadSettingsRecord(std::string_view bytes, ClockState& state, ClockWindowLink& window) {
    RecordReader reader(bytes);
    const bool legacy = bytes.size() == LegacyRecordSize;
    Assign(state.HourAdjust, reader.ReadInt32());
    Assign(state.MinuteAdjust, reader.ReadInt32());
    if (legacy) {
        const auto swap = reader.ReadUnsigned<std::uint8_t>();
        if (swap && *swap != 0)
            state.SetFlag(ClockState::SwapDayNight, true);
    } else {
        Assign(state.CustomAlarmTime, reader.ReadInt32());
        Assign(state.Flags, reader.ReadUnsigned<std::uint8_t>());
    }
    ReadWindowBlockInto(reader, window);
    if (legacy)
        return false;
    ReadSoundRecords(reader, state);
    return true;
}

void SaveSettings(const std::string& configPath, ClockState& state, ClockWindowLink& window) {
    WriteSettingsFile(configPath, state, window);
}

bool LoadSettings(const std::string& configPath, ClockState& state, ClockWindowLink& window) {
    const auto bytes = ReadSettingsBytes(configPath);
    if (!bytes)
        return false;
    const bool current = ReadSettingsRecord(*bytes, state, window);
    ReportSettings("Read " + std::to_string(bytes->size()) + " bytes of settings from " + configPath +
                   (current ? "" : " (the older layout)"));
    return current;
}

void GatherSwitches(ClockState& state, const SwitchStates& switches) {
    state.SetFlag(ClockState::SwapDayNight, switches.SwapDayNight);
    state.SetFlag(ClockState::AmPmDisplay, switches.AmPmDisplay);
    state.SetFlag(ClockState::HourlyBell, switches.HourlyBell);
    state.SetFlag(ClockState::GraveyardAlarm, switches.GraveyardAlarm);
    state.SetFlag(ClockState::NodeAlarm, switches.NodeAlarm);
    state.SetFlag(ClockState::CustomAlarm, switches.CustomAlarm);
}

std::string BuildSettingsRecord(const ClockState& state, const WindowBlock& block) {
    std::string record;
    AppendLittleEndian(record, static_cast<std::uint32_t>(state.HourAdjust), 4);
    AppendLittleEndian(record, static_cast<std::uint32_t>(state.MinuteAdjust), 4);
    AppendLittleEndian(record, static_cast<std::uint32_t>(state.CustomAlarmTime), 4);
    AppendLittleEndian(record, state.Flags, 1);
    AppendLittleEndian(record, static_cast<std::uint32_t>(block.Left), 4);
    AppendLittleEndian(record, static_cast<std::uint32_t>(block.Top), 4);
    AppendLittleEndian(record, block.Color, 4);
    AppendLittleEndian(record, block.FontColor, 4);
    for (AlarmSlot slot : AllAlarmSlots) {
        const SoundPath& path = state.Sound(slot);
        // A path too long for its count cannot name a file on any system the
        // clock runs on; it is stored as none rather than cut into another path.
        const bool storable = path && path->size() <= MaxStoredPathLength;
        const std::size_t count = storable ? path->size() : 0;
        AppendLittleEndian(record, static_cast<std::uint32_t>(count), 2);
        if (count != 0)
            record += *path;
    }
    return record;
}
