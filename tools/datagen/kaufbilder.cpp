#include "kaufbilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gebaeudeblatt.h"
#include "gfx/palette_entries.h"
#include "karte.h"
#include "panel_symbole.h"
#include "seiten_kunst.h"
#include "vehicles/fahrzeug_kauf.h"

namespace kaufbilder {

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

enum class Element { strasse, schiene, wasser, luft };
constexpr std::array<Element, 4> element{Element::strasse, Element::schiene, Element::wasser, Element::luft};  // by shop

// Opaque pixels of `bild` onto `ziel` at (x0, y0), scaled to b x h (nearest pixel), cut at the edges.
void aufsetzen(platform::Surface& ziel, const platform::Surface& bild, int x0, int y0, int b, int h) {
    for (int y = std::max(0, -y0); y < h && y0 + y < ziel.height(); ++y)
        for (int x = std::max(0, -x0); x < b && x0 + x < ziel.width(); ++x) {
            const uint8_t p = bild.at(x * bild.width() / b, y * bild.height() / h);
            if (p != farbe::transparent) ziel.row(y0 + y)[x0 + x] = p;
        }
}

// Sky, and below it the road, the track bed, the sea or the runway; the vehicle stands on `boden_y`.
platform::Surface hintergrund(Element e, int breite, int hoehe, int boden_y) {
    platform::Surface s(breite, hoehe);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, breite, boden_y - 20}, 242, 4);
    if (e == Element::wasser) kunst::verlauf(s, {0, boden_y - 20, breite, hoehe}, farbe::water_first, farbe::water_count);
    else kunst::verlauf(s, {0, boden_y - 20, breite, hoehe}, farbe::ground_first + 16 + 4, 6);
    if (e == Element::strasse || e == Element::luft)
        kunst::fuellen(s, {0, boden_y - 6, breite, boden_y + 14}, farbe::grey_first + 5);
    if (e == Element::luft)
        for (int x = 10; x < breite; x += 40) kunst::fuellen(s, {x, boden_y + 3, x + 20, boden_y + 5}, farbe::white);
    if (e == Element::schiene) {
        kunst::fuellen(s, {0, boden_y - 2, breite, boden_y + 10}, farbe::grey_first + 7);
        for (int x = 4; x < breite; x += 14) kunst::fuellen(s, {x, boden_y + 1, x + 8, boden_y + 9}, farbe::ground_first + 2);
        kunst::fuellen(s, {0, boden_y + 2, breite, boden_y + 4}, farbe::grey_first + 12);
    }
    return s;
}

}  // namespace

platform::Surface produkt(int p) {
    constexpr int bild = 200;
    constexpr int massstab = 6;
    platform::Surface b(bild, bild);
    b.colours = gfx::game_palette();
    kunst::verlauf(b, {0, 0, bild, bild}, 242, 4);
    kunst::fuellen(b, {0, bild * 3 / 4, bild, bild}, farbe::grey_first + 9);
    const int rand = (bild - 32 * massstab) / 2;
    panel_symbole::Stift stift(b, rand, rand, massstab);
    panel_symbole::produkt_zeichnen(stift, p);
    stift.umranden();
    kunst::relief(b, {0, 0, bild, bild}, farbe::chrome_first + 12, farbe::chrome_first, 2, true);
    return b;
}

platform::Surface fahrzeug(int modell, int aufbau, int f, int breite, int hoehe) {
    const Element e = element[static_cast<size_t>(kaufart(modell))];
    const int boden_y = hoehe * 19 / 24;
    platform::Surface s = hintergrund(e, breite, hoehe, boden_y);
    const platform::Surface v = karte::seitenansicht(modell, aufbau, f, breite - 24, boden_y - 16);
    // Standing on the ground line; a ship floats a little into the water, an aircraft waits on the runway.
    const int y0 = std::max(4, boden_y + (e == Element::wasser ? 12 : 4) - v.height());
    aufsetzen(s, v, (breite - v.width()) / 2, y0, v.width(), v.height());
    return s;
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
    const double faktor = passt >= 1 ? std::floor(passt) : passt;
    const int b = static_cast<int>(modell.width() * faktor), h = static_cast<int>(modell.height() * faktor);
    aufsetzen(s, modell, (breite - b) / 2, hoehe - 8 - h, b, h);
    return s;
}

}  // namespace kaufbilder
