/*
 * Draws the front-end pictures into palette-indexed surfaces. The large font is loaded from the
 * data folder. Everything else is built from a few primitives that clip to the surface: single
 * pixels, filled rectangles, a dithered vertical gradient, a bevel and an even-odd polygon fill.
 * Buttons, option boxes and strips combine these, and landschaft paints a whole title scene from
 * back to front. Pixel value 0 counts as empty in umranden and text_gross, and each button is
 * drawn twice, as an up image and a pressed image.
 */
#include "seiten_kunst.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "gfx/dib_datei.h"
#include "gfx/palette_entries.h"
#include "gfx/schrift.h"
#include "state/vorgabedaten.h"

namespace seiten_kunst {

namespace {

// 4 x 4 ordered dither thresholds 0..15.
constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Clips every pixel write to the surface, so the shapes built on it can reach past an edge and are
// simply cut off.
void punkt(platform::Surface& ziel, int x, int y, uint8_t farbe) {
    if (x >= 0 && y >= 0 && x < ziel.width() && y < ziel.height()) ziel.row(y)[x] = farbe;
}

// landschaft passes x as 0..1 across its width, so frequenz 1.3 puts 1.3 full periods across the
// picture.
double welle(double x, double frequenz, double phase) { return std::sin(2 * std::numbers::pi * x * frequenz + phase); }

}  // namespace

// Throws, naming the path, when dib_lesen yields no image; the advance widths come from the game's
// breiten_schrift_1 table, not from the file.
Schrift schrift_laden(const datagen::Output& out) {
    const auto pfad = out.root() / "font_1.zbf";
    std::ifstream datei(pfad, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    const std::optional<Dib> dib = dib_lesen(bytes);
    if (!dib) throw std::runtime_error("the front-end pictures need " + pfad.string());
    Schrift s;
    s.bild = platform::Surface(dib->breite, dib->hoehe);
    for (int y = 0; y < dib->hoehe; ++y)
        std::copy_n(dib->pixel.begin() + static_cast<std::ptrdiff_t>(y) * dib->breite, dib->breite, s.bild.row(y));
    s.breiten = Vorgabedaten().breiten_schrift_1;
    return s;
}

int textbreite(const Schrift& schrift, std::string_view text) { return ::textbreite(text, schrift.breiten); }

int text(platform::Surface& ziel, const Schrift& schrift, std::string_view text, int x, int y, uint8_t farbe) {
    return gfx::text_zeichnen(ziel, text, schrift.breiten, x, y, schrift.bild, 16, 16, farbe);
}

// Renders the line at natural size in colour 1 into a scratch surface, then turns each non-zero
// scratch pixel into a faktor x faktor block; with faktor 2 a 16-row line covers 32 rows.
void text_gross(platform::Surface& ziel, const Schrift& schrift, std::string_view text, int x, int y, int faktor,
                uint8_t farbe) {
    const int breite = textbreite(schrift, text) + 16;
    // The width is the text width plus 16 spare pixels, rounded up to a multiple of 4: width 90
    // gives 106, padded by 2 to 108, while a sum already divisible by 4 stays as it is.
    platform::Surface klein(breite + (4 - breite % 4) % 4, 16);
    seiten_kunst::text(klein, schrift, text, 0, 0, 1);
    for (int sy = 0; sy < klein.height(); ++sy)
        for (int sx = 0; sx < klein.width(); ++sx)
            if (klein.row(sy)[sx] != 0)
                fuellen(ziel, platform::Rect::from_size(x + sx * faktor, y + sy * faktor, faktor, faktor), farbe);
}

// A pixel is set when its centre (x + 0.5, y + 0.5) lies between innen and aussen inclusive; the
// scan covers the outer bounding box with one pixel to spare on each side.
void ring(platform::Surface& ziel, double mx, double my, double aussen, double innen, uint8_t farbe) {
    for (int y = static_cast<int>(my - aussen) - 1; y <= static_cast<int>(my + aussen) + 1; ++y)
        for (int x = static_cast<int>(mx - aussen) - 1; x <= static_cast<int>(mx + aussen) + 1; ++x) {
            const double d = std::hypot(x + 0.5 - mx, y + 0.5 - my);
            if (d <= aussen && d >= innen) punkt(ziel, x, y, farbe);
        }
}

void kreis(platform::Surface& ziel, double mx, double my, double radius, uint8_t farbe) {
    ring(ziel, mx, my, radius, 0, farbe);
}

// Stamps discs at two steps per pixel of length, so they are at most half a pixel apart: a
// 10-pixel line gives 20 steps and 21 discs, and a zero-length line still stamps one spot.
void linie(platform::Surface& ziel, double x0, double y0, double x1, double y1, double dicke, uint8_t farbe) {
    const double laenge = std::hypot(x1 - x0, y1 - y0);
    const int schritte = std::max(1, static_cast<int>(laenge * 2));
    for (int i = 0; i <= schritte; ++i) {
        const double t = static_cast<double>(i) / schritte;
        kreis(ziel, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, dicke / 2, farbe);
    }
}

// Neighbours are tested on a copy taken before any rim is set, so new rim pixels never seed more
// rim and the rim stays one pixel wide. Pixels already in the rim colour don't seed it either, so
// a second call changes nothing. All eight neighbours count, but only inside the clipped
// rectangle.
void umranden(platform::Surface& ziel, platform::Rect r, uint8_t rand) {
    const platform::Rect c = r.intersect({0, 0, ziel.width(), ziel.height()});
    const platform::Surface vorher = ziel;
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.left; x < c.right; ++x) {
            if (vorher.row(y)[x] != 0) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= c.left && ny >= c.top && nx < c.right && ny < c.bottom && vorher.row(ny)[nx] != 0 &&
                        vorher.row(ny)[nx] != rand)
                        ziel.row(y)[x] = rand;
                }
        }
}

