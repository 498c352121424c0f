#pragma once
// The one isometric projection of the map art. Every map sheet (terrain, ways, bridges, buildings,
// houses, trees, animations, vehicles) is drawn here from simple 3-D models into an 8-bit picture with
// a depth buffer, lit by one light and shaded along the palette's material ramps.
//
// World units: x and y in fields (x runs down-right, y down-left on screen in rotation 0), z in pixels
// of height (one height unit of the terrain is 8). A point projects to
//     sx = ox + 32 (x - y),   sy = oy + 16 (x + y) - z,
// so a field is a 64 x 32 diamond whose top corner is the point (x, y). Points further along
// (+1, +1, +32) are nearer the viewer; the depth buffer keeps the nearest.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/palette_entries.h"
#include "platform/core/surface.h"

namespace iso {

namespace pi = gfx::palette_index;

inline constexpr int feld_breite = 64;
inline constexpr int feld_hoehe = 32;
inline constexpr int zelle_hoehe = 40;  // a terrain or way cell: the diamond and one unit of fall below it
inline constexpr int einheit = 8;       // pixels per terrain height unit
inline constexpr int formen = 15;       // slope shapes 0..14

// Corners A (x, y), B (x + 1, y), C (x, y + 1), D (x + 1, y + 1) that are one unit higher, per slope shape.
inline constexpr std::array<std::array<int, 4>, formen> erhoben{{
    {0, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0},
    {1, 0, 0, 0}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0},
}};
// Height of a slope shape's surface at (u, v) in the field, in units above the reference corner A.
double form_hoehe(int form, double u, double v);

