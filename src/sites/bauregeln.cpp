#include "sites/bauregeln.h"

#include <algorithm>

#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "land/wegpreise.h"
#include "land/wegregeln.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"

Bauregeln* bauregeln = nullptr;

namespace {

// From (x, y) in (dx, dy) to the first field with the end bit: the price of the whole structure, 0 when
// the walk leaves the map first, -1 while the vehicle test finds a vehicle inside.
int bis_zum_ende(int x, int y, int dx, int dy, int (Feld::*ende)() const,
                 int (Fahrzeug_liste::*fahrzeug_drin)(int, int, int, int) const) {
    const std::optional<Fernes_ende> e = fernes_ende(x, y, dx, dy, ende);
    if (!e) return 0;
    feld_an(e->x, e->y).laenge_setzen(1);
    if ((fahrzeug_liste.*fahrzeug_drin)(std::min(x, e->x), std::min(y, e->y), std::max(x, e->x), std::max(y, e->y)))
        return -1;
    return (e->abstand + 1) * static_cast<int>(wegsatz(feld_an(x, y).wegart()));
}

}  // namespace

int Bauregeln::feld_gebaude_typ(int x, int y) const {
    if (spieldaten == nullptr || !auf_der_karte(x, y)) return -2;
    const Feld& f = feld_an(x, y);
    if (f.wald() || f.bridge() || f.gebaude() == 0 || f.geb_num() == 0) return -2;
    const int typ = f.geb_typ();
    if (typ < 6 || typ > 9) return typ;
    const Gebaude_basis* g = gebaude_liste == nullptr ? nullptr : gebaude_liste->gebaeude[static_cast<size_t>(f.geb_num())].get();
    if (g == nullptr) return -2;
    if (typ == 6 || typ == 8) return y == g->y ? typ : 5;
    return x == g->x ? typ : 4;
}

int Bauregeln::tunnel_abrisskosten(int x, int y) const {
    if (spieldaten == nullptr || !auf_der_karte(x, y)) return 0;
    // The mouth's ramp points into the tunnel.
    const int d = rampenrichtung(feld_an(x, y).teile_diff());
    if (d == 0) return 0;
    return bis_zum_ende(x, y, schritt_x(d), schritt_y(d), &Feld::tportal, &Fahrzeug_liste::fahrzeug_im_tunnel);
}

int Bauregeln::bruecken_abrisskosten(int x, int y) const {
    if (spieldaten == nullptr || !auf_der_karte(x, y) || feld_an(x, y).bridge() == 0) return 0;
    // The end piece points along the bridge.
    const int d = brueckenrichtung(feld_an(x, y).bridgeteil());
    if (d == 0) return 0;
    return bis_zum_ende(x, y, schritt_x(d), schritt_y(d), &Feld::brueckenende, &Fahrzeug_liste::fahrzeug_auf_bruecke);
}