void fuellen(platform::Surface& ziel, platform::Rect r, uint8_t farbe) {
    const platform::Rect c = r.intersect({0, 0, ziel.width(), ziel.height()});
    for (int y = c.top; y < c.bottom; ++y) std::fill(ziel.row(y) + c.left, ziel.row(y) + c.right, farbe);
}

// Position comes from the unclipped r, so a gradient cut by the surface keeps its full slope.
// Example: height 100, stufen 6, row 50 gives lage 50 * 5 * 16 / 99 = 40, which is step 2 with
// 8/16 over, so the 8 pixels of 16 whose threshold is below 8 take step 3. Thresholds are looked
// up by surface x and y, so adjoining areas share one pattern.
void verlauf(platform::Surface& ziel, platform::Rect r, uint8_t erste, int stufen) {
    const platform::Rect c = r.intersect({0, 0, ziel.width(), ziel.height()});
    for (int y = c.top; y < c.bottom; ++y) {
        // Position in sixteenths of a step.
        const int lage = r.height() > 1 ? (y - r.top) * (stufen - 1) * 16 / (r.height() - 1) : 0;
        for (int x = c.left; x < c.right; ++x) {
            const int stufe = std::min(stufen - 1, lage / 16 + (lage % 16 > bayer[y & 3][x & 3] ? 1 : 0));
            ziel.row(y)[x] = static_cast<uint8_t>(erste + stufe);
        }
    }
}

// Draws dicke nested one-pixel frames inward. Top and left come first, then bottom and right, so
// the top-right and bottom-left corners take the second colour. Sunken swaps hell and dunkel; the
// inside is untouched.
void relief(platform::Surface& ziel, platform::Rect r, uint8_t hell, uint8_t dunkel, int dicke, bool eingedrueckt) {
    const uint8_t oben = eingedrueckt ? dunkel : hell;
    const uint8_t unten = eingedrueckt ? hell : dunkel;
    for (int i = 0; i < dicke; ++i) {
        fuellen(ziel, {r.left + i, r.top + i, r.right - i, r.top + i + 1}, oben);
        fuellen(ziel, {r.left + i, r.top + i, r.left + i + 1, r.bottom - i}, oben);
        fuellen(ziel, {r.left + i, r.bottom - i - 1, r.right - i, r.bottom - i}, unten);
        fuellen(ziel, {r.right - i - 1, r.top + i, r.right - i, r.bottom - i}, unten);
    }
}

