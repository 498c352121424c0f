// The four layers: one straight stretch of road or rail checked, laid, shaped, joined with the ways
// around it and carried across the rail platforms it passes. One procedure serves all four; the axis
// and the way family decide where they differ.
#include <algorithm>
#include <array>
#include <utility>

#include "land/karte.h"
#include "land/landschaft.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "land/wegregeln.h"
#include "sites/bauregeln.h"
#include "state/statistik.h"

namespace {

constexpr int letzte_koordinate = 254;

struct Strecke {
    bool schiene;
    bool entlang_x;  // a row (x varies) or a column (y varies)
    int quer;        // the row of a stretch along x, the column of one along y
    int lo, hi;      // first and last field along the axis
    bool steigend;   // passed from lo to hi
    int art;         // the kind being laid
    int spieler;     // owner and payer of rail; road is laid for the player

    int x(int i) const { return entlang_x ? i : quer; }
    int y(int i) const { return entlang_x ? quer : i; }
    Feld& feld(int i) const { return feld_an(x(i), y(i)); }
    int zu_lo() const { return entlang_x ? WESTEN : NORDEN; }
    int zu_hi() const { return entlang_x ? OSTEN : SUEDEN; }
    std::array<int, 2> seiten() const { return entlang_x ? std::array{NORDEN, SUEDEN} : std::array{WESTEN, OSTEN}; }
    int laengs() const { return entlang_x ? 2 : 1; }      // the straight piece along the stretch
    int quer_stueck() const { return entlang_x ? 1 : 2; }  // the straight piece across it
    // The level crossing the new way makes with the other family's straight piece across it.
    int kreuzung() const { return entlang_x != schiene ? 17 : 16; }
    // The platform code of a rail terminal whose track rows run along the axis.
    int bahnsteig() const { return entlang_x ? 5 : 4; }
    bool hang_erlaubt(int hang) const { return hang == 0 || hang == rampe_zu(zu_lo()) || hang == rampe_zu(zu_hi()); }
    int zahler() const { return schiene ? spieler : 0; }
    bool traegt_eigene(const Feld& f) const { return schiene ? traegt_schiene(f) : traegt_strasse(f); }
    bool traegt_andere(const Feld& f) const { return schiene ? traegt_strasse(f) : traegt_schiene(f); }
    // Rail of another kind counts as no rail: plain rail never joins monorail or superconductor rail,
    // and those two join only their own kind.
    bool art_passt(int nachbar_art) const {
        return art == Wegart::schiene ? nachbar_art != Wegart::monorail && nachbar_art != Wegart::supraleiter : nachbar_art == art;
    }
};

int code(int x, int y) { return bauregeln->feld_gebaude_typ(x, y); }

// A building under the stretch: a truck terminal at an end must open toward the stretch (a one-field
// stretch is tested as the last end); elsewhere, and for rail everywhere, only a platform row along the
// axis may be passed.
bool gebaeude_erlaubt(const Strecke& s, int i, int c) {
    if (s.schiene || (i != s.lo && i != s.hi)) return c == s.bahnsteig();
    const int offen = i == s.hi ? s.zu_lo() : s.zu_hi();
    return c >= 4 || c == slot_von(offen);
}

bool art_erlaubt(const Strecke& s, int art) {
    if (!s.schiene || s.art == Wegart::schiene) return art != Wegart::monorail && art != Wegart::supraleiter;
    return art == Wegart::keine || art == s.art;
}

// Every field is tested and cleared of forest, whatever the verdict; notes a platform row it passes.
bool pruefen(const Strecke& s, bool& bahnsteig) {
    bool frei = true;
    for (int i = s.lo; i <= s.hi; ++i) {
        const Feld& f = s.feld(i);
        const int c = code(s.x(i), s.y(i));
        if (f.geb_num() != 0 && !gebaeude_erlaubt(s, i, c)) frei = false;
        if (!s.hang_erlaubt(landschaft->neigung(s.x(i), s.y(i)))) frei = false;
        if (!art_erlaubt(s, f.wegart())) frei = false;
        if (f.teile_art() == 0 && !f.brueckenende()) frei = false;
        // The other family is crossed only where it runs straight across.
        if (s.traegt_andere(f) && f.wegteil() != s.quer_stueck() && f.wegteil() != s.kreuzung()) frei = false;
        if (s.schiene && f.wegart() >= Wegart::schiene && f.wegteil() != 0 && f.spieler() != s.spieler) frei = false;
        if (c == s.bahnsteig()) bahnsteig = true;
        wald_roden(s.x(i), s.y(i));
    }
    return frei;
}

void legen(const Strecke& s) {
    for (int i = s.lo; i <= s.hi; ++i) {
        Feld& f = s.feld(i);
        const bool eigene = s.traegt_eigene(f), andere = s.traegt_andere(f);
        if (andere && (f.wegteil() == s.quer_stueck() || f.wegteil() == s.kreuzung())) {
            f.wegteil_setzen(s.kreuzung());
            if (s.schiene) f.spieler_setzen(s.spieler);
        } else if (!eigene && !andere) {
            f.wegteil_setzen(s.laengs());
            if (s.schiene) {
                f.wegart_setzen(f.bridge() && f.bridgeteil() < 9 ? Wegart::keine : s.art);
                f.spieler_setzen(s.spieler);
            }
            baukosten_buchen(s.zahler(), legepreis(s.art), 1);
        }
        // Road takes the kind laid, city streets and crossings included; existing rail keeps its own.
        if (!s.schiene && f.wegart() != Wegart::stadtstrasse) f.wegart_setzen(s.art);
        f.feldchange_setzen(1);
    }
}

void teil_setzen(const Strecke& s, int x, int y) {
    if (s.schiene)
        bauregeln->schienenteil_setzen(x, y);
    else
        bauregeln->strassenteil_setzen(x, y);
}

const Feld* nachbar(int x, int y, int d) { return karte_feld(x + schritt_x(d), y + schritt_y(d)); }

// A rail neighbour's piece in the rail column, or 0 when it counts as having no rail: a kind that does
// not fit, and for the end rules a tunnel mouth turned away from the field.
int schienenseite(const Strecke& s, const Feld& n, int d, bool am_ende) {
    if (!traegt_schiene(n) || !s.art_passt(n.wegart()) || (am_ende && !portal_passt(n, d))) return 0;
    return schienenstueck(n.wegteil());
}

// The end rule: the side neighbour's way of the family connects toward the field.
bool verbindet(const Strecke& s, const Feld& n, int d) {
    const int teil = s.schiene ? schienenseite(s, n, d, true) : traegt_strasse(n) ? n.wegteil() : 0;
    return (stueckmaske(teil) & gegenrichtung(d)) != 0;
}

// The straight piece across the stretch, met by the new way.
void quer_formen(const Strecke& s, int i) {
    Feld& f = s.feld(i);
    const int x = s.x(i), y = s.y(i);
    if (i == s.lo || i == s.hi) {
        const int hin = i == s.lo ? s.zu_hi() : s.zu_lo();
        if (!s.schiene && f.geb_num() != 0) {
            f.wegart_setzen(Wegart::stadtstrasse);
            f.richtung_setzen(hin);
            return;
        }
        teil_setzen(s, x, y);
        // The way turns into the sides whose neighbours connect; a side off the map keeps the shape.
        int seiten = 0;
        for (int d : s.seiten()) {
            const Feld* n = nachbar(x, y, d);
            if (n == nullptr) return;
            if (verbindet(s, *n, d)) seiten |= d;
        }
        if (seiten != 0) f.wegteil_setzen(stueck_aus(hin | seiten));
        return;
    }
    teil_setzen(s, x, y);
    // A straight way running alongside takes that side off; along x the side passed first is tested
    // first, and the later test decides.
    std::array<int, 2> seiten = s.seiten();
    if (s.entlang_x && !s.steigend) std::swap(seiten[0], seiten[1]);
    for (int d : seiten) {
        const Feld* n = nachbar(x, y, d);
        const int teil = n == nullptr ? 0 : s.schiene ? schienenseite(s, *n, d, false) : n->wegteil();
        if (teil == s.laengs()) f.wegteil_setzen(stueck_aus(15 & ~d));
    }
}

void formen(const Strecke& s) {
    for (int i = s.lo; i <= s.hi; ++i) {
        Feld& f = s.feld(i);
        const int x = s.x(i), y = s.y(i);
        const int teil = f.wegteil();
        if (teil == s.quer_stueck()) {
            quer_formen(s, i);
        } else if (teil >= 1 && teil <= 11) {
            // Curves and T-pieces gain the directions the new way needs.
            const int braucht = (i > s.lo ? s.zu_lo() : 0) | (i < s.hi ? s.zu_hi() : 0);
            const int maske = stueckmaske(teil);
            if ((maske | braucht) != maske) f.wegteil_setzen(stueck_aus(maske | braucht));
        } else if (!bahnuebergang(teil)) {
            teil_setzen(s, x, y);
        }
        const int form = s.schiene ? wegenetz->schienenform(x, y) : wegenetz->strassenform(x, y);
        if (form > 10) f.wegteil_setzen(form + 1);
    }
}

void verlegen(bool schiene, bool entlang_x, int von, int bis, int quer, int spieler) {
    for (int k : {von, bis, quer})
        if (k < 0 || k > letzte_koordinate) return;
    const int art = wegenetz->bauart;
    // A layer lays its own family only.
    if (schiene ? !schienenart(art) : art != Wegart::schotter && art != Wegart::asphalt) return;
    const Strecke s{schiene, entlang_x, quer, std::min(von, bis), std::max(von, bis), von < bis, art, spieler};
    bool bahnsteig = false;
    if (!pruefen(s, bahnsteig)) return;
    legen(s);
    formen(s);
    for (int i = s.lo - 1; i <= s.hi + 1; ++i)
        for (int q = quer - 1; q <= quer + 1; ++q) bauregeln->weg_anpassen(entlang_x ? i : q, entlang_x ? q : i);
    if (!bahnsteig) return;
    for (int i = s.lo; i <= s.hi; ++i)
        if (code(s.x(i), s.y(i)) == s.bahnsteig()) wegenetz->nach_bau(s.x(i), s.y(i), s.zahler());
}

}  // namespace

void Wegenetz::strasse_legen_x(int x_von, int x_bis, int y) { verlegen(false, true, x_von, x_bis, y, 0); }
void Wegenetz::strasse_legen_y(int y_von, int y_bis, int x) { verlegen(false, false, y_von, y_bis, x, 0); }
void Wegenetz::schiene_legen_x(int x_von, int x_bis, int y, int spieler) { verlegen(true, true, x_von, x_bis, y, spieler); }
void Wegenetz::schiene_legen_y(int y_von, int y_bis, int x, int spieler) { verlegen(true, false, y_von, y_bis, x, spieler); }
