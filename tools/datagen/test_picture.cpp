// A 640 x 480 test picture for checking how a display shows the shared colours.
// Layout:
//   background index 200; a 2-pixel white (255) frame at the edges;
//   16 x 16 corner squares 4 pixels in: top left red 28, top right green 195,
//   bottom left blue 234, bottom right yellow 141 (so a picture upside down or mirrored shows);
//   the title "DER ZARNOVEK" in text colour 10 at y 40..81;
//   twelve 40 x 160 colour bars from x 80, y 160: 10, 28, 141, 195, 234, 238, 239, 240, 241, 139, 12, 255;
//   every palette entry as a 16 x 12 swatch in 32 columns x 8 rows from x 64, y 340.
#include <array>
#include <string_view>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"

namespace {

using platform::Rect;

struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};

// 5 x 7 block letters, just the ones the title needs.
constexpr std::array<Glyph, 10> glyphs{{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
}};

void draw_text(platform::Surface& s, int x, int y, int scale, std::string_view text, uint8_t colour) {
    for (char c : text) {
        for (const Glyph& g : glyphs) {
            if (g.letter != c) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g.rows[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#')
                        s.fill(Rect::from_size(x + col * scale, y + row * scale, scale, scale), colour);
        }
        x += 6 * scale;
    }
}

}  // namespace

DATAGEN_STEP("test picture") {
    namespace pi = gfx::palette_index;
    platform::Surface s(640, 480);
    s.colours = gfx::game_palette();
    s.fill(s.bounds(), 200);

    s.fill(Rect::from_size(0, 0, 640, 2), pi::white);
    s.fill(Rect::from_size(0, 478, 640, 2), pi::white);
    s.fill(Rect::from_size(0, 0, 2, 480), pi::white);
    s.fill(Rect::from_size(638, 0, 2, 480), pi::white);

    s.fill(Rect::from_size(4, 4, 16, 16), pi::red);
    s.fill(Rect::from_size(620, 4, 16, 16), pi::green);
    s.fill(Rect::from_size(4, 460, 16, 16), pi::blue);
    s.fill(Rect::from_size(620, 460, 16, 16), pi::yellow);

    constexpr std::string_view title = "DER ZARNOVEK";
    constexpr int scale = 6;
    draw_text(s, (640 - static_cast<int>(title.size()) * 6 * scale) / 2, 40, scale, title, pi::text);

    constexpr std::array<uint8_t, 12> bars{pi::text, pi::red,  pi::yellow, pi::green, pi::blue,         238,
                                           239,      240,      241,        139,       pi::opaque_black, pi::white};
    for (size_t i = 0; i < bars.size(); ++i)
        s.fill(Rect::from_size(80 + static_cast<int>(i) * 40, 160, 40, 160), bars[i]);

    for (int n = 0; n < 256; ++n)
        s.fill(Rect::from_size(64 + n % 32 * 16, 340 + n / 32 * 12, 16, 12), static_cast<uint8_t>(n));

    out.write("test.zbf", gfx::encode_dib(s));
}
