// The supply grid: how many shops of one type cover each field of one city.
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "cities/stadt.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"

void Stadt::versorgung_aufbauen(int typ) {
    ladenliste_leeren();
    auto& gitter = spieldaten->versorgung;
    for (auto& spalte : gitter) spalte.fill(keine);
    // A record without a number (a dissolved city's) owns no field, not even the fields of no city.
    if (nummer < 1) return;
    const bool laeden_zaehlen = ist_laden(typ) && bauregeln != nullptr && gebaude_liste != nullptr;
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            const Feld* f = feld(dx, dy);
            if (f == nullptr || f->stadtnum() != nummer) continue;
            gitter[static_cast<size_t>(dx)][static_cast<size_t>(dy)] = 0;
            // Most of a city's fields are houses and streets: only a building's field can be a shop's.
            if (!laeden_zaehlen || f->gebaude() == 0) continue;
            if (bauregeln->feld_gebaude_typ(ursprung_x + dx, ursprung_y + dy) != typ) continue;
            Gebaude_basis* g = gebaude_liste->bei(f->geb_num());
            if (g == nullptr || g->gezaehlt != 0) continue;
            ladenliste.push_front(f->geb_num());
            g->gezaehlt = 1;
        }
    for (const int32_t n : ladenliste) {
        Gebaude_basis* g = gebaude_liste->bei(n);
        g->einzugsgebiet_aufbauen();
        g->gezaehlt = 0;
    }
}

void Stadt::monatstakt() {
    einwohner_zaehlen();
    if (gebaude_liste == nullptr) return;
    for (const int typ : {40, 41, 21, 22, 23, 24, 25, 26}) {
        versorgung_aufbauen(typ);
        // The grid keeps this type's coverage while the list's shops take their month.
        while (!ladenliste.empty()) {
            const int32_t n = ladenliste.front();
            ladenliste.pop_front();
            if (Gebaude_basis* g = gebaude_liste->bei(n)) g->takt();
        }
    }
}
