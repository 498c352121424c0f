// A rival's bridges: the landing 2..10 fields ahead, the span test around both heads and under the
// deck, and the map edge.
#include <functional>

#include "rivals/gegner_route_umgebung.h"

namespace {

// Fixture for the bridge tests; it re-exports f, gebaeude and weg as public so that the setup
// lambdas in the Spanne table below can edit the map through a plain reference.
class GegnerBruecke : public MitGegnerroute {
protected:
    void SetUp() override {
        MitGegnerroute::SetUp();
        // This runs after the base SetUp, then sets the network's build kind from the rival's
        // generation before any test builds.
        netz().bauart_waehlen(rivale().generation);
    }
    // Flat water on the fields x0..x1 of row y.
    void wasser(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) {
            // Both the kind and the height are cleared, so a field counts as flat water whatever
            // it held before; the range is inclusive of x1.
            f(x, y).teile_art_setzen(0);
            f(x, y).hoehe_setzen(0);
        }
    }

public:
    using MitGegnerroute::f;
    using MitGegnerroute::gebaeude;
    using MitGegnerroute::weg;
};

TEST_F(GegnerBruecke, TheLandingIsTheFirstFieldThatQualifiesAndTheLongestSpanIsNine) {
    // Water on 52..59: the first landing is (60, 50), ten fields out, which the span test refuses.
    wasser(52, 59, 50);
    // Starting at 50, the water ends at 59, so the first landing is 60, ten fields away, which is
    // one more than the longest span allowed; the call returns 0 and lays no deck.
    EXPECT_EQ(rivale().bruecke_versuchen(50, 50, 1, 0), 0);
    EXPECT_EQ(f(50, 50).bridge(), 0);
    // One field less of water: a span of nine, built and paid by the rival.
    wasser(52, 58, 60);
    const int64_t vorher = geld();
    // With water on 52..58, the landing is 59, and 59 - 50 gives a span of 9, the value returned.
    EXPECT_EQ(rivale().bruecke_versuchen(50, 60, 1, 1), 9);
    EXPECT_EQ(f(50, 60).bridge(), 1);
    EXPECT_EQ(f(59, 60).brueckenende(), 1);
    EXPECT_EQ(f(59, 60).spieler(), 1);
    // The rival's money drops by exactly 11 * 4 * 290 = 12760.
    EXPECT_EQ(vorher - geld(), 11 * 4 * 290);
}

TEST_F(GegnerBruecke, AWayOnTheFieldAheadMustCrossAtRightAngles) {
    // Along x the crossing piece is 1 (along y); a road along x, a curve or a crossing stops it.
    for (const auto& [teil, gebaut] : {std::pair{1, true}, {2, false}, {7, false}, {11, false}}) {
        // Each piece gets its own row 70 + teil, and copying the plain field (10, 10) over 49..54
        // clears that row first.
        for (int x = 49; x <= 54; ++x) f(x, 70 + teil) = f(10, 10);
        weg(51, 70 + teil, Wegart::schotter, teil, 0);
        // Only the piece along y (teil 1) lets the bridge pass, so the expectation compares "any
        // span" with gebaut.
        EXPECT_EQ(rivale().bruecke_versuchen(50, 70 + teil, 1, 0) != 0, gebaut) << teil;
    }
}

// A named case: how it spoils (or leaves) the map, and the answer bruecke_moeglich must give.
struct Spanne {
    const char* name;
    std::function<void(GegnerBruecke&)> aufbau;
    bool moeglich;
};

