#pragma once
// The base of every vehicle: position, timetable of up to ten stops with their load orders, route,
// running costs, number, model and owner, and the 28 virtual operations through which the main loop,
// the map view, the timetable, the save file and the rivals work with any vehicle. The position
// record is the base class Fahrposition, so it stays one block that is copied and saved whole.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "state/abschnitt_hooks.h"
#include "state/haltepunkt.h"
#include "state/paarliste.h"
#include "vehicles/fahrposition.h"
#include "vehicles/waggon.h"

class BinaryReader;
class BinaryWriter;
class Gebaude_basis;

// One step of a route: junction 1..4095 and the exit slot 0..3 to take there, -1 at the goal. A ship
// keeps the (x, y) of its path's fields in the same pairs.
struct Routenschritt {
    int32_t knoten = 0;
    int32_t slot = -1;
};

// The highest number handed out or loaded; 0 at a game start and before a file is read.
extern int32_t fahrzeug_zaehler;

class Fahrzeug : public Fahrposition, public Fahrzeugsatz {
public:
    static constexpr int32_t art_lkw = 1;
    static constexpr int32_t art_schiff = 5;
    static constexpr int32_t art_flugzeug = 6;
    static constexpr int32_t art_stadtauto = 8;
    static constexpr int halte_anzahl = static_cast<int>(fahrplan_halte);
    static constexpr int waggon_plaetze = 6;
    static constexpr int ladeauftraege_je_halt = 6;
    static constexpr int32_t erstes_flugzeug = 22;  // models 22..24 are aircraft, 25..29 city cars
    static constexpr int32_t erstes_stadtauto = 25;
    static constexpr size_t basissatz = 473;

    // A blank vehicle for the file reader to fill: it touches no field, junction, building or counter.
    Fahrzeug() = default;
    // The construction of a bought vehicle (every kind but 8) or of a city car at (x, y).
    Fahrzeug(int x, int y, int modell, int art);
    Fahrzeug(const Fahrzeug&) = delete;
    Fahrzeug& operator=(const Fahrzeug&) = delete;

    // ---- the 28 virtual operations in slot order (the destructor first)
    ~Fahrzeug() override = default;
    virtual int abschnitt_neu(int /*halt*/) { return 0; }
    virtual int nummer_vergeben() { return naechste_nummer(); }
    virtual int fach_produkt(int /*fach*/) const { return -1; }
    virtual int fach_menge(int /*fach*/) const { return 0; }
    // One 25-ms step.
    virtual int takt() { return 1; }
    virtual void umkehren(int /*egal*/) {}
    virtual int weg_frei() { return 0; }
    // Trucks and trains: the base record, each wagon's record, the route.
    void speichern(BinaryWriter& aus) const override;
    // The record written by speichern, then what the reader does after it (marks, counter, flags).
    void laden(BinaryReader& ein) override;
    virtual void naechster_halt() {}
    virtual void route_suchen() {}
    virtual void route_suchen_ohne_wenden() {}
    virtual void wenden() {}
    virtual void waggons_aufreihen() {}
    virtual void feld_weiter() {}
    virtual int wartet() { return 0; }
    virtual void waggon_anhaengen(int /*produkt*/, int /*auftrag*/, int /*menge*/) {}
    virtual void waggons_setzen() {}
    virtual void waggon_abhaengen(int /*index*/) {}
    virtual void entladen_am_halt() {}
    virtual int beladen_am_halt() { return 0; }
    // Hand to or take from the building on the logical field, which the caller has found there.
    virtual int an_gebaude_abgeben(int produkt, int menge);
    virtual int von_gebaude_nehmen(int produkt, int menge);
    virtual void tempo() {}
    virtual void anfahrt() {}
    virtual void ausrichten() {}
    virtual void flugplatz_rollen() {}

    // ---- the record in the save file
    // The fixed part of a kind's record: its length and its one field list, run in both directions.
    struct Satzform {
        size_t laenge;
        void (*schreiben)(const Fahrzeug& f, std::span<uint8_t> b);
        void (*lesen)(Fahrzeug& f, std::span<const uint8_t> b);
    };
    int32_t satzart() const override { return art; }
    // Reads the record only, touching nothing outside the vehicle; a file ending early leaves the
    // fields not reached as they were.
    virtual void satz_lesen(BinaryReader& ein);
    // What the reader does after the record: marks, counter, owner, rectangles and flags.
    virtual void nach_dem_lesen();
    // Whether the record read holds only values normal play writes.
    virtual bool satz_gueltig() const;

    // ---- shared by every class
    // The smallest number no listed vehicle carries, up to the counter; -1 when all are taken.
    static int naechste_nummer();
    // A new vehicle's number: the smallest free one, or the counter raised by one.
    static int nummer_nehmen();
    // Index of the first wagon with this product and load-order slot, -1 when none.
    int finde_waggon(int produkt, int auftrag) const;
    // The stop before stop s in the timetable's cycle; s itself without stops. Always 0..9.
    int vorheriger_halt(int s) const;
    // Arrival at stop `halt`: the running costs since the last stop booked for the owner.
    void kosten_buchen(int halt);
    // One loading attempt at the slowest speed: answers whether it is done; `warten` steps until the
    // next attempt, 32 after the last before the departure.
    bool beladen_versuchen(int warten);
    // A vehicle choosing its next stop before it moves: with fewer than two stops it waits 32 steps
    // (true: the step ends here); after a timetable change it heads for stop 0 at once, without
    // loading; else it chooses the next stop and loads.
    bool neu_starten();
    // At a field's centre: the drawn field and heading follow, and the model's cost per field is added.
    void feldmitte();
    void sichtbar_auffrischen();
    // An inactive or waiting vehicle only keeps its visibility up to date this step (a wait counts down).
    bool ruht();
    // Arrival at the current stop: the leg's costs, unloading, loading from `neuer_schritt` on, the next
    // stop; a single stop with no route left starts afresh.
    void am_halt_ankommen(int neuer_schritt);
    // The building on the first field of stop `halt`; null outside 0..9, for an empty stop or no building.
    Gebaude_basis* station_am_halt(int halt) const;
    bool ist_zug() const { return art >= 2 && art <= 4; }
    bool hat_waggons() const { return art < art_schiff && waggon_anzahl > 0; }

