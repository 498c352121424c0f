// Where the rival's rail may leave a field: over its own rail of its kind, straight across roads as
// a level crossing (plain rail only), along rail platforms, into its tunnels and onto its bridges;
// never over water, cross slopes, houses, other buildings, others' rail or others' asphalt.
#include "land/karte.h"
#include "land/wegregeln.h"
#include "rivals/gegner_route_intern.h"
#include "sites/bauregeln.h"

namespace {

using gegner_route::laengs_y;

// Middle pieces of a bridge deck along y and along x.
constexpr int mitte_y = 9;
constexpr int mitte_x = 11;

bool stadthaus(const Feld& f) { return f.stadtnum() >= 1 && !f.wald() && !f.bridge() && !f.gebaude() && f.stadtb() != 0; }

// The tests both fields of a step must pass.
bool beide_passen(const Gegner& g, const Feld& f, int x, int y, int r) {
    const bool ns = laengs_y(r);
    const int hang = f.teile_diff();
    if (hang != 0 && hang != (ns ? 1 : 2) && hang != (ns ? 3 : 4)) return false;
    if (f.geb_num() != 0 && bauregeln->feld_gebaude_typ(x, y) != (ns ? 4 : 5)) return false;
    const int q = g.schienenart(), w = f.wegart(), p = f.wegteil();
    const bool kreuzen = q == Wegart::schiene;
    const bool weg_passt = w == 0 || (w == q && p <= 15) || (kreuzen && p == (ns ? 17 : 16)) ||
                           (kreuzen && w <= Wegart::asphalt && p == (ns ? 2 : 1));
    if (!weg_passt || stadthaus(f)) return false;
    return (w != q && w != Wegart::asphalt) || f.spieler() == g.spieler;
}

// The bridge pieces a step in direction r may enter: the end facing it and the deck along it.
bool brueckenwert_passt(const Gegner& g, const Feld& m, int r) {
    if (!m.bridge()) return true;
    const int teil = m.bridgeteil();
    if (teil < mitte_y && m.brueckentyp() != g.schienenart()) return false;
    switch (r) {
    case 0: return teil == 1 || teil == 3 || teil == mitte_y;
    case 2: return teil == 2 || teil == 4 || teil == mitte_y;
    case 1: return teil == 5 || teil == 7 || teil == mitte_x;
    default: return teil == 6 || teil == 8 || teil == mitte_x;
    }
}

bool schritt_erlaubt(const Gegner& g, const Feld& c, int x, int y, int r) {
    const int mx = x + gegner_route::dx[static_cast<size_t>(r)], my = y + gegner_route::dy[static_cast<size_t>(r)];
    const Feld* m = karte_feld(mx, my);
    if (m == nullptr || c.teile_art() == 0) return false;
    if (m->teile_art() == 0 && !(laengs_y(r) && m->brueckenende())) return false;
    if (!beide_passen(g, c, x, y, r) || !beide_passen(g, *m, mx, my, r)) return false;
    if (m->tportal() && m->teile_diff() != r + 1) return false;
    return brueckenwert_passt(g, *m, r);
}

// A bridge deck under the field decides alone: its end leads off the bridge, its middle along it.
int brueckenmaske(const Gegner& g, const Feld& c) {
    const bool eigene_art = c.brueckentyp() == g.schienenart();
    switch (c.bridgeteil()) {
    case 1: case 3: return eigene_art ? SUEDEN : 0;
    case 2: case 4: return eigene_art ? NORDEN : 0;
    case 5: case 7: return eigene_art ? WESTEN : 0;
    case 6: case 8: return eigene_art ? OSTEN : 0;
    case mitte_y: return NORDEN | SUEDEN;
    case mitte_x: return OSTEN | WESTEN;
    default: return 0;
    }
}

}  // namespace

void Gegner::richtungen_berechnen(int x, int y) {
    const Feld* c = karte_feld(x, y);
    if (c == nullptr) return;
    int maske = 0;
    for (int r = 0; r < 4; ++r)
        if (schritt_erlaubt(*this, *c, x, y, r)) maske |= 1 << r;
    if (c->tportal() && c->wegart() == schienenart()) {
        switch (c->teile_diff()) {
        case 1: maske = SUEDEN; break;
        case 2: maske = WESTEN; break;
        case 3: maske = NORDEN; break;
        case 4: maske = OSTEN; break;
        default: break;
        }
    }
    if (c->bridge()) maske = brueckenmaske(*this, *c);
    spieldaten->wegmasken[feld_index(x, y)] = static_cast<uint8_t>(maske);
}
