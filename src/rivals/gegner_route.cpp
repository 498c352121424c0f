// The rival's two rail routes between the line's terminals: the set-up of the ends (a short join by
// breadth-first search where it works) and the walker that lays one field per slice, backs out of
// dead ends, gives up past its limits, tears a failed attempt down field by field and tries once more
// from the other end.
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "land/karte.h"
#include "land/wegenetz.h"
#include "rivals/gegner_route_intern.h"

using namespace gegner_route;

namespace {

// State numbers set here: after route 0 is prepared, when route 1 has no usable ends, and after
// route 1's short join.
constexpr int32_t zustand_route1_vorbereiten = 170;
constexpr int32_t zustand_route1_suchen = 190;
constexpr int32_t zustand_verbinden = 220;

// Start value of the pair search; any pair holding a moved end lies above it, so p.a stays -1 when
// every pair does.
constexpr int schranke = 4000;  // no pair of ends lies this far apart
// Ends within 6 Manhattan fields are first joined by breadth-first search, accepted at 10 path
// fields or fewer; the walker's length check applies only past 20 laid fields.
constexpr int kurze_verbindung = 6;
constexpr int32_t laengster_kurzer_weg = 10;
constexpr int laengen_freibetrag = 20;

struct Ende {
    int x = 0, y = 0;  // the platform end
    int r = 0;         // the outward direction 0..3
    int aussen_x() const { return x + dx[static_cast<size_t>(r)]; }
    int aussen_y() const { return y + dy[static_cast<size_t>(r)]; }
};

// The two ends of a terminal with origin (x, y) and orientation o.
std::array<Ende, 2> enden(int x, int y, int o) {
    switch (o) {
    case 0: return {{{x, y, 3}, {x + 3, y, 1}}};
    case 1: return {{{x + 1, y, 0}, {x + 1, y + 3, 2}}};
    case 2: return {{{x, y + 1, 3}, {x + 3, y + 1, 1}}};
    default: return {{{x, y, 0}, {x, y + 3, 2}}};
    }
}
bool entlang_x(int o) { return o == 0 || o == 2; }

int manhattan(int ax, int ay, int bx, int by) { return std::abs(ax - bx) + std::abs(ay - by); }

struct Paar {
    int a = -1, b = -1;
    int abstand = schranke;
};
// The strict comparison keeps the first pair found among equal distances, a's first end before its
// second.
Paar naechstes_paar(const std::array<Ende, 2>& a, const std::array<Ende, 2>& b) {
    Paar p;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const Ende& ea = a[static_cast<size_t>(i)];
            const Ende& eb = b[static_cast<size_t>(j)];
            if (const int d = manhattan(ea.x, ea.y, eb.x, eb.y); d < p.abstand) p = {i, j, d};
        }
    return p;
}

// An end is usable only with flat land on the map beyond it.
void unbrauchbare_verschieben(std::array<Ende, 2>& e, int weg) {
    // A moved end sits at (weg, weg); 5000 for a and 15000 for b put every pair with a moved end
    // above schranke, two moved ends lying 20000 apart.
    for (Ende& ende : e) {
        const Feld* f = karte_feld(ende.aussen_x(), ende.aussen_y());
        if (f == nullptr || f->teile_diff() != 0) ende.x = ende.y = weg;
    }
}

// ---- one slice ----

bool auf(const Gegner& g, int x, int y) { return g.such_x == x && g.such_y == y; }
// The start-to-target Manhattan distance caps the back-outs and, doubled, the route's length.
int grundabstand(const Gegner& g) { return manhattan(g.start_x, g.start_y, g.ziel_x, g.ziel_y); }

