/*
 * Renders one text-box slide onto a surface in the game palette. Paragraphs are turned into font
 * codes, wrapped greedily at blanks by glyph advances, and counted against the rows the box holds.
 * Only after that are the frame, the optional underlined title and the rows drawn. Boxes 600
 * pixels wide or more get margins of 56 by 36. kasten_zeilen can also be called alone to wrap text
 * without drawing.
 */
#include "kasten.h"

#include "gfx/palette_entries.h"
#include "gfx/schrift.h"
#include "platform/core/text_codes.h"

namespace {

namespace tc = platform::text_codes;
namespace pi = gfx::palette_index;

constexpr int rand_breite = 3;  // black line and the two-pixel bevel
// A whole page reads as a page: wide margins; a box keeps its text close to the frame.
constexpr int seite_ab = 600;
int innen_x(int w) { return w >= seite_ab ? 56 : 8; }
int innen_y(int w) { return w >= seite_ab ? 36 : 5; }
constexpr uint8_t grund = pi::chrome_first + 3;
constexpr uint8_t kante_hell = pi::chrome_first + 9;
constexpr uint8_t kante_dunkel = pi::chrome_first + 1;
constexpr uint8_t titelfarbe = pi::yellow;
constexpr uint8_t textfarbe = pi::text;

// UTF-8 to the font's codes; every character must have a glyph (the blank has its advance only).
std::string fontcodes(const std::string& utf8, std::span<const uint8_t> breiten, int zeile) {
    // ß is caught on its UTF-8 bytes before conversion so that the refusal can name the
    // replacement.
    if (utf8.find("\xc3\x9f") != std::string::npos) throw Folienfehler(zeile, "the font has no \xc3\x9f: write ss");
    const std::string cp = tc::from_utf8(utf8);
    std::string codes;
    for (const char c : cp) {
        const uint8_t code = tc::font_code(static_cast<uint8_t>(c));
        // Advances start at code 26. A code below that, past the table, or with a zero advance has
        // no glyph. Only the blank is let through without one.
        if (c != ' ' && (code < 26 || code - 26 >= static_cast<int>(breiten.size()) || breiten[code - 26u] == 0))
            throw Folienfehler(zeile, "the font does not show \"" + tc::to_utf8(std::string(1, c)) + "\"");
        codes += static_cast<char>(code);
    }
    return codes;
}

int breite_von(std::string_view codes, std::span<const uint8_t> breiten) {
    int b = 0;
    for (const char c : codes) {
        const auto code = static_cast<uint8_t>(c);
        // Codes without an advance add nothing, so the blank only counts if the table gives it a
        // width.
        if (code >= 26 && code - 26u < breiten.size()) b += breiten[code - 26u];
    }
    return b;
}

// A title takes one 17-pixel row plus 4 pixels for the rule beneath it, 21 in all.
int titelhoehe(const Folienangabe& f) { return f.titel.empty() ? 0 : kasten_zeilenhoehe + 4; }

}  // namespace

std::vector<std::string> kasten_zeilen(const Folienangabe& f, std::span<const uint8_t> breiten, int breite) {
    std::vector<std::string> zeilen;
    // Words are split after conversion, so the separator is the blank's font code, not ' '.
    const std::string leer = fontcodes(" ", breiten, f.zeile);
    for (const std::string& absatz : f.absaetze) {
        const std::string codes = fontcodes(absatz, breiten, f.zeile);
        std::string zeile;
        size_t i = 0;
        // Running up to i == size lets the last word, which has no blank after it, be taken.
        // Consecutive blanks give empty words that are skipped, so runs of blanks collapse to one.
        while (i <= codes.size()) {
            const size_t ende = std::min(codes.find(leer, i), codes.size());
            const std::string wort = codes.substr(i, ende - i);
            i = ende + 1;
            if (wort.empty()) continue;
            if (breite_von(wort, breiten) > breite)
                throw Folienfehler(f.zeile, "a word wider than the box in \"" + absatz + "\"");
            const std::string laenger = zeile.empty() ? wort : zeile + leer + wort;
            // Greedy wrap: a word starts a new row only when appending it would overflow. An empty
            // row is never pushed here, because a lone word was already checked to fit.
            if (breite_von(laenger, breiten) > breite) {
                zeilen.push_back(zeile);
                zeile = wort;
            } else {
                zeile = laenger;
            }
        }
        // Each paragraph ends its own row, and an empty paragraph leaves one empty row.
        zeilen.push_back(zeile);
    }
    return zeilen;
}

platform::Surface kasten_zeichnen(const Folienangabe& f, int w, int h, const Kastenschrift& schrift) {
    // For example, w = 640 gives 640 - 2 * (3 + 56) = 522 pixels of text, and w = 200 gives 200 -
    // 2 * (3 + 8) = 178.
    const int textbreite = w - 2 * (rand_breite + innen_x(w));
    const std::vector<std::string> zeilen = kasten_zeilen(f, schrift.breiten, textbreite);
    // For example, w = 200, h = 100 and no title give (100 - 2 * (3 + 5)) / 17 = 84 / 17 = 4 rows.
    // The box is refused before anything is drawn.
    const int platz = (h - 2 * (rand_breite + innen_y(w)) - titelhoehe(f)) / kasten_zeilenhoehe;
    if (static_cast<int>(zeilen.size()) > platz)
        throw Folienfehler(f.zeile, std::to_string(zeilen.size()) + " rows of text, the box holds " +
                                        std::to_string(platz));

    platform::Surface k(w, h);
    k.colours = gfx::game_palette();
    // Each fill overwrites the one before: a black outer line, then dark one pixel in, then light
    // one pixel shorter on the right and bottom so the dark shows only there, then the ground
    // inside the 3-pixel frame.
    k.fill(platform::Rect::from_size(0, 0, w, h), pi::opaque_black);
    k.fill(platform::Rect::from_size(1, 1, w - 2, h - 2), kante_dunkel);
    k.fill(platform::Rect::from_size(1, 1, w - 3, h - 3), kante_hell);
    k.fill(platform::Rect::from_size(3, 3, w - 6, h - 6), grund);
    int y = rand_breite + innen_y(w);
    const int x = rand_breite + innen_x(w);
    if (!f.titel.empty()) {
        const std::string titel = fontcodes(f.titel, schrift.breiten, f.zeile);
        if (breite_von(titel, schrift.breiten) > textbreite) throw Folienfehler(f.zeile, "the title is wider than the box");
        gfx::text_zeichnen(k, titel, schrift.breiten, x, y, schrift.bild, 16, 16, titelfarbe);
        // The rule sits one pixel below the title row, inside the 4 extra pixels counted by
        // titelhoehe.
        k.fill(platform::Rect::from_size(x, y + kasten_zeilenhoehe + 1, textbreite, 1), kante_hell);
        y += titelhoehe(f);
    }
    for (const std::string& zeile : zeilen) {
        gfx::text_zeichnen(k, zeile, schrift.breiten, x, y, schrift.bild, 16, 16, textfarbe);
        y += kasten_zeilenhoehe;
    }
    return k;
}
