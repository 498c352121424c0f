// The step of trucks and city cars onto the next road field: lanes, junction passage, tunnels, bridge
// decks, a truck's arrival at its stop's terminal, waiting and turning back, a city car's random turns
// and giving up. Every road vehicle holds exactly one mark, on its logical field; a move takes it
// along, a turn moves it to the other lane.
#include <algorithm>

#include "land/knoten.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/feldmarken.h"
#include "platform/core/game_random.h"
#include "vehicles/lkw.h"
#include "vehicles/stadtauto.h"
#include "vehicles/strassenspur.h"

namespace ss = strassenspur;

namespace {

bool bit(int x, int y, int (Feld::*b)() const) { return feldbit(x, y, b); }
int maske_von(int x, int y) { return feldwert(x, y, &Feld::richtung); }
uint8_t richtungsbyte(int kurs, int seite) { return static_cast<uint8_t>(((kurs & 0x0F) << 4) | (seite & 0x0F)); }

constexpr int stadtauto_tempo_modell = 6;

// One decision of one road vehicle: C its logical field, A the field ahead, M A's road mask, b the
// back direction, h the heading; t0 and b0 the tunnel and bridge flags as the step began.
struct Fahrt {
    Fahrzeug& f;
    bool stadt;  // a city car
    int cx, cy, ax, ay, h, b, m, t0, b0;

    // A city car placed anew on a street of its city, removed when that fails.
    void aufgeben() {
        f.haelt_marke = false;
        stadtauto_versuche = 0;
        f.naechster_halt();
        if (stadtauto_versuche > 10) f.entfernen = 1;
    }

    void warten(int ticks, bool beide) {
        f.schritt = 15;
        f.wartezeit = ticks;
        f.schritte_je_takt = f.tempo_stufe = 1;
        f.anfahrzaehler = 0;
        f.auf_bruecke = b0;
        if (beide) f.im_tunnel = t0;
    }

    void vorausschauen(int x, int y, int s) {
        f.tempo_modell = std::min(f.tempo_modell, fahrzeug_liste.fahrzeug_vor_auf_feld(x, y, s));
    }

    // The lane bit on A, or A's tunnel flag when A is a tunnel mouth.
    void auf_a_markieren() { ss::spur_markieren(ax, ay, f.spur); }

    void c_freigeben() {
        if (bit(cx, cy, &Feld::knoten) && ss::terminal_art(cx, cy) == 0) ss::knoten_verlassen(cx, cy, f.knoten_ausgang);
        else if (b0 == 1 && bit(cx, cy, &Feld::brueckenende)) ss::belegt_setzen(cx, cy, ss::belegt(cx, cy) - f.spur);
        else if (b0 == 1 && bit(cx, cy, &Feld::bridge)) ss::deck_setzen(cx, cy, ss::deck(cx, cy) - f.spur);
        else if (bit(cx, cy, &Feld::tportal)) ss::tunnelspur_setzen(cx, cy, f.spur, 0);
        else ss::belegt_setzen(cx, cy, ss::belegt(cx, cy) - f.spur);
    }

    // The common part of every move: onto A, the mark of C released.
    void ziehen(bool schlicht, bool ohne_freigabe = false) {
        f.alt_x = static_cast<uint8_t>(cx);
        f.alt_y = static_cast<uint8_t>(cy);
        f.feld_x = static_cast<uint8_t>(ax);
        f.feld_y = static_cast<uint8_t>(ay);
        const bool tunnel_c = bit(cx, cy, &Feld::tunnel);
        if (schlicht && tunnel_c && t0 == 1) ss::tunnelspur_setzen(cx, cy, f.spur, 0);
        const bool ins_portal = f.im_tunnel == 0 && bit(ax, ay, &Feld::tportal);
        const bool im_selben_tunnel = f.im_tunnel == 1 && tunnel_c && t0 == 1 &&
                                      feldwert(cx, cy, &Feld::tunnelhoehe) == feldwert(ax, ay, &Feld::tunnelhoehe);
        if (!ins_portal && !im_selben_tunnel && !ohne_freigabe) c_freigeben();
    }

    // A city car moves onto A without a mark there and gives up.
    void ziehen_und_aufgeben(bool ohne_freigabe = false) {
        ziehen(false, ohne_freigabe);
        aufgeben();
    }