// Ramps are left only along them, bridge ends only off the bridge; nothing leads off the map.
bool erlaubt(const Gegner& g, int r) {
    if (!auf_der_karte(g.such_x + dx[static_cast<size_t>(r)], g.such_y + dy[static_cast<size_t>(r)])) return false;
    const Feld& f = feld_an(g.such_x, g.such_y);
    const int hang = f.teile_diff();
    // On a ramp only directions along its slope pass: shapes 1 and 3 along y, 2 and 4 along x.
    if (hang >= 1 && hang <= 4) return laengs_y(r) == (hang == 1 || hang == 3);
    // On a bridge end its part allows exactly one direction; any other part allows none.
    if (f.brueckenende() && f.bridge()) {
        switch (f.bridgeteil()) {
        case 1: case 3: return r == 2;
        case 2: case 4: return r == 0;
        case 5: case 7: return r == 3;
        case 6: case 8: return r == 1;
        default: return false;
        }
    }
    return true;
}

// Takes the lowest distance below gesperrt, the lower direction on ties; -1 when all four are
// blocked.
int naechste(const Scheibe& s) {
    int beste = -1;
    double kleinster = gesperrt;
    for (int r = 0; r < 4; ++r)
        if (s.abstand[static_cast<size_t>(r)] < kleinster) {
            beste = r;
            kleinster = s.abstand[static_cast<size_t>(r)];
        }
    return beste;
}

void sperren(Scheibe& s, int r) {
    s.versucht[static_cast<size_t>(r)] = 1;
    s.abstand[static_cast<size_t>(r)] = gesperrt;
}

// The direction to try next from the walker's field; -1 for a dead end. `neu` starts the choice
// afresh, otherwise it picks again after `r` was refused.
int richtung_waehlen(const Gegner& g, Scheibe& s, bool neu, int r) {
    const int x = g.such_x, y = g.such_y, zuletzt = g.letzte_richtung;
    if (neu) {
        const int ax = std::abs(g.ziel_x - x), ay = std::abs(g.ziel_y - y);
        // The larger axis gap picks the direction, 1 toward larger x or 2 toward larger y; equal
        // gaps keep the last direction, which is -1 at the start.
        r = ax > ay ? (g.ziel_x > x ? 1 : 3) : ay > ax ? (g.ziel_y > y ? 2 : 0) : zuletzt;
        if (r >= 0 && !erlaubt(g, r)) r = -1;
        for (int i = 0; i < 4; ++i) {
            const double ddx = x + dx[static_cast<size_t>(i)] - g.ziel_x, ddy = y + dy[static_cast<size_t>(i)] - g.ziel_y;
            // Each neighbour's straight-line distance to the target; disallowed neighbours are
            // marked tried and blocked.
            s.abstand[static_cast<size_t>(i)] = std::sqrt(ddx * ddx + ddy * ddy);
            if (!erlaubt(g, i)) sperren(s, i);
        }
        // Going on straight is replaced by the neighbour nearest the target unless a detour is
        // running.
        if (r == zuletzt && !s.umweg) r = naechste(s);
        // The way back is blocked when no valid direction came out, when the way back came out, or
        // during a detour; a detour also blocks every direction already tried at this field.
        if (r < 0 || r == umkehr(zuletzt) || s.umweg) {
            if (zuletzt >= 0) s.abstand[static_cast<size_t>(umkehr(zuletzt))] = gesperrt;
            if (s.umweg)
                for (int i = 0; i < 4; ++i)
                    if (s.versucht[static_cast<size_t>(i)]) s.abstand[static_cast<size_t>(i)] = gesperrt;
        }
    }
    // Every pass rules out one direction or drops the suggestion, so four directions end it.
    for (int durchgang = 0; durchgang < 16; ++durchgang) {
        for (int i = 0; i < 4; ++i)
            if (!erlaubt(g, i)) sperren(s, i);
        if (r >= 0 && !erlaubt(g, r)) r = -1;
        if (s.vorschlag >= 0) {
            const auto v = static_cast<size_t>(s.vorschlag);
            // Dropping the suggestion's distance to 0 keeps it first for naechste in later picks.
            if (s.abstand[v] < gesperrt) s.abstand[v] = 0;
            // A suggestion pointing back the way the walker came ends the choice as a dead end.
            if (s.vorschlag == umkehr(zuletzt)) {
                s.vorschlag = -1;
                return -1;
            }
            if (s.versucht[v]) {
                s.vorschlag = -1;
                continue;
            }
            r = s.vorschlag;
        } else if (r < 0 || r == umkehr(zuletzt) || r == s.umweg_richtung || s.abstand[static_cast<size_t>(r)] >= gesperrt) {
            r = naechste(s);
        }
        s.vorschlag = -1;
        if (r < 0) return -1;
        s.versucht[static_cast<size_t>(r)] = 1;
        // A length mark on the neighbour is a recorded dead end: the direction is blocked, a
        // detour starts and the next pass picks again.
        if (feld_an(x + dx[static_cast<size_t>(r)], y + dy[static_cast<size_t>(r)]).laenge() > 0) {
            s.abstand[static_cast<size_t>(r)] = gesperrt;
            s.umweg = true;
            s.umweg_richtung = r;
            continue;
        }
        return r;
    }
    return -1;
}

