// The world generator as it stands: smooth hills and valleys from the game's random generator, with water
// where the land falls to height 0. Mountains from the library, cities, forest and industries come with
// the world generator itself.
#include <algorithm>
#include <cmath>
#include <vector>

#include "land/karte.h"
#include "land/landschaft.h"
#include "platform/core/game_random.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

constexpr int n = karten_groesse;
constexpr int hoechste_hoehe = 14;

// One octave of value noise: random values on a grid every `abstand` corners, blended smoothly between.
void oktave(std::vector<double>& hoehen, int abstand, double gewicht) {
    const int knoten = n / abstand + 2;
    std::vector<double> gitter(static_cast<size_t>(knoten * knoten));
    for (double& g : gitter) g = platform::zufall() / static_cast<double>(platform::GameRandom::max_value);
    const auto glatt = [](double t) { return t * t * (3 - 2 * t); };
    for (int x = 0; x < n; ++x) {
        const int gx = x / abstand;
        const double tx = glatt(static_cast<double>(x % abstand) / abstand);
        for (int y = 0; y < n; ++y) {
            const int gy = y / abstand;
            const double ty = glatt(static_cast<double>(y % abstand) / abstand);
            const auto g = [&](int i, int j) { return gitter[static_cast<size_t>((gx + i) * knoten + gy + j)]; };
            const double oben = g(0, 0) + (g(1, 0) - g(0, 0)) * tx;
            const double unten = g(0, 1) + (g(1, 1) - g(0, 1)) * tx;
            hoehen[feld_index(x, y)] += gewicht * (oben + (unten - oben) * ty);
        }
    }
}

// Lowers corners until no two neighbours (diagonals included) differ by more than one unit: the largest
// such heights below the given ones, in one pass forwards and one backwards.
void angleichen(std::vector<int>& h) {
    const auto bei = [&h](int x, int y) -> int& { return h[feld_index(x, y)]; };
    const auto nachbar = [&](int x, int y, int dx, int dy, int& wert) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && nx < n && ny >= 0 && ny < n) wert = std::min(wert, bei(nx, ny) + 1);
    };
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            int& w = bei(x, y);
            nachbar(x, y, -1, -1, w), nachbar(x, y, -1, 0, w), nachbar(x, y, -1, 1, w), nachbar(x, y, 0, -1, w);
        }
    for (int x = n - 1; x >= 0; --x)
        for (int y = n - 1; y >= 0; --y) {
            int& w = bei(x, y);
            nachbar(x, y, 1, 1, w), nachbar(x, y, 1, 0, w), nachbar(x, y, 1, -1, w), nachbar(x, y, 0, 1, w);
        }
}

}  // namespace

void Landschaft::welt_generieren() {
    if (spieldaten == nullptr || vorgaben == nullptr) return;
    Spieldaten& d = *spieldaten;
    // The settings 0..4: how high the land rises and how rugged it is.
    const double hoehe = 9.0 + std::clamp(d.gen_hoehe, 0, 4);
    const double rauh = 0.3 + 0.1 * std::clamp(d.gen_berge, 0, 4);
    std::vector<double> f(static_cast<size_t>(n * n), 0.0);
    oktave(f, 64, 1.0);
    oktave(f, 32, 2 * rauh);
    oktave(f, 16, rauh);
    const auto [tiefste, hoechste] = std::minmax_element(f.begin(), f.end());
    const double unten = *tiefste, spanne = std::max(*hoechste - *tiefste, 1e-9);
    std::vector<int> h(f.size());
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            // The land sinks to the sea in the last 16 fields before the map's edge.
            const int rand = std::min({x, y, n - 1 - x, n - 1 - y});
            const double kueste = std::min(1.0, rand / 16.0);
            const double w = (f[feld_index(x, y)] - unten) / spanne;
            h[feld_index(x, y)] =
                std::clamp(static_cast<int>(std::lround((w * (hoehe + 3) - 3) * kueste)), 0, hoechste_hoehe);
        }
    angleichen(h);
    for (size_t i = 0; i < h.size(); ++i) d.felder[i].hoehe_setzen(h[i]);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) feld_auffrischen(x, y);
    alles_neu_zeichnen();
}
