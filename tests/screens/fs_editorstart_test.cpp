/*
 * Tests the editor-start page that the main window opens and closes. SetUp writes a one-colour
 * page image and a strip whose squares at x 32 and x 80 carry two distinct values, so the pixel
 * sampled at each option field reads back as chosen or not chosen. The helpers turn a group and
 * field index into screen points from the group's x and y, a 24-pixel row step and the page
 * origin. The tests check the first choices and the button placement, that clicks stay inside
 * their group, what OK writes into the game data, and how the main window then starts the editor
 * or returns to the menu.
 */
#include "screens/fs_editorstart.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/seitenbilder.h"

namespace {

constexpr uint8_t seitenfarbe = 50;
// The strip square at x 32 is filled with this value and the one at x 80 with the next, so a
// field's sampled pixel tells which of the two it shows.
constexpr uint8_t gewaehlt = 70;
constexpr uint8_t nicht_gewaehlt = 80;

class Editorstart_test : public HauptfensterUmgebung {
protected:
    // An 800 x 600 window around the 640 x 480 page leaves margins of 80 and 60, which every
    // screen point below adds.
    Editorstart_test() : HauptfensterUmgebung({800, 600}) {}

    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        seitenbilder::ablegen(basis / "install" / "scr_0b.zbf", seitenbilder::einfarbig(640, 480, seitenfarbe));
        platform::Surface leiste = seitenbilder::einfarbig(312, 80, 60);
        leiste.fill(platform::Rect::from_size(32, 0, 16, 16), gewaehlt);
        leiste.fill(platform::Rect::from_size(80, 0, 16, 16), nicht_gewaehlt);
        seitenbilder::ablegen(basis / "install" / "scb_0b.zbf", leiste);
    }

    FS_EDITORSTART& oeffnen() {
        // The page exists only after the main window has processed the open message, so the queue
        // is drained before seite() is read.
        senden(UM_EDITORSTART_OEFFNEN);
        abarbeiten();
        return *seite();
    }
    FS_EDITORSTART* seite() { return fenster->bildschirm_als<FS_EDITORSTART>(Bildschirm::editorstart); }
    const FS_EDITORSTART::Gruppe& gruppe(int g) { return FS_EDITORSTART::gruppen()[static_cast<size_t>(g)]; }
    // The page lies at (80, 60) on the 800 x 600 screen.
    void feld_klicken(int g, int k) { klicken({80 + gruppe(g).x + 60, 60 + gruppe(g).y + 24 * k + 8}); }
    std::vector<uint8_t> bilder(int g) {
        std::vector<uint8_t> b;
        // Samples 8 pixels right of and 8 below each field's top-left corner; field k of a group
        // starts 24 * k pixels under the group's y.
        for (int k = 0; k < gruppe(g).felder; ++k) b.push_back(pixel(80 + gruppe(g).x + 8, 60 + gruppe(g).y + 24 * k + 8));
        return b;
    }
    // Indices into gruppen(); the tests below expect 4, 5, 2 and 5 fields for them in that order.
    static constexpr int landschaft = 0, kapital = 1, ereignisse = 2, namen = 3;
};

using B = std::vector<uint8_t>;
constexpr uint8_t J = gewaehlt;
constexpr uint8_t N = nicht_gewaehlt;

TEST_F(Editorstart_test, EveryOptionShowsAnImageTheFirstOfEachGroupChosen) {
    FS_EDITORSTART& s = oeffnen();
    EXPECT_EQ(bilder(landschaft), (B{J, N, N, N}));
    EXPECT_EQ(bilder(kapital), (B{J, N, N, N, N}));
    EXPECT_EQ(bilder(ereignisse), (B{J, N}));
    EXPECT_EQ(bilder(namen), (B{J, N, N, N, N}));
    // A point of the page outside every group and button still shows the plain page colour.
    EXPECT_EQ(pixel(80 + 300, 60 + 30), seitenfarbe);
    const BUTTONS& ok = *s.knopf(ID_PROD_OK);
    const BUTTONS& abbruch = *s.knopf(ID_PROD_ABBRUCH);
    // The two buttons are 108 x 40 and sit on one line, cancel at page x 204 and OK at page x 332,
    // with a 20-pixel gap between them.
    EXPECT_EQ(ws().window_rect(ok.id()), platform::Rect::from_size(80 + 332, 60 + 422, 108, 40));
    EXPECT_EQ(ws().window_rect(abbruch.id()), platform::Rect::from_size(80 + 204, 60 + 422, 108, 40));
    EXPECT_EQ(ok.bild_oben, (platform::Point{96, 0}));
    EXPECT_EQ(abbruch.bild_unten, (platform::Point{204, 40}));
}

