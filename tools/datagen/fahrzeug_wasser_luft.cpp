// Ships and aircraft.
#include <cmath>

#include "fahrzeug_modell.h"

namespace fahrzeug_modell {

using iso::Material;
using iso::Musterwert;
using iso::Szene;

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

}  // namespace fahrzeug_modell
