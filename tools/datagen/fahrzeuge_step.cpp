// Vehicle sheets in the four company colours: lk (trucks), lo (locomotives), wa (wagons), expand/sh (ships),
// expand/fl (aircraft), and sf (city cars, one sheet). Frame rectangles come from the built-in table
// Vorgabedaten::fahrzeugbilder: eight columns, the headings up, up-right, right, down-right, down, down-left,
// left, up-left; model row n of a column lies at y = n x that column's frame height.
//
// Each vehicle is a small 3-D model turned to the heading (a diagonal of the screen is travel along a map
// axis) and scaled once per row so that its largest heading fills its frame; every heading of a row then
// shows the same vehicle at the same size.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/grafiksatz.h"
#include "iso.h"
#include "karte.h"
#include "state/vorgabedaten.h"

namespace {

namespace pi = gfx::palette_index;
using iso::Material;
using iso::Musterwert;
using iso::Szene;
using iso::Vec;

constexpr int spalten = 8;
// Map direction of each screen heading (rotation-0 terms).
constexpr double wurzel = 0.70710678;
constexpr std::array<std::array<double, 2>, spalten> richtung{
    {{-wurzel, -wurzel}, {0, -1}, {wurzel, -wurzel}, {1, 0}, {wurzel, wurzel}, {0, 1}, {-wurzel, wurzel}, {-1, 0}}};

// Draws in the vehicle's own frame: u forward, v to the left, z up; scaled and turned to the heading.
class Fahrzeug {
public:
    Fahrzeug(Szene& s, int spalte, double massstab) : s_(s), k_(massstab) {
        f_ = richtung[static_cast<size_t>(spalte)];
    }
    Vec welt(double u, double v, double z) const {
        return {k_ * (u * f_[0] - v * f_[1]), k_ * (u * f_[1] + v * f_[0]), k_ * z * 32};
    }
    // A box from (u0, v0, z0) to (u1, v1, z1); heights in field sides too, so the model scales as one.
    void kasten(double u0, double v0, double z0, double u1, double v1, double z1, const Material& m,
                const iso::Muster& seite = {}) const {
        const Vec a = welt(u0, v0, z0), b = welt(u1, v0, z0), c = welt(u1, v1, z0), d = welt(u0, v1, z0);
        const Vec h = welt(0, 0, z1) - welt(0, 0, z0);
        s_.flaeche({a + h, b + h, c + h, d + h}, Material{m.rampe, m.ton + 0.05});
        s_.flaeche({a, b, b + h, a + h}, m, seite);
        s_.flaeche({b, c, c + h, b + h}, m);
        s_.flaeche({c, d, d + h, c + h}, m, seite);
        s_.flaeche({d, a, a + h, d + h}, m);
    }
    // A sloped front (windscreen) from the top of (u0..u1) falling forward.
    void schraege(double u0, double u1, double v0, double v1, double z0, double z1, const Material& m) const {
        s_.flaeche({welt(u0, v0, z1), welt(u1, v0, z0), welt(u1, v1, z0), welt(u0, v1, z1)}, m);
        s_.flaeche({welt(u0, v0, z0), welt(u1, v0, z0), welt(u0, v0, z1)}, m);
        s_.flaeche({welt(u0, v1, z0), welt(u1, v1, z0), welt(u0, v1, z1)}, m);
    }
    void rad(double u, double v, double r) const { kasten(u - r, v - 0.012, 0, u + r, v + 0.012, 2 * r, Material{iso::grau, 0.1}); }
    void rolle(double u, double v, double z, double laenge, double r, const Material& m) const {
        // A log or coil lying along the vehicle.
        constexpr int seiten = 8;
        for (int i = 0; i < seiten; ++i) {
            const double w0 = 2 * 3.14159 * i / seiten, w1 = 2 * 3.14159 * (i + 1) / seiten;
            s_.flaeche({welt(u, v + r * std::cos(w0), z + r + r * std::sin(w0)), welt(u + laenge, v + r * std::cos(w0), z + r + r * std::sin(w0)),
                        welt(u + laenge, v + r * std::cos(w1), z + r + r * std::sin(w1)), welt(u, v + r * std::cos(w1), z + r + r * std::sin(w1))},
                       m);
        }
    }
    Szene& szene() const { return s_; }

private:
    Szene& s_;
    double k_;
    std::array<double, 2> f_{};
};

using Modell = std::function<void(const Fahrzeug&)>;

const Material lack{iso::firma, 0.55};
const Material lack_hell{iso::firma, 0.75};
const Material scheibe{iso::glas, 0.3};
const Material chassis{iso::grau, 0.2};
const Material stamm_{iso::holz, 0.45};
const Material blech{iso::metall, 0.7};

// Three rows of logs, 3, 2 and 1, lying along a load bed from u = hinten to vorn on a floor at height z.
void stammstapel(const Fahrzeug& f, double hinten, double vorn, double z) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3 - i; ++j)
            f.rolle(hinten + 0.01, -0.055 + 0.055 * j + 0.027 * i, z + 0.05 * i, vorn - hinten - 0.02, 0.026, stamm_);
}

