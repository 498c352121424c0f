// The gallery's pages: every map sheet, and composed scenes of the map.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "galerie.h"
#include "iso.h"
#include "karte.h"

namespace {

constexpr int groesse = 10;

// A small landscape: a hill rising from a lake, with a rock step.
int hoehe(int x, int y) {
    const double d = std::hypot(x - 6.0, y - 4.0);
    const double h = 6.5 - 0.9 * d - (x + y < 4 ? 2 : 0);
    return std::clamp(static_cast<int>(std::floor(h)), 0, 9);
}

int form_von(int a, int b, int c, int d) {
    const int basis = std::min({a, b, c, d});
    for (int f = 0; f < iso::formen; ++f) {
        const auto& e = iso::erhoben[static_cast<size_t>(f)];
        if (e[0] == a - basis && e[1] == b - basis && e[2] == c - basis && e[3] == d - basis) return f;
    }
    return 0;
}

// Terrain of the small landscape at one zoom, drawn back to front as the terrain layer sweeps.
void gelaende_szene(platform::Surface& ziel, const platform::Surface& tiles, int ox, int oy, int zoom) {
    std::array<std::array<int, groesse + 1>, groesse + 1> h{};
    for (int x = 0; x <= groesse; ++x)
        for (int y = 0; y <= groesse; ++y) h[x][y] = hoehe(x, y);
    // Keep neighbouring corners within one unit, as the terrain does.
    for (int runde = 0; runde < 10; ++runde)
        for (int x = 0; x <= groesse; ++x)
            for (int y = 0; y <= groesse; ++y)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx > groesse || ny > groesse) continue;
                        h[nx][ny] = std::max(h[nx][ny], h[x][y] - 1);
                    }
    for (int summe = 0; summe <= 2 * (groesse - 1); ++summe)
        for (int x = 0; x < groesse; ++x) {
            const int y = summe - x;
            if (y < 0 || y >= groesse) continue;
            const int a = h[x][y], b = h[x + 1][y], c = h[x][y + 1], d = h[x + 1][y + 1];
            const int form = form_von(a, b, c, d);
            const int basis = std::min({a, b, c, d});
            int variante = 1 + (x * 7 + y * 3) % 3;
            if (basis == 0) variante = 0;
            else if (basis == 4 && std::max({a, b, c, d}) == 5) variante = 4;
            else if (basis >= 5) variante = basis == 8 ? 8 : basis > 8 ? 9 + (x + y) % 3 : 5 + (x + 2 * y) % 3;
            const int px = ox + (32 * (x - y)) / zoom, py = oy + (16 * (x + y) - 8 * a) / zoom;
            galerie::blit(ziel, tiles, px, py, 64 * form, 40 * variante, 64, 40, zoom);
        }
}

void gelaende_seiten(const datagen::Output& out) {
    for (std::string_view satz : karte::satz_ordner) {
        for (std::string_view datei : {"tilesg", "tiles"})
            galerie::blatt_bogen(out, std::string(satz) + "/" + std::string(datei) + ".zbf",
                                 "gelaende_" + std::string(satz) + "_" + std::string(datei), 64, 40, galerie::pi::opaque_black);
        const platform::Surface tiles = galerie::lesen(out, std::string(satz) + "/tilesg.zbf");
        const platform::Surface ohne = galerie::lesen(out, std::string(satz) + "/tiles.zbf");
        galerie::Bogen b(out, 1880, 460, galerie::pi::opaque_black);
        b.text("Landschaft " + std::string(satz) + ": Zoom 1 mit Gitter, ohne Gitter, Zoom 2, Zoom 4", 4, 2, galerie::pi::white);
        gelaende_szene(b.bild(), tiles, 330, 100, 1);
        gelaende_szene(b.bild(), ohne, 990, 100, 1);
        gelaende_szene(b.bild(), ohne, 1500, 100, 2);
        gelaende_szene(b.bild(), ohne, 1780, 100, 4);
        b.schreiben("szene_gelaende_" + std::string(satz));
    }
    galerie::blatt_bogen(out, "t_mask.zbf", "t_mask", 64, 40, galerie::pi::grey_first + 6);
}

}  // namespace

namespace karte {

void galerie_schreiben(const datagen::Output& out) {
    gelaende_seiten(out);
    galerie::blatt_bogen(out, "streets.zbf", "streets", 64, 40, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "hang.zbf", "hang", 64, 40, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "bridge.zbf", "bridge", 64, 64, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "ueber.zbf", "ueber", 64, 40, galerie::pi::grey_first + 8);
    galerie::blatt_bogen(out, "signs.zbf", "signs", 0, 15, galerie::pi::grey_first + 8);
    for (std::string_view satz : karte::satz_ordner) {
        galerie::blatt_bogen(out, std::string(satz) + "/baum.zbf", "baum_" + std::string(satz), 44, 72, galerie::pi::grey_first + 8);
        galerie::blatt_bogen(out, std::string(satz) + "/stumpf.zbf", "stumpf_" + std::string(satz), 44, 72, galerie::pi::grey_first + 8);
    }
    for (int f = 0; f < 4; ++f)
        galerie::blatt_bogen(out, "expand/prosgn_" + std::to_string(f) + ".zbf", "prosgn_" + std::to_string(f), 32, 0,
                             galerie::pi::grey_first + 8);
}

}  // namespace karte
