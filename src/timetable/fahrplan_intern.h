#pragma once
// What the timetable page's parts share: the working stops in the game state, the stations they
// name, and where a station's marker lies on the minimap. The rules of a stop the vehicles keep too
// are theirs (vehicles/fahrplan_regeln.h).
#include <array>
#include <cstdint>

#include "platform/core/geometry.h"
#include "state/haltepunkt.h"
#include "state/spieldaten.h"
#include "vehicles/fahrplan_regeln.h"

class Fahrzeug;
class Gebaude_basis;

namespace fahrplan {

inline constexpr uint8_t leer = 255;

// Field i (0..4) of working stop s: the x byte at [s][i], the y byte at [s][5 + i].
inline uint8_t& halt_x(int s, int i) { return spieldaten->fahrplan_halte[static_cast<size_t>(s)][static_cast<size_t>(i)]; }
inline uint8_t& halt_y(int s, int i) {
    return spieldaten->fahrplan_halte[static_cast<size_t>(s)][static_cast<size_t>(5 + i)];
}
// The vehicle's ten stops into the working copy, and back.
void halte_laden(const Fahrzeug& f);
void halte_schreiben(Fahrzeug& f);

// The building on a field; null for none (also off the map and without a game).
Gebaude_basis* gebaeude_auf(int x, int y);
// The building of a list number; null for none.
Gebaude_basis* gebaeude_nummer(int n);
// The building code at a building's origin; -2 for none.
int code_von(const Gebaude_basis& b);
// The station on the first field of working stop s; null when the stop is empty or the field holds none.
Gebaude_basis* station_des_halts(int s);

// The minimap kinds of station: the codes each mode picks.
bool code_der_art(int modus, int code);
// Top-left pixel of a station's 8 x 8 marker (origin x, y; L platforms for rail terminals).
platform::Point markerplatz(int code, int x, int y, int gleise);

}  // namespace fahrplan
