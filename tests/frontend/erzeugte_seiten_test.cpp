// The generated pictures of the new-game setup, the rival choice, the end pages, the high-score list and
// the company pop-ups:
// loadable, as large as the places and strip cells the pages take from them, in the game's colours.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/popup_neues_fahrzeug.h"
#include "frontend/popup_neues_gebaeude.h"
#include "frontend/popup_neues_produkt.h"
#include "gfx/flaeche.h"
#include "gfx/palette_entries.h"
#include "screens/fs_gebaeude_kauf.h"
#include "state/fahrzeug_typ.h"
#include "state/gebaeude_typ.h"
#include "state/produkt.h"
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
        // Management pages: the strips' list bar at y 80..96 under the cells.
        {"scr_gebk.zbf", 640, 480},       {"scb_gebk.zbf", 216, 97},
        {"scr_stat.zbf", 640, 480},       {"scb_stat.zbf", 196, 97},
        {"expand\\scr_0b.zbf", 640, 480}, {"scb_0b.zbf", 312, 80},
        // Company pop-ups: the pictures' sizes are ours, the strips' cells as the pop-ups place them.
        {"jahr.zbf", 364, 320},           {"scb_jahr.zbf", 300, 80},
        {"scr_24.zbf", 364, 360},         {"scb_24.zbf", 108, 80},
        {"wisz_0.zbf", 364, 320},         {"scb_wisz.zbf", 108, 80},
        {"scr_46.zbf", 380, 270},         {"scb_46.zbf", 216, 80},
        {"scr_47.zbf", 360, 320},         {"scb_47.zbf", 216, 80},
        {"expand\\scr_uefz.zbf", 640, 480}, {"expand\\scb_uefz.zbf", 308, 91},
        {"scb_newp.zbf", 108, 80},        {"scb_newf.zbf", 108, 80},
        {"scb_newg.zbf", 108, 80},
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

TEST_F(ErzeugteSeiten, EveryShopTypeHasItsPictureInItsFolder) {
    for (int code = 0; code < gebaude_typ_anzahl; ++code) {
        const int n = FS_GEBAUDE_KAUF::bildnummer(code);
        if (n < 0) continue;
        const Flaeche f = laden((n < 34 ? "" : "expand\\") + ("gks_" + std::to_string(n) + ".zbf"));
        ASSERT_TRUE(f.existiert()) << n;
        EXPECT_EQ(f.breite(), 320);
        EXPECT_EQ(-f.hoehe(), 240);
        // The building stands out from the sky and meadow: many colours.
        std::set<uint8_t> farben;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) farben.insert(f.surface().at(x, y));
        EXPECT_GT(farben.size(), 12u) << n;
    }
}

TEST_F(ErzeugteSeiten, EveryNewsPictureThePopupsReadIsInItsFolderAndHoldsTheOkButton) {
    struct Art {
        Neuheit_popup::Bild (*bild)(int32_t);
        int von, bis;
        const Neuheit& art;
    };
    // The products and models of the catalogues; the factories the main loop announces.
    const Art arten[] = {{POPUP_NEUES_PRODUKT::bild, 0, produkt_anzahl - 1, POPUP_NEUES_PRODUKT::art},
                         {POPUP_NEUES_FAHRZEUG::bild, 0, fahrzeug_typ_anzahl - 1, POPUP_NEUES_FAHRZEUG::art},
                         {POPUP_NEUES_GEBAUDE::bild, 9, 9, POPUP_NEUES_GEBAUDE::art},
                         {POPUP_NEUES_GEBAUDE::bild, 11, 11, POPUP_NEUES_GEBAUDE::art}};
    for (const Art& a : arten)
        for (int n = a.von; n <= a.bis; ++n) {
            const Neuheit_popup::Bild b = a.bild(n);
            const Flaeche f = laden((b.ordner == Neuheit_popup::ordner_erweiterung ? "expand\\" : "") + b.datei);
            ASSERT_TRUE(f.existiert()) << b.datei;
            EXPECT_GE(f.breite(), 128 + 108) << b.datei;
            EXPECT_GE(-f.hoehe(), a.art.ok_y + 40) << b.datei;
        }
}

TEST_F(ErzeugteSeiten, TheEditorStripsOptionImagesAreOpaqueAndDiffer) {
    const Flaeche leiste = laden("scb_0b.zbf");
    ASSERT_TRUE(leiste.existiert());
    int verschieden = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_NE(leiste.surface().at(32 + x, y), 0);
            EXPECT_NE(leiste.surface().at(80 + x, y), 0);
            verschieden += leiste.surface().at(32 + x, y) != leiste.surface().at(80 + x, y);
        }
    EXPECT_GT(verschieden, 16);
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
