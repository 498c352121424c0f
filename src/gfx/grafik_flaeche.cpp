/*
 * Grafik_flaeche loads through bild_laden and gfx::aus_dib, and both palettes are set from the
 * loaded colour table only after the pixels have arrived.
 */
#include "gfx/grafik_flaeche.h"

#include <algorithm>

#include "gfx/bild_laden.h"
#include "gfx/blitter.h"
#include "gfx/oberflaeche_anlegen.h"
#include "gfx/schrift.h"

void Grafik_flaeche::laden(std::string_view pfad) {
    // Clearing first means a failed read leaves the surface empty with cleared palettes, never the
    // old picture.
    freigeben();
    const auto dib = bild_laden(pfad);
    if (!dib || !gfx::aus_dib(flaeche_, *dib)) return;
    // Indices are shown 1:1; the palettes hold the file's colours.
    palette = flaeche_.colours;
    palette_dc = flaeche_.colours;
}

void Grafik_flaeche::pixel_laden(std::string_view pfad) {
    Grafik_flaeche neu;
    neu.laden(pfad);
    // Only a picture of this surface's size may replace its pixels.
    if (!neu.existiert() || neu.breite() != breite() || neu.hoehe() != hoehe()) return;
    std::copy_n(neu.flaeche_.pixels(), static_cast<size_t>(breite()) * static_cast<size_t>(-hoehe()), flaeche_.pixels());
}

void Grafik_flaeche::schablone_grafik(const Grafik_flaeche& quelle, int x, int y, int sx, int sy, int w, int h,
                                      int schluessel, int zoom, int farbe) {
    gfx::schablone(flaeche_, quelle.flaeche_, {x, y, sx, sy, w, h, schluessel, zoom}, farbe);
}

void Grafik_flaeche::fuellen(int x, int y, int w, int h, int farbe) { gfx::fuellen(flaeche_, x, y, w, h, farbe); }

int Grafik_flaeche::text(std::string_view text, std::span<const uint8_t> breiten, int x, int y,
                         const Grafik_flaeche& schrift, int zellen_hoehe, int zellen_breite, int farbe) {
    return gfx::text_zeichnen(flaeche_, text, breiten, x, y, schrift.flaeche_, zellen_hoehe, zellen_breite, farbe);
}
