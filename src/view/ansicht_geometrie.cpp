// The scroll bars that bound the scroll position for every rotation, zoom and screen width, and the zoom
// switches. A bar's range is the closed interval between its two bounds, whichever is larger; in
// rotations 0 and 2 the horizontal bar carries scroll_h, in rotations 1 and 3 scroll_v.
#include <algorithm>

#include "land/landschaft.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

// A bound as h·H + v·V + c, H and V the view's h_grenze and v_grenze.
struct Grenze {
    // The coefficients of h·H + v·V + c. With H = 100, the bound {1, 0, 3} is worth 103.
    int h, v, c;
    double wert(double gh, double gv) const { return h * gh + v * gv + c; }
};
// `h1` and `h2` bound the horizontal bar and `v1` and `v2` the vertical one. The `u` values are
// the overview's fixed bounds, which do not depend on `h_grenze` or `v_grenze`.
struct Bereiche {
    Grenze h1, h2, v1, v2;                      // zoom 1, 2, 4
    double uh1, uh2, uv1, uv2;                  // the overview
};

// [rotation][screen 640, 800, 1024]
constexpr Bereiche bereiche[4][3] = {
    {
        {{-1, 0, 0}, {1, 0, 3}, {0, 0, -12}, {0, 1, 0}, -70, 70, 100, 150},
        {{-1, 0, 0}, {1, 0, 0}, {0, 0, -12}, {0, 1, 0}, -60, 60, 108, 108},
        {{-1, 0, 0}, {1, 0, 0}, {0, 0, -12}, {0, 1, 0}, -60, 60, 112, 112},
    },
    {
        {{0, 1, 1}, {0, 0, -18}, {-1, 0, 0}, {1, 0, 0}, 55, 195, 25, -25},
        {{0, 1, 4}, {0, 0, -17}, {-1, 0, 5}, {1, 0, -4}, 46, 166, 2, 2},
        {{0, 1, 4}, {0, 0, -17}, {-1, 0, 5}, {1, 0, -4}, 44, 164, 9, 9},
    },
    {
        {{1, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -13}, 70, -70, 100, 150},
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, -1}, {0, 0, -13}, 60, -60, 103, 103},
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, -1}, {0, 0, -13}, 60, -60, 95, 95},
    },
    {
        {{0, 0, -15}, {0, 1, 5}, {1, 0, -2}, {-1, 0, 2}, 55, 195, 25, -25},
        {{0, 0, -17}, {0, 1, 4}, {1, 0, -5}, {-1, 0, 4}, 45, 165, -2, -2},
        {{0, 0, -17}, {0, 1, 4}, {1, 0, -5}, {-1, 0, 4}, 43, 163, -9, -9},
    },
};

// The overview's start position (scroll_h, scroll_v), [screen][rotation].
constexpr double uebersicht_start[3][4][2] = {
    {{0, 125}, {0, 125}, {0, 125}, {0, 125}},
    {{0, 108}, {2, 106}, {0, 103}, {-2, 105}},
    {{0, 112}, {9, 104}, {0, 95}, {-9, 103}},
};

// Any width other than 1024 or 800 takes the 640 column.
int bildschirm_index(int breite) { return breite == 1024 ? 2 : breite == 800 ? 1 : 0; }

// The position clamped into the interval between two bounds given in any order.
double klemmen(double p, double a, double b) {
    // The order of the bounds does not matter: clamping 80 between 70 and -70 gives 70.
    const double oben = std::max(a, b), unten = std::min(a, b);
    if (p > oben) p = oben;
    if (p < unten) p = unten;
    return p;
}

}  // namespace

// The bounds are stored as given, unsorted, so the minimum may exceed the maximum; `klemmen`
// accepts either order.
void SPIEL_FELD::hbereich_setzen(double erste, double zweite) {
    hbalken_min = erste;
    hbalken_max = zweite;
}

void SPIEL_FELD::vbereich_setzen(double erste, double zweite) {
    vbalken_min = erste;
    vbalken_max = zweite;
}

// Clamps against the range set last, so the range must be set before the position.
void SPIEL_FELD::hposition_setzen(double p) { hbalken_pos = klemmen(p, hbalken_min, hbalken_max); }

void SPIEL_FELD::vposition_setzen(double p) { vbalken_pos = klemmen(p, vbalken_min, vbalken_max); }

// Rotation is masked to 0..3. A zoom above 15 (the overview) takes the fixed bounds. The clamped
// positions are written back, crossed over in rotations 1 and 3. For example, rotation 1 at 640
// with the overview start (0, 125) puts scroll_v 125 on the horizontal bar 55..195 and scroll_h 0
// on the vertical bar between 25 and -25, so neither moves.
void SPIEL_FELD::scrollbereich_setzen() {
    const Spieldaten& d = *spieldaten;
    const int drehung = d.drehung & 3;
    const Bereiche& b = bereiche[drehung][bildschirm_index(d.bildschirm_breite)];
    if (zoom > 15) {
        hbereich_setzen(b.uh1, b.uh2);
        vbereich_setzen(b.uv1, b.uv2);
    } else {
        hbereich_setzen(b.h1.wert(h_grenze, v_grenze), b.h2.wert(h_grenze, v_grenze));
        vbereich_setzen(b.v1.wert(h_grenze, v_grenze), b.v2.wert(h_grenze, v_grenze));
    }
    const bool quer = (drehung & 1) != 0;
    hposition_setzen(quer ? scroll_v : scroll_h);
    vposition_setzen(quer ? scroll_h : scroll_v);
    (quer ? scroll_v : scroll_h) = hposition();
    (quer ? scroll_h : scroll_v) = vposition();
}

// Clearing `nur_fahrzeuge` keeps the update off its vehicles-only path. Blackening the three layer
// buffers and setting both flags makes it recompose everything at the new position.
void SPIEL_FELD::nach_sprung() {
    Spieldaten& d = *spieldaten;
    scrollbereich_setzen();
    nur_fahrzeuge = 0;
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    puffer_schwaerzen({puffer_gelaende, puffer_bruecken, puffer_objekte});
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    ansicht_aktualisieren();
}

// The zoom is set first so that the range picks the overview bounds. The start table is indexed
// [screen][rotation], the reverse of `bereiche`.
void SPIEL_FELD::ansicht_1_16() {
    Spieldaten& d = *spieldaten;
    zoom = 16;
    const auto& start = uebersicht_start[bildschirm_index(d.bildschirm_breite)][d.drehung & 3];
    scroll_h = start[0];
    scroll_v = start[1];
    uebersicht_zeigen();
}

// The back buffer is blackened too, because the overview draws its picture there; the update that
// follows at zoom 16 only copies it.
void SPIEL_FELD::uebersicht_zeigen() {
    Spieldaten& d = *spieldaten;
    scrollbereich_setzen();
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    puffer_schwaerzen({puffer_objekte, puffer_bruecken, puffer_gelaende, puffer_hinten});
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    uebersicht_zeichnen();
    ansicht_aktualisieren();
}

// Both flags are set before the update, so it recomposes the terrain and objects at the new zoom.
void SPIEL_FELD::zoom_wechseln(int z) {
    Spieldaten& d = *spieldaten;
    zoom = z;
    d.landschaft_neu = 1;
    d.objekte_neu = 1;
    if (landschaft != nullptr) landschaft->alles_neu_zeichnen();
    puffer_schwaerzen({puffer_objekte, puffer_gelaende});
    zoom_geaendert();
    ansicht_aktualisieren();
}