    // Not in the record. Set while a road vehicle holds its mark on the map (constructed, or read and
    // marked); only then does its destructor release one, so a blank record check touches nothing.
    bool haelt_marke = false;
    int32_t entfernen = 0;  // 1: delete after this step
    int32_t ladeplan_neu = 0;  // a rival's train: its load orders were set afresh
    double flughoehe = 0.0;
    int32_t ausgewaehlt = 0;  // 1 while the info panel shows it
    int32_t im_tunnel = 0;
    int32_t auf_bruecke = 0;  // an aircraft: in the foreground
    int32_t versteckt = 0;    // 0 drawn, 1 hidden in a tunnel, 2 drawn with the bridge at a bridge end
    int32_t am_halt_bleiben = 0;
    // (the position record, the base class, stands here)
    int32_t neuer_start = 1;  // choose the next stop before moving on
    int32_t abfahrt = 0;      // departure phase 0..2
    int32_t sichtbar = 0;
    int32_t geraeusch = 0;
    int32_t halt_geaendert = 0;
    Paarliste route;  // Routenschritt pairs, front = next junction
    Bildrechteck bild_rect;
    int32_t reserve_c = 0;
    int32_t kosten_runde = 0;
    int32_t fahrtkosten = 0;
    uint8_t abfahrten = 0;  // departures modulo 3
    std::array<std::unique_ptr<Waggon>, waggon_plaetze> waggons;
    int32_t waggon_anzahl = 0;  // ships and aircraft: their used holds
    int32_t plan_x = 0;
    int32_t plan_y = 0;
    int32_t aktueller_halt = 0;
    std::array<uint8_t, 5> reserve_d{};
    int32_t nummer = 0;
    int32_t modell = 0;
    int32_t art = 0;       // 1 truck, 2..4 train, 5 ship, 6 aircraft, 8 city car
    int32_t besitzer = 0;  // company 0..3; a city car: its city's number 1..63
    std::array<std::array<Ladeauftrag, ladeauftraege_je_halt>, halte_anzahl> ladeauftraege{};
    int32_t ladung_produkt = 0;
    int32_t ladung_menge = 0;
    std::array<int32_t, halte_anzahl> halt_haken{};
    std::array<int32_t, halte_anzahl> halt_wert{};
    int32_t am_laden = 1;
    int32_t aktiv = 1;  // 0 while stopped by the player
    int32_t wartezeit = 0;
    int32_t reserve_a = 0;
    int32_t ankunft = 0;
    int32_t wegart = 4;  // way layer 1 road, 4..6 rail, 7 water or air
    std::array<Haltepunkt, halte_anzahl> halte{};

protected:
    // The form of the kind's record (trucks and trains: the base record).
    virtual const Satzform& satzform() const;
    // The lists after the fixed part (wagons, route, a ship's legs).
    virtual void listen_schreiben(BinaryWriter& aus) const;
    virtual void listen_lesen(BinaryReader& ein);
    // The last stop := the current; the current one on, 0 after 9 or at an empty stop.
    void halt_weiterzaehlen();
    // The speed level doubles at acceleration counts 8, 24, 48 and 80 up to the model's top level.
    void beschleunigen();
    // The route from junction `start` to the nearest reachable field (of fields 0..3, the earlier on a
    // tie) of the current stop, front first; empty when none is reachable. `ohne_start`: the search
    // never comes back to the start nor leaves it over a reserved edge.
    void route_zum_halt(int start, bool ohne_start);
    // The common reading steps of every kind but the city car: departure word, counter, owner.
    void gemeinsam_nach_dem_lesen();
    // A road vehicle's marks after reading; `jeder_knoten`: a city car counts on terminals too.
    void strassenmarken(bool jeder_knoten);
};

// The model range of a kind (trucks 0..9, trains 10..18, ships 19..21, aircraft 22..24, city cars
// 25..29) and the way layer it runs on.
int erstes_modell(int32_t art);
bool modell_passt(int32_t art, int32_t modell);
int32_t wegart_der_art(int32_t art);
// The vehicle an open timetable page holds still and the run flag the page gives it back when it
// closes; a save meanwhile stores that flag, so the saved vehicle runs as it did before the page.
struct Angehalten {
    const Fahrzeug* fahrzeug = nullptr;
    int32_t aktiv = 1;
};
extern Angehalten angehalten;
int32_t lauf_zum_speichern(const Fahrzeug& f);

// Every route pair a junction 0..4095 and a slot -1..3, or (felder) a field on the map.
bool paare_gueltig(const Paarliste& liste, bool felder);

// The building standing on a field; null off the map, without a game or a building.
Gebaude_basis* gebaeude_unter(int x, int y);

// The draw state at bridge ends, shared by road vehicles and wagons: drawn with the bridge (2) from the
// heading's threshold sub-step on a bridge end, back to 0 at sub-step 15 after leaving one.
void bruecke_zeichenstand(const Fahrposition& p, int32_t auf_bruecke, int32_t& versteckt);
