// The player's take-over of a rival: what changes hands, what stays, and a rival taken over in the
// middle of its work that is saved at once.
#include <gtest/gtest.h>

#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "rivals/gegner_datei_fixturen.h"
#include "state/level_testumgebung.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// The map is stored column by column: x picks a block of karten_groesse fields and y the field
// inside it, so feld(5, 5) is element 5 * karten_groesse + 5.
Feld& feld(int x, int y) { return spieldaten->felder[static_cast<size_t>(x * karten_groesse + y)]; }

// Each test gets a fresh building list installed as the global gebaude_liste and zeroed
// statistics, so no test sees buildings or counters left by another.
class GegnerUebernahme : public MitLevelUndFahrzeugen {
protected:
    void SetUp() override {
        MitLevelUndFahrzeugen::SetUp();
        liste_ = std::make_unique<Gebaude_liste>();
        gebaude_liste = liste_.get();
        statistik = {};
    }
    void TearDown() override {
        // The global pointer is cleared before the list it points to is destroyed, so it never
        // points at freed memory.
        gebaude_liste = nullptr;
        liste_.reset();
        statistik = {};
        MitLevelUndFahrzeugen::TearDown();
    }
    Gegner& rivale(int slot) { return *spiel().gegner[static_cast<size_t>(slot)]; }
    // Replaces whatever stood in slot nummer with a new building of class code at (10 + nummer,
    // 10), so each slot gets its own field. The type and owner are set afterwards because the
    // tests compare owners before and after the take-over.
    Gebaude_basis& gebaeude(int nummer, int code, uint8_t besitzer) {
        auto& platz = liste_->gebaeude[static_cast<size_t>(nummer)];
        platz = gebaeudeklasse(code)->anlegen(10 + nummer, 10);
        platz->typ = code;
        platz->besitzer = besitzer;
        return *platz;
    }

private:
    std::unique_ptr<Gebaude_liste> liste_;
};

TEST_F(GegnerUebernahme, WaysBuildingsIndustriesAndLineTrainsGoToThePlayer) {
    Gegner& g = rivale(1);  // company 2
    gegnerfixturen::mitten_im_umbau(g);
    // Fields of company 2 must go to the player (0). The field of company 3 at (6, 5) must keep
    // its owner.
    feld(5, 5).spieler_setzen(2);
    feld(6, 5).spieler_setzen(3);
    feld(7, 5).spieler_setzen(2);
    struct Bau {
        int nummer;
        int code;
        uint8_t besitzer;
        uint8_t danach;
    };
    // Each row gives the slot, class code, owner before and owner expected after. Only owner 2
    // turns into besitzer_spieler; the city's building keeps besitzer_stadt.
    const std::array<Bau, 6> bauten{{
        {1, 15, 2, besitzer_spieler},  // wood: one more wood industry
        {2, 19, 2, besitzer_spieler},  // jewellery
        {3, 38, 2, besitzer_spieler},  // paper: counted nowhere
        {4, 22, 2, besitzer_spieler},  // the shop
        {5, 15, 3, 3},                 // another rival's wood factory stays
        {6, 17, besitzer_stadt, besitzer_stadt},
    }};
    for (const Bau& b : bauten) gebaeude(b.nummer, b.code, b.besitzer);
    Fahrzeug& anderer = fahrzeug_hinstellen(2, 1, 1);  // the rival's, but no line's train
    anderer.besitzer = 2;
    // The expected array after the take-over shows what the taken buildings add: index 0 goes from
    // 1 to 2 and index 3 from 0 to 1. The wood factory of owner 3 adds nothing.
    spiel().industrien = {1, 0, 0, 0, 0, 0};

    g.uebernehmen();

    EXPECT_EQ(feld(5, 5).spieler(), 0);
    EXPECT_EQ(feld(6, 5).spieler(), 3);
    EXPECT_EQ(feld(7, 5).spieler(), 0);
    // A field far from every touched field is checked, so the redraw mark must cover the whole map
    // and not only the changed fields.
    EXPECT_EQ(feld(200, 200).feldchange(), 1) << "the whole map is redrawn";
    for (const Bau& b : bauten) EXPECT_EQ(gebaude_liste->bei(b.nummer)->besitzer, b.danach) << b.nummer;
    EXPECT_EQ(spiel().industrien, (std::array<int32_t, 6>{2, 0, 0, 1, 0, 0}));
    int zuege = 0;
    // Every vehicle except `anderer` must belong to the player afterwards, and there must be
    // exactly two of them.
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        if (f.get() == &anderer) continue;
        EXPECT_EQ(f->besitzer, 0);
        ++zuege;
    }
    EXPECT_EQ(zuege, 2);
    EXPECT_EQ(anderer.besitzer, 2) << "only the lines' trains change hands";
    // The counter is indexed by rival slot: taking over slot 1 raises element 1.
    EXPECT_EQ(statistik.uebernommen, (std::array<int32_t, 3>{0, 1, 0}));
    EXPECT_EQ(g.zustand, Gegner::zustand_inaktiv);
    EXPECT_EQ(g.linien.erster, nullptr);
    EXPECT_EQ(g.linien.anzahl, 0);
    EXPECT_TRUE(g.paare.ist_leer());
}

