#pragma once
// One kind of building; the index into the 44 records is the building code that buildings and fields carry.
#include <cstddef>
#include <cstdint>

inline constexpr int gebaude_typ_anzahl = 44;
inline constexpr int16_t jahr_nie = 2079;  // a type the level does not offer

struct Gebaude_typ {
    int32_t breite = 0;  // footprint along x in fields
    int32_t hoehe = 0;   // footprint along y in fields
    int32_t preis = 0;
    char name[100] = {};
    char bild_suffix[12] = {};
    int32_t farbig = 0;          // 1 = one picture per company colour
    uint8_t einzugsbereich = 0;  // n of the "n x n" catchment line; 0 = no line
    int16_t jahr = 0;            // 1959 = from the start, 2079 = never
};

