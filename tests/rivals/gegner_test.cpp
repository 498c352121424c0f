/*
 * Tests for the rivals' turn cycle. Each rival's countdown is lowered by ticks only while it is
 * active. The turn goes to the rival with the lowest countdown below one. A turn holder steps
 * until its step gives the turn back, which reloads its countdown and clears its job and line
 * cursors but keeps its plans. The tests also cover the start state, range clamping, when stepping
 * is allowed at all, the monthly takeover percent, the rail generation by date and the text dump.
 */
#include "rivals/gegner.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>

#include "rivals/gegner_zug.h"
#include "state/test_spieldaten.h"

namespace {

class Gegner_test : public MitSpieldaten {
protected:
    // Each slot gets a rival whose profile equals its slot. A running game of kind 2 is the
    // setting in which the step gate returns true.
    void SetUp() override {
        MitSpieldaten::SetUp();
        for (int slot = 0; slot < gegner_anzahl; ++slot) rivale(slot) = std::make_unique<Gegner>(slot, slot);
        daten().spiel_beendet = 0;
        daten().spielart = 2;
    }
    // Returns the owning pointer itself, so a test can replace the rival or reset it to leave the
    // slot empty.
    std::unique_ptr<Gegner>& rivale(int slot) { return daten().gegner[static_cast<size_t>(slot)]; }
    void countdowns(std::array<int32_t, 3> werte) {
        // Each rival's countdown is taken from the array entry of its slot.
        for (int slot = 0; slot < gegner_anzahl; ++slot) rivale(slot)->denkpause = werte[static_cast<size_t>(slot)];
    }
};

TEST_F(Gegner_test, ConstructionTakesTheProfileAndStartsDeciding) {
    rivale(1) = std::make_unique<Gegner>(1, 4);
    const Gegner& g = *rivale(1);
    EXPECT_EQ(g.spieler, 2);
    EXPECT_EQ(g.profil, 4);
    EXPECT_EQ(g.denkpause, 10);
    EXPECT_EQ(daten().geld[2], 400'000);
    EXPECT_EQ(daten().spielername_text(2), "Sir Ansgar Pell");
    EXPECT_EQ(g.zustand, Gegner::zustand_entscheiden);
    EXPECT_EQ(g.uebernahme_jahr, 2060);
    EXPECT_EQ(g.uebernahme_prozent, 100);
    EXPECT_EQ(g.wartezaehler, 1);
    EXPECT_EQ(g.fehlversuche, 0);
    EXPECT_EQ(g.kandidaten_anzahl, 0);
    for (uint8_t k : g.kandidaten) EXPECT_EQ(k, 255);
    EXPECT_EQ(g.auftraege.anzahl, 0);
    EXPECT_EQ(g.linien.anzahl, 0);
    EXPECT_TRUE(g.strecke[0].ist_leer() && g.strecke[1].ist_leer() && g.sackgassen.ist_leer());
    EXPECT_TRUE(g.paare.ist_leer());
    EXPECT_EQ(g.wegfelder_anzahl, 0);
    EXPECT_EQ(g.auftrag, nullptr);
}

TEST_F(Gegner_test, SlotAndProfileOutsideTheirRangeStayInsideTheTables) {
    // Slot 7 ends up as company 3 and profile -3 as profile 0, so the start money comes from
    // profile 0's entry (1,000,000, against 400,000 for profile 4).
    rivale(0) = std::make_unique<Gegner>(7, -3);
    EXPECT_EQ(rivale(0)->spieler, 3);
    EXPECT_EQ(rivale(0)->profil, 0);
    EXPECT_EQ(daten().geld[3], 1'000'000);
}

TEST_F(Gegner_test, TurnGoesToTheLowestCountdownBelowOneAndTheLowerSlotOnTies) {
    struct Fall {
        std::array<int32_t, 3> denkpausen;
        int erwartet;
    };
    // Traced cases: {0,-3,-3} ties at -3, so the lower slot 1 wins. {5,-1,0} gives slot 1, since
    // -1 is lowest. {1,2,0} gives slot 2, the only one below one. {1,1,1} has no one below one, so
    // the result is -1.
    const Fall faelle[] = {
        {{0, -3, -3}, 1}, {{1, 1, 1}, -1}, {{0, 0, 0}, 0}, {{5, -1, 0}, 1}, {{-2, 3, -7}, 2}, {{1, 2, 0}, 2},
    };
    for (const Fall& f : faelle) {
        countdowns(f.denkpausen);
        EXPECT_EQ(gegner_zug_waehlen(), f.erwartet)
            << f.denkpausen[0] << " " << f.denkpausen[1] << " " << f.denkpausen[2];
    }
    countdowns({1, -4, 0});
    // An empty slot is skipped even though its countdown of -4 would be lowest, so slot 2 at 0
    // takes the turn.
    rivale(1).reset();
    EXPECT_EQ(gegner_zug_waehlen(), 2);
}

TEST_F(Gegner_test, TheHolderKeepsTheTurnWhateverTheOthersCountdowns) {
    countdowns({-10, 4, -1});
    rivale(1)->zustand = Gegner::zustand_inaktiv;
    daten().gegner_am_zug = 1;
    // Slot 0 has the lowest countdown, -10, but it is not picked because slot 1 already holds the
    // turn.
    gegner_schritt();
    // Only the holder stepped: its inactive step reloaded its countdown and gave the turn back.
    EXPECT_EQ(rivale(1)->denkpause, 4);
    EXPECT_EQ(rivale(0)->denkpause, -10);
    EXPECT_EQ(rivale(2)->denkpause, -1);
    EXPECT_EQ(daten().gegner_am_zug, -1);
}

TEST_F(Gegner_test, APickedRivalStepsInTheSamePass) {
    countdowns({3, 5, -2});
    // Too poor for a new line, the city search ends the turn at once.
    rivale(2)->zustand = Gegner::zustand_stadtsuche;
    daten().geld[3] = 0;
    // Only slot 2 is below one. It is picked and stepped within this one call, and the reload sets
    // its countdown to 6.
    gegner_schritt();
    // Rival 2 took the turn and its step ended it, reloading its countdown.
    EXPECT_EQ(rivale(2)->denkpause, 6);
    EXPECT_EQ(daten().gegner_am_zug, -1);
    EXPECT_EQ(rivale(0)->denkpause, 3);

    // No countdown is below one, so no rival takes the turn. The call does not tick, so slot 2
    // keeps 2.
    countdowns({3, 5, 2});
    gegner_schritt();
    EXPECT_EQ(daten().gegner_am_zug, -1);
    EXPECT_EQ(rivale(2)->denkpause, 2);
}

TEST_F(Gegner_test, StepsWaitInTheEditorAtTheEndWhilePausedAndBehindABlockingPopUp) {
    EXPECT_TRUE(gegner_schritt_moeglich());
    // Each halt flag is set alone and then cleared again, so the next flag is tested from a state
    // where stepping is allowed.
    int32_t Spieldaten::*halt[] = {&Spieldaten::spiel_beendet, &Spieldaten::dialog_offen, &Spieldaten::pause};
    for (auto wort : halt) {
        daten().*wort = 1;
        EXPECT_FALSE(gegner_schritt_moeglich());
        daten().*wort = 0;
    }
    daten().spielart = 1;
    EXPECT_FALSE(gegner_schritt_moeglich());
    daten().spielart = 3;
    EXPECT_TRUE(gegner_schritt_moeglich());
}

TEST_F(Gegner_test, TicksAndMonthsLowerOnlyActiveRivals) {
    countdowns({2, 2, 2});
    rivale(1)->zustand = Gegner::zustand_inaktiv;
    // Three ticks take the active countdowns from 2 to -1. The inactive slot 1 keeps its 2.
    gegner_takt();
    gegner_takt();
    gegner_takt();
    EXPECT_EQ(rivale(0)->denkpause, -1);
    EXPECT_EQ(rivale(1)->denkpause, 2);
    // A damaged countdown at the bottom of its range stays there.
    rivale(2)->denkpause = std::numeric_limits<int32_t>::min();
    // The tick must not wrap the lowest int32 value around to the top of the range.
    gegner_takt();
    EXPECT_EQ(rivale(2)->denkpause, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(rivale(0)->denkpause, -2);

    // 100, 98, ... 0 over fifty months, then it stays; the inactive rival keeps its percent.
    for (int monat = 0; monat < 49; ++monat) gegner_monatsanfang();
    EXPECT_EQ(rivale(0)->uebernahme_prozent, 2);
    gegner_monatsanfang();
    gegner_monatsanfang();
    EXPECT_EQ(rivale(0)->uebernahme_prozent, 0);
    EXPECT_EQ(rivale(1)->uebernahme_prozent, 100);
}

TEST_F(Gegner_test, GivingUpTheTurnResetsTheCursorsAndTheCountdown) {
    Gegner& g = *rivale(0);
    Gegner_linie* job = g.auftraege.hinzufuegen(3, 4);
    g.linien.hinzufuegen(5, 6);
    g.auftrag = g.pruef_auftrag = g.vorgaenger = job;
    g.linie = g.linien.erster;
    g.schritt = 17;
    g.zustand = 42;
    g.denkpause = -5;
    daten().gegner_am_zug = 0;
    // The countdown reloads to 2 for slot 0, matching the 4 seen for slot 1 and the 6 for slot 2
    // in the tests above.
    g.zug_abgeben();
    EXPECT_EQ(g.zustand, Gegner::zustand_entscheiden);
    EXPECT_EQ(g.denkpause, 2);
    EXPECT_EQ(daten().gegner_am_zug, -1);
    EXPECT_EQ(g.auftrag, nullptr);
    EXPECT_EQ(g.pruef_auftrag, nullptr);
    EXPECT_EQ(g.vorgaenger, nullptr);
    EXPECT_EQ(g.linie, nullptr);
    EXPECT_EQ(g.schritt, 0);
    EXPECT_EQ(g.auftraege.anzahl, 1);  // the plans stay
}

TEST_F(Gegner_test, AnInactiveRivalsStepOnlyGivesTheTurnBack) {
    Gegner& g = *rivale(2);
    g.zustand = Gegner::zustand_inaktiv;
    g.denkpause = -9;
    g.auftrag = g.auftraege.hinzufuegen(1, 1);
    g.linie = g.auftrag;
    daten().gegner_am_zug = 2;
    g.denken();
    EXPECT_EQ(g.zustand, Gegner::zustand_inaktiv);
    EXPECT_EQ(g.denkpause, 6);
    EXPECT_EQ(g.auftrag, nullptr);
    EXPECT_EQ(g.linie, nullptr);
    EXPECT_EQ(daten().gegner_am_zug, -1);
}

TEST_F(Gegner_test, DroppingAJobGoesOnWithTheNextOrEndsTheTurnWhenNoneIsLeft) {
    Gegner& g = *rivale(0);
    g.auftraege.hinzufuegen(10, 10);
    g.auftrag = g.auftraege.hinzufuegen(20, 20);
    g.zustand = 55;
    daten().gegner_am_zug = 0;
    // With another job still queued, dropping the current one leads to the next-job state and slot
    // 0 keeps the turn. Dropping the last job ends the turn instead.
    g.auftrag_verwerfen();
    EXPECT_EQ(g.auftraege.anzahl, 1);
    EXPECT_EQ(g.auftraege.erster->laden_x, 10);
    EXPECT_EQ(g.auftrag, nullptr);
    EXPECT_EQ(g.zustand, Gegner::zustand_naechster_auftrag);
    EXPECT_EQ(daten().gegner_am_zug, 0);

    g.auftrag = g.auftraege.erster;
    g.auftrag_verwerfen();
    EXPECT_EQ(g.auftraege.anzahl, 0);
    EXPECT_EQ(g.zustand, Gegner::zustand_entscheiden);
    EXPECT_EQ(daten().gegner_am_zug, -1);
}

TEST_F(Gegner_test, ANewCitySearchCountsTheFailureAndStartsAfresh) {
    Gegner& g = *rivale(0);
    g.fehlversuche = 2;
    g.kandidaten[0] = 7;
    g.kandidaten_anzahl = 1;
    g.stadt_index = 40;
    g.schritt = 9;
    g.auftrag = g.auftraege.hinzufuegen(1, 2);
    // The failure count rises by one and every candidate entry goes back to the empty marker 255.
    g.neue_stadt_suchen();
    EXPECT_EQ(g.fehlversuche, 3);
    EXPECT_EQ(g.zustand, Gegner::zustand_stadtsuche);
    EXPECT_EQ(g.kandidaten[0], 255);
    EXPECT_EQ(g.kandidaten_anzahl, 0);
    EXPECT_EQ(g.stadt_index, 0);
    EXPECT_EQ(g.schritt, 0);
    EXPECT_EQ(g.auftrag, nullptr);
}

TEST(Gegner_generation, ChangesInJulyOf1990And2010) {
    struct Fall {
        int32_t jahr, monat, generation;
    };
    // Months count from 0, so month 6 is July. The generation moves from 3 to 4 at 1990/6 and from
    // 4 to 5 at 2010/6, with the months just before each change still on the old value.
    const Fall faelle[] = {{1960, 0, 3}, {1990, 5, 3}, {1990, 6, 4}, {1995, 0, 4},
                           {2010, 5, 4}, {2010, 6, 5}, {2011, 0, 5}, {2060, 11, 5}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Gegner::generation_fuer(f.jahr, f.monat), f.generation) << f.jahr << "/" << f.monat;
}

TEST_F(Gegner_test, RouteFieldsGoInFrontAndAreCounted) {
    Gegner& g = *rivale(0);
    // Each new field goes to the front, so after adding (1,2) and then (3,4) the first entry is
    // the field with x = 3.
    g.wegfeld_vorne(1, 2);
    g.wegfeld_vorne(3, 4);
    EXPECT_EQ(g.wegfelder_anzahl, 2);
    EXPECT_EQ(g.wegfelder.front().x, 3);
    g.wegfelder_leeren();
    EXPECT_EQ(g.wegfelder_anzahl, 0);
    EXPECT_TRUE(g.wegfelder.empty());
}

TEST_F(Gegner_test, DumpNamesEachSlotsRival) {
    rivale(1)->zustand = Gegner::zustand_inaktiv;
    daten().gegner_am_zug = 2;
    const std::vector<std::string> zeilen = gegner_dump_zeilen();
    // One header line naming the turn holder, then one line per slot. An inactive rival shows
    // state 0, and a freshly built one shows 1000, the deciding state.
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "gegner_am_zug 2");
    EXPECT_EQ(zeilen[1], "gegner 0 zustand 1000 profil 0 denkpause 2 uebernahme 2060 100 name Dr. Kai Morand");
    EXPECT_EQ(zeilen[2], "gegner 1 zustand 0 profil 1 denkpause 4 uebernahme 2060 100 name Marisol Pell");
}

}  // namespace
