// The share-out every station runs: the catchment list, the delivery split, loading part by part and
// the station's turn, on a truck terminal with test buildings that take and hold goods.
#include "buildings/lkw_terminal.h"
#include "gebaeude_umgebung.h"

namespace {

constexpr int holz = 0;
constexpr int gold = 5;

class Stationsanteil_test : public MitGebaeuden {
protected:
    void SetUp() override {
        MitGebaeuden::SetUp();
        nummer_ = bauen(0, 50, 50);
        ASSERT_EQ(nummer_, 1);
    }
    Lkw_terminal& station() { return gebaeude<Lkw_terminal>(nummer_); }
    std::vector<int> liste_der_anschluesse() {
        station().einzugsgebiet_aufbauen();
        std::vector<int> n;
        for (const Anschluss& a : station().anschluesse) n.push_back(a.nummer);
        return n;
    }
    int entladen(int produkt, int menge) {
        station().einzugsgebiet_aufbauen();
        const int antwort = station().ware_annehmen(produkt, menge, 1);
        station().takt();
        return antwort;
    }
    int laden(int produkt, int menge, int zahler = 0) {
        station().einzugsgebiet_aufbauen();
        return station().ware_abgeben(produkt, menge, 0, zahler);
    }

private:
    int nummer_ = 0;
};

using Bruch = Testgebaeude::Bruch;

bool gleich(Bruch a, Bruch b) { return a.zaehler == b.zaehler && a.nenner == b.nenner; }

TEST_F(Stationsanteil_test, DeliveryGoesEvenlyToTheBuildingsThatTakeItTheWarehouseOnlyWhenNoOtherDoes) {
    Testgebaeude& fabrik1 = test(2, 15, 52, 50, 2, 2);
    Testgebaeude& fabrik2 = test(3, 17, 46, 46, 2, 2);
    Testgebaeude& lager = test(4, 20, 50, 53, 2, 2);
    Testgebaeude& geschaeft = test(5, 23, 47, 53);
    for (Testgebaeude* t : {&fabrik1, &fabrik2, &lager}) t->nimmt.insert(holz);

    EXPECT_EQ(entladen(holz, 10), 10);
    EXPECT_TRUE(gleich(fabrik1.lager(holz), {5, 1}));
    EXPECT_TRUE(gleich(fabrik2.lager(holz), {5, 1}));
    EXPECT_TRUE(gleich(lager.lager(holz), {0, 1}));
    // The turn runs the factories only, once each.
    EXPECT_EQ(fabrik1.takte, 1);
    EXPECT_EQ(fabrik2.takte, 1);
    EXPECT_EQ(lager.takte, 0);
    EXPECT_EQ(geschaeft.takte, 0);

    fabrik1.nimmt.clear();
    fabrik2.nimmt.clear();
    EXPECT_EQ(entladen(holz, 10), 10);
    EXPECT_TRUE(gleich(lager.lager(holz), {10, 1}));

    lager.nimmt.clear();
    EXPECT_EQ(entladen(holz, 10), 10) << "lost, but answered in full";
    EXPECT_TRUE(gleich(lager.lager(holz), {10, 1}));

    // Three takers: a third each, exactly.
    for (Testgebaeude* t : {&fabrik1, &fabrik2, &geschaeft}) t->nimmt.insert(gold);
    entladen(gold, 10);
    for (Testgebaeude* t : {&fabrik1, &fabrik2, &geschaeft}) EXPECT_TRUE(gleich(t->lager(gold), {10, 3}));
}

TEST_F(Stationsanteil_test, LoadingTakesPartByPartFromEverySourceInTurn) {
    Testgebaeude& mine1 = test(2, 10, 52, 50, 2, 2, besitzer_niemand);
    Testgebaeude& mine2 = test(3, 10, 46, 50, 2, 2, besitzer_niemand);
    mine1.lagern(gold, 10, 1);
    mine2.lagern(gold, 3, 1);
    // f = 2 (two sources), T = 26 parts, R = 16: half units alternately until the second is empty
    // after 6 parts, then the first gives the remaining 4 parts.
    EXPECT_EQ(laden(gold, 8, 2), 8);
    EXPECT_TRUE(gleich(mine1.lager(gold), {5, 1}));
    EXPECT_TRUE(gleich(mine2.lager(gold), {0, 1}));
    EXPECT_EQ(mine1.abgaben, 10);
    EXPECT_EQ(mine2.abgaben, 6);
    EXPECT_EQ(mine1.zahler_, 2) << "the paying company is handed on";
}

TEST_F(Stationsanteil_test, LoadingHandsWholeUnitsAndKeepsTheRestAsAFraction) {
    Testgebaeude& quelle = test(2, 10, 52, 50, 1, 1, besitzer_niemand);
    quelle.lagern(gold, 7, 3);
    // f = lcm(3, 1) = 3, T = 7, R = 3 x min(5, 2) = 6 parts.
    EXPECT_EQ(laden(gold, 5), 2);
    EXPECT_TRUE(gleich(quelle.lager(gold), {1, 3}));
    EXPECT_EQ(laden(gold, 5), 0) << "a third of a unit is no whole unit";
    EXPECT_TRUE(gleich(quelle.lager(gold), {1, 3}));
}

TEST_F(Stationsanteil_test, TheWarehouseOnlySuppliesWhatTheOthersCannotAndATakingFactoryGivesNothing) {
    Testgebaeude& fabrik = test(2, 15, 52, 50, 2, 2);
    Testgebaeude& lager = test(3, 20, 46, 50, 2, 2);
    Testgebaeude& verbraucher = test(4, 17, 50, 46, 2, 2);
    Testgebaeude& geschaeft = test(5, 23, 55, 55);
    fabrik.lagern(holz, 3, 1);
    lager.lagern(holz, 10, 1);
    lager.nimmt.insert(holz);
    verbraucher.lagern(holz, 9, 1);
    verbraucher.nimmt.insert(holz);  // an input of its product: it cannot give it
    geschaeft.lagern(holz, 1, 1);
    geschaeft.nimmt.insert(holz);  // a shop gives what it takes
    EXPECT_EQ(laden(holz, 6), 6);
    EXPECT_TRUE(gleich(fabrik.lager(holz), {0, 1}));
    EXPECT_TRUE(gleich(geschaeft.lager(holz), {0, 1}));
    EXPECT_TRUE(gleich(lager.lager(holz), {8, 1}));
    EXPECT_TRUE(gleich(verbraucher.lager(holz), {9, 1}));
}

TEST_F(Stationsanteil_test, ASourceThatGivesNothingEndsTheLoadWithWhatWasHanded) {
    Testgebaeude& stur = test(2, 10, 52, 50, 1, 1, besitzer_niemand);
    Testgebaeude& gut = test(3, 10, 48, 50, 1, 1, besitzer_niemand);
    stur.lagern(gold, 5, 1);
    stur.gibt_nichts = true;
    gut.lagern(gold, 2, 1);
    // f = 2: the one that gives hands out its 4 halves, then a pass hands out nothing.
    EXPECT_EQ(laden(gold, 5), 2);
    EXPECT_TRUE(gleich(gut.lager(gold), {0, 1}));
    EXPECT_TRUE(gleich(stur.lager(gold), {5, 1}));
}

TEST_F(Stationsanteil_test, CatchmentListsOwnAndOwnerlessBuildingsOnceInReverseDiscovery) {
    test(2, 15, 44, 52, 5, 5);                     // reaches into the window from x 44 (window 45..55)
    test(3, 10, 56, 50, 2, 2, besitzer_niemand);    // outside the window
    test(4, 11, 55, 55, 3, 3, besitzer_niemand);    // its corner is the window's corner
    test(5, 21, 50, 45, 2, 2, 1);                   // a rival's shop
    test(6, 20, 48, 48);                            // warehouse
    test(7, 27, 52, 47, 1, 1, besitzer_stadt);      // an amenity is nobody's
    test(8, 0, 53, 53);                             // another truck terminal
    // Discovered, x outer and y inner: 2 at (45, 52), 6 at (48, 48), 4 at (55, 55).
    EXPECT_EQ(liste_der_anschluesse(), (std::vector<int>{4, 6, 2}));
    EXPECT_EQ(station().anschluesse[1].lager, 1);
    for (int n : {2, 4, 6}) EXPECT_EQ(liste().bei(n)->gezaehlt, 0);

    // A field whose number names an empty slot holds no building.
    liste().gebaeude[2].reset();
    EXPECT_EQ(liste_der_anschluesse(), (std::vector<int>{4, 6}));
}

TEST_F(Stationsanteil_test, ARivalsStationListsTheRivalsBuildings) {
    station().besitzer = 2;
    test(2, 15, 52, 50, 2, 2, 2);
    test(3, 15, 47, 50, 2, 2, 0);
    test(4, 12, 50, 53, 1, 1, besitzer_niemand);
    EXPECT_EQ(liste_der_anschluesse(), (std::vector<int>{2, 4}));
}

TEST_F(Stationsanteil_test, TheTurnRunsTheConnectedFactoriesInListOrder) {
    std::vector<int> reihenfolge;
    for (auto [n, code, x] : {std::tuple{2, 14, 46}, std::tuple{3, 37, 52}, std::tuple{4, 21, 54}, std::tuple{5, 10, 48}}) {
        Testgebaeude& t = test(n, code, x, 50, 1, 1, besitzer_spieler);
        t.protokoll = &reihenfolge;
    }
    entladen(holz, 1);
    EXPECT_EQ(reihenfolge, (std::vector<int>{37, 14}));
}

}  // namespace
