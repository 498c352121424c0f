// Forest patches and the forest stage: density from the centre to the rim, fields no tree grows on, the
// map's edge, tree kinds by ground, trees a field already has, and removing all forest.
#include <set>

#include "karten_umgebung.h"

namespace {

class Wald : public MitKarte {
protected:
    // Flat land of height 2 in ground variant `art` everywhere.
    void flachland(int art = 1) {
        for (Feld& f : spiel().felder) {
            f.hoehe_setzen(2);
            f.teile_art_setzen(art);
            f.teile_diff_setzen(0);
        }
    }
    int baeume(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (feld(x, y).wald() != 0) n += (feld(x, y).baum1() != 0) + (feld(x, y).baum2() != 0);
        return n;
    }
    int waldfelder() {
        int n = 0;
        for (const Feld& f : spiel().felder) n += f.wald();
        return n;
    }
};

}  // namespace

TEST_F(Wald, ARadiusOfElevenAtDensityZeroGivesEveryRingTheCentresChance) {
    flachland();
    spiel().wald_dichte = 0;
    land().wald_setzen(100, 100, 111, 100);
    // (100 - 90) / 11 = 0: every field's two slots get a tree with 9 chances in 100, the rim as the centre.
    const int alle = baeume(89, 89, 111, 111);
    EXPECT_GT(alle, 23 * 23 * 2 * 9 / 100 / 2);
    EXPECT_LT(alle, 23 * 23 * 2 * 9 / 100 * 2);
    const int innen = baeume(95, 95, 105, 105);
    EXPECT_GT(alle - innen, 0) << "the rim has trees";
    EXPECT_EQ(baeume(88, 88, 112, 112), alle) << "nothing outside the square";
}

TEST_F(Wald, DensityFallsFromTheCentreToABareRim) {
    flachland();
    spiel().wald_dichte = 3;  // 30 at the centre, 100 at the rim: a step of 70 / 5 = 14 a ring
    for (int i = 0; i < 20; ++i) land().wald_setzen(60 + 12 * (i % 10), 60 + 60 * (i / 10), 65 + 12 * (i % 10), 60 + 60 * (i / 10));
    int mitte = 0, rand = 0;
    for (int i = 0; i < 20; ++i) {
        const int x = 60 + 12 * (i % 10), y = 60 + 60 * (i / 10);
        mitte += baeume(x - 1, y - 1, x + 1, y + 1);
        rand += baeume(x - 5, y - 5, x + 5, y + 5) - baeume(x - 4, y - 4, x + 4, y + 4);
    }
    // Ring 5 has the threshold 30 + 5 x 14 = 100: no tree there; rings 0 and 1 have 69 and 55 chances in 100.
    EXPECT_EQ(rand, 0);
    EXPECT_GT(mitte, 150);
}

TEST_F(Wald, APatchSkipsBuildingsHousesWaysBridgesAndWaterAndNeverReachesRow255) {
    flachland();
    struct Sperre {
        const char* was;
        void (*setzen)(Feld&);
    };
    const Sperre sperren[] = {
        {"building", [](Feld& f) { f.gebaude_setzen(1), f.geb_num_setzen(5), f.geb_typ_setzen(14); }},
        {"city house", [](Feld& f) { f.stadtnum_setzen(3), f.stadtb_setzen(12); }},
        {"road", [](Feld& f) { f.wegart_setzen(Wegart::asphalt), f.wegteil_setzen(2); }},
        {"crossing", [](Feld& f) { f.wegteil_setzen(16); }},
        {"rail", [](Feld& f) { f.wegart_setzen(Wegart::monorail); }},
        {"bridge", [](Feld& f) { f.bridge_setzen(1), f.bridgeteil_setzen(1), f.brueckentyp_setzen(3); }},
        {"water", [](Feld& f) { f.teile_art_setzen(0); }},
    };
    // Every other field of a band carries something; a road without a piece does not keep trees away.
    for (int x = 100; x < 156; ++x)
        for (int y = 100; y < 156; ++y)
            if ((x + y) % 2 == 0) sperren[static_cast<size_t>((x + 3 * y) % 7)].setzen(feld(x, y));
    feld(99, 99).wegart_setzen(Wegart::schotter);
    spiel().wald_dichte = 3;
    for (int i = 0; i < 200; ++i) land().wald_setzen(100 + (i * 7) % 56, 100 + (i * 13) % 56, 100 + (i * 7) % 56 + 9, 100);
    for (int x = 100; x < 156; ++x)
        for (int y = 100; y < 156; ++y)
            if ((x + y) % 2 == 0)
                EXPECT_EQ(feld(x, y).wald(), 0) << sperren[static_cast<size_t>((x + 3 * y) % 7)].was << " at " << x << " " << y;
    EXPECT_EQ(feld(99, 99).wald(), 1);
    // Near the far edge: a patch that would reach row 255 plants nothing; one ending at row 254 does.
    const int vorher = waldfelder();
    land().wald_setzen(241, 241, 255, 241);
    land().wald_setzen(241, 241, 241, 255);
    EXPECT_EQ(waldfelder(), vorher);
    land().wald_setzen(244, 244, 254, 244);
    EXPECT_GT(waldfelder(), vorher);
    for (int i = 0; i < karten_groesse; ++i) EXPECT_EQ(feld(255, i).wald() + feld(i, 255).wald(), 0);
    // A radius of 0 plants nothing.
    land().wald_setzen(50, 50, 50, 50);
    EXPECT_EQ(feld(50, 50).wald(), 0);
}

