// A rival's two rail routes: the set-up of the ends with its short join, the walker slice by slice,
// its limits, the second attempt from the other end, and the tear-downs.
#include "gegner_routenlauf.h"
#include "rivals/gegner_route_umgebung.h"

namespace {

namespace lauf = gegner_routenlauf;

class GegnerRoute : public MitGegnerroute {
protected:
    // Steps until the rival leaves the route states; the count of steps.
    int laufen(int grenze = 5000) {
        int n = 0;
        while (n < grenze && lauf::schritt(rivale())) ++n;
        return n;
    }
    int stapelgroesse(const Knotenstapel& s) {
        int n = 0;
        for (const Gegner_knoten* k = s.kopf; k != nullptr; k = k->naechster) ++n;
        return n;
    }
    int rivalenschienen() {
        int n = 0;
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y)
                if (f(x, y).wegteil() != 0 && f(x, y).spieler() == 1 && f(x, y).geb_num() == 0) ++n;
        return n;
    }
    // The route's set-up state, one step of the state machine.
    void vorbereiten(int route) {
        rivale().zustand = route == 0 ? lauf::route0_vorbereiten : lauf::route1_vorbereiten;
        lauf::schritt(rivale());
    }
};

TEST_F(GegnerRoute, TheGenerationFollowsTheDateOfRouteZero) {
    terminal(0, 20, 20, 0);
    terminal(2, 60, 20, 0);
    struct Datum {
        int jahr, monat, generation;
    };
    for (const Datum d : {Datum{1990, 5, 3}, {1990, 6, 4}, {2010, 5, 4}, {2010, 6, 5}}) {
        spiel().jahr = d.jahr;
        spiel().monat = d.monat;
        rivale().generation = 0;
        vorbereiten(0);
        EXPECT_EQ(rivale().generation, d.generation) << d.jahr << "/" << d.monat;
    }
}

TEST_F(GegnerRoute, NearEndsAreJoinedByTheShortSearchAndTheSlicesSkipped) {
    // Terminal 0 ends at (23, 20), terminal 2 begins at (28, 20): five fields apart.
    terminal(0, 20, 20, 0);
    terminal(2, 28, 20, 0);
    vorbereiten(0);
    EXPECT_EQ(rivale().zustand, lauf::route1_vorbereiten);
    for (int x = 20; x <= 31; ++x) EXPECT_TRUE(eigene_schiene(x, 20)) << x;
    // The path (24..28) without its last field, newest on top.
    EXPECT_EQ(stapelgroesse(rivale().strecke[0]), 4);
    EXPECT_EQ(rivale().strecke[0].kopf->x, 27);
    // Route 1 the same way ends in the linking state.
    terminal(1, 36, 20, 0);
    vorbereiten(1);
    EXPECT_EQ(rivale().zustand, lauf::verbinden);
    EXPECT_EQ(rivale().versuch, 0);
}

TEST_F(GegnerRoute, AVehicleOnTheShortPathSendsTheSetUpOnToTheSlices) {
    terminal(0, 20, 20, 0);
    terminal(2, 28, 20, 0);
    f(25, 20).belegt_setzen(1);
    vorbereiten(0);
    EXPECT_EQ(rivale().zustand, lauf::route0_suchen);
    EXPECT_TRUE(rivale().strecke[0].ist_leer());
    EXPECT_EQ(rivale().such_x, 24);
    EXPECT_EQ(rivale().ziel_x, 27);
    EXPECT_EQ(f(26, 20).wegteil(), 0);
}

TEST_F(GegnerRoute, SetUpLaysTheEndsAndSetsWalkerTargetAndFirstDirection) {
    terminal(0, 20, 20, 0);
    terminal(2, 60, 20, 0);
    const int64_t vorher = geld();
    vorbereiten(0);
    EXPECT_EQ(rivale().zustand, lauf::route0_suchen);
    EXPECT_EQ(rivale().such_x, 24);
    EXPECT_EQ(rivale().start_x, 24);
    EXPECT_EQ(rivale().ziel_x, 59);
    EXPECT_EQ(rivale().letzte_richtung, 1);
    // End 1 of A: the whole platform and the field beyond; end 0 of B: its end and the field before.
    EXPECT_TRUE(eigene_schiene(24, 20));
    EXPECT_TRUE(eigene_schiene(59, 20));
    EXPECT_EQ(vorher - geld(), 8 * 290 + 2 * 290);
    // Route 1 starts without a previous direction.
    terminal(1, 60, 60, 1);
    vorbereiten(1);
    EXPECT_EQ(rivale().letzte_richtung, -1);
    EXPECT_EQ(rivale().ziel_x, 61);
    EXPECT_EQ(rivale().ziel_y, 59);
}

TEST_F(GegnerRoute, SlopedOutwardFieldsRuleEndsOut) {
    terminal(0, 20, 20, 0);
    terminal(2, 60, 20, 0);
    f(24, 20).teile_diff_setzen(1);
    vorbereiten(0);
    EXPECT_EQ(rivale().start_x, 19);
    EXPECT_EQ(rivale().letzte_richtung, 3);
    // Both ends of A blocked: route 0 fails at once.
    f(19, 20).teile_diff_setzen(1);
    vorbereiten(0);
    EXPECT_EQ(rivale().zustand, lauf::fehlschlag);
}

