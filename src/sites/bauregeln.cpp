#include "sites/bauregeln.h"

#include <algorithm>
#include <array>

#include "buildings/gebaude_liste.h"
#include "land/karte.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"

Bauregeln* bauregeln = nullptr;

namespace {

// Demolition price per field of a tunnel or bridge by the way kind of its end.
constexpr std::array<int, 7> abrisspreis_je_feld = {0, 160, 160, 220, 290, 360, 420};

int abrisspreis(int wegart) {
    return wegart >= 0 && wegart < static_cast<int>(abrisspreis_je_feld.size()) ? abrisspreis_je_feld[static_cast<size_t>(wegart)] : 0;
}

// From (x, y) one step at a time in (dx, dy) to the first field with the end bit: the price of the whole
// structure, 0 when the walk leaves the map first, -1 while the vehicle test finds a vehicle inside.
int bis_zum_ende(int x, int y, int dx, int dy, int (Feld::*ende)() const,
                 int (Fahrzeug_liste::*fahrzeug_drin)(int, int, int, int) const) {
    int ex = x + dx, ey = y + dy;
    int abstand = 1;
    for (; auf_der_karte(ex, ey) && (feld_an(ex, ey).*ende)() == 0; ex += dx, ey += dy) ++abstand;
    if (!auf_der_karte(ex, ey)) return 0;
    feld_an(ex, ey).laenge_setzen(1);
    if ((fahrzeug_liste.*fahrzeug_drin)(std::min(x, ex), std::min(y, ey), std::max(x, ex), std::max(y, ey)))
        return -1;
    return (abstand + 1) * abrisspreis(feld_an(x, y).wegart());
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
    switch (feld_an(x, y).teile_diff()) {
    case 1: return bis_zum_ende(x, y, 0, -1, &Feld::tportal, &Fahrzeug_liste::fahrzeug_im_tunnel);
    case 2: return bis_zum_ende(x, y, 1, 0, &Feld::tportal, &Fahrzeug_liste::fahrzeug_im_tunnel);
    case 3: return bis_zum_ende(x, y, 0, 1, &Feld::tportal, &Fahrzeug_liste::fahrzeug_im_tunnel);
    case 4: return bis_zum_ende(x, y, -1, 0, &Feld::tportal, &Fahrzeug_liste::fahrzeug_im_tunnel);
    default: return 0;
    }
}

int Bauregeln::bruecken_abrisskosten(int x, int y) const {
    if (spieldaten == nullptr || !auf_der_karte(x, y) || feld_an(x, y).bridge() == 0) return 0;
    // The end piece points along the bridge.
    switch (feld_an(x, y).bridgeteil()) {
    case 1: case 3: return bis_zum_ende(x, y, 0, -1, &Feld::brueckenende, &Fahrzeug_liste::fahrzeug_auf_bruecke);
    case 2: case 4: return bis_zum_ende(x, y, 0, 1, &Feld::brueckenende, &Fahrzeug_liste::fahrzeug_auf_bruecke);
    case 5: case 7: return bis_zum_ende(x, y, 1, 0, &Feld::brueckenende, &Fahrzeug_liste::fahrzeug_auf_bruecke);
    case 6: case 8: return bis_zum_ende(x, y, -1, 0, &Feld::brueckenende, &Fahrzeug_liste::fahrzeug_auf_bruecke);
    default: return 0;
    }
}
