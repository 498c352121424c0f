#pragma once
// One vehicle model; a vehicle refers to its model by index into the 25 records.
#include <cstddef>
#include <cstdint>

inline constexpr int fahrzeug_typ_anzahl = 25;

struct Fahrzeug_typ {
    char name[50] = {};
    char art[50] = {};  // kind text shown under the name
    int32_t preis = 0;
    int32_t kosten_je_feld = 0;  // running cost added for every field entered
    int32_t jahr = 0;            // 1959 = from the start
    uint8_t tempo = 0;        // trains on level track, ships, aircraft
    uint8_t tempo_2 = 0;      // trucks on roads, trains on ramps; ships and aircraft: speed text
    uint8_t tempo_rampe = 0;  // trucks on ramps
};

