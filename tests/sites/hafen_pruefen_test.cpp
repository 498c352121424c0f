// The harbour's site: the orientation that the coast gives it, and what blocks its three lines.
#include <functional>

#include "sites/bauplatz_umgebung.h"

namespace {

// Sets up a harbour coast on flat land at height 4 and runs the harbour check with base type 33,
// leaving the check to choose the rotation itself.
class Hafenplatz : public MitBauplatz {
protected:
    // The land, shore and water lines of harbour code t on the 3 x 3 site at (x, y).
    void kueste(int t, int x, int y) {
        const bool spalten = t == 33 || t == 35;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int k = spalten ? i : j;
                const int linie = t == 33 || t == 36 ? k : 2 - k;
                Feld& f = feld(x + i, y + j);
                f.teile_art_setzen(linie == 0 ? 1 : 0);
                f.teile_diff_setzen(linie == 1 ? 4 - (t - 33) : 0);
            }
    }
    int hafen(int x = 100, int y = 100) {
        spiel().bau_typ = 33;
        return bauregeln->hafen_pruefen(x, y, 3, 3);
    }
};

TEST_F(Hafenplatz, EachCoastGivesItsOrientation) {
    for (int t = 33; t <= 36; ++t) {
        neu_anfangen();
        kueste(t, 100, 100);
        // Starts from a rotation other than the expected one, so the check has to set it.
        spiel().bau_drehung = 3 - (t - 33);
        EXPECT_EQ(hafen(), 1) << t;
        EXPECT_EQ(spiel().bau_drehung, t - 33) << t;
        // Through the site check, from any rotation held before.
        spiel().bau_drehung = 2;
        // hafen() has already set base type 33, so the general site check reaches the harbour
        // check and sets the rotation again from 2.
        EXPECT_EQ(bauregeln->bauplatz_pruefen(100, 100, 3, 3), 1) << t;
        EXPECT_EQ(spiel().bau_drehung, t - 33) << t;
    }
}

TEST_F(Hafenplatz, WhatRefusesTheSite) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        int erwartet;
    };
    const Fall faelle[] = {
        {"the shore's shape of another coast", [this] { feld(101, 101).teile_diff_setzen(3); }, 0},
        {"a shore field on land", [this] { feld(101, 101).teile_art_setzen(2); }, 0},
        {"a slope in the land line", [this] { feld(100, 102).teile_diff_setzen(1); }, 0},
        {"a slope in the water line", [this] { feld(102, 100).teile_diff_setzen(2); }, 0},
        {"forest on the land line", [this] { feld(100, 100).wald_setzen(1), feld(100, 100).baum1_setzen(3); }, 1},
        {"a city house on the land line", [this] { haus(100, 101, 4, 2); }, 1},
        {"a building on the water", [this] { test(800, 20, 102, 102); }, 0},
        {"a bridge deck on the shore", [this] { feld(101, 100).bridge_setzen(1), feld(101, 100).bridgeteil_setzen(10); }, 0},
        {"a ship on the water", [this] { feld(102, 101).belegt_setzen(3); }, 0},
        {"the player's road on the land line", [this] { feld(100, 101).wegart_setzen(3), feld(100, 101).wegteil_setzen(1); }, 1},
        {"a rival's road there", [this] { feld(100, 101).wegart_setzen(3), feld(100, 101).spieler_setzen(1); }, 0},
    };
    for (const Fall& f : faelle) {
        neu_anfangen();
        // Each case alters the code-33 coast: land column 100, shore column 101, water column 102.
        // Forest, a city house and the player's own road on the land line leave it fit.
        kueste(33, 100, 100);
        f.vorher();
        EXPECT_EQ(hafen(), f.erwartet) << f.name;
    }
}

TEST_F(Hafenplatz, NoFitKeepsTheRotationAndTheEdgeRefuses) {
    kueste(35, 100, 100);
    // The code-35 coast leaves rotation 2, and the failed check on flat land below must keep it.
    ASSERT_EQ(hafen(), 1);
    EXPECT_EQ(hafen(150, 150), 0);  // flat land
    EXPECT_EQ(spiel().bau_drehung, 2);
    // A site at x 252 would reach column 255 and is refused; one column west it fits.
    kueste(33, 252, 100);
    EXPECT_EQ(hafen(252, 100), 0);  // 252 + 3 = 255
    kueste(33, 251, 100);
    EXPECT_EQ(hafen(251, 100), 1);
    // With a later orientation in hand only it and those after it are tried.
    kueste(33, 120, 120);
    // With base type 34 the checks start at rotation 1, so the code-33 coast at (120, 120) is
    // never tried.
    spiel().bau_typ = 34;
    EXPECT_EQ(bauregeln->hafen_pruefen(120, 120, 3, 3), 0);
}

}  // namespace
