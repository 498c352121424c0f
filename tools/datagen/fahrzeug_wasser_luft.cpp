// Ships and aircraft.
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "fahrzeug_modell.h"

namespace fahrzeug_modell {

using iso::Material;
using iso::Musterwert;
using iso::Szene;
using iso::Vec;
namespace pi = gfx::palette_index;

namespace {

constexpr double pi_ = 3.14159265;
const Material weiss{iso::papier, 0.9};
const Material orange{{69, 8}, 0.85};

// Rows of windows a pixel or two apart, for panels laid over a deck or a fuselage.
iso::Muster fensterreihe(double abstand, double breite) {
    return [abstand, breite](double u, double) { return std::fmod(u, abstand) < breite ? Musterwert{} : Musterwert{0, -2}; };
}

// Foam on the water round a hull's footprint (the hull hides the inside), ragged by noise.
void gischt(const Fahrzeug& f, double u0, double u1, double b) {
    f.szene().flaeche({f.welt(u0, -b, 0.004), f.welt(u1, -b, 0.004), f.welt(u1, b, 0.004), f.welt(u0, b, 0.004)}, Material{},
                      [](double u, double v) {
                          const double n = iso::rauschen(static_cast<int>(u / 2), static_cast<int>(v / 1.5), 111);
                          return n > 0.55 ? Musterwert{0, pi::white} : n > 0.35 ? Musterwert{0, pi::water_first} : Musterwert{0, -2};
                      });
}

// What the large picture adds to a container ship: a painted waterline and sheer line, an anchor, bridge
// decks with window rows and wings, a lifeboat, masts, the funnel's bands, corrugated containers, and the
// bow wave.
void frachter_details(const Fahrzeug& f, double l, double b) {
    gischt(f, -l / 2 - 0.04, l / 2 + 0.03, b + 0.025);
    f.seiten(-l / 2, l / 2 - 0.15, 0.0, 0.028, b, Material{iso::dachziegel, 0.45});
    f.seiten(-l / 2, l / 2 - 0.15, 0.108, 0.12, b, weiss);
    f.seiten(l / 2 - 0.2, l / 2 - 0.185, 0.07, 0.09, b, Material{iso::grau, 0.12});
    const double bruecke0 = -l / 2 + 0.02, bruecke1 = -l / 2 + 0.17, bb = b - 0.02;
    for (double z = 0.15; z < 0.4; z += 0.06) {
        f.seiten(bruecke0 + 0.01, bruecke1 - 0.01, z, z + 0.025, bb, scheibe, fensterreihe(6, 4));
        f.stirn(bruecke1, -bb + 0.015, bb - 0.015, z, z + 0.025, scheibe, fensterreihe(6, 4), 1);
    }
    f.kasten(bruecke1 - 0.06, -b, 0.36, bruecke1 + 0.005, b, 0.372, weiss);
    f.rolle(bruecke0 + 0.03, bb + 0.012, 0.27, 0.09, 0.017, orange);
    f.rolle(bruecke0 + 0.03, -bb - 0.012 - 0.034, 0.27, 0.09, 0.017, orange);
    f.kasten(bruecke0 + 0.1, -0.006, 0.42, bruecke0 + 0.112, 0.006, 0.6, chassis);
    f.kasten(bruecke0 + 0.1, -0.05, 0.56, bruecke0 + 0.112, 0.05, 0.57, chassis);
    f.kasten(l / 2 - 0.19, -0.005, 0.12, l / 2 - 0.18, 0.005, 0.3, chassis);
    const double schlot0 = -l / 2 + 0.05, schlot1 = -l / 2 + 0.1;
    for (const auto& [z0, z1, m] : {std::tuple{0.47, 0.5, weiss}, std::tuple{0.53, 0.55, Material{iso::grau, 0.1}}}) {
        f.seiten(schlot0, schlot1, z0, z1, 0.03, m);
        f.stirn(schlot1, -0.03, 0.03, z0, z1, m, {}, 1);
    }
}

void luftkissen_details(const Fahrzeug& f) {
    gischt(f, -0.46, 0.46, 0.26);
    f.seiten(-0.4, 0.4, 0.0, 0.08, 0.2, Material{iso::grau, 0.1}, [](double u, double) {
        return std::fmod(u, 5) < 1 ? Musterwert{} : Musterwert{0, -2};
    });
    f.seiten(-0.03, 0.18, 0.22, 0.27, 0.12, scheibe, fensterreihe(7, 5));
    f.seiten(-0.36, 0.38, 0.14, 0.155, 0.17, weiss);
    // The fans' round ducts seen from the front, their blades dark inside.
    for (double v : {-0.09, 0.09}) {
        f.lampe(-0.3, v, 0.29, 0.055, Material{iso::grau, 0.2}, 1);
        f.lampe(-0.298, v, 0.29, 0.045, Material{iso::grau, 0.08}, 1);
        f.lampe(-0.296, v, 0.29, 0.012, chrom, 1);
    }
}

}  // namespace

Modell schiff(int modell) {
    return [modell](const Fahrzeug& f) {
        if (modell == 21) {
            // Hovercraft: a skirt, a cabin and two fans at the back.
            f.kasten(-0.4, -0.2, 0.0, 0.4, 0.2, 0.08, Material{iso::grau, 0.15});
            f.kasten(-0.36, -0.17, 0.08, 0.38, 0.17, 0.16, lack_hell);
            f.kasten(-0.05, -0.12, 0.16, 0.25, 0.12, 0.3, Material{iso::papier, 0.85});
            f.kasten(0.2, -0.11, 0.22, 0.26, 0.11, 0.28, scheibe);
            for (double v : {-0.09, 0.09}) f.kasten(-0.36, v - 0.06, 0.16, -0.3, v + 0.06, 0.42, lack);
            if (f.gross()) luftkissen_details(f);
            return;
        }
        const double l = modell == 20 ? 0.95 : 0.8, b = 0.16;
        // Hull with a pointed bow, containers on deck, the bridge aft.
        f.kasten(-l / 2, -b, -0.02, l / 2 - 0.15, b, 0.12, Material{iso::grau, 0.25}, [](double, double v) {
            return v < 2 ? Musterwert{0, iso::ton(iso::dachziegel, 0.4)} : Musterwert{};
        });
        Szene& s = f.szene();
        s.flaeche({f.welt(l / 2 - 0.15, -b, 0.12), f.welt(l / 2, 0, 0.12), f.welt(l / 2 - 0.15, b, 0.12)}, Material{iso::grau, 0.35});
        s.flaeche({f.welt(l / 2 - 0.15, -b, -0.02), f.welt(l / 2, 0, -0.02), f.welt(l / 2, 0, 0.12), f.welt(l / 2 - 0.15, -b, 0.12)},
                  Material{iso::grau, 0.25});
        s.flaeche({f.welt(l / 2 - 0.15, b, -0.02), f.welt(l / 2, 0, -0.02), f.welt(l / 2, 0, 0.12), f.welt(l / 2 - 0.15, b, 0.12)},
                  Material{iso::grau, 0.25});
        constexpr iso::Rampe farben[] = {{102, 8}, {158, 8}, {150, 8}, {166, 8}, {142, 8}};
        // Drawn large, the containers show their corrugation.
        const iso::Muster wellblech = [](double u, double) { return std::fmod(u, 3) < 1 ? Musterwert{-0.15} : Musterwert{}; };
        int n = 0;
        for (double u = -l / 2 + 0.22; u < l / 2 - 0.22; u += 0.13)
            for (double v : {-0.07, 0.07}) {
                const iso::Rampe r = farben[(n++) % 5];
                f.kasten(u, v - 0.065, 0.12, u + 0.12, v + 0.065, 0.2 + 0.06 * (n % 2), Material{r, 0.55},
                         f.gross() ? wellblech : iso::Muster{});
            }
        // The bridge: rows of windows on the sheets; drawn large, its decks get windows of their own.
        const iso::Muster fensterbaender = [](double, double v) {
            return std::fmod(v, 6) > 3 && std::fmod(v, 6) < 5 ? Musterwert{0, iso::ton(iso::glas, 0.3)} : Musterwert{};
        };
        f.kasten(-l / 2 + 0.02, -b + 0.02, 0.12, -l / 2 + 0.17, b - 0.02, 0.42, Material{iso::papier, 0.85},
                 f.gross() ? iso::Muster{} : fensterbaender);
        f.kasten(-l / 2 + 0.05, -0.03, 0.42, -l / 2 + 0.1, 0.03, 0.55, lack);
        if (f.gross()) frachter_details(f, l, b);
    };
}

namespace {

// A body of revolution along the vehicle from u0 to u1, its axis at v and at height z0 to z1, its radius r0
// to r1.
void spindel(const Fahrzeug& f, double u0, double u1, double v, double r0, double r1, double z0, double z1, const Material& m) {
    constexpr int seiten = 14;
    auto punkt = [&](double u, double r, double z, double a) { return f.welt(u, v + r * std::cos(a), z + r * std::sin(a)); };
    for (int i = 0; i < seiten; ++i) {
        const double a0 = 2 * pi_ * i / seiten, a1 = 2 * pi_ * (i + 1) / seiten;
        f.szene().flaeche({punkt(u0, r0, z0, a0), punkt(u1, r1, z1, a0), punkt(u1, r1, z1, a1), punkt(u0, r0, z0, a1)}, m);
    }
}

// A propeller turning: a disc of blur in front of the spinner, half of its pixels left out.
void propeller(const Fahrzeug& f, double u, double v, double z, double r) {
    constexpr int seiten = 16;
    std::vector<Vec> p;
    for (int i = 0; i < seiten; ++i) {
        const double a = 2 * pi_ * i / seiten;
        p.push_back(f.welt(u, v + r * std::cos(a), z + r * std::sin(a)));
    }
    f.szene().flaeche(p, Material{iso::grau, 0.3}, [](double a, double b) {
        return (static_cast<int>(a) + static_cast<int>(b)) % 2 == 0 ? Musterwert{} : Musterwert{0, -2};
    });
}

// What the large picture adds to an aircraft: a round fuselage with its nose and tail cones, the company's
// cheatline, cabin and cockpit windows, nacelles with intakes or propellers, the landing gear.
void flugzeug_details(const Fahrzeug& f, int modell, double l, double z, double spann, double pfeil) {
    const Material rumpf{iso::papier, 0.9};
    const double r = 0.052, achse = z + 0.05;
    spindel(f, -l / 2 + 0.12, l / 2 - 0.1, 0, r, r, achse, achse, rumpf);
    spindel(f, l / 2 - 0.1, l / 2 - 0.04, 0, r, r * 0.7, achse, achse - 0.008, rumpf);
    spindel(f, l / 2 - 0.04, l / 2 + 0.005, 0, r * 0.7, 0.004, achse - 0.008, achse - 0.015, rumpf);
    spindel(f, -l / 2 + 0.12, -l / 2, 0, r, 0.012, achse, achse + 0.035, rumpf);
    f.seiten(-l / 2 + 0.06, l / 2 - 0.06, achse - 0.012, achse - 0.002, r, lack);
    f.seiten(-l / 2 + 0.14, l / 2 - 0.13, achse + 0.01, achse + 0.022, r, scheibe, fensterreihe(5, 2.5));
    f.seiten(l / 2 - 0.07, l / 2 - 0.035, achse + 0.008, achse + 0.026, r * 0.72, scheibe);
    // Engines under the wings.
    const int motoren = modell == 22 ? 1 : 2;
    for (int i = 1; i <= motoren; ++i)
        for (double seite : {-1.0, 1.0}) {
            const double v = seite * spann * 0.18 * i, u0 = -pfeil * 0.4 * i, u1 = 0.12 - pfeil * 0.4 * i;
            const double mz = z + 0.03;
            spindel(f, u0, u1, v, 0.022, 0.026, mz, mz, Material{iso::metall, 0.5});
            if (modell == 22) {
                f.lampe(u1, v, mz, 0.012, chrom, 1);
                propeller(f, u1 + 0.012, v, mz, 0.075);
            } else {
                f.lampe(u1, v, mz, 0.02, Material{iso::grau, 0.1}, 1);
                f.lampe(u1 + 0.002, v, mz, 0.007, chrom, 1);
            }
        }
    // Landing gear: a nose wheel and two main legs under the wings.
    for (const auto& [u, v] : {std::pair{l / 2 - 0.1, 0.0}, std::pair{-0.04, 0.09}, std::pair{-0.04, -0.09}}) {
        f.kasten(u - 0.004, v - 0.004, 0.02, u + 0.004, v + 0.004, z + 0.01, chassis);
        f.rad(u, v + (v >= 0 ? 0.008 : -0.008), 0.018);
    }
}

}  // namespace

Modell flugzeug(int modell) {
    return [modell](const Fahrzeug& f) {
        const double l = modell == 24 ? 0.95 : modell == 23 ? 0.85 : 0.7;
        const double spann = modell == 24 ? 0.95 : modell == 23 ? 0.9 : 0.8;
        const Material rumpf{iso::papier, 0.9};
        const double z = 0.06;
        const double pfeil = modell == 24 ? 0.14 : 0.03;
        if (f.gross()) {
            flugzeug_details(f, modell, l, z, spann, pfeil);
        } else {
            f.kasten(-l / 2, -0.05, z, l / 2 - 0.08, 0.05, z + 0.1, rumpf, [](double, double v) {
                return std::abs(v - 5) < 1 ? Musterwert{0, iso::ton(iso::firma, 0.5)} : Musterwert{};
            });
            f.schraege(l / 2 - 0.08, l / 2, -0.05, 0.05, z, z + 0.1, Material{iso::papier, 0.8});
        }
        Szene& s = f.szene();
        // Wings, swept for the jet; tail plane and fin in the company colour.
        s.flaeche({f.welt(0.08, 0, z + 0.05), f.welt(0.08 - pfeil, spann / 2, z + 0.05), f.welt(-0.04 - pfeil, spann / 2, z + 0.05),
                   f.welt(-0.08, 0, z + 0.05)},
                  Material{iso::metall, 0.8});
        s.flaeche({f.welt(0.08, 0, z + 0.05), f.welt(0.08 - pfeil, -spann / 2, z + 0.05), f.welt(-0.04 - pfeil, -spann / 2, z + 0.05),
                   f.welt(-0.08, 0, z + 0.05)},
                  Material{iso::metall, 0.8});
        s.flaeche({f.welt(-l / 2 + 0.1, 0, z + 0.08), f.welt(-l / 2, 0.16, z + 0.08), f.welt(-l / 2, -0.16, z + 0.08)}, Material{iso::metall, 0.75});
        s.flaeche({f.welt(-l / 2 + 0.12, 0, z + 0.1), f.welt(-l / 2, 0, z + 0.1), f.welt(-l / 2, 0, z + 0.3)}, lack);
        if (f.gross()) return;
        // Engines: props on the small aircraft, pods on the others.
        const int motoren = modell == 22 ? 1 : 2;
        for (int i = 1; i <= motoren; ++i)
            for (double seite : {-1.0, 1.0}) {
                const double v = seite * spann * 0.18 * i;
                f.kasten(0.0 - pfeil * 0.4 * i, v - 0.025, z + 0.01, 0.12 - pfeil * 0.4 * i, v + 0.025, z + 0.06, Material{iso::metall, 0.45});
            }
    };
}

}  // namespace fahrzeug_modell