// Scanline fill at each row's centre y + 0.5; fewer than three points draw nothing.
void polygon(platform::Surface& ziel, std::span<const platform::Point> punkte, uint8_t farbe) {
    if (punkte.size() < 3) return;
    int oben = punkte[0].y, unten = punkte[0].y;
    for (const platform::Point& p : punkte) {
        oben = std::min(oben, p.y);
        unten = std::max(unten, p.y);
    }
    std::vector<double> schnitte;
    for (int y = oben; y <= unten; ++y) {
        const double my = y + 0.5;
        schnitte.clear();
        for (size_t i = 0; i < punkte.size(); ++i) {
            const platform::Point a = punkte[i];
            const platform::Point b = punkte[(i + 1) % punkte.size()];
            // Vertices are whole numbers and my is not, so no vertex lies on the line; horizontal
            // edges never cross it, so b.y - a.y below is never zero.
            if ((a.y <= my) == (b.y <= my)) continue;
            schnitte.push_back(a.x + (my - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(schnitte.begin(), schnitte.end());
        // Sorted crossings are paired by the even-odd rule, and a pixel is set when its centre
        // lies in [left, right): crossings at 2.0 and 6.0 fill x 2 to 5.
        for (size_t i = 0; i + 1 < schnitte.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(schnitte[i] - 0.5)); x + 0.5 < schnitte[i + 1]; ++x)
                punkt(ziel, x, y, farbe);
    }
}

// Paints back to front, each layer covering the last: sky, sun, three hill ranges, factory, trees,
// rail line, train. Positions scale with r, but the factory, trees and train keep fixed pixel
// sizes.
void landschaft(platform::Surface& ziel, platform::Rect r, uint8_t boden, int variante) {
    namespace farbe = gfx::palette_index;
    const int w = r.width();
    const int h = r.height();
    const double phase = 0.9 * variante;

    // Sky: night blue into the horizon's light, warm at dusk.
    const int himmel_mitte = r.top + h * 2 / 5;
    const int horizont = r.top + h * 3 / 5;
    verlauf(ziel, {r.left, r.top, r.right, himmel_mitte}, 212, 6);
    if (variante % 3 == 1)
        verlauf(ziel, {r.left, himmel_mitte, r.right, horizont + h / 6}, 218, 8);
    else
        verlauf(ziel, {r.left, himmel_mitte, r.right, horizont + h / 6}, 242, 4);
    kreis(ziel, r.left + w * (0.8 + 0.04 * (variante % 4)), r.top + h * 0.3, h * 0.06,
          variante % 3 == 1 ? farbe::yellow : 245);

    // Three ranges of hills, far to near: lighter shades far away.
    const int lagen[3] = {horizont - h / 12, horizont + h / 12, horizont + h / 4};
    for (int k = 0; k < 3; ++k) {
        // From far to near the ranges use boden + 11, + 7 and + 3, plus one on rising slopes, so
        // entries up to boden + 12 are read.
        const uint8_t grund = static_cast<uint8_t>(boden + 11 - 4 * k);
        for (int x = 0; x < w; ++x) {
            const double u = static_cast<double>(x) / w;
            // naechste is the same ridge one column to the right, and a smaller y there means the
            // ground rises. Each column is then filled down to r.bottom, so nearer ranges hide
            // farther ones.
            const double hoehe = lagen[k] - h / 14.0 * (welle(u, 1.3 + k * 0.4, phase + k) + 0.5 * welle(u, 3.1, k));
            const double naechste =
                lagen[k] - h / 14.0 * (welle(u + 1.0 / w, 1.3 + k * 0.4, phase + k) + 0.5 * welle(u + 1.0 / w, 3.1, k));
            // The slopes that face the light are one shade lighter.
            const uint8_t f = static_cast<uint8_t>(grund + (naechste < hoehe ? 1 : 0));
            for (int y = static_cast<int>(hoehe); y < r.bottom; ++y) punkt(ziel, r.left + x, y, f);
        }
    }

    // A factory on the middle range: halls with saw-tooth roofs and a smoking chimney.
    const int fx = r.left + w * (55 + 5 * (variante % 4)) / 100;
    const int fy = lagen[1] - h / 30;
    fuellen(ziel, {fx, fy - 26, fx + 70, fy + 6}, 104);
    for (int z = 0; z < 5; ++z) {
        const platform::Point zahn[] = {{fx + 14 * z, fy - 26}, {fx + 14 * z + 14, fy - 26}, {fx + 14 * z + 14, fy - 36}};
        polygon(ziel, zahn, 120);
    }
    for (int f = 0; f < 6; ++f) fuellen(ziel, platform::Rect::from_size(fx + 6 + 11 * f, fy - 16, 6, 8), 127);
    fuellen(ziel, {fx + 52, fy - 80, fx + 62, fy - 26}, 103);
    for (int p = 0; p < 5; ++p)
        kreis(ziel, fx + 60 + 12 * p, fy - 88 - 9 * p, 6.0 + 2 * p, static_cast<uint8_t>(farbe::grey_first + 14 - p));

    // Trees along the near range.
    for (int t = 0; t < 9; ++t) {
        const int tx = r.left + (w * (7 + 11 * t + 3 * (variante % 3))) / 100;
        const int ty = lagen[2] - 4 + (t % 3) * 5;
        fuellen(ziel, {tx - 1, ty, tx + 2, ty + 9}, 185);
        kreis(ziel, tx + 0.5, ty - 5, 7, static_cast<uint8_t>(farbe::vegetation_first + 3 + t % 3));
        kreis(ziel, tx - 1.5, ty - 7, 3, static_cast<uint8_t>(farbe::vegetation_first + 6));
    }

    // A rail line on an embankment, rising gently to the right, with a train on it.
    const int y0 = r.bottom - h / 12;
    // The track climbs one pixel for every four to the right, by integer division.
    auto schiene_y = [&](int x) { return y0 - (x - r.left) / 4; };
    for (int x = r.left; x < r.right; ++x) {
        const int y = schiene_y(x);
        fuellen(ziel, {x, y + 4, x + 1, y + 16}, static_cast<uint8_t>(boden + 5));
        punkt(ziel, x, y + 16, static_cast<uint8_t>(boden + 2));
        fuellen(ziel, {x, y - 2, x + 1, y + 4}, farbe::grey_first + 5);
        if ((x - r.left) % 6 < 2) fuellen(ziel, {x, y - 1, x + 1, y + 3}, 134);
        punkt(ziel, x, y - 1, farbe::grey_first + 12);
        punkt(ziel, x, y + 2, farbe::grey_first + 12);
    }
    const int zug_x = r.left + w * (10 + 6 * (variante % 5)) / 100;
    // Cars are 44 apart and 40 long. Each body and roof rises 10 over 40, matching the track, and
    // is placed by the track height at the car's left end. Car 0 has its own colour and the rest
    // alternate.
    for (int wagen = 0; wagen < 4; ++wagen) {
        const int x = zug_x + 44 * wagen;
        const int y = schiene_y(x);
        const uint8_t koerper = wagen == 0 ? 145 : static_cast<uint8_t>(wagen % 2 ? 160 : 152);
        const platform::Point kasten[] = {{x, y - 3}, {x + 40, y - 13}, {x + 40, y - 33}, {x, y - 23}};
        polygon(ziel, kasten, koerper);
        const platform::Point dach[] = {{x, y - 23}, {x + 40, y - 33}, {x + 40, y - 36}, {x, y - 26}};
        polygon(ziel, dach, static_cast<uint8_t>(koerper + 3));
        for (int f = 0; f < 3; ++f) {
            const int fx2 = x + 6 + 11 * f;
            const int fy2 = y - 11 - (fx2 - x) / 4;
            const platform::Point fenster[] = {{fx2, fy2}, {fx2 + 7, fy2 - 2}, {fx2 + 7, fy2 - 8}, {fx2, fy2 - 6}};
            polygon(ziel, fenster, farbe::grey_first + 2);
        }
    }
}

void knopf(platform::Surface& leiste, const Schrift& schrift, int u, std::string_view beschriftung) {
    knopf(leiste, schrift, u, 108, 40, beschriftung);
}

void knopf(platform::Surface& leiste, const Schrift& schrift, int u, int breite, int hoehe,
           std::string_view beschriftung, int pfeil) {
    knopf_bei(leiste, schrift, u, 0, 40, breite, hoehe, beschriftung, pfeil);
}

// Draws the button twice: the up image at v, then at v_unten the pressed one, whose gradient
// starts three entries lower, whose bevel is sunken, and whose label and arrow sit one pixel right
// and down. The label is centred for 16-row glyphs, an empty label is skipped, and any pfeil above
// 2 draws the right arrow.
void knopf_bei(platform::Surface& leiste, const Schrift& schrift, int u, int v, int v_unten, int breite, int hoehe,
               std::string_view beschriftung, int pfeil) {
    constexpr uint8_t metall = gfx::palette_index::chrome_first;
    for (int unten = 0; unten < 2; ++unten) {
        const int oben = unten ? v_unten : v;
        const platform::Rect r = platform::Rect::from_size(u, oben, breite, hoehe);
        verlauf(leiste, r, static_cast<uint8_t>(metall + (unten ? 3 : 6)), 6);
        relief(leiste, r, metall + 14, metall, 2, unten != 0);
        const int d = unten;
        if (!beschriftung.empty()) {
            const int w = textbreite(schrift, beschriftung);
            text(leiste, schrift, beschriftung, u + (breite - w) / 2 + d, oben + (hoehe - 16) / 2 + d,
                 gfx::palette_index::text);
        }
        if (pfeil < 0) continue;
        const int mx = u + breite / 2 + d, my = oben + hoehe / 2 + d;
        platform::Point p[3];
        switch (pfeil) {
        case 0: p[0] = {mx, my - 6}, p[1] = {mx + 7, my + 5}, p[2] = {mx - 7, my + 5}; break;
        case 1: p[0] = {mx, my + 6}, p[1] = {mx - 7, my - 5}, p[2] = {mx + 7, my - 5}; break;
        case 2: p[0] = {mx - 6, my}, p[1] = {mx + 5, my - 7}, p[2] = {mx + 5, my + 7}; break;
        default: p[0] = {mx + 6, my}, p[1] = {mx - 5, my + 7}, p[2] = {mx - 5, my - 7}; break;
        }
        polygon(leiste, p, gfx::palette_index::text);
    }
}

void haken(platform::Surface& leiste, int x, int y, uint8_t farbe) {
    const platform::Point punkte[] = {{x + 1, y + 8}, {x + 5, y + 5}, {x + 8, y + 9}, {x + 13, y + 1},
                                      {x + 15, y + 4}, {x + 8, y + 14}, {x + 6, y + 14}};
    polygon(leiste, punkte, farbe);
}

namespace {

// The empty sunken 16 x 16 box of an option.
void kaestchen(platform::Surface& ziel, int x, int y) {
    constexpr uint8_t metall = gfx::palette_index::chrome_first;
    constexpr uint8_t papier = 218;
    const platform::Rect box = platform::Rect::from_size(x, y, 16, 16);
    fuellen(ziel, box, papier + 6);
    relief(ziel, box, papier + 7, metall + 2, 1, true);
}

}  // namespace

void optionsfeld(platform::Surface& ziel, const Schrift& schrift, int x, int y, std::string_view text) {
    kaestchen(ziel, x, y);
    // The caption sits 21 pixels right of x: the 16-pixel box plus a 5-pixel gap.
    seiten_kunst::text(ziel, schrift, text, x + 21, y, gfx::palette_index::text);
}

void optionsbild(platform::Surface& leiste, int x, bool gewaehlt) {
    kaestchen(leiste, x, 0);
    if (gewaehlt) haken(leiste, x, 0, gfx::palette_index::red);
}

void gruppenkasten(platform::Surface& ziel, platform::Rect kasten) {
    constexpr uint8_t metall = gfx::palette_index::chrome_first;
    verlauf(ziel, kasten, metall + 4, 4);
    relief(ziel, kasten, metall + 12, metall, 2, false);
}

platform::Surface optionsleiste(const Schrift& schrift, std::string_view knopf_96, std::string_view knopf_204) {
    // The 108-wide buttons at 96 and 204 end exactly at 312. Rows 0 and 40 hold the up and pressed
    // images, and the tick takes the top 16 rows at x 32.
    platform::Surface s(312, 80);
    s.colours = gfx::game_palette();
    haken(s, 32, 0, gfx::palette_index::red);
    knopf(s, schrift, 96, knopf_96);
    knopf(s, schrift, 204, knopf_204);
    return s;
}

platform::Surface ok_leiste(const Schrift& schrift) {
    platform::Surface s(108, 80);
    s.colours = gfx::game_palette();
    knopf(s, schrift, 0, "OK");
    return s;
}

}  // namespace seiten_kunst
