// Street growth: planning collects every area cell where a street piece could be laid now (roads to
// take over first, then the plan's streets and level crossings); laying lays one of them at random,
// joins other cities' streets it touches, makes junctions and links them into the way network.
#include <array>
#include <initializer_list>

#include "cities/stadt.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegregeln.h"
#include "platform/core/game_random.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"

namespace {

constexpr int hoechstes_teil = 15;  // pieces above are the level crossings
constexpr int rand_feld = 254;      // fields at 255 never get a street
// Order in which neighbours are tried; in each loop that breaks, the first direction that
// qualifies decides alone.
constexpr std::array<int, 4> himmelsrichtungen = {NORDEN, OSTEN, SUEDEN, WESTEN};

// Null for a neighbour off the map.
const Feld* nachbar(int x, int y, int d) { return karte_feld(x + schritt_x(d), y + schritt_y(d)); }

// A missing field counts as free.
bool belegt(const Feld* f) { return f != nullptr && f->belegt() != 0; }
bool steht_nichts(const Feld& f) { return f.geb_num() == 0; }
bool strassenknoten_teil(int teil) { return (teil >= 3 && teil <= 6) || teil == 11; }
// Pieces are 1-based here and are shifted to the 0-based numbering passed to richtung_passt; only
// its result 1 counts as connectable.
bool verbindbar(int d, int a, int b) { return Wegenetz::richtung_passt(d, a - 1, b - 1) == 1; }
bool ende_oder_portal(const Feld& f) { return f.brueckenende() || f.tportal(); }

// Pieces 3..11 never go under a bridge deck; the straight pieces not under the deck pieces across them.
bool bruecke_erlaubt(const Feld& f, int teil) {
    if (!f.bridge()) return true;
    if (teil >= 3 && teil <= 11) return false;
    // Piece 1 under deck piece 9 and piece 2 under deck piece 11 are refused; other straight
    // pieces under a deck are allowed.
    if (teil == 1 && f.bridgeteil() == 9) return false;
    if (teil == 2 && f.bridgeteil() == 11) return false;
    return true;
}

using Teile = std::array<int, 5>;

// Repeated entries, as in {1, 4, 5, 11, 11}, only fill the five places and do not change the
// result.
bool teil_in(int teil, const Teile& teile) {
    for (const int t : teile)
        if (t == teil) return true;
    return false;
}

// A slope's ramp laying: the two deciding directions and the planned pieces allowed for each.
struct Hangregel {
    int erste, zweite;
    Teile erlaubt_erste, erlaubt_zweite;
    int gerade;  // the straight piece along the slope
};

// Forms 1 and 3 decide by north and south with straight piece 1; every other form, here 2 and 4,
// decides by west and east with piece 2.
Hangregel hangregel(int form) {
    if (form == 1 || form == 3) return {NORDEN, SUEDEN, {1, 4, 5, 6, 11}, {1, 3, 4, 5, 11}, 1};
    return {WESTEN, OSTEN, {2, 3, 5, 6, 11}, {2, 3, 4, 6, 11}, 2};
}

}  // namespace

