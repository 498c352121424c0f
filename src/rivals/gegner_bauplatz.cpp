// Site preparation: the terrain check that changes nothing, the levelling at the rival's cost, the
// clearing of city houses and streets from a shop plot, and the place of a rail terminal beside an
// object.
#include <algorithm>
#include <array>
#include <vector>

#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "rivals/gegner_felder.h"
#include "rivals/gegner_planung.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

using namespace gegner_feld;

namespace {

constexpr int hoechste_hoehe = 14;
constexpr int randfelder = 254;  // points on fields 254 and 255 always fit
constexpr int keine_ebene = 5'000;

bool am_rand(int x, int y) { return x >= randfelder || y >= randfelder; }

// Whether a point 1 below level t may be raised: the level below 14 and every near map edge at least
// t + 1 fields away.
bool anheben_erlaubt(int x, int y, int t) {
    if (t >= hoechste_hoehe) return false;
    for (const int d : {x, y, randfelder - x, randfelder - y})
        if (d < hoechste_hoehe && d < t + 1) return false;
    return true;
}

// The corner points of a w x h site: fields x..x+w, y..y+h.
template <typename Tun>
void eckpunkte(int x, int y, int w, int h, Tun tun) {
    for (int u = x; u <= x + w; ++u)
        for (int v = y; v <= y + h; ++v) tun(u, v);
}

int hoehe(int x, int y) { return feld_an(x, y).hoehe(); }

}  // namespace

// Whether every point lies within 1 of level t.
static bool ebene_erreichbar(int x, int y, int w, int h, int t) {
    bool ja = true;
    eckpunkte(x, y, w, h, [&](int u, int v) {
        if (!am_rand(u, v) && std::abs(hoehe(u, v) - t) > 1) ja = false;
    });
    return ja;
}

// The dry runs of every point that level t would move; the number of points to change, -1 when the
// landscape refuses one of them.
static int probelauf(int x, int y, int w, int h, int t, int firma) {
    int aenderungen = 0;
    bool abgelehnt = false;
    eckpunkte(x, y, w, h, [&](int u, int v) {
        if (abgelehnt || am_rand(u, v)) return;
        const int d = hoehe(u, v) - t;
        if (d == 0) return;
        if (d < 0 && !anheben_erlaubt(u, v, t)) abgelehnt = true;
        else if (landschaft->aenderung_testen(u, v, firma, d > 0 ? 1 : 0) != 0) abgelehnt = true;
        ++aenderungen;
    });
    return abgelehnt ? -1 : aenderungen;
}

// The candidate levels of a site: L - 1 from L 2, L (no point 0 beside L 1), L + 1; none at L 0.
static std::vector<int> ebenen(int x, int y, int w, int h) {
    const int L = hoehe(x, y);
    if (L == 0) return {};
    bool null_punkt = false;
    eckpunkte(x, y, w, h, [&](int u, int v) {
        if (!am_rand(u, v) && hoehe(u, v) == 0) null_punkt = true;
    });
    std::vector<int> e;
    if (L >= 2) e.push_back(L - 1);
    if (!(L == 1 && null_punkt)) e.push_back(L);
    e.push_back(L + 1);
    std::erase_if(e, [&](int t) { return !ebene_erreichbar(x, y, w, h, t); });
    return e;
}

int Gegner::gelaende_pruefen(int x, int y, int w, int h, int modus) {
    if (landschaft == nullptr || !auf_der_karte(x, y)) return 0;
    landschaft->feldchange_loeschen();
    const int L = hoehe(x, y);
    if (modus < 0) {
        for (const int t : ebenen(x, y, w, h))
            if (probelauf(x, y, w, h, t, spieler) >= 0) return 1;
        return 0;
    }
    const int t = L - 1 + modus;
    const bool erlaubt = (modus == 0 && t >= 2) || (modus == 1 && t != 0) || (modus == 2 && t != 1);
    if (!erlaubt || !ebene_erreichbar(x, y, w, h, t)) return 0;
    return probelauf(x, y, w, h, t, spieler) >= 0 ? 1 : 0;
}

