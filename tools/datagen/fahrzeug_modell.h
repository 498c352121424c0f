#pragma once
// The vehicles as small 3-D models, shared by the map's vehicle sheets and the shops' large pictures.
// A model draws in the vehicle's own frame (u forward, v to the left, z up, all in field sides) through a
// Fahrzeug, which turns and scales it to a heading. Drawn large (`gross`), the same model adds what only
// shows at that size: round wheels, windows, lights, grilles and the like.
#include <array>
#include <functional>

#include "iso.h"

namespace fahrzeug_modell {

class Fahrzeug {
public:
    // richtung: the map direction the vehicle faces (rotation-0 terms, unit length); `flach` presses the
    // model flat onto the ground (its footprint, for a shadow).
    Fahrzeug(iso::Szene& s, std::array<double, 2> richtung, double massstab, bool gross = false, bool flach = false)
        : s_(s), k_(massstab), f_(richtung), gross_(gross), flach_(flach) {}
    iso::Vec welt(double u, double v, double z) const {
        return {k_ * (u * f_[0] - v * f_[1]), k_ * (u * f_[1] + v * f_[0]), flach_ ? 0 : k_ * z * 32};
    }
    bool gross() const { return gross_; }
    iso::Szene& szene() const { return s_; }

    // A box from (u0, v0, z0) to (u1, v1, z1); the pattern goes on its two long sides.
    void kasten(double u0, double v0, double z0, double u1, double v1, double z1, const iso::Material& m,
                const iso::Muster& seite = {}) const;
    // A sloped front (windscreen) from the top of (u0..u1) falling forward.
    void schraege(double u0, double u1, double v0, double v1, double z0, double z1, const iso::Material& m) const;
    // A wheel of radius r on the side at v: a flat box on the sheets, a round tyre with its rim when large.
    void rad(double u, double v, double r) const;
    // A log, coil or tank lying along the vehicle from u over `laenge`, its axis at (v, z + r); round and
    // with its end showing when large.
    void rolle(double u, double v, double z, double laenge, double r, const iso::Material& m,
               const iso::Material* stirn = nullptr) const;

    // Details of the large pictures, laid a hair outside a body's face so that they show on it. Panels on
    // both sides at v = +-b (windows, doors, stripes): u0..u1 along, z0..z1 up; the pattern's u runs
    // forward from u0, its v up from z0, in pixels.
    void seiten(double u0, double u1, double z0, double z1, double b, const iso::Material& m,
                const iso::Muster& muster = {}) const;
    // A panel across the vehicle at u (windscreens, grilles, doors), facing forward where u > 0 and back
    // elsewhere unless `seite` says (+1 forward, -1 back).
    void stirn(double u, double v0, double v1, double z0, double z1, const iso::Material& m,
               const iso::Muster& muster = {}, int seite = 0) const;
    // A round lamp or disc at u centred at (v, z), facing as a panel does.
    void lampe(double u, double v, double z, double r, const iso::Material& m, int seite = 0) const;

private:
    iso::Szene& s_;
    double k_;
    std::array<double, 2> f_;
    bool gross_;
    bool flach_;
};

using Modell = std::function<void(const Fahrzeug&)>;

inline const iso::Material lack{iso::firma, 0.55};
inline const iso::Material lack_hell{iso::firma, 0.75};
inline const iso::Material scheibe{iso::glas, 0.3};
inline const iso::Material chassis{iso::grau, 0.2};
inline const iso::Material stammholz{iso::holz, 0.45};
inline const iso::Material schnittholz{iso::holz, 0.85};  // a log's cut end
inline const iso::Material blech{iso::metall, 0.7};
inline const iso::Material chrom{iso::metall, 0.85};
inline const iso::Material gummi{iso::grau, 0.12};
inline const iso::Material licht_weiss{iso::papier, 1.0};
inline const iso::Material licht_rot{iso::ziegel, 0.8};
inline const iso::Material licht_gelb{{166, 8}, 0.9};  // company ramp 3: amber whatever the colour

// Three rows of logs, 3, 2 and 1, lying along a load bed from u = hinten to vorn on a floor at height z.
void stammstapel(const Fahrzeug& f, double hinten, double vorn, double z);

// Truck model 0 / 3 / 6 / 9 with body 0 box, 1 timber, 2 sheet metal, or empty (-1).
Modell lastwagen(int modell, int aufbau);
// City car 0..4.
Modell stadtauto(int art);
// Locomotive or railcar, models 10..18.
Modell lok(int modell);
// Wagon for body 0 box, 1 timber, 2 sheet metal, loaded or empty; rail or the modern families.
Modell wagen(int aufbau, bool beladen, bool modern);
// Ship, models 19..21.
Modell schiff(int modell);
// Aircraft, models 22..24.
Modell flugzeug(int modell);
// Any model 0..24 of the shops, a truck with its body.
Modell verkaufsmodell(int modell, int aufbau);

}  // namespace fahrzeug_modell
