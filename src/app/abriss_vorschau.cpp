#include "app/abriss_vorschau.h"

#include <algorithm>

#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegpreise.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"
#include "view/werkzeug_dienste.h"

namespace {

constexpr int kreuzung_a = 16, kreuzung_b = 17;  // way pieces of a level crossing

bool strassenteil(const Feld& f) { return f.wegart() >= Wegart::stadtstrasse && f.wegart() <= Wegart::asphalt && f.wegteil() != 0; }
bool schienenteil(int x, int y, const Feld& f) {
    const bool gleis = f.wegart() >= Wegart::schiene || f.wegteil() == kreuzung_a || f.wegteil() == kreuzung_b;
    return gleis && werkzeug::terminal_art(x, y) == 0;
}

// One way part of a field: its kind's price, or the whole tunnel or bridge from its end; -1 for
// another company's way or a vehicle on it.
int64_t wegteil_preis(int x, int y, const Feld& f) {
    if (f.spieler() != 0 || f.belegt() != 0) return -1;
    if (f.tportal()) return bauregeln != nullptr ? bauregeln->tunnel_abrisskosten(x, y) : 0;
    if (f.brueckenende()) return bauregeln != nullptr ? bauregeln->bruecken_abrisskosten(x, y) : 0;
    return entfernpreis(f.wegart());
}

// The building a field names: a city field outside a placed building carries a house type there.
Gebaude_basis* bauwerk(int x, int y, const Feld& f) {
    if (gebaude_liste == nullptr || bauregeln == nullptr || bauregeln->feld_gebaude_typ(x, y) == -2) return nullptr;
    return gebaude_liste->bei(f.geb_num());
}

// The price of one field not yet counted; -1 ends the whole computation.
int64_t feldpreis(int x, int y, const Feld& f) {
    int64_t summe = 0;
    if (werkzeug::stadthaus(f)) summe += hausabrisskosten(f.stadtb());
    if (Gebaude_basis* g = bauwerk(x, y, f)) {
        const int k = g->abrisskosten(x, y);
        if (k < 0) return -1;
        summe += k;
    }
    // A level crossing is priced as road and again as rail, both by the field's own kind.
    for (const bool teil : {strassenteil(f), schienenteil(x, y, f)}) {
        if (!teil) continue;
        const int64_t k = wegteil_preis(x, y, f);
        if (k < 0) return -1;
        summe += k;
    }
    return summe;
}

}  // namespace

int64_t hausabrisskosten(int hausart) { return hausart <= 0 ? 0 : std::max<int64_t>(stadthaus_abrisspreis(hausart), 0); }

int32_t abriss_vorschau_berechnen(int x1, int y1, int x2, int y2) {
    for (Feld& f : spieldaten->felder) f.laenge_setzen(0);
    if (gebaude_liste != nullptr)
        for (auto& g : gebaude_liste->gebaeude)
            if (g) g->abriss_zuruecksetzen();
    const int xa = std::max(std::min(x1, x2), 0), xb = std::min(std::max(x1, x2), karten_groesse - 1);
    const int ya = std::max(std::min(y1, y2), 0), yb = std::min(std::max(y1, y2), karten_groesse - 1);
    int64_t summe = 0;
    for (int x = xa; x <= xb; ++x)
        for (int y = ya; y <= yb; ++y) {
            Feld& f = feld_an(x, y);
            if (f.laenge() != 0) continue;
            const int64_t k = feldpreis(x, y, f);
            if (k < 0) return -1;
            summe += k;
            f.laenge_setzen(1);
        }
    return static_cast<int32_t>(std::min<int64_t>(summe, INT32_MAX));
}

int64_t bauplatz_abrisskosten(int x, int y, int w, int h) {
    int64_t summe = 0;
    for (int fx = x; fx < x + w; ++fx)
        for (int fy = y; fy < y + h; ++fy) {
            const Feld* f = karte_feld(fx, fy);
            if (f == nullptr) continue;
            if (werkzeug::stadthaus(*f)) summe += hausabrisskosten(f->stadtb());
            summe += entfernpreis(f->wegart());
        }
    return summe;
}