// Puts back the start field's way part saved when the slice began and marks the field changed.
void ursprung_wiederherstellen(const Gegner& g, const Scheibe& s) {
    Feld& f = feld_an(g.start_x, g.start_y);
    f.wegteil_setzen(s.ursprung_teil);
    f.feldchange_setzen(1);
    sichtbar_neu(g.start_x, g.start_y);
}

// Backs out of a dead end; false when the backtrack limit is passed and the attempt fails.
bool sackgasse(Gegner& g, Scheibe& s) {
    // Each back-out shortens the route by one and counts toward the limit of grundabstand
    // back-outs.
    --g.streckenlaenge;
    ++g.rueckschritte;
    Knotenstapel& stapel = g.strecke[static_cast<size_t>(s.route)];
    // On the start field nothing lies on the stack to return to, so only the start field is
    // restored.
    if (auf(g, g.start_x, g.start_y)) {
        ursprung_wiederherstellen(g, s);
    } else {
        // The abandoned field is marked and recorded as a dead end so later slices avoid it, and
        // its rail is taken up.
        feld_an(g.such_x, g.such_y).laenge_setzen(1);
        g.sackgassen.legen(g.such_x, g.such_y, 0);
        eigene_schiene_entfernen(g, g.such_x, g.such_y);
        s.versucht = {};
        int r = 0;
        // The walker returns to the field below with the directions it had tried there; the
        // direction it left by becomes the detour's refused one.
        if (stapel.nehmen(g.such_x, g.such_y, r, &s.versucht) == 0) return false;
        s.umweg_richtung = r;
        int qx = 0, qy = 0, qr = 0;
        const bool darunter = stapel.oben(qx, qy, qr) != 0;
        // The field under that one gives the direction the walker arrived by.
        if (darunter) g.letzte_richtung = qr;
        const Feld& w = feld_an(g.such_x, g.such_y);
        if (auf(g, g.start_x, g.start_y)) {
            ursprung_wiederherstellen(g, s);
        } else if (darunter && manhattan(qx, qy, g.such_x, g.such_y) == 1 && !(w.bridge() && w.brueckenende())) {
            // The piece is laid again from the field before so that it ends here.
            eigene_schiene_entfernen(g, g.such_x, g.such_y);
            schiene_legen(g, qx, qy, g.such_x, g.such_y);
        }
    }
    s.umweg = true;
    // Example: with grundabstand 12 the thirteenth back-out fails the attempt and takes up the
    // rail under the walker.
    if (g.rueckschritte <= grundabstand(g)) return true;
    if (!auf(g, g.start_x, g.start_y)) eigene_schiene_entfernen(g, g.such_x, g.such_y);
    return false;
}

// Pops one field of the stack and removes its rail; false when the stack was empty.
bool stapelfeld_abbauen(Gegner& g, Knotenstapel& stapel) {
    int x = 0, y = 0, r = 0;
    if (stapel.nehmen(x, y, r) == 0) return false;
    eigene_schiene_entfernen(g, x, y);
    return true;
}

