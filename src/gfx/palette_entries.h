#pragma once
// The one 256-colour table shared by every picture of the default data set, and the entries the
// code draws with by number. Pictures keep their indices, so the art and the code must agree on
// these; change an entry here and regenerate the data.
//
// Layout:
//   0          transparent key of every sprite, glyph and symbol; black where used as background
//   1..9       classic static colours (some displays reserve them; art avoids relying on them)
//   10         normal text, highlight bar fill, reachable field on the timetable minimap
//   11         mid grey: unreachable way on the minimap
//   12..27     grey ramp, 12 the opaque black of the art
//   28         red: unaffordable rows, warnings, company 0, stop marker
//   29..92     ground ramps, 16 shades each: spring, summer, autumn, south
//   93..101    minimap land ramp (93 and 101 slopes, 96 flat land)
//   102..138   building materials: brick, concrete, roof tiles, glass, timber
//   139        grey: unreachable station on the minimap
//   140        dark ochre
//   141        yellow: company 3
//   142..173   company ramps, 8 shades each: red, green, blue, yellow (darkest first)
//   174..194   vegetation: foliage, trunks, blossom
//   195        green: progress and demand bars, selectable station, company 1
//   196..233   interface chrome: panel metal, bevels, paper, wood
//   234        blue: company 2
//   235        minimap background, deep water
//   236        dark water
//   237        white: stop number on a red marker
//   238..241   water, rotated by the water cycling
//   242..245   sky and glass; 243 doubles as the secondary text colour
//   246..255   classic static colours, 255 white
#include <array>
#include <cstdint>

#include "platform/core/palette.h"