void Stadt::strasse_planen() {
    // aufnehmen raises strassenprojekt before it stores a cell, so the value ends on the index of
    // the last candidate and stays keine when nothing was found.
    strassenprojekt = keine;
    const auto eigene_strasse = [&](const Feld* n) {
        return n != nullptr && n->wegart() == Wegart::stadtstrasse && n->stadtnum() == nummer;
    };
    const auto aufnehmen = [&](int dx, int dy) { kandidaten[static_cast<std::size_t>(++strassenprojekt)] = {dx, dy}; };

    // Phase 1: gravel and asphalt roads joined to a street of this city.
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            const int x = ursprung_x + dx, y = ursprung_y + dy;
            const Feld* f = feld(dx, dy);
            // A road field qualifies only up to 254 on both axes and only with nothing built on
            // it.
            if (f == nullptr || (f->wegart() != Wegart::schotter && f->wegart() != Wegart::asphalt) || x > rand_feld ||
                y > rand_feld || !steht_nichts(*f))
                continue;
            for (const int d : himmelsrichtungen) {
                const Feld* n = nachbar(x, y, d);
                // When the field itself is occupied, only the west neighbour may decide and the
                // other directions are passed over.
                if (!eigene_strasse(n) || (d != WESTEN && belegt(f))) continue;
                if (!belegt(n) && verbindbar(d, f->wegteil(), n->wegteil()) && !ende_oder_portal(*f)) aufnehmen(dx, dy);
                break;
            }
        }
    // Roads to take over come first: when phase 1 found any, the plan is not looked at in this
    // pass.
    if (strassenprojekt != keine) return;

    // Phase 2: the plan's streets, on the flat, as ramps and as level crossings.
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            // A plan value below 1 means no street is planned on this cell.
            const int p = plan(dx, dy);
            const Feld* f = feld(dx, dy);
            if (p < 1 || f == nullptr) continue;
            const int x = ursprung_x + dx, y = ursprung_y + dy;
            const bool am_rand = x > rand_feld || y > rand_feld;
            // The directions that may decide on the flat and for crossings, inside the area.
            const auto im_gebiet = [&](int d) {
                // Each test keeps the neighbour inside the area; north, for example, is only
                // allowed from dy >= 1.
                return (d == NORDEN && dy >= 1) || (d == OSTEN && dx <= seite - 2) || (d == SUEDEN && dy <= seite - 2) ||
                       (d == WESTEN && dx >= 1);
            };
            const int art = f->wegart();
            const bool strassenfaehig = (art == Wegart::keine || art == Wegart::schotter || art == Wegart::asphalt) &&
                                        f->teile_art() >= 1 && steht_nichts(*f) && f->wegteil() <= hoechstes_teil && !am_rand;
            if (strassenfaehig) {
                const int form = landschaft->neigung(x, y);
                // Slopes above 4 and fields owned by another city are never planned.
                if (form > 4 || (f->stadtnum() != 0 && f->stadtnum() != nummer)) continue;
                if (form == 0) {
                    for (const int d : himmelsrichtungen) {
                        const Feld* n = nachbar(x, y, d);
                        if (!im_gebiet(d) || !eigene_strasse(n)) continue;
                        const auto gerade_strasse = [&](int r, int teil) {
                            const Feld* s = nachbar(x, y, r);
                            return s != nullptr && s->wegart() < Wegart::schiene && s->wegart() != Wegart::keine &&
                                   s->wegteil() == teil;
                        };
                        const bool laengs = d == NORDEN || d == SUEDEN;
                        // Plan piece 1 reached from north or south is refused when a straight
                        // piece-1 road lies east or west of it. Likewise, plan piece 2 reached
                        // from east or west is refused when a piece-2 road lies north or south.
                        const bool daneben = (p == 1 && laengs && (gerade_strasse(OSTEN, 1) || gerade_strasse(WESTEN, 1))) ||
                                             (p == 2 && !laengs && (gerade_strasse(SUEDEN, 2) || gerade_strasse(NORDEN, 2)));
                        if (!belegt(n) && verbindbar(d, p, n->wegteil()) && !daneben && !ende_oder_portal(*f) &&
                            bruecke_erlaubt(*f, p))
                            aufnehmen(dx, dy);
                        break;
                    }
                    continue;
                }
                const Hangregel r = hangregel(form);
                const int rampe = rampenstueck(form);
                // The first of the two directions whose neighbour is a free own street decides,
                // whether or not the cell is then taken.
                for (const int d : {r.erste, r.zweite}) {
                    const Feld* n = nachbar(x, y, d);
                    if (!eigene_strasse(n) || belegt(n)) continue;
                    const int quer = d == NORDEN || d == SUEDEN ? OSTEN : NORDEN;
                    const Feld* s1 = nachbar(x, y, quer);
                    const Feld* s2 = nachbar(x, y, gegenrichtung(quer));
                    // A ramp piece already beside the field, across the slope, blocks this cell.
                    const bool seite_rampe = (s1 != nullptr && s1->wegteil() == rampe) || (s2 != nullptr && s2->wegteil() == rampe);
                    if (teil_in(p, d == r.erste ? r.erlaubt_erste : r.erlaubt_zweite) && verbindbar(d, r.gerade, n->wegteil()) &&
                        !seite_rampe && !ende_oder_portal(*f) && bruecke_erlaubt(*f, p))
                        aufnehmen(dx, dy);
                    break;
                }
                continue;
            }
            // Phase 2b: a street across a straight rail.
            if (f->teile_art() < 1 || am_rand || !steht_nichts(*f)) continue;
            for (const int d : himmelsrichtungen) {
                const Feld* n = nachbar(x, y, d);
                if (!im_gebiet(d) || !eigene_strasse(n)) continue;
                if (art == Wegart::schiene && !belegt(f) && !ende_oder_portal(*f)) {
                    const bool laengs = d == NORDEN || d == SUEDEN;
                    // Rail piece 2 crossed from north or south must connect as piece 16, and rail
                    // piece 1 crossed from east or west as piece 17. strassen_wachsen lays the
                    // same pieces.
                    const bool passt = laengs ? f->wegteil() == 2 && teil_in(p, {1, 4, 5, 11, 11}) && verbindbar(d, 16, n->wegteil())
                                              : f->wegteil() == 1 && teil_in(p, {2, 3, 6, 11, 11}) && verbindbar(d, 17, n->wegteil());
                    if (passt) aufnehmen(dx, dy);
                }
                break;
            }
        }
}

void Stadt::teil_schreiben(int x, int y, int teil) {
    Feld& f = feld_an(x, y);
    Spieldaten& d = *spieldaten;
    // A field with a building is left unchanged, its change flag and forest included.
    if (!steht_nichts(f)) return;
    f.feldchange_setzen(1);
    f.wegteil_setzen(teil);
    wald_roden(x, y);
    // The landscape is flagged for redrawing only when the field is visible.
    if (d.feld_sichtbar(x, y)) d.landschaft_neu = 1;
}

