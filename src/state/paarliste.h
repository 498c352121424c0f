#pragma once
// A stack of integer pairs (insert and take at the front) with its file form inside the level file:
// vehicles keep their routes in it, rivals their jobs and places.
#include <cstddef>
#include <cstdint>

#include "state/knotenvorrat.h"

class BinaryReader;
class BinaryWriter;

class Paarliste {
public:
    struct Paar {
        int32_t a = 0;
        int32_t b = 0;
        Paar* naechstes = nullptr;

        static void* operator new(std::size_t groesse) { return knotenvorrat::nehmen<Paar>(groesse); }
        static void operator delete(void* p) { knotenvorrat::zurueckgeben<Paar>(p); }
    };

    Paarliste() = default;
    ~Paarliste() { leeren(); }
    Paarliste(const Paarliste&) = delete;
    Paarliste& operator=(const Paarliste&) = delete;

    void vorne_einfuegen(int32_t a, int32_t b);
    int leeren();
    // 1 with the front pair taken off; 0 on an empty list, the outputs untouched.
    int entnehmen(int32_t& a, int32_t& b);
    // 1 with the front pair left in place; 0 on an empty list.
    int erstes(int32_t& a, int32_t& b) const;
    bool ist_leer() const { return kopf == nullptr; }
    int zaehlen() const;

    // int32 count, then a and b of every pair front to back; a short write shows in the writer's flag.
    void speichern(BinaryWriter& out) const;
    // Appends the pairs in file order behind the present ones (callers clear the list first).
    // False when the count is negative or larger than the file can hold, or a read came up short:
    // the pairs read whole until then stay in the list, and the reader's flag is set as for a short read.
    bool laden(BinaryReader& in);

    // Walk from the front: for (auto* p = liste.kopf; p; p = p->naechstes).
    Paar* kopf = nullptr;
    Paar* ende = nullptr;
    int32_t anzahl = 0;  // kept at 0 as stored in saved rivals; count with zaehlen()

private:
    void hinten_anhaengen(int32_t a, int32_t b);
};
