/*
 * Reads slope shapes from the map's corner heights and maps a corner height and a shape to the
 * ground variants allowed there.
 */
#include "land/gelaende_regeln.h"

int karten_form(std::span<const Feld, feld_anzahl> karte, const Vorgabedaten& vorgaben, int x, int y) {
    return ecken_form(vorgaben, x, y, [&](int cx, int cy) { return karte[static_cast<size_t>(cx * karten_groesse + cy)].hoehe(); });
}

bool form_steigend(int form) {
    switch (form) {
    case 2: case 3: case 5: case 6: case 7: case 10: case 14: return true;
    default: return false;
    }
}

bool form_fallend(int form) {
    switch (form) {
    case 1: case 4: case 8: case 9: case 11: case 12: case 13: return true;
    default: return false;
    }
}

// For example, h = 4 with the rising shape 2 allows only variant 4, while a shape in neither set
// gives 1..3. Heights 10 and up fall to the high band.
Bodenband boden_band(int h, int form) {
    constexpr Bodenband wasser{0, 1}, tief{1, 3}, mitte{5, 3}, hoch{9, 3};
    const bool steigend = form_steigend(form);
    const bool fallend = form_fallend(form);
    switch (h) {
    case 0: return wasser;
    case 1: return fallend ? wasser : tief;
    case 2: case 3: return tief;
    case 4: return steigend ? Bodenband{4, 1} : tief;
    case 5: return fallend ? Bodenband{4, 1} : mitte;
    case 6: case 7: return mitte;
    case 8: return steigend ? Bodenband{8, 1} : mitte;
    case 9: return fallend ? Bodenband{8, 1} : hoch;
    default: return hoch;
    }
}