    // The city car's release of C where the step cannot go on at all.
    void stadtauto_freigeben() {
        const bool portal = bit(cx, cy, &Feld::tportal), tunnel = bit(cx, cy, &Feld::tunnel);
        if (!portal && ((f.im_tunnel == 0) || !tunnel)) {
            // By the rules of the field left, with the present bridge flag.
            Fahrt jetzt = *this;
            jetzt.b0 = f.auf_bruecke;
            jetzt.c_freigeben();
        }
        if (f.im_tunnel == 1 || portal) ss::tunnelspur_setzen(cx, cy, f.spur, 0);
    }

    void schlicht_ziehen() {
        ziehen(true);
        schlicht_markieren();
    }

    void schlicht_markieren() {
        const int kurs = m - b;
        const bool portal = bit(ax, ay, &Feld::tportal);
        if (f.im_tunnel == 1) {
            if (portal) {
                f.richtung_neu = richtungsbyte(kurs, b);
                f.spur = static_cast<uint8_t>(ss::spur(ax, ay, kurs));
            }
            ss::tunnelspur_setzen(ax, ay, f.spur, 1);
        } else if (f.auf_bruecke == 1) {
            if (bit(ax, ay, &Feld::brueckenende)) {
                f.richtung_neu = richtungsbyte(kurs, b);
                f.spur = static_cast<uint8_t>(ss::spur(ax, ay, kurs));
                if (!portal) ss::belegt_setzen(ax, ay, ss::belegt(ax, ay) | f.spur);
            } else {
                f.spur = static_cast<uint8_t>(ss::deckspur(ax, ay, h));
                f.richtung_neu = richtungsbyte(f.richtung_neu >> 4, b);
                ss::deck_setzen(ax, ay, ss::deck(ax, ay) | f.spur);
            }
        } else {
            f.richtung_neu = richtungsbyte(kurs, b);
            f.spur = static_cast<uint8_t>(ss::spur(ax, ay, kurs));
            const bool ende = bit(ax, ay, &Feld::brueckenende);
            if (!portal && !ende) ss::belegt_setzen(ax, ay, ss::belegt(ax, ay) | f.spur);
            else if (portal || !stadt) ss::tunnelspur_setzen(ax, ay, f.spur, 1);
        }
    }

    // Onto the last field of a dead end, keeping straight on along its piece.
    void sackgasse_ziehen() {
        ziehen(stadt);
        if (stadt && (f.im_tunnel == 1 || f.auf_bruecke == 1)) {
            schlicht_markieren();
            return;
        }
        const int kurs = (wegenetz != nullptr ? wegenetz->verbindungsmaske(ax, ay, 1) : 0) - b;
        f.richtung_neu = richtungsbyte(kurs, b);
        f.spur = static_cast<uint8_t>(ss::spur(ax, ay, kurs));
        auf_a_markieren();
    }

    // Turning back on C. On a junction that is no terminal the mark is a count: heading and lane turn,
    // count and junction counters stay.
    void umdrehen() {
        f.im_tunnel = t0;
        f.auf_bruecke = b0;
        const bool portal = bit(cx, cy, &Feld::tportal);
        const bool zaehlfeld = bit(cx, cy, &Feld::knoten) && ss::terminal_art(cx, cy) == 0;
        const bool frei = portal ? !ss::tunnelspur_belegt(cx, cy, 3 - f.spur)
                                 : zaehlfeld || (ss::belegt(cx, cy) & (3 - f.spur)) == 0;
        if (!frei) {
            warten(32, false);
            return;
        }
        f.richtung_neu = static_cast<uint8_t>((f.richtung_neu >> 4) | ((f.richtung_neu & 0x0F) << 4));
        const int alte_spur = f.spur;
        f.spur = static_cast<uint8_t>(ss::spur(cx, cy, f.richtung_neu >> 4));
        if (portal) {
            ss::tunnelspur_setzen(cx, cy, alte_spur, 0);
            ss::tunnelspur_setzen(cx, cy, f.spur, 1);
        } else if (!zaehlfeld) {
            ss::belegt_setzen(cx, cy, ss::belegt(cx, cy) ^ 3);
        }
        f.schritte_je_takt = f.tempo_stufe = 1;
        f.anfahrzaehler = 0;
        if (portal) f.im_tunnel = 1;
        if (bit(cx, cy, &Feld::brueckenende)) f.auf_bruecke = 1;
        f.schritt = 16;
    }

