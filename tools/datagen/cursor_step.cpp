// The mouse cursors: cursor/cursor_N.zbf, 32 x 32, index 0 transparent, white shapes with a black
// outline: 151..158 the edge-scroll zones (left, down, up, right, up-left, up-right, down-left,
// down-right), 198 raise and lower, 200 back from the overview, 201 info, 204 demolish, 209 building,
// 210 way and platform, 211 the pointer; "pfeil" (arrow) and "warten" (wait) for the layer.
// cursor/cursor.txt lists each picture with its hot spot: "name x y" per line.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"

namespace {

namespace farbe = gfx::palette_index;
using platform::Point;

constexpr int kante = 32;
constexpr uint8_t weiss = farbe::white;
constexpr uint8_t schwarz = farbe::opaque_black;

using Form = std::vector<Point>;

// The block arrow pointing up; the others are turned from it.
const Form pfeil_oben{{16, 2}, {28, 14}, {21, 14}, {21, 29}, {11, 29}, {11, 14}, {4, 14}};

// Turns about the centre by `achtel` eighths of a full turn (clockwise on the screen).
Form gedreht(const Form& form, int achtel) {
    const double winkel = achtel * std::numbers::pi / 4;
    const double c = std::cos(winkel), s = std::sin(winkel);
    Form ergebnis;
    for (const Point& p : form) {
        const double x = p.x - 16.0, y = p.y - 16.0;
        ergebnis.push_back({static_cast<int>(std::lround(16 + x * c - y * s)),
                            static_cast<int>(std::lround(16 + x * s + y * c))});
    }
    return ergebnis;
}

void umranden(platform::Surface& bild) { seiten_kunst::umranden(bild, {0, 0, kante, kante}, schwarz); }

struct Zeiger {
    std::string name;
    Point heiss;
    platform::Surface bild;
};

Zeiger neu(std::string name, Point heiss) {
    Zeiger z{std::move(name), heiss, platform::Surface(kante, kante)};
    z.bild.colours = gfx::game_palette();
    return z;
}

Zeiger aus_formen(std::string name, Point heiss, const std::vector<Form>& formen, uint8_t f = weiss) {
    Zeiger z = neu(std::move(name), heiss);
    for (const Form& form : formen) seiten_kunst::polygon(z.bild, form, f);
    umranden(z.bild);
    return z;
}

std::vector<Zeiger> alle_zeiger() {
    std::vector<Zeiger> z;
    const Form pfeil{{1, 1}, {1, 23}, {6, 18}, {10, 27}, {14, 25}, {10, 17}, {17, 17}};
    z.push_back(aus_formen("pfeil", {1, 1}, {pfeil}));
    z.push_back(aus_formen("211", {1, 1}, {pfeil}));

    // Edge zones: the arrow points where the view moves; the hot spot is the centre.
    const int richtungen[8] = {6, 4, 0, 2, 7, 1, 5, 3};  // 151 left .. 158 down-right, in eighths from up
    for (int i = 0; i < 8; ++i) z.push_back(aus_formen(std::to_string(151 + i), {16, 16}, {gedreht(pfeil_oben, richtungen[i])}));

    z.push_back(aus_formen("198", {16, 16},
                           {{{16, 1}, {25, 10}, {19, 10}, {19, 22}, {25, 22}, {16, 31}, {7, 22}, {13, 22}, {13, 10}, {7, 10}}}));

    Zeiger lupe = neu("200", {12, 12});
    seiten_kunst::ring(lupe.bild, 12, 12, 10, 6.5, weiss);
    seiten_kunst::polygon(lupe.bild, Form{{18, 21}, {21, 18}, {30, 27}, {27, 30}}, weiss);
    umranden(lupe.bild);
    z.push_back(std::move(lupe));

    Zeiger info = neu("201", {16, 16});
    seiten_kunst::ring(info.bild, 16, 16, 14, 0, weiss);
    umranden(info.bild);
    seiten_kunst::fuellen(info.bild, {15, 8, 18, 11}, schwarz);
    seiten_kunst::fuellen(info.bild, {15, 13, 18, 24}, schwarz);
    seiten_kunst::fuellen(info.bild, {13, 22, 20, 24}, schwarz);
    z.push_back(std::move(info));

    z.push_back(aus_formen("204", {16, 16},
                           {{{4, 7}, {7, 4}, {28, 25}, {25, 28}}, {{25, 4}, {28, 7}, {7, 28}, {4, 25}}}, farbe::red));

    Zeiger haus = aus_formen("209", {16, 16}, {{{3, 15}, {16, 3}, {29, 15}, {25, 15}, {25, 29}, {7, 29}, {7, 15}}});
    seiten_kunst::fuellen(haus.bild, {14, 20, 19, 29}, schwarz);
    z.push_back(std::move(haus));

    z.push_back(aus_formen("210", {16, 16}, {{{13, 2}, {19, 2}, {19, 13}, {30, 13}, {30, 19}, {19, 19}, {19, 30},
                                              {13, 30}, {13, 19}, {2, 19}, {2, 13}, {13, 13}}}));

    z.push_back(aus_formen("warten", {16, 16},
                           {{{6, 2}, {26, 2}, {26, 5}, {18, 16}, {26, 27}, {26, 30}, {6, 30}, {6, 27}, {14, 16}, {6, 5}}}));
    return z;
}

}  // namespace

DATAGEN_STEP("cursor") {
    std::string liste;
    for (const Zeiger& z : alle_zeiger()) {
        const std::string name = std::isdigit(static_cast<unsigned char>(z.name[0])) ? "cursor_" + z.name : z.name;
        out.write("cursor/" + name + ".zbf", gfx::encode_dib(z.bild));
        liste += name + " " + std::to_string(z.heiss.x) + " " + std::to_string(z.heiss.y) + "\n";
    }
    out.write_text("cursor/cursor.txt", liste);
}
