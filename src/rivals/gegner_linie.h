#pragma once
// A rival's plan for a line, or a finished line: the same record serves as a job in the job list and,
// copied, in the list of finished lines. Lists keep the newest record in front.
#include <array>
#include <cstddef>
#include <cstdint>

#include "state/knotenvorrat.h"

class Fahrzeug;

inline constexpr uint8_t gegner_keine_angabe = 255;  // byte fields: no terminal direction, product, ...

struct Gegner_linie {
    int16_t laden_x = 0;  // shop site (origin field)
    int16_t laden_y = 0;
    int16_t art = 0;        // shop site: 0 free land, 1 land to be levelled, 2 houses or streets to clear
    uint8_t ladencode = 0;  // shop building type, set with the product
    int16_t wert = 0;       // the plot's customer potential
    // Per raw-producer type 10..13 the origin (x, y) of one in reach; -1 none.
    std::array<std::array<int32_t, 2>, 4> quellen{{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};
    std::array<int32_t, 3> terminal_x{-1, -1, -1};  // entrance field of rail terminal i
    std::array<int32_t, 3> terminal_y{-1, -1, -1};
    // Orientation 0..3 of terminal i (building type 6 + orientation).
    std::array<uint8_t, 3> terminal_richtung{gegner_keine_angabe, gegner_keine_angabe, gegner_keine_angabe};
    uint8_t produkt = gegner_keine_angabe;     // what the factory makes
    uint8_t fabrikcode = gegner_keine_angabe;  // factory building type
    uint8_t quelle = gegner_keine_angabe;      // index into quellen of the supplying raw producer
    int32_t fabrik_x = -1;
    int32_t fabrik_y = -1;
    // Results of the plot's three terrain trials.
    std::array<int32_t, 3> gelaende{1, 1, 1};
    Fahrzeug* zug = nullptr;  // the line's train; not owned
    int32_t nummer = 0;       // the list's count when the record was added

    Gegner_linie* naechste = nullptr;

    static void* operator new(std::size_t groesse) { return knotenvorrat::nehmen<Gegner_linie>(groesse); }
    static void operator delete(void* p) { knotenvorrat::zurueckgeben<Gegner_linie>(p); }
};

// Owns its records. Identifiers are the count at insertion and the count falls on every removal, so
// they repeat over time; lookups take the first match from the front.
class Linienliste {
public:
    Linienliste() = default;
    ~Linienliste() { leeren(); }
    Linienliste(const Linienliste&) = delete;
    Linienliste& operator=(const Linienliste&) = delete;

    // A new record for the shop site (x, y) in front; returns it.
    Gegner_linie* hinzufuegen(int16_t x, int16_t y);
    // Unlinks and frees the first record with that shop site; nothing when none has it.
    void entfernen(int16_t x, int16_t y);
    // Unlinks and frees `satz`, which follows `vor` (null: satz is the first); returns the record after it.
    Gegner_linie* ausketten(Gegner_linie* vor, Gegner_linie* satz);
    Gegner_linie* suchen(int32_t nummer) const;
    // The place of a record counted from the front, -1 for none or one not in the list.
    int stelle(const Gegner_linie* satz) const;
    void leeren();

    Gegner_linie* erster = nullptr;
    int32_t anzahl = 0;
};
