// The rival's breadth-first rail join: the box, the blocked fields, the queue and walk-back orders,
// the wrap of the distances, and the laying with its all-or-nothing answer.
#include <vector>

#include "rivals/gegner_route_umgebung.h"

namespace {

class GegnerWegsuche : public MitGegnerroute {
protected:
    // The route set-up selects the rival's rail kind before it lays.
    void SetUp() override {
        MitGegnerroute::SetUp();
        netz().bauart_waehlen(rivale().generation);
    }
    // Returns the rival's path fields in list order, from the field after the start up to the
    // goal.
    std::vector<std::pair<int, int>> weg() {
        std::vector<std::pair<int, int>> v;
        for (const Wegfeld& w : rivale().wegfelder) v.emplace_back(w.x, w.y);
        return v;
    }
    // Coordinates are cast to uint8_t, so every coordinate the tests pass stays within 0 to 255.
    int suchen(int x1, int y1, int x2, int y2) {
        return rivale().weg_suchen(static_cast<uint8_t>(x1), static_cast<uint8_t>(y1), static_cast<uint8_t>(x2), static_cast<uint8_t>(y2));
    }
    // Sets the part kind to 0 (water) on column x, from row y0 through y1 inclusive.
    void wasser(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) f(x, y).teile_art_setzen(0);
    }
};

using Weg = std::vector<std::pair<int, int>>;

TEST_F(GegnerWegsuche, OfEquallyShortPathsTheQueueAndWalkBackOrdersPickOne) {
    // The start (50, 50) and the goal (52, 52) are four steps apart. The list leaves out the start
    // and ends on the goal: first down column 50, then along row 52.
    ASSERT_EQ(suchen(50, 50, 52, 52), 1);
    EXPECT_EQ(weg(), (Weg{{50, 51}, {50, 52}, {51, 52}, {52, 52}}));
    EXPECT_EQ(rivale().wegfelder_anzahl, 4);
}

TEST_F(GegnerWegsuche, StartOnTheGoalFindsAnEmptyPath) {
    // A return of 1 means found, even with an empty path.
    EXPECT_EQ(suchen(50, 50, 50, 50), 1);
    EXPECT_TRUE(weg().empty());
    EXPECT_EQ(rivale().wegfelder_anzahl, 0);
}

TEST_F(GegnerWegsuche, GoalsOnWaterSteepSlopesOrTheLastRowAreNeverReached) {
    f(55, 50).teile_art_setzen(0);
    // The search returns 0 when the goal is unreachable. First the goal is water, then it is land
    // with a part difference of 6.
    EXPECT_EQ(suchen(50, 50, 55, 50), 0);
    f(55, 50).teile_art_setzen(1);
    f(55, 50).teile_diff_setzen(6);
    EXPECT_EQ(suchen(50, 50, 55, 50), 0);
    EXPECT_EQ(f(55, 50).laenge(), 125);
    // The goal lies in column 255 in the first search and in row 255 in the second, and neither
    // search succeeds.
    EXPECT_EQ(suchen(250, 50, 255, 50), 0);
    EXPECT_EQ(suchen(250, 250, 250, 255), 0);
    EXPECT_EQ(rivale().wegfelder_anzahl, 0);
}

TEST_F(GegnerWegsuche, TheSearchStaysInsideItsBox) {
    // A wall of water across column 51 leaves gaps only at rows 60 (outside the box, which ends
    // before row 60) and then 59 (inside).
    wasser(51, 30, 70);
    f(51, 60).teile_art_setzen(1);
    EXPECT_EQ(suchen(50, 50, 52, 50), 0);
    EXPECT_TRUE(weg().empty());
    f(51, 59).teile_art_setzen(1);
    // With the gap at row 59 the path runs 9 fields down column 50 to row 59, 2 across to column
    // 52, then 9 back up to row 50, giving 20 fields.
    ASSERT_EQ(suchen(50, 50, 52, 50), 1);
    EXPECT_EQ(rivale().wegfelder_anzahl, 20);
    EXPECT_EQ(weg().back(), std::make_pair(52, 50));
}