// One teardown step per slice. At versuch 1 it pops the stack toward the start one field per
// slice, then swaps start and target and resets the walker for a second attempt from the other
// end. From versuch 2 on it takes up the rails at walker and target and one stacked field, route
// 1's stack before route 0's, and sets the failure state when nothing was popped or nothing
// remains.
void abbauen(Gegner& g, int route) {
    melden("abbau", g.versuch, route);
    // The marker sends the following slices of route_suchen here until the swap resets the length.
    g.streckenlaenge = Gegner::streckenlaenge_abbau;
    Knotenstapel& stapel = g.strecke[static_cast<size_t>(route)];
    if (g.versuch == 1) {
        if (!auf(g, g.start_x, g.start_y)) eigene_schiene_entfernen(g, g.such_x, g.such_y);
        int x = 0, y = 0, r = 0;
        if (stapel.oben(x, y, r) && (x != g.start_x || y != g.start_y)) {
            stapel.nehmen(g.such_x, g.such_y, r);
            eigene_schiene_entfernen(g, g.such_x, g.such_y);
        }
        // While a field other than the start is still on top, the next slice goes on tearing down.
        if (stapel.oben(x, y, r) && (x != g.start_x || y != g.start_y)) return;
        stapel.leeren();
        std::swap(g.start_x, g.ziel_x);
        std::swap(g.start_y, g.ziel_y);
        g.such_x = g.start_x;
        g.such_y = g.start_y;
        g.streckenlaenge = g.rueckschritte = 0;
        g.letzte_richtung = -1;
        g.sackgassen.leeren();
        return;
    }
    if (feld_an(g.such_x, g.such_y).wegteil() != 0) eigene_schiene_entfernen(g, g.such_x, g.such_y);
    if (const Feld* z = karte_feld(g.ziel_x, g.ziel_y); z != nullptr && z->wegteil() != 0)
        eigene_schiene_entfernen(g, g.ziel_x, g.ziel_y);
    const bool abgebaut = stapelfeld_abbauen(g, stapel) || (route == 1 && stapelfeld_abbauen(g, g.strecke[0]));
    const bool rest = !stapel.ist_leer() || (route == 1 && !g.strecke[0].ist_leer());
    if (!abgebaut || !rest) g.zustand = Gegner::zustand_fehlschlag;
}

int ziel_gebaeude(const Gegner& g, int route) {
    if (g.auftrag == nullptr) return 0;
    // Route 0 heads for terminal 2 on the first attempt and terminal 0 after the swap; route 1 for
    // terminal 1, then 2, matching the ends route_vorbereiten picks.
    static constexpr int terminal[2][2] = {{2, 0}, {1, 2}};
    const auto i = static_cast<size_t>(terminal[route][g.versuch == 0 ? 0 : 1]);
    const Feld* f = karte_feld(g.auftrag->terminal_x[i], g.auftrag->terminal_y[i]);
    return f == nullptr ? 0 : f->geb_num();
}

// Lays one field onto the field ahead; false when the layer left it without the rival's rail.
bool ein_feld_legen(Gegner& g, Scheibe& s, int r) {
    const int nx = g.such_x + dx[static_cast<size_t>(r)], ny = g.such_y + dy[static_cast<size_t>(r)];
    wegenetz->bauart_waehlen(g.generation);
    schiene_legen(g, g.such_x, g.such_y, nx, ny);
    // When no rival rail lies on the field ahead, the walker stays put and the caller refuses the
    // direction.
    if (!eigene_schiene(g, nx, ny)) return false;
    sichtbar_neu(g.such_x, g.such_y);
    g.letzte_richtung = r;
    // A platform field of the target terminal does not count.
    if (feld_an(nx, ny).geb_num() == 0) ++g.streckenlaenge;
    // The field left is pushed with its tried directions before the walker moves, so a back-out
    // returns to it with them.
    g.strecke[static_cast<size_t>(s.route)].legen(g.such_x, g.such_y, r, s.versucht);
    g.such_x = nx;
    g.such_y = ny;
    // Laying a field ends any running detour.
    s.umweg = false;
    return true;
}

}  // namespace

