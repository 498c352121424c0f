// The 100 x 100 background tile (tile.zbf) tiled over the screen around the pages and the panel: a quiet
// brushed-metal texture in the panel colours. Every wave has a whole number of periods across the tile, so
// the tile repeats without seams.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"

namespace {

constexpr int kante = 100;

double welle(int x, int y, int fx, int fy, double phase) {
    return std::sin(2 * std::numbers::pi * (fx * x + fy * y) / kante + phase);
}

}  // namespace

DATAGEN_STEP("tile") {
    platform::Surface kachel(kante, kante);
    kachel.colours = gfx::game_palette();
    // Dark shades of the panel metal ramp, so that text in colour 10 stands out on it.
    const int erste = gfx::palette_index::chrome_first + 2;
    for (int y = 0; y < kante; ++y)
        for (int x = 0; x < kante; ++x) {
            const double v = 0.5 * welle(x, y, 0, 7, 0.3) + 0.3 * welle(x, y, 1, 19, 1.1) +
                             0.25 * welle(x, y, 3, 41, 2.0) + 0.15 * welle(x, y, 2, 3, 0.7);
            const int stufe = static_cast<int>(std::lround(1.5 + 1.2 * v));
            kachel.row(y)[x] = static_cast<uint8_t>(erste + std::clamp(stufe, 0, 3));
        }
    out.write("tile.zbf", gfx::encode_dib(kachel));
}