namespace gfx {

namespace palette_index {
constexpr uint8_t transparent = 0;
constexpr uint8_t text = 10;
constexpr uint8_t highlight_bar = 10;
constexpr uint8_t minimap_reachable = 10;
constexpr uint8_t minimap_unreachable_way = 11;
constexpr uint8_t opaque_black = 12;
constexpr uint8_t grey_first = 12;
constexpr uint8_t grey_last = 27;
constexpr uint8_t red = 28;
constexpr uint8_t stop_marker = red;
constexpr uint8_t ground_first = 29;  // four ramps of ground_ramp_length, one per landscape set
constexpr uint8_t ground_ramp_length = 16;
constexpr uint8_t minimap_slope_dark = 93;
constexpr uint8_t minimap_flat = 96;
constexpr uint8_t minimap_slope_light = 101;
constexpr uint8_t minimap_unreachable_station = 139;
constexpr uint8_t yellow = 141;
constexpr uint8_t company_ramps_first = 142;  // four ramps of company_ramp_length, company 0..3
constexpr uint8_t company_ramp_length = 8;
constexpr uint8_t vegetation_first = 174;
constexpr uint8_t green = 195;
constexpr uint8_t minimap_selectable_station = green;
constexpr uint8_t chrome_first = 196;
constexpr uint8_t chrome_last = 233;
constexpr uint8_t blue = 234;
constexpr uint8_t minimap_background = 235;
constexpr uint8_t dark_water = 236;
constexpr uint8_t marker_text = 237;
constexpr uint8_t water_first = 238;
constexpr uint8_t water_count = 4;
constexpr uint8_t secondary_text = 243;
constexpr uint8_t white = 255;

// The bar colour of each company: 0 player (red), 1..3 the rivals (green, blue, yellow).
constexpr std::array<uint8_t, 4> company_colour{red, green, blue, yellow};
}  // namespace palette_index

namespace palette_detail {

constexpr platform::Rgb rgb(int r, int g, int b) {
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// Fills count entries from `from` to `to`, both ends included.
constexpr void ramp(std::array<platform::Rgb, 256>& t, int first, int count, platform::Rgb from, platform::Rgb to) {
    for (int i = 0; i < count; ++i) {
        const int d = count > 1 ? count - 1 : 1;
        t[static_cast<size_t>(first + i)] = rgb(from.r + (to.r - from.r) * i / d, from.g + (to.g - from.g) * i / d,
                                                from.b + (to.b - from.b) * i / d);
    }
}

constexpr std::array<platform::Rgb, 256> make_table() {
    std::array<platform::Rgb, 256> t{};
    t[0] = rgb(0, 0, 0);
    // Classic static colours.
    t[1] = rgb(128, 0, 0);
    t[2] = rgb(0, 128, 0);
    t[3] = rgb(128, 128, 0);
    t[4] = rgb(0, 0, 128);
    t[5] = rgb(128, 0, 128);
    t[6] = rgb(0, 128, 128);
    t[7] = rgb(192, 192, 192);
    t[8] = rgb(192, 220, 192);
    t[9] = rgb(166, 202, 240);
    t[10] = rgb(244, 240, 222);
    t[11] = rgb(128, 128, 128);
    ramp(t, 12, 16, rgb(6, 6, 6), rgb(236, 236, 236));
    t[28] = rgb(255, 0, 0);
    // Ground: spring fresh green, summer darker green into straw, autumn browns, south ochre and sand.
    ramp(t, 29, 8, rgb(24, 56, 16), rgb(86, 150, 52));
    ramp(t, 37, 8, rgb(96, 160, 58), rgb(170, 214, 120));
    ramp(t, 45, 8, rgb(20, 48, 14), rgb(74, 126, 40));
    ramp(t, 53, 8, rgb(120, 130, 48), rgb(222, 200, 110));
    ramp(t, 61, 8, rgb(48, 32, 14), rgb(126, 88, 40));
    ramp(t, 69, 8, rgb(138, 96, 36), rgb(214, 150, 64));
    ramp(t, 77, 8, rgb(92, 62, 28), rgb(172, 124, 62));
    ramp(t, 85, 8, rgb(184, 140, 78), rgb(244, 220, 160));
    // Minimap land.
    ramp(t, 93, 9, rgb(44, 96, 36), rgb(124, 176, 84));
    // Building materials.
    ramp(t, 102, 8, rgb(84, 28, 20), rgb(196, 96, 72));    // brick
    ramp(t, 110, 8, rgb(70, 68, 62), rgb(216, 210, 194));  // concrete and plaster
    ramp(t, 118, 8, rgb(72, 24, 18), rgb(190, 84, 52));    // roof tiles
    ramp(t, 126, 6, rgb(40, 60, 84), rgb(170, 206, 230));  // glass
    ramp(t, 132, 7, rgb(60, 38, 18), rgb(176, 128, 78));   // timber
    t[139] = rgb(150, 150, 150);
    t[140] = rgb(150, 118, 30);
    t[141] = rgb(255, 255, 8);
    // Company ramps: the middle shade of each is close to its bar colour.
    ramp(t, 142, 8, rgb(70, 0, 0), rgb(255, 120, 110));
    ramp(t, 150, 8, rgb(16, 60, 16), rgb(170, 236, 170));
    ramp(t, 158, 8, rgb(0, 24, 80), rgb(120, 170, 255));
    ramp(t, 166, 8, rgb(90, 80, 0), rgb(255, 255, 150));
    // Vegetation.
    ramp(t, 174, 9, rgb(10, 40, 14), rgb(90, 160, 70));   // foliage
    ramp(t, 183, 6, rgb(40, 26, 12), rgb(120, 86, 50));   // trunks
    ramp(t, 189, 6, rgb(200, 60, 90), rgb(250, 210, 230));  // blossom
    t[195] = rgb(90, 198, 90);
    // Interface chrome.
    ramp(t, 196, 16, rgb(34, 38, 46), rgb(200, 206, 214));  // panel metal
    ramp(t, 212, 6, rgb(40, 46, 70), rgb(110, 124, 170));   // bevels
    ramp(t, 218, 8, rgb(180, 170, 140), rgb(250, 246, 228));  // paper
    ramp(t, 226, 8, rgb(70, 44, 24), rgb(170, 120, 70));    // wood
    t[234] = rgb(0, 90, 231);
    t[235] = rgb(16, 60, 108);
    t[236] = rgb(10, 42, 80);
    t[237] = rgb(254, 254, 254);
    t[238] = rgb(55, 122, 171);
    t[239] = rgb(40, 104, 150);
    t[240] = rgb(33, 96, 141);
    t[241] = rgb(20, 79, 126);
    t[242] = rgb(120, 170, 220);
    t[243] = rgb(176, 204, 232);
    t[244] = rgb(200, 224, 244);
    t[245] = rgb(226, 238, 250);
    // Classic static colours.
    t[246] = rgb(255, 251, 240);
    t[247] = rgb(160, 160, 164);
    t[248] = rgb(100, 100, 100);
    t[249] = rgb(250, 10, 10);
    t[250] = rgb(10, 250, 10);
    t[251] = rgb(250, 250, 10);
    t[252] = rgb(10, 10, 250);
    t[253] = rgb(250, 10, 250);
    t[254] = rgb(10, 250, 250);
    t[255] = rgb(255, 255, 255);
    return t;
}

}  // namespace palette_detail

// The shared colour table, entry by entry.
inline constexpr std::array<platform::Rgb, 256> palette_table = palette_detail::make_table();

// The shared table as a palette (what every generated picture carries).
inline platform::Palette game_palette() {
    platform::Palette p;
    p.entries = palette_table;
    return p;
}

}  // namespace gfx
