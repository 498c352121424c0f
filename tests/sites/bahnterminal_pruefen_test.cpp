// The rail-terminal site checks of the four orientations against the terminals, truck terminals and
// ways around the site.
#include <functional>

#include "buildings/gebaeude_errichten.h"
#include "sites/bauplatz_umgebung.h"

namespace {

class Bahnterminalplatz : public MitBauplatz {
protected:
    int pruefen_typ(int typ, int x, int y) {
        switch (typ) {
        case 6: return bauregeln->bahnterminal_pruefen_6(x, y);
        case 7: return bauregeln->bahnterminal_pruefen_7(x, y);
        case 8: return bauregeln->bahnterminal_pruefen_8(x, y);
        default: return bauregeln->bahnterminal_pruefen_9(x, y);
        }
    }
    // A rail terminal clicked at (x, y) as the building tool places it, with its tracks.
    void terminal(int code, int x, int y, int spuren = 1) {
        const int n = bauen(code, x, y);
        ASSERT_GE(n, 1);
        for (int s = 1; s < spuren; ++s) ASSERT_TRUE(bahnsteig_anlegen(n));
    }
};

TEST_F(Bahnterminalplatz, AnEmptyMapFitsEveryOrientation) {
    for (int typ = 6; typ <= 9; ++typ) {
        EXPECT_EQ(pruefen_typ(typ, 100, 100), 1) << typ;
        EXPECT_EQ(pruefen(typ, 100, 100), 1) << typ;
        EXPECT_EQ(pruefen_typ(typ, 1, 1), 1) << typ;
        EXPECT_EQ(pruefen_typ(typ, 250, 250), 1) << typ;
    }
}

TEST_F(Bahnterminalplatz, TheCasesOfTheRules) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        int typ, x, y;
        int erwartet;
    };
    const Fall faelle[] = {
        {"type 6 north of a type-6 site, origin (100, 97)", [this] { terminal(6, 100, 96); }, 6, 100, 100, 0},
        {"the same at (100, 96)", [this] { terminal(6, 100, 95); }, 6, 100, 100, 1},
        {"type 9 crossing row 100, one track", [this] { terminal(9, 95, 97); }, 6, 100, 100, 0},
        {"the same with two tracks", [this] { terminal(9, 95, 97, 2); }, 6, 100, 100, 1},
        {"type 6 crossing column 101 of a type-7 site, one track", [this] { terminal(6, 98, 95); }, 7, 100, 100, 0},
        {"the same with two tracks", [this] { terminal(6, 98, 95, 2); }, 7, 100, 100, 1},
        {"type 6 at (97, 96): a type-9 site at (100, 100)", [this] { terminal(6, 97, 95); }, 9, 100, 100, 1},
        {"the same: a type-7 site at (99, 100)", [this] { terminal(6, 97, 95); }, 7, 99, 100, 0},
        {"type 9 east of a type-7 site, west edge 105", [this] { terminal(9, 105, 100); }, 7, 100, 100, 0},
        {"the same, west edge 106", [this] { terminal(9, 106, 100); }, 7, 100, 100, 1},
        {"a truck terminal beside the long side", [this] { bauen(0, 101, 99); }, 6, 100, 100, 0},
        {"a truck terminal at the short end", [this] { bauen(0, 99, 100); }, 6, 100, 100, 1},
        {"a truck terminal diagonal past the long side", [this] { bauen(0, 104, 101); }, 6, 100, 100, 1},
        {"a rival's rail on the first track line", [this] { feld(102, 100).wegart_setzen(4), feld(102, 100).spieler_setzen(2); }, 6,
         100, 100, 0},
        {"the player's own rail there", [this] { feld(102, 100).wegart_setzen(4); }, 6, 100, 100, 1},
        {"a factory and a city house beside it", [this] { test(800, 15, 104, 98, 4, 4), haus(99, 99, 3, 2); }, 6, 100, 100, 1},
        {"a site at x 1 with a terminal at the map's east edge", [this] { terminal(6, 252, 99); }, 6, 1, 100, 1},
        {"four tracks north of a type-6 site: judged by its north edge", [this] { terminal(6, 100, 96, 4); }, 6, 100, 100, 1},
        {"a terminal of type 8 two rows further north", [this] { terminal(8, 100, 94); }, 6, 100, 100, 1},
        {"one row closer", [this] { terminal(8, 100, 95); }, 6, 100, 100, 0},
    };
    for (const Fall& f : faelle) {
        neu_anfangen();
        f.vorher();
        EXPECT_EQ(pruefen_typ(f.typ, f.x, f.y), f.erwartet) << f.name;
    }
}

// A terminal of each orientation touching each orientation's site at a short end is refused by the
// ring; one field further it is not refused by the ring (the zones may still refuse it).
TEST_F(Bahnterminalplatz, TheRingInAllFourOrientations) {
    for (int typ = 6; typ <= 9; ++typ)
        for (int anderer = 6; anderer <= 9; ++anderer) {
            neu_anfangen();
            const bool zeile = typ == 6 || typ == 8;
            // Touching the site's west end (row types) or north end (column types).
            const int breite = anderer == 6 || anderer == 8 ? 4 : 2, hoehe = 6 - breite;
            if (zeile)
                terminal(anderer, 100 - breite, 100);
            else
                terminal(anderer, 100, 100 - hoehe);
            EXPECT_EQ(pruefen_typ(typ, 100, 100), 0) << typ << " beside " << anderer;
        }
}

TEST_F(Bahnterminalplatz, TheSiteCheckAsksTheCheckOfTheOrientationOnlyAfterTheFieldRule) {
    terminal(6, 100, 96);
    EXPECT_EQ(pruefen(6, 100, 100), 0);
    EXPECT_EQ(pruefen(8, 100, 100), 1);  // its first track lies a row further south
    EXPECT_EQ(pruefen(7, 100, 110), 1);
    feld(101, 111).teile_diff_setzen(2);
    EXPECT_EQ(pruefen(7, 100, 110), 0);
}

}  // namespace
