// The directions in which the drag-route finder may lay a road or a rail from a field: one bit per
// neighbour that the new way could join, then the fixed open side of a terminal, a tunnel mouth or
// a bridge in place of the bits.
#include <algorithm>
#include <array>

#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"

namespace {

// What each direction allows on the neighbour G.
struct Richtungsregel {
    int bit;
    bool y_achse;
    std::array<int, 2> rampen;      // the ramp shapes of the axis
    int lkw_terminal;               // truck terminal whose open side faces the field
    int portal_hang;                // tunnel mouth whose tunnel leads away from the field
    std::array<int, 3> brueckenteile;
};

constexpr std::array<Richtungsregel, 4> regeln{{
    {NORDEN, true, {1, 3}, 2, 1, {1, 3, 11}},
    {OSTEN, false, {2, 4}, 3, 2, {5, 7, 9}},
    {SUEDEN, true, {1, 3}, 0, 3, {2, 4, 11}},
    {WESTEN, false, {2, 4}, 1, 4, {6, 8, 9}},
}};

bool hang_passt(const Feld& f, const Richtungsregel& r) {
    const int hang = f.teile_diff();
    return hang == 0 || hang == r.rampen[0] || hang == r.rampen[1];
}

bool land_oder_brueckenende(const Feld& f) { return f.teile_art() > 0 || f.brueckenende(); }

// Trees and bridge decks hold no building, whatever their word says.
bool gebaeude(const Feld& f) { return f.gebaude() && !f.wald() && !f.bridge(); }
bool stadthaus(const Feld& f) { return !f.gebaude() && !f.wald() && !f.bridge() && f.stadtnum() > 0 && f.stadtb() > 0; }

// No bridge, or one of the pieces the direction allows; the end pieces only on a bridge of the
// right kind.
template <typename Endstuecke>
bool bruecke_passt(const Feld& g, const Richtungsregel& r, Endstuecke endstuecke_zaehlen) {
    if (!g.bridge()) return true;
    const int teil = g.bridgeteil();
    if (std::find(r.brueckenteile.begin(), r.brueckenteile.end(), teil) == r.brueckenteile.end()) return false;
    return teil >= 9 || endstuecke_zaehlen(g.brueckentyp());
}

bool portal_passt(const Feld& g, const Richtungsregel& r) { return !g.tportal() || g.teile_diff() == r.portal_hang; }

// The open side of a tunnel mouth, by its slope.
int portalseite(int hang) {
    switch (hang) {
    case 1: return SUEDEN;
    case 2: return WESTEN;
    case 3: return NORDEN;
    case 4: return OSTEN;
    default: return 0;
    }
}

// A bridge field: across the deck under the middle pieces, out of the end pieces.
template <typename Endstuecke>
int brueckenseite(const Feld& f, Endstuecke endstuecke_zaehlen) {
    const int teil = f.bridgeteil();
    if (teil == 9) return OSTEN | WESTEN;
    if (teil == 11) return NORDEN | SUEDEN;
    if (teil < 1 || teil > 8 || !endstuecke_zaehlen(f.brueckentyp())) return 0;
    switch (teil) {
    case 1: case 3: return SUEDEN;
    case 2: case 4: return NORDEN;
    case 5: case 7: return WESTEN;
    default: return OSTEN;
    }
}

// The road that a new road may join or cross along an axis.
bool strassenregel(const Feld& f, bool y_achse) {
    const int teil = f.wegteil();
    if (f.wegart() < Wegart::schiene && teil <= 15) return true;
    if (teil == (y_achse ? 16 : 17)) return true;
    return f.wegart() == Wegart::schiene && teil == (y_achse ? 2 : 1);
}

// The same for a new rail of kind k; only plain rail crosses roads.
bool schienenregel(const Feld& f, bool y_achse, int k) {
    const int teil = f.wegteil();
    if (f.wegart() == Wegart::keine) return true;
    if (f.wegart() == k && teil <= 15) return true;
    if (k != Wegart::schiene) return false;
    return teil == (y_achse ? 17 : 16) || (f.wegart() < Wegart::schiene && teil == (y_achse ? 2 : 1));
}

// A rail may run over a platform field of its own axis.
bool bahnsteig_der_achse(int x, int y, bool y_achse) {
    return bauregeln != nullptr && bauregeln->feld_gebaude_typ(x, y) == (y_achse ? 4 : 5);
}

}  // namespace

void Wegenetz::strassenmaske(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    const auto strassenbruecke = [](int typ) { return typ <= Wegart::asphalt; };
    int maske = 0;
    if (f->spieler() == 0 && land_oder_brueckenende(*f) && !gebaeude(*f) && !stadthaus(*f)) {
        for (const Richtungsregel& r : regeln) {
            const Feld* g = karte_feld(x + schritt_x(r.bit), y + schritt_y(r.bit));
            if (g == nullptr || !hang_passt(*f, r) || !strassenregel(*f, r.y_achse)) continue;
            if (!hang_passt(*g, r) || !land_oder_brueckenende(*g) || stadthaus(*g)) continue;
            if (gebaeude(*g) && g->geb_typ() != r.lkw_terminal) continue;
            if (!strassenregel(*g, r.y_achse) || g->spieler() != 0) continue;
            if (!portal_passt(*g, r) || !bruecke_passt(*g, r, strassenbruecke)) continue;
            maske |= r.bit;
        }
    }
    const bool strasse = f->wegart() < Wegart::schiene;
    if (gebaeude(*f) && f->geb_typ() <= 3 && strasse) maske = 1 << f->geb_typ();
    if (f->tportal() && strasse) maske = portalseite(f->teile_diff());
    if (f->bridge()) maske = brueckenseite(*f, strassenbruecke);
    spieldaten->wegmasken[feld_index(x, y)] = static_cast<uint8_t>(maske);
}

void Wegenetz::schienenmaske(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    const int k = bauart;
    const auto eigene_bruecke = [k](int typ) { return typ == k; };
    int maske = 0;
    if (f->spieler() == 0 && land_oder_brueckenende(*f) && !stadthaus(*f)) {
        for (const Richtungsregel& r : regeln) {
            const int gx = x + schritt_x(r.bit);
            const int gy = y + schritt_y(r.bit);
            const Feld* g = karte_feld(gx, gy);
            if (g == nullptr || !hang_passt(*f, r) || !schienenregel(*f, r.y_achse, k)) continue;
            if (gebaeude(*f) && !bahnsteig_der_achse(x, y, r.y_achse)) continue;
            if (!hang_passt(*g, r) || !land_oder_brueckenende(*g) || stadthaus(*g)) continue;
            if (gebaeude(*g) && !bahnsteig_der_achse(gx, gy, r.y_achse)) continue;
            if (!schienenregel(*g, r.y_achse, k) || g->spieler() != 0) continue;
            if (!portal_passt(*g, r) || !bruecke_passt(*g, r, eigene_bruecke)) continue;
            maske |= r.bit;
        }
    }
    if (f->tportal() && f->wegart() == k) maske = portalseite(f->teile_diff());
    if (f->bridge()) maske = brueckenseite(*f, eigene_bruecke);
    spieldaten->wegmasken[feld_index(x, y)] = static_cast<uint8_t>(maske);
}
