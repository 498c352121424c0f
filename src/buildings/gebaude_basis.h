#pragma once
// The base of every building that is not a city house. The building classes derive from it with the
// building subsystem; until then it holds the fields the shell reads.
#include <cstdint>

class Gebaude_basis {
public:
    Gebaude_basis() = default;
    virtual ~Gebaude_basis() = default;
    Gebaude_basis(const Gebaude_basis&) = delete;
    Gebaude_basis& operator=(const Gebaude_basis&) = delete;

    // Registers (+1) or unregisters (-1) the building with the city of that index; the cities' demand
    // comes with the building classes, so for now nothing is counted.
    virtual void stadt_anmelden(int /*stadt*/, int /*faktor*/) {}

    int32_t x = 0;  // origin field
    int32_t y = 0;
    int32_t typ = 0;       // building code 0..43
    uint8_t besitzer = 0;  // 0 the player, 1..3 a rival
};
