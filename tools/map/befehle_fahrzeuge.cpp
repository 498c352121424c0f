// Vehicles, wagons and ships standing on fields, the vehicle list's field queries, and level-fuzzer seeds
// cut inside a vehicle record.
#include <iterator>
#include <memory>

#include "kartenlabor.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/fahrzeug_zeilen.h"
#include "vehicles/flugzeug.h"
#include "vehicles/lkw.h"
#include "vehicles/lkw_kauf.h"
#include "vehicles/schiff.h"
#include "vehicles/stadtauto.h"
#include "land/knoten.h"
#include "land/wegenetz.h"
#include "vehicles/feldmarken.h"
#include "vehicles/strassenspur.h"
#include "vehicles/zug.h"

namespace {

uint8_t byte_feld(int v) { return static_cast<uint8_t>(v); }

Fahrzeug& fahrzeug_setzen(int art, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    auf_karte(x, y);
    Fahrzeug& f = fahrzeug_hinstellen(art, x, y);
    f.im_tunnel = a.schalter("im_tunnel") ? 1 : 0;
    f.auf_bruecke = a.schalter("auf_bruecke") ? 1 : 0;
    if (const auto alt = a.paar("left")) {
        f.alt_x = byte_feld(alt->first);
        f.alt_y = byte_feld(alt->second);
    }
    if (const auto kurs = a.wert("heading")) f.richtung = static_cast<uint8_t>(*kurs << 4);
    if (const auto bild = a.paar("drawn")) {
        f.bild_x = byte_feld(bild->first);
        f.bild_y = byte_feld(bild->second);
    }
    if (const auto weg = a.paar("route")) f.route.vorne_einfuegen(weg->first, weg->second);
    a.fertig();
    return f;
}

void vehicle(Labor&, Argumente& a) {
    const int art = a.zahl("the vehicle kind");
    if (art < 1 || art > 8 || art == 7) throw Laborfehler("vehicle kinds are 1..6 and 8");
    fahrzeug_setzen(art, a);
}

void ship(Labor&, Argumente& a) { fahrzeug_setzen(Fahrzeug::art_schiff, a); }

// The next wagon of the newest vehicle, which must be a train or a truck.
void wagon(Labor&, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    auf_karte(x, y);
    if (fahrzeug_liste.leer() || fahrzeug_liste.fahrzeuge.front()->art >= Fahrzeug::art_schiff)
        throw Laborfehler("a wagon follows a vehicle of kind 1..4");
    Fahrzeug& zug = *fahrzeug_liste.fahrzeuge.front();
    if (zug.waggon_anzahl == Fahrzeug::waggon_plaetze) throw Laborfehler("a train has six wagons at most");
    auto w = std::make_unique<Waggon>(x, y, 0, zug.waggon_anzahl);
    w->im_tunnel = a.schalter("im_tunnel") ? 1 : 0;
    w->auf_bruecke = a.schalter("auf_bruecke") ? 1 : 0;
    if (const auto alt = a.paar("left")) {
        w->alt_x = byte_feld(alt->first);
        w->alt_y = byte_feld(alt->second);
    }
    a.fertig();
    zug.waggons[static_cast<size_t>(zug.waggon_anzahl++)] = std::move(w);
}

void clear_vehicles(Labor&, Argumente& a) {
    a.fertig();
    fahrzeug_liste.alle_loeschen();
    fahrzeug_zaehler = 0;
}

void schiff_auf_feld(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { return fahrzeug_liste.schiff_auf_feld(x, y); });
}

// The vehicle found: its kind and its logical field, or '-'.
void fahrzeug_auf_feld(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    const Fahrzeug* f = fahrzeug_liste.fahrzeug_auf_feld(x, y);
    l.drucken(f == nullptr ? "-" : "art " + std::to_string(f->art) + " feld " + std::to_string(f->feld_x) + " " + std::to_string(f->feld_y));
}

