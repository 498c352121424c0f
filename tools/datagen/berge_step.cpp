// The mountain libraries of the four landscape sets (spring/1berge, summer/2berge, autumn/3berge,
// south/4berge), packed as the game's library writer packs mountain files.
//
// The world generator starts from a sea at height 0; the flat mountains of height 1 are what makes land
// at all, and those of heights 2 and 3 (which must stand mostly on land) make the hills. Their sizes are
// tuned against the pass counts of each set so that a world at the default settings (all 2) is about
// three quarters land: a continent whose coast runs along the map's edges, with lakes and bays inside.
// The higher classes are ridges: one to three crest lines falling off at a slope of their own.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen.h"
#include "iso.h"
#include "land/berge.h"
#include "sound_synth.h"

namespace {

using datagen::synth::Dice;

// One class of a set's library: how many mountains, their side lengths and how steeply they fall.
struct Klassenplan {
    int klasse;
    int anzahl;
    int kleinste, groesste;  // side length in cells
    double steil_min, steil_max;  // height units per cell away from the crest
};

struct Satzplan {
    const char* datei;
    uint32_t saat;
    std::vector<Klassenplan> klassen;
};

const std::vector<Satzplan>& plaene() {
    static const std::vector<Satzplan> p = {
        {"spring/1berge", 11,
         {{1, 40, 26, 40, 0, 0}, {2, 40, 20, 34, 0.12, 0.2}, {3, 30, 22, 36, 0.15, 0.25}, {5, 24, 24, 36, 0.3, 0.45},
          {8, 16, 30, 44, 0.4, 0.6}, {11, 10, 38, 52, 0.45, 0.65}, {14, 8, 44, 60, 0.5, 0.7}}},
        {"summer/2berge", 22,
         {{1, 40, 44, 62, 0, 0}, {2, 40, 20, 34, 0.12, 0.2}, {3, 30, 22, 36, 0.15, 0.25}, {5, 24, 24, 36, 0.3, 0.45},
          {8, 16, 30, 44, 0.4, 0.6}, {11, 10, 38, 52, 0.45, 0.65}, {14, 8, 44, 60, 0.5, 0.7}}},
        {"autumn/3berge", 33,
         {{1, 40, 34, 48, 0, 0}, {2, 40, 20, 34, 0.12, 0.2}, {3, 30, 22, 36, 0.15, 0.25}, {5, 24, 24, 36, 0.3, 0.45},
          {8, 16, 30, 44, 0.4, 0.6}, {11, 10, 38, 52, 0.45, 0.65}, {14, 8, 44, 60, 0.5, 0.7}}},
        {"south/4berge", 44,
         {{1, 40, 44, 62, 0, 0}, {2, 40, 20, 34, 0.12, 0.2}, {3, 30, 22, 36, 0.15, 0.25}, {5, 24, 22, 32, 0.35, 0.5},
          {8, 16, 28, 40, 0.45, 0.65}, {11, 10, 36, 48, 0.5, 0.7}, {14, 8, 42, 56, 0.55, 0.75}}},
    };
    return p;
}

double zwischen(Dice& w, double a, double b) { return a + (b - a) * w.unit(); }

// Noise 0..1 that changes slowly: the lattice noise every 4 cells, blended between its points.
double glatt(int a, int c, int saat) {
    const double u = a / 4.0, v = c / 4.0;
    const int i = static_cast<int>(u), j = static_cast<int>(v);
    const double fu = u - i, fv = v - j;
    const auto r = [&](int di, int dj) { return iso::rauschen(i + di, j + dj, saat); };
    return (r(0, 0) * (1 - fu) + r(1, 0) * fu) * (1 - fv) + (r(0, 1) * (1 - fu) + r(1, 1) * fu) * fv;
}

// Lowers cells until neighbours differ by at most one unit: the largest heights below the given ones
// (a forward and a backward sweep of the chessboard distance).
void angleichen(std::vector<int>& h, int breite, int tiefe) {
    const auto bei = [&](int a, int b) -> int& { return h[static_cast<size_t>(a * tiefe + b)]; };
    const auto von = [&](int a, int b, int da, int db) {
        const int na = a + da, nb = b + db;
        if (na >= 0 && na < breite && nb >= 0 && nb < tiefe) bei(a, b) = std::min(bei(a, b), bei(na, nb) + 1);
    };
    for (int a = 0; a < breite; ++a)
        for (int b = 0; b < tiefe; ++b) von(a, b, -1, -1), von(a, b, -1, 0), von(a, b, -1, 1), von(a, b, 0, -1);
    for (int a = breite - 1; a >= 0; --a)
        for (int b = tiefe - 1; b >= 0; --b) von(a, b, 1, 1), von(a, b, 1, 0), von(a, b, 1, -1), von(a, b, 0, 1);
}

double strecken_abstand(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax, vy = by - ay;
    const double l2 = vx * vx + vy * vy;
    const double t = l2 > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - ax - t * vx, py - ay - t * vy);
}

