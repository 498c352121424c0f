#pragma once
// What a rival asks of a map field while it looks for sites. Every question goes through the one
// bounds-checked access: a field off the map answers no to all of them.
#include "land/karte.h"

namespace gegner_feld {

inline bool stadtstrasse(const Feld& f) { return f.wegart() == Wegart::stadtstrasse; }
inline bool wegstueck(const Feld& f) { return f.wegteil() != 0; }
inline bool stadthaus(const Feld& f) {
    return f.stadtnum() >= 1 && !f.wald() && !f.bridge() && !f.gebaude() && f.stadtb() != 0;
}
// Outside a city any word counts, trees and bridge pieces too.
inline bool gebaeude(const Feld& f) { return f.wort8() != 0 && (f.gebaude() || f.stadtnum() == 0); }
inline bool wasser(const Feld& f) { return f.teile_art() == 0; }
inline bool flach(const Feld& f) { return f.teile_diff() == 0; }
// A city street with its piece, or a city house: what clearing a shop plot removes.
inline bool bewohnt(const Feld& f) { return (stadtstrasse(f) && wegstueck(f)) || stadthaus(f); }
// Nothing may stand where a rival puts a building: no deck, way, house or building.
inline bool belegt(const Feld& f) { return f.bridge() || wegstueck(f) || stadthaus(f) || f.gebaude(); }

// The predicate on (x, y); false off the map.
template <typename Frage>
bool an(int x, int y, Frage frage) {
    const Feld* f = karte_feld(x, y);
    return f != nullptr && frage(*f);
}

// Whether `frage` holds on any field of the rectangle x..x+w-1, y..y+h-1 (fields off the map do not).
template <typename Frage>
bool irgendwo(int x, int y, int w, int h, Frage frage) {
    for (int u = x; u < x + w; ++u)
        for (int v = y; v < y + h; ++v)
            if (an(u, v, frage)) return true;
    return false;
}

// Whether the rectangle lies wholly on the map.
inline bool auf_karte(int x, int y, int w, int h) { return auf_der_karte(x, y) && auf_der_karte(x + w - 1, y + h - 1); }

}  // namespace gegner_feld
