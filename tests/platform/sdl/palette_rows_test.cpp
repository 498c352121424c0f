// Every way of converting rows of palette indices gives the pixels of looking each index up, at every
// width (the wide ways' ends included), wherever the row starts and for every index.
#include "platform/sdl/palette_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using platform::sdl::Conversion;
using platform::sdl::Palette_rows;

TEST(PaletteRows, EveryWayGivesThePixelsOfTheTableAtEveryWidthAndStart) {
    std::mt19937 zufall(5);
    std::array<uint32_t, 256> colours{};
    for (uint32_t& c : colours) c = zufall();
    // Every index, in order and shuffled, behind a start that is no multiple of any register's width.
    std::vector<uint8_t> indices(3 + 2 * 1030);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i < 1030 ? i : zufall());
    for (const Conversion way : {Conversion::look_up, Conversion::gather, Conversion::byte_permute}) {
        if (!platform::sdl::conversion_available(way)) continue;
        const Palette_rows rows(colours, way);
        for (const int width : {0, 1, 7, 8, 9, 63, 64, 65, 127, 640, 1024}) {
            for (const size_t start : {size_t{0}, size_t{3}, size_t{1030}}) {
                std::vector<uint32_t> out(static_cast<size_t>(width) + 1, 0xDEADBEEF);
                rows.convert(indices.data() + start, out.data(), width);
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(out[static_cast<size_t>(x)], colours[indices[start + static_cast<size_t>(x)]])
                        << "way " << static_cast<int>(way) << ", width " << width << ", start " << start << ", x " << x;
                // Nothing written past the row.
                EXPECT_EQ(out.back(), 0xDEADBEEF) << "way " << static_cast<int>(way) << ", width " << width;
            }
        }
    }
}

}  // namespace
