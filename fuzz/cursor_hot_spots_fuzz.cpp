// Hot-spot lists of any bytes: every spot read is a name with two whole numbers from 0 up, and a
// cursor built with it either keeps it inside the picture or is refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gfx/dib_datei.h"
#include "platform/cursor_images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto spots = platform::parse_cursor_hot_spots(text);
    Dib square;
    square.breite = 32;
    square.hoehe = 32;
    square.pixel.assign(32 * 32, 1);
    for (const auto& [name, spot] : spots) {
        if (name.empty() || spot.x < 0 || spot.y < 0) __builtin_trap();
        const auto image = platform::cursor_image(square, platform::Palette{}, spot);
        if (image.has_value() != (spot.x < 32 && spot.y < 32)) __builtin_trap();
    }
    return 0;
}
