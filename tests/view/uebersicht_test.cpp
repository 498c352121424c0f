// The overview by the legend switches, the display switches with their reloads, the screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/hauptdialog.h"
#include "gfx/dib_datei.h"
#include "platform/core/game_files.h"
#include "state/spielstand_slots.h"
#include "support/testordner.h"
#include "view/objekt_umgebung.h"

namespace {

using objekt_test::kopie;
using objekt_test::Umgebung;
using objekt_test::unterschiede;

// The overview's 4 x 2 pixels of a field: the first pixel of its symbol.
uint8_t symbol(Umgebung& u, int x, int y) {
    // The view's geometry is copied and set to zoom 16, so the sweep places the field as the
    // overview does without touching the view itself.
    Sicht_geometrie g = u.sicht();
    g.zoom = 16;
    const Feldpunkt p = Felddurchlauf(g, u.d().drehung, u.d().bildschirm_breite).pixel(u.d().felder, x, y);
    // The field's own pixel lies one right and one down from the sweep's corner, read from the
    // back buffer the overview is drawn into.
    return u.puffer(SPIEL_FELD::puffer_hinten).row(p.py + 1)[p.px + 1];
}

// What the symbol sheet holds at a cell (its pixel where the overview samples the symbol's first pixel).
uint8_t zelle(Umgebung& u, int sx, int sy) { return u.d().ueber.surface().row(sy + 16)[sx + 16]; }

TEST(Uebersicht, TheLegendShowsCompaniesAndKindsWhileCitiesAndAmenitiesAlwaysShow) {
    Umgebung u;
    // The legend switches are read through the global panel, so it points at a local one for this
    // test and is cleared before the panel goes out of scope.
    HAUPTDIALOG panel;
    hauptdialog = &panel;
    Spieldaten& d = u.d();
    // Company n gets colour index n, so company 2's symbols come from the sheet's cells for colour
    // 2.
    d.spielerfarbe = {0, 1, 2, 3};
    // A rival's rail, the player's asphalt road, a gravel road, a city house, a mine, a rival's shop, an
    // amenity, and a truck terminal on a road.
    for (int x = 120; x < 124; ++x) u.feld(x, 110).wegart_setzen(4), u.feld(x, 110).wegteil_setzen(2), u.feld(x, 110).spieler_setzen(2);
    u.feld(120, 112).wegart_setzen(3), u.feld(120, 112).wegteil_setzen(2);
    u.feld(121, 112).wegart_setzen(2), u.feld(121, 112).wegteil_setzen(2);
    u.feld(122, 112).stadtnum_setzen(1), u.feld(122, 112).stadtb_setzen(5);
    u.bauen({10, 125, 114});
    u.bauen({22, 128, 114, -1, 1, 2});
    u.bauen({27, 131, 114});
    u.bauen({2, 133, 113});
    // The overview is drawn with the switches as the fresh panel holds them; the first checks
    // expect every symbol to show.
    u.sicht().ansicht_1_16();
    // The city cell and one bare field's picture are kept as references for after the switches
    // change.
    const uint8_t stadt = zelle(u, 0, 160);
    const uint8_t boden = symbol(u, 100, 100);
    EXPECT_EQ(symbol(u, 121, 110), zelle(u, 0, 80));   // the rail in company 2's colour, flat
    EXPECT_EQ(symbol(u, 120, 112), zelle(u, 0, 0));    // asphalt in the player's colour
    EXPECT_EQ(symbol(u, 121, 112), stadt);
    EXPECT_EQ(symbol(u, 122, 112), stadt);
    EXPECT_EQ(symbol(u, 125, 114), zelle(u, 64, 160));  // mine
    // The rival's shop shows the same cell as company 2's rail, not a cell of its own kind.
    EXPECT_EQ(symbol(u, 128, 114), zelle(u, 0, 80));
    EXPECT_EQ(symbol(u, 131, 114), stadt);
    // The terminal's own symbol wins over its road's.
    EXPECT_EQ(symbol(u, 133, 113), zelle(u, 0, 0));
    // Every switch off: only the terrain, the city symbols, streets, gravel roads and amenities.
    panel.legende_an.fill(0);
    // Only the overview is redrawn; the view stays at zoom 16 from the call above.
    u.sicht().uebersicht_zeichnen();
    for (const auto& [x, y] : {std::pair{121, 110}, std::pair{120, 112}, std::pair{125, 114}, std::pair{128, 114}, std::pair{133, 113}})
        EXPECT_NE(symbol(u, x, y), zelle(u, 0, 0)) << x << " " << y;
    EXPECT_EQ(symbol(u, 121, 112), stadt);
    EXPECT_EQ(symbol(u, 131, 114), stadt);
    EXPECT_EQ(symbol(u, 100, 100), boden);
    // The rival's rail needs its company and its way kind; asphalt the player's switch and its own.
    panel.legende_an[2] = 1;
    panel.legende_an[12] = 1;
    panel.legende_an[11] = 1;
    // With three switches back on, the rail returns but the asphalt still lacks the player's
    // switch.
    u.sicht().uebersicht_zeichnen();
    EXPECT_EQ(symbol(u, 121, 110), zelle(u, 0, 80));
    EXPECT_NE(symbol(u, 120, 112), zelle(u, 0, 0));
    // Switch 0 alone brings the asphalt back, so its kind's switch must already be among the three
    // set above.
    panel.legende_an[0] = 1;
    u.sicht().uebersicht_zeichnen();
    EXPECT_EQ(symbol(u, 120, 112), zelle(u, 0, 0));
    // Cleared so no later test reaches the destroyed local panel through the global.
    hauptdialog = nullptr;
}

TEST(Uebersicht, TheLastTwoRowsAndColumnsAreNeverDrawn) {
    Umgebung u;
    for (int drehung = 0; drehung < 4; ++drehung) {
        u.d().drehung = drehung;
        u.sicht().ansicht_1_16();
        for (const auto& [x, y] : {std::pair{254, 100}, std::pair{100, 255}, std::pair{255, 255}}) {
            Sicht_geometrie g = u.sicht();
            const Feldpunkt p = Felddurchlauf(g, drehung, u.d().bildschirm_breite).pixel(u.d().felder, x, y);
            const platform::Surface& s = u.puffer(SPIEL_FELD::puffer_hinten);
            // Where the probe pixel falls outside the back buffer, there is nothing to check for
            // that field and rotation.
            if (p.px + 2 < 0 || p.py + 1 < 0 || p.px + 2 >= s.width() || p.py + 1 >= s.height()) continue;
            // Zero in the back buffer is taken as undrawn: columns 254 and 255 of x and row 255 of
            // y must stay empty at every rotation.
            EXPECT_EQ(s.row(p.py + 1)[p.px + 2], 0) << x << " " << y << " rotation " << drehung;
        }
    }
}

TEST(Anzeigeschalter, EachSwitchFlipsItsFlagAndRedrawsWhatItShows) {
    Umgebung u;
    Spieldaten& d = u.d();
    u.bauen({14, 128, 116, -1, 1, 0, 20});
    u.feld(126, 119).wald_setzen(1), u.feld(126, 119).baum1_setzen(3);
    u.feld(125, 119).stadtnum_setzen(1), u.feld(125, 119).stadtb_setzen(30);
    u.zeigen(1, 0, 3.0, 100.0);
    // Every flag starts at 1, so this picture is the reference: each switch must change it when
    // turned off and restore it exactly when turned back on.
    const platform::Surface vorher = kopie(u.puffer(SPIEL_FELD::puffer_hinten));
    struct Fall {
        const char* name;
        // A pointer to the toggle and a pointer to the flag it flips let one loop cover every
        // switch.
        void (SPIEL_FELD::*schalter)();
        int32_t Optionen::*flag;
    };
    const Fall faelle[] = {
        {"grid", &SPIEL_FELD::gitternetz_umschalten, &Optionen::zeige_gitternetz},
        {"trees", &SPIEL_FELD::baeume_umschalten, &Optionen::zeige_baeume},
        {"city buildings", &SPIEL_FELD::stadtgebaeude_umschalten, &Optionen::zeige_stadtgebaeude},
        {"building names", &SPIEL_FELD::gebaeudenamen_umschalten, &Optionen::zeige_gebaeudenamen},
        {"production", &SPIEL_FELD::produktion_umschalten, &Optionen::zeige_produktion},
    };
    for (const Fall& f : faelle) {
        (u.sicht().*f.schalter)();
        EXPECT_EQ(d.*f.flag, 0) << f.name;
        EXPECT_GT(unterschiede(u.puffer(SPIEL_FELD::puffer_hinten), vorher), 0) << f.name;
        (u.sicht().*f.schalter)();
        EXPECT_EQ(d.*f.flag, 1) << f.name;
        EXPECT_EQ(unterschiede(u.puffer(SPIEL_FELD::puffer_hinten), vorher), 0) << f.name;
    }
    // For the city names only the flag is checked, not the picture.
    u.sicht().stadtnamen_umschalten();
    EXPECT_EQ(d.zeige_stadtnamen, 0);
}

TEST(Anzeigeschalter, TheGridAndTreeSwitchesReloadTheirSheets) {
    Umgebung u;
    Spieldaten& d = u.d();
    // Loads the named file from path group 2's spring folder and compares it pixel for pixel; a
    // file that fails to load counts as unequal.
    const auto gleich_datei = [&d](const platform::Surface& s, const char* datei) {
        Bild b;
        b.laden(d.pfad(2, std::string("spring\\") + datei));
        return b.existiert() && unterschiede(b.surface(), s) == 0;
    };
    EXPECT_TRUE(gleich_datei(d.gelaende_grafik.surface(), "tilesg.zbf"));
    u.sicht().gitternetz_umschalten();
    EXPECT_TRUE(gleich_datei(d.gelaende_grafik.surface(), "tiles.zbf"));
    // Every field was redrawn from the new sheet: as a full redraw gives it.
    const platform::Surface nach_schalter = kopie(u.puffer(SPIEL_FELD::puffer_gelaende));
    // Showing again at the same zoom, rotation and scroll gives a full redraw; equality proves the
    // switch redrew every field, not only some.
    u.zeigen(u.sicht().zoom, d.drehung, u.sicht().scroll_h, u.sicht().scroll_v);
    EXPECT_EQ(unterschiede(nach_schalter, u.puffer(SPIEL_FELD::puffer_gelaende)), 0);
    u.sicht().gitternetz_umschalten();
    EXPECT_TRUE(gleich_datei(d.gelaende_grafik.surface(), "tilesg.zbf"));
    // The tree switch swaps the tree sheet between the two files in the same way.
    u.sicht().baeume_umschalten();
    EXPECT_TRUE(gleich_datei(d.baeume.surface(), "stumpf.zbf"));
    u.sicht().baeume_umschalten();
    EXPECT_TRUE(gleich_datei(d.baeume.surface(), "baum.zbf"));
}

TEST(Anzeigeschalter, TheScreenshotWritesViewSizedTilesToTheSaveFolderAndLeavesTheView) {
    for (const platform::ScreenSize groesse : {platform::ScreenSize{1024, 768}, platform::ScreenSize{640, 480}}) {
        Umgebung u(groesse);
        Spieldaten& d = u.d();
        // The user's writable layer in a folder of the test's own.
        testhilfe::Testordner benutzer("bildschirmfoto");
        // Game files are installed with the data folder for reading and the test's own folder as
        // the writable layer, so the screenshot lands where the test can find it.
        platform::FileRoots wurzeln{ZARNOVEK_DATA_DIR, benutzer.pfad(), std::nullopt};
        wurzeln.cd_game_folder = ZARNOVEK_DATA_DIR;
        platform::install_game_files(std::make_unique<platform::GameFiles>(wurzeln));
        u.bauen({43, 128, 116});
        u.zeigen(2, 1, 3.0, 100.0);
        const platform::Surface vorher = kopie(u.puffer(SPIEL_FELD::puffer_hinten));
        u.sicht().bildschirmfoto();
        // Taking the tiles must leave the zoom, the scroll and the back buffer as they were.
        EXPECT_EQ(u.sicht().zoom, 2);
        EXPECT_EQ(u.sicht().scroll_h, 3.0);
        EXPECT_EQ(u.sicht().scroll_v, 100.0);
        EXPECT_EQ(unterschiede(vorher, u.puffer(SPIEL_FELD::puffer_hinten)), 0);
        auto datei = platform::game_files().open(d.pfad(ordner_spielstaende, "shot.bmp"), platform::OpenMode::read);
        ASSERT_TRUE(datei);
        std::vector<uint8_t> bytes(static_cast<size_t>(datei->size()));
        datei->read(bytes.data(), bytes.size());
        const auto dib = dib_lesen(bytes);
        ASSERT_TRUE(dib);
        const int w = d.sicht_breite, h = d.sicht_hoehe;
        // If w is 1024, (1024 - 28) / 64 = 15, so the width is 2 * 15 * 64 + 1024 = 2944; if h is
        // 768, (768 - 30) / 32 = 23 gives 23 * 32 + 768 = 1504.
        EXPECT_EQ(dib->breite, 2 * ((w - 28) / 64) * 64 + w);
        EXPECT_EQ(dib->hoehe, ((h - 30) / 32) * 32 + h);
        // The file sits in the save folder of the writable layer, not in the data folder.
        EXPECT_TRUE(std::filesystem::exists(benutzer.pfad() / "save" / "shot.bmp"));
    }
}

}  // namespace