TEST_F(Wald, TreeKindsFollowTheLandscapeSetAndTheGroundClass) {
    struct Fall {
        int satz, teile_art;
        std::set<int> arten;
    };
    // South, high ground: kinds 8 and 9; spring, low ground: 0..5; autumn, the band to the middle: 1..4;
    // summer, middle ground: 3..6.
    const Fall faelle[] = {{4, 9, {8, 9}}, {1, 2, {0, 1, 2, 3, 4, 5}}, {3, 4, {1, 2, 3, 4}}, {2, 6, {3, 4, 5, 6}}};
    for (const Fall& f : faelle) {
        flachland(f.teile_art);
        land().wald_entfernen();
        spiel().landschaftstyp = f.satz;
        spiel().wald_dichte = 3;
        for (int i = 0; i < 30; ++i) land().wald_setzen(30 + 6 * i, 128, 35 + 6 * i, 128);
        std::set<int> gesehen;
        for (const Feld& feld : spiel().felder) {
            if (feld.wald() == 0) continue;
            for (const int baum : {feld.baum1(), feld.baum2()})
                if (baum != 0) gesehen.insert((baum - 1) / 3);
            EXPECT_EQ(feld.baum_versatzreihe(), 0);
        }
        EXPECT_EQ(gesehen, f.arten) << "set " << f.satz << " ground " << f.teile_art;
    }
}

TEST_F(Wald, ATreeAlreadyThereStaysAndRemovingForestClearsEveryForestField) {
    flachland();
    Feld& f = feld(80, 80);
    f.wald_setzen(1);
    f.baum1_setzen(7);
    f.baum2_setzen(8);
    spiel().wald_dichte = 3;
    for (int i = 0; i < 10; ++i) land().wald_setzen(80, 80, 84, 80);
    EXPECT_EQ(f.baum1(), 7);
    EXPECT_EQ(f.baum2(), 8);
    ASSERT_GT(waldfelder(), 1);
    feld(3, 3).stadtnum_setzen(2);  // a city field without a house keeps its city
    land().wald_entfernen();
    EXPECT_EQ(waldfelder(), 0);
    EXPECT_EQ(f.wort8(), 0);
    EXPECT_EQ(feld(3, 3).stadtnum(), 2);
}

TEST_F(Wald, TheStagePlantsOnlyOnLandAndRestoresTheDensity) {
    spiel().gen_wald = 0;
    flachland();
    land().wald_generieren();
    EXPECT_EQ(waldfelder(), 0) << "forest amount 0";

    // Land in the west half, sea in the east half.
    for (int x = 128; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) feld(x, y) = Feld{};
    spiel().gen_wald = 1;
    spiel().wald_dichte = 2;
    land().wald_generieren();
    EXPECT_EQ(spiel().wald_dichte, 2);
    EXPECT_GT(waldfelder(), 1000);
    for (int x = 128; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) ASSERT_EQ(feld(x, y).wald(), 0);
}
