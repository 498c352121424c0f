// A rival's train: the model by generation and date, where it starts, its three stops and load orders,
// the booking into debt; the locomotive renewal; and a deleted train that its line lets go of.
#include <gtest/gtest.h>

#include "buildings/gebaeude_liste.h"
#include "rivals/gegner_linien_umgebung.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

using Gegner_zuege = MitGegnerlinie;

TEST_F(Gegner_zuege, TheNewestLocomotiveOnSaleOfTheGeneration) {
    struct Fall {
        int generation, monat;
        std::initializer_list<int> jahre;
        int modell;
    };
    // In each row jahre sets the years of the models in order, starting with the generation's
    // first model (10 for generation 3, 15 for 4, 18 for 5). The rows then give the model expected
    // for that generation and month.
    const Fall faelle[] = {
        {3, 0, {1960, 1962, 1980, 1963, 1980}, 13},  // 12 and 14 not yet
        {3, 5, {1960, 1970, 1980, 1980, 1980}, 10},  // a model of this year from July on only
        {3, 6, {1960, 1970, 1980, 1980, 1980}, 11},
        {3, 0, {1980, 1980, 1980, 1980, 1980}, 10},  // none on sale: the first
        {4, 0, {1960, 1960, 1960, 1960, 1960, 1980, 1980, 1980}, 15},
        {5, 0, {1960, 1960, 1960, 1960, 1960, 1960, 1960, 1960, 1980}, 18},
    };
    for (const Fall& f : faelle) {
        // The second and third rows differ only in the month: model 11's year counts as on sale at
        // month 6 but not at month 5.
        jahre(f.jahre);
        spiel().monat = f.monat;
        EXPECT_EQ(Gegner::lokmodell(f.generation + 1), f.modell) << f.generation << " " << f.monat;
    }
    // Argument 1 is generation 0, which has no models, so the answer is -1.
    EXPECT_EQ(Gegner::lokmodell(1), -1);
}

TEST_F(Gegner_zuege, TheTrainStopsAtTerminalsOneTwoAndZeroAndIsPaidIntoDebt) {
    jahre({1960, 1980, 1980, 1980, 1980});
    // The price is 200,000 but only 50,000 is in hand, so the purchase goes into debt: 50,000 -
    // 200,000 = -150,000.
    spiel().fahrzeugtypen[10].preis = 200'000;
    spiel().geld[1] = 50'000;
    g().generation = 3;
    g().zuege_kaufen();
    ASSERT_NE(job().zug, nullptr);
    Fahrzeug& z = *job().zug;
    EXPECT_EQ(&z, fahrzeug_liste.fahrzeuge.front().get());
    EXPECT_EQ(z.modell, 10);
    EXPECT_EQ(z.wegart, Wegart::schiene);
    EXPECT_EQ(z.besitzer, 1);
    EXPECT_EQ(z.ladeplan_neu, 1);
    EXPECT_EQ(z.feld_x, 61) << "on the raw-material terminal's platform";
    // The train may start on any of the four fields 40 to 43 of the platform in column 61.
    EXPECT_TRUE(z.feld_y >= 40 && z.feld_y <= 43) << int{z.feld_y};
    EXPECT_EQ(z.halteanzahl, 3);
    const std::pair<int, int> halte[3] = {{61, 40}, {80, 41}, {40, 40}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(z.halte[i].x[0], halte[i].first) << i;
        EXPECT_EQ(z.halte[i].y[0], halte[i].second) << i;
        EXPECT_EQ(z.halte[i].x[1], Haltepunkt::leer) << i;
    }
    EXPECT_EQ(z.halte[3].x[0], Haltepunkt::leer);
    EXPECT_EQ(z.halt_haken[0], 1);
    EXPECT_EQ(z.halt_haken[1], 0);
    // At stop 0 every slot loads the first input of product 8, at stop 1 product 8 itself, and at
    // stop 2 nothing.
    const uint8_t rohstoff = spiel().produkte[8].eingaenge[0];
    for (size_t s = 0; s < 6; ++s) {
        EXPECT_EQ(z.ladeauftraege[0][s].produkt, rohstoff);
        EXPECT_EQ(z.ladeauftraege[1][s].produkt, 8);
        EXPECT_EQ(z.ladeauftraege[2][s].produkt, Ladeauftrag::kein_produkt);
    }
    EXPECT_EQ(spiel().geld[1], -150'000);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::fahrzeuge][1].dieses_jahr, 200'000);
    EXPECT_EQ(statistik.fahrzeuge_monat[1][laufend], 1);
    EXPECT_EQ(g().zustand, Gegner::zustand_entscheiden) << "the caller moves on";
}

TEST_F(Gegner_zuege, AStopWithoutItsTerminalStaysEmpty) {
    const Feld& f = feld(80, 40);
    // Removing the building on stop 1's field leaves that stop empty, while stop 2 is still
    // filled.
    liste().loeschen(f.geb_num());
    g().zuege_kaufen();
    ASSERT_NE(job().zug, nullptr);
    EXPECT_EQ(job().zug->halte[1].x[0], Haltepunkt::leer);
    EXPECT_EQ(job().zug->halte[2].x[0], 40);
}

