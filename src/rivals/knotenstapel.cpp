/*
 * Keeps a singly linked stack: legen makes a new head whose naechster is the old head, oben reads
 * the head, nehmen reads it and frees it, and leeren frees one head after another in a loop. Nodes
 * come from knotenvorrat through Gegner_knoten's operators.
 */
#include "rivals/knotenstapel.h"

void Knotenstapel::legen(int32_t x, int32_t y, int32_t richtung, const std::array<int32_t, 4>& versucht) {
    kopf = new Gegner_knoten{x, y, richtung, versucht, kopf};
}

int Knotenstapel::oben(int32_t& x, int32_t& y, int32_t& richtung, std::array<int32_t, 4>* versucht) const {
    if (kopf == nullptr) return 0;
    x = kopf->x;
    y = kopf->y;
    richtung = kopf->richtung;
    if (versucht != nullptr) *versucht = kopf->versucht;
    return 1;
}

int Knotenstapel::nehmen(int32_t& x, int32_t& y, int32_t& richtung, std::array<int32_t, 4>* versucht) {
    // Reusing oben means an empty stack returns 0 before kopf is touched.
    if (oben(x, y, richtung, versucht) == 0) return 0;
    Gegner_knoten* weg = kopf;
    kopf = weg->naechster;
    delete weg;
    return 1;
}

void Knotenstapel::leeren() {
    while (kopf != nullptr) {
        Gegner_knoten* weiter = kopf->naechster;
        delete kopf;
        kopf = weiter;
    }
}
