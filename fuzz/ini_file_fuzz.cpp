// Ini contents of any bytes: reading never fails, a value written can always be read back, and a file
// cut to a size limit keeps the values written and reads as before wherever a key stays.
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

    // Half the file's room and that of the two entries.
    const ini::Entry entries[] = {{"Audio", "7"}, {"Sound", "0"}};
    const size_t limit = size / 2 + 30;
    const auto whole = ini::with_values(content, "OPTIONEN", entries, SIZE_MAX);
    const auto cut = ini::with_values(content, "OPTIONEN", entries, limit);
    if (!whole || whole->lines_dropped || !cut || cut->text.size() > limit) std::abort();
    if (cut->lines_dropped != (whole->text.size() > limit)) std::abort();
    if (ini::parse_int(cut->text, "OPTIONEN", "Audio", -1) != 7 ||
        ini::parse_int(cut->text, "OPTIONEN", "Sound", -1) != 0)
        std::abort();
    constexpr int missing = -123456789;
    for (const char* section : {"OPTIONEN", "INSTALL", "A", ""})
        for (const char* key : {"Audio", "Installation", "a", "b", ""}) {
            const int now = ini::parse_int(cut->text, section, key, missing);
            if (now != missing && now != ini::parse_int(whole->text, section, key, missing)) std::abort();
        }
    const auto again_cut = ini::with_values(cut->text, "OPTIONEN", entries, limit);  // a second write keeps it
    if (!again_cut || again_cut->text != cut->text || again_cut->lines_dropped) std::abort();
    return 0;
}
