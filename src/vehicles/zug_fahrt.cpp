// The locomotive's step onto the next track field and the head-on test between two trains.
#include <algorithm>

#include "buildings/gebaeude_basis.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/feldmarken.h"
#include "vehicles/zug.h"

namespace {

// The most route changes one junction passage tries before the train waits.
constexpr int passage_versuche = 8;

bool bit(int x, int y, int (Feld::*b)() const) { return feldbit(x, y, b); }
int gleis(int x, int y) { return feldwert(x, y, &Feld::gleisr); }
int knoten_nr(int x, int y) { return feldwert(x, y, &Feld::knotennummer); }
int terminal_art(int x, int y) { return wegenetz != nullptr ? wegenetz->terminal_art(x, y) : 0; }
bool bahnsteig_entlang_y(int x, int y) { return bauregeln != nullptr && bauregeln->feld_gebaude_typ(x, y) == 4; }

// The direction straight on along the platform of field (x, y) for a train heading `kurs`.
int bahnsteig_richtung(int x, int y, int kurs) {
    // Along y, south stays south and any other heading gives north; along x, east stays east and
    // any other gives west.
    if (bahnsteig_entlang_y(x, y)) return kurs == SUEDEN ? SUEDEN : NORDEN;
    return kurs == OSTEN ? OSTEN : WESTEN;
}

// The field ahead of a vehicle by its heading.
struct Feldpunkt {
    int x = -1, y = -1;
    bool operator==(const Feldpunkt&) const = default;
};
Feldpunkt vor(const Fahrzeug& f) {
    const int kurs = f.richtung >> 4;
    return {f.feld_x + schritt_x(kurs), f.feld_y + schritt_y(kurs)};
}

}  // namespace

// The state of one field step: the field ahead, the back bit and the flags as the step began.
struct Zug::Feldschritt {
    // zurueck is the heading's back direction as a track-mask bit, and rueckslot is its junction
    // slot. The old flags are what warten restores.
    int x, y, nx, ny, kurs, zurueck, rueckslot;
    int alt_tunnel, alt_bruecke;
    bool umgeleitet = false;  // the route was rewritten or searched again at this junction
    bool am_plan_gesucht = false;
};

void Zug::warten(const Feldschritt& f) {
    // The locomotive stays on its field, so the field's tunnel and bridge state stays too.
    im_tunnel = f.alt_tunnel;
    auf_bruecke = f.alt_bruecke;
    // A non-zero wait also ends takt's sub-step loop, and speed restarts at stage 1.
    wartezeit = 32;
    schritt = 15;
    schritte_je_takt = tempo_stufe = 1;
    anfahrzaehler = 0;
}

void Zug::kehrt() {
    schritt = 15;
    umkehren(0);
    abfahrt = gewendet = 0;
}

void Zug::vorruecken(const Feldschritt& f, int naechster_kurs) {
    const int x = f.x, y = f.y, nx = f.nx, ny = f.ny;
    if (alt_x != x || alt_y != y) {
        bool tunnel_frei = false, bruecke_frei = false;
        // On the ground the field behind stays marked if the train just left a tunnel onto a mouth
        // or is about to enter one. Underground it is freed when that field is no tunnel, the step
        // began outside, or it lies at another tunnel height.
        if (im_tunnel == 0)
            tunnel_frei = !((bit(x, y, &Feld::tportal) && bit(alt_x, alt_y, &Feld::tunnel)) ||
                            (bit(nx, ny, &Feld::tportal) && !bit(x, y, &Feld::tportal)));
        else
            tunnel_frei = !bit(alt_x, alt_y, &Feld::tunnel) || f.alt_tunnel == 0 ||
                          feldwert(alt_x, alt_y, &Feld::tunnelhoehe) != feldwert(x, y, &Feld::tunnelhoehe);
        // Off a bridge, the field behind stays marked while the current or next field is a bridge
        // end. On a bridge it is freed when it is no deck or the step began off the bridge.
        if (auf_bruecke == 0)
            bruecke_frei = !bit(x, y, &Feld::brueckenende) && !bit(nx, ny, &Feld::brueckenende);
        else
            bruecke_frei = !bit(alt_x, alt_y, &Feld::bridge) || f.alt_bruecke == 0;
        if (tunnel_frei && bruecke_frei) feld_belegen(alt_x, alt_y, 0);
    }
    alt_x = static_cast<uint8_t>(x);
    alt_y = static_cast<uint8_t>(y);
    feld_x = static_cast<uint8_t>(nx);
    feld_y = static_cast<uint8_t>(ny);
    abfahrt = gewendet = 0;
    // The next heading goes into the high nibble and the back direction into the low one. A train
    // heading east keeps west as its back bit.
    richtung_neu = static_cast<uint8_t>(((naechster_kurs & 0x0F) << 4) | f.zurueck);
}

