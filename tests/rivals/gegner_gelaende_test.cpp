// A rival's site preparation: the terrain check that moves nothing, the levelling at the rival's cost,
// the clearing of a shop plot and the place of a rail terminal beside an object.
#include <gtest/gtest.h>

#include <vector>

#include "land/landschaft.h"
#include "rivals/gegner.h"
#include "sites/bauplatz_umgebung.h"

namespace {

class Gegner_gelaende : public MitBauplatz {
protected:
    Gegner& rivale() { return *spiel().gegner[0]; }
    // Corner heights of the points x..x+w, y..y+h, rows of y.
    void hoehen(int x, int y, const std::vector<std::vector<int>>& zeilen) {
        for (size_t j = 0; j < zeilen.size(); ++j)
            for (size_t i = 0; i < zeilen[j].size(); ++i)
                feld(x + static_cast<int>(i), y + static_cast<int>(j)).hoehe_setzen(zeilen[j][i]);
        land().neigungen_berechnen();
    }
    std::vector<int> punkte(int x, int y, int w, int h) {
        std::vector<int> r;
        for (int v = y; v <= y + h; ++v)
            for (int u = x; u <= x + w; ++u) r.push_back(feld(u, v).hoehe());
        return r;
    }
};

TEST_F(Gegner_gelaende, TheCheckFindsTheLevelsWithinOneAndChangesNoHeight) {
    struct Fall {
        std::vector<std::vector<int>> hoehen;  // 3 x 3 points of a 2 x 2 site at (60, 60)
        std::array<int, 4> modi;                // modes 0, 1, 2, -1
    };
    const std::vector<Fall> faelle{
        {{{4, 4, 4}, {4, 4, 4}, {4, 4, 4}}, {1, 1, 1, 1}},
        {{{2, 3, 4}, {3, 3, 3}, {3, 3, 3}}, {0, 0, 1, 1}},  // origin 2: only level 3 reaches 2 and 4
        {{{0, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {0, 0, 0, 0}},  // origin at 0: no level at all
        {{{1, 0, 1}, {1, 2, 1}, {1, 1, 1}}, {0, 1, 0, 0}},  // level 1 takes the 0 point in mode 1 only
        {{{1, 1, 2}, {1, 2, 2}, {2, 2, 2}}, {0, 1, 1, 1}},  // level 2 fits from origin 1
    };
    for (const Fall& f : faelle) {
        vorlage("alle hoehe 4");
        hoehen(60, 60, f.hoehen);
        const std::vector<int> vorher = punkte(60, 60, 2, 2);
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(rivale().gelaende_pruefen(60, 60, 2, 2, m == 3 ? -1 : m), f.modi[static_cast<size_t>(m)])
                << f.hoehen[0][0] << f.hoehen[0][1] << f.hoehen[0][2] << " mode " << m;
        EXPECT_EQ(punkte(60, 60, 2, 2), vorher);
        EXPECT_EQ(spiel().geld[1], 1'000'000);
    }
}

TEST_F(Gegner_gelaende, LevellingTakesTheLevelWithFewestChangesTheLowerOnTies) {
    // Three points at 3, three at 5, the rest at 4: level 4 needs 6 changes; 3 and 5 are out of reach.
    hoehen(60, 60, {{3, 4, 5}, {3, 4, 5}, {3, 4, 5}});
    EXPECT_EQ(rivale().bauplatz_pruefen(60, 60, 2, 2), 1);
    EXPECT_EQ(punkte(60, 60, 2, 2), std::vector<int>(9, 4));
    EXPECT_LT(spiel().geld[1], 1'000'000);  // paid by the rival
    // Heights 4 and 5 in equal numbers around origin 4: levels 4 and 5 need the same; the lower wins.
    vorlage("alle hoehe 4");
    spiel().geld[1] = 1'000'000;
    hoehen(80, 80, {{4, 4, 5, 5}, {4, 4, 5, 5}});
    EXPECT_EQ(rivale().bauplatz_pruefen(80, 80, 3, 1), 1);
    EXPECT_EQ(punkte(80, 80, 3, 1), std::vector<int>(8, 4));
    EXPECT_EQ(gelaendezeile(0), 0);
    EXPECT_LT(spiel().geld[1], 1'000'000);
}

TEST_F(Gegner_gelaende, ARoadInTheWayOfTheLevellingRefusesThatLevel) {
    hoehen(60, 60, {{5, 5, 5}, {5, 5, 5}, {5, 5, 4}});
    // Lowering the 5s would pull the field beside them down: a road there forbids it, raising the
    // single 4 stays possible.
    for (int u = 58; u <= 64; ++u) {
        feld(u, 58).wegart_setzen(Wegart::asphalt);
        feld(u, 58).wegteil_setzen(1);
    }
    EXPECT_EQ(rivale().bauplatz_pruefen(60, 60, 2, 2), 1);
    EXPECT_EQ(punkte(60, 60, 2, 2), std::vector<int>(9, 5));
}

TEST_F(Gegner_gelaende, ClearingPaysForTheHousesAndRefusesASlope) {
    haus(60, 60, 3, 1);
    haus(61, 60, 3, 1);
    strasse(60, 61, 5, 1);
    const int64_t haus_preis = stadthaus_abrisspreis(3);
    ASSERT_GT(haus_preis, 0);
    EXPECT_EQ(rivale().bauplatz_raeumen(60, 60, 2, 2), 1);
    EXPECT_EQ(feld(60, 60).wort8(), 0);
    EXPECT_EQ(feld(61, 60).wort8(), 0);
    EXPECT_EQ(feld(60, 61).wegteil(), 0);
    // The street goes through the way network, which charges its removal (440 for a city street).
    EXPECT_EQ(spiel().geld[1], 1'000'000 - 2 * haus_preis - 440);
    EXPECT_EQ(statistik.ausgaben_monat[1][laufend], 2 * haus_preis + 440);
    // Nothing to clear: 1 and no change; houses on a slope: 0 and no change.
    EXPECT_EQ(rivale().bauplatz_raeumen(60, 60, 2, 2), 1);
    haus(80, 80, 3, 1);
    feld(81, 81).teile_diff_setzen(2);
    EXPECT_EQ(rivale().bauplatz_raeumen(80, 80, 2, 2), 0);
    EXPECT_NE(feld(80, 80).wort8(), 0);
}

TEST_F(Gegner_gelaende, ATerminalGoesToTheNearestFreeFlatPlaceFirstFoundOnTies) {
    // Side 2 (below) of a 2 x 2 object at (60, 60), orientation 0: entrances y 62..66, x 52..66.
    int ex = 0, ey = 0;
    ASSERT_EQ(rivale().bauplatz_einpassen(60, 60, 2, 2, 2, 0, ex, ey, 61, 70), 1);
    EXPECT_EQ(std::pair(ex, ey), std::pair(61, 66));
    // Equal distances to the target: the smaller y, then the smaller x wins.
    ASSERT_EQ(rivale().bauplatz_einpassen(60, 60, 2, 2, 2, 0, ex, ey, 30, 64), 1);
    EXPECT_EQ(std::pair(ex, ey), std::pair(52, 64));
    // A building or a way in the area, or a height step of two, keeps the terminal away.
    strasse(61, 66, 1, 0);
    ASSERT_EQ(rivale().bauplatz_einpassen(60, 60, 2, 2, 2, 0, ex, ey, 61, 70), 1);
    EXPECT_NE(std::pair(ex, ey), std::pair(61, 66));
    // Off the map's edge nothing fits.
    EXPECT_EQ(rivale().bauplatz_einpassen(252, 252, 2, 2, 2, 0, ex, ey, 255, 255), 0);
    EXPECT_EQ(std::pair(ex, ey), std::pair(-1, -1));
}

}  // namespace
