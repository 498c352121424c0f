/*
 * Moves an aircraft through numbered flight phases, one phase step each time it crosses a field
 * boundary. Phase 0 taxis out of a parking spot and takes off along a fixed script, 1 flies a
 * field route, 2 lands and taxis into a spot, 3 circles the approach point, and 4 is set once
 * parked. flugweg builds the route from the departure airport's departure point to the next stop's
 * approach point, and feld_weiter takes one field from it per step. phasenschritt counts the steps
 * within a phase, and richtung_neu packs the heading with the side entered from. Value 0 of an
 * airport's preis serves as a runway hold here: landing and takeoff set it to 1, and leaving the
 * runway sets it back to 0.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "land/richtungen.h"
#include "state/spieldaten.h"
#include "vehicles/feldmarken.h"
#include "vehicles/flugzeug.h"

namespace {

// Passed to beladen_versuchen while the aircraft loads at a stop.
constexpr int warten_beladen = 256;
// Ticks to wait when there are fewer than two stops, and the pause before takeoff and after
// touchdown.
constexpr int warten_halt = 32;
constexpr double steigfaktor = 0.00625;  // 160 sub-steps from the ground to cruising height

// Heading goes in the high four bits and the side entered from in the low four; readers split them
// with >> 4 and & 0x0F.
constexpr uint8_t kurs(int richtung, int von) { return static_cast<uint8_t>(richtung << 4 | von); }

// Looks the field's geb_num up in the building list; gives null off the map or without a list.
Gebaude_basis* gebaeude_auf(int x, int y) {
    if (gebaude_liste == nullptr || !auf_der_karte(x, y)) return nullptr;
    return gebaude_liste->bei(feldwert(x, y, &Feld::geb_num));
}

// Pulls any coordinate onto the nearest edge field, so derived points near the border stay valid.
int karte(int v) { return std::clamp(v, 0, karten_groesse - 1); }

// Origin of the airport on (x, y), the field itself without one.
std::pair<int, int> ursprung(int x, int y) {
    const Gebaude_basis* b = gebaeude_auf(x, y);
    return b != nullptr ? std::pair{b->x, b->y} : std::pair{x, y};
}

// Departure point and approach point of the airport at origin (x, y), kept on the map.
std::pair<int, int> abflugpunkt(std::pair<int, int> o) { return {karte(o.first + 4), karte(o.second - 5)}; }
// Takes the stop's recorded field, not the airport origin: stop (10, 20) gives (14, 29) when the
// map is large enough.
std::pair<int, int> anflugpunkt(int x, int y) { return {karte(x + 4), karte(y + 9)}; }

// Ground height of the field; flight heights use 8 times this unit.
int hoehe(int x, int y) { return feldwert(x, y, &Feld::hoehe); }

}  // namespace

// Builds a path in which each field neighbours the one before, then puts it ahead of whatever weg
// already holds. The start field is not included. When the target lies south, the path first moves
// east or west and only then turns south, so it never leaves straight south. Example: start (5,
// 5), target (5, 8) gives (6, 5), (6, 6), (6, 7), (6, 8), (5, 8).
void Flugzeug::flugweg(int sx, int sy, int tx, int ty, Paarliste& weg) {
    // Clamping both ends first means every nach leg ends on a map field, so its loop ends.
    sx = karte(sx), sy = karte(sy), tx = karte(tx), ty = karte(ty);
    std::vector<std::pair<int, int>> felder;
    // Straight runs from the last field; a field clamped onto the one before is left out.
    auto nach = [&](int x, int y) {
        x = karte(x), y = karte(y);
        // Each leg continues from the previous leg's end; the first leg starts at the start field.
        auto [ax, ay] = felder.empty() ? std::pair{sx, sy} : felder.back();
        while (ax != x || ay != y) {
            // Within a leg x is closed first and then y, so a diagonal leg becomes an L.
            if (ax != x) ax += x > ax ? 1 : -1;
            else ay += y > ay ? 1 : -1;
            felder.emplace_back(ax, ay);
        }
    };
    // When start and target are the same field, the path is just the target.
    if (tx == sx && ty == sy) felder.emplace_back(tx, ty);
    else if (tx == sx && ty < sy) nach(tx, ty);
    else if (tx == sx) nach(sx + 1, sy), nach(sx + 1, ty), nach(tx, ty);
    else if (ty == sy) nach(tx, ty);
    else if (ty < sy) nach(tx, sy), nach(tx, ty);
    else if (tx < sx - 1) nach(tx + 1, sy), nach(tx + 1, ty), nach(tx, ty);
    else if (tx == sx - 1) nach(sx + 1, sy), nach(sx + 1, ty), nach(tx + 1, ty), nach(tx, ty);
    else if (tx > sx + 1) nach(sx + 1, sy), nach(sx + 1, ty), nach(tx, ty);
    else nach(tx, sy), nach(tx + 1, sy), nach(tx + 1, ty), nach(tx, ty);
    if (felder.empty()) felder.emplace_back(tx, ty);
    // Inserting from the back at the front keeps felder's order in weg; callers clear route before
    // calling.
    for (auto it = felder.rbegin(); it != felder.rend(); ++it) weg.vorne_einfuegen(it->first, it->second);
}

// On an airport the aircraft takes spot 1 if it is free, otherwise spot 2. Its field is origin +
// (2, 1 + spot). Phase 5 does nothing until takt restarts the schedule.
Flugzeug::Flugzeug(int x, int y, int modell_) : Frachtfahrzeug(x, y, modell_, art_flugzeug) {
    flugphase = 5;
    ankunft = 0;
    richtung = richtung_neu = kurs(OSTEN, WESTEN);
    if (Gebaude_basis* b = gebaeude_auf(x, y)) {
        const bool frei1 = b->ist_belegt(1, 0) == 0;
        parkplatz = frei1 ? 1 : 2;
        feld_x = alt_x = static_cast<uint8_t>(b->x + 2);
        feld_y = alt_y = static_cast<uint8_t>(b->y + 1 + parkplatz);
        flughoehe = 8.0 * hoehe(feld_x, feld_y);
        phasenschritt = 0;
        // Spot 2 is picked without checking it, so the spot is held only when it is really free;
        // the destructor releases only a held spot.
        if (b->ist_belegt(parkplatz, 0) == 0) {
            b->belegen(parkplatz, 0);
            platz_gehalten = true;
        }
    }
    // The drawn position starts on the logical field.
    bild_x = feld_x;
    bild_y = feld_y;
}

// Releases only what this aircraft holds: its spot if platz_gehalten is set, and the runway hold
// when reservierung reports one.
Flugzeug::~Flugzeug() {
    bool platz = false, bahn = false;
    if (Gebaude_basis* b = reservierung(platz, bahn)) {
        if (platz && platz_gehalten) b->freigeben(parkplatz, 0);
        if (bahn) b->preis_setzen(0, 0);
    }
    route.leeren();
}

// Runs once per sub-step. Phases 1 and 0 past step 4 accelerate, and phase 0 past step 9 also
// climbs, capped at reiseflughoehe. Phase 2 past step 6 halves tempo_stufe at counts 8, 24, 48 and
// 80, never below 1: 8 becomes 4, 2, 1, 1. Phase 2 steps 2 to 6 descend by the negative steigrate.
void Flugzeug::tempo() {
    if (flugphase == 1 || (flugphase == 0 && phasenschritt > 4)) {
        if (flugphase == 0 && phasenschritt > 9) {
            // auf_bruecke stays 1 from the start of the climb until touchdown resets it below.
            auf_bruecke = 1;
            flughoehe = std::min(flughoehe + steigrate, reiseflughoehe);
        }
        beschleunigen();
    } else if (flugphase == 2 && phasenschritt > 6) {
        ++anfahrzaehler;
        if (anfahrzaehler == 8 || anfahrzaehler == 24 || anfahrzaehler == 48 || anfahrzaehler == 80) tempo_stufe = std::max(tempo_stufe / 2, 1);
        schritte_je_takt = std::max(tempo_stufe, 1);
    } else if (flugphase == 2 && phasenschritt >= 2) {
        flughoehe += steigrate;
        // Touchdown: the height snaps to landehoehe so the descent never goes below ground.
        if (flughoehe <= landehoehe) {
            auf_bruecke = 0;
            flughoehe = landehoehe;
        }
    } else if (flugphase == 3) {
        // The circuit is flown at a fixed 4 sub-steps per tick.
        tempo_stufe = schritte_je_takt = 4;
    }
}

// Always answers 0. While inactive or waiting it only counts wartezeit down (when active) and
// redraws. Otherwise it runs schritte_je_takt sub-steps and stops early once a wait is set.
int Flugzeug::takt() {
    if (aktiv != 1 || wartezeit > 0) {
        if (aktiv == 1) --wartezeit;
        sichtbar_auffrischen();
        return 0;
    }
    if (abfahrt == 1) abfahrt = 2;
    for (int k = 0; wartezeit == 0 && k < schritte_je_takt; ++k) {
        tempo();
        // While abfahrt is 2, schritt is pinned around 16, so every sub-step crosses a boundary
        // and the taxi script advances one step per sub-step.
        if (abfahrt == 2) schritt = 15;
        if (neuer_start == 1) {
            // With fewer than two stops there is nowhere to fly; retry after warten_halt ticks.
            if (halteanzahl < 2) {
                wartezeit = warten_halt;
                break;
            }
            // A changed schedule restarts from the first stop: the stop is set to -1 so
            // naechster_halt counts on from before it, then phase 0 begins at speed 1.
            if (halt_geaendert == 1) {
                aktueller_halt = -1;
                naechster_halt();
                neuer_start = am_laden = halt_geaendert = geraeusch = 0;
                abfahrt = 1;
                phasenschritt = flugphase = 0;
                schritte_je_takt = tempo_stufe = 1;
                anfahrzaehler = 0;
            } else {
                naechster_halt();
                am_laden = 1;
                neuer_start = 0;
            }
        }
        if (am_laden == 1) {
            flugphase = 0;
            // Resets the taxi script once loading succeeds; continue skips movement for this
            // sub-step.
            if (beladen_versuchen(warten_beladen)) phasenschritt = 0;
            continue;
        }
        // Sub-steps run 0 to 31: 16 is the field boundary where the next field is taken, 0 the
        // field centre.
        schritt = (schritt + 1) % 32;
        // Arrival at a stop. With an unchanged schedule it books costs for the stop, unloads,
        // starts loading and plans the next leg. After a schedule change it books -1, rewinds to
        // the last stop, and restarts taxiing if a route was found.
        if (schritt == 16 && wartet() == 1) {
            const int halt = aktueller_halt;
            kosten_buchen(halt_geaendert == 0 ? halt : -1);
            if (halt_geaendert == 0) {
                entladen_am_halt();
                schritt = 16;
                am_laden = 1;
                naechster_halt();
            } else {
                aktueller_halt = letzter_halt;
                naechster_halt();
                if (!route.ist_leer()) {
                    schritte_je_takt = tempo_stufe = 1;
                    anfahrzaehler = 0;
                    abfahrt = 2;
                    phasenschritt = flugphase = 0;
                }
            }
        } else if (schritt == 16) {
            // Any other boundary advances the current phase by one step.
            feld_weiter();
            sichtbar_auffrischen();
        }
        if (abfahrt == 2) schritt = 16;
        if (schritt == 0) {
            feldmitte();
        }
    }
    sichtbar_auffrischen();
    return 0;
}

// Counts on to the next stop and replaces the route. The path runs from the departure point of the
// airport under the aircraft to the new stop's approach point.
void Flugzeug::naechster_halt() {
    halt_weiterzaehlen();
    if (halteanzahl == 1) {
        neuer_start = 1;
        wartezeit = warten_halt;
        return;
    }
    const auto [sx, sy] = abflugpunkt(ursprung(feld_x, feld_y));
    const Haltepunkt& h = halte[static_cast<size_t>(aktueller_halt)];
    const auto [tx, ty] = anflugpunkt(h.x[0], h.y[0]);
    route.leeren();
    const Haltepunkt& l = halte[static_cast<size_t>(std::clamp(letzter_halt, 0, halte_anzahl - 1))];
    // The climb covers the height above the departing stop's ground. Example: reiseflughoehe 200
    // and ground height 5 give (200 - 40) * 0.00625 = 1.0 per sub-step.
    steigrate = (reiseflughoehe - 8.0 * hoehe(l.x[0], l.y[0])) * steigfaktor;
    flugweg(sx, sy, tx, ty, route);
}

// Replans mid-flight after a schedule change, straight from the current field. It falls back to
// stop 0 for a single stop. Past the stop count it uses the last stop, or letzter_halt when that
// slot is leer.
void Flugzeug::route_suchen() {
    halt_geaendert = 0;
    if (halteanzahl == 1) aktueller_halt = 0;
    if (aktueller_halt >= halteanzahl) {
        aktueller_halt = std::clamp(halteanzahl - 1, 0, halte_anzahl - 1);
        if (halte[static_cast<size_t>(aktueller_halt)].x[0] == Haltepunkt::leer) aktueller_halt = letzter_halt;
    }
    aktueller_halt = std::clamp(aktueller_halt, 0, halte_anzahl - 1);
    const Haltepunkt& h = halte[static_cast<size_t>(aktueller_halt)];
    const auto [tx, ty] = anflugpunkt(h.x[0], h.y[0]);
    route.leeren();
    flugweg(feld_x, feld_y, tx, ty, route);
}

// The facing always changes. OSTEN and SUEDEN add one to x or y, WESTEN and NORDEN subtract one. A
// move that would leave the map is dropped, with the position unchanged.
void Flugzeug::ziehen(int r, int von) {
    richtung_neu = kurs(r, von);
    const int nx = feld_x + (r == OSTEN) - (r == WESTEN), ny = feld_y + (r == SUEDEN) - (r == NORDEN);
    if (!auf_der_karte(nx, ny)) return;
    alt_x = feld_x;
    alt_y = feld_y;
    feld_x = static_cast<uint8_t>(nx);
    feld_y = static_cast<uint8_t>(ny);
}

// Landing needs the stop's station to have anzahl below 3 and no runway hold. It then takes the
// runway and spot 2 when anzahl is 1, otherwise spot 1, and enters phase 2. When blocked it starts
// a circuit, or with kreisen false restarts the running one. phasenschritt is set to -1 because
// the caller's step adds one, giving step 0.
void Flugzeug::landen_oder_kreisen(bool kreisen) {
    Gebaude_basis* b = station_am_halt(aktueller_halt);
    if (b != nullptr && b->anzahl() < 3 && b->preis(0) == 0) {
        const Haltepunkt& h = halte[static_cast<size_t>(std::clamp(aktueller_halt, 0, halte_anzahl - 1))];
        landehoehe = 8.0 * hoehe(h.x[0], h.y[0]);
        steigrate = -(reiseflughoehe - landehoehe) * steigfaktor;
        richtung_neu = static_cast<uint8_t>((NORDEN << 4) | (richtung_neu & 0x0F));
        flugphase = 2;
        parkplatz = b->anzahl() == 1 ? 2 : 1;
        b->belegen(parkplatz, 0);
        platz_gehalten = true;
        b->preis_setzen(0, 1);
        phasenschritt = -1;
    } else if (kreisen) {
        flugphase = 3;
        phasenschritt = -1;
        richtung_neu = static_cast<uint8_t>((NORDEN << 4) | (richtung_neu & 0x0F));
    } else {
        phasenschritt = -1;
    }
}

// In phase 1 the next route field is taken. von is the side entered from, so a move to a larger y
// enters from NORDEN. The new heading points at the field after it, or stays when none is left. An
// empty route then triggers landing or circling, and the switch below runs that phase's first step
// at once.
void Flugzeug::feld_weiter() {
    if (flugphase == 1) {
        if (halt_geaendert == 1) route_suchen();
        int32_t nx = feld_x, ny = feld_y;
        if (route.entnehmen(nx, ny) == 1) {
            abfahrt = 0;
            const int von = nx == feld_x ? (ny > feld_y ? NORDEN : SUEDEN) : (nx > feld_x ? WESTEN : OSTEN);
            alt_x = feld_x;
            alt_y = feld_y;
            feld_x = static_cast<uint8_t>(karte(nx));
            feld_y = static_cast<uint8_t>(karte(ny));
            int r = richtung_neu >> 4;
            if (int32_t vx = 0, vy = 0; route.erstes(vx, vy) == 1)
                r = vx == feld_x ? (vy < feld_y ? NORDEN : SUEDEN) : (vx < feld_x ? WESTEN : OSTEN);
            richtung_neu = kurs(r, von);
        }
        if (route.ist_leer()) landen_oder_kreisen(true);
    }
    switch (flugphase) {
    case 0: anfahrt(); break;
    case 2: ausrichten(); break;
    case 3: flugplatz_rollen(); break;
    default: break;
    }
}

// Taxi and takeoff script. Step 0 waits for the runway hold (phasenschritt -1, retried next step),
// takes it and moves east; the next steps go east and south, and e 4 pauses facing north. From e 5
// to 13 it moves north nine times, releasing the spot at 5 and the runway hold at 9. Both spots
// reach (ox + 4, oy + 4) and finish at (ox + 4, oy - 5), the departure point where flugweg's route
// begins.
void Flugzeug::anfahrt() {
    // Spot 2 starts one field nearer the runway: its steps from 3 on are spot 1's steps one later.
    const int e = parkplatz == 1 || phasenschritt <= 2 ? phasenschritt : phasenschritt + 1;
    Gebaude_basis* b = gebaeude_auf(feld_x, feld_y);
    switch (e) {
    case 0:
        if (b != nullptr && b->preis(0) != 0) {
            phasenschritt = -1;
            break;
        }
        if (b != nullptr) b->preis_setzen(0, 1);
        abfahrt = 0;
        ziehen(OSTEN, WESTEN);
        break;
    case 1:
        ziehen(OSTEN, WESTEN);
        richtung_neu = kurs(SUEDEN, WESTEN);
        break;
    case 2:
    case 3: ziehen(SUEDEN, NORDEN); break;
    case 4:
        wartezeit = warten_halt;
        richtung = richtung_neu = kurs(NORDEN, SUEDEN);
        schritt = 15;
        break;
    case 5:
        if (b != nullptr && platz_gehalten) b->freigeben(parkplatz, 0);
        platz_gehalten = false;
        geraeusch = 1;
        ziehen(NORDEN, SUEDEN);
        break;
    case 9:
        ziehen(NORDEN, SUEDEN);
        if (Gebaude_basis* verlassen = gebaeude_auf(alt_x, alt_y)) verlassen->preis_setzen(0, 0);
        break;
    case 13: {
        ziehen(NORDEN, SUEDEN);
        int32_t vx = 0, vy = 0;
        if (route.erstes(vx, vy) == 1) {
            const int r = vx == feld_x ? (vy < feld_y ? NORDEN : SUEDEN) : (vx < feld_x ? WESTEN : OSTEN);
            richtung_neu = kurs(r, SUEDEN);
        }
        flugphase = 1;
        break;
    }
    default:
        if (e > 5 && e < 13) ziehen(NORDEN, SUEDEN);
        break;
    }
    ++phasenschritt;
}

// Landing script. Steps 0 to 7 move north until y is oy + 1, step 8 pauses and turns south, and
// the next steps go south and west into the spot. Spot 1 ends at (ox + 2, oy + 2) and spot 2 at
// (ox + 2, oy + 3), the same fields the constructor uses. The runway hold is released on the last
// westward move.
void Flugzeug::ausrichten() {
    const bool eins = parkplatz == 1;
    const Haltepunkt& h = halte[static_cast<size_t>(std::clamp(aktueller_halt, 0, halte_anzahl - 1))];
    const auto [ox, oy] = ursprung(h.x[0], h.y[0]);
    auto parken = [&] {
        richtung = richtung_neu = kurs(OSTEN, WESTEN);
        flugphase = 4;
        schritt = 15;
        phasenschritt = 0;
        route.leeren();
    };
    auto bahn_frei = [this] {
        if (Gebaude_basis* b = gebaeude_auf(feld_x, feld_y)) b->preis_setzen(0, 0);
    };
    const int s = phasenschritt;
    if (s >= 0 && s <= 7) {
        // Down the approach to the runway's north end; an approach point kept on the map is nearer.
        if (feld_y > oy + 1) ziehen(NORDEN, SUEDEN);
        else richtung_neu = kurs(NORDEN, SUEDEN);
        // Resets the deceleration counter that tempo uses from step 7 on.
        if (s == 5) anfahrzaehler = 0;
    } else if (s == 8) {
        wartezeit = warten_halt;
        richtung = richtung_neu = kurs(SUEDEN, NORDEN);
        schritt = 15;
    } else if (s == 9) {
        ziehen(SUEDEN, NORDEN);
        if (eins) richtung_neu = kurs(WESTEN, NORDEN);
    } else if (s == 10) {
        if (eins) ziehen(WESTEN, OSTEN);
        else ziehen(SUEDEN, NORDEN), richtung_neu = kurs(WESTEN, NORDEN);
    } else if (s == 11) {
        ziehen(WESTEN, OSTEN);
        if (eins) bahn_frei();
    } else if (s == 12 && eins) {
        parken();
    } else if (s == 12) {
        ziehen(WESTEN, OSTEN);
        bahn_frei();
    } else if (s == 13 && !eins) {
        parken();
    }
    ++phasenschritt;
}

// A schedule change leaves the circuit and flies straight to the new stop. The circuit's moves sum
// to zero in each axis, so step 19 ends on the starting approach point and then tries to land
// again.
void Flugzeug::flugplatz_rollen() {
    if (halt_geaendert == 1) {
        route_suchen();
        flugphase = 1;
        phasenschritt = 0;
        return;
    }
    // The move of each step: north 1, east 5, south 5, west 5, north 4, back over the approach point.
    // Near the bottom edge the circuit lies north of the point, near the right edge west of it.
    constexpr int N = NORDEN, O = OSTEN, S = SUEDEN, W = WESTEN;
    static constexpr std::array<int, 20> kreis = {N, O, O, O, O, O, S, S, S, S, S, W, W, W, W, W, N, N, N, N};
    static constexpr std::array<int, 20> kreis_unten = {N, O, O, O, O, O, N, N, N, N, W, W, W, W, W, S, S, S, S, S};
    const Haltepunkt& h = halte[static_cast<size_t>(std::clamp(aktueller_halt, 0, halte_anzahl - 1))];
    const auto [ax, ay] = anflugpunkt(h.x[0], h.y[0]);
    // Example: with karten_groesse 128, ax 124 gives 129 >= 128, so east and west moves are
    // swapped.
    const bool west = ax + 5 >= karten_groesse;
    const auto& zuege = ay + 4 >= karten_groesse ? kreis_unten : kreis;
    auto zug = [&](size_t i) { return west && (zuege[i] == O || zuege[i] == W) ? gegenrichtung(zuege[i]) : zuege[i]; };
    const int s = phasenschritt;
    if (s >= 0 && s < 20) {
        // Facing the next step's move (north into the landing after the last), entered against this one.
        const auto i = static_cast<size_t>(s);
        const int von = gegenrichtung(zug(i));
        ziehen(zug(i), von);
        // The side entered from comes from this step's move; the last step faces north.
        richtung_neu = kurs(i + 1 < zuege.size() ? zug(i + 1) : NORDEN, von);
    }
    if (s == 19) landen_oder_kreisen(false);
    ++phasenschritt;
}
