/*
 * Tests clipping a copy rectangle against a 640 x 480 destination and a 160 x 100 source with
 * gfx::wing_bereich, then checks that wing_kopieren, kachel_fuellen and dc_kopieren write the
 * expected pixels from testbilder::muster sources. Each expected value is worked out from how much
 * of the rectangle falls outside one of the boxes.
 */
#include "gfx/fenster_kopie.h"

#include <gtest/gtest.h>

#include "gfx/testbilder.h"

namespace {

TEST(FensterKopie, RectangleIsCutToBothBoxes) {
    struct Fall {
        const char* name;
        // x, y is the destination corner, w, h the size and sx, sy the source corner; erwartet is
        // the clipped copy.
        int x, y, w, h, sx, sy;
        gfx::Kopie erwartet;
    };
    // Destination 640 x 480, source 160 x 100.
    const Fall faelle[] = {
        {"negative x", -20, 5, 100, 50, 10, 0, {0, 5, 80, 50, 30, 0}},
        {"negative y", 0, -7, 50, 50, 0, 0, {0, 0, 50, 43, 0, 7}},
        {"beyond the source", 0, 0, 200, 200, 100, 60, {0, 0, 60, 40, 100, 60}},
        {"beyond the destination", 600, 450, 100, 100, 0, 0, {600, 450, 40, 30, 0, 0}},
        {"starting beyond the destination", 700, 0, 50, 50, 0, 0, {700, 0, 0, 50, 0, 0}},
    };
    for (const Fall& f : faelle) {
        // First case: x -20 loses 20 columns, so x becomes 0, w 80 and sx 10 + 20 = 30. The last
        // case shows that a start past the destination keeps x at 700 and leaves w 0 while h is
        // untouched.
        const gfx::Kopie k = gfx::wing_bereich(640, 480, 160, 100, f.x, f.y, f.w, f.h, f.sx, f.sy);
        EXPECT_EQ(k.x, f.erwartet.x) << f.name;
        EXPECT_EQ(k.y, f.erwartet.y) << f.name;
        EXPECT_EQ(k.w, f.erwartet.w) << f.name;
        EXPECT_EQ(k.h, f.erwartet.h) << f.name;
        EXPECT_EQ(k.sx, f.erwartet.sx) << f.name;
        EXPECT_EQ(k.sy, f.erwartet.sy) << f.name;
    }
}

TEST(FensterKopie, CopyAtNegativeXLandsAtColumnZero) {
    const platform::Surface quelle = testbilder::muster(160, 100);
    platform::Surface ziel(300, 200);
    // Cutting 20 columns at the left moves the source start to column 25, so destination column x
    // reads source column x + 25. Destination row 10 reads source row 2, so row y reads y - 8.
    // Only 80 columns remain.
    wing_kopieren(ziel, -20, 10, 100, 30, quelle, 5, 2);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool drin = x < 80 && y >= 10 && y < 40;
            ASSERT_EQ(ziel.at(x, y), drin ? quelle.at(x + 25, y - 8) : 0) << x << "," << y;
        }
}

TEST(FensterKopie, TileFillCoversTheScreenWithCutLastTiles) {
    const platform::Surface kachel = testbilder::muster(100, 100);
    platform::Surface ziel(700, 500);
    // Filling with 255 shows any write that lands outside the tiled area.
    ziel.fill(ziel.bounds(), 255);
    // The 640 x 480 screen area: 7 x 5 tiles, the last column 40 and the last row 80 wide.
    platform::Surface bildschirm(640, 480);
    // 640 = 6 x 100 + 40 and 480 = 4 x 100 + 80, so every screen pixel equals the tile at (x %
    // 100, y % 100).
    kachel_fuellen(bildschirm, 640, 480, kachel);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(bildschirm.at(x, y), kachel.at(x % 100, y % 100)) << x << "," << y;
    // Tiling a smaller area of a bigger surface cuts each copy to the tile, not to the area.
    kachel_fuellen(ziel, 150, 50, kachel);
    // The second tile starts at x 100, inside the 150-wide area, and is written up to column 199.
    // Column 200 and row 50 keep 255.
    EXPECT_EQ(ziel.at(199, 49), kachel.at(99, 49));
    EXPECT_EQ(ziel.at(200, 0), 255);
    EXPECT_EQ(ziel.at(0, 50), 255);
}

TEST(FensterKopie, DcCopyCutsOnlyAtTheDestinationAndStaysInTheSource) {
    const platform::Surface quelle = testbilder::muster(50, 50);
    platform::Surface ziel(100, 100);
    // Cutting 10 columns gives source start 40. Of the 30 destination columns left, only 10 have
    // source columns (40..49) and only 10 rows fit below row 90, so a 10 x 10 block is written.
    dc_kopieren(ziel, -10, 90, 40, 40, quelle, 30, 0);
    // Columns 0..9 from source 40..49, rows 90..99.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool drin = x < 10 && y >= 90;
            ASSERT_EQ(ziel.at(x, y), drin ? quelle.at(x + 40, y - 90) : 0) << x << "," << y;
        }
}

}  // namespace
