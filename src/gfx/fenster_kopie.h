#pragma once
// Copies of surface rectangles into windows (and between surfaces), the tiling of the background tile, and
// the game palette that windows select around their copies.
#include "platform/core/canvas.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"

class Grafik_flaeche;

namespace gfx {

// The rectangle a window copy moves: destination (x, y), source (sx, sy), size w x h, cut to both the
// destination's and the source's box; w or h 0 when nothing is left.
struct Kopie {
    int x, y, w, h, sx, sy;
};
Kopie wing_bereich(int ziel_breite, int ziel_hoehe, int quell_breite, int quell_hoehe, int x, int y, int w, int h,
                   int sx, int sy);

}  // namespace gfx

// A surface rectangle into a window (client coordinates) or into another surface, clipped to both.
void wing_kopieren(platform::Canvas& ziel, int x, int y, int w, int h, const platform::Surface& quelle, int sx, int sy);
void wing_kopieren(platform::Surface& ziel, int x, int y, int w, int h, const platform::Surface& quelle, int sx,
                   int sy);
// The copy between surfaces used by the vehicle pass: clipped to the destination only, then to what the
// source holds.
void dc_kopieren(platform::Surface& ziel, int x, int y, int w, int h, const platform::Surface& quelle, int sx, int sy);
// Repeats the tile (the 100 x 100 background tile) from (0, 0) over w x h.
void kachel_fuellen(platform::Canvas& ziel, int w, int h, const platform::Surface& kachel);
void kachel_fuellen(platform::Surface& ziel, int w, int h, const platform::Surface& kachel);
// Realises the terrain sheet's palette in the window before a copy.
void spielpalette_waehlen(platform::Canvas& ziel, const Grafik_flaeche& gelaende);