// ------------------------------------------------------------------ trucks and cars

// Truck model 0 / 3 / 6 / 9, with body 0 box, 1 timber, 2 sheet metal, or empty (-1).
Modell lastwagen(int modell, int aufbau) {
    return [modell, aufbau](const Fahrzeug& f) {
        const double l = modell == 6 ? 0.56 : modell == 3 ? 0.44 : 0.5;
        const double b = 0.085;
        f.kasten(-l / 2, -b, 0.05, l / 2, b, 0.09, chassis);
        for (double u : {l / 2 - 0.07, -l / 2 + 0.08, modell == 3 || modell == 9 ? -l / 2 + 0.08 : -l / 2 + 0.16}) {
            f.rad(u, b, 0.03);
            f.rad(u, -b, 0.03);
        }
        // Cab: square cab-over for 0 and 6, a bonnet for 3, a rounded nose for the hybrid.
        const double kab = l / 2 - (modell == 3 ? 0.17 : 0.13);
        if (modell == 3) f.kasten(l / 2 - 0.07, -b, 0.09, l / 2, b, 0.17, lack);
        if (modell == 9) {
            f.kasten(kab, -b, 0.09, l / 2 - 0.04, b, 0.26, lack_hell);
            f.schraege(l / 2 - 0.04, l / 2, -b, b, 0.09, 0.26, scheibe);
        } else {
            f.kasten(kab, -b, 0.09, modell == 3 ? l / 2 - 0.07 : l / 2, b, 0.28, lack_hell);
            f.kasten(modell == 3 ? l / 2 - 0.075 : l / 2 - 0.005, -b + 0.01, 0.19, modell == 3 ? l / 2 - 0.07 : l / 2 + 0.003,
                     b - 0.01, 0.26, scheibe);
        }
        const double h0 = 0.09, hinten = -l / 2, vorn = kab - 0.02;
        switch (aufbau) {
        case 0:
            f.kasten(hinten, -b - 0.005, h0, vorn, b + 0.005, modell == 6 ? 0.34 : 0.3, lack, [](double u, double) {
                return std::fmod(u, 4) < 1 ? Musterwert{-0.1, -1} : Musterwert{};
            });
            break;
        case 1:
            f.kasten(hinten, -b, h0, vorn, b, 0.11, Material{iso::holz, 0.4});
            stammstapel(f, hinten, vorn, 0.11);
            break;
        case 2:
            f.kasten(hinten, -b, h0, vorn, b, 0.11, Material{iso::grau, 0.3});
            for (int i = 0; i < 3; ++i) f.kasten(hinten + 0.02, -b + 0.015, 0.11 + 0.025 * i, vorn - 0.02, b - 0.015, 0.13 + 0.025 * i, blech);
            break;
        default:
            f.kasten(hinten, -b, h0, vorn, b, 0.12, lack);
            break;
        }
    };
}

