// Straight bridges on a rival's rail route: the landing 2..10 fields ahead and the test of a span.
// Removing the start field's way and building the bridge are paid by the way network.
#include <cstdlib>

#include "land/karte.h"
#include "land/wegenetz.h"
#include "rivals/gegner_route_intern.h"

namespace {

using gegner_route::dx;
using gegner_route::dy;

struct Richtung {
    int landung;  // slope of the landing head
    int start;    // slope of the start head
    int quer;     // the straight way piece crossing the span at right angles
};
constexpr std::array<Richtung, 4> richtungen{{{1, 3, 2}, {2, 4, 1}, {3, 1, 2}, {4, 2, 1}}};

constexpr int erste_landung = 2;
constexpr int letzte_landung = 10;
constexpr int laengste_spanne = 9;

bool belegt(const Feld& f) { return f.geb_num() != 0; }
// Off the map counts as free.
bool frei(int x, int y) {
    const Feld* f = karte_feld(x, y);
    return f == nullptr || (!belegt(*f) && !f->bridge());
}
bool flaches_land(const Feld& f) { return f.teile_diff() == 0 && f.teile_art() > 0; }
// The two fields across the direction r from (x, y).
bool seiten_frei(int x, int y, int r) {
    const int sx = dy[static_cast<size_t>(r)] != 0 ? 1 : 0, sy = 1 - sx;
    return frei(x - sx, y - sy) && frei(x + sx, y + sy);
}
bool ohne_weg_und_bau(const Feld* f) { return f != nullptr && !belegt(*f) && f->wegart() == 0; }

}  // namespace

int Gegner::bruecke_versuchen(int x, int y, int r, int /*modus*/) {
    if (r < 0 || r > 3) return 0;
    const Richtung& art = richtungen[static_cast<size_t>(r)];
    const int sx = dx[static_cast<size_t>(r)], sy = dy[static_cast<size_t>(r)];
    const Feld* start = karte_feld(x, y);
    const Feld* n = karte_feld(x + sx, y + sy);
    if (start == nullptr || n == nullptr || (n->wegteil() != 0 && n->wegteil() != art.quer)) return 0;
    int i = erste_landung;
    for (; i <= letzte_landung; ++i) {
        const Feld* e = karte_feld(x + i * sx, y + i * sy);
        const Feld* b = karte_feld(x + (i + 1) * sx, y + (i + 1) * sy);
        if (e == nullptr || b == nullptr) return 0;
        const bool kopf = (e->teile_diff() == 0 && e->hoehe() > 0) || e->teile_diff() == art.landung;
        if (kopf && ohne_weg_und_bau(e) && ohne_weg_und_bau(b)) break;
    }
    const int ex = x + i * sx, ey = y + i * sy;
    if (i > letzte_landung || !bruecke_moeglich(x, y, ex, ey)) return 0;
    // Only the rival's own rail on the start field gives way to the bridge.
    const bool eigene = gegner_route::eigene_schiene(*this, x, y);
    if (start->wegart() != 0 && !eigene) return 0;
    if (eigene) wegenetz->weg_entfernen(x, y, spieler);
    if (wegenetz->bruecke_bauen(x, y, ex, ey, spieler) == 0) {
        // The builder refused after all: the start piece comes back.
        if (eigene) {
            const bool davor = gegner_route::eigene_schiene(*this, x - sx, y - sy);
            gegner_route::schiene_legen(*this, davor ? x - sx : x, davor ? y - sy : y, x, y);
        }
        return 0;
    }
    if (spieldaten->feld_sichtbar(x, y) || spieldaten->feld_sichtbar(ex, ey)) {
        spieldaten->objekte_neu = spieldaten->landschaft_neu = 1;
        gegner_route::ansicht_auffrischen();
    }
    return i;
}

bool Gegner::bruecke_moeglich(int x1, int y1, int x2, int y2) const {
    if ((x1 == x2) == (y1 == y2)) return false;
    const int r = x1 == x2 ? (y2 < y1 ? 0 : 2) : (x2 > x1 ? 1 : 3);
    const int d = std::abs(x2 - x1) + std::abs(y2 - y1);
    if (d > laengste_spanne) return false;
    const Richtung& art = richtungen[static_cast<size_t>(r)];
    const int sx = dx[static_cast<size_t>(r)], sy = dy[static_cast<size_t>(r)];
    const Feld* start = karte_feld(x1, y1);
    const Feld* ende = karte_feld(x2, y2);
    // The field beyond the landing must lie on the map.
    if (start == nullptr || ende == nullptr || karte_feld(x2 + sx, y2 + sy) == nullptr) return false;
    if (!frei(x1 - sx, y1 - sy) || !seiten_frei(x1 - sx, y1 - sy, r) || !seiten_frei(x1, y1, r)) return false;
    if (!frei(x2 + sx, y2 + sy) || !seiten_frei(x2 + sx, y2 + sy, r) || !seiten_frei(x2, y2, r)) return false;
    if (belegt(*start) || (start->teile_diff() != art.start && !flaches_land(*start))) return false;
    if (ende->wegart() != 0 || belegt(*ende) || (ende->teile_diff() != art.landung && !flaches_land(*ende))) return false;
    if (r == 1 && ende->bridge()) return false;
    for (int i = 1; i < d; ++i) {
        const int mx = x1 + i * sx, my = y1 + i * sy;
        const Feld& m = feld_an(mx, my);
        // The builder refuses a building or house under the deck as well.
        if (!seiten_frei(mx, my, r) || m.teile_diff() != 0 || belegt(m)) return false;
        if (m.wegteil() != 0 && m.wegteil() != art.quer) return false;
    }
    return true;
}
