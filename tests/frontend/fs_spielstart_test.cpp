/*
 * Tests the new-game settings page FS_SPIELSTART on an 800 x 600 screen. SetUp writes a one-colour
 * page and a button strip whose cell at x 32 is a block in markenfarbe, so one pixel shows whether
 * a field is marked. The page has ten columns of fields described by FS_SPIELSTART::gruppen(),
 * with field k of a column starting 24 * k below its top. Clicks mark fields and may switch the
 * preset column to own choice. OK or Enter writes the choices into spieldaten and lets the main
 * window start the game, while cancel writes nothing and goes back to the start menu.
 */
#include "frontend/fs_spielstart.h"

#include <gtest/gtest.h>

#include "app/hauptdialog.h"
#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/seitenbilder.h"
#include "state/statistik.h"
#include "view/spiel_feld.h"

namespace {

constexpr uint8_t seitenfarbe = 50;
constexpr uint8_t leistenfarbe = 60;
constexpr uint8_t markenfarbe = 70;
constexpr int ursprung_x = 80;  // the page on an 800 x 600 screen
constexpr int ursprung_y = 60;

class Spielstart_test : public HauptfensterUmgebung {
protected:
    Spielstart_test() : HauptfensterUmgebung({800, 600}) {}

    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        seitenbilder::ablegen(basis / "install" / "scr_0a.zbf", seitenbilder::einfarbig(640, 480, seitenfarbe));
        platform::Surface leiste = seitenbilder::einfarbig(312, 80, leistenfarbe);
        // The mark cell: marken() reads one pixel 8 right and 8 down in each field and compares it
        // with this colour.
        leiste.fill(platform::Rect::from_size(32, 0, 16, 16), markenfarbe);
        seitenbilder::ablegen(basis / "install" / "scb_0a.zbf", leiste);
        for (int slot = 0; slot < gegner_anzahl; ++slot)
            spieldaten->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
    }

    void oeffnen() {
        senden(UM_SPIELSTART_OEFFNEN);
        abarbeiten();
        ASSERT_NE(seite(), nullptr);
    }
    FS_SPIELSTART* seite() { return fenster->bildschirm_als<FS_SPIELSTART>(Bildschirm::spielstart); }
    uint8_t pixel(int x, int y) { return layer.screen().surface().row(y)[x]; }
    const FS_SPIELSTART::Gruppe& gruppe(int g) { return FS_SPIELSTART::gruppen()[static_cast<size_t>(g)]; }
    // Field k of column g starts 24 * k below the column top, and the click point is 40 right and
    // 8 down from that start.
    platform::Point feldmitte(int g, int k) {
        return {ursprung_x + gruppe(g).x + 40, ursprung_y + gruppe(g).y + 24 * k + 8};
    }
    void klicken(platform::Point p) {
        device.script_click(clock.now_ms(), p);
        ws().pump_input(device);
        abarbeiten();
    }
    void feld_klicken(int g, int k) { klicken(feldmitte(g, k)); }
    // The marks a column shows on the screen, top to bottom.
    std::vector<bool> marken(int g) {
        std::vector<bool> m;
        for (int k = 0; k < gruppe(g).felder; ++k)
            m.push_back(pixel(ursprung_x + gruppe(g).x + 8, ursprung_y + gruppe(g).y + 24 * k + 8) == markenfarbe);
        return m;
    }
    void enter() { ws().send(seite()->id(), platform::msg::character, 13); }

    // Group indices in page order.
    static constexpr int landschaft = 0, hoehe = 1, berge = 2, wald = 3, industrie = 4, staedte = 5, kapital = 6,
                         ereignisse = 7, namen = 8, vorgabe = 9;
};

using V = std::vector<bool>;

