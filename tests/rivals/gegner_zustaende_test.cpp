// The rival's state table against a recording double: successors, demolitions of the failure paths,
// the waits of the route slices, the linking and finishing orders and the decision's draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_random.h"
#include "rivals/gegner.h"
#include "rivals/gegner_aufzeichnung.h"
#include "state/test_spieldaten.h"

namespace {

using Protokoll = std::vector<std::string>;

class Gegner_zustaende : public MitSpieldaten {
protected:
    // Each SetUp builds a new rival (slot 0, profile 0) wired to a fresh recording double and puts
    // slot 0 on turn. The table tests call SetUp and TearDown per case and once more at the end,
    // so the framework's own TearDown still finds a set-up fixture.
    void SetUp() override {
        MitSpieldaten::SetUp();
        doppel = Gegner_aufzeichnung{};
        g = std::make_unique<Gegner>(0, 0);
        g->aufrufe = &doppel;
        daten().gegner_am_zug = 0;
    }
    void TearDown() override {
        g.reset();
        MitSpieldaten::TearDown();
    }
    // A whole plan as the planning leaves it: shop (10, 10), factory (20, 20), terminals (30, 30),
    // (40, 40), (50, 50) of orientations 0, 1, 2; a second job behind it.
    Gegner_linie& plan() {
        // The (90, 90) job is added first and the plan job after it, so the plan job is erster and
        // (90, 90) stays as the second job. Type 15 gets a 4 by 4 footprint, which the site checks
        // report as "20 20 4 4".
        g->auftraege.hinzufuegen(90, 90);
        Gegner_linie& a = *g->auftraege.hinzufuegen(10, 10);
        a.fabrik_x = a.fabrik_y = 20;
        a.fabrikcode = 15;
        daten().gebaeudetypen[15].breite = daten().gebaeudetypen[15].hoehe = 4;
        for (size_t i = 0; i < 3; ++i) {
            a.terminal_x[i] = a.terminal_y[i] = static_cast<int32_t>(30 + 10 * i);
            a.terminal_richtung[i] = static_cast<uint8_t>(i);
        }
        g->ladencode = 21;
        g->auftrag = &a;
        return a;
    }
    void schritt(int zustand) {
        // Sets the state and runs exactly one think step.
        g->zustand = zustand;
        g->denken();
    }
    Feld& feld(int x, int y) { return daten().felder[static_cast<size_t>(x * karten_groesse + y)]; }

