/*
 * Places a rival's terminals as built buildings and advances its route states by whole working
 * steps of its own state machine.
 */
#include "gegner_routenlauf.h"

#include <cstddef>

#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "rivals/gegner.h"

namespace gegner_routenlauf {

int terminal_setzen(Gegner& g, int i, int x, int y, int r) {
    if (g.auftrag == nullptr) g.auftrag = g.auftraege.hinzufuegen(0, 0);
    const auto k = static_cast<std::size_t>(i);
    g.auftrag->terminal_x[k] = x;
    g.auftrag->terminal_y[k] = y;
    g.auftrag->terminal_richtung[k] = static_cast<uint8_t>(r);
    const int nummer = gebaeude_errichten(6 + r, x, y, -1);
    if (nummer == 0) return 0;
    gebaude_liste->bei(nummer)->besitzer = static_cast<uint8_t>(g.spieler);
    // Orientations 0 and 2 lie across, giving a footprint 4 wide and 2 deep, the others 2 wide and
    // 4 deep; each field on the map gets the rival as owner.
    const bool quer = r == 0 || r == 2;
    for (int dx = 0; dx < (quer ? 4 : 2); ++dx)
        for (int dy = 0; dy < (quer ? 2 : 4); ++dy)
            if (Feld* f = karte_feld(x + dx, y + dy)) f->spieler_setzen(g.spieler);
    return nummer;
}

bool schritt(Gegner& g) {
    if (!routenzustand(g.zustand)) return false;
    for (;;) {
        const int32_t zustand = g.zustand;
        const int64_t pause = g.wartezaehler;
        g.denken();
        // A call that only counted the pause down by one loops again; any other change of state or
        // pause ends the step.
        if (g.zustand != zustand || g.wartezaehler != pause - 1) return true;
    }
}

}  // namespace gegner_routenlauf
