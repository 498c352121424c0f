#pragma once
// A rival's line from its terminals to the train state, for the map lab and the tests: the terminals
// placed as the rival's erection leaves them, and the route states run through the rival's own state
// machine, the pauses between slices stepped through but not counted.
#include <cstdint>

class Gegner;

namespace gegner_routenlauf {

inline constexpr int32_t route0_vorbereiten = 160;
inline constexpr int32_t route1_vorbereiten = 170;
inline constexpr int32_t route0_suchen = 180;
inline constexpr int32_t route1_suchen = 190;
inline constexpr int32_t route0_verbinden = 200;  // both routes laid, their junctions linked next
inline constexpr int32_t verbinden = 220;         // the train state
inline constexpr int32_t fehlschlag = 230;

// Terminal i (0 shop, 1 raw material, 2 factory) of the rival's job (one is made when it has none) at
// entrance (x, y) with orientation r: built by the building click and handed to the rival with its
// footprint, as the rival's own erection leaves it. The building number, 0 when none was built.
int terminal_setzen(Gegner& g, int i, int x, int y, int r);

// States 160 up to the train state.
constexpr bool routenzustand(int32_t z) { return z >= route0_vorbereiten && z < verbinden; }

// One working step of `Gegner::denken` (the steps that only count a pause down run before it); false,
// without a step, once the rival is in none of the route states.
bool schritt(Gegner& g);

}  // namespace gegner_routenlauf