struct Vec {
    double x = 0, y = 0, z = 0;
    Vec operator+(Vec o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator-(Vec o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator*(double f) const { return {x * f, y * f, z * f}; }
};

// ------------------------------------------------------------------ colours

// A run of palette entries from dark to light.
struct Rampe {
    uint8_t erste;
    uint8_t laenge;
};
inline constexpr Rampe grau{pi::grey_first, 16};
inline constexpr Rampe ziegel{102, 8};
inline constexpr Rampe beton{110, 8};
inline constexpr Rampe dachziegel{118, 8};
inline constexpr Rampe glas{126, 6};
inline constexpr Rampe holz{132, 7};
inline constexpr Rampe firma{pi::company_ramps_first, pi::company_ramp_length};  // company 0, remapped later
inline constexpr Rampe laub{174, 9};
inline constexpr Rampe stamm{183, 6};
inline constexpr Rampe bluete{189, 6};
inline constexpr Rampe metall{pi::chrome_first, 16};
inline constexpr Rampe papier{218, 8};
inline constexpr Rampe dunkelholz{226, 8};
inline constexpr Rampe himmel{242, 4};
inline constexpr Rampe wasser{pi::water_first, 4};  // light to dark in the palette; see wasser_ton
Rampe boden(int satz, int teil);  // ground ramps: set 0..3, part 0 (dark 8) or 1 (light 8)

// The entry at lightness t (0 dark .. 1 light) of a ramp.
uint8_t ton(Rampe r, double t);
// The entry `schritte` darker on its material ramp (at most the ramp's darkest); other entries stay.
uint8_t dunkler(uint8_t farbe, int schritte);
// Water entries 238..241 run light to dark.
uint8_t wasser_ton(double t);

// Deterministic noise 0..1 of integer coordinates and a seed.
double rauschen(int x, int y, int saat);
// The same noise varying smoothly between whole coordinates: soft shapes instead of blocks.
double weich(double x, double y, int saat);

// A surface's material: its ramp and its lightness before light and shade.
struct Material {
    Rampe rampe = grau;
    double ton = 0.5;
};
// A face's pattern: given face coordinates (u across, v up, in pixels from the face's first corner)
// it may change the lightness (returned delta) or, with `fest`, give a fixed entry.
struct Musterwert {
    double delta = 0;
    int fest = -1;  // a palette entry that light does not change; -1 none; -2 leave the pixel out
};
using Muster = std::function<Musterwert(double u, double v)>;

// The light of the map art: from the upper left of the screen, a little towards the viewer.
inline constexpr Vec kartenlicht{-0.30, 0.55, 0.78};
// Brightness 0..1 of a face with this world normal (x, y in fields, z in pixels; any length), lit from
// the direction `von` (unit length).
double licht(Vec normale, Vec von = kartenlicht);
// The lit entry of a material on a face of this brightness.
uint8_t beleuchtet(const Material& m, double helligkeit, double delta = 0);

// ------------------------------------------------------------------ the scene

// How a model's footprint of B x H fields lies in a picture part for a view rotation: the slice rule of
// the map view puts the footprint diamond at the bottom of a part 32 (B + H) wide, T rows below the top.
struct Blick {
    int drehung = 0;
    double b = 1, h = 1;  // footprint in model fields
    double ox = 0, oy = 0;  // picture position of the rotated footprint's top corner
    // Model point -> rotated world point (rotation 0 terms).
    Vec drehen(Vec p) const;
    Vec normale_drehen(Vec n) const;
    // The view of a B x H footprint in a part with `oben` rows above the diamond, at (links, top).
    static Blick teil(int drehung, double b, double h, double oben, double links = 0, double top = 0);
};

class Szene {
public:
    explicit Szene(platform::Surface& ziel, Blick blick = {});
    // Restricts drawing to a rectangle of the picture (a cell of a sheet).
    void begrenzen(int x0, int y0, int x1, int y1);
    void blick_setzen(const Blick& b) { blick_ = b; }
    const Blick& blick() const { return blick_; }
    // Lights the scene from another direction than the map's (unit length, rotated-world terms).
    void licht_setzen(Vec von) { licht_ = von; }

    // Planar polygon in model coordinates (3 or 4 corners, any winding). The pattern's u runs from
    // corner 0 to corner 1, v from corner 0 to the last corner, in pixels of screen length.
    void flaeche(const std::vector<Vec>& ecken, const Material& m, const Muster& muster = {});
    // A box between two model corners; walls share one material and pattern, the top its own.
    void quader(Vec a, Vec b, const Material& wand, const Material& dach, const Muster& wandmuster = {},
                const Muster& dachmuster = {});
    // A gable roof over the rectangle (x0, y0)-(x1, y1) from eave height z0 to the ridge z1, ridge along
    // x (entlang_x) or y; the gable ends take the wall material.
    void satteldach(double x0, double y0, double x1, double y1, double z0, double z1, bool entlang_x,
                    const Material& dach, const Material& giebel, const Muster& dachmuster = {});
    // A hip roof: four slopes to a ridge (or a point when square).
    void walmdach(double x0, double y0, double x1, double y1, double z0, double z1, const Material& dach);
    // A roof sloping one way: high at the side y0 (entlang_x) or x0.
    void pultdach(double x0, double y0, double x1, double y1, double z0, double z1, bool entlang_x,
                  const Material& dach, const Material& wand);
    // Vertical cylinder (ray cast, smooth shading) with a flat top; optional ring pattern by height.
    void zylinder(double cx, double cy, double r, double z0, double z1, const Material& m, const Muster& muster = {},
                  const Material* deckel = nullptr);
    // Cone from radius r at z0 to a point at z1.
    // `rauh` roughens the shading like the ellipsoid's (needles).
    void kegel(double cx, double cy, double r, double z0, double z1, const Material& m, double rauh = 0, int saat = 0);
    // Ellipsoid with radii in fields (rx, ry) and pixels (rz); `rauh` roughens the shading (foliage).
    // A pattern gets the picture position (x, y) of each pixel and may thin the surface out (-2).
    void ellipsoid(Vec mitte, double rx, double ry, double rz, const Material& m, double rauh = 0, int saat = 0,
                   const Muster& muster = {});
    // Horizontal cylinder along x or y (tanks lying down, rollers).
    void liegender_zylinder(Vec a, double laenge, double r, bool entlang_x, const Material& m);

    // One pixel at a model point, in front of what lies behind it.
    void punkt(Vec p, uint8_t farbe);
    // A line of pixels between two model points (cables, masts, rails), depth-tested.
    void linie(Vec a, Vec b, uint8_t farbe);

    // Screen position of a model point.
    double sx(Vec p) const;
    double sy(Vec p) const;

    // Darkens the pixels on the outline of everything drawn, where the picture meets
    // transparency below or to the right, so objects stand off the ground at every zoom.
    void umriss(double staerke = 0.22);

private:
    void dreieck(const std::array<Vec, 3>& w, const std::array<double, 3>& u, const std::array<double, 3>& v,
                 const Material& m, double hell, const Muster& muster);
    bool setzen(int x, int y, double tiefe, uint8_t farbe);
    template <class Treffer>
    void strahlen(double x0, double y0, double x1, double y1, Treffer treffer);

    platform::Surface& ziel_;
    Blick blick_;
    Vec licht_ = kartenlicht;
    std::vector<float> tiefe_;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

// Moves every company-ramp entry of the picture to the ramp of company colour f (0..3).
void firmenfarbe(platform::Surface& bild, int f);
// A new picture of w x h with the game palette; w is raised to a multiple of 4.
platform::Surface blatt(int w, int h);

}  // namespace iso
