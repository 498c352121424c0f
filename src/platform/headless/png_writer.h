#pragma once
// PNG files of 8-bit pictures, written as RGB with stored (uncompressed) deflate blocks.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/core/palette.h"
#include "platform/core/surface.h"

namespace platform {

uint32_t crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
uint32_t adler32(std::span<const uint8_t> bytes);

// The pixels turned into colours through `palette`.
std::vector<uint8_t> encode_png(const Surface& pixels, const Palette& palette);
bool write_png(const std::filesystem::path& path, const Surface& pixels, const Palette& palette);

}  // namespace platform