void Zug::knoten_verlassen(const Feldschritt& f) {
    // Only on a junction field, and only on open ground or on the step that first entered a tunnel
    // or a bridge.
    if (!bit(f.x, f.y, &Feld::knoten)) return;
    const bool offen = im_tunnel == 0 && auf_bruecke == 0;
    if (!offen && !(im_tunnel == 1 && f.alt_tunnel == 0) && !(auf_bruecke == 1 && f.alt_bruecke == 0)) return;
    const int n = knoten_nr(f.x, f.y);
    // With wagons the last one releases the edge behind.
    if (ankunft < 2 && waggon_anzahl == 0 && wegenetz != nullptr && n != 0) wegenetz->kante_freigeben(n, richtung & 0x0F);
    // When leaving the building of the stop just served, the edge ahead on this junction is held.
    const int geb = feldwert(f.x, f.y, &Feld::geb_num);
    if (geb != 0 && geb == halt_gebaeude(letzter_halt) && wegenetz != nullptr && n != 0)
        wegenetz->kante_belegen(n, richtung >> 4);
}

void Zug::feld_weiter() {
    entfernen = 0;
    const int kurs = richtung >> 4;
    if (!einzelrichtung(kurs)) {
        entfernen = 1;
        return;
    }
    Feldschritt f{feld_x, feld_y, feld_x + schritt_x(kurs), feld_y + schritt_y(kurs), kurs, gegenrichtung(kurs),
                  slot_von(gegenrichtung(kurs)), im_tunnel, auf_bruecke};
    const int nx = f.nx, ny = f.ny;
    // Off the map there is no track: wait.
    if (!auf_der_karte(nx, ny)) return warten(f);

    // Each tunnel mouth toggles the flag, so entering and leaving both pass one.
    if (bit(nx, ny, &Feld::tportal)) im_tunnel ^= 1;
    if (bit(nx, ny, &Feld::brueckenende) && !bit(f.x, f.y, &Feld::bridge) && im_tunnel == 0) auf_bruecke = 1;
    if (bit(f.x, f.y, &Feld::brueckenende) && !bit(nx, ny, &Feld::bridge) && (im_tunnel == 0 || f.alt_tunnel == 0))
        auf_bruecke = 0;

    // spur 1 enters the train into weg_frei's head-on test. The train turns when the other train
    // faces it, else it waits.
    if (feldwert(nx, ny, &Feld::belegt) != 0 && im_tunnel == 0 && auf_bruecke == 0) {
        spur = 1;
        return weg_frei() == 1 ? kehrt() : warten(f);
    }

    const bool knoten_vorn = bit(nx, ny, &Feld::knoten);
    if (route.ist_leer() && umkehrungen == 3 && knoten_vorn) verirrt_suchen(f);
    if (route.ist_leer() && halt_geaendert == 0 && umkehrungen == 0 && !leer_weiter(f)) return;
    // With a changed stop and no route, a train on a platform picks its stop again from the last
    // one.
    if (route.ist_leer() && halt_geaendert == 1 && terminal_art(f.x, f.y) == 4) {
        aktueller_halt = letzter_halt;
        schritt = 15;
        naechster_halt();
        return;
    }
    schritt = 16;

    // ankunft counts successive platform fields of the stop's building. On a four-field platform
    // it reads 1..4, and wartet reports arrival above 3. A changed stop keeps a running count;
    // anything else resets it.
    if (terminal_art(nx, ny) == 4 && im_tunnel == 0) {
        const int ziel = halt_gebaeude(aktueller_halt);
        if (ziel != 0 && feldwert(nx, ny, &Feld::geb_num) == ziel) ++ankunft;
        else if (halt_geaendert == 1 && ankunft > 0) ++ankunft;
        else ankunft = 0;
    } else {
        ankunft = 0;
    }

    const int maske = gleis(nx, ny);
    const bool tunnel_unter = bit(nx, ny, &Feld::tunnel), deck = bit(nx, ny, &Feld::bridge);
    // Unless the field ahead is a tunnel or deck field, its track must reach back toward the
    // train: heading east needs the west bit.
    if (!tunnel_unter && !deck && (maske & f.zurueck) == 0) return warten(f);

    const bool portal = bit(nx, ny, &Feld::tportal), ende = bit(nx, ny, &Feld::brueckenende);
    // For a field whose track only leads back, the network's connection mask minus the back bit
    // gives the onward heading.
    const auto ende_erreicht = [&] {
        const int weiter = wegenetz != nullptr ? wegenetz->verbindungsmaske(nx, ny, wegart) & ~f.zurueck : 0;
        vorruecken(f, weiter);
        knoten_verlassen(f);
        schritte_je_takt = tempo_stufe = 1;
        anfahrzaehler = 0;
        if (ganz_markierbar(im_tunnel, auf_bruecke, nx, ny)) feld_belegen(nx, ny, 3);
    };
    if (portal || (ende && im_tunnel == 0)) {
        if ((maske & f.zurueck) == 0) return warten(f);
        if (portal && f.alt_tunnel == 0 && gleis(f.x, f.y) == f.zurueck) return warten(f);
        if (maske == f.zurueck) return ende_erreicht();
    }
    // A plain dead end (no terminal, tunnel or deck), or a bridge end reached from the deck, also
    // takes the network's onward heading.
    if (maske == f.zurueck && !tunnel_unter && (!deck || (ende && auf_bruecke == 1)) && terminal_art(nx, ny) == 0)
        return ende_erreicht();
    // Plain track with a way on, or the inside of a tunnel or deck, is passed straight. On open
    // ground east-west track entered heading east gives east; elsewhere the heading is kept.
    if ((!knoten_vorn && (maske & ~f.zurueck) != 0 && ankunft == 0) || (tunnel_unter && !portal && im_tunnel == 1) ||
        (deck && !ende && auf_bruecke == 1)) {
        const bool offen = im_tunnel == 0 && auf_bruecke == 0;
        vorruecken(f, offen ? maske & ~f.zurueck : kurs);
        if (offen && !portal && !ende) feld_belegen(nx, ny, 3);
        return knoten_verlassen(f);
    }
    // A junction on open ground decides by the route; false ends the step here.
    if (knoten_vorn && im_tunnel == 0 && auf_bruecke == 0) {
        if (!knoten_passieren(f)) return;
    }
    if (ankunft >= 1 && ankunft <= 4) return bahnsteig_fahren(f);
    knoten_verlassen(f);
}

