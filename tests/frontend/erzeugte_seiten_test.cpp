// The generated pictures of the new-game setup, the rival choice, the end pages and the high-score list:
// loadable, as large as the places and strip cells the pages take from them, in the game's colours.
#include <gtest/gtest.h>

#include <string>

#include "gfx/flaeche.h"
#include "gfx/palette_entries.h"
#include "support/erzeugte_daten.h"

namespace {

class ErzeugteSeiten : public Erzeugte_daten_test {
protected:

    static Flaeche laden(const std::string& name) {
        Flaeche f;
        f.laden("C:\\ZARNOVEK\\" + name);
        return f;
    }
};

TEST_F(ErzeugteSeiten, PagesAndStripsCoverEveryPlaceThePagesUse) {
    struct Bild {
        const char* name;
        int breite, hoehe;
    };
    // Pages 640 x 480; strips as wide as their rightmost button cell, up and down image 40 high each.
    const Bild bilder[] = {
        {"expand\\scr_0a.zbf", 640, 480}, {"scb_0a.zbf", 204 + 108, 80},
        {"scr_45.zbf", 640, 480},         {"scb_45.zbf", 108, 80},
        {"gegner.zbf", 60, 10 * 70},      {"scr_37.zbf", 640, 480},
        {"scb_37.zbf", 108, 80},          {"scr_38.zbf", 640, 480},
        {"scb_38.zbf", 108, 80},          {"scr_49.zbf", 640, 480},
        {"scb_49.zbf", 108, 80},
    };
    for (const Bild& b : bilder) {
        SCOPED_TRACE(b.name);
        const Flaeche f = laden(b.name);
        ASSERT_TRUE(f.existiert());
        EXPECT_EQ(f.breite(), b.breite);
        EXPECT_EQ(-f.hoehe(), b.hoehe);
        EXPECT_EQ(f.surface().colours, gfx::game_palette());
    }
}

TEST_F(ErzeugteSeiten, TheSetupStripHoldsTheMarkOnATransparentGround) {
    const Flaeche leiste = laden("scb_0a.zbf");
    ASSERT_TRUE(leiste.existiert());
    int gezeichnet = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 32; x < 48; ++x) gezeichnet += leiste.surface().at(x, y) != 0;
    EXPECT_GT(gezeichnet, 0);
    EXPECT_LT(gezeichnet, 16 * 16);
}

TEST_F(ErzeugteSeiten, EachRivalsChosenAndUnchosenPortraitsDiffer) {
    const Flaeche bilder = laden("gegner.zbf");
    ASSERT_TRUE(bilder.existiert());
    for (int k = 0; k < 5; ++k) {
        int verschieden = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 60; ++x)
                verschieden += bilder.surface().at(x, 140 * k + y) != bilder.surface().at(x, 140 * k + 70 + y);
        EXPECT_GT(verschieden, 60 * 70 / 2) << "portrait " << k;
    }
}

}  // namespace
