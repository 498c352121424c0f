// A first terrain sheet per landscape set: <set>/tilesg.zbf (grid shown) and <set>/tiles.zbf (grid hidden),
// 960 x 480, cells of 64 x 40: column = slope shape 0..14, row = ground variant 0..11. Their colour table is
// the game palette that every surface is shown in.
//
// Cell geometry: the field's top corner A lies at (32, 0) at its own height; B (x + 1) at (64, 16), C (y + 1) at
// (0, 16), D at (32, 32); a corner one unit higher than A moves up 8 pixels, one unit lower down 8.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"

namespace {

namespace pi = gfx::palette_index;

constexpr int zelle_breite = 64;
constexpr int zelle_hoehe = 40;
constexpr int formen = 15;
constexpr int varianten = 12;

// Raised corners A, B, C, D of each slope shape.
constexpr std::array<std::array<int, 4>, formen> erhoben{{
    {0, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0},
    {1, 0, 0, 0}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0},
}};

struct Ecke {
    double x, y, h;  // screen position in the cell; height in units (A's level is 0)
};

struct Satz {
    const char* ordner;
    int rampe;  // first of the set's 16 ground shades
};
constexpr std::array<Satz, 4> saetze{{{"spring", 0}, {"summer", 1}, {"autumn", 2}, {"south", 3}}};

// Deterministic speckle so that the three variants of a ground look different.
int streuung(int x, int y, int variante) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(variante) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % 16);
}

// Light from the screen's upper left: brighter on faces turned towards it.
int licht(const Ecke& p, const Ecke& q, const Ecke& r) {
    // World axes: u along A->B, v along A->C, heights in half steps of a field side.
    auto welt = [](const Ecke& e) {
        const double u = (e.x - 32) / 64 + (e.y + 8 * e.h) / 32;
        const double v = -(e.x - 32) / 64 + (e.y + 8 * e.h) / 32;
        return std::array<double, 3>{u, v, e.h * 0.5};
    };
    const auto a = welt(p), b = welt(q), c = welt(r);
    const std::array<double, 3> s{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const std::array<double, 3> t{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    std::array<double, 3> n{s[1] * t[2] - s[2] * t[1], s[2] * t[0] - s[0] * t[2], s[0] * t[1] - s[1] * t[0]};
    if (n[2] < 0) n = {-n[0], -n[1], -n[2]};
    const double laenge = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const std::array<double, 3> l{-0.45, 0.55, 0.70};
    const double d = (n[0] * l[0] + n[1] * l[1] + n[2] * l[2]) / laenge;
    return static_cast<int>(std::lround((d - l[2]) * 9));
}

// The colour of ground variant `variante` at shade offset `hell` and interpolated height h (0..1).
uint8_t boden_farbe(int variante, int rampe, int hell, double h, int streu) {
    if (variante == 0) {
        // Coast row: water at the low corners, a sandy shore where the land rises.
        if (h < 0.3) return static_cast<uint8_t>(pi::water_first + (streu == 0 ? 1 : 0));
        return static_cast<uint8_t>(pi::ground_first + 3 * pi::ground_ramp_length + std::clamp(12 + hell, 8, 15));
    }
    if (variante == 4 || variante == 8) {
        // Rock bands between the height levels.
        const int grau = (variante == 4 ? 8 : 10) + hell + (streu < 3 ? -1 : 0);
        return static_cast<uint8_t>(pi::grey_first + std::clamp(grau, 2, 15));
    }
    const int stufe = variante < 4 ? 6 : variante < 8 ? 9 : 12;
    const int streu_stufe = streu < 2 ? 1 : streu > 13 ? -1 : 0;
    const int farbe = std::clamp(stufe + hell + streu_stufe, 0, pi::ground_ramp_length - 1);
    return static_cast<uint8_t>(pi::ground_first + rampe * pi::ground_ramp_length + farbe);
}

double flaeche2(const Ecke& a, const Ecke& b, double x, double y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

void dreieck(platform::Surface& blatt, int ox, int oy, const Ecke& p, const Ecke& q, const Ecke& r, int variante,
             int rampe) {
    const double gesamt = flaeche2(p, q, r.x, r.y);
    if (gesamt == 0) return;
    const int hell = licht(p, q, r);
    for (int y = 0; y < zelle_hoehe; ++y)
        for (int x = 0; x < zelle_breite; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double w0 = flaeche2(q, r, px, py) / gesamt;
            const double w1 = flaeche2(r, p, px, py) / gesamt;
            const double w2 = flaeche2(p, q, px, py) / gesamt;
            if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9) continue;
            const double h = w0 * p.h + w1 * q.h + w2 * r.h;
            blatt.row(oy + y)[ox + x] = boden_farbe(variante, rampe, hell, h, streuung(x, y, variante));
        }
}

void linie(platform::Surface& blatt, int ox, int oy, const Ecke& a, const Ecke& b, uint8_t farbe) {
    const int schritte = static_cast<int>(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
    for (int i = 0; i < schritte; ++i) {
        const int x = static_cast<int>(a.x + (b.x - a.x) * i / schritte);
        const int y = static_cast<int>(a.y + (b.y - a.y) * i / schritte);
        if (x >= 0 && x < zelle_breite && y >= 0 && y < zelle_hoehe) blatt.row(oy + y)[ox + x] = farbe;
    }
}

void zelle(platform::Surface& blatt, int form, int variante, int rampe, bool gitter) {
    const auto& e = erhoben[static_cast<size_t>(form)];
    auto ecke = [&](int i, double x, double y) {
        const double h = e[static_cast<size_t>(i)] - e[0];
        return Ecke{x, y - 8 * h, static_cast<double>(e[static_cast<size_t>(i)])};
    };
    const Ecke a = ecke(0, 32, 0), b = ecke(1, 64, 16), c = ecke(2, 0, 16), d = ecke(3, 32, 32);
    const int ox = form * zelle_breite, oy = variante * zelle_hoehe;
    // Split along the diagonal whose ends are level, the ridge when both are.
    const bool ad_eben = e[0] == e[3], bc_eben = e[1] == e[2];
    if (ad_eben && (!bc_eben || e[0] > e[1])) {
        dreieck(blatt, ox, oy, a, b, d, variante, rampe);
        dreieck(blatt, ox, oy, a, d, c, variante, rampe);
    } else {
        dreieck(blatt, ox, oy, a, b, c, variante, rampe);
        dreieck(blatt, ox, oy, c, b, d, variante, rampe);
    }
    if (gitter) {
        // The two upper edges: neighbouring fields complete the grid.
        const uint8_t farbe = variante == 0 ? pi::dark_water : static_cast<uint8_t>(pi::grey_first + 3);
        linie(blatt, ox, oy, a, b, farbe);
        linie(blatt, ox, oy, c, a, farbe);
    }
}

platform::Surface gelaendeblatt(int rampe, bool gitter) {
    platform::Surface blatt(formen * zelle_breite, varianten * zelle_hoehe);
    blatt.colours = gfx::game_palette();
    for (int variante = 0; variante < varianten; ++variante)
        for (int form = 0; form < formen; ++form) zelle(blatt, form, variante, rampe, gitter);
    return blatt;
}

}  // namespace

DATAGEN_STEP("terrain_sheets") {
    for (const Satz& satz : saetze) {
        out.write(std::string(satz.ordner) + "/tilesg.zbf", gfx::encode_dib(gelaendeblatt(satz.rampe, true)));
        out.write(std::string(satz.ordner) + "/tiles.zbf", gfx::encode_dib(gelaendeblatt(satz.rampe, false)));
    }
}
