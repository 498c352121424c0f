// The field queries of the way network, as tables.
#include <functional>

#include "wegenetz_umgebung.h"

namespace {

using Wegabfragen = MitWegenetz;

TEST(Richtung_passt, PiecesJoinWhenBothFaceEachOther) {
    struct Fall {
        int r, a, b, erwartet;
    };
    // Pieces are given minus one: piece 7 (north, east) is 6, piece 10 (north, west) is 9.
    const Fall faelle[] = {
        {2, 6, 9, 1},    // curve north-east to curve north-west
        {2, 0, 9, 0},    // the straight piece along y has no east side
        {1, 0, -1, 1},   // straight north toward a field without a piece
        {8, -1, 1, 1},   // no piece joins everything
        {4, 15, 0, 1},   // level crossing 16 runs north-south
        {4, 16, 0, 0},   // level crossing 17 does not
        {3, -1, -1, 0},  // not one direction
        {0, -1, -1, 0},
        {1, 17, -1, 0},  // outside the table
        {1, -2, -1, 0},
    };
    Vorgabedaten v;
    vorgaben = &v;
    for (const Fall& c : faelle)
        EXPECT_EQ(Wegenetz::richtung_passt(c.r, c.a, c.b), c.erwartet) << c.r << " " << c.a << " " << c.b;
    vorgaben = nullptr;
}

TEST_F(Wegabfragen, LayerMaskFollowsTheLayerCrossingAndTunnelMouth) {
    struct Fall {
        const char* name;
        std::function<void(Feld&)> feld;
        int k, erwartet;
    };
    const Fall faelle[] = {
        {"crossing 16 for trains", [](Feld& f) { f.wegteil_setzen(16); f.richtung_setzen(3); f.gleisr_setzen(3); }, 4, 10},
        {"crossing 16 for trucks", [](Feld& f) { f.wegteil_setzen(16); }, 2, 5},
        {"crossing 17 for trains", [](Feld& f) { f.wegteil_setzen(17); }, 6, 5},
        {"crossing 17 for trucks", [](Feld& f) { f.wegteil_setzen(17); }, 1, 10},
        {"mouth on slope 2, any mask", [](Feld& f) { f.tportal_setzen(1); f.teile_diff_setzen(2); f.gleisr_setzen(5); f.richtung_setzen(5); }, 4, 10},
        {"mouth on slope 2 for trucks", [](Feld& f) { f.tportal_setzen(1); f.teile_diff_setzen(2); f.richtung_setzen(5); }, 3, 10},
        {"mouth on slope 3", [](Feld& f) { f.tportal_setzen(1); f.teile_diff_setzen(3); }, 2, 5},
        {"rail mask", [](Feld& f) { f.wegart_setzen(5); f.wegteil_setzen(9); f.gleisr_setzen(6); f.richtung_setzen(9); }, 5, 6},
        {"road mask", [](Feld& f) { f.wegart_setzen(2); f.wegteil_setzen(10); f.gleisr_setzen(6); f.richtung_setzen(9); }, 2, 9},
    };
    for (const Fall& c : faelle) {
        f(40, 40) = Feld{};
        c.feld(f(40, 40));
        EXPECT_EQ(netz().wegmaske(40, 40, c.k), c.erwartet) << c.name;
    }
    EXPECT_EQ(netz().wegmaske(-1, 0, 2), 0);
}

TEST_F(Wegabfragen, ShipsAndAircraftSeeTheFlatNeighbours) {
    f(10, 9).teile_diff_setzen(3);  // north sloping
    EXPECT_EQ(netz().wegmaske(10, 10, ebene_schiff_flug), SUEDEN | OSTEN | WESTEN);
    EXPECT_EQ(netz().wegmaske(0, 0, ebene_schiff_flug), SUEDEN | OSTEN) << "nothing beyond the edge";
    f(10, 10).gleisr_setzen(15);
    EXPECT_EQ(netz().wegmaske(10, 10, ebene_schiff_flug), SUEDEN | OSTEN | WESTEN) << "masks are not looked at";
}

TEST_F(Wegabfragen, PieceMaskOfRoadsRailsAndTheNarrowedPieces) {
    struct Fall {
        int art, teil, richtung, k, erwartet;
    };
    const Fall faelle[] = {
        // road pieces for road vehicles
        {2, 0, 15, 2, 0}, {2, 1, 0, 2, 5}, {2, 2, 0, 2, 10}, {2, 7, 0, 1, 3}, {2, 8, 0, 1, 12}, {2, 9, 0, 3, 6},
        {2, 10, 0, 3, 9}, {3, 12, 0, 3, 5}, {3, 13, 0, 3, 10}, {3, 14, 0, 3, 10}, {3, 15, 0, 3, 5}, {1, 16, 0, 1, 5},
        {1, 17, 0, 1, 10}, {2, 20, 15, 2, 0},
        // the T-pieces and the crossing narrowed by the road mask
        {2, 3, 14, 2, 14}, {2, 3, 8, 2, 10}, {2, 3, 2, 2, 10}, {2, 3, 4, 2, 6}, {2, 3, 1, 2, 0},
        {2, 4, 7, 2, 7}, {2, 4, 4, 2, 5}, {2, 4, 1, 2, 5}, {2, 4, 2, 2, 6}, {2, 4, 8, 2, 0},
        {2, 5, 13, 2, 13}, {2, 5, 1, 2, 5}, {2, 5, 4, 2, 5}, {2, 5, 8, 2, 12}, {2, 5, 2, 2, 0},
        {2, 6, 11, 2, 11}, {2, 6, 2, 2, 10}, {2, 6, 8, 2, 10}, {2, 6, 1, 2, 3}, {2, 6, 4, 2, 0},
        {2, 11, 1, 2, 5}, {2, 11, 4, 2, 5}, {2, 11, 2, 2, 10}, {2, 11, 8, 2, 10}, {2, 11, 3, 2, 15}, {2, 11, 0, 2, 15},
        // rail: plain rail, its crossings from the rail's side, the other kinds exactly
        {4, 1, 0, 4, 5}, {4, 3, 0, 4, 14}, {4, 0, 0, 4, 15}, {2, 16, 0, 4, 10}, {4, 17, 0, 4, 5},
        {5, 9, 0, 5, 6}, {5, 16, 0, 5, 0}, {4, 9, 0, 5, 0}, {6, 9, 0, 5, 0},
        // wrong layer
        {2, 1, 0, 4, 0}, {4, 1, 0, 2, 0}, {2, 1, 5, 7, 0},
    };
    for (const Fall& c : faelle) {
        f(40, 40) = Feld{};
        weg(40, 40, c.art, c.teil, 0);
        f(40, 40).richtung_setzen(c.richtung);
        EXPECT_EQ(netz().verbindungsmaske(40, 40, c.k), c.erwartet)
            << "kind " << c.art << " piece " << c.teil << " mask " << c.richtung << " layer " << c.k;
    }
}

TEST_F(Wegabfragen, TerminalKindOfTruckAndRailTerminalsHousesAndTheRest) {
    gebaeude(5, 5, 2, 3);
    gebaeude_eintragen(4, 6, 10, 20);  // along x: the origin row is the head row
    gebaeude(10, 20, 6, 4);
    gebaeude(11, 21, 6, 4);
    gebaeude_eintragen(5, 9, 30, 20);  // along y: the origin column is the head row
    gebaeude(30, 22, 9, 5);
    gebaeude(31, 22, 9, 5);
    gebaeude(7, 7, 15, 6);
    f(8, 8).stadtnum_setzen(5);
    f(8, 8).stadtb_setzen(12);
    f(9, 9).stadtnum_setzen(5);  // a city street: no house
    struct Fall {
        int x, y, erwartet;
    };
    const Fall faelle[] = {{5, 5, 1}, {10, 20, 5}, {11, 21, 4}, {30, 22, 5}, {31, 22, 4},
                           {7, 7, 0}, {8, 8, 0},   {9, 9, 0},   {0, 0, 0}};
    for (const Fall& c : faelle) EXPECT_EQ(netz().terminal_art(c.x, c.y), c.erwartet) << c.x << "," << c.y;
}

TEST_F(Wegabfragen, ReferenceDirectionByPieceThenByRoadMask) {
    struct Fall {
        int art, teil, richtung, r, erwartet;
    };
    const Fall faelle[] = {
        {2, 1, 5, 1, 2}, {2, 1, 5, 4, 1},   // straight along y
        {2, 13, 0, 8, 2}, {2, 17, 0, 8, 2}, // ramp and crossing along x
        {2, 9, 0, 4, 2}, {2, 9, 0, 1, 1},
        {2, 3, 5, 1, 2}, {2, 3, 12, 8, 2}, {2, 3, 6, 4, 2}, {2, 3, 7, 1, 0}, {1, 0, 0, 1, 0},
        {4, 1, 5, 1, 0}, {5, 2, 0, 8, 0},   // rail
    };
    for (const Fall& c : faelle) {
        f(40, 40) = Feld{};
        weg(40, 40, c.art, c.teil, c.richtung);
        EXPECT_EQ(netz().bezugsrichtung_passt(40, 40, c.r), c.erwartet)
            << "kind " << c.art << " piece " << c.teil << " mask " << c.richtung << " asked " << c.r;
    }
}

TEST_F(Wegabfragen, TunnelLanesAreTheTwoTunnelBits) {
    f(3, 3).geb_change_setzen(1);
    EXPECT_EQ(netz().tunnelspur_belegt(3, 3, 1), 1);
    EXPECT_EQ(netz().tunnelspur_belegt(3, 3, 2), 0);
    f(3, 3).tunnel_belegt_setzen(1);
    f(3, 3).geb_change_setzen(0);
    EXPECT_EQ(netz().tunnelspur_belegt(3, 3, 1), 0);
    EXPECT_EQ(netz().tunnelspur_belegt(3, 3, 2), 1);
    EXPECT_EQ(netz().tunnelspur_belegt(3, 3, 3), 0);
}

}  // namespace
