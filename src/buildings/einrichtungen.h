#pragma once
// The seven city amenities: their code, their counter in Stadt::einrichtungen, their footprint and the
// influence they add to every field of the ring round the footprint, per unit of the registration's
// factor. Their site rule and their registration read the same rows.
#include <array>

struct Einrichtung {
    int code;
    int zaehler;
    int breite, hoehe;
    int wert;
};

inline constexpr std::array<Einrichtung, 7> einrichtungstabelle{{
    {27, 0, 1, 1, 1},  // culture house
    {28, 1, 2, 2, 1},  // tennis court
    {29, 2, 2, 2, 1},  // swimming pool
    {30, 3, 2, 3, 2},  // stadium
    {31, 4, 3, 3, 2},  // kart track
    {42, 5, 3, 3, 2},  // university
    {43, 6, 5, 5, 2},  // amusement park
}};

// The row of an amenity code, null for any other code.
constexpr const Einrichtung* einrichtung(int code) {
    for (const Einrichtung& e : einrichtungstabelle)
        if (e.code == code) return &e;
    return nullptr;
}
