/*
 * Implements the vehicle base: setting up on the field it is bought at, number allocation, trade
 * with the building under it, stop stepping, cost booking, acceleration and routing to the current
 * stop. The globals gebaude_liste, wegenetz and spieldaten are checked for null on each use.
 * fahrzeug_zaehler holds the highest number given out. route_zum_halt first has wegenetz fill its
 * predecessor table and then reads the route back from it. bruecke_zeichenstand decides when a
 * vehicle at a bridge end is drawn hidden.
 */
#include "vehicles/fahrzeug.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/wegenetz.h"
#include "platform/core/game_random.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/feldmarken.h"

// nummer_nehmen raises it only when naechste_nummer finds no free number at or below it.
int32_t fahrzeug_zaehler = 0;

namespace {

constexpr int kein_weg = 4;  // the rail layer every kind starts on

// The step of one direction bit.
int dx(int d) { return d == OSTEN ? 1 : d == WESTEN ? -1 : 0; }
int dy(int d) { return d == SUEDEN ? 1 : d == NORDEN ? -1 : 0; }
// Any value other than NORDEN, SUEDEN or OSTEN yields OSTEN.
int gegenrichtung(int d) { return d == NORDEN ? SUEDEN : d == SUEDEN ? NORDEN : d == OSTEN ? WESTEN : OSTEN; }

int schienenmaske(int x, int y) { return wegenetz != nullptr ? wegenetz->wegmaske(x, y, kein_weg) : 0; }

// No summed route reaches this, and a candidate left at it is never chosen.
constexpr int unerreichbar = 65535;

}  // namespace

// Off-map fields and a missing list give null, so callers need no bounds check of their own.
Gebaude_basis* gebaeude_unter(int x, int y) {
    if (gebaude_liste == nullptr || !auf_der_karte(x, y)) return nullptr;
    return gebaude_liste->bei(feldwert(x, y, &Feld::geb_num));
}

Fahrzeug::Fahrzeug(int x, int y, int modell_, int art_) {
    bild_rect = {};
    // A city car gets number -1 and one of five models from erstes_stadtauto on, and skips the
    // stop, field mark and heading set-up below.
    if (art_ == art_stadtauto) {
        art = art_stadtauto;
        nummer = -1;
        modell = erstes_stadtauto + platform::zufall() % 5;
        feld_x = alt_x = static_cast<uint8_t>(x);
        feld_y = alt_y = static_cast<uint8_t>(y);
        schritt = 31;
        aktueller_halt = 1;
        return;
    }
    abfahrten = static_cast<uint8_t>(platform::zufall() % 3);
    nummer = nummer_nehmen();
    art = art_;
    modell = modell_;
    halteanzahl = 1;
    // The class constructors give the speed; the slowest keeps a bare shell's record one of normal play.
    schritte_je_takt = tempo_stufe = 1;
    halte[0].x[0] = static_cast<uint8_t>(x);
    halte[0].y[0] = static_cast<uint8_t>(y);

    // A dead end: start n - 1 fields along it, n by what the field is. Only for n >= 2 (a truck
    // terminal's 1 stays, a plain field's 0 would step backwards), and never off the map.
    const int maske = schienenmaske(x, y);
    // Only a field with exactly one rail direction is a dead end; mask SUEDEN with terminal_art 3
    // moves the start two fields south if that field is on the map.
    if (std::has_single_bit(static_cast<unsigned>(maske)) && wegenetz != nullptr) {
        const int n = wegenetz->terminal_art(x, y);
        const int zx = x + dx(maske) * (n - 1), zy = y + dy(maske) * (n - 1);
        if (n >= 2 && auf_der_karte(zx, zy)) {
            x = zx;
            y = zy;
        }
    }
    feld_x = alt_x = static_cast<uint8_t>(x);
    feld_y = alt_y = static_cast<uint8_t>(y);
    schritt = 31;
    // Ships and aircraft leave the bought-at field for a water field or a spot at once, and nothing
    // would take the mark back.
    if (art_ != art_schiff && art_ != art_flugzeug) feld_belegen(x, y, 1);

    const int geb = feldwert(x, y, &Feld::geb_num);
    const int maske_hier = schienenmaske(x, y);
    // Each rail exit whose neighbour belongs to the same building and is not occupied adds its bit
    // to the low nibble and the opposite bit to the high nibble.
    for (int d : {NORDEN, SUEDEN, OSTEN, WESTEN}) {
        const int nx = x + dx(d), ny = y + dy(d);
        if ((maske_hier & d) == 0 || !auf_der_karte(nx, ny)) continue;
        if (feldwert(nx, ny, &Feld::geb_num) == geb && feldwert(nx, ny, &Feld::belegt) == 0)
            richtung = static_cast<uint8_t>(richtung | d | (gegenrichtung(d) << 4));
    }
    richtung_alt = richtung;
    letzter_halt = 1;
    knoten_ausgang = richtung & 0x0F;
    plan_x = x;
    plan_y = y;
}

