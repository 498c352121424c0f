/*
 * Runs a train's locomotive tick by tick, with the wagons following its steps. takt counts
 * sub-steps 0..31: it shifts the position history at 15 and 31 and takes a field step or an
 * arrival at 16. Stop choice searches routes in the way network and reserves or releases junction
 * edges. wenden jumps the train to the other end of a platform. Construction holds the edges at
 * the terminal, and destruction frees the parts' fields and re-links their junctions with the
 * switch that drops reservations.
 */
#include "vehicles/zug.h"

#include <algorithm>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "buildings/terminal.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"
#include "vehicles/feldmarken.h"
#include "vehicles/strassenspur.h"

namespace {

constexpr int warten_beladen = 256;

int knoten_nr(int x, int y) { return feldwert(x, y, &Feld::knotennummer); }

// Junction number 0 names no junction, so a field without one reserves nothing; without a way
// network nothing happens.
void kante_belegen(int n, int r) {
    if (wegenetz != nullptr && n != 0) wegenetz->kante_belegen(n, r);
}

void kante_freigeben(int n, int r) {
    if (wegenetz != nullptr && n != 0) wegenetz->kante_freigeben(n, r);
}

// Kept in 0..3 because it indexes the rotation columns of zeichenstand's tables.
int drehung() { return spieldaten != nullptr ? std::clamp(spieldaten->drehung, 0, 3) : 0; }

// Re-links the junction graph from a field in all four directions; with the switch set this drops the
// reservations of the edges met.
void neu_verbinden(int x, int y) {
    if (wegenetz == nullptr || !auf_der_karte(x, y)) return;
    for (int d : {NORDEN, SUEDEN, WESTEN, OSTEN}) wegenetz->von_feld_verbinden(x, y, d);
}

// A part's fields freed as the train goes: the field unless a bridge deck or a tunnel holds the part
// away from it, the field left when that was an end or the part was on open track.
void teil_freigeben(const Fahrposition& p, int im_tunnel, int auf_bruecke) {
    const bool ende = feldbit(p.feld_x, p.feld_y, &Feld::brueckenende);
    // For example a wagon mid-bridge (auf_bruecke 1, no end) leaves its field marked, while on the
    // bridge end it frees it unless it is underground off a tunnel mouth.
    if ((ende || auf_bruecke == 0) && (im_tunnel == 0 || feldbit(p.feld_x, p.feld_y, &Feld::tportal)))
        feld_belegen(p.feld_x, p.feld_y, 0);
    if (feldbit(p.alt_x, p.alt_y, &Feld::brueckenende) || feldbit(p.alt_x, p.alt_y, &Feld::tportal) ||
        (auf_bruecke == 0 && im_tunnel == 0))
        feld_belegen(p.alt_x, p.alt_y, 0);
}

}  // namespace

Zug::Zug(int x, int y, int modell_, int wegart_) : Fahrzeug(x, y, modell_, 2) {
    haelt_marke = true;
    waggon_anzahl = 0;
    wegart = wegart_;
    art = 2;
    tempo_modell = strassenspur::tempo_code(modell_, 0);
    anfahrzaehler = 0;
    tempo_stufe = schritte_je_takt = 1;
    // The first sub-step of takt brings 15 to 16, where the first field step is taken.
    schritt = 15;
    halt_wiederholungen = 0;
    spur = umkehrungen = 0;
    abfahrt = 0;
    // The whole heading, not only the side entered: wagons attached before the first field step take
    // it, and one with no heading would never move.
    richtung_neu = richtung;
    versteckt = 0;

    // Bought on a terminal: stop 0 names the first field of every platform, the platform's edge is held.
    Gebaude_basis* g = gebaeude_unter(x, y);
    // With no building typ is -2, which neither the terminal test nor codes 6..9 below match, so g
    // is only read when it exists.
    const int typ = g != nullptr ? gebaeudecode(*g) : -2;
    if (ist_bahnterminal(typ)) {
        Haltepunkt& h = halte[0];
        const int spuren = std::clamp(g->anzahl(), 1, Terminal::hoechste_spuren);
        for (int k = 0; k < 4; ++k) h.x[static_cast<size_t>(k)] = h.y[static_cast<size_t>(k)] = Haltepunkt::leer;
        for (int k = 0; k < spuren; ++k) {
            const Terminal::Feldpaar p = Terminal::spurfeld(typ, g->x, g->y, k);
            h.x[static_cast<size_t>(k)] = static_cast<uint8_t>(p.x);
            h.y[static_cast<size_t>(k)] = static_cast<uint8_t>(p.y);
        }
    }
    if (wegart_ == 5) art = 3;
    if (wegart_ == 6) art = 4;
    // Codes 6 and 8 hold the east edge at the building's first column on the train's row; 7 and 9
    // the south edge at its first row.
    if (typ == 6 || typ == 8) kante_belegen(knoten_nr(g->x, y), OSTEN);
    if (typ == 7 || typ == 9) kante_belegen(knoten_nr(x, g->y), SUEDEN);
    // richtung keeps the heading in its high nibble and the back direction in the low one, as
    // wenden builds it.
    kante_belegen(knoten_nr(feld_x, feld_y), richtung >> 4);
    bild_x = feld_x;
    bild_y = feld_y;
    verlauf_leeren();
}

