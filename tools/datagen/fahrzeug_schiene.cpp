// The rail vehicles: locomotives and railcars, and the wagons of every family.
#include <cmath>
#include <vector>

#include "fahrzeug_modell.h"

namespace fahrzeug_modell {

using iso::Material;
using iso::Musterwert;
namespace pi = gfx::palette_index;

namespace {

const iso::Muster glanz = [](double u, double v) {
    const double d = std::fmod(u + v * 0.8 + 400, 14);
    return d < 2.5 ? Musterwert{0.35} : d < 4 ? Musterwert{0.15} : Musterwert{};
};
const iso::Muster lamellen = [](double, double v) { return std::fmod(v, 2.5) < 1.2 ? Musterwert{-0.2} : Musterwert{}; };

// A pane on a raked front: the slope from height z1 at u0 down to z0 at u1, the pane between heights a and b.
void schraegfenster(const Fahrzeug& f, double u0, double u1, double z0, double z1, double a, double b, double v0, double v1,
                    const Material& m, const iso::Muster& muster = glanz) {
    auto u = [&](double z) { return u1 - (z - z0) / (z1 - z0) * (u1 - u0) + 0.003; };
    f.szene().flaeche({f.welt(u(a), v0, a), f.welt(u(a), v1, a), f.welt(u(b), v1, b), f.welt(u(b), v0, b)}, m, muster);
}

// Buffers and lamps at both ends of a locomotive of length l, the lamps at height z.
void puffer_und_lampen(const Fahrzeug& f, double l, double z) {
    for (double s : {1.0, -1.0})
        for (double v : {0.055, -0.055}) {
            f.kasten(s * l / 2, v - 0.01, 0.052, s * (l / 2 + 0.022), v + 0.01, 0.076, chassis);
            f.lampe(s * (l / 2 + 0.022), v, 0.064, 0.013, Material{iso::metall, 0.7});
            f.lampe(s * l / 2, v, z, 0.011, licht_weiss);
        }
}

// What the large picture adds to a rail locomotive: windows, doors, louvres, handrails, side rods on the
// coupled wheels or frames round the bogies, buffers and lamps.
void lok_details(const Fahrzeug& f, int modell, double l, double b) {
    std::vector<double> achsen;
    for (double u = -l / 2 + 0.06; u < l / 2; u += 0.1) achsen.push_back(u);
    const Material rahmen{iso::grau, 0.22};
    if (modell == 10 || modell == 11) {
        // Coupled wheels: a rod joins their crank pins.
        f.seiten(achsen.front(), achsen.back(), 0.036, 0.043, b + 0.02, Material{iso::metall, 0.55});
        const double bug_z = 0.15;
        puffer_und_lampen(f, l, bug_z);
        const double kab0 = modell == 10 ? -l / 2 : -0.12, kab1 = modell == 10 ? -0.05 : 0.12;
        for (double u0 = kab0 + 0.025; u0 + 0.05 <= kab1; u0 += 0.09) f.seiten(u0, u0 + 0.05, 0.22, 0.29, b, scheibe, glanz);
        f.seiten(kab1 - 0.03, kab1 - 0.027, 0.1, 0.3, b, Material{iso::firma, 0.3});
        // Bonnets: louvres on their flanks, a handrail along them.
        const double bonnet_b = modell == 10 ? b - 0.025 : b - 0.02, bonnet_z = modell == 10 ? 0.22 : 0.2;
        for (double u0 : modell == 10 ? std::vector<double>{0.0, 0.1} : std::vector<double>{-l / 2 + 0.03, 0.15})
            f.seiten(u0, u0 + 0.07, 0.12, bonnet_z - 0.025, bonnet_b, Material{iso::firma, 0.45}, lamellen);
        f.seiten(kab1, l / 2, bonnet_z - 0.012, bonnet_z - 0.006, bonnet_b + 0.012, chrom);
        if (modell == 10) f.kasten(0.12, -0.012, 0.22, 0.14, 0.012, 0.26, chassis);
        return;
    }
    // Main-line locomotives: two bogies with frames and axle boxes, cab windows and doors at both ends, a
    // row of louvres between them; a windscreen on the raked front unless the front is all glass.
    const size_t halb = achsen.size() / 2;
    for (size_t g = 0; g < 2; ++g) {
        const double a = achsen[g * halb], z = achsen[g * halb + halb - 1];
        f.seiten(a - 0.035, z + 0.035, 0.058, 0.068, b + 0.02, rahmen);
        for (size_t i = 0; i < halb; ++i) f.seiten(achsen[g * halb + i] - 0.008, achsen[g * halb + i] + 0.008, 0.03, 0.058, b + 0.02, rahmen);
    }
    puffer_und_lampen(f, l, 0.11);
    const double vorn = l / 2 - 0.06, hinten = -l / 2 + 0.02;
    f.seiten(vorn - 0.045, vorn - 0.008, 0.23, 0.3, b, scheibe, glanz);
    f.seiten(hinten + 0.008, hinten + 0.045, 0.23, 0.3, b, scheibe, glanz);
    for (double u : {vorn - 0.075, hinten + 0.055}) {
        f.seiten(u, u + 0.003, 0.1, 0.31, b, Material{iso::firma, 0.3});
        f.seiten(u + 0.016, u + 0.019, 0.1, 0.31, b, Material{iso::firma, 0.3});
    }
    for (double u = hinten + 0.1; u + 0.06 < vorn - 0.09; u += 0.075)
        f.seiten(u, u + 0.06, 0.16, 0.28, b, Material{iso::firma, 0.42}, lamellen);
    if (modell == 14) {
        // The glass front's lower part painted, with the sheen on the glass above it.
        schraegfenster(f, vorn, l / 2, 0.09, 0.33, 0.09, 0.2, -b, b, lack_hell, {});
        schraegfenster(f, vorn, l / 2, 0.09, 0.33, 0.2, 0.33, -b, b, scheibe);
    } else {
        schraegfenster(f, vorn, l / 2, 0.09, 0.33, 0.22, 0.31, -b + 0.012, b - 0.012, scheibe);
    }
    if (modell >= 13) f.seiten(-0.11, 0.11, 0.335, 0.355, 0.03, Material{iso::grau, 0.2}, lamellen);
}

// Monorail and superconductor cars drawn large: framed windows along the band, doors, lamps at the nose.
void schwebezug_details(const Fahrzeug& f, bool supra, double l, double b) {
    const double ende = l / 2 - 0.14;
    if (supra)
        f.seiten(-l / 2 + 0.02, ende, 0.203, 0.237, b + 0.003, scheibe, [](double u, double) {
            return std::fmod(u, 9) < 2.5 ? Musterwert{0, -2} : Musterwert{};
        });
    else
        f.seiten(-l / 2, ende, 0.2, 0.24, b + 0.003, chassis, [](double u, double) {
            return std::fmod(u, 9) < 1.5 ? Musterwert{} : Musterwert{0, -2};
        });
    for (double u : {-l / 4, l / 4 - 0.06}) {
        f.seiten(u, u + 0.003, 0.07, 0.25, b, Material{iso::grau, 0.35});
        f.seiten(u + 0.05, u + 0.053, 0.07, 0.25, b, Material{iso::grau, 0.35});
    }
    // The nose's windscreen and lamps; a skirt line along the body.
    schraegfenster(f, l / 2 - 0.12, l / 2, 0.06, 0.3, 0.17, 0.285, -b + 0.012, b - 0.012, scheibe);
    for (double v : {0.055, -0.055}) f.lampe(l / 2 - 0.035, v, 0.11, 0.012, licht_weiss);
    f.seiten(-l / 2, ende + 0.02, 0.075, 0.095, b, supra ? lack : Material{iso::firma, 0.35});
}

}  // namespace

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
            // The monorail's glass nose, drawn large, is painted with a windscreen on it.
            f.schraege(l / 2 - 0.12, l / 2, -b, b, 0.06, 0.3, supra ? lack : f.gross() ? lack_hell : scheibe);
            f.kasten(-l / 2, -b - 0.003, 0.2, l / 2 - 0.14, b + 0.003, 0.24, supra ? lack : scheibe);
            if (modell == 16) f.kasten(-0.02, -b - 0.004, 0.06, 0.02, b + 0.004, 0.3, chassis);
            if (modell == 17) f.kasten(-l / 2 + 0.04, -0.05, 0.3, l / 2 - 0.16, 0.05, 0.35, lack);
            // The running gear grips the beam: a dark skirt below the body, for supra the guideway pads.
            f.kasten(-l / 2, -0.04, 0.0, l / 2 - 0.1, 0.04, 0.06, chassis);
            if (mono) f.kasten(-l / 2 + 0.03, -0.06, 0.02, l / 2 - 0.14, 0.06, 0.06, Material{iso::grau, 0.25});
            if (f.gross()) schwebezug_details(f, supra, l, b);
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
        } else if (modell == 10) {
            // Shunter: a cab at one end, a bonnet in front.
            f.kasten(-l / 2, -b, 0.09, -0.05, b, 0.32, lack);
            f.kasten(-0.05, -b + 0.025, 0.09, l / 2, b - 0.025, 0.22, lack_hell);
            f.kasten(-0.055, -b + 0.01, 0.22, -0.045, b - 0.01, 0.29, scheibe);
        } else {
            // Main-line locomotives: a full-length body with cabs at both ends, a stripe, a raked nose for 14.
            f.kasten(-l / 2 + 0.02, -b, 0.09, l / 2 - 0.06, b, 0.33, lack, [](double, double v) {
                return std::abs(v - 5) < 1 ? Musterwert{0, pi::white} : Musterwert{};
            });
            f.schraege(l / 2 - 0.06, l / 2, -b, b, 0.09, 0.33, modell == 14 ? scheibe : lack_hell);
            f.kasten(-l / 2 + 0.02, -b + 0.005, 0.24, -l / 2 + 0.025, b - 0.005, 0.3, scheibe);
            if (modell >= 13) f.kasten(-0.12, -0.03, 0.33, 0.12, 0.03, 0.36, Material{iso::grau, 0.3});
        }
        if (f.gross()) lok_details(f, modell, l, b);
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
