/*
 * Renders small isometric models into 8-bit palette surfaces with a per-pixel depth buffer. Blick
 * turns world points (x, y in fields, z in pixels) by one of four quarter turns and maps them to
 * the screen as x = ox + 32 (x - y), y = oy + 16 (x + y) - z. Szene draws through that mapping:
 * flaeche splits polygons into fans that dreieck fills, while zylinder, kegel and ellipsoid cast
 * one ray per pixel through strahlen. Every pixel goes through setzen, which keeps whichever write
 * has the larger depth x + y + z / 16. Colours come from palette ramps via ton and beleuchtet, and
 * umriss darkens outer edges and must run after all drawing.
 */
#include "iso.h"

#include <algorithm>
#include <limits>

namespace iso {

namespace {

// Pixels of height that look as long as one field side: the metric of normals and lighting.
constexpr double hoehe_je_feld = 40;
// Screen length of one field side, for pattern coordinates.
constexpr double laenge_je_feld = 32;

// Every material ramp of the palette, for stepping an entry darker.
constexpr Rampe alle_rampen[] = {{pi::grey_first, 16}, {29, 16}, {45, 16}, {61, 16}, {77, 16}, {93, 9}, {102, 8},
                                 {110, 8}, {118, 8}, {126, 6}, {132, 7}, {142, 8}, {150, 8}, {158, 8}, {166, 8},
                                 {174, 9}, {183, 6}, {189, 6}, {196, 16}, {218, 8}, {226, 8}};

// Length in screen pixels: one field step along x or y counts 32, a z step counts 1, so (1, 0, 0)
// and (0, 0, 32) both measure 32.
double metrik_laenge(Vec d) {
    return std::sqrt(d.x * d.x * laenge_je_feld * laenge_je_feld + d.y * d.y * laenge_je_feld * laenge_je_feld + d.z * d.z);
}
// Scales height so that 40 pixels count as one field side, the unit used for normals and lighting.
Vec metrisch(Vec d) { return {d.x, d.y, d.z / hoehe_je_feld}; }
Vec kreuz(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double punkt_produkt(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

// Returns the height above corner A at field point (u, v) from the four corner heights. For
// example, with corner heights 0, 1, 0, 0, u = 1 and v = 0 gives 1.
double form_hoehe(int form, double u, double v) {
    const auto& e = erhoben[static_cast<size_t>(form)];
    // Two planes split along the diagonal whose corners are level (the ridge or valley line).
    const double a = e[0], b = e[1], c = e[2], d = e[3];
    // Same rule as the diagonal test in gelaende.cpp, so the pixel mask and the surface height
    // split a cell along the same diagonal.
    const bool ad_diagonale = e[0] == e[3] && (e[1] != e[2] || e[0] > e[1]);
    double h;
    if (ad_diagonale)
        h = u >= v ? a + (b - a) * u + (d - b) * v : a + (c - a) * v + (d - c) * u;
    else
        h = u + v <= 1 ? a + (b - a) * u + (c - a) * v : d + (c - d) * (1 - u) + (b - d) * (1 - v);
    return h - a;
}

// Each landscape set owns 16 ground entries, split into two 8-entry ramps. For example, satz 2
// with teil 1 starts at ground_first + 40.
Rampe boden(int satz, int teil) { return {static_cast<uint8_t>(pi::ground_first + 16 * satz + 8 * teil), 8}; }

uint8_t ton(Rampe r, double t) {
    // t is clamped to 0..1 and then rounded to the nearest entry; 0.5 on an 8-entry ramp gives
    // lround(3.5) = 4.
    const int i = static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * (r.laenge - 1)));
    return static_cast<uint8_t>(r.erste + i);
}

// Steps down within the ramp that holds the colour, but never below that ramp's first entry: 35
// darkened by 8 stays at 29. A colour in no ramp comes back unchanged.
uint8_t dunkler(uint8_t farbe, int schritte) {
    for (const Rampe& r : alle_rampen)
        if (farbe >= r.erste && farbe < r.erste + r.laenge) return static_cast<uint8_t>(std::max<int>(r.erste, farbe - schritte));
    return farbe;
}

uint8_t wasser_ton(double t) {
    const int i = static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * 3));
    // The four water entries run in reverse, so t = 1 gives water_first and t = 0 gives
    // water_first + 3.
    return static_cast<uint8_t>(pi::water_first + 3 - i);
}

