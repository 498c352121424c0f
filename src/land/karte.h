#pragma once
// The running game's map fields by coordinates.
#include <optional>

#include "land/feld.h"
#include "state/spieldaten.h"

// The field (x, y), or null off the map.
inline Feld* karte_feld(int x, int y) { return auf_der_karte(x, y) ? &spieldaten->felder[feld_index(x, y)] : nullptr; }
// The field (x, y) of coordinates known to lie on the map.
inline Feld& feld_an(int x, int y) { return spieldaten->felder[feld_index(x, y)]; }

// Fells the trees of a field, if it has any; a visible field flags the object layer for redrawing.
inline void wald_roden(int x, int y) {
    Feld* f = karte_feld(x, y);
    if (f == nullptr || !f->wald()) return;
    f->wort8_setzen(0);
    f->wald_setzen(0);
    if (spieldaten->feld_sichtbar(x, y)) spieldaten->objekte_neu = 1;
}

// The far end of a tunnel or bridge: the first field after (x, y) in the step (dx, dy) whose bit
// `ende` is set, with its distance; nothing when the walk leaves the map first.
struct Fernes_ende {
    int x = 0;
    int y = 0;
    int abstand = 0;
};
inline std::optional<Fernes_ende> fernes_ende(int x, int y, int dx, int dy, int (Feld::*ende)() const) {
    for (Fernes_ende e{x + dx, y + dy, 1}; const Feld* f = karte_feld(e.x, e.y); e.x += dx, e.y += dy, ++e.abstand)
        if ((f->*ende)() != 0) return e;
    return std::nullopt;
}
