// The pictures the data generator writes: loadable by the game's loaders, with the sizes, cells and colour
// table the drawing code relies on.
#include <gtest/gtest.h>

#include <string>

#include "gfx/bild.h"
#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"
#include "gfx/palette_entries.h"
#include "state/vorgabedaten.h"
#include "support/erzeugte_daten.h"

namespace {

// Holds the built-in width tables; they decide which font cells must carry ink.
class ErzeugteBilder : public Erzeugte_daten_test {
protected:

    // True when every pixel in rows oben up to oben + hoehe - 1, across the whole sheet width, is
    // 0. With hoehe 1 it tests a single row. The caller keeps the rows inside the surface.
    static bool zelle_leer(const platform::Surface& s, int oben, int hoehe) {
        for (int y = oben; y < oben + hoehe; ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.at(x, y) != 0) return false;
        return true;
    }
    const Vorgabedaten vorgaben;
};

TEST_F(ErzeugteBilder, FontsHaveACellForEveryCodeWithAnAdvance) {
    Grafik_flaeche schrift_1;
    schrift_1.laden("C:\\ZARNOVEK\\font_1.zbf");
    ASSERT_EQ(schrift_1.breite(), 16);
    // The negative height means rows run top down. Font 1 needs at least one 16-row cell for each
    // code 26..123, that is 98 cells or 1568 rows; more rows are allowed.
    ASSERT_GE(-schrift_1.hoehe(), 16 * (123 - 26 + 1));
    for (int code = 26; code <= 123; ++code) {
        // Code 123 must have ink whatever its width entry says, and space must have none even with
        // a width. A code's table index is code - 26, so 'A' (65) is 39.
        const bool breit = code == 123 || (code != ' ' && vorgaben.breiten_schrift_1[static_cast<size_t>(code - 26)] > 0);
        // A cell is empty exactly when no glyph is expected, so a width without ink fails and so
        // does ink without a width.
        EXPECT_EQ(zelle_leer(schrift_1.surface(), 16 * (code - 26), 16), !breit) << "code " << code;
    }
    EXPECT_EQ(schrift_1.farben(), gfx::game_palette());

    Bild schrift_2;
    schrift_2.laden("C:\\ZARNOVEK\\font_2.zbf");
    ASSERT_EQ(schrift_2.breite(), 8);
    // Exactly 70 cells of 8 rows, one per code 26..95.
    ASSERT_EQ(schrift_2.hoehe(), -8 * 70);
    for (int code = 26; code <= 95; ++code) {
        const bool breit = code != ' ' && vorgaben.breiten_schrift_2[static_cast<size_t>(code - 26)] > 0;
        EXPECT_EQ(zelle_leer(schrift_2.surface(), 8 * (code - 26), 8), !breit) << "code " << code;
    }
}

// An umlaut is its base letter, row for row and on the same line, with dots above it and nothing
// below it: in the small capitals an "Ä" that sat lower than its neighbours read as "ä".
TEST_F(ErzeugteBilder, UmlautsAreTheirBaseLetterWithDotsAbove) {
    Grafik_flaeche schrift_1;
    schrift_1.laden("C:\\ZARNOVEK\\font_1.zbf");
    Bild schrift_2;
    schrift_2.laden("C:\\ZARNOVEK\\font_2.zbf");
    struct Fall {
        const platform::Surface& blatt;
        int zelle;
        int umlaut;
        char basis;
    };
    // Font 1 holds six umlaut codes; font 2, the small capitals, holds only the three capital
    // ones.
    const Fall faelle[] = {
        {schrift_1.surface(), 16, 26, 'A'}, {schrift_1.surface(), 16, 27, 'O'}, {schrift_1.surface(), 16, 28, 'U'},
        {schrift_1.surface(), 16, 29, 'a'}, {schrift_1.surface(), 16, 30, 'o'}, {schrift_1.surface(), 16, 31, 'u'},
        {schrift_2.surface(), 8, 26, 'A'},  {schrift_2.surface(), 8, 27, 'O'},  {schrift_2.surface(), 8, 28, 'U'},
    };
    for (const Fall& f : faelle) {
        // A code's cell starts at row zelle * (code - 26). For example, 'A' in font 2 starts at
        // row 8 * 39 = 312.
        const auto zeile_leer = [&](int code, int y) { return zelle_leer(f.blatt, f.zelle * (code - 26) + y, 1); };
        // oben becomes the first inked row of the base letter and unten the last one.
        int oben = 0, unten = f.zelle - 1;
        while (oben < f.zelle && zeile_leer(f.basis, oben)) ++oben;
        while (unten > oben && zeile_leer(f.basis, unten)) --unten;
        // Needs at least two inked rows in the base letter, or the comparison below would say
        // nothing.
        ASSERT_LT(oben, unten) << "base " << f.basis;
        bool punkte = false;
        for (int y = 0; y < f.zelle; ++y) {
            // Rows above the base letter's top are where the dots go; at least one of them must
            // have ink.
            if (y < oben) punkte = punkte || !zeile_leer(f.umlaut, y);
            if (y > unten) EXPECT_TRUE(zeile_leer(f.umlaut, y)) << "code " << f.umlaut << " row " << y;
            if (y < oben || y > unten) continue;
            // Inside the base letter's rows the umlaut must match it pixel for pixel, comparing
            // ink or no ink, not colour.
            for (int x = 0; x < f.blatt.width(); ++x)
                EXPECT_EQ(f.blatt.at(x, f.zelle * (f.umlaut - 26) + y) != 0,
                          f.blatt.at(x, f.zelle * (f.basis - 26) + y) != 0)
                    << "code " << f.umlaut << " at " << x << "," << y;
        }
        EXPECT_TRUE(punkte) << "code " << f.umlaut << " has no dots";
    }
}

TEST_F(ErzeugteBilder, TileAndTerrainSheetsCarryTheGamePalette) {
    Flaeche kachel;
    kachel.laden("C:\\ZARNOVEK\\tile.zbf");
    EXPECT_EQ(kachel.breite(), 100);
    EXPECT_EQ(kachel.hoehe(), -100);
    EXPECT_EQ(kachel.surface().colours, gfx::game_palette());

    for (const char* satz : {"spring", "summer", "autumn", "south"})
        for (const char* datei : {"tilesg.zbf", "tiles.zbf"}) {
            SCOPED_TRACE(std::string(satz) + "/" + datei);
            Grafik_flaeche blatt;
            blatt.laden(std::string("C:\\ZARNOVEK\\") + satz + "\\" + datei);
            // 960 x 480 is 15 columns of 64 and 12 rows of 40 cells.
            ASSERT_EQ(blatt.breite(), 960);
            ASSERT_EQ(blatt.hoehe(), -480);
            EXPECT_EQ(blatt.palette, gfx::game_palette());
            // Every cell: transparent outside the diamond's corners, ground in its middle.
            for (int zeile = 0; zeile < 12; ++zeile)
                for (int spalte = 0; spalte < 15; ++spalte) {
                    const platform::Surface& s = blatt.surface();
                    // The top-left and bottom-right corners of each 64 x 40 cell are transparent,
                    // and (32, 16) near its middle is ground.
                    EXPECT_EQ(s.at(64 * spalte, 40 * zeile), 0);
                    EXPECT_EQ(s.at(64 * spalte + 63, 40 * zeile + 39), 0);
                    EXPECT_NE(s.at(64 * spalte + 32, 40 * zeile + 16), 0);
                }
        }
}

}  // namespace
