// Where a rival's rail may step: each rule tried on the step from C = (40, 40) into its eastern
// neighbour M and back, for the three rail kinds; then the rules that only north-south steps know,
// and the overrides of tunnel mouths and bridge decks.
#include <functional>

#include "rivals/gegner_route_umgebung.h"

namespace {

class Schrittregeln : public MitGegnerroute {
public:
    using MitGegnerroute::f;
    using MitGegnerroute::weg;
    using MitGegnerroute::gebaeude;
};

constexpr int cx = 40, cy = 40, mx = 41;

struct Fall {
    const char* name;
    std::function<void(Schrittregeln&, Feld&)> m;  // what lies on M
    // Per rail kind 4, 5, 6: whether both steps C -> M and M -> C are allowed.
    std::array<bool, 3> erlaubt;
};

TEST_F(Schrittregeln, EveryRuleHoldsForTheStepIntoTheFieldAndOutOfItForEachRailKind) {
    const Fall faelle[] = {
        {"plain land", [](Schrittregeln&, Feld&) {}, {true, true, true}},
        {"forest", [](Schrittregeln&, Feld& m) { m.wald_setzen(1); }, {true, true, true}},
        {"own rail of the kind", [](Schrittregeln& t, Feld&) { t.weg(mx, cy, 0, 2, 10); }, {true, true, true}},
        {"gravel road across", [](Schrittregeln& t, Feld&) { t.weg(mx, cy, Wegart::schotter, 1, 5); }, {true, false, false}},
        {"city street across", [](Schrittregeln& t, Feld&) { t.weg(mx, cy, Wegart::stadtstrasse, 1, 5); }, {true, false, false}},
        {"gravel road along", [](Schrittregeln& t, Feld&) { t.weg(mx, cy, Wegart::schotter, 2, 10); }, {false, false, false}},
        {"level crossing of the rail along x", [](Schrittregeln& t, Feld&) { t.weg(mx, cy, Wegart::schotter, 16, 5); }, {true, false, false}},
        {"level crossing of the rail along y", [](Schrittregeln& t, Feld&) { t.weg(mx, cy, Wegart::schotter, 17, 10); }, {false, false, false}},
        {"another company's asphalt across", [](Schrittregeln& t, Feld& m) { t.weg(mx, cy, Wegart::asphalt, 1, 5); m.spieler_setzen(2); }, {false, false, false}},
        {"own asphalt across", [](Schrittregeln& t, Feld& m) { t.weg(mx, cy, Wegart::asphalt, 1, 5); m.spieler_setzen(1); }, {true, false, false}},
        {"another company's gravel across", [](Schrittregeln& t, Feld& m) { t.weg(mx, cy, Wegart::schotter, 1, 5); m.spieler_setzen(2); }, {true, false, false}},
        {"city house", [](Schrittregeln&, Feld& m) { m.stadtnum_setzen(1); m.stadtb_setzen(7); }, {false, false, false}},
        {"city house on a street", [](Schrittregeln& t, Feld& m) { t.weg(mx, cy, Wegart::stadtstrasse, 1, 5); m.stadtnum_setzen(1); m.stadtb_setzen(7); }, {false, false, false}},
        {"placed building", [](Schrittregeln& t, Feld&) { t.gebaeude(mx, cy, 15, 3); }, {false, false, false}},
        {"water", [](Schrittregeln&, Feld& m) { m.teile_art_setzen(0); }, {false, false, false}},
        {"ramp along x", [](Schrittregeln&, Feld& m) { m.teile_diff_setzen(2); }, {true, true, true}},
        {"ramp along y", [](Schrittregeln&, Feld& m) { m.teile_diff_setzen(1); }, {false, false, false}},
        {"slope shape 5", [](Schrittregeln&, Feld& m) { m.teile_diff_setzen(5); }, {false, false, false}},
    };
    for (const Fall& c : faelle)
        for (int art = 4; art <= 6; ++art) {
            for (int x = cx - 1; x <= mx + 1; ++x) f(x, cy) = f(cx, cy - 5);
            rivale().generation = art - 1;
            c.m(*this, f(mx, cy));
            // Rail laid by the case is of the rival's own kind and company.
            if (f(mx, cy).wegart() == 0 && f(mx, cy).wegteil() == 2) {
                f(mx, cy).wegart_setzen(art);
                f(mx, cy).spieler_setzen(1);
            }
            const bool hin = (maske(cx, cy) & OSTEN) != 0;
            const bool zurueck = (maske(mx, cy) & WESTEN) != 0;
            const bool erwartet = c.erlaubt[static_cast<size_t>(art - 4)];
            EXPECT_EQ(hin, erwartet) << c.name << ", kind " << art << ", into M";
            // A field the step may not enter cannot be left in that line either (water excepted:
            // nothing leaves water).
            EXPECT_EQ(zurueck, erwartet) << c.name << ", kind " << art << ", out of M";
        }
}

TEST_F(Schrittregeln, AnotherCompanysRailOfTheKindBlocksBothWaysAndOtherKindsBlockAnyway) {
    for (int art = 4; art <= 6; ++art) {
        rivale().generation = art - 1;
        weg(mx, cy, art, 2, 10);
        f(mx, cy).spieler_setzen(2);
        EXPECT_EQ(maske(cx, cy) & OSTEN, 0) << art;
        EXPECT_EQ(maske(mx, cy) & WESTEN, 0) << art;
        f(mx, cy).spieler_setzen(1);
        EXPECT_NE(maske(cx, cy) & OSTEN, 0) << art;
        // Own rail of another kind.
        f(mx, cy).wegart_setzen(art == 6 ? 4 : art + 1);
        EXPECT_EQ(maske(cx, cy) & OSTEN, 0) << art;
    }
}

TEST_F(Schrittregeln, WaterIsEnteredOnlyNorthOrSouthWhereABridgeEnds) {
    f(cx, cy + 1).teile_art_setzen(0);
    EXPECT_EQ(maske(cx, cy) & SUEDEN, 0);
    f(cx, cy + 1).brueckenende_setzen(1);
    EXPECT_NE(maske(cx, cy) & SUEDEN, 0);
    f(mx, cy).teile_art_setzen(0);
    f(mx, cy).brueckenende_setzen(1);
    EXPECT_EQ(maske(cx, cy) & OSTEN, 0);
}

TEST_F(Schrittregeln, PlatformsLetTheTrackPassOnlyAlongTheirRows) {
    // Code 6 at (50, 50): track row y = 50 along x (code 5), building row y = 51.
    ASSERT_NE(gebaeude_errichten(6, 50, 50, -1), 0);
    EXPECT_EQ(maske(51, 50), OSTEN | WESTEN);
    EXPECT_EQ(maske(51, 51), 0);
    // Code 7 at (60, 50): track column x = 61 along y (code 4).
    ASSERT_NE(gebaeude_errichten(7, 60, 50, -1), 0);
    EXPECT_EQ(maske(61, 51), NORDEN | SUEDEN);
}

TEST_F(Schrittregeln, ANeighbourOffTheMapNeverQualifies) {
    EXPECT_EQ(maske(0, 0), OSTEN | SUEDEN);
    EXPECT_EQ(maske(255, 255), NORDEN | WESTEN);
}

TEST_F(Schrittregeln, TunnelMouthsAndBridgeDecksDecideTheMask) {
    struct Ueber {
        const char* name;
        std::function<void(Feld&)> c;
        int maske;
    };
    const Ueber faelle[] = {
        {"mouth on ramp 1 leads south", [](Feld& c) { c.teile_diff_setzen(1); c.tportal_setzen(1); c.wegart_setzen(4); }, SUEDEN},
        {"mouth on ramp 2 leads west", [](Feld& c) { c.teile_diff_setzen(2); c.tportal_setzen(1); c.wegart_setzen(4); }, WESTEN},
        {"mouth without rail of the kind keeps the mask", [](Feld& c) { c.teile_diff_setzen(2); c.tportal_setzen(1); }, OSTEN | WESTEN},
        {"south bridge end of the kind", [](Feld& c) { c.bridge_setzen(1); c.brueckenende_setzen(1); c.wort8_setzen(1 + 16 * 4); }, SUEDEN},
        {"north bridge end of another kind", [](Feld& c) { c.bridge_setzen(1); c.brueckenende_setzen(1); c.wort8_setzen(2 + 16 * 5); }, 0},
        {"west bridge end", [](Feld& c) { c.bridge_setzen(1); c.brueckenende_setzen(1); c.wort8_setzen(5 + 16 * 4); }, WESTEN},
        {"east bridge end on its ramp", [](Feld& c) { c.bridge_setzen(1); c.brueckenende_setzen(1); c.wort8_setzen(8 + 16 * 4); }, OSTEN},
        {"deck along y", [](Feld& c) { c.bridge_setzen(1); c.wort8_setzen(9 + 16 * 4); }, NORDEN | SUEDEN},
        {"deck along x", [](Feld& c) { c.bridge_setzen(1); c.wort8_setzen(11 + 16 * 2); }, OSTEN | WESTEN},
    };
    for (const Ueber& u : faelle) {
        f(cx, cy) = f(cx, cy - 5);
        u.c(f(cx, cy));
        EXPECT_EQ(maske(cx, cy), u.maske) << u.name;
    }
}

TEST_F(Schrittregeln, ABridgeNeighbourIsEnteredOnlyAtItsEndFacingTheStep) {
    // South of C the north end of a bridge along y (piece 2), entered southwards; a west end
    // (piece 5) is entered eastwards only.
    f(cx, cy + 1).bridge_setzen(1);
    f(cx, cy + 1).wort8_setzen(2 + 16 * 4);
    EXPECT_NE(maske(cx, cy) & SUEDEN, 0);
    f(cx, cy + 1).wort8_setzen(5 + 16 * 4);
    EXPECT_EQ(maske(cx, cy) & SUEDEN, 0);
    f(mx, cy).bridge_setzen(1);
    f(mx, cy).wort8_setzen(5 + 16 * 4);
    EXPECT_NE(maske(cx, cy) & OSTEN, 0);
    f(mx, cy).wort8_setzen(5 + 16 * 5);
    EXPECT_EQ(maske(cx, cy) & OSTEN, 0);
}

}  // namespace
