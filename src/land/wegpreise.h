#pragma once
// What ways cost per field, by way kind 0..6 (Wegart): the one rate from which laying, bridges,
// tunnels, their demolition and the removal of a way are priced.
#include <array>
#include <cstdint>

#include "land/feld.h"

// The rate of a kind: 160 city street and gravel, 220 asphalt, 290 rail, 360 monorail, 420
// superconductor; 0 for no way and for any value outside 0..6.
constexpr int64_t wegsatz(int art) {
    constexpr std::array<int64_t, 7> satz = {0, 160, 160, 220, 290, 360, 420};
    return art >= 0 && art < static_cast<int>(satz.size()) ? satz[static_cast<size_t>(art)] : 0;
}

// A new field laid by a layer or along a platform: gravel is free.
constexpr int64_t legepreis(int art) { return art == Wegart::schotter ? 0 : wegsatz(art); }
// A bridge costs four times the rate per field, a tunnel eight times.
inline constexpr int64_t brueckenfaktor = 4;
inline constexpr int64_t tunnelfaktor = 8;
// Removing a way: city streets and gravel cost 440, every other kind its rate.
constexpr int64_t entfernpreis(int art) {
    return art == Wegart::stadtstrasse || art == Wegart::schotter ? 440 : wegsatz(art);
}
