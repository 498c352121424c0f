// The shared colour table as a swatch chart: 16 x 16 swatches of 16 x 16 pixels, entry n at column
// n % 16, row n / 16. Every generated picture carries the same table; this file is the reference for
// drawing new art against it.
#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"

DATAGEN_STEP("palette") {
    platform::Surface chart(256, 256);
    chart.colours = gfx::game_palette();
    for (int n = 0; n < 256; ++n)
        chart.fill(platform::Rect::from_size(n % 16 * 16, n / 16 * 16, 16, 16), static_cast<uint8_t>(n));
    out.write("palette.zbf", gfx::encode_dib(chart));
}
