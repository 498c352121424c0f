/*
 * Tests the rival selection page FS_SELECT_GEGNER on an 800 x 600 screen. SetUp writes a page, a
 * button strip and a sheet of five portraits, each with a chosen cell above an unchosen one. It
 * also gives company n colour n, fills every rival slot, marks statistik.uebernommen and opens the
 * page. Clicking a portrait puts it into the next free one of three slots, slot s belonging to
 * company s + 1 and framed in that company's colour, and clicking it again frees the slot. OK or
 * Enter writes the slots' profiles, money and names into the rivals and closes the page through
 * the main window.
 */
#include "frontend/fs_select_gegner.h"

#include <gtest/gtest.h>

#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/seitenbilder.h"
#include "gfx/palette_entries.h"
#include "rivals/gegner_zug.h"
#include "state/statistik.h"

namespace {

constexpr uint8_t seitenfarbe = 50;
constexpr int ursprung_x = 80;  // the page on an 800 x 600 screen
constexpr int ursprung_y = 60;
// Portrait k: chosen in colour 100 + k, not chosen in 120 + k.
constexpr uint8_t gewaehlt_farbe(int k) { return static_cast<uint8_t>(100 + k); }
constexpr uint8_t frei_farbe(int k) { return static_cast<uint8_t>(120 + k); }
// The frame colours of companies 1, 2, 3 with the colours 1, 2, 3: green, blue, yellow.
constexpr uint8_t rahmen_farbe[] = {0, gfx::palette_index::green, gfx::palette_index::blue,
                                    gfx::palette_index::yellow};

class Gegnerwahl_test : public HauptfensterUmgebung {
protected:
    Gegnerwahl_test() : HauptfensterUmgebung({800, 600}) {}

    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        platform::Surface seite(640, 480);
        seite.colours = gfx::game_palette();
        seite.fill(seite.bounds(), seitenfarbe);
        seitenbilder::ablegen(basis / "install" / "scr_45.zbf", seite);
        platform::Surface leiste(108, 80);
        leiste.colours = gfx::game_palette();
        leiste.fill(leiste.bounds(), 60);
        seitenbilder::ablegen(basis / "install" / "scb_45.zbf", leiste);
        platform::Surface portraets(60, 700);
        portraets.colours = gfx::game_palette();
        for (int k = 0; k < 5; ++k) {
            // Portrait k has its chosen cell at y 140 * k and its unchosen cell 70 below, so 5 *
            // 140 = 700 is the sheet height.
            portraets.fill(platform::Rect::from_size(0, 140 * k, 60, 70), gewaehlt_farbe(k));
            portraets.fill(platform::Rect::from_size(0, 140 * k + 70, 60, 70), frei_farbe(k));
        }
        seitenbilder::ablegen(basis / "install" / "gegner.zbf", portraets);
        // Company n gets colour n, so the frame of company n is rahmen_farbe[n].
        spieldaten->spielerfarbe = {0, 1, 2, 3};
        for (int slot = 0; slot < gegner_anzahl; ++slot)
            spieldaten->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
        // Set so the OK test can show the choice clears them; TearDown zeroes them again because
        // statistik is shared.
        statistik.uebernommen = {1, 1, 1};
        senden(UM_SELECT_GEGNER_OEFFNEN);
        abarbeiten();
    }
    void TearDown() override {
        statistik.uebernommen = {0, 0, 0};
        HauptfensterUmgebung::TearDown();
    }

