// Ini contents of any bytes: reading never fails, and a value written can always be read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    ini::parse_int(content, "INSTALL", "Installation", 0);
    ini::parse_int(content, "OPTIONEN", "Scrollspeed", 1);

    const std::string written = ini::with_value(content, "OPTIONEN", "Audio", "7");
    if (ini::parse_int(written, "optionen", "AUDIO", -1) != 7) std::abort();
    const std::string again = ini::with_value(written, "OPTIONEN", "Audio", "7");
    if (again != written) std::abort();  // writing the same value twice changes nothing
    return 0;
}
