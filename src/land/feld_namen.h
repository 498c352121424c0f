#pragma once
// Every bit field of the map field by its name, for the tools that read and write fields as text: the
// fixture maps, the map lab and the tests. The word at byte 8 appears once whole and once per reading.
#include <span>
#include <string_view>

#include "land/feld.h"

struct Feld_bitfeld {
    std::string_view name;
    int (Feld::*lesen)() const;
    void (Feld::*setzen)(int);
    int hoechstwert;  // the largest value its bits hold
};

// The bits of bytes 0..7 in record order, the junction number, then the word 8 and its readings.
std::span<const Feld_bitfeld> feld_bitfelder();
// Null for an unknown name.
const Feld_bitfeld* feld_bitfeld(std::string_view name);
// The fields of bytes 0..7 and the junction number, without word 8.
std::span<const Feld_bitfeld> feld_grundbits();
// How word 8 reads on this field: trees, bridge, building, city house; the whole word otherwise.
std::span<const Feld_bitfeld> wort8_lesart(const Feld& feld);
