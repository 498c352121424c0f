#pragma once
// The running game's map fields by coordinates.
#include "land/feld.h"
#include "state/spieldaten.h"

inline size_t feld_index(int x, int y) { return static_cast<size_t>(x * karten_groesse + y); }
// The field (x, y), or null off the map.
inline Feld* karte_feld(int x, int y) { return auf_der_karte(x, y) ? &spieldaten->felder[feld_index(x, y)] : nullptr; }
// The field (x, y) of coordinates known to lie on the map.
inline Feld& feld_an(int x, int y) { return spieldaten->felder[feld_index(x, y)]; }
