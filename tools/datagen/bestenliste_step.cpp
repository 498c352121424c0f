// The high-score page (scr_49.zbf): ten numbered rows 34 pixels apart on which the program writes the
// entries from x 440, y 74, a trophy beside them; and its strip with OK (scb_49.zbf).
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

// The first entry of the chrome ramp; the page gradient starts one step above it and the rows
// three or four steps above it.
constexpr uint8_t metall = farbe::chrome_first;
constexpr uint8_t gold = farbe::company_ramps_first + 24;  // the yellow ramp, darkest first

// Draws the trophy to the left of the rows, which begin at x 392. Later calls paint over earlier
// ones, so the highlight has to follow the cup. The plinth uses the fixed entries 132 and 137
// instead of the gold ramp.
void pokal(platform::Surface& s) {
    const platform::Point schale[] = {{90, 120}, {250, 120}, {236, 200}, {200, 236}, {140, 236}, {104, 200}};
    kunst::polygon(s, schale, gold + 5);
    const platform::Point glanz[] = {{110, 128}, {134, 128}, {130, 196}, {118, 200}};
    kunst::polygon(s, glanz, gold + 7);
    kunst::relief(s, {70, 136, 92, 190}, gold + 6, gold + 3, 5, false);
    kunst::relief(s, {248, 136, 270, 190}, gold + 6, gold + 3, 5, false);
    kunst::fuellen(s, {158, 236, 182, 296}, gold + 4);
    kunst::fuellen(s, {120, 296, 220, 312}, gold + 5);
    kunst::fuellen(s, {100, 312, 240, 340}, 132);
    kunst::relief(s, {100, 312, 240, 340}, 137, 132, 2, false);
}

platform::Surface seite_zeichnen(const kunst::Schrift& schrift) {
    platform::Surface s(640, 480);
    s.colours = gfx::game_palette();
    kunst::verlauf(s, {0, 0, 640, 480}, metall + 1, 6);
    kunst::text_gross(s, schrift, "Bestenliste", 16, 10, 2, 255);
    pokal(s);
    // The first row's text sits at y 74, and the tenth at 74 + 34 * 9 = 380. Each box reaches 8
    // pixels above that and 24 below. Neighbouring rows alternate between metall + 4 and metall +
    // 3.
    for (int i = 0; i < 10; ++i) {
        const int y = 74 + 34 * i;
        const platform::Rect zeile{392, y - 8, 636, y + 24};
        kunst::verlauf(s, zeile, static_cast<uint8_t>(metall + (i % 2 ? 3 : 4)), 3);
        kunst::relief(s, zeile, metall + 10, metall, 1, true);
        const std::string platz = std::to_string(i + 1) + ".";
        // The number's width is subtracted so that every rank ends at x 432: "10." and "1." line
        // up on the right.
        kunst::text(s, schrift, platz, 432 - kunst::textbreite(schrift, platz), y, 255);
    }
    return s;
}

}  // namespace

// The strip is the shared ok_leiste, so this page's OK strip matches the other pages that use it.
DATAGEN_STEP("seite_bestenliste") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    out.write("scr_49.zbf", gfx::encode_dib(seite_zeichnen(schrift)));
    out.write("scb_49.zbf", gfx::encode_dib(kunst::ok_leiste(schrift)));
}