    void blockiert() {
        const int l = ss::spur(ax, ay, m - b);
        if ((l & ss::belegt(ax, ay)) != 0 && f.im_tunnel == 0 && f.auf_bruecke == 0 && !bit(ax, ay, &Feld::knoten)) {
            vorausschauen(ax, ay, l);
            warten(32, true);
        } else if (ss::terminal_art(cx, cy) == 1) {
            vorausschauen(ax, ay, l);
            warten(32, true);
        } else {
            umdrehen();
        }
    }

    void ankommen() {
        if (ss::belegt(ax, ay) != 0) {
            f.ankunft = 0;
            warten(32, false);
            return;
        }
        ziehen(false);
        static constexpr int ausrichtung[4] = {SUEDEN, WESTEN, NORDEN, OSTEN};
        const int typ = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(ax, ay) : -2;
        const int kurs = typ >= 0 && typ <= 3 ? ausrichtung[typ] : f.richtung_neu >> 4;
        f.richtung_neu = richtungsbyte(kurs, b);
        f.spur = static_cast<uint8_t>(ss::spur(ax, ay, kurs));
        auf_a_markieren();
        f.knoten = feldwert(ax, ay, &Feld::knotennummer);
    }

    bool vorne(int32_t& knoten, int32_t& slot) const {
        knoten = 0;
        slot = -1;
        return f.route.erstes(knoten, slot) == 1;
    }

    // Re-plan from A with the given front pair; false (after turning back) when no way is found.
    bool neu_planen(int slot) {
        f.plan_x = ax;
        f.plan_y = ay;
        if (slot == -1) f.route.leeren();
        f.route.vorne_einfuegen(feldwert(ax, ay, &Feld::knotennummer), slot);
        f.route_suchen_ohne_wenden();
        if (!f.route.ist_leer()) return true;
        umdrehen();
        return false;
    }

    void knoten_einfahren() {
        f.tempo_modell = f.modell;
        if (f.ankunft != 0) {
            ankommen();
            return;
        }
        const int nummer = feldwert(ax, ay, &Feld::knotennummer);
        int32_t k = 0, e = -1;
        vorne(k, e);
        if (k != nummer && !neu_planen(0)) return;
        vorne(k, e);
        if (f.halt_geaendert == 1 && e == -1) {
            ziehen(false);
            f.richtung_neu = richtungsbyte(f.richtung_neu >> 4, b);
            f.spur = static_cast<uint8_t>(b == NORDEN || b == OSTEN ? 2 : 1);
            auf_a_markieren();
            f.route.entnehmen(k, e);
            return;
        }
        if (e >= 0 && e <= 3) {
            const int d = 1 << e;
            const int nx = ax + ss::schritt_x(d), ny = ay + ss::schritt_y(d);
            if (ss::terminal_art(nx, ny) == 1 && ss::belegt(nx, ny) != 0) {
                warten(32, false);
                return;
            }
        }
        const Knoten* knoten = ss::knoten_auf(ax, ay);
        if (e == -1 || knoten == nullptr || knoten->ziel[static_cast<size_t>(e)] == 0) {
            if (!neu_planen(-1)) return;
        }
        f.route.entnehmen(k, e);
        if (e < 0 || e > 3) {
            umdrehen();
            return;
        }
        const int d = 1 << e;
        if (d == ss::gegenrichtung(f.richtung_neu >> 4)) {
            umdrehen();
            return;
        }
        einfahren(e);
    }

    // Onto junction A, leaving it through slot e: one more on its count, every counter but e's up.
    void einfahren(int e) {
        const int d = 1 << e;
        ziehen(false);
        f.richtung_neu = richtungsbyte(d, b);
        f.knoten = feldwert(ax, ay, &Feld::knotennummer);
        f.knoten_ausgang = e;
        f.spur = static_cast<uint8_t>(d == NORDEN || d == WESTEN ? 2 : 1);
        ss::belegt_setzen(ax, ay, ss::belegt(ax, ay) + 1);
        if (Knoten* kn = ss::knoten_auf(ax, ay)) {
            for (auto& z : kn->belegt) ++z;
            --kn->belegt[static_cast<size_t>(e)];
        }
    }

