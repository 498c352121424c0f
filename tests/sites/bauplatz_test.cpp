// The building-site check: bounds, money, the bridge ring, the field and producer rules, the truck
// terminals' spacing and the city sites with the city they record.
#include <functional>

#include "sites/bauplatz_umgebung.h"

namespace {

using Bauplatz = MitBauplatz;

TEST_F(Bauplatz, BoundsMoneyAndTheBridgeRing) {
    struct Fall {
        const char* name;
        int code, x, y;
        std::function<void()> vorher;
        int erwartet;
    };
    const Fall faelle[] = {
        {"truck terminal at x 253", 0, 253, 50, nullptr, 1},
        {"truck terminal at x 254 reaches 255", 0, 254, 50, nullptr, 0},
        {"y 254", 0, 50, 254, nullptr, 0},
        {"x 0", 0, 0, 50, nullptr, 0},
        {"y 0", 0, 50, 0, nullptr, 0},
        {"factory 4 x 4 at x 250", 15, 250, 50, nullptr, 1},
        {"factory at x 251", 15, 251, 50, nullptr, 0},
        {"money equal to the price", 0, 50, 50, [this] { spiel().geld[0] = 4000; }, 1},
        {"one unit less", 0, 50, 50, [this] { spiel().geld[0] = 3999; }, 0},
        {"money past 32 bits", 15, 50, 50, [this] { spiel().geld[0] = int64_t{1} << 33; }, 1},
        {"bridge deck on a diagonal ring corner", 15, 50, 50, [this] { feld(54, 54).bridge_setzen(1); }, 0},
        {"bridge deck on the ring's side", 15, 50, 50, [this] { feld(49, 52).bridge_setzen(1); }, 0},
        {"bridge deck two fields away", 15, 50, 50, [this] { feld(55, 55).bridge_setzen(1); }, 1},
    };
    for (const Fall& f : faelle) {
        neu_anfangen();
        if (f.vorher) f.vorher();
        EXPECT_EQ(pruefen(f.code, f.x, f.y), f.erwartet) << f.name;
    }
}

TEST_F(Bauplatz, FieldAndProducerRules) {
    struct Fall {
        const char* name;
        int code;
        std::function<void(Feld&)> feld;
        int erwartet;
    };
    const auto strasse = [](int firma) {
        return [firma](Feld& f) {
            f.wegart_setzen(Wegart::asphalt);
            f.wegteil_setzen(1);
            f.spieler_setzen(firma);
        };
    };
    const auto wald = [](Feld& f) {
        f.wald_setzen(1);
        f.baum1_setzen(3);
    };
    const auto haus = [](Feld& f) {
        f.stadtnum_setzen(2);
        f.stadtb_setzen(12);
    };
    const Fall faelle[] = {
        {"factory on forest", 15, wald, 1},
        {"factory on a city house", 15, haus, 1},
        {"factory on the player's road", 15, strasse(0), 1},
        {"factory on a rival's road", 15, strasse(2), 0},
        {"factory under a truck", 15, [](Feld& f) { f.belegt_setzen(1); }, 0},
        {"factory on a slope", 15, [](Feld& f) { f.teile_diff_setzen(2); }, 0},
        {"factory on water", 15, [](Feld& f) { f.teile_art_setzen(0); }, 0},
        {"factory on a bridge deck", 15, [](Feld& f) { f.bridge_setzen(1), f.bridgeteil_setzen(10); }, 0},
        {"factory on a city field whose house type is 0", 15, [](Feld& f) { f.stadtnum_setzen(2), f.hausstadt_setzen(2); }, 0},
        {"mine on forest", 10, wald, 1},
        {"mine on a city house", 10, haus, 0},
        {"mine on the player's road", 10, strasse(0), 0},
        {"airport on the player's road", 32, strasse(0), 1},
        {"a platform-row code after the first rules", 4, [](Feld& f) { f.teile_diff_setzen(2); }, 1},
    };
    for (const Fall& f : faelle) {
        neu_anfangen();
        f.feld(feld(51, 51));
        EXPECT_EQ(pruefen(f.code, 50, 50), f.erwartet) << f.name;
    }
}

TEST_F(Bauplatz, TruckTerminalsKeepFourFieldsAndStayOffTrackFields) {
    ASSERT_GE(bauen(0, 100, 100), 1);
    EXPECT_EQ(pruefen(0, 104, 96), 0);   // 4 east, 4 north
    EXPECT_EQ(pruefen(0, 105, 96), 1);   // 5 east
    EXPECT_EQ(pruefen(0, 105, 100), 1);
    EXPECT_EQ(pruefen(0, 96, 104), 0);
    // A rail terminal of type 6 clicked at (150, 100): its track row 100 (code 5), its station row 101.
    ASSERT_GE(bauen(6, 150, 100), 1);
    EXPECT_EQ(pruefen(0, 149, 99), 0);   // diagonal to a track field
    EXPECT_EQ(pruefen(0, 149, 102), 1);  // diagonal to a station-row field
}

// ---- city sites

class Stadtplatz : public MitBauplatz {
protected:
    void SetUp() override {
        MitBauplatz::SetUp();
        stadt(3, 40, 40);
        stadt(5, 70, 40);
    }
    // A shop of a city (2 x 2) standing at (x, y), as the shops' own classes will place it.
    void laden(int code, int x, int y, int nummer) {
        test(900 + x, code, x, y, 2, 2);
        for (int i = x; i < x + 2; ++i)
            for (int j = y; j < y + 2; ++j) feld(i, j).stadtnum_setzen(nummer);
    }
};

TEST_F(Stadtplatz, AShopBesideOneCitysStreetTakesThatCity) {
    strasse(50, 49, 2, 3);
    EXPECT_EQ(pruefen(21, 50, 50), 1);
    EXPECT_EQ(stadt_am_bauplatz(), 3);
    // A house of another city on its east side refuses it; the city of the first neighbour stays.
    haus(52, 50, 3, 5);
    EXPECT_EQ(pruefen(21, 50, 50), 0);
    EXPECT_EQ(stadt_am_bauplatz(), 3);
}

TEST_F(Stadtplatz, TheShopsFootprintRules) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        int erwartet;
        int stadt;
    };
    const Fall faelle[] = {
        {"over a straight city street", [this] { strasse(51, 51, 2, 3); }, 1, 3},
        {"over a crossing piece 16 (city recorded)", [this] { strasse(51, 51, 16, 3); }, 0, 3},
        {"over a gravel road", [this] { feld(51, 51).wegart_setzen(2), feld(51, 51).wegteil_setzen(1); }, 0, 3},
        {"a truck on it", [this] { feld(51, 51).belegt_setzen(2); }, 0, 3},
        {"a rival's way beside it still counts", [this] { feld(50, 49).spieler_setzen(2); }, 1, 3},
        {"the neighbour's street of no city", [this] { feld(50, 49).stadtnum_setzen(0); }, 0, -1},
        {"a city whose slot is empty", [this] { strasse(50, 49, 2, 9); }, 0, -1},
        {"outside the city's area", [this] { strasse(50, 49, 2, 5); }, 0, -1},
    };
    for (const Fall& f : faelle) {
        neu_anfangen();
        strasse(50, 49, 2, 3);
        f.vorher();
        EXPECT_EQ(pruefen(21, 50, 50), f.erwartet) << f.name;
        EXPECT_EQ(stadt_am_bauplatz(), f.stadt) << f.name;
    }
}