Zug::~Zug() {
    route.leeren();
    // Without a game (the program ending) there is no map left to free.
    if (!haelt_marke || spieldaten == nullptr) return;
    if (wegenetz != nullptr && auf_bruecke == 1) {
        // The bridge end ahead (the field itself counts), never past the map's edge.
        const int kurs = richtung >> 4;
        int x = feld_x, y = feld_y;
        // Only a single-direction heading steps; any other stays on the train's own field.
        while (auf_der_karte(x, y) && !feldbit(x, y, &Feld::brueckenende) && einzelrichtung(kurs)) {
            x += schritt_x(kurs);
            y += schritt_y(kurs);
        }
        // With the switch set, the re-linking at the far bridge end drops the reservations met
        // there too.
        wegenetz->neu_verbinden = 1;
        neu_verbinden(x, y);
    }
    teil_freigeben(*this, im_tunnel, auf_bruecke);
    for (const auto& w : waggons)
        if (w) teil_freigeben(*w, w->im_tunnel, w->auf_bruecke);
    if (wegenetz != nullptr) wegenetz->neu_verbinden = 1;
    neu_verbinden(feld_x, feld_y);
    // Each wagon's junction is re-linked while the wagons still exist; they are destroyed only
    // afterwards.
    for (const auto& w : waggons)
        if (w) neu_verbinden(w->feld_x, w->feld_y);
    for (auto& w : waggons) w.reset();
    if (wegenetz != nullptr) wegenetz->neu_verbinden = 0;
}

void Zug::nach_dem_lesen() {
    Fahrzeug::nach_dem_lesen();
    // From here on the train frees its fields when deleted; the history starts empty as after
    // construction.
    haelt_marke = true;
    verlauf_leeren();
}

void Zug::verlauf_leeren() {
    for (Fahrposition& p : verlauf) {
        p = Fahrposition{};
        p.feld_x = p.feld_y = Haltepunkt::leer;
    }
    verlauf_tunnel.fill(0);
    verlauf_bruecke.fill(0);
    verlauf_versteckt.fill(0);
}

void Zug::verlauf_schieben() {
    // Entries move one place older and the oldest drops out. Called at sub-steps 15 and 31, so
    // eight entries span four fields.
    for (int i = verlauf_laenge - 1; i > 0; --i) {
        const auto u = static_cast<size_t>(i);
        verlauf[u] = verlauf[u - 1];
        verlauf_tunnel[u] = verlauf_tunnel[u - 1];
        verlauf_bruecke[u] = verlauf_bruecke[u - 1];
        verlauf_versteckt[u] = verlauf_versteckt[u - 1];
    }
    verlauf[0] = position();
    verlauf_tunnel[0] = im_tunnel;
    verlauf_bruecke[0] = auf_bruecke;
    verlauf_versteckt[0] = versteckt;
}

void Zug::tempo() {
    beschleunigen();
    const int kurs = richtung >> 4;
    const int teil = feldwert(feld_x, feld_y, &Feld::wegteil);
    const bool bergauf = (teil == 12 && kurs == NORDEN) || (teil == 13 && kurs == WESTEN) ||
                         (teil == 14 && kurs == OSTEN) || (teil == 15 && kurs == SUEDEN);
    // On ramp pieces 12..15 climbed in their rising direction (piece 13 heading west, say), the
    // rate becomes the model's code 1, replacing what beschleunigen set. It is at least 1, so the
    // takt loop still runs.
    if (bergauf && !feldbit(feld_x, feld_y, &Feld::tportal)) schritte_je_takt = std::max(strassenspur::tempo_code(modell, 1), 1);
}

