#include "platform/headless/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Decodes a PNG to RGB with libpng; empty when it is not one.
std::vector<uint8_t> decode_rgb(const std::vector<uint8_t>& png, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rgb;
}

TEST(PngWriter, DecodesBackToThePictureInItsColoursAndIsCompressed) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{3, 2}, Case{800, 600}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Every index in use, in bands as on a screen, with colours that differ in every channel.
        Surface picture(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) picture.row(y)[x] = static_cast<uint8_t>(x / 3 * 7 + y / 5 * 13);
        Palette palette;
        for (int i = 0; i < 256; ++i)
            palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 3)};

        const std::vector<uint8_t> png = encode_png(picture, palette);
        int width = 0, height = 0;
        const std::vector<uint8_t> rgb = decode_rgb(png, width, height);
        ASSERT_EQ(width, c.width);
        ASSERT_EQ(height, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint8_t* px = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(c.width) + static_cast<size_t>(x)) * 3];
                ASSERT_EQ((Rgb{px[0], px[1], px[2]}), palette[picture.at(x, y)]) << x << "," << y;
            }
        // One byte per pixel before compression at most, with the colour table.
        EXPECT_LT(png.size(), static_cast<size_t>(c.width * c.height) + 1024);
    }
    EXPECT_TRUE(encode_png(Surface(), Palette()).empty());
}

}  // namespace
