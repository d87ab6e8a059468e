#pragma once

#include "Win32Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The four registry calls the game sound discovery makes, shaped as their
// Win32 originals so that the discovery is the code that would run on Windows.
// On Linux the registry is the one of the Wine prefix that holds the game
// (WinePrefix()/system.reg, which carries HKEY_LOCAL_MACHINE). Key and value
// names match without regard to letter case; a key below SOFTWARE\ that a
// 32-bit installer wrote into a 64-bit prefix is found under
// SOFTWARE\Wow6432Node\. Text comes back as UTF-8.

using LONG = std::int32_t;
using BYTE = std::uint8_t;
using LPSTR = char*;
using PLONG = LONG*;
using LPDWORD = DWORD*;
using LPBYTE = BYTE*;

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;

extern const HKEY HKEY_LOCAL_MACHINE;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_LINK = 6;
constexpr DWORD REG_MULTI_SZ = 7;

// Opens hKey\lpSubKey. A null or empty lpSubKey hands back hKey itself.
// ERROR_FILE_NOT_FOUND when the key does not exist.
LONG RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult);

// Reads the default (unnamed) value of hKey\lpSubKey (of hKey itself when
// lpSubKey is null or empty). *lpcbData goes in as the buffer's size and comes
// back as the value's size, its terminating NUL included. A buffer that is too
// small gets ERROR_MORE_DATA and is left untouched; a null lpData only reports
// the size. A key without a default value reads as the empty text.
LONG RegQueryValueA(HKEY hKey, LPCSTR lpSubKey, LPSTR lpData, PLONG lpcbData);

// Reads the value lpValueName (the default value when null or empty) with the
// same buffer and size protocol. lpReserved must be null. *lpType, when
// given, receives the value's type. ERROR_FILE_NOT_FOUND when there is no such
// value.
LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                      LPDWORD lpcbData);

LONG RegCloseKey(HKEY hKey);

// Not part of Win32. While one lives, the keys named here are read from the
// registry file in one pass, at the first RegOpenKeyA of any of them, and
// every open of one of them is answered from that reading; what was read is
// released with it. Any other key is read on its own, as without it. Only
// the keys asked for are kept, however large the file is. One made while
// another lives stands in for it until it ends.
class RegistryReadAhead {
public:
    explicit RegistryReadAhead(const std::vector<std::string>& keyPaths);
    ~RegistryReadAhead();
    RegistryReadAhead(const RegistryReadAhead&) = delete;
    RegistryReadAhead& operator=(const RegistryReadAhead&) = delete;

    // The reading of the one in force, if any.
    struct Reading;
    static Reading* Current();

private:
    std::unique_ptr<Reading> reading;
    RegistryReadAhead* previous;
};
