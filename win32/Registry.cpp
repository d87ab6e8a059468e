/*
 * Answers Win32 registry opens and queries from a Wine prefix's system.reg, without writing to it.
 * Opening a key joins the parent's path and the subkey, loads that path and its Wow6432Node twin,
 * and stores a copy of the key found in a map; the handle is that copy's address. Queries use only
 * the copy, so they see the values as read and need no file access. While a RegistryReadAhead is
 * in force, opens of its listed paths share one reading instead of loading the file each time.
 */
#include "Registry.h"

#include "Diagnostics.h"
#include "DosPath.h"
#include "SystemReg.h"
#include "WineText.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An open key: its path below HKEY_LOCAL_MACHINE and a copy of its values,
// taken when it was opened (Wine rewrites system.reg whole while it runs).
struct HKEY__ {
    RegKey Key;
};

namespace {

HKEY__ localMachine;

// Keys opened and not yet closed, owned here until RegCloseKey.
std::map<HKEY, std::unique_ptr<HKEY__>>& OpenKeys() {
    static std::map<HKEY, std::unique_ptr<HKEY__>> keys;
    return keys;
}

// Compares the handle as an address without following it, so a closed or made-up one can be
// refused before anything is read through it.
bool IsKnownKey(HKEY key) {
    return key == HKEY_LOCAL_MACHINE || OpenKeys().count(key) != 0;
}

std::string JoinPath(const std::vector<std::string>& components) {
    std::string path;
    for (const std::string& component : components) {
        if (!path.empty())
            path += '\\';
        path += component;
    }
    return path;
}

// A 32-bit installer in a 64-bit prefix writes SOFTWARE\X as
// SOFTWARE\Wow6432Node\X; this is where a 32-bit program would read it.
std::optional<std::string> Wow64Path(const std::string& path) {
    const auto parts = RegistryPathComponents(path);
    std::vector<std::string> components(parts.begin(), parts.end());
    if (components.size() < 2 || !SameNameIgnoringCase(components[0], "SOFTWARE") ||
        SameNameIgnoringCase(components[1], "Wow6432Node"))
        return std::nullopt;
    // SOFTWARE\Acme\Clock becomes SOFTWARE\Wow6432Node\Acme\Clock. SOFTWARE alone, or a path
    // already below Wow6432Node, has no twin and returned above.
    components.insert(components.begin() + 1, "Wow6432Node");
    return JoinPath(components);
}

// The twin counts only when the key itself is absent: a key that exists but lacks a value is not
// completed from its twin.
const RegKey* FindKeyOrWow64Key(const SystemReg& registry, const std::string& path) {
    if (const RegKey* key = registry.FindKey(path))
        return key;
    const auto wow64 = Wow64Path(path);
    return wow64 ? registry.FindKey(*wow64) : nullptr;
}

// The paths a reading for these keys keeps: each, and its Wow6432Node twin.
std::vector<std::string> PathsToKeep(const std::vector<std::string>& keyPaths) {
    std::vector<std::string> kept;
    for (const std::string& path : keyPaths) {
        kept.push_back(path);
        if (auto wow64 = Wow64Path(path))
            kept.push_back(std::move(*wow64));
    }
    return kept;
}

SystemReg ReadKeys(const std::vector<std::string>& keyPaths) {
    return LoadSystemRegKeys(WinePrefix() + "/system.reg", PathsToKeep(keyPaths));
}

// The innermost live read-ahead, not owned; each remembers the one it displaced.
RegistryReadAhead* readAheadInForce = nullptr;

// The size and buffer protocol shared by both query calls.
LONG CopyOut(const std::string& data, LPBYTE buffer, DWORD* size) {
    if (buffer == nullptr) {
        if (size != nullptr)
            *size = static_cast<DWORD>(data.size());
        return ERROR_SUCCESS;
    }
    if (size == nullptr)
        return ERROR_INVALID_PARAMETER;
    // Compared before *size is overwritten with the size needed. With 6 bytes of data and room for
    // 4, the caller gets 6 and ERROR_MORE_DATA, and the buffer stays untouched.
    const bool fits = *size >= data.size();
    *size = static_cast<DWORD>(data.size());
    if (!fits)
        return ERROR_MORE_DATA;
    if (!data.empty())
        std::memcpy(buffer, data.data(), data.size());
    return ERROR_SUCCESS;
}

// A value as the registry diagnostics show it: text as text, else its type
// and size.
std::string ShownValue(const RegValue& value) {
    if (value.Type == REG_SZ || value.Type == REG_EXPAND_SZ) {
        std::string text = QueryData(value);
        while (!text.empty() && text.back() == '\0')
            text.pop_back();
        return '"' + text + '"';
    }
    return "type " + std::to_string(value.Type) + ", " + std::to_string(value.Data.size()) + " bytes";
}

} // namespace

// The keys of a read-ahead, read at the first open of one of them.
struct RegistryReadAhead::Reading {
    std::vector<std::string> paths;
    // The same paths folded for comparison, so that an open matches whatever form
    // FoldedRegistryPath evens out.
    std::vector<std::string> folded;
    std::optional<SystemReg> keys;
};

const HKEY HKEY_LOCAL_MACHINE = &localMachine;