Modell stadtauto(int art) {
    constexpr iso::Rampe farben[] = {{158, 8}, {102, 8}, {166, 8}, {110, 8}, {150, 8}};
    return [art, farben](const Fahrzeug& f) {
        const Material m{farben[art], 0.6};
        const double l = art == 2 ? 0.34 : art == 4 ? 0.3 : 0.28, b = 0.07;
        f.kasten(-l / 2, -b, 0.03, l / 2, b, 0.1, m);
        f.rad(l / 2 - 0.05, b, 0.025);
        f.rad(l / 2 - 0.05, -b, 0.025);
        f.rad(-l / 2 + 0.05, b, 0.025);
        f.rad(-l / 2 + 0.05, -b, 0.025);
        const double dach = art == 2 ? 0.24 : art == 4 ? 0.15 : 0.18;
        const double von = art == 2 ? -l / 2 : -l / 4, bis = art == 2 ? l / 2 - 0.04 : l / 5;
        f.kasten(von, -b + 0.01, 0.1, bis, b - 0.01, dach, Material{iso::glas, 0.35});
        f.kasten(von + 0.01, -b + 0.012, dach - 0.02, bis - 0.01, b - 0.012, dach, m);
    };
}

// ------------------------------------------------------------------ rail

Modell lok(int modell) {
    return [modell](const Fahrzeug& f) {
        const bool mono = modell >= 15 && modell <= 17, supra = modell == 18;
        const double l = modell == 10 ? 0.42 : modell <= 13 ? 0.58 : modell == 15 ? 0.5 : 0.66;
        const double b = 0.09;
        if (mono || supra) {
            // Sleek bodies riding on the beam or guideway, a long tapered nose. The three monorail cars
            // differ in shape: a short one, one of two sections, one with a roof fairing.
            const Material huelle = supra ? Material{iso::papier, 0.85} : lack_hell;
            f.kasten(-l / 2, -b, 0.06, l / 2 - 0.12, b, 0.3, huelle);
            f.schraege(l / 2 - 0.12, l / 2, -b, b, 0.06, 0.3, supra ? lack : scheibe);
            f.kasten(-l / 2, -b - 0.003, 0.2, l / 2 - 0.14, b + 0.003, 0.24, supra ? lack : scheibe);
            if (modell == 16) f.kasten(-0.02, -b - 0.004, 0.06, 0.02, b + 0.004, 0.3, chassis);
            if (modell == 17) f.kasten(-l / 2 + 0.04, -0.05, 0.3, l / 2 - 0.16, 0.05, 0.35, lack);
            // The running gear grips the beam: a dark skirt below the body, for supra the guideway pads.
            f.kasten(-l / 2, -0.04, 0.0, l / 2 - 0.1, 0.04, 0.06, chassis);
            if (mono) f.kasten(-l / 2 + 0.03, -0.06, 0.02, l / 2 - 0.14, 0.06, 0.06, Material{iso::grau, 0.25});
            return;
        }
        f.kasten(-l / 2, -b, 0.04, l / 2, b, 0.09, chassis);
        for (double u = -l / 2 + 0.06; u < l / 2; u += 0.1) {
            f.rad(u, b, 0.028);
            f.rad(u, -b, 0.028);
        }
        if (modell == 11) {
            // The crocodile: a central cab with long low bonnets.
            f.kasten(-0.12, -b, 0.09, 0.12, b, 0.32, lack);
            f.kasten(-l / 2, -b + 0.02, 0.09, -0.12, b - 0.02, 0.2, lack_hell);
            f.kasten(0.12, -b + 0.02, 0.09, l / 2, b - 0.02, 0.2, lack_hell);
            f.kasten(0.115, -b + 0.01, 0.22, 0.122, b - 0.01, 0.29, scheibe);
            return;
        }
        if (modell == 10) {
            // Shunter: a cab at one end, a bonnet in front.
            f.kasten(-l / 2, -b, 0.09, -0.05, b, 0.32, lack);
            f.kasten(-0.05, -b + 0.025, 0.09, l / 2, b - 0.025, 0.22, lack_hell);
            f.kasten(-0.055, -b + 0.01, 0.22, -0.045, b - 0.01, 0.29, scheibe);
            return;
        }
        // Main-line locomotives: a full-length body with cabs at both ends, a stripe, a raked nose for 14.
        f.kasten(-l / 2 + 0.02, -b, 0.09, l / 2 - 0.06, b, 0.33, lack, [](double, double v) {
            return std::abs(v - 5) < 1 ? Musterwert{0, pi::white} : Musterwert{};
        });
        f.schraege(l / 2 - 0.06, l / 2, -b, b, 0.09, 0.33, modell == 14 ? scheibe : lack_hell);
        f.kasten(-l / 2 + 0.02, -b + 0.005, 0.24, -l / 2 + 0.025, b - 0.005, 0.3, scheibe);
        if (modell >= 13) f.kasten(-0.12, -0.03, 0.33, 0.12, 0.03, 0.36, Material{iso::grau, 0.3});
    };
}

