/*
 * Builds the three-dimensional models that the building and house pictures are rendered from. Each
 * function fills a Szene with boxes, cylinders, cones, faces, lines and points, in model units
 * where a field is 1 across and heights are picture rows. Per-code tables give each footprint and
 * the rows above the diamond. animationsmitte and rauchquelle turn a spot of the rotation-0
 * picture back into a model point, so animated parts and chimneys sit where the frames are cut.
 * gebaeude picks the model by code and frame number bild, which is negative for the still picture;
 * haus and haus_oben cover the town houses.
 */
#include "gebaeude_modelle.h"

#include <algorithm>
#include <cmath>

#include "bausteine.h"
#include "karte.h"
#include "wege.h"
#include "gfx/animationsarten.h"

namespace modelle {

namespace {

using namespace bausteine;
namespace pi = gfx::palette_index;
constexpr double pi_ = 3.14159265358979;

// Rows above the diamond per code; footprints come from the catalogue (platform rows drawn as rows).
constexpr int oben_je_code[44] = {0,  0,  0,  0,  13, 13, 56, 56, 56, 56, 80,  48, 80, 100, 60, 56, 64, 56, 56, 56, 48, 56,
                                  56, 56, 56, 56, 56, 56, 24, 24, 48, 32, 60,  64, 64, 64,  64, 110, 64, 56, 48, 56, 80, 100};
// Footprint width per code in fields (the x extent). It pairs with hoehe_je_code (y extent) and
// oben_je_code by the same index, 0 to 43.
constexpr int breite_je_code[44] = {1, 1, 1, 1, 1, 4, 4, 2, 4, 2, 2, 3, 4, 4, 5, 4, 4, 4, 4, 3, 4, 2,
                                    2, 2, 2, 2, 2, 1, 2, 2, 2, 3, 5, 3, 3, 3, 3, 4, 4, 4, 3, 2, 3, 5};
constexpr int hoehe_je_code[44] = {1, 1, 1, 1, 4, 1, 1, 4, 1, 4, 2, 3, 4, 4, 5, 4, 4, 4, 4, 3, 4, 2,
                                   2, 2, 2, 2, 2, 1, 2, 2, 3, 3, 5, 3, 3, 3, 3, 4, 4, 4, 3, 2, 3, 5};

// The model point on height z that the rotation-0 picture shows at the middle of an animation frame of
// the code's kind, so the animated parts sit where the frames are cut from.
Vec animationsmitte(int code, double z, double dx = 0.5, double dy = 0.5) {
    // Inverts the rotation-0 projection. In the picture, model point (X, Y, z) lies at column 32h
    // + 32(X-Y) and row oben + 16(X+Y) - z, where h is the footprint depth. So d = X-Y and summe =
    // X+Y come out of the frame spot, with dx and dy as fractions of the frame (0.5 is the
    // middle). Example: a spot at column 32h and row oben+32 at z 0 gives d 0 and summe 2, the
    // point (1, 1, 0).
    const int art = animation_der_gebaeudeart(code);
    const Animations_art& a = animationsarten[static_cast<size_t>(art)];
    const int h = hoehe_je_code[code];
    const double px = 32.0 * (h - 1) + a.dx + a.breite * dx;
    const double py = oben_je_code[code] + a.dy + a.hoehe * dy;
    const double d = (px - 32.0 * h) / 32, summe = (py - oben_je_code[code] + z) / 16;
    return {(summe + d) / 2, (summe - d) / 2, z};
}

// The top of a chimney whose smoke the frames of the code's kind show: the frame's bottom middle, for a
// chimney standing where x + y = summe.
Vec rauchquelle(int code, double summe) {
    // Same inversion for the frame's bottom middle, measured from the diamond's top rather than
    // the picture's top. With X+Y fixed at summe, the height follows from row = 16·summe - z, so z
    // = 16·summe - py.
    const int art = animation_der_gebaeudeart(code);
    const Animations_art& a = animationsarten[static_cast<size_t>(art)];
    const int h = hoehe_je_code[code];
    const double px = 32.0 * (h - 1) + a.dx + a.breite / 2.0, py = a.dy + a.hoehe;  // py from the diamond's top
    const double d = (px - 32.0 * h) / 32;
    return {(summe + d) / 2, (summe - d) / 2, 16 * summe - py};
}

iso::Muster pflastermuster_() { return wege::pflastermuster; }
iso::Muster mauer_() { return wege::mauer; }
const Material wasser_material{iso::glas, 0.75};
// Returns the address of the single file-level water material; nothing is allocated.
const Material* new_wasser() { return &wasser_material; }

const Material erz{iso::grau, 0.3};
const Material gold_{{140, 2}, 0.8};
const Material weiss{iso::papier, 0.9};

// ------------------------------------------------------------------ industry

void mine(Szene& s) {
    boden(s, 0.05, 0.05, 1.95, 1.95, Material{{77, 16}, 0.3});
    // Spoil heap and ore.
    s.kegel(1.45, 0.5, 0.42, 0, 22, erz);
    // Spoil heap and ore cone, both standing on the ground.
    s.kegel(1.6, 1.55, 0.25, 0, 10, Material{{140, 2}, 0.5});
    // Winding house.
    halle(s, {0.15, 1.15, 0}, {0.95, 1.85, 18}, 8, true, backstein, ziegeldach, fenster(3, 5, 7, 10, 4));
    // Headframe: two legs leaning to a wheel on top.
    const uint8_t stahl_ = iso::ton(iso::metall, 0.3), hell = iso::ton(iso::metall, 0.7);
    const Vec kopf{0.7, 0.55, 70};
    // Four legs lean to points 0.05 either side of the head in y. Each leg is drawn twice, 0.01
    // apart in x, to make it two pixels thick.
    for (const Vec fuss : {Vec{0.35, 0.25, 0}, Vec{0.35, 0.85, 0}, Vec{1.05, 0.25, 0}, Vec{1.05, 0.85, 0}}) {
        s.linie(fuss, kopf + Vec{0, fuss.y > 0.5 ? 0.05 : -0.05, 0}, stahl_);
        s.linie(fuss + Vec{0.01, 0, 0}, kopf + Vec{0.01, fuss.y > 0.5 ? 0.05 : -0.05, 0}, stahl_);
    }
    // Braces at z 12 to 60 join the two legs at y 0.25. Each sits z/70 of the way from foot to
    // head, so its ends stay on the legs.
    for (double z = 12; z < 68; z += 12) {
        const double f = z / 70;
        const Vec l0 = Vec{0.35, 0.25, 0} + (kopf - Vec{0.35, 0.25, 0}) * f, l1 = Vec{1.05, 0.25, 0} + (kopf - Vec{1.05, 0.25, 0}) * f;
        s.linie(l0, l1, stahl_);
    }
    s.quader({0.6, 0.45, 66}, {0.8, 0.65, 72}, stahl, stahl);
    // The winding wheel and its rope to the house.
    for (int i = 0; i < 24; ++i) {
        // 24 points of the wheel's rim, 0.09 across and 6 rows up around z 76, in the x-z plane.
        const double w = 2 * pi_ * i / 24;
        s.punkt({0.7 + 0.09 * std::cos(w), 0.55, 76 + 6 * std::sin(w)}, hell);
    }
    s.linie({0.7, 0.55, 76}, {0.6, 1.2, 24}, stahl_);
}

void saegewerk(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 2.95, 2.95, Material{{77, 16}, 0.45});
    // Open saw hall with a shed roof.
    s.quader({0.2, 0.2, 0}, {1.1, 2.4, 3}, holzwand, holzwand);
    for (double y = 0.25; y < 2.4; y += 0.5) {
        s.quader({0.22, y, 0}, {0.27, y + 0.05, 20}, holzwand, holzwand);
        s.quader({1.03, y, 0}, {1.08, y + 0.05, 16}, holzwand, holzwand);
    }
    s.pultdach(0.15, 0.15, 1.15, 2.45, 16, 22, false, Material{iso::metall, 0.45}, holzwand);
    // Log stacks.
    const Material stamm_{iso::holz, 0.5};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 4 - r; ++i) s.liegender_zylinder({1.5 + 0.12 * i + 0.06 * r, 0.2, 5.0 * r}, 1.0, 0.07, false, stamm_);
    // Plank stacks.
    for (int i = 0; i < 3; ++i) s.quader({2.2, 1.6 + 0.4 * i, 0}, {2.8, 1.9 + 0.4 * i, 7.0 + (i % 2) * 3}, Material{iso::holz, 0.75}, Material{iso::holz, 0.85});
    // The conveyor with logs running into the saw: animated.
    const Vec m = animationsmitte(11, 0);
    s.quader({m.x - 0.7, m.y - 0.1, 0}, {m.x + 0.5, m.y + 0.1, 5}, stahl, Material{iso::grau, 0.3});
    // The shift grows 0.025 a frame, reaching 0.375 at frame 15. The logs are 0.4 apart, so the
    // next step looks like frame 0 again and the loop closes. Logs from m.x+0.35 onward are left
    // out, where the blade stands.
    const double versatz = bild < 0 ? 0 : (bild % 16) / 16.0 * 0.4;
    for (int i = 0; i < 3; ++i) {
        const double x = m.x - 0.65 + versatz + 0.4 * i;
        if (x < m.x + 0.35) s.liegender_zylinder({x, m.y, 5}, 0.3, 0.05, true, stamm_);
    }
    // The saw blade spinning.
    const double winkel = bild < 0 ? 0 : bild * pi_ / 8;
    for (int i = 0; i < 16; ++i) {
        const double w = winkel + 2 * pi_ * i / 16;
        s.punkt({m.x + 0.42 + 0.07 * std::cos(w), m.y, 10 + 4 * std::sin(w)}, iso::ton(iso::metall, i % 2 ? 0.9 : 0.5));
    }
}

