/*
 * Window copies: the request is cut by wing_bereich against the canvas's clip box and the source's
 * size, and nothing is drawn when no area remains.
 */
#include "gfx/fenster_kopie.h"

#include "gfx/grafik_flaeche.h"

void wing_kopieren(platform::Canvas& ziel, int x, int y, int w, int h, const platform::Surface& quelle, int sx, int sy) {
    const platform::Rect box = ziel.clip_box();
    const gfx::Kopie k = gfx::wing_bereich(box.width(), box.height(), quelle.width(), quelle.height(), x, y, w, h, sx, sy);
    if (k.w > 0 && k.h > 0) ziel.copy(quelle, platform::Rect::from_size(k.sx, k.sy, k.w, k.h), {k.x, k.y});
}

void kachel_fuellen(platform::Canvas& ziel, int w, int h, const platform::Surface& kachel) {
    // wing_bereich cuts each w x h request to the tile's size, so every step places one tile.
    for (int x = 0; x < w; x += 100)
        for (int y = 0; y < h; y += 100) wing_kopieren(ziel, x, y, w, h, kachel, 0, 0);
}

void spielpalette_waehlen(platform::Canvas& ziel, const Grafik_flaeche& gelaende) { ziel.use_palette(gelaende.palette); }