TEST_F(GegnerRoute, RouteOneWithoutUsableEndsTearsRouteZeroDown) {
    terminal(0, 20, 20, 0);
    terminal(2, 40, 20, 0);
    terminal(1, 60, 60, 1);
    f(61, 59).teile_diff_setzen(3);
    f(61, 64).teile_diff_setzen(3);
    rivale().zustand = lauf::route0_vorbereiten;
    laufen();
    EXPECT_EQ(rivale().zustand, lauf::fehlschlag);
    EXPECT_EQ(rivalenschienen(), 0);
    EXPECT_TRUE(rivale().strecke[0].ist_leer());
}

TEST_F(GegnerRoute, AStraightRouteLaysOneFieldPerSlice) {
    terminal(0, 20, 20, 0);
    terminal(2, 60, 20, 0);
    vorbereiten(0);
    for (int i = 1; i <= 35; ++i) {
        rivale().route_suchen(rivale().such_x, rivale().such_y, rivale().ziel_x, rivale().ziel_y, 0);
        ASSERT_EQ(rivale().such_x, 24 + i);
        ASSERT_EQ(rivale().streckenlaenge, i);
    }
    EXPECT_EQ(rivale().such_x, rivale().ziel_x);
    EXPECT_EQ(stapelgroesse(rivale().strecke[0]), 35);
    for (int x = 24; x <= 59; ++x) EXPECT_TRUE(eigene_schiene(x, 20)) << x;
}

TEST_F(GegnerRoute, EqualDistancesKeepTheDirectionOrTurnToTheEarlierOne) {
    Gegner& g = rivale();
    // Target ten fields east and ten south; previously east or south, the walker goes east.
    for (const auto& [vorher, y] : {std::pair{1, 50}, {2, 80}}) {
        g.start_x = g.such_x = 50;
        g.start_y = g.such_y = y;
        g.ziel_x = 60;
        g.ziel_y = y + 10;
        g.letzte_richtung = vorher;
        g.streckenlaenge = 0;
        g.strecke[0].leeren();
        g.route_suchen(50, y, 60, y + 10, 0);
        EXPECT_EQ(g.letzte_richtung, 1) << vorher;
        EXPECT_EQ(g.such_x, 51) << vorher;
    }
}

TEST_F(GegnerRoute, BackingOutToTheOriginNeverMarksItAndTheSearchGoesOnFromThere) {
    // East of the origin (50, 50) a pocket of one field; the way north is open.
    Gegner& g = rivale();
    for (const auto& [x, y] : {std::pair{52, 50}, {51, 49}, {51, 51}, {50, 51}, {52, 49}, {52, 51}}) f(x, y).teile_art_setzen(0);
    wegenetz->bauart_waehlen(3);
    wegenetz->schiene_legen_x(49, 50, 50, 1);
    g.start_x = g.such_x = 50;
    g.start_y = g.such_y = 50;
    g.ziel_x = 70;
    g.ziel_y = 50;
    g.letzte_richtung = 1;
    g.streckenlaenge = g.rueckschritte = 0;
    g.route_suchen(50, 50, 70, 50, 0);
    ASSERT_EQ(g.such_x, 51);
    g.route_suchen(51, 50, 70, 50, 0);
    // Dead end at 51: marked and removed; back on the origin, which turns north in the same slice.
    EXPECT_EQ(f(51, 50).wegteil(), 0);
    ASSERT_NE(g.sackgassen.kopf, nullptr);
    EXPECT_EQ(g.sackgassen.kopf->x, 51);
    EXPECT_EQ(g.sackgassen.kopf->naechster, nullptr);
    EXPECT_EQ(g.rueckschritte, 1);
    EXPECT_EQ(g.such_x, 50);
    EXPECT_EQ(g.such_y, 49);
    EXPECT_TRUE(eigene_schiene(50, 50));
    EXPECT_TRUE(eigene_schiene(50, 49));
    EXPECT_EQ(g.strecke[0].kopf->x, 50);
    EXPECT_EQ(g.strecke[0].kopf->naechster, nullptr);
}

TEST_F(GegnerRoute, AWanderingRouteFailsIsTornDownFieldByFieldAndRetriedFromTheOtherEnd) {
    // A long wall of water forces a detour far longer than twice the distance.
    terminal(0, 20, 50, 0);
    terminal(2, 40, 50, 0);
    terminal(1, 44, 90, 0);
    for (int y = 10; y <= 200; ++y) f(31, y).teile_art_setzen(0);
    vorbereiten(0);
    int abbau = 0, zweiter = 0;
    for (int n = 0; n < 3000 && rivale().zustand == lauf::route0_suchen; ++n) {
        const int schienen = rivalenschienen();
        lauf::schritt(rivale());
        if (rivale().streckenlaenge == Gegner::streckenlaenge_abbau) {
            ++abbau;
            // One field per slice.
            EXPECT_LE(schienen - rivalenschienen(), 2);
        }
        if (rivale().versuch == 1 && rivale().streckenlaenge != Gegner::streckenlaenge_abbau) ++zweiter;
    }
    EXPECT_GT(abbau, 10);
    EXPECT_GT(zweiter, 0);
    EXPECT_EQ(rivale().zustand, lauf::fehlschlag);
    EXPECT_EQ(rivale().versuch, 2);
    EXPECT_EQ(rivalenschienen(), 0);
    EXPECT_EQ(1'000'000 - geld(), zeilen(1));
}

}  // namespace
