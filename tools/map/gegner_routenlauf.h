#pragma once
// A rival's line set up and its route states driven as the state machine drives them, for the map lab
// and the tests: set-up of route 0 (160), its slices (180), set-up of route 1 (170), its slices (190),
// until the linking state (220) or the failure (230).
#include <cstdint>

class Gegner;

namespace gegner_routenlauf {

inline constexpr int32_t route0_vorbereiten = 160;
inline constexpr int32_t route1_vorbereiten = 170;
inline constexpr int32_t route0_suchen = 180;
inline constexpr int32_t route1_suchen = 190;
inline constexpr int32_t verbinden = 220;
inline constexpr int32_t fehlschlag = 230;

// Terminal i (0 shop, 1 raw material, 2 factory) of the rival's job (one is made when it has none) at
// entrance (x, y) with orientation r: built by the building click and handed to the rival with its
// footprint, as the rival's own erection leaves it. The building number, 0 when none was built.
int terminal_setzen(Gegner& g, int i, int x, int y, int r);

// One step; false once the rival is in none of the route states. A completed route gets its target
// field pushed with direction 0.
bool schritt(Gegner& g);

}  // namespace gegner_routenlauf
