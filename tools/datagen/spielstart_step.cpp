// The new-game setup page (expand\scr_0a.zbf) and its strip (scb_0a.zbf). The page holds ten columns of
// option fields of 112 x 16, each with an empty box at its left end on which the program draws its
// mark; the strip holds OK, cancel and the 16 x 16 mark.
#include <vector>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "seitenlayout.h"

namespace {

// In page order; the game fonts hold the accented letters at 26..31 (0x1d a, 0x1e o, 0x1f u).
const std::vector<seitenlayout::Spalte>& spalten() {
    static const std::vector<seitenlayout::Spalte> s = {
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

}  // namespace

DATAGEN_STEP("seite_spielstart") {
    const seiten_kunst::Schrift schrift = seiten_kunst::schrift_laden(out);
    out.write("expand/scr_0a.zbf",
              gfx::encode_dib(seitenlayout::optionsseite(
                  schrift, "Neues Spiel", "W\x1d" "hlen Sie die Welt und die Bedingungen Ihres Spiels.", spalten())));
    out.write("scb_0a.zbf", gfx::encode_dib(seiten_kunst::optionsleiste(schrift, "OK", "Abbruch")));
}

// The editor's start page (expand\scr_0b.zbf), laid out as the setup page with four of its columns,
// and its strip (scb_0b.zbf) with the chosen image at (32, 0) and the unchosen one at (80, 0).
DATAGEN_STEP("seite_editorstart") {
    const seiten_kunst::Schrift schrift = seiten_kunst::schrift_laden(out);
    const std::vector<seitenlayout::Spalte> editor = {spalten()[0], spalten()[6], spalten()[7], spalten()[8]};
    out.write("expand/scr_0b.zbf",
              gfx::encode_dib(seitenlayout::optionsseite(
                  schrift, "Landschaftseditor", "W\x1d" "hlen Sie die Bedingungen der neuen Landschaft.", editor)));
    platform::Surface leiste = seiten_kunst::optionsleiste(schrift, "OK", "Abbruch");
    seiten_kunst::optionsbild(leiste, 32, true);
    seiten_kunst::optionsbild(leiste, 80, false);
    out.write("scb_0b.zbf", gfx::encode_dib(leiste));
}
