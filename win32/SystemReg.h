#pragma once

#include "Registry.h"

#include <cstddef>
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

// Keys of one registry file in Wine's text format ("WINE REGISTRY
// Version 2"): all of them, or only those a reading asked for. A line that
// does not parse is skipped on its own; text that is not a registry file
// holds no keys. A key holding nothing but sub-keys, which Wine leaves out of
// the file, is there all the same, without values.
class SystemReg {
public:
    // The key at path ('\' separated), letter case aside. Null when absent.
    const RegKey* FindKey(std::string_view path) const;
    const std::vector<RegKey>& Keys() const { return keys; }

private:
    friend class SystemRegReader;
    RegKey& KeyAt(std::string_view path);
    RegKey& AddKey(std::string_view path, std::string folded);

    std::vector<RegKey> keys;
    std::unordered_map<std::string, std::size_t> keyIndex; // by folded path
};

// Every key of the text.
SystemReg ParseSystemReg(std::string_view bytes);

// Only the keys at the paths asked for ('\' separated, letter case aside);
// the rest of the text is read past and nothing of it is kept.
SystemReg ParseSystemRegKeys(std::string_view bytes, const std::vector<std::string>& keyPaths);

// The same from a file, read in one pass, chunkSize bytes at a time: the
// time it takes grows with the file's size, and the memory it needs with the
// keys kept and the file's longest line. A file that is missing, unreadable
// or not a regular file (a FIFO would never end) holds no keys.
constexpr std::size_t SystemRegChunkSize = 64 * 1024;
SystemReg LoadSystemRegKeys(const std::string& fileName, const std::vector<std::string>& keyPaths,
                            std::size_t chunkSize = SystemRegChunkSize);

// A key path's components between backslashes, without empty ones.
std::vector<std::string_view> RegistryPathComponents(std::string_view path);

// The lookup form of a key path: its components folded to one letter case
// and joined by single backslashes.
std::string FoldedRegistryPath(std::string_view path);

// The value's data as the 8-bit query calls hand it out: the string types as
// UTF-8 (an odd last byte is dropped), every other type unchanged.
std::string QueryData(const RegValue& value);
