// The drag-route finder on small landscapes laid in code.
#include <utility>
#include <vector>

#include "wegenetz_umgebung.h"

namespace {

using Punkte = std::vector<std::pair<int, int>>;

class Wegsuche : public MitWegenetz {
protected:
    void SetUp() override {
        MitWegenetz::SetUp();
        land(0, 0, 255, 60);
    }
    Punkte route() {
        Punkte p;
        for (const Routenpunkt* r = netz().route; r != nullptr; r = r->naechster) p.emplace_back(r->x, r->y);
        return p;
    }
    static Punkte reihe(int x0, int x1, int y) {
        Punkte p;
        for (int x = x0; x <= x1; ++x) p.emplace_back(x, y);
        return p;
    }
    // A column of fields from y0 to y1 with the same change.
    template <typename F>
    void spalte(int x, int y0, int y1, F aendern) {
        for (int y = y0; y <= y1; ++y) aendern(f(x, y));
    }
    // An old route that a failed search must not leave behind.
    void alte_route() {
        netz().routenpunkt_einfuegen(1, 1);
        netz().routenpunkt_einfuegen(1, 2);
    }
};

TEST_F(Wegsuche, DragOntoThePressFieldGivesAnEmptyRoute) {
    alte_route();
    EXPECT_EQ(netz().strassenweg_suchen(20, 20, 20, 20), 1);
    EXPECT_TRUE(route().empty());
    EXPECT_EQ(netz().schienenweg_suchen(254, 254, 254, 254), 1);
    // Water is no way, but the press field itself always counts.
    f(30, 30).teile_art_setzen(0);
    EXPECT_EQ(netz().strassenweg_suchen(30, 30, 30, 30), 1);
}

TEST_F(Wegsuche, StraightDragGivesTheFieldsAfterThePressField) {
    EXPECT_EQ(netz().strassenweg_suchen(10, 10, 15, 10), 1);
    EXPECT_EQ(route(), reihe(11, 15, 10));
    EXPECT_EQ(netz().strassenweg_suchen(15, 10, 10, 10), 1);
    EXPECT_EQ(route(), (Punkte{{14, 10}, {13, 10}, {12, 10}, {11, 10}, {10, 10}}));
}

TEST_F(Wegsuche, OfSeveralShortestRoutesTheWalkBackPrefersEastWestSouthNorth) {
    EXPECT_EQ(netz().strassenweg_suchen(10, 10, 12, 12), 1);
    EXPECT_EQ(route(), (Punkte{{10, 11}, {10, 12}, {11, 12}, {12, 12}}));
    EXPECT_EQ(netz().strassenweg_suchen(12, 12, 10, 10), 1);
    EXPECT_EQ(route(), (Punkte{{12, 11}, {12, 10}, {11, 10}, {10, 10}}));
}

TEST_F(Wegsuche, ColumnAndRow255LieOutsideEveryBox) {
    land(240, 240, 255, 255);
    alte_route();
    EXPECT_EQ(netz().strassenweg_suchen(250, 10, 255, 10), 0);
    EXPECT_TRUE(route().empty());
    EXPECT_EQ(netz().strassenweg_suchen(250, 250, 250, 255), 0);
    EXPECT_EQ(netz().strassenweg_suchen(255, 250, 250, 250), 0);
    EXPECT_EQ(netz().strassenweg_suchen(-1, 0, 5, 5), 0);
}

TEST_F(Wegsuche, OnlyPlainRailCrossesARoadAndOnlyWhereTheRoadRunsAcross) {
    // A road along column 15 over the whole box: T-pieces everywhere except one straight field.
    spalte(15, 0, 60, [](Feld& g) {
        g.wegart_setzen(Wegart::asphalt);
        g.wegteil_setzen(3);
        g.richtung_setzen(14);
    });
    f(15, 14).wegteil_setzen(1);
    f(15, 14).richtung_setzen(5);
    netz().bauart_setzen(4);  // monorail
    EXPECT_EQ(netz().schienenweg_suchen(10, 10, 20, 10), 0);
    netz().bauart_setzen(3);  // rail
    ASSERT_EQ(netz().schienenweg_suchen(10, 10, 20, 10), 1);
    int auf_der_strasse = 0;
    for (auto [x, y] : route())
        if (x == 15) {
            ++auf_der_strasse;
            EXPECT_EQ(y, 14);
        }
    EXPECT_EQ(auf_der_strasse, 1);
}

TEST_F(Wegsuche, RivalsWaysAreGoneAroundOrBlock) {
    spalte(15, 0, 60, [](Feld& g) {
        g.wegart_setzen(Wegart::schotter);
        g.wegteil_setzen(1);
        g.richtung_setzen(5);
        g.spieler_setzen(1);
    });
    EXPECT_EQ(netz().strassenweg_suchen(10, 10, 20, 10), 0);
    f(15, 3).spieler_setzen(0);
    ASSERT_EQ(netz().strassenweg_suchen(10, 10, 20, 10), 1);
    EXPECT_EQ(route().size(), 10u + 2 * 7);
}

TEST_F(Wegsuche, WaterOnlyOnABridgeEndAndSlopesOnlyAlongTheirRamp) {
    spalte(15, 0, 60, [](Feld& g) { g.teile_art_setzen(0); });
    EXPECT_EQ(netz().strassenweg_suchen(10, 10, 20, 10), 0) << "a river";
    f(15, 10).bridge_setzen(1);
    f(15, 10).bridgeteil_setzen(9);
    EXPECT_EQ(netz().strassenweg_suchen(10, 10, 15, 10), 0) << "a deck over water is not entered";
    f(15, 10).bridgeteil_setzen(5);
    f(15, 10).brueckentyp_setzen(2);
    f(15, 10).brueckenende_setzen(1);
    EXPECT_EQ(netz().strassenweg_suchen(10, 10, 15, 10), 1) << "a bridge end is";
    EXPECT_EQ(route(), reihe(11, 15, 10));

    spalte(30, 0, 60, [](Feld& g) { g.teile_diff_setzen(1); });  // ramps along y
    EXPECT_EQ(netz().strassenweg_suchen(25, 10, 35, 10), 0);
    EXPECT_EQ(netz().strassenweg_suchen(30, 5, 30, 12), 1);
    spalte(30, 0, 60, [](Feld& g) { g.teile_diff_setzen(7); });
    EXPECT_EQ(netz().strassenweg_suchen(30, 5, 30, 12), 0);
}

TEST_F(Wegsuche, LongRoutesFollowTheWrappedWaveNumbers) {
    ASSERT_EQ(netz().strassenweg_suchen(2, 5, 200, 5), 1);
    EXPECT_EQ(route(), reihe(3, 200, 5));
    // Through a maze of walls with gaps at alternating ends the route is far longer than 126 steps.
    for (int x = 22; x <= 78; x += 4) spalte(x, 0, 60, [](Feld& g) { g.teile_diff_setzen(9); });
    for (int x = 22; x <= 78; x += 4) f(x, ((x / 4) % 2 == 0) ? 1 : 58).teile_diff_setzen(0);
    ASSERT_EQ(netz().strassenweg_suchen(20, 10, 80, 50), 1);
    const Punkte p = route();
    EXPECT_GT(p.size(), 700u);
    EXPECT_EQ(p.back(), (std::pair{80, 50}));
    std::pair<int, int> vorher{20, 10};
    for (auto punkt : p) {
        EXPECT_EQ(std::abs(punkt.first - vorher.first) + std::abs(punkt.second - vorher.second), 1);
        EXPECT_EQ(f(punkt.first, punkt.second).teile_diff(), 0);
        vorher = punkt;
    }
}

TEST_F(Wegsuche, AWalkBackThatCannotReachTheStartLeavesNoRoute) {
    // A truck terminal open to the east sends the wave onto a ramp that has no way back west.
    gebaeude(10, 10, 1);
    f(11, 10).teile_diff_setzen(1);
    alte_route();
    EXPECT_EQ(netz().strassenweg_suchen(10, 10, 11, 10), 0);
    EXPECT_TRUE(route().empty());
    // From a deck over water the wave reaches the shore, but the shore does not lead onto water.
    f(20, 10).teile_art_setzen(0);
    f(20, 10).bridge_setzen(1);
    f(20, 10).bridgeteil_setzen(9);
    alte_route();
    EXPECT_EQ(netz().strassenweg_suchen(20, 10, 21, 10), 0);
    EXPECT_TRUE(route().empty());
}

TEST_F(Wegsuche, TheLaneBitBesideTheWaveNumberKeepsItsValue) {
    f(12, 10).tunnel_belegt_setzen(1);
    f(40, 40).laenge_setzen(77);  // outside the box
    EXPECT_EQ(netz().strassenweg_suchen(10, 10, 14, 10), 1);
    EXPECT_EQ(f(12, 10).tunnel_belegt(), 1);
    EXPECT_EQ(f(12, 10).laenge(), 3);
    EXPECT_EQ(f(40, 40).laenge(), 77);
}

}  // namespace
