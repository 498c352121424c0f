// Removing the way from a field: the junction graph repaired, the way bits cleared, the neighbours
// re-joined and the removal booked as a demolition.
#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "sites/bauregeln.h"
#include "state/statistik.h"

void Wegenetz::feldknoten_loeschen(int x, int y) {
    Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    knoten_loeschen(f->knotennummer());
    f->knotennummer_setzen(0);
    f->knoten_setzen(0);
}

void Wegenetz::weg_entfernen(int x, int y, int firma) {
    Feld* f = karte_feld(x, y);
    if (f == nullptr) return;
    f->feldchange_setzen(1);
    // A junction goes with every edge that names it; otherwise the junctions the way leads to lose
    // their slot facing it.
    if (f->knotennummer() == 0) {
        const int gleis = f->gleisr(), strasse = f->richtung();
        for (int maske : {gleis, strasse})
            for (int d : {NORDEN, OSTEN, SUEDEN, WESTEN})
                if ((maske & d) != 0) verfolgen_und_trennen(x, y, d);
    }
    const int art = f->wegart();
    const bool frei = (art == Wegart::stadtstrasse || art == Wegart::schotter) && spieldaten->spielart == Spielart::editor;
    if (art >= Wegart::schotter) netzlaenge_kuerzen(firma);
    feldknoten_loeschen(x, y);
    f->wegteil_setzen(0);
    f->wegart_setzen(Wegart::keine);
    f->richtung_setzen(0);
    f->gleisr_setzen(0);
    f->belegt_setzen(0);
    f->spieler_setzen(0);
    for (int d : {NORDEN, OSTEN, SUEDEN, WESTEN}) bauregeln->weg_anpassen(x + schritt_x(d), y + schritt_y(d));
    abrisskosten_buchen(firma, frei ? 0 : entfernpreis(art), 1, 1);
}