void Stadt::knotenregel(int x, int y) {
    Feld& f = feld_an(x, y);
    // With every junction number taken the field stays without a junction.
    if (strassenknoten_teil(f.wegteil()) && f.knotennummer() == 0 && wegenetz != nullptr) wegenetz->knoten_anlegen(x, y);
}

void Stadt::zur_strasse_machen(int x, int y) {
    Feld& f = feld_an(x, y);
    // The kind and the city number are set before knotenregel, so a junction made here belongs to
    // a street of this city.
    f.wegart_setzen(Wegart::stadtstrasse);
    f.stadtnum_setzen(nummer);
    f.feldchange_setzen(1);
    knotenregel(x, y);
}

void Stadt::strassen_wachsen() {
    // Needs a planning pass that stored at least one candidate. With strassenprojekt 4 this takes
    // zufall() % 5, one of the indices 0..4.
    const Zelle z = kandidaten[static_cast<std::size_t>(platform::zufall() % (strassenprojekt + 1))];
    const int x = ursprung_x + z.dx, y = ursprung_y + z.dy;
    Feld& f = feld_an(x, y);
    Spieldaten& d = *spieldaten;
    if (d.feld_sichtbar(x, y)) d.landschaft_neu = 1;
    const int p = plan(z.dx, z.dy);
    // Laying reads the stored slope teile_diff, while planning read landschaft->neigung.
    const int form = f.teile_diff();
    const int art = f.wegart();
    const auto teil_fuer = [&](int vorhanden) {
        // On the flat, an empty field takes the plan piece and an existing piece is merged with it
        // by teile_vereinen in 0-based numbering; a slope always takes its ramp piece.
        if (form == 0) return vorhanden == 0 ? p : teile_vereinen(p - 1, vorhanden - 1) + 1;
        return rampenstueck(form);
    };

    if (art == Wegart::keine) {
        // Where the stored slope gives no piece, the field stays as it was.
        if (form > 4 || !steht_nichts(f)) return;
        teil_schreiben(x, y, teil_fuer(0));
        zur_strasse_machen(x, y);
    } else if (strassenart(art)) {
        // An existing road keeps its piece when there is no plan, when it is a crossing above 15
        // or when its slope is above 4, yet it still becomes this city's street.
        if (p >= 1 && f.wegteil() <= hoechstes_teil && form <= 4) teil_schreiben(x, y, teil_fuer(f.wegteil()));
        zur_strasse_machen(x, y);
    } else if (art == Wegart::schiene && p >= 1 && (f.wegteil() == 1 || f.wegteil() == 2)) {
        // Straight rail piece 1 becomes crossing 17, and piece 2 becomes crossing 16.
        teil_schreiben(x, y, f.wegteil() == 1 ? 17 : 16);
        f.wegart_setzen(Wegart::stadtstrasse);
        f.stadtnum_setzen(nummer);
        f.feldchange_setzen(1);
    }

    // Streets of other cities that the new piece touches join it.
    if (form == 0 && f.wegteil() <= hoechstes_teil) {
        for (const int r : himmelsrichtungen) {
            const int nx = x + schritt_x(r), ny = y + schritt_y(r);
            const Feld* n = karte_feld(nx, ny);
            if (n == nullptr || n->wegart() != Wegart::stadtstrasse || n->wegteil() > hoechstes_teil || n->stadtnum() < 1 ||
                n->stadtnum() == nummer)
                continue;
            // The direction is added to each piece's mask, so both fields gain the connection
            // towards each other; knotenregel then numbers any junction that results.
            teil_schreiben(x, y, stueck_aus(stueckmaske(f.wegteil()) | r));
            teil_schreiben(nx, ny, stueck_aus(stueckmaske(n->wegteil()) | gegenrichtung(r)));
            knotenregel(x, y);
            knotenregel(nx, ny);
        }
    }

    if (bauregeln != nullptr) {
        // The four neighbours are adjusted before the field itself.
        for (const int r : himmelsrichtungen) bauregeln->weg_anpassen(x + schritt_x(r), y + schritt_y(r));
        bauregeln->weg_anpassen(x, y);
    }
    if (wegenetz == nullptr) return;
    // Each listed field that is a junction is linked into the network in every direction its
    // richtung bits hold.
    for (const int r : {0, OSTEN, WESTEN, SUEDEN, NORDEN}) {
        const int fx = x + schritt_x(r), fy = y + schritt_y(r);
        const Feld* n = karte_feld(fx, fy);
        if (n == nullptr || !n->knoten()) continue;
        for (const int richtung : {NORDEN, SUEDEN, OSTEN, WESTEN})
            if ((n->richtung() & richtung) != 0) wegenetz->von_feld_verbinden(fx, fy, richtung);
    }
}
