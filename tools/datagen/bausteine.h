#pragma once
// Building blocks of the building and house models: walls with windows, halls, roofs, chimneys, tanks,
// signs. All in model coordinates of a footprint (fields) and pixels of height; the scene turns them
// into the picture of any rotation.
#include <string_view>

#include "iso.h"

namespace bausteine {

using iso::Material;
using iso::Muster;
using iso::Musterwert;
using iso::Szene;
using iso::Vec;

// Materials used across the models.
inline const Material putz{iso::beton, 0.72};
inline const Material beton_hell{iso::beton, 0.6};
inline const Material beton_dunkel{iso::beton, 0.35};
inline const Material backstein{iso::ziegel, 0.5};
inline const Material ziegeldach{iso::dachziegel, 0.5};
inline const Material blechdach{iso::metall, 0.55};
inline const Material teerpappe{iso::grau, 0.3};
inline const Material stahl{iso::metall, 0.45};
inline const Material holzwand{iso::holz, 0.55};
inline const Material glasflaeche{iso::glas, 0.45};
inline const Material firmenfarbe{iso::firma, 0.55};
inline const Material asphalt{iso::grau, 0.25};
inline const Material rasen{iso::laub, 0.6};

// Windows on a wall: w x h panes every `abstand` pixels, rows every `stock` pixels from `sockel` up.
Muster fenster(double w, double h, double abstand, double stock, double sockel = 3, int saat = 0);
// Horizontal ribbons of glass, as on offices and factories.
Muster fensterband(double stock, double band);
// Corrugated cladding: vertical ribs.
Muster wellblech(double abstand = 3);
// Stripes across a chimney: light and red bands.
Muster ringe(double abstand);
// A large door in the middle of a wall's first `breite` pixels.
Muster tor(double von, double bis, double hoehe, Muster sonst = {});

// A box building with windows and a flat roof with a parapet line.
void block(Szene& s, Vec a, Vec b, const Material& wand, const Muster& wandmuster, const Material& dach = teerpappe);
// A hall with a gable roof along x or y.
void halle(Szene& s, Vec a, Vec b, double firsthoehe, bool entlang_x, const Material& wand, const Material& dach,
           const Muster& wandmuster = {});
// A saw-tooth (north light) roof over a box.
void sheddach(Szene& s, Vec a, Vec b, double zahnhoehe, int zaehne, bool entlang_x, const Material& dach);
// A round chimney from the ground with bands, standing at (x, y).
void schornstein(Szene& s, double x, double y, double r, double hoehe, bool rot_weiss = true);
// A vertical tank with a shallow dome.
void tank(Szene& s, double x, double y, double r, double hoehe, const Material& m);
// Flat ground cover over the whole footprint or a part (asphalt, grass, concrete).
void boden(Szene& s, double x0, double y0, double x1, double y1, const Material& m, const Muster& muster = {});
// A fence of posts along a line.
void zaun(Szene& s, Vec a, Vec b, double hoehe, uint8_t farbe);
// A small tree (garden, park).
void baeumchen(Szene& s, double x, double y, double g, const Material& krone);
// A flag pole with a flag in the company colour.
void fahne(Szene& s, double x, double y, double hoehe, double phase = 0);
// A sign board standing on a roof edge facing the viewer (along x at y, or along y at x).
void schild(Szene& s, Vec a, double laenge, double hoehe, bool entlang_x, const Material& m);

}  // namespace bausteine
