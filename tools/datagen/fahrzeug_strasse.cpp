// The road vehicles: the trucks of the shop and the city cars.
#include <cmath>

#include "fahrzeug_modell.h"

namespace fahrzeug_modell {

using iso::Material;
using iso::Musterwert;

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

}  // namespace fahrzeug_modell
