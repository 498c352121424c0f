// Shops: demand from customers, price step and advertising; revenue with the price step and the
// ageing cuts; the sale at delivery and at the month step; coverage and customers shared among shops;
// influence rings; the history roll; a shop without a city; the city's monthly order.
#include "buildings/laden.h"

#include <vector>

#include "gebaeude_umgebung.h"
#include "sites/bauregeln.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug.h"

namespace {

constexpr int spielwaren = 21, holz = 23, auto_laden = 26, baumarkt = 40;
constexpr int puppen = 10, pkw80 = 32, holzzuege = 8, rahmen = 27;

class Laeden : public MitGebaeuden {
protected:
    void SetUp() override {
        MitGebaeuden::SetUp();
        stadt(0, 10, 10);
    }
    // A house of `typ` on a field of city 1.
    void haus(int x, int y, int typ) {
        feld(x, y).stadtnum_setzen(1);
        feld(x, y).stadtb_setzen(typ);
    }
    Laden& laden(int code, int x, int y, int stadt = 1) { return gebaeude<Laden>(bauen(code, x, y, stadt)); }
    // The month step as the city's walk runs it: the grid of the shop's type first.
    void monat(Laden& v) {
        welt().staedte().staedte[0]->versorgung_aufbauen(v.art().code);
        v.takt();
    }
    static int32_t umsatz(int firma) { return statistik.umsatz_monat[static_cast<size_t>(firma)][laufend]; }
};

TEST_F(Laeden, DemandFollowsCustomersPriceStepAndAdvertising) {
    Laden& v = laden(spielwaren, 20, 20);
    v.kunden = 3000;
    struct Fall {
        int stufe, werbung, produkt, bedarf;
    };
    // d = (step % + advertising % + 100) x inhabitants per unit / 100; demand = customers / d.
    const Fall faelle[] = {
        {0, 0, holzzuege, 60},   // d = 50
        {-2, 1, holzzuege, 81},  // s = 75, d = 37
        {-5, 3, holzzuege, 300}, // s = 20, d = 10: five times step 0
        {5, 0, holzzuege, 40},   // s = 150, d = 75: two thirds
        {3, 2, holzzuege, 63},   // s = 95, d = 47
        {0, 2, holzzuege, 93},   // s = 65, d = 32
        {0, 0, puppen, 50},      // 60 a unit
        {-5, 3, puppen, 250},    // d = 12
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "step " << f.stufe << " level " << f.werbung << " product " << f.produkt);
        v.preis_setzen(f.produkt, f.stufe);
        v.werbung_setzen(f.werbung);
        EXPECT_EQ(v.bedarf(v.produkt_platz(f.produkt)), f.bedarf);
        EXPECT_EQ(v.preis(f.produkt), f.stufe);
    }
    Laden& a = laden(auto_laden, 30, 20);
    a.kunden = 3000;
    EXPECT_EQ(a.bedarf(a.produkt_platz(pkw80)), 15);  // 200 a unit
    // A damaged catalogue's 0 inhabitants per unit: no demand rather than a division by zero.
    spiel().produkte[pkw80].einwohner_je_einheit = 0;
    EXPECT_EQ(a.bedarf(a.produkt_platz(pkw80)), 0);
}

TEST_F(Laeden, RevenueTakesThePriceStepAndTheAgeingCutOfTheYear) {
    Laden& spiel_laden = laden(spielwaren, 20, 20);
    Laden& auto_haus = laden(auto_laden, 30, 20);
    struct Fall {
        Laden* v;
        int produkt, stufe, jahr;
        int64_t u, erloes;
    };
    const Fall faelle[] = {
        {&spiel_laden, holzzuege, -2, 1960, 81, 221049},  // 3032 - 303 = 2729 a unit
        {&spiel_laden, holzzuege, 5, 1960, 1, 3790},      // + 758
        {&spiel_laden, holzzuege, -5, 1960, 1, 2274},
        {&spiel_laden, holzzuege, 3, 1960, 1, 3486},      // + 454 (454.8 cut)
        {&spiel_laden, holzzuege, -3, 1960, 1, 2578},     // - 454
        {&spiel_laden, puppen, 0, 1979, 1, 3173},
        {&spiel_laden, puppen, 0, 1980, 1, 2538},         // 80 %
        {&spiel_laden, puppen, 0, 1984, 1, 2538},
        {&spiel_laden, puppen, 0, 1985, 10, 19038},       // 60 % of 31,730
        {&auto_haus, pkw80, 0, 1990, 1, 42617},
        {&auto_haus, pkw80, 0, 1991, 1, 29831},           // 70 %
        {&auto_haus, pkw80, 0, 1996, 1, 12785},           // 30 %
        // 50,000 cars bring 2,130,850,000: times 70 only fits in 64 bits.
        {&auto_haus, pkw80, 0, 1995, 50000, 1491595000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "product " << f.produkt << " step " << f.stufe << " year " << f.jahr);
        spiel().jahr = f.jahr;
        f.v->preis_setzen(f.produkt, f.stufe);
        EXPECT_EQ(f.v->erloes(f.v->produkt_platz(f.produkt), f.u), f.erloes);
    }
}

