#pragma once
// The main loop's simulation without drawing: the rival step at most every 10 ms, the vehicle step
// every 25 ms and the tick every `taktlaenge` ms with its month and year work. The loop runs the three
// parts itself with its drawing between them; the map lab runs whole passes, one per game millisecond.
#include <cstdint>
#include <optional>

struct Spieldaten;

// The rival step, when more than 10 ms passed since the last one and a rival step may run; answers
// whether one ran.
bool gegner_schritt_faellig(Spieldaten& s, uint32_t jetzt);
// Whether the vehicle step is due at `jetzt` (the game not over).
bool fahrzeugschritt_faellig(const Spieldaten& s, uint32_t jetzt);
// The vehicle step: every vehicle steps while the game is not held and no result was announced, else
// only their visibility is refreshed. Answers whether a removed vehicle was visible.
bool fahrzeugschritt(Spieldaten& s);
// Whether the tick is due at `jetzt`: its time passed, a game runs, nothing holds it, no result yet.
bool takt_faellig(const Spieldaten& s, uint32_t jetzt);
// One pass of the loop's simulation at game time `jetzt`, with the loop's clocks; answers whether a
// rival stepped.
bool simulation_schritt(uint32_t jetzt);

// Milliseconds from `jetzt` until a step that runs once more than `intervall` ms have passed since
// `letzter` is due (0: it is).
uint32_t bis_faellig(uint32_t letzter, uint32_t intervall, uint32_t jetzt);
// Milliseconds from `jetzt` until the rival step, the vehicle step or the tick is due next (0: one
// is); none while none of them can come.
std::optional<uint32_t> naechster_schritt(const Spieldaten& s, uint32_t jetzt);
