// The gallery's map scene: a small piece of country composed from the written sheets the way the map view
// composes them in rotation 0 (terrain layer with ways, bridge layer, vehicles, object layer with buildings
// by their slices, houses and trees), at zoom 1, 2 and 4. It shows at a glance whether the pieces fit.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "galerie.h"
#include "gebaeude_modelle.h"
#include "karte.h"
#include "state/vorgabedaten.h"

namespace {

// Side length of the scene in fields. The corner heights need one more entry per axis.
constexpr int n = 12;

// One field's contents; zero in any member means nothing of that kind. weg picks row weg-1 and
// stueck column stueck-1 of streets.zbf. bruecke is the bridge piece and bruecken_art picks the
// 64-row band bruecken_art-2. haus maps to picture g0_(33+haus), and baeume is the first tree
// sprite.
struct Feld {
    int weg = 0, stueck = 0;      // way kind and piece
    int bruecke = 0, bruecken_art = 0;
    int haus = 0, baeume = 0;
};

// A building placed by its origin field (x, y) and footprint b by h. oben is the number of picture
// rows above the origin's diamond and drives the slice rule. A negative oben marks a one-field
// picture whose first 56 rows go into the terrain layer and the next 56 into the object layer.
struct Gebaeude {
    std::string datei;
    int x, y, b, h, oben;
};

struct Szene {
    std::array<std::array<int, n + 1>, n + 1> hoehe{};
    std::array<std::array<Feld, n>, n> feld{};
    std::vector<Gebaeude> gebaeude;
};

// Lowers the four corners by the lowest one and looks the pattern up among the 15 raised shapes.
// The corners are a at (x, y), b at x+1, c at y+1 and d at both. Example: a=b=1 and c=d=0 give
// {1,1,0,0}, form 1. A step of two matches nothing and falls back to form 0. variante is 0 where
// any corner is 0, otherwise 1 to 3 by position.
int form_von(const Szene& s, int x, int y, int& variante) {
    const int a = s.hoehe[x][y], b = s.hoehe[x + 1][y], c = s.hoehe[x][y + 1], d = s.hoehe[x + 1][y + 1];
    const int basis = std::min({a, b, c, d});
    variante = basis == 0 ? 0 : 1 + (x * 5 + y * 3) % 3;
    constexpr int erhoben[15][4] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 0},
                                    {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}, {1, 0, 0, 0}, {1, 1, 0, 1},
                                    {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}};
    for (int f = 0; f < 15; ++f)
        if (erhoben[f][0] == a - basis && erhoben[f][1] == b - basis && erhoben[f][2] == c - basis && erhoben[f][3] == d - basis)
            return f;
    return 0;
}

// Corner columns 6 and 7 lie at 0, so the fields at x=6 are flat at the bottom. The fields at x=5
// and x=7 slope down into them, and those slopes carry the bridge ends.
Szene landschaft() {
    Szene s;
    for (int x = 0; x <= n; ++x)
        for (int y = 0; y <= n; ++y) s.hoehe[x][y] = x == 6 || x == 7 ? 0 : 1;
    // A road along y = 3 over the river on a bridge, a road along x = 3, rail along y = 8 over its own bridge.
    for (int x = 0; x < n; ++x) {
        s.feld[x][3] = {3, 2};
        s.feld[x][8] = {4, 2};
    }
    // This runs after the rows along y, so (3,3) and (3,8) are overwritten here and then replaced
    // by the crossing pieces below.
    for (int y = 0; y < n; ++y) s.feld[3][y] = {3, 1};
    s.feld[3][3] = {3, 11};
    s.feld[3][8] = {3, 16};
    // Braced values fill weg, stueck, bruecke and bruecken_art in that order. The ends 7 and 8
    // keep their way on the slopes, the middle 11 has none, and kind 3 or 4 selects the road or
    // rail band.
    s.feld[5][3] = {3, 2, 7, 3};
    s.feld[6][3] = {0, 0, 11, 3};
    s.feld[7][3] = {3, 2, 8, 3};
    s.feld[5][8] = {4, 2, 7, 4};
    s.feld[6][8] = {0, 0, 11, 4};
    s.feld[7][8] = {4, 2, 8, 4};
    // Houses, a forest, buildings.
    for (int x = 8; x < n; ++x)
        for (int y = 0; y < 3; ++y) s.feld[x][y].haus = 1 + (x * 7 + y * 11) % 41;
    s.feld[9][1].haus = 39;
    for (int x = 0; x < 3; ++x)
        for (int y = 9; y < n; ++y) s.feld[x][y].baeume = 1 + (x + 2 * y) % 15;
    s.gebaeude.push_back({"spring/g0_6.zbf", 0, 4, 3, 3, 48});
    s.gebaeude.push_back({"spring/g0_8.zbf", 8, 4, 4, 4, 100});
    s.gebaeude.push_back({"spring/g0_250.zbf", 4, 2, 1, 1, -1});
    s.gebaeude.push_back({"spring/v0_10.zbf", 4, 4, 2, 2, 56});
    return s;
}

