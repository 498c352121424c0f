/*
 * Turns an 8-bit surface into PNG bytes with libpng's simplified API, writing the 256 palette
 * entries as the colour map and the pixel indices as they are, then writes those bytes to a file.
 */
#include "platform/headless/png_writer.h"

#include <png.h>

#include <array>
#include <fstream>

namespace platform {

std::vector<uint8_t> encode_png(const Surface& pixels, const Palette& palette) {
    if (pixels.empty()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width());
    image.height = static_cast<png_uint_32>(pixels.height());
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 256;
    std::array<uint8_t, 256 * 3> colours{};
    // All 256 entries go out whatever the picture uses, three bytes each in red, green, blue
    // order.
    for (int i = 0; i < 256; ++i) {
        colours[static_cast<size_t>(i) * 3] = palette[i].r;
        colours[static_cast<size_t>(i) * 3 + 1] = palette[i].g;
        colours[static_cast<size_t>(i) * 3 + 2] = palette[i].b;
    }
    // Room for the worst case, so the picture is compressed once.
    std::vector<uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = bytes.size();
    // The row stride passed is the surface width, one index byte per pixel; a false return from
    // libpng becomes empty bytes.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.pixels(), pixels.width(), colours.data()))
        return {};
    bytes.resize(size);
    return bytes;
}

bool write_png(const std::filesystem::path& path, const Surface& pixels, const Palette& palette) {
    const std::vector<uint8_t> bytes = encode_png(pixels, palette);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The result is the stream state after the flush, so a write failure shows as false.
    return static_cast<bool>(file.flush());
}

}  // namespace platform
