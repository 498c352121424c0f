#include "gegner_routenlauf.h"

#include <cstddef>

#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaude_liste.h"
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
    const bool quer = r == 0 || r == 2;
    for (int dx = 0; dx < (quer ? 4 : 2); ++dx)
        for (int dy = 0; dy < (quer ? 2 : 4); ++dy)
            if (Feld* f = karte_feld(x + dx, y + dy)) f->spieler_setzen(g.spieler);
    return nummer;
}

bool schritt(Gegner& g) {
    switch (g.zustand) {
    case route0_vorbereiten:
    case route1_vorbereiten: {
        const int route = g.zustand == route0_vorbereiten ? 0 : 1;
        const int32_t vorher = g.zustand;
        g.route_vorbereiten(route);
        if (g.zustand == vorher) g.zustand = route == 0 ? route0_suchen : route1_suchen;
        return true;
    }
    case route0_suchen:
    case route1_suchen: {
        const int route = g.zustand == route0_suchen ? 0 : 1;
        g.route_suchen(g.such_x, g.such_y, g.ziel_x, g.ziel_y, route);
        const bool fertig = g.such_x == g.ziel_x && g.such_y == g.ziel_y && g.streckenlaenge != Gegner::streckenlaenge_abbau;
        if (g.zustand != fehlschlag && fertig) {
            g.strecke[static_cast<std::size_t>(route)].legen(g.ziel_x, g.ziel_y, 0);
            g.zustand = route == 0 ? route1_vorbereiten : verbinden;
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace gegner_routenlauf
