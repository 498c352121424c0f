#pragma once
// Writes 8-bit uncompressed Windows DIBs, the format of every ".zbf" picture: the 14-byte "BM" file
// header, the 40-byte info header, a 256-entry colour table and bottom-up rows padded to 4 bytes.
// The options produce the other forms a picture reader must accept, for its tests.
#include <cstdint>
#include <vector>

#include "platform/core/surface.h"

namespace gfx {

struct DibOptions {
    bool file_header = true;   // false: the file starts with the info header
    bool core_header = false;  // the old 12-byte header with a 3-byte colour table
    bool top_down = false;     // negative height, first row first
    // The blitters address rows with stride = width, so sheets must have widths that are multiples of 4;
    // only reader tests switch this off.
    bool require_width_multiple_of_4 = true;
};

// The picture's pixels with its own colour table. Throws std::invalid_argument for an empty picture
// or a width that breaks the rule above.
std::vector<uint8_t> encode_dib(const platform::Surface& picture, const DibOptions& options = {});

}  // namespace gfx