void Zug::zeichenstand() {
    // A heading with no single slot leaves the draw state unchanged.
    const int zeile = slot_von(richtung >> 4);
    if (zeile < 0) return;
    const int d = drehung();
    if (feldbit(bild_x, bild_y, &Feld::tportal)) {
        // Row by heading (north, east, south, west), column by view rotation: hide, show.
        static constexpr int tunnel[4][4][2] = {{{23, 31}, {10, 18}, {10, 18}, {10, 29}},
                                               {{10, 18}, {10, 28}, {20, 29}, {16, 31}},
                                               {{10, 18}, {20, 29}, {23, 31}, {10, 31}},
                                               {{20, 29}, {16, 31}, {10, 18}, {10, 28}}};
        const int verbergen = tunnel[zeile][d][0], zeigen = tunnel[zeile][d][1];
        // Heading south in rotation 2 the bridge shows earlier than the open track.
        const int zeigen_bruecke = zeile == 2 && d == 2 ? 28 : zeigen;
        // Heading north in rotation 0, the train hides from sub-step 23 and shows again from 31.
        // It shows plainly on open ground and drawn with the bridge when the mouth leads onto a
        // deck.
        if (versteckt == 1) {
            if (im_tunnel == 0 && auf_bruecke == 0 && schritt >= zeigen) versteckt = 0;
            else if (im_tunnel == 0 && auf_bruecke == 1 && schritt >= zeigen_bruecke) versteckt = 2;
        } else if (im_tunnel == 1 && schritt >= verbergen) {
            versteckt = 1;
        }
    }
    static constexpr int auf[4][4] = {{18, 17, 20, 17}, {17, 20, 17, 18}, {20, 17, 18, 17}, {17, 18, 17, 20}};
    static constexpr int ab[4][4] = {{22, 23, 28, 20}, {23, 28, 20, 22}, {28, 20, 22, 23}, {20, 22, 23, 28}};
    // Heading east in rotation 2 the train is drawn with the bridge from step 17 on a bridge end,
    // and normally again from step 20 once off it.
    if (auf_bruecke == 1 && versteckt == 0 && feldbit(feld_x, feld_y, &Feld::brueckenende)) {
        if (schritt >= auf[zeile][d]) versteckt = 2;
    } else if (auf_bruecke == 0 && versteckt == 2 && im_tunnel == 0 && !feldbit(alt_x, alt_y, &Feld::brueckenende)) {
        if (schritt >= ab[zeile][d]) versteckt = 0;
    }
}

int Zug::takt() {
    if (ruht()) return 0;
    if (abfahrt == 1) {
        // The count runs 0, 1, 2 round, so the sound flag is set on every third departure.
        abfahrten = static_cast<uint8_t>((abfahrten + 1) % 3);
        if (abfahrten == 2) geraeusch = 1;
        abfahrt = 2;
    }
    // Even wagons get the first value and odd ones the second, 16 sub-steps (half a field) apart.
    // Only slots below both count and capacity are set.
    const auto waggon_schritte = [this](int gerade, int ungerade) {
        for (int i = 0; i < std::min(waggon_anzahl, waggon_plaetze); ++i)
            if (Waggon* w = waggons[static_cast<size_t>(i)].get()) w->schritt = i % 2 == 0 ? gerade : ungerade;
    };
    for (int k = 0; k < schritte_je_takt; ++k) {
        tempo();
        if (abfahrt == 2) {
            schritt = 15;
            waggon_schritte(15, 31);
        }
        if (neuer_start == 1) {
            // Read before neu_starten, which can change it.
            const bool geaendert = halt_geaendert == 1;
            if (neu_starten()) return 0;
            // Turned on its platform for the next stop: the edge it came in on is free again.
            if (!geaendert && gewendet == 1) kante_freigeben(knoten_nr(alt_x, alt_y), richtung & 0x0F);
        }
        if (am_laden == 1) {
            beladen_versuchen(warten_beladen);
            return 0;
        }
        alter_schritt = schritt;
        schritt = (schritt + 1) % 32;
        if (schritt == 15 || schritt == 31) verlauf_schieben();
        zeichenstand();
        // Sub-step 16 is the field boundary: the train arrives if it has counted its platform
        // fields, else it steps on. A step that flags removal ends the tick.
        if (schritt == 16) {
            if (wartet() == 1) {
                ankommen();
            } else {
                feld_weiter();
                if (entfernen == 1) return 0;
                sichtbar_auffrischen();
            }
        }
        // If still departing after the step (warten leaves abfahrt set), the locomotive is held at
        // 16 and the wagons at 16 and 0.
        if (abfahrt == 2) {
            schritt = 16;
            waggon_schritte(16, 0);
        }
        if (schritt != alter_schritt && waggon_anzahl > 0 && abfahrt == 0 && am_laden == 0) waggons_setzen();
        if (schritt == 0) feldmitte();
        // A wait set during the step, such as warten's 32, ends the remaining sub-steps.
        if (wartezeit != 0) break;
    }
    return 0;
}