void chemiewerk(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::beton, 0.5});
    const Material silber{iso::metall, 0.75};
    tank(s, 3.0, 0.8, 0.4, 34, silber);
    tank(s, 3.1, 1.8, 0.35, 28, silber);
    s.ellipsoid({0.8, 3.1, 14}, 0.45, 0.45, 14, weiss);
    s.ellipsoid({1.8, 3.3, 12}, 0.38, 0.38, 12, weiss);
    // Distillation column with platforms.
    s.zylinder(0.7, 0.8, 0.2, 0, 96, silber, [](double, double v) { return std::fmod(v, 16) < 2 ? Musterwert{-0.3, -1} : Musterwert{}; });
    s.zylinder(1.3, 0.5, 0.12, 0, 70, silber);
    block(s, {2.4, 2.6, 0}, {3.7, 3.7, 18}, putz, fensterband(9, 3));
    // Pipe racks.
    for (double z : {10.0, 14.0}) s.liegender_zylinder({0.9, 1.6, z}, 2.2, 0.04, true, Material{iso::dachziegel, 0.5});
    // The reaction vats in the middle bubble and steam: animated.
    const Vec m = animationsmitte(12, 0);
    for (int i = 0; i < 2; ++i) {
        const Vec v = m + Vec{-0.3 + 0.6 * i, 0.15 - 0.3 * i, 0};
        s.zylinder(v.x, v.y, 0.25, 0, 16, Material{iso::metall, 0.55});
        const int phase = bild < 0 ? 0 : (bild + 3 * i) % 8;
        s.zylinder(v.x, v.y, 0.2, 16, 16.5, Material{iso::laub, 0.55 + 0.05 * std::sin(phase * pi_ / 4)});
        for (int k = 0; k < 3; ++k) {
            // Each vat sends three puffs 8 rows apart that climb 3 rows a frame and wrap at 24,
            // growing wider as they rise. At phase 7 the third puff stands at (21+16) mod 24 = 13
            // rows.
            const double hoch = std::fmod(phase * 3.0 + k * 8.0, 24.0);
            s.ellipsoid(v + Vec{0.02 * k, 0, 20 + hoch}, 0.08 + hoch * 0.005, 0.08 + hoch * 0.005, 4 + hoch * 0.15,
                        Material{iso::grau, 0.92}, 0.2, k);
        }
    }
}

void stahlwerk(Szene& s, int bild) {
    (void)bild;
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::grau, 0.35});
    sheddach(s, {2.0, 0.3, 0}, {3.8, 3.7, 0}, 0, 1, true, blechdach);
    s.quader({2.0, 0.3, 0}, {3.8, 3.7, 24}, Material{iso::ziegel, 0.4}, blechdach, fenster(4, 8, 9, 14, 6));
    sheddach(s, {2.0, 0.3, 24}, {3.8, 3.7, 24}, 8, 5, true, blechdach);
    // Blast furnace: shaft, cone top and its gas pipes.
    s.zylinder(0.8, 2.4, 0.38, 0, 50, Material{iso::ziegel, 0.35});
    s.kegel(0.8, 2.4, 0.38, 50, 66, Material{iso::metall, 0.35});
    s.zylinder(0.8, 2.4, 0.08, 60, 86, stahl);
    s.zylinder(0.5, 3.4, 0.22, 0, 46, Material{iso::metall, 0.5});
    s.zylinder(1.3, 3.4, 0.22, 0, 46, Material{iso::metall, 0.5});
    s.liegender_zylinder({0.5, 2.4, 70}, 0.8, 0.04, true, stahl);
    // Glowing slag.
    s.ellipsoid({1.5, 1.2, 0}, 0.3, 0.25, 6, Material{{140, 2}, 0.9});
    s.ellipsoid({1.3, 1.3, 2}, 0.12, 0.1, 3, Material{{249, 1}, 0.5});
    // The chimney the smoke frames rise from.
    const Vec oben = schornsteinspitze(13);
    schornstein(s, oben.x, oben.y, 0.12, oben.z);
}

// A windowed box with a sheddach laid on its top face. zaehne and entlang_x are handed on to
// sheddach.
void fabrikhalle(Szene& s, Vec a, Vec b, const Material& wand, int zaehne, bool entlang_x) {
    s.quader(a, b, wand, blechdach, fenster(4, 6, 8, 12, 5));
    sheddach(s, {a.x, a.y, b.z}, {b.x, b.y, b.z}, 7, zaehne, entlang_x, blechdach);
}

void autoindustrie(Szene& s) {
    boden(s, 0.05, 0.05, 4.95, 4.95, Material{iso::grau, 0.35});
    fabrikhalle(s, {0.2, 0.2, 0}, {3.2, 3.4, 22}, Material{iso::beton, 0.65}, 6, true);
    block(s, {3.6, 0.3, 0}, {4.7, 1.6, 40}, Material{iso::glas, 0.5}, fensterband(8, 5));
    schild(s, {3.7, 1.62, 30}, 0.9, 8, true, firmenfarbe);
    // New cars waiting in rows.
    constexpr uint8_t farben[] = {28, 234, 141, 195, 255, 12};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 6; ++i) {
            const double x = 0.4 + 0.45 * i, y = 3.8 + 0.3 * r;
            const Material lack{iso::grau, 0.5};
            s.quader({x, y, 0}, {x + 0.3, y + 0.14, 4}, lack, Material{iso::glas, 0.6});
            s.punkt({x + 0.15, y + 0.14, 3}, farben[(i + r * 2) % 6]);
            s.punkt({x + 0.1, y + 0.14, 3}, farben[(i + r * 2) % 6]);
        }
    // Test track loop.
    for (int i = 0; i < 40; ++i) {
        // 40 points on an ellipse 0.55 by 1.1 around (4.15, 3.3), the test track.
        const double w = 2 * pi_ * i / 40;
        s.punkt({4.15 + 0.55 * std::cos(w), 3.3 + 1.1 * std::sin(w), 0.5}, pi::white);
    }
}

void holzindustrie(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{{77, 16}, 0.4});
    halle(s, {0.2, 0.2, 0}, {2.2, 2.6, 22}, 12, false, holzwand, Material{iso::dunkelholz, 0.35}, fenster(4, 6, 10, 12, 5));
    halle(s, {0.3, 2.9, 0}, {1.6, 3.8, 16}, 8, true, holzwand, Material{iso::dunkelholz, 0.4}, tor(6, 18, 12));
    for (int i = 0; i < 4; ++i) s.quader({2.6, 2.4 + 0.35 * i, 0}, {3.7, 2.65 + 0.35 * i, 6.0 + 2 * (i % 2)}, Material{iso::holz, 0.75}, Material{iso::holz, 0.9});
    // Conveyor carrying boards out of the hall: animated.
    const Vec m = animationsmitte(15, 0);
    s.quader({m.x - 1.0, m.y - 0.12, 0}, {m.x + 0.9, m.y + 0.12, 6}, stahl, Material{iso::grau, 0.25});
    // The boards are 0.5 apart and move 1/32 a frame, so sixteen frames close the loop.
    const double versatz = bild < 0 ? 0 : (bild % 16) / 16.0 * 0.5;
    for (int i = 0; i < 4; ++i) {
        const double x = m.x - 0.95 + versatz + 0.5 * i;
        if (x < m.x + 0.7) s.quader({x, m.y - 0.09, 6}, {x + 0.3, m.y + 0.09, 8}, Material{iso::holz, 0.8}, Material{iso::holz, 0.9});
    }
}

void elektronik(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::beton, 0.55});
    const Material weiss_{iso::papier, 0.85};
    block(s, {0.3, 0.3, 0}, {2.6, 3.6, 30}, weiss_, fensterband(10, 5));
    block(s, {2.9, 0.4, 0}, {3.7, 1.8, 44}, Material{iso::glas, 0.4}, fensterband(6, 4));
    boden(s, 2.8, 2.2, 3.8, 3.8, rasen);
    baeumchen(s, 3.2, 2.8, 1, rasen);
    baeumchen(s, 3.5, 3.4, 1, rasen);
    // A turning dish and a beacon on the roof: animated.
    const Vec m = animationsmitte(16, 30);
    s.zylinder(m.x, m.y, 0.06, 30, 38, stahl);
    // pi/4 a frame turns the dish once in eight frames. The still picture uses the fixed angle
    // 0.8.
    const double w = bild < 0 ? 0.8 : bild * pi_ / 4;
    const Vec achse{0.22 * std::cos(w), 0.22 * std::sin(w), 0};
    s.ellipsoid({m.x + achse.x * 0.3, m.y + achse.y * 0.3, 44}, 0.2, 0.2, 8, weiss_);
    s.linie({m.x, m.y, 44}, {m.x + achse.x, m.y + achse.y, 46}, iso::ton(iso::metall, 0.3));
    // The beacon lights with ramp {249, 1} on odd frames only; otherwise it stays roof-tile
    // coloured.
    s.zylinder(m.x + 0.5, m.y - 0.3, 0.04, 30, 36, Material{(bild >= 0 && bild % 2) ? iso::Rampe{249, 1} : iso::dachziegel, 0.5});
}

void sportindustrie(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::beton, 0.5});
    // A hall with a barrel roof.
    s.quader({0.6, 0.3, 0}, {3.6, 2.6, 18}, Material{iso::beton, 0.7}, blechdach, fenster(4, 5, 8, 10, 4));
    // Eight strips of a half cylinder. Through the cosine, y runs from 0.3 to 2.6; through the
    // sine, the roof rises 12 rows above the 18-row walls.
    for (int i = 0; i < 8; ++i) {
        const double w0 = pi_ * i / 8, w1 = pi_ * (i + 1) / 8;
        const double y0 = 1.45 - 1.15 * std::cos(w0), y1 = 1.45 - 1.15 * std::cos(w1);
        s.flaeche({{0.6, y0, 18 + 12 * std::sin(w0)}, {3.6, y0, 18 + 12 * std::sin(w0)}, {3.6, y1, 18 + 12 * std::sin(w1)},
                   {0.6, y1, 18 + 12 * std::sin(w1)}},
                  Material{iso::firma, 0.6});
    }
    // A small sports ground with goals.
    boden(s, 1.8, 2.9, 3.8, 3.85, rasen, [](double u, double v) {
        return (std::fmod(u, 16) < 1 || v < 1) ? Musterwert{0, pi::white} : Musterwert{};
    });
    // The flag by the gate waves: animated.
    const Vec fuss = animationsmitte(17, 0, 0.5, 1.0);
    fahne(s, fuss.x, fuss.y, 28, bild < 0 ? 0 : bild * pi_ / 4);
}

