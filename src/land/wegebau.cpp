// Laying a dragged way: the route walked step by step with the layers, then the new way linked into
// the junction graph and the building sound played.
#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "sound/sound_verwaltung.h"

namespace {

constexpr int effekt_gebaut = 2;
constexpr int kanal_bauen = 0;

bool nachbarn(int x1, int y1, int x2, int y2) { return (x1 == x2 && (y1 - y2 == 1 || y2 - y1 == 1)) || (y1 == y2 && (x1 - x2 == 1 || x2 - x1 == 1)); }

}  // namespace

void Wegenetz::strasse_bauen(int x, int y, int, int) { route_bauen(x, y, false); }
void Wegenetz::schiene_bauen(int x, int y, int, int) { route_bauen(x, y, true); }

void Wegenetz::route_bauen(int x, int y, bool schiene) {
    if (route == nullptr) return;
    // A route planned from another start, or standing under a vehicle, is dropped whole.
    bool gueltig = auf_der_karte(x, y) && nachbarn(x, y, route->x, route->y);
    for (const Routenpunkt* p = route; p != nullptr && gueltig; p = p->naechster) gueltig = feld_an(p->x, p->y).belegt() == 0;
    if (!gueltig) {
        route_loeschen();
        return;
    }
    // Each step lays the two fields it joins; a step between fields that are not neighbours lays nothing.
    int vx = x, vy = y;
    for (const Routenpunkt* p = route; p != nullptr; p = p->naechster) {
        if (nachbarn(vx, vy, p->x, p->y)) {
            if (p->x == vx)
                schiene ? schiene_legen_y(vy, p->y, vx, 0) : strasse_legen_y(vy, p->y, vx);
            else
                schiene ? schiene_legen_x(vx, p->x, vy, 0) : strasse_legen_x(vx, p->x, vy);
        }
        vx = p->x;
        vy = p->y;
    }
    routenpunkt_einfuegen(x, y);

    const auto maske = [schiene](const Feld& f) { return schiene ? f.gleisr() : f.richtung(); };
    int knotenfelder = 0;
    const Routenpunkt* letzter = route;
    for (const Routenpunkt* p = route; p != nullptr; p = p->naechster) {
        letzter = p;
        const Feld& f = feld_an(p->x, p->y);
        if (!f.knoten()) continue;
        ++knotenfelder;
        for (int d : {NORDEN, OSTEN, SUEDEN, WESTEN})
            if ((maske(f) & d) != 0) verfolgen_und_verbinden(p->x, p->y, d);
    }
    // A way without junctions is linked from the start, or else from the end, unless that is a dead end.
    if (knotenfelder == 0) {
        const Routenpunkt* von = !feld_an(x, y).ende() ? route : !feld_an(letzter->x, letzter->y).ende() ? letzter : nullptr;
        if (von != nullptr) {
            const int m = maske(feld_an(von->x, von->y));
            for (int d : {NORDEN, OSTEN, SUEDEN, WESTEN})
                if ((m & d) != 0) von_feld_verbinden(von->x, von->y, d);
        }
    }
    route_loeschen();
    if (sound_verwaltung != nullptr) sound_verwaltung->abspielen(effekt_gebaut, kanal_bauen, 0);
}
