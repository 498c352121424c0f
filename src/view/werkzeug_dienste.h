#pragma once
// What the map tools and the rectangle demolition read of the map and its services, in one place.
#include <cstddef>

#include "buildings/gebaeude_liste.h"
#include "land/feld.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"

namespace werkzeug {

inline constexpr int terminal_lkw = 1;        // Wegenetz::terminal_art of a truck terminal field
inline constexpr int terminal_bahnsteig = 4;  // of a platform field
inline constexpr int terminal_bahnhof = 5;    // of a rail terminal's station row

inline void beide_flaggen() {
    spieldaten->landschaft_neu = 1;
    spieldaten->objekte_neu = 1;
}

inline int terminal_art(int x, int y) { return wegenetz != nullptr ? wegenetz->terminal_art(x, y) : 0; }

// The building the field's number names; null for none or an empty slot.
inline Gebaude_basis* gebaeude(const Feld& f) {
    return gebaude_liste != nullptr ? gebaude_liste->bei(f.gebaeude_nummer()) : nullptr;
}

// A city house: a city field without forest, bridge deck or placed building, with a house type.
inline bool stadthaus(const Feld& f) {
    return f.stadtnum() >= 1 && !f.wald() && !f.bridge() && !f.gebaude() && f.stadtb() > 0;
}

}  // namespace werkzeug
