// The previews of a tunnel from a ramp and of a straight bridge dragged between two ramps: the fields
// marked when it can be built, and its price.
#include <cstdlib>

#include "land/karte.h"
#include "land/wegenetz.h"
#include "land/wegpreise.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"

namespace {

constexpr int passt = 1;

// A building or a city house stands on the field.
bool bebaut(const Feld& f) { return f.geb_num() != 0; }

// The walk into the hill by the mouth's ramp: its step, the far mouth's shape and height offset, the
// height of the steep-shape test (offset from the mouth) and the map edge that ends it.
struct Tunnelweg {
    int dx, dy;
    int ferne_form;
    int hoehe_fern;
    int hoehe_steil;
};
constexpr Tunnelweg tunnelwege[4] = {
    {0, -1, 3, -1, 0},  // 1 north
    {1, 0, 4, 1, 1},    // 2 east
    {0, 1, 1, 1, 1},    // 3 south
    {-1, 0, 2, -1, 0},  // 4 west
};

bool am_rand(int x, int y, const Tunnelweg& w) {
    if (w.dx != 0) return x == (w.dx > 0 ? karten_groesse - 1 : 0);
    return y == (w.dy > 0 ? karten_groesse - 1 : 0);
}

// A mouth may open on dry land without a building or a way.
bool mundloch_frei(const Feld& f) { return f.teile_art() != 0 && !bebaut(f) && f.wegart() == Wegart::keine; }

// Neither a building, a city house nor a bridge deck; nothing stands past the map edge.
bool daneben_frei(int x, int y) {
    const Feld* f = karte_feld(x, y);
    return f == nullptr || (!bebaut(*f) && !f->bridge());
}

// A bridge end: no way, no building, and its ramp or flat land.
bool brueckenkopf(const Feld* f, int rampe) {
    if (f == nullptr || f->wegart() != Wegart::keine || bebaut(*f)) return false;
    return f->teile_diff() == rampe || (f->teile_diff() == 0 && f->teile_art() != 0);
}

}  // namespace

int64_t Markierung::vorschau_satz(int bauart) { return bauart >= Wegart::schotter ? wegsatz(bauart) : 0; }

void Markierung::tunnel_vorschau(int x, int y) {
    kosten = 0;
    loeschen();
    if (spieldaten == nullptr || spieldaten->geld[0] <= 0) return;
    const Feld* mund = karte_feld(x, y);
    const int form = mund != nullptr ? mund->teile_diff() : 0;
    if (form < 1 || form > 4) {
        if (mund != nullptr) feld_an(x, y).cursor_setzen(passt);
        geaendert = 1;
        return;
    }
    const Tunnelweg& w = tunnelwege[form - 1];
    const int h0 = mund->hoehe();
    bool moeglich = true, gefunden = false;
    int i = 0, fx = x, fy = y;
    if (mundloch_frei(*mund)) {
        for (;; ++i) {
            fx = x + i * w.dx;
            fy = y + i * w.dy;
            const Feld& f = feld_an(fx, fy);
            if (f.teile_diff() == w.ferne_form && f.hoehe() == h0 + w.hoehe_fern)
                gefunden = true;
            else if (f.hoehe() < h0)
                moeglich = false;
            if (f.hoehe() == h0 + w.hoehe_steil && f.teile_diff() > 8 && f.teile_diff() != 14) moeglich = false;
            if (f.tunnel()) moeglich = false;
            if (am_rand(fx, fy, w)) moeglich = false;
            if (!moeglich || gefunden) break;
        }
        if (gefunden && !mundloch_frei(feld_an(fx, fy))) gefunden = false;
    }
    if (gefunden && moeglich) {
        if (w.dx == 0)
            spalte(y, fy, x, passt);
        else
            zeile(x, fx, y, passt);
        kosten = static_cast<int32_t>((i + 1) * tunnelfaktor * vorschau_satz(wegenetz != nullptr ? wegenetz->bauart : 0));
        return;
    }
    feld_an(x, y).cursor_setzen(passt);
    geaendert = 1;
}

void Markierung::bruecken_vorschau(int x1, int y1, int x2, int y2) {
    kosten = 0;
    if (spieldaten == nullptr) return;
    // The direction from the start to the end and the ramps the ends need.
    int dx = 0, dy = 0, start_rampe = 0, end_rampe = 0, quer_teil = 0;
    if (x1 == x2 && y2 < y1) dy = -1, start_rampe = 3, end_rampe = 1, quer_teil = 2;
    if (x1 == x2 && y2 > y1) dy = 1, start_rampe = 1, end_rampe = 3, quer_teil = 2;
    if (y1 == y2 && x2 < x1) dx = -1, start_rampe = 2, end_rampe = 4, quer_teil = 1;
    if (y1 == y2 && x2 > x1) dx = 1, start_rampe = 4, end_rampe = 2, quer_teil = 1;
    if (dx == 0 && dy == 0) {
        if (auf_der_karte(x1, y1)) feld_an(x1, y1).cursor_setzen(passt);
        geaendert = 1;
        return;
    }
    const int n = std::abs(x2 - x1) + std::abs(y2 - y1) + 1;
    if (n > 10) return;
    // Beside a field: the two neighbours across the direction.
    const auto seiten_frei = [dx, dy](int x, int y) { return daneben_frei(x + dy, y + dx) && daneben_frei(x - dy, y - dx); };
    const auto kopf_frei = [&](int x, int y, int aussen) {
        return daneben_frei(x + aussen * dx, y + aussen * dy) && seiten_frei(x + aussen * dx, y + aussen * dy) && seiten_frei(x, y);
    };
    const Feld* s = karte_feld(x1, y1);
    const Feld* e = karte_feld(x2, y2);
    bool fits = kopf_frei(x1, y1, -1) && kopf_frei(x2, y2, 1) && brueckenkopf(s, start_rampe) && brueckenkopf(e, end_rampe);
    if (fits && dx == 1 && (s->bridge() || e->bridge())) fits = false;
    for (int k = 1; fits && k < n - 1; ++k) {
        const int fx = x1 + k * dx, fy = y1 + k * dy;
        const Feld& f = feld_an(fx, fy);
        fits = f.teile_diff() == 0 && (f.wegteil() == 0 || f.wegteil() == quer_teil) && seiten_frei(fx, fy);
    }
    if (!fits) return;
    if (dx == 0)
        spalte(y1, y2, x1, passt);
    else
        zeile(x1, x2, y1, passt);
    kosten = static_cast<int32_t>(n * brueckenfaktor * vorschau_satz(wegenetz != nullptr ? wegenetz->bauart : 0));
}