TEST_F(Gegner_zuege, TheLineBuyingAfterAConversionEndsTheTurn) {
    // The line copies the job, and naechste is cleared so that it does not chain into the job
    // list. The cursor is then set to the line, with the rival in state 290 and on turn.
    Gegner_linie& l = *g().linien.hinzufuegen(20, 20);
    l = job();
    l.naechste = nullptr;
    g().linie = &l;
    g().zustand = 290;
    spiel().gegner_am_zug = 0;
    g().fahrzeuge_kaufen();
    EXPECT_NE(l.zug, nullptr);
    EXPECT_EQ(g().zustand, Gegner::zustand_entscheiden);
    EXPECT_EQ(g().linie, nullptr);
    EXPECT_EQ(spiel().gegner_am_zug, -1);
}

TEST_F(Gegner_zuege, ARenewalReplacesTheLocomotiveInPlaceWithoutRefund) {
    // With these years, model 13 is the newest on sale for generation 3, and the train is then set
    // back to model 11.
    jahre({1960, 1960, 1980, 1960, 1980});
    Gegner_linie& l = job();
    g().zuege_kaufen();
    Fahrzeug& z = *l.zug;
    z.modell = 11;
    g().linie = &l;
    const int64_t p11 = spiel().fahrzeugtypen[11].preis, p13 = spiel().fahrzeugtypen[13].preis;
    const int32_t wert = statistik.wert_monat[1][laufend];
    const int64_t vorher = spiel().geld[1];
    // Money equal to the price is refused, so more than the price is needed.
    spiel().geld[1] = p13;  // exactly the price is not enough
    EXPECT_FALSE(g().lok_erneuern());
    EXPECT_EQ(z.modell, 11);
    spiel().geld[1] = vorher;
    const int x = z.feld_x;
    EXPECT_TRUE(g().lok_erneuern());
    EXPECT_EQ(z.modell, 13);
    EXPECT_EQ(z.tempo_modell, spiel().fahrzeugtypen[13].tempo);
    // The renewal changes only the model and its speed. The train's place and its stops stay as
    // they were.
    EXPECT_EQ(z.feld_x, x);
    EXPECT_EQ(z.halteanzahl, 3);
    EXPECT_EQ(spiel().geld[1], vorher - p13);
    // The old locomotive's value is taken out and the new one's put in, while the money falls by
    // the full price of model 13.
    EXPECT_EQ(statistik.wert_monat[1][laufend], wert + p13 - p11);
    EXPECT_EQ(g().zustand, Gegner::zustand_entscheiden);
    g().linie = &l;
    EXPECT_FALSE(g().lok_erneuern()) << "already the newest";
}

TEST_F(Gegner_zuege, ADeletedTrainIsForgottenByItsLineAndTheLineIsPassedOver) {
    g().zuege_kaufen();
    Gegner_linie& l = *g().linien.hinzufuegen(20, 20);
    l.zug = job().zug;
    Gegner_linie& zweite = *g().linien.hinzufuegen(30, 30);
    zweite.zug = nullptr;
    // Deleting the train must clear the pointer in the job and in the line.
    fahrzeug_liste.loeschen(*job().zug);
    EXPECT_EQ(job().zug, nullptr);
    EXPECT_EQ(l.zug, nullptr);
    // Upkeep over lines without trains: each passed over, then the turn ends.
    for (int zustand : {250, 270}) {
        // One think step per line, starting from the first line in the list. After one step the
        // cursor stands on l, and after the next the list is done and the state returns to
        // entscheiden.
        g().linie = g().linien.erster;
        g().zustand = zustand;
        // The year and money are set high so that the lack of a train is the only thing the step
        // can stop on.
        spiel().jahr = 2000;
        spiel().geld[1] = 10'000'000;
        g().denken();
        EXPECT_EQ(g().linie, &l) << zustand;
        g().denken();
        EXPECT_EQ(g().zustand, Gegner::zustand_entscheiden) << zustand;
        EXPECT_EQ(g().linie, nullptr) << zustand;
    }
}

// A load empties the whole list: every rival's jobs and lines let go of their trains in one walk.
TEST_F(Gegner_zuege, EmptyingTheWholeListLetsEveryJobAndLineGoOfItsTrain) {
    g().zuege_kaufen();
    Gegner_linie& l = *g().linien.hinzufuegen(20, 20);
    l.zug = job().zug;
    // The second rival's line holds a train that is not in any job, so a single walk over the list
    // must reach both rivals.
    Gegner_linie& andere = *spiel().gegner[1]->linien.hinzufuegen(30, 30);
    andere.zug = &fahrzeug_hinstellen(2, 7, 7);
    fahrzeug_liste.alle_loeschen();
    EXPECT_EQ(job().zug, nullptr);
    EXPECT_EQ(l.zug, nullptr);
    EXPECT_EQ(andere.zug, nullptr);
}

}  // namespace
