// Picture files of any bytes: the reader gives a consistent picture or none, and drawing what it gives
// stays inside every surface.
#include <cstddef>
#include <cstdint>

#include "gfx/blitter.h"
#include "gfx/dib_datei.h"
#include "gfx/oberflaeche_anlegen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dib = dib_lesen({data, size});
    if (!dib) return 0;
    if (dib->breite <= 0 || dib->hoehe <= 0 || dib->farben_anzahl < 1 || dib->farben_anzahl > 256 ||
        dib->pixel.size() != static_cast<size_t>(dib->breite) * static_cast<size_t>(dib->hoehe))
        __builtin_trap();
    platform::Surface bild;
    if (!gfx::aus_dib(bild, *dib)) return 0;
    // Sample it at every zoom from a corner taken from the picture itself, partly off both surfaces.
    platform::Surface ziel(64, 40);
    const int sx = dib->pixel[0] - 128, sy = dib->pixel.back() - 128;
    for (int zoom : {1, 2, 4, 16}) {
        gfx::kopieren(ziel, bild, {-7, -3, sx, sy, 96, 80, 0, zoom});
        gfx::kopieren_clip(ziel, bild, {5, 2, sx, sy, 96, 80, 0, zoom}, {3, 60, 1, 39});
        gfx::schablone(ziel, bild, {30, 20, sx, sy, 96, 80, 0, zoom}, 10);
    }
    return 0;
}
