// The editor's new-world page (scr_23.zbf) with its strip (scb_23.zbf), and the generation progress page
// (scr_42.zbf) with its two marks (scb_42.zbf).
//
// scr_23: five slanted ladders of five 96 x 16 steps and the panel of four toggles, each step and toggle
// with an empty box at its left end on which the program draws its mark, captions to the right.
// scr_42: 320 x 200, the stage text goes to (56, 52), the bar to (52, 77) 200 x 17, the marks to
// (44, 111), (44, 135), (164, 111), (164, 135), captioned land, cities, forest and industries.
#include <string_view>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "screens/fs_neue_welt.h"
#include "seiten_kunst.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;
constexpr uint8_t papier = 218;
constexpr uint8_t ueberschrift = farbe::white;

// Captions of the ladders from step 0 down, and of the toggles (cities, industries, forest, everything).
struct Leiter {
    std::string_view titel;
    std::string_view stufen[FS_NEUE_WELT::stufen];
};
constexpr Leiter leitern[FS_NEUE_WELT::zeilen] = {
    {"Berge", {"sehr wenig", "wenig", "mittel", "viel", "sehr viel"}},
    {"Bergh\x1ehe", {"sehr hoch", "hoch", "mittel", "niedrig", "flach"}},
    {"Wald", {"keiner", "wenig", "mittel", "viel", "sehr viel"}},
    {"Industrie", {"weit", "eher weit", "mittel", "eher nah", "nah"}},
    {"St\x1d" "dte", {"sehr wenig", "wenig", "mittel", "viel", "sehr viel"}},
};
constexpr std::string_view schalter_texte[FS_NEUE_WELT::schalter] = {"St\x1d" "dte", "Industrie", "Wald", "Alles"};

void feld(platform::Surface& s, const kunst::Schrift& schrift, platform::Rect r, std::string_view text) {
    kunst::optionsfeld(s, schrift, r.left, r.top, text);
}

// The panel behind a ladder, as wide as its lowest step reaches.
void panel(platform::Surface& s, const kunst::Schrift& schrift, int links, int oben, std::string_view titel) {
    kunst::gruppenkasten(s, {links - 8, oben - 30, links + 128, oben + 114});
    kunst::text(s, schrift, titel, links, oben - 24, ueberschrift);
}

platform::Surface welt_seite(const kunst::Schrift& schrift) {
    platform::Surface s(640, 480);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, 640, 480}, metall + 1, 6);
    kunst::text_gross(s, schrift, "Neue Welt", 16, 8, 2, ueberschrift);
    for (int r = 0; r < FS_NEUE_WELT::zeilen; ++r) {
        const platform::Rect unterste = FS_NEUE_WELT::stufe(r, FS_NEUE_WELT::stufen - 1);
        panel(s, schrift, unterste.left, FS_NEUE_WELT::stufe(r, 0).top, leitern[r].titel);
        for (int k = 0; k < FS_NEUE_WELT::stufen; ++k) feld(s, schrift, FS_NEUE_WELT::stufe(r, k), leitern[r].stufen[k]);
    }
    const platform::Rect erster = FS_NEUE_WELT::schalter_feld(0);
    panel(s, schrift, erster.left, FS_NEUE_WELT::schalter_feld(FS_NEUE_WELT::alles).top, "Neu erzeugen");
    for (int k = 0; k < FS_NEUE_WELT::schalter; ++k) feld(s, schrift, FS_NEUE_WELT::schalter_feld(k), schalter_texte[k]);
    kunst::text(s, schrift, "Stellen Sie die neue Welt ein; OK erzeugt sie.", 16, 394, farbe::text);
    return s;
}

platform::Surface fortschritt_seite(const kunst::Schrift& schrift) {
    platform::Surface s(320, 200);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, 320, 200}, metall + 4, 6);
    kunst::relief(s, {0, 0, 320, 200}, metall + 14, metall, 3, false);
    kunst::text(s, schrift, "Die Welt entsteht", 56, 16, ueberschrift);
    // The trough of the stage text and of the bar.
    kunst::fuellen(s, {50, 48, 272, 70}, metall + 2);
    kunst::relief(s, {48, 46, 274, 72}, metall + 12, metall, 2, true);
    kunst::fuellen(s, {52, 77, 252, 94}, metall);
    kunst::relief(s, {50, 75, 254, 96}, metall + 12, metall, 2, true);
    const struct {
        int x, y;
        std::string_view text;
    } marken[] = {{44, 111, "Land"}, {44, 135, "St\x1d" "dte"}, {164, 111, "Wald"}, {164, 135, "Industrie"}};
    for (const auto& m : marken) kunst::text(s, schrift, m.text, m.x + 22, m.y, farbe::text);
    return s;
}

platform::Surface fortschritt_leiste() {
    platform::Surface s(32, 16);
    s.colours = gfx::game_palette();
    // Done: a green tick; not yet: an empty sunken box.
    kunst::haken(s, 0, 0, farbe::green);
    kunst::fuellen(s, {19, 3, 29, 13}, papier + 6);
    kunst::relief(s, {18, 2, 30, 14}, papier + 7, metall + 2, 1, true);
    return s;
}

}  // namespace

DATAGEN_STEP("seite_neue_welt") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    out.write("scr_23.zbf", gfx::encode_dib(welt_seite(schrift)));
    out.write("scb_23.zbf", gfx::encode_dib(kunst::optionsleiste(schrift, "Abbruch", "OK")));
    out.write("scr_42.zbf", gfx::encode_dib(fortschritt_seite(schrift)));
    out.write("scb_42.zbf", gfx::encode_dib(fortschritt_leiste()));
}
