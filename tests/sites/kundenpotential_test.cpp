// The customers of a shop site over the supply grid, and the grid a city builds for a shop type.
#include "sites/bauplatz_umgebung.h"

namespace {

class Kunden : public MitBauplatz {
protected:
    void SetUp() override {
        MitBauplatz::SetUp();
        stadt_ = &stadt(3, 40, 40);
        for (int x = 40; x < 67; ++x)
            for (int y = 40; y < 67; ++y) feld(x, y).stadtnum_setzen(3);
    }
    int zelle(int x, int y) { return spiel().versorgung[static_cast<size_t>(x - 40)][static_cast<size_t>(y - 40)]; }
    void zelle_setzen(int x, int y, int v) { spiel().versorgung[static_cast<size_t>(x - 40)][static_cast<size_t>(y - 40)] = v; }
    int kunden(int x, int y, int typ, int selbst, int stadt = 3) {
        return bauregeln->kundenpotential(x, y, stadt, typ, selbst);
    }
    Stadt* stadt_ = nullptr;
};

TEST_F(Kunden, SharedAmongTheShopsCoveringAField) {
    for (const auto& [x, y] : {std::pair{47, 47}, {48, 47}, {47, 48}, {48, 48}}) haus(x, y, 1, 3);
    stadt_->versorgung_aufbauen(21);
    EXPECT_EQ(kunden(50, 50, 21, 1), 4 * 9);
    zelle_setzen(47, 47, 1);
    zelle_setzen(48, 47, 1);
    EXPECT_EQ(kunden(50, 50, 21, 1), 2 * 9 + 2 * 4);
    // Once counted in the grid, each field covered once: the same 36 with self 0.
    for (const auto& [x, y] : {std::pair{47, 47}, {48, 47}, {47, 48}, {48, 48}}) zelle_setzen(x, y, 1);
    EXPECT_EQ(kunden(50, 50, 21, 0), 36);
    // Uncovered fields count nothing with self 0.
    zelle_setzen(47, 47, 0);
    EXPECT_EQ(kunden(50, 50, 21, 0), 27);
}

TEST_F(Kunden, NothingWithoutCityOrShopType) {
    haus(48, 48, 1, 3);
    stadt_->versorgung_aufbauen(21);
    EXPECT_EQ(kunden(50, 50, 21, 1, -1), 0);
    EXPECT_EQ(kunden(50, 50, 21, 1, 0), 0);
    EXPECT_EQ(kunden(50, 50, 21, 1, 64), 0);
    EXPECT_EQ(kunden(50, 50, 21, 1, 7), 0);  // an empty slot
    EXPECT_EQ(kunden(50, 50, 27, 1), 0);
    EXPECT_EQ(kunden(-1, 50, 21, 1), 0);
    EXPECT_EQ(kunden(50, 50, 21, 1), 9);
}

TEST_F(Kunden, HousesThatCountNothing) {
    haus(50, 50, 11, 3);  // inside the footprint
    haus(47, 47, 42, 3);  // a filler
    haus(47, 48, 48, 3);  // a construction site
    feld(48, 48).stadtnum_setzen(3);  // a city field without a house
    haus(53, 53, 35, 3);  // class 4: 320
    stadt_->versorgung_aufbauen(21);
    const auto vorher = spiel().versorgung;
    EXPECT_EQ(kunden(50, 50, 21, 1), 320);
    EXPECT_EQ(spiel().versorgung, vorher);
}

TEST_F(Kunden, OnlyInsideTheCitysAreaOnEverySide) {
    // Houses of the city's own number just past each side of its area 40..66.
    for (const auto& [x, y] : {std::pair{39, 50}, {67, 50}, {50, 39}, {50, 67}}) haus(x, y, 1, 3);
    for (const auto& [x, y] : {std::pair{40, 51}, {66, 51}, {51, 40}, {51, 66}}) haus(x, y, 1, 3);
    stadt_->versorgung_aufbauen(21);
    EXPECT_EQ(kunden(42, 50, 21, 1), 9);  // (40, 51) in, (39, 50) out
    EXPECT_EQ(kunden(63, 50, 21, 1), 9);
    EXPECT_EQ(kunden(50, 42, 21, 1), 9);
    EXPECT_EQ(kunden(50, 63, 21, 1), 9);
}

TEST_F(Kunden, TheBuildingSuppliesStoreCountsNineByNine) {
    haus(55, 55, 1, 3);  // x + 5, y + 5
    haus(54, 54, 1, 3);  // x + 4
    stadt_->versorgung_aufbauen(40);
    EXPECT_EQ(kunden(50, 50, 40, 1), 18);
    stadt_->versorgung_aufbauen(21);
    EXPECT_EQ(kunden(50, 50, 21, 1), 9);
}

TEST_F(Kunden, AnAreaAcrossTheMapEdgeCountsOnlyItsFieldsOnTheMap) {
    Stadt& rand = stadt(4, 240, 240);
    for (int x = 240; x < 256; ++x)
        for (int y = 240; y < 256; ++y) feld(x, y).stadtnum_setzen(4);
    haus(255, 255, 1, 4);
    haus(250, 250, 11, 4);
    rand.versorgung_aufbauen(21);
    EXPECT_EQ(spiel().versorgung[26][0], -1);  // a cell past the edge belongs to nothing
    EXPECT_EQ(bauregeln->kundenpotential(253, 253, 4, 21, 1), 9 + 40);
    EXPECT_EQ(bauregeln->kundenpotential(252, 252, 4, 40, 1), 9 + 40);
    EXPECT_EQ(bauregeln->kundenpotential(254, 254, 4, 40, 1), 0);  // the house at (255, 255) is its own field
}

// ---- the supply grid

// A shop whose coverage adds one to every cell of its square it finds the grid at 0 or more.
class Zaehlladen : public Testgebaeude {
public:
    using Testgebaeude::Testgebaeude;
    void einzugsgebiet_aufbauen() override {
        ++aufgebaut;
        gezaehlt_beim_aufbau = gezaehlt;
    }
    int aufgebaut = 0;
    int gezaehlt_beim_aufbau = -1;
};

TEST_F(Kunden, TheGridListsTheShopsOfTheTypeOnTheCitysFields) {
    feld(45, 45).stadtnum_setzen(0);
    feld(46, 45).stadtnum_setzen(9);
    for (const auto& [n, x, y, typ] : {std::tuple{1, 50, 50, 21}, {2, 60, 50, 21}, {3, 55, 55, 22}}) {
        auto g = std::make_unique<Zaehlladen>(x, y);
        g->typ = typ;
        liste().gebaeude[static_cast<size_t>(n)] = std::move(g);
        for (int i = x; i < x + 2; ++i)
            for (int j = y; j < y + 2; ++j) {
                feld(i, j).gebaude_setzen(1);
                feld(i, j).wort8_setzen(typ * 1024 + n);
            }
    }
    stadt_->versorgung_aufbauen(21);
    // The later shop in the scan (higher x) comes first.
    EXPECT_EQ(std::vector<int32_t>(stadt_->ladenliste.begin(), stadt_->ladenliste.end()), (std::vector<int32_t>{2, 1}));
    auto& eins = dynamic_cast<Zaehlladen&>(*liste().bei(1));
    EXPECT_EQ(eins.aufgebaut, 1);
    EXPECT_EQ(eins.gezaehlt_beim_aufbau, 1);
    EXPECT_EQ(eins.gezaehlt, 0);
    EXPECT_EQ(dynamic_cast<Zaehlladen&>(*liste().bei(3)).aufgebaut, 0);
    EXPECT_EQ(zelle(45, 45), -1);
    EXPECT_EQ(zelle(46, 45), -1);
    EXPECT_EQ(zelle(47, 45), 0);
    // A type that is no shop: the grid alone, the list empty.
    stadt_->versorgung_aufbauen(27);
    EXPECT_TRUE(stadt_->ladenliste.empty());
    EXPECT_EQ(zelle(47, 45), 0);
}

TEST_F(Kunden, TheShopSiteRebuildsTheGridAndThePreviewCountsItsCustomers) {
    strasse(50, 49, 2, 3);
    haus(48, 50, 1, 3);
    haus(49, 51, 11, 3);
    zelle_setzen(48, 50, 7);  // stale
    EXPECT_EQ(pruefen(21, 50, 50), 1);
    EXPECT_EQ(zelle(48, 50), 0);
    EXPECT_EQ(bauregeln->kundenpotential(50, 50, stadt_am_bauplatz(), 21, 1), 49);
}

}  // namespace