    Gegner_aufzeichnung doppel;
    std::unique_ptr<Gegner> g;
};

TEST_F(Gegner_zustaende, EveryStateGoesOnToItsSuccessor) {
    struct Fall {
        int zustand;
        std::function<void()> vorher;
        int danach;
        Protokoll aufrufe;
    };
    const std::function<void()> mit_plan = [this] { plan(); };
    // Each case gives the state before the step, an optional set-up, the state expected after it
    // and the calls the double must record. The double's calls leave the state alone, so the
    // planning states stay where they are. States 999 and 26 make no call and no change.
    const std::vector<Fall> faelle{
        {1, {}, 1, {"stadt_pruefen"}},
        {2, mit_plan, 2, {"bauplaetze_erzeugen"}},
        {3, mit_plan, 3, {"bauplaetze_bewerten"}},
        {4, mit_plan, 4, {"bebauung_zaehlen"}},
        {5, mit_plan, 5, {"bauplatz_einordnen"}},
        {6, mit_plan, 6, {"raeumkosten_pruefen"}},
        {7, mit_plan, 7, {"gelaende_erproben"}},
        {9, mit_plan, 9, {"gelaende_erproben"}},
        {10, mit_plan, 10, {"rohstoffe_suchen"}},
        {20, mit_plan, 20, {"besten_auftrag_waehlen", "produkt_waehlen"}},
        {21, mit_plan, 21, {"produkt_waehlen"}},
        {22, mit_plan, 22, {"ladenterminal_planen"}},
        {24, mit_plan, 24, {"fabrik_planen"}},
        {23, mit_plan, 23, {"fabrikterminal_planen"}},
        {25, mit_plan, 25, {"quellterminal_planen"}},
        {30, mit_plan, 40, {}},
        {40, mit_plan, 140, {"gebaude_errichten 21"}},
        {140, mit_plan, 150, {"bauplatz_pruefen 20 20 4 4"}},
        {150, mit_plan, 50, {"gebaude_errichten 15"}},
        {50, mit_plan, 60, {"gelaende_pruefen 30 30 4 2 -1", "bauplatz_pruefen 30 30 4 2"}},
        {70, mit_plan, 80, {"gebaude_errichten 6"}},
        {80, mit_plan, 90, {"gelaende_pruefen 40 40 2 4 -1", "bauplatz_pruefen 40 40 2 4"}},
        {100, mit_plan, 110, {"gebaude_errichten 7"}},
        {110, mit_plan, 120, {"gelaende_pruefen 50 50 4 2 -1", "bauplatz_pruefen 50 50 4 2"}},
        {130, mit_plan, 160, {"gebaude_errichten 8"}},
        {160, {}, 180, {"route_vorbereiten 0"}},
        {170, {}, 190, {"route_vorbereiten 1"}},
        {220, {}, 240, {"zuege_kaufen"}},
        {250, {}, 250, {"linie_erweitern"}},
        {270, {}, 270, {"modernisieren"}},
        {290, {}, 290, {"fahrzeuge_kaufen"}},
        {999, {}, 999, {}},
        {26, {}, 26, {}},
    };
    // Money is set above every threshold the states test, so each case follows its normal path.
    for (const Fall& f : faelle) {
        SetUp();
        daten().geld[1] = 1'000'000;
        if (f.vorher) f.vorher();
        schritt(f.zustand);
        EXPECT_EQ(g->zustand, f.danach) << "state " << f.zustand;
        EXPECT_EQ(doppel.protokoll, f.aufrufe) << "state " << f.zustand;
        TearDown();
    }
    SetUp();
}

TEST_F(Gegner_zustaende, AnUnknownStateChangesNothing) {
    // State 185 is not in the table: one step must leave the wait counter, the turn, the job
    // cursor and the record untouched.
    plan();
    g->wartezaehler = 7;
    schritt(185);
    EXPECT_EQ(g->zustand, 185);
    EXPECT_EQ(g->wartezaehler, 7);
    EXPECT_EQ(daten().gegner_am_zug, 0);
    EXPECT_NE(g->auftrag, nullptr);
    EXPECT_TRUE(doppel.protokoll.empty());
}

TEST_F(Gegner_zustaende, TheCitySearchNeedsMoreThanAQuarterMillionAndFewerThanFiveFailures) {
    struct Fall {
        int64_t geld;
        int fehlversuche;
        int danach;
    };
    // A city search starts only when money is more than 250,000 and there are fewer than 5
    // failures. Otherwise the rival goes to the decision, 1000. For example, 250,000 with 0
    // failures goes to 1000, and 900,000 with 4 failures goes to 1.
    for (const Fall& f : {Fall{250'000, 0, 1000}, Fall{250'001, 0, 1}, Fall{-5, 0, 1000}, Fall{900'000, 5, 1000},
                          Fall{900'000, 4, 1}}) {
        SetUp();
        daten().geld[1] = f.geld;
        g->fehlversuche = f.fehlversuche;
        g->auftraege.hinzufuegen(1, 1);
        schritt(1);
        EXPECT_EQ(g->zustand, f.danach) << f.geld << " " << f.fehlversuche;
        if (f.danach == 1) EXPECT_EQ(g->auftraege.anzahl, 0);  // the old jobs go with the search
        TearDown();
    }
    SetUp();
}

TEST_F(Gegner_zustaende, AFilterThatEmptiesTheJobListStartsTheNextCity) {
    for (int zustand : {3, 4, 5, 6, 7, 8, 9, 10}) {
        SetUp();
        plan();
        // States 7, 8 and 9 all end in gelaende_erproben, which matches the table above.
        const std::string name = zustand == 3   ? "bauplaetze_bewerten"
                                 : zustand == 4 ? "bebauung_zaehlen"
                                 : zustand == 5 ? "bauplatz_einordnen"
                                 : zustand == 6 ? "raeumkosten_pruefen"
                                 : zustand == 10 ? "rohstoffe_suchen"
                                                 : "gelaende_erproben";
        // When the filter call leaves no job, the rival must drop back to the city search and
        // count one more failure: 2 becomes 3.
        doppel.wirkungen[name] = [](Gegner& r) { r.auftraege.leeren(); };
        g->fehlversuche = 2;
        schritt(zustand);
        EXPECT_EQ(g->zustand, 1) << zustand;
        EXPECT_EQ(g->fehlversuche, 3) << zustand;
        TearDown();
    }
    SetUp();
    // The plot rows: only a finished pass without plots is a failure.
    doppel.wirkungen["bauplaetze_erzeugen"] = [](Gegner& r) { ++r.schritt; };
    // A call that only moves schritt on leaves the pass unfinished, so the state stays 2. A call
    // that finishes the pass (state 3) with no job counts a failure: 0 becomes 1.
    schritt(2);
    EXPECT_EQ(g->zustand, 2);
    doppel.wirkungen["bauplaetze_erzeugen"] = [](Gegner& r) { r.zustand = 3; };
    schritt(2);
    EXPECT_EQ(g->zustand, 1);
    EXPECT_EQ(g->fehlversuche, 1);
}

TEST_F(Gegner_zustaende, WithoutABestJobNoProductIsChosen) {
    // When besten_auftrag_waehlen calls zug_abgeben, no product is chosen and the state is the
    // decision, 1000.
    doppel.wirkungen["besten_auftrag_waehlen"] = [](Gegner& r) { r.zug_abgeben(); };
    schritt(20);
    EXPECT_EQ(doppel.protokoll, Protokoll{"besten_auftrag_waehlen"});
    EXPECT_EQ(g->zustand, 1000);
}

TEST_F(Gegner_zustaende, TheShopSiteIsLevelledOrClearedByItsKind) {
    struct Fall {
        int art;
        int bauplatz;
        int raeumen;
        int danach;
        Protokoll aufrufe;
    };
    // Kind 0 goes straight to 40. Kind 1 follows the answer of the 2 by 2 site check, and kind 2
    // follows the answer of clearing. A refusal drops the job and returns to 20.
    const std::vector<Fall> faelle{
        {0, 0, 0, 40, {}},
        {1, 1, 0, 40, {"bauplatz_pruefen 10 10 2 2"}},
        {1, 0, 1, 20, {"bauplatz_pruefen 10 10 2 2"}},
        {2, 0, 1, 40, {"bauplatz_raeumen 10 10 2 2"}},
        {2, 1, 0, 20, {"bauplatz_raeumen 10 10 2 2"}},
    };
    for (const Fall& f : faelle) {
        SetUp();
        plan().art = static_cast<int16_t>(f.art);
        doppel.bauplatz = f.bauplatz;
        doppel.raeumen = f.raeumen;
        schritt(30);
        EXPECT_EQ(g->zustand, f.danach) << f.art;
        EXPECT_EQ(doppel.protokoll, f.aufrufe) << f.art;
        if (f.danach == 20) EXPECT_EQ(g->auftraege.anzahl, 1);  // dropped, the other job next
        TearDown();
    }
    SetUp();
}

TEST_F(Gegner_zustaende, AFailedPreparationTakesDownWhatTheLineHasBuilt) {
    struct Fall {
        int zustand;
        bool pruefung_scheitert;  // else the erection is refused
        Protokoll abrisse;
    };
    // Each failure tears down what was built earlier, in build order: shop, factory, then
    // terminals. A refused shop at 40 has nothing to tear down.
    const Protokoll laden{"abreissen 10 10"};
    const Protokoll bis_fabrik{"abreissen 10 10", "abreissen 20 20"};
    const Protokoll bis_t0{"abreissen 10 10", "abreissen 20 20", "abreissen 30 30"};
    const Protokoll bis_t1{"abreissen 10 10", "abreissen 20 20", "abreissen 30 30", "abreissen 40 40"};
    const std::vector<Fall> faelle{
        {40, false, {}},        {140, true, laden},    {150, false, laden},  {50, true, bis_fabrik},
        {70, false, bis_fabrik}, {80, true, bis_t0},   {100, false, bis_t0}, {110, true, bis_t1},
        {130, false, bis_t1},
    };
    for (const Fall& f : faelle) {
        SetUp();
        plan();
        // A failed check is produced by a site answer of 0, a refused erection by errichtet set to
        // false.
        if (f.pruefung_scheitert) doppel.bauplatz = 0;
        else doppel.errichtet = false;
        schritt(f.zustand);
        EXPECT_EQ(doppel.nur("abreissen"), f.abrisse) << f.zustand;
        EXPECT_EQ(g->zustand, 20) << f.zustand;
        EXPECT_EQ(g->auftraege.anzahl, 1) << f.zustand;
        EXPECT_EQ(g->auftraege.erster->laden_x, 90) << f.zustand;
        TearDown();
    }
    SetUp();
    // The last job dropped ends the turn.
    g->auftraege.hinzufuegen(10, 10);
    // With only this job, dropping it leaves no job to try, so the turn ends (1000, and nobody on
    // turn).
    g->auftrag = g->auftraege.erster;
    g->auftrag->fabrikcode = 15;
    doppel.bauplatz = 0;
    schritt(140);
    EXPECT_EQ(g->zustand, 1000);
    EXPECT_EQ(daten().gegner_am_zug, -1);
}

TEST_F(Gegner_zustaende, AFailedLineTakesDownEveryBuildingItHasAPlaceFor) {
    Gegner_linie& a = plan();
    // Terminal 1 has x -1, so it is skipped and only the buildings with a place are torn down.
    a.terminal_x[1] = -1;
    schritt(230);
    EXPECT_EQ(doppel.nur("abreissen"), (Protokoll{"abreissen 10 10", "abreissen 20 20", "abreissen 30 30", "abreissen 50 50"}));
    EXPECT_EQ(g->zustand, 1000);
    EXPECT_EQ(daten().gegner_am_zug, -1);
}

TEST_F(Gegner_zustaende, TrackEndsAreLevelledAroundTheTerminalByOrientation) {
    // There are six fields per orientation for terminal 0 at (30, 30). For orientation 0 (4 by 2)
    // these are columns 29 and 34, just outside columns 30 to 33, on rows 30, 29 and 31.
    const std::vector<Protokoll> erwartet{
        {"29 30", "34 30", "29 29", "34 29", "29 31", "34 31"},
        {"31 29", "31 34", "30 29", "30 34", "32 29", "32 34"},
        {"29 31", "34 31", "29 29", "34 29", "29 32", "34 32"},
        {"30 29", "30 34", "29 29", "29 34", "31 29", "31 34"},
    };
    for (size_t r = 0; r < 4; ++r) {
        SetUp();
        plan().terminal_richtung[0] = static_cast<uint8_t>(r);
        schritt(60);
        Protokoll felder;
        for (const auto& p : doppel.nur("flaeche_pruefen")) {
            EXPECT_EQ(p.substr(p.size() - 5), "30 30");
            // The record starts with "flaeche_pruefen " (16 characters) and ends with the
            // terminal's "30 30". The five characters from 16 on are the field being levelled.
            felder.push_back(p.substr(16, 5));
        }
        EXPECT_EQ(felder, erwartet[r]) << r;
        EXPECT_EQ(g->zustand, 70);
        TearDown();
    }
    SetUp();
}

TEST_F(Gegner_zustaende, RouteSlicesWaitSeventyFiveStepsOrThirtyTwoWhileTearingDown) {
    g->such_x = 5;
    g->ziel_x = 9;
    // The counter counts down one per step. The search runs only on the step where it is already
    // 0, and the counter is then reset to 75.
    g->wartezaehler = 2;
    schritt(180);
    schritt(180);
    EXPECT_TRUE(doppel.protokoll.empty());
    schritt(180);
    EXPECT_EQ(doppel.protokoll, Protokoll{"route_suchen 5 0 9 0 0"});
    EXPECT_EQ(g->wartezaehler, 75);
    // A failed search tears down at the faster pace, in both routes.
    doppel.wirkungen["route_suchen"] = [](Gegner& r) { r.streckenlaenge = 50'000; };
    // A search that leaves streckenlaenge at 50,000 counts as failed: the state stays and the wait
    // becomes 32, in both routes (180 and 190).
    for (int route : {0, 1}) {
        g->wartezaehler = 0;
        schritt(180 + 10 * route);
        EXPECT_EQ(g->zustand, 180 + 10 * route);
        EXPECT_EQ(g->wartezaehler, 32);
    }
    // Even standing on the target, a failed search is not complete.
    g->such_x = 9;
    // The search position equals the goal but the search failed, so nothing is pushed onto route
    // 1.
    g->wartezaehler = 0;
    schritt(190);
    EXPECT_EQ(g->zustand, 190);
    EXPECT_TRUE(g->strecke[1].ist_leer());
}

TEST_F(Gegner_zustaende, AFinishedRouteTakesItsTargetOnTheStackAndLinksItsEnd) {
    doppel.wirkungen["route_suchen"] = [](Gegner& r) {
        r.such_x = r.ziel_x;
        r.such_y = r.ziel_y;
    };
    g->ziel_x = 12;
    g->ziel_y = 13;
    // The goal field has three track directions set, and the next three steps link one direction
    // each (1, 4, 8 in the record) before route 0 moves on to 170.
    feld(12, 13).gleisr_setzen(NORDEN | SUEDEN | WESTEN);
    g->wartezaehler = 0;
    schritt(180);
    EXPECT_EQ(g->zustand, 181);
    ASSERT_FALSE(g->strecke[0].ist_leer());
    EXPECT_EQ(g->strecke[0].kopf->x, 12);
    EXPECT_EQ(g->strecke[0].kopf->y, 13);
    doppel.protokoll.clear();
    std::vector<int> zustaende;
    for (int i = 0; i < 4; ++i) {
        g->denken();
        zustaende.push_back(g->zustand);
    }
    EXPECT_EQ(zustaende, (std::vector<int>{182, 183, 184, 170}));
    EXPECT_EQ(doppel.protokoll, (Protokoll{"von_feld_verbinden 12 13 1", "von_feld_verbinden 12 13 4",
                                           "von_feld_verbinden 12 13 8"}));
    doppel.protokoll.clear();
    zustaende.clear();
    // Route 1 runs the same three linking steps, from 191 to 194, and then goes to 200.
    g->zustand = 191;
    for (int i = 0; i < 4; ++i) {
        g->denken();
        zustaende.push_back(g->zustand);
    }
    EXPECT_EQ(zustaende, (std::vector<int>{192, 193, 194, 200}));
}

TEST_F(Gegner_zustaende, RouteFieldsAreLinkedTopFirstOneDirectionPerStep) {
    // (2, 1) is pushed last, so it is on top and linked first. Each field takes the steps 201 to
    // 203 and comes back to 200 (or 210) for the next field.
    g->strecke[0].legen(1, 1, 0);
    g->strecke[0].legen(2, 1, 0);
    g->strecke[1].legen(7, 7, 0);
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {7, 7}}) {
        feld(x, y).knoten_setzen(1);
        feld(x, y).gleisr_setzen(OSTEN | WESTEN);
    }
    // (1, 1) has no junction, so it still runs through its steps but records no call.
    feld(1, 1).knoten_setzen(0);  // no junction: nothing to follow
    g->zustand = 200;
    std::vector<int> zustaende;
    while (g->zustand != 220 && zustaende.size() < 20) {
        g->denken();
        zustaende.push_back(g->zustand);
    }
    // The step count is capped at 20 so that a state that never reaches 220 ends the loop.
    EXPECT_EQ(zustaende, (std::vector<int>{201, 202, 203, 200, 201, 202, 203, 200, 210, 211, 212, 213, 210, 220}));
    EXPECT_EQ(doppel.protokoll, (Protokoll{"verfolgen_und_verbinden 2 1 2", "verfolgen_und_verbinden 2 1 8",
                                           "verfolgen_und_verbinden 7 7 2", "verfolgen_und_verbinden 7 7 8"}));
    EXPECT_TRUE(g->strecke[0].ist_leer() && g->strecke[1].ist_leer());
}

TEST_F(Gegner_zustaende, TheFinishCopiesTheJobReportsAndPlaysInOrder) {
    Gegner_linie& a = plan();
    a.produkt = 17;
    a.wert = 1234;
    // The job's fields are set so that the finish can be checked field by field on the new line.
    a.quellen[2] = {70, 71};
    g->ladencode = 40;
    g->uebernahme_prozent = 12;
    g->linien.hinzufuegen(3, 3);
    daten().spielername_setzen(1, "x");
    schritt(240);
    EXPECT_EQ(g->zustand, 1000);
    EXPECT_EQ(daten().gegner_am_zug, -1);
    EXPECT_EQ(g->denkpause, 2);
    EXPECT_EQ(g->uebernahme_prozent, 100);
    EXPECT_EQ(g->auftrag, nullptr);
    // The job list keeps both jobs, and only the job cursor is cleared.
    EXPECT_EQ(g->auftraege.anzahl, 2);  // the job stays until the next city search
    ASSERT_EQ(g->linien.anzahl, 2);
    // The new line goes in front of the existing one and is numbered 1. It copies the job and
    // takes ladencode from the rival.
    const Gegner_linie& l = *g->linien.erster;
    EXPECT_EQ(l.nummer, 1);
    EXPECT_EQ(l.laden_x, 10);
    EXPECT_EQ(l.ladencode, 40);
    EXPECT_EQ(l.produkt, 17);
    EXPECT_EQ(l.wert, 1234);
    EXPECT_EQ(l.quellen[2][1], 71);
    EXPECT_EQ(l.fabrikcode, 15);
    EXPECT_EQ(l.terminal_y[2], 50);
    EXPECT_EQ(l.terminal_richtung[1], 1);
    EXPECT_EQ(l.naechste->laden_x, 3);
    EXPECT_EQ(doppel.protokoll, (Protokoll{"melden 0", "klang 30 5 0"}));
}

TEST_F(Gegner_zustaende, ConversionWaitsOnItsCountdown) {
    // As with the route slices, two steps only count down, and the third calls verbinden and
    // resets the wait to 75.
    g->wartezaehler = 2;
    schritt(280);
    EXPECT_TRUE(doppel.protokoll.empty());
    schritt(280);
    schritt(280);
    EXPECT_EQ(doppel.protokoll, Protokoll{"verbinden"});
    EXPECT_EQ(g->wartezaehler, 75);
}

TEST_F(Gegner_zustaende, TheDecisionDrawsAgainstTheProfile) {
    // These are the five shop codes the decision draws from. When types 37 and 38 do not date from
    // 1959, the last two are replaced by a second draw among the first three.
    constexpr std::array<int, 5> ohne_neu{21, 22, 24, 40, 41};
    for (int profil = 0; profil < gegner_profil_anzahl; ++profil)
        for (bool ab_anfang : {true, false})
            for (uint32_t saat = 1; saat <= 40; ++saat) {
                SetUp();
                g = std::make_unique<Gegner>(0, profil);
                g->aufrufe = &doppel;
                g->linien.hinzufuegen(1, 1);
                daten().gebaeudetypen[37].jahr = ab_anfang ? 1959 : 1970;
                daten().gebaeudetypen[38].jahr = ab_anfang ? 1959 : 2079;
                // A second generator with the same seed repeats the rival's draws, so the test can
                // work out the expected branch for each seed.
                platform::GameRandom zug;
                zug.seed(saat);
                platform::zufall_start(saat);
                const Gegner_profil& p = daten().gegner_profile[static_cast<size_t>(profil)];
                // The first draw mod 100 picks the branch: below neue_linie_prozent a new line,
                // else upkeep. Upkeep means extending (250) below ausbau_grenze and modernising
                // (270) otherwise.
                const int r = zug.next() % 100;
                schritt(1000);
                if (r < p.neue_linie_prozent) {
                    const int k = zug.next() % 5;
                    int laden = ohne_neu[static_cast<size_t>(k)];
                    if (k >= 3 && !ab_anfang) laden = ohne_neu[static_cast<size_t>(zug.next() % 3)];
                    EXPECT_EQ(g->zustand, 1);
                    EXPECT_EQ(g->ladencode, laden) << profil << " " << saat;
                    EXPECT_EQ(g->stadt, -1);
                } else {
                    EXPECT_EQ(g->zustand, r < p.ausbau_grenze ? 250 : 270) << profil << " " << saat;
                    EXPECT_EQ(g->linie, g->linien.erster);
                }
                // Both generators must stand at the same point, so the decision made exactly the
                // draws traced here.
                EXPECT_EQ(platform::zufall(), zug.next());  // no draw more or less
                TearDown();
            }
    SetUp();
}

TEST_F(Gegner_zustaende, WithoutLinesTheDecisionIsAlwaysANewLine) {
    // Without lines the result is a new line for every seed. The failures, the candidate count and
    // the city index are all reset to 0.
    for (uint32_t saat = 1; saat <= 30; ++saat) {
        platform::zufall_start(saat);
        g->fehlversuche = 4;
        g->kandidaten_anzahl = 3;
        g->stadt_index = 9;
        schritt(1000);
        EXPECT_EQ(g->zustand, 1);
        EXPECT_EQ(g->fehlversuche, 0);
        EXPECT_EQ(g->kandidaten_anzahl, 0);
        EXPECT_EQ(g->stadt_index, 0);
    }
}

}  // namespace
