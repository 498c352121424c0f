#pragma once
// The logical screen at a scale that is not whole, as the window shows it: enlarged by the next whole
// factor and filtered down to the target (bilinear), worked out here row by row so the renderer only
// copies the picture. Text stays crisp where filtering the screen itself would blur it, and no renderer
// has to draw the enlargement first: a software one spent most of a frame there.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/screen.h"
#include "platform/core/surface.h"
#include "platform/sdl/palette_rows.h"

namespace platform::sdl {

class Scaled_rows {
public:
    // From a logical screen of `from` to a target of `to`; each of `to` at least as large as `from`.
    Scaled_rows(ScreenSize from, ScreenSize to);
    ScreenSize target() const { return to_; }

    // The target rows that show any of the logical rows.
    Rows target_rows(Rows logical) const;
    // Target rows `rows` of the picture of `screen`'s indices in the converter's colours, the first at
    // `to`, each `pitch` bytes after the one before.
    void convert(const Surface& screen, const Palette_rows& colours, Rows rows, uint8_t* to, int pitch);

    // One output pixel: logical pixel `from` blended with `next` by `weight` 256ths.
    struct Tap {
        int from = 0;
        int next = 0;
        uint32_t weight = 0;
    };
    // For each of `out` pixels, in the `in` pixels enlarged by the next whole factor.
    static std::vector<Tap> taps(int in, int out);

private:
    // Logical row `y` stretched to the target width, held unless it is already; the row held of
    // logical row `keep` stays.
    const std::vector<uint32_t>& stretched(const Surface& screen, const Palette_rows& colours, int y, int keep);

    ScreenSize from_, to_;
    std::vector<Tap> columns_, rows_;
    std::vector<uint16_t> column_weights_;            // each column's weight for each of its four bytes
    std::vector<uint32_t> converted_;                 // one logical row in colours
    std::vector<uint32_t> left_, right_;              // the two pixels each column mixes
    std::array<std::vector<uint32_t>, 2> stretched_;  // two logical rows at the target width
    std::array<int, 2> held_{-1, -1};                 // the logical rows in them
};

}  // namespace platform::sdl