bool Zug::vorwaerts_suchen(int j, int rueckslot) {
    int32_t k = 0, s = -1;
    // Slot 0 marks j as the search start. The result only counts when its first exit does not lead
    // back.
    route.vorne_einfuegen(j, 0);
    route_suchen();
    return route.erstes(k, s) == 1 && s != rueckslot;
}

void Zug::verirrt_suchen(const Feldschritt& f) {
    const int j = knoten_nr(f.nx, f.ny);
    if (vorwaerts_suchen(j, f.rueckslot)) {
        umkehrungen = 0;
        return;
    }
    route.leeren();
    route.vorne_einfuegen(j, -1);
    route_suchen_ohne_wenden();
    if (!route.ist_leer()) {
        umkehrungen = 0;
        return;
    }
    // Lost for good: head for the stop last served unless standing on it.
    if (!auf_bahnsteig_von(halt_gebaeude(letzter_halt))) aktueller_halt = letzter_halt;
    route.vorne_einfuegen(j, 0);
    umkehrungen = 2;
    route_suchen();
}

bool Zug::leer_weiter(Feldschritt& f) {
    const bool am_plan = f.nx == plan_x && f.ny == plan_y;
    const int j = bit(f.nx, f.ny, &Feld::knoten) ? knoten_nr(f.nx, f.ny) : 0;
    // Off a platform only the planned field acts. At a junction it searches without turning, then
    // with turning; on plain track connected back it queues junction 0.
    if (terminal_art(f.x, f.y) != 4) {
        if (!am_plan) return true;
        if (bit(f.nx, f.ny, &Feld::knoten)) {
            route.vorne_einfuegen(j, -1);
            route_suchen_ohne_wenden();
            if (route.ist_leer()) {
                route.vorne_einfuegen(j, -1);
                route_suchen();
            }
            f.am_plan_gesucht = true;
        } else if ((gleis(f.nx, f.ny) & f.zurueck) != 0) {
            route.vorne_einfuegen(0, -1);
        }
        return true;
    }
    const bool am_letzten = auf_bahnsteig_von(halt_gebaeude(letzter_halt));
    if (am_letzten || auf_bahnsteig_von(halt_gebaeude(aktueller_halt))) {
        // On the stop's platform with no way on: choose the stop again and wait.
        if (am_letzten) aktueller_halt = letzter_halt;
        schritt = 15;
        naechster_halt();
        wartezeit = 32;
        schritte_je_takt = tempo_stufe = 1;
        anfahrzaehler = 0;
        im_tunnel = auf_bruecke = 0;
        return false;
    }
    if (am_plan && bit(f.nx, f.ny, &Feld::knoten)) {
        route.vorne_einfuegen(j, -1);
        route_suchen_ohne_wenden();
        if (route.ist_leer()) {
            warten(f);
            return false;
        }
        f.am_plan_gesucht = true;
    }
    return true;
}

