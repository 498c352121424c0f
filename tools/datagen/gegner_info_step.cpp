// The rival pop-ups. The information (scr_47.zbf): three sunken portrait places, a dark report area
// with each status line's label ending left of its value; its strip (scb_47.zbf) with take over and
// close. The line news (scr_46.zbf): a portrait place and a dark report area the program writes on; its
// strip (scb_46.zbf) with go to site and OK.
#include <array>
#include <string_view>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;
constexpr int breite = 360;
constexpr int hoehe = 320;

struct Zeile {
    std::string_view beschriftung;
    int x, y;
};
// The value rectangles start at x and reach the right edge; the company line has no label.
constexpr std::array<Zeile, 8> zeilen{{
    {"", 24, 123}, {"Kapital:", 76, 147}, {"Vorjahresgewinn:", 140, 164}, {"Fahrzeuge:", 96, 181},
    {"Streckennetz:", 156, 198}, {"Firmenwert:", 104, 215}, {"Punkte:", 76, 232},
    {"\x1c" "bernahmepreis:", 192, 249},
}};

platform::Surface seite_zeichnen(const kunst::Schrift& schrift) {
    platform::Surface s = seitenlayout::popup_seite(breite, hoehe, "Die Konkurrenz", schrift);
    for (int k = 0; k < 3; ++k) seitenlayout::feld(s, platform::Rect::from_size(68 + 80 * k, 44, 60, 70), farbe::grey_first + 2);
    // One dark report area under all lines, so the values' ragged left edges read as one table.
    seitenlayout::feld(s, {14, 120, breite - 14, 267}, metall + 1);
    for (const Zeile& z : zeilen) {
        if (!z.beschriftung.empty())
            kunst::text(s, schrift, z.beschriftung, z.x - 6 - kunst::textbreite(schrift, z.beschriftung), z.y,
                        farbe::text);
    }
    return s;
}

platform::Surface leiste_zeichnen(const kunst::Schrift& schrift, std::string_view links, std::string_view rechts) {
    platform::Surface s(216, 80);
    s.colours = gfx::game_palette();
    kunst::knopf(s, schrift, 0, links);
    kunst::knopf(s, schrift, 108, rechts);
    return s;
}

// Texts at x 96 from y 55 to 207; the portrait at (16, 58).
platform::Surface news_zeichnen(const kunst::Schrift& schrift) {
    // Wide enough for the longest line, the price not yet possible, from x 96.
    platform::Surface s = seitenlayout::popup_seite(380, 270, "Neue Produktion", schrift);
    seitenlayout::feld(s, platform::Rect::from_size(16, 58, 60, 70), farbe::grey_first + 2);
    seitenlayout::feld(s, {92, 53, 372, 209}, metall + 1);
    return s;
}

}  // namespace

DATAGEN_STEP("gegner_info") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    out.write("scr_47.zbf", gfx::encode_dib(seite_zeichnen(schrift)));
    out.write("scb_47.zbf", gfx::encode_dib(leiste_zeichnen(schrift, "\x1c" "bernehmen", "Zur\x1f" "ck")));
    out.write("scr_46.zbf", gfx::encode_dib(news_zeichnen(schrift)));
    out.write("scb_46.zbf", gfx::encode_dib(leiste_zeichnen(schrift, "Hinfahren", "OK")));
}
