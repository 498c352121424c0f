// The factory pages: per factory type its production page (scr_7..12, expand/scr_67..69) with the
// strip, the 200 x 200 product pictures (fps_1..44, expand/fps_45..58), the factory overview
// (expand/scr_uefa, scb_uefa), the warehouse page (scr_13, scb_13) and the raw-material windows (scr_1..6,
// scb_1..6).
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "kaufbilder.h"
#include "panel_symbole.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

// Pairs the title drawn on a production page with that page's path; leistenname derives the
// strip's file from the same path.
struct Fabrik {
    const char* name;
    const char* datei;  // page file without ".zbf"
};
// Six pages lie in the main folder and three in expand/, whose numbers (68, 67, 69) do not follow
// the list order. Every page gets its own copy of one shared strip.
const Fabrik fabriken[] = {
    {"Autoindustrie", "scr_7"},           {"Holzindustrie", "scr_8"},   {"Elektronikindustrie", "scr_9"},
    {"Sportindustrie", "scr_10"},         {"Spielwarenfabrik", "scr_11"}, {"Schmuckindustrie", "scr_12"},
    {"Baubedarfsindustrie", "expand/scr_68"}, {"Papierfabrik", "expand/scr_67"}, {"Druckerei", "expand/scr_69"},
};

// There are 58 product pictures, fps_1 to fps_58; indices from 44 upward (fps_45..58) are written
// to expand/.
constexpr int produkte = 58;
constexpr int erstes_erweitertes = 44;

// Replaces the first "scr_" with "scb_" and adds the extension, so "expand/scr_68" becomes
// "expand/scb_68.zbf". The path must contain "scr_": with npos as the position,
// std::string::replace throws.
std::string leistenname(std::string seite) {
    seite.replace(seite.find("scr_"), 4, "scb_");
    return seite + ".zbf";
}

platform::Surface produktionsseite(const kunst::Schrift& schrift, const char* name) {
    seitenlayout::Seite s;
    s.titel = name;
    s.rahmen = {{4, 70, 264, 290}, {268, 70, 488, 296}, {4, 306, 404, 470}};
    s.felder = {{8, 162, 256, 281}, {272, 80, 480, 288}, {8, 332, 344, 434}};
    s.texte = {{"Produkt", 16, 76}, {"Kosten", 16, 142}, {"Lager", 16, 312}};
    platform::Surface b = seitenlayout::seite(schrift, s);
    // The light field on which the program writes the product's name in black.
    kunst::fuellen(b, {16, 95, 260, 112}, farbe::text);
    // The frame lies 2 pixels outside the light field on every side, from 14..262 around 16..260.
    kunst::relief(b, {14, 93, 262, 114}, farbe::chrome_first + 12, farbe::chrome_first, 2, true);
    return b;
}

platform::Surface uebersichtsseite(const kunst::Schrift& schrift) {
    seitenlayout::Seite s;
    // There are three block fields 116 pixels apart, at y 48, 164 and 280, each 114 high.
    for (int k = 0; k < 3; ++k) s.felder.push_back({18, 48 + 116 * k, 570, 162 + 116 * k});
    s.felder.push_back({20, 30, 220, 47});
    s.felder.push_back({160, 421, 288, 455});
    s.texte = {{"Sortierung", 160, 403}};
    platform::Surface b = seitenlayout::seite(schrift, s);
    kunst::text_gross(b, schrift, "Fabriken", 300, 8, 2, farbe::white);
    // Captions beside the values the program writes: cost at x 248, margin at x 284, stocks from x 96.
    for (int k = 0; k < 3; ++k) {
        const int y = 48 + 116 * k;
        // The captions are right-aligned to end 4 pixels before the values the program writes: 244
        // before x 248, and 280 before x 284.
        kunst::text(b, schrift, "Herstellkosten", 244 - kunst::textbreite(schrift, "Herstellkosten"), y + 21, farbe::text);
        kunst::text(b, schrift, "Gewinnspanne", 280 - kunst::textbreite(schrift, "Gewinnspanne"), y + 37, farbe::text);
        kunst::text(b, schrift, "Lager", 26, y + 72, farbe::text);
    }
    return b;
}

platform::Surface lagerseite(const kunst::Schrift& schrift) {
    seitenlayout::Seite s;
    s.titel = "Lagerhalle";
    s.felder = {{16, 57, 624, 381}};
    return seitenlayout::seite(schrift, s);
}

// One value row of a raw-material window: its caption right-aligned before the field the program
// writes into, and the unit after it where the OK button leaves room.
void wertzeile(platform::Surface& b, const kunst::Schrift& schrift, std::string_view text, int x, int y, int breite,
               bool einheit) {
    // The caption ends 8 pixels before the field; each field is 16 high.
    kunst::text(b, schrift, text, x - 8 - kunst::textbreite(schrift, text), y, farbe::text);
    seitenlayout::feld(b, platform::Rect::from_size(x, y, breite, 16), farbe::grey_first + 2);
    if (einheit) kunst::text(b, schrift, "Einheiten", x + breite + 6, y, farbe::text);
}