int Fahrzeug::naechste_nummer() {
    if (fahrzeug_zaehler < 1) return -1;
    // One walk: a number counts as taken when the first vehicle carrying it is no city car.
    std::vector<uint8_t> stand(static_cast<size_t>(fahrzeug_zaehler) + 1, 0);
    constexpr uint8_t vergeben = 1, stadtauto = 2;
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        if (f->nummer < 1 || f->nummer > fahrzeug_zaehler) continue;
        uint8_t& s = stand[static_cast<size_t>(f->nummer)];
        if (s == 0) s = f->art == art_stadtauto ? stadtauto : vergeben;
    }
    // The first number not taken is reused: numbers 1 and 3 taken with counter 3 return 2.
    for (int32_t n = 1; n <= fahrzeug_zaehler; ++n)
        if (stand[static_cast<size_t>(n)] != vergeben) return n;
    return -1;
}

int Fahrzeug::nummer_nehmen() {
    const int n = naechste_nummer();
    // With no gap the counter grows, so numbers 1, 2 and 3 taken give 4.
    return n != -1 ? n : ++fahrzeug_zaehler;
}

int Fahrzeug::an_gebaude_abgeben(int produkt, int menge) {
    Gebaude_basis* b = gebaeude_unter(feld_x, feld_y);
    // Trades with the building under the logical field; with no building the result is 0.
    return b != nullptr ? b->ware_annehmen(produkt, menge, 1) : 0;
}

int Fahrzeug::von_gebaude_nehmen(int produkt, int menge) {
    Gebaude_basis* b = gebaeude_unter(feld_x, feld_y);
    return b != nullptr ? b->ware_abgeben(produkt, menge, 0, besitzer) : 0;
}

int Fahrzeug::finde_waggon(int produkt, int auftrag) const {
    if (!hat_waggons()) return -1;
    // The search stays within waggon_plaetze even when waggon_anzahl is larger.
    for (int i = 0; i < std::min(waggon_anzahl, waggon_plaetze); ++i) {
        const Waggon* w = waggons[static_cast<size_t>(i)].get();
        if (w != nullptr && w->produkt == produkt && w->auftrag() == auftrag) return i;
    }
    return -1;
}

int Fahrzeug::vorheriger_halt(int s) const {
    // Input is clamped first; with halteanzahl 3, stop 0 gives 2 and stop 2 gives 1, and with no
    // stops the clamped input comes back.
    s = std::clamp(s, 0, halte_anzahl - 1);
    const int n = std::clamp(halteanzahl, 0, halte_anzahl);
    if (n == 0) return s;
    return (s + n - 1) % n;
}

void Fahrzeug::kosten_buchen(int halt) {
    // The costs since the last stop go to the owner's running costs and into the round; reaching
    // stop 0 closes the round into fahrtkosten.
    ausgabe_buchen(besitzer, kosten_seit_halt, Bilanzzeile::betrieb);
    kosten_runde += kosten_seit_halt;
    kosten_seit_halt = 0;
    if (halt == 0) {
        fahrtkosten = kosten_runde;
        kosten_runde = 0;
    }
}

