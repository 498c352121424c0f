// Play scripts are hand-written input: any bytes must parse or give a ScriptError, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        platform::script::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::script::ScriptError&) {
    }
    return 0;
}
