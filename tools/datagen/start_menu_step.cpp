// The start menu: its page (expand/scr_0.zbf, the expansion folder) and its strip of ten 160 x 32
// buttons (scb_0.zbf), up images in the top row and pressed images 32 rows below. The program places
// the buttons at page x 480, y 23 + 45 k, and writes its version at (8, 462) in colour 10.
#include <string_view>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"

namespace {

namespace farbe = gfx::palette_index;

constexpr int knopf_breite = 160;
constexpr int knopf_hoehe = 32;

struct Beschriftung {
    int u;  // strip x
    std::string_view text;
};
constexpr Beschriftung knoepfe[] = {
    {0, "Neues Szenario"}, {160, "Neue Mission"}, {320, "Neue Karriere"}, {480, "Neues Spiel"},
    {640, "Weiterspielen"}, {800, "Spiel laden"}, {960, "Editor"},       {1120, "Bestenliste"},
    {1280, "Beenden"},      {1440, "Tutorial"},
};

constexpr uint8_t metall = farbe::chrome_first;  // 16 shades, dark to light

void knopf(platform::Surface& leiste, const seiten_kunst::Schrift& schrift, int u, int v, std::string_view text,
           bool gedrueckt) {
    const platform::Rect r = platform::Rect::from_size(u, v, knopf_breite, knopf_hoehe);
    seiten_kunst::verlauf(leiste, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2},
                          static_cast<uint8_t>(metall + (gedrueckt ? 3 : 6)), 4);
    seiten_kunst::relief(leiste, r, metall + 14, metall + 1, 2, gedrueckt);
    const int versatz = gedrueckt ? 1 : 0;
    const int x = u + (knopf_breite - seiten_kunst::textbreite(schrift, text)) / 2 + versatz;
    const int y = v + (knopf_hoehe - 16) / 2 + 2 + versatz;
    seiten_kunst::text(leiste, schrift, text, x + 1, y + 1, farbe::opaque_black);
    seiten_kunst::text(leiste, schrift, text, x, y, gedrueckt ? farbe::yellow : farbe::text);
}

}  // namespace

DATAGEN_STEP("start_menu") {
    const seiten_kunst::Schrift schrift = seiten_kunst::schrift_laden(out);

    platform::Surface seite(640, 480);
    seite.colours = gfx::game_palette();
    seiten_kunst::landschaft(seite, {0, 0, 472, 480}, farbe::ground_first, 0);
    // The column the buttons stand in.
    seiten_kunst::verlauf(seite, {472, 0, 640, 480}, metall + 2, 6);
    seiten_kunst::relief(seite, {472, 0, 640, 480}, metall + 12, metall, 2, false);
    for (int k = 0; k < 10; ++k)
        seiten_kunst::relief(seite, platform::Rect::from_size(478, 21 + 45 * k, 164, 36), metall + 12, metall, 1, true);
    // Title and a dark foot for the version line.
    seiten_kunst::text_gross(seite, schrift, "Der Zarnovek", 19, 23, 3, farbe::opaque_black);
    seiten_kunst::text_gross(seite, schrift, "Der Zarnovek", 16, 20, 3, farbe::yellow);
    seiten_kunst::text(seite, schrift, "Transport und Industrie", 25, 77, farbe::opaque_black);
    seiten_kunst::text(seite, schrift, "Transport und Industrie", 24, 76, farbe::text);
    seiten_kunst::verlauf(seite, {0, 454, 472, 480}, metall, 3);
    out.write("expand/scr_0.zbf", gfx::encode_dib(seite));

    platform::Surface leiste(1600, 64);
    leiste.colours = gfx::game_palette();
    for (const Beschriftung& b : knoepfe) {
        knopf(leiste, schrift, b.u, 0, b.text, false);
        knopf(leiste, schrift, b.u, knopf_hoehe, b.text, true);
    }
    out.write("scb_0.zbf", gfx::encode_dib(leiste));
}
