// The panel's pop-up protocol with scripted pop-ups on the map view at 640 x 480: how each kind opens
// (replacing a shown or a hidden one), hidden news brought up in the closing kind's order, the balance
// sheet's removals, the start decade, the colours, the search, a take-over and renaming.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/popup_umgebung.h"
#include "app/um_nachrichten.h"
#include "state/statistik.h"
#include "view/spiel_feld.h"

namespace {

TEST_F(Popups, EachNewsKindOpensShownOrHiddenAndReplacesItsLikeInTheSameState) {
    // Each case pairs the messages that open and close one news kind with the panel slot that
    // holds it and the letzte_news index that records the open's w.
    struct Fall {
        uint32_t oeffnen, schliessen;
        Popupart art;
        size_t eintrag;
    };
    const Fall faelle[] = {{UM_NEUES_PRODUKT_OEFFNEN, UM_NEUES_PRODUKT_SCHLIESSEN, Popupart::neues_produkt, 0},
                           {UM_NEUES_FAHRZEUG_OEFFNEN, UM_NEUES_FAHRZEUG_SCHLIESSEN, Popupart::neues_fahrzeug, 1},
                           {UM_NEUES_GEBAUDE_OEFFNEN, UM_NEUES_GEBAUDE_SCHLIESSEN, Popupart::neues_gebaude, 2},
                           {UM_SCENARIO_OEFFNEN, UM_SCENARIO_SCHLIESSEN, Popupart::scenario, 3},
                           {UM_GEGNER_LINIE_FERTIG, UM_NEUE_GEGNER_LINIE_SCHLIESSEN, Popupart::neue_gegner_linie, 4}};
    // Each case leaves fenster_offen at 1 from its hidden half, so it is reset here; with 0 the
    // first open is shown and raises it to 1.
    for (const Fall& f : faelle) {
        u.d().fenster_offen = 0;
        senden(f.oeffnen, 7);
        // z refers to the panel's slot itself, so a pop-up that replaces another is still seen
        // through it.
        auto& z = p->popup(f.art);
        ASSERT_TRUE(z);
        EXPECT_TRUE(sichtbar(z));
        EXPECT_EQ(u.d().letzte_news[f.eintrag], 7);
        EXPECT_EQ(u.d().fenster_offen, 1);
        // Reopened while shown: a new one, shown.
        const Panel_popup* erster = z.get();
        senden(f.oeffnen, 8);
        EXPECT_NE(z.get(), erster);
        EXPECT_TRUE(sichtbar(z));
        // The scripted pop-up records each opening it receives, so the replacement's first entry
        // carries its w of 8.
        EXPECT_EQ(als(z)->oeffnungen.at(0).w, 8);
        senden(f.schliessen, 0, 1);
        EXPECT_FALSE(z);
        EXPECT_EQ(u.d().fenster_offen, 0);
        // Behind another window: hidden, and replaced by a hidden one.
        u.d().fenster_offen = 1;
        senden(f.oeffnen, 9);
        EXPECT_FALSE(sichtbar(z));
        senden(f.oeffnen, 10);
        EXPECT_FALSE(sichtbar(z));
        EXPECT_EQ(u.d().letzte_news[f.eintrag], 10);
        // No close was sent for the hidden pop-up, so it is dropped by hand and the next case
        // starts from an empty slot.
        z.reset();
    }
}

// With fehlt set, the fixture's factory returns null for the load kind, so the open shows nothing
// and leaves both flags at 0.
TEST_F(Popups, AKindWithoutItsClassOpensNothingAndAStrayCloseIsIgnored) {
    fehlt = Popupart::load;
    senden(UM_LOAD_OEFFNEN);
    EXPECT_FALSE(p->load);
    EXPECT_EQ(u.d().dialog_offen, 0);
    EXPECT_EQ(u.d().fenster_offen, 0);
    // Closes sent for kinds that are not open must leave the 1 set here untouched.
    u.d().fenster_offen = 1;
    senden(UM_LOAD_SCHLIESSEN, 0, 1);
    senden(UM_GEGNER_INFO_SCHLIESSEN, 0, 1);
    EXPECT_EQ(u.d().fenster_offen, 1);
    // A question sets the flags before it opens.
    fehlt.reset();
    u.d().fenster_offen = 0;
    senden(UM_ENDE_OEFFNEN);
    EXPECT_TRUE(sichtbar(p->ende));
    EXPECT_EQ(u.d().dialog_offen, 1);
    EXPECT_EQ(u.sicht().maus_bewegt, 0);
}

// Two news pop-ups opened while the sheet is shown wait hidden; closing the sheet brings up only
// the product news, so fenster_offen is 1.
TEST_F(Popups, NewsWaitingBehindTheBalanceSheetComeUpOneByOneInTheClosingOrder) {
    senden(UM_BILANZ_OEFFNEN);
    ASSERT_TRUE(sichtbar(p->bilanz));
    senden(UM_NEUES_PRODUKT_OEFFNEN, 3);
    senden(UM_NEUES_GEBAUDE_OEFFNEN, 4);
    EXPECT_FALSE(sichtbar(p->neues_produkt));
    EXPECT_FALSE(sichtbar(p->neues_gebaude));
    // The balance sheet's order: vehicle, product, market event, building, rival line.
    senden(UM_BILANZ_SCHLIESSEN);
    EXPECT_FALSE(p->bilanz);
    EXPECT_TRUE(sichtbar(p->neues_produkt));
    EXPECT_FALSE(sichtbar(p->neues_gebaude));
    EXPECT_EQ(u.d().fenster_offen, 1);
    senden(UM_NEUES_PRODUKT_SCHLIESSEN);
    EXPECT_TRUE(sichtbar(p->neues_gebaude));
    // The product news' order does not look at a hidden vehicle news.
    senden(UM_NEUES_GEBAUDE_SCHLIESSEN);
    // Both news open hidden here; the product news is then shown by hand with a cleared answer,
    // and its close must bring nothing up and leave fenster_offen at 0.
    u.d().fenster_offen = 1;
    senden(UM_NEUES_FAHRZEUG_OEFFNEN, 1);
    senden(UM_NEUES_PRODUKT_OEFFNEN, 2);
    p->neues_produkt->antwort = {};
    ws().show(p->neues_produkt->id(), true);
    senden(UM_NEUES_PRODUKT_SCHLIESSEN);
    EXPECT_FALSE(sichtbar(p->neues_fahrzeug));
    EXPECT_EQ(u.d().fenster_offen, 0);
}

// Four pop-ups are opened first; opening the balance sheet must empty all four slots.
TEST_F(Popups, TheBalanceSheetClearsNewsAndInformationAndASecondRequestOnlyRepaints) {
    for (uint32_t m : {UM_NEUES_PRODUKT_OEFFNEN, UM_GEGNER_INFO_OEFFNEN, UM_SPIELZIEL_OEFFNEN, UM_MISSION_TEXT_OEFFNEN})
        senden(m);
    ASSERT_TRUE(p->gegner_info);
    senden(UM_BILANZ_OEFFNEN);
    EXPECT_FALSE(p->neues_produkt);
    EXPECT_FALSE(p->gegner_info);
    EXPECT_FALSE(p->spielziel);
    EXPECT_FALSE(p->mission_text);
    // The sheet's address and the factory count are kept so the second request can be shown to
    // leave the same sheet with one recorded opening.
    const Panel_popup* sheet = p->bilanz.get();
    const int vorher = erzeugt;
    senden(UM_BILANZ_OEFFNEN);
    EXPECT_EQ(p->bilanz.get(), sheet);
    EXPECT_EQ(als(p->bilanz)->oeffnungen.size(), 1u);
    EXPECT_EQ(erzeugt, vorher + 1);  // made and dropped: the open sheet stays
    // Behind a full-screen page it waits hidden.
    p->bilanz.reset();
    p->vollbild_offen = 1;
    u.d().fenster_offen = 1;
    senden(UM_BILANZ_OEFFNEN);
    EXPECT_FALSE(sichtbar(p->bilanz));
}

// Each choice gives a start year of 1960 plus ten per step, so 3 gives 1990 and 8 gives 2040. The
// month is 0, and each rival's take-over year lies 10 to 20 years later.
TEST_F(Popups, StartDecadeZeroStartsAtOnceAndLaterDecadesRunThePreRun) {
    for (const int wahl : {0, 3, 8}) {
        senden(UM_SPIELJAHR_OEFFNEN);
        ASSERT_TRUE(p->spieljahr);
        p->spieljahr->antwort.wahl = wahl;
        u.d().dialog_offen = 1;
        senden(UM_SPIELJAHR_SCHLIESSEN);
        EXPECT_FALSE(p->spieljahr);
        EXPECT_EQ(u.d().jahr, 1960 + 10 * wahl);
        EXPECT_EQ(u.d().monat, 0);
        for (const auto& g : u.d().gegner) {
            EXPECT_GE(g->uebernahme_jahr, u.d().jahr + 10);
            EXPECT_LE(g->uebernahme_jahr, u.d().jahr + 20);
        }
        // A later decade opens the city-growth pop-up with 480 per step in total, for example 1440
        // for 3, and keeps dialog_offen at 1.
        if (wahl == 0) {
            EXPECT_FALSE(p->stadtwachstum);
            EXPECT_EQ(u.d().dialog_offen, 0);
        } else {
            ASSERT_TRUE(p->stadtwachstum);
            EXPECT_EQ(p->stadtwachstum->gesamt, 480 * wahl);
            EXPECT_EQ(u.d().dialog_offen, 1);
            p->stadtwachstum.reset();
        }
    }
}

// With vorher 0 and choice 2, the ring turns to 2,3,0,1. With vorher 3 and choice 3, the three 9s
// stay as they are.
TEST_F(Popups, ThePlayersColourTurnsTheRivalsRingAndTheNameLosesItsCursorMark) {
    struct Fall {
        uint8_t vorher;
        int wahl;
        std::array<uint8_t, 4> farben;
    };
    const Fall faelle[] = {{1, 0, {0, 1, 2, 3}}, {0, 2, {2, 3, 0, 1}}, {3, 3, {3, 9, 9, 9}}};
    for (const Fall& f : faelle) {
        u.d().spielerfarbe = {f.vorher, 9, 9, 9};
        senden(UM_SPIELERNAME_OEFFNEN);
        ASSERT_TRUE(p->spielername);
        EXPECT_EQ(u.d().dialog_offen, 1);
        p->spielername->antwort.wahl = f.wahl;
        // The text ends in the cursor mark '_' and laenge is 7, so the stored name keeps only the
        // seven characters before it.
        p->spielername->antwort.text = "Neue AG_";
        p->spielername->antwort.laenge = 7;
        senden(UM_SPIELERNAME_SCHLIESSEN);
        EXPECT_EQ(u.d().spielerfarbe, f.farben) << f.wahl;
        EXPECT_EQ(u.d().spielername_text(0), "Neue AG");
        EXPECT_EQ(u.d().dialog_offen, 0);
    }
    // In a mission the rivals are made inactive.
    u.d().spielart = Spielart::mission;
    senden(UM_SPIELERNAME_OEFFNEN);
    senden(UM_SPIELERNAME_SCHLIESSEN);
    for (const auto& g : u.d().gegner) EXPECT_EQ(g->zustand, Gegner::zustand_inaktiv);
}

// Zoom 16 returns to 1, while 4 and 2 are kept. The last field names the one row among the first
// four that must read pressed afterwards.
TEST_F(Popups, SearchReturnsFromTheOverviewToOneToOneAndKeepsACloserZoom) {
    struct Fall {
        int zoom_wahl, erwartet, zeile;
    };
    for (const Fall f : {Fall{16, 1, 0}, Fall{4, 4, 2}, Fall{2, 2, 1}}) {
        u.d().zoom_wahl = f.zoom_wahl;
        p->unterleiste_anzahl = 5;
        senden(UM_SEARCH_OEFFNEN);
        // The search ends on field 100,60; each case expects the scroll to be 20 horizontally and
        // 60 vertically.
        u.sicht().feld_x = 100;
        u.sicht().feld_y = 60;
        senden(UM_SEARCH_SCHLIESSEN, 0, 0);
        EXPECT_EQ(u.d().zoom_wahl, f.erwartet);
        EXPECT_EQ(u.sicht().zoom, f.erwartet);
        EXPECT_EQ(u.sicht().scroll_h, 20.0);
        EXPECT_EQ(u.sicht().scroll_v, 60.0);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(p->unterleiste_gedrueckt[static_cast<size_t>(r)], r == f.zeile ? 1 : 0);
    }
}

// With every rival inactive, closing the rival info leaves three lower-bar rows and fenster_offen
// at 0.
TEST_F(Popups, TakingOverTheLastActiveRivalLeavesThreeBlankRowsOrRebuildsTheCompanyPage) {
    for (auto& g : u.d().gegner) g->zustand = Gegner::zustand_inaktiv;
    senden(UM_GEGNER_INFO_OEFFNEN);
    senden(UM_GEGNER_INFO_SCHLIESSEN, 0, 1);
    EXPECT_EQ(p->unterleiste_anzahl, 3);
    EXPECT_EQ(u.d().fenster_offen, 0);
    // With the company page shown it is built anew, without the rival rows.
    p->seite_waehlen(6);
    const int32_t zeilen = p->unterleiste_anzahl;
    senden(UM_GEGNER_INFO_OEFFNEN);
    senden(UM_GEGNER_INFO_SCHLIESSEN, 0, 1);
    EXPECT_EQ(p->unterleiste_anzahl, zeilen);
    EXPECT_EQ(u.sicht().werkzeug, ohne_werkzeug_firma);
}

// Rival 1 is given one order so the take-over can be seen clearing it. The take-over statistics
// must end with a 1 in their middle entry.
TEST_F(Popups, TheTakeOverAnswerHandsTheChosenRivalToThePlayer) {
    statistik.uebernommen = {};
    u.d().gegner[1]->auftraege.hinzufuegen(5, 5);
    senden(UM_GEGNER_INFO_OEFFNEN);
    p->gegner_info->antwort.gewaehlt = 1;
    senden(UM_GEGNER_INFO_SCHLIESSEN, 0, 1);
    EXPECT_EQ(u.d().gegner[1]->zustand, Gegner::zustand_inaktiv);
    EXPECT_EQ(u.d().gegner[1]->auftraege.anzahl, 0);
    EXPECT_EQ(statistik.uebernommen, (std::array<int32_t, 3>{0, 1, 0}));
    EXPECT_NE(u.d().gegner[0]->zustand, Gegner::zustand_inaktiv);
    // A plain close takes nothing over.
    senden(UM_GEGNER_INFO_OEFFNEN);
    p->gegner_info->antwort.gewaehlt = 2;
    // This close has l 0, where the take-over above used 1; the chosen rival 2 must stay active.
    senden(UM_GEGNER_INFO_SCHLIESSEN, 0, 0);
    EXPECT_NE(u.d().gegner[2]->zustand, Gegner::zustand_inaktiv);
}

TEST_F(Popups, RenamingReturnsToTheInfoToolAndAResultClearsTheStage) {
    senden(UM_STADTNAME_OEFFNEN, 0, 4);
    ASSERT_TRUE(p->stadtname);
    EXPECT_EQ(als(p->stadtname)->oeffnungen.at(0).w, 4);
    senden(UM_STADTNAME_SCHLIESSEN);
    EXPECT_EQ(u.sicht().werkzeug, WERKZEUG_INFO);
    EXPECT_EQ(u.d().dialog_offen, 0);

    // Opening the lost-mission pop-up removes the news and goal pop-ups and switches to page 14
    // and the pointer tool.
    senden(UM_NEUES_PRODUKT_OEFFNEN);
    senden(UM_SPIELZIEL_OEFFNEN);
    senden(UM_MISSION_LOST_OEFFNEN);
    EXPECT_FALSE(p->neues_produkt);
    EXPECT_FALSE(p->spielziel);
    EXPECT_TRUE(p->mission_lost);
    EXPECT_EQ(p->seite, 14);
    EXPECT_EQ(u.sicht().werkzeug, WERKZEUG_ZEIGER);
}

// A second request reuses the same pop-up and records the new w and l as its second opening.
TEST_F(Popups, ACareerBriefingAskedForAgainIsBroughtUpWithTheNewCareerAndLevel) {
    senden(UM_KARRIERE_TEXT_OEFFNEN, 2, 3);
    const Panel_popup* erster = p->karriere_text.get();
    senden(UM_KARRIERE_TEXT_OEFFNEN, 2, 4);
    EXPECT_EQ(p->karriere_text.get(), erster);
    ASSERT_EQ(als(p->karriere_text)->oeffnungen.size(), 2u);
    EXPECT_EQ(als(p->karriere_text)->oeffnungen[1].l, 4);
}

}  // namespace
