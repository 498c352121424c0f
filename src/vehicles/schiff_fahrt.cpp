/*
 * Moves a ship over flat water from harbour to harbour along its timetable. takt advances a step
 * counter and acts at each field boundary. feld_weiter runs through hafenzustand 0 (ready, anfahrt
 * departs), 1 (sailing, one route field per call) and 4 (moored). Paths come from the
 * breadth-first wasserweg, which marks fields in their laenge slot; naechster_halt caches one path
 * per leg and copies it into route. The harbour is reserved on mooring and released on departure.
 */
#include <algorithm>
#include <vector>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "sites/bauregeln.h"
#include "state/feldschlange.h"
#include "state/spieldaten.h"
#include "vehicles/feldmarken.h"
#include "vehicles/schiff.h"

namespace {

// These are the waits in ticks for loading, for a ship with too few stops or no path, and for a
// ship whose target harbour is taken.
constexpr int warten_beladen = 256;
constexpr int warten_halt = 32;
constexpr int warten_hafen = 64;
// These are the harbour building codes; code minus 33 indexes versatz and the departure table.
constexpr int erster_hafen = 33, letzter_hafen = 36;
constexpr int luftkissen = 21;

// Packs a heading into the high nibble and an entry side into the low one, the split feld_weiter
// keeps with 0xF0 and 0x0F.
constexpr uint8_t kurs(int richtung, int von) { return static_cast<uint8_t>(richtung << 4 | von); }

Gebaude_basis* gebaeude_auf(int x, int y) {
    if (gebaude_liste == nullptr || !auf_der_karte(x, y)) return nullptr;
    return gebaude_liste->bei(feldwert(x, y, &Feld::geb_num));
}

int hafencode(int x, int y) {
    if (bauregeln == nullptr || !auf_der_karte(x, y)) return -1;
    const int c = bauregeln->feld_gebaude_typ(x, y);
    return c >= erster_hafen && c <= letzter_hafen ? c : -1;
}

// Facing the quay: north for codes 33 and 35, west for 34 and 36.
uint8_t am_kai(int code) { return code == 33 || code == 35 ? kurs(NORDEN, SUEDEN) : kurs(WESTEN, OSTEN); }

// Flat water; ships never cross land.
bool wasser(int x, int y) {
    const Feld* f = karte_feld(x, y);
    return f != nullptr && f->teile_art() == 0 && f->teile_diff() == 0;
}

// A field's laenge slot is the search mark: 0 means unvisited, then the distance counts up from 1
// and wraps from 126 back to 1.
int marke(int x, int y) { return feldwert(x, y, &Feld::laenge); }
void marke_setzen(int x, int y, int n) { feldmarke_setzen(x, y, &Feld::laenge_setzen, n); }

void marken_loeschen() {
    if (spieldaten == nullptr) return;
    for (Feld& f : spieldaten->felder) f.laenge_setzen(0);
}

// Pairs are gathered first and inserted from the last, so nach gets von's order in front of what
// it held.
void kopieren(const Paarliste& von, Paarliste& nach) {
    std::vector<std::pair<int32_t, int32_t>> paare;
    for (const Paarliste::Paar* p = von.kopf; p != nullptr; p = p->naechstes) paare.emplace_back(p->a, p->b);
    for (auto it = paare.rbegin(); it != paare.rend(); ++it) nach.vorne_einfuegen(it->first, it->second);
}

}  // namespace

bool Schiff::hafen_wasserfeld(int x, int y, int& wx, int& wy) {
    const int c = hafencode(x, y);
    if (c < 0) return false;
    const Gebaude_basis* b = gebaeude_auf(x, y);
    const int ox = b != nullptr ? b->x : x, oy = b != nullptr ? b->y : y;
    // Gives the mooring offset from the building's origin for codes 33..36. Code 34 at origin (10,
    // 20) moors at (11, 20). wx and wy are written even when false is returned.
    static constexpr int versatz[4][2] = {{2, 1}, {1, 0}, {0, 1}, {1, 2}};
    wx = ox + versatz[c - erster_hafen][0];
    wy = oy + versatz[c - erster_hafen][1];
    return auf_der_karte(wx, wy);
}

