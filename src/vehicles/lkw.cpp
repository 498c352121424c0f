/*
 * Runs a road truck that carries one load, ladung_produkt and ladung_menge, driven only by each
 * stop's first load order. takt steps through sub-steps as tempo sets them, by road type and
 * slope. On field boundaries it arrives at stops or takes the next road field. Lane occupancy on
 * terminal fields is kept through strassenspur, taken on construction or turning and released in
 * the destructor.
 */
#include "vehicles/lkw.h"

#include <algorithm>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "state/fenster_dienste.h"
#include "state/spiel_nachrichten.h"
#include "state/spieldaten.h"
#include "state/werkzeug_tabellen.h"
#include "vehicles/feldmarken.h"
#include "vehicles/strassenspur.h"

namespace ss = strassenspur;

namespace {

// Passed to beladen_versuchen while loading.
constexpr int warten_beladen = 128;

// Trucks use only slot 0 of a stop's orders; no product gives -1.
int erstes_produkt(const Fahrzeug& f, int halt) {
    const uint8_t p = f.ladeauftraege[static_cast<size_t>(halt)][0].produkt;
    return p == Ladeauftrag::kein_produkt ? -1 : p;
}

bool halt_gueltig(int halt) { return halt >= 0 && halt < Fahrzeug::halte_anzahl; }

}  // namespace

// On a terminal the truck is oriented and its lane marked taken; haelt_marke makes the destructor
// release the mark.
Lkw::Lkw(int x, int y, int modell_) : Fahrzeug(x, y, modell_, art_lkw) {
    wegart = 1;
    waggon_anzahl = 0;
    ladung_produkt = ladung_menge = 0;
    tempo_modell = modell_;
    anfahrzaehler = 0;
    tempo_stufe = schritte_je_takt = 1;
    versteckt = 0;
    if (terminal_ausrichten(x, y)) ss::belegt_setzen(x, y, spur);
    haelt_marke = true;
    schritt = 15;
    richtung_neu = richtung;
    bild_x = feld_x;
    bild_y = feld_y;
}

// Building types 0 to 3 set heading, entry side and lane; anything else, including -2 without
// bauregeln, leaves them and answers false. Example: type 1 heads east, entered from the west, in
// lane 1.
bool Lkw::terminal_ausrichten(int x, int y) {
    // By terminal type: heading, side entered, lane.
    static constexpr int tabelle[4][3] = {{NORDEN, SUEDEN, 2}, {OSTEN, WESTEN, 1}, {SUEDEN, NORDEN, 1}, {WESTEN, OSTEN, 2}};
    const int typ = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2;
    if (typ < 0 || typ > 3) return false;
    richtung = static_cast<uint8_t>((tabelle[typ][0] << 4) | tabelle[typ][1]);
    spur = static_cast<uint8_t>(tabelle[typ][2]);
    return true;
}

Lkw::~Lkw() {
    route.leeren();
    if (haelt_marke) ss::marke_loesen(feld_x, feld_y, spur, im_tunnel, auf_bruecke, knoten_ausgang, false);
}

// tempo_stufe doubles at counts 8, 24, 48 and 80 (1, 2, 4, 8, 16) while below the model's top
// code. Town streets outside tunnels force 1 step per tick. Gravel and asphalt use the top code,
// or code 3 when heading uphill on parts 12 to 15. The result is capped at the top code.
void Lkw::tempo() {
    const int hoechst = ss::tempo_code(tempo_modell, 1);
    if (tempo_stufe < hoechst) {
        ++anfahrzaehler;
        if (anfahrzaehler == 8 || anfahrzaehler == 24 || anfahrzaehler == 48 || anfahrzaehler == 80) tempo_stufe *= 2;
    }
    schritte_je_takt = tempo_stufe;
    const int kurs = richtung >> 4;
    const int teil = feldwert(feld_x, feld_y, &Feld::wegteil);
    const bool bergauf = (teil == 12 && kurs == NORDEN) || (teil == 13 && kurs == WESTEN) ||
                         (teil == 14 && kurs == OSTEN) || (teil == 15 && kurs == SUEDEN);
    const int code = bergauf ? ss::tempo_code(tempo_modell, 3) : hoechst;
    switch (feldwert(feld_x, feld_y, &Feld::wegart)) {
    case Wegart::stadtstrasse:
        if (im_tunnel != 1) schritte_je_takt = 1;
        break;
    case Wegart::schotter:
    case Wegart::asphalt: schritte_je_takt = code; break;
    default: break;
    }
    if (hoechst < schritte_je_takt) tempo_stufe = schritte_je_takt = hoechst;
}

