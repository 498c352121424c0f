// A rival takes down a building of its failed line and gets the full price back.
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "rivals/gegner.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

// Building codes whose removal also removes an animation at the building's place; the next
// function lists the codes that have none.
bool mit_animation(int t) { return t == 15 || t == 17 || t == 18 || t == 37 || t == 38; }
bool ohne_animation(int t) { return t == 19 || t == 21 || t == 22 || t == 24 || t == 40 || t == 41; }

}  // namespace

void Gegner::abreissen(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr || gebaude_liste == nullptr) return;
    const int nummer = f->geb_num();
    Gebaude_basis* g = gebaude_liste->bei(nummer);
    // Only what the rival built itself comes down.
    if (g == nullptr || g->besitzer != spieler) return;
    const int t = gebaeudecode(*g);
    // Codes 6 to 9 are rail terminals; they are taken down through the building list with the
    // owner's company number, not by clearing the landscape.
    if (t >= 6 && t <= 9) {
        gebaude_liste->bahnterminal_abbauen(nummer, spieler);
    } else if ((mit_animation(t) || ohne_animation(t)) && landschaft != nullptr) {
        const Gebaude_typ& typ = spieldaten->gebaeudetypen[static_cast<size_t>(t)];
        landschaft->gebaude_entfernen(g->x, g->y, typ.breite, typ.hoehe);
        if (mit_animation(t)) fenster::animation_entfernen(g->x, g->y);
    }
    // Codes outside the type table refund 0. The price is read before the building's entry is
    // deleted, and the rival gets the whole price back.
    const int64_t preis = t >= 0 && t < gebaude_typ_anzahl ? spieldaten->gebaeudetypen[static_cast<size_t>(t)].preis : 0;
    gebaude_liste->loeschen(nummer);
    erstattung_buchen(spieler, preis);
}
