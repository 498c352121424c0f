/*
 * Tests and removes a rival's own rail on single fields, lays straight stretches of it and keeps
 * the map view in step. Removal and laying go through the road network; sichtbar_neu then flags a
 * layer only for fields in sight, and ansicht_auffrischen redraws once when any flag is set.
 * Bauart_merken saves the network's way kind and restores it when its scope ends.
 */
#include "controls/kartenansicht_dienste.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "land/wegregeln.h"
#include "rivals/gegner_route_intern.h"
#include "sites/bauregeln.h"

namespace gegner_route {

bool eigene_schiene(const Gegner& g, int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr || f->wegteil() == 0 || f->spieler() != g.spieler) return false;
    // Plain rail also accepts a level-crossing piece, so such a field counts as the rival's own.
    return f->wegart() == g.schienenart() || (g.schienenart() == Wegart::schiene && bahnuebergang(f->wegteil()));
}

bool eigene_schiene_entfernen(const Gegner& g, int x, int y) {
    if (!eigene_schiene(g, x, y)) return false;
    const Feld& f = feld_an(x, y);
    // A level crossing also carries someone's road, and a platform's rail belongs to its terminal.
    if (bahnuebergang(f.wegteil())) return false;
    const int code = bauregeln->feld_gebaude_typ(x, y);
    if (code == 4 || code == 5) return false;
    if (f.bridge() && f.brueckenende()) {
        wegenetz->bruecke_abreissen(x, y);
        sichtbar_neu(x, y, true);
        // Success only when the demolition really left the field without a bridge.
        return feld_an(x, y).bridge() == 0;
    }
    wegenetz->weg_entfernen(x, y, g.spieler);
    sichtbar_neu(x, y);
    return true;
}

void schiene_legen(const Gegner& g, int x, int y, int x2, int y2) {
    // Equal x means a column along y; otherwise the stretch runs along row y and y2 is not used.
    if (x == x2)
        wegenetz->schiene_legen_y(y, y2, x, g.spieler);
    else
        wegenetz->schiene_legen_x(x, x2, y, g.spieler);
}

void sichtbar_neu(int x, int y, bool objekte) {
    if (spieldaten->feld_sichtbar(x, y) == 0) return;
    spieldaten->landschaft_neu = 1;
    if (objekte) spieldaten->objekte_neu = 1;
}

void ansicht_auffrischen() {
    if (spieldaten->landschaft_neu == 0 && spieldaten->objekte_neu == 0) return;
    if (Kartenansicht_dienste* ansicht = kartenansicht()) ansicht->ansicht_aktualisieren();
}

Bauart_merken::Bauart_merken() : alt_(wegenetz->bauart) {}
Bauart_merken::~Bauart_merken() { wegenetz->bauart = alt_; }

}  // namespace gegner_route