void spielwaren(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::beton, 0.55});
    const Material gelb{{85, 8}, 0.8};
    s.quader({1.2, 0.4, 0}, {3.6, 3.2, 24}, gelb, Material{iso::dachziegel, 0.5}, fenster(4, 6, 9, 12, 5));
    s.satteldach(1.15, 0.35, 3.65, 3.25, 24, 36, true, Material{iso::glas, 0.2}, gelb);
    // Round towers with pointed roofs, like a toy castle.
    for (const Vec t : {Vec{1.2, 3.2, 0}, Vec{3.6, 3.2, 0}, Vec{3.6, 0.4, 0}}) {
        s.zylinder(t.x, t.y, 0.28, 0, 34, Material{iso::dachziegel, 0.65});
        s.kegel(t.x, t.y, 0.34, 34, 52, Material{iso::glas, 0.25});
    }
    // A pinwheel turning on a pole in the yard: animated.
    const Vec fuss = animationsmitte(18, 0, 0.5, 1.0);
    s.linie(fuss, fuss + Vec{0, 0, 30}, iso::ton(iso::metall, 0.8));
    // pi/8 a frame, but the four blades are pi/2 apart, so the picture repeats every four frames.
    const double w0 = bild < 0 ? 0 : bild * pi_ / 8;
    constexpr uint8_t farben[] = {28, 141, 234, 195};
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r < 10; ++r) {
            const double w = w0 + f * pi_ / 2 + r * 0.05;
            // Each blade is nine points running outward from the hub at z 34. Every point is drawn
            // twice, 0.01 apart, to thicken it.
            s.punkt(fuss + Vec{0.015 * r * std::cos(w), -0.015 * r * std::cos(w), 34 + 1.0 * r * std::sin(w)}, farben[f]);
            s.punkt(fuss + Vec{0.015 * r * std::cos(w) + 0.01, -0.015 * r * std::cos(w), 34 + 1.0 * r * std::sin(w)}, farben[f]);
        }
}

void schmuck(Szene& s) {
    boden(s, 0.05, 0.05, 2.95, 2.95, Material{iso::beton, 0.65});
    const Material marmor{iso::papier, 0.8};
    s.quader({0.3, 0.3, 0}, {2.7, 2.4, 20}, marmor, Material{iso::metall, 0.6}, fenster(3, 8, 7, 12, 4));
    s.zylinder(1.5, 1.35, 0.6, 20, 24, marmor);
    s.ellipsoid({1.5, 1.35, 24}, 0.55, 0.55, 22, gold_);
    s.zylinder(1.5, 1.35, 0.03, 44, 52, gold_);
    for (double x = 0.5; x < 2.7; x += 0.4) s.zylinder(x, 2.5, 0.05, 0, 18, marmor);
    baeumchen(s, 0.4, 2.75, 0.8, rasen);
    baeumchen(s, 2.6, 2.75, 0.8, rasen);
}

void lagerhalle(Szene& s) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::grau, 0.4});
    halle(s, {0.3, 0.3, 0}, {3.2, 2.8, 24}, 8, true, Material{iso::metall, 0.6}, Material{iso::metall, 0.45},
          [](double u, double v) {
              // Each 20-pixel bay has a door panel between u 6 and 16, up to 14 rows high, ribbed
              // every 3 rows. The rest of the wall is darkened in 1-pixel stripes every 3 columns.
              if (std::fmod(u, 20) > 6 && std::fmod(u, 20) < 16 && v < 14)
                  return std::fmod(v, 3) < 1 ? Musterwert{0, iso::ton(iso::metall, 0.25)} : Musterwert{0, iso::ton(iso::metall, 0.4)};
              return std::fmod(u, 3) < 1 ? Musterwert{-0.1, -1} : Musterwert{};
          });
    // Loading ramp and containers.
    s.quader({0.3, 2.8, 0}, {3.2, 3.1, 4}, beton_dunkel, beton_hell);
    constexpr iso::Rampe farben[] = {{102, 8}, {158, 8}, {150, 8}};
    for (int i = 0; i < 3; ++i) s.quader({3.35, 0.4 + 0.9 * i, 0}, {3.85, 1.1 + 0.9 * i, 9}, Material{farben[i], 0.5}, Material{farben[i], 0.65}, wellblech(2));
}

// ------------------------------------------------------------------ shops

// What a shop window shows by trade, as fixed colours on the glass (u across, v up, in pixels):
// toys, skis and balls, a sofa, jewels on velvet, lit screens, stacks of paper and books. Car dealers
// and DIY stores show their goods outside.
iso::Muster schaufenster(int code) {
    using W = Musterwert;
    // Each pattern maps a point of the glass to a colour. An empty Musterwert leaves the glass as
    // it is, and codes without a case get an empty Muster.
    switch (code) {
    case 21:  // building blocks in four colours with a ball between them
        return [](double u, double v) {
            constexpr int farben[] = {pi::red, pi::yellow, pi::green, pi::blue};
            // Blocks repeat every 7 pixels: 3 wide, with a ball at column 5. The colour steps on
            // with each period, and the ball takes the colour two steps ahead.
            const int i = static_cast<int>(u) % 7, k = static_cast<int>(u) / 7;
            if (v >= 1 && v < 4 && i < 3) return W{0, farben[k % 4]};
            if (v >= 1 && v < 3 && i == 5) return W{0, farben[(k + 2) % 4]};
            return W{};
        };
    case 22:  // pairs of skis upright, balls at their feet
        return [](double u, double v) {
            const int i = static_cast<int>(u) % 8;
            if ((i == 1 || i == 3) && v >= 1 && v < 7) return W{0, i == 1 ? pi::red : pi::blue};
            if (i == 5 && v >= 1 && v < 3) return W{0, pi::white};
            return W{};
        };
    case 23:  // a long sofa with its cushions, a lamp at one end
        return [](double u, double v) {
            const int i = static_cast<int>(u);
            // The pattern repeats every 20 columns: a grey lamp stand at column 17 with a yellow
            // shade over columns 16 to 18 on top, and the sofa's seat and cushions across the
            // first 14 columns.
            if (i % 20 == 17 && v >= 1 && v < 7) return W{0, pi::grey_first + 4};
            if (i % 20 >= 16 && i % 20 <= 18 && v >= 6 && v < 8) return W{0, pi::yellow};
            if (i % 20 < 14 && v >= 1 && v < 3) return W{0, 229};
            if (i % 20 < 14 && v >= 3 && v < 5 && i % 5 != 4) return W{0, 227};
            return W{};
        };
    case 24:  // gold and white stones on dark velvet
        return [](double u, double v) {
            const int i = static_cast<int>(u) % 4, j = static_cast<int>(v);
            if (j < 1 || j > 6) return W{};
            // Every fourth column carries stones on rows 2 (gold) and 5 (white); rows 1 to 6 are
            // otherwise dark velvet.
            if (i == 1 && j % 3 == 2) return W{0, j == 2 ? pi::yellow : pi::white};
            return W{0, pi::grey_first + 2};
        };
    case 25:  // a row of switched-on screens
        return [](double u, double v) {
            const int i = static_cast<int>(u) % 7;
            if (v < 2 || v >= 7 || i > 4) return W{};
            // Screens are 5 wide at a 7-pixel step, each a lit face inside a grey frame, on rows 2
            // to 6.
            const bool rand = i == 0 || i == 4 || v < 3 || v >= 6;
            return W{0, rand ? pi::grey_first + 1 : 242};
        };
    case 41:  // stacks of white paper and a shelf of coloured book spines
        return [](double u, double v) {
            constexpr int ruecken[] = {pi::red, pi::blue, pi::green, pi::yellow};
            const int i = static_cast<int>(u);
            // Paper fills the first 5 of every 12 columns, with odd rows slightly darker. Book
            // spines run from column 6 on, coloured by column mod 4.
            if (i % 12 < 5 && v >= 1 && v < 4) return W{static_cast<int>(v) % 2 == 0 ? 0.0 : -0.1, pi::white};
            if (i % 12 >= 6 && v >= 1 && v < 6) return W{0, ruecken[i % 4]};
            return W{};
        };
    default:
        return {};
    }
}

// A shop: its building by trade, a company-coloured awning and fascia, a sign with the trade's colours.
void laden(Szene& s, int code) {
    // Footprint side in fields: 3 for the DIY store (code 40), 2 for the other shops.
    const double g = code == 40 ? 3 : 2;
    boden(s, 0.05, 0.05, g - 0.05, g - 0.05, Material{iso::beton, 0.6}, pflastermuster_());
    struct Art {
        Material wand;
        double hoehe;
        bool glas;
    };
    Art a{putz, 26, false};
    // Wall material, height in rows and glass front by trade. Any code without its own case gets
    // the brick stationery look.
    switch (code) {
    case 21: a = {Material{{85, 8}, 0.75}, 24, false}; break;            // toys: yellow
    case 22: a = {Material{iso::beton, 0.8}, 24, true}; break;           // sports
    case 23: a = {Material{iso::holz, 0.6}, 30, false}; break;           // furniture
    case 24: a = {Material{iso::papier, 0.85}, 22, false}; break;        // jeweller
    case 25: a = {Material{iso::glas, 0.5}, 28, true}; break;            // electronics
    case 26: a = {Material{iso::glas, 0.55}, 20, true}; break;           // car dealer
    case 40: a = {Material{iso::beton, 0.7}, 26, false}; break;          // DIY store
    default: a = {Material{iso::ziegel, 0.6}, 24, false}; break;         // stationery
    }
    // The car dealer's body stops at x 1.0 to leave its forecourt free. The front with the window
    // is the y1 face.
    const double x0 = 0.25, y0 = 0.2, x1 = g - (code == 26 ? 1.0 : 0.3), y1 = g - 0.45;
    s.quader({x0, y0, 0}, {x1, y1, a.hoehe}, a.wand, teerpappe, a.glas ? fensterband(12, 9) : fenster(5, 7, 9, 12, 5, code));
    // Shop window and awning on the front (the y1 side).
    s.flaeche({{x0 + 0.1, y1 + 0.001, 1}, {x1 - 0.1, y1 + 0.001, 1}, {x1 - 0.1, y1 + 0.001, 11}, {x0 + 0.1, y1 + 0.001, 11}},
              Material{iso::glas, 0.55}, schaufenster(code));
    // The awning above the window, short enough that the window shows under it.
    s.flaeche({{x0, y1, 15}, {x1, y1, 15}, {x1, y1 + 0.15, 12}, {x0, y1 + 0.15, 12}}, firmenfarbe,
              [](double u, double) { return std::fmod(u, 6) < 3 ? Musterwert{0.15, -1} : Musterwert{}; });
    // Fascia band in the company colour and a sign on the roof.
    s.quader({x0 - 0.02, y0 - 0.02, a.hoehe - 4}, {x1 + 0.02, y1 + 0.02, a.hoehe}, firmenfarbe, firmenfarbe);
    // A billboard on the roof with the trade's pictogram, facing the street side.
    const platform::Surface zeichen = karte::handelszeichen(code);
    // The board is at most 0.9 wide, centred in x and set a little toward the front from the
    // roof's middle in y.
    const double tafel = std::min(0.9, x1 - x0 - 0.2), tx = (x0 + x1 - tafel) / 2, ty = (y0 + y1) / 2 + 0.1;
    s.quader({tx, ty - 0.03, a.hoehe}, {tx + tafel, ty, a.hoehe + 16}, Material{iso::firma, 0.3}, Material{iso::firma, 0.4});
    const iso::Muster bildchen = [&zeichen, tafel](double u, double v) {
        // Maps the board face onto the 24 by 16 pictogram. u is scaled by tafel·32 pixels onto
        // columns 0 to 23, and v counts upward, so row 15 is the pictogram's bottom. With tafel
        // 0.9 the face is 28.8 pixels wide, and u = 14.4 reads column 12.
        const int ix = std::clamp(static_cast<int>(u / (tafel * 32) * 24), 0, 23);
        const int iy = std::clamp(15 - static_cast<int>(v), 0, 15);
        return Musterwert{0, zeichen.at(ix, iy)};
    };
    // Both faces carry it, each read from its own side.
    s.flaeche({{tx, ty + 0.001, a.hoehe + 1}, {tx + tafel, ty + 0.001, a.hoehe + 1}, {tx + tafel, ty + 0.001, a.hoehe + 15},
               {tx, ty + 0.001, a.hoehe + 15}},
              Material{iso::papier, 0.9}, bildchen);
    // The back face lists its corners in reverse order, so its u runs the other way and the
    // pictogram reads correctly from behind.
    s.flaeche({{tx + tafel, ty - 0.031, a.hoehe + 1}, {tx, ty - 0.031, a.hoehe + 1}, {tx, ty - 0.031, a.hoehe + 15},
               {tx + tafel, ty - 0.031, a.hoehe + 15}},
              Material{iso::papier, 0.9}, bildchen);
    if (code == 24) {
        // The jeweller's gold name plate over its door, on the fascia.
        const double m = (x0 + x1) / 2;
        s.quader({m - 0.3, y1 + 0.02, a.hoehe - 5}, {m + 0.3, y1 + 0.06, a.hoehe + 1}, gold_, gold_);
    }
    if (code == 26) {
        // Cars on the forecourt.
        constexpr iso::Rampe lack[] = {{102, 8}, {158, 8}, {166, 8}};
        for (int i = 0; i < 3; ++i) {
            const double y = 0.3 + 0.45 * i;
            s.quader({1.25, y, 0}, {1.6, y + 0.18, 4}, Material{lack[i], 0.6}, Material{lack[i], 0.7});
            s.quader({1.32, y + 0.02, 4}, {1.5, y + 0.16, 7}, Material{iso::glas, 0.5}, Material{lack[i], 0.7});
        }
    }
    if (code == 40) {
        // Garden centre yard and parking.
        boden(s, 0.2, 2.6, 2.8, 2.9, asphalt);
        // Only x = 2.75 passes the loop test, so the yard gets one tree.
        for (double x = 2.75; x < 2.9; x += 0.2) baeumchen(s, x, 0.5, 0.8, rasen);
        zaun(s, {2.75, 0.3, 0}, {2.75, 2.4, 0}, 5, iso::ton(iso::metall, 0.7));
    }
}

