#include "platform/headless/png_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace platform;

namespace {

uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Splits a PNG into chunks, checking each CRC on the way.
std::vector<Chunk> chunks(const std::vector<uint8_t>& png) {
    std::vector<Chunk> out;
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const uint32_t length = be32(png, at);
        EXPECT_LE(at + 12 + length, png.size());
        const std::span<const uint8_t> typed(png.data() + at + 4, length + 4);
        EXPECT_EQ(crc32(typed), be32(png, at + 8 + length)) << "crc of chunk at " << at;
        out.push_back({std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8),
                       std::vector<uint8_t>(png.begin() + static_cast<long>(at) + 8,
                                            png.begin() + static_cast<long>(at + 8 + length))});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return out;
}

// Inflates a zlib stream made only of stored blocks, checking the header and the Adler-32.
std::vector<uint8_t> inflate_stored(const std::vector<uint8_t>& z) {
    EXPECT_EQ(((z[0] << 8) | z[1]) % 31, 0);
    EXPECT_EQ(z[0] & 0x0F, 8);  // deflate
    std::vector<uint8_t> out;
    size_t at = 2;
    for (bool last = false; !last;) {
        last = (z.at(at) & 1) != 0;
        EXPECT_EQ((z[at] >> 1) & 3, 0) << "not a stored block";
        const unsigned len = z.at(at + 1) | (z.at(at + 2) << 8);
        const unsigned nlen = z.at(at + 3) | (z.at(at + 4) << 8);
        EXPECT_EQ(len ^ 0xFFFFu, nlen);
        at += 5;
        out.insert(out.end(), z.begin() + static_cast<long>(at), z.begin() + static_cast<long>(at + len));
        at += len;
    }
    EXPECT_EQ(be32(z, at), adler32(out));
    EXPECT_EQ(at + 4, z.size());
    return out;
}

TEST(PngWriter, ChecksumsMatchTheKnownValues) {
    const std::string text = "123456789";
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    EXPECT_EQ(crc32(bytes), 0xCBF43926u);
    EXPECT_EQ(adler32(bytes), 0x091E01DEu);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(adler32({reinterpret_cast<const uint8_t*>(wiki.data()), wiki.size()}), 0x11E60398u);
}

TEST(PngWriter, DecodesBackToThePictureInItsColours) {
    struct Case {
        int width, height;
    };
    // One small picture, and one whose data needs several stored blocks.
    for (const Case c : {Case{3, 2}, Case{300, 200}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Surface picture(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) picture.row(y)[x] = static_cast<uint8_t>(x * 7 + y * 13);
        Palette palette;
        for (int i = 0; i < 256; ++i)
            palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 3)};

        const std::vector<uint8_t> png = encode_png(picture, palette);
        ASSERT_GE(png.size(), 8u);
        EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8), 0);
        const std::vector<Chunk> parts = chunks(png);
        ASSERT_GE(parts.size(), 3u);
        EXPECT_EQ(parts.front().type, "IHDR");
        EXPECT_EQ(parts.back().type, "IEND");
        const std::vector<uint8_t>& ihdr = parts.front().data;
        ASSERT_EQ(ihdr.size(), 13u);
        EXPECT_EQ(be32(ihdr, 0), static_cast<uint32_t>(c.width));
        EXPECT_EQ(be32(ihdr, 4), static_cast<uint32_t>(c.height));
        EXPECT_EQ(std::vector<uint8_t>(ihdr.begin() + 8, ihdr.end()), (std::vector<uint8_t>{8, 2, 0, 0, 0}));

        std::vector<uint8_t> z;
        for (const Chunk& part : parts)
            if (part.type == "IDAT") z.insert(z.end(), part.data.begin(), part.data.end());
        const std::vector<uint8_t> raw = inflate_stored(z);
        const size_t stride = static_cast<size_t>(c.width) * 3 + 1;
        ASSERT_EQ(raw.size(), stride * static_cast<size_t>(c.height));
        for (int y = 0; y < c.height; ++y) {
            ASSERT_EQ(raw[stride * static_cast<size_t>(y)], 0) << "filter of row " << y;
            for (int x = 0; x < c.width; ++x) {
                const uint8_t* px = &raw[stride * static_cast<size_t>(y) + 1 + static_cast<size_t>(x) * 3];
                const Rgb want = palette[picture.at(x, y)];
                ASSERT_EQ((Rgb{px[0], px[1], px[2]}), want) << x << "," << y;
            }
        }
    }
}

}  // namespace
