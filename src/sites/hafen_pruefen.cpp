// The harbour's site: a land line, the sloping shore in the middle and open water, in the first
// orientation that fits.
#include "sites/bauplatz_felder.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"

namespace {

constexpr int erster_hafen = 33;

// The lines of a w x h footprint at (x, y) for harbour code t: line 0 land, 1 shore, 2 water.
// The shore's slope shape by code: 4, 3, 2, 1.
bool linien_passen(int t, int x, int y, int w, int h) {
    if (x + w >= 255 || y + h >= 255 || x < 0 || y < 0) return false;
    const int ufer_form = 4 - (t - erster_hafen);
    const bool spalten = t == 33 || t == 35;
    for (int fx = x; fx < x + w; ++fx)
        for (int fy = y; fy < y + h; ++fy) {
            const Feld* f = karte_feld(fx, fy);
            if (f == nullptr) return false;
            // 0 land, 1 shore, 2 water by the field's column (33, 35) or row (34, 36).
            const int k = spalten ? fx - x : fy - y;
            if (k > 2) continue;
            const int linie = t == 33 || t == 36 ? k : 2 - k;
            const bool wasser = f->teile_art() == 0;
            const bool passt = linie == 0   ? f->teile_diff() == 0 && !wasser
                               : linie == 1 ? wasser && f->teile_diff() == ufer_form
                                            : wasser && f->teile_diff() == 0;
            if (!passt || !wort_frei(*f) || f->belegt() != 0 || f->spieler() != 0) return false;
        }
    return true;
}

}  // namespace

int Bauregeln::hafen_pruefen(int x, int y, int w, int h) {
    Spieldaten& s = *spieldaten;
    for (int k = 0; k < 4; ++k) {
        const int t = s.bau_typ + k;
        if (t < erster_hafen || t > erster_hafen + 3) continue;
        if (linien_passen(t, x, y, w, h)) {
            s.bau_drehung = t - erster_hafen;
            return 1;
        }
    }
    return 0;
}
