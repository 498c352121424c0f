#pragma once
// The terrain cell of a slope shape: where its corners lie in the 64 x 40 cell and which pixels it owns.
// Ownership follows one exact rule (pixel centres, ties broken the same way on both sides of an edge),
// so neighbouring cells tile without holes or double pixels; the terrain, the hit mask, the way pieces
// and the overview symbols all use it.
#include <array>

namespace gelaende {

struct Punkt {
    int x, y;  // in the cell, pixel corners (the vertex of a diamond, not a pixel)
};

// Corners A, B, C, D of a shape: A at (32, 0), B at (64, 16), C at (0, 16), D at (32, 32), each moved up
// 8 pixels per unit it lies above A (down per unit below).
std::array<Punkt, 4> ecken(int form);
// True when the pixel (x, y) of the cell belongs to the field of this shape.
bool bedeckt(int form, int x, int y);
// Field coordinates (u along x, v along y, 0..1) of a pixel centre on the shape's surface.
void feldpunkt(int form, double px, double py, double& u, double& v);
// Brightness of the surface at (u, v) as the terrain lights it: the smooth surface through the corners,
// its heights exaggerated a little so that a slope of one unit reads at every zoom.
double hangslicht(int form, double u, double v);
// True when the pixel centre lies above the line from C to A (the upper left edge).
bool ueber_ca(int form, int x, int y);

}  // namespace gelaende
