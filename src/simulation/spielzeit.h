#pragma once
// The game's time: the tick length and the loop's step intervals, the guards that hold the game, and
// one tick with its month and year work. Times are unsigned milliseconds of the platform clock.
#include <cstdint>
#include <functional>

struct Spieldaten;

// The tick's length at start-up, and the intervals of the rival step and the vehicle step.
inline constexpr uint32_t takt_vorgabe = 15000;
inline constexpr uint32_t gegner_intervall = 10;
inline constexpr uint32_t fahrzeug_intervall = 25;

// Length of one simulation tick (a quarter of a month), set at start-up.
extern uint32_t taktlaenge;

// The guards of the loop. A game runs: not the editor and not ended. Not held: no question pop-up
// of the control panel open and not paused.
bool spiel_laeuft(const Spieldaten& spiel);
bool nicht_angehalten(const Spieldaten& spiel);

// One tick of game time, a quarter of a month: the week counter and the rivals' tick; at a new month
// the rivals' month, interest, the statistics' roll-over, the cities' month and the raw producers'
// output; every tick the cities' growth; then `zwischendurch` (the main loop updates the view there);
// at a new month last the news and market events. The main loop and the map lab run the game's time
// through it.
void spielzeit_takt(const std::function<void()>& zwischendurch = {});
