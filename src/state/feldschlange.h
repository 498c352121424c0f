#pragma once
// The ring queue of map coordinates behind every breadth-first search over the map. A plain value
// (no heap), meant to live on the stack of the search that uses it.
#include <array>
#include <cstddef>
#include <cstdint>

class Feldschlange {
public:
    static constexpr int plaetze = 16284;
    // Equal indices mean empty, so one slot always stays free.
    static constexpr int kapazitaet = plaetze - 1;

    void leeren() { lesen_ = schreiben_ = 0; }
    // Coordinates are stored as bytes (modulo 256). A full queue refuses the entry and answers false
    // instead of overrunning its oldest entries.
    bool anhaengen(int x, int y);
    // False on an empty queue, the outputs untouched.
    bool entnehmen(uint8_t& x, uint8_t& y);
    int ist_leer() const { return lesen_ == schreiben_ ? 1 : 0; }
    int groesse() const { return (schreiben_ - lesen_ + plaetze) % plaetze; }
    int32_t lesen() const { return lesen_; }
    int32_t schreiben() const { return schreiben_; }

private:
    static int32_t weiter(int32_t index) { return index + 1 == plaetze ? 0 : index + 1; }

    std::array<uint8_t, 2 * plaetze> felder_{};
    int32_t lesen_ = 0;
    int32_t schreiben_ = 0;
};
