#include "buildings/gebaude_basis.h"

#include <array>

#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "sites/bauregeln.h"

namespace {

// An amenity: its code, its counter in Stadt::einrichtungen, its footprint and the influence it adds
// to every field of the ring round the footprint, per unit of the registration's factor.
struct Einrichtung {
    int code;
    int zaehler;
    int breite, hoehe;
    int wert;
};

constexpr std::array<Einrichtung, Stadt::einrichtungsarten> einrichtungen{{
    {27, 0, 1, 1, 1},  // culture house
    {28, 1, 2, 2, 1},  // tennis court
    {29, 2, 2, 2, 1},  // swimming pool
    {30, 3, 2, 3, 2},  // stadium
    {31, 4, 3, 3, 2},  // kart track
    {42, 5, 3, 3, 2},  // university
    {43, 6, 5, 5, 2},  // amusement park
}};

const Einrichtung* einrichtung(int code) {
    for (const Einrichtung& e : einrichtungen)
        if (e.code == code) return &e;
    return nullptr;
}

}  // namespace

int gebaeudecode_bei(int x, int y) { return bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2; }

// Only the city that owns the origin field is told, whichever others the footprint touches.
void Gebaude_basis::stadt_anmelden(int stadt, int faktor) {
    const Feld* ursprung = karte_feld(x, y);
    if (ursprung == nullptr || ursprung->stadtnum() != stadt + 1 || stadt_liste == nullptr) return;
    Stadt* s = stadt_liste->stadt_nummer(stadt + 1);
    const Einrichtung* e = einrichtung(gebaeudecode(*this));
    if (s == nullptr || e == nullptr) return;
    s->einrichtungen[static_cast<size_t>(e->zaehler)] += faktor;
    const int wert = e->wert * faktor;
    // The ring: per column from x - 1 to x + breite the field above and the one below the footprint,
    // then per row the field left and the one right of it.
    for (int c = x - 1; c <= x + e->breite; ++c) {
        s->einfluss_addieren(c, y - 1, wert);
        s->einfluss_addieren(c, y + e->hoehe, wert);
    }
    for (int r = y; r < y + e->hoehe; ++r) {
        s->einfluss_addieren(x - 1, r, wert);
        s->einfluss_addieren(x + e->breite, r, wert);
    }
}
