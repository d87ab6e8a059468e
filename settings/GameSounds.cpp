#include "GameSounds.h"

#include "Diagnostics.h"
#include "DosPath.h"
#include "Registry.h"
#include "RegularFile.h"

#include <cstring>
#include <vector>

namespace {

constexpr DWORD FirstBufferSize = 256;

// Opening the file for reading is the whole test; only a regular file
// counts (a folder of that name is none, and a FIFO would keep the start
// waiting for a writer). The stored text is mapped into the Wine prefix when
// it is a DOS path, and stays as it is in the slot.
bool GameFileIsThere(const std::string& path) {
    return FileDescriptor(OpenRegularFile(MapDosPath(path))).IsOpen();
}

// The last backslash at position 1 or later.
std::optional<std::size_t> LastBackslash(std::string_view text) {
    for (std::size_t pos = text.size(); pos-- > 1;) {
        if (text[pos] == '\\')
            return pos;
    }
    return std::nullopt;
}

// Closes the key however the probe ends.
class OpenKey {
public:
    explicit OpenKey(LPCSTR path) { opened = RegOpenKeyA(HKEY_LOCAL_MACHINE, path, &key) == ERROR_SUCCESS; }
    ~OpenKey() {
        if (opened)
            RegCloseKey(key);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    bool IsOpen() const { return opened; }
    HKEY Handle() const { return key; }

private:
    HKEY key = nullptr;
    bool opened = false;
};

// One query with the registry's buffer and size protocol: the key's default
// value when valueName is null, else the named value.
LONG QueryValue(HKEY key, LPCSTR valueName, char* buffer, DWORD& size) {
    if (valueName == nullptr) {
        LONG legacySize = static_cast<LONG>(size);
        const LONG result = RegQueryValueA(key, "", buffer, &legacySize);
        size = static_cast<DWORD>(legacySize);
        return result;
    }
    return RegQueryValueExA(key, valueName, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
}

// The value as text: up to its first NUL and never beyond the bytes that the
// registry handed back. Nothing when the key or the value cannot be read.
std::optional<std::string> ReadRegistryText(LPCSTR keyPath, LPCSTR valueName) {
    const OpenKey key(keyPath);
    if (!key.IsOpen())
        return std::nullopt;
    std::vector<char> buffer(FirstBufferSize);
    DWORD size = FirstBufferSize;
    LONG result = QueryValue(key.Handle(), valueName, buffer.data(), size);
    if (result == ERROR_MORE_DATA) {
        QueryValue(key.Handle(), valueName, nullptr, size);
        buffer.assign(size, '\0');
        // A value that grew since the size was asked fails here, and so does the probe.
        result = QueryValue(key.Handle(), valueName, buffer.data(), size);
    }
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    const std::size_t returned = std::min<std::size_t>(size, buffer.size());
    return std::string(buffer.data(), strnlen(buffer.data(), returned));
}

struct Probe {
    LPCSTR KeyPath;
    LPCSTR ValueName; // null: the key's default value
    std::optional<std::string> (*Directory)(std::string_view);
};

bool RunProbe(const Probe& probe, ClockState& state) {
    const auto text = ReadRegistryText(probe.KeyPath, probe.ValueName);
    if (!text)
        return false;
    const auto directory = probe.Directory(*text);
    if (!directory)
        Diagnose(DiagnosticArea::Sounds, "No folder in \"" + *text + "\" (HKEY_LOCAL_MACHINE\\" +
                                             probe.KeyPath +
                                             "): it holds no backslash after its first character");
    return directory && FindGameSounds(*directory, state);
}

} // namespace

std::string_view GameSoundFile(AlarmSlot slot) {
    switch (slot) {
    case AlarmSlot::Hourly:
        return "resource\\gong.wav";
    case AlarmSlot::Graveyard:
        return "resource\\Zmb_awr.wav";
    case AlarmSlot::Node:
        return "resource\\Spell2.wav";
    case AlarmSlot::Custom:
        break;
    }
    return "resource\\Splearn.wav";
}

bool FindGameSounds(std::string_view dir, ClockState& state) {
    for (AlarmSlot slot : AllAlarmSlots) {
        SoundPath& path = state.Sound(slot);
        path = std::string(dir) + std::string(GameSoundFile(slot));
        if (!GameFileIsThere(*path)) {
            if (Diagnosing(DiagnosticArea::Sounds))
                Diagnose(DiagnosticArea::Sounds, "Refused the folder " + std::string(dir) + ": " + *path +
                                                     " (" + MapDosPath(*path) +
                                                     ") is not a file that can be read");
            state.ReleaseSounds();
            return false;
        }
    }
    if (Diagnosing(DiagnosticArea::Sounds))
        Diagnose(DiagnosticArea::Sounds, "The game's four sounds are in " + std::string(dir));
    return true;
}

void LocateGameSounds(ClockState& state) {
    static const Probe probes[] = {
        {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\talvoran.exe", nullptr,
         DirectoryFromExecutablePath},
        {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Varenhold", "UninstallString",
         DirectoryFromUninstallCommand},
        {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvoran Kestrimor", "UninstallString",
         DirectoryFromUninstallCommand},
    };
    // The registry file is read once for all three keys, however large it is.
    const RegistryReadAhead readAhead({probes[0].KeyPath, probes[1].KeyPath, probes[2].KeyPath});
    for (const Probe& probe : probes) {
        if (RunProbe(probe, state))
            return;
    }
}

std::optional<std::string> DirectoryFromExecutablePath(std::string_view path) {
    const auto backslash = LastBackslash(path);
    if (!backslash)
        return std::nullopt;
    return std::string(path.substr(0, *backslash + 1));
}

std::optional<std::string> DirectoryFromUninstallCommand(std::string_view commandLine) {
    const auto backslash = LastBackslash(commandLine);
    if (!backslash)
        return std::nullopt;
    const std::string_view upToCut = commandLine.substr(0, *backslash + 1);
    const std::size_t quote = upToCut.rfind('"');
    return std::string(quote == std::string_view::npos ? upToCut : upToCut.substr(quote + 1));
}
