#pragma once
// Whether a level's targets can be reached at all: checked on the state the game's reader left.
#include "beschreibung.h"

class Gebaude_liste;
class Stadt_liste;
struct Spieldaten;

// For each kind with a positive target: its factory type is buildable before the end year, a shop
// selling its goods is too and some city passes that shop's site check, and one of its goods on offer
// by then has every input from a raw-material producer on the map that offers that very product or
// from a factory type the level offers, with a site for the factory within reach of such a producer;
// and the factories, a shop and a truck per kind and two stations fit into the start money and the
// loan still open. Faults are thrown as Baufehler.
void ziele_erreichbar(const Levelbeschreibung& b, Spieldaten& d, const Gebaude_liste& liste, const Stadt_liste& staedte);
