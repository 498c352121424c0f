// City cars: the target number by inhabitants, the street a car may be placed on, bringing a city's
// cars to their number and taking every car away again, and counting the cars of a loaded game.
#include "cities/staedte_umgebung.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

namespace {

class Stadtverkehr : public MitStaedten {
protected:
    void SetUp() override {
        MitStaedten::SetUp();
        vorlage("alle hoehe 4");
        spiel().opt_stadtverkehr = 1;
    }
    static int autos(int stadt) {
        int n = 0;
        for (const auto& f : fahrzeug_liste.fahrzeuge)
            if (f->art == Fahrzeug::art_stadtauto && f->besitzer == stadt) ++n;
        return n;
    }
    // Lane bits and junction counts left on the map.
    int marken() {
        int n = 0;
        for (const Feld& f : spiel().felder) n += f.belegt() != 0;
        return n;
    }
};

TEST_F(Stadtverkehr, TargetNumberByInhabitants) {
    Stadt& s = stadt(1, 50, 50);
    const std::pair<int, int> faelle[] = {{0, 0}, {400, 0}, {401, 1}, {999, 1}, {1000, 1}, {2999, 2}, {3000, 3}, {5500, 5}};
    for (const auto& [einwohner, ziel] : faelle) {
        s.stadt_einw = einwohner;
        EXPECT_EQ(s.stadtauto_ziel(), ziel) << einwohner;
    }
}

TEST_F(Stadtverkehr, OnlyAFreeStraightStreetOrRampOfTheCityIsChosen) {
    Stadt& s = stadt(1, 50, 50);
    strasse(51, 51, 3, 1);   // a curve
    strasse(52, 51, 17, 1);  // a level crossing
    strasse(53, 51, 1, 1);
    feld(53, 51).belegt_setzen(1);  // a vehicle stands on it
    strasse(54, 51, 2, 2);          // another city's street
    strasse(55, 51, 13, 1);         // a ramp: the only one that suits
    for (int i = 0; i < 20; ++i) {
        int x = 0, y = 0;
        ASSERT_TRUE(s.zufalls_strasse(x, y));
        EXPECT_EQ(std::pair(x, y), std::pair(55, 51));
    }
    feld(55, 51).belegt_setzen(2);
    int x = 0, y = 0;
    EXPECT_FALSE(s.zufalls_strasse(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(-1, -1));
    // No street to stand on: no car, and the count stays.
    s.stadt_einw = 2000;
    s.stadtautos_anpassen();
    EXPECT_EQ(s.stadtautos, 0);
    EXPECT_TRUE(fahrzeug_liste.leer());
}

TEST_F(Stadtverkehr, AdjustingFillsAtOnceThenOneByOneAndTrafficOffRemovesEveryCar) {
    ASSERT_EQ(gruenden(60, 60, 3, 4), 0);
    ASSERT_EQ(gruenden(140, 60, 1, 5), 1);
    Stadt& a = *staedte().stadt_nummer(1);
    Stadt& b = *staedte().stadt_nummer(2);
    EXPECT_TRUE(fahrzeug_liste.leer()) << "founding grows the city without cars";
    a.stadt_einw = 5500;
    b.stadt_einw = 401;
    staedte().stadtautos_anpassen();
    EXPECT_EQ(autos(1), 5);
    EXPECT_EQ(autos(2), 1);
    EXPECT_EQ(a.stadtautos, 5);
    EXPECT_EQ(marken(), 6) << "each car holds one lane of its own field";
    a.stadt_einw = 7999;  // target 7: one more per adjustment
    a.stadtautos_anpassen();
    EXPECT_EQ(autos(1), 6);
    a.stadt_einw = 1000;  // a shrunk city keeps its cars
    a.stadtautos_anpassen();
    EXPECT_EQ(autos(1), 6);

    // A loaded game counts its cars into their cities; a car of a city that is gone counts nowhere.
    fahrzeug_liste.neu<Stadtauto>(0, 0, 9);
    a.stadtautos = b.stadtautos = 40;
    b.stadt_einw = 0;
    staedte().nach_laden();
    EXPECT_EQ(a.stadtautos, 6);
    EXPECT_EQ(b.stadtautos, 1);

    spiel().opt_stadtverkehr = 0;
    b.stadtautos_anpassen();  // any city's adjustment takes every city's cars
    EXPECT_TRUE(fahrzeug_liste.leer());
    EXPECT_EQ(a.stadtautos, 0);
    EXPECT_EQ(b.stadtautos, 0);
    EXPECT_EQ(marken(), 0);
}

TEST_F(Stadtverkehr, TheEditorMakesNoCarAndTakesThemAway) {
    ASSERT_EQ(gruenden(60, 60, 2, 4), 0);
    Stadt& a = *staedte().stadt_nummer(1);
    a.stadt_einw = 3000;
    a.stadtautos_anpassen();
    ASSERT_EQ(autos(1), 3);
    spiel().spielart = Spielart::editor;
    a.stadtautos_anpassen();
    EXPECT_TRUE(fahrzeug_liste.leer());
    a.stadtautos_anpassen();
    a.takt();
    EXPECT_TRUE(fahrzeug_liste.leer());
}

}  // namespace
