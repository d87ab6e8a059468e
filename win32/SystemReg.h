#pragma once

#include "Registry.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A registry value as Wine keeps it: a type and raw data. The string types
// hold UTF-16LE units with their terminating NUL, as Windows stores them.
struct RegValue {
    std::string Name; // UTF-8; empty for the key's default value
    std::string FoldedName;
    DWORD Type = REG_NONE;
    std::string Data;
};

struct RegKey {
    std::string Path; // UTF-8 components joined by '\', relative to HKEY_LOCAL_MACHINE
    std::vector<RegValue> Values;

    // The value of that name, letter case aside; a name given twice in the
    // file counts as given last. Null when absent.
    const RegValue* FindValue(std::string_view name) const;
};

// The keys of one registry file in Wine's text format ("WINE REGISTRY
// Version 2"). A line that does not parse is skipped on its own; text that
// is not a registry file holds no keys.
class SystemReg {
public:
    // The key at path ('\' separated), letter case aside. Null when absent.
    const RegKey* FindKey(std::string_view path) const;
    const std::vector<RegKey>& Keys() const { return keys; }

private:
    friend SystemReg ParseSystemReg(std::string_view bytes);
    RegKey& KeyAt(std::string_view path);

    std::vector<RegKey> keys;
    std::unordered_map<std::string, std::size_t> keyIndex; // by folded path
};

SystemReg ParseSystemReg(std::string_view bytes);

// A key path's components between backslashes, without empty ones.
std::vector<std::string_view> RegistryPathComponents(std::string_view path);

// Reads and parses the file; one that is missing or unreadable holds no keys.
SystemReg LoadSystemReg(const std::string& fileName);

// The value's data as the 8-bit query calls hand it out: the string types as
// UTF-8 (an odd last byte is dropped), every other type unchanged.
std::string QueryData(const RegValue& value);