// ------------------------------------------------------------------ amenities

void kulturhaus(Szene& s) {
    boden(s, 0.05, 0.05, 0.95, 0.95, Material{iso::beton, 0.7});
    const Material stein{iso::papier, 0.7};
    s.quader({0.15, 0.1, 0}, {0.85, 0.7, 4}, stein, stein);
    s.quader({0.2, 0.15, 4}, {0.8, 0.6, 30}, stein, teerpappe, fenster(2, 10, 6, 14, 4));
    for (double x = 0.25; x <= 0.76; x += 0.1) s.zylinder(x, 0.67, 0.025, 4, 30, Material{iso::papier, 0.9});
    s.quader({0.18, 0.15, 30}, {0.82, 0.72, 33}, stein, stein);
    s.satteldach(0.18, 0.15, 0.82, 0.72, 33, 42, false, ziegeldach, stein);
}

void tennis(Szene& s, int bild) {
    const Material platz{iso::dachziegel, 0.62};
    boden(s, 0.05, 0.05, 1.95, 1.95, rasen);
    const double x0 = 0.3, x1 = 1.7, y0 = 0.45, y1 = 1.55;
    s.flaeche({{x0, y0, 0.5}, {x1, y0, 0.5}, {x1, y1, 0.5}, {x0, y1, 0.5}}, platz, [](double u, double v) {
        const bool linie = u < 1 || u > 43.8 || v < 1 || v > 34.2 || std::abs(u - 22.4) < 0.6 || std::abs(v - 17.6) < 0.5;
        return linie ? Musterwert{0, pi::white} : Musterwert{};
    });
    // The net across the middle.
    s.flaeche({{1.0, y0 - 0.1, 0.5}, {1.0, y1 + 0.1, 0.5}, {1.0, y1 + 0.1, 4}, {1.0, y0 - 0.1, 4}}, weiss,
              [](double u, double v) { return (std::fmod(u, 2) < 1) != (std::fmod(v, 2) < 1) ? Musterwert{0, -2} : Musterwert{}; });
    zaun(s, {0.1, 0.1, 0}, {1.9, 0.1, 0}, 8, iso::ton(iso::laub, 0.3));
    zaun(s, {0.1, 0.1, 0}, {0.1, 1.9, 0}, 8, iso::ton(iso::laub, 0.3));
    // Two players rally; at rest they stand by the net.
    const double t = bild < 0 || bild >= 16 ? -1 : bild / 16.0;
    // The players swing 0.3 along y in opposite directions over one cycle.
    const double schwung = t < 0 ? 0 : std::sin(2 * pi_ * t);
    const Vec a = t < 0 ? Vec{0.9, 0.8, 0} : Vec{0.5, 1.0 + 0.3 * schwung, 0};
    const Vec b = t < 0 ? Vec{1.1, 1.2, 0} : Vec{1.5, 1.0 - 0.3 * schwung, 0};
    for (const Vec& p : {a, b}) {
        s.zylinder(p.x, p.y, 0.035, 0, 7, weiss);
        s.ellipsoid(p + Vec{0, 0, 8.5}, 0.03, 0.03, 1.6, Material{{189, 6}, 0.6});
    }
    if (t >= 0) {
        // The ball crosses once per half cycle: from a to b while 2t mod 2 < 1, then back, arching
        // 10 rows above its 6-row start. Frame 4 gives t 0.25 and f 0.5: halfway out from a, at 16
        // rows.
        const double f = std::fmod(t * 2, 1.0);
        const Vec von = std::fmod(t * 2, 2.0) < 1 ? a : b, nach = std::fmod(t * 2, 2.0) < 1 ? b : a;
        s.punkt(von + (nach - von) * f + Vec{0, 0, 6 + 10 * std::sin(pi_ * f)}, pi::yellow);
    }
}

void schwimmbad(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 1.95, 1.95, Material{iso::beton, 0.8}, pflastermuster_());
    const double x0 = 0.35, x1 = 1.55, y0 = 0.35, y1 = 1.45;
    // Basin walls and the water surface.
    s.flaeche({{x0, y0, 0.6}, {x1, y0, 0.6}, {x1, y1, 0.6}, {x0, y1, 0.6}}, Material{iso::glas, 0.7}, [bild](double u, double v) {
        // Frames outside 0 to 15, including the still picture, use the phase of frame 0.
        const int phase = bild < 0 || bild >= 16 ? 0 : bild;
        const double welle = std::sin(u * 0.7 + v * 0.4 + phase * 0.8);
        // Crests above 0.7 are white foam. The rest alternates between the first two water colours
        // by the sign of the wave.
        return welle > 0.7 ? Musterwert{0, iso::ton(iso::papier, 0.95)} : Musterwert{0, welle > 0 ? pi::water_first : pi::water_first + 1};
    });
    s.flaeche({{x0, y0, 0.6}, {x1, y0, 0.6}, {x1, y0, 0.4}, {x0, y0, 0.4}}, weiss);
    // Swimmers and a diver's splash while running.
    if (bild >= 0 && bild < 16) {
        for (int i = 0; i < 3; ++i) {
            // Three swimmers a third of a cycle apart each cross the basin once in 16 frames,
            // wrapping back to the start.
            const double x = x0 + 0.1 + std::fmod(bild / 16.0 + i * 0.33, 1.0) * (x1 - x0 - 0.2);
            s.ellipsoid({x, y0 + 0.25 + 0.3 * i, 0.8}, 0.04, 0.03, 1.2, Material{{189, 6}, 0.5});
        }
        // The splash shows on the first three frames of every eight, shrinking from 4 to 2 rows
        // high.
        if (bild % 8 < 3) s.ellipsoid({x1 - 0.2, y1 - 0.2, 2}, 0.08, 0.08, 4.0 - bild % 8, weiss, 0.3);
    }
    // Diving board, loungers, a kiosk.
    s.quader({x1 - 0.25, y1, 0}, {x1 - 0.15, y1 + 0.1, 8}, weiss, weiss);
    s.quader({x1 - 0.25, y1 - 0.3, 8}, {x1 - 0.15, y1 + 0.1, 9}, Material{iso::firma, 0.6}, Material{iso::firma, 0.6});
    for (int i = 0; i < 3; ++i) s.quader({1.7, 0.4 + 0.4 * i, 0}, {1.85, 0.65 + 0.4 * i, 2}, weiss, Material{iso::glas, 0.8});
    halle(s, {0.2, 1.6, 0}, {0.9, 1.9, 10}, 5, true, Material{iso::holz, 0.6}, ziegeldach);
}

