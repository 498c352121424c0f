// The walker's rules for the field ahead: shapes 5..12 levelled by their moves, ramps at the water's
// edge bridged or raised, ways crossed only by a bridge on a straight run, the target terminal
// entered along its axis, water and buildings refused; and the side of a detour.
#include <functional>

#include "rivals/gegner_route_intern.h"
#include "rivals/gegner_route_umgebung.h"

namespace {

using gegner_route::Voraus;

// A fixture layer of `hoehe` rows of `breite` equal characters.
std::string ebene(int breite, int hoehe, char c) {
    std::string s;
    for (int i = 0; i < hoehe; ++i) s += std::string(static_cast<size_t>(breite), c) + "\n";
    return s;
}

class GegnerHindernis : public MitGegnerroute {
protected:
    void SetUp() override {
        MitGegnerroute::SetUp();
        vorlage("alle hoehe 4");
    }
    // The walker one step before N = (60, 60) in direction r, the target far beyond N.
    Voraus voraus(int r, int letzte = -1) {
        Gegner& g = rivale();
        g.such_x = 60 - gegner_route::dx[static_cast<size_t>(r)];
        g.such_y = 60 - gegner_route::dy[static_cast<size_t>(r)];
        g.ziel_x = 60 + 50 * gegner_route::dx[static_cast<size_t>(r)];
        g.ziel_y = 60 + 50 * gegner_route::dy[static_cast<size_t>(r)];
        g.letzte_richtung = letzte;
        netz().bauart_waehlen(g.generation);
        return gegner_route::feld_voraus(g, scheibe, r);
    }
    gegner_route::Scheibe scheibe;

public:
    using MitGegnerroute::f;
    using MitGegnerroute::gebaeude;
    using MitGegnerroute::weg;
};

// The corner of N = (60, 60) whose move makes each shape: 5..8 one corner raised, 9..12 one lowered.
struct Ecke {
    int x, y;
    bool heben;
};
constexpr Ecke formecke[8] = {{61, 60, true}, {61, 61, true}, {60, 61, true}, {60, 60, true},
                              {60, 61, false}, {60, 60, false}, {61, 60, false}, {61, 61, false}};
// Per shape 5..12 the two directions its moves are given for.
constexpr int formrichtungen[8][2] = {{0, 1}, {2, 1}, {2, 3}, {0, 3}, {2, 3}, {0, 3}, {0, 1}, {2, 1}};

TEST_F(GegnerHindernis, ShapesFiveToTwelveAreLevelledFromTheirTwoDirectionsAndRefusedFromTheOthers) {
    for (int form = 5; form <= 12; ++form)
        for (int r = 0; r < 4; ++r) {
            vorlage("alle hoehe 4");
            const Ecke& e = formecke[form - 5];
            if (e.heben)
                MitKarte::land().anheben(e.x, e.y, 0);
            else
                MitKarte::land().absenken(e.x, e.y, 0);
            ASSERT_EQ(f(60, 60).teile_diff(), form);
            const bool gelistet = r == formrichtungen[form - 5][0] || r == formrichtungen[form - 5][1];
            const int64_t vorher = geld(), zeile = gelaendezeile(1);
            const Voraus v = voraus(r);
            if (gelistet) {
                EXPECT_EQ(v, Voraus::legen) << "shape " << form << " direction " << r;
                EXPECT_LE(f(60, 60).teile_diff(), 4) << "shape " << form << " direction " << r;
                // Paid by the rival as terrain work.
                EXPECT_EQ(vorher - geld(), gelaendezeile(1) - zeile) << "shape " << form << " direction " << r;
                EXPECT_GT(vorher - geld(), 0);
            } else {
                EXPECT_EQ(v, Voraus::ablehnen) << "shape " << form << " direction " << r;
                EXPECT_EQ(f(60, 60).teile_diff(), form) << "shape " << form << " direction " << r;
                EXPECT_EQ(geld(), vorher);
            }
        }
}

TEST_F(GegnerHindernis, ShapeFiveEnteredNorthwardsLowersItsHighCorner) {
    MitKarte::land().anheben(61, 60, 0);
    ASSERT_EQ(voraus(0), Voraus::legen);
    EXPECT_EQ(f(60, 60).teile_diff(), 0);
    EXPECT_EQ(f(61, 60).hoehe(), 4);
    EXPECT_EQ(gelaendezeile(1), 1000);
}

TEST_F(GegnerHindernis, AWaterEdgeRampIsRaisedFromItsHighSideAndRefusedFromTheOthers) {
    // Shape 1 at height 1: south of row 61 all water, too wide to bridge.
    vorlage("alle hoehe 0\nbereich 40 40 41 21\nebene hoehe\n" + ebene(41, 21, '1'));
    ASSERT_EQ(f(60, 60).teile_diff(), 1);
    ASSERT_EQ(f(60, 60).hoehe(), 1);
    for (int r : {0, 1, 3}) {
        EXPECT_EQ(voraus(r), Voraus::ablehnen) << r;
        EXPECT_EQ(f(60, 60).teile_diff(), 1);
    }
    EXPECT_EQ(voraus(2), Voraus::legen);
    EXPECT_EQ(f(60, 60).teile_diff(), 0);
    EXPECT_EQ(f(60, 61).hoehe(), 1);
}

TEST_F(GegnerHindernis, AWaterEdgeRampWithALandingAcrossIsBridgedAndTheWalkerJumps) {
    // Land at height 1 up to row 60, water on rows 61..64, land again from row 65.
    vorlage("alle hoehe 1\nbereich 40 61 41 4\nebene hoehe\n" + ebene(41, 4, '0'));
    ASSERT_EQ(f(60, 60).teile_diff(), 1);
    ASSERT_EQ(f(60, 64).teile_diff(), 3);
    const int laenge = rivale().streckenlaenge;
    ASSERT_EQ(voraus(2), Voraus::bruecke);
    EXPECT_EQ(f(60, 60).brueckenende(), 1);
    // Walker from (60, 59) over the span of four onto the landing (60, 64).
    EXPECT_EQ(rivale().such_y, 64);
    EXPECT_EQ(rivale().streckenlaenge, laenge + 5);
    EXPECT_TRUE(eigene_schiene(60, 59));
    EXPECT_FALSE(rivale().strecke[0].ist_leer());
}

TEST_F(GegnerHindernis, AWayIsCrossedOnlyByABridgeOnAStraightRun) {
    wegeplan(60, 40, Wegart::asphalt, {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#"});
    // After a turn: refused without a bridge.
    EXPECT_EQ(voraus(1, 2), Voraus::ablehnen);
    EXPECT_EQ(f(59, 60).bridge(), 0);
    // Straight on: a bridge from the walker's field, which carried the rival's rail.
    wegenetz->schiene_legen_x(57, 59, 60, 1);
    EXPECT_EQ(voraus(1, 1), Voraus::bruecke);
    EXPECT_EQ(f(59, 60).brueckenende(), 1);
    EXPECT_EQ(rivale().such_x, 61);
    EXPECT_EQ(f(60, 60).wegart(), Wegart::asphalt);
}

TEST_F(GegnerHindernis, TheTargetTerminalIsEnteredAlongItsAxisOnly) {
    // Terminal of code 6 at (60, 60): its track row is y = 60, x 60..63.
    const int eigenes = terminal(2, 60, 60, 0);
    scheibe.ziel_gebaeude = eigenes;
    EXPECT_EQ(voraus(1), Voraus::legen);
    EXPECT_EQ(voraus(2), Voraus::ablehnen);
    // Another terminal (the player's) is always refused.
    scheibe.ziel_gebaeude = eigenes + 1;
    EXPECT_EQ(voraus(1), Voraus::ablehnen);
}

TEST_F(GegnerHindernis, WaterAndBuildingsAreRefusedAndTheTargetFieldIsEnteredThoughItHasRail) {
    f(60, 60).teile_art_setzen(0);
    EXPECT_EQ(voraus(1), Voraus::ablehnen);
    f(60, 60).teile_art_setzen(1);
    gebaeude(60, 60, 15, 3);
    EXPECT_EQ(voraus(1), Voraus::ablehnen);
    f(60, 60) = f(10, 10);
    wegenetz->schiene_legen_x(60, 61, 60, 1);
    rivale().ziel_x = 60;
    rivale().ziel_y = 60;
    rivale().such_x = 59;
    rivale().such_y = 60;
    EXPECT_EQ(gegner_route::feld_voraus(rivale(), scheibe, 1), Voraus::legen);
}

struct Seite {
    const char* name;
    int r, x, y, zx, zy;
    std::function<void(GegnerHindernis&)> aufbau;
    int erwartet;
};

TEST_F(GegnerHindernis, TheDetourGoesToTheSideWithTheLongestNearestOpenLane) {
    const auto haus = [](GegnerHindernis& t, int x, int y) { t.gebaeude(x, y, 15, 3); };
    const Seite faelle[] = {
        {"open land both sides: tie", 1, 50, 50, 60, 50, [](GegnerHindernis&) {}, -1},
        {"a house in the first north lane", 1, 50, 50, 60, 50, [&](GegnerHindernis& t) { haus(t, 55, 49); }, 2},
        {"houses in the first south lane", 1, 50, 50, 60, 50, [&](GegnerHindernis& t) { haus(t, 52, 51); }, 0},
        {"the lane whose full length is open nearer", 1, 50, 50, 60, 50,
         [&](GegnerHindernis& t) { haus(t, 55, 49); haus(t, 55, 51); haus(t, 55, 48); }, 2},
        {"a lane ending on the target counts whole", 0, 50, 50, 51, 40,
         [&](GegnerHindernis& t) { haus(t, 49, 45); t.weg(51, 40, Wegart::schiene, 1, 5); }, 1},
        {"east of a north obstacle", 0, 50, 50, 50, 40, [&](GegnerHindernis& t) { haus(t, 49, 48); }, 1},
        {"west of a south obstacle", 2, 50, 50, 50, 60, [&](GegnerHindernis& t) { haus(t, 51, 52); }, 3},
    };
    for (const Seite& c : faelle) {
        for (int x = 35; x <= 65; ++x)
            for (int y = 35; y <= 65; ++y) f(x, y) = f(10, 10);
        c.aufbau(*this);
        EXPECT_EQ(rivale().umweg_seite(c.r, c.x, c.y, c.zx, c.zy), c.erwartet) << c.name;
    }
}

TEST_F(GegnerHindernis, LanesOffTheMapAreSkipped) {
    // Against the west edge only the east side has lanes.
    EXPECT_EQ(rivale().umweg_seite(0, 0, 50, 0, 40), 1);
    EXPECT_EQ(rivale().umweg_seite(0, 255, 50, 255, 40), 3);
}

}  // namespace
