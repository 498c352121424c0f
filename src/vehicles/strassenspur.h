#pragma once
// The road-traffic marks of the map as trucks and city cars read and move them: lane bits, tunnel
// lane flags, the bridge deck's lane mask and the junction counters. Off the map, or without a game,
// a read is 0 and a write goes nowhere.
#include "land/feld.h"

struct Knoten;

namespace strassenspur {

// The field one step in direction d (NORDEN..WESTEN); the back direction of d and its junction slot.
int schritt_x(int d);
int schritt_y(int d);
int gegenrichtung(int d);
int slot_der_richtung(int d);  // -1 for no single direction

// The way network's lane query (1 or 2, 0 without a road piece or off the map).
int spur(int x, int y, int d);
int terminal_art(int x, int y);
// The junction record on the field, null when there is none.
Knoten* knoten_auf(int x, int y);

// Tunnel lane flag of lane 1 or 2; any other lane reads as taken.
bool tunnelspur_belegt(int x, int y, int s);
void tunnelspur_setzen(int x, int y, int s, int wert);

int belegt(int x, int y);
void belegt_setzen(int x, int y, int wert);
// A road vehicle's lane taken or given back on a field off junctions and bridge decks: on a tunnel
// mouth its tunnel lane flag, elsewhere its lane bit; the other lane stays as it is.
void spur_markieren(int x, int y, int spur);
void spur_loesen(int x, int y, int spur);
// No lane of the field is taken: neither lane bit nor, on a tunnel mouth, a tunnel lane flag.
bool spuren_frei(int x, int y);
// The deck's lane mask (word 8 bits 8-11); a write stores bits 8-15 and keeps bits 0-7.
int deck(int x, int y);
void deck_setzen(int x, int y, int wert);
// The deck lane: 2 on piece 11 heading west or on any other piece heading north, else 1.
int deckspur(int x, int y, int kurs);

// Speed code n (0, 1 or 3) of a model: sub-steps per step.
int tempo_code(int modell, int n);

// A road vehicle's count on a junction that is no terminal: the field count one down and the three
// counters other than the exit slot each one down while above 0.
void knoten_verlassen(int x, int y, int ausgang);

// A road vehicle's mark released as it is deleted. A city car counts on every junction (terminals
// too) and takes its lane off a plain field only when the lane does not exceed the field's value.
// The deck's mask only for a vehicle on the deck: one under the bridge holds the field's lane bit.
void marke_loesen(int x, int y, int spur, int im_tunnel, int auf_bruecke, int ausgang, bool stadtauto);

}  // namespace strassenspur