void stadion(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 1.95, 2.95, asphalt);
    // Stands around the pitch.
    const double mx = 1.0, my = 1.5;
    for (int i = 0; i < 24; ++i) {
        const double w0 = 2 * pi_ * i / 24, w1 = 2 * pi_ * (i + 1) / 24;
        // Each of the 24 segments spans from an inner ellipse (0.62 by 1.0, at ground) to an outer
        // one (0.85 by 1.35, at 18 rows), forming the sloping stand.
        const Vec a0{mx + 0.62 * std::cos(w0), my + 1.0 * std::sin(w0), 0}, a1{mx + 0.62 * std::cos(w1), my + 1.0 * std::sin(w1), 0};
        const Vec i0{mx + 0.85 * std::cos(w0), my + 1.35 * std::sin(w0), 18}, i1{mx + 0.85 * std::cos(w1), my + 1.35 * std::sin(w1), 18};
        // -100 keeps the wave far from every segment on the still picture and on frames from 16.
        const int welle = bild < 0 || bild >= 16 ? -100 : bild;
        // A segment cheers while within 2 of 1.5·bild, so the wave runs over segments 0 to 22.5 in
        // 16 frames. Cheering lowers the noise threshold from 0.55 to 0.2, so more dots of colour
        // show.
        s.flaeche({a0, a1, i1, i0}, Material{iso::beton, 0.6}, [i, welle](double u, double v) {
            // The crowd: dots of colour on the rows, a wave running round while the game is on.
            const bool jubel = std::abs(i - welle * 1.5) < 2;
            // Every 3 rows, a darker band forms the step between seat rows.
            if (std::fmod(v, 3) < 1.2) return Musterwert{-0.15, -1};
            const double n = iso::rauschen(static_cast<int>(u), static_cast<int>(v) + i * 31, 4);
            if (n > (jubel ? 0.2 : 0.55)) return Musterwert{0, n > 0.85 ? pi::red : n > 0.7 ? pi::white : iso::ton(iso::firma, 0.5)};
            return Musterwert{};
        });
        s.flaeche({i0, i1, i1 + Vec{0, 0, -18}, i0 + Vec{0, 0, -18}}, Material{iso::beton, 0.5});
    }
    s.flaeche({{0.5, 0.7, 0.5}, {1.5, 0.7, 0.5}, {1.5, 2.3, 0.5}, {0.5, 2.3, 0.5}}, rasen, [](double u, double v) {
        const bool linie = u < 1 || u > 31 || v < 1 || v > 50 || std::abs(v - 25.6) < 0.5;
        return linie ? Musterwert{0, pi::white} : (std::fmod(v, 8) < 4 ? Musterwert{0.06, -1} : Musterwert{});
    });
    // Floodlights.
    for (const Vec p : {Vec{0.15, 0.2, 0}, Vec{1.85, 0.2, 0}, Vec{0.15, 2.8, 0}, Vec{1.85, 2.8, 0}}) {
        s.linie(p, p + Vec{0, 0, 40}, iso::ton(iso::metall, 0.6));
        s.quader(p + Vec{-0.06, -0.03, 38}, p + Vec{0.06, 0.03, 43}, stahl, Material{iso::papier, 0.95});
    }
}

void kartbahn(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 2.95, 2.95, rasen);
    // A looped track with kerbs.
    auto bahn = [](double t) {
        // The track's centre line: an ellipse 1.05 by 0.95 with a third-harmonic wobble in x, at
        // 0.6 rows.
        const double w = 2 * pi_ * t;
        return Vec{1.5 + 1.05 * std::cos(w) + 0.2 * std::cos(3 * w), 1.5 + 0.95 * std::sin(w), 0.6};
    };
    for (int i = 0; i < 60; ++i) {
        const Vec a = bahn(i / 60.0), b = bahn((i + 1) / 60.0);
        const Vec d = b - a;
        const double l = std::hypot(d.x, d.y);
        // The normal has half-width 0.15. The kerbs on both edges alternate red and white by
        // segment.
        const Vec n{-d.y / l * 0.15, d.x / l * 0.15, 0};
        s.flaeche({a - n, b - n, b + n, a + n}, asphalt, [i](double, double v) {
            if (v < 1 || v > 8.6) return Musterwert{0, (i % 2) ? pi::red : pi::white};
            return Musterwert{};
        });
    }
    halle(s, {2.3, 0.1, 0}, {2.9, 0.7, 12}, 6, true, Material{iso::holz, 0.6}, Material{iso::firma, 0.55});
    for (double x = 0.2; x < 2.9; x += 0.35) s.quader({x, 2.82, 0}, {x + 0.2, 2.92, 3}, Material{iso::dachziegel, 0.5}, weiss);
    // Karts go round while running; at rest they stand in the pit lane.
    constexpr iso::Rampe lack[] = {{102, 8}, {158, 8}, {166, 8}, {150, 8}};
    for (int k = 0; k < 4; ++k) {
        Vec p;
        // Still picture: the karts stand in the pit lane. Otherwise each laps at its own speed, 8%
        // faster per index, with a 0.07 head start, and fmod wraps it round the lap.
        if (bild < 0 || bild >= 16)
            p = Vec{2.4 + 0.13 * k, 0.85, 0.6};
        else
            p = bahn(std::fmod(bild / 16.0 * (1.0 + 0.08 * k) + k * 0.07, 1.0));
        s.quader(p + Vec{-0.06, -0.04, 0}, p + Vec{0.06, 0.04, 2.5}, Material{lack[k], 0.6}, Material{lack[k], 0.75});
        s.punkt(p + Vec{0, 0, 4}, pi::white);
    }
}

void universitaet(Szene& s) {
    boden(s, 0.05, 0.05, 2.95, 2.95, rasen);
    const Material stein{iso::papier, 0.7};
    s.quader({0.3, 0.3, 0}, {2.7, 1.3, 30}, stein, teerpappe, fenster(3, 7, 7, 11, 4));
    s.satteldach(0.28, 0.28, 2.72, 1.32, 30, 42, true, ziegeldach, stein);
    s.quader({0.3, 1.3, 0}, {1.0, 2.6, 26}, stein, teerpappe, fenster(3, 7, 7, 11, 4));
    s.satteldach(0.28, 1.3, 1.02, 2.62, 26, 36, false, ziegeldach, stein);
    // Portico and dome over the hall.
    s.zylinder(1.8, 0.8, 0.38, 30, 40, stein);
    s.ellipsoid({1.8, 0.8, 40}, 0.36, 0.36, 24, Material{iso::laub, 0.35});
    s.zylinder(1.8, 0.8, 0.04, 62, 70, gold_);
    for (double x = 1.4; x <= 2.2; x += 0.13) s.zylinder(x, 1.38, 0.03, 0, 24, stein);
    baeumchen(s, 1.7, 2.2, 1.1, rasen);
    baeumchen(s, 2.4, 2.5, 1.0, rasen);
    baeumchen(s, 2.5, 1.8, 0.9, rasen);
}

void vergnuegungspark(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 4.95, 4.95, Material{iso::beton, 0.65}, pflastermuster_());
    // Ferris wheel in the frames' region, turning.
    const Vec m = animationsmitte(43, 0, 0.62, 0.5);
    const Vec achse = m + Vec{0, 0, 38};
    // pi/32 a frame. The eight gondolas are pi/4 apart, so the wheel's picture repeats every eight
    // frames.
    const double w0 = bild < 0 ? 0 : bild * pi_ / 32;
    const uint8_t weiss_ = iso::ton(iso::papier, 0.95);
    for (const double seite : {-0.06, 0.06}) {
        s.linie(achse + Vec{-0.5, seite, -38}, achse + Vec{0, seite, 0}, iso::ton(iso::metall, 0.5));
        s.linie(achse + Vec{0.5, seite, -38}, achse + Vec{0, seite, 0}, iso::ton(iso::metall, 0.5));
        for (int i = 0; i < 160; ++i) {
            const double w = 2 * pi_ * i / 160;
            // Two rims 0.12 apart in y, each an ellipse 0.84 across and 30 rows high in the x-z
            // plane.
            s.punkt(achse + Vec{0.84 * std::cos(w), seite, 30 * std::sin(w)}, weiss_);
        }
    }
    for (int k = 0; k < 8; ++k) {
        const double w = w0 + 2 * pi_ * k / 8;
        const Vec p = achse + Vec{0.84 * std::cos(w), 0, 30 * std::sin(w)};
        s.linie(achse, p, weiss_);
        s.quader(p + Vec{-0.04, -0.06, -5}, p + Vec{0.04, 0.06, -1}, Material{iso::firma, 0.6}, Material{iso::papier, 0.9});
    }
    // Carousel with a striped tent roof, turning.
    const Vec k = m + Vec{1.0, 1.3, 0};
    s.zylinder(k.x, k.y, 0.42, 0, 2, Material{iso::holz, 0.5});
    for (int i = 0; i < 8; ++i) {
        // pi/8 a frame with eight posts pi/4 apart, so the carousel repeats every two frames.
        const double w = (bild < 0 ? 0 : bild * pi_ / 8) + 2 * pi_ * i / 8;
        const Vec p = k + Vec{0.32 * std::cos(w), 0.32 * std::sin(w), 2};
        s.linie(p, p + Vec{0, 0, 12}, iso::ton(iso::metall, 0.8));
        s.ellipsoid(p + Vec{0, 0, 4}, 0.05, 0.05, 2, Material{iso::papier, 0.85});
    }
    s.zylinder(k.x, k.y, 0.05, 2, 14, gold_);
    s.kegel(k.x, k.y, 0.46, 14, 24, Material{iso::dachziegel, 0.6});
    // Roller coaster track on stilts along the back.
    for (int i = 0; i < 40; ++i) {
        const double t = i / 40.0;
        // Forty segments, each 0.025 of the run long, climb over three humps between 8 and 22
        // rows. Every fourth segment gets a stilt.
        const Vec a{0.3 + 4.3 * t, 0.45, 8 + 14 * std::abs(std::sin(3 * pi_ * t))};
        const Vec b{0.3 + 4.3 * (t + 0.025), 0.45, 8 + 14 * std::abs(std::sin(3 * pi_ * (t + 0.025)))};
        s.quader(a + Vec{0, -0.08, 0}, b + Vec{0, 0.08, 1.5}, Material{iso::dachziegel, 0.5}, Material{iso::dachziegel, 0.6});
        if (i % 4 == 0) s.linie({a.x, a.y, 0}, a, iso::ton(iso::metall, 0.6));
    }
    // Tents and stalls.
    constexpr iso::Rampe farben[] = {{102, 8}, {158, 8}, {166, 8}, {150, 8}};
    for (int i = 0; i < 4; ++i) {
        const Vec p{0.5 + 0.9 * i, 4.3, 0};
        s.quader(p, p + Vec{0.5, 0.4, 8}, Material{farben[i], 0.6}, Material{farben[i], 0.7});
        s.satteldach(p.x - 0.03, p.y - 0.03, p.x + 0.53, p.y + 0.43, 8, 14, true, Material{farben[i], 0.75}, Material{farben[i], 0.6});
    }
    baeumchen(s, 0.4, 3.5, 1.1, rasen);
    baeumchen(s, 4.6, 3.2, 1.1, rasen);
    baeumchen(s, 4.5, 1.5, 1.0, rasen);
}

// ------------------------------------------------------------------ extended industry

void baubedarf(Szene& s) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::grau, 0.55});
    const Material zement{iso::beton, 0.78};
    for (int i = 0; i < 3; ++i) {
        s.zylinder(2.6 + 0.45 * (i % 2), 0.6 + 0.6 * i, 0.3, 0, 56, zement);
        s.kegel(2.6 + 0.45 * (i % 2), 0.6 + 0.6 * i, 0.3, 56, 62, Material{iso::beton, 0.5});
    }
    // Rotary kiln and a conveyor up to the silos.
    s.liegender_zylinder({0.4, 2.8, 2}, 2.6, 0.18, true, Material{iso::metall, 0.4});
    s.flaeche({{1.2, 1.4, 0}, {1.3, 1.4, 0}, {2.5, 1.0, 58}, {2.4, 1.0, 58}}, stahl);
    halle(s, {0.4, 3.3, 0}, {2.6, 3.8, 16}, 6, true, Material{iso::beton, 0.6}, blechdach, wellblech());
    // Sand and gravel heaps.
    s.kegel(3.4, 3.3, 0.38, 0, 16, Material{{85, 8}, 0.6});
    // The chimney stands where code 37's smoke frames begin.
    const Vec oben = schornsteinspitze(37);
    schornstein(s, oben.x, oben.y, 0.1, oben.z);
}

