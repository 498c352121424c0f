// Planning the best plot into a whole line: the product and its factory, the factory's site and the
// three rail terminals beside the shop, the raw producer and the factory. Nothing is built here.
#include <algorithm>
#include <array>
#include <cmath>

#include "buildings/gebaeude_liste.h"
#include "rivals/gegner.h"
#include "rivals/gegner_felder.h"
#include "rivals/gegner_planung.h"
#include "state/spieldaten.h"

using namespace gegner_feld;

namespace {

// Rings of radius 0 to 5 around the midpoint are searched for a factory site before giving up.
constexpr int fabrik_ringe = 6;
// Start value of the nearest-point search; any truncated distance below it replaces it.
constexpr double unerreichbar = 50'000.0;

// The entry of Gegner_linie::quellen for the producer group of a raw material; -1 none.
int quellen_eintrag(int gruppe) {
    // Groups 5 and 6 map to entries 0 and 1, while 7 and 8 map crosswise to entries 3 and 2.
    switch (gruppe) {
        case 5: return 0;
        case 6: return 1;
        case 7: return 3;
        case 8: return 2;
        default: return -1;
    }
}

// The factory type that makes the products of a producer group; -1 none.
int fabrik_fuer(int gruppe) {
    switch (gruppe) {
        case 10: return 15;
        case 12: return 17;
        case 13: return 18;
        case 14: return 19;
        case 20: return 37;
        case 21: return 38;
        default: return -1;
    }
}

const Gebaude_typ& typ(int code) { return spieldaten->gebaeudetypen[static_cast<size_t>(code)]; }

// Rounds toward the smaller value: mitte(3, 8) = 3 + 5 / 2 = 5, and mitte(8, 3) is also 5.
int mitte(int p, int q) { return std::min(p, q) + std::abs(p - q) / 2; }

// The index of the point nearest (x, y), distances truncated; the first of equal ones.
int naechster_punkt(const std::array<Punkt, 4>& punkte, int x, int y) {
    int beste = 0;
    int kleinste = static_cast<int>(unerreichbar);
    for (int i = 0; i < 4; ++i) {
        const int d = static_cast<int>(abstand(punkte[static_cast<size_t>(i)], {x, y}));
        // The strict comparison keeps the first of equal distances; after truncation 4.2 and 4.9
        // both count as 4, so the lower index wins.
        if (d < kleinste) {
            kleinste = d;
            beste = i;
        }
    }
    return beste;
}

// The four points five fields off the sides of an object, north, east, south, west.
std::array<Punkt, 4> umgebung(int x, int y, int w, int h) {
    // Example: x 10, y 20, w 4, h 3 gives (12, 15), (15, 21), (12, 25) and (5, 21); the east and
    // west points are both measured from x.
    return {{{x + w / 2, y - 5}, {x + 5, y + h / 2}, {x + w / 2, y + 5}, {x - 5, y + h / 2}}};
}

}  // namespace

double abstand(Punkt a, Punkt b) { return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y)); }

bool ebene_passt(int x0, int y0, int x1, int y1) {
    const Feld* ursprung = karte_feld(x0, y0);
    if (ursprung == nullptr || !auf_der_karte(x1, y1)) return false;
    const int L = ursprung->hoehe();
    // An origin of height 0 fits no level at all.
    if (L == 0) return false;
    // The first field sets both bounds when its height lies between 0 and 14.
    int tiefste = 15, hoechste = -1;
    for (int u = x0; u <= x1; ++u)
        for (int v = y0; v <= y1; ++v) {
            const int h = feld_an(u, v).hoehe();
            tiefste = std::min(tiefste, h);
            hoechste = std::max(hoechste, h);
        }
    // A level t fits when every height in the window lies within one of it.
    auto innerhalb = [&](int t) { return hoechste - t <= 1 && t - tiefste <= 1; };
    // Example: L 2 with heights 1 to 3 passes on level 2; L 1 with a 0 in the window fails, as
    // level 1 is excluded and level 2 lies two above the 0.
    return (L >= 3 && innerhalb(L - 1)) || (innerhalb(L) && !(L == 1 && tiefste == 0)) || innerhalb(L + 1);
}

