// The rival's short rail join: a breadth-first search over the fields' step masks inside a box
// around both ends, the walk back that records the path, and the laying and linking of the path.
// The scratch lives in the map (Feld::laenge, Spieldaten::wegmasken) and a ring queue on the stack.
#include <algorithm>
#include <vector>

#include "land/karte.h"
#include "land/wegenetz.h"
#include "rivals/gegner_route_intern.h"
#include "state/feldschlange.h"

namespace {

constexpr int rand_breite = 10;
constexpr int gesperrt = 125;   // distance of a field the search may not enter
constexpr int hoechster = 126;  // distances run 1..126 and start again at 1
constexpr int rueckweg_fehler = 50;  // the walk back gives up after one more

struct Kasten {
    int x0, x1, y0, y1;  // x0 <= x < x1
    Kasten(int ax, int ay, int bx, int by)
        : x0(std::max(0, std::min(ax, bx) - rand_breite)), x1(std::min(karten_groesse - 1, std::max(ax, bx) + rand_breite)),
          y0(std::max(0, std::min(ay, by) - rand_breite)), y1(std::min(karten_groesse - 1, std::max(ay, by) + rand_breite)) {}
    bool enthaelt(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

int danach(int d) { return d == hoechster ? 1 : d + 1; }
int davor(int d) { return d == 1 ? hoechster : d - 1; }

}  // namespace

int Gegner::weg_suchen(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2) {
    const Kasten k(x1, y1, x2, y2);
    for (int x = k.x0; x < k.x1; ++x)
        for (int y = k.y0; y < k.y1; ++y) {
            Feld& f = feld_an(x, y);
            if (f.teile_diff() < 6 && f.teile_art() > 0) {
                f.laenge_setzen(0);
                richtungen_berechnen(x, y);
            } else {
                f.laenge_setzen(gesperrt);
                spieldaten->wegmasken[feld_index(x, y)] = 0;
            }
        }
    Feldschlange schlange;
    feld_an(x1, y1).laenge_setzen(1);
    schlange.anhaengen(x1, y1);
    uint8_t fx = 0, fy = 0;
    while (schlange.entnehmen(fx, fy)) {
        const int d = feld_an(fx, fy).laenge();
        if (fx == x2 && fy == y2) {
            wegfelder_leeren();
            weg_zurueckverfolgen(x1, y1, x2, y2, d);
            return 1;
        }
        const int maske = spieldaten->wegmasken[feld_index(fx, fy)];
        for (int r : {0, 2, 1, 3}) {
            const int nx = fx + gegner_route::dx[static_cast<size_t>(r)], ny = fy + gegner_route::dy[static_cast<size_t>(r)];
            if ((maske & (1 << r)) == 0 || !k.enthaelt(nx, ny) || feld_an(nx, ny).laenge() != 0) continue;
            feld_an(nx, ny).laenge_setzen(danach(d));
            schlange.anhaengen(nx, ny);
        }
    }
    wegfelder_leeren();
    return 0;
}

void Gegner::weg_zurueckverfolgen(int x1, int y1, int x2, int y2, int d) {
    // Only fields of this search's box carry this search's distances.
    const Kasten k(x1, y1, x2, y2);
    int cx = x2, cy = y2, t = davor(d), fehler = 0;
    while (cx != x1 || cy != y1) {
        wegfeld_vorne(static_cast<uint8_t>(cx), static_cast<uint8_t>(cy));
        const int maske = spieldaten->wegmasken[feld_index(cx, cy)];
        bool weiter = false;
        for (int r : {1, 3, 2, 0}) {
            const int nx = cx + gegner_route::dx[static_cast<size_t>(r)], ny = cy + gegner_route::dy[static_cast<size_t>(r)];
            if ((maske & (1 << r)) == 0 || !k.enthaelt(nx, ny) || feld_an(nx, ny).laenge() != t) continue;
            cx = nx;
            cy = ny;
            t = davor(t);
            weiter = true;
            break;
        }
        if (!weiter && ++fehler > rueckweg_fehler) return;
    }
}

bool Gegner::weg_legen(int x0, int y0) {
    if (wegfelder.empty()) return true;
    for (const Wegfeld& w : wegfelder)
        if (feld_an(w.x, w.y).belegt() != 0) {
            wegfelder_leeren();
            return false;
        }
    wegfeld_vorne(static_cast<uint8_t>(x0), static_cast<uint8_t>(y0));
    // Which fields were the rival's rail before, so that a path left with gaps can be taken back.
    std::vector<bool> vorher;
    vorher.reserve(static_cast<size_t>(wegfelder_anzahl));
    for (const Wegfeld& w : wegfelder) vorher.push_back(gegner_route::eigene_schiene(*this, w.x, w.y));
    for (auto p = wegfelder.begin(), n = std::next(p); n != wegfelder.end(); p = n++)
        gegner_route::schiene_legen(*this, p->x, p->y, n->x, n->y);
    const bool ganz = std::all_of(wegfelder.begin(), wegfelder.end(),
                                  [&](const Wegfeld& w) { return gegner_route::eigene_schiene(*this, w.x, w.y); });
    if (!ganz) {
        size_t i = 0;
        for (const Wegfeld& w : wegfelder)
            if (!vorher[i++]) gegner_route::eigene_schiene_entfernen(*this, w.x, w.y);
        wegfelder_leeren();
        return false;
    }
    int knoten = 0;
    for (const Wegfeld& w : wegfelder) {
        if (!feld_an(w.x, w.y).knoten()) continue;
        ++knoten;
        for (int bit : {NORDEN, OSTEN, SUEDEN, WESTEN})
            if ((feld_an(w.x, w.y).gleisr() & bit) != 0) wegenetz->verfolgen_und_verbinden(w.x, w.y, bit);
    }
    if (knoten == 0) {
        const Wegfeld ziel = *std::next(wegfelder.begin(), wegfelder_anzahl - 1);
        const Wegfeld* von = feld_an(x0, y0).ende() == 0 ? &wegfelder.front() : feld_an(ziel.x, ziel.y).ende() == 0 ? &ziel : nullptr;
        if (von != nullptr)
            for (int bit : {NORDEN, OSTEN, SUEDEN, WESTEN})
                if ((feld_an(von->x, von->y).gleisr() & bit) != 0) wegenetz->von_feld_verbinden(von->x, von->y, bit);
    }
    wegfelder_leeren();
    return true;
}
