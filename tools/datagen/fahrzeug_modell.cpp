/*
 * Builds vehicle parts from quads and polygons handed to the scene, after placing each point
 * through `welt` in the vehicle's own frame. Boxes, slopes, wheels, rolls, panels and lamps are
 * the shared pieces. The large-only parts (round wheels, roll ends, panels and lamps) are laid one
 * or more `hauch` outside the face beneath, so each sits on what it covers. `verkaufsmodell` picks
 * the builder from the model number.
 */
#include "fahrzeug_modell.h"

#include <cmath>
#include <vector>

namespace fahrzeug_modell {

using iso::Material;
using iso::Vec;

void Fahrzeug::kasten(double u0, double v0, double z0, double u1, double v1, double z1, const Material& m,
                      const iso::Muster& seite) const {
    // Bottom corners at z0: a and d share u0, b and c share u1, so a–b and c–d are the long sides
    // at v0 and v1.
    const Vec a = welt(u0, v0, z0), b = welt(u1, v0, z0), c = welt(u1, v1, z0), d = welt(u0, v1, z0);
    // Taking the height as a difference of two `welt` points applies the scale and the flat mode:
    // when flat, h is zero and all faces lie on the ground.
    const Vec h = welt(0, 0, z1) - welt(0, 0, z0);
    // The top is drawn 0.05 lighter in tone than the sides.
    s_.flaeche({a + h, b + h, c + h, d + h}, Material{m.rampe, m.ton + 0.05});
    s_.flaeche({a, b, b + h, a + h}, m, seite);
    s_.flaeche({b, c, c + h, b + h}, m);
    s_.flaeche({c, d, d + h, c + h}, m, seite);
    s_.flaeche({d, a, a + h, d + h}, m);
}

void Fahrzeug::schraege(double u0, double u1, double v0, double v1, double z0, double z1, const Material& m) const {
    // The top runs from height z1 at u0 down to z0 at u1. The next two triangles close the sides
    // at v0 and v1.
    s_.flaeche({welt(u0, v0, z1), welt(u1, v0, z0), welt(u1, v1, z0), welt(u0, v1, z1)}, m);
    s_.flaeche({welt(u0, v0, z0), welt(u1, v0, z0), welt(u0, v0, z1)}, m);
    s_.flaeche({welt(u0, v1, z0), welt(u1, v1, z0), welt(u0, v1, z1)}, m);
}

namespace {
constexpr double pi_ = 3.14159265;
constexpr double hauch = 0.0025;  // how far a detail lies outside the face it sits on
constexpr double rund = 1.25;     // height of a round part drawn large, to its length
}  // namespace

void Fahrzeug::rad(double u, double v, double r) const {
    if (!gross_) {
        // When small, the wheel is a thin box 0.024 across, 2r long and 2r high.
        kasten(u - r, v - 0.012, 0, u + r, v + 0.012, 2 * r, Material{iso::grau, 0.1});
        return;
    }
    // Tyre: a round tread and an outer wall; on it the rim and the hub. Heights are drawn 32 pixels to a
    // field side, lengths along the flank some 43: a quarter more height keeps the wheel round.
    constexpr int seiten = 20;
    // The centre is raised by the stretched radius, so the lowest point rz − r·rund lies at z = 0.
    // For example, r = 0.03 gives rz = 0.0375.
    const double rz = r * rund;
    // The outer wall is the face away from the centreline, on the side given by v's sign.
    const double w = 0.012, aussen = v > 0 ? v + w : v - w;
    auto punkt = [&](double vv, double rr, double a) { return welt(u + rr * std::cos(a), vv, rz + rr * rund * std::sin(a)); };
    auto kreis = [&](double vv, double rr) {
        std::vector<Vec> p;
        for (int i = 0; i < seiten; ++i) p.push_back(punkt(vv, rr, 2 * pi_ * i / seiten));
        return p;
    };
    for (int i = 0; i < seiten; ++i) {
        const double a0 = 2 * pi_ * i / seiten, a1 = 2 * pi_ * (i + 1) / seiten;
        s_.flaeche({punkt(v - w, r, a0), punkt(v - w, r, a1), punkt(v + w, r, a1), punkt(v + w, r, a0)}, gummi);
    }
    const double nach_aussen = v > 0 ? 1 : -1;
    s_.flaeche(kreis(aussen, r), Material{iso::grau, 0.2});
    // Rim, hub and cap each lie a further hauch outward, so they cover the disc drawn before them.
    s_.flaeche(kreis(aussen + nach_aussen * hauch, r * 0.62), Material{iso::metall, 0.62});
    s_.flaeche(kreis(aussen + nach_aussen * 2 * hauch, r * 0.42), Material{iso::metall, 0.4});
    s_.flaeche(kreis(aussen + nach_aussen * 3 * hauch, r * 0.18), Material{iso::metall, 0.75});
}

void Fahrzeug::rolle(double u, double v, double z, double laenge, double r, const Material& m, const Material* stirn) const {
    const int seiten = gross_ ? 14 : 8;
    // Unlike the wheel, the cross-section is not stretched by rund.
    auto punkt = [&](double uu, double a) { return welt(uu, v + r * std::cos(a), z + r + r * std::sin(a)); };
    for (int i = 0; i < seiten; ++i) {
        const double w0 = 2 * pi_ * i / seiten, w1 = 2 * pi_ * (i + 1) / seiten;
        s_.flaeche({punkt(u, w0), punkt(u + laenge, w0), punkt(u + laenge, w1), punkt(u, w1)}, m);
    }
    if (!gross_) return;
    // Both ends, so that whichever faces the viewer shows.
    for (double ende : {u, u + laenge}) {
        std::vector<Vec> p;
        for (int i = 0; i < seiten; ++i) p.push_back(punkt(ende, 2 * pi_ * i / seiten));
        s_.flaeche(p, stirn != nullptr ? *stirn : Material{m.rampe, m.ton + 0.1});
    }
}

void Fahrzeug::seiten(double u0, double u1, double z0, double z1, double b, const Material& m, const iso::Muster& muster) const {
    // Each panel lies a hauch outside the body's faces at ±b.
    for (double v : {b + hauch, -b - hauch})
        s_.flaeche({welt(u0, v, z0), welt(u1, v, z0), welt(u1, v, z1), welt(u0, v, z1)}, m, muster);
}

namespace {
// A non-zero seite wins. Otherwise the sign of u decides, and u = 0 counts as facing back.
double nach_aussen(double u, int seite) { return seite != 0 ? seite : u > 0 ? 1 : -1; }
}  // namespace

void Fahrzeug::stirn(double u, double v0, double v1, double z0, double z1, const Material& m, const iso::Muster& muster,
                     int seite) const {
    const double uu = u + nach_aussen(u, seite) * hauch;
    s_.flaeche({welt(uu, v0, z0), welt(uu, v1, z0), welt(uu, v1, z1), welt(uu, v0, z1)}, m, muster);
}

void Fahrzeug::lampe(double u, double v, double z, double r, const Material& m, int seite) const {
    constexpr int seiten = 10;
    // The lamp sits twice as far out as a panel, so it shows over one at the same u.
    const double uu = u + nach_aussen(u, seite) * 2 * hauch;
    std::vector<Vec> p;
    for (int i = 0; i < seiten; ++i) {
        const double a = 2 * pi_ * i / seiten;
        p.push_back(welt(uu, v + r * std::cos(a), z + r * rund * std::sin(a)));
    }
    s_.flaeche(p, m);
}

void stammstapel(const Fahrzeug& f, double hinten, double vorn, double z) {
    // Row i holds 3 − i logs, shifted 0.027 sideways and 0.05 up per row. Row 0 lies at v =
    // −0.055, 0 and 0.055, and each log is 0.01 short of either end.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3 - i; ++j)
            f.rolle(hinten + 0.01, -0.055 + 0.055 * j + 0.027 * i, z + 0.05 * i, vorn - hinten - 0.02, 0.026, stammholz, &schnittholz);
}

Modell verkaufsmodell(int modell, int aufbau) {
    // Numbers below 10 are trucks, 10–18 locomotives, 19–21 ships, and anything higher aircraft.
    // For example, 20 gives a ship. Only trucks use aufbau.
    return modell < 10 ? lastwagen(modell, aufbau) : modell < 19 ? lok(modell) : modell < 22 ? schiff(modell) : flugzeug(modell);
}

}  // namespace fahrzeug_modell