TEST_F(GegnerBruecke, TheSpanTestLooksAroundBothHeadsAndUnderTheDeck) {
    // A bridge along y from (80, 80) south to (80, 84), unless the case spoils it.
    const Spanne faelle[] = {
        {"open land", [](GegnerBruecke&) {}, true},
        {"water under the deck", [](GegnerBruecke& t) { t.f(80, 82).teile_art_setzen(0); }, true},
        {"a road straight across (along x)", [](GegnerBruecke& t) { t.weg(80, 82, Wegart::asphalt, 2, 10); }, true},
        {"a road along the bridge", [](GegnerBruecke& t) { t.weg(80, 82, Wegart::asphalt, 1, 5); }, false},
        {"a sloped field under the deck", [](GegnerBruecke& t) { t.f(80, 82).teile_diff_setzen(2); }, false},
        {"a building under the deck", [](GegnerBruecke& t) { t.gebaeude(80, 82, 15, 3); }, false},
        {"a city house under the deck", [](GegnerBruecke& t) { t.f(80, 82).stadtnum_setzen(1); t.f(80, 82).stadtb_setzen(5); }, false},
        {"a house beside the deck", [](GegnerBruecke& t) { t.f(81, 82).stadtnum_setzen(1); t.f(81, 82).stadtb_setzen(5); }, false},
        {"a building beside the start head", [](GegnerBruecke& t) { t.gebaeude(79, 80, 15, 3); }, false},
        {"a building behind the start head", [](GegnerBruecke& t) { t.gebaeude(80, 79, 15, 3); }, false},
        {"a building beside the field behind", [](GegnerBruecke& t) { t.gebaeude(81, 79, 15, 3); }, false},
        {"a building beyond the end head", [](GegnerBruecke& t) { t.gebaeude(80, 85, 15, 3); }, false},
        {"a deck beside the end head", [](GegnerBruecke& t) { t.f(79, 84).bridge_setzen(1); }, false},
        {"forest beside the deck", [](GegnerBruecke& t) { t.f(81, 82).wald_setzen(1); }, true},
        {"a way on the end head", [](GegnerBruecke& t) { t.weg(80, 84, Wegart::schotter, 2, 10); }, false},
        {"end head on the landing slope (3 for south)", [](GegnerBruecke& t) { t.f(80, 84).teile_diff_setzen(3); }, true},
        {"end head on the wrong ramp", [](GegnerBruecke& t) { t.f(80, 84).teile_diff_setzen(1); }, false},
        {"start head on its slope (1 for south)", [](GegnerBruecke& t) { t.f(80, 80).teile_diff_setzen(1); }, true},
        {"start head on water", [](GegnerBruecke& t) { t.f(80, 80).teile_art_setzen(0); }, false},
    };
    for (const Spanne& c : faelle) {
        // Every case restores the block 77..83 by 77..87 and removes all buildings; without this,
        // one case's house or deck would leak into the next.
        for (int x = 77; x <= 83; ++x)
            for (int y = 77; y <= 87; ++y) f(x, y) = f(10, 10);
        for (auto& g : gebaude_liste->gebaeude) g.reset();
        c.aufbau(*this);
        // The heads are (80, 80) and (80, 84), so the deck covers 81..83.
        EXPECT_EQ(rivale().bruecke_moeglich(80, 80, 80, 84), c.moeglich) << c.name;
    }
}

TEST_F(GegnerBruecke, HeadsMustLieApartOnOneLineAndAtMostNineFieldsApart) {
    // Identical heads and a diagonal pair (82, 83) are refused; only a straight line counts.
    EXPECT_FALSE(rivale().bruecke_moeglich(80, 80, 80, 80));
    EXPECT_FALSE(rivale().bruecke_moeglich(80, 80, 82, 83));
    // 89 - 80 = 9 is the widest gap allowed, and 90 is one too many.
    EXPECT_TRUE(rivale().bruecke_moeglich(80, 80, 89, 80));
    EXPECT_FALSE(rivale().bruecke_moeglich(80, 80, 90, 80));
    // Eastwards the end head may not carry a deck.
    f(89, 80).bridge_setzen(1);
    // The same nine-field pair fails once the end head already carries a deck.
    EXPECT_FALSE(rivale().bruecke_moeglich(80, 80, 89, 80));
}

TEST_F(GegnerBruecke, NoLandingOrFieldBeyondItOffTheMap) {
    wasser(247, 254, 40);
    // Here the landing would be 255, at the edge, with no field beyond it on the map.
    EXPECT_EQ(rivale().bruecke_versuchen(245, 40, 1, 0), 0);
    EXPECT_FALSE(rivale().bruecke_moeglich(250, 40, 255, 40));
    EXPECT_EQ(rivale().bruecke_versuchen(3, 1, 0, 0), 0);
}

TEST_F(GegnerBruecke, TheRivalsRailOnTheStartFieldGivesWayOthersRailDoesNot) {
    wasser(52, 54, 90);
    wegenetz->schiene_legen_x(48, 50, 90, 1);
    ASSERT_TRUE(eigene_schiene(50, 90));
    // The rival's own rail does not block the start: water 52..54 puts the landing at 55, a span
    // of 5, and the start field becomes the bridge end.
    EXPECT_EQ(rivale().bruecke_versuchen(50, 90, 1, 0), 5);
    EXPECT_EQ(f(50, 90).brueckenende(), 1);
    // The rail behind the start field survives the build.
    EXPECT_EQ(f(49, 90).wegart(), Wegart::schiene);

    wasser(52, 54, 95);
    wegenetz->schiene_legen_x(48, 50, 95, 2);
    // Rail owned by player 2 makes the attempt fail, and the field keeps its owner and gets no
    // deck.
    EXPECT_EQ(rivale().bruecke_versuchen(50, 95, 1, 0), 0);
    EXPECT_EQ(f(50, 95).spieler(), 2);
    EXPECT_EQ(f(50, 95).bridge(), 0);
}

}  // namespace
