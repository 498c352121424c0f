/*
 * Tests the panel's date and money lines, first as text and then as pixels. The text functions
 * group digits in threes with dots: money ends in ",-", fares in ".-", and zwei_gruppen_text puts
 * only one dot, before the last three digits. The drawing tests call the date line and then the
 * money line on one buffer. They check which pixels each call inks and which it restores from the
 * background, and that the second call leaves the first line in place. The last test repeats this
 * with the generated font and background tile, and writes the result as a PNG.
 */
#include "app/datum_geld_anzeige.h"
#include "app/panelflaechen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "gfx/fenster_kopie.h"
#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"
#include "gfx/schrift.h"
#include "platform/core/game_files.h"
#include "platform/headless/png_writer.h"
#include "state/vorgabedaten.h"

namespace {

// The cases cover the sign, every group boundary and both int64 extremes; the minimum has no
// positive counterpart in int64, so it is the hardest case for the sign handling.
TEST(DatumGeld, MoneyGroupsOfThree) {
    const std::pair<int64_t, const char*> faelle[] = {
        {0, "0,-"},
        {999, "999,-"},
        {1000, "1.000,-"},
        {300000, "300.000,-"},
        {1000000, "1.000.000,-"},
        {-5, "-5,-"},
        {-1000, "-1.000,-"},
        {-1234567, "-1.234.567,-"},
        {1000000000000000000, "1.000.000.000.000.000.000,-"},
        {1000000000005, "1.000.000.000.005,-"},
        {std::numeric_limits<int64_t>::max(), "9.223.372.036.854.775.807,-"},
        {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808,-"},
    };
    for (const auto& [betrag, text] : faelle) EXPECT_EQ(geld_text(betrag), text) << betrag;
}

// With one dot only, 1234567 comes out as "1234.567". The 32-bit minimum is covered for money as
// well as the 64-bit one.
TEST(DatumGeld, ThirtyTwoBitFamilies) {
    EXPECT_EQ(zahl_text(0), "0");
    EXPECT_EQ(zahl_text(1005), "1.005");
    EXPECT_EQ(zahl_text(2147483647), "2.147.483.647");
    EXPECT_EQ(geld_text_32(-2000000), "-2.000.000,-");
    EXPECT_EQ(geld_text_32(std::numeric_limits<int32_t>::min()), "-2.147.483.648,-");
    EXPECT_EQ(zwei_gruppen_text(999), "999");
    EXPECT_EQ(zwei_gruppen_text(1000), "1.000");
    EXPECT_EQ(zwei_gruppen_text(1234567), "1234.567");
    EXPECT_EQ(fahrtkosten_text(999), "999.-");
    EXPECT_EQ(fahrtkosten_text(1000), "1.000.-");
    EXPECT_EQ(fahrtkosten_text(12345), "12.345.-");
}

TEST(DatumGeld, DateLine) {
    EXPECT_EQ(datum_text(monatsnamen_vorgabe[0], 1960), "Januar 1960");
    EXPECT_EQ(datum_text(monatsnamen_vorgabe[2], 1961), "M\x1drz 1961");
    EXPECT_EQ(datum_text(monatsnamen_vorgabe[11], 2060), "Dezember 2060");
}

// The asserts assume that the buffer starts at 99 everywhere and that background row y holds 50 +
// y. Each pixel then shows whether it was left alone, restored or inked.
TEST(DatumGeld, LinesEraseTheirStripAndDrawInColour10) {
    Panelflaechen p(60);
    geld_zeile_zeichnen(p.flaechen(), 300000);
    const int breite = textbreite("300.000,-", p.vorgaben.breiten_schrift_1);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x) {
            const uint8_t v = p.puffer.surface().at(x, y);
            // The money line's strip is rows 19 to 34, sixteen rows, which is the band the tile
            // test scans for each line.
            if (y < 19 || y >= 35) {
                ASSERT_EQ(v, 99) << x << "," << y;  // outside the strip nothing changes
            } else if (v != 10) {
                ASSERT_EQ(v, 50 + y) << x << "," << y;  // background restored
            } else {
                // Ink must fall inside the text box: from x 8 across the measured text width, and
                // from 3 to 12 rows below the strip's top.
                ASSERT_GE(x, 8);
                ASSERT_LT(x, 8 + breite);
                ASSERT_GE(y, 19 + 3);
                ASSERT_LT(y, 19 + 13);
            }
        }
    // The first glyph's bar sits at the text origin.
    EXPECT_EQ(p.puffer.surface().at(8, 22), 10);
    EXPECT_EQ(p.puffer.surface().at(8 + 8, 22), 10);

    datum_zeile_zeichnen(p.flaechen(), monatsnamen_vorgabe[2], 1960);
    // Row 2 lies in the date strip, so drawing the date restored it to the background value 50 +
    // 2.
    EXPECT_EQ(p.puffer.surface().at(0, 2), 52);
    EXPECT_EQ(p.puffer.surface().at(8, 5), 10);
    EXPECT_EQ(p.puffer.surface().at(8 + 12, 5), 10);  // the accented a follows the 12-pixel M
    EXPECT_EQ(p.puffer.surface().at(8, 22), 10);      // the money line stays
}

}  // namespace