void papierfabrik(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::beton, 0.5});
    halle(s, {0.3, 0.3, 0}, {3.6, 2.0, 26}, 10, true, Material{iso::ziegel, 0.55}, blechdach, fenster(4, 8, 9, 13, 5));
    schornstein(s, 0.6, 2.4, 0.14, 76, false);
    s.kegel(3.3, 2.6, 0.45, 0, 18, Material{{85, 8}, 0.45});
    // Paper rolls rolling out of the hall: animated.
    const Vec m = animationsmitte(38, 0);
    s.quader({m.x - 0.8, m.y - 0.15, 0}, {m.x + 0.8, m.y + 0.15, 4}, stahl, Material{iso::grau, 0.3});
    // Rolls are 0.5 apart and move 1/32 a frame, closing the loop after 16 frames.
    const double versatz = bild < 0 ? 0 : (bild % 16) / 16.0 * 0.5;
    for (int i = 0; i < 4; ++i) {
        const double x = m.x - 0.8 + versatz + 0.5 * i;
        if (x < m.x + 0.6) s.liegender_zylinder({x, m.y - 0.1, 4}, 0.2, 0.1, false, Material{iso::papier, 0.9});
    }
}

void druckerei(Szene& s, int bild) {
    boden(s, 0.05, 0.05, 3.95, 3.95, Material{iso::beton, 0.55});
    s.quader({0.3, 0.3, 0}, {3.6, 2.4, 18}, Material{iso::beton, 0.7}, blechdach, fensterband(9, 4));
    sheddach(s, {0.3, 0.3, 18}, {3.6, 2.4, 18}, 7, 4, false, blechdach);
    block(s, {2.6, 2.6, 0}, {3.6, 3.6, 30}, putz, fenster(3, 5, 6, 9, 4));
    // The press in the yard; its stacks of sheets change between the two frames.
    const Vec m = animationsmitte(39, 0);
    s.quader({m.x - 0.35, m.y - 0.2, 0}, {m.x + 0.35, m.y + 0.2, 8}, Material{iso::metall, 0.35}, stahl);
    // Frame 1 shows five sheets; frame 0 and the still picture show three.
    const int stapel = bild == 1 ? 5 : 3;
    for (int i = 0; i < stapel; ++i) s.quader({m.x - 0.25, m.y - 0.15, 8.0 + i}, {m.x + 0.25, m.y + 0.15, 9.0 + i}, weiss, weiss);
    s.liegender_zylinder({m.x - 0.3, m.y + 0.22, 2}, 0.6, 0.06, true, Material{iso::grau, 0.25});
}

// ------------------------------------------------------------------ transport

// The aircraft park on the apron at fields (2, 2) and (2, 3), roll east to the runway on column 4 and
// take off and land along it, toward y = 0.
void flughafen_teil(Szene& s, bool boden_teil) {
    // gebaeude passes true for bild -2: then only the ground, runway and apron are drawn.
    // Otherwise only the buildings standing on them.
    if (boden_teil) {
        boden(s, 0.02, 0.02, 4.98, 4.98, rasen);
        // Runway along y with its markings.
        s.flaeche({{3.98, 0.1, 0.4}, {3.98, 4.9, 0.4}, {4.9, 4.9, 0.4}, {4.9, 0.1, 0.4}}, asphalt, [](double u, double v) {
            // u runs along the runway and v across it. The side lines are at the v edges, the
            // centre line is dashed every 12 pixels, and the threshold bars at both ends are
            // striped every 4 rows.
            if (v < 1.2 || v > 28.2) return Musterwert{0, pi::white};
            if (std::abs(v - 14.7) < 0.8 && std::fmod(u, 12) < 6) return Musterwert{0, pi::white};
            if ((u < 8 || u > 145) && std::fmod(v, 4) < 2) return Musterwert{0, pi::white};
            return Musterwert{};
        });
        // Apron with the two stands and their taxi lines to the runway.
        s.flaeche({{1.5, 1.9, 0.4}, {1.5, 4.1, 0.4}, {3.98, 4.1, 0.4}, {3.98, 1.9, 0.4}}, Material{iso::beton, 0.55},
                  [](double u, double v) {
                      // Two taxi lines at u 19.2 and 51.2 pixels, painted only beyond v 12.
                      const bool linie = std::abs(u - 19.2) < 0.7 || std::abs(u - 51.2) < 0.7;
                      return linie && v > 12 ? Musterwert{0, pi::yellow} : Musterwert{};
                  });
        return;
    }
    // Terminal with glass front, control tower and hangar on the west side, a windsock by the runway.
    block(s, {0.3, 0.3, 0}, {1.2, 2.6, 20}, Material{iso::beton, 0.75}, fensterband(10, 6));
    s.zylinder(0.75, 3.2, 0.14, 0, 52, Material{iso::beton, 0.8});
    s.zylinder(0.75, 3.2, 0.26, 52, 60, Material{iso::glas, 0.45});
    s.zylinder(0.75, 3.2, 0.3, 60, 62, teerpappe);
    s.linie({0.75, 3.2, 62}, {0.75, 3.2, 72}, iso::ton(iso::metall, 0.3));
    s.quader({0.2, 3.7, 0}, {1.3, 4.8, 16}, Material{iso::metall, 0.6}, blechdach, tor(4, 34, 14, wellblech()));
    for (int i = 0; i < 6; ++i)
        s.flaeche({{0.2 + i / 5.5, 3.7, 16 + 6 * std::sin(pi_ * i / 6)}, {0.2 + i / 5.5, 4.8, 16 + 6 * std::sin(pi_ * i / 6)},
                   {0.2 + (i + 1) / 5.5, 4.8, 16 + 6 * std::sin(pi_ * (i + 1) / 6)}, {0.2 + (i + 1) / 5.5, 3.7, 16 + 6 * std::sin(pi_ * (i + 1) / 6)}},
                  blechdach);
    s.linie({3.5, 0.4, 0}, {3.5, 0.4, 14}, iso::ton(iso::metall, 0.7));
    for (int i = 0; i < 5; ++i) s.punkt({3.5, 0.42 + 0.03 * i, 13}, i % 2 ? pi::white : pi::red);
}

// Harbour with its water side to the north (y = 0) in model terms; the orientation turns it.
void hafen(Szene& s, int wasserseite) {
    // Model in "water to the north" terms, turned to the orientation by swapping axes.
    auto p = [wasserseite](double x, double y, double z) {
        // Maps the water-north model into the orientation; the footprint is 3 by 3, hence the 3 -
        // terms. Codes 33 to 36 give wasserseite 0 to 3.
        switch (wasserseite) {
        case 0: return Vec{3 - y, x, z};        // east (33)
        case 1: return Vec{x, y, z};            // north (34)
        case 2: return Vec{y, 3 - x, z};        // west (35)
        default: return Vec{3 - x, 3 - y, z};   // south (36)
        }
    };
    auto quader = [&](Vec a, Vec b, const Material& w, const Material& d, const Muster& m = {}) {
        s.quader(p(a.x, a.y, a.z), p(b.x, b.y, b.z), w, d, m);
    };
    // The row on the water side is the berth: a moored ship lies in its middle field, and the map view
    // lays every vehicle under the object layer, so that row stays open water. The quay ends at its inner
    // edge; the view lifts the water-side row by one height unit to the land's level, so the wall there
    // drops one unit (8 pixels) to the water and its foot stays inside the footprint on screen.
    constexpr double kante = 1.0;
    const Material kai{iso::beton, 0.55};
    s.flaeche({p(0.05, kante, 0.5), p(2.95, kante, 0.5), p(2.95, 2.95, 0.5), p(0.05, 2.95, 0.5)}, kai, pflastermuster_());
    // The quay wall reaches from 8 rows below ground up to 0.6, the drop of one height unit to the
    // water.
    quader({0.05, kante, -8}, {2.95, kante + 0.12, 0.6}, Material{iso::grau, 0.5}, Material{iso::grau, 0.7}, mauer_());
    // Bollards every 0.6 along the edge. p is applied to each coordinate, so they follow the
    // orientation.
    for (double x = 0.3; x < 2.9; x += 0.6) s.zylinder(p(x, kante + 0.2, 0).x, p(x, kante + 0.2, 0).y, 0.03, 0, 3, teerpappe);
    // Warehouse shed on the land side.
    const Vec a = p(0.3, 2.1, 0), b = p(2.7, 2.85, 20);
    // The roof direction flag is true for water north or south, where p keeps the axes unswapped.
    halle(s, a, b, 8, wasserseite == 1 || wasserseite == 3, Material{iso::ziegel, 0.55}, blechdach, tor(8, 24, 14, fenster(3, 4, 8, 10, 10)));
    // Containers between the crane and the shed.
    constexpr iso::Rampe farben[] = {{102, 8}, {158, 8}, {150, 8}, {166, 8}};
    for (int i = 0; i < 4; ++i) quader({0.3 + 0.6 * i, 1.72, 0}, {0.8 + 0.6 * i, 2.02, 8.0 + 8 * (i % 2)}, Material{farben[i], 0.55}, Material{farben[i], 0.65}, wellblech(2));
    // The crane on its rails at the water's edge: portal, boom out over the berth.
    const Material gelb{{166, 8}, 0.6};
    // The crane's four legs stand on two rails at the water's edge and carry the portal at 30
    // rows.
    for (const double x : {1.3, 1.8})
        for (const double y : {kante + 0.15, kante + 0.55}) s.quader(p(x - 0.04, y - 0.04, 0), p(x + 0.04, y + 0.04, 30), gelb, gelb);
    quader({1.2, kante + 0.05, 30}, {1.9, kante + 0.65, 38}, gelb, gelb);
    quader({1.45, kante + 0.15, 38}, {1.75, kante + 0.5, 46}, Material{iso::beton, 0.8}, gelb, fenster(2, 3, 5, 8, 2));
    // The boom reaches from the cab out to y 0.25, over the berth; the hook line hangs down from
    // its tip.
    s.flaeche({p(1.55, 0.25, 44), p(1.65, 0.25, 44), p(1.65, kante + 0.65, 42), p(1.55, kante + 0.65, 42)}, gelb);
    s.linie(p(1.6, 0.35, 44), p(1.6, 0.35, 26), iso::ton(iso::grau, 0.2));
}