TEST_F(GegnerUebernahme, ThePlayersRunningFiguresGainTheRivalsAndTheRivalsStay) {
    // Row 0 is the player's and row 3 the rival's in slot 2. Each of the eight series gets a
    // running value and a value in column 11, so the test can tell the running period from the
    // others.
    for (Reihe* r : {&statistik.fahrzeuge_jahr, &statistik.fahrzeuge_monat, &statistik.gebaeude_jahr,
                     &statistik.gebaeude_monat, &statistik.wege_jahr, &statistik.wege_monat, &statistik.wert_jahr,
                     &statistik.wert_monat}) {
        (*r)[0][laufend] = 10;
        (*r)[0][11] = 1;
        (*r)[3][laufend] = 5;
        (*r)[3][11] = 2;
    }
    // The rival's value is 5 in the other series, but here it is set to the int32 maximum. Adding
    // it to the player's 10 would overflow, so the sum must stop at the maximum.
    statistik.wert_jahr[3][laufend] = std::numeric_limits<int32_t>::max();
    statistik.gewinn_jahr[3][laufend] = 99;
    rivale(2).uebernehmen();

    // Each running figure is the player's 10 plus the rival's 5, giving 15. The rival's own row
    // keeps its 5.
    EXPECT_EQ(statistik.fahrzeuge_jahr[0][laufend], 15);
    EXPECT_EQ(statistik.gebaeude_monat[0][laufend], 15);
    EXPECT_EQ(statistik.wege_jahr[0][laufend], 15);
    EXPECT_EQ(statistik.wert_monat[0][laufend], 15);
    EXPECT_EQ(statistik.wert_jahr[0][laufend], std::numeric_limits<int32_t>::max()) << "held to the range";
    EXPECT_EQ(statistik.fahrzeuge_monat[0][11], 1) << "only the running period";
    EXPECT_EQ(statistik.wege_monat[3][laufend], 5);
    EXPECT_EQ(statistik.gewinn_jahr[0][laufend], 0) << "money figures are not taken over";
    EXPECT_EQ(statistik.uebernommen, (std::array<int32_t, 3>{0, 0, 1}));
}

TEST_F(GegnerUebernahme, ARivalWithoutLinesChangesNoTrain) {
    // The train is given owner 1. Because rival 0 has no lines, the take-over has no train to hand
    // over.
    Fahrzeug& zug = fahrzeug_hinstellen(2, 1, 1);
    zug.besitzer = 1;
    rivale(0).uebernehmen();
    EXPECT_EQ(zug.besitzer, 1);
    EXPECT_EQ(rivale(0).zustand, Gegner::zustand_inaktiv);
}

// Taken over in the middle of the filter while on turn: the cursors into the emptied lists are gone,
// the turn is free, and a save right away writes an empty rival in state 0 that loads back as such.
TEST_F(GegnerUebernahme, ARivalTakenOverMidWorkSavesAndLoadsAsAnEmptyInactiveRival) {
    Gegner& g = rivale(1);
    gegnerfixturen::mitten_im_filter(g);
    // Both cursors point into the lists set up by the fixture, so the take-over must clear them as
    // it empties the lists.
    g.auftrag = g.auftraege.erster;
    g.linie = g.linien.erster;
    g.schritt = 9;
    // Slot 1 is on turn, so the take-over must free the turn.
    spiel().gegner_am_zug = 1;
    g.uebernehmen();

    EXPECT_EQ(g.auftrag, nullptr);
    EXPECT_EQ(g.pruef_auftrag, nullptr);
    EXPECT_EQ(g.vorgaenger, nullptr);
    EXPECT_EQ(g.linie, nullptr);
    EXPECT_EQ(g.schritt, 0);
    EXPECT_EQ(spiel().gegner_am_zug, -1);

    // The record is read before saving, so the comparison after loading shows that it comes back
    // byte for byte.
    const std::vector<uint8_t> satz = gegnerfixturen::satz_von(g);
    ASSERT_TRUE(laden(speichern()));
    gegnerfixturen::Stand leer;
    // A cursor of -1 is how a Stand records a missing cursor; the other members keep their
    // default, empty values.
    leer.cursor = {-1, -1, -1, -1};
    EXPECT_EQ(gegnerfixturen::stand(rivale(1)), leer) << "state 0, no lists, no cursors";
    EXPECT_EQ(statistik.uebernommen[1], 1);
    EXPECT_EQ(gegnerfixturen::satz_von(rivale(1)), satz);

    // Another rival on turn keeps it.
    spiel().gegner_am_zug = 2;
    // Taking over slot 0 while slot 2 is on turn must leave the turn where it is.
    rivale(0).uebernehmen();
    EXPECT_EQ(spiel().gegner_am_zug, 2);
}

}  // namespace