bool Fahrzeug::beladen_versuchen(int warten) {
    // Speed drops back to one step per tick either way. With nothing loaded the given wait is kept
    // and false returned; otherwise the vehicle waits 32 ticks in departure phase 1.
    anfahrzaehler = 0;
    tempo_stufe = schritte_je_takt = 1;
    if (beladen_am_halt() == 0) {
        wartezeit = warten;
        return false;
    }
    wartezeit = 32;
    am_laden = 0;
    abfahrt = 1;
    geraeusch = 0;
    return true;
}

Gebaude_basis* Fahrzeug::station_am_halt(int halt) const {
    if (halt < 0 || halt >= halte_anzahl) return nullptr;
    const Haltepunkt& h = halte[static_cast<size_t>(halt)];
    if (h.x[0] == Haltepunkt::leer) return nullptr;
    return gebaeude_unter(h.x[0], h.y[0]);
}

void Fahrzeug::halt_weiterzaehlen() {
    letzter_halt = aktueller_halt;
    ++aktueller_halt;
    // Stepping past the last slot or below 0 wraps to stop 0, and an unused slot also sends the
    // vehicle to stop 0, so stops after a gap are not reached.
    if (aktueller_halt > halte_anzahl - 1 || aktueller_halt < 0) aktueller_halt = 0;
    if (halte[static_cast<size_t>(aktueller_halt)].x[0] == Haltepunkt::leer) aktueller_halt = 0;
}

void Fahrzeug::beschleunigen() {
    const int hoechst = std::max(tempo_modell, 1);
    if (tempo_stufe < hoechst) {
        ++anfahrzaehler;
        // The stage doubles at counts 8, 24, 48 and 80, capped by the model speed: from 1 with
        // speed 6 it goes 2, 4, 6, and the count stops at 6.
        if (anfahrzaehler == 8 || anfahrzaehler == 24 || anfahrzaehler == 48 || anfahrzaehler == 80)
            tempo_stufe = std::min(tempo_stufe * 2, hoechst);
    }
    schritte_je_takt = tempo_stufe;
    if (schritte_je_takt > hoechst) tempo_stufe = schritte_je_takt = hoechst;
}

void Fahrzeug::route_zum_halt(int start, bool ohne_start) {
    route.leeren();
    // The route is emptied first, so every early return leaves the vehicle without one; start must
    // be a junction number in 1..knoten_hoechstzahl.
    if (wegenetz == nullptr || aktueller_halt < 0 || aktueller_halt >= halte_anzahl || start < 1 || start > knoten_hoechstzahl)
        return;
    const Haltepunkt& h = halte[static_cast<size_t>(aktueller_halt)];
    if (ohne_start)
        wegenetz->entfernungen_berechnen_ohne(start, start);
    else
        wegenetz->entfernungen_berechnen(start);
    int bestes = 0, beste_entfernung = unerreichbar;
    // Each used field of the stop is a candidate; one without a junction, the start itself, or a
    // junction the search gave no predecessor is skipped.
    for (int i = 0; i < 4; ++i) {
        if (h.x[static_cast<size_t>(i)] == Haltepunkt::leer) continue;
        const int ziel = feldwert(h.x[static_cast<size_t>(i)], h.y[static_cast<size_t>(i)], &Feld::knotennummer);
        if (ziel == 0 || ziel == start || wegenetz->zustand[static_cast<size_t>(ziel)].vorgaenger == 0) continue;
        int entfernung = 0;
        // The chain ends at the start; a junction count bounds it against a broken table.
        for (int n = ziel, schritte = 0; n != start && n != 0 && schritte < knoten_tabelle; ++schritte) {
            const Knotenzustand& z = wegenetz->zustand[static_cast<size_t>(n)];
            const Knoten* k = wegenetz->knoten_bei(z.vorgaenger);
            if (k == nullptr || z.vorgaenger_slot < 0 || z.vorgaenger_slot > 3) {
                entfernung = unerreichbar;
                break;
            }
            // The distance is the sum of the predecessors' leg lengths along the chain; a missing
            // junction or a slot outside 0..3 marks the candidate unreachable.
            entfernung += k->laenge[static_cast<size_t>(z.vorgaenger_slot)];
            n = z.vorgaenger;
        }
        if (entfernung < beste_entfernung) {
            beste_entfernung = entfernung;
            bestes = ziel;
        }
    }
    if (bestes == 0) return;
    // The route is built backwards: the target with slot -1 first, then each predecessor with the
    // slot that leads on, so the start ends up in front.
    route.vorne_einfuegen(bestes, -1);
    for (int n = bestes, schritte = 0; n != start && schritte < knoten_tabelle; ++schritte) {
        const Knotenzustand& z = wegenetz->zustand[static_cast<size_t>(n)];
        route.vorne_einfuegen(z.vorgaenger, z.vorgaenger_slot);
        n = z.vorgaenger;
    }
}

