// A rival puts one building of its current job on the map in one step. Its site was chosen, tested,
// levelled and cleared before; here nothing is checked and the price is taken whatever the balance.
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "rivals/gegner_aufrufe.h"
#include "rivals/gegner_planung.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

// Where a building of the job stands.
struct Bauort {
    Punkt ursprung;  // the object's origin
    Punkt ecke;      // the footprint's corner
    int w = 0, h = 0;
    int stadtseite = 0;  // side of the square the cities are tested against, 0 none
};

// False for a type the rival never builds.
bool bauort(int typ, const Gegner& g, Bauort& b) {
    const Gegner_linie& job = *g.auftrag;
    if (ist_bahnterminal(typ)) {
        const size_t i = static_cast<size_t>(g.terminal_nr);
        const int ex = job.terminal_x[i], ey = job.terminal_y[i];
        const bool laengs_x = typ == 6 || typ == 8;
        b = {{typ == 9 ? ex + 1 : ex, typ == 6 ? ey + 1 : ey}, {ex, ey}, laengs_x ? 4 : 2, laengs_x ? 2 : 4, 0};
        return true;
    }
    const Punkt fabrik{job.fabrik_x, job.fabrik_y};
    const Punkt laden{job.laden_x, job.laden_y};
    const Gebaude_typ& t = spieldaten->gebaeudetypen[static_cast<size_t>(typ < 0 ? 0 : typ % gebaude_typ_anzahl)];
    switch (typ) {
        case 15: case 17: case 18: case 37: case 38: b = {fabrik, fabrik, t.breite, t.hoehe, 4}; return true;
        case 19: b = {fabrik, fabrik, t.breite, t.hoehe, 3}; return true;
        case 21: case 22: case 24: case 41: b = {laden, laden, 2, 2, 2}; return true;
        case 40: b = {laden, laden, 3, 3, 3}; return true;
        default: return false;
    }
}

// The field of a terminal's platform row from which the network completes it.
Punkt gleisanschluss(int typ, Punkt e) {
    if (typ == 7) return {e.x + 1, e.y};
    if (typ == 8) return {e.x, e.y + 1};
    return e;
}

// The platform row carries the rival's rail kind, which the network's completion takes over for the
// pieces and links; its fields are part of the building's price.
void bahnsteig_legen(int typ, Punkt a, int art) {
    const bool laengs_x = typ == 6 || typ == 8;
    for (int i = 0; i < 4; ++i)
        if (Feld* f = karte_feld(laengs_x ? a.x + i : a.x, laengs_x ? a.y : a.y + i)) f->wegart_setzen(art);
}

int freie_nummer() {
    for (int n = 1; n <= Gebaude_liste::hoechste_nummer; ++n)
        if (!gebaude_liste->gebaeude[static_cast<size_t>(n)]) return n;
    return 0;
}

void stempeln(const Bauort& b, int typ, int nummer, int spieler, int stadtnummer) {
    for (int x = b.ecke.x; x < b.ecke.x + b.w; ++x)
        for (int y = b.ecke.y; y < b.ecke.y + b.h; ++y) {
            Feld* f = karte_feld(x, y);
            if (f == nullptr) continue;
            f->wort8_setzen(0);
            f->geb_typ_setzen(typ);
            f->geb_num_setzen(nummer);
            f->gebaude_setzen(1);
            f->wald_setzen(0);
            f->spieler_setzen(spieler);
            if (stadtnummer >= 0) f->stadtnum_setzen(stadtnummer);
        }
    for (int x = b.ecke.x - 1; x <= b.ecke.x + b.w; ++x)
        for (int y = b.ecke.y - 1; y <= b.ecke.y + b.h; ++y)
            if (Feld* f = karte_feld(x, y)) f->feldchange_setzen(1);
}

void staedte_anmelden(Gebaude_basis& g, const Bauort& b) {
    if (stadt_liste == nullptr) return;
    for (int i = 0; i < Stadt_liste::plaetze; ++i) {
        const Stadt* s = stadt_liste->staedte[static_cast<size_t>(i)].get();
        if (s != nullptr && s->ueberschneidet(b.ursprung.x, b.ursprung.y, b.stadtseite, b.stadtseite)) g.stadt_anmelden(i, +1);
    }
}

}  // namespace

bool Gegner::gebaude_errichten(int typ) {
    Bauort b;
    if (auftrag == nullptr || gebaude_liste == nullptr || !bauort(typ, *this, b)) return false;
    const int nummer = freie_nummer();
    if (nummer == 0) return false;
    Spieldaten& s = *spieldaten;
    const bool laden = ist_laden(typ);
    const int32_t stadt_vorher = s.stadt_am_bauplatz;
    if (laden) s.stadt_am_bauplatz = stadt + 1;  // the shop takes its customers from the rival's city
    std::unique_ptr<Gebaude_basis> neu = gebaeudeklasse(typ)->anlegen(b.ursprung.x, b.ursprung.y);
    s.stadt_am_bauplatz = stadt_vorher;
    Gebaude_basis& g = *neu;
    gebaude_liste->gebaeude[static_cast<size_t>(nummer)] = std::move(neu);
    if (ist_fabrik(typ)) {
        g.produkt_setzen(auftrag->produkt);
        gebaeude_animation_anmelden(typ, b.ursprung.x, b.ursprung.y);
    }
    if (!laden) g.typ = typ;
    g.besitzer = static_cast<uint8_t>(spieler);
    stempeln(b, typ, nummer, spieler, laden ? stadt + 1 : -1);
    if (ist_bahnterminal(typ) && wegenetz != nullptr) {
        const Punkt a = gleisanschluss(typ, b.ecke);
        bahnsteig_legen(typ, a, schienenart());
        wegenetz->nach_bau(a.x, a.y, spieler);
    }
    kauf_buchen(spieler, s.gebaeudetypen[static_cast<size_t>(typ)].preis, Bilanzzeile::gebaeude, 1);
    if (laden) g.typ = typ;
    if (b.stadtseite > 0) staedte_anmelden(g, b);
    if (s.feld_sichtbar(b.ursprung.x, b.ursprung.y) == 1) {
        s.landschaft_neu = 1;
        s.objekte_neu = 1;
        aufrufe->ansicht_aktualisieren();
    }
    return true;
}
