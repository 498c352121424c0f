#include "cities/stadt.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

void Stadt::einfluss_addieren(int x, int y, int delta) {
    const int dx = x - ursprung_x, dy = y - ursprung_y;
    if (dx < 0 || dx >= seite || dy < 0 || dy >= seite) return;
    int32_t& e = einfluss_bei(dx, dy);
    const int64_t summe = static_cast<int64_t>(e) + delta;
    e = summe < 0 ? -1 : static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

std::array<int32_t, Stadt::seite * Stadt::seite> Stadt::ringstufen() {
    std::array<int32_t, seite * seite> stufen{};
    constexpr int mitte = seite / 2;
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            // Cells within 3 of the centre on both axes have level 5; every two cells further out, one less.
            const int abstand = std::max(std::abs(dx - mitte), std::abs(dy - mitte));
            stufen[static_cast<size_t>(dx * seite + dy)] = std::clamp(5 - (abstand - 2) / 2, 0, 5);
        }
    return stufen;
}