bool Zug::knoten_passieren(Feldschritt& f) {
    if (ankunft >= 2) return true;
    const int j = knoten_nr(f.nx, f.ny);
    if (ankunft == 1) return bahnsteig_einfahren(f, j);
    const Knoten* kn = wegenetz != nullptr ? wegenetz->knoten_bei(j) : nullptr;
    // Each pass either acts and returns, or rewrites the route and tries again; after eight
    // rewrites the train waits.
    for (int versuch = 0; versuch < passage_versuche; ++versuch) {
        int32_t k = 0, s = -1;
        route.erstes(k, s);
        const bool aendern = halt_geaendert == 1 && !f.umgeleitet;
        // Under a stop change, an entry at this junction with no slot means the platform target is
        // reached.
        if (k == j && aendern && s == -1) {
            ziel_nach_aenderung(f, j);
            return false;
        }
        if (aendern) {
            // Both branches mark the junction as rerouted, so one stop change is acted on only
            // once here.
            if (feldwert(f.nx, f.ny, &Feld::geb_num) == 0) neu_suchen(f, j);
            else bahnsteig_umleiten(f, j);
            continue;
        }
        if (k != j || s < 0 || s > 3 || kn == nullptr) {
            // Not named by the route, or the route's target met short of the platform: search from here.
            route.leeren();
            route.vorne_einfuegen(j, 0);
            plan_x = f.nx;
            plan_y = f.ny;
            route_suchen();
            if (route.ist_leer()) {
                warten(f);
                return false;
            }
            continue;
        }
        const auto u = static_cast<size_t>(s);
        const bool reserviert = kn->belegt[u] == 1;
        // A held exit, a slot the junction does not lead to, or the way back triggers a search
        // without turning. If none is found, a held exit runs the head-on test; the back slot
        // turns the train and anything else waits.
        if (reserviert || kn->ziel[u] == 0 || s == f.rueckslot) {
            plan_x = f.nx;
            plan_y = f.ny;
            route.vorne_einfuegen(k, -1);
            route_suchen_ohne_wenden();
            int32_t k2 = 0, s2 = -1;
            if (route.erstes(k2, s2) != 1) {
                if (reserviert) {
                    route.vorne_einfuegen(k, s);
                    spur = 1;
                    if (weg_frei() == 1) {
                        kehrt();
                        return false;
                    }
                    route.leeren();
                }
                s == f.rueckslot ? kehrt() : warten(f);
                return false;
            }
            if (s2 == f.rueckslot) {
                kehrt();
                return false;
            }
            continue;
        }
        // The entry is used up and the exit edge held. The junction is remembered with the side
        // entered, which naechster_halt releases.
        route.entnehmen(k, s);
        const int weiter = richtung_von_slot(s);
        vorruecken(f, weiter);
        if (!bit(f.nx, f.ny, &Feld::tportal) && !bit(f.nx, f.ny, &Feld::brueckenende)) feld_belegen(f.nx, f.ny, 3);
        if (wegenetz != nullptr) wegenetz->kante_belegen(j, weiter);
        knoten = j;
        knoten_ausgang = f.zurueck;
        if (f.am_plan_gesucht) im_tunnel = auf_bruecke = 0;
        knoten_verlassen(f);
        return false;
    }
    warten(f);
    return false;
}