// Wagon for body 0 box, 1 timber, 2 sheet metal, loaded or empty; rail or the modern families.
Modell wagen(int aufbau, bool beladen, bool modern) {
    return [aufbau, beladen, modern](const Fahrzeug& f) {
        const double l = 0.44, b = 0.085;
        if (modern) {
            // A low well car on the beam's running gear, open on top so that the load shows from above
            // at every zoom: two containers, a stack of logs between stakes, or two coils of sheet.
            f.kasten(-l / 2, -0.04, 0.0, l / 2, 0.04, 0.06, chassis);
            f.kasten(-l / 2, -b, 0.06, l / 2, b, 0.14, Material{iso::papier, 0.8}, [](double, double v) {
                return std::abs(v - 3) < 1 ? Musterwert{0, iso::ton(iso::firma, 0.5)} : Musterwert{};
            });
            switch (aufbau) {
            case 0:
                if (beladen)
                    for (double u : {-l / 2 + 0.01, 0.01})
                        f.kasten(u, -b + 0.01, 0.14, u + l / 2 - 0.02, b - 0.01, 0.32, lack, [](double u2, double) {
                            return std::fmod(u2, 3) < 1 ? Musterwert{-0.12, -1} : Musterwert{};
                        });
                break;
            case 1:
                for (double u : {-l / 2 + 0.01, -0.005, l / 2 - 0.02})
                    for (double v : {-b, b - 0.012}) f.kasten(u, v, 0.14, u + 0.012, v + 0.012, 0.3, chassis);
                if (beladen) stammstapel(f, -l / 2 + 0.01, l / 2 - 0.01, 0.14);
                break;
            default:
                if (beladen)
                    for (double u : {-0.12, 0.12}) f.rolle(u - 0.08, 0, 0.14, 0.16, 0.075, Material{iso::metall, 0.35});
                break;
            }
            return;
        }
        f.kasten(-l / 2, -b, 0.05, l / 2, b, 0.09, chassis);
        for (double u : {-l / 2 + 0.06, -l / 2 + 0.12, l / 2 - 0.12, l / 2 - 0.06}) {
            f.rad(u, b, 0.026);
            f.rad(u, -b, 0.026);
        }
        switch (aufbau) {
        case 0:
            f.kasten(-l / 2, -b, 0.09, l / 2, b, 0.3, beladen ? lack : Material{iso::firma, 0.35}, [beladen](double u, double v) {
                if (!beladen && std::abs(u - 7) < 3 && v < 12) return Musterwert{0, pi::opaque_black + 1};
                return std::fmod(u, 4) < 1 ? Musterwert{-0.1, -1} : Musterwert{};
            });
            break;
        case 1:
            f.kasten(-l / 2, -b, 0.09, l / 2, b, 0.11, Material{iso::holz, 0.4});
            for (double u : {-l / 2 + 0.01, l / 2 - 0.02}) {
                f.kasten(u, -b, 0.11, u + 0.01, -b + 0.01, 0.24, Material{iso::holz, 0.4});
                f.kasten(u, b - 0.01, 0.11, u + 0.01, b, 0.24, Material{iso::holz, 0.4});
            }
            if (beladen) stammstapel(f, -l / 2 + 0.01, l / 2 - 0.01, 0.11);
            break;
        default:
            f.kasten(-l / 2, -b, 0.09, l / 2, b, 0.16, Material{iso::grau, 0.35});
            if (beladen)
                for (double u : {-0.12, 0.12}) f.rolle(u - 0.07, 0, 0.1, 0.14, 0.06, blech);
            break;
        }
    };
}

