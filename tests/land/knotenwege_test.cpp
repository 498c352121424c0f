// The linking, re-linking and unlinking walks on small networks laid in code.
#include "vehicles/fahrzeug_liste.h"
#include "wegenetz_umgebung.h"

namespace {

// Adds a check of an edge seen from both ends and a count of the records in the table.
class Knotenwege : public MitWegenetz {
protected:
    // Slot of the edge's far end and its length, seen from junction a's slot s.
    void kante_erwarten(int a, int s, int b, int rueck, int laenge, int belegt = 0) {
        // The records are asserted first so k() is never read for a missing junction; then both
        // ends must mirror, b's slot rueck naming a with back slot s, with equal length and
        // reservation.
        SCOPED_TRACE(testing::Message() << "edge " << a << "/" << s);
        ASSERT_NE(netz().knoten_bei(a), nullptr);
        ASSERT_NE(netz().knoten_bei(b), nullptr);
        EXPECT_EQ(k(a).ziel[static_cast<size_t>(s)], b);
        EXPECT_EQ(k(a).rueckslot[static_cast<size_t>(s)], rueck);
        EXPECT_EQ(k(a).laenge[static_cast<size_t>(s)], laenge);
        EXPECT_EQ(k(a).belegt[static_cast<size_t>(s)], belegt);
        EXPECT_EQ(k(b).ziel[static_cast<size_t>(rueck)], a);
        EXPECT_EQ(k(b).rueckslot[static_cast<size_t>(rueck)], s);
        EXPECT_EQ(k(b).laenge[static_cast<size_t>(rueck)], laenge);
        EXPECT_EQ(k(b).belegt[static_cast<size_t>(rueck)], belegt);
    }
    int anzahl_knoten() {
        int n = 0;
        for (const auto& p : netz().knoten) n += p ? 1 : 0;
        return n;
    }
};

// Slots here go north 0, east 1, south 2, west 3: walking east from (10, 10) fills a's east slot
// and b's west slot, one field apart.
TEST_F(Knotenwege, AdjacentJunctionFieldsGetAnEdgeOfLengthOne) {
    wegeplan(10, 10, Wegart::asphalt, {"##"});
    const int a = netz().knoten_anlegen(10, 10);
    const int b = netz().knoten_anlegen(11, 10);
    netz().verfolgen_und_verbinden(10, 10, OSTEN);
    kante_erwarten(a, 1, b, 3, 1);
}

TEST_F(Knotenwege, LinkingCreatesJunctionsWhereThreeWaysMeet) {
    // Plan rows run down y and characters along x, so the middle row is y 11 from x 10 to 15, and
    // both of its ends also have ways north and south.
    wegeplan(10, 10, Wegart::schotter, {"#....#",
                                        "######",
                                        "#....#"});
    netz().verfolgen_und_verbinden(10, 11, OSTEN);
    const int a = knoten_auf(10, 11);
    const int b = knoten_auf(15, 11);
    EXPECT_EQ(a, 1) << "the start first, before the walk";
    EXPECT_EQ(b, 2);
    EXPECT_EQ(f(15, 11).knoten(), 1);
    kante_erwarten(a, 1, b, 3, 5);
    EXPECT_EQ(anzahl_knoten(), 2);
}

// From (11, 11), where four ways meet, the walk east ends at (14, 11) without a junction: only
// target and length are cleared, reservation 1 and back slot 2 remain, and no junction is made.
TEST_F(Knotenwege, DeadEndWithoutJunctionClearsOnlyTheStartSlotsTargetAndLength) {
    wegeplan(10, 10, Wegart::schotter, {".#...",
                                        "#####",
                                        ".#..."});
    const int a = netz().knoten_anlegen(11, 11);
    const int alt = netz().knoten_anlegen(30, 30);
    netz().knoten_verbinden(a, 1, alt, 2, 9, 1);
    netz().verfolgen_und_verbinden(11, 11, OSTEN);
    EXPECT_EQ(k(a).ziel[1], 0);
    EXPECT_EQ(k(a).laenge[1], 0);
    EXPECT_EQ(k(a).belegt[1], 1);
    EXPECT_EQ(k(a).rueckslot[1], 2);
    EXPECT_EQ(k(alt).ziel[2], a) << "the old far end is left alone";
    EXPECT_EQ(anzahl_knoten(), 2);
}

// Trace: north from (11, 12) the walk goes up, across the top, down the right side and back west
// along the bottom, 8 steps, entering the start from the east, so slot 0 links to slot 1 of the
// same junction.
TEST_F(Knotenwege, AWayBackToItsJunctionIsAnEdgeToItself) {
    wegeplan(10, 10, Wegart::schotter, {".###",
                                        ".#.#",
                                        "####"});
    netz().verfolgen_und_verbinden(11, 12, NORDEN);
    const int a = knoten_auf(11, 12);
    kante_erwarten(a, 0, a, 1, 8);
    EXPECT_EQ(anzahl_knoten(), 1);
}

// A field marked belegt on the way reserves the rail edge; the same mark on a road does not.
TEST_F(Knotenwege, RailWalkReservesAnEdgeWithATrainOnItsWay) {
    wegeplan(10, 10, Wegart::schiene, {"#...#",
                                       "#####",
                                       "#...#"});
    f(12, 11).belegt_setzen(3);
    netz().verfolgen_und_verbinden(10, 11, OSTEN);
    kante_erwarten(knoten_auf(10, 11), 1, knoten_auf(14, 11), 3, 4, 1);

    // The same on a road links free.
    wegeplan(10, 20, Wegart::asphalt, {"#...#",
                                       "#####",
                                       "#...#"});
    f(12, 21).belegt_setzen(3);
    netz().verfolgen_und_verbinden(10, 21, OSTEN);
    kante_erwarten(knoten_auf(10, 21), 1, knoten_auf(14, 21), 3, 4, 0);
}

// Length 7 counts every field from (10, 5) to (17, 5), tunnel included, while the road and
// junction bit set on (13, 5) are passed over.
TEST_F(Knotenwege, RoadThroughATunnelReachesTheJunctionBeyondTheFarMouth) {
    // Junction, mouth, three fields of tunnel under a road with a junction bit, mouth, road, junction.
    wegeplan(10, 4, Wegart::schotter, {"#......#",
                                       "########",
                                       "#......#"});
    for (int x : {11, 15}) {
        f(x, 5).tportal_setzen(1);
        f(x, 5).wegteil_setzen(13);
    }
    f(11, 5).teile_diff_setzen(2);
    f(15, 5).teile_diff_setzen(4);
    for (int x = 12; x <= 14; ++x) {
        f(x, 5) = Feld{};
        f(x, 5).tunnel_setzen(1);
        f(x, 5).tunnelhoehe_setzen(3);
    }
    weg(13, 5, Wegart::schotter, 1, NORDEN | SUEDEN);
    f(13, 5).tunnel_setzen(1);
    f(13, 5).knoten_setzen(1);
    netz().verfolgen_und_verbinden(10, 5, OSTEN);
    kante_erwarten(knoten_auf(10, 5), 1, knoten_auf(17, 5), 3, 7);
    EXPECT_EQ(knoten_auf(13, 5), 0) << "junction bits over the tunnel are ignored";
}

// Fields 21 to 24 form the bridge, with ends 5 and 6 and deck 11; the walk takes the deck to (26,
// 5), ignoring the road with its junction bit at (23, 5) and the cleared way at (22, 5).
TEST_F(Knotenwege, RoadOverABridgeReachesTheJunctionBeyondTheFarEnd) {
    wegeplan(20, 4, Wegart::schotter, {"#.....#",
                                       "#######",
                                       "#.....#"});
    for (int x = 21; x <= 24; ++x) {
        f(x, 5).bridge_setzen(1);
        f(x, 5).brueckentyp_setzen(2);
        f(x, 5).bridgeteil_setzen(11);
    }
    f(21, 5).brueckenende_setzen(1);
    f(21, 5).bridgeteil_setzen(5);
    f(24, 5).brueckenende_setzen(1);
    f(24, 5).bridgeteil_setzen(6);
    // A road under the deck, with its own junction bit, and nothing of the deck fields' masks counts.
    weg(23, 5, Wegart::asphalt, 1, NORDEN | SUEDEN);
    f(23, 5).knoten_setzen(1);
    weg(22, 5, Wegart::keine, 0, 0);
    netz().verfolgen_und_verbinden(20, 5, OSTEN);
    kante_erwarten(knoten_auf(20, 5), 1, knoten_auf(26, 5), 3, 6);
}

// (10, 10) runs east-west but (11, 10) north-south, so the walk stops after making the start's
// junction; from (255, 3) the first step east leaves the map, and a start at x -1 makes no
// junction, so the count stays 2.
TEST_F(Knotenwege, PiecesThatDoNotJoinOrAFirstStepOffTheMapLinkNothing) {
    weg(10, 10, Wegart::schotter, 2, OSTEN | WESTEN);
    weg(11, 10, Wegart::schotter, 1, NORDEN | SUEDEN);
    netz().verfolgen_und_verbinden(10, 10, OSTEN);
    EXPECT_EQ(anzahl_knoten(), 1) << "the start's junction comes before the piece test";
    EXPECT_EQ(k(knoten_auf(10, 10)).ziel[1], 0);

    weg(255, 3, Wegart::schotter, 2, OSTEN | WESTEN);
    netz().verfolgen_und_verbinden(255, 3, OSTEN);
    EXPECT_EQ(k(knoten_auf(255, 3)).rueckslot[1], 255);
    netz().verfolgen_und_verbinden(-1, 3, OSTEN);
    EXPECT_EQ(anzahl_knoten(), 2);
}

// Field (14, 11) holds the road north-south and the rail east-west through gleisr; walking west
// follows rail for 4 fields, north follows road for 2, and south finds no road, so slot 2 stays
// empty.
TEST_F(Knotenwege, LevelCrossingLinksRoadAndRailEachOnItsOwnLayer) {
    wegeplan(10, 10, Wegart::schiene, {"#....",
                                       "#####",
                                       "#...."});
    weg(14, 9, Wegart::asphalt, 1, SUEDEN);
    weg(14, 10, Wegart::asphalt, 1, NORDEN | SUEDEN);
    weg(14, 11, Wegart::asphalt, 16, NORDEN | SUEDEN);  // road along y, rail along x
    f(14, 11).gleisr_setzen(OSTEN | WESTEN);
    const int kreuzung = netz().knoten_anlegen(14, 11);
    const int norden = netz().knoten_anlegen(14, 9);
    netz().verfolgen_und_verbinden(14, 11, WESTEN);
    kante_erwarten(kreuzung, 3, knoten_auf(10, 11), 1, 4);
    netz().verfolgen_und_verbinden(14, 11, NORDEN);
    kante_erwarten(kreuzung, 0, norden, 2, 2);
    netz().verfolgen_und_verbinden(14, 11, SUEDEN);
    EXPECT_EQ(k(kreuzung).rueckslot[2], 255) << "no road to the south";
}

// After a, every free number is taken, so the junction the walk needs at (14, 11) can't be made:
// neither direction links, and the field gets no junction bit.
TEST_F(Knotenwege, WithoutAFreeNumberAWalkLinksNothingOnItsLayer) {
    wegeplan(10, 10, Wegart::schotter, {"#...#",
                                        "#####",
                                        "#...#"});
    const int a = netz().knoten_anlegen(10, 11);
    for (int n = 1; n <= knoten_hoechstzahl; ++n)
        if (!netz().knoten[static_cast<size_t>(n)]) netz().knoten[static_cast<size_t>(n)] = std::make_unique<Knoten>();
    netz().verfolgen_und_verbinden(10, 11, OSTEN);
    EXPECT_EQ(k(a).ziel[1], 0);
    EXPECT_EQ(f(14, 11).knoten(), 0);
    netz().verfolgen_und_verbinden(14, 11, WESTEN);
    EXPECT_EQ(f(14, 11).knoten(), 0);
    EXPECT_EQ(k(a).ziel[1], 0);
}

TEST_F(Knotenwege, RelinkingFromAnyWayFieldRelinksTheJunctionFoundAndClearsReservations) {
    wegeplan(10, 10, Wegart::schiene, {"#.....",
                                       "######",
                                       "#....."});
    // A north-south rail at x 15 makes (15, 11) a field where three rails meet, given piece 5.
    wegeplan(15, 10, Wegart::schiene, {"#", "#", "#"});
    f(15, 11).gleisr_setzen(NORDEN | SUEDEN | WESTEN);
    f(15, 11).wegteil_setzen(5);
    const int a = netz().knoten_anlegen(10, 11);
    const int b = netz().knoten_anlegen(15, 11);
    // Starting mid-way at (12, 11) still links a to b with length 5.
    netz().von_feld_verbinden(12, 11, OSTEN);
    kante_erwarten(a, 1, b, 3, 5);
    EXPECT_EQ(k(b).ziel[0], 0) << "dead ends without junction";

    // With the edge reserved, relinking keeps the reservation; with neu_verbinden set it is
    // cleared, and the flag is reset so later walks are unaffected.
    netz().kante_belegen(a, OSTEN);
    netz().von_feld_verbinden(12, 11, WESTEN);
    kante_erwarten(a, 1, b, 3, 5, 1);
    netz().neu_verbinden = 1;
    netz().von_feld_verbinden(12, 11, WESTEN);
    netz().neu_verbinden = 0;
    kante_erwarten(a, 1, b, 3, 5, 0);
}

// A plain ring leads back to the start and a straight way leads to a dead end; neither has a
// junction to relink, so no record appears.
TEST_F(Knotenwege, RelinkingStopsWhereItStartedOrAtADeadEnd) {
    wegeplan(10, 10, Wegart::schotter, {"###",
                                        "#.#",
                                        "###"});
    netz().von_feld_verbinden(10, 10, OSTEN);
    EXPECT_EQ(netz().knoten_bei(1), nullptr) << "round the ring back to the start";
    wegeplan(20, 10, Wegart::schotter, {"####"});
    netz().von_feld_verbinden(21, 10, OSTEN);
    EXPECT_EQ(netz().knoten_bei(1), nullptr);
}

// Only the far end b's west slot and back slot are cleared.
TEST_F(Knotenwege, UnlinkingClearsTheFarEndsSlotOnly) {
    wegeplan(10, 10, Wegart::schotter, {"#...#",
                                        "#####",
                                        "#...#"});
    netz().verfolgen_und_verbinden(10, 11, OSTEN);
    const int a = knoten_auf(10, 11);
    const int b = knoten_auf(14, 11);
    netz().verfolgen_und_trennen(10, 11, OSTEN);
    EXPECT_EQ(k(b).ziel[3], 0);
    EXPECT_EQ(k(b).rueckslot[3], 255);
    EXPECT_EQ(k(a).ziel[1], b) << "the start is the caller's";
}

// With ende set on the far rail field the unlink spares b's slot; once it is cleared, the slot is
// emptied.
TEST_F(Knotenwege, UnlinkingOnRailSparesADeadEndField) {
    wegeplan(10, 10, Wegart::schiene, {"#...",
                                       "####",
                                       "#..."});
    const int a = netz().knoten_anlegen(10, 11);
    const int b = netz().knoten_anlegen(13, 11);
    netz().knoten_verbinden(a, 1, b, 3, 3, 0);
    f(13, 11).ende_setzen(1);
    netz().verfolgen_und_trennen(10, 11, OSTEN);
    EXPECT_EQ(k(b).ziel[3], a);
    f(13, 11).ende_setzen(0);
    netz().verfolgen_und_trennen(10, 11, OSTEN);
    EXPECT_EQ(k(b).ziel[3], 0);
}

TEST_F(Knotenwege, ATrainOnAPlatformHoldsTheEdgeAheadOfIt) {
    // A rail terminal of type 9 with its track column 10, rail through it from junction to junction.
    wegeplan(9, 26, Wegart::schiene, {"###",
                                      ".#.",
                                      ".#.",
                                      ".#.",
                                      ".#.",
                                      ".#.",
                                      ".#.",
                                      ".#.",
                                      ".#.",
                                      "###"});
    gebaeude_eintragen(1, 9, 11, 28);
    for (int y = 28; y <= 31; ++y) gebaeude(10, y, 9, 1);
    f(10, 30).belegt_setzen(3);
    auto zug = std::make_unique<Fahrzeug>();
    zug->art = 2;
    zug->feld_x = 10;
    zug->feld_y = 30;
    zug->richtung = (NORDEN << 4) | SUEDEN;
    fahrzeug_liste.einfuegen(std::move(zug));
    // With a rail vehicle (art 2) standing at (10, 30) with this richtung, the walk north gives a
    // reserved edge and the walk south a free one, both from the junction made at (10, 30).
    netz().verfolgen_und_verbinden(10, 30, SUEDEN);
    kante_erwarten(knoten_auf(10, 30), 2, knoten_auf(10, 35), 0, 5, 0);
    netz().verfolgen_und_verbinden(10, 30, NORDEN);
    kante_erwarten(knoten_auf(10, 30), 0, knoten_auf(10, 26), 2, 4, 1);

    // A truck standing there holds nothing.
    fahrzeug_liste.fahrzeuge.front()->art = 1;
    // After art is changed to 1, relinking with neu_verbinden clears the reservation;
    // alle_loeschen then empties the shared vehicle list for later tests.
    netz().neu_verbinden = 1;
    netz().verfolgen_und_verbinden(10, 30, NORDEN);
    kante_erwarten(knoten_auf(10, 30), 0, knoten_auf(10, 26), 2, 4, 0);
    fahrzeug_liste.alle_loeschen();
}

// The mouths at (10, 10), (12, 10) and (12, 9) send the walk round in a loop; the three walks only
// have to return.
TEST_F(Knotenwege, AWalkOnADamagedMapComesToAnEnd) {
    // Two tunnel mouths that hand the walk to each other for ever.
    weg(9, 10, Wegart::schotter, 2, OSTEN | WESTEN);
    weg(10, 10, Wegart::schotter, 13, OSTEN | WESTEN);
    f(10, 10).tportal_setzen(1);
    f(10, 10).teile_diff_setzen(2);
    weg(11, 10, Wegart::schotter, 2, OSTEN | WESTEN);
    f(11, 10).tunnel_setzen(1);
    weg(12, 10, Wegart::schotter, 10, NORDEN | WESTEN);
    f(12, 10).tportal_setzen(1);
    weg(12, 9, Wegart::schotter, 12, NORDEN | SUEDEN);
    f(12, 9).tportal_setzen(1);
    f(12, 9).teile_diff_setzen(3);
    netz().verfolgen_und_verbinden(9, 10, OSTEN);
    netz().von_feld_verbinden(9, 10, OSTEN);
    netz().verfolgen_und_trennen(9, 10, OSTEN);
    SUCCEED();
}

}  // namespace