void Zug::neu_suchen(Feldschritt& f, int j) {
    Paarliste gesichert;
    int32_t a = 0, b = 0;
    while (route.entnehmen(a, b) == 1) gesichert.vorne_einfuegen(a, b);
    if (vorwaerts_suchen(j, f.rueckslot)) {
        halt_geaendert = 0;
        return;
    }
    route.leeren();
    while (gesichert.entnehmen(a, b) == 1) route.vorne_einfuegen(a, b);
    f.umgeleitet = true;
}

void Zug::bahnsteig_umleiten(Feldschritt& f, int j) {
    const Gebaude_basis* g = gebaeude_unter(f.nx, f.ny);
    f.umgeleitet = true;
    if (g == nullptr) return;
    const bool entlang_y = bahnsteig_entlang_y(f.nx, f.ny);
    const int d = bahnsteig_richtung(f.nx, f.ny, f.kurs);
    // Heading into the platform from its first field, or back toward it: straight through, three fields.
    const bool vorwaerts = d == SUEDEN || d == OSTEN;
    const bool am_anfang = entlang_y ? f.ny == g->y : f.nx == g->x;
    if (vorwaerts && !am_anfang) return;
    // Pushed in reverse, so j with the straight slot comes first, then the junction three fields
    // on with no slot.
    route.leeren();
    route.vorne_einfuegen(knoten_nr(f.nx + 3 * schritt_x(d), f.ny + 3 * schritt_y(d)), -1);
    route.vorne_einfuegen(j, slot_von(d));
}

void Zug::ziel_nach_aenderung(Feldschritt& f, int /*j*/) {
    const Gebaude_basis* g = gebaeude_unter(f.nx, f.ny);
    const int d = bahnsteig_richtung(f.nx, f.ny, f.kurs);
    if (g != nullptr) {
        const bool entlang_y = bahnsteig_entlang_y(f.nx, f.ny);
        const int pos = entlang_y ? f.ny : f.nx, anfang = entlang_y ? g->y : g->x;
        int32_t k = 0, s = 0;
        // Heading north or west, or on the last field (first plus 3), the target entry is dropped.
        // On the first field it is swapped for the junction three fields on.
        if (d == NORDEN || d == WESTEN || pos == anfang + 3) {
            route.entnehmen(k, s);
        } else if (pos == anfang) {
            route.entnehmen(k, s);
            route.vorne_einfuegen(knoten_nr(f.nx + 3 * schritt_x(d), f.ny + 3 * schritt_y(d)), -1);
        }
    }
    vorruecken(f, d);
    if (!bit(f.nx, f.ny, &Feld::tportal) && !bit(f.nx, f.ny, &Feld::brueckenende)) feld_belegen(f.nx, f.ny, 3);
}

