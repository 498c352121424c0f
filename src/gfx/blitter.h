#pragma once
// The software blitters on 8-bit top-down pixel arrays: copy with colour key at zoom 1, 2, 4 or 16
// (every z-th pixel of every z-th row, no averaging), the same clipped to a rectangle, the stencil that
// paints every opaque source pixel in one colour, and the fill. Writes stay inside the destination and
// reads inside the source.
#include <cstdint>

#include "platform/core/surface.h"

namespace gfx {

// The source rectangle (sx, sy, w, h in source pixels) lands at (x, y) as (w / zoom) x (h / zoom) pixels.
struct Blit {
    int x = 0;
    int y = 0;
    int sx = 0;
    int sy = 0;
    int w = 0;
    int h = 0;
    int schluessel = 0;  // colour key; its low byte is compared
    int zoom = 1;
};

// Destination rectangle of the clipped copy: links..rechts-1, oben..unten-1.
struct Clip {
    int links = 0;
    int rechts = 0;
    int oben = 0;
    int unten = 0;
};

void kopieren(platform::Surface& ziel, const platform::Surface& quelle, const Blit& b);
void kopieren_clip(platform::Surface& ziel, const platform::Surface& quelle, const Blit& b, const Clip& clip);
void schablone(platform::Surface& ziel, const platform::Surface& quelle, const Blit& b, int farbe);
void fuellen(platform::Surface& ziel, int x, int y, int w, int h, int farbe);

}  // namespace gfx
