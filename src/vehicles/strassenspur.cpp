/*
 * Keeps the field-level bookkeeping for road lanes. A plain field holds two lane bits in belegt;
 * on a junction that value is a count, and the Knoten holds one counter per slot. A tunnel portal
 * holds one flag per lane, and a bridge deck holds its lanes in bits 8–11 of wort8. marke_loesen
 * chooses which of these a leaving vehicle gives back, going by its tunnel and bridge flags.
 */
#include "vehicles/strassenspur.h"

#include "land/knoten.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"
#include "vehicles/feldmarken.h"

namespace strassenspur {

// East is +x and south is +y; a heading of 0 gives no step.
int schritt_x(int d) { return d == OSTEN ? 1 : d == WESTEN ? -1 : 0; }
int schritt_y(int d) { return d == SUEDEN ? 1 : d == NORDEN ? -1 : 0; }

int gegenrichtung(int d) {
    switch (d) {
    case NORDEN: return SUEDEN;
    case OSTEN: return WESTEN;
    case SUEDEN: return NORDEN;
    case WESTEN: return OSTEN;
    default: return 0;
    }
}

// Slots run N, E, S, W and index the Knoten arrays; a heading of 0 gives -1.
int slot_der_richtung(int d) {
    switch (d) {
    case NORDEN: return 0;
    case OSTEN: return 1;
    case SUEDEN: return 2;
    case WESTEN: return 3;
    default: return -1;
    }
}

int spur(int x, int y, int d) {
    if (wegenetz == nullptr || !auf_der_karte(x, y)) return 0;
    return wegenetz->bezugsrichtung_passt(x, y, d);
}

int terminal_art(int x, int y) {
    if (wegenetz == nullptr || !auf_der_karte(x, y)) return 0;
    return wegenetz->terminal_art(x, y);
}

Knoten* knoten_auf(int x, int y) {
    if (wegenetz == nullptr || !feldbit(x, y, &Feld::knoten)) return nullptr;
    return wegenetz->knoten_bei(feldwert(x, y, &Feld::knotennummer));
}

// Lane 1 lives in the geb_change flag and lane 2 in tunnel_belegt. Any other lane reads as
// occupied, while setting one is ignored.
bool tunnelspur_belegt(int x, int y, int s) {
    if (s == 1) return feldbit(x, y, &Feld::geb_change);
    if (s == 2) return feldbit(x, y, &Feld::tunnel_belegt);
    return true;
}

void tunnelspur_setzen(int x, int y, int s, int wert) {
    if (s == 1) feldmarke_setzen(x, y, &Feld::geb_change_setzen, wert);
    if (s == 2) feldmarke_setzen(x, y, &Feld::tunnel_belegt_setzen, wert);
}

int belegt(int x, int y) { return feldwert(x, y, &Feld::belegt); }
// Only the low two bits are stored: 4 stores 0, and a count taken down to -1 stores 3.
void belegt_setzen(int x, int y, int wert) { feld_belegen(x, y, wert & 3); }

void spur_markieren(int x, int y, int spur) {
    if (feldbit(x, y, &Feld::tportal)) tunnelspur_setzen(x, y, spur, 1);
    else belegt_setzen(x, y, belegt(x, y) | spur);
}

void spur_loesen(int x, int y, int spur) {
    if (feldbit(x, y, &Feld::tportal)) tunnelspur_setzen(x, y, spur, 0);
    else belegt_setzen(x, y, belegt(x, y) & ~spur);
}

bool spuren_frei(int x, int y) {
    if (belegt(x, y) != 0) return false;
    return !feldbit(x, y, &Feld::tportal) || (!tunnelspur_belegt(x, y, 1) && !tunnelspur_belegt(x, y, 2));
}

// deck_setzen keeps the low byte and writes the value's low byte above it. Example: word 0x0234
// with value 1 becomes 0x0134.
int deck(int x, int y) { return (feldwert(x, y, &Feld::wort8) >> 8) & 0x0F; }

void deck_setzen(int x, int y, int wert) {
    const int wort = feldwert(x, y, &Feld::wort8);
    feldmarke_setzen(x, y, &Feld::wort8_setzen, (wort & 0xFF) | ((wert & 0xFF) << 8));
}

// On bridge piece 11 a westward heading takes lane 2; on any other piece a northward one does.
// Every other heading takes lane 1.
int deckspur(int x, int y, int kurs) {
    const bool entlang_x = feldwert(x, y, &Feld::bridgeteil) == 11;
    return (entlang_x && kurs == WESTEN) || (!entlang_x && kurs == NORDEN) ? 2 : 1;
}

// Without game data, or with a model out of range, the result is 1.
int tempo_code(int modell, int n) {
    if (spieldaten == nullptr || modell < 0 || modell >= fahrzeug_typ_anzahl) return 1;
    const Fahrzeug_typ& t = spieldaten->fahrzeugtypen[static_cast<size_t>(modell)];
    return n == 0 ? t.tempo : n == 1 ? t.tempo_2 : t.tempo_rampe;
}

// Undoes an entry onto the junction: its count drops by one, and every slot counter except the
// exit's drops if it is positive.
void knoten_verlassen(int x, int y, int ausgang) {
    belegt_setzen(x, y, belegt(x, y) - 1);
    Knoten* k = knoten_auf(x, y);
    if (k == nullptr) return;
    for (int s = 0; s < knoten_slots; ++s)
        if (s != ausgang && k->belegt[static_cast<size_t>(s)] > 0) --k->belegt[static_cast<size_t>(s)];
}

void marke_loesen(int x, int y, int spur, int im_tunnel, int auf_bruecke, int ausgang, bool stadtauto) {
    const bool portal = feldbit(x, y, &Feld::tportal);
    const bool tunnel = feldbit(x, y, &Feld::tunnel);
    // A mark is only released on the level the vehicle is on: off a portal outside the tunnel, or
    // on a tunnel field inside it.
    if ((im_tunnel == 0 && !portal) || (im_tunnel == 1 && !tunnel)) {
        // A city car releases a junction even on a terminal; a truck releases one only off
        // terminals.
        if (feldbit(x, y, &Feld::knoten) && (stadtauto || terminal_art(x, y) == 0)) {
            knoten_verlassen(x, y, ausgang);
        } else if (feldbit(x, y, &Feld::brueckenende)) {
            belegt_setzen(x, y, belegt(x, y) - spur);
        } else if (auf_bruecke == 1 && feldbit(x, y, &Feld::bridge)) {
            // Only a vehicle on the deck holds a deck lane; one on the road below holds a lane bit.
            deck_setzen(x, y, deck(x, y) - spur);
        } else if (!portal && (!stadtauto || spur <= belegt(x, y))) {
            // A city car subtracts its lane only when it is no larger than the bits present. For
            // example, lane 2 with bits 1 left is not subtracted.
            belegt_setzen(x, y, belegt(x, y) - spur);
        }
    }
    // The tunnel lane flag is cleared regardless of which branch ran above.
    if (im_tunnel == 1 || portal) tunnelspur_setzen(x, y, spur, 0);
}

}  // namespace strassenspur
