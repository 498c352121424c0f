// The picture scaled by a factor that is not whole is the screen enlarged by the next whole factor and
// filtered down (bilinear, pixel centres on pixel centres), within rounding (half a step for each
// weight and each result, across and down): compared with that done plainly in floating point, for the
// full-screen sizes of common displays.
#include "platform/sdl/scaled_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::Rows;
using platform::ScreenSize;
using platform::Surface;
using platform::sdl::Palette_rows;
using platform::sdl::Scaled_rows;

// Byte `k` of the enlargement of `row` (of `in` values) sampled bilinearly at output pixel i of `out`.
double sampled(const std::vector<uint32_t>& row, int in, int out, int i, int k) {
    const int factor = (out + in - 1) / in;
    const double at = std::max(0.0, (i + 0.5) * factor * in / out - 0.5);
    const int left = static_cast<int>(at);
    const int right = std::min(left + 1, factor * in - 1);
    const auto byte = [&](int enlarged) {
        return static_cast<double>(row[static_cast<size_t>(enlarged / factor)] >> (8 * k) & 0xFF);
    };
    return byte(left) + (at - left) * (byte(right) - byte(left));
}

TEST(ScaledRows, TheEnlargementFilteredDownForCommonDisplays) {
    std::mt19937 zufall(66);
    std::array<uint32_t, 256> colours{};
    for (uint32_t& c : colours) c = zufall();
    const Palette_rows palette(colours);
    Surface screen(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) screen.row(y)[x] = static_cast<uint8_t>(zufall());

    // 1920 x 1080, 2560 x 1440, 1600 x 900 and just above the screen (each pixel once or twice).
    for (const ScreenSize to :
         {ScreenSize{1440, 1080}, ScreenSize{1920, 1440}, ScreenSize{1200, 900}, ScreenSize{1100, 825}}) {
        SCOPED_TRACE(std::to_string(to.width) + "x" + std::to_string(to.height));
        Scaled_rows scaled({1024, 768}, to);
        const int pitch = to.width * 4 + 12;
        std::vector<uint8_t> picture(static_cast<size_t>(pitch) * static_cast<size_t>(to.height));
        scaled.convert(screen, palette, {0, to.height}, picture.data(), pitch);

        // Each output pixel is the filtered enlargement: first across, then down.
        std::vector<std::vector<uint32_t>> logical(768, std::vector<uint32_t>(1024));
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                logical[static_cast<size_t>(y)][static_cast<size_t>(x)] = colours[screen.at(x, y)];
        for (int y = 0; y < to.height; y += 7) {
            const int factor = (to.height + 767) / 768;
            const double at = std::max(0.0, (y + 0.5) * factor * 768 / to.height - 0.5);
            const int upper = static_cast<int>(at) / factor,
                      lower = std::min(static_cast<int>(at) + 1, factor * 768 - 1) / factor;
            const double down = upper == lower ? 0 : at - static_cast<int>(at);
            const auto* out = reinterpret_cast<const uint32_t*>(picture.data() +
                                                                static_cast<size_t>(y) * static_cast<size_t>(pitch));
            for (int x = 0; x < to.width; ++x)
                for (int k = 0; k < 4; ++k) {
                    const double a = sampled(logical[static_cast<size_t>(upper)], 1024, to.width, x, k);
                    const double b = sampled(logical[static_cast<size_t>(lower)], 1024, to.width, x, k);
                    const double expected = a + down * (b - a);
                    ASSERT_LE(std::abs(static_cast<double>(out[x] >> (8 * k) & 0xFF) - expected), 2.01)
                        << "x " << x << " y " << y << " byte " << k;
                }
        }

        // Where a band of the screen changes, the target rows named for it hold all that changed.
        const Rows band = scaled.target_rows({300, 310});
        Surface changed = screen;
        for (int y = 300; y < 310; ++y) std::fill_n(changed.row(y), 1024, uint8_t{7});
        std::vector<uint8_t> full(picture.size());
        scaled.convert(changed, palette, {0, to.height}, full.data(), pitch);
        std::vector<uint8_t> patched = picture;
        scaled.convert(changed, palette, band,
                       patched.data() + static_cast<size_t>(band.top) * static_cast<size_t>(pitch), pitch);
        EXPECT_EQ(patched, full);
        EXPECT_GT(band.bottom - band.top, (310 - 300) * to.height / 768 - 1);
        EXPECT_LT(band.bottom - band.top, (310 - 300) * to.height / 768 + 4);
    }
}

// A row that changes from frame to frame (a clock, a blinking mark) is converted again each frame: what
// the last conversion held is of the screen and the colours as they were then. Every logical row in
// turn: which rows a conversion keeps depends on where the row falls among the target's.
TEST(ScaledRows, EachConversionTakesTheScreenAndColoursAsTheyAreNow) {
    std::array<uint32_t, 256> grey{}, red{};
    for (uint32_t i = 0; i < 256; ++i) {
        grey[i] = i * 0x010101u;
        red[i] = i << 16;
    }
    const ScreenSize from{64, 48}, to{100, 75};
    const int pitch = to.width * 4;
    struct Case {
        const char* name;
        uint8_t index_after;
        const std::array<uint32_t, 256>* colours_after;
    };
    for (const Case change : {Case{"pixels", 200, &grey}, Case{"colours", 100, &red}}) {
        for (int y = 0; y < from.height; ++y) {
            SCOPED_TRACE(std::string(change.name) + ", row " + std::to_string(y));
            Surface screen(from.width, from.height);
            screen.fill({0, 0, from.width, from.height}, 100);
            Scaled_rows scaled(from, to);
            const Rows band = scaled.target_rows({y, y + 1});
            const size_t at = static_cast<size_t>(band.top) * static_cast<size_t>(pitch);
            std::vector<uint8_t> picture(static_cast<size_t>(pitch) * static_cast<size_t>(to.height));
            scaled.convert(screen, Palette_rows(grey), band, picture.data() + at, pitch);

            // The same rows again, in place, after the change.
            screen.fill({0, 0, from.width, from.height}, change.index_after);
            const Palette_rows after(*change.colours_after);
            scaled.convert(screen, after, band, picture.data() + at, pitch);
            std::vector<uint8_t> fresh(picture.size());
            Scaled_rows(from, to).convert(screen, after, band, fresh.data() + at, pitch);
            EXPECT_TRUE(picture == fresh);
        }
    }
}

TEST(ScaledRows, TapsOfAWholeFactorCopyPixels) {
    for (const int factor : {1, 2, 3}) {
        const auto taps = Scaled_rows::taps(640, 640 * factor);
        for (int i = 0; i < 640 * factor; ++i) {
            EXPECT_EQ(taps[static_cast<size_t>(i)].from, i / factor);
            EXPECT_EQ(taps[static_cast<size_t>(i)].weight, 0u);
        }
    }
}

}  // namespace
