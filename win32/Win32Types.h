#pragma once

#include <cstdint>

// The Win32 base types that the stand-in calls take, with the widths they have
// on Windows (a DWORD is 32 bits there even where long is 64 bits).

using BOOL = int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LPCSTR = const char*;

struct HINSTANCE__;
using HMODULE = HINSTANCE__*;

// Macros on Windows too; other headers may already carry them.
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