// A toy shop at (20, 20): its 8 x 8 square is 17..24 by 17..24.
TEST_F(Laeden, CustomersAreTheSquaresHousesSharedAmongTheShopsOfTheType) {
    haus(17, 17, 1);
    haus(24, 24, 1);
    haus(18, 24, 11);  // class 1: 40
    haus(25, 20, 11);  // outside the square
    haus(20, 20, 11);  // under the footprint: the building replaces it
    feld(17, 18).stadtnum_setzen(2);
    feld(17, 18).stadtb_setzen(11);  // another city's house
    Laden& v = laden(spielwaren, 20, 20);
    EXPECT_EQ(v.kunden, 9 + 9 + 40);
    EXPECT_EQ(v.bedarf_verlauf(11, holzzuege), 58 / 50);
    // A second toy shop whose square holds (24, 24) and (18, 24): it counts them halved, as one more
    // coverer; once built, both share them.
    Laden& w = laden(spielwaren, 21, 26);
    EXPECT_EQ(w.kunden, 9 / 2 + 40 / 2);
    welt().staedte().staedte[0]->versorgung_aufbauen(spielwaren);
    EXPECT_EQ(spiel().versorgung[24 - 10][24 - 10], 2);
    EXPECT_EQ(spiel().versorgung[17 - 10][18 - 10], -1);
    EXPECT_EQ(v.bedarf_berechnen(), 9 + 9 / 2 + 40 / 2);
    // Another type's grid does not share them.
    Laden& m = laden(holz, 16, 14);
    welt().staedte().staedte[0]->versorgung_aufbauen(holz);
    EXPECT_EQ(m.bedarf_berechnen(), 9);
}

TEST_F(Laeden, TheDiyStoreCountsFivePastItsOriginAndASmallShopFour) {
    haus(25, 25, 1);
    haus(24, 24, 11);
    EXPECT_EQ(laden(baumarkt, 20, 20).kunden, 9 + 40);
    stadt(1, 30, 10);
    haus(45, 25, 1);
    haus(46, 21, 11);
    feld(45, 25).stadtnum_setzen(2);
    feld(46, 21).stadtnum_setzen(2);
    EXPECT_EQ(laden(spielwaren, 41, 21, 2).kunden, 9);
}