// A hash of the cell and the seed, so the same inputs always give the same value in 0..1 and
// regenerated pictures match.
double rauschen(int x, int y, int saat) {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(saat) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10007) / 10006.0;
}

// Value noise: a smoothstep blend of the four lattice values around (x, y). It is continuous and
// equals rauschen at integer points.
double weich(double x, double y, int saat) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = rauschen(x0, y0, saat), b = rauschen(x0 + 1, y0, saat);
    const double c = rauschen(x0, y0 + 1, saat), d = rauschen(x0 + 1, y0 + 1, saat);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

namespace {
// Leaf and needle clusters: coarse blobs with a finer grain, so foliage reads at every zoom.
double rauheit(int px, int py, int saat) {
    // Coarse part on 3 x 3 pixel blocks of amplitude ±0.4, plus a per-pixel grain of ±0.25 from a
    // shifted seed.
    return 0.8 * (rauschen(px / 3, py / 3, saat) - 0.5) + 0.5 * (rauschen(px, py, saat + 7) - 0.5);
}
}  // namespace

// The result lies between 0.38 (facing away) and 1. Only n is normalised here, and a zero normal
// returns 0.72, the neutral level.
double licht(Vec n, Vec von) {
    const double laenge = std::sqrt(punkt_produkt(n, n));
    if (laenge == 0) return 0.72;
    const double d = punkt_produkt(n, von) / laenge;
    return 0.38 + 0.62 * std::max(0.0, d);
}

uint8_t beleuchtet(const Material& m, double helligkeit, double delta) {
    // 0.72 is neutral: with ton 0.5 on an 8-entry ramp, full light (1.0) gives 0.808, which rounds
    // to entry 6, while 0.38 gives 0.126, which rounds to entry 1.
    return ton(m.rampe, m.ton + (helligkeit - 0.72) * 1.1 + delta);
}

// ------------------------------------------------------------------ Blick

Vec Blick::drehen(Vec p) const {
    // Rotates within the model's b x h footprint so coordinates stay non-negative, with width and
    // depth swapped on odd turns. For example, with b = 2 and h = 1, the corner (2, 0) under turn
    // 1 becomes (1, 2).
    switch (drehung & 3) {
    case 1: return {h - p.y, p.x, p.z};
    case 2: return {b - p.x, h - p.y, p.z};
    case 3: return {p.y, b - p.x, p.z};
    default: return p;
    }
}

// Directions turn like points but without the footprint offset.
Vec Blick::normale_drehen(Vec n) const {
    switch (drehung & 3) {
    case 1: return {-n.y, n.x, n.z};
    case 2: return {-n.x, -n.y, n.z};
    case 3: return {n.y, -n.x, n.z};
    default: return n;
    }
}

// After rotation the leftmost screen point of the footprint is the corner (0, h'), which lies 32
// h' left of ox, so ox = links + 32 h'. oy leaves oben pixels above ground corner (0, 0) for the
// model's height. With a 1 x 1 footprint, ox is 32, so the diamond spans x 0 to 64.
Blick Blick::teil(int drehung, double b, double h, double oben, double links, double top) {
    Blick blick;
    blick.drehung = drehung & 3;
    blick.b = b;
    blick.h = h;
    const double h_gedreht = (drehung & 1) ? b : h;
    blick.ox = links + 32 * h_gedreht;
    blick.oy = top + oben;
    return blick;
}

// ------------------------------------------------------------------ Szene

Szene::Szene(platform::Surface& ziel, Blick blick)
    : ziel_(ziel), blick_(blick),
      tiefe_(static_cast<size_t>(ziel.width()) * static_cast<size_t>(ziel.height()), -std::numeric_limits<float>::max()),
      x1_(ziel.width()), y1_(ziel.height()) {}

// Limits all later drawing to the box [x0, x1) x [y0, y1), clamped to the surface.
void Szene::begrenzen(int x0, int y0, int x1, int y1) {
    x0_ = std::max(0, x0);
    y0_ = std::max(0, y0);
    x1_ = std::min(ziel_.width(), x1);
    y1_ = std::min(ziel_.height(), y1);
}

double Szene::sx(Vec p) const {
    const Vec w = blick_.drehen(p);
    return blick_.ox + 32 * (w.x - w.y);
}
double Szene::sy(Vec p) const {
    const Vec w = blick_.drehen(p);
    return blick_.oy + 16 * (w.x + w.y) - w.z;
}