// ------------------------------------------------------------------ ships and aircraft

Modell schiff(int modell) {
    return [modell](const Fahrzeug& f) {
        if (modell == 21) {
            // Hovercraft: a skirt, a cabin and two fans at the back.
            f.kasten(-0.4, -0.2, 0.0, 0.4, 0.2, 0.08, Material{iso::grau, 0.15});
            f.kasten(-0.36, -0.17, 0.08, 0.38, 0.17, 0.16, lack_hell);
            f.kasten(-0.05, -0.12, 0.16, 0.25, 0.12, 0.3, Material{iso::papier, 0.85});
            f.kasten(0.2, -0.11, 0.22, 0.26, 0.11, 0.28, scheibe);
            for (double v : {-0.09, 0.09}) f.kasten(-0.36, v - 0.06, 0.16, -0.3, v + 0.06, 0.42, lack);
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
        int n = 0;
        for (double u = -l / 2 + 0.22; u < l / 2 - 0.22; u += 0.13)
            for (double v : {-0.07, 0.07}) {
                const iso::Rampe r = farben[(n++) % 5];
                f.kasten(u, v - 0.065, 0.12, u + 0.12, v + 0.065, 0.2 + 0.06 * (n % 2), Material{r, 0.55});
            }
        f.kasten(-l / 2 + 0.02, -b + 0.02, 0.12, -l / 2 + 0.17, b - 0.02, 0.42, Material{iso::papier, 0.85}, [](double, double v) {
            return std::fmod(v, 6) > 3 && std::fmod(v, 6) < 5 ? Musterwert{0, iso::ton(iso::glas, 0.3)} : Musterwert{};
        });
        f.kasten(-l / 2 + 0.05, -0.03, 0.42, -l / 2 + 0.1, 0.03, 0.55, lack);
    };
}

Modell flugzeug(int modell) {
    return [modell](const Fahrzeug& f) {
        const double l = modell == 24 ? 0.95 : modell == 23 ? 0.85 : 0.7;
        const double spann = modell == 24 ? 0.95 : modell == 23 ? 0.9 : 0.8;
        const Material rumpf{iso::papier, 0.9};
        const double z = 0.06;
        f.kasten(-l / 2, -0.05, z, l / 2 - 0.08, 0.05, z + 0.1, rumpf, [](double, double v) {
            return std::abs(v - 5) < 1 ? Musterwert{0, iso::ton(iso::firma, 0.5)} : Musterwert{};
        });
        f.schraege(l / 2 - 0.08, l / 2, -0.05, 0.05, z, z + 0.1, Material{iso::papier, 0.8});
        Szene& s = f.szene();
        // Wings, swept for the jet; tail plane and fin in the company colour.
        const double pfeil = modell == 24 ? 0.14 : 0.03;
        s.flaeche({f.welt(0.08, 0, z + 0.05), f.welt(0.08 - pfeil, spann / 2, z + 0.05), f.welt(-0.04 - pfeil, spann / 2, z + 0.05),
                   f.welt(-0.08, 0, z + 0.05)},
                  Material{iso::metall, 0.8});
        s.flaeche({f.welt(0.08, 0, z + 0.05), f.welt(0.08 - pfeil, -spann / 2, z + 0.05), f.welt(-0.04 - pfeil, -spann / 2, z + 0.05),
                   f.welt(-0.08, 0, z + 0.05)},
                  Material{iso::metall, 0.8});
        s.flaeche({f.welt(-l / 2 + 0.1, 0, z + 0.08), f.welt(-l / 2, 0.16, z + 0.08), f.welt(-l / 2, -0.16, z + 0.08)}, Material{iso::metall, 0.75});
        s.flaeche({f.welt(-l / 2 + 0.12, 0, z + 0.1), f.welt(-l / 2, 0, z + 0.1), f.welt(-l / 2, 0, z + 0.3)}, lack);
        // Engines: props on the small aircraft, pods on the others.
        const int motoren = modell == 22 ? 1 : 2;
        for (int i = 1; i <= motoren; ++i)
            for (double seite : {-1.0, 1.0}) {
                const double v = seite * spann * 0.18 * i;
                f.kasten(0.0 - pfeil * 0.4 * i, v - 0.025, z + 0.01, 0.12 - pfeil * 0.4 * i, v + 0.025, z + 0.06, Material{iso::metall, 0.45});
            }
    };
}

// ------------------------------------------------------------------ sheets

struct Blattart {
    int gruppe;  // frame group of the built-in table: 0 trucks and cars, 1 locos, 2 ships, 3 aircraft, 4 wagons
    int zeilen;
};

// One heading of a model at a scale, drawn on a scratch picture and cut to its drawn pixels.
platform::Surface probebild(const Modell& modell, int spalte, double massstab, bool umriss) {
    constexpr int seite = 400;
    platform::Surface probe = iso::blatt(seite, seite);
    {
        Szene s(probe);
        iso::Blick b;
        b.ox = seite / 2;
        b.oy = seite / 2;
        s.blick_setzen(b);
        modell(Fahrzeug(s, spalte, massstab));
        if (umriss) s.umriss(0.25);
    }
    int x0 = seite, x1 = -1, y0 = seite, y1 = -1;
    for (int y = 0; y < seite; ++y)
        for (int x = 0; x < seite; ++x)
            if (probe.at(x, y) != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    platform::Surface ausschnitt(std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1));
    if (!ausschnitt.empty()) ausschnitt.copy(probe, platform::Rect::from_size(x0, y0, ausschnitt.width(), ausschnitt.height()), {0, 0});
    return ausschnitt;
}

// Renders one model in every heading into a sheet row, scaled so its largest heading fills its frame, each
// heading centred in its frame.
void zeile_zeichnen(platform::Surface& blatt, const Vorgabedaten& v, int gruppe, int zeile, const Modell& modell) {
    double massstab = 10;
    for (int c = 0; c < spalten; ++c) {
        const Fahrzeugbild r = karte::fahrzeugrahmen(v, gruppe, c);
        const platform::Surface probe = probebild(modell, c, 1.0, false);
        if (probe.empty()) continue;
        massstab = std::min({massstab, (r.breite - 1.0) / probe.width(), (r.hoehe - 1.0) / probe.height()});
    }
    for (int c = 0; c < spalten; ++c) {
        const Fahrzeugbild r = karte::fahrzeugrahmen(v, gruppe, c);
        const platform::Surface probe = probebild(modell, c, massstab, true);
        const int top = zeile * r.hoehe;
        const int zx = r.x + (r.breite - probe.width()) / 2, zy = top + (r.hoehe - probe.height()) / 2;
        for (int y = 0; y < probe.height(); ++y)
            for (int x = 0; x < probe.width(); ++x) {
                const uint8_t f = probe.at(x, y);
                if (f != 0 && zx + x >= r.x && zx + x < r.x + r.breite && zy + y >= top && zy + y < top + r.hoehe)
                    blatt.row(zy + y)[zx + x] = f;
            }
    }
}

int blatthoehe(const Vorgabedaten& v, int gruppe, int zeilen) {
    int h = 0;
    for (int c = 0; c < spalten; ++c) h = std::max(h, zeilen * karte::fahrzeugrahmen(v, gruppe, c).hoehe);
    return h;
}
int blattbreite(const Vorgabedaten& v, int gruppe) {
    int w = 0;
    for (int c = 0; c < spalten; ++c) w = std::max<int>(w, karte::fahrzeugrahmen(v, gruppe, c).x + karte::fahrzeugrahmen(v, gruppe, c).breite);
    return w;
}

platform::Surface blatt_fuer(const Vorgabedaten& v, int gruppe, int zeilen, const std::function<Modell(int)>& modell_der_zeile) {
    platform::Surface blatt = iso::blatt(blattbreite(v, gruppe), blatthoehe(v, gruppe, zeilen));
    for (int z = 0; z < zeilen; ++z) zeile_zeichnen(blatt, v, gruppe, z, modell_der_zeile(z));
    return blatt;
}

// Truck rows: loaded model + body, empty model + 11; rows no model uses show the nearest one's empty truck.
Modell lkw_zeile(int z) {
    if (z < 9) return lastwagen(z / 3 * 3, z % 3);
    if (z == 9) return lastwagen(9, 0);
    if (z == 19) return lastwagen(9, -1);
    const int modell = std::min(6, (z - 11) / 3 * 3);
    return lastwagen(z == 10 ? 0 : modell, -1);
}

Modell wagen_zeile(int z) { return wagen(z % 3, (z / 3) % 2 == 0, z >= 6); }

}  // namespace

