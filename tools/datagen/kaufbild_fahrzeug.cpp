// The vehicle shops' model pictures (and the news of a new model): the model as its map sprites show it,
// drawn large with its details, turned three quarters towards the viewer and lit from the front left, on
// its road, track, guideway, sea or runway under a sky with a horizon.
#include <algorithm>
#include <array>
#include <cmath>

#include "fahrzeug_modell.h"
#include "gfx/palette_entries.h"
#include "kaufbilder.h"
#include "land/feld.h"
#include "seiten_kunst.h"
#include "vehicles/fahrzeug_kauf.h"

namespace kaufbilder {

namespace {

namespace pi = gfx::palette_index;
using fahrzeug_modell::Fahrzeug;
using fahrzeug_modell::Modell;
using iso::Material;
using iso::Musterwert;
using iso::Vec;

enum class Element { strasse, schiene, fahrweg, wasser, piste };

Element element_von(int modell) {
    switch (kaufart(modell)) {
    case Kaufart::lkw: return Element::strasse;
    case Kaufart::zug: return modell < lokreihe(Wegart::monorail).erstes ? Element::schiene : Element::fahrweg;
    case Kaufart::schiff: return Element::wasser;
    case Kaufart::flugzeug: break;
    }
    return Element::piste;
}

// The vehicle faces right, turned 25 degrees towards the viewer: its flank and a little of its front show.
const std::array<double, 2> richtung{std::cos(-0.785398 + 0.436332), std::sin(-0.785398 + 0.436332)};
// Light from the front left and above, so that front, flank and top all catch it, the flank most.
Vec licht() {
    const Vec l{0.5, 0.42, 0.75};
    const double n = std::sqrt(l.x * l.x + l.y * l.y + l.z * l.z);
    return {l.x / n, l.y / n, l.z / n};
}

// Where the model reaches on the picture when drawn at scale 1 with its origin at (0, 0).
struct Umfang {
    double x0, y0, x1, y1;
};
Umfang umfang(const Modell& m) {
    constexpr int seite = 1000, probe = 8;
    platform::Surface s = iso::blatt(seite, seite);
    {
        iso::Szene sz(s);
        iso::Blick b;
        b.ox = b.oy = seite / 2;
        sz.blick_setzen(b);
        m(Fahrzeug(sz, richtung, probe, true));
    }
    Umfang u{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x)
            if (s.at(x, y) != 0) u = {std::min<double>(u.x0, x), std::min<double>(u.y0, y), std::max<double>(u.x1, x + 1), std::max<double>(u.y1, y + 1)};
    const double h = seite / 2;
    return {(u.x0 - h) / probe, (u.y0 - h) / probe, (u.x1 - h) / probe, (u.y1 - h) / probe};
}

// ------------------------------------------------------------------ sky and horizon

void himmel(platform::Surface& s, int horizont) {
    seiten_kunst::verlauf(s, {0, 0, s.width(), horizont}, iso::himmel.erste, iso::himmel.laenge);
    // A few soft clouds, lit from above.
    for (int y = 0; y < horizont - 4; ++y)
        for (int x = 0; x < s.width(); ++x) {
            const double w = iso::weich(x / 38.0, y / 11.0, 71) * 0.7 + iso::weich(x / 12.0, y / 5.0, 73) * 0.3;
            const double oben = iso::weich(x / 38.0, (y + 3) / 11.0, 71) * 0.7 + iso::weich(x / 12.0, (y + 3) / 5.0, 73) * 0.3;
            if (w > 0.66) s.row(y)[x] = iso::ton(iso::himmel, oben > 0.66 ? 1.0 : 0.67);
        }
}

// Distant hills and a line of woods along the horizon, in the hazy greens of the minimap's land; over the
// sea a far coast on one side.
void ferne(platform::Surface& s, int horizont, bool see) {
    constexpr iso::Rampe dunst{pi::minimap_slope_dark, 9};
    for (int x = 0; x < s.width(); ++x) {
        if (see && x > s.width() * 2 / 5) break;
        const double abfall = see ? std::min(1.0, (s.width() * 2 / 5 - x) / 60.0) : 1.0;
        const int huegel = static_cast<int>(abfall * (5 + 14 * iso::weich(x / 70.0, 0, 81)));
        const int wald = static_cast<int>(abfall * (3 + 4 * iso::weich(x / 6.0, 0, 83)));
        for (int y = horizont - huegel; y < horizont; ++y) s.row(y)[x] = iso::ton(dunst, 0.88);
        for (int y = horizont - wald; y < horizont; ++y) s.row(y)[x] = iso::ton(dunst, y == horizont - wald ? 0.5 : 0.25);
    }
}

// ------------------------------------------------------------------ the ground

// A flat quad of the ground in the vehicle's frame: u0..u1 along, v0..v1 across, at height z.
void boden(const Fahrzeug& f, double u0, double u1, double v0, double v1, double z, const Material& m,
           const iso::Muster& muster = {}) {
    f.szene().flaeche({f.welt(u0, v0, z), f.welt(u1, v0, z), f.welt(u1, v1, z), f.welt(u0, v1, z)}, m, muster);
}

const iso::Muster wiesenmuster = [](double u, double v) {
    return Musterwert{0.16 * (iso::rauschen(static_cast<int>(u / 3), static_cast<int>(v / 2), 91) - 0.5) +
                      0.08 * (iso::rauschen(static_cast<int>(u), static_cast<int>(v), 93) - 0.5)};
};
const iso::Muster kornmuster = [](double u, double v) {
    return Musterwert{0.1 * (iso::rauschen(static_cast<int>(u), static_cast<int>(v), 95) - 0.5)};
};
const iso::Muster schottermuster = [](double u, double v) {
    return Musterwert{0.3 * (iso::rauschen(static_cast<int>(u / 1.5), static_cast<int>(v / 1.5), 97) - 0.5)};
};

// The road, the track, the guideway or the runway, and the meadow around it; or the sea. The vehicle's
// wheels stand on height 0.
void unterlage(const Fahrzeug& f, Element e, double weite) {
    const Material wiese{{pi::ground_first, 16}, 0.62};
    const Material asphalt{iso::grau, 0.36};
    const Material weiss{iso::papier, 0.95};
    switch (e) {
    case Element::strasse:
        boden(f, -weite, weite, -weite, weite, 0, wiese, wiesenmuster);
        boden(f, -weite, weite, -0.34, 0.15, 0.001, asphalt, kornmuster);
        boden(f, -weite, weite, 0.12, 0.13, 0.002, weiss);
        boden(f, -weite, weite, -0.32, -0.31, 0.002, weiss);
        for (double u = -weite; u < weite; u += 0.2) boden(f, u, u + 0.1, -0.1, -0.088, 0.002, weiss);
        break;
    case Element::schiene: {
        constexpr double bett = -0.02;
        boden(f, -weite, weite, -weite, weite, bett, wiese, wiesenmuster);
        boden(f, -weite, weite, -0.17, 0.17, bett + 0.001, Material{iso::grau, 0.42}, schottermuster);
        for (double u = -weite; u < weite; u += 0.055)
            f.kasten(u, -0.13, bett, u + 0.022, 0.13, bett + 0.008, Material{iso::holz, 0.3});
        for (double v : {-0.09, 0.09}) f.kasten(-weite, v - 0.006, bett + 0.008, weite, v + 0.006, 0, Material{iso::metall, 0.5});
        break;
    }
    case Element::fahrweg: {
        constexpr double grund = -0.2, balken = -0.07;
        boden(f, -weite, weite, -weite, weite, grund, wiese, wiesenmuster);
        f.kasten(-weite, -0.06, balken, weite, 0.06, 0, Material{iso::beton, 0.6}, [](double u, double) {
            return std::fmod(u + 1000, 40) < 1 ? Musterwert{-0.25} : Musterwert{0.06 * (iso::rauschen(static_cast<int>(u), 0, 103) - 0.5)};
        });
        for (double u = -weite + 0.1; u < weite; u += 0.7)
            f.kasten(u, -0.035, grund, u + 0.07, 0.035, balken, Material{iso::beton, 0.5});
        break;
    }
    case Element::wasser:
        boden(f, -weite, weite, -weite, weite, 0, Material{}, [](double u, double v) {
            const double welle = std::sin(v * 0.55 + 2.5 * iso::weich(u / 14.0, v / 6.0, 99));
            const double kraeusel = iso::rauschen(static_cast<int>(u / 4), static_cast<int>(v / 2), 101);
            if (welle > 0.82 && kraeusel > 0.3) return Musterwert{0, pi::water_first};
            if (welle > 0.45) return Musterwert{0, pi::water_first + 1};
            return Musterwert{0, welle < -0.7 ? pi::water_first + 3 : pi::water_first + 2};
        });
        break;
    case Element::piste:
        boden(f, -weite, weite, -weite, weite, 0, wiese, wiesenmuster);
        boden(f, -weite, weite, -0.9, 0.42, 0.001, Material{iso::grau, 0.4}, kornmuster);
        boden(f, -weite, weite, 0.38, 0.395, 0.002, weiss);
        boden(f, -weite, weite, -0.86, -0.845, 0.002, weiss);
        for (double u = -weite; u < weite; u += 0.3) boden(f, u, u + 0.16, -0.012, 0.012, 0.002, weiss);
        break;
    }
}

// The ground under the vehicle darkened where the vehicle stands over it (the model pressed flat onto the
// ground), so that it stands instead of floating.
void schatten(platform::Surface& bild, const Modell& m, const iso::Blick& blick, double massstab, int horizont) {
    platform::Surface maske = iso::blatt(bild.width(), bild.height());
    {
        iso::Szene sz(maske);
        sz.blick_setzen(blick);
        m(Fahrzeug(sz, richtung, massstab, true, true));
    }
    for (int y = horizont; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            int dicht = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    dicht += qx >= 0 && qy >= 0 && qx < bild.width() && qy < bild.height() && maske.at(qx, qy) != 0;
                }
            if (dicht > 0) bild.row(y)[x] = iso::dunkler(bild.row(y)[x], dicht >= 12 ? 3 : dicht >= 5 ? 2 : 1);
        }
}

}  // namespace

