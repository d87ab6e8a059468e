// Any text as an entry field: a number that converts must come back the same
// from its decimal text.

#include "TextToInt.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = TextToInt(std::string_view(reinterpret_cast<const char*>(data), size));
    if (value) {
        const auto again = TextToInt(IntToText(*value));
        if (!again || *again != *value)
            __builtin_trap();
    }
    return 0;
}
