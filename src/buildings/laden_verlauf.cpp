// A shop's ties to its city and to its past: its coverage in the supply grid, its influence rings and
// its twelve-month histories.
#include <algorithm>

#include "buildings/laden.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "state/spieldaten.h"

void Laden::einzugsgebiet_aufbauen() {
    const int nummer = stadtnummer();
    if (nummer == 0) return;
    const Stadt& s = *stadt_liste->stadt_nummer(nummer);
    auto& gitter = spieldaten->versorgung;
    for (int fx = x - 3; fx < x + art_.seite + 3; ++fx)
        for (int fy = y - 3; fy < y + art_.seite + 3; ++fy) {
            const int dx = fx - s.ursprung_x, dy = fy - s.ursprung_y;
            if (dx < 0 || dx >= Stadt::seite || dy < 0 || dy >= Stadt::seite) continue;
            // Off the map no house stands.
            const Feld* f = karte_feld(fx, fy);
            const int haus = Stadt::hausart(f);
            if (haus >= 1 && haus < Stadt::erster_fueller && f->stadtnum() == nummer)
                ++gitter[static_cast<size_t>(dx)][static_cast<size_t>(dy)];
        }
}

// Only the city that owns the origin field is told, whichever others the footprint touches.
void Laden::stadt_anmelden(int stadt, int faktor) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr || f->stadtnum() != stadt + 1) return;
    einflussring(stadt, x, y, art_.seite, art_.seite, 1, 3 * faktor);
    einflussring(stadt, x, y, art_.seite, art_.seite, 2, 2 * faktor);
}

void Laden::verlauf_rollen() {
    for (auto* v : {&lieferverlauf, &gewinnverlauf, &bedarfsverlauf}) {
        std::rotate(v->begin(), v->begin() + 1, v->end());
        v->back().fill(0);
    }
    lieferung[0] = lieferung[1];
    lieferung[1].fill(Bestand{});
}

namespace {

// The value of a history row of the line, 0 for a row outside 0..11 or no line.
int zeilenwert(const Ladenfelder::Verlauf<int32_t>& v, int zeile, int linie) {
    if (zeile < 0 || zeile >= Ladenfelder::monate || linie < 0) return 0;
    return v[static_cast<size_t>(zeile)][static_cast<size_t>(linie)];
}

}  // namespace

int Laden::geliefert_verlauf(int zeile, int produkt) { return zeilenwert(lieferverlauf, zeile, produkt_platz(produkt)); }
int Laden::gewinn_verlauf(int zeile, int produkt) { return zeilenwert(gewinnverlauf, zeile, produkt_platz(produkt)); }
int Laden::bedarf_verlauf(int zeile, int produkt) { return zeilenwert(bedarfsverlauf, zeile, produkt_platz(produkt)); }

int Laden::geliefert(int monat, int produkt) {
    const int linie = produkt_platz(produkt);
    if (linie < 0 || monat < 0 || monat > 1) return 0;
    return lieferung[static_cast<size_t>(monat)][static_cast<size_t>(linie)].einheiten();
}