// Writes that fall outside the clip box or lie behind what is already there are dropped. Ties
// within 1e-4 let the later write win, so details drawn after a face on the same plane show.
bool Szene::setzen(int x, int y, double tiefe, uint8_t farbe) {
    if (x < x0_ || y < y0_ || x >= x1_ || y >= y1_) return false;
    float& t = tiefe_[static_cast<size_t>(y) * static_cast<size_t>(ziel_.width()) + static_cast<size_t>(x)];
    if (tiefe < t - 1e-4) return false;
    t = static_cast<float>(tiefe);
    ziel_.row(y)[x] = farbe;
    return true;
}

void Szene::dreieck(const std::array<Vec, 3>& w, const std::array<double, 3>& u, const std::array<double, 3>& v,
                    const Material& m, double hell, const Muster& muster) {
    // Projects directly instead of through sx and sy, because the corners arrive already rotated
    // by flaeche.
    std::array<double, 3> x{}, y{}, t{};
    for (size_t i = 0; i < 3; ++i) {
        x[i] = blick_.ox + 32 * (w[i].x - w[i].y);
        y[i] = blick_.oy + 16 * (w[i].x + w[i].y) - w[i].z;
        // Depth grows toward the viewer (larger x + y), and height adds a little so upper parts
        // cover lower ones at the same spot.
        t[i] = w[i].x + w[i].y + w[i].z / 16;
    }
    const double flaeche2 = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    // Skips triangles that collapse to a line on screen; this also keeps the division by flaeche2
    // below away from zero.
    if (std::abs(flaeche2) < 1e-9) return;
    const int bx0 = std::max(x0_, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
    const int bx1 = std::min(x1_ - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
    const int by0 = std::max(y0_, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
    const int by1 = std::min(y1_ - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
    constexpr double rand = 1e-7;
    for (int py = by0; py <= by1; ++py)
        for (int px = bx0; px <= bx1; ++px) {
            const double cx = px + 0.5, cy = py + 0.5;
            // Dividing by the signed area makes the weights positive inside for either winding.
            // The tolerance lets pixels exactly on a shared edge pass for both triangles, and
            // depth then decides between them.
            const double w0 = ((x[1] - cx) * (y[2] - cy) - (y[1] - cy) * (x[2] - cx)) / flaeche2;
            const double w1 = ((x[2] - cx) * (y[0] - cy) - (y[2] - cy) * (x[0] - cx)) / flaeche2;
            const double w2 = 1 - w0 - w1;
            if (w0 < -rand || w1 < -rand || w2 < -rand) continue;
            const double tiefe = w0 * t[0] + w1 * t[1] + w2 * t[2];
            Musterwert mw;
            if (muster) {
                mw = muster(w0 * u[0] + w1 * u[1] + w2 * u[2], w0 * v[0] + w1 * v[1] + w2 * v[2]);
                // A pattern value of fest == -2 leaves a hole, and fest >= 0 gives a fixed colour.
                // Anything else is lit, shifted by delta.
                if (mw.fest == -2) continue;
            }
            setzen(px, py, tiefe, mw.fest >= 0 ? static_cast<uint8_t>(mw.fest) : beleuchtet(m, hell, mw.delta));
        }
}

void Szene::flaeche(const std::vector<Vec>& ecken, const Material& m, const Muster& muster) {
    if (ecken.size() < 3) return;
    std::vector<Vec> w;
    w.reserve(ecken.size());
    for (const Vec& e : ecken) w.push_back(blick_.drehen(e));
    // The normal comes from the first and last edges. If those are parallel, it falls back to the
    // first two edges.
    Vec n = kreuz(metrisch(w[1] - w[0]), metrisch(w.back() - w[0]));
    if (punkt_produkt(n, n) < 1e-18) n = kreuz(metrisch(w[1] - w[0]), metrisch(w[2] - w[0]));
    // Faces are seen from the viewer's side whatever their winding.
    if (punkt_produkt(n, Vec{1, 1, 32 / hoehe_je_feld}) < 0) n = n * -1;
    const double hell = licht(n, licht_);
    // Pattern coordinates along the first edge and the last edge.
    const Vec e1 = ecken[1] - ecken[0], e3 = ecken.back() - ecken[0];
    const double l1 = metrik_laenge(e1), l3 = metrik_laenge(e3);
    auto uv = [&](const Vec& p, double& u, double& v) {
        const Vec d = p - ecken[0];
        auto skal = [](Vec a, Vec b) {
            return a.x * b.x * laenge_je_feld * laenge_je_feld + a.y * b.y * laenge_je_feld * laenge_je_feld + a.z * b.z;
        };
        u = l1 > 0 ? skal(d, e1) / l1 : 0;
        v = l3 > 0 ? skal(d, e3) / l3 : 0;
    };
    // Fan from corner 0, which suits convex polygons. One lighting value serves the whole face.
    for (size_t i = 1; i + 1 < w.size(); ++i) {
        std::array<double, 3> u{}, v{};
        uv(ecken[0], u[0], v[0]);
        uv(ecken[i], u[1], v[1]);
        uv(ecken[i + 1], u[2], v[2]);
        dreieck({w[0], w[i], w[i + 1]}, u, v, m, hell, muster);
    }
}

// Draws four walls and a top but no floor; faces hidden from this view lose to the nearer ones
// through depth.
void Szene::quader(Vec a, Vec b, const Material& wand, const Material& dach, const Muster& wandmuster,
                   const Muster& dachmuster) {
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const double z0 = std::min(a.z, b.z), z1 = std::max(a.z, b.z);
    // Walls start at their left lower corner as seen from outside, so patterns read the same on each.
    flaeche({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, wand, wandmuster);
    flaeche({{x1, y1, z0}, {x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}}, wand, wandmuster);
    flaeche({{x1, y0, z0}, {x0, y0, z0}, {x0, y0, z1}, {x1, y0, z1}}, wand, wandmuster);
    flaeche({{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}, wand, wandmuster);
    flaeche({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, dach, dachmuster);
}

void Szene::satteldach(double x0, double y0, double x1, double y1, double z0, double z1, bool entlang_x,
                       const Material& dach, const Material& giebel, const Muster& dachmuster) {
    // The ridge runs along x at mid y, at height z1. The two gable triangles get the giebel
    // material and no pattern.
    if (entlang_x) {
        const double ym = (y0 + y1) / 2;
        flaeche({{x0, y0, z0}, {x1, y0, z0}, {x1, ym, z1}, {x0, ym, z1}}, dach, dachmuster);
        flaeche({{x0, y1, z0}, {x1, y1, z0}, {x1, ym, z1}, {x0, ym, z1}}, dach, dachmuster);
        flaeche({{x0, y0, z0}, {x0, y1, z0}, {x0, ym, z1}}, giebel);
        flaeche({{x1, y0, z0}, {x1, y1, z0}, {x1, ym, z1}}, giebel);
    } else {
        const double xm = (x0 + x1) / 2;
        flaeche({{x0, y0, z0}, {x0, y1, z0}, {xm, y1, z1}, {xm, y0, z1}}, dach, dachmuster);
        flaeche({{x1, y0, z0}, {x1, y1, z0}, {xm, y1, z1}, {xm, y0, z1}}, dach, dachmuster);
        flaeche({{x0, y0, z0}, {x1, y0, z0}, {xm, y0, z1}}, giebel);
        flaeche({{x0, y1, z0}, {x1, y1, z0}, {xm, y1, z1}}, giebel);
    }
}

void Szene::walmdach(double x0, double y0, double x1, double y1, double z0, double z1, const Material& dach) {
    const double bx = x1 - x0, by = y1 - y0;
    // e is half the shorter side. The ridge is shortened by e at both ends, so for 2 x 1 it runs
    // from x0 + 0.5 to x1 - 0.5; for a square both ridge points coincide and the roof becomes a
    // pyramid.
    const double e = std::min(bx, by) / 2;
    // Ridge between the two inner points, along the longer side.
    const Vec r0 = bx >= by ? Vec{x0 + e, (y0 + y1) / 2, z1} : Vec{(x0 + x1) / 2, y0 + e, z1};
    const Vec r1 = bx >= by ? Vec{x1 - e, (y0 + y1) / 2, z1} : Vec{(x0 + x1) / 2, y1 - e, z1};
    const Vec a{x0, y0, z0}, b{x1, y0, z0}, c{x1, y1, z0}, d{x0, y1, z0};
    if (bx >= by) {
        flaeche({a, b, r1, r0}, dach);
        flaeche({d, c, r1, r0}, dach);
        flaeche({a, d, r0}, dach);
        flaeche({b, c, r1}, dach);
    } else {
        flaeche({a, d, r1, r0}, dach);
        flaeche({b, c, r1, r0}, dach);
        flaeche({a, b, r0}, dach);
        flaeche({d, c, r1}, dach);
    }
}

void Szene::pultdach(double x0, double y0, double x1, double y1, double z0, double z1, bool entlang_x,
                     const Material& dach, const Material& wand) {
    // The roof drops from z1 at y0 to z0 at y1 (along x in the other branch). A wall closes the
    // high side, and two triangles close the ends.
    if (entlang_x) {
        flaeche({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z0}, {x0, y1, z0}}, dach);
        flaeche({{x0, y0, z0}, {x0, y1, z0}, {x0, y0, z1}}, wand);
        flaeche({{x1, y0, z0}, {x1, y1, z0}, {x1, y0, z1}}, wand);
        flaeche({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, wand);
    } else {
        flaeche({{x0, y0, z1}, {x0, y1, z1}, {x1, y1, z0}, {x1, y0, z0}}, dach);
        flaeche({{x0, y0, z0}, {x1, y0, z0}, {x0, y0, z1}}, wand);
        flaeche({{x0, y1, z0}, {x1, y1, z0}, {x0, y1, z1}}, wand);
        flaeche({{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}, wand);
    }
}

template <class Treffer>
void Szene::strahlen(double wx0, double wy0, double wx1, double wy1, Treffer treffer) {
    const int bx0 = std::max(x0_, static_cast<int>(std::floor(wx0)));
    const int bx1 = std::min(x1_ - 1, static_cast<int>(std::ceil(wx1)));
    const int by0 = std::max(y0_, static_cast<int>(std::floor(wy0)));
    const int by1 = std::min(y1_ - 1, static_cast<int>(std::ceil(wy1)));
    for (int py = by0; py <= by1; ++py)
        for (int px = bx0; px <= bx1; ++px) {
            // The pixel's ray: (X0 + t, Y0 + t, 32 t) in the rotated world.
            const double a = (px + 0.5 - blick_.ox) / 32, s = (py + 0.5 - blick_.oy) / 16;
            treffer(px, py, (s + a) / 2, (s - a) / 2, s);
        }
}

void Szene::zylinder(double cx, double cy, double r, double z0, double z1, const Material& m, const Muster& muster,
                     const Material* deckel) {
    const Vec c = blick_.drehen({cx, cy, 0});
    const double mx = blick_.ox + 32 * (c.x - c.y), my = blick_.oy + 16 * (c.x + c.y);
    // The box is widened by 1.42 so the rotated circle fits on any turn.
    const double rx = 32 * r * 1.42, ry = 16 * r * 1.42;
    strahlen(mx - rx, my - z1 - ry, mx + rx, my - z0 + ry, [&](int px, int py, double X0, double Y0, double s) {
        const double dx = X0 - c.x, dy = Y0 - c.y;
        double best_t = -1e30;
        Vec n{};
        double u = 0, v = 0;
        bool oben = false;
        // Side: 2 t^2 + 2 t (dx + dy) + dx^2 + dy^2 - r^2 = 0, nearest root.
        const double p = dx + dy, q = dx * dx + dy * dy - r * r;
        const double disk = p * p - 2 * q;
        if (disk >= 0) {
            // Takes the larger root, the side facing the viewer. u runs around the circumference
            // in pixels, and v runs up the side in pixels.
            const double t = (-p + std::sqrt(disk)) / 2;
            const double z = 32 * t;
            if (z >= z0 && z <= z1) {
                best_t = t;
                n = {dx + t, dy + t, 0};
                u = (std::atan2(dy + t, dx + t) + 3.14159265) * r * laenge_je_feld;
                v = z - z0;
            }
        }
        const double tc = z1 / 32;
        const double ex = dx + tc, ey = dy + tc;
        // The top disc at z1 wins where it lies nearer than the side hit, and it is drawn with
        // deckel if one is given. Patterns apply only to the side.
        if (ex * ex + ey * ey <= r * r && tc > best_t) {
            best_t = tc;
            n = {0, 0, 1};
            oben = true;
        }
        if (best_t < -1e29) return;
        const double tiefe = s + 4 * best_t;
        const Material& mat = oben && deckel != nullptr ? *deckel : m;
        Musterwert mw;
        if (muster && !oben) mw = muster(u, v);
        if (mw.fest == -2) return;
        setzen(px, py, tiefe, mw.fest >= 0 ? static_cast<uint8_t>(mw.fest) : beleuchtet(mat, licht(n, licht_), mw.delta));
    });
}

void Szene::kegel(double cx, double cy, double r, double z0, double z1, const Material& m, double rauh, int saat) {
    const Vec c = blick_.drehen({cx, cy, 0});
    const double mx = blick_.ox + 32 * (c.x - c.y), my = blick_.oy + 16 * (c.x + c.y);
    const double rx = 32 * r * 1.42, ry = 16 * r * 1.42;
    // The radius shrinks linearly from r at z0 to a point at z1, and no base disc is drawn.
    const double k = r / (z1 - z0);
    strahlen(mx - rx, my - z1 - ry, mx + rx, my - z0 + ry, [&](int px, int py, double X0, double Y0, double s) {
        const double dx = X0 - c.x, dy = Y0 - c.y;
        // These come from (dx + t)^2 + (dy + t)^2 = k^2 (z1 - 32 t)^2 rearranged as a t^2 + b t +
        // cc = 0.
        const double a = 2 - 1024 * k * k;
        const double b = 2 * (dx + dy) + 64 * k * k * z1;
        const double cc = dx * dx + dy * dy - k * k * z1 * z1;
        const double disk = b * b - 4 * a * cc;
        if (disk < 0 || std::abs(a) < 1e-12) return;
        const double w = std::sqrt(disk);
        double best = -1e30;
        // Of the two roots within the height range, it keeps the nearer, larger t.
        for (double t : {(-b + w) / (2 * a), (-b - w) / (2 * a)}) {
            const double z = 32 * t;
            if (z >= z0 && z <= z1 && t > best) best = t;
        }
        if (best < -1e29) return;
        const double ex = dx + best, ey = dy + best;
        const double rho = std::max(1e-6, std::hypot(ex, ey));
        // The normal tilts upward by the slope k in metric height units, and rauheit adds the
        // foliage grain.
        const Vec n{ex / rho, ey / rho, hoehe_je_feld * k};
        setzen(px, py, s + 4 * best, beleuchtet(m, licht(n, licht_), rauh * rauheit(px, py, saat)));
    });
}

void Szene::ellipsoid(Vec mitte, double rx, double ry, double rz, const Material& m, double rauh, int saat,
                      const Muster& muster) {
    const Vec c = blick_.drehen(mitte);
    // drehen swaps the x and y axes on odd turns, so the radii swap with them.
    if (blick_.drehung & 1) std::swap(rx, ry);
    const double mx = blick_.ox + 32 * (c.x - c.y), my = blick_.oy + 16 * (c.x + c.y) - c.z;
    const double ax = 32 * (rx + ry), ay = 16 * (rx + ry) + rz;
    strahlen(mx - ax, my - ay, mx + ax, my + ay, [&](int px, int py, double X0, double Y0, double s) {
        const double dx = X0 - c.x, dy = Y0 - c.y, dz = -c.z;
        const double a = 1 / (rx * rx) + 1 / (ry * ry) + 1024 / (rz * rz);
        const double b = 2 * (dx / (rx * rx) + dy / (ry * ry) + 32 * dz / (rz * rz));
        const double cc = dx * dx / (rx * rx) + dy * dy / (ry * ry) + dz * dz / (rz * rz) - 1;
        const double disk = b * b - 4 * a * cc;
        if (disk < 0) return;
        // Takes the larger root, the near half of the surface.
        const double t = (-b + std::sqrt(disk)) / (2 * a);
        const Vec q{dx + t, dy + t, 32 * t + dz};
        const Vec n{q.x / (rx * rx), q.y / (ry * ry), hoehe_je_feld * q.z / (rz * rz)};
        double delta = rauh * rauheit(px, py, saat);
        if (muster) {
            // Unlike zylinder, this pattern receives screen pixel coordinates, not surface
            // coordinates.
            const Musterwert mw = muster(px, py);
            if (mw.fest == -2) return;
            if (mw.fest >= 0) {
                setzen(px, py, s + 4 * t, static_cast<uint8_t>(mw.fest));
                return;
            }
            delta += mw.delta;
        }
        setzen(px, py, s + 4 * t, beleuchtet(m, licht(n, licht_), delta));
    });
}

void Szene::liegender_zylinder(Vec a, double laenge, double r, bool entlang_x, const Material& m) {
    constexpr int seiten = 12;
    // The section is a 12-sided polygon whose lowest point sits at a.z.
    const double rz = r * 32;  // round on screen: a field across is 32 pixels of length
    for (int i = 0; i < seiten; ++i) {
        const double w0 = 2 * 3.14159265 * i / seiten, w1 = 2 * 3.14159265 * (i + 1) / seiten;
        const double q0 = r * std::cos(w0), q1 = r * std::cos(w1);
        const double z0 = a.z + rz + rz * std::sin(w0), z1 = a.z + rz + rz * std::sin(w1);
        if (entlang_x)
            flaeche({{a.x, a.y + q0, z0}, {a.x + laenge, a.y + q0, z0}, {a.x + laenge, a.y + q1, z1}, {a.x, a.y + q1, z1}}, m);
        else
            flaeche({{a.x + q0, a.y, z0}, {a.x + q0, a.y + laenge, z0}, {a.x + q1, a.y + laenge, z1}, {a.x + q1, a.y, z1}}, m);
    }
    // The near end cap.
    std::vector<Vec> kappe;
    for (int i = 0; i < seiten; ++i) {
        const double w = 2 * 3.14159265 * i / seiten;
        const double q = r * std::cos(w), z = a.z + rz + rz * std::sin(w);
        kappe.push_back(entlang_x ? Vec{a.x + laenge, a.y + q, z} : Vec{a.x + q, a.y + laenge, z});
    }
    Material kappenmaterial = m;
    // The cap is shaded 0.1 lower on the ramp to set it apart from the sides.
    kappenmaterial.ton -= 0.1;
    for (size_t i = 1; i + 1 < kappe.size(); ++i) flaeche({kappe[0], kappe[i], kappe[i + 1]}, kappenmaterial);
}

void Szene::punkt(Vec p, uint8_t farbe) {
    const Vec w = blick_.drehen(p);
    const double x = blick_.ox + 32 * (w.x - w.y), y = blick_.oy + 16 * (w.x + w.y) - w.z;
    // Adds 0.01 to the depth so that a point lying on a surface wins over it.
    setzen(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), w.x + w.y + w.z / 16 + 0.01, farbe);
}

void Szene::linie(Vec a, Vec b, uint8_t farbe) {
    // One point per pixel along the longer screen axis, and at least two points, so the line has
    // no gaps.
    const double l = std::max(std::abs(sx(b) - sx(a)), std::abs(sy(b) - sy(a)));
    const int schritte = std::max(1, static_cast<int>(std::ceil(l)));
    for (int i = 0; i <= schritte; ++i) punkt(a + (b - a) * (static_cast<double>(i) / schritte), farbe);
}

void Szene::umriss(double staerke) {
    // staerke sets how many ramp steps edges darken; 0.2 gives lround(1.6) = 2.
    const int schritte = std::max(1, static_cast<int>(std::lround(staerke * 8)));
    // The tests read this copy, so the checks always see the picture as it was before darkening.
    platform::Surface vorher = ziel_;
    for (int y = y0_; y < y1_; ++y)
        for (int x = x0_; x < x1_; ++x) {
            const uint8_t f = vorher.at(x, y);
            if (f == 0) continue;
            // Entry 0 counts as empty. A pixel is an edge when the neighbour below, right or left
            // is empty or it touches the bottom, right or left clip border; the pixel above is not
            // tested.
            const bool rand = y + 1 >= y1_ || vorher.at(x, y + 1) == 0 || x + 1 >= x1_ || vorher.at(x + 1, y) == 0 ||
                              x == x0_ || vorher.at(x - 1, y) == 0;
            if (rand) ziel_.row(y)[x] = dunkler(f, schritte);
        }
}

void firmenfarbe(platform::Surface& bild, int f) {
    // Moves every entry of the firma ramp by f whole ramps, so f = 0 leaves the picture unchanged.
    const int verschiebung = f * pi::company_ramp_length;
    for (int y = 0; y < bild.height(); ++y) {
        uint8_t* z = bild.row(y);
        for (int x = 0; x < bild.width(); ++x)
            if (z[x] >= firma.erste && z[x] < firma.erste + firma.laenge) z[x] = static_cast<uint8_t>(z[x] + verschiebung);
    }
}

platform::Surface blatt(int w, int h) {
    // Rounds the width up to a multiple of 4, so 62 becomes 64 and 65 becomes 68.
    platform::Surface s((w + 3) / 4 * 4, h);
    s.colours = gfx::game_palette();
    return s;
}

}  // namespace iso
