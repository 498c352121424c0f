/*
 * Surface allocation checks the bounds from dib_datei.h before resizing and turns std::bad_alloc
 * into false.
 */
#include "gfx/oberflaeche_anlegen.h"

#include <algorithm>
#include <new>

namespace gfx {

bool anlegen(platform::Surface& flaeche, int w, int h) {
    flaeche.clear();
    // 8192 x 8192 is exactly 64 Mi pixels and is accepted; the 64-bit product keeps 16384 x 16384
    // from overflowing int.
    if (w <= 0 || h <= 0 || w > dib_max_kante || h > dib_max_kante ||
        static_cast<int64_t>(w) * h > dib_max_pixel)
        return false;
    try {
        flaeche.resize(w, h);
    } catch (const std::bad_alloc&) {
        flaeche.clear();
        return false;
    }
    return true;
}

bool aus_dib(platform::Surface& flaeche, const Dib& dib) {
    // A 100 x 50 picture must carry exactly 5000 bytes.
    if (dib.pixel.size() != static_cast<size_t>(dib.breite) * static_cast<size_t>(dib.hoehe)) return false;
    if (!anlegen(flaeche, dib.breite, dib.hoehe)) return false;
    std::copy(dib.pixel.begin(), dib.pixel.end(), flaeche.pixels());
    flaeche.colours = dib.farben;
    return true;
}

}  // namespace gfx