int Gegner::bauplatz_pruefen(int x, int y, int w, int h) {
    if (landschaft == nullptr || !auf_der_karte(x, y)) return 0;
    landschaft->feldchange_loeschen();
    int beste = -1;
    int wenigste = keine_ebene;
    for (const int t : ebenen(x, y, w, h)) {
        const int n = probelauf(x, y, w, h, t, spieler);
        if (n >= 0 && n < wenigste) {
            wenigste = n;
            beste = t;
        }
    }
    if (beste < 0) return 0;
    eckpunkte(x, y, w, h, [&](int u, int v) {
        if (am_rand(u, v)) return;
        const int d = hoehe(u, v) - beste;
        if (d == 1) landschaft->absenken(u, v, spieler);
        if (d == -1) landschaft->anheben(u, v, spieler);
        if (d != 0 && spieldaten->feld_sichtbar(u, v)) spieldaten->landschaft_neu = 1;
    });
    return 1;
}

int Gegner::bauplatz_raeumen(int x, int y, int w, int h) {
    if (!irgendwo(x, y, w, h, bewohnt)) return 1;
    if (irgendwo(x, y, w, h, [](const Feld& f) { return !flach(f); })) return 0;
    for (int u = x; u < x + w; ++u)
        for (int v = y; v < y + h; ++v) {
            Feld* f = karte_feld(u, v);
            if (f == nullptr) continue;
            if (stadtstrasse(*f) && wegstueck(*f) && wegenetz != nullptr) wegenetz->weg_entfernen(u, v, spieler);
            if (stadthaus(*f)) {
                ausgabe_buchen(spieler, std::max<int64_t>(stadthaus_abrisspreis(f->stadtb()), 0), Bilanzzeile::abriss);
                f->wort8_setzen(0);
                f->feldchange_setzen(1);
                if (spieldaten->feld_sichtbar(u, v)) spieldaten->objekte_neu = 1;
            }
        }
    return 1;
}

int Gegner::bauplatz_einpassen(int x, int y, int w, int h, int seite, int richtung, int& ex, int& ey, int gx, int gy) {
    ex = ey = -1;
    const bool quer = richtung % 2 == 1;
    const int tw = quer ? 3 : 4;
    const int th = quer ? 4 : 3;
    std::vector<Rechteck> sperren;
    if (auftrag != nullptr) {
        const Gegner_linie& a = *auftrag;
        const int S = ladengroesse();
        sperren.push_back({a.laden_x, a.laden_y, a.laden_x + S - 1, a.laden_y + S - 1});
        if (a.fabrik_x != -1 && a.fabrikcode < gebaude_typ_anzahl) {
            const Gebaude_typ& ft = spieldaten->gebaeudetypen[a.fabrikcode];
            sperren.push_back({a.fabrik_x, a.fabrik_y, a.fabrik_x + ft.breite - 1, a.fabrik_y + ft.hoehe - 1});
        }
        if (a.terminal_x[0] != -1 && zustand != 22)
            sperren.push_back(terminal_rechteck(a.terminal_x[0], a.terminal_y[0], a.terminal_richtung[0]));
        if (a.terminal_x[1] != -1 && zustand != 23)
            sperren.push_back(terminal_rechteck(a.terminal_x[1], a.terminal_y[1], a.terminal_richtung[1]));
    }
    // The candidate entrances by side, with the orientation's other span for odd orientations.
    int x0 = x - (quer ? 6 : 8), x1 = x + w + 4, y0 = y - 6, y1 = y + h + 4;
    switch (seite) {
        case 0:
            y0 = quer ? y - 8 : y - 6;
            y1 = quer ? y - 5 : y - 3;
            break;
        case 1:
            x0 = x + w + 1;
            y0 = quer ? y - 8 : y - 6;
            break;
        case 2: y0 = y + h; break;
        default:
            x0 = quer ? x - 6 : x - 8;
            x1 = quer ? x - 3 : x - 5;
            y0 = quer ? y - 8 : y - 6;
            break;
    }
    double bester = 0.0;
    for (int Y = y0; Y <= y1; ++Y)
        for (int X = x0; X <= x1; ++X) {
            if (!auf_der_karte(X - 1, Y - 1) || !auf_der_karte(X + tw, Y + th)) continue;
            const Rechteck r{X - 2, Y - 2, X + tw + 1, Y + th + 1};
            if (std::ranges::any_of(sperren, [&](const Rechteck& s) { return rechtecke_schneiden(r, s); })) continue;
            if (irgendwo(X - 1, Y - 1, tw + 2, th + 2, belegt)) continue;
            if (!ebene_passt(X - 1, Y - 1, X + tw, Y + th)) continue;
            const double d = abstand({X, Y}, {gx, gy});
            if (ex != -1 && d >= bester) continue;
            ex = X;
            ey = Y;
            bester = d;
        }
    return ex != -1 ? 1 : 0;
}
