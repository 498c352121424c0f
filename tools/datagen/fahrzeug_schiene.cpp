// The rail vehicles: locomotives and railcars, and the wagons of every family.
#include <cmath>

#include "fahrzeug_modell.h"

namespace fahrzeug_modell {

using iso::Material;
using iso::Musterwert;
namespace pi = gfx::palette_index;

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

}  // namespace fahrzeug_modell