// Works only on tunnel-portal fields. The row comes from the heading's slot, the column from the
// view rotation clamped to 0..3. Entering a tunnel hides the truck at the hide step, and leaving
// shows it at the show step, or sets 2 on a bridge when that step is 28.
void Lkw::tunnel_zeichenstand() {
    if (!feldbit(bild_x, bild_y, &Feld::tportal)) return;
    // Row by heading (north, east, south, west), column by view rotation: hide step, show step.
    static constexpr int tabelle[4][4][2] = {{{18, 28}, {7, 14}, {8, 14}, {20, 28}},
                                            {{7, 14}, {8, 14}, {20, 28}, {18, 28}},
                                            {{8, 14}, {20, 28}, {18, 28}, {7, 14}},
                                            {{20, 28}, {18, 28}, {7, 14}, {8, 14}}};
    const int zeile = ss::slot_der_richtung(richtung >> 4);
    if (zeile < 0) return;
    const int drehung = spieldaten != nullptr ? std::clamp(spieldaten->drehung, 0, 3) : 0;
    const int* stufen = tabelle[zeile][drehung];
    if (versteckt == 1 && im_tunnel == 0) {
        if (schritt == stufen[1]) versteckt = auf_bruecke == 1 && stufen[1] == 28 ? 2 : 0;
    } else if (im_tunnel == 1 && schritt == stufen[0]) {
        versteckt = 1;
    }
}

int Lkw::takt() {
    if (ruht()) return 0;
    if (abfahrt == 1) {
        // Counts departures modulo 3, so a sound plays on every third one.
        abfahrten = static_cast<uint8_t>((abfahrten + 1) % 3);
        if (abfahrten == 2) geraeusch = 1;
        abfahrt = 0;
    }
    for (int k = 0; k < schritte_je_takt;) {
        tempo();
        ++k;
        // A restart can end the tick at once.
        if (neuer_start == 1 && neu_starten()) return 0;
        if (am_laden == 1) {
            beladen_versuchen(warten_beladen);
        } else {
            schritt = (schritt + 1) % 32;
            tunnel_zeichenstand();
            bruecke_zeichenstand(*this, auf_bruecke, versteckt);
            if (schritt == 16) {
                if (wartet() == 1) {
                    am_halt_ankommen(15);
                } else {
                    feld_weiter();
                    // A truck flagged for removal stops before it is redrawn.
                    if (entfernen == 1) return 0;
                    sichtbar_auffrischen();
                }
            }
            if (schritt == 0) {
                geraeusch = 0;
                feldmitte();
            }
        }
        // Any wait ends the tick's remaining sub-steps.
        if (wartezeit > 0) return 0;
    }
    return 0;
}

// Routes from the road-network node under the truck. The second value of the route's first entry
// is a slot, and when 1 << slot differs from the heading bits the truck turns on the terminal
// first.
void Lkw::naechster_halt() {
    halt_geaendert = 0;
    halt_weiterzaehlen();
    route_zum_halt(feldwert(feld_x, feld_y, &Feld::knotennummer), false);
    int32_t start = 0, slot = 0;
    if (route.entnehmen(start, slot) == 1 && slot >= 0 && slot < 4 && (1 << slot) != (richtung >> 4)) wenden();
}

