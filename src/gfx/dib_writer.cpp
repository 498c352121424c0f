/*
 * Serialises an 8-bit surface into DIB bytes in one pass. The size checks come first, then the
 * offsets are computed. The optional file header, the chosen info header, the colour table and the
 * padded rows are then appended to one reserved buffer. Every multi-byte field goes through
 * put16/put32, so the output is little-endian whatever the host's byte order.
 */
#include "gfx/dib_writer.h"

#include <stdexcept>
#include <string>

namespace gfx {
namespace {

// Low byte first, as DIB fields are stored; only the low 16 bits of v are written.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffffu);
    put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> encode_dib(const platform::Surface& picture, const DibOptions& options) {
    const int width = picture.width();
    const int height = picture.height();
    if (picture.empty()) throw std::invalid_argument("picture without pixels");
    if (options.require_width_multiple_of_4 && width % 4 != 0)
        throw std::invalid_argument("picture width " + std::to_string(width) + " is not a multiple of 4");
    if (options.core_header && (width > 0xffff || height > 0x7fff || options.top_down))
        throw std::invalid_argument("the 12-byte header holds only small bottom-up pictures");

    // Rows are padded to a multiple of 4 bytes: width 250 gives stride 252 and two zero bytes at
    // the end of each row.
    const uint32_t stride = (static_cast<uint32_t>(width) + 3u) & ~3u;
    const uint32_t header_size = options.core_header ? 12u : 40u;
    const uint32_t table_size = 256u * (options.core_header ? 3u : 4u);
    const uint32_t file_header_size = options.file_header ? 14u : 0u;
    // With both full headers the pixels start at 14 + 40 + 1024 = 1078; a core header without a
    // file header gives 12 + 768 = 780.
    const uint32_t bits_offset = file_header_size + header_size + table_size;
    const uint32_t image_size = stride * static_cast<uint32_t>(height);

    std::vector<uint8_t> out;
    out.reserve(bits_offset + image_size);
    if (options.file_header) {
        out.push_back('B');
        out.push_back('M');
        put32(out, bits_offset + image_size);
        put32(out, 0);  // reserved
        put32(out, bits_offset);
    }
    if (options.core_header) {
        put32(out, header_size);
        put16(out, static_cast<uint32_t>(width));
        put16(out, static_cast<uint32_t>(height));
        put16(out, 1);  // planes
        put16(out, 8);  // bits per pixel
    } else {
        put32(out, header_size);
        put32(out, static_cast<uint32_t>(width));
        put32(out, static_cast<uint32_t>(options.top_down ? -height : height));
        put16(out, 1);
        put16(out, 8);
        put32(out, 0);  // BI_RGB: uncompressed
        put32(out, image_size);
        put32(out, 2835);  // 72 dpi
        put32(out, 2835);
        put32(out, 256);  // colours used
        put32(out, 0);    // colours important: all
    }
    for (const platform::Rgb& c : picture.colours.entries) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        if (!options.core_header) out.push_back(0);
    }
    for (int i = 0; i < height; ++i) {
        // Bottom-up files store the last surface row first: with height 3, i = 0 writes row 2.
        const int y = options.top_down ? i : height - 1 - i;
        const uint8_t* row = picture.row(y);
        out.insert(out.end(), row, row + width);
        out.insert(out.end(), stride - static_cast<uint32_t>(width), uint8_t{0});
    }
    return out;
}

}  // namespace gfx