Schiff::Schiff(int x, int y, int modell_) : Frachtfahrzeug(x, y, modell_, art_schiff) {
    hafenzustand = 0;
    richtung = richtung_neu = kurs(NORDEN, SUEDEN);
    int wx = 0, wy = 0;
    // On a harbour, the building is reserved and the ship is put on its water field facing the
    // quay. Elsewhere the position is left to the base constructor.
    if (hafen_wasserfeld(x, y, wx, wy)) {
        if (Gebaude_basis* b = gebaeude_auf(x, y)) b->belegen(x, y);
        feld_x = alt_x = static_cast<uint8_t>(wx);
        feld_y = alt_y = static_cast<uint8_t>(wy);
        richtung = richtung_neu = am_kai(hafencode(x, y));
    }
    bild_x = feld_x;
    bild_y = feld_y;
    haelt_marke = true;
}

Schiff::~Schiff() {
    route.leeren();
    for (Paarliste& pfad : abschnitt_pfade) pfad.leeren();
    // Only a ship ready or moored at a harbour holds a reservation, which is released on the field
    // the ship lies on.
    if (!haelt_marke || (hafenzustand != 0 && hafenzustand != 4)) return;
    if (Gebaude_basis* b = gebaeude_auf(feld_x, feld_y); b != nullptr && hafencode(feld_x, feld_y) >= 0) b->freigeben(feld_x, feld_y);
}

int Schiff::abschnitt_neu(int halt) {
    if (halt >= 0 && halt < abschnitte) abschnitt_ungueltig[static_cast<size_t>(halt)] = 1;
    return 0;
}

void Schiff::tempo() { beschleunigen(); }

int Schiff::takt() {
    if (ruht()) return 0;
    // The sound plays once as abfahrt goes from 1 to 2. For the hovercraft, abfahrten counts 0, 1,
    // 2 and sounds only on 2.
    if (abfahrt == 1) {
        if (modell == luftkissen) {
            abfahrten = static_cast<uint8_t>((abfahrten + 1) % 3);
            if (abfahrten == 2) geraeusch = 1;
        } else {
            geraeusch = 1;
        }
        abfahrt = 2;
    }
    for (int k = 0; k < schritte_je_takt; ++k) {
        tempo();
        // While abfahrt is 2, schritt is held at 15, so every step reaches 16 and feld_weiter is
        // tried until a field is taken and abfahrt drops to 0.
        if (abfahrt == 2) schritt = 15;
        if (neuer_start == 1) {
            if (halteanzahl < 2) {
                wartezeit = warten_halt;
                return 0;
            }
            // All legs are flagged again after naechster_halt, because that call clears the flag
            // of the leg it uses.
            if (halt_geaendert == 1) {
                aktueller_halt = halte_anzahl - 1;
                abschnitt_ungueltig.fill(1);
                naechster_halt();
                abschnitt_ungueltig.fill(1);
                neuer_start = am_laden = halt_geaendert = 0;
                abfahrt = 1;
                geraeusch = 1;
                hafenzustand = 0;
            } else {
                naechster_halt();
                am_laden = 1;
                neuer_start = 0;
            }
        }
        if (am_laden == 1) {
            hafenzustand = 0;
            beladen_versuchen(warten_beladen);
        } else {
            // Each field takes 32 steps: the move happens at 16 and feldmitte at 0.
            schritt = (schritt + 1) % 32;
            if (schritt == 16) {
                if (wartet() == 1) {
                    am_halt_ankommen(16);
                } else {
                    feld_weiter();
                    sichtbar_auffrischen();
                }
            }
            if (abfahrt == 2) schritt = 16;
            if (schritt == 0) {
                feldmitte();
            }
        }
        if (wartezeit > 0) return 0;
    }
    return 0;
}

bool Schiff::ziel_des_halts(int i, int& zx, int& zy) {
    if (i < 0 || i >= halte_anzahl) return false;
    Haltepunkt& h = halte[static_cast<size_t>(i)];
    if (h.x[0] == Haltepunkt::leer || !hafen_wasserfeld(h.x[0], h.y[0], zx, zy)) return false;
    h.x[1] = static_cast<uint8_t>(zx);
    h.y[1] = static_cast<uint8_t>(zy);
    return true;
}

