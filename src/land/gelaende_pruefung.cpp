/*
 * Walks the rectangle, clamped to the map, and collects text findings on corner heights, leftover
 * raise/lower marks, slope shapes and ground variants. The expected shape and band come from the
 * rules in gelaende_regeln.
 */
#include "land/gelaende_pruefung.h"

#include <algorithm>
#include <cstdlib>

#include "land/gelaende_regeln.h"
#include "state/vorgabedaten.h"

namespace {

std::string ort(const char* was, int x, int y) { return std::string(was) + " " + std::to_string(x) + " " + std::to_string(y); }

}  // namespace

std::vector<std::string> gelaende_pruefen(std::span<const Feld, feld_anzahl> karte, const Vorgabedaten& vorgaben,
                                          Pruefbereich b, size_t hoechstens) {
    std::vector<std::string> befunde;
    // Findings past the cap are dropped silently, but the scan still covers the whole rectangle.
    const auto melden = [&](std::string text) {
        if (befunde.size() < hoechstens) befunde.push_back(std::move(text));
    };
    const auto hoehe = [&](int x, int y) { return karte[static_cast<size_t>(x * karten_groesse + y)].hoehe(); };
    constexpr int hoechste_hoehe = 14;
    // Only the four forward neighbours are used, so each pair of adjacent corners inside the
    // rectangle is compared once. The comparison is made from the corner with the smaller x or,
    // within one column, the smaller y. A forward neighbour outside the rectangle but on the map
    // is still read.
    constexpr int vorwaerts[][2] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}};
    for (int x = std::max(0, b.x0); x <= std::min(karten_groesse - 1, b.x1); ++x)
        for (int y = std::max(0, b.y0); y <= std::min(karten_groesse - 1, b.y1); ++y) {
            const Feld& f = karte[static_cast<size_t>(x * karten_groesse + y)];
            const int h = f.hoehe();
            if (h > hoechste_hoehe) melden(ort("corner", x, y) + " at height " + std::to_string(h));
            for (const auto& [dx, dy] : vorwaerts) {
                if (!auf_der_karte(x + dx, y + dy)) continue;
                const int n = hoehe(x + dx, y + dy);
                if (std::abs(h - n) > 1)
                    melden(ort("corner", x, y) + " at " + std::to_string(h) + ", " + ort("corner", x + dx, y + dy) +
                           " at " + std::to_string(n));
            }
            if (f.heben_senken()) melden(ort("corner", x, y) + " still marked heben_senken");
            const int form = karten_form(karte, vorgaben, x, y);
            if (f.teile_diff() != form)
                melden(ort("field", x, y) + " teile_diff " + std::to_string(f.teile_diff()) + ", should be " +
                       std::to_string(form));
            // boden_band covers heights 0..14 only, and a corner that is too high was already
            // reported above.
            if (h > hoechste_hoehe) continue;
            const Bodenband band = boden_band(h, form);
            // For example, height 6 on a shape in neither slope set gives the band {5, 3}, so a
            // variant of 8 reports "should be 5..7". A band of one value prints just that number.
            if (f.teile_art() < band.erster || f.teile_art() >= band.erster + band.anzahl)
                melden(ort("field", x, y) + " teile_art " + std::to_string(f.teile_art()) + ", should be " +
                       std::to_string(band.erster) +
                       (band.anzahl > 1 ? ".." + std::to_string(band.erster + band.anzahl - 1) : std::string()));
        }
    return befunde;
}