TEST_F(Stadtplatz, NeighboursCountByStreetHouseOrCityBuilding) {
    EXPECT_EQ(pruefen(21, 50, 50), 0);  // nothing beside it
    EXPECT_EQ(stadt_am_bauplatz(), -1);
    haus(49, 51, 7, 3);  // west
    EXPECT_EQ(pruefen(21, 50, 50), 1);
    haus(49, 51, 0, 3);
    laden(22, 50, 52, 3);  // a shop of the city south of it
    EXPECT_EQ(pruefen(21, 50, 50), 1);
    EXPECT_EQ(stadt_am_bauplatz(), 3);
    // The diagonal corners are no neighbours.
    neu_anfangen();
    haus(49, 49, 7, 3);
    EXPECT_EQ(pruefen(21, 50, 50), 0);
}

TEST_F(Stadtplatz, EachAmenityOncePerCity) {
    stadt(4, 100, 40);
    strasse(50, 49, 2, 3);
    strasse(110, 49, 2, 4);
    EXPECT_EQ(pruefen(29, 50, 50), 1);
    ASSERT_GE(bauen(29, 50, 50, 3), 1);
    EXPECT_EQ(welt().staedte().stadt_nummer(3)->einrichtungen[2], 1);
    strasse(60, 49, 2, 3);
    EXPECT_EQ(pruefen(29, 60, 50), 0);
    EXPECT_EQ(stadt_am_bauplatz(), 3);
    EXPECT_EQ(pruefen(29, 110, 50), 1);
    EXPECT_EQ(stadt_am_bauplatz(), 4);
    // Another amenity in the first city.
    EXPECT_EQ(pruefen(28, 60, 50), 1);
}

TEST_F(Stadtplatz, AmenitiesRecordTheirCityOnlyWhenAccepted) {
    strasse(50, 49, 2, 3);
    feld(51, 51).belegt_setzen(1);
    EXPECT_EQ(pruefen(28, 50, 50), 0);
    EXPECT_EQ(stadt_am_bauplatz(), -1);
    EXPECT_EQ(pruefen(21, 50, 50), 0);  // a shop records it even so
    EXPECT_EQ(stadt_am_bauplatz(), 3);
}

TEST_F(Stadtplatz, TheCultureHousesNorthNeighbourCountsNoAmenity) {
    ASSERT_GE(bauen(28, 50, 48, 3), 1);  // a tennis court on (50..51, 48..49)
    EXPECT_EQ(pruefen(27, 50, 50), 0);
    ASSERT_GE(bauen(28, 48, 52, 3), 1);  // the same west of the site
    EXPECT_EQ(pruefen(27, 50, 52), 1);
    EXPECT_EQ(stadt_am_bauplatz(), 3);
    // A shop north of it counts.
    laden(21, 55, 48, 3);
    EXPECT_EQ(pruefen(27, 55, 50), 1);
}

TEST_F(Stadtplatz, AreaTestsTheOriginAndItsDiagonalNeighbour) {
    // City 3's area: x and y 40..66.
    strasse(65, 49, 2, 3);
    EXPECT_EQ(pruefen(43, 65, 50), 1);  // the park's columns 67..69 lie outside
    strasse(66, 49, 2, 3);
    EXPECT_EQ(pruefen(43, 66, 50), 0);
    EXPECT_EQ(pruefen(27, 66, 50), 1);  // the culture house tests its own field
    strasse(40, 39, 2, 3);
    EXPECT_EQ(pruefen(27, 40, 40), 1);
    strasse(40, 41, 2, 3);
    EXPECT_EQ(pruefen(27, 39, 41), 0);
}

}  // namespace
