// The city record: growth countdown, attractiveness with its building table and size bonuses,
// finishing and forgetting a construction site, dissolving; and house building: the survey and
// downgrades, the target shares, the rarest type and the limits of the lists.
#include "cities/staedte_umgebung.h"
#include "land/wegenetz.h"

namespace {

class Stadtsatz : public MitStaedten {
protected:
    void SetUp() override {
        MitStaedten::SetUp();
        // Flat water: the fields outside every city add nothing to the attractiveness.
        vorlage("alle hoehe 4\nalle teile_art 0");
    }
    // Marks fields as the city's own, as founding and growth do.
    void eigen(int x, int y, int w, int h, int nummer) {
        for (int i = x; i < x + w; ++i)
            for (int j = y; j < y + h; ++j) feld(i, j).stadtnum_setzen(nummer);
    }
};

TEST_F(Stadtsatz, AtAttractivenessZeroTheNextAttemptComesOnThe31stStep) {
    Stadt& s = stadt(1, 50, 50);
    s.takt();  // the attempt (nothing to grow) and the new countdown
    EXPECT_EQ(s.attraktivitaet, 0);
    EXPECT_EQ(s.wartezeit, 30);
    EXPECT_EQ(s.fehlversuche, 1);
    for (int i = 0; i < 30; ++i) s.takt();
    EXPECT_EQ(s.fehlversuche, 1);
    s.takt();
    EXPECT_EQ(s.fehlversuche, 2);
}

TEST_F(Stadtsatz, FactoriesCostOnceEachAndTheLaterFactoriesNothing) {
    Stadt& s = stadt(1, 50, 50);
    eigen(50, 50, 27, 27, 1);
    for (int i = 0; i < 4; ++i) test(1 + i, 15, 52 + 3 * i, 52, 2, 2);  // 2 x 2 footprints, counted once
    test(5, 37, 52, 60, 2, 2);
    EXPECT_EQ(s.attraktivitaet_berechnen(), -1000);
    s.takt();
    EXPECT_EQ(s.wartezeit, 40);
    // The marks are cleared for the next count.
    EXPECT_EQ(s.attraktivitaet_berechnen(), -1000);
}

TEST_F(Stadtsatz, AmenitiesAreCountedAndSizeBonusesFollowTheThresholds) {
    struct Fall {
        std::vector<std::pair<int, int>> haeuser;  // (type, how many)
        int einwohner;
        int attraktivitaet;
    };
    const Fall faelle[] = {
        {{{1, 9}, {35, 1}}, 401, 9 * 4 + 5 * 4 + 50},
        {{{1, 9}, {36, 1}, {11, 0}}, 401, 9 * 4 + 5 * 4 + 50},
        {{{1, 8}, {35, 1}, {42, 3}, {48, 2}}, 392, 8 * 4 + 5 * 4},  // fillers and sites count nothing
        {{{39, 9}, {29, 1}, {1, 9}}, 6001, 9 * 24 + 16 + 9 * 4 + 500},
    };
    for (const Fall& f : faelle) {
        vorlage("alle hoehe 4\nalle teile_art 0");
        Stadt& s = stadt(1, 50, 50);
        int x = 50;
        for (const auto& [typ, anzahl] : f.haeuser)
            for (int i = 0; i < anzahl; ++i) haus(x++, 60, typ, 1);
        EXPECT_EQ(s.attraktivitaet_berechnen(), f.attraktivitaet) << f.einwohner;
        EXPECT_EQ(s.stadt_einw, f.einwohner);
    }
    vorlage("alle hoehe 4\nalle teile_art 0");
    Stadt& s = stadt(1, 50, 50);
    eigen(50, 50, 27, 27, 1);
    test(1, 30, 55, 55, 3, 3);  // stadium
    test(2, 43, 60, 55, 4, 4);  // amusement park
    test(3, 26, 66, 55, 2, 2);  // car dealer
    EXPECT_EQ(s.attraktivitaet_berechnen(), 400 + 1000 + 150);
    EXPECT_EQ(s.einrichtungen, (std::array<int32_t, 7>{0, 0, 0, 1, 0, 0, 1}));
}

// Every building code alone on the city's fields: what it adds and which amenity it counts.
TEST_F(Stadtsatz, EachBuildingCodeAddsItsOwnValueAndCountsItsOwnAmenity) {
    struct Wert {
        int attraktivitaet;
        int einrichtung;  // -1 none
    };
    std::array<Wert, 50> erwartet;
    erwartet.fill({0, -1});
    for (int code = 10; code <= 20; ++code) erwartet[static_cast<size_t>(code)] = {-250, -1};  // industry
    for (int code : {21, 22, 23, 24, 25, 40, 41}) erwartet[static_cast<size_t>(code)] = {100, -1};
    erwartet[26] = {150, -1};
    erwartet[27] = {100, 0};
    erwartet[28] = {200, 1};
    erwartet[29] = {300, 2};
    erwartet[30] = {400, 3};
    erwartet[31] = {500, 4};
    erwartet[42] = {750, 5};
    erwartet[43] = {1000, 6};
    for (int code = 0; code < static_cast<int>(erwartet.size()); ++code) {
        SCOPED_TRACE(code);
        vorlage("alle hoehe 4\nalle teile_art 0");
        Stadt& s = stadt(1, 50, 50);
        eigen(50, 50, 27, 27, 1);
        test(1, code, 55, 55, 2, 2);
        EXPECT_EQ(s.attraktivitaet_berechnen(), erwartet[static_cast<size_t>(code)].attraktivitaet);
        std::array<int32_t, 7> einrichtungen{};
        if (const int e = erwartet[static_cast<size_t>(code)].einrichtung; e >= 0) einrichtungen[static_cast<size_t>(e)] = 1;
        EXPECT_EQ(s.einrichtungen, einrichtungen);
    }
}

TEST_F(Stadtsatz, TheCountryAroundAddsByGroundSlopeAndForest) {
    vorlage("alle hoehe 4\nalle teile_art 1\nfeld 60 60 teile_art=5\nfeld 61 60 teile_diff=2\nfeld 62 60 teile_diff=3 teile_art=0\n"
            "feld 63 60 teile_diff=7\nfeld 64 60 wald=1");
    Stadt& s = stadt(1, 50, 50);
    EXPECT_EQ(s.attraktivitaet_berechnen(), 2 * (729 - 5) + 1 + 1 + 6 + 0 + 3);
}

TEST_F(Stadtsatz, ASiteFinishesAsItsHouseUnlessItWasDemolished) {
    Stadt& s = stadt(4, 50, 50);
    haus(60, 60, 49, 4);
    s.baustelle_x = 60;
    s.baustelle_y = 60;
    s.baustelle_typ = 13;
    s.haus_fertigstellen();
    EXPECT_EQ(feld(60, 60).stadtb(), 13);
    EXPECT_EQ(feld(60, 60).hausstadt(), 4);
    EXPECT_EQ(s.baustelle_x, -1);
    // Demolished meanwhile: forgotten, nothing written.
    s.baustelle_x = 61;
    s.baustelle_y = 60;
    s.haus_fertigstellen();
    EXPECT_EQ(feld(61, 60).wort8(), 0);
    EXPECT_EQ(s.baustelle_x, -1);
}

TEST_F(Stadtsatz, DissolvingRemovesStreetsHousesAndOwnershipButNotOtherWays) {
    Stadt& s = stadt(2, 50, 50);
    s.namensindex = 5;
    staedte().name_belegt[5] = 1;
    strasse(60, 60, 3, 2);
    wegenetz->knoten_anlegen(60, 60);
    strasse(61, 60, 16, 2);  // a level crossing
    feld(61, 60).gleisr_setzen(5);
    haus(62, 60, 12, 2);
    feld(63, 60).wegart_setzen(Wegart::asphalt);
    feld(63, 60).wegteil_setzen(2);
    feld(63, 60).stadtnum_setzen(2);
    feld(64, 60).wegart_setzen(Wegart::schiene);
    feld(64, 60).wegteil_setzen(1);
    feld(64, 60).stadtnum_setzen(2);
    const int knoten = wegenetz->knoten_anzahl();
    s.aufloesen(staedte());
    EXPECT_EQ(staedte().name_belegt[5], 0);
    EXPECT_EQ(feld(60, 60).wegart(), 0);
    EXPECT_EQ(feld(60, 60).knotennummer(), 0);
    EXPECT_EQ(wegenetz->knoten_anzahl(), knoten - 1);
    EXPECT_EQ(feld(61, 60).wegart(), Wegart::schiene);
    EXPECT_EQ(feld(61, 60).wegteil(), 2);
    EXPECT_EQ(feld(61, 60).gleisr(), 5);
    EXPECT_EQ(feld(62, 60).wort8(), 0);
    EXPECT_EQ(feld(63, 60).wegart(), Wegart::asphalt);
    EXPECT_EQ(feld(64, 60).wegart(), Wegart::schiene);
    for (int x = 60; x <= 64; ++x) EXPECT_EQ(feld(x, 60).stadtnum(), 0) << x;
}

// ---------------------------------------------------------------- house building

class Hausbau : public Stadtsatz {
protected:
    // A cell of list L and what the site search found there (-1 a free site, else the class index).
    void zelle(Stadt& s, int liste, int dx, int dy, int wert) {
        int32_t& letzter = s.kandidaten_letzter[static_cast<size_t>(liste)];
        s.kandidaten[static_cast<size_t>(liste * Stadt::listenplaetze + ++letzter)] = {dx, dy};
        spiel().versorgung[static_cast<size_t>(dx)][static_cast<size_t>(dy)] = wert;
    }
    Stadt& leer(int einwohner) {
        Stadt& s = stadt(1, 50, 50);
        s.kandidaten_letzter.fill(-1);
        s.stadt_einw = einwohner;
        Stadt::haeuser_je_typ.fill(0);
        return s;
    }
};

TEST_F(Hausbau, WorkedTargetChoiceOfASmallTown) {
    // Level 1 holds a free site at cell (5, 5) and a class-1 house at (6, 5); 15 class-2 and 5 class-3
    // houses and 10 free sites besides the class-1 houses.
    const auto kleinstadt = [&](int klasse1) -> Stadt& {
        Stadt& s = leer(1000);
        s.haeuser_nach_stufe[1] = {klasse1, 15, 5, 0, 0, 0};
        s.stellen_gesamt = klasse1 + 30;
        zelle(s, 1, 5, 5, -1);
        zelle(s, 1, 6, 5, 0);
        return s;
    };
    // 20 class-1 houses: shares 40, 30, 10 start a new house.
    Stadt& s = kleinstadt(20);
    EXPECT_EQ(s.haus_bauen(), 1);
    EXPECT_EQ(s.groesse, 1);
    const int neu = feld(55, 55).stadtb();
    EXPECT_TRUE(neu == 48 || neu == 42) << neu;
    if (neu == 48) EXPECT_EQ(s.baustelle_typ, 1);  // every count 0: the lowest type
    EXPECT_EQ(feld(56, 55).wort8(), 0);

    // 25 class-1 houses: shares 45, 27, 9 make a class-1 house a class-2 site.
    Stadt& t = kleinstadt(25);
    EXPECT_EQ(t.haus_bauen(), 1);
    EXPECT_EQ(feld(56, 55).stadtb(), 49);
    EXPECT_EQ(t.baustelle_typ, 11);
    EXPECT_EQ((std::pair{t.baustelle_x, t.baustelle_y}), (std::pair{56, 55}));
}

TEST_F(Hausbau, FewHousesOnlyStartNewOnesAndALargeTownWithoutATargetAnswersMinus2) {
    Stadt& s = leer(100);
    s.haeuser_nach_stufe[1] = {10, 0, 0, 0, 0, 0};
    s.stellen_gesamt = 10;
    zelle(s, 1, 6, 5, 0);
    EXPECT_EQ(s.haus_bauen(), 0);  // under 11 houses and no free site
    EXPECT_EQ(feld(56, 55).wort8(), 0);

    Stadt& g = leer(7000);
    g.haeuser_nach_stufe[1] = {20, 0, 0, 0, 0, 0};
    g.stellen_gesamt = 20;
    EXPECT_EQ(g.haus_bauen(), -2);
    EXPECT_EQ(g.groesse, 4);
}

TEST_F(Hausbau, AFillerNeverStandsBesideALargeHouse) {
    for (uint32_t saat = 1; saat <= 40; ++saat) {
        vorlage("alle hoehe 4\nalle teile_art 0");
        platform::zufall_start(saat);
        Stadt& s = leer(100);
        haus(54, 55, 25, 1);
        zelle(s, 1, 5, 5, -1);
        ASSERT_EQ(s.haus_bauen(), 1);
        EXPECT_EQ(feld(55, 55).stadtb(), 48) << saat;
    }
}

TEST_F(Hausbau, OverClassHousesLoseOneClassAndSmallOnesOnLevelMinus1Vanish) {
    Stadt& s = stadt(1, 50, 50);
    s.einfluss.fill(0);
    s.einfluss_bei(5, 5) = -1;
    haus(60, 60, 11, 1);  // class 2 on level 0
    s.bestandsaufnahme();
    ASSERT_EQ(s.zu_gross_letzter, 0);
    s.haus_verkleinern();
    EXPECT_EQ(feld(60, 60).stadtb(), 1);
    s.bestandsaufnahme();
    EXPECT_EQ(s.zu_gross_letzter, -1);

    haus(55, 55, 42, 1);  // a filler on level -1
    s.bestandsaufnahme();
    ASSERT_EQ(s.zu_gross_letzter, 0);
    s.haus_verkleinern();
    EXPECT_EQ(feld(55, 55).wort8(), 0);
    EXPECT_EQ(feld(55, 55).stadtnum(), 1);
}

TEST_F(Hausbau, TheOverClassListHolds231AndADowngradeStepCountsNeitherWay) {
    Stadt& s = stadt(1, 50, 50);
    s.einfluss.fill(0);
    for (int i = 0; i < 300; ++i) haus(50 + i % 27, 50 + i / 27, 11, 1);
    s.bestandsaufnahme();
    EXPECT_EQ(s.zu_gross_letzter, 230);
    s.neue_haeuser = 3;
    s.fehlversuche = 7;
    s.wartezeit = 0;
    s.takt();
    EXPECT_EQ(s.neue_haeuser, 3);
    EXPECT_EQ(s.fehlversuche, 7);
}

}  // namespace
