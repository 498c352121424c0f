/*
 * Flaeche methods mostly forward to the gfx blitters with its own surface as destination. They
 * pack position, source offset, size, key and zoom into one argument in the order x, y, sx, sy, w,
 * h. The source may be a Grafik_flaeche, a Bild or another Flaeche, and each only lends its
 * surface. Creation takes its colours from a Grafik_flaeche, while loading takes them from the
 * picture file.
 */
#include "gfx/flaeche.h"

#include "gfx/bild.h"
#include "gfx/bild_laden.h"
#include "gfx/blitter.h"
#include "gfx/grafik_flaeche.h"
#include "gfx/oberflaeche_anlegen.h"
#include "gfx/schrift.h"

// anlegen clears the surface first, so a false result leaves it empty; on success the pixels are
// zero and only then receive the colour table.
bool Flaeche::erzeugen(const Grafik_flaeche& farbquelle, int w, int h) {
    if (!gfx::anlegen(flaeche_, w, h)) return false;
    flaeche_.colours = farbquelle.farben();
    return true;
}

void Flaeche::laden(std::string_view pfad) {
    // The surface receives the picture's own colour table and its pixels; without a picture it stays as it was.
    if (const auto dib = bild_laden(pfad)) gfx::aus_dib(flaeche_, *dib);
}

// Unlike laden alone, which keeps the old surface when no picture is read, this empties first, so
// a missing file leaves the surface empty.
void Flaeche::neu_laden(std::string_view pfad) {
    freigeben();
    laden(pfad);
}

void Flaeche::kopieren_grafik(const Grafik_flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                              int zoom) {
    gfx::kopieren(flaeche_, quelle.surface(), {x, y, sx, sy, w, h, schluessel, zoom});
}

void Flaeche::kopieren_bild(const Bild& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel, int zoom) {
    gfx::kopieren(flaeche_, quelle.surface(), {x, y, sx, sy, w, h, schluessel, zoom});
}

void Flaeche::kopieren_flaeche(const Flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                               int zoom) {
    gfx::kopieren(flaeche_, quelle.flaeche_, {x, y, sx, sy, w, h, schluessel, zoom});
}

// The clip rectangle is passed as links, rechts, oben, unten, in that order, after the usual copy
// arguments.
void Flaeche::kopieren_grafik_clip(const Grafik_flaeche& quelle, int x, int y, int sx, int sy, int w, int h,
                                   int schluessel, int zoom, int links, int rechts, int oben, int unten) {
    gfx::kopieren_clip(flaeche_, quelle.surface(), {x, y, sx, sy, w, h, schluessel, zoom}, {links, rechts, oben, unten});
}

void Flaeche::kopieren_bild_clip(const Bild& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                                 int zoom, int links, int rechts, int oben, int unten) {
    gfx::kopieren_clip(flaeche_, quelle.surface(), {x, y, sx, sy, w, h, schluessel, zoom}, {links, rechts, oben, unten});
}

void Flaeche::kopieren_flaeche_clip(const Flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                                    int zoom, int links, int rechts, int oben, int unten) {
    gfx::kopieren_clip(flaeche_, quelle.flaeche_, {x, y, sx, sy, w, h, schluessel, zoom}, {links, rechts, oben, unten});
}

void Flaeche::schablone_grafik(const Grafik_flaeche& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel,
                               int zoom, int farbe) {
    gfx::schablone(flaeche_, quelle.surface(), {x, y, sx, sy, w, h, schluessel, zoom}, farbe);
}

void Flaeche::schablone_bild(const Bild& quelle, int x, int y, int sx, int sy, int w, int h, int schluessel, int zoom,
                             int farbe) {
    gfx::schablone(flaeche_, quelle.surface(), {x, y, sx, sy, w, h, schluessel, zoom}, farbe);
}

void Flaeche::fuellen(int x, int y, int w, int h, int farbe) { gfx::fuellen(flaeche_, x, y, w, h, farbe); }

// Glyphs come from the font sheet's surface; breiten and the cell size are handed through
// unchanged, and the advance computed by text_zeichnen is returned.
int Flaeche::text(std::string_view text, std::span<const uint8_t> breiten, int x, int y, const Grafik_flaeche& schrift,
                  int zellen_hoehe, int zellen_breite, int farbe) {
    return gfx::text_zeichnen(flaeche_, text, breiten, x, y, schrift.surface(), zellen_hoehe, zellen_breite, farbe);
}

int Flaeche::text_bild(std::string_view text, std::span<const uint8_t> breiten, int x, int y, const Bild& schrift,
                       int zellen_hoehe, int zellen_breite, int farbe) {
    return gfx::text_zeichnen(flaeche_, text, breiten, x, y, schrift.surface(), zellen_hoehe, zellen_breite, farbe);
}

// Symbols are drawn in the sheet's own colours, so unlike text no colour is passed.
int Flaeche::symbole(std::string_view text, std::span<const uint8_t> breiten, int x, int y,
                     const Grafik_flaeche& schrift) {
    return gfx::symbole_zeichnen(flaeche_, text, breiten, x, y, schrift.surface());
}