    FS_SELECT_GEGNER* seite() { return fenster->bildschirm_als<FS_SELECT_GEGNER>(Bildschirm::select_gegner); }
    uint8_t pixel(int x, int y) { return layer.screen().surface().row(y)[x]; }
    // Portrait k sits at page x 400 and y 60 + 80 * k and is 60 x 70, leaving 10 pixels to the
    // next one; portrait 4 spans screen y 440 to 509.
    platform::Rect feld(int k) { return platform::Rect::from_size(ursprung_x + 400, ursprung_y + 60 + 80 * k, 60, 70); }
    uint8_t mitte(int k) { return pixel(feld(k).left + 30, feld(k).top + 35); }
    // One pixel inside the left edge, where a chosen portrait's frame is drawn.
    uint8_t rahmen(int k) { return pixel(feld(k).left + 1, feld(k).top + 30); }
    void klicken(platform::Point p) {
        device.script_click(clock.now_ms(), p);
        ws().pump_input(device);
        abarbeiten();
    }
    void waehlen(int k) { klicken({feld(k).left + 10, feld(k).top + 10}); }
    // The middle of the OK button, which is at page 516, 424 and 108 x 40.
    void ok() { klicken({ursprung_x + 516 + 50, ursprung_y + 424 + 20}); }
    const Gegner& rivale(int slot) { return *spieldaten->gegner[static_cast<size_t>(slot)]; }
};

TEST_F(Gegnerwahl_test, OpensWithEveryPortraitUnchosen) {
    ASSERT_NE(seite(), nullptr);
    // Opening counts as an open full-screen window.
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(seite()->portraet_feld[static_cast<size_t>(k)], feld(k));
        EXPECT_EQ(mitte(k), frei_farbe(k));
    }
    EXPECT_EQ(pixel(ursprung_x + 100, ursprung_y + 100), seitenfarbe);
    const BUTTONS& ok = *seite()->knopf(ID_PROD1_OK);
    // 596, 484 is page 516, 424 moved by the 80, 60 origin.
    EXPECT_EQ(ws().window_rect(ok.id()), platform::Rect::from_size(596, 484, 108, 40));
    EXPECT_EQ(ok.bild_oben, (platform::Point{0, 0}));
    EXPECT_EQ(ok.bild_unten, (platform::Point{0, 40}));
}