namespace {

// The lines as the panel shows them: the generated font over the generated background tile.
TEST(DatumGeld, LinesInTheGameFontOverTheBackgroundTile) {
    // Sets the data directory as the file root before the loads below, which name their files by
    // game path.
    platform::install_game_files(
        std::make_unique<platform::GameFiles>(platform::FileRoots{ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR, std::nullopt}));
    Grafik_flaeche schrift;
    schrift.laden("C:\\ZARNOVEK\\font_1.zbf");
    Flaeche kachel;
    kachel.laden("C:\\ZARNOVEK\\tile.zbf");
    ASSERT_TRUE(schrift.existiert());
    ASSERT_TRUE(kachel.existiert());

    Flaeche hintergrund, puffer;
    ASSERT_TRUE(hintergrund.erzeugen(schrift, 160, 40));
    ASSERT_TRUE(puffer.erzeugen(schrift, 160, 40));
    // Buffer and background start as the same tile, so any pixel not in the text colour must equal
    // the tile at x mod 100, y mod 100.
    kachel_fuellen(hintergrund.surface(), 160, 40, kachel.surface());
    kachel_fuellen(puffer.surface(), 160, 40, kachel.surface());
    const Vorgabedaten vorgaben;
    const Anzeige_flaechen f{puffer, hintergrund, schrift, vorgaben.breiten_schrift_1};
    datum_zeile_zeichnen(f, monatsnamen_vorgabe[2], 1960);
    geld_zeile_zeichnen(f, 1234567);

    struct Zeile {
        int oben;
        std::string text;
    };
    // The date line's strip starts at row 2 and the money line's at row 19, as in the test above.
    for (const Zeile& z : {Zeile{2, "M\x1drz 1960"}, Zeile{19, "1.234.567,-"}}) {
        const int breite = textbreite(z.text, vorgaben.breiten_schrift_1);
        int text_pixel = 0;
        for (int y = z.oben; y < z.oben + 16; ++y)
            for (int x = 0; x < 160; ++x) {
                const uint8_t v = puffer.surface().at(x, y);
                if (v == zeilen_farbe) {
                    ++text_pixel;
                    EXPECT_TRUE(x >= 8 && x < 8 + breite) << z.text << " at " << x << "," << y;
                } else {
                    EXPECT_EQ(v, kachel.surface().at(x % 100, y % 100)) << x << "," << y;
                }
            }
        // Bold glyphs of 9 rows ink well over a fifth of the text's box.
        EXPECT_GT(text_pixel, breite * 9 / 5) << z.text;
    }
    // The tile never uses the text colour, so the lines stay readable.
    for (int i = 0; i < 100 * 100; ++i) ASSERT_NE(kachel.pixel()[i], zeilen_farbe);

    // Kept in the build's test output for a look: the lines on a 640 x 480 screen of tiles.
    platform::Surface bildschirm(640, 480);
    kachel_fuellen(bildschirm, 640, 480, kachel.surface());
    // Places the 160 x 40 buffer at 240, 220 on the tiled screen.
    wing_kopieren(bildschirm, 240, 220, 160, 40, puffer.surface(), 0, 0);
    std::filesystem::create_directories(ZARNOVEK_TEST_OUT);
    EXPECT_TRUE(platform::write_png(std::filesystem::path(ZARNOVEK_TEST_OUT) / "datum_geld_zeilen.png", bildschirm,
                                    schrift.palette));
}

}  // namespace