// One slice of the walker: it picks directions, backs out of dead ends and refuses fields until it
// lays one field, jumps a bridge or fails, so it lays at most one field per call; a failed attempt
// raises versuch and starts the teardown.
void Gegner::route_suchen(int x, int y, int zx, int zy, int route) {
    route = route == 0 ? 0 : 1;
    const Bauart_merken merken;
    such_x = x;
    such_y = y;
    ziel_x = zx;
    ziel_y = zy;
    // The teardown marker turns the slice into one step of abbauen.
    if (streckenlaenge == streckenlaenge_abbau) {
        abbauen(*this, route);
        ansicht_auffrischen();
        return;
    }
    wegenetz->bauart_waehlen(generation);
    Scheibe s;
    s.route = route;
    s.ziel_gebaeude = ziel_gebaeude(*this, route);
    if (const Feld* u = karte_feld(start_x, start_y)) s.ursprung_teil = u->wegteil();
    // The length bits of every field are cleared, then each recorded dead end gets length 1, which
    // richtung_waehlen reads to avoid it.
    static const Feld laenge = [] {
        Feld f;
        f.laenge_setzen(127);
        return f;
    }();
    bits_loeschen(spieldaten->felder, laenge);
    for (const Gegner_knoten* k = sackgassen.kopf; k != nullptr; k = k->naechster)
        if (Feld* f = karte_feld(k->x, k->y)) f->laenge_setzen(1);
    const int d = grundabstand(*this);
    bool neu = true, gescheitert = false;
    int r = -1;
    // Each pass lays, refuses one direction or backs out once; the backtrack limit bounds the backing
    // out and four refusals end a choice, so the loop ends well inside this bound.
    for (int durchgang = 0; durchgang < 8 * (d + 2) + 64; ++durchgang) {
        r = richtung_waehlen(*this, s, neu, r);
        neu = false;
        if (r < 0) {
            melden("sackgasse", letzte_richtung, rueckschritte + 1);
            if (!sackgasse(*this, s)) {
                gescheitert = true;
                break;
            }
            neu = true;
            continue;
        }
        const int vorher_x = such_x, vorher_y = such_y;
        const Voraus v = feld_voraus(*this, s, r);
        if (v == Voraus::bruecke) {
            melden("bruecke", r, manhattan(vorher_x, vorher_y, such_x, such_y));
            break;
        }
        if (v == Voraus::legen && ein_feld_legen(*this, s, r)) {
            melden("gelegt", r, 0);
            if (auf(*this, ziel_x, ziel_y)) break;
            // Reaching the target ends the route; otherwise the attempt fails once the length
            // passes 20 and twice grundabstand, or back-outs pass grundabstand. With grundabstand
            // 8 a length of 21 fails, since 16 < 21.
            gescheitert = (streckenlaenge > laengen_freibetrag && 2 * d < streckenlaenge) || d < rueckschritte;
            break;
        }
        // A refused field ahead blocks the direction and starts a detour, with umweg_seite's side
        // as the next suggestion.
        s.abstand[static_cast<size_t>(r)] = gesperrt;
        s.umweg = true;
        s.umweg_richtung = r;
        s.vorschlag = umweg_seite(r, such_x, such_y, ziel_x, ziel_y);
        melden("abgelehnt", r, s.vorschlag);
    }
    // At versuch 1 abbauen tears back and swaps the ends; a later failure tears the route down for
    // good.
    if (gescheitert) {
        ++versuch;
        abbauen(*this, route);
    }
    ansicht_auffrischen();
}