TEST_F(Editorstart_test, AClickMovesTheChosenImageWithinItsGroupOnly) {
    oeffnen();
    feld_klicken(landschaft, 3);
    feld_klicken(kapital, 2);
    feld_klicken(ereignisse, 1);
    feld_klicken(namen, 4);
    EXPECT_EQ(bilder(landschaft), (B{N, N, N, J}));
    EXPECT_EQ(bilder(kapital), (B{N, N, J, N, N}));
    EXPECT_EQ(bilder(ereignisse), (B{N, J}));
    EXPECT_EQ(bilder(namen), (B{N, N, N, N, J}));
    // Between the fields nothing is chosen.
    klicken({80 + 16 + 60, 60 + 84 + 20});
    // A click between two fields of the landscape group leaves the earlier choice of field 3 in
    // place.
    EXPECT_EQ(seite()->landschaft_wahl, 3);
}

TEST_F(Editorstart_test, OkWritesLandscapeEventsAndNamesAndLeavesTheCapitalToTheMainWindow) {
    struct Fall {
        int landschaft, ereignisse, namen;
        int32_t landschaftstyp;
        int8_t ereignis_aktiv;
    };
    // Each case lists the three clicks, then the expected landscape type and event flag: landscape
    // fields 0 to 3 give types 3, 2, 1, 4; event field 0 gives -1 and field 1 gives -2; the names
    // field is stored unchanged. For example {1, 1, 2} gives type 2, flag -2 and names 2.
    const Fall faelle[] = {{0, 0, 0, 3, -1}, {1, 1, 2, 2, -2}, {2, 0, 4, 1, -1}, {3, 1, 3, 4, -2}};
    for (const Fall& f : faelle) {
        FS_EDITORSTART& s = oeffnen();
        feld_klicken(landschaft, f.landschaft);
        feld_klicken(ereignisse, f.ereignisse);
        feld_klicken(namen, f.namen);
        feld_klicken(kapital, 2);
        // The capital click is recorded on the page, while this test checks only the values the
        // page itself writes on OK.
        EXPECT_EQ(s.kapital_wahl, 2);
        // Enter does nothing on this page.
        ws().send(s.id(), platform::msg::character, 13);
        abarbeiten();
        // After the Enter character the page must still be open.
        ASSERT_NE(seite(), nullptr);
        ws().send(s.id(), platform::msg::command, ID_PROD_OK);
        abarbeiten();
        EXPECT_EQ(spieldaten->landschaftstyp, f.landschaftstyp);
        EXPECT_EQ(spieldaten->ereignis_aktiv, f.ereignis_aktiv);
        EXPECT_EQ(spieldaten->gen_namen, f.namen);
        EXPECT_EQ(seite(), nullptr);
        EXPECT_EQ(spieldaten->spielart, Spielart::editor);
        // Closing the game lets the next case open a fresh page on clean state.
        senden(UM_SPIEL_SCHLIESSEN);
        abarbeiten();
    }
}

TEST_F(Editorstart_test, TheMainWindowStartsTheEditorWithTheChosenCapitalOrReturnsToTheMenu) {
    for (int k = 0; k < 5; ++k) {
        spieldaten->kein_spiel = 1;
        oeffnen();
        // Opening the page clears kein_spiel and marks a window as open.
        EXPECT_EQ(spieldaten->kein_spiel, 0);
        EXPECT_EQ(spieldaten->fenster_offen, 1);
        feld_klicken(kapital, k);
        ws().send(seite()->id(), platform::msg::command, ID_PROD_OK);
        abarbeiten();
        // The starting money scales with the capital field: field 0 gives 100,000 and field 4
        // gives 500,000.
        EXPECT_EQ(spieldaten->geld[0], 100'000 * (k + 1)) << k;
        EXPECT_EQ(spieldaten->jahr, 1960);
        EXPECT_EQ(spieldaten->monat, 0);
        EXPECT_EQ(spieldaten->fenster_offen, 0);
        senden(UM_SPIEL_SCHLIESSEN);
        abarbeiten();
    }
    oeffnen();
    // Cancel closes this page and brings back the start screen.
    ws().send(seite()->id(), platform::msg::command, ID_PROD_ABBRUCH);
    abarbeiten();
    EXPECT_FALSE(fenster->offen(Bildschirm::editorstart));
    EXPECT_TRUE(fenster->offen(Bildschirm::start));
}

}  // namespace