int Schiff::wasserweg(int sx, int sy, int zx, int zy, Paarliste& pfad) {
    ++suchen;
    marken_loeschen();
    if (!auf_der_karte(sx, sy) || !auf_der_karte(zx, zy)) return 0;
    Feldschlange schlange;
    marke_setzen(sx, sy, 1);
    schlange.anhaengen(sx, sy);
    bool gefunden = false;
    for (uint8_t x = 0, y = 0; !gefunden && schlange.entnehmen(x, y);) {
        if (x == zx && y == zy) {
            gefunden = true;
            break;
        }
        const int n = marke(x, y) + 1 == 127 ? 1 : marke(x, y) + 1;
        for (const int r : {NORDEN, SUEDEN, OSTEN, WESTEN}) {
            const int nx = x + (r == OSTEN) - (r == WESTEN), ny = y + (r == SUEDEN) - (r == NORDEN);
            // Neighbours must be unmarked flat water; the target is accepted whatever it is.
            if (!auf_der_karte(nx, ny) || marke(nx, ny) != 0 || (!wasser(nx, ny) && (nx != zx || ny != zy))) continue;
            marke_setzen(nx, ny, n);
            // A full queue would lose fields of the front: no path rather than a wrong one.
            if (!schlange.anhaengen(nx, ny)) return 0;
        }
    }
    if (!gefunden) return 0;
    int laenge = 0;
    // The path is rebuilt backwards from the target, each field inserted in front, by stepping to
    // a neighbour one mark lower. For example, with start (5, 5) marked 1, (6, 5) marked 2 and
    // target (7, 5) marked 3, it gives the path (6, 5), (7, 5) and a length of 2.
    for (int x = zx, y = zy, n = marke(zx, zy); (x != sx || y != sy) && laenge < feld_anzahl;) {
        pfad.vorne_einfuegen(x, y);
        ++laenge;
        const int m = n == 1 ? 126 : n - 1;
        bool weiter = false;
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            if (auf_der_karte(x + dx, y + dy) && marke(x + dx, y + dy) == m) {
                x += dx;
                y += dy;
                n = m;
                weiter = true;
                break;
            }
        }
        if (!weiter) break;
    }
    return laenge;
}

void Schiff::naechster_halt() {
    // A stop whose water field the ship already lies on is skipped; the rounds bound the skipping.
    for (int runde = 0; runde <= halte_anzahl; ++runde) {
        halt_weiterzaehlen();
        const int i = aktueller_halt;
        const Haltepunkt& h = halte[static_cast<size_t>(i)];
        const bool gleich = letzter_halt >= 0 && letzter_halt < halte_anzahl &&
                            h.x[0] == halte[static_cast<size_t>(letzter_halt)].x[0] &&
                            h.y[0] == halte[static_cast<size_t>(letzter_halt)].y[0];
        // A stop on the same field as the last one, or one beyond the six cached legs, leaves the
        // ship with an empty route.
        if (gleich || i >= abschnitte) {
            route.leeren();
            return;
        }
        const auto u = static_cast<size_t>(i);
        // abschnitt_rest counts the departures the cached path still serves; a negative count
        // forces a new search.
        --abschnitt_rest[u];
        if (abschnitt_pfade[u].ist_leer() || abschnitt_ungueltig[u] == 1 || abschnitt_rest[u] < 0) {
            abschnitt_pfade[u].leeren();
            int zx = -1, zy = -1;
            const bool ziel = ziel_des_halts(i, zx, zy);
            if (ziel && zx == feld_x && zy == feld_y) {
                abschnitt_ungueltig[u] = 1;
                continue;
            }
            const int laenge = ziel ? wasserweg(feld_x, feld_y, zx, zy, abschnitt_pfade[u]) : 0;
            // Shorter legs are reused more often: 40 fields give 512 / 40 = 12, clamped to 10; 100
            // fields give 5; 600 fields or no path give 1.
            abschnitt_rest[u] = laenge == 0 ? 1 : std::clamp(512 / laenge, 1, 10);
        }
        abschnitt_ungueltig[u] = 0;
        route.leeren();
        kopieren(abschnitt_pfade[u], route);
        return;
    }
    route.leeren();
}