bool Fahrzeug::neu_starten() {
    // With fewer than two stops the vehicle only waits 32 ticks and true is returned.
    if (halteanzahl < 2) {
        wartezeit = 32;
        return true;
    }
    if (halt_geaendert == 1) {
        aktueller_halt = -1;
        naechster_halt();
        neuer_start = am_laden = halt_geaendert = 0;
        abfahrt = 1;
        geraeusch = 0;
    } else {
        naechster_halt();
        am_laden = 1;
        neuer_start = 0;
    }
    return false;
}

void Fahrzeug::feldmitte() {
    // At the field's middle the drawn field catches up with the logical one, the pending heading
    // becomes current and the model's per-field cost is added; an unknown model adds nothing.
    bild_x = feld_x;
    bild_y = feld_y;
    richtung_alt = richtung;
    richtung = richtung_neu;
    if (spieldaten != nullptr && modell >= 0 && modell < fahrzeug_typ_anzahl)
        kosten_seit_halt += spieldaten->fahrzeugtypen[static_cast<size_t>(modell)].kosten_je_feld;
}

void Fahrzeug::sichtbar_auffrischen() { sichtbar = spieldaten != nullptr ? spieldaten->feld_sichtbar(feld_x, feld_y) : 0; }

// An active vehicle counts its wait down and returns false at 0; any other aktiv value rests on
// every call. Visibility is refreshed only when resting.
bool Fahrzeug::ruht() {
    if (aktiv == 1) {
        if (wartezeit <= 0) return false;
        --wartezeit;
    }
    sichtbar_auffrischen();
    return true;
}

void Fahrzeug::am_halt_ankommen(int neuer_schritt) {
    // Arrival books the leg's costs to the stop reached, unloads and moves on to the next stop
    // before loading; a single-stop vehicle with an empty route is flagged for a new start.
    kosten_buchen(aktueller_halt);
    entladen_am_halt();
    schritt = neuer_schritt;
    am_laden = 1;
    ankunft = 0;
    naechster_halt();
    if (halteanzahl == 1 && route.ist_leer()) neuer_start = 1;
}

void bruecke_zeichenstand(const Fahrposition& p, int32_t auf_bruecke, int32_t& versteckt) {
    // Row by heading (north, east, south, west), column by view rotation.
    static constexpr int schwelle[4][4] = {{18, 17, 20, 20}, {17, 20, 20, 18}, {20, 20, 18, 17}, {20, 18, 17, 20}};
    // Driving onto a bridge end hides the vehicle (versteckt 2) once its sub-step reaches the
    // threshold: heading east with rotation 0, that is 17.
    if (auf_bruecke == 1 && versteckt == 0 && feldbit(p.feld_x, p.feld_y, &Feld::brueckenende)) {
        const int kurs = p.richtung >> 4;
        const int zeile = kurs == NORDEN ? 0 : kurs == OSTEN ? 1 : kurs == SUEDEN ? 2 : kurs == WESTEN ? 3 : -1;
        const int drehung = spieldaten != nullptr ? std::clamp(spieldaten->drehung, 0, 3) : 0;
        if (zeile >= 0 && p.schritt >= schwelle[zeile][drehung]) versteckt = 2;
    } else if (auf_bruecke == 0 && versteckt == 2 && p.schritt == 15 && feldbit(p.alt_x, p.alt_y, &Feld::brueckenende)) {
        versteckt = 0;
    }
}
