// Bridges: a straight deck of 2 to 10 fields between two ends on one column or row, written into the
// fields' bits, joined to the ways before its ends, linked and paid for.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "land/wegregeln.h"
#include "sites/bauregeln.h"
#include "state/statistik.h"

namespace {

constexpr int hoechste_felderzahl = 10;

struct Spann {
    bool entlang_x;  // along a row (x varies) or a column (y varies)
    int quer;        // the row or column
    int lo, hi;      // the north or west end and the south or east end along the axis

    int x(int i) const { return entlang_x ? i : quer; }
    int y(int i) const { return entlang_x ? quer : i; }
    Feld* feld(int i) const { return karte_feld(x(i), y(i)); }
    int zu_lo() const { return entlang_x ? WESTEN : NORDEN; }
    int zu_hi() const { return entlang_x ? OSTEN : SUEDEN; }
};

// The bridge piece of an end (flat or on its ramp) and of the middle fields.
int endstueck(const Spann& s, bool am_lo, bool auf_rampe) {
    const int flach = s.entlang_x ? (am_lo ? 5 : 6) : (am_lo ? 2 : 1);
    return auf_rampe ? flach + 2 : flach;
}
int mittelstueck(const Spann& s) { return s.entlang_x ? 11 : 9; }

// An end on its ramp rising away from the span, or on flat land.
bool ende_frei(const Feld* f, int rampe) {
    if (f == nullptr || f->wegart() != Wegart::keine || f->geb_num() != 0) return false;
    return f->teile_diff() == rampe || (f->teile_diff() == 0 && f->teile_art() != 0);
}

// No building, house or other bridge on the fields one beyond the bridge on every side.
bool rand_frei(const Spann& s) {
    for (int i = s.lo - 1; i <= s.hi + 1; ++i)
        for (int q = s.quer - 1; q <= s.quer + 1; ++q) {
            if (q == s.quer && i >= s.lo && i <= s.hi) continue;
            const Feld* f = karte_feld(s.entlang_x ? i : q, s.entlang_x ? q : i);
            if (f != nullptr && (f->geb_num() != 0 || f->bridge())) return false;
        }
    return true;
}

// Flat, holding nothing, and crossed at most by a straight way at right angles.
bool mitte_frei(const Spann& s) {
    const int quer_stueck = s.entlang_x ? 1 : 2;
    for (int i = s.lo + 1; i < s.hi; ++i) {
        const Feld& f = *s.feld(i);
        if (f.teile_diff() != 0 || f.geb_num() != 0 || (f.wegteil() != 0 && f.wegteil() != quer_stueck)) return false;
    }
    return true;
}

void rand_roden(const Spann& s) {
    for (int i = s.lo - 1; i <= s.hi + 1; ++i)
        for (int q = s.quer - 1; q <= s.quer + 1; ++q) wald_roden(s.entlang_x ? i : q, s.entlang_x ? q : i);
}

void ende_schreiben(const Spann& s, int i, int art, int spieler) {
    const bool am_lo = i == s.lo;
    Feld& f = *s.feld(i);
    const bool auf_rampe = f.teile_diff() != 0;
    const int hinein = am_lo ? s.zu_hi() : s.zu_lo();
    f.bridge_setzen(1);
    f.wort8_setzen(endstueck(s, am_lo, auf_rampe) + 16 * art);
    f.gebaude_setzen(0);
    // On flat land the end carries the ramp piece rising toward the span; on a ramp the straight piece.
    f.wegteil_setzen(auf_rampe ? (s.entlang_x ? 2 : 1) : rampenstueck(rampe_zu(hinein)));
    f.spieler_setzen(spieler);
    f.wegart_setzen(art);
    f.brueckenende_setzen(1);
    verbindungen_setzen(f, art, hinein);
    f.feldchange_setzen(1);
}

}  // namespace

int Wegenetz::bruecke_bauen(int x1, int y1, int x2, int y2, int spieler) {
    int gebaut = 0;
    if (x1 == x2) gebaut = bruecke_bauen_y(x1, y1, x2, y2, spieler);
    if (y1 == y2) gebaut = bruecke_bauen_x(x1, y1, x2, y2, spieler);
    return gebaut;
}

int Wegenetz::bruecke_bauen_y(int x1, int y1, int, int y2, int spieler) { return bruecke(false, x1, y1, y2, spieler); }
int Wegenetz::bruecke_bauen_x(int x1, int y1, int x2, int, int spieler) { return bruecke(true, y1, x1, x2, spieler); }

int Wegenetz::bruecke(bool entlang_x, int quer, int erstes, int zweites, int spieler) {
    const int n = std::abs(erstes - zweites);
    // Only the kinds a bridge can record: the level file refuses any other.
    if (n == 0 || n + 1 > hoechste_felderzahl || bauart < Wegart::schotter || bauart > Wegart::supraleiter) return 0;
    const int art = bauart;
    const Spann s{entlang_x, quer, std::min(erstes, zweites), std::max(erstes, zweites)};
    if (!rand_frei(s) || !ende_frei(s.feld(s.lo), rampe_zu(s.zu_lo())) || !ende_frei(s.feld(s.hi), rampe_zu(s.zu_hi())) || !mitte_frei(s))
        return 0;

    rand_roden(s);
    ende_schreiben(s, s.lo, art, spieler);
    ende_schreiben(s, s.hi, art, spieler);
    for (int i = s.lo + 1; i < s.hi; ++i) {
        Feld& f = *s.feld(i);
        f.bridge_setzen(1);
        f.wort8_setzen(mittelstueck(s) + 16 * art);
        f.gebaude_setzen(0);
        f.feldchange_setzen(1);
    }
    // The way before each end joins it, the first end's pair first; then both ends are linked outward.
    const int weg_von_erstem = erstes == s.lo ? s.zu_lo() : s.zu_hi();
    const int weg_von_zweitem = gegenrichtung(weg_von_erstem);
    for (const auto& [i, weg] : {std::pair{erstes, weg_von_erstem}, std::pair{zweites, weg_von_zweitem}}) {
        bauregeln->weg_anpassen(s.x(i) + schritt_x(weg), s.y(i) + schritt_y(weg));
        bauregeln->weg_anpassen(s.x(i), s.y(i));
    }
    von_feld_verbinden(s.x(erstes), s.y(erstes), weg_von_erstem);
    von_feld_verbinden(s.x(zweites), s.y(zweites), weg_von_zweitem);

    const bool frei = art == Wegart::schotter && spieldaten->spielart == Spielart::editor;
    const int felder = n + 1;
    baukosten_buchen(spieler, frei ? 0 : (felder + 1) * brueckenfaktor * wegsatz(art), felder);
    return 1;
}