void Zug::ankommen() {
    spur = 0;
    const bool umgekehrt = umkehrungen != 0;
    if (umgekehrt && letzter_halt == aktueller_halt) {
        // Back at the stop just served after turning: leave at once, neither unloading nor loading.
        kosten_buchen(-1);
        ++halt_wiederholungen;
        naechster_halt();
        abfahrt = 2;
        if (halteanzahl == 1 && route.ist_leer()) neuer_start = 1;
    } else {
        // Repeats count only arrivals made after turning; a normal arrival resets them.
        if (!umgekehrt) halt_wiederholungen = 0;
        am_halt_ankommen(16);
    }
    if (umgekehrt) umkehrungen = ankunft = 0;
}

void Zug::naechster_halt() {
    halt_geaendert = 0;
    halt_weiterzaehlen();
    const int start = knoten_nr(feld_x, feld_y);
    bool gefunden = false;
    // From the fifth repeat on, a route keeping the heading is tried first, and the usual search
    // runs only when it finds none.
    if (halt_wiederholungen > 4) {
        route.leeren();
        route.vorne_einfuegen(start, -1);
        route_suchen_ohne_wenden();
        gefunden = !route.ist_leer();
    }
    if (!gefunden) route_zum_halt(start, false);
    int32_t k = 0, s = -1;
    if (route.erstes(k, s) != 1 || s < 0 || s > 3) return;
    // If the first exit points against the heading, the train turns to the platform's other end.
    // Otherwise the edge it entered the remembered junction by is released, and the edge ahead of
    // the current one is held.
    if (richtung_von_slot(s) != richtung >> 4) {
        wenden();
        gewendet = 1;
    } else if (knoten != 0) {
        gewendet = 0;
        kante_freigeben(knoten, knoten_ausgang);
        kante_belegen(start, richtung >> 4);
    }
}

void Zug::route_suchen() {
    int32_t start = 0, slot = 0;
    if (route.erstes(start, slot) == 1) route_zum_halt(start, false);
}

void Zug::route_suchen_ohne_wenden() {
    int32_t start = 0, slot = 0;
    if (route.erstes(start, slot) == 1) route_zum_halt(start, true);
}

void Zug::wenden() {
    const int x = feld_x, y = feld_y;
    const Gebaude_basis* g = gebaeude_unter(x, y);
    // Only on a platform field (terminal kind 4) with a building and a way network.
    if (g == nullptr || wegenetz == nullptr || wegenetz->terminal_art(x, y) != 4) return;
    const bool entlang_y = bauregeln != nullptr && bauregeln->feld_gebaude_typ(x, y) == 4;
    // Along x with the building at x 10: from x 10 the train jumps to x 13 with x 12 behind,
    // heading east. From x 13 it jumps to x 10 with x 11 behind, heading west.
    const bool am_anfang = (entlang_y ? y : x) == (entlang_y ? g->y : g->x);
    // From the platform's first field to its last facing on, else from the last to the first facing back.
    const int d = entlang_y ? (am_anfang ? SUEDEN : NORDEN) : (am_anfang ? OSTEN : WESTEN);
    const int nx = x + 3 * schritt_x(d), ny = y + 3 * schritt_y(d);
    if (!auf_der_karte(nx, ny)) return;
    verlauf_leeren();
    feld_belegen(alt_x, alt_y, 0);
    feld_belegen(x, y, 0);
    feld_x = static_cast<uint8_t>(nx);
    feld_y = static_cast<uint8_t>(ny);
    alt_x = static_cast<uint8_t>(nx - schritt_x(d));
    alt_y = static_cast<uint8_t>(ny - schritt_y(d));
    richtung = static_cast<uint8_t>((d << 4) | gegenrichtung(d));
    bild_x = feld_x;
    bild_y = feld_y;
    feld_belegen(nx, ny, 3);
    richtung_alt = richtung_neu = richtung;
    kante_belegen(knoten_nr(nx, ny), d);
    waggons_aufreihen();
}

int Zug::halt_gebaeude(int s) const {
    if (s < 0 || s >= halte_anzahl) return 0;
    const Haltepunkt& h = halte[static_cast<size_t>(s)];
    if (h.x[0] == Haltepunkt::leer) return 0;
    return feldwert(h.x[0], h.y[0], &Feld::geb_num);
}

bool Zug::auf_bahnsteig_von(int geb) const {
    return geb != 0 && wegenetz != nullptr && wegenetz->terminal_art(feld_x, feld_y) == 4 &&
           feldwert(feld_x, feld_y, &Feld::geb_num) == geb;
}