bool Zug::bahnsteig_einfahren(Feldschritt& f, int j) {
    int32_t k = 0, s = -1;
    route.erstes(k, s);
    const int gerade = slot_von(bahnsteig_richtung(f.nx, f.ny, f.kurs));
    const Knoten* kn = wegenetz != nullptr ? wegenetz->knoten_bei(j) : nullptr;
    // If another train holds the straight exit along the platform, the head-on test runs first;
    // otherwise the entry is dropped and the count restarts.
    if (k == j && kn != nullptr && kn->belegt[static_cast<size_t>(gerade)] == 1) {
        // Another train holds the platform.
        spur = 1;
        if (weg_frei() == 1) {
            kehrt();
            return false;
        }
        route.entnehmen(k, s);
        ankunft = 0;
        warten(f);
        return false;
    }
    // An entry with a slot is consumed here; a slotless one stays as the platform target.
    if (s != -1) route.entnehmen(k, s);
    return true;
}

void Zug::bahnsteig_fahren(Feldschritt& f) {
    const int d = bahnsteig_richtung(f.nx, f.ny, f.kurs);
    vorruecken(f, d);
    // Every platform field is marked. The first also holds its junction's straight edge and is
    // remembered for release.
    feld_belegen(f.nx, f.ny, 3);
    if (ankunft == 1) {
        const int n = knoten_nr(f.nx, f.ny);
        if (wegenetz != nullptr && n != 0) wegenetz->kante_belegen(n, d);
        knoten = n;
        knoten_ausgang = f.zurueck;
    }
    knoten_verlassen(f);
}

int Zug::weg_frei() {
    const int kurs = richtung >> 4;
    const Feldpunkt vorn{feld_x + schritt_x(kurs), feld_y + schritt_y(kurs)};
    const Feldpunkt hier{feld_x, feld_y};
    int32_t k0 = -1, s0 = -1;
    const bool hat_route = route.erstes(k0, s0) == 1;
    if (!hat_route) k0 = -1;
    if (hat_route && ankunft == 1 && s0 == -1) s0 = slot_von(bahnsteig_richtung(vorn.x, vorn.y, kurs));
    const bool hier_knoten = bit(hier.x, hier.y, &Feld::knoten);
    const int rueckslot = slot_von(gegenrichtung(kurs));
    // With an empty route only the field ahead is looked at.
    Feldpunkt blick = vorn;
    // With a route, the look goes one field beyond along the next exit. This is skipped when here
    // is a junction with the field ahead taken, or when the exit leads back.
    if (hat_route && !(hier_knoten && feldwert(vorn.x, vorn.y, &Feld::belegt) != 0) && s0 >= 0 && s0 <= 3 && s0 != rueckslot) {
        const int d = richtung_von_slot(s0);
        blick = {vorn.x + schritt_x(d), vorn.y + schritt_y(d)};
    }
    // Trains only: a truck waiting on a level crossing does not turn a train.
    const auto blockiert = [this](const Fahrzeug* h) {
        // Both trains must be in the head-on test, with the other at sub-step 15 as a waiting
        // train is.
        return h != nullptr && h != this && h->ist_zug() && spur == 1 && h->spur == 1 && h->schritt == 15;
    };
    bool konflikt = false;
    Fahrzeug* h = fahrzeug_liste.fahrzeug_auf_feld(blick.x, blick.y);
    if (h != nullptr) {
        if (blockiert(h)) {
            // The other train conflicts when its route leads back into this train, when it has no
            // route, or when it faces this train's field.
            if (h->feld_x == blick.x && h->feld_y == blick.y) {
                int32_t k2 = -2, s2 = -2;
                const bool h_route = h->route.erstes(k2, s2) == 1;
                const int hier_nr = knoten_nr(hier.x, hier.y);
                konflikt = (hier_knoten && h_route && k2 == hier_nr && s2 == rueckslot) ||
                           (!hier_knoten && h_route && k2 == k0 && s2 == rueckslot) || !h_route || vor(*h) == hier;
            } else {
                konflikt = vor(*h) == hier;
            }
        }
    } else {
        h = fahrzeug_liste.fahrzeug_auf_feld(vorn.x, vorn.y);
        konflikt = blockiert(h) && vor(*h) == hier;
    }
    if (!konflikt) return 0;
    // The other train turns; 1 makes the caller turn this one too, unless its turned flag is set.
    h->umkehren(0);
    return gewendet == 1 ? 0 : 1;
}