namespace karte {

Fahrzeugbild fahrzeugrahmen(const Vorgabedaten& v, int gruppe, int spalte) {
    // The group's twelve entries share eight cells; sorted by x they are the headings in order.
    std::array<int, 12> xs{};
    for (int i = 0; i < 12; ++i) xs[static_cast<size_t>(i)] = v.fahrzeugbilder[static_cast<size_t>(12 * gruppe + i)].x;
    std::sort(xs.begin(), xs.end());
    const auto ende = std::unique(xs.begin(), xs.end());
    const int x = *(xs.begin() + std::min<long>(spalte, ende - xs.begin() - 1));
    for (int i = 0; i < 12; ++i) {
        const Fahrzeugbild& b = v.fahrzeugbilder[static_cast<size_t>(12 * gruppe + i)];
        if (b.x == x) return b;
    }
    return {};
}

platform::Surface seitenansicht(int modell, int aufbau, int f, int breite, int hoehe) {
    // The heading across the screen, the vehicle's flank towards the viewer; an aircraft turned a little
    // further, so that its wings spread out instead of standing up.
    const int rechts = modell >= 22 ? 3 : 2;
    const Modell m = modell < 10 ? lastwagen(modell, aufbau) : modell < 19 ? lok(modell)
                   : modell < 22 ? schiff(modell) : flugzeug(modell);
    const platform::Surface probe = probebild(m, rechts, 1.0, false);
    const double massstab = std::min((breite - 2.0) / probe.width(), (hoehe - 2.0) / probe.height());
    platform::Surface bild = probebild(m, rechts, massstab, true);
    iso::firmenfarbe(bild, f);
    return bild;
}

void fahrzeuge_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    struct Art {
        const char* ordner;
        const char* praefix;
        int gruppe, zeilen;
        std::function<Modell(int)> zeile;
    };
    static const std::array<Art, 5> arten{{
        {"", "lk", 0, 20, lkw_zeile},
        {"", "lo", 1, 9, [](int z) { return lok(10 + z); }},
        {"expand/", "sh", 2, 3, [](int z) { return schiff(19 + z); }},
        {"expand/", "fl", 3, 3, [](int z) { return flugzeug(22 + z); }},
        {"", "wa", 4, 12, wagen_zeile},
    }};
    for (const Art& art : arten)
        auftraege.push_back([&out, &art] {
            const Vorgabedaten v;
            const platform::Surface blatt = blatt_fuer(v, art.gruppe, art.zeilen, art.zeile);
            for (int f = 0; f < 4; ++f) {
                platform::Surface bunt = blatt;
                iso::firmenfarbe(bunt, f);
                out.write(std::string(art.ordner) + art.praefix + std::to_string(f) + ".zbf", gfx::encode_dib(bunt));
            }
        });
    auftraege.push_back([&out] {
        const Vorgabedaten v;
        out.write(std::string(grafiksatz::stadtauto_datei), gfx::encode_dib(blatt_fuer(v, 0, 5, stadtauto)));
    });
}

}  // namespace karte
