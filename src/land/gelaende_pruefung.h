#pragma once
// The terrain check of the map lab and the tests: over a rectangle of fields, neighbouring corners
// (diagonals included) within one unit and at most 14 high, every field's stored slope shape the one its
// corners give, its ground variant inside its band, and no corner left marked by a raise or lower.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "land/feld.h"

class Vorgabedaten;

struct Pruefbereich {
    int x0 = 0, y0 = 0, x1 = karten_groesse - 1, y1 = karten_groesse - 1;  // inclusive
};

// One line per finding, at most `hoechstens`; empty when everything holds.
std::vector<std::string> gelaende_pruefen(std::span<const Feld, feld_anzahl> karte, const Vorgabedaten& vorgaben,
                                          Pruefbereich bereich = {}, size_t hoechstens = 10);
