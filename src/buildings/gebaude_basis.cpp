#include "buildings/gebaude_basis.h"

#include "buildings/einrichtungen.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "sites/bauregeln.h"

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
