#include "fahrzeug_modell.h"

#include <cmath>

namespace fahrzeug_modell {

using iso::Material;
using iso::Vec;

void Fahrzeug::kasten(double u0, double v0, double z0, double u1, double v1, double z1, const Material& m,
                      const iso::Muster& seite) const {
    const Vec a = welt(u0, v0, z0), b = welt(u1, v0, z0), c = welt(u1, v1, z0), d = welt(u0, v1, z0);
    const Vec h = welt(0, 0, z1) - welt(0, 0, z0);
    s_.flaeche({a + h, b + h, c + h, d + h}, Material{m.rampe, m.ton + 0.05});
    s_.flaeche({a, b, b + h, a + h}, m, seite);
    s_.flaeche({b, c, c + h, b + h}, m);
    s_.flaeche({c, d, d + h, c + h}, m, seite);
    s_.flaeche({d, a, a + h, d + h}, m);
}

void Fahrzeug::schraege(double u0, double u1, double v0, double v1, double z0, double z1, const Material& m) const {
    s_.flaeche({welt(u0, v0, z1), welt(u1, v0, z0), welt(u1, v1, z0), welt(u0, v1, z1)}, m);
    s_.flaeche({welt(u0, v0, z0), welt(u1, v0, z0), welt(u0, v0, z1)}, m);
    s_.flaeche({welt(u0, v1, z0), welt(u1, v1, z0), welt(u0, v1, z1)}, m);
}

void Fahrzeug::rad(double u, double v, double r) const {
    kasten(u - r, v - 0.012, 0, u + r, v + 0.012, 2 * r, Material{iso::grau, 0.1});
}

void Fahrzeug::rolle(double u, double v, double z, double laenge, double r, const Material& m) const {
    constexpr int seiten = 8;
    for (int i = 0; i < seiten; ++i) {
        const double w0 = 2 * 3.14159 * i / seiten, w1 = 2 * 3.14159 * (i + 1) / seiten;
        s_.flaeche({welt(u, v + r * std::cos(w0), z + r + r * std::sin(w0)), welt(u + laenge, v + r * std::cos(w0), z + r + r * std::sin(w0)),
                    welt(u + laenge, v + r * std::cos(w1), z + r + r * std::sin(w1)), welt(u, v + r * std::cos(w1), z + r + r * std::sin(w1))},
                   m);
    }
}

void stammstapel(const Fahrzeug& f, double hinten, double vorn, double z) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3 - i; ++j)
            f.rolle(hinten + 0.01, -0.055 + 0.055 * j + 0.027 * i, z + 0.05 * i, vorn - hinten - 0.02, 0.026, stammholz);
}

Modell verkaufsmodell(int modell, int aufbau) {
    return modell < 10 ? lastwagen(modell, aufbau) : modell < 19 ? lok(modell) : modell < 22 ? schiff(modell) : flugzeug(modell);
}

}  // namespace fahrzeug_modell
