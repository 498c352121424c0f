#pragma once
// What the site rules ask of one map field. Every scan reaches fields through karte_feld, so a field
// past the map edge is null: it holds nothing and fits nothing.
#include "land/karte.h"

// A house of a city: a city field without bridge deck or placed building whose house type is set.
inline bool stadthaus(const Feld& f) { return f.stadtnum() >= 1 && !f.bridge() && !f.gebaude() && f.stadtb() >= 1; }

// Forest and city houses leave a site free; any other content of word 8 (a building, a bridge) does not.
inline bool wort_frei(const Feld& f) { return f.wort8() == 0 || f.wald() || stadthaus(f); }

// A flat land field.
inline bool eben_und_land(const Feld& f) { return f.teile_diff() == 0 && f.teile_art() != 0; }

// The field rule of a footprint field: flat land, free, no vehicle, no rival's way.
inline bool feldregel(const Feld* f) {
    return f != nullptr && eben_und_land(*f) && wort_frei(*f) && f->belegt() == 0 && f->spieler() == 0;
}

// A bridge deck on the field; none off the map.
inline bool bruecke_bei(int x, int y) {
    const Feld* f = karte_feld(x, y);
    return f != nullptr && f->bridge() != 0;
}