// Maps field corner (x, y) at height h to the screen: 32 pixels across per step of x-y, 16 down
// per step of x+y, and 8 up per height unit, each divided by the zoom. Example with z=2, x=2, y=1,
// h=1: px = ox+16, py = oy+24-4 = oy+20.
struct Zeichner {
    platform::Surface& ziel;
    int ox, oy, z;
    int px(int x, int y) const { return ox + (32 * (x - y)) / z; }
    int py(int x, int y, int h) const { return oy + (16 * (x + y)) / z - (8 * h) / z; }
    void blit(const platform::Surface& q, int x, int y, int sx, int sy, int w, int h) const {
        galerie::blit(ziel, q, x, y, sx, sy, w, h, z);
    }
};

void zeichnen(const datagen::Output& out, const Szene& s, Zeichner& d) {
    const platform::Surface tiles = galerie::lesen(out, "spring/tilesg.zbf");
    const platform::Surface strassen = galerie::lesen(out, "streets.zbf");
    const platform::Surface bruecken = galerie::lesen(out, "bridge.zbf");
    const platform::Surface baeume = galerie::lesen(out, "spring/baum.zbf");
    const platform::Surface lkw = galerie::lesen(out, "lk0.zbf");
    const platform::Surface lok = galerie::lesen(out, "lo1.zbf");
    const platform::Surface wagen = galerie::lesen(out, "wa1.zbf");
    const Vorgabedaten v;
    // Terrain layer.
    for (int summe = 0; summe <= 2 * n - 2; ++summe)
        for (int x = 0; x < n; ++x) {
            // Diagonals of equal x+y, from the back to the front, so nearer fields cover farther
            // ones.
            const int y = summe - x;
            if (y < 0 || y >= n) continue;
            int variante;
            const int form = form_von(s, x, y, variante);
            const int h = s.hoehe[x][y];
            d.blit(tiles, d.px(x, y), d.py(x, y, h), 64 * form, 40 * variante, 64, 40);
            const Feld& f = s.feld[x][y];
            // Fields with a bridge get no way piece here; the bridge layer draws their deck.
            if (f.weg > 0 && f.bruecke == 0) d.blit(strassen, d.px(x, y), d.py(x, y, h), 64 * (f.stueck - 1), 40 * (f.weg - 1), 64, 40);
            for (const Gebaeude& g : s.gebaeude)
                if (g.oben < 0 && g.x == x && g.y == y) {
                    const platform::Surface t = galerie::lesen(out, g.datei);
                    // Draws only the picture's rows 0 to 55, lifted by 25/z. The object layer adds
                    // the rest.
                    d.blit(t, d.px(x, y), d.py(x, y, h) - 25 / d.z, 0, 0, 64, 56);
                }
        }
    // Bridge layer: ends and the back parts of middle pieces.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            const Feld& f = s.feld[x][y];
            if (f.bruecke == 0) continue;
            const int h = s.hoehe[x][y], zeile = 64 * (f.bruecken_art - 2);
            // End pieces (below 9) come from column bruecke-1. Middle pieces draw column bruecke
            // here, as their back part, 32/z higher; the object layer lays column bruecke-1 over
            // the vehicles later. Kind 3 reads rows 64 to 127, kind 4 rows 128 to 191.
            if (f.bruecke < 9)
                d.blit(bruecken, d.px(x, y), d.py(x, y, h) - 1 - 16 / d.z, 64 * (f.bruecke - 1), zeile, 64, 64);
            else
                d.blit(bruecken, d.px(x, y), d.py(x, y, h) - 1 - 32 / d.z, 64 * f.bruecke, zeile, 64, 64);
        }
    // Vehicles: a truck on the road, a train with two wagons; frames centred on the field's middle.
    auto fahrzeug = [&](const platform::Surface& blatt, int gruppe, int spalte, int zeile, int x, int y, int hoch) {
        // Places the frame so its horizontal middle, at two thirds of its height, meets the
        // field's centre raised by hoch/z. zeile picks the frame row, one frame height each.
        // Vehicles come after the bridges and before the object layer, so houses, trees and bridge
        // fronts cover them.
        const Fahrzeugbild r = karte::fahrzeugrahmen(v, gruppe, spalte);
        const int cx = d.px(x, y) + 32 / d.z, cy = d.py(x, y, s.hoehe[x][y]) + 16 / d.z - hoch / d.z;
        d.blit(blatt, cx - r.breite / 2 / d.z, cy - r.hoehe * 2 / 3 / d.z, r.x, zeile * r.hoehe, r.breite, r.hoehe);
    };
    fahrzeug(lkw, 0, 3, 0, 1, 3, 0);
    fahrzeug(lkw, 0, 5, 4, 3, 6, 0);
    // This truck stands on the bridge's middle field, which lies at height 0, so it is raised 8
    // pixels, one height unit.
    fahrzeug(lkw, 0, 3, 1, 6, 3, 8);
    fahrzeug(lok, 1, 3, 3, 10, 8, 0);
    fahrzeug(wagen, 4, 3, 1, 9, 8, 0);
    fahrzeug(wagen, 4, 3, 0, 8, 8, 0);
    // Object layer: rows back to front; buildings by their slices, houses, trees, bridge fronts.
    for (int summe = 0; summe <= 2 * n - 2; ++summe)
        for (int x = 0; x < n; ++x) {
            const int y = summe - x;
            if (y < 0 || y >= n) continue;
            const Feld& f = s.feld[x][y];
            const int h = s.hoehe[x][y];
            const int px = d.px(x, y), py = d.py(x, y, h) - 1;
            for (const Gebaeude& g : s.gebaeude) {
                // Only fields inside the footprint count; each draws its own slice of the
                // building's picture.
                if (x < g.x || y < g.y || x >= g.x + g.b || y >= g.y + g.h) continue;
                const platform::Surface t = galerie::lesen(out, g.datei);
                if (g.oben < 0) {
                    d.blit(t, px, py + (-14) / d.z + (-11) / d.z + 1, 0, 56, 64, 56);
                    continue;
                }
                // Rotation 0's slice rule: c is the column in 32-pixel steps, r the row, sh the
                // rows above that field's diamond. Back-edge fields (dx or dy 0) draw the whole
                // column down to the diamond's foot; the others draw the 32-row diamond strip. For
                // g0_8 (4 by 4, oben 100) at dx=1, dy=0: c=4, r=1, sh=116, columns 128 to 191,
                // rows 0 to 147.
                const int dx = x - g.x, dy = y - g.y;
                const int c = (g.h - 1) + dx - dy, r = dx + dy;
                const int sh = g.oben + 16 * r;
                if (dx == 0 || dy == 0)
                    d.blit(t, px, py - sh / d.z, 32 * c, 0, 64, sh + 32);
                else
                    d.blit(t, px, py, 32 * c, sh, 64, 32);
            }
            if (f.haus > 0) {
                // Bottom-aligns the house picture so its last row sits 32 rows below the field's
                // top, where the diamond ends.
                const platform::Surface t = galerie::lesen(out, "spring/g0_" + std::to_string(33 + f.haus) + ".zbf");
                d.blit(t, px, py + (32 - t.height()) / d.z, 0, 0, 64, t.height());
            }
            // Two trees per field: the sprite and the one 14 further on, at offsets (3,6) and
            // (16,22). Each hangs 72 rows up from its foot, and row 5 of the sheet is the month
            // shown.
            if (f.baeume > 0)
                for (const auto& [sprite, xo, yo] : {std::tuple{f.baeume, 3, 6}, std::tuple{f.baeume + 14, 16, 22}}) {
                    const int monat = 5;
                    d.blit(baeume, px + xo / d.z, py + yo / d.z - 72 / d.z, (sprite - 1) * 44, monat * 72, 44, 72);
                }
            // The front part of a middle piece, column bruecke-1, covers the vehicle on the deck.
            if (f.bruecke >= 9)
                d.blit(bruecken, px, py - 32 / d.z, 64 * (f.bruecke - 1), 64 * (f.bruecken_art - 2), 64, 64);
        }
}

}  // namespace

namespace karte {

void karten_szene(const datagen::Output& out) {
    const Szene s = landschaft();
    // One 1500 by 600 sheet; the scene is drawn on it three times, once per zoom, each with its
    // own origin.
    galerie::Bogen b(out, 1500, 600, galerie::pi::opaque_black);
    b.text("Kartenausschnitt: Zoom 1, Zoom 2, Zoom 4", 4, 2, galerie::pi::white);
    for (const auto& [z, ox, oy] : {std::tuple{1, 420, 140}, std::tuple{2, 1080, 140}, std::tuple{4, 1390, 140}}) {
        Zeichner d{b.bild(), ox, oy, z};
        zeichnen(out, s, d);
    }
    b.schreiben("szene_karte");
}

}  // namespace karte
