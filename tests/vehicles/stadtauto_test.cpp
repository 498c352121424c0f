// City cars placed on their city's streets: heading and lane on a straight street, a placement on a
// piece no car may start on moved to another street, and the tunnel lane a car holds on a tunnel mouth.
#include <tuple>

#include "cities/staedte_umgebung.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

namespace {

class Stadtautos : public MitStaedten {
protected:
    void SetUp() override {
        MitStaedten::SetUp();
        vorlage("alle hoehe 4");
        ASSERT_EQ(gruenden(60, 60, 3, 4), 0);
    }
    // The first field of the city with the way piece and at least the road connections of the mask,
    // (-1, -1) when none.
    std::pair<int, int> feld_mit_teil(int teil, int maske = 0) {
        for (int x = 47; x < 74; ++x)
            for (int y = 47; y < 74; ++y)
                if (feld(x, y).stadtnum() == 1 && feld(x, y).wegart() == Wegart::stadtstrasse && feld(x, y).wegteil() == teil &&
                    (feld(x, y).richtung() & maske) == maske)
                    return {x, y};
        return {-1, -1};
    }
};

TEST_F(Stadtautos, OnAStreetAlongYHalfHeadSouthInLaneOneAndHalfNorthInLaneTwo) {
    // A street open to both ends: a car heading into a dead end's closed side would be placed anew.
    const auto [x, y] = feld_mit_teil(1, NORDEN | SUEDEN);
    ASSERT_GE(x, 0);
    int sueden = 0, norden = 0;
    for (int i = 0; i < 200; ++i) {
        Stadtauto& a = fahrzeug_liste.neu<Stadtauto>(x, y, 1);
        ASSERT_EQ(std::pair(int{a.feld_x}, int{a.feld_y}), std::pair(x, y));
        const auto kurs = std::pair(int{a.richtung}, int{a.spur});
        if (kurs == std::pair(SUEDEN << 4 | NORDEN, 1)) ++sueden;
        else if (kurs == std::pair(NORDEN << 4 | SUEDEN, 2)) ++norden;
        else ADD_FAILURE() << "heading " << kurs.first << " lane " << kurs.second;
        fahrzeug_liste.loeschen(a);
        ASSERT_EQ(feld(x, y).belegt(), 0) << "the car takes its lane with it";
    }
    EXPECT_GT(sueden, 60);
    EXPECT_GT(norden, 60);
}

TEST_F(Stadtautos, ACarMadeOnAPieceNoCarStartsOnGoesToAnotherStreet) {
    // A T-piece or crossing of the city: no heading there, so the car is placed on a random street.
    std::pair<int, int> knoten{-1, -1};
    for (int teil : {3, 4, 5, 6, 11})
        if (knoten.first < 0) knoten = feld_mit_teil(teil);
    ASSERT_GE(knoten.first, 0);
    Stadtauto& a = fahrzeug_liste.neu<Stadtauto>(knoten.first, knoten.second, 1);
    EXPECT_NE(std::pair(int{a.feld_x}, int{a.feld_y}), knoten);
    const int teil = feld(a.feld_x, a.feld_y).wegteil();
    EXPECT_TRUE(teil == 1 || teil == 2 || (teil >= 12 && teil <= 15)) << teil;
    EXPECT_EQ(a.entfernen, 0);
    EXPECT_EQ(feld(knoten.first, knoten.second).belegt(), 0);
    EXPECT_EQ(feld(a.feld_x, a.feld_y).belegt(), a.spur);
}

TEST_F(Stadtautos, OnATunnelMouthACarHoldsTheTunnelLaneALoadGivesItAndLeavesNoMarkBehind) {
    // A bare city whose one street runs north-south out of a tunnel mouth.
    Stadt& bergdorf = stadt(2, 150, 150);
    strasse(160, 160, 1, 2);
    Feld& mund = feld(160, 160);
    mund.richtung_setzen(NORDEN | SUEDEN);
    mund.tportal_setzen(1);
    const auto marken = [&] { return std::tuple(mund.belegt(), mund.geb_change(), mund.tunnel_belegt()); };
    int lane1 = 0, lane2 = 0;
    for (int i = 0; i < 40; ++i) {
        Stadtauto& a = fahrzeug_liste.neu<Stadtauto>(160, 160, 2);
        ASSERT_EQ(std::pair(int{a.feld_x}, int{a.feld_y}), std::pair(160, 160));
        const auto gemacht = marken();
        ASSERT_EQ(gemacht, a.spur == 1 ? std::tuple(0, 1, 0) : std::tuple(0, 0, 1)) << "lane " << int{a.spur};
        ++(a.spur == 1 ? lane1 : lane2);
        // A load clears the marks and lets the car mark its field again: the same marks, so a saved
        // game loads and saves to the same bytes.
        mund.belegt_setzen(0);
        mund.geb_change_setzen(0);
        mund.tunnel_belegt_setzen(0);
        a.nach_dem_lesen();
        EXPECT_EQ(marken(), gemacht);
        // A mouth with a lane taken is no place for another car.
        int x = 0, y = 0;
        EXPECT_FALSE(bergdorf.zufalls_strasse(x, y));
        fahrzeug_liste.loeschen(a);
        ASSERT_EQ(marken(), std::tuple(0, 0, 0)) << "the car takes its lane with it";
    }
    EXPECT_GT(lane1, 0);
    EXPECT_GT(lane2, 0);
}

}  // namespace