// ------------------------------------------------------------------ rail

// Platform row (codes 4 and 5): a raised platform on the back half of a row of fields, with lamps and a
// shelter; entlang_x for the rows of terminals 6 and 8.
void bahnsteigreihe(Szene& s, bool entlang_x) {
    // l runs along the row and q across it. entlang_x keeps them as x and y; otherwise they swap.
    auto p = [entlang_x](double l, double q, double z) { return entlang_x ? Vec{l, q, z} : Vec{q, l, z}; };
    // The platform covers q 0.02 to 0.3 at 3 rows high; its pattern paints v above 7 white as the
    // edge line.
    s.quader(p(0.05, 0.02, 0), p(3.95, 0.3, 3), Material{iso::beton, 0.6}, Material{iso::beton, 0.75}, {},
             [](double, double v) { return v > 7 ? Musterwert{0, pi::white} : Musterwert{}; });
    s.quader(p(1.4, 0.04, 3), p(2.6, 0.22, 11), Material{iso::glas, 0.6}, Material{iso::firma, 0.5});
    // Lamps at l 0.4, 1.4, 2.4 and 3.4, one per field, each with a yellow light on top.
    for (double l = 0.4; l < 4; l += 1.0) {
        s.linie(p(l, 0.16, 3), p(l, 0.16, 13), iso::ton(iso::metall, 0.4));
        s.punkt(p(l, 0.16, 13), pi::yellow);
    }
}

void bahnterminal(Szene& s, int typ) {
    const bool entlang_x = typ == 6 || typ == 8;
    // The company sheet is drawn on the terminal's origin row or column, its building row; the track
    // lies beyond the building's far side for types 6 and 9 (smaller y or x), its near side for 7 and 8.
    const bool gespiegelt = typ == 6 || typ == 9;
    auto p = [entlang_x, gespiegelt](double l, double q, double z) {
        const double w = gespiegelt ? 1 - q : q;
        return entlang_x ? Vec{l, w, z} : Vec{w, l, z};
    };
    auto dach = [&](double l0, double q0, double l1, double q1, double z0, double z1, bool laengs, const Material& m,
                    const Material& giebel) {
        // p can swap and mirror axes, so the roof box is rebuilt from the corners' minima and
        // maxima before satteldach gets it.
        const Vec a = p(l0, q0, 0), b = p(l1, q1, 0);
        s.satteldach(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), z0, z1, laengs, m,
                     giebel);
    };
    // The station building along the row, roof in the company colour, a clock over the platform side.
    const Material stein{iso::papier, 0.68};
    s.quader(p(0.2, 0.15, 0), p(3.8, 0.85, 22), stein, teerpappe, fenster(3, 8, 7, 12, 3));
    // The main roof's ridge runs along the row. The tower's roof below is turned across it by the
    // negated flag.
    dach(0.17, 0.12, 3.83, 0.88, 22, 32, entlang_x, Material{iso::firma, 0.5}, stein);
    s.quader(p(1.6, 0.2, 0), p(2.4, 0.9, 34), stein, teerpappe, fenster(4, 10, 9, 14, 3));
    dach(1.57, 0.17, 2.43, 0.93, 34, 44, !entlang_x, Material{iso::firma, 0.45}, stein);
    s.ellipsoid(p(2.0, 0.93, 28), 0.06, 0.02, 3, weiss);
}

// ------------------------------------------------------------------ houses

struct Hausstil {
    Material wand;
    Material dach;
    bool flach;
};

Hausstil hausstil(int art, int satz) {
    // The south gets whitewash with a lightness set by noise, and a flat roof when n is below 0.6.
    // Elsewhere, two separate noise values pick one of four wall ramps and one of four roof ramps;
    // roof ramp 1 is drawn darker.
    const double n = iso::rauschen(art, 3, 17);
    if (satz == 3) {
        // The south: whitewashed walls, flat roofs or terracotta.
        return {Material{iso::papier, 0.8 + 0.15 * n}, Material{iso::dachziegel, 0.7}, n < 0.6};
    }
    constexpr iso::Rampe waende[] = {{110, 8}, {218, 8}, {102, 8}, {85, 8}};
    constexpr iso::Rampe daecher[] = {{118, 8}, {196, 16}, {118, 8}, {226, 8}};
    const int w = static_cast<int>(n * 4) % 4, d = static_cast<int>(iso::rauschen(art, 5, 19) * 4) % 4;
    return {Material{waende[w], 0.6 + 0.2 * n}, Material{daecher[d], d == 1 ? 0.35 : 0.5}, false};
}

// Garden green by landscape set: set 2 uses ramp {69, 8}; the others use foliage of different
// lightness.
Material gartengruen(int satz) {
    switch (satz) {
    case 2: return Material{{69, 8}, 0.6};
    case 3: return Material{iso::laub, 0.45};
    case 1: return Material{iso::laub, 0.5};
    default: return Material{iso::laub, 0.65};
    }
}

// hoehe 0 is a cleared site with a heap and bricks. Otherwise a concrete shell stands half as
// tall, scaffolded to full height on its x 0.8 and y 0.8 sides, with a level every 6 rows and
// poles every 0.2. kran adds a crane 20 rows above it.
void bauzaun_und_geruest(Szene& s, double hoehe, bool kran) {
    boden(s, 0.08, 0.08, 0.92, 0.92, Material{{77, 16}, 0.4});
    const uint8_t holzfarbe = iso::ton(iso::holz, 0.6), stahlfarbe = iso::ton(iso::metall, 0.75);
    zaun(s, {0.08, 0.92, 0}, {0.92, 0.92, 0}, 4, holzfarbe);
    zaun(s, {0.92, 0.08, 0}, {0.92, 0.92, 0}, 4, holzfarbe);
    if (hoehe > 0) {
        s.quader({0.25, 0.25, 0}, {0.75, 0.75, hoehe * 0.5}, Material{iso::beton, 0.5}, Material{iso::beton, 0.6},
                 fenster(2, 4, 6, 8, 2));
        for (double z = 0; z <= hoehe; z += 6) {
            s.linie({0.2, 0.8, z}, {0.8, 0.8, z}, holzfarbe);
            s.linie({0.8, 0.2, z}, {0.8, 0.8, z}, holzfarbe);
        }
        for (double q = 0.2; q <= 0.81; q += 0.2) {
            s.linie({q, 0.8, 0}, {q, 0.8, hoehe}, stahlfarbe);
            s.linie({0.8, q, 0}, {0.8, q, hoehe}, stahlfarbe);
        }
    } else {
        s.kegel(0.4, 0.5, 0.18, 0, 6, Material{{77, 16}, 0.55});
        s.quader({0.6, 0.2, 0}, {0.8, 0.45, 3}, Material{iso::ziegel, 0.5}, Material{iso::ziegel, 0.6});
    }
    if (kran) {
        const uint8_t gelb = iso::ton({166, 8}, 0.6);
        s.linie({0.15, 0.15, 0}, {0.15, 0.15, hoehe + 20}, gelb);
        s.linie({0.17, 0.15, 0}, {0.17, 0.15, hoehe + 20}, gelb);
        s.linie({-0.2, 0.15, hoehe + 20}, {0.9, 0.15, hoehe + 20}, gelb);
        s.linie({0.7, 0.15, hoehe + 20}, {0.7, 0.15, hoehe + 8}, iso::ton(iso::grau, 0.2));
    }
}

}  // namespace

// Reads the three tables for one code; the code must lie between 0 and 43.
Masse masse(int code) { return {breite_je_code[code], hoehe_je_code[code], oben_je_code[code]}; }

// The chimney foot lies at x+y = 2.0 for the steelworks (code 13) and 2.4 for the others.
Vec schornsteinspitze(int code) { return rauchquelle(code, code == 13 ? 2.0 : 2.4); }

// bild is the animation frame, negative for the still picture; code 32 takes -2 as the request for
// its ground part. Codes 0 to 3 and those above 43 add nothing. Codes 21 to 26, 40 and 41 reach
// laden.
void gebaeude(Szene& s, int code, int bild) {
    switch (code) {
    case 4: bahnsteigreihe(s, false); break;
    case 5: bahnsteigreihe(s, true); break;
    case 6: case 7: case 8: case 9: bahnterminal(s, code); break;
    case 10: mine(s); break;
    case 11: saegewerk(s, bild); break;
    case 12: chemiewerk(s, bild); break;
    case 13: stahlwerk(s, bild); break;
    case 14: autoindustrie(s); break;
    case 15: holzindustrie(s, bild); break;
    case 16: elektronik(s, bild); break;
    case 17: sportindustrie(s, bild); break;
    case 18: spielwaren(s, bild); break;
    case 19: schmuck(s); break;
    case 20: lagerhalle(s); break;
    case 27: kulturhaus(s); break;
    case 28: tennis(s, bild); break;
    case 29: schwimmbad(s, bild); break;
    case 30: stadion(s, bild); break;
    case 31: kartbahn(s, bild); break;
    case 32: flughafen_teil(s, bild == -2); break;
    case 33: case 34: case 35: case 36: hafen(s, code - 33); break;
    case 37: baubedarf(s); break;
    case 38: papierfabrik(s, bild); break;
    case 39: druckerei(s, bild); break;
    case 42: universitaet(s); break;
    case 43: vergnuegungspark(s, bild); break;
    default:
        if (code >= 21 && code <= 41) laden(s, code);
        break;
    }
}

void lkw_terminal(Szene& s, int richtung, bool unten) {
    // The model faces north (y = 0, the road side); turned by the orientation.
    auto p = [richtung](double x, double y, double z) {
        // Turns the one-field model about the field's centre by a quarter turn per richtung.
        // Direction 0 leaves it facing the road at y = 0.
        switch (richtung) {
        case 1: return Vec{1 - y, x, z};
        case 2: return Vec{1 - x, 1 - y, z};
        case 3: return Vec{y, 1 - x, z};
        default: return Vec{x, y, z};
        }
    };
    if (unten) {
        // The yard: concrete with bay markings and the drive in from the road side.
        s.flaeche({p(0.02, 0.02, 0.3), p(0.98, 0.02, 0.3), p(0.98, 0.98, 0.3), p(0.02, 0.98, 0.3)}, Material{iso::beton, 0.5},
                  [](double u, double v) {
                      // A yellow bay line at u 16 beyond v 6, and a dark strip below v 1.2 on the
                      // road side.
                      if (std::abs(u - 16) < 0.7 && v > 6) return Musterwert{0, pi::yellow};
                      if (v < 1.2) return Musterwert{0, iso::ton(iso::grau, 0.3)};
                      return Musterwert{};
                  });
        return;
    }
    // Office at the back, a canopy on posts over the bay, the company colour on the canopy's edge.
    s.quader(p(0.08, 0.7, 0), p(0.92, 0.95, 16), putz, teerpappe, fenster(3, 5, 6, 9, 3));
    for (double x : {0.1, 0.86}) s.quader(p(x, 0.1, 0), p(x + 0.04, 0.14, 14), stahl, stahl);
    s.quader(p(0.06, 0.06, 14), p(0.94, 0.72, 16), Material{iso::firma, 0.55}, Material{iso::firma, 0.65});
}

