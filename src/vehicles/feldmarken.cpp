/*
 * Reads and writes the bits of the map fields through the global game data. Without game data,
 * every read gives 0 and no mark is written; reads off the map also give 0.
 */
#include "vehicles/feldmarken.h"

#include "state/spieldaten.h"

int feldwert(int x, int y, int (Feld::*bit)() const) {
    if (spieldaten == nullptr || !auf_der_karte(x, y)) return 0;
    return feld_lesen(spieldaten->felder, x, y, bit);
}

// True only for the value 1; values 2 and 3 count as false.
bool feldbit(int x, int y, int (Feld::*bit)() const) { return feldwert(x, y, bit) == 1; }

void feldmarke_setzen(int x, int y, void (Feld::*setzen)(int), int wert) {
    if (spieldaten != nullptr) feld_setzen(spieldaten->felder, x, y, setzen, wert);
}

// Also false on a tunnel mouth or a bridge end, not only inside a tunnel or on a bridge.
bool ganz_markierbar(int im_tunnel, int auf_bruecke, int x, int y) {
    return im_tunnel == 0 && auf_bruecke == 0 && !feldbit(x, y, &Feld::tportal) && !feldbit(x, y, &Feld::brueckenende);
}
