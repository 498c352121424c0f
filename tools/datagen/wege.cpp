#include "wege.h"

#include <algorithm>
#include <cmath>

namespace wege {

namespace {

namespace pi = gfx::palette_index;
using iso::Material;
using iso::Musterwert;
using iso::Szene;
using iso::Vec;

double bruch(double x) { return x - std::floor(x); }

uint8_t lit(iso::Rampe r, double t, double hell) { return iso::ton(r, t + (hell - 0.72) * 1.0); }

}  // namespace

double breite(int art) {
    switch (art) {
    case 1: return 0.30;
    case 2: return 0.19;
    case 3: return 0.23;
    case 4: return 0.19;
    case 5: return 0.09;
    default: return 0.14;
    }
}

int farbe(int art, double t, double s, bool kreuzung, double hell, int x, int y) {
    const double a = std::abs(t);
    if (a > breite(art)) return 0;
    const double korn = iso::rauschen(x, y, art) - 0.5;
    switch (art) {
    case 1:
        // City street: asphalt between pavements with a kerb.
        if (a > 0.245) return lit(iso::beton, 0.72 + 0.08 * korn, hell);
        if (a > 0.225) return lit(iso::beton, 0.35, hell);
        return lit(iso::grau, 0.30 + 0.05 * korn, hell);
    case 2: {
        // Gravel: sandy track with two darker ruts and loose stones.
        const iso::Rampe kies{77, 16};
        double tt = 0.55 + 0.10 * korn;
        if (std::abs(a - 0.09) < 0.03) tt -= 0.14;
        if (a > 0.16) tt -= 0.08;
        if (iso::rauschen(x, y, 77) > 0.9) return lit(iso::grau, 0.55, hell);
        return lit(kies, tt, hell);
    }
    case 3:
        // Asphalt road: white edge lines, a dashed centre line.
        if (!kreuzung && a > 0.18 && a < 0.205) return lit(iso::grau, 0.92, hell);
        if (!kreuzung && a < 0.02 && bruch(s * 4) < 0.5) return lit(iso::grau, 0.95, hell);
        return lit(iso::grau, 0.22 + 0.04 * korn, hell);
    case 4:
        // Rail: two steel rails on timber sleepers in ballast.
        if (a > 0.07 && a < 0.105) return lit(iso::metall, 0.85, hell);
        if (a < 0.155 && bruch(s * 7) < 0.45) return lit(iso::dunkelholz, 0.25, hell);
        return lit(iso::grau, 0.42 + 0.12 * korn, hell);
    case 5:
        // Monorail: one concrete beam with its guide rail.
        if (a < 0.018) return lit(iso::metall, 0.8, hell);
        if (a > 0.07) return lit(iso::beton, 0.35, hell);
        return lit(iso::beton, 0.78, hell);
    default:
        // Superconductor: a white guideway with two coil strips and raised edges.
        if (a > 0.115) return lit(iso::papier, 0.95, hell);
        if (a > 0.03 && a < 0.065) return lit(iso::glas, 0.15, hell);
        return lit(iso::papier, 0.6, hell);
    }
}

int schienen_ueber_strasse(int art, double t, double s, double hell) {
    const double a = std::abs(t);
    if (art == 4 && a > 0.07 && a < 0.105) return lit(iso::metall, 0.85, hell);
    if (art == 5 && a < 0.07) return farbe(5, t, s, false, hell, 0, 0);
    if (art == 6 && a < breite(6)) return farbe(6, t, s, false, hell, 0, 0);
    return 0;
}

Musterwert mauer(double u, double v) {
    const int reihe = static_cast<int>(std::floor(v / 3));
    const double versatz = (reihe % 2) * 3;
    if (bruch(v / 3) < 0.3 || bruch((u + versatz) / 6) < 0.15) return {-0.18, -1};
    return {0.04 * (iso::rauschen(static_cast<int>((u + versatz) / 6), reihe, 3) - 0.5), -1};
}

Musterwert pflastermuster(double u, double v) {
    if (bruch(u / 4) < 0.22 || bruch(v / 3) < 0.25) return {-0.12, -1};
    return {0.06 * (iso::rauschen(static_cast<int>(u / 4), static_cast<int>(v / 3), 5) - 0.5), -1};
}

// ------------------------------------------------------------------ bridges

namespace {

// One piece of a bridge along y (entlang_y) or x, in field coordinates: the deck rises from z0 at the
// along-coordinate 0 to z1 at 1; the ground under it lies at g0 .. g1. Back and front say which parts to draw.
struct Stueck {
    int art;
    bool entlang_y;
    double z0, z1;
    double g0, g1;
    bool mitte;
    bool hinten, vorn;
};

Vec punkt(bool entlang_y, double quer, double laengs, double z) {
    return entlang_y ? Vec{quer, laengs, z} : Vec{laengs, quer, z};
}

void bruecke(Szene& s, const Stueck& st) {
    const double w = breite(st.art) + (st.art <= 3 ? 0.02 : 0.04);
    const double q0 = 0.5 - w, q1 = 0.5 + w;
    auto p = [&](double quer, double laengs, double dz) {
        return punkt(st.entlang_y, quer, laengs, st.z0 + (st.z1 - st.z0) * laengs + dz);
    };
    const double dicke = st.art == 5 ? 5 : 3;
    const Material traeger = st.art == 2 ? Material{iso::holz, 0.45}
                             : st.art == 4 ? Material{iso::metall, 0.45}
                                           : Material{iso::beton, st.art == 6 ? 0.85 : 0.6};
    if (st.hinten) {
        // The deck with the way's own surface.
        const int art = st.art;
        const bool y = st.entlang_y;
        const double breit = w;
        s.flaeche({p(q0, 0, 0), p(q0, 1, 0), p(q1, 1, 0), p(q1, 0, 0)}, Material{iso::grau, 0.4},
                  [art, y, breit](double u, double v) {
                      // u runs along the deck, v across from its back edge (32 pixels per field).
                      const double t = v / 32 - breit;
                      const int f = farbe(art, y ? t : -t, u / 32, false, 0.8, static_cast<int>(u), static_cast<int>(v));
                      if (f > 0) return Musterwert{0, f};
                      return Musterwert{0, iso::ton(iso::beton, 0.55)};
                  });
        // The back side of the deck slab and the back railing.
        s.flaeche({p(q0, 0, -dicke), p(q0, 1, -dicke), p(q0, 1, 0), p(q0, 0, 0)}, traeger);
    }
    // Railings, trusses or walls along one side (quer) of the deck.
    auto seite = [&](double quer) {
        switch (st.art) {
        case 2:
            for (double l = 0.05; l <= 1.0; l += 0.3) s.quader(p(quer - 0.02, l, 0), p(quer + 0.02, l + 0.04, 5), traeger, traeger);
            s.flaeche({p(quer, 0, 4), p(quer, 1, 4), p(quer, 1, 5.5), p(quer, 0, 5.5)}, traeger);
            break;
        case 3:
            s.flaeche({p(quer, 0, 0), p(quer, 1, 0), p(quer, 1, 3.5), p(quer, 0, 3.5)}, traeger);
            break;
        case 4:
            if (st.mitte) {
                // A steel truss: top chord, end posts and diagonals.
                const uint8_t stahl = iso::ton(iso::metall, 0.35);
                s.flaeche({p(quer, 0, 11), p(quer, 1, 11), p(quer, 1, 13), p(quer, 0, 13)}, traeger);
                for (double l = 0; l < 1.0; l += 0.25) {
                    s.linie(p(quer, l, 0), p(quer, l + 0.25, 12), stahl);
                    s.linie(p(quer, l + 0.25, 0), p(quer, l, 12), stahl);
                }
            } else {
                s.flaeche({p(quer, 0, 0), p(quer, 1, 0), p(quer, 1, 3), p(quer, 0, 3)}, traeger);
            }
            break;
        case 6:
            s.flaeche({p(quer, 0, 0), p(quer, 1, 0), p(quer, 1, 2.5), p(quer, 0, 2.5)}, traeger);
            break;
        default:
            break;
        }
    };
    if (st.hinten) seite(q0 + 0.01);
    if (st.vorn) {
        s.flaeche({p(q1, 0, -dicke), p(q1, 1, -dicke), p(q1, 1, 0), p(q1, 0, 0)}, traeger);
        seite(q1 - 0.01);
    }
    if (st.hinten) {
        // Under the deck: a pier in the middle of a span, an abutment at an end.
        if (st.mitte) {
            const double zu = st.z0 - dicke;
            const double b = st.art == 5 ? 0.06 : 0.1;
            if (st.art == 2) {
                for (double q : {q0 + 0.04, q1 - 0.06}) s.quader(p(q, 0.46, -24 - st.z0), p(q + 0.04, 0.54, zu - st.z0), traeger, traeger);
            } else {
                s.quader(punkt(st.entlang_y, 0.5 - b, 0.42, -24), punkt(st.entlang_y, 0.5 + b, 0.58, zu), traeger, traeger);
            }
        } else {
            const Material fuss{iso::grau, 0.5};
            // Fill between ground and deck, walled in stone.
            auto boden = [&](double l) { return st.g0 + (st.g1 - st.g0) * l; };
            for (double q : {q0, q1})
                s.flaeche({punkt(st.entlang_y, q, 0, boden(0)), punkt(st.entlang_y, q, 1, boden(1)),
                           p(q, 1, -dicke), p(q, 0, -dicke)},
                          fuss, mauer);
            const double ende = st.z1 > st.z0 || st.g1 < st.g0 ? 1 : 0;
            s.flaeche({punkt(st.entlang_y, q0, ende, boden(ende)), punkt(st.entlang_y, q1, ende, boden(ende)),
                       p(q1, ende, -dicke), p(q0, ende, -dicke)},
                      fuss, mauer);
        }
    }
}

}  // namespace

platform::Surface brueckenblatt() {
    platform::Surface blatt = iso::blatt(12 * 64, 5 * 64);
    struct Ende {
        bool entlang_y;
        double z0, z1, g0, g1;
    };
    // Pieces 1..8 in rotation-0 terms: south/north ends of a bridge along a column, flat then on its ramp;
    // west/east ends of one along a row likewise.
    constexpr Ende enden[8] = {{true, 8, 0, 0, 0},  {true, 0, 8, 0, 0},  {true, 8, 8, 0, 8},  {true, 0, 0, 0, -8},
                               {false, 0, 8, 0, 0}, {false, 8, 0, 0, 0}, {false, 0, 0, 0, -8}, {false, 8, 8, 0, 8}};
    for (int art = 2; art <= 6; ++art) {
        const int zeile = art - 2;
        for (int e = 0; e < 8; ++e) {
            Szene s(blatt);
            s.begrenzen(e * 64, zeile * 64, e * 64 + 64, zeile * 64 + 64);
            iso::Blick b;
            b.ox = e * 64 + 32;
            b.oy = zeile * 64 + 16;
            s.blick_setzen(b);
            const Ende& en = enden[e];
            bruecke(s, {art, en.entlang_y, en.z0, en.z1, en.g0, en.g1, false, true, true});
            s.umriss(0.12);
        }
        for (int m = 0; m < 4; ++m) {
            const int spalte = 8 + m;
            Szene s(blatt);
            s.begrenzen(spalte * 64, zeile * 64, spalte * 64 + 64, zeile * 64 + 64);
            iso::Blick b;
            b.ox = spalte * 64 + 32;
            b.oy = zeile * 64 + 32;
            s.blick_setzen(b);
            const bool vorn = m % 2 == 0;
            bruecke(s, {art, m < 2, 8, 8, 0, 0, true, !vorn, vorn});
            s.umriss(0.12);
        }
    }
    return blatt;
}

}  // namespace wege
