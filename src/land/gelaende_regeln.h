#pragma once
// The terrain's rules that the landscape object, the fixture maps and the terrain check share: the slope
// shape of a field from its four corner heights and the band of ground variants a field may show.
#include <span>

#include "land/feld.h"
#include "state/vorgabedaten.h"

// A field's corners: A = (x, y), B = (x + 1, y), C = (x, y + 1), D = (x + 1, y + 1). A far corner in row or
// column 255 counts as level with A, and a field off the map is flat. `hoehe(x, y)` gives a corner's height.
template <typename Hoehe>
int ecken_form(const Vorgabedaten& vorgaben, int x, int y, Hoehe&& hoehe) {
    if (!auf_der_karte(x, y)) return 0;
    const int a = hoehe(x, y);
    const int b = x <= 253 && y <= 254 ? hoehe(x + 1, y) - a : 0;
    const int c = x <= 254 && y <= 253 ? hoehe(x, y + 1) - a : 0;
    const int d = x <= 253 && y <= 253 ? hoehe(x + 1, y + 1) - a : 0;
    return vorgaben.neigung(9 * d + 3 * c + b);
}

// The slope shape of field (x, y) from the heights in the map.
int karten_form(std::span<const Feld, feld_anzahl> karte, const Vorgabedaten& vorgaben, int x, int y);

// Shapes whose corner A is the lower corner, and those whose corner A is the higher one.
bool form_steigend(int form);
bool form_fallend(int form);

// The ground variants a field may take: `anzahl` values from `erster` on.
struct Bodenband {
    int erster = 0;
    int anzahl = 1;
};
// By the height h (0..14) of corner A and the shape: water at 0 and on fields falling to 0, the climbing
// bands 4 and 8 on the slopes from 4 to 5 and from 8 to 9, three variants of low, middle and high ground.
Bodenband boden_band(int h, int form);
