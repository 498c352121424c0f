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
// Reads one record of a kind into a vehicle outside the list and judges it: short, damaged (a value
// normal play never writes, or a kind other than the section's), or good, with its number.
Pruefung fahrzeugsatz_pruefen(BinaryReader& ein, int32_t art, int32_t& nummer);
