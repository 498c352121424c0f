#pragma once
// The vehicle section's parts that know the vehicle classes: a blank vehicle of a kind and the record
// check. The section itself is framed by the level file (src/state/level_abschnitte.cpp).
#include <cstdint>
#include <memory>

#include "state/abschnitt_hooks.h"

class BinaryReader;
class Fahrzeug;

// A blank vehicle of kind 1..6 or 8 for the reader to fill; null for any other kind.
std::unique_ptr<Fahrzeug> leeres_fahrzeug(int32_t art);
// A vehicle of the kind's class standing on (x, y) as play leaves one, put at the front of the list:
// a number (a city car none, and city 1), the kind's first model and its way layer, the slowest speed.
// It touches no field; the map lab, the tests and the benchmarks place vehicles with it.
Fahrzeug& fahrzeug_hinstellen(int32_t art, int x, int y);
// Reads one record of a kind into a vehicle outside the list and judges it: short, damaged (a value
// normal play never writes, or a kind other than the section's), or good, with its number and stops.
Pruefung fahrzeugsatz_pruefen(BinaryReader& ein, int32_t art, Fahrzeugangaben& angaben);
