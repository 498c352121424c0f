// What the edited vehicle can reach: a breadth-first fill over its own network from its field,
// jumping through tunnels and over bridges and stopping at a rival's ways, and the test of a station
// against the marks. The marks are the page's own, so no other search can change them meanwhile.
#include <algorithm>

#include "buildings/gebaeude_basis.h"
#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "state/feldschlange.h"
#include "timetable/fahrplan_intern.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug.h"

namespace {

constexpr int ebene_wasser = 7;

struct Richtung {
    int bit, dx, dy;
    int tunnelhang;
    int bruecke_a, bruecke_b;
};
// In the order the fill tries them: north, south, east, west.
constexpr Richtung richtungen[] = {
    {NORDEN, 0, -1, 1, 1, 3},
    {SUEDEN, 0, 1, 3, 2, 4},
    {OSTEN, 1, 0, 2, 5, 7},
    {WESTEN, -1, 0, 4, 6, 8},
};

const Feld* feld(int x, int y) { return karte_feld(x, y); }

bool tunnelmund(const Feld& f, const Richtung& r) { return f.tportal() != 0 && f.teile_diff() == r.tunnelhang; }

bool brueckenende(const Feld& f, const Richtung& r) {
    if (f.brueckenende() == 0 || f.bridge() == 0) return false;
    const int teil = f.bridgeteil();
    return teil == r.bruecke_a || teil == r.bruecke_b;
}

// Flat water, the only way of ships.
bool wasser(const Feld* f) { return f != nullptr && f->teile_art() == 0 && f->teile_diff() == 0; }

}  // namespace

bool FS_FAHRPLAN_NEU::erreicht(int x, int y) const {
    return auf_der_karte(x, y) && marken[static_cast<size_t>(x * 256 + y)] != 0;
}

void FS_FAHRPLAN_NEU::erreichbar_starten() {
    marken.fill(0);
    if (fahrzeug == nullptr || spieldaten == nullptr) return;
    const int x = fahrzeug->feld_x, y = fahrzeug->feld_y;
    const Feld* f = feld(x, y);
    if (f == nullptr) return;
    if (fahrzeug->versteckt == 0) {
        // Trains and trucks fill their own way layer, also when they stand on a level crossing.
        if (modus == modus_lkw || modus == modus_zug) erreichbar_berechnen(x, y, fahrzeug->wegart);
        else if (modus == modus_schiff) erreichbar_berechnen(x, y, ebene_wasser);
        return;
    }
    if (fahrzeug->versteckt != 2) return;
    if (f->bridge() == 0) {
        erreichbar_berechnen(x, y, fahrzeug->wegart);
        return;
    }
    const int teil = f->bridgeteil();
    const int art = f->brueckentyp();
    const bool laengs_y = (teil >= 1 && teil <= 4) || teil == 9;
    const bool laengs_x = (teil >= 5 && teil <= 8) || teil == 11;
    if (!laengs_y && !laengs_x) return;
    int sx = x, sy = y;
    while (const Feld* g = feld(sx, sy)) {
        if (g->bridge() == 0) break;
        (laengs_y ? sy : sx) -= 1;
    }
    if (auf_der_karte(sx, sy)) erreichbar_berechnen(sx, sy, art);
}

void FS_FAHRPLAN_NEU::erreichbar_berechnen(int x0, int y0, int k) {
    x0 &= 255;
    y0 &= 255;
    k &= 255;
    fuellung_ = true;
    marken.fill(0);
    auto mark = [this](int x, int y) -> uint8_t& { return marken[static_cast<size_t>(x * 256 + y)]; };
    Feldschlange schlange;
    schlange.anhaengen(x0, y0);
    mark(x0, y0) = 1;
    // From (x, y) through the tunnel or over the bridge that begins at n in direction r: every field
    // of the run marked, the last one and the one after it queued.
    const auto springen = [&](int x, int y, int nx, int ny, const Richtung& r, bool tunnel) {
        mark(x, y) = 1;
        mark(nx, ny) = 1;
        int vx = nx, vy = ny;
        int ex = nx + r.dx, ey = ny + r.dy;
        while (const Feld* e = feld(ex, ey)) {
            if ((tunnel ? e->tunnel() : e->bridge()) == 0) break;
            mark(ex, ey) = 1;
            vx = ex;
            vy = ey;
            ex += r.dx;
            ey += r.dy;
        }
        schlange.anhaengen(vx, vy);
        if (auf_der_karte(ex, ey)) schlange.anhaengen(ex, ey);
    };
    if (const Feld* s = feld(x0, y0); s != nullptr && k != ebene_wasser) {
        for (const Richtung& r : richtungen)
            if (tunnelmund(*s, r)) springen(x0, y0, x0, y0, r, true);
        for (const Richtung& r : richtungen)
            if (brueckenende(*s, r)) springen(x0, y0, x0, y0, r, false);
    }
    uint8_t bx = 0, by = 0;
    while (schlange.entnehmen(bx, by)) {
        const int x = bx, y = by;
        const Feld* f = feld(x, y);
        int m = 0;
        if (k == ebene_wasser) {
            for (const Richtung& r : richtungen)
                if (wasser(feld(x + r.dx, y + r.dy))) m |= r.bit;
        } else if (wegenetz != nullptr) {
            m = wegenetz->wegmaske(x, y, k);
        }
        if (f->spieler() != 0) {
            mark(x, y) = 0;
            m = 0;
        }
        for (const Richtung& r : richtungen) {
            const int nx = x + r.dx, ny = y + r.dy;
            const Feld* n = feld(nx, ny);
            if ((m & r.bit) == 0 || n == nullptr || mark(nx, ny) != 0) continue;
            if (k != ebene_wasser && tunnelmund(*n, r)) springen(x, y, nx, ny, r, true);
            else if (k != ebene_wasser && brueckenende(*n, r)) springen(x, y, nx, ny, r, false);
            else {
                schlange.anhaengen(nx, ny);
                mark(nx, ny) = 1;
            }
        }
    }
}

int FS_FAHRPLAN_NEU::gebaeude_erreichbar(int nummer, int art) const {
    Gebaude_basis* b = fahrplan::gebaeude_nummer(nummer);
    if (b == nullptr) return 0;
    const int x = b->x, y = b->y;
    const int c = fahrplan::code_von(*b);
    if (art == 5) {
        struct Drei {
            int x, y, dx, dy;
        };
        Drei d{};
        switch (c) {
        case 33: d = {x + 2, y, 0, 1}; break;
        case 34: d = {x, y, 1, 0}; break;
        case 35: d = {x, y, 0, 1}; break;
        case 36: d = {x, y + 2, 1, 0}; break;
        default: return 0;
        }
        for (int i = 0; i < 3; ++i)
            if (erreicht(d.x + i * d.dx, d.y + i * d.dy)) return 1;
        return 0;
    }
    int bx = x, by = y;
    switch (c) {
    case 6: by = y - 4; break;
    case 7: bx = x + 1; break;
    case 8: by = y + 1; break;
    case 9: bx = x - 4; break;
    default: break;
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const Feld* f = feld(bx + i, by + j);
            if (f != nullptr && f->gebaude() != 0 && f->geb_num() == nummer && erreicht(bx + i, by + j)) return 1;
        }
    return 0;
}
