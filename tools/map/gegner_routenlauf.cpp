#include "gegner_routenlauf.h"

#include <cstddef>

#include "rivals/gegner.h"

namespace gegner_routenlauf {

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
