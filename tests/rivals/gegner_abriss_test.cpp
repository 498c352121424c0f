// A rival takes down a building of its own line: tracks, timetables, footprint, animation, the panel's
// reference, and the price back with the statistics held at 0.
#include <gtest/gtest.h>

#include "app/fenster_anbindung.h"
#include "app/hauptdialog.h"
#include "buildings/terminal.h"
#include "rivals/gegner.h"
#include "sites/bauplatz_umgebung.h"

namespace {

class Gegner_abriss : public MitBauplatz {
protected:
    // The control panel the game shows beside the map, made before the world as the map lab's.
    void SetUp() override {
        MitBauplatz::SetUp();
        hauptdialog = &panel_;
        fenster_dienste_anbinden();
    }
    void TearDown() override {
        hauptdialog = nullptr;
        MitBauplatz::TearDown();
    }
    Gegner& rivale() { return *spiel().gegner[0]; }
    // A building of the code for company 1, its price taken as the player's purchase would take it.
    int rival_baut(int code, int x, int y) {
        const int n = bauen(code, x, y);
        liste().bei(n)->besitzer = 1;
        return n;
    }

private:
    HAUPTDIALOG panel_;
};

TEST_F(Gegner_abriss, AShopComesDownForItsFullPriceAndTheCostsStopAtZero) {
    const int n = rival_baut(21, 60, 60);
    ASSERT_GT(n, 0);
    const int64_t preis = spiel().gebaeudetypen[21].preis;
    spiel().geld[1] = 5'000;
    statistik.ausgaben_monat[1][laufend] = 100;  // less than the price
    statistik.gebaeude_monat[1][laufend] = 3;
    rivale().abreissen(61, 61);  // any field of the building
    EXPECT_EQ(liste().bei(n), nullptr);
    EXPECT_EQ(feld(60, 60).gebaude(), 0);
    EXPECT_EQ(feld(61, 61).wort8(), 0);
    EXPECT_EQ(spiel().geld[1], 5'000 + preis);
    EXPECT_EQ(statistik.ausgaben_monat[1][laufend], 0);
    EXPECT_EQ(statistik.gebaeude_monat[1][laufend], 2);
}

TEST_F(Gegner_abriss, OnlyTheRivalsOwnBuildingComesDown) {
    const int spieler = bauen(21, 60, 60);
    const int andere = rival_baut(22, 70, 60);
    liste().bei(andere)->besitzer = 2;
    const int64_t geld = spiel().geld[1];
    rivale().abreissen(60, 60);
    rivale().abreissen(70, 60);
    rivale().abreissen(90, 90);  // nothing there
    rivale().abreissen(-1, 300);
    EXPECT_NE(liste().bei(spieler), nullptr);
    EXPECT_NE(liste().bei(andere), nullptr);
    EXPECT_EQ(spiel().geld[1], geld);
}

TEST_F(Gegner_abriss, ATerminalLeavesEveryTimetableAndTakesItsTracksAlong) {
    const int n = rival_baut(6, 40, 40);
    ASSERT_GT(n, 0);
    Gebaude_basis& t = *liste().bei(n);
    const Terminal::Feldpaar erstes = Terminal::spurfeld(6, t.x, t.y, 0);
    // The player's truck stops there too.
    Fahrzeug& lkw = fahrzeug({{erstes.x, erstes.y}, {90, 90}}, 0);
    hauptdialog->gewaehltes_gebaeude = &t;
    rivale().abreissen(t.x, t.y);
    EXPECT_EQ(liste().bei(n), nullptr);
    EXPECT_EQ(hauptdialog->gewaehltes_gebaeude, nullptr);
    EXPECT_EQ(lkw.halteanzahl, 1);
    EXPECT_EQ(lkw.halte[0].x[0], 90);
    for (int x = 40; x < 44; ++x)
        for (int y = 38; y <= 41; ++y) {
            EXPECT_EQ(feld(x, y).gebaude(), 0) << x << " " << y;
            EXPECT_EQ(feld(x, y).wegteil(), 0) << x << " " << y;
        }
}

}  // namespace
