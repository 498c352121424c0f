/*
 * Colour lookup and ranged replacement on the fixed 256-entry table.
 */
#include "platform/core/palette.h"

namespace platform {

int Palette::nearest(Rgb c) const {
    int best = 0;
    int best_distance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const Rgb& e = entries[static_cast<size_t>(i)];
        const int dr = e.r - c.r, dg = e.g - c.g, db = e.b - c.b;
        const int d = dr * dr + dg * dg + db * db;
        // Strict less-than keeps the earlier index on a tie.
        if (d < best_distance) {
            best_distance = d;
            best = i;
        }
    }
    return best;
}

void Palette::set_entries(int first, std::span<const Rgb> colours) {
    for (size_t i = 0; i < colours.size(); ++i) {
        const int index = first + static_cast<int>(i);
        // Out-of-range indices are skipped, not wrapped: first 250 with 10 colours writes 250..255
        // and drops the last four.
        if (index < 0 || index > 255) continue;
        entries[static_cast<size_t>(index)] = colours[i];
    }
}

}  // namespace platform
