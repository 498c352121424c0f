/*
 * Builds the shared parts of the building models: wall patterns returned as closures that give a
 * Musterwert for a wall's (u, v) pixel, and helpers that draw shapes into an iso::Szene. Patterns
 * capture their parameters by value, so they can be stored and combined, as tor falls back to
 * another pattern outside its door. The drawing helpers take two corners in any order, sort them
 * with min and max, and put the roof at the higher of the two z values.
 */
#include "bausteine.h"

#include <algorithm>
#include <cmath>

namespace bausteine {

namespace {
namespace pi = gfx::palette_index;
// The fractional part, also for negatives: -0.3 gives 0.7.
double bruch(double x) { return x - std::floor(x); }
}  // namespace

Muster fenster(double w, double h, double abstand, double stock, double sockel, int saat) {
    return [=](double u, double v) {
        // Everything below sockel gets the plinth value, whatever the windows would be.
        if (v < sockel) return Musterwert{-0.12, -1};
        const double su = std::fmod(u, abstand), sv = std::fmod(v - sockel, stock);
        // The pane is centred in its bay: for abstand 8 and w 4 it covers u 2..6 of each bay, rows
        // starting 1 pixel above each floor line.
        const double rand = (abstand - w) / 2;
        if (su >= rand && su < rand + w && sv >= 1 && sv < 1 + h) {
            // Some windows lit, some dark, so a facade does not look printed.
            const double n = iso::rauschen(static_cast<int>(u / abstand), static_cast<int>((v - sockel) / stock), saat);
            return Musterwert{0, iso::ton(iso::glas, n > 0.8 ? 0.85 : n > 0.3 ? 0.35 : 0.15)};
        }
        return Musterwert{};
    };
}

Muster fensterband(double stock, double band) {
    return [=](double, double v) {
        const double sv = std::fmod(v, stock);
        // The band is `band` pixels tall and ends a pixel below each floor's top; the lowest 2
        // pixels get none.
        if (v > 2 && sv >= stock - band - 1 && sv < stock - 1) return Musterwert{0, iso::ton(iso::glas, 0.35)};
        return Musterwert{};
    };
}

Muster wellblech(double abstand) {
    // The rib fills the first 34 % of each period.
    return [=](double u, double) { return bruch(u / abstand) < 0.34 ? Musterwert{-0.1, -1} : Musterwert{}; };
}

Muster ringe(double abstand) {
    return [=](double, double v) {
        // Half of each period; schornstein passes a fifth of the height, giving five banded
        // periods.
        return bruch(v / abstand) < 0.5 ? Musterwert{0, iso::ton(iso::dachziegel, 0.55)} : Musterwert{};
    };
}

Muster tor(double von, double bis, double hoehe, Muster sonst) {
    return [=](double u, double v) {
        if (u >= von && u < bis && v < hoehe) {
            // A 1-pixel frame on the sides and top, inside slats alternating tone every 3 pixels
            // of v.
            if (u < von + 1 || u >= bis - 1 || v >= hoehe - 1) return Musterwert{-0.25, -1};
            return Musterwert{0, static_cast<int>(std::fmod(v, 3) < 1 ? iso::ton(iso::metall, 0.3) : iso::ton(iso::metall, 0.45))};
        }
        return sonst ? sonst(u, v) : Musterwert{};
    };
}

void block(Szene& s, Vec a, Vec b, const Material& wand, const Muster& wandmuster, const Material& dach) {
    s.quader(a, b, wand, dach, wandmuster);
    // A parapet: the roof edge one shade lighter, a pixel above the roof.
    const double z = std::max(a.z, b.z);
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const uint8_t kante = iso::ton(wand.rampe, wand.ton + 0.2);
    // The lighter edge is drawn only along the y1 and x1 sides.
    s.linie({x0, y1, z + 1}, {x1, y1, z + 1}, kante);
    s.linie({x1, y0, z + 1}, {x1, y1, z + 1}, kante);
}

void halle(Szene& s, Vec a, Vec b, double firsthoehe, bool entlang_x, const Material& wand, const Material& dach,
           const Muster& wandmuster) {
    s.quader(a, b, wand, dach, wandmuster);
    const double z = std::max(a.z, b.z);
    // The gable roof overhangs the walls by 0.03 fields on every side.
    s.satteldach(std::min(a.x, b.x) - 0.03, std::min(a.y, b.y) - 0.03, std::max(a.x, b.x) + 0.03,
                 std::max(a.y, b.y) + 0.03, z, z + firsthoehe, entlang_x, dach, wand);
}

void sheddach(Szene& s, Vec a, Vec b, double zahnhoehe, int zaehne, bool entlang_x, const Material& dach) {
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const double z = std::max(a.z, b.z);
    const Material glas_{iso::glas, 0.55};
    for (int i = 0; i < zaehne; ++i) {
        if (entlang_x) {
            // zaehne equal strips across the span (3 teeth over 0..1 split at 1/3 and 2/3). Each
            // tooth slopes from zahnhoehe above the roof at q0 down to the roof at q1, has a glass
            // face at q0 and a triangle closing its far end.
            const double q0 = y0 + (y1 - y0) * i / zaehne, q1 = y0 + (y1 - y0) * (i + 1) / zaehne;
            s.flaeche({{x0, q0, z + zahnhoehe}, {x1, q0, z + zahnhoehe}, {x1, q1, z}, {x0, q1, z}}, dach);
            s.flaeche({{x0, q0, z}, {x1, q0, z}, {x1, q0, z + zahnhoehe}, {x0, q0, z + zahnhoehe}}, glas_);
            s.flaeche({{x1, q0, z}, {x1, q1, z}, {x1, q0, z + zahnhoehe}}, dach);
        } else {
            const double q0 = x0 + (x1 - x0) * i / zaehne, q1 = x0 + (x1 - x0) * (i + 1) / zaehne;
            s.flaeche({{q0, y0, z + zahnhoehe}, {q0, y1, z + zahnhoehe}, {q1, y1, z}, {q1, y0, z}}, dach);
            s.flaeche({{q0, y0, z}, {q0, y1, z}, {q0, y1, z + zahnhoehe}, {q0, y0, z + zahnhoehe}}, glas_);
            s.flaeche({{q0, y1, z}, {q1, y1, z}, {q0, y1, z + zahnhoehe}}, dach);
        }
    }
}

void schornstein(Szene& s, double x, double y, double r, double hoehe, bool rot_weiss) {
    // The banded chimney is light concrete with ringe; otherwise plain brick. beton_dunkel is the
    // top cap in both cases.
    const Material m = rot_weiss ? Material{iso::beton, 0.8} : backstein;
    s.zylinder(x, y, r, 0, hoehe, m, rot_weiss ? ringe(hoehe / 5) : Muster{}, &beton_dunkel);
    // A collar 3 pixels tall and 15 % wider at the top, then a dark opening half a pixel above the
    // rim.
    s.zylinder(x, y, r * 1.15, hoehe - 3, hoehe, beton_dunkel);
    // The dark opening at the top.
    s.zylinder(x, y, r * 0.7, hoehe, hoehe + 0.5, Material{iso::grau, 0.05});
}

void tank(Szene& s, double x, double y, double r, double hoehe, const Material& m) {
    // A seam every 8 pixels of height; the dome is r × 14 pixels tall but at least 2, so r = 0.2
    // gives 2.8.
    s.zylinder(x, y, r, 0, hoehe, m, [](double, double v) { return std::fmod(v, 8) < 1 ? Musterwert{-0.12, -1} : Musterwert{}; });
    s.ellipsoid({x, y, hoehe}, r, r, std::max(2.0, r * 14), m);
}

void boden(Szene& s, double x0, double y0, double x1, double y1, const Material& m, const Muster& muster) {
    // Drawn at z 0.3.
    s.flaeche({{x0, y0, 0.3}, {x1, y0, 0.3}, {x1, y1, 0.3}, {x0, y1, 0.3}}, m, muster);
}

void zaun(Szene& s, Vec a, Vec b, double hoehe, uint8_t farbe) {
    const Vec d = b - a;
    const double l = std::hypot(d.x, d.y);
    // About eight posts per field of length, at least 2; the loop runs to pfosten inclusive, so a
    // half-field fence gets 4 intervals and 5 posts.
    const int pfosten = std::max(2, static_cast<int>(l * 8));
    for (int i = 0; i <= pfosten; ++i) {
        const Vec p = a + d * (static_cast<double>(i) / pfosten);
        s.linie(p, p + Vec{0, 0, hoehe}, farbe);
    }
    s.linie(a + Vec{0, 0, hoehe}, b + Vec{0, 0, hoehe}, farbe);
}

void baeumchen(Szene& s, double x, double y, double g, const Material& krone) {
    s.zylinder(x, y, 0.025 * g, 0, 8 * g, Material{iso::stamm, 0.4});
    // The seed comes from the position, so trees at different places get different noise.
    s.ellipsoid({x, y, 12 * g}, 0.12 * g, 0.12 * g, 7 * g, krone, 0.45, static_cast<int>(x * 100 + y * 10));
}

void fahne(Szene& s, double x, double y, double hoehe, double phase) {
    s.linie({x, y, 0}, {x, y, hoehe}, iso::ton(iso::metall, 0.85));
    // A 6 × 4 pixel flag; each column is shifted by a sine of phase, and the top row is a tenth
    // brighter.
    for (int i = 0; i < 6; ++i) {
        const double w = 1.2 * std::sin(phase + i * 0.9);
        for (int j = 0; j < 4; ++j)
            s.punkt({x + 0.02 * i, y - 0.005 * i + 0.01 * w, hoehe - j}, iso::ton(iso::firma, 0.5 + 0.1 * (j == 0)));
    }
}

void schild(Szene& s, Vec a, double laenge, double hoehe, bool entlang_x, const Material& m) {
    const Vec b = entlang_x ? a + Vec{laenge, 0, 0} : a + Vec{0, laenge, 0};
    s.flaeche({a, b, b + Vec{0, 0, hoehe}, a + Vec{0, 0, hoehe}}, m, [hoehe](double u, double v) {
        // The top and bottom pixel rows take palette entry opaque_black + 2; between them, white
        // marks 2 pixels wide every 4 pixels of u stand clear of the edges by 2 pixels.
        if (v < 1 || v > hoehe - 1) return Musterwert{0, pi::opaque_black + 2};
        return std::fmod(u, 4) < 2 && v > 2 && v < hoehe - 2 ? Musterwert{0, pi::white} : Musterwert{};
    });
}

}  // namespace bausteine
