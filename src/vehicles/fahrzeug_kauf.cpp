/*
 * Decides what the vehicle shops may sell and where, and carries out a purchase or a model change
 * with its bookings. The model number alone fixes the shop through kaufart and, with the game
 * date, whether it is offered. kaufstation checks the field, building, owner and the terminal kind
 * or pointer action. verkaufen is the checked path: a refusal releases the station's reservation
 * and returns a reason, while success calls fahrzeug_kaufen, which creates the vehicle of the
 * right class in the list and then books its price for company 0.
 */
#include "vehicles/fahrzeug_kauf.h"

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"
#include "state/werkzeug_tabellen.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/flugzeug.h"
#include "vehicles/lkw.h"
#include "vehicles/schiff.h"
#include "vehicles/zug.h"

namespace {

// Months count from 0: a model dated in the current year is offered from month 6 on, so month 5 of
// that year refuses it and month 6 accepts it.
constexpr int erster_kaufmonat = 6;  // a model of this year is sold from July
constexpr int terminal_lkw = 1, terminal_bahnsteig = 4;  // Wegenetz::terminal_art

// The model indexes the loaded type table directly, so it must lie within that table.
const Fahrzeug_typ& typ(int modell) { return spieldaten->fahrzeugtypen[static_cast<size_t>(modell)]; }

}  // namespace

Modellreihe lokreihe(int wegart) {
    switch (wegart) {
    // Each rail type has its own run of locomotives: schiene 10..14, monorail 15..17, supraleiter
    // only 18.
    case Wegart::schiene: return {10, 5};
    case Wegart::monorail: return {15, 3};
    case Wegart::supraleiter: return {18, 1};
    default: return {};
    }
}

Kaufart kaufart(int modell) {
    // Thresholds 10, 19 and 22 split the models: model 15 gives zug and 20 gives schiff; every
    // model from 22 up counts as flugzeug.
    return modell < 10 ? Kaufart::lkw : modell < 19 ? Kaufart::zug : modell < 22 ? Kaufart::schiff : Kaufart::flugzeug;
}

bool modell_angeboten(int modell) {
    const Spieldaten& d = *spieldaten;
    const int jahr = typ(modell).jahr;
    return jahr < d.jahr || (jahr == d.jahr && d.monat >= erster_kaufmonat);
}

Gebaude_basis* kaufstation(Kaufart art, int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr || !f->gebaude() || f->geb_num() == 0 || gebaude_liste == nullptr) return nullptr;
    Gebaude_basis* g = gebaude_liste->bei(f->geb_num());
    if (g == nullptr || g->besitzer != besitzer_spieler) return nullptr;
    // Trucks and trains are recognised by the terminal kind of the clicked field, ships and
    // aircraft by the pointer action of the building's group; without a way network the terminal
    // is 0, so no truck or train station is found.
    const int terminal = wegenetz != nullptr ? wegenetz->terminal_art(x, y) : 0;
    const Zeigeraktion aktion = zeiger_aktion(Vorgabedaten::gebaude_gruppe(f->geb_typ()));
    switch (art) {
    case Kaufart::lkw: return terminal == terminal_lkw ? g : nullptr;
    case Kaufart::zug: return terminal == terminal_bahnsteig ? g : nullptr;
    case Kaufart::schiff: return aktion == Zeigeraktion::schiffkauf ? g : nullptr;
    case Kaufart::flugzeug: return aktion == Zeigeraktion::flugkauf ? g : nullptr;
    }
    return nullptr;
}

std::pair<int, int> zug_startfeld(const Gebaude_basis& t, int x, int y) {
    // Orientations 6 and 8 keep the clicked row, 7 and 9 the clicked column; e.g. orientation 6,
    // terminal at (40, 12) and a click at (41, 14) give (40, 14). Without building rules -2 falls
    // through to the origin.
    const int ausrichtung = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(t.x, t.y) : -2;
    if (ausrichtung == 6 || ausrichtung == 8) return {t.x, y};
    if (ausrichtung == 7 || ausrichtung == 9) return {x, t.y};
    return {t.x, t.y};
}

Fahrzeug& fahrzeug_kaufen(Kaufart art, Gebaude_basis& station, int x, int y, int modell, int wegart) {
    Fahrzeug* neu = nullptr;
    switch (art) {
    // Only a train may start off the station's origin; every other kind is created on (station.x,
    // station.y).
    case Kaufart::lkw: neu = &fahrzeug_liste.neu<Lkw>(station.x, station.y, modell); break;
    case Kaufart::zug: {
        const auto [sx, sy] = zug_startfeld(station, x, y);
        neu = &fahrzeug_liste.neu<Zug>(sx, sy, modell, wegart);
        break;
    }
    case Kaufart::schiff: neu = &fahrzeug_liste.neu<Schiff>(station.x, station.y, modell); break;
    case Kaufart::flugzeug: neu = &fahrzeug_liste.neu<Flugzeug>(station.x, station.y, modell); break;
    }
    // Whatever the kind, the price is booked for company 0 and counted as one more vehicle.
    kauf_buchen(0, typ(modell).preis, Bilanzzeile::fahrzeuge, 1);
    return *neu;
}

void modell_wechseln(Fahrzeug& f, int modell, int firma) {
    const int64_t preis = typ(modell).preis;
    // The old price counts only when the old model lies in its kind's range; e.g. new 5000 and old
    // 3000 book an expense of 5000 and raise the value by 2000.
    const int64_t alt = modell_passt(f.art, f.modell) ? typ(f.modell).preis : 0;
    f.modell = modell;
    f.tempo_modell = f.art == Fahrzeug::art_lkw ? modell : typ(modell).tempo;
    ausgabe_buchen(firma, preis, Bilanzzeile::fahrzeuge);
    firmenwert_buchen(firma, preis - alt);
}

void fahrzeug_ersetzen(Fahrzeug& f, int modell) {
    modell_wechseln(f, modell, 0);
    f.aktiv = 0;
}

std::string verkaufen(const Verkauf& v) {
    Spieldaten& d = *spieldaten;
    const int64_t preis = typ(v.modell).preis;
    std::string fehler;
    // Model 0 passes without the availability check, and only company 0's cash is compared with
    // the price.
    if (v.modell != 0 && !modell_angeboten(v.modell))
        fehler = "model " + std::to_string(v.modell) + " is not sold yet";
    else if (d.geld[0] < preis)
        fehler = "the money does not reach the price " + std::to_string(preis);
    if (!fehler.empty()) {
        v.station->freigeben(v.platz_x, v.platz_y);
        return fehler;
    }
    fenster::feld_waehlen(v.x, v.y);
    d.kauf_wahl[v.wahl] = v.wahl_wert;
    // Only a truck takes the reservation over; the others let it go just before they stand there.
    if (v.art != Kaufart::lkw) v.station->freigeben(v.platz_x, v.platz_y);
    // Trucks and trains set the timetable memory to 1; ships and aircraft leave it as it was.
    d.fahrplan_merken = v.art == Kaufart::lkw || v.art == Kaufart::zug ? 1 : d.fahrplan_merken;
    fahrzeug_kaufen(v.art, *v.station, v.x, v.y, v.modell, v.wegart);
    fenster::an_hauptfenster(v.schliessen, 0);
    return {};
}
