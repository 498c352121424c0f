// The 58 product pictures of "inf_ps.zbf", one 32 x 32 cell each, in catalogue order.
#include <cmath>
#include <utility>

#include "panel_symbole.h"

namespace panel_symbole {

namespace {

using namespace farben;

// An ingot seen from the front left: top face light, front face in the ramp's middle.
void barren(Stift& s, int y, uint8_t dunkel, uint8_t mittel, uint8_t hell) {
    // Draws three faces of one ingot: the top from y to y + 8 in hell, the front from x 4 to 22
    // and y + 8 to y + 14 in mittel, and the right side in dunkel. The callers draw at y 6 and
    // then y 15, so the lower ingot's top (from y 15) is drawn over the upper one's front (y 14 to
    // 20) and stands in front of it.
    s.vieleck({{4, y + 6}, {10, y}, {28, y}, {28, y + 2}, {22, y + 8}, {4, y + 8}}, hell);
    s.vieleck({{4, y + 8}, {22, y + 8}, {22, y + 14}, {4, y + 14}}, mittel);
    s.vieleck({{22, y + 8}, {28, y + 2}, {28, y + 8}, {22, y + 14}}, dunkel);
}

// A stack of metal sheets.
void bleche(Stift& s, uint8_t dunkel, uint8_t hell) {
    // Sheets are drawn bottom first, at y 22, 16 and 10. Each sheet is 6 pixels higher than the
    // last, so it covers the back half of the one below. Every sheet is a 12 pixel high four-sided
    // top with two 2 pixel edge faces in dunkel.
    for (int k = 0; k < 3; ++k) {
        const int y = 22 - 6 * k;
        s.vieleck({{3, y}, {20, y - 6}, {29, y}, {12, y + 6}}, hell);
        s.vieleck({{3, y}, {12, y + 6}, {12, y + 8}, {3, y + 2}}, dunkel);
        s.vieleck({{12, y + 6}, {29, y}, {29, y + 2}, {12, y + 8}}, dunkel);
    }
}

// The tyre is a ring 1.6 wide inside radius r; the hub is a disc of radius 1.2.
void rad(Stift& s, double x, double y, double r, uint8_t reifen, uint8_t nabe) {
    s.ring(x, y, r, r - 1.6, reifen);
    s.kreis(x, y, 1.2, nabe);
}

// A car in profile: the body from x0 to x1 on the wheel line y, a cabin from c0 to c1.
void auto_profil(Stift& s, int x0, int x1, int y, int c0, int c1, int dachhoehe, uint8_t lack, uint8_t fenster) {
    // The body is 6 high above the wheel line. The cabin rises dachhoehe above the body with 3
    // pixel slopes, its window sits 2 pixels inside, and a 1 pixel pillar at the cabin's middle
    // splits the window. The wheels sit 6 in from each end. For case 11 the body spans y 16 to 22,
    // the roof is at y 10, the pillar at x 16 and the wheels at x 9 and 23.
    s.rechteck(x0, y - 6, x1, y, lack);
    s.vieleck({{c0, y - 6}, {c0 + 3, y - 6 - dachhoehe}, {c1 - 3, y - 6 - dachhoehe}, {c1, y - 6}}, lack);
    s.vieleck({{c0 + 2, y - 6}, {c0 + 4, y - 4 - dachhoehe}, {c1 - 4, y - 4 - dachhoehe}, {c1 - 2, y - 6}}, fenster);
    s.rechteck((c0 + c1) / 2, y - 4 - dachhoehe, (c0 + c1) / 2 + 1, y - 6, lack);
    s.kreis(x0 + 6, y, 3.2, grau(1));
    s.kreis(x1 - 6, y, 3.2, grau(1));
    s.kreis(x0 + 6, y, 1.2, grau(11));
    s.kreis(x1 - 6, y, 1.2, grau(11));
}

// Two rails rise from y 29 to 3, leaning 5 pixels right. Each rung sits at t = (k + 0.5) / 5, the
// middle of one of five equal bands, and shifts with the lean. So k 0 runs from (9.5, 26.4) to
// (20.5, 26.4), and no rung meets the rail ends.
void leiter(Stift& s, uint8_t holm, uint8_t sprosse) {
    s.linie(9, 29, 14, 3, 2.5, holm);
    s.linie(20, 29, 25, 3, 2.5, holm);
    for (int k = 0; k < 5; ++k) {
        const double t = (k + 0.5) / 5.0;
        s.linie(9 + 5 * t, 29 - 26 * t, 20 + 5 * t, 29 - 26 * t, 1.8, sprosse);
    }
}

// The picture is inset 2 pixels on every side, leaving a frame in gehaeuse.
void bildschirm(Stift& s, int x0, int y0, int x1, int y1, uint8_t gehaeuse, uint8_t bild) {
    s.rechteck(x0, y0, x1, y1, gehaeuse);
    s.rechteck(x0 + 2, y0 + 2, x1 - 2, y1 - 2, bild);
}

void fahrrad(Stift& s, uint8_t rahmen, double reifen_dicke) {
    s.ring(8, 21, 6, 6 - reifen_dicke, grau(1));
    s.ring(24, 21, 6, 6 - reifen_dicke, grau(1));
    s.linie(8, 21, 14, 12, 1.6, rahmen);
    s.linie(14, 12, 23, 12, 1.6, rahmen);
    s.linie(8, 21, 16, 21, 1.6, rahmen);
    s.linie(16, 21, 23, 12, 1.6, rahmen);
    s.linie(16, 21, 13, 10, 1.6, rahmen);
    s.linie(23, 12, 24, 21, 1.6, rahmen);
    s.linie(22, 8, 23, 12, 1.6, grau(4));
    s.rechteck(20, 7, 26, 9, grau(3));
    s.rechteck(11, 9, 16, 11, grau(2));
}

// The cover colour is drawn first, then the pages inset inside it, then the spine at x 5 to 7
// again in the cover colour. Case 56 stacks three books at y 22, 15 and 8, bottom first.
void buch(Stift& s, int y, uint8_t deckel) {
    s.rechteck(5, y, 27, y + 6, deckel);
    s.rechteck(7, y + 1, 26, y + 5, papier(7));
    s.rechteck(5, y, 7, y + 6, deckel);
}

void schmuckkette(Stift& s, uint8_t dunkel, uint8_t hell) {
    // Twelve beads lie on the lower half of an ellipse with radii 11 and 13 around (16, 6). w runs
    // from 0.1 pi to 0.9 pi, so k 0 lands near (5.5, 10), k 11 near (26.5, 10), and the lowest
    // beads near y 19. Even k take hell and odd k take dunkel. The pendant that cases 29 and 30
    // draw afterwards reaches up to y 18, over the lowest beads.
    for (int k = 0; k < 12; ++k) {
        const double w = 3.14159 * (0.1 + 0.8 * k / 11.0);
        s.kreis(16 - 11 * std::cos(w), 6 + 13 * std::sin(w), 1.8, k % 2 ? dunkel : hell);
    }
}

}  // namespace

// p is the catalogue index from 0 to 57; any other value reaches the default case and draws
// nothing. Within each case, later shapes are drawn over earlier ones.
void produkt_zeichnen(Stift& s, int p) {
    switch (p) {
    case 0:  // wood: three logs seen end-on
        // Each log is drawn whole, bark, face, ring and core, before the next. The top log at (16,
        // 10.5) comes last, so its bark, reaching down to y 17, lies over the two lower logs,
        // which start at y 15.5.
        for (const auto& [x, y] : {std::pair{9.5, 22.0}, std::pair{22.5, 22.0}, std::pair{16.0, 10.5}}) {
            s.kreis(x, y, 6.5, holz(1));
            s.kreis(x, y, 5, holz(5));
            s.ring(x, y, 3.2, 2.4, holz(3));
            s.kreis(x, y, 0.9, holz(2));
        }
        break;
    case 1:  // plastic: a barrel of granules
        // The lid is a disc of radius 8 centred on the body's top edge at y 8, so its upper half
        // stands above the barrel. The five granules alternate between y 7 and 8.
        s.rechteck(8, 8, 24, 28, blau_t(4));
        s.rechteck(8, 12, 24, 13, blau_t(2));
        s.rechteck(8, 22, 24, 23, blau_t(2));
        s.kreis(16, 8, 8, blau_t(6));
        for (int k = 0; k < 5; ++k) s.kreis(11 + 2.5 * k, 7 + (k % 2), 1.3, weiss);
        break;
    case 2:  // aluminium
        barren(s, 6, grau(8), grau(11), grau(14));
        barren(s, 15, grau(8), grau(11), grau(14));
        break;
    case 3:  // copper sheet
        // Copper and steel sheets share bleche and differ only in their dark and light colours.
        bleche(s, ziegel(2), ziegel(6));
        break;
    case 4:  // steel sheet
        bleche(s, grau(5), grau(10));
        break;
    case 5:  // gold
        barren(s, 6, gelb_t(2), gelb_t(4), gelb_t(7));
        barren(s, 15, gelb_t(2), gelb_t(4), gelb_t(7));
        break;
    case 6:  // silver
        barren(s, 6, grau(9), grau(13), weiss);
        barren(s, 15, grau(9), grau(13), weiss);
        break;
    case 7:  // diamonds
        // The outline is filled first, then the lower triangle and the top facet in other glass
        // shades, so the first colour stays only in the two upper side facets.
        s.vieleck({{4, 12}, {10, 5}, {22, 5}, {28, 12}, {16, 28}}, glas(4));
        s.vieleck({{4, 12}, {28, 12}, {16, 28}}, glas(3));
        s.vieleck({{10, 5}, {16, 12}, {22, 5}}, glas(5));
        s.linie(10, 12, 16, 27, 1, glas(5));
        s.linie(22, 12, 16, 27, 1, glas(1));
        s.punkt(13, 8, weiss);
        break;
    case 8:  // wooden trains
        s.rechteck(4, 14, 14, 22, holz(4));
        s.rechteck(6, 9, 12, 14, rot_t(5));
        s.rechteck(15, 16, 28, 22, holz(5));
        s.rechteck(16, 13, 27, 16, gruen_t(5));
        // The four wheels, at x 7, 12, 19 and 25, sit on y 24 below both cars.
        for (int x : {7, 12, 19, 25}) s.kreis(x, 24, 2.4, rot_t(4));
        break;
    case 9:  // tricycles
        // The big wheel (radius 7 at y 21) and the small one (radius 3.5 at y 25) have different
        // centres so that both reach down to about y 28.
        rad(s, 22, 21, 7, grau(1), grau(10));
        rad(s, 7, 25, 3.5, grau(1), grau(10));
        s.linie(7, 25, 20, 12, 2, rot_t(5));
        s.linie(20, 12, 22, 21, 2, rot_t(5));
        s.linie(20, 12, 20, 7, 1.8, grau(4));
        s.rechteck(17, 6, 24, 8, grau(3));
        s.rechteck(8, 15, 14, 17, grau(2));
        break;
    case 10:  // dolls
        s.kreis(16, 8, 5, papier(6));
        s.vieleck({{11, 4}, {21, 4}, {22, 10}, {20, 6}, {12, 6}, {10, 10}}, gelb_t(5));
        s.vieleck({{10, 28}, {13, 13}, {19, 13}, {22, 28}}, rot_t(5));
        s.linie(13, 15, 8, 21, 2, papier(6));
        s.linie(19, 15, 24, 21, 2, papier(6));
        s.punkt(14, 8, grau(1));
        s.punkt(18, 8, grau(1));
        break;
    case 11:  // plastic cars
        // Plastic and metal cars share one auto_profil call and differ only in the lacquer.
        auto_profil(s, 3, 29, 22, 9, 24, 6, rot_t(5), glas(4));
        break;
    case 12:  // metal cars
        auto_profil(s, 3, 29, 22, 9, 24, 6, grau(10), glas(4));
        break;
    case 13:  // racing tracks: a loop with a car
        s.ring(16, 16, 13, 9, grau(4));
        // A 1 pixel white line at radius 11 runs down the middle of the grey track, which spans
        // radii 9 to 13. The two cars sit on the track, one on each side.
        s.ring(16, 16, 11.5, 10.5, weiss);
        s.rechteck(5, 14, 11, 19, rot_t(6));
        s.rechteck(23, 13, 28, 18, blau_t(6));
        break;
    case 14:  // robots
        s.rechteck(10, 4, 22, 12, grau(11));
        s.rechteck(12, 6, 15, 9, rot);
        s.rechteck(17, 6, 20, 9, rot);
        s.rechteck(8, 13, 24, 25, grau(9));
        s.rechteck(12, 16, 20, 20, blau_t(5));
        s.rechteck(4, 14, 7, 23, grau(8));
        s.rechteck(25, 14, 28, 23, grau(8));
        s.rechteck(10, 25, 14, 30, grau(7));
        s.rechteck(18, 25, 22, 30, grau(7));
        s.linie(16, 4, 16, 1, 1, grau(6));
        break;
    case 15:  // model planes
        // The fuselage is drawn first, then both wings and the tail fin over it, and last the
        // cockpit pane at x 24 to 27.
        s.vieleck({{3, 16}, {8, 13}, {28, 13}, {30, 16}, {28, 18}, {8, 18}}, weiss);
        s.vieleck({{13, 14}, {19, 14}, {14, 3}, {11, 3}}, blau_t(5));
        s.vieleck({{13, 17}, {19, 17}, {14, 29}, {11, 29}}, blau_t(5));
        s.vieleck({{3, 16}, {5, 9}, {8, 9}, {8, 14}}, rot_t(5));
        s.rechteck(24, 14, 27, 16, glas(3));
        break;
    case 16:  // video games: a game pad
        // The points (22, 24), (19, 19), (13, 19) and (10, 24) cut a notch between the two grips.
        s.vieleck({{3, 14}, {9, 9}, {23, 9}, {29, 14}, {28, 24}, {22, 24}, {19, 19}, {13, 19}, {10, 24}, {4, 24}},
                  grau(4));
        s.rechteck(7, 14, 14, 16, grau(13));
        s.rechteck(9, 12, 11, 18, grau(13));
        s.kreis(21, 13, 1.8, rot);
        s.kreis(25, 16, 1.8, gruen_t(6));
        s.kreis(21, 18, 1.8, blau_t(6));
        break;
    case 17:  // skis
        // Both skis share the same run, 14 across and 24 up, so they stay parallel, 7 pixels apart
        // horizontally. The short line at the upper end of the first ski marks its tip.
        s.linie(6, 28, 20, 4, 3, rot_t(5));
        s.linie(13, 29, 27, 5, 3, rot_t(5));
        s.linie(20, 4, 21, 3, 3, rot_t(6));
        s.rechteck(10, 18, 15, 21, grau(3));
        s.rechteck(17, 19, 22, 22, grau(3));
        break;
    case 18:  // bicycles
        fahrrad(s, blau_t(5), 1.6);
        break;
    case 19:  // fitness equipment: a dumbbell
        s.rechteck(9, 14, 23, 18, grau(11));
        s.rechteck(4, 8, 9, 24, grau(3));
        s.rechteck(23, 8, 28, 24, grau(3));
        s.rechteck(2, 11, 4, 21, grau(5));
        s.rechteck(28, 11, 30, 21, grau(5));
        break;
    case 20:  // tennis rackets and a ball
        s.kreis(18, 11, 8, grau(14));
        for (int k = -2; k <= 2; ++k) {
            // The 5 by 5 string grid, with strings 3 pixels apart, is drawn before the frame ring.
            // Its farthest ends, such as (25, 17), lie 9.2 from the centre (18, 11), inside the
            // ring's outer radius of 9.5. So the ring covers every string end that reaches past
            // radius 7.5.
            s.linie(11, 11 + 3 * k, 25, 11 + 3 * k, 0.7, grau(8));
            s.linie(18 + 3 * k, 4, 18 + 3 * k, 18, 0.7, grau(8));
        }
        s.ring(18, 11, 9.5, 7.5, rot_t(5));
        s.linie(12, 18, 5, 28, 3, holz(2));
        s.kreis(25, 25, 3.5, gelb);
        break;
    case 21:  // rubber boats
        s.vieleck({{3, 14}, {29, 14}, {26, 22}, {6, 22}}, gelb_t(5));
        // The two discs at the ends of the red band round off the tube over the yellow hull. The
        // paddle follows, then the strip of water along y 25 to 28.
        s.rechteck(6, 12, 26, 17, rot_t(6));
        s.kreis(6, 17, 4, rot_t(5));
        s.kreis(26, 17, 4, rot_t(5));
        s.linie(20, 6, 26, 22, 1.6, holz(3));
        s.vieleck({{2, 25}, {30, 25}, {30, 28}, {2, 28}}, glas(3));
        break;
    case 22:  // mountain bikes
        fahrrad(s, gruen_t(5), 2.6);
        break;
    case 23:  // snowboards
        // Two discs of radius 2.8 round off the board's tips; the stripe runs along its middle,
        // and the two bindings come last.
        s.vieleck({{4, 25}, {24, 5}, {28, 9}, {8, 29}}, blau_t(5));
        s.kreis(6, 27, 2.8, blau_t(5));
        s.kreis(26, 7, 2.8, blau_t(5));
        s.linie(9, 24, 23, 10, 1.4, gelb_t(6));
        s.rechteck(11, 18, 15, 22, grau(2));
        s.rechteck(17, 12, 21, 16, grau(2));
        break;
    case 24:  // inline skates
        s.vieleck({{8, 4}, {16, 4}, {17, 14}, {26, 18}, {26, 23}, {6, 23}}, rot_t(5));
        s.rechteck(8, 4, 16, 7, grau(2));
        s.rechteck(6, 23, 27, 25, grau(4));
        // The four wheels are 5 pixels apart, under the boot's sole.
        for (int x : {8, 13, 18, 23}) s.kreis(x, 27, 2.4, gelb_t(6));
        break;
    case 25:  // sledges
        s.rechteck(6, 12, 27, 15, holz(4));
        s.linie(8, 15, 8, 22, 2, holz(2));
        s.linie(24, 15, 24, 22, 2, holz(2));
        s.linie(4, 23, 28, 23, 2, grau(5));
        s.linie(28, 23, 29, 19, 2, grau(5));
        s.linie(3, 19, 4, 23, 2, grau(5));
        break;
    case 26:  // furniture: an armchair
        // The back is drawn first, then the arms and the seat, which covers the back's lower part.
        s.rechteck(7, 6, 25, 20, rot_t(4));
        s.rechteck(4, 14, 9, 25, rot_t(3));
        s.rechteck(23, 14, 28, 25, rot_t(3));
        s.rechteck(9, 17, 23, 22, rot_t(6));
        s.rechteck(5, 25, 7, 29, holz(2));
        s.rechteck(25, 25, 27, 29, holz(2));
        break;
    case 27:  // picture frames
        s.rechteck(5, 4, 27, 28, gelb_t(4));
        s.rechteck(8, 7, 24, 25, himmel(2));
        s.vieleck({{8, 25}, {14, 15}, {19, 21}, {21, 18}, {24, 25}}, laub(5));
        s.kreis(20, 11, 2.2, gelb);
        break;
    case 28:  // garden sheds
        s.rechteck(6, 14, 26, 28, holz(4));
        // Plank lines run every 4 pixels, at x 9, 13, 17, 21 and 25. The roof follows and comes
        // down to y 15 over their tops, and the door is drawn last.
        for (int x = 9; x < 26; x += 4) s.rechteck(x, 14, x + 1, 28, holz(2));
        s.vieleck({{3, 15}, {16, 5}, {29, 15}}, dach(3));
        s.rechteck(13, 19, 19, 28, holz(1));
        break;
    case 29:  // gold jewellery
        schmuckkette(s, gelb_t(3), gelb_t(6));
        s.kreis(16, 22, 4, gelb_t(5));
        s.kreis(16, 22, 2, rot);
        break;
    case 30:  // silver jewellery
        schmuckkette(s, grau(9), weiss);
        s.kreis(16, 22, 4, grau(12));
        s.kreis(16, 22, 2, blau_t(6));
        break;
    case 31:  // diamond rings
        // The band is a ring from radius 6.5 to 9. The stone is drawn over the band's top, with a
        // darker lower triangle and a highlight pixel.
        s.ring(16, 20, 9, 6.5, gelb_t(5));
        s.vieleck({{11, 9}, {14, 5}, {18, 5}, {21, 9}, {16, 14}}, glas(4));
        s.vieleck({{11, 9}, {21, 9}, {16, 14}}, glas(3));
        s.punkt(14, 7, weiss);
        break;
    case 32:  // car model 80: boxy
        // The 80 model uses auto_profil with a wider body, from 2 to 30, then adds a dark stripe
        // along its full length at y 16 to 17.
        auto_profil(s, 2, 30, 22, 8, 24, 6, gelb_t(4), glas(4));
        s.rechteck(2, 16, 30, 17, gelb_t(2));
        break;
    case 33:  // car model 90: rounder
        s.vieleck({{2, 22}, {2, 16}, {8, 14}, {12, 9}, {22, 9}, {27, 14}, {30, 16}, {30, 22}}, rot_t(4));
        s.vieleck({{10, 14}, {13, 11}, {21, 11}, {25, 14}}, glas(4));
        // The wheels of the 90 and 2010 models sit at x 8 and 24, where auto_profil puts them for
        // the 80 model's body from 2 to 30.
        s.kreis(8, 22, 3.2, grau(1));
        s.kreis(24, 22, 3.2, grau(1));
        s.kreis(8, 22, 1.2, grau(11));
        s.kreis(24, 22, 1.2, grau(11));
        break;
    case 34:  // car model 2010: a flat wedge
        s.vieleck({{2, 22}, {3, 17}, {12, 14}, {17, 10}, {23, 10}, {30, 17}, {30, 22}}, blau_t(4));
        s.vieleck({{13, 14}, {17, 11}, {23, 11}, {27, 15}}, glas(5));
        s.rechteck(2, 18, 30, 19, blau_t(6));
        s.kreis(8, 22, 3.2, grau(1));
        s.kreis(24, 22, 3.2, grau(1));
        s.kreis(8, 22, 1.2, grau(13));
        s.kreis(24, 22, 1.2, grau(13));
        break;
    case 35:  // television sets
        // bildschirm gives the cabinet and a glass(2) pane. A picture in another glass shade is
        // drawn inside the pane, leaving a strip at the right for the two knobs at x 25.
        bildschirm(s, 3, 6, 29, 25, holz(3), glas(2));
        s.rechteck(7, 9, 21, 22, glas(4));
        s.kreis(25, 11, 1.5, grau(12));
        s.kreis(25, 16, 1.5, grau(12));
        s.linie(10, 6, 6, 1, 1, grau(5));
        s.linie(18, 6, 23, 1, 1, grau(5));
        s.rechteck(7, 25, 10, 28, holz(1));
        s.rechteck(22, 25, 25, 28, holz(1));
        break;
    case 36:  // hi-fi systems
        s.rechteck(3, 5, 11, 28, grau(3));
        s.rechteck(21, 5, 29, 28, grau(3));
        // Both speakers get the same small disc, large disc and dark centre at x 7 and 25, the
        // middles of their boxes.
        for (int x : {7, 25}) {
            s.kreis(x, 11, 2.5, grau(8));
            s.kreis(x, 21, 3.5, grau(8));
            s.kreis(x, 21, 1.5, grau(1));
        }
        s.rechteck(12, 16, 20, 28, grau(5));
        s.rechteck(13, 18, 19, 20, gruen_t(7));
        s.rechteck(13, 23, 19, 25, grau(10));
        break;
    case 37:  // satellite receivers: a dish
        s.vieleck({{5, 6}, {9, 3}, {25, 19}, {22, 23}}, grau(13));
        s.vieleck({{6, 7}, {22, 22}, {10, 20}}, grau(10));
        s.linie(13, 15, 21, 7, 1.2, grau(6));
        s.kreis(21, 7, 1.6, rot);
        s.linie(15, 19, 15, 28, 2, grau(5));
        s.rechteck(10, 27, 21, 29, grau(5));
        break;
    case 38:  // electronic parts: a chip
        s.rechteck(8, 8, 24, 24, grau(2));
        // Each side gets four pins, 2 wide and 4 apart, at 10, 14, 18 and 22 along the edge. The
        // dot at (12, 12) marks one corner.
        for (int k = 0; k < 4; ++k) {
            s.rechteck(10 + 4 * k, 4, 12 + 4 * k, 8, gelb_t(5));
            s.rechteck(10 + 4 * k, 24, 12 + 4 * k, 28, gelb_t(5));
            s.rechteck(4, 10 + 4 * k, 8, 12 + 4 * k, gelb_t(5));
            s.rechteck(24, 10 + 4 * k, 28, 12 + 4 * k, gelb_t(5));
        }
        s.kreis(12, 12, 1.2, grau(8));
        break;
    case 39:  // computers
        bildschirm(s, 5, 3, 27, 20, grau(12), blau_t(3));
        s.rechteck(9, 7, 19, 8, gruen_t(7));
        s.rechteck(9, 10, 16, 11, gruen_t(7));
        s.rechteck(13, 20, 19, 23, grau(10));
        s.vieleck({{3, 29}, {6, 24}, {26, 24}, {29, 29}}, grau(11));
        // Five keys, 4 apart, from x 7 to 25, on the keyboard's face.
        for (int k = 0; k < 5; ++k) s.rechteck(7 + 4 * k, 26, 9 + 4 * k, 27, grau(5));
        break;
    case 40:  // mobile phones
        s.rechteck(10, 4, 22, 29, grau(3));
        s.rechteck(12, 7, 20, 14, gruen_t(6));
        // A 3 by 3 keypad at a 3 pixel pitch: z is the row and sp the column, from (12, 17) to
        // (20, 25).
        for (int z = 0; z < 3; ++z)
            for (int sp = 0; sp < 3; ++sp) s.rechteck(12 + 3 * sp, 17 + 3 * z, 14 + 3 * sp, 19 + 3 * z, grau(11));
        s.linie(19, 4, 19, 0, 1.6, grau(3));
        break;
    case 41:  // multimedia centres
        bildschirm(s, 7, 4, 25, 18, grau(3), blau_t(5));
        s.vieleck({{10, 15}, {14, 9}, {17, 13}, {19, 11}, {22, 15}}, gruen_t(6));
        s.rechteck(2, 9, 6, 28, grau(4));
        s.rechteck(26, 9, 30, 28, grau(4));
        s.kreis(4, 22, 1.6, grau(10));
        s.kreis(28, 22, 1.6, grau(10));
        s.rechteck(8, 21, 24, 28, grau(6));
        s.rechteck(10, 23, 22, 24, grau(1));
        break;
    case 42:  // video telephones
        s.vieleck({{4, 28}, {6, 16}, {26, 16}, {28, 28}}, grau(10));
        s.rechteck(8, 2, 24, 14, grau(3));
        s.rechteck(10, 4, 22, 12, glas(4));
        s.kreis(16, 7, 2, papier(6));
        s.rechteck(13, 9, 19, 12, blau_t(4));
        for (int k = 0; k < 3; ++k) s.rechteck(10 + 5 * k, 20, 13 + 5 * k, 22, grau(4));
        break;
    case 43:  // video pictures: a flat screen on the wall
        s.rechteck(2, 6, 30, 25, grau(2));
        s.rechteck(4, 8, 28, 23, himmel(1));
        s.vieleck({{4, 23}, {11, 13}, {16, 19}, {21, 12}, {28, 23}}, laub(4));
        s.kreis(9, 12, 2, gelb);
        break;
    case 44:  // wooden ladders
        leiter(s, holz(4), holz(2));
        break;
    case 45:  // hand tools: a hammer and a wrench
        s.linie(6, 27, 19, 10, 2.5, holz(4));
        s.vieleck({{14, 5}, {19, 3}, {27, 12}, {24, 15}, {20, 13}, {18, 14}, {14, 9}}, grau(5));
        s.linie(22, 27, 28, 21, 2.5, grau(11));
        s.ring(7, 8, 4, 2, grau(11));
        s.linie(9, 10, 21, 25, 2.5, grau(11));
        break;
    case 46:  // building plastics: pipes
        // Three pipes lie at y 8, 16 and 24, and the middle one is yellow. Each ends in a disc of
        // radius 3 at x 25 with a dark bore of radius 1.5.
        for (int k = 0; k < 3; ++k) {
            const int y = 8 + 8 * k;
            s.rechteck(4, y, 24, y + 6, k == 1 ? gelb_t(5) : grau(12));
            s.kreis(25, y + 3, 3, k == 1 ? gelb_t(6) : grau(14));
            s.kreis(25, y + 3, 1.5, grau(2));
        }
        break;
    case 47:  // wheelbarrows
        s.vieleck({{6, 10}, {25, 10}, {21, 20}, {10, 20}}, gruen_t(5));
        s.linie(2, 8, 10, 20, 2, holz(3));
        s.linie(10, 20, 22, 24, 2, holz(3));
        s.linie(10, 20, 8, 28, 2, grau(4));
        rad(s, 23, 24, 4.5, grau(1), grau(10));
        break;
    case 48:  // accessories: screws and nuts
        s.vieleck({{5, 10}, {9, 5}, {15, 5}, {19, 10}, {15, 15}, {9, 15}}, grau(10));
        s.kreis(12, 10, 2.5, grau(2));
        s.rechteck(18, 12, 26, 16, grau(11));
        s.rechteck(20, 16, 24, 29, grau(9));
        // Threads every 3 pixels, at y 17, 20, 23 and 26, cross the screw's shank, which runs from
        // y 16 to 29.
        for (int y = 17; y < 29; y += 3) s.rechteck(19, y, 25, y + 1, grau(6));
        s.kreis(9, 24, 4.5, gelb_t(5));
        s.kreis(9, 24, 2, grau(2));
        break;
    case 49:  // electrical supplies: a bulb and a plug
        s.kreis(12, 11, 7, gelb);
        s.rechteck(9, 17, 16, 23, grau(10));
        s.rechteck(9, 19, 16, 20, grau(5));
        s.rechteck(10, 23, 15, 25, grau(3));
        s.rechteck(20, 16, 29, 24, grau(13));
        s.rechteck(22, 24, 24, 29, grau(8));
        s.rechteck(26, 24, 28, 29, grau(8));
        s.linie(24, 16, 24, 8, 2, grau(2));
        break;
    case 50:  // aluminium ladders
        leiter(s, grau(12), grau(9));
        break;
    case 51:  // power tools: a drill
        s.rechteck(6, 9, 22, 17, rot_t(5));
        s.rechteck(22, 11, 25, 15, grau(4));
        s.linie(25, 13, 31, 13, 1.6, grau(12));
        s.vieleck({{9, 17}, {15, 17}, {13, 29}, {7, 29}}, rot_t(4));
        s.rechteck(7, 24, 14, 29, grau(3));
        s.rechteck(15, 17, 17, 21, grau(3));
        break;
    case 52:  // laser tools
        s.rechteck(3, 12, 18, 20, grau(4));
        s.rechteck(18, 14, 21, 18, grau(10));
        s.rechteck(5, 14, 9, 16, rot);
        s.vieleck({{6, 20}, {12, 20}, {10, 28}, {5, 28}}, grau(3));
        s.linie(21, 16, 31, 16, 1.6, rot);
        s.kreis(30, 16, 2, rot_t(7));
        break;
    case 53:  // paper: a stack of sheets
        // Four sheets are drawn bottom first, each 3 pixels higher than the last. The top one (k
        // 3) is white and the others alternate papier 5 and 6. The two side faces drawn next hang
        // 4 pixels below the lowest sheet's front edges.
        for (int k = 0; k < 4; ++k) s.vieleck({{4, 18 - 3 * k}, {16, 12 - 3 * k}, {28, 18 - 3 * k}, {16, 24 - 3 * k}},
                                             k == 3 ? weiss : papier(5 + k % 2));
        s.vieleck({{4, 18}, {16, 24}, {16, 28}, {4, 22}}, papier(3));
        s.vieleck({{16, 24}, {28, 18}, {28, 22}, {16, 28}}, papier(2));
        break;
    case 54:  // cardboard: a box
        // Three faces of the box, from light to dark: the top in brett 6, the left in 5 and the
        // right in 3. The tape line crosses the top.
        s.vieleck({{4, 12}, {16, 7}, {28, 12}, {16, 17}}, brett(6));
        s.vieleck({{4, 12}, {16, 17}, {16, 29}, {4, 24}}, brett(5));
        s.vieleck({{16, 17}, {28, 12}, {28, 24}, {16, 29}}, brett(3));
        s.linie(10, 10, 22, 15, 1.4, brett(7));
        break;
    case 55:  // newspapers
        s.vieleck({{3, 10}, {25, 6}, {29, 24}, {7, 28}}, papier(7));
        s.vieleck({{6, 11}, {23, 8}, {24, 12}, {7, 15}}, grau(2));
        // Four text lines, 2.5 apart, rise to the right along the sheet's slant, below the
        // headline block.
        for (int k = 0; k < 4; ++k) s.linie(8, 18 + 2.5 * k, 25, 15 + 2.5 * k, 0.9, grau(6));
        break;
    case 56:  // books
        buch(s, 22, rot_t(4));
        buch(s, 15, blau_t(4));
        buch(s, 8, gruen_t(4));
        break;
    case 57:  // playing cards
        s.vieleck({{4, 9}, {16, 5}, {20, 24}, {8, 28}}, weiss);
        // The right card is drawn over the left one. The heart on it is two discs above a
        // triangle, and the dark rhombus is drawn last.
        s.vieleck({{12, 6}, {25, 4}, {28, 24}, {15, 26}}, weiss);
        s.kreis(19, 12, 2, rot);
        s.kreis(22, 12, 2, rot);
        s.vieleck({{17, 13}, {24, 13}, {21, 18}}, rot);
        s.vieleck({{10, 17}, {12, 14}, {14, 17}, {12, 20}}, grau(1));
        break;
    default: break;
    }
}

}  // namespace panel_symbole
