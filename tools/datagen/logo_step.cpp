// The ten title pictures logo10.zbf .. logo19.zbf (640 x 480, the start-up shows one at random): the
// title landscape in the four seasons' ground colours, by day and at dusk, with the game's name.
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"

namespace farbe = gfx::palette_index;

DATAGEN_STEP("logo") {
    const seiten_kunst::Schrift schrift = seiten_kunst::schrift_laden(out);
    for (int n = 10; n <= 19; ++n) {
        const int variante = n - 10;
        platform::Surface logo(640, 480);
        logo.colours = gfx::game_palette();
        const auto boden = static_cast<uint8_t>(farbe::ground_first + farbe::ground_ramp_length * (variante % 4));
        seiten_kunst::landschaft(logo, {0, 0, 640, 480}, boden, variante);
        const int breite = 4 * seiten_kunst::textbreite(schrift, "Der Zarnovek");
        const int x = (640 - breite) / 2;
        seiten_kunst::text_gross(logo, schrift, "Der Zarnovek", x + 4, 44, 4, farbe::opaque_black);
        seiten_kunst::text_gross(logo, schrift, "Der Zarnovek", x, 40, 4, farbe::yellow);
        const std::string_view zeile = "Transport und Industrie";
        const int zx = (640 - 2 * seiten_kunst::textbreite(schrift, zeile)) / 2;
        seiten_kunst::text_gross(logo, schrift, zeile, zx + 2, 114, 2, farbe::opaque_black);
        seiten_kunst::text_gross(logo, schrift, zeile, zx, 112, 2, farbe::text);
        out.write("logo" + std::to_string(n) + ".zbf", gfx::encode_dib(logo));
    }
}
