#include "gelaende.h"

#include "iso.h"

#include <algorithm>

namespace gelaende {

namespace {

bool ad_diagonale(int form) {
    const auto& e = iso::erhoben[static_cast<size_t>(form)];
    return e[0] == e[3] && (e[1] != e[2] || e[0] > e[1]);
}

// Doubled coordinates make pixel centres whole numbers, so every test below is exact.
long kante(Punkt a, Punkt b, long px, long py) {
    return static_cast<long>(b.x - a.x) * 2 * (py - 2L * a.y) - static_cast<long>(b.y - a.y) * 2 * (px - 2L * a.x);
}

bool im_dreieck(Punkt a, Punkt b, Punkt c, long px, long py) {
    const long flaeche = static_cast<long>(b.x - a.x) * (c.y - a.y) - static_cast<long>(b.y - a.y) * (c.x - a.x);
    if (flaeche == 0) return false;
    if (flaeche < 0) std::swap(b, c);
    // A point on an edge belongs to the triangle that runs the edge downwards (or leftwards when
    // level); the triangle on the other side runs it the opposite way, so exactly one takes it.
    auto innen = [&](Punkt p, Punkt q) {
        const long e = kante(p, q, px, py);
        if (e != 0) return e > 0;
        const int dy = q.y - p.y, dx = q.x - p.x;
        return dy > 0 || (dy == 0 && dx < 0);
    };
    return innen(a, b) && innen(b, c) && innen(c, a);
}

}  // namespace

std::array<Punkt, 4> ecken(int form) {
    const auto& e = iso::erhoben[static_cast<size_t>(form)];
    auto y = [&](int ecke, int basis) { return basis - 8 * (e[static_cast<size_t>(ecke)] - e[0]); };
    return {{{32, 0}, {64, y(1, 16)}, {0, y(2, 16)}, {32, y(3, 32)}}};
}

bool bedeckt(int form, int x, int y) {
    const auto p = ecken(form);
    const long px = 2L * x + 1, py = 2L * y + 1;
    if (ad_diagonale(form)) return im_dreieck(p[0], p[1], p[3], px, py) || im_dreieck(p[0], p[3], p[2], px, py);
    return im_dreieck(p[0], p[1], p[2], px, py) || im_dreieck(p[2], p[1], p[3], px, py);
}

bool ueber_ca(int form, int x, int y) {
    const auto p = ecken(form);
    // Above the line C -> A: on the left of it when walking from C to A.
    return kante(p[2], p[0], 2L * x + 1, 2L * y + 1) < 0;
}

double hangslicht(int form, double u, double v) {
    // Lit as the smooth surface through the four corners, not as the two flat halves the cell is cut into:
    // a corner or a saddle shades as one rounded face without a crease, and a straight slope as before.
    const auto& e = iso::erhoben[static_cast<size_t>(form)];
    const double hu = (e[1] - e[0]) * (1 - v) + (e[3] - e[2]) * v;
    const double hv = (e[2] - e[0]) * (1 - u) + (e[3] - e[1]) * u;
    // One unit (8 pixels) of height over a field side counts like 0.42 of the side: enough to read a slope
    // at every zoom, too little to turn the face away from the light into a wall.
    constexpr double steil = 0.42;
    return iso::licht({-hu * steil, -hv * steil, 1});
}

void feldpunkt(int form, double px, double py, double& u, double& v) {
    const auto& e = iso::erhoben[static_cast<size_t>(form)];
    const double a = e[0], b = e[1], c = e[2], d = e[3];
    struct Ebene {
        double h0, hu, hv;
    };
    Ebene erste, zweite;
    const bool ad = ad_diagonale(form);
    if (ad) {
        erste = {0, b - a, d - b};
        zweite = {0, d - c, c - a};
    } else {
        erste = {0, b - a, c - a};
        zweite = {b + c - d - a, d - c, d - b};
    }
    const double q = (px - 32) / 32;
    auto loesen = [&](const Ebene& f, double& uu, double& vv) {
        const double s = (py + 8 * f.h0 + 4 * q * (f.hu - f.hv)) / (16 - 4 * f.hu - 4 * f.hv);
        uu = (s + q) / 2;
        vv = (s - q) / 2;
    };
    loesen(erste, u, v);
    const bool in_erster = ad ? u >= v : u + v <= 1;
    if (!in_erster) loesen(zweite, u, v);
}

}  // namespace gelaende