TEST_F(Spielstart_test, OpensWithPresetOneMarkedAndTheRivalsInactive) {
    // Set beforehand so the test shows that opening clears it.
    spieldaten->kein_spiel = 1;
    oeffnen();
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    EXPECT_EQ(spieldaten->spiel_beendet, 1);
    EXPECT_EQ(spieldaten->kein_spiel, 0);
    // Opening makes every rival inactive and removes the main window's key shortcuts.
    for (const auto& g : spieldaten->gegner) EXPECT_EQ(g->zustand, Gegner::zustand_inaktiv);
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);

    EXPECT_EQ(pixel(ursprung_x + 300, ursprung_y + 30), seitenfarbe);
    // Defaults: landscape field 2; in the five generator columns field 2 and every field below it
    // are marked; capital field 2, events and names field 0, preset field 1.
    EXPECT_EQ(marken(landschaft), (V{false, false, true, false}));
    for (int g : {hoehe, berge, wald, industrie, staedte}) EXPECT_EQ(marken(g), (V{false, false, true, true, true}));
    EXPECT_EQ(marken(kapital), (V{false, false, true, false, false}));
    EXPECT_EQ(marken(ereignisse), (V{true, false}));
    EXPECT_EQ(marken(namen), (V{true, false, false, false, false}));
    EXPECT_EQ(marken(vorgabe), (V{false, true, false, false}));

    // The buttons sit at their page places and show their strip cells.
    const BUTTONS& ok = *seite()->knopf(ID_PROD_OK);
    const BUTTONS& abbruch = *seite()->knopf(ID_PROD_ABBRUCH);
    EXPECT_EQ(ws().window_rect(ok.id()), platform::Rect::from_size(412, 482, 108, 40));
    EXPECT_EQ(ws().window_rect(abbruch.id()), platform::Rect::from_size(284, 482, 108, 40));
    // OK uses the strip cells at x 96 and cancel those at x 204, with the pressed picture 40 rows
    // below the normal one.
    EXPECT_EQ(ok.bild_oben, (platform::Point{96, 0}));
    EXPECT_EQ(ok.bild_unten, (platform::Point{96, 40}));
    EXPECT_EQ(abbruch.bild_oben, (platform::Point{204, 0}));
    EXPECT_EQ(abbruch.bild_unten, (platform::Point{204, 40}));
}

