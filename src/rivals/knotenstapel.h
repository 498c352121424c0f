#pragma once
// A stack of route fields: the fields a rival's rail route has laid, or the dead ends its search must
// not enter again. Freed iteratively, since a long route holds thousands of nodes.
#include <array>
#include <cstddef>
#include <cstdint>

#include "state/knotenvorrat.h"

struct Gegner_knoten {
    int32_t x = 0;
    int32_t y = 0;
    int32_t richtung = 0;
    std::array<int32_t, 4> versucht{};  // per direction 0..3: already tried from here
    Gegner_knoten* naechster = nullptr;

    static void* operator new(std::size_t groesse) { return knotenvorrat::nehmen<Gegner_knoten>(groesse); }
    static void operator delete(void* p) { knotenvorrat::zurueckgeben<Gegner_knoten>(p); }
};

class Knotenstapel {
public:
    Knotenstapel() = default;
    ~Knotenstapel() { leeren(); }
    Knotenstapel(const Knotenstapel&) = delete;
    Knotenstapel& operator=(const Knotenstapel&) = delete;

    void legen(int32_t x, int32_t y, int32_t richtung, const std::array<int32_t, 4>& versucht = {});
    // 1 with the top node's values copied out (the tried directions only when asked for) and the node
    // freed; 0 on an empty stack, the outputs untouched.
    int nehmen(int32_t& x, int32_t& y, int32_t& richtung, std::array<int32_t, 4>* versucht = nullptr);
    // The same without taking the node off.
    int oben(int32_t& x, int32_t& y, int32_t& richtung, std::array<int32_t, 4>* versucht = nullptr) const;
    void leeren();
    bool ist_leer() const { return kopf == nullptr; }

    Gegner_knoten* kopf = nullptr;  // the top
};
