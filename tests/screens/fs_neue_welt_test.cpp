// The editor's new-world page as the main window opens it on UM_NEUE_WELT_OEFFNEN (the control panel's
// "Einstellungen"): its place, marks, click rules, keys, OK and cancel, and the regeneration that OK
// asks the main window for (also the panel's "Neu generieren").
#include "screens/fs_neue_welt.h"

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "land/weltseiten_umgebung.h"

namespace {

class Neue_welt_test : public WeltseitenUmgebung {
protected:
    // Takes the screen size so the 1024 x 768 and 640 x 480 fixtures below reuse every helper;
    // each position is then measured from a page origin that moves with the size.
    explicit Neue_welt_test(platform::ScreenSize groesse = {800, 600}) : WeltseitenUmgebung(groesse) {}

    void oeffnen() {
        // The page is created while the queue is worked off, so abarbeiten must run before seite()
        // can find it.
        senden(UM_NEUE_WELT_OEFFNEN);
        abarbeiten();
        ASSERT_NE(seite(), nullptr);
    }
    // Returns null once the page has closed, which is how the cancel, Enter and OK tests tell that
    // the page is gone.
    FS_NEUE_WELT* seite() { return fenster->bildschirm_als<FS_NEUE_WELT>(Bildschirm::neue_welt); }
    platform::Point ursprung() const {
        // Centres the 640 x 480 page: on 800 x 600 this gives ((800 - 640) / 2, (600 - 480) / 2) =
        // (80, 60), and on 640 x 480 it gives (0, 0).
        return {(spieldaten->bildschirm_breite - 640) / 2, (spieldaten->bildschirm_hoehe - 480) / 2};
    }
    platform::Point mitte(platform::Rect r) { return {ursprung().x + r.left + 40, ursprung().y + r.top + 8}; }
    // A field counts as marked when the pixel 8 right and 8 down from its corner has the mark
    // colour, so the tests read only what is drawn, not the page's own fields.
    bool markiert(platform::Rect r) { return pixel(ursprung().x + r.left + 8, ursprung().y + r.top + 8) == markenfarbe; }
    // Step 0 is the top of the ladder and step 4 the bottom; a chosen step marks itself and every
    // higher index, so gen_berge = 1 reads as {false, true, true, true, true}.
    std::vector<bool> leiter(int zeile) {
        std::vector<bool> m;
        for (int k = 0; k < FS_NEUE_WELT::stufen; ++k) m.push_back(markiert(FS_NEUE_WELT::stufe(zeile, k)));
        return m;
    }
    std::vector<bool> schalter() {
        std::vector<bool> m;
        for (int s = 0; s < FS_NEUE_WELT::schalter; ++s) m.push_back(markiert(FS_NEUE_WELT::schalter_feld(s)));
        return m;
    }
    void stufe_klicken(int zeile, int k) { klicken(mitte(FS_NEUE_WELT::stufe(zeile, k))); }
    void schalter_klicken(int s) { klicken(mitte(FS_NEUE_WELT::schalter_feld(s))); }
    // Sends the character straight to the page's window rather than through keyboard input; 27 is
    // Escape and 13 is Enter.
    void taste(uint32_t zeichen) { ws().send(seite()->id(), platform::msg::character, zeichen); }

    // Settings of an earlier OK, each different from the defaults.
    void einstellungen() {
        Spieldaten& d = *spieldaten;
        d.gen_berge = 1;
        d.gen_hoehe = 0;  // shown as the bottom step
        d.gen_wald = 3;
        d.gen_industrie = 4;
        d.gen_staedte = 0;
        // In the order cities, industries, forest, everything, as in the enum of the switch test;
        // this turns on cities and forest.
        d.gen_neu = {1, 0, 1, 0};
    }
    std::array<int32_t, 9> gen() const {
        // Five ladder values, then the four switches, in one fixed order, so one comparison covers
        // every setting that OK writes.
        const Spieldaten& d = *spieldaten;
        return {d.gen_berge, d.gen_hoehe, d.gen_wald, d.gen_industrie, d.gen_staedte,
                d.gen_neu[0],  d.gen_neu[1], d.gen_neu[2], d.gen_neu[3]};
    }
};

using V = std::vector<bool>;

}  // namespace

