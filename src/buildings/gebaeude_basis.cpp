/*
 * Provides the helpers shared by all buildings. These register a city amenity with its city, add
 * influence on a ring of fields around a footprint, mark a demolition preview's fields and refresh
 * the info panel. The building code at a field comes from the site rules, and -2 stands for no
 * rules at all.
 */
#include "buildings/gebaeude_basis.h"

#include "buildings/einrichtungen.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "sites/bauregeln.h"
#include "state/fenster_dienste.h"
#include "state/spiel_nachrichten.h"
#include "state/spieldaten.h"
#include "state/werkzeug_tabellen.h"

int gebaeudecode_bei(int x, int y) { return bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2; }

// Only the city that owns the origin field is told, whichever others the footprint touches.
void Gebaude_basis::stadt_anmelden(int stadt, int faktor) {
    const Feld* ursprung = karte_feld(x, y);
    // Fields store the city number, which is the slot index plus one, so a building whose origin
    // belongs to another city, or to none, changes nothing.
    if (ursprung == nullptr || ursprung->stadtnum() != stadt + 1 || stadt_liste == nullptr) return;
    Stadt* s = stadt_liste->stadt_nummer(stadt + 1);
    const Einrichtung* e = einrichtung(gebaeudecode(*this));
    if (s == nullptr || e == nullptr) return;
    // The amenity's counter in the city moves by `faktor`, and the ring one field outside the
    // footprint gets the amenity's value times `faktor`, so -1 undoes +1.
    s->einrichtungen[static_cast<size_t>(e->zaehler)] += faktor;
    einflussring(stadt, x, y, e->breite, e->hoehe, 1, e->wert * faktor);
}

void abdruck_markieren(int x, int y, int breite, int hoehe) {
    for (int fx = x; fx < x + breite; ++fx)
        for (int fy = y; fy < y + hoehe; ++fy)
            if (Feld* f = karte_feld(fx, fy)) f->laenge_setzen(1);
}

void einflussring(int stadt, int x, int y, int breite, int hoehe, int abstand, int wert) {
    Stadt* s = stadt_liste != nullptr ? stadt_liste->stadt_nummer(stadt + 1) : nullptr;
    if (s == nullptr) return;
    // Per column the field above and the one below, then per row between them the left and right one.
    const int x1 = x - abstand, x2 = x + breite - 1 + abstand, y1 = y - abstand, y2 = y + hoehe - 1 + abstand;
    for (int c = x1; c <= x2; ++c) {
        s->einfluss_addieren(c, y1, wert);
        s->einfluss_addieren(c, y2, wert);
    }
    for (int r = y1 + 1; r < y2; ++r) {
        s->einfluss_addieren(x1, r, wert);
        s->einfluss_addieren(x2, r, wert);
    }
}

void Gebaude_basis::auffrischen(int info_art) const {
    fenster::abbau_aktualisieren(x, y);
    // The raw-material window is updated before this check, so it follows even when the info tool
    // is not active.
    if (fenster::werkzeug() != WERKZEUG_INFO) return;
    const Gebaude_basis* g = fenster::gewaehltes_gebaeude();
    if (spieldaten->info_art == info_art && g != nullptr && g->x == x && g->y == y) fenster::an_panel(UM_INFO_ANZEIGEN);
}
