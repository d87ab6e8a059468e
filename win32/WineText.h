#pragma once

#include <string>
#include <string_view>

// Text helpers shared by the registry and the DOS path stand-ins. Wine keeps
// registry text as UTF-16 and compares key, value and file names without
// regard to letter case; on Linux the program's 8-bit text is UTF-8.

// UTF-16 units to UTF-8. A surrogate pair becomes one character; an unpaired
// surrogate becomes U+FFFD. A NUL unit becomes a NUL byte.
std::string Utf16ToUtf8(std::u16string_view units);

// The length of the valid UTF-8 sequence at text[pos] (pos < size), with its
// code point; 0 when the bytes there are no valid UTF-8.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint);

// Appends one code point as UTF-8 (U+FFFD for a value that is no character).
void AppendUtf8(std::string& out, char32_t codePoint);

// The name with every letter in upper case, for comparing names as Wine does.
// Bytes that are not valid UTF-8 are kept as they are.
std::string FoldName(std::string_view utf8);

bool SameNameIgnoringCase(std::string_view a, std::string_view b);
