// The end pages of a free game or career: won (scr_37.zbf) and lost (scr_38.zbf), each with the labels of
// the figures the program writes at x 484 (votes at 568), and their strips with OK (scb_37, scb_38).
#include <string>
#include <string_view>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;

struct Ende {
    int nummer;
    std::string_view titel;
    std::string_view zeile_1;
    std::string_view zeile_2;
    uint8_t boden;  // ground ramp of the picture
    int variante;
};

constexpr Ende enden[] = {
    {37, "Gewonnen!", "Der Vorstand dankt Ihnen", "f\x1fr Ihre erfolgreiche Arbeit.", farbe::ground_first + 16, 0},
    {38, "Verloren", "Der Vorstand hat Ihnen", "das Vertrauen entzogen.", farbe::ground_first + 32, 1},
};

// Right-aligned so that the program's figure follows at x.
void beschriftung(platform::Surface& s, const kunst::Schrift& schrift, std::string_view text, int x, int y) {
    kunst::text(s, schrift, text, x - 8 - kunst::textbreite(schrift, text), y, farbe::text);
}

platform::Surface seite_zeichnen(const kunst::Schrift& schrift, const Ende& e) {
    platform::Surface s(640, 480);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, 640, 480}, metall + 1, 6);
    kunst::text_gross(s, schrift, e.titel, 16, 10, 2, 255);
    // Drawn apart and copied, so that nothing of it (the smoke) reaches beyond its frame.
    const platform::Rect bild{16, 110, 276, 420};
    platform::Surface landschaft(bild.width(), bild.height());
    kunst::landschaft(landschaft, landschaft.bounds(), e.boden, e.variante);
    s.copy(landschaft, landschaft.bounds(), {bild.left, bild.top});
    kunst::relief(s, bild, metall + 12, metall, 2, true);
    kunst::text(s, schrift, e.zeile_1, 16, 60, farbe::text);
    kunst::text(s, schrift, e.zeile_2, 16, 80, farbe::text);

    const platform::Rect werte{292, 110, 632, 420};
    kunst::verlauf(s, werte, metall + 3, 4);
    kunst::relief(s, werte, metall + 12, metall, 2, false);
    beschriftung(s, schrift, "Vorstandsstimmen:", 568, 128);
    beschriftung(s, schrift, "Firmenwert:", 484, 222);
    beschriftung(s, schrift, "\x1c" "bernommene Gegner:", 484, 286);
    beschriftung(s, schrift, "Restzeit:", 484, 334);
    beschriftung(s, schrift, "Punktzahl:", 484, 398);
    kunst::fuellen(s, {300, 386, 624, 387}, metall + 12);
    return s;
}

}  // namespace

DATAGEN_STEP("seite_spielende") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    for (const Ende& e : enden) {
        const std::string nummer = std::to_string(e.nummer);
        out.write("scr_" + nummer + ".zbf", gfx::encode_dib(seite_zeichnen(schrift, e)));
        out.write("scb_" + nummer + ".zbf", gfx::encode_dib(kunst::ok_leiste(schrift)));
    }
}