TEST_F(Laeden, ADeliverySellsUpToTheOpenDemandAndKeepsTheRestAsAFraction) {
    haus(17, 17, 11);
    haus(17, 18, 11);
    haus(17, 19, 21);  // 40 + 40 + 80 = 160 customers: 3 units of product 8
    Laden& v = laden(spielwaren, 20, 20);
    ASSERT_EQ(v.bedarf_verlauf(11, holzzuege), 3);
    v.verkauft_monat[0] = 1;
    const int64_t geld_vorher = geld();
    EXPECT_EQ(v.ware_annehmen(holzzuege, 10, 3), 10);
    int32_t z = 0, n = 0;
    EXPECT_EQ(v.bestand(holzzuege, z, n), 1);
    EXPECT_EQ(z, 4);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(v.verkauft(holzzuege), 3);
    EXPECT_EQ(v.geliefert_verlauf(11, holzzuege), 3);
    EXPECT_EQ(v.geliefert(1, holzzuege), 3);
    // 2 units at 3032, each costing 1460.
    EXPECT_EQ(geld(), geld_vorher + 6064);
    EXPECT_EQ(umsatz(0), 6064);
    EXPECT_EQ(statistik.umsatz_spiel.monat[0][laufend], 6064);
    EXPECT_EQ(v.monatsgewinn(), 6064 - 2920);
    EXPECT_EQ(v.gewinn(holzzuege), 6064 - 2920);
    EXPECT_EQ(v.gewinn_verlauf(11, holzzuege), 6064 - 2920);
    // Sold out: the next delivery stays whole; the month step sells it up to the new demand.
    v.ware_annehmen(holzzuege, 2, 1);
    EXPECT_EQ(v.bestand(holzzuege, z, n), 3);
    EXPECT_EQ(z, 10);
    monat(v);
    EXPECT_EQ(v.verkauft(holzzuege), 3);
    EXPECT_EQ(v.bestand(holzzuege, z, n), 0);
    EXPECT_EQ(z, 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(v.gewinn_gesamt(), 5 * (3032 - 1460));
    EXPECT_EQ(v.monatsgewinn(), 3 * (3032 - 1460));
}

TEST_F(Laeden, StockSoldOutExactlyKeepsItsLineAndProductButLoadingOutFreesIt) {
    haus(17, 17, 11);
    Laden& v = laden(spielwaren, 20, 20);
    v.werbung_setzen(3);  // 40 / 25 = 1 unit of each line
    v.ware_annehmen(holzzuege, 1, 1);
    EXPECT_EQ(v.lager[0].produkt, holzzuege);
    EXPECT_EQ(v.lager[0].zaehler, 0);
    v.ware_annehmen(puppen, 3, 1);  // 40 / 30: 1 sold, 2 kept
    EXPECT_EQ(v.ware_abgeben(puppen, 2, 1, 2), 2);
    EXPECT_EQ(v.lager[2].produkt, -1) << "a vehicle emptied it";
    v.ware_annehmen(puppen, 1, 1);
    int32_t z = 0, n = 0;
    EXPECT_EQ(v.bestand(puppen, z, n), 1);
}

TEST_F(Laeden, ProductsOutsideTheRangeAndOfAnotherShopAreRefused) {
    Laden& e = laden(25, 20, 20);
    int32_t z = -7, n = -7;
    for (const int p : {-1, 34, 44, 57, 58}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(e.ware_annehmen(p, 5, 1), 0);
        EXPECT_EQ(e.bestand(p, z, n), 0);
        EXPECT_EQ(e.nimmt_an(p), 0);
        EXPECT_EQ(e.geliefert_verlauf(11, p), 0);
    }
    EXPECT_EQ(z, -7);
    EXPECT_EQ(e.nimmt_an(38), 0) << "the electronic components are sold nowhere";
    EXPECT_EQ(e.produkt_platz(38), 3);
    EXPECT_EQ(e.nimmt_an(35), 1);
    EXPECT_EQ(e.produkt(), 35);
}

TEST_F(Laeden, TheMonthStepRunsOnlyInWeekZeroAndPaysAdvertisingWithoutCustomers) {
    Laden& v = laden(holz, 20, 20);
    v.werbung_setzen(2);
    v.lieferverlauf[11][0] = 5;
    spiel().woche = 2;
    const int64_t vorher = geld();
    monat(v);
    EXPECT_EQ(v.lieferverlauf[11][0], 5);
    EXPECT_EQ(geld(), vorher);
    spiel().woche = 0;
    monat(v);
    EXPECT_EQ(v.lieferverlauf[10][0], 5);
    EXPECT_EQ(v.kunden, 0);
    EXPECT_EQ(geld(), vorher - 30000);
    EXPECT_EQ(bilanz(Bilanzzeile::gelaende), 30000);
}

TEST_F(Laeden, HistoriesRollOneRowAMonthAndTheExactDeliveryMovesToThePreviousMonth) {
    Laden& v = laden(holz, 20, 20);
    v.ware_annehmen(rahmen, 5, 2);
    EXPECT_EQ(v.geliefert_verlauf(11, rahmen), 2);
    v.ware_annehmen(rahmen, 1, 2);
    EXPECT_EQ(v.geliefert_verlauf(11, rahmen), 3);
    EXPECT_EQ(v.geliefert(1, rahmen), v.geliefert_verlauf(11, rahmen));
    monat(v);
    EXPECT_EQ(v.geliefert(0, rahmen), 3);
    EXPECT_EQ(v.geliefert(1, rahmen), 0);
    EXPECT_EQ(v.geliefert_verlauf(10, rahmen), 3);
    for (int i = 0; i < 10; ++i) monat(v);
    EXPECT_EQ(v.geliefert_verlauf(0, rahmen), 3);
    monat(v);
    EXPECT_EQ(v.geliefert_verlauf(0, rahmen), 0);
    EXPECT_EQ(v.geliefert_verlauf(12, rahmen), 0);
    EXPECT_EQ(v.geliefert(2, rahmen), 0);
}

TEST_F(Laeden, AShopWithoutACityHasNoCustomersNoCoverageAndStillTakesStock) {
    haus(17, 17, 11);
    feld(20, 20).stadtnum_setzen(0);
    Laden& v = laden(spielwaren, 20, 20, -1);
    EXPECT_EQ(feld(20, 20).stadtnum(), 0);
    EXPECT_EQ(v.kunden, 0);
    v.ware_annehmen(holzzuege, 4, 1);
    int32_t z = 0, n = 0;
    EXPECT_EQ(v.bestand(holzzuege, z, n), 4);
    spiel().versorgung[7][7] = 0;
    v.einzugsgebiet_aufbauen();
    EXPECT_EQ(spiel().versorgung[7][7], 0);
    v.takt();
    EXPECT_EQ(v.bedarf_berechnen(), 0);
    EXPECT_EQ(v.verkauft(holzzuege), 0);
    // A dissolved city's record keeps its slot without a number: it counts no field.
    welt().staedte().staedte[0]->nummer = 0;
    welt().staedte().staedte[0]->versorgung_aufbauen(spielwaren);
    EXPECT_EQ(spiel().versorgung[10][10], -1);
}

TEST_F(Laeden, AnAreaAcrossTheMapEdgeCountsAndCoversOnlyFieldsOnTheMap) {
    Stadt& s = *welt().staedte().staedte[0];
    s.ursprung_x = -5;
    s.ursprung_y = -5;
    haus(0, 0, 11);
    haus(3, 3, 1);
    Laden& v = laden(spielwaren, 1, 1);
    EXPECT_EQ(v.kunden, 49);
    s.versorgung_aufbauen(spielwaren);
    EXPECT_EQ(spiel().versorgung[5][5], 1);
    EXPECT_EQ(spiel().versorgung[0][0], -1);
}

TEST_F(Laeden, InfluenceRingsGoToTheOriginsCityOnly) {
    Stadt& s = *welt().staedte().staedte[0];
    const auto summe = [&] {
        int64_t n = 0;
        for (const int32_t e : s.einfluss) n += e;
        return n;
    };
    const int64_t leer = summe();
    Laden& v = laden(spielwaren, 20, 20);
    EXPECT_EQ(summe(), leer + 76);
    v.stadt_anmelden(1, +1);
    EXPECT_EQ(summe(), leer + 76);
    v.stadt_anmelden(0, -1);
    EXPECT_EQ(summe(), leer);
    laden(baumarkt, 20, 25);
    EXPECT_EQ(summe(), leer + 96);
    EXPECT_EQ(s.einfluss_bei(20 - 1 - 10, 25 - 1 - 10), s.ringstufen()[Stadt::index(9, 14)] + 3);
}

TEST_F(Laeden, AShopDemolishedByThePlayerCostsOnceARivalsIsRefused) {
    Laden& v = laden(baumarkt, 20, 20);
    EXPECT_EQ(v.abrisskosten(0, 0), 9800);
    for (int fx = 20; fx < 23; ++fx)
        for (int fy = 20; fy < 23; ++fy) EXPECT_EQ(feld(fx, fy).laenge(), 1);
    v.besitzer = 2;
    EXPECT_EQ(v.abrisskosten(0, 0), -1);
}

TEST_F(Laeden, ARivalsTrainThatFillsTheDemandStaysAtItsFirstStop) {
    haus(17, 17, 11);  // 40 customers: 1 unit of product 8
    Laden& v = laden(spielwaren, 20, 20);
    v.besitzer = 1;
    Fahrzeug zug;
    liefernder_zug = &zug;
    v.ware_annehmen(puppen, 5, 1);  // demand of dolls 0: delivered 5 >= 0
    EXPECT_EQ(zug.halt_wert[0], 1);
    zug.halt_wert[0] = 0;
    v.besitzer = 0;
    v.ware_annehmen(puppen, 5, 1);
    EXPECT_EQ(zug.halt_wert[0], 0) << "only a rival's shop holds the train";
    liefernder_zug = nullptr;
}

TEST_F(Laeden, ProfitSumsSaturateInsteadOfWrapping) {
    haus(17, 17, 41);  // 640 customers: 3 cars
    Laden& a = laden(auto_laden, 20, 20);
    a.gewinn_seit_bau = 2147483000;
    a.ware_annehmen(pkw80, 3, 1);
    EXPECT_EQ(a.gewinn_gesamt(), 2147483647);
}

// The city's walk: per type 40, 41, 21..26 the grid, then the list's shops, the later-found first.
TEST_F(Laeden, TheCitysMonthRunsTheShopsTypeByTypeTheLaterFoundFirst) {
    std::vector<int> reihenfolge;
    const auto testladen = [&](int nummer, int code, int x, int y) {
        Testgebaeude& t = test(nummer, code, x, y);
        t.typ = 100 * code + nummer;
        t.protokoll = &reihenfolge;
        feld(x, y).stadtnum_setzen(1);
    };
    testladen(1, 21, 12, 12);
    testladen(2, 21, 15, 11);
    testladen(3, 40, 30, 30);
    testladen(4, 26, 11, 20);
    testladen(5, 41, 20, 11);
    testladen(6, 21, 40, 40);  // outside the area
    welt().staedte().staedte[0]->monatstakt();
    EXPECT_EQ(reihenfolge, (std::vector<int>{4003, 4105, 2102, 2101, 2604}));
}

}  // namespace
