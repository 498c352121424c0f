#pragma once
// PNG files of 8-bit pictures: the indices with the palette as the file's colour table, compressed
// by libpng, so a screenshot takes some kilobytes and decodes to the very colours shown.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/palette.h"
#include "platform/core/surface.h"

namespace platform {

// The file's bytes; empty when libpng refuses the picture (an empty surface).
std::vector<uint8_t> encode_png(const Surface& pixels, const Palette& palette);
bool write_png(const std::filesystem::path& path, const Surface& pixels, const Palette& palette);

}  // namespace platform