TEST_F(Spielstart_test, OkAtOnceWritesTheDefaultSettingsAndStartsWithThreeHundredThousand) {
    spieldaten->geld[0] = 5;
    statistik.kredit = 50'000;
    spieldaten->gegner_am_zug = 1;
    // Settings of an earlier game, none equal to what OK writes.
    Spieldaten& d = *spieldaten;
    d.gen_berge = d.gen_hoehe = d.gen_wald = d.gen_industrie = d.gen_staedte = 0;
    d.gen_namen = 3;
    d.gen_neu = {0, 0, 0, 0};
    d.landschaftstyp = 4;
    d.ereignis_aktiv = -2;
    oeffnen();
    // The OK button at page 332, 422, the same place as its screen rect 412, 482 less the 80, 60
    // origin.
    klicken({ursprung_x + 332 + 50, ursprung_y + 422 + 20});
    // The defaults written out: the generator columns give 2, names 0, landscape 1 and events -1,
    // and all four gen_neu entries become 1.
    EXPECT_EQ(spieldaten->gen_berge, 2);
    EXPECT_EQ(spieldaten->gen_hoehe, 2);
    EXPECT_EQ(spieldaten->gen_wald, 2);
    EXPECT_EQ(spieldaten->gen_industrie, 2);
    EXPECT_EQ(spieldaten->gen_staedte, 2);
    EXPECT_EQ(spieldaten->gen_namen, 0);
    EXPECT_EQ(spieldaten->gen_neu, (std::array<int32_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(spieldaten->landschaftstyp, 1);
    EXPECT_EQ(spieldaten->ereignis_aktiv, -1);
    // The main window's part: the money, the start words, the map view with the name pop-up over it.
    EXPECT_EQ(spieldaten->geld[0], 300'000);
    EXPECT_EQ(spieldaten->geld_angezeigt[0], 300'000);
    EXPECT_EQ(statistik.kredit, 0);
    EXPECT_EQ(spieldaten->gegner_am_zug, -1);
    EXPECT_EQ(spieldaten->spielart, 2);
    EXPECT_FALSE(fenster->offen(Bildschirm::spielstart));
    ASSERT_NE(spiel_feld, nullptr);
    ASSERT_NE(hauptdialog, nullptr);
    EXPECT_NE(hauptdialog->spielername, nullptr);
}

TEST_F(Spielstart_test, LandscapeFieldsGiveAutumnSummerSpringAndSouth) {
    // Landscape fields 0 to 3 give types 3, 2, 1 and 4, and the landscape column never changes the
    // preset.
    const int32_t erwartet[] = {3, 2, 1, 4};
    for (int k = 0; k < 4; ++k) {
        oeffnen();
        feld_klicken(landschaft, k);
        EXPECT_EQ(seite()->vorgabe, 1);  // the landscape set leaves the preset alone
        enter();
        EXPECT_EQ(spieldaten->landschaftstyp, erwartet[k]) << k;
    }
}

TEST_F(Spielstart_test, StartCapitalChoicesGiveOneToFiveHundredThousand) {
    for (int k = 0; k < 5; ++k) {
        oeffnen();
        feld_klicken(kapital, k);
        EXPECT_EQ(seite()->vorgabe, 3);
        enter();
        // Field k gives 100,000 * (k + 1), and choosing it switches the preset to own choice, 3.
        EXPECT_EQ(spieldaten->geld[0], 100'000 * (k + 1)) << k;
    }
}

TEST_F(Spielstart_test, GeneratorChoicesMarkDownToTheLastFieldAndMakeTheChoiceOwn) {
    oeffnen();
    // Choosing field 0 marks it and every field below, and the preset moves to own choice in field
    // 3.
    feld_klicken(berge, 0);
    EXPECT_EQ(marken(berge), (V{true, true, true, true, true}));
    EXPECT_EQ(marken(vorgabe), (V{false, false, false, true}));
    feld_klicken(berge, 4);
    EXPECT_EQ(marken(berge), (V{false, false, false, false, true}));
    feld_klicken(hoehe, 1);
    feld_klicken(namen, 3);
    EXPECT_EQ(marken(namen), (V{false, false, false, true, false}));
    feld_klicken(ereignisse, 1);
    EXPECT_EQ(marken(ereignisse), (V{false, true}));
    // Traced values: mountains field 4 gives 4, height field 1 gives 3, names field 3 gives 3 and
    // events field 1 gives -2.
    enter();
    EXPECT_EQ(spieldaten->gen_berge, 4);
    EXPECT_EQ(spieldaten->gen_hoehe, 3);
    EXPECT_EQ(spieldaten->gen_namen, 3);
    EXPECT_EQ(spieldaten->ereignis_aktiv, -2);
}

TEST_F(Spielstart_test, OnlyClicksInTheGeneratorCapitalAndEventColumnsMakeThePresetOwn) {
    for (int g = landschaft; g < vorgabe; ++g) {
        SCOPED_TRACE(g);
        oeffnen();
        feld_klicken(vorgabe, 2);
        feld_klicken(g, 1);
        // Landscape and names keep preset 2, and every other column before the preset switches it
        // to 3; Enter closes the page so the next round opens it again.
        const bool eigen = g != landschaft && g != namen;
        EXPECT_EQ(seite()->vorgabe, eigen ? 3 : 2);
        EXPECT_EQ(marken(vorgabe), eigen ? (V{false, false, false, true}) : (V{false, false, true, false}));
        enter();
    }
}

TEST_F(Spielstart_test, PresetsSetTheSixChoicesAndTheEvents) {
    oeffnen();
    // Preset 0 sets capital and forest to field 4 and events to field 1, and the buttons are not
    // painted over.
    feld_klicken(vorgabe, 0);
    EXPECT_EQ(pixel(ursprung_x + 332 + 5, ursprung_y + 422 + 5), leistenfarbe);  // the buttons stay
    EXPECT_EQ(marken(kapital), (V{false, false, false, false, true}));
    EXPECT_EQ(marken(wald), (V{false, false, false, false, true}));
    EXPECT_EQ(marken(ereignisse), (V{false, true}));
    EXPECT_EQ(marken(vorgabe), (V{true, false, false, false}));
    feld_klicken(vorgabe, 3);  // own choice changes nothing else
    EXPECT_EQ(marken(vorgabe), (V{false, false, false, true}));
    EXPECT_EQ(seite()->kapital_wahl, 4);
    // Own choice kept preset 0's values: height 0, mountains and towns 4, events -2 and 500,000.
    enter();
    EXPECT_EQ(spieldaten->gen_hoehe, 0);
    EXPECT_EQ(spieldaten->gen_berge, 4);
    EXPECT_EQ(spieldaten->gen_staedte, 4);
    EXPECT_EQ(spieldaten->ereignis_aktiv, -2);
    EXPECT_EQ(spieldaten->geld[0], 500'000);

    oeffnen();
    // Preset 2 marks every industry field from field 0 down and sets events to field 0, and a
    // landscape click keeps preset 2.
    feld_klicken(vorgabe, 2);
    EXPECT_EQ(marken(industrie), (V{true, true, true, true, true}));
    EXPECT_EQ(marken(ereignisse), (V{true, false}));
    feld_klicken(landschaft, 3);
    EXPECT_EQ(marken(vorgabe), (V{false, false, true, false}));
    // Preset 2 writes height 4, industry 0, events -1 and 100,000.
    enter();
    EXPECT_EQ(spieldaten->gen_hoehe, 4);
    EXPECT_EQ(spieldaten->gen_industrie, 0);
    EXPECT_EQ(spieldaten->ereignis_aktiv, -1);
    EXPECT_EQ(spieldaten->geld[0], 100'000);
}

TEST_F(Spielstart_test, ClicksBesideTheFieldsChangeNothing) {
    oeffnen();
    const FS_SPIELSTART& s = *seite();
    // Right of a field, between two fields, and on the title.
    for (platform::Point p : {platform::Point{ursprung_x + 16 + 112, ursprung_y + 84},
                              platform::Point{ursprung_x + 20, ursprung_y + 84 + 16},
                              platform::Point{ursprung_x + 300, ursprung_y + 20}})
        klicken(p);
    // None of the three clicks changed anything: landscape field 0 covers page x 16 to 127 and y
    // 84 to 99, so x 128 and y 100 miss it.
    EXPECT_EQ(s.landschaft_wahl, 2);
    EXPECT_EQ(s.hoehe_wahl, 2);
    EXPECT_EQ(s.vorgabe, 1);
    // The bottom-right pixel of a field is inside it.
    klicken({ursprung_x + 16 + 111, ursprung_y + 84 + 15});
    EXPECT_EQ(s.landschaft_wahl, 0);
}

TEST_F(Spielstart_test, CancelWritesNothingAndReturnsToTheMenu) {
    spieldaten->gen_berge = 7;
    spieldaten->landschaftstyp = 2;
    spieldaten->geld[0] = 12;
    oeffnen();
    feld_klicken(berge, 0);
    // The cancel button at page 204, 422, the same place as its screen rect 284, 482 less the 80,
    // 60 origin.
    klicken({ursprung_x + 204 + 50, ursprung_y + 422 + 20});
    EXPECT_EQ(spieldaten->gen_berge, 7);
    EXPECT_EQ(spieldaten->landschaftstyp, 2);
    EXPECT_EQ(spieldaten->geld[0], 12);
    EXPECT_FALSE(fenster->offen(Bildschirm::spielstart));
    // The page closes back to the start menu, and the earlier values stay untouched.
    EXPECT_TRUE(fenster->offen(Bildschirm::start));
    EXPECT_EQ(pixel(ursprung_x + 300, ursprung_y + 30), 0);  // blackened
}

}  // namespace