// Inside an irregular oval filling the box but its border: the radius wobbles with the angle.
struct Umriss {
    double wellen[3][2];
    explicit Umriss(Dice& w) {
        for (auto& welle : wellen) welle[0] = zwischen(w, 0.04, 0.12), welle[1] = zwischen(w, 0, 6.2832);
    }
    bool drin(double u, double v) const {  // u, v in -1..1
        const double winkel = std::atan2(v, u);
        double r = 1.0 - 0.36;
        for (int k = 0; k < 3; ++k) r += wellen[k][0] * (1 + std::sin((k + 2) * winkel + wellen[k][1]));
        return u * u + v * v <= r * r;
    }
};

Berg berg_formen(Dice& w, const Klassenplan& plan, int saat) {
    for (;;) {
        Berg b;
        b.klasse = plan.klasse;
        b.breite = plan.kleinste + w.below(plan.groesste - plan.kleinste + 1);
        b.tiefe = plan.kleinste + w.below(plan.groesste - plan.kleinste + 1);
        std::vector<int> h(static_cast<size_t>(b.breite * b.tiefe), 0);
        const auto u = [&](int a) { return (a + 0.5) / b.breite * 2 - 1; };
        const auto v = [&](int c) { return (c + 0.5) / b.tiefe * 2 - 1; };
        if (plan.klasse == 1) {
            const Umriss umriss(w);
            for (int a = 0; a < b.breite; ++a)
                for (int c = 0; c < b.tiefe; ++c)
                    h[static_cast<size_t>(a * b.tiefe + c)] =
                        umriss.drin(u(a) + 0.3 * (glatt(a, c, saat) - 0.5), v(c) + 0.3 * (glatt(a, c, saat + 1) - 0.5)) ? 1 : 0;
        } else {
            // Crest lines between points that leave room to fall to the border.
            const double steil = zwischen(w, plan.steil_min, plan.steil_max);
            const double rand = plan.klasse / steil + 1;
            const auto punkt = [&](int seite) { return zwischen(w, rand, std::max(rand, seite - 1 - rand)); };
            const int kaemme = 1 + w.below(3);
            std::vector<double> k;
            double x = punkt(b.breite), y = punkt(b.tiefe);
            for (int i = 0; i < kaemme; ++i) {
                const double nx = punkt(b.breite), ny = punkt(b.tiefe);
                k.insert(k.end(), {x, y, nx, ny, zwischen(w, 0.75, 1.0)});
                if (w.below(2) == 0) x = nx, y = ny;
            }
            for (int a = 0; a < b.breite; ++a)
                for (int c = 0; c < b.tiefe; ++c) {
                    double z = 0;
                    for (size_t i = 0; i < k.size(); i += 5) {
                        const double d = strecken_abstand(a, c, k[i], k[i + 1], k[i + 2], k[i + 3]);
                        // The first crest reaches the class height, the others a little less.
                        z = std::max(z, plan.klasse * (i == 0 ? 1.0 : k[i + 4]) - steil * d);
                    }
                    // A gentle wobble of the contour lines, too slow to leave single bumps or pits.
                    z += 0.7 * (glatt(a, c, saat) - 0.5);
                    h[static_cast<size_t>(a * b.tiefe + c)] = std::clamp(static_cast<int>(std::lround(z)), 0, plan.klasse);
                }
            h[static_cast<size_t>(static_cast<int>(k[0]) * b.tiefe + static_cast<int>(k[1]))] = plan.klasse;
        }
        for (int a = 0; a < b.breite; ++a)
            for (int c = 0; c < b.tiefe; ++c)
                if (a == 0 || c == 0 || a == b.breite - 1 || c == b.tiefe - 1) h[static_cast<size_t>(a * b.tiefe + c)] = 0;
        angleichen(h, b.breite, b.tiefe);
        if (*std::max_element(h.begin(), h.end()) != plan.klasse) continue;
        b.zellen.assign(h.begin(), h.end());
        if (bergzellen_gueltig(b.zellen, b.breite, b.tiefe)) return b;
    }
}

}  // namespace

DATAGEN_STEP("berge") {
    for (const Satzplan& satz : plaene()) {
        Dice w(satz.saat);
        std::vector<Berg> berge;
        int saat = static_cast<int>(satz.saat) * 1000;
        for (const Klassenplan& plan : satz.klassen)
            for (int n = 0; n < plan.anzahl; ++n) berge.push_back(berg_formen(w, plan, ++saat));
        out.write(satz.datei, bergbibliothek_packen(berge));
    }
}