TEST_F(Gegnerwahl_test, ChoicesTakeTheFreeSlotsInOrderFramedInTheirCompanysColour) {
    // Portraits 4, 0 and 2 take slots 0, 1 and 2, so their frames are those of companies 1, 2 and
    // 3.
    waehlen(4);
    waehlen(0);
    waehlen(2);
    EXPECT_EQ(mitte(4), gewaehlt_farbe(4));
    EXPECT_EQ(rahmen(4), rahmen_farbe[1]);
    EXPECT_EQ(rahmen(0), rahmen_farbe[2]);
    EXPECT_EQ(rahmen(2), rahmen_farbe[3]);
    EXPECT_EQ(mitte(1), frei_farbe(1));
    EXPECT_EQ(seite()->anzahl, 3);

    ok();
    EXPECT_FALSE(fenster->offen(Bildschirm::select_gegner));
    // Each slot's rival gets the chosen portrait as its profile and player number slot + 1, and is
    // active.
    EXPECT_EQ(rivale(0).profil, 4);
    EXPECT_EQ(rivale(1).profil, 0);
    EXPECT_EQ(rivale(2).profil, 2);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(rivale(slot).spieler, slot + 1);
        EXPECT_NE(rivale(slot).zustand, Gegner::zustand_inaktiv);
    }
    // Company money follows the chosen profile: profile 4 gives company 1 400,000, and profile 0
    // gives company 2 1,000,000.
    EXPECT_EQ(spieldaten->geld[1], 400'000);
    EXPECT_EQ(spieldaten->geld[2], 1'000'000);
    EXPECT_EQ(spieldaten->geld[3], 700'000);
    EXPECT_EQ(spieldaten->spielername_text(1), "Sir Ansgar Pell");
    EXPECT_EQ(spieldaten->spielername_text(3), "Dr. Ivo Santel");
    EXPECT_EQ(statistik.uebernommen, (std::array<int32_t, 3>{0, 0, 0}));
    // The harness's state dump shows them.
    const std::vector<std::string> dump = gegner_dump_zeilen();
    ASSERT_EQ(dump.size(), 4u);
    EXPECT_EQ(dump[1], "gegner 0 zustand 1000 profil 4 denkpause 10 uebernahme 2060 100 name Sir Ansgar Pell");
    EXPECT_EQ(dump[2], "gegner 1 zustand 1000 profil 0 denkpause 2 uebernahme 2060 100 name Dr. Kai Morand");
    // The main window's close: the start decade follows behind a blocking pop-up.
    EXPECT_EQ(spieldaten->dialog_offen, 1);
    EXPECT_EQ(spieldaten->fenster_offen, 0);
    EXPECT_EQ(pixel(ursprung_x + 100, ursprung_y + 100), 0);
}

TEST_F(Gegnerwahl_test, AnUnchosenPortraitFreesItsSlotForTheNextChoice) {
    // Portraits 1, 3 and 0 take slots 0, 1 and 2; unchoosing 3 frees slot 1 only, which portrait 4
    // then takes with company 2's frame.
    waehlen(1);
    waehlen(3);
    waehlen(0);
    waehlen(3);
    EXPECT_EQ(mitte(3), frei_farbe(3));
    EXPECT_EQ(seite()->anzahl, 2);
    EXPECT_EQ(seite()->slot_belegt, (std::array<int32_t, 3>{1, 0, 1}));
    waehlen(4);
    EXPECT_EQ(rahmen(4), rahmen_farbe[2]);
    ok();
    EXPECT_EQ(rivale(0).profil, 1);
    EXPECT_EQ(rivale(1).profil, 4);
    EXPECT_EQ(rivale(2).profil, 0);
}

TEST_F(Gegnerwahl_test, AFourthChoiceWaitsUntilOneIsUnchosen) {
    waehlen(0);
    waehlen(1);
    waehlen(2);
    // A fourth choice is ignored: its picture stays unchosen and the count stays at 3.
    waehlen(3);
    EXPECT_EQ(mitte(3), frei_farbe(3));
    EXPECT_EQ(seite()->gewaehlt[3], 0);
    EXPECT_EQ(seite()->anzahl, 3);
    waehlen(1);
    // Unchoosing 1 frees slot 1, so portrait 3 now gets company 2's frame.
    waehlen(3);
    EXPECT_EQ(seite()->gewaehlt[3], 1);
    EXPECT_EQ(rahmen(3), rahmen_farbe[2]);
}

TEST_F(Gegnerwahl_test, WithoutAChoiceThreeInactiveRivalsOfProfileOne) {
    // Enter with nothing chosen fills all three slots with inactive rivals of profile 1, each with
    // 850,000 and the same name.
    ws().send(seite()->id(), platform::msg::character, 13);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(rivale(slot).profil, 1);
        EXPECT_EQ(rivale(slot).zustand, Gegner::zustand_inaktiv);
        EXPECT_EQ(spieldaten->geld[static_cast<size_t>(slot + 1)], 850'000);
        EXPECT_EQ(spieldaten->spielername_text(slot + 1), "Marisol Pell");
    }
    EXPECT_FALSE(fenster->offen(Bildschirm::select_gegner));
}

TEST_F(Gegnerwahl_test, ARepaintKeepsTheChosenPicturesAndDropsTheFrames) {
    waehlen(2);
    ASSERT_EQ(rahmen(2), rahmen_farbe[1]);
    // A full repaint draws portrait 2's chosen cell over its whole field, so the frame pixel now
    // shows the picture's colour.
    ws().invalidate(seite()->id());
    abarbeiten();
    EXPECT_EQ(rahmen(2), gewaehlt_farbe(2));
    EXPECT_EQ(mitte(2), gewaehlt_farbe(2));
    EXPECT_EQ(mitte(0), frei_farbe(0));
}

TEST_F(Gegnerwahl_test, ClicksBesideThePortraitsChooseNothing) {
    // right and bottom lie just outside the field.
    klicken({feld(0).right, feld(0).top + 5});
    klicken({feld(0).left + 5, feld(0).bottom});  // the 10-pixel gap to the next portrait
    klicken({ursprung_x + 100, ursprung_y + 100});
    EXPECT_EQ(seite()->anzahl, 0);
    // right - 1, bottom - 1 is the field's last pixel and still chooses it.
    klicken({feld(1).right - 1, feld(1).bottom - 1});
    EXPECT_EQ(seite()->anzahl, 1);
}

// With the game's sprite set loaded, OK reloads the colour sheets of the chosen rivals (all eight shops,
// the rail terminals from the spring folder) and frees those of a slot left empty.
TEST_F(Gegnerwahl_test, OkReloadsTheColourSheetsOfTheActiveRivalsAndFreesTheOthers) {
    // A tiny 4 x 2 sheet is written under every file name OK loads for companies 1 and 2: lo, wa
    // and prosgn per company, v0_ sheets 0 to 5 in spring and 6 to 7 in south, and g0_ sheets 18
    // to 21 in spring.
    platform::Surface klein(4, 2);
    klein.colours = gfx::game_palette();
    const auto install = basis / "install";
    seitenbilder::ablegen(install / "spring" / "tiles.zbf", klein);
    for (int f : {1, 2}) {
        const std::string c = std::to_string(f);
        for (const std::string& name : {"lo" + c, "wa" + c, "prosgn_" + c})
            seitenbilder::ablegen(install / (name + ".zbf"), klein);
        for (int s = 0; s <= 5; ++s) seitenbilder::ablegen(install / "spring" / ("v0_" + std::to_string(s) + c + ".zbf"), klein);
        for (int s = 6; s <= 7; ++s) seitenbilder::ablegen(install / "south" / ("v0_" + std::to_string(s) + c + ".zbf"), klein);
        for (int s = 18; s <= 21; ++s) seitenbilder::ablegen(install / "spring" / ("g0_" + std::to_string(s) + c + ".zbf"), klein);
    }
    Spieldaten& d = *spieldaten;
    d.drehung = 0;  // every directory row is the program directory here
    d.gelaende_grafik.laden("C:\\ZARNOVEK\\spring\\tiles.zbf");
    // The loaded terrain sheet is the precondition for OK to reload the colour sheets.
    ASSERT_TRUE(d.gelaende_grafik.existiert());
    // Company 3 still holds sheets from an earlier game.
    d.laden_grafik[3 * 8 + 6].laden("C:\\ZARNOVEK\\spring\\tiles.zbf");
    d.terminal_grafik[3 * 4].laden("C:\\ZARNOVEK\\spring\\tiles.zbf");

    waehlen(0);
    waehlen(1);
    ok();
    // Company f's sheets sit at f * 8 + e for shops and f * 4 + e for terminals, and its vehicle
    // sheets at 4 + f and 16 + f.
    for (size_t firma : {1u, 2u}) {
        for (size_t e = 0; e < 8; ++e) EXPECT_TRUE(d.laden_grafik[firma * 8 + e].existiert()) << firma << " shop " << e;
        for (size_t e = 0; e < 4; ++e) EXPECT_TRUE(d.terminal_grafik[firma * 4 + e].existiert()) << firma << " terminal " << e;
        EXPECT_TRUE(d.fahrzeug_grafik[4 + firma].existiert());
        EXPECT_TRUE(d.fahrzeug_grafik[16 + firma].existiert());
        EXPECT_TRUE(d.produktschilder[firma].existiert());
    }
    // Company 3's slot stayed empty, so its old sheets are freed.
    EXPECT_FALSE(d.laden_grafik[3 * 8 + 6].existiert());
    EXPECT_FALSE(d.terminal_grafik[3 * 4].existiert());
}

}  // namespace
