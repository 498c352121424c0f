#pragma once
// The class of every building code: how its object is made and how its saved record is walked. Codes
// 4 and 5 (a rail terminal's track rows as the field query reports them) are never objects: the
// building list builds none and a file holding one is damaged.
#include <memory>

#include "buildings/gebaeude_basis.h"

enum class Pruefung;

struct Gebaeudeklasse {
    // The object as the loader makes it, before its record is read.
    std::unique_ptr<Gebaude_basis> (*anlegen)(int x, int y);
    // Walks the class's record without keeping it.
    Pruefung (*satz_pruefen)(BinaryReader& ein);
    // What a newly built one does first (a producer's first output, the sawmill's first tree); null
    // for nothing.
    void (*neu)(Gebaude_basis& g) = nullptr;
};

// Null for a code without a class.
const Gebaeudeklasse* gebaeudeklasse(int code);

// Registers the tile animation of a code (sawmill, factories, amenities...) at (x, y) with the map
// view, while the option "Animationen" is on.
void gebaeude_animation_anmelden(int code, int x, int y);

// The code groups the rules of several parts use.
constexpr bool ist_lkw_terminal(int code) { return code >= 0 && code <= 3; }
constexpr bool ist_bahnterminal(int code) { return code >= 6 && code <= 9; }
constexpr bool ist_rohstoff(int code) { return code >= 10 && code <= 13; }
constexpr bool ist_fabrik(int code) { return (code >= 14 && code <= 19) || (code >= 37 && code <= 39); }
constexpr bool ist_laden(int code) { return (code >= 21 && code <= 26) || code == 40 || code == 41; }
constexpr bool ist_einrichtung(int code) { return (code >= 27 && code <= 31) || code == 42 || code == 43; }
constexpr bool ist_hafen(int code) { return code >= 33 && code <= 36; }
inline constexpr int code_lagerhalle = 20;
inline constexpr int code_flughafen = 32;
// The stations: vehicles stop at them, and each carries its origin field's way owner.
constexpr bool ist_station(int code) {
    return ist_lkw_terminal(code) || ist_bahnterminal(code) || code == code_flughafen || ist_hafen(code);
}
