// Any bytes as a Wine registry file: the reader must stay within them, and
// every key and value it finds must be found again by name.

#include "SystemReg.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SystemReg registry = ParseSystemReg(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const RegKey& key : registry.Keys()) {
        if (registry.FindKey(key.Path) == nullptr)
            __builtin_trap();
        for (const RegValue& value : key.Values) {
            if (key.FindValue(value.Name) == nullptr)
                __builtin_trap();
            static_cast<void>(QueryData(value));
        }
    }
    return 0;
}
