// The player takes a rival's company over. The rival-information pop-up has already tested the year and
// the cash and taken the price; here the company changes hands and the rival leaves the game for good.
#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug.h"

namespace {

// The player's own-industry entry (wood, sport, toys, jewellery) a factory type counts for; -1 for the
// others, the building supplies and paper factories included.
int industrie_von(int32_t typ) {
    switch (typ) {
        case 15: return 0;
        case 17: return 1;
        case 18: return 2;
        case 19: return 3;
        default: return -1;
    }
}

// The player's running value of each statistic gains the rival's; the rival's series stay.
void statistik_uebertragen(int p) {
    for (Reihe* r : {&statistik.fahrzeuge_jahr, &statistik.fahrzeuge_monat, &statistik.gebaeude_jahr,
                     &statistik.gebaeude_monat, &statistik.wege_jahr, &statistik.wege_monat, &statistik.wert_jahr,
                     &statistik.wert_monat})
        zelle_addieren((*r)[0][laufend], (*r)[static_cast<size_t>(p)][laufend]);
}

}  // namespace

void Gegner::uebernehmen() {
    const int p = spieler;
    if (spieldaten != nullptr) {
        for (Feld& f : spieldaten->felder) {
            if (f.spieler() == p) f.spieler_setzen(0);
            f.feldchange_setzen(1);
        }
    }
    if (gebaude_liste != nullptr) {
        for (int n = 1; n <= Gebaude_liste::hoechste_nummer; ++n) {
            Gebaude_basis* g = gebaude_liste->bei(n);
            if (g == nullptr || g->besitzer != p) continue;
            g->besitzer = besitzer_spieler;
            if (const int i = industrie_von(g->typ); i >= 0 && spieldaten != nullptr)
                ++spieldaten->industrien[static_cast<size_t>(i)];
        }
    }
    for (linie = linien.erster; linie != nullptr; linie = linie->naechste)
        if (linie->zug != nullptr) linie->zug->besitzer = 0;
    statistik_uebertragen(p);

    paare.leeren();
    linien.leeren();
    sackgassen.leeren();
    strecke[0].leeren();
    strecke[1].leeren();
    auftraege.leeren();
    statistik.uebernommen[static_cast<size_t>(p - 1)] = 1;
    zustand = zustand_inaktiv;
    // The cursors pointed into the emptied lists; a save before the next step would read them. The turn
    // goes back so no other rival waits on this one.
    cursor_loeschen();
    schritt = 0;
    if (spieldaten != nullptr && spieldaten->gegner_am_zug == p - 1) spieldaten->gegner_am_zug = -1;
}