bool rechtecke_schneiden(const Rechteck& a, const Rechteck& b) {
    // Strict comparisons on half-open bounds: rectangles that only share an edge, such as links 0
    // to rechts 3 and links 3 to rechts 5, do not intersect.
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

Rechteck terminal_rechteck(int tx, int ty, int richtung) {
    // Odd orientations give a rectangle one field wide and three tall from the entrance, even ones
    // three wide and one tall.
    const bool quer = richtung % 2 == 1;
    return {tx, ty, tx + (quer ? 1 : 3), ty + (quer ? 3 : 1)};
}

// Takes the job with the largest positive value, a tie keeping the one nearer the front; when no
// job has a positive value, zug_abgeben is called instead.
void Gegner::besten_auftrag_waehlen() {
    Gegner_linie* bester = nullptr;
    for (Gegner_linie* l = auftraege.erster; l != nullptr; l = l->naechste)
        if (l->wert > 0 && (bester == nullptr || l->wert > bester->wert)) bester = l;
    if (bester == nullptr) {
        zug_abgeben();
        return;
    }
    auftrag = bester;
}

// Chooses the largest positive margin, preis minus stueckkosten, among available products with
// exactly one input that sell in this rival's shop type; the input's producer group must map to a
// quellen entry holding a producer, the product's own group to a factory type. Equal margins keep
// the lower product index.
void Gegner::produkt_waehlen() {
    if (auftrag == nullptr) return zug_abgeben();
    Gegner_linie& a = *auftrag;
    int bestes = -1, eintrag = -1, fabrik = -1;
    int32_t beste_spanne = 0;
    for (int p = 0; p < produkt_anzahl; ++p) {
        const Produkt& pr = spieldaten->produkte[static_cast<size_t>(p)];
        if (pr.verfuegbar != 1 || pr.eingaenge[0] == kein_produkt || pr.eingaenge[1] != kein_produkt) continue;
        if (pr.laden_typ != ladencode || pr.eingaenge[0] >= produkt_anzahl) continue;
        const int c = pr.eingaenge[0];
        const int k = quellen_eintrag(spieldaten->produkte[static_cast<size_t>(c)].hersteller);
        const int f = fabrik_fuer(pr.hersteller);
        if (k < 0 || f < 0) continue;
        const auto& q = a.quellen[static_cast<size_t>(k)];
        // An x below 1 counts as no producer for this entry: the -1 of none, and x 0 as well.
        if (q[0] < 1) continue;
        // The producer must still stand there; a sawmill must also make this wood.
        Gebaude_basis* g = nullptr;
        if (const Feld* feld = karte_feld(q[0], q[1]); feld != nullptr && gebaude_liste != nullptr)
            g = gebaude_liste->bei(feld->geb_num());
        if (g == nullptr || (k == 0 && g->produkt() != c)) continue;
        // beste_spanne starts at 0, so a margin of zero or less is never taken; when no product is
        // left the job is discarded.
        const int32_t spanne = pr.preis - pr.stueckkosten;
        if (spanne > beste_spanne) {
            beste_spanne = spanne;
            bestes = p;
            eintrag = k;
            fabrik = f;
        }
    }
    if (bestes < 0) return auftrag_verwerfen();
    a.ladencode = static_cast<uint8_t>(ladencode);
    a.produkt = static_cast<uint8_t>(bestes);
    a.quelle = static_cast<uint8_t>(eintrag);
    a.fabrikcode = static_cast<uint8_t>(fabrik);
    // plan[0] counts the four sides ladenterminal_planen tries; the working pointers and the step
    // counter are cleared before state 22.
    plan[0] = 0;
    pruef_auftrag = vorgaenger = linie = nullptr;
    schritt = 0;
    zustand = 22;
}

Punkt Gegner::quellfeld() const {
    // An unset quelle of 255 is clamped to entry 3, so the read stays inside the array.
    const auto& q = auftrag->quellen[std::min<size_t>(auftrag->quelle, 3)];
    return {q[0], q[1]};
}

Punkt Gegner::terminalfeld(int i) const {
    return {auftrag->terminal_x[static_cast<size_t>(i)], auftrag->terminal_y[static_cast<size_t>(i)]};
}

// Takes the found entrance as terminal i when it is better by `besser` than the one stored; an empty
// slot takes any. (A slot's -1 is no place and is not measured.)
template <typename Besser>
static void terminal_uebernehmen(Gegner_linie& a, int i, Punkt neu, int richtung, Besser besser) {
    const size_t n = static_cast<size_t>(i);
    // The stored entrance is compared only when one is set.
    if (a.terminal_x[n] != -1 && !besser(neu, Punkt{a.terminal_x[n], a.terminal_y[n]})) return;
    a.terminal_x[n] = neu.x;
    a.terminal_y[n] = neu.y;
    a.terminal_richtung[n] = static_cast<uint8_t>(richtung);
}

// One side per call: side t = plan[0] of the shop with orientation (t + 1) % 4, so side 3 gets
// orientation 0, keeping the entrance nearest the raw producer. After the fourth call the job is
// discarded when no side fitted, otherwise state 24 follows.
void Gegner::ladenterminal_planen() {
    if (auftrag == nullptr) return zug_abgeben();
    Gegner_linie& a = *auftrag;
    const int t = std::clamp(plan[0], 0, 3);
    const int r = (t + 1) % 4;
    const int S = ladengroesse();
    const Punkt ziel = quellfeld();
    int ex = -1, ey = -1;
    if (bauplatz_einpassen(a.laden_x, a.laden_y, S, S, t, r, ex, ey, ziel.x, ziel.y) == 1)
        terminal_uebernehmen(a, 0, {ex, ey}, r, [&](Punkt n, Punkt alt) { return abstand(n, ziel) < abstand(alt, ziel); });
    if (++plan[0] < 4) return;
    if (a.terminal_x[0] == -1) return auftrag_verwerfen();
    pruef_auftrag = vorgaenger = linie = nullptr;
    zustand = 24;
}

// Searches square rings around the midpoint of terminal 0 and the raw producer for a factory
// origin whose site, widened by one field each side, is level, free of belegt fields and clear of
// the terminal's and shop's exclusion rectangles; the first fit ends the search. It then aims the
// next step's terminal tries at the producer side nearest the factory.
void Gegner::fabrik_planen() {
    if (auftrag == nullptr || auftrag->fabrikcode >= gebaude_typ_anzahl) return zug_abgeben();
    Gegner_linie& a = *auftrag;
    const Punkt q = quellfeld();
    const Punkt t0 = terminalfeld(0);
    const int w = typ(a.fabrikcode).breite;
    const int h = typ(a.fabrikcode).hoehe;
    const int mx = mitte(t0.x, q.x);
    const int my = mitte(t0.y, q.y);
    const int r0 = a.terminal_richtung[0];
    const int e1 = r0 % 2 == 1 ? 1 : 3;
    const int e2 = r0 % 2 == 1 ? 3 : 1;
    // Two fields of margin round the entrance plus the terminal's extent: orientation 1 gives e1 1
    // and e2 3, so {tx - 2, ty - 2, tx + 3, ty + 5}.
    const Rechteck terminal{t0.x - 2, t0.y - 2, t0.x + 2 + e1, t0.y + 2 + e2};
    const Rechteck laden{a.laden_x - 2, a.laden_y - 2, a.laden_x + 3, a.laden_y + 3};
    auto passt = [&](int x, int y) {
        if (!ebene_passt(x - 1, y - 1, x + w, y + h)) return false;
        if (irgendwo(x - 1, y - 1, w + 2, h + 2, belegt)) return false;
        // The footprint is tested at every origin of the widened window, so the factory shifted
        // one field in any direction must clear both rectangles as well.
        for (int u = x - 1; u <= x + w; ++u)
            for (int v = y - 1; v <= y + h; ++v) {
                const Rechteck f{u, v, u + w - 1, v + h - 1};
                if (rechtecke_schneiden(f, terminal) || rechtecke_schneiden(f, laden)) return false;
            }
        return true;
    };
    auto versuchen = [&](int x, int y) {
        if (!passt(x, y)) return false;
        a.fabrik_x = x;
        a.fabrik_y = y;
        return true;
    };
    bool gefunden = false;
    // Ring r tries the row above, the row below, then the left and right columns with y from my -
    // r - 1 to my + r - 1; ring 0 tries (mx, my) on the rows and (mx, my - 1) and (mx, my) on the
    // columns.
    for (int r = 0; r < fabrik_ringe && !gefunden; ++r) {
        for (int x = mx - r; x <= mx + r && !gefunden; ++x) gefunden = versuchen(x, my - r);
        for (int x = mx - r; x <= mx + r && !gefunden; ++x) gefunden = versuchen(x, my + r);
        for (int y = my - r - 1; y <= my + r - 1 && !gefunden; ++y) gefunden = versuchen(mx - r, y);
        for (int y = my - r - 1; y <= my + r - 1 && !gefunden; ++y) gefunden = versuchen(mx + r, y);
    }
    if (!gefunden) return zug_abgeben();
    // Entries 0 to 3 of quellen belong to producer types 10 to 13.
    const Gebaude_typ& qt = typ(10 + a.quelle);
    const int k = naechster_punkt(umgebung(q.x, q.y, qt.breite, qt.hoehe), a.fabrik_x, a.fabrik_y);
    // k is the producer side nearest the factory; with plan[1] at k the first try is side k + 1,
    // and after four tries plan[1] is back at plan[0], which ends the caller's round.
    plan[0] = plan[1] = k;
    plan[2] = plan[3] = (k + 1) % 4;
    zustand = 23;
}

// One try of a terminal beside an object: the side after plan[1], the orientation plan[2] turned away
// from the object when it faces it. Returns whether a place was found.
bool Gegner::terminal_versuch(int i, Punkt ursprung, int w, int h, Punkt ziel) {
    Gegner_linie& a = *auftrag;
    const int s = (plan[1] + 1) % 4;
    int o = plan[2] % 4;
    // A terminal facing the object is turned round: side 1 with orientation 3 becomes orientation
    // 1.
    if (o == (s + 2) % 4) o = (o + 2) % 4;
    int ex = -1, ey = -1;
    const bool gefunden = bauplatz_einpassen(ursprung.x, ursprung.y, w, h, s, o, ex, ey, ziel.x, ziel.y) == 1;
    if (gefunden) {
        const Punkt t0 = terminalfeld(0);
        const Punkt t1 = terminalfeld(1);
        if (i == 1) {
            terminal_uebernehmen(a, 1, {ex, ey}, o, [&](Punkt n, Punkt alt) { return abstand(n, t0) < abstand(alt, t0); });
        } else {
            terminal_uebernehmen(a, 2, {ex, ey}, o, [&](Punkt n, Punkt alt) {
                return abstand(n, t0) + abstand(n, t1) < abstand(alt, t0) + abstand(alt, t1);
            });
        }
    }
    // Advances whether or not a place fitted, so the callers' round of four always ends.
    plan[1] = (plan[1] + 1) % 4;
    return gefunden;
}

// Places terminal 1 beside the raw producer, one side per call, keeping the entrance nearest
// terminal 0. After the round it points the next step at the factory: k is the factory side
// nearest the midpoint of terminals 0 and 1.
void Gegner::fabrikterminal_planen() {
    if (auftrag == nullptr || auftrag->quelle > 3 || auftrag->fabrikcode >= gebaude_typ_anzahl) return zug_abgeben();
    Gegner_linie& a = *auftrag;
    const Gebaude_typ& qt = typ(10 + a.quelle);
    const bool gefunden = terminal_versuch(1, quellfeld(), qt.breite, qt.hoehe, terminalfeld(0));
    if (plan[1] != plan[0]) return;
    if (a.terminal_x[1] == -1) return zug_abgeben();
    const Punkt t0 = terminalfeld(0);
    const Punkt t1 = terminalfeld(1);
    const Gebaude_typ& ft = typ(a.fabrikcode);
    const int k = naechster_punkt(umgebung(a.fabrik_x, a.fabrik_y, ft.breite, ft.hoehe), mitte(t0.x, t1.x), mitte(t0.y, t1.y));
    // (k + 3) % 4 makes the first side tried k itself: k 2 tries sides 2, 3, 0, 1.
    plan[0] = plan[1] = (k + 3) % 4;
    // gefunden holds only the fourth try's result; when that try failed, terminal 1's orientation
    // seeds the factory round.
    plan[2] = plan[3] = gefunden ? (k + 1) % 4 : a.terminal_richtung[1];
    zustand = 25;
}

// Places terminal 2 beside the factory, one side per call, keeping the entrance with the smallest
// summed distance to terminals 0 and 1; after the round, zug_abgeben is called without a terminal
// 2, otherwise state 30 follows.
void Gegner::quellterminal_planen() {
    if (auftrag == nullptr || auftrag->fabrikcode >= gebaude_typ_anzahl) return zug_abgeben();
    Gegner_linie& a = *auftrag;
    const Gebaude_typ& ft = typ(a.fabrikcode);
    const Punkt t0 = terminalfeld(0);
    const Punkt t1 = terminalfeld(1);
    terminal_versuch(2, {a.fabrik_x, a.fabrik_y}, ft.breite, ft.hoehe, {mitte(t0.x, t1.x), mitte(t0.y, t1.y)});
    if (plan[1] != plan[0]) return;
    if (a.terminal_x[2] == -1) return zug_abgeben();
    pruef_auftrag = vorgaenger = linie = nullptr;
    zustand = 30;
}