TEST_F(Neue_welt_test, ShowsTheLastSettingsOnThePageCentredOverTheTile) {
    einstellungen();
    spieldaten->fenster_offen = 0;
    oeffnen();
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);
    // On 800 x 600 the page sits at (80, 60), the tile around it.
    EXPECT_EQ(ursprung(), (platform::Point{80, 60}));
    EXPECT_EQ(pixel(10, 10), kachelfarbe);
    EXPECT_EQ(pixel(790, 590), kachelfarbe);
    EXPECT_EQ(pixel(80 + 320, 60 + 30), seitenfarbe);
    EXPECT_EQ(leiter(0), (V{false, true, true, true, true}));
    // Row 1 shows its value upside down: gen_hoehe = 0 puts the mark on step 4 alone, while the
    // other rows show value k on step k.
    EXPECT_EQ(leiter(1), (V{false, false, false, false, true}));
    EXPECT_EQ(leiter(2), (V{false, false, false, true, true}));
    EXPECT_EQ(leiter(3), (V{false, false, false, false, true}));
    EXPECT_EQ(leiter(4), (V{true, true, true, true, true}));
    EXPECT_EQ(schalter(), (V{true, false, true, false}));
    // Cancel and OK at their places with their strip cells.
    const BUTTONS& abbruch = *seite()->knopf(ID_PROD_ABBRUCH);
    const BUTTONS& ok = *seite()->knopf(ID_PROD_OK);
    // The two buttons are 108 x 40 each, at page x 196 and 340 and at y 422, so the clicks in the
    // later tests at +50, +20 land inside them.
    EXPECT_EQ(ws().window_rect(abbruch.id()), platform::Rect::from_size(80 + 196, 60 + 422, 108, 40));
    EXPECT_EQ(ws().window_rect(ok.id()), platform::Rect::from_size(80 + 340, 60 + 422, 108, 40));
    EXPECT_EQ(abbruch.bild_oben, (platform::Point{96, 0}));
    EXPECT_EQ(abbruch.bild_unten, (platform::Point{96, 40}));
    EXPECT_EQ(ok.bild_oben, (platform::Point{204, 0}));
    EXPECT_EQ(ok.bild_unten, (platform::Point{204, 40}));
}

TEST_F(Neue_welt_test, AStepMarksItselfAndEveryStepBelowAndClicksElsewhereChangeNothing) {
    oeffnen();
    for (int zeile = 0; zeile < FS_NEUE_WELT::zeilen; ++zeile) {
        stufe_klicken(zeile, 0);
        EXPECT_EQ(leiter(zeile), (V{true, true, true, true, true})) << zeile;
        stufe_klicken(zeile, 4);
        EXPECT_EQ(leiter(zeile), (V{false, false, false, false, true})) << zeile;
        stufe_klicken(zeile, 2);
        EXPECT_EQ(leiter(zeile), (V{false, false, true, true, true})) << zeile;
        // The page stores the raw step index for every row, row 1 included; the flip to 4 - k
        // happens only when the settings are written.
        EXPECT_EQ(seite()->wahl[static_cast<size_t>(zeile)], 2);
    }
    // The right-hand end of a step belongs to it too; the gap beside the top step does not.
    klicken({ursprung().x + FS_NEUE_WELT::stufe(0, 4).right - 2, ursprung().y + FS_NEUE_WELT::stufe(0, 4).top + 2});
    EXPECT_EQ(seite()->wahl[0], 4);
    // Ten pixels to the left of the top step, then a spot in the page's corner area; neither click
    // may move any row.
    klicken({ursprung().x + FS_NEUE_WELT::stufe(0, 0).left - 10, ursprung().y + FS_NEUE_WELT::stufe(0, 0).top + 2});
    klicken({ursprung().x + 20, ursprung().y + 20});
    EXPECT_EQ(seite()->wahl, (std::array<int32_t, 5>{4, 2, 2, 2, 2}));
}

TEST_F(Neue_welt_test, EverythingTurnsTheOthersOnAndAnyOfThemTurnsEverythingOff) {
    spieldaten->gen_neu = {0, 0, 0, 0};
    oeffnen();
    enum { staedte, industrien, wald, alles };
    // With every switch off, turning on "everything" also turns on the other three.
    schalter_klicken(alles);
    EXPECT_EQ(schalter(), (V{true, true, true, true}));
    // Turning off one switch also turns "everything" off, but it leaves the two other switches on.
    schalter_klicken(industrien);
    EXPECT_EQ(schalter(), (V{true, false, true, false}));
    schalter_klicken(industrien);
    EXPECT_EQ(schalter(), (V{true, true, true, false})) << "on again, everything stays off";
    // Turning "everything" on and then off again leaves the three switches on, so the second click
    // clears only its own mark.
    schalter_klicken(alles);
    schalter_klicken(alles);
    EXPECT_EQ(schalter(), (V{true, true, true, false})) << "everything off leaves the three";
    schalter_klicken(wald);
    schalter_klicken(staedte);
    EXPECT_EQ(schalter(), (V{false, true, false, false}));
    // The page's array uses the same order as the switches, so only the industries remain to be
    // made anew.
    EXPECT_EQ(seite()->neu, (std::array<int32_t, 4>{0, 1, 0, 0}));
}