// A vehicle through its class's construction; a city car's MODELL is its city's number.
void fahrzeug(Labor&, Argumente& a) {
    const int art = a.zahl("the vehicle kind"), x = a.zahl("x"), y = a.zahl("y"), modell = a.zahl("the model");
    a.fertig();
    auf_karte(x, y);
    switch (art) {
    case Fahrzeug::art_lkw: fahrzeug_liste.neu<Lkw>(x, y, modell); break;
    case 2:
    case 3:
    case 4: fahrzeug_liste.neu<Zug>(x, y, modell, art + 2); break;
    case Fahrzeug::art_schiff: fahrzeug_liste.neu<Schiff>(x, y, modell); break;
    case Fahrzeug::art_flugzeug: fahrzeug_liste.neu<Flugzeug>(x, y, modell); break;
    case Fahrzeug::art_stadtauto: fahrzeug_liste.neu<Stadtauto>(x, y, modell); break;
    default: throw Laborfehler("vehicle kinds are 1..6 and 8");
    }
}

void setze(Labor&, Argumente& a) {
    const int platz = a.zahl("the vehicle's place in the list");
    const std::string name = a.wort("the field");
    const int wert = a.zahl("the value");
    a.fertig();
    Fahrzeug* f = fahrzeug_an_platz(platz);
    if (f == nullptr) throw Laborfehler("no vehicle at place " + std::to_string(platz));
    if (!fahrzeugfeld_setzen(*f, name, wert)) throw Laborfehler("no field " + name);
}

void fahrzeuge(Labor& l, Argumente& a) {
    a.fertig();
    for (std::string& z : fahrzeug_zeilen()) l.drucken(std::move(z));
}

// N vehicle steps of the main loop.
void schritte(Labor&, Argumente& a) {
    const int n = a.zahl("the steps");
    a.fertig();
    for (int i = 0; i < n; ++i) fahrzeug_liste.alle_takten();
}

// The train standing on the track of the edge leaving junction n through slot s: the walk follows the
// rails to the next junction and asks the list on every field. Its list place, 0 for none.
int zug_auf_kante(int n, int s) {
    int x = -1, y = -1;
    for (int fx = 0; fx < karten_groesse && x < 0; ++fx)
        for (int fy = 0; fy < karten_groesse; ++fy)
            if (feldwert(fx, fy, &Feld::knotennummer) == n) {
                x = fx;
                y = fy;
                break;
            }
    int d = 1 << s;
    for (int schritt = 0; x >= 0 && schritt < karten_groesse * 4; ++schritt) {
        const Fahrzeug* f = fahrzeug_liste.fahrzeug_auf_feld(x, y);
        if (f != nullptr && f->ist_zug()) return fahrzeug_platz(*f);
        if (schritt > 0 && feldbit(x, y, &Feld::knoten)) break;
        x += d == OSTEN ? 1 : d == WESTEN ? -1 : 0;
        y += d == SUEDEN ? 1 : d == NORDEN ? -1 : 0;
        if (!auf_der_karte(x, y)) break;
        const int zurueck = d == NORDEN ? SUEDEN : d == SUEDEN ? NORDEN : d == OSTEN ? WESTEN : OSTEN;
        const int weiter = feldwert(x, y, &Feld::gleisr) & ~zurueck;
        // Inside a tunnel or on a deck the way runs straight on.
        if (weiter != 0 && (weiter & (weiter - 1)) == 0) d = weiter;
    }
    return 0;
}

// Every junction slot a train has reserved, with the list place of the train on that edge ("-" none).
void reservierungen(Labor& l, Argumente& a) {
    a.fertig();
    bool leer = true;
    for (int n = 1; n <= knoten_hoechstzahl; ++n) {
        const Knoten* k = wegenetz != nullptr ? wegenetz->knoten_bei(n) : nullptr;
        if (k == nullptr) continue;
        for (int s = 0; s < knoten_slots; ++s) {
            if (k->belegt[static_cast<size_t>(s)] != 1) continue;
            const int platz = zug_auf_kante(n, s);
            l.drucken("knoten " + std::to_string(n) + " slot " + std::to_string(s) + " zug " + (platz == 0 ? "-" : std::to_string(platz)));
            leer = false;
        }
    }
    if (leer) l.drucken("keine");
}

