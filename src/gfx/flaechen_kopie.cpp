#include "gfx/fenster_kopie.h"

#include <algorithm>

namespace gfx {

Kopie wing_bereich(int ziel_breite, int ziel_hoehe, int quell_breite, int quell_hoehe, int x, int y, int w, int h,
                   int sx, int sy) {
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    if (x + w > ziel_breite) w = ziel_breite - x;
    if (y + h > ziel_hoehe) h = ziel_hoehe - y;
    if (sx + w > quell_breite) w = quell_breite - sx;
    if (sy + h > quell_hoehe) h = quell_hoehe - sy;
    return {x, y, std::max(w, 0), std::max(h, 0), sx, sy};
}

}  // namespace gfx

void wing_kopieren(platform::Surface& ziel, int x, int y, int w, int h, const platform::Surface& quelle, int sx,
                   int sy) {
    const gfx::Kopie k = gfx::wing_bereich(ziel.width(), ziel.height(), quelle.width(), quelle.height(), x, y, w, h, sx, sy);
    if (k.w > 0 && k.h > 0) ziel.copy(quelle, platform::Rect::from_size(k.sx, k.sy, k.w, k.h), {k.x, k.y});
}

void dc_kopieren(platform::Surface& ziel, int x, int y, int w, int h, const platform::Surface& quelle, int sx, int sy) {
    // The surface copy clips the destination and keeps the read inside the source.
    ziel.copy(quelle, platform::Rect::from_size(sx, sy, w, h), {x, y});
}

void kachel_fuellen(platform::Surface& ziel, int w, int h, const platform::Surface& kachel) {
    // Each copy is limited to one tile by the tile's size; the destination's box cuts the last ones.
    for (int x = 0; x < w; x += 100)
        for (int y = 0; y < h; y += 100) wing_kopieren(ziel, x, y, w, h, kachel, 0, 0);
}
