// Any bytes as a Wine registry file: the reader must stay within them, every
// key and value it finds must be found again by name, and a reading that asks
// for a key must keep it as the reading of every key has it.

#include "SystemReg.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool SameValues(const RegKey& a, const RegKey& b) {
    if (a.Values.size() != b.Values.size())
        return false;
    for (std::size_t i = 0; i < a.Values.size(); ++i) {
        if (a.Values[i].Name != b.Values[i].Name || a.Values[i].Type != b.Values[i].Type ||
            a.Values[i].Data != b.Values[i].Data)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SystemReg registry = ParseSystemReg(bytes);
    for (const RegKey& key : registry.Keys()) {
        if (registry.FindKey(key.Path) == nullptr)
            __builtin_trap();
        for (const RegValue& value : key.Values) {
            if (key.FindValue(value.Name) == nullptr)
                __builtin_trap();
            static_cast<void>(QueryData(value));
        }
    }
    // The first and the last key (a few passes over the bytes, not one per key).
    if (!registry.Keys().empty()) {
        for (const RegKey* key : {&registry.Keys().front(), &registry.Keys().back()}) {
            const SystemReg asked = ParseSystemRegKeys(bytes, {key->Path});
            const RegKey* kept = asked.FindKey(key->Path);
            if (kept == nullptr || asked.Keys().size() != 1 || !SameValues(*kept, *key))
                __builtin_trap();
        }
    }
    return 0;
}