void Lkw::route_suchen_ohne_wenden() {
    int32_t start = 0, slot = 0;
    if (route.erstes(start, slot) == 1) route_zum_halt(start, false);
}

// Works only on terminals. Its own lane is subtracted from the field's occupancy, the heading is
// reset from the table, and the lane is chosen again for the new heading and marked.
void Lkw::wenden() {
    const int x = feld_x, y = feld_y;
    const int typ = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2;
    if (typ < 0 || typ > 3) return;
    alt_x = feld_x;
    alt_y = feld_y;
    ss::belegt_setzen(x, y, ss::belegt(x, y) - spur);
    terminal_ausrichten(x, y);
    bild_x = feld_x;
    bild_y = feld_y;
    richtung_alt = richtung_neu = richtung;
    spur = static_cast<uint8_t>(ss::spur(x, y, richtung >> 4));
    ss::belegt_setzen(x, y, spur);
}

// The load goes to the station when this stop's first product differs from the previous stop's and
// equals the load. It also goes when the load is not the previous stop's product. Example:
// previous coal, this stop coal keeps a coal load.
void Lkw::entladen_am_halt() {
    Gebaude_basis* b = gebaeude_unter(feld_x, feld_y);
    if (b == nullptr || !halt_gueltig(aktueller_halt)) return;
    b->einzugsgebiet_aufbauen();
    const int c1 = erstes_produkt(*this, aktueller_halt);
    const int c2 = erstes_produkt(*this, vorheriger_halt(aktueller_halt));
    const int abgeben = c1 == c2 ? -1 : c2;
    if (abgeben != -1 && abgeben == ladung_produkt) {
        an_gebaude_abgeben(ladung_produkt, ladung_menge);
        ladung_produkt = -1;
        ladung_menge = 0;
    }
    if (c2 != ladung_produkt) {
        an_gebaude_abgeben(ladung_produkt, ladung_menge);
        ladung_produkt = -1;
        ladung_menge = 0;
    }
    if (halt_wert[static_cast<size_t>(aktueller_halt)] == 1) am_halt_bleiben = 1;
    b->takt();
    fenster::an_hauptfenster(UM_FA_UEBER_AKTUALISIEREN);
}

// At the wrong building it rewinds one stop, replans and answers 1. Otherwise it loads a product
// new to this stop, asking only for 1 - ladung_menge units, so an empty truck asks for 1 and a
// full one for 0.
int Lkw::beladen_am_halt() {
    if (!halt_gueltig(letzter_halt)) return 0;
    const Haltepunkt& h = halte[static_cast<size_t>(letzter_halt)];
    Gebaude_basis* hier = gebaeude_unter(feld_x, feld_y);
    if (h.x[0] != Haltepunkt::leer && hier != gebaeude_unter(h.x[0], h.y[0])) {
        aktueller_halt = std::max(letzter_halt - 1, -1);
        naechster_halt();
        return 1;
    }
    if (hier != nullptr) {
        hier->einzugsgebiet_aufbauen();
        const int p = erstes_produkt(*this, letzter_halt);
        const int q = erstes_produkt(*this, vorheriger_halt(letzter_halt));
        if (p != -1 && p != q) {
            ladung_produkt = p;
            ladung_menge += von_gebaude_nehmen(p, 1 - ladung_menge);
        }
    }
    if (ausgewaehlt == 1 && fenster::werkzeug() == WERKZEUG_INFO) fenster::an_panel(UM_INFO_ANZEIGEN);
    if (am_halt_bleiben == 1) return 0;
    // With the stop's hook it waits until a unit is aboard.
    if (halt_haken[static_cast<size_t>(letzter_halt)] != 0) return ladung_menge >= 1 ? 1 : 0;
    return 1;
}

// The model stays as written; the screen rectangle keeps its saved value.
void Lkw::nach_dem_lesen() {
    gemeinsam_nach_dem_lesen();
    strassenmarken(false);
    // Clears the removal flag so the read truck is not dropped on its first tick.
    entfernen = 0;
}