// Sets up route 0 between terminals 0 and 2, or route 1 between terminals 2 and 1, from the
// nearest pair of their ends: a short breadth-first join when close, otherwise the walker's start
// and target on the fields beyond the usable ends.
void Gegner::route_vorbereiten(int route) {
    route = route == 0 ? 0 : 1;
    if (route == 0) {
        // Route 0 begins a fresh line, clearing both stacks, the dead ends and all counters.
        generation = generation_fuer(spieldaten->jahr, spieldaten->monat);
        strecke[0].leeren();
        strecke[1].leeren();
        sackgassen.leeren();
        versuch = 0;
        streckenlaenge = rueckschritte = 0;
        letzte_richtung = -1;
    }
    const Bauart_merken merken;
    wegenetz->bauart_waehlen(generation);
    const auto ta = static_cast<size_t>(route == 0 ? 0 : 2), tb = static_cast<size_t>(route == 0 ? 2 : 1);
    if (auftrag == nullptr) {
        zustand = zustand_fehlschlag;
        return;
    }
    const Gegner_linie& l = *auftrag;
    std::array<Ende, 2> a = enden(l.terminal_x[ta], l.terminal_y[ta], l.terminal_richtung[ta]);
    std::array<Ende, 2> b = enden(l.terminal_x[tb], l.terminal_y[tb], l.terminal_richtung[tb]);

    Paar p = naechstes_paar(a, b);
    if (p.abstand <= kurze_verbindung) {
        const Ende& ea = a[static_cast<size_t>(p.a)];
        const Ende& eb = b[static_cast<size_t>(p.b)];
        if (weg_suchen(static_cast<uint8_t>(ea.x), static_cast<uint8_t>(ea.y), static_cast<uint8_t>(eb.x), static_cast<uint8_t>(eb.y)) &&
            wegfelder_anzahl <= laengster_kurzer_weg) {
            const std::vector<Wegfeld> weg(wegfelder.begin(), wegfelder.end());
            if (weg_legen(ea.x, ea.y)) {
                // Every path field but the last goes onto the route's stack, so a later teardown
                // can take it up.
                for (size_t i = 0; i + 1 < weg.size(); ++i) strecke[static_cast<size_t>(route)].legen(weg[i].x, weg[i].y, 0);
                if (route == 0) {
                    zustand = zustand_route1_vorbereiten;
                } else {
                    zustand = zustand_verbinden;
                    versuch = 0;
                    streckenlaenge = rueckschritte = 0;
                    sackgassen.leeren();
                }
                ansicht_auffrischen();
                return;
            }
        }
        // The short join failed or came out too long; the path is dropped and the walker is set up
        // instead.
        wegfelder_leeren();
    }

    unbrauchbare_verschieben(a, 5000);
    unbrauchbare_verschieben(b, 15000);
    p = naechstes_paar(a, b);
    // No pair of usable ends is left.
    if (p.a < 0) {
        sackgassen.leeren();
        rueckschritte = 0;
        if (route == 0) {
            zustand = zustand_fehlschlag;
            versuch = 0;
            streckenlaenge = 0;
        } else {
            // Nothing to join: route 0 is torn down by the slices that follow.
            such_x = such_y = start_x = start_y = ziel_x = ziel_y = 0;
            // versuch 2 sends abbauen straight to popping fields, past the end swap.
            versuch = 2;
            streckenlaenge = streckenlaenge_abbau;
            zustand = zustand_route1_suchen;
        }
        return;
    }
    const Ende& ea = a[static_cast<size_t>(p.a)];
    const Ende& eb = b[static_cast<size_t>(p.b)];
    // Rail runs along each chosen terminal's row or column out to the field beyond its chosen end,
    // then the terminal's four fields are redrawn.
    for (const auto& [t, e] : {std::pair{ta, &ea}, std::pair{tb, &eb}}) {
        if (entlang_x(l.terminal_richtung[t]))
            wegenetz->schiene_legen_x(l.terminal_x[t], e->aussen_x(), e->y, spieler);
        else
            wegenetz->schiene_legen_y(l.terminal_y[t], e->aussen_y(), e->x, spieler);
        const bool x_reihe = entlang_x(l.terminal_richtung[t]);
        const Ende erstes = enden(l.terminal_x[t], l.terminal_y[t], l.terminal_richtung[t])[0];
        for (int i = 0; i < 4; ++i) sichtbar_neu(erstes.x + (x_reihe ? i : 0), erstes.y + (x_reihe ? 0 : i));
    }
    // Route 0's walker starts heading out of its end; route 1's starts with no last direction.
    letzte_richtung = route == 0 ? ea.r : -1;
    // The walker starts on the field beyond end a and aims at the field beyond end b.
    start_x = such_x = ea.aussen_x();
    start_y = such_y = ea.aussen_y();
    ziel_x = eb.aussen_x();
    ziel_y = eb.aussen_y();
    sackgassen.leeren();
    versuch = 0;
    streckenlaenge = rueckschritte = 0;
    ansicht_auffrischen();
}
