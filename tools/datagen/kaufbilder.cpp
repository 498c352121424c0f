/*
 * Draws the shop pictures of a product and of a building. A product pictogram is drawn six times
 * enlarged on a sky gradient over a grey floor, inside a chrome relief frame. A building's sheet
 * view is scaled onto sky and ground and stands 8 rows above the bottom edge.
 */
#include "kaufbilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gebaeudeblatt.h"
#include "gfx/palette_entries.h"
#include "panel_symbole.h"
#include "seiten_kunst.h"

namespace kaufbilder {

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

// Opaque pixels of `bild` onto `ziel` at (x0, y0), scaled to b x h (nearest pixel), cut at the edges.
void aufsetzen(platform::Surface& ziel, const platform::Surface& bild, int x0, int y0, int b, int h) {
    // Starting at -y0 or -x0 skips target rows and columns that lie before the picture's edge.
    for (int y = std::max(0, -y0); y < h && y0 + y < ziel.height(); ++y)
        for (int x = std::max(0, -x0); x < b && x0 + x < ziel.width(); ++x) {
            // Nearest pixel: for a source 40 wide drawn 120 wide, target x 0..2 all read source x
            // 0.
            const uint8_t p = bild.at(x * bild.width() / b, y * bild.height() / h);
            if (p != farbe::transparent) ziel.row(y0 + y)[x0 + x] = p;
        }
}

}  // namespace

platform::Surface produkt(int p) {
    constexpr int bild = 200;
    constexpr int massstab = 6;
    platform::Surface b(bild, bild);
    b.colours = gfx::game_palette();
    kunst::verlauf(b, {0, 0, bild, bild}, 242, 4);
    kunst::fuellen(b, {0, bild * 3 / 4, bild, bild}, farbe::grey_first + 9);
    // (200 - 32 * 6) / 2 = 4 centres the 192-pixel pictogram.
    const int rand = (bild - 32 * massstab) / 2;
    panel_symbole::Stift stift(b, rand, rand, massstab);
    panel_symbole::produkt_zeichnen(stift, p);
    stift.umranden();
    kunst::relief(b, {0, 0, bild, bild}, farbe::chrome_first + 12, farbe::chrome_first, 2, true);
    return b;
}

platform::Surface gebaeude(int code, int breite, int hoehe) {
    platform::Surface s(breite, hoehe);
    s.colours = gfx::game_palette();
    const int horizont = hoehe * 5 / 8;
    kunst::verlauf(s, {0, 0, breite, horizont}, 242, 4);
    kunst::verlauf(s, {0, horizont, breite, hoehe}, farbe::ground_first + 16 + 4, 6);
    const platform::Surface modell = gebaeudeblatt::ansicht(code);
    // A whole factor where the room allows; a small picture shrinks the building to fit.
    const double passt = std::min(double(breite - 20) / modell.width(), double(hoehe - 16) / modell.height());
    // Example: passt 2.7 gives factor 2, while passt 0.8 stays 0.8.
    const double faktor = passt >= 1 ? std::floor(passt) : passt;
    const int b = static_cast<int>(modell.width() * faktor), h = static_cast<int>(modell.height() * faktor);
    aufsetzen(s, modell, (breite - b) / 2, hoehe - 8 - h, b, h);
    return s;
}

}  // namespace kaufbilder