void Schiff::route_suchen() {
    if (halteanzahl == 1 || (aktueller_halt == -1 && halteanzahl > 0)) aktueller_halt = 0;
    aktueller_halt = std::clamp(aktueller_halt, 0, halte_anzahl - 1);
    if (letzter_halt >= 0 && letzter_halt < halte_anzahl) {
        const Haltepunkt &a = halte[static_cast<size_t>(aktueller_halt)], &l = halte[static_cast<size_t>(letzter_halt)];
        if (a.x[0] == l.x[0] && a.y[0] == l.y[0]) halt_weiterzaehlen();
    }
    int32_t sx = feld_x, sy = feld_y;
    // The search starts at the route's first field when there is one, since neu_suchen puts the
    // ship's own field there; otherwise it starts at the ship's field.
    if (route.entnehmen(sx, sy) != 1) {
        sx = feld_x;
        sy = feld_y;
    }
    if (aktueller_halt >= halteanzahl) {
        aktueller_halt = std::clamp(halteanzahl - 1, 0, halte_anzahl - 1);
        if (halte[static_cast<size_t>(aktueller_halt)].x[0] == Haltepunkt::leer)
            aktueller_halt = std::clamp(letzter_halt, 0, halte_anzahl - 1);
    }
    route.leeren();
    int zx = 0, zy = 0;
    if (ziel_des_halts(aktueller_halt, zx, zy)) wasserweg(sx, sy, zx, zy, route);
}

void Schiff::feld_weiter() {
    if (hafenzustand == 0) {
        anfahrt();
        return;
    }
    if (hafenzustand != 1) return;
    geraeusch = 0;
    if (halt_geaendert == 1) {
        halt_geaendert = 0;
        abschnitt_ungueltig.fill(1);
        route.leeren();
    }
    // neu_suchen flags the leg just searched so its cache is not trusted. With no path, it waits
    // 32 ticks and sets schritt to 15 to retry at the next boundary.
    auto neu_suchen = [this] {
        route.leeren();
        route.vorne_einfuegen(feld_x, feld_y);
        route_suchen();
        abschnitt_neu(aktueller_halt);
        if (!route.ist_leer()) return true;
        wartezeit = warten_halt;
        schritt = 15;
        return false;
    };
    // The stop's water field, worked out anew: a timetable written under way resets the stored one.
    const int halt = std::clamp(aktueller_halt, 0, halte_anzahl - 1);
    int zx = -1, zy = -1;
    const bool ziel = ziel_des_halts(halt, zx, zy);
    if (route.ist_leer()) {
        // Already on it (the stop changed as the ship passed over it): moor here rather than search
        // a path of no fields for ever.
        if (!ziel || zx != feld_x || zy != feld_y) {
            neu_suchen();
            return;
        }
        route.vorne_einfuegen(feld_x, feld_y);
    }
    int32_t nx = 0, ny = 0;
    route.entnehmen(nx, ny);
    abfahrt = 0;
    // The entry side is taken from the move: a step to a larger y enters from NORDEN. With no
    // move, the old entry side stays.
    int von = richtung & 0x0F;
    if (ny > feld_y) von = NORDEN;
    else if (ny < feld_y) von = SUEDEN;
    else if (nx > feld_x) von = WESTEN;
    else if (nx < feld_x) von = OSTEN;
    richtung_neu = static_cast<uint8_t>((richtung_neu & 0xF0) | von);
    alt_x = feld_x;
    alt_y = feld_y;
    feld_x = static_cast<uint8_t>(nx);
    feld_y = static_cast<uint8_t>(ny);
    const Haltepunkt& h = halte[static_cast<size_t>(halt)];
    // A route that runs out short of the target ends the move here; the next call searches again
    // from the new field.
    if (route.ist_leer() && (!ziel || nx != zx || ny != zy)) return;
    Gebaude_basis* hier = hafencode(nx, ny) >= 0 ? gebaeude_auf(nx, ny) : nullptr;
    // If the stop's harbour is taken, the ship waits 64 ticks and the field goes back in front of
    // the route for the next try.
    if (hier != nullptr && hier == gebaeude_auf(h.x[0], h.y[0]) && hier->ist_belegt(nx, ny) > 0) {
        wartezeit = warten_hafen;
        schritt = 15;
        route.vorne_einfuegen(nx, ny);
        return;
    }
    if (route.ist_leer()) {
        if (hier != nullptr) hier->belegen(nx, ny);
        const int c = hafencode(h.x[0], h.y[0]);
        if (c >= 0) richtung_neu = static_cast<uint8_t>((am_kai(c) & 0xF0) | (richtung_neu & 0x0F));
        hafenzustand = 4;
        return;
    }
    int32_t vx = 0, vy = 0;
    route.erstes(vx, vy);
    // A next field that is no longer water, and is not the target, makes the path stale, so the
    // path is searched again from here.
    if (!wasser(vx, vy) && (vx != zx || vy != zy)) {
        if (!neu_suchen()) return;
        route.erstes(vx, vy);
    }
    const int r = vx == feld_x ? (vy < feld_y ? NORDEN : SUEDEN) : (vx < feld_x ? WESTEN : OSTEN);
    richtung_neu = static_cast<uint8_t>((r << 4) | (richtung_neu & 0x0F));
}

