// The drag-route finder: a breadth-first wave from the press field through a box around both fields,
// with the wave numbers kept in the fields' own bytes, then a walk back from the pointer's field.
#include <algorithm>

#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "state/feldschlange.h"

namespace {

constexpr int rand_vorne = 10;    // fields before the smaller coordinate
constexpr int rand_hinten = 10;   // the end bound (exclusive) after the larger one
constexpr int welle_gesperrt = 125;
constexpr int welle_hoechste = 126;

// Column 255 and row 255 never belong to a box.
struct Suchkasten {
    int x0, x_ende, y0, y_ende;
    bool enthaelt(int x, int y) const { return x >= x0 && x < x_ende && y >= y0 && y < y_ende; }
};

Suchkasten suchkasten(int x1, int y1, int x2, int y2) {
    const auto von = [](int a, int b) { return std::max(std::min(a, b) - rand_vorne, 0); };
    const auto bis = [](int a, int b) { return std::min(std::max(a, b) + rand_hinten, karten_groesse - 1); };
    return {von(x1, x2), bis(x1, x2), von(y1, y2), bis(y1, y2)};
}

int maske(int x, int y) { return spieldaten->wegmasken[feld_index(x, y)]; }

// Flat or gently sloping land, or a bridge deck, takes part; everything else is blocked. The lane
// bit beside the wave number keeps its value.
template <typename Maske>
void kasten_vorbereiten(const Suchkasten& k, Maske maske_setzen) {
    for (int x = k.x0; x < k.x_ende; ++x)
        for (int y = k.y0; y < k.y_ende; ++y) {
            Feld& f = feld_an(x, y);
            if (f.teile_diff() <= 5 && (f.teile_art() > 0 || f.bridge())) {
                f.laenge_setzen(0);
                maske_setzen(x, y);
            } else {
                f.laenge_setzen(welle_gesperrt);
                spieldaten->wegmasken[feld_index(x, y)] = 0;
            }
        }
}

// The wave from (x1, y1) to (x2, y2) over the prepared box. Only a field's own mask says where the
// wave may go on; each field enters the queue once.
int welle(Wegenetz& netz, const Suchkasten& k, int x1, int y1, int x2, int y2) {
    Feldschlange schlange;
    feld_an(x1, y1).laenge_setzen(1);
    schlange.anhaengen(x1, y1);
    uint8_t fx = 0;
    uint8_t fy = 0;
    while (schlange.entnehmen(fx, fy)) {
        const int welle_hier = feld_an(fx, fy).laenge();
        if (fx == x2 && fy == y2) {
            netz.route_loeschen();
            return netz.route_zurueckverfolgen(x1, y1, x2, y2, welle_hier) ? 1 : 0;
        }
        const int w = welle_hier == welle_hoechste ? 1 : welle_hier + 1;
        for (int r : {NORDEN, SUEDEN, OSTEN, WESTEN}) {
            const int nx = fx + schritt_x(r);
            const int ny = fy + schritt_y(r);
            if ((maske(fx, fy) & r) == 0 || !k.enthaelt(nx, ny) || feld_an(nx, ny).laenge() != 0) continue;
            // A queue too small for the front would leave fields out: no route rather than a wrong one.
            if (!schlange.anhaengen(nx, ny)) {
                netz.route_loeschen();
                return 0;
            }
            feld_an(nx, ny).laenge_setzen(w);
        }
    }
    netz.route_loeschen();
    return 0;
}

int suchen_mit(Wegenetz& netz, int x1, int y1, int x2, int y2, void (Wegenetz::*maske_setzen)(int, int)) {
    if (!auf_der_karte(x1, y1) || !auf_der_karte(x2, y2)) {
        netz.route_loeschen();
        return 0;
    }
    const Suchkasten k = suchkasten(x1, y1, x2, y2);
    kasten_vorbereiten(k, [&](int x, int y) { (netz.*maske_setzen)(x, y); });
    if (!k.enthaelt(x1, y1) || !k.enthaelt(x2, y2)) {
        netz.route_loeschen();
        return 0;
    }
    return welle(netz, k, x1, y1, x2, y2);
}

}  // namespace

int Wegenetz::strassenweg_suchen(int x1, int y1, int x2, int y2) {
    return suchen_mit(*this, x1, y1, x2, y2, &Wegenetz::strassenmaske);
}

int Wegenetz::schienenweg_suchen(int x1, int y1, int x2, int y2) {
    return suchen_mit(*this, x1, y1, x2, y2, &Wegenetz::schienenmaske);
}

bool Wegenetz::route_zurueckverfolgen(int x1, int y1, int x2, int y2, int n) {
    constexpr int fehlversuche = 100;
    // Seen from the end: east, west, south, north.
    constexpr int vorzug[] = {OSTEN, WESTEN, SUEDEN, NORDEN};
    if (!auf_der_karte(x1, y1) || !auf_der_karte(x2, y2)) {
        route_loeschen();
        return false;
    }
    const Suchkasten k = suchkasten(x1, y1, x2, y2);
    int x = x2;
    int y = y2;
    int fehler = 0;
    while (x != x1 || y != y1) {
        // A walk that cannot reach the start leaves no route, rather than a stretch nobody previewed.
        if (fehler >= fehlversuche) {
            route_loeschen();
            return false;
        }
        routenpunkt_einfuegen(x, y);
        int gesucht = n - 1;
        if (n == 1) {
            gesucht = welle_hoechste;
            n = welle_hoechste + 1;
        }
        bool gefunden = false;
        for (int r : vorzug) {
            const int nx = x + schritt_x(r);
            const int ny = y + schritt_y(r);
            if (!k.enthaelt(nx, ny) || feld_an(nx, ny).laenge() != gesucht || (maske(x, y) & r) == 0) continue;
            x = nx;
            y = ny;
            --n;
            fehler = 0;
            gefunden = true;
            break;
        }
        if (!gefunden) ++fehler;
    }
    return true;
}
