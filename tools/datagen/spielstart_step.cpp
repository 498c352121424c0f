// The new-game setup page (expand\scr_0a.zbf) and its strip (scb_0a.zbf). The page holds ten columns of
// option fields of 112 x 16, each with an empty box at its left end on which the program draws its
// mark; the strip holds OK, cancel and the 16 x 16 mark.
#include <string_view>
#include <vector>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;  // dark end of the panel-metal ramp
constexpr uint8_t schrift_hell = farbe::text;
constexpr uint8_t ueberschrift = 255;

struct Spalte {
    std::string_view titel;
    int x, y;
    std::vector<std::string_view> felder;
};

// In page order; the game fonts hold the accented letters at 26..31 (0x1d a, 0x1e o, 0x1f u).
const std::vector<Spalte>& spalten() {
    static const std::vector<Spalte> s = {
        {"Landschaft", 16, 84, {"Herbst", "Sommer", "Fr\x1fhling", "S\x1f" "den"}},
        {"Bergh\x1ehe", 144, 84, {"sehr hoch", "hoch", "mittel", "niedrig", "flach"}},
        {"Berge", 272, 84, {"sehr wenig", "wenig", "mittel", "viel", "sehr viel"}},
        {"Wald", 400, 84, {"keiner", "wenig", "mittel", "viel", "sehr viel"}},
        {"Industrie", 528, 84, {"weit", "eher weit", "mittel", "eher nah", "nah"}},
        {"St\x1d" "dte", 16, 264, {"sehr wenig", "wenig", "mittel", "viel", "sehr viel"}},
        {"Startkapital", 144, 264, {"100.000,-", "200.000,-", "300.000,-", "400.000,-", "500.000,-"}},
        {"Ereignisse", 272, 264, {"ein", "aus"}},
        {"Stadtnamen", 400, 264, {"Liste 1", "Liste 2", "Liste 3", "Liste 4", "Liste 5"}},
        {"Vorgabe", 528, 264, {"Leicht", "Normal", "Schwer", "Eigene Wahl"}},
    };
    return s;
}

platform::Surface seite_zeichnen(const kunst::Schrift& schrift) {
    platform::Surface s(640, 480);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, 640, 480}, metall + 1, 6);
    kunst::text_gross(s, schrift, "Neues Spiel", 16, 10, 2, ueberschrift);
    kunst::text(s, schrift, "W\x1d" "hlen Sie die Welt und die Bedingungen Ihres Spiels.", 16, 394, schrift_hell);
    for (const Spalte& sp : spalten()) {
        const int n = static_cast<int>(sp.felder.size());
        const platform::Rect kasten{sp.x - 4, sp.y - 26, sp.x + 112, sp.y + 24 * (n - 1) + 22};
        kunst::gruppenkasten(s, kasten);
        kunst::text(s, schrift, sp.titel, sp.x, sp.y - 22, ueberschrift);
        for (int k = 0; k < n; ++k) kunst::optionsfeld(s, schrift, sp.x, sp.y + 24 * k, sp.felder[static_cast<size_t>(k)]);
    }
    return s;
}

}  // namespace

DATAGEN_STEP("seite_spielstart") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    out.write("expand/scr_0a.zbf", gfx::encode_dib(seite_zeichnen(schrift)));
    out.write("scb_0a.zbf", gfx::encode_dib(kunst::optionsleiste(schrift, "OK", "Abbruch")));
}
