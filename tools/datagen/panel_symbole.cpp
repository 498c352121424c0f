/*
 * Draws the control panel's category symbols and product icons. Every symbol is drawn by a Stift
 * into a separate 32 x 32 cell, rimmed, and then only its nonzero pixels are copied onto the
 * target surface, clipped to its edges. kategorie_zeichnen chooses the shapes for a page number,
 * and game and editor pages share the small drawing helpers above it. The Stift methods offset
 * cell coordinates by the cell's corner and multiply them by the scale before passing them to
 * seiten_kunst. produkt first lays an opaque slot plate under the icon.
 */
#include "panel_symbole.h"

#include <functional>
#include <vector>

#include "seiten_kunst.h"

namespace panel_symbole {

namespace {

namespace kunst = seiten_kunst;
using namespace farben;

// The cell's edge length, used for the work cell in aufsetzen, the rim rectangle in umranden and
// the slot plate in produkt.
constexpr int kante = 32;

using Zeichnung = std::function<void(Stift&)>;

// Draws on a transparent cell, rims it, and puts the drawn pixels onto the surface at (x, y).
void aufsetzen(platform::Surface& ziel, int x, int y, const Zeichnung& zeichnen) {
    // The copy below skips index 0, so only pixels drawn with a nonzero index reach the target; a
    // shape filled with 0 cuts a hole in what was drawn before it.
    platform::Surface zelle(kante, kante);
    // Corner (0, 0) at scale 1, so the shapes' coordinates are the cell's own pixel positions.
    Stift s(zelle, 0, 0);
    zeichnen(s);
    // The rim is traced only after every shape is in place, so it surrounds the finished symbol.
    s.umranden();
    for (int zy = 0; zy < kante; ++zy)
        for (int zx = 0; zx < kante; ++zx) {
            const uint8_t p = zelle.row(zy)[zx];
            const int px = x + zx, py = y + zy;
            // Pixels that fall outside the target are dropped; a cell placed at x 150 on a
            // 160-wide surface keeps only columns zx 0..9.
            if (p != 0 && px >= 0 && py >= 0 && px < ziel.width() && py < ziel.height()) ziel.row(py)[px] = p;
        }
}

// --- shared pieces ---

void diskette(Stift& s) {
    s.vieleck({{5, 5}, {24, 5}, {27, 8}, {27, 27}, {5, 27}}, blau_t(3));
    s.rechteck(10, 5, 22, 13, grau(13));
    s.rechteck(18, 6, 21, 12, blau_t(2));
    s.rechteck(8, 17, 24, 27, papier(7));
    for (int z = 0; z < 3; ++z) s.rechteck(10, 19 + 3 * z, 22, 20 + 3 * z, blau_t(4));
}

// Ring first, then the 0-coloured rectangle clears columns 13..19 of its top, then the bar
// (columns 14..18, rows 3..16) stands in that gap.
void ein_aus(Stift& s, uint8_t f) {
    s.ring(16, 17, 11, 7.5, f);
    s.rechteck(13, 3, 20, 12, 0);
    s.rechteck(14, 3, 19, 17, f);
}

// k = 0 draws the lowest diamond (centre y 20), then y 13 and y 6, so each higher layer overlaps
// the one below it.
void ebenen(Stift& s) {
    const uint8_t farben[3] = {boden(9), laub(5), glas(3)};
    for (int k = 0; k < 3; ++k) {
        const int y = 20 - 7 * k;
        s.vieleck({{16, y - 6}, {29, y}, {16, y + 6}, {3, y}}, farben[k]);
    }
}

void info(Stift& s) {
    s.kreis(16, 16, 13, blau_t(4));
    s.kreis(16, 9, 2.5, weiss);
    s.rechteck(14, 13, 19, 24, weiss);
    s.rechteck(12, 22, 21, 25, weiss);
    s.rechteck(12, 13, 16, 15, weiss);
}

void lupe(Stift& s) {
    s.kreis(13, 13, 8, glas(4));
    s.ring(13, 13, 10, 7.5, grau(11));
    s.linie(19.5, 19.5, 27, 27, 4.5, holz(2));
    s.punkt(10, 9, weiss);
    s.punkt(9, 10, weiss);
}

void schaufel_huegel(Stift& s) {
    s.vieleck({{2, 28}, {9, 17}, {15, 14}, {22, 18}, {30, 28}}, boden(6));
    s.vieleck({{8, 20}, {15, 16}, {21, 19}, {15, 18}}, boden(9));
    s.linie(11, 4, 20, 19, 2.5, holz(4));
    s.vieleck({{17, 18}, {24, 15}, {27, 22}, {22, 26}, {18, 24}}, grau(10));
    s.vieleck({{8, 3}, {14, 3}, {14, 6}, {8, 6}}, holz(2));
}

// b is the wall's width, and the wall is b - 2 high; the roof overhangs 2 on each side. For b = 12
// at (4, 18): wall 4..15 by 18..27, roof peak at (10, 12), door x 9..11, y 24..27.
void haeuschen(Stift& s, int x, int y, int b, uint8_t wand, uint8_t dachfarbe) {
    s.rechteck(x, y, x + b, y + b - 2, wand);
    s.vieleck({{x - 2, y + 1}, {x + b / 2, y - b / 2}, {x + b + 2, y + 1}}, dachfarbe);
    s.rechteck(x + b / 2 - 1, y + b - 6, x + b / 2 + 2, y + b - 2, holz(1));
}

void fabrik(Stift& s) {
    s.rechteck(3, 16, 29, 28, ziegel(4));
    for (int z = 0; z < 3; ++z) s.vieleck({{3 + 9 * z, 16}, {12 + 9 * z, 16}, {12 + 9 * z, 10}}, dach(3));
    s.rechteck(22, 4, 26, 16, ziegel(2));
    for (int f = 0; f < 3; ++f) s.rechteck(6 + 8 * f, 20, 10 + 8 * f, 24, glas(4));
    s.kreis(24, 3, 2.5, grau(12));
    s.kreis(28, 2, 2, grau(14));
}

// --- the category pages ---

void kategorie_zeichnen(Stift& s, int seite) {
    // Pages 0..14 belong to the game and 15..24 to the editor; editor pages that show a game
    // symbol share its case (16 with 1, 17 with 3, 18 with 9, 19 with 10, 22 with 13). Any other
    // number draws no shape.
    switch (seite) {
    case 0:  // game: end, new game, pause
        ein_aus(s, gruen_t(6));
        break;
    case 15:  // end of the editor
        ein_aus(s, rot_t(6));
        break;
    case 1:
    case 16:  // load and save
        diskette(s);
        break;
    case 2:  // sound and options: a loudspeaker with its sound waves
        s.ring(17, 16, 8, 6.5, gelb);
        s.ring(17, 16, 13, 11.5, gelb);
        // Clears every column left of x 18, so only the right-hand arcs of both rings are left as
        // sound waves; the speaker is drawn after this.
        s.rechteck(0, 0, 18, kante, 0);
        s.vieleck({{4, 12}, {10, 12}, {17, 5}, {17, 27}, {10, 20}, {4, 20}}, grau(12));
        s.rechteck(4, 12, 10, 20, grau(8));
        break;
    case 3:
    case 17:  // display layers
        ebenen(s);
        break;
    case 4:  // product help: a crate with a question mark
        s.rechteck(5, 9, 27, 28, holz(4));
        s.rechteck(5, 9, 27, 11, holz(2));
        s.rechteck(5, 26, 27, 28, holz(2));
        s.ring(16, 11, 6.5, 3.5, gelb);
        // Covers the lower left part of the ring, which leaves the hook of the question mark.
        s.rechteck(5, 11, 16, 19, holz(4));
        s.rechteck(14, 15, 18, 21, gelb);
        s.rechteck(14, 23, 18, 26, gelb);
        break;
    case 5:  // rotation: a tile with a turning arrow
        s.vieleck({{16, 11}, {26, 16}, {16, 21}, {6, 16}}, boden(8));
        s.ring(16, 16, 14, 11.5, weiss);
        // Cuts the ring open where the arrowhead goes, but it also cuts into the tile, which is
        // why the tile is drawn again below.
        s.rechteck(14, 13, 32, 19, 0);
        s.vieleck({{25, 9}, {31, 16}, {21, 16}}, weiss);
        s.vieleck({{16, 11}, {26, 16}, {16, 21}, {6, 16}}, boden(8));
        s.vieleck({{16, 13}, {22, 16}, {16, 19}, {10, 16}}, boden(11));
        break;
    case 6:  // company: an office tower
        s.rechteck(8, 4, 22, 29, glas(2));
        s.rechteck(22, 12, 28, 29, beton(3));
        for (int z = 0; z < 6; ++z)
            for (int sp = 0; sp < 3; ++sp) s.rechteck(10 + 4 * sp, 6 + 4 * z, 12 + 4 * sp, 8 + 4 * z, glas(5));
        s.rechteck(13, 25, 17, 29, holz(1));
        break;
    case 7:  // balance sheet: coins beside a rising bar chart
        s.rechteck(17, 18, 21, 29, blau_t(5));
        s.rechteck(22, 12, 26, 29, gruen_t(5));
        s.rechteck(27, 5, 31, 29, rot_t(5));
        for (int m = 0; m < 4; ++m) {
            s.kreis(9, 26 - 4 * m, 6.5, gelb_t(4));
            s.rechteck(3, 26 - 4 * m, 16, 27 - 4 * m, gelb_t(2));
        }
        s.kreis(9, 13, 6.5, gelb_t(6));
        s.kreis(9, 13, 3.5, gelb_t(4));
        break;
    case 8:  // news: a newspaper
        s.rechteck(4, 5, 28, 28, papier(7));
        s.rechteck(7, 8, 25, 12, grau(1));
        s.rechteck(7, 15, 15, 22, grau(6));
        for (int z = 0; z < 4; ++z) s.rechteck(17, 15 + 3 * z, 25, 16 + 3 * z, grau(4));
        s.rechteck(7, 24, 25, 25, grau(4));
        break;
    case 9:
    case 18:  // info
        info(s);
        break;
    case 10:
    case 19:  // zoom and search
        lupe(s);
        break;
    case 11:  // building: a shop with a crane
        s.linie(24, 4, 24, 29, 2, gelb_t(5));
        s.linie(10, 5, 30, 5, 2, gelb_t(5));
        s.linie(13, 5, 13, 11, 1, grau(3));
        s.rechteck(11, 11, 16, 14, grau(8));
        haeuschen(s, 4, 18, 12, beton(6), dach(4));
        break;
    case 12:  // ways: rails beside a road
        s.vieleck({{2, 29}, {13, 3}, {19, 3}, {14, 29}}, grau(7));
        for (int z = 0; z < 5; ++z) s.rechteck(9 - 0 + z, 26 - 5 * z, 10 + z, 28 - 5 * z, weiss);
        for (int z = 0; z < 6; ++z) s.rechteck(16 + z, 27 - 5 * z, 30 - z / 2, 29 - 5 * z, holz(3));
        s.linie(17, 29, 22, 3, 1.6, grau(12));
        s.linie(27, 29, 26, 3, 1.6, grau(12));
        break;
    case 13:
    case 22:  // demolish and raise or lower
        schaufel_huegel(s);
        break;
    case 14:  // the pointer
        s.vieleck({{8, 3}, {8, 25}, {13, 20}, {17, 29}, {21, 27}, {17, 19}, {24, 19}}, weiss);
        break;
    case 20:  // landscape: mountains
        s.vieleck({{1, 28}, {12, 7}, {20, 18}, {24, 12}, {31, 28}}, grau(7));
        s.vieleck({{12, 7}, {16, 14}, {13, 12}, {10, 14}, {8, 13}}, weiss);
        s.vieleck({{24, 12}, {27, 18}, {24, 16}, {22, 17}}, weiss);
        s.vieleck({{1, 28}, {8, 22}, {16, 25}, {24, 21}, {31, 28}}, boden(8));
        break;
    case 21:  // towns: a cluster of houses
        haeuschen(s, 3, 16, 9, ziegel(5), dach(3));
        haeuschen(s, 18, 13, 10, beton(6), dach(5));
        haeuschen(s, 11, 22, 8, papier(4), dach(2));
        break;
    case 23:  // editor ways: a road
        s.vieleck({{2, 29}, {12, 3}, {20, 3}, {30, 29}}, grau(6));
        for (int z = 0; z < 4; ++z) s.rechteck(15, 4 + 7 * z, 17, 8 + 7 * z, weiss);
        break;
    case 24:  // industries
        fabrik(s);
        break;
    default: break;
    }
}

}  // namespace

// --- the pen ---

void Stift::rechteck(int x0, int y0, int x1, int y1, uint8_t farbe) {
    // Both corners are moved and scaled, and x1, y1 stay exclusive; at scale 6 with the cell at
    // (0, 0), rechteck(5, 9, 27, 28) fills 30..161 by 54..167.
    kunst::fuellen(ziel_, {x_ + m_ * x0, y_ + m_ * y0, x_ + m_ * x1, y_ + m_ * y1}, farbe);
}
void Stift::kreis(double mx, double my, double r, uint8_t farbe) {
    kunst::kreis(ziel_, x_ + m_ * mx, y_ + m_ * my, m_ * r, farbe);
}
void Stift::ring(double mx, double my, double aussen, double innen, uint8_t farbe) {
    kunst::ring(ziel_, x_ + m_ * mx, y_ + m_ * my, m_ * aussen, m_ * innen, farbe);
}
void Stift::linie(double x0, double y0, double x1, double y1, double dicke, uint8_t farbe) {
    kunst::linie(ziel_, x_ + m_ * x0, y_ + m_ * y0, x_ + m_ * x1, y_ + m_ * y1, m_ * dicke, farbe);
}
void Stift::vieleck(std::initializer_list<platform::Point> punkte, uint8_t farbe) {
    std::vector<platform::Point> p;
    // Each corner is mapped the same way as in rechteck, so polygons stay aligned with rectangles
    // at any scale.
    for (const platform::Point& q : punkte) p.push_back({x_ + m_ * q.x, y_ + m_ * q.y});
    kunst::polygon(ziel_, p, farbe);
}
// A 1 x 1 rectangle, so at scale m the point becomes an m x m block.
void Stift::punkt(int x, int y, uint8_t farbe) { rechteck(x, y, x + 1, y + 1, farbe); }
// The rim covers the whole scaled cell, m * 32 on each side, starting at the cell's corner.
void Stift::umranden() { kunst::umranden(ziel_, platform::Rect::from_size(x_, y_, m_ * kante, m_ * kante), rand_farbe); }

void kategorie(platform::Surface& ziel, int seite, int x, int y) {
    // The lambda holds a copy of seite and runs once, inside aufsetzen, before this call returns.
    aufsetzen(ziel, x, y, [seite](Stift& s) { kategorie_zeichnen(s, seite); });
}

void produkt(platform::Surface& ziel, int p, int x, int y) {
    // The slot plate: a sunken dark square the program's cargo boxes sit beside.
    kunst::fuellen(ziel, platform::Rect::from_size(x, y, kante, kante), metall(2));
    kunst::relief(ziel, platform::Rect::from_size(x, y, kante, kante), metall(0), metall(7), 1, false);
    // This test has to come before the p < 0 return below; otherwise -2 would get only the bare
    // plate.
    if (p == gesperrter_platz) {
        aufsetzen(ziel, x, y, [](Stift& s) {
            s.linie(8, 8, 24, 24, 3.5, rot);
            s.linie(24, 8, 8, 24, 3.5, rot);
        });
        return;
    }
    // -1, and any other negative value except -2, leaves only the plate.
    if (p < 0) return;
    aufsetzen(ziel, x, y, [p](Stift& s) { produkt_zeichnen(s, p); });
}

}  // namespace panel_symbole