void bahnsteiggleis(Szene& s) {
    s.flaeche({{0.02, 0.3, 0.3}, {0.98, 0.3, 0.3}, {0.98, 0.7, 0.3}, {0.02, 0.7, 0.3}}, Material{iso::grau, 0.42},
              [](double u, double v) {
                  // Rails run where |v - 6.4| lies between 2.2 and 3.4, one on each side. Sleepers
                  // are 2 wide every 4.6 columns within 5 of the middle.
                  const double t = std::abs(v - 6.4);
                  if (t > 2.2 && t < 3.4) return Musterwert{0, iso::ton(iso::metall, 0.85)};
                  if (t < 5 && std::fmod(u, 4.6) < 2) return Musterwert{0, iso::ton(iso::dunkelholz, 0.25)};
                  return Musterwert{};
              });
}

// Rows above the diamond for a house type, using the same class bounds as haus. Type 30 is class
// 3, giving 60. A building site of type 50 gives 8 + 10·2 = 28.
int haus_oben(int art) {
    if (art >= 48) return 8 + 10 * (art - 48);  // building sites grow with their class
    if (art >= 42) return 24;                    // fillers
    const int klasse = art <= 10 ? 0 : art <= 20 ? 1 : art <= 28 ? 2 : art <= 34 ? 3 : art <= 38 ? 4 : 5;
    constexpr int oben[] = {24, 32, 44, 60, 86, 118};
    return oben[klasse];
}

void haus(Szene& s, int art, int satz) {
    const Hausstil stil = hausstil(art, satz);
    const Material gruen = gartengruen(satz);
    const double n = iso::rauschen(art, 7, 23);
    if (art >= 48) {
        const int klasse = art - 48;
        // Type minus 48 gives the site's stage. Stage 0 is bare; later stages get a scaffold 8 +
        // 14·stage rows high, with a crane from stage 3.
        bauzaun_und_geruest(s, klasse == 0 ? 0 : 8 + 14 * klasse, klasse >= 3);
        return;
    }
    if (art >= 42) {
        // Types 42 to 47 are fillers without a house; 47 and any other here fall to the yard.
        switch (art) {
        case 42:  // park
            boden(s, 0.04, 0.04, 0.96, 0.96, rasen);
            baeumchen(s, 0.3, 0.35, 1.0, gruen);
            baeumchen(s, 0.7, 0.6, 1.2, gruen);
            baeumchen(s, 0.35, 0.8, 0.9, gruen);
            break;
        case 43:  // gardens: beds in rows and a shed
            boden(s, 0.04, 0.04, 0.96, 0.96, Material{iso::laub, 0.55}, [](double u, double) {
                return std::fmod(u, 5) < 1.5 ? Musterwert{0, iso::ton({77, 16}, 0.4)} : Musterwert{};
            });
            halle(s, {0.6, 0.6, 0}, {0.85, 0.85, 6}, 4, true, Material{iso::holz, 0.6}, ziegeldach);
            baeumchen(s, 0.25, 0.75, 0.8, gruen);
            break;
        case 44:  // pond: water in a stone rim, reeds, a tree and a bench
            boden(s, 0.04, 0.04, 0.96, 0.96, rasen);
            s.zylinder(0.42, 0.42, 0.3, 0, 1, Material{iso::beton, 0.55}, {}, new_wasser());
            for (int i = 0; i < 7; ++i) {
                const double w = 0.5 + 0.25 * i;
                const Vec fuss{0.42 + 0.28 * std::cos(w), 0.42 + 0.28 * std::sin(w), 1};
                s.linie(fuss, fuss + Vec{0.01 * (i % 3 - 1), 0, 5.0 + i % 3}, iso::ton(iso::laub, 0.25));
            }
            s.quader({0.2, 0.82, 0}, {0.5, 0.89, 2}, Material{iso::holz, 0.5}, Material{iso::holz, 0.7});
            baeumchen(s, 0.84, 0.16, 1.0, gruen);
            break;
        case 45:  // kiosk on a paved corner: a booth with a striped awning over its front, a sign, two tables
            boden(s, 0.04, 0.04, 0.96, 0.96, Material{iso::beton, 0.7}, pflastermuster_());
            s.quader({0.35, 0.42, 0}, {0.7, 0.8, 11}, Material{iso::papier, 0.75}, teerpappe, fenster(4, 4, 6, 11, 4));
            s.flaeche({{0.33, 0.8, 10}, {0.72, 0.8, 10}, {0.72, 0.96, 6}, {0.33, 0.96, 6}}, Material{iso::ziegel, 0.55},
                      [](double u, double) { return std::fmod(u, 5) < 2.5 ? Musterwert{0, pi::white} : Musterwert{}; });
            s.quader({0.42, 0.7, 11}, {0.63, 0.73, 16}, Material{iso::papier, 0.95}, Material{iso::ziegel, 0.4});
            for (const double x : {0.2, 0.82}) {
                s.zylinder(x, 0.22, 0.07, 0, 4, Material{iso::metall, 0.6});
                s.linie({x, 0.22, 4}, {x, 0.22, 8}, iso::ton(iso::metall, 0.4));
                s.kegel(x, 0.22, 0.1, 7, 10, Material{iso::ziegel, 0.6});
            }
            break;
        case 46:  // playground
            boden(s, 0.04, 0.04, 0.96, 0.96, Material{{85, 8}, 0.7});
            s.kegel(0.3, 0.35, 0.12, 0, 8, Material{iso::dachziegel, 0.6});
            s.quader({0.55, 0.55, 0}, {0.85, 0.62, 6}, Material{iso::firma, 0.6}, Material{iso::holz, 0.7});
            baeumchen(s, 0.75, 0.25, 1.0, gruen);
            break;
        default:  // yard: packed earth, a barn along the back, crates and a woodpile
            boden(s, 0.04, 0.04, 0.96, 0.96, Material{{77, 16}, 0.5}, [](double u, double v) {
                return std::fmod(u + 3 * v, 11) < 0.8 ? Musterwert{0, iso::ton({77, 16}, 0.3)} : Musterwert{};
            });
            halle(s, {0.12, 0.62, 0}, {0.88, 0.9, 12}, 7, true, holzwand, ziegeldach, tor(10, 30, 9));
            for (int i = 0; i < 3; ++i)
                s.quader({0.2 + 0.1 * i, 0.2, 0}, {0.28 + 0.1 * i, 0.28, 3.0 + 2 * (i % 2)}, Material{iso::holz, 0.65},
                         Material{iso::holz, 0.8});
            s.quader({0.66, 0.2, 0}, {0.86, 0.36, 4}, Material{iso::dunkelholz, 0.5}, Material{iso::dunkelholz, 0.7});
            break;
        }
        return;
    }
    // Same class bounds as haus_oben. Classes from 3 up stand on concrete, lower ones on lawn.
    const int klasse = art <= 10 ? 0 : art <= 20 ? 1 : art <= 28 ? 2 : art <= 34 ? 3 : art <= 38 ? 4 : 5;
    boden(s, 0.04, 0.04, 0.96, 0.96, klasse >= 3 ? Material{iso::beton, 0.65} : rasen);
    switch (klasse) {
    case 0: {
        // Cottage width is 0.38 + 0.12n and height 12 + 4n. Even types turn the ridge along x, and
        // every third type gets a shed.
        const double b = 0.38 + 0.12 * n, h = 12 + 4 * n;
        const bool x_lang = art % 2 == 0;
        halle(s, {0.5 - b / 2, 0.3, 0}, {0.5 + b / 2, 0.72, h}, 9, x_lang, stil.wand, stil.dach, fenster(3, 4, 7, 9, 3, art));
        baeumchen(s, 0.2, 0.82, 0.8, gruen);
        if (art % 3 == 0) s.quader({0.72, 0.3, 0}, {0.88, 0.55, 6}, Material{iso::holz, 0.5}, stil.dach);
        break;
    }
    case 1: {
        const double h = 20 + 4 * n;
        halle(s, {0.22, 0.22, 0}, {0.78, 0.72, h}, 10, art % 2 == 0, stil.wand, stil.dach, fenster(3, 5, 7, 10, 3, art));
        baeumchen(s, 0.85, 0.85, 0.7, gruen);
        break;
    }
    case 2: {
        const double h = 30 + 6 * n;
        // Flat-roofed styles, which come only from the south, get a plain block instead of a
        // gabled hall.
        if (stil.flach)
            block(s, {0.15, 0.15, 0}, {0.85, 0.8, h}, stil.wand, fenster(3, 5, 6, 10, 3, art));
        else
            halle(s, {0.15, 0.15, 0}, {0.85, 0.8, h}, 9, art % 2 == 0, stil.wand, stil.dach, fenster(3, 5, 6, 10, 3, art));
        break;
    }
    case 3: {
        const double h = 44 + 10 * n;
        block(s, {0.12, 0.12, 0}, {0.88, 0.85, h}, stil.wand, fenster(3, 5, 5, 9, 3, art));
        s.quader({0.4, 0.3, h}, {0.6, 0.5, h + 5}, beton_dunkel, teerpappe);
        break;
    }
    case 4: {
        const double h = 70 + 14 * n;
        const Material glasfront{iso::glas, 0.4 + 0.2 * n};
        block(s, {0.15, 0.15, 0}, {0.85, 0.85, h}, glasfront, fensterband(6, 4));
        s.quader({0.1, 0.1, 0}, {0.9, 0.9, 6}, beton_hell, teerpappe);
        break;
    }
    default: {
        const double h = 100 + 16 * n;
        const Material glasfront{iso::glas, 0.35 + 0.3 * n};
        block(s, {0.18, 0.18, 0}, {0.82, 0.82, h}, glasfront, fensterband(5, 3));
        block(s, {0.3, 0.3, h}, {0.7, 0.7, h + 10}, beton_hell, fensterband(5, 3));
        s.linie({0.5, 0.5, h + 10}, {0.5, 0.5, h + 18}, iso::ton(iso::metall, 0.8));
        s.quader({0.12, 0.12, 0}, {0.88, 0.88, 8}, beton_dunkel, teerpappe, fensterband(8, 5));
        break;
    }
    }
}

}  // namespace modelle