TEST_F(Neue_welt_test, CancelAndEscapeLeaveEverySettingAsItWas) {
    einstellungen();
    oeffnen();
    stufe_klicken(0, 4);
    stufe_klicken(1, 0);
    schalter_klicken(3);
    taste(27);
    abarbeiten();
    ASSERT_NE(seite(), nullptr) << "Escape does nothing";
    // The clicks changed only the page's own fields; calling einstellungen() again and comparing
    // shows that the stored settings still hold the earlier values.
    const auto vorher = gen();
    einstellungen();
    ASSERT_EQ(gen(), vorher);
    klicken({80 + 196 + 50, 60 + 422 + 20});
    EXPECT_EQ(seite(), nullptr);
    EXPECT_EQ(gen(), vorher);
    // Cancel gives back the window flag and the shortcut table that opening took away, and it
    // starts no regeneration.
    EXPECT_EQ(spieldaten->fenster_offen, 0);
    EXPECT_NE(fenster->tastenkuerzel(), nullptr);
    EXPECT_FALSE(fenster->offen(Bildschirm::fortschritt));
}

TEST_F(Neue_welt_test, EnterConfirmsLikeOkAndWritesEverySetting) {
    spieldaten->gen_neu = {0, 0, 0, 0};
    oeffnen();
    stufe_klicken(0, 3);
    // Row 1 writes 4 - k, so step 1 stores a height of 3.
    stufe_klicken(1, 1);  // mountain height 4 - 1
    stufe_klicken(2, 0);
    stufe_klicken(3, 4);
    stufe_klicken(4, 1);
    schalter_klicken(1);
    // Nothing but the industries to make anew, and no building list: nothing changes on the map.
    gebaude_liste = nullptr;
    // The map row is taken before Enter so it can be compared after the regeneration has run.
    const std::string karte = karten_zeile();
    taste(13);
    abarbeiten();
    EXPECT_EQ(seite(), nullptr);
    // Traced: the steps 3, 1, 0, 4 and 1 give 3, 4 - 1 = 3, 0, 4 and 1; of the switches only the
    // industries are on.
    EXPECT_EQ(gen(), (std::array<int32_t, 9>{3, 3, 0, 4, 1, 0, 1, 0, 0}));
    EXPECT_EQ(karten_zeile(), karte);
    EXPECT_EQ(spieldaten->bau_drehung, 0);
}

TEST_F(Neue_welt_test, OkWithEverythingMakesANewWorldAndWithForestAloneKeepsTheHeights) {
    // Only "everything" is set, so OK makes a whole new world; bau_drehung is set to 2 so that its
    // reset to 0 can be seen.
    spieldaten->gen_neu = {0, 0, 0, 1};
    spieldaten->bau_drehung = 2;
    oeffnen();
    klicken({80 + 340 + 50, 60 + 422 + 20});
    EXPECT_EQ(seite(), nullptr);
    EXPECT_EQ(spieldaten->bau_drehung, 0);
    EXPECT_FALSE(fenster->offen(Bildschirm::fortschritt)) << "the progress page came and went";
    const std::string welt = karten_zeile();
    // The full regeneration changes the map, so the map row no longer holds this piece of text.
    EXPECT_EQ(welt.find(" land 0 "), std::string::npos) << welt;
    EXPECT_EQ(spieldaten->landschaft_neu, 1);

    // "Neu generieren" with the forest alone: new forest on the same heights.
    spieldaten->gen_neu = {0, 0, 1, 0};
    // Called directly on the main window without the page, as the panel's command would, and it
    // uses the gen_neu just set.
    fenster->welt_neu_erzeugen();
    const std::string wald = karten_zeile();
    // The first 21 characters of the map row, which carry the heights, stay the same; the rest of
    // the row changes with the new forest.
    EXPECT_EQ(wald.substr(0, 21), welt.substr(0, 21)) << wald << " / " << welt;
    EXPECT_NE(wald, welt);
    EXPECT_FALSE(fenster->offen(Bildschirm::fortschritt));
}

// The same page at 1024 x 768 and at 640 x 480.
class Neue_welt_1024_test : public Neue_welt_test {
protected:
    Neue_welt_1024_test() : Neue_welt_test({1024, 768}) {}
};

TEST_F(Neue_welt_1024_test, ThePageSitsInTheMiddle) {
    oeffnen();
    // (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144; steps are still hit because every click
    // point is taken from ursprung().
    EXPECT_EQ(ursprung(), (platform::Point{192, 144}));
    EXPECT_EQ(pixel(100, 100), kachelfarbe);
    EXPECT_EQ(pixel(192 + 5, 144 + 5), seitenfarbe);
    stufe_klicken(2, 1);
    EXPECT_EQ(leiter(2), (V{false, true, true, true, true}));
}

class Neue_welt_640_test : public Neue_welt_test {
protected:
    Neue_welt_640_test() : Neue_welt_test({640, 480}) {}
};

TEST_F(Neue_welt_640_test, ThePageFillsTheScreen) {
    oeffnen();
    // With the origin at (0, 0), the page covers both screen corners and no tile is left around
    // it.
    EXPECT_EQ(pixel(0, 0), seitenfarbe);
    EXPECT_EQ(pixel(639, 479), seitenfarbe);
    stufe_klicken(3, 3);
    EXPECT_EQ(seite()->wahl[3], 3);
}