// N steps, and after every K-th one a line per vehicle, list order: step, place, field, sub-step,
// heading and side entered, lane, steps per tick, wait, current stop, cargo; a ship's or aircraft's
// own state after that.
void spur(Labor& l, Argumente& a) {
    const int n = a.zahl("the steps"), k = a.zahl("the interval");
    a.fertig();
    if (k < 1) throw Laborfehler("the interval must be at least 1");
    for (int i = 1; i <= n; ++i) {
        fahrzeug_liste.alle_takten();
        if (i % k != 0) continue;
        int platz = 0;
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            const auto z = [](int v) { return std::to_string(v); };
            l.drucken(z(i) + ": " + z(++platz) + " feld " + z(f->feld_x) + " " + z(f->feld_y) + " schritt " +
                      z(f->schritt) + " kurs " + z(f->richtung >> 4) + "/" + z(f->richtung & 0x0F) + " spur " +
                      z(f->spur) + " tempo " + z(f->schritte_je_takt) + " warten " + z(f->wartezeit) + " halt " +
                      z(f->aktueller_halt) + " ladung " + z(f->ladung_produkt) + "/" + z(f->ladung_menge) + spur_zusatz(*f));
        }
    }
}

// Each field of the rectangle that holds a road-traffic mark or a vehicle: lane bits, tunnel lane flags,
// deck mask, the junction's counters and the list places of the vehicles on it; "leer" when none does.
void marken(Labor& l, Argumente& a) {
    namespace ss = strassenspur;
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    a.fertig();
    const auto z = [](int v) { return std::to_string(v); };
    bool leer = true;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            // Word 8 holds a deck's lane mask only on a bridge field.
            const int deck = feldbit(x, y, &Feld::bridge) ? ss::deck(x, y) : 0;
            const bool t1 = ss::tunnelspur_belegt(x, y, 1), t2 = ss::tunnelspur_belegt(x, y, 2);
            std::string zeile = z(x) + " " + z(y) + " belegt " + z(ss::belegt(x, y)) + " tunnel " + z(t1) + " " +
                                z(t2) + " deck " + z(deck);
            bool etwas = ss::belegt(x, y) != 0 || t1 || t2 || deck != 0;
            if (const Knoten* k = ss::knoten_auf(x, y)) {
                zeile += " knoten";
                for (uint8_t b : k->belegt) {
                    zeile += " " + z(b);
                    etwas |= b != 0;
                }
            }
            int platz = 0;
            std::string auf;
            for (const auto& f : fahrzeug_liste.fahrzeuge) {
                ++platz;
                if (f->feld_x == x && f->feld_y == y) auf += " " + z(platz);
            }
            if (!auf.empty()) zeile += " fahrzeuge" + auf;
            if (!etwas && auf.empty()) continue;
            l.drucken(zeile);
            leer = false;
        }
    if (leer) l.drucken("leer");
}

void fahrplan(Labor&, Argumente& a) {
    if (std::string fehler = fahrplan_befehl(a.rest()); !fehler.empty()) throw Laborfehler(fehler);
}

// A refused purchase buys nothing and says why.
void kaufen(Labor& l, Argumente& a) {
    if (std::string fehler = kaufen_befehl(a.rest()); !fehler.empty()) l.drucken("abgelehnt: " + fehler);
}

void finde_nummer(Labor& l, Argumente& a) {
    const int n = a.zahl("the number");
    a.fertig();
    const Fahrzeug* f = fahrzeug_liste.finde_nummer(n);
    l.drucken(f == nullptr ? "-" : "art " + std::to_string(f->art) + " feld " + std::to_string(f->feld_x) + " " + std::to_string(f->feld_y));
}

void fahrzeug_vor_auf_feld(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), spur = a.zahl("the lane");
    a.fertig();
    l.drucken(std::to_string(fahrzeug_liste.fahrzeug_vor_auf_feld(x, y, spur)));
}

template <int (Fahrzeug_liste::*op)(int, int, int, int) const>
void strecke(Labor& l, Argumente& a) {
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    a.fertig();
    l.drucken(std::to_string((fahrzeug_liste.*op)(x1, y1, x2, y2)));
}