platform::Surface fahrzeug(int modell, int aufbau, int firma, int breite, int hoehe) {
    const Element e = element_von(modell);
    const Modell m = fahrzeug_modell::verkaufsmodell(modell, aufbau);
    platform::Surface bild(breite, hoehe);
    bild.colours = gfx::game_palette();
    const int horizont = hoehe * 3 / 10;
    himmel(bild, horizont);
    ferne(bild, horizont, e == Element::wasser);

    // The model as large as the picture allows, its middle a little below the picture's.
    const Umfang u = umfang(m);
    const double massstab = std::min((breite - 24) / (u.x1 - u.x0), (hoehe * 0.7) / (u.y1 - u.y0));
    iso::Blick blick;
    blick.ox = breite / 2.0 - massstab * (u.x0 + u.x1) / 2;
    blick.oy = hoehe * 0.56 - massstab * (u.y0 + u.y1) / 2;

    iso::Szene sz(bild);
    sz.blick_setzen(blick);
    sz.licht_setzen(licht());
    const Fahrzeug f(sz, richtung, massstab, true);
    sz.begrenzen(0, horizont, breite, hoehe);
    unterlage(f, e, 60.0 / massstab);
    if (e != Element::wasser) schatten(bild, m, blick, massstab, horizont);
    sz.begrenzen(0, 0, breite, hoehe);
    m(f);
    iso::firmenfarbe(bild, firma);
    return bild;
}

}  // namespace kaufbilder
