// The piece shapes of the way network and the layers' piece rules for curves and T-pieces met by a new
// way, as tables.
#include <gtest/gtest.h>

#include "land/richtungen.h"
#include "wegenetz_umgebung.h"

namespace {

class Wegform : public MitWegenetz {
protected:
    void SetUp() override {
        MitWegenetz::SetUp();
        land(0, 0, 255, 255);
    }
};

// The piece of a flat field from the neighbours that carry a road: north 1, east 2, south 4, west 8.
TEST_F(Wegform, FlatFieldTakesThePieceOfItsConnectingNeighbours) {
    constexpr int stueck[16] = {1, 1, 2, 7, 1, 1, 9, 4, 2, 10, 2, 6, 8, 5, 3, 11};
    for (int maske = 0; maske < 16; ++maske) {
        const int x = 10 + 4 * maske, y = 10;
        weg(x, y, Wegart::schotter, 1, 0);
        if (maske & NORDEN) weg(x, y - 1, Wegart::asphalt, 2, 0);
        if (maske & OSTEN) weg(x + 1, y, Wegart::stadtstrasse, 1, 0);
        if (maske & SUEDEN) weg(x, y + 1, Wegart::schotter, 16, 0);  // a crossing counts from every side
        if (maske & WESTEN) weg(x - 1, y, Wegart::schotter, 9, 0);
        // Rail never counts for a road.
        if (!(maske & NORDEN)) weg(x, y - 1, Wegart::schiene, 1, 0);
        EXPECT_EQ(netz().strassenform(x, y) + 1, stueck[maske]) << "mask " << maske;
        // The same on rail of kind 4, whose neighbours count when they are rail of its kind.
        for (int d : {NORDEN, OSTEN, SUEDEN, WESTEN}) {
            Feld& n = f(x + schritt_x(d), y + schritt_y(d));
            n.wegart_setzen((maske & d) ? Wegart::schiene : Wegart::monorail);
            n.wegteil_setzen(1);
        }
        f(x, y).wegart_setzen(Wegart::schiene);
        EXPECT_EQ(netz().schienenform(x, y) + 1, stueck[maske]) << "rail mask " << maske;
        for (int d : {NORDEN, OSTEN, SUEDEN, WESTEN}) f(x + schritt_x(d), y + schritt_y(d)) = Feld{};
    }
}

// On rail of kind 4 a level crossing counts when its rail points at the field; a tunnel mouth only when
// its tunnel leads away from the field; monorail never takes a crossing.
TEST_F(Wegform, RailCountsCrossingsAndMouthsOnlyWhenTheyFaceIt) {
    weg(20, 20, Wegart::schiene, 1, 0);
    weg(20, 19, Wegart::schotter, 17, 0);
    EXPECT_EQ(netz().schienenform(20, 20) + 1, 1);
    weg(21, 20, Wegart::schotter, 17, 0);
    EXPECT_EQ(netz().schienenform(20, 20) + 1, 1);  // the east crossing's rail runs along y
    weg(21, 20, Wegart::schotter, 16, 0);
    EXPECT_EQ(netz().schienenform(20, 20) + 1, 7);
    f(20, 20).wegart_setzen(Wegart::monorail);
    EXPECT_EQ(netz().schienenform(20, 20) + 1, 1);

    weg(30, 30, Wegart::schiene, 2, 0);
    weg(31, 30, Wegart::schiene, 2, 0);
    f(31, 30).tportal_setzen(1);
    f(31, 30).teile_diff_setzen(4);  // its tunnel leads west, into the field
    EXPECT_EQ(netz().schienenform(30, 30) + 1, 1);
    f(31, 30).teile_diff_setzen(2);
    EXPECT_EQ(netz().schienenform(30, 30) + 1, 2);
}

// Ramps, tunnel mouths and bridge ends take their piece from their slope or bridge piece, whatever the
// neighbours; a bridge end whose bridge piece is not 1..8 goes by the slope and the neighbours.
TEST_F(Wegform, RampsMouthsAndBridgeEndsGoByTheirOwnShape) {
    struct Fall {
        int hang;
        bool muendung;
        int brueckenteil;  // 0: no bridge end
        int stueck;
    };
    const Fall faelle[] = {
        {1, false, 0, 12}, {2, false, 0, 14}, {3, false, 0, 15}, {4, false, 0, 13},
        {1, true, 0, 1},   {2, true, 0, 2},   {3, true, 0, 1},   {4, true, 0, 2},
        {0, false, 1, 12}, {0, false, 2, 15}, {3, false, 3, 1},  {1, false, 4, 1},
        {0, false, 5, 14}, {0, false, 6, 13}, {4, false, 7, 2},  {2, false, 8, 2},
        {0, false, 9, 2},  {2, false, 11, 14},
    };
    for (const Fall& c : faelle) {
        Feld& feld = f(50, 50);
        feld = Feld{};
        feld.teile_art_setzen(1);
        weg(50, 50, Wegart::asphalt, 2, 0);
        weg(49, 50, Wegart::asphalt, 2, 0);
        weg(51, 50, Wegart::asphalt, 2, 0);
        feld.teile_diff_setzen(c.hang);
        feld.tportal_setzen(c.muendung ? 1 : 0);
        if (c.brueckenteil != 0) {
            feld.brueckenende_setzen(1);
            feld.bridge_setzen(1);
            feld.bridgeteil_setzen(c.brueckenteil);
            feld.brueckentyp_setzen(Wegart::asphalt);
        }
        EXPECT_EQ(netz().strassenform(50, 50) + 1, c.stueck) << c.hang << " " << c.muendung << " " << c.brueckenteil;
        for (int x = 49; x <= 51; ++x) f(x, 50).wegart_setzen(Wegart::schiene);
        EXPECT_EQ(netz().schienenform(50, 50) + 1, c.stueck) << c.hang << " " << c.muendung << " " << c.brueckenteil;
    }
}

// A curve or T-piece met by a new way gains the directions the way needs there: along x west where the
// stretch goes on to the west, east where it goes on to the east; along y north and south likewise.
TEST_F(Wegform, CurvesAndTPiecesGainTheNewWaysDirections) {
    struct Fall {
        bool entlang_x;
        int teil;
        int lage;  // 0 the first end, 1 between the ends, 2 the last end
        int danach;
    };
    const Fall faelle[] = {
        // Along x.
        {true, 4, 0, 4},  {true, 4, 1, 11}, {true, 4, 2, 11}, {true, 5, 0, 11}, {true, 5, 2, 5},
        {true, 7, 0, 7},  {true, 7, 1, 6},  {true, 7, 2, 6},  {true, 9, 2, 3},  {true, 9, 0, 9},
        {true, 8, 0, 3},  {true, 8, 2, 8},  {true, 10, 0, 6}, {true, 10, 2, 10},
        {true, 2, 1, 2},  {true, 3, 1, 3},  {true, 6, 1, 6},  {true, 11, 1, 11},
        // Along y.
        {false, 3, 1, 11}, {false, 3, 0, 3}, {false, 6, 1, 11}, {false, 6, 2, 6},
        {false, 7, 0, 4},  {false, 7, 2, 7}, {false, 10, 0, 5}, {false, 8, 2, 5}, {false, 8, 0, 8},
        {false, 9, 2, 4},  {false, 1, 1, 1}, {false, 4, 1, 4},  {false, 5, 1, 5}, {false, 11, 1, 11},
    };
    for (bool schiene : {false, true}) {
        for (const Fall& c : faelle) {
            for (int i = 0; i < 3; ++i) f(c.entlang_x ? 60 + i : 60, c.entlang_x ? 60 : 60 + i) = Feld{};
            land(59, 59, 63, 63);
            const int x = c.entlang_x ? 60 + c.lage : 60, y = c.entlang_x ? 60 : 60 + c.lage;
            weg(x, y, schiene ? Wegart::schiene : Wegart::schotter, c.teil, 0);
            netz().bauart = static_cast<uint8_t>(schiene ? Wegart::schiene : Wegart::schotter);
            if (c.entlang_x && schiene)
                netz().schiene_legen_x(60, 62, 60, 0);
            else if (c.entlang_x)
                netz().strasse_legen_x(60, 62, 60);
            else if (schiene)
                netz().schiene_legen_y(60, 62, 60, 0);
            else
                netz().strasse_legen_y(60, 62, 60);
            EXPECT_EQ(f(x, y).wegteil(), c.danach)
                << (schiene ? "rail" : "road") << (c.entlang_x ? " along x" : " along y") << " piece " << c.teil << " at " << c.lage;
        }
    }
}

}  // namespace