LONG RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
    if (phkResult == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (!IsKnownKey(hKey))
        return ERROR_INVALID_HANDLE;
    // No new handle is made here: the caller gets hKey itself back, so closing either one closes
    // both.
    if (lpSubKey == nullptr || *lpSubKey == '\0') {
        *phkResult = hKey;
        return ERROR_SUCCESS;
    }
    std::string path = hKey->Key.Path;
    if (!path.empty())
        path += '\\';
    path += lpSubKey;

    // Declared out here because registry may point into it until the key has been copied.
    std::optional<SystemReg> ownReading;
    const SystemReg* registry = nullptr;
    const std::string folded = FoldedRegistryPath(path);
    RegistryReadAhead::Reading* readAhead = RegistryReadAhead::Current();
    // Only a listed path itself matches; a subkey of one is read separately.
    if (readAhead != nullptr &&
        std::find(readAhead->folded.begin(), readAhead->folded.end(), folded) != readAhead->folded.end()) {
        // Later opens under this read-ahead reuse this reading, even if system.reg has changed
        // since.
        if (!readAhead->keys)
            readAhead->keys = ReadKeys(readAhead->paths);
        registry = &*readAhead->keys;
    } else {
        registry = &ownReading.emplace(ReadKeys({path}));
    }
    const RegKey* key = FindKeyOrWow64Key(*registry, path);
    if (Diagnosing(DiagnosticArea::Registry))
        Diagnose(DiagnosticArea::Registry,
                 "HKEY_LOCAL_MACHINE\\" + path + " in " + WinePrefix() +
                     "/system.reg: " + (key == nullptr ? "no such key" : "opened as " + key->Path));
    if (key == nullptr)
        return ERROR_FILE_NOT_FOUND;
    auto opened = std::make_unique<HKEY__>(HKEY__{*key});
    *phkResult = opened.get();
    // The key stays at its heap address when ownership moves into the map, so the handle already
    // given out remains valid.
    OpenKeys().emplace(opened.get(), std::move(opened));
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                      LPDWORD lpcbData) {
    if (!IsKnownKey(hKey))
        return ERROR_INVALID_HANDLE;
    if (lpReserved != nullptr || (lpData != nullptr && lpcbData == nullptr))
        return ERROR_INVALID_PARAMETER;
    const RegValue* value = hKey->Key.FindValue(lpValueName == nullptr ? "" : lpValueName);
    // A size-only query that finds its value is not reported, so the usual pair of calls, size
    // then data, leaves one line.
    if (Diagnosing(DiagnosticArea::Registry) && (value == nullptr || lpData != nullptr)) {
        const std::string name = lpValueName == nullptr || *lpValueName == '\0' ? "(default)" : lpValueName;
        Diagnose(DiagnosticArea::Registry, "HKEY_LOCAL_MACHINE\\" + hKey->Key.Path + " value " + name + ": " +
                                               (value == nullptr ? "no such value" : ShownValue(*value)));
    }
    if (value == nullptr)
        return ERROR_FILE_NOT_FOUND;
    // Set before the copy, so the type is known even when the buffer turns out too small.
    if (lpType != nullptr)
        *lpType = value->Type;
    return CopyOut(QueryData(*value), lpData, lpcbData);
}

LONG RegQueryValueA(HKEY hKey, LPCSTR lpSubKey, LPSTR lpData, PLONG lpcbData) {
    HKEY key = hKey;
    if (lpSubKey != nullptr && *lpSubKey != '\0') {
        const LONG opened = RegOpenKeyA(hKey, lpSubKey, &key);
        if (opened != ERROR_SUCCESS)
            return opened;
    } else if (!IsKnownKey(hKey)) {
        return ERROR_INVALID_HANDLE;
    }
    // A negative count must stop here: as a DWORD, -1 would be 4294967295 and any value would seem
    // to fit.
    if (lpData != nullptr && (lpcbData == nullptr || *lpcbData < 0)) {
        // Only a key opened by this call is closed; hKey belongs to the caller.
        if (key != hKey)
            RegCloseKey(key);
        return ERROR_INVALID_PARAMETER;
    }
    DWORD size = lpcbData == nullptr ? 0 : static_cast<DWORD>(*lpcbData);
    LONG result = RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<LPBYTE>(lpData), &size);
    // The key is known to be open by now, so this result can only mean a missing value. The answer
    // is then a single terminator, size 1.
    if (result == ERROR_FILE_NOT_FOUND) {
        // Every key has a default value to this call: one never set is empty.
        result = CopyOut(std::string(1, '\0'), reinterpret_cast<LPBYTE>(lpData), &size);
    }
    if (lpcbData != nullptr && (result == ERROR_SUCCESS || result == ERROR_MORE_DATA))
        *lpcbData = static_cast<LONG>(size);
    if (key != hKey)
        RegCloseKey(key);
    return result;
}

LONG RegCloseKey(HKEY hKey) {
    if (hKey == HKEY_LOCAL_MACHINE)
        return ERROR_SUCCESS;
    return OpenKeys().erase(hKey) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

RegistryReadAhead::RegistryReadAhead(const std::vector<std::string>& keyPaths)
    : reading(std::make_unique<Reading>()), previous(readAheadInForce) {
    reading->paths = keyPaths;
    for (const std::string& path : keyPaths)
        reading->folded.push_back(FoldedRegistryPath(path));
    // Comes last, so that an exception while the paths are copied cannot leave the global pointing
    // at an object that was never finished.
    readAheadInForce = this;
}

RegistryReadAhead::~RegistryReadAhead() {
    if (readAheadInForce == this)
        readAheadInForce = previous;
}

// Outer read-aheads are not searched: a path listed only in one of them is read on its own while
// an inner one is in force.
RegistryReadAhead::Reading* RegistryReadAhead::Current() {
    return readAheadInForce != nullptr ? readAheadInForce->reading.get() : nullptr;
}