    // A city car at a junction: a random exit among those with a neighbour, the way back excepted.
    void stadt_knoten() {
        f.tempo_modell = stadtauto_tempo_modell;
        const Knoten* kn = ss::knoten_auf(ax, ay);
        const int zurueck = ss::gegenrichtung(f.richtung_neu >> 4);
        int slots[knoten_slots];
        int n = 0;
        for (int e = 0; e < knoten_slots && kn != nullptr; ++e)
            if (kn->ziel[static_cast<size_t>(e)] > 0 && (1 << e) != zurueck) slots[n++] = e;
        if (n == 0) {
            ziehen_und_aufgeben();
            return;
        }
        einfahren(slots[platform::zufall() % n]);
    }

    void schlicht() {
        const bool deck = bit(ax, ay, &Feld::bridge), ende = bit(ax, ay, &Feld::brueckenende);
        if (deck && !ende && f.auf_bruecke == 1) {
            const int d = ss::deckspur(ax, ay, h);
            if ((ss::deck(ax, ay) & d) != 0) {
                vorausschauen(ax, ay, d);
                if (stadt) warten(32, true);
                else warten(8, false);
            } else {
                schlicht_ziehen();
            }
            return;
        }
        const bool portal_a = bit(ax, ay, &Feld::tportal);
        const int t = portal_a && (t0 == 0 || bit(cx, cy, &Feld::tportal)) ? ss::spur(ax, ay, m - b) : f.spur;
        if ((f.im_tunnel == 1 || (t0 == 1 && portal_a)) && ss::tunnelspur_belegt(ax, ay, t)) {
            vorausschauen(ax, ay, f.spur);
            warten(8, true);
            return;
        }
        const int l = ss::spur(ax, ay, m - b);
        if ((l & ss::belegt(ax, ay)) != 0 && f.im_tunnel == 0 && (f.auf_bruecke == 0 || ende) &&
            !bit(ax, ay, &Feld::knoten)) {
            vorausschauen(ax, ay, l);
            warten(8, false);
            return;
        }
        schlicht_ziehen();
    }

