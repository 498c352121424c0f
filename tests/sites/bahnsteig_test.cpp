// The platform tool: the strip of the next track checked field by field, the spacing block, the reason
// shown on the panel, and the track added with its price.
#include <functional>

#include "buildings/terminal.h"
#include "sites/bauhindernis.h"
#include "sites/bauplatz_umgebung.h"

namespace {

class Bahnsteig : public MitBauplatz {
protected:
    // A rail terminal of type 6 with its origin (50, 60): track row 59, next strip row 58.
    void SetUp() override {
        MitBauplatz::SetUp();
        nummer_ = bauen(6, 50, 59);
        ASSERT_GE(nummer_, 1);
    }
    int anbauen(int x = 51, int y = 60) { return bauregeln->bahnsteig_anbauen(x, y); }
    int spuren() { return liste().bei(nummer_)->anzahl(); }
    int nummer_ = 0;
};

TEST_F(Bahnsteig, AStripAddedGrowsTheTerminalAndMovesTheNextStrip) {
    welt().panel().bauhindernis = 3;
    const int64_t vorher = geld();
    EXPECT_EQ(anbauen(), Bauhindernis::keins);
    EXPECT_EQ(welt().panel().bauhindernis, 0);
    EXPECT_EQ(spuren(), 2);
    EXPECT_EQ(geld(), vorher - 2000);
    for (int x = 50; x < 54; ++x) EXPECT_EQ(bauregeln->feld_gebaude_typ(x, 58), 5);
    // The next strip is row 57: a house there is in the way.
    haus(53, 57, 4, 2);
    EXPECT_EQ(anbauen(52, 58), Bauhindernis::gebaude_im_weg);
    EXPECT_EQ(welt().panel().bauhindernis, Bauhindernis::gebaude_im_weg);
    EXPECT_EQ(spuren(), 2);
}

TEST_F(Bahnsteig, FourTracksAreTheMost) {
    for (int i = 0; i < 3; ++i) ASSERT_EQ(anbauen(), 0);
    EXPECT_EQ(spuren(), 4);
    EXPECT_EQ(anbauen(), Bauhindernis::max_spuren);
}

TEST_F(Bahnsteig, WhatTheStripAndItsSurroundingsRefuse) {
    struct Fall {
        const char* name;
        std::function<void()> vorher;
        int grund;
    };
    const auto weg = [this](int x, int y, int art, int teil) {
        feld(x, y).wegart_setzen(art);
        feld(x, y).wegteil_setzen(teil);
    };
    const Fall faelle[] = {
        {"forest on the strip", [this] { feld(51, 58).wald_setzen(1), feld(51, 58).baum1_setzen(4); }, 0},
        {"a house on the strip", [this] { haus(51, 58, 3, 2); }, Bauhindernis::gebaude_im_weg},
        {"a road across the strip", [&] { weg(52, 58, Wegart::asphalt, 1); }, Bauhindernis::weg_im_weg},
        {"a rail along the strip", [&] { weg(52, 58, Wegart::schiene, 2); }, 0},
        {"a rail across the strip", [&] { weg(52, 58, Wegart::schiene, 1); }, Bauhindernis::weg_im_weg},
        {"water under the strip", [this] { feld(50, 58).teile_art_setzen(0); }, Bauhindernis::gelaende_ungeeignet},
        {"a slope under the strip", [this] { feld(53, 58).teile_diff_setzen(3); }, Bauhindernis::gelaende_ungeeignet},
        {"a bridge on the line beyond", [this] { feld(52, 57).bridge_setzen(1); }, Bauhindernis::gebaude_im_weg},
        {"a bridge on the strip's west end", [this] { feld(49, 58).bridge_setzen(1); }, Bauhindernis::gebaude_im_weg},
        {"a bridge on the beyond-line's east end", [this] { feld(54, 57).bridge_setzen(1); }, Bauhindernis::gebaude_im_weg},
        {"a house first, a road fourth: the road's reason", [&] { haus(50, 58, 3, 2), weg(53, 58, Wegart::asphalt, 1); },
         Bauhindernis::weg_im_weg},
        {"a rail terminal 3 lines beyond and one past the end", [this] { bauen(6, 54, 53); }, Bauhindernis::zu_nahe},
        {"the same 5 lines beyond", [this] { bauen(6, 54, 51); }, 0},
        {"a truck terminal 2 lines beyond", [this] { bauen(0, 52, 56); }, 0},
    };
    for (const Fall& f : faelle) {
        neu_anfangen();
        f.vorher();
        const int vorher = spuren();
        EXPECT_EQ(anbauen(), f.grund) << f.name;
        EXPECT_EQ(spuren(), vorher + (f.grund == 0 ? 1 : 0)) << f.name;
        if (f.grund == 0) EXPECT_EQ(feld(51, 58).wald(), 0) << f.name;
    }
}

TEST_F(Bahnsteig, LittleMoneyStillPays) {
    spiel().geld[0] = 100;
    EXPECT_EQ(anbauen(), 0);
    EXPECT_EQ(geld(), 100 - 2000);
}

TEST_F(Bahnsteig, AnyOtherFieldClearsTheReasonAndChangesNothing) {
    test(800, 15, 80, 80, 4, 4);  // a factory
    ASSERT_GE(bauen(0, 80, 70), 1);
    welt().panel().bauhindernis = Bauhindernis::zu_nahe;
    const auto karte = kartenbytes();
    EXPECT_EQ(anbauen(81, 82), 0);
    EXPECT_EQ(anbauen(80, 70), 0);
    EXPECT_EQ(anbauen(120, 120), 0);
    EXPECT_EQ(welt().panel().bauhindernis, 0);
    EXPECT_EQ(kartenbytes(), karte);
    // A track field whose number names an empty slot holds no terminal.
    feld(120, 120).gebaude_setzen(1);
    feld(120, 120).wort8_setzen(6 * 1024 + 700);
    EXPECT_EQ(anbauen(120, 120), 0);
}

TEST_F(Bahnsteig, AStripPastTheMapEdgeIsUnsuitableLand) {
    // Type 6 at the north edge: origin row 1, the first track row 0, the next strip off the map.
    const int oben = bauen(6, 100, 0);
    ASSERT_GE(oben, 1);
    EXPECT_EQ(anbauen(100, 1), Bauhindernis::gelaende_ungeeignet);
    // Type 9 at the west edge: station column 1, track column 0; type 8 whose spacing block leaves the map.
    ASSERT_GE(bauen(9, 0, 100), 1);
    EXPECT_EQ(anbauen(1, 100), Bauhindernis::gelaende_ungeeignet);
    ASSERT_GE(bauen(8, 150, 250), 1);
    EXPECT_EQ(anbauen(150, 250), Bauhindernis::gelaende_ungeeignet);
}

}  // namespace