int Schiff::wartet() {
    if (!route.ist_leer() || hafenzustand != 4) return 0;
    ausrichten();
    return 1;
}

void Schiff::ausrichten() {
    if (const int c = hafencode(feld_x, feld_y); c >= 0) richtung = am_kai(c);
}

void Schiff::anfahrt() {
    // With no route yet, naechster_halt fills one and the state stays 0, so the next boundary
    // calls anfahrt again.
    if (route.ist_leer()) {
        naechster_halt();
        return;
    }
    hafenzustand = 1;
    if (Gebaude_basis* b = gebaeude_auf(feld_x, feld_y); b != nullptr && hafencode(feld_x, feld_y) >= 0) b->freigeben(feld_x, feld_y);
    int32_t vx = 0, vy = 0;
    route.erstes(vx, vy);
    const int c = hafencode(feld_x, feld_y);
    if (c < 0) return;
    // By the first field's side (south, north, east, west) and the code: heading and entry, 0 unchanged.
    static constexpr uint8_t tabelle[4][4] = {
        {kurs(SUEDEN, NORDEN), 0, kurs(SUEDEN, NORDEN), kurs(SUEDEN, OSTEN)},
        {kurs(NORDEN, SUEDEN), kurs(NORDEN, OSTEN), kurs(NORDEN, SUEDEN), 0},
        {kurs(OSTEN, SUEDEN), kurs(OSTEN, WESTEN), 0, kurs(OSTEN, WESTEN)},
        {0, kurs(WESTEN, OSTEN), kurs(WESTEN, SUEDEN), kurs(WESTEN, OSTEN)},
    };
    // For example, on code 33 with the first field at a larger y, row 0, column 0 gives heading
    // SUEDEN entered from NORDEN.
    const int zeile = vx == feld_x ? (vy > feld_y ? 0 : 1) : (vx > feld_x ? 2 : 3);
    if (const uint8_t k = tabelle[zeile][c - erster_hafen]; k != 0) richtung = richtung_neu = richtung_alt = k;
}

void Schiff::zurueck_zum_halt(int s) {
    // The legs touching stop s are flagged on a copy: legs s and s + 1, or legs 0 and s when s is
    // the last stop (s = 2 of 3 flags 0 and 2). The copy then replaces whatever the base call did
    // to the flags.
    auto flaggen = abschnitt_ungueltig;
    const bool letzter = halteanzahl == s + 1;
    for (const int i : {letzter ? 0 : s, letzter ? s : s + 1})
        if (i >= 0 && i < abschnitte) flaggen[static_cast<size_t>(i)] = 1;
    Frachtfahrzeug::zurueck_zum_halt(s);
    abschnitt_ungueltig = flaggen;
}