struct Rohstoffwerk {
    const char* name;
    int produkt;
    bool holz;  // the sawmill's wood in its area
};
// The order sets the window files, scr_1 to scr_5. Each split literal ends the hex escape so that
// the letters after it cannot be read as part of it. The produkt values are the product numbers
// used by panel_symbole::produkt_zeichnen.
const Rohstoffwerk werke[] = {{"Goldmine", 5, false},      {"Silbermine", 6, false}, {"Diamantenmine", 7, false},
                              {"S\x1d" "gewerk", 0, true},   {"Chemiewerk", 1, false}};

// The product's drawing at `massstab` x on the window, with its rim.
void produktbild_klein(platform::Surface& b, int produkt, int x, int y, int massstab) {
    panel_symbole::Stift stift(b, x, y, massstab);
    panel_symbole::produkt_zeichnen(stift, produkt);
    stift.umranden();
}

platform::Surface rohstoffseite(const kunst::Schrift& schrift, const Rohstoffwerk& w) {
    platform::Surface b = seitenlayout::popup_seite(432, 160, w.name, schrift);
    produktbild_klein(b, w.produkt, 12, 52, 2);
    // The rows are 17 pixels apart. The first two fields both end at x 256 (224 + 32, 232 + 24),
    // and the wood field ends at 258 (212 + 46).
    wertzeile(b, schrift, "F\x1e" "rderung / Monat", 224, 97, 32, true);
    wertzeile(b, schrift, "Lager", 232, 114, 24, false);
    if (w.holz) wertzeile(b, schrift, "Holzvorrat", 212, 131, 46, false);
    return b;
}

// There are three sheet blocks 104 pixels apart, for products 2 to 4. Each has a heading, a
// 1-pixel rule and two value rows. Only the last block's stock row has no unit, and that row is
// where the OK button leaves room.
platform::Surface stahlseite(const kunst::Schrift& schrift) {
    platform::Surface b = seitenlayout::popup_seite(432, 365, "Stahlwerk", schrift);
    const char* bleche[] = {"Aluminium", "Kupferblech", "Stahlblech"};
    for (int i = 0; i < 3; ++i) {
        const int y = 104 * i;
        produktbild_klein(b, 2 + i, 24, 96 + y, 1);
        kunst::text(b, schrift, bleche[i], 24, 72 + y, farbe::white);
        kunst::fuellen(b, {24, 89 + y, 408, 90 + y}, farbe::chrome_first + 12);
        wertzeile(b, schrift, "F\x1e" "rderung / Monat", 224, 97 + y, 32, true);
        wertzeile(b, schrift, "Lager", 232, 114 + y, 24, i < 2);
    }
    return b;
}

}  // namespace

DATAGEN_STEP("seiten_fabriken") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    platform::Surface leiste =
        seitenlayout::leiste(schrift, 288, std::vector<seitenlayout::Zelle>{{72, "OK"}, {180, "Abbruch"}});
    // Two 36 x 24 picture buttons, 0 and 1, sit at the left of each strip, ahead of the text
    // cells.
    kunst::knopf(leiste, schrift, 0, 36, 24, "", 0);
    kunst::knopf(leiste, schrift, 36, 36, 24, "", 1);
    for (const Fabrik& f : fabriken) {
        out.write(std::string(f.datei) + ".zbf", gfx::encode_dib(produktionsseite(schrift, f.name)));
        out.write(leistenname(f.datei), gfx::encode_dib(leiste));
    }
    platform::Surface uebersicht = seitenlayout::leiste(schrift, 316, std::vector<seitenlayout::Zelle>{{72, "OK"}});
    kunst::knopf(uebersicht, schrift, 0, 36, 24, "", 0);
    kunst::knopf(uebersicht, schrift, 36, 36, 24, "", 1);
    kunst::knopf(uebersicht, schrift, 180, 68, 20, "Details");
    kunst::knopf(uebersicht, schrift, 248, 68, 20, "Karte");
    out.write("expand/scr_uefa.zbf", gfx::encode_dib(uebersichtsseite(schrift)));
    out.write("expand/scb_uefa.zbf", gfx::encode_dib(uebersicht));
    // A single OK strip serves the warehouse, the five raw-material windows and the steelworks.
    const platform::Surface ok = kunst::ok_leiste(schrift);
    out.write("scr_13.zbf", gfx::encode_dib(lagerseite(schrift)));
    out.write("scb_13.zbf", gfx::encode_dib(ok));
    // i + 1 gives scr_1 to scr_5; the steelworks then takes scr_6.
    for (size_t i = 0; i < std::size(werke); ++i) {
        out.write("scr_" + std::to_string(i + 1) + ".zbf", gfx::encode_dib(rohstoffseite(schrift, werke[i])));
        out.write("scb_" + std::to_string(i + 1) + ".zbf", gfx::encode_dib(ok));
    }
    out.write("scr_6.zbf", gfx::encode_dib(stahlseite(schrift)));
    out.write("scb_6.zbf", gfx::encode_dib(ok));
    // Picture p is written as fps_<p + 1>: index 43 is the last one in the main folder, and index
    // 44 (fps_45) is the first in expand/.
    for (int p = 0; p < produkte; ++p) {
        const std::string datei = "fps_" + std::to_string(p + 1) + ".zbf";
        out.write(p < erstes_erweitertes ? datei : "expand/" + datei, gfx::encode_dib(kaufbilder::produkt(p)));
    }
}
