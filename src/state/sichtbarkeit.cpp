/*
 * Decides whether a map field lies close enough to the registered map view to count as visible,
 * using the view's scroll origin, zoom and size and the game's rotation.
 */
#include "state/sichtbarkeit.h"

#include <cstdint>
#include <cstdlib>

#include "state/spieldaten.h"

const Sicht_geometrie* aktuelle_sicht = nullptr;

namespace {

// Maps the zoom factor to a shift: 2→1, 4→2, 16→4; zoom 1 and any other value give 0.
int zoom_stufe(int zoom) {
    switch (zoom) {
    case 2: return 1;
    case 4: return 2;
    case 16: return 4;
    default: return 0;
    }
}

}  // namespace

bool feld_in_sicht(const Sicht_geometrie& sicht, int drehung, int x, int y) {
    const int stufe = zoom_stufe(sicht.zoom);
    const int64_t u = sicht.ursprung_a();
    const int64_t v = sicht.ursprung_c();
    // Half-widths in fields: with 21 columns, 5 rows and zoom 2, du = 25·2 = 50 and dv = 9·2 = 18.
    const int64_t du = static_cast<int64_t>(sicht.spalten + 4) * (int64_t{1} << stufe);
    const int64_t dv = static_cast<int64_t>(sicht.zeilen + 4) * (int64_t{1} << stufe);
    const int64_t p = static_cast<int64_t>(x) + y;
    const int64_t q = static_cast<int64_t>(y) - x;
    const int64_t abstand_p = std::llabs(p - (u + v));
    const int64_t abstand_q = std::llabs(q - (v - u));
    // Odd rotations swap which diagonal gets the wider limit du + dv.
    if ((drehung & 1) == 0) return abstand_p <= du + dv && abstand_q <= du - dv;
    return abstand_p <= du - dv && abstand_q <= du + dv;
}

int Spieldaten::feld_sichtbar(int x, int y) const {
    if (aktuelle_sicht == nullptr) return 0;
    return feld_in_sicht(*aktuelle_sicht, drehung, x, y) ? 1 : 0;
}
