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
    int lkw_terminal;  // truck terminal whose open side faces the field
    int portal_hang;   // tunnel mouth whose tunnel leads away from the field
    std::array<int, 3> brueckenteile;
};

constexpr std::array<Richtungsregel, 4> richtungsregeln{{
    {NORDEN, true, 2, 1, {1, 3, 11}},
    {OSTEN, false, 3, 2, {5, 7, 9}},
    {SUEDEN, true, 0, 3, {2, 4, 11}},
    {WESTEN, false, 1, 4, {6, 8, 9}},
}};

// Flat, or a ramp of the axis (1 and 3 along y, 2 and 4 along x).
bool hang_passt(const Feld& f, bool y_achse) {
    const int hang = f.teile_diff();
    return hang == 0 || hang == (y_achse ? 1 : 2) || hang == (y_achse ? 3 : 4);
}

bool land_oder_brueckenende(const Feld& f) { return f.teile_art() > 0 || f.brueckenende(); }

// Trees and bridge decks hold no building, whatever their word says.
bool gebaeude(const Feld& f) { return f.gebaude() && !f.wald() && !f.bridge(); }
bool stadthaus(const Feld& f) { return !f.gebaude() && !f.wald() && !f.bridge() && f.stadtnum() > 0 && f.stadtb() > 0; }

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

// Roads: no building on the field, a truck terminal open toward the field on the neighbour; any
// road, or plain rail straight across, or the crossing with the road along the axis.
struct Strassenregeln {
    bool endstuecke(int brueckentyp) const { return brueckentyp <= Wegart::asphalt; }
    bool eigenes_gebaeude(const Feld& f, int, int, bool) const { return !gebaeude(f); }
    bool nachbargebaeude(const Feld& g, int, int, const Richtungsregel& r) const {
        return !gebaeude(g) || g.geb_typ() == r.lkw_terminal;
    }
    bool wegregel(const Feld& f, bool y_achse) const {
        const int teil = f.wegteil();
        if (f.wegart() < Wegart::schiene && teil <= 15) return true;
        if (teil == (y_achse ? 16 : 17)) return true;
        return f.wegart() == Wegart::schiene && teil == (y_achse ? 2 : 1);
    }
};

// Rails of kind k: no building but a platform of the axis on either field; no way or the same kind,
// and for plain rail a road straight across or the crossing with the rail along the axis.
struct Schienenregeln {
    int k;
    bool endstuecke(int brueckentyp) const { return brueckentyp == k; }
    static bool bahnsteig_der_achse(int x, int y, bool y_achse) {
        return bauregeln != nullptr && bauregeln->feld_gebaude_typ(x, y) == (y_achse ? 4 : 5);
    }
    bool eigenes_gebaeude(const Feld& f, int x, int y, bool y_achse) const {
        return !gebaeude(f) || bahnsteig_der_achse(x, y, y_achse);
    }
    bool nachbargebaeude(const Feld& g, int gx, int gy, const Richtungsregel& r) const {
        return !gebaeude(g) || bahnsteig_der_achse(gx, gy, r.y_achse);
    }
    bool wegregel(const Feld& f, bool y_achse) const {
        const int teil = f.wegteil();
        if (f.wegart() == Wegart::keine) return true;
        if (f.wegart() == k && teil <= 15) return true;
        if (k != Wegart::schiene) return false;
        return teil == (y_achse ? 17 : 16) || (f.wegart() < Wegart::schiene && teil == (y_achse ? 2 : 1));
    }
};

// No bridge, or one of the pieces the direction allows; the end pieces only on a bridge of the
// right kind.
template <typename Regeln>
bool bruecke_passt(const Feld& g, const Richtungsregel& r, const Regeln& regeln) {
    if (!g.bridge()) return true;
    const int teil = g.bridgeteil();
    if (std::find(r.brueckenteile.begin(), r.brueckenteile.end(), teil) == r.brueckenteile.end()) return false;
    return teil >= 9 || regeln.endstuecke(g.brueckentyp());
}

// A bridge field: across the deck under the middle pieces, out of the end pieces.
template <typename Regeln>
int brueckenseite(const Feld& f, const Regeln& regeln) {
    const int teil = f.bridgeteil();
    if (teil == 9) return OSTEN | WESTEN;
    if (teil == 11) return NORDEN | SUEDEN;
    if (teil < 1 || teil > 8 || !regeln.endstuecke(f.brueckentyp())) return 0;
    switch (teil) {
    case 1: case 3: return SUEDEN;
    case 2: case 4: return NORDEN;
    case 5: case 7: return WESTEN;
    default: return OSTEN;
    }
}

// One bit per neighbour that a new way could join: the field's own part depends on the axis only.
template <typename Regeln>
int nachbarbits(const Feld& f, int x, int y, const Regeln& regeln) {
    if (f.spieler() != 0 || !land_oder_brueckenende(f) || stadthaus(f)) return 0;
    std::array<bool, 2> achse{};
    for (bool y_achse : {false, true})
        achse[y_achse] = hang_passt(f, y_achse) && regeln.wegregel(f, y_achse) && regeln.eigenes_gebaeude(f, x, y, y_achse);
    int maske = 0;
    for (const Richtungsregel& r : richtungsregeln) {
        const int gx = x + schritt_x(r.bit);
        const int gy = y + schritt_y(r.bit);
        const Feld* g = achse[r.y_achse] ? karte_feld(gx, gy) : nullptr;
        if (g == nullptr || g->spieler() != 0 || !hang_passt(*g, r.y_achse) || !land_oder_brueckenende(*g)) continue;
        if (stadthaus(*g) || !regeln.wegregel(*g, r.y_achse) || !regeln.nachbargebaeude(*g, gx, gy, r)) continue;
        if (portal_passt(*g, r) && bruecke_passt(*g, r, regeln)) maske |= r.bit;
    }
    return maske;
}

}  // namespace

void Wegenetz::strassenmaske(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    const Strassenregeln regeln;
    int maske = nachbarbits(*f, x, y, regeln);
    const bool strasse = f->wegart() < Wegart::schiene;
    if (gebaeude(*f) && f->geb_typ() <= 3 && strasse) maske = 1 << f->geb_typ();
    if (f->tportal() && strasse) maske = portalseite(f->teile_diff());
    if (f->bridge()) maske = brueckenseite(*f, regeln);
    spieldaten->wegmasken[feld_index(x, y)] = static_cast<uint8_t>(maske);
}

void Wegenetz::schienenmaske(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    const Schienenregeln regeln{bauart};
    int maske = nachbarbits(*f, x, y, regeln);
    if (f->tportal() && f->wegart() == regeln.k) maske = portalseite(f->teile_diff());
    if (f->bridge()) maske = brueckenseite(*f, regeln);
    spieldaten->wegmasken[feld_index(x, y)] = static_cast<uint8_t>(maske);
}
