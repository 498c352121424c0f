#pragma once
// The base of every vehicle. The five vehicle classes derive from it with the vehicle subsystem; until
// then it holds the fields the shell reads and writes.
#include <array>
#include <cstdint>
#include <memory>

#include "state/paarliste.h"
#include "vehicles/waggon.h"

// One stop of a timetable: the x of up to five fields of the stop's station in x, the matching y in y;
// 255 = no field. A stop whose first x is 255 is empty.
struct Haltepunkt {
    static constexpr uint8_t leer = 255;
    std::array<uint8_t, 5> x{leer, leer, leer, leer, leer};
    std::array<uint8_t, 5> y{leer, leer, leer, leer, leer};
};

// A load order: a product (255 none) and an amount or flag byte.
struct Ladeauftrag {
    uint8_t produkt = 255;
    uint8_t menge = 0;
};

class Fahrzeug {
public:
    static constexpr int32_t art_stadtauto = 8;
    static constexpr int32_t art_schiff = 5;
    static constexpr int halte_anzahl = 10;
    static constexpr int waggon_plaetze = 6;
    static constexpr int ladeauftraege_je_halt = 6;

    Fahrzeug() = default;
    virtual ~Fahrzeug() = default;
    Fahrzeug(const Fahrzeug&) = delete;
    Fahrzeug& operator=(const Fahrzeug&) = delete;

    // One fast step, every 25 ms while the game does not hold the vehicles.
    virtual void takt() {}

    bool ist_zug() const { return art >= 2 && art <= 4; }

    static constexpr int32_t erstes_flugzeug = 22;  // models 22..24 are aircraft, 25..29 city cars

    int32_t art = 0;        // 1 truck, 2..4 train, 5 ship, 6 aircraft, 8 city car
    int32_t modell = 0;     // vehicle model 0..29
    int32_t besitzer = 0;   // company 0..3; a city car: the 1-based number of its city
    int32_t entfernen = 0;  // 1: delete after this step
    int32_t sichtbar = 0;   // 1 while the vehicle's field lies in the visible part of the map
    uint8_t feld_x = 0;  // logical field
    uint8_t feld_y = 0;
    uint8_t alt_x = 0;  // the field left at the last field change
    uint8_t alt_y = 0;
    // Heading in the high nibble (1 north, 2 east, 4 south, 8 west), the side entered from in the low.
    uint8_t richtung = 0;
    uint8_t bild_x = 0;  // drawn field
    uint8_t bild_y = 0;
    int32_t im_tunnel = 0;    // 1 inside a tunnel
    int32_t auf_bruecke = 0;  // 1 on a bridge; an aircraft: in the foreground
    int32_t versteckt = 0;    // 0 on the ground, 1 hidden, 2 on a bridge deck
    int32_t laeuft = 1;       // 0 while stopped by the player
    int32_t ausgewaehlt = 0;  // 1 while the info panel shows it
    Bildrechteck bild_rect;   // written by the vehicle pass
    // Junctions to pass; a ship keeps the fields of its path instead.
    Paarliste route;
    // A train's wagons in their first waggon_anzahl slots (kinds below 5 only).
    std::array<std::unique_ptr<Waggon>, waggon_plaetze> waggons;
    int32_t waggon_anzahl = 0;
    int32_t am_halt_bleiben = 0;  // 1: stays at its current stop for good
    // The timetable: its stops, how many are used, the one being approached and the load orders per stop.
    std::array<Haltepunkt, halte_anzahl> halte{};
    int32_t halteanzahl = 0;
    int32_t aktueller_halt = 0;
    std::array<std::array<Ladeauftrag, ladeauftraege_je_halt>, halte_anzahl> ladeauftraege{};
    // 1: the stop being approached changed under the vehicle, which works out its way anew.
    int32_t halt_geaendert = 0;
    std::array<int32_t, halte_anzahl> halt_wert{};
    std::array<int32_t, halte_anzahl> halt_haken{};
};