    void entscheiden();
};

void Fahrt::entscheiden() {
    // Tunnel and bridge flags for the field ahead.
    if (bit(ax, ay, &Feld::tportal)) {
        f.im_tunnel ^= 1;
        if (f.im_tunnel == 1 && maske_von(cx, cy) == b) {
            if (stadt) {
                ziehen_und_aufgeben();
                return;
            }
            f.im_tunnel = 0;
        }
    }
    if (bit(ax, ay, &Feld::brueckenende) && !bit(cx, cy, &Feld::bridge) && f.im_tunnel == 0) f.auf_bruecke = 1;
    if (bit(cx, cy, &Feld::brueckenende) && !bit(ax, ay, &Feld::bridge) && (f.im_tunnel == 0 || t0 == 0))
        f.auf_bruecke = 0;

    // Junction interlock: another road vehicle crosses A and does not leave it toward us.
    const Knoten* knoten_a = ss::knoten_auf(ax, ay);
    const bool junction_a = bit(ax, ay, &Feld::knoten);
    if (f.im_tunnel == 0 && f.auf_bruecke == 0 && knoten_a != nullptr &&
        knoten_a->belegt[static_cast<size_t>(ss::slot_der_richtung(b))] != 0) {
        warten(32, true);
        return;
    }

    // Empty route at the stop last served, or after the timetable changed the stop: plan anew.
    if (!stadt && f.route.ist_leer()) {
        const bool am_letzten_halt = f.letzter_halt >= 0 && f.letzter_halt < Fahrzeug::halte_anzahl &&
                                     ss::terminal_art(cx, cy) == 1 &&
                                     f.halte[static_cast<size_t>(f.letzter_halt)].x[0] == cx &&
                                     f.halte[static_cast<size_t>(f.letzter_halt)].y[0] == cy;
        if ((f.halt_geaendert == 0 && am_letzten_halt) || f.halt_geaendert == 1) {
            f.aktueller_halt = f.letzter_halt;
            f.schritt = 15;
            f.naechster_halt();
            f.im_tunnel = t0;
            f.auf_bruecke = b0;
            return;
        }
    }

    f.schritt = 16;
    if (stadt) {
        // A city car never enters a truck terminal.
        if (ss::terminal_art(ax, ay) == 1) {
            ziehen_und_aufgeben();
            return;
        }
    } else {
        f.ankunft = 0;
        if (ss::terminal_art(ax, ay) == 1 && f.im_tunnel == 0 && f.aktueller_halt >= 0 &&
            f.aktueller_halt < Fahrzeug::halte_anzahl) {
            const Haltepunkt& halt = f.halte[static_cast<size_t>(f.aktueller_halt)];
            f.ankunft = feldwert(ax, ay, &Feld::geb_num) == feldwert(halt.x[0], halt.y[0], &Feld::geb_num) ? 1 : 0;
        }
    }
    const bool ankunft = !stadt && f.ankunft == 1;

    const bool tunnel_a = bit(ax, ay, &Feld::tunnel), deck_a = bit(ax, ay, &Feld::bridge);
    const bool ende_a = bit(ax, ay, &Feld::brueckenende), portal_a = bit(ax, ay, &Feld::tportal);
    if (stadt) {
        if ((!tunnel_a || f.im_tunnel == 0) && (!deck_a || f.auf_bruecke == 0) && (m == 0 || (m & b) == 0)) {
            ziehen_und_aufgeben(f.im_tunnel == 1 && bit(cx, cy, &Feld::tunnel));
            return;
        }
    } else if ((!tunnel_a || (t0 == 0 && f.im_tunnel == 0)) && (!deck_a || f.auf_bruecke == 0)) {
        if (m == 0 || (m & b) == 0 || maske_von(cx, cy) == b) {
            blockiert();
            return;
        }
    }
    const bool deck_frei = !deck_a || f.auf_bruecke == 0 || (!stadt && ende_a);
    if (m == b && ss::terminal_art(ax, ay) == 0 && !junction_a && deck_frei && (!tunnel_a || f.im_tunnel == 0)) {
        const int l = ss::spur(ax, ay, h);
        if ((l & ss::belegt(ax, ay)) != 0 && f.im_tunnel == 0 && f.auf_bruecke == 0) {
            if (stadt) {
                ziehen_und_aufgeben();
                return;
            }
            vorausschauen(ax, ay, l);
            warten(32, false);
        } else {
            sackgasse_ziehen();
        }
        return;
    }
    if ((!junction_a && m - b > 0 && !ankunft) || (tunnel_a && !portal_a && f.im_tunnel == 1) ||
        (deck_a && !ende_a && f.auf_bruecke == 1)) {
        schlicht();
    } else if (junction_a && f.im_tunnel == 0 && f.auf_bruecke == 0) {
        if (stadt) stadt_knoten();
        else knoten_einfahren();
    } else if (ankunft) {
        ankommen();
    }
}

// One step of either kind: the field ahead by the heading, then the decision.
void fahren(Fahrzeug& f, bool stadt) {
    const int h = f.richtung >> 4;
    const int b = ss::gegenrichtung(h);
    const int ax = f.feld_x + ss::schritt_x(h), ay = f.feld_y + ss::schritt_y(h);
    Fahrt fahrt{f, stadt, f.feld_x, f.feld_y, ax, ay, h, b, 0, f.im_tunnel, f.auf_bruecke};
    if (b == 0) {
        // An impossible heading: a truck is removed, a city car placed anew.
        if (!stadt) {
            f.entfernen = 1;
            return;
        }
        fahrt.stadtauto_freigeben();
        fahrt.aufgeben();
        return;
    }
    // A field ahead off the map blocks; nothing outside the map is read.
    if (!auf_der_karte(ax, ay)) {
        if (stadt) {
            fahrt.stadtauto_freigeben();
            fahrt.aufgeben();
        } else {
            fahrt.blockiert();
        }
        return;
    }
    fahrt.m = maske_von(ax, ay);
    fahrt.entscheiden();
}

}  // namespace

void Lkw::feld_weiter() {
    entfernen = 0;
    fahren(*this, false);
}

void Stadtauto::feld_weiter() {
    halt_geaendert = 0;
    stadtauto_versuche = 0;
    fahren(*this, true);
}