TEST_F(GegnerWegsuche, DistancesWrapAfter126AndTheWalkBackFollowsTheWrap) {
    // The stored distances along row 100 run 1 to 126 and then start again at 1. The walk back
    // from the goal must follow that wrap through all 130 fields, from 11 to 140.
    ASSERT_EQ(suchen(10, 100, 140, 100), 1);
    EXPECT_EQ(f(136, 100).laenge(), 1);
    EXPECT_EQ(f(135, 100).laenge(), 126);
    EXPECT_EQ(rivale().wegfelder_anzahl, 130);
    EXPECT_EQ(weg().front(), std::make_pair(11, 100));
    EXPECT_EQ(weg().back(), std::make_pair(140, 100));
}

TEST_F(GegnerWegsuche, LayingRailsThePathLinksItAndEmptiesTheList) {
    ASSERT_EQ(suchen(50, 50, 53, 50), 1);
    const int64_t vorher = geld();
    // Laying starts at the search's start field. Every field from 50 to 53 must then carry the
    // rival's own rail, and the stored path is used up.
    EXPECT_TRUE(rivale().weg_legen(50, 50));
    for (int x = 50; x <= 53; ++x) EXPECT_TRUE(eigene_schiene(x, 50)) << x;
    EXPECT_EQ(vorher - geld(), 4 * 290);
    EXPECT_EQ(rivale().wegfelder_anzahl, 0);
    EXPECT_TRUE(rivale().wegfelder.empty());
}

TEST_F(GegnerWegsuche, AVehicleOnThePathLaysNothing) {
    ASSERT_EQ(suchen(50, 50, 53, 50), 1);
    // One occupied field makes the whole lay fail. No field gets any rail, and the path list is
    // emptied even so.
    f(52, 50).belegt_setzen(1);
    EXPECT_FALSE(rivale().weg_legen(50, 50));
    for (int x = 50; x <= 53; ++x) EXPECT_EQ(f(x, 50).wegteil(), 0) << x;
    EXPECT_EQ(rivale().wegfelder_anzahl, 0);
}

TEST_F(GegnerWegsuche, APathTheLayersLeaveWithAGapIsTakenBackWhole) {
    // The second stretch runs into water the layer refuses.
    f(52, 50).teile_art_setzen(0);
    // The path is built by hand, each field pushed to the front, so the list reads (51, 50) then
    // (52, 50). No search is run, so the water field stays in the path.
    rivale().wegfeld_vorne(52, 50);
    rivale().wegfeld_vorne(51, 50);
    EXPECT_FALSE(rivale().weg_legen(50, 50));
    // The first stretch could be laid, but it is taken back as well, so none of the three fields
    // keeps a rail part.
    for (int x = 50; x <= 52; ++x) EXPECT_EQ(f(x, 50).wegteil(), 0) << x;
    EXPECT_EQ(rivale().wegfelder_anzahl, 0);
}

TEST_F(GegnerWegsuche, APathBetweenTwoPlatformEndsIsLinkedFromItsJunctions) {
    terminal(0, 50, 50, 0);
    terminal(2, 60, 50, 0);
    // The search runs from (53, 50) to (60, 50).
    ASSERT_EQ(suchen(53, 50, 60, 50), 1);
    ASSERT_TRUE(rivale().weg_legen(53, 50));
    // Both ends of the laid path must carry a junction, and the junctions are linked both ways.
    // Direction 1 of the first leads to the second at length 7 (60 - 53), and direction 3 of the
    // second leads back.
    const int a = knoten_auf(53, 50), b = knoten_auf(60, 50);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_EQ(k(a).ziel[1], b);
    EXPECT_EQ(k(a).laenge[1], 7);
    EXPECT_EQ(k(b).ziel[3], a);
}

}  // namespace
