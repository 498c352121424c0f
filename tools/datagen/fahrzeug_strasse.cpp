// The road vehicles: the trucks of the shop and the city cars.
#include <array>
#include <cmath>

#include "fahrzeug_modell.h"

namespace fahrzeug_modell {

using iso::Material;
using iso::Musterwert;

namespace {

// A glass pane's sheen: a light streak across it.
const iso::Muster glanz = [](double u, double v) {
    const double d = std::fmod(u + v * 0.8 + 400, 14);
    return d < 2.5 ? Musterwert{0.35} : d < 4 ? Musterwert{0.15} : Musterwert{};
};
// Slats of a grille, a pixel each.
const iso::Muster lamellen = [](double, double v) { return std::fmod(v, 2.5) < 1.2 ? Musterwert{0.25} : Musterwert{}; };

struct Lkw {
    int modell, aufbau;
    double l, b, kab, front;  // length, half width, where the cab begins, its front face
    std::array<double, 3> achsen;
};

// What the large picture adds to a truck: the cab's windows, door and mirrors, the front's lamps, grille
// and bumper, mudguards, the fuel tank and exhaust, the body's rails and the load's details.
void lkw_details(const Fahrzeug& f, const Lkw& t) {
    const double b = t.b, oben = t.modell == 9 ? 0.26 : 0.28;
    // Cab: side window, door seams and handle, mirrors on their arms.
    const double fenster_vorn = t.modell == 9 ? t.front - 0.05 : t.front - 0.012;
    f.seiten(t.kab + 0.016, fenster_vorn, 0.175, oben - 0.025, b, scheibe, glanz);
    for (double u : {t.kab + 0.01, fenster_vorn + 0.004}) f.seiten(u, u + 0.003, 0.1, oben - 0.012, b, Material{iso::firma, 0.3});
    f.seiten(t.kab + 0.018, t.kab + 0.034, 0.155, 0.162, b, chrom);
    const double spiegel = t.modell == 9 ? t.front - 0.04 : t.front;
    for (double v : {b, -b}) {
        const double s = v > 0 ? 1 : -1;
        f.kasten(spiegel - 0.012, v, 0.225, spiegel - 0.007, v + s * 0.016, 0.23, chassis);
        f.kasten(spiegel - 0.013, v + s * 0.014, 0.19, spiegel - 0.005, v + s * 0.02, 0.235, Material{iso::grau, 0.45});
    }
    // Front: lamps, amber indicators, a grille, the bumper; sheen on the windscreen.
    const double lampe_z = t.modell == 3 ? 0.14 : 0.118;
    for (double v : {b - 0.022, -b + 0.022}) {
        f.lampe(t.l / 2, v, lampe_z, 0.012, licht_weiss);
        f.lampe(t.l / 2, v + (v > 0 ? 0.014 : -0.014), lampe_z + 0.018, 0.005, licht_gelb);
    }
    f.stirn(t.l / 2, -0.045, 0.045, lampe_z - 0.018, lampe_z + 0.02, t.modell == 3 ? chrom : chassis, lamellen);
    f.kasten(t.l / 2 - 0.004, -b - 0.004, 0.055, t.l / 2 + 0.014, b + 0.004, 0.088, t.modell == 3 ? chrom : Material{iso::grau, 0.3});
    if (t.modell != 9) {
        f.stirn(t.front + 0.003, -b + 0.012, b - 0.012, 0.19, 0.258, scheibe, glanz);
        f.kasten(t.front - 0.012, -b + 0.004, oben - 0.012, t.front + 0.014, b - 0.004, oben - 0.004, lack);
        for (double v : {-0.04, 0.0, 0.04}) f.kasten(t.front - 0.02, v - 0.006, oben, t.front - 0.008, v + 0.006, oben + 0.008, licht_gelb);
    }
    // Mudguards over the wheels, the fuel tank between the axles on both sides, the exhaust behind the cab.
    for (double u : t.achsen)
        for (double v : {b, -b}) f.kasten(u - 0.042, v - 0.02, 0.082, u + 0.042, v + (v > 0 ? 0.014 : -0.014), 0.09, chassis);
    const double tank_vorn = t.achsen[0] - 0.05, tank_hinten = t.achsen[1] + 0.05;
    if (tank_vorn - tank_hinten > 0.05 && t.modell != 9)  // the hybrid's skirts hide its tanks
        for (double v : {b - 0.01, -b + 0.01}) f.rolle(tank_hinten, v, 0.03, tank_vorn - tank_hinten, 0.022, chrom);
    f.kasten(t.kab - 0.016, b - 0.02, 0.09, t.kab - 0.004, b - 0.008, oben + 0.05, chrom);
    // The body: rails top and bottom on the box, stakes along the timber bed, straps over the sheets.
    const double hinten = -t.l / 2, vorn = t.kab - 0.02;
    switch (t.aufbau) {
    case 0: {
        const double dach = t.modell == 6 ? 0.34 : 0.3;
        f.seiten(hinten, vorn, dach - 0.012, dach, b + 0.005, Material{iso::metall, 0.7});
        f.seiten(hinten, vorn, 0.09, 0.102, b + 0.005, Material{iso::metall, 0.45});
        if (t.modell == 6) {
            // The TurboCooler's refrigeration unit on the box's front.
            f.kasten(vorn - 0.002, -0.055, dach - 0.12, vorn + 0.016, 0.055, dach - 0.015, Material{iso::grau, 0.62});
            f.stirn(vorn + 0.016, -0.045, 0.045, dach - 0.11, dach - 0.025, Material{iso::grau, 0.35}, lamellen);
        }
        break;
    }
    case 1:
        for (double u = hinten + 0.02; u < vorn - 0.01; u += 0.09)
            for (double v : {b - 0.004, -b + 0.004}) f.kasten(u, v - 0.004, 0.11, u + 0.008, v + 0.004, 0.245, chassis);
        break;
    case 2:
        for (double u : {hinten + 0.06, vorn - 0.08}) f.kasten(u, -b + 0.012, 0.11, u + 0.01, b - 0.012, 0.188, Material{iso::ziegel, 0.55});
        break;
    default:
        break;
    }
}

}  // namespace

// Truck model 0 / 3 / 6 / 9, with body 0 box, 1 timber, 2 sheet metal, or empty (-1).
Modell lastwagen(int modell, int aufbau) {
    return [modell, aufbau](const Fahrzeug& f) {
        const double l = modell == 6 ? 0.56 : modell == 3 ? 0.44 : 0.5;
        const double b = 0.085;
        f.kasten(-l / 2, -b, 0.05, l / 2, b, 0.09, chassis);
        const std::array<double, 3> achsen{l / 2 - 0.07, -l / 2 + 0.08, modell == 3 || modell == 9 ? -l / 2 + 0.08 : -l / 2 + 0.16};
        for (double u : achsen) {
            f.rad(u, b, 0.03);
            f.rad(u, -b, 0.03);
        }
        // Cab: square cab-over for 0 and 6, a bonnet for 3, a rounded nose for the hybrid.
        const double kab = l / 2 - (modell == 3 ? 0.17 : 0.13);
        if (modell == 3) f.kasten(l / 2 - 0.07, -b, 0.09, l / 2, b, 0.17, lack);
        if (modell == 9) {
            f.kasten(kab, -b, 0.09, l / 2 - 0.04, b, 0.26, lack_hell);
            if (f.gross()) {
                // Drawn large, the nose is glass above and painted below, with a fairing to the box.
                f.schraege(l / 2 - 0.04, l / 2 - 0.015, -b, b, 0.16, 0.26, scheibe);
                f.kasten(l / 2 - 0.04, -b, 0.09, l / 2, b, 0.16, lack_hell);
                f.schraege(kab, kab + 0.08, -b + 0.004, b - 0.004, 0.26, 0.3, lack_hell);
                f.seiten(achsen[1] + 0.045, achsen[0] - 0.045, 0.045, 0.09, b + 0.004, lack);
            } else {
                f.schraege(l / 2 - 0.04, l / 2, -b, b, 0.09, 0.26, scheibe);
            }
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
        if (f.gross()) lkw_details(f, {modell, aufbau, l, b, kab, modell == 3 ? l / 2 - 0.07 : l / 2, achsen});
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