// The game as a level-fuzzer seed of a file cut BYTES into the record of the vehicle at PLACE, counted
// from behind its kind word. Prints the record's kind, where it begins in the level file, its length
// with the lists behind it, and the section at which the check of a saved game refuses the cut file
// (0: it would load).
void save_seed_cut(Labor& l, Argumente& a) {
    const std::string name = a.wort("the seed file");
    const int art = a.zahl("the mode byte");
    const int platz = a.zahl("the vehicle's place in the list");
    const int behalten = a.zahl("the bytes kept of its record");
    a.fertig();
    const Fahrzeug* gesucht = fahrzeug_an_platz(platz);
    if (gesucht == nullptr) throw Laborfehler("no vehicle at place " + std::to_string(platz));

    constexpr size_t fahrzeugabschnitt = 9;
    std::vector<uint8_t> level = level_bytes(l);
    MemoryView datei(level);
    BinaryReader ein(datei);
    const Levelpruefung ganz = level_pruefen(level, Ladeart::spielstand, false);
    if (!ganz.lesbar) throw Laborfehler("the game's own file is refused: " + ganz.grund);
    datei.seek(ganz.beginn[fahrzeugabschnitt]);
    // The section is the count, then each vehicle of the list as its kind word and its record.
    if (ein.read_i32() != static_cast<int32_t>(std::distance(fahrzeug_liste.fahrzeuge.begin(), fahrzeug_liste.fahrzeuge.end())))
        throw Laborfehler("the vehicle section does not begin with the vehicle count");
    size_t beginn = 0, laenge = 0;
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        MemoryFile satz;
        BinaryWriter aus(satz);
        f->speichern(aus);
        if (ein.read_i32() != f->art) throw Laborfehler("a record's kind word is not where the records put it");
        beginn = static_cast<size_t>(datei.tell());
        laenge = satz.bytes().size();
        if (f.get() == gesucht) break;
        bytes_ueberspringen(ein, static_cast<int64_t>(laenge));
    }
    if (behalten < 0 || static_cast<size_t>(behalten) >= laenge)
        throw Laborfehler("the record is " + std::to_string(laenge) + " bytes long");
    level.resize(beginn + static_cast<size_t>(behalten));
    l.drucken("art " + std::to_string(gesucht->art) + " bei " + std::to_string(beginn) + " laenge " +
              std::to_string(laenge) + " abgewiesen in " + std::to_string(level_pruefen(level, Ladeart::spielstand, false).abschnitt));
    saat_schreiben(l, name, art, level);
}

constexpr Laborbefehl befehle[] = {
    {"vehicle", "KIND X Y [im_tunnel] [auf_bruecke] [left X Y] [heading D] [drawn X Y] [route X Y]", vehicle},
    {"ship", "X Y [drawn X Y] [route X Y]", ship},
    {"wagon", "X Y [im_tunnel] [auf_bruecke] [left X Y]", wagon},
    {"fahrzeug_auf_feld", "X Y", fahrzeug_auf_feld},
    {"clear-vehicles", "", clear_vehicles},
    {"schiff_auf_feld", "X Y", schiff_auf_feld},
    {"fahrzeug_im_tunnel", "X1 Y1 X2 Y2", strecke<&Fahrzeug_liste::fahrzeug_im_tunnel>},
    {"fahrzeug_auf_bruecke", "X1 Y1 X2 Y2", strecke<&Fahrzeug_liste::fahrzeug_auf_bruecke>},
    {"finde_nummer", "N", finde_nummer},
    {"fahrzeug_vor_auf_feld", "X Y LANE", fahrzeug_vor_auf_feld},
    {"fahrzeug", "KIND X Y MODEL", fahrzeug},
    {"setze", "PLACE NAME VALUE", setze},
    {"fahrzeuge", "", fahrzeuge},
    {"schritte", "N", schritte},
    {"save-seed-cut", "FILE MODE PLACE BYTES", save_seed_cut},
    {"spur", "N K", spur},
    {"fahrplan", "PLACE X Y [laden P,P,P,P,P,P] [warten] ...", fahrplan},
    {"kaufen", "lkw|zug|schiff|flugzeug X Y MODELL", kaufen},
    {"marken", "X1 Y1 X2 Y2", marken},
    {"reservierungen", "", reservierungen},
};

}  // namespace

std::span<const Laborbefehl> fahrzeugbefehle() { return befehle; }
