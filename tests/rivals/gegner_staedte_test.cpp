// A rival's city search and the plots of a city: the ring and footprint rules, the filters' limits, the
// clearing costs, the raw producers in reach, and the job list kept in step with its count.
#include <gtest/gtest.h>

#include "land/landschaft.h"
#include "rivals/gegner.h"
#include "sites/bauplatz_umgebung.h"

namespace {

class Gegner_staedte : public MitBauplatz {
protected:
    void SetUp() override {
        MitBauplatz::SetUp();
        g().ladencode = 21;
    }
    Gegner& g() { return *spiel().gegner[0]; }
    // City slot `index` (number index + 1) at (x, y) with inhabitants, its 27 x 27 fields its own.
    Stadt& stadt_mit(int index, int x, int y, int einwohner) {
        Stadt& s = stadt(index + 1, x, y);
        s.stadt_einw = einwohner;
        for (int u = x; u < x + 27 && u < karten_groesse; ++u)
            for (int v = y; v < y + 27 && v < karten_groesse; ++v) feld(u, v).stadtnum_setzen(index + 1);
        return s;
    }
    // One job per origin, the cursor at the front, as a filter pass begins.
    void plaetze(std::initializer_list<std::pair<int, int>> orte) {
        for (const auto& [x, y] : orte) g().auftraege.hinzufuegen(static_cast<int16_t>(x), static_cast<int16_t>(y));
        g().pruef_auftrag = g().auftraege.erster;
        g().vorgaenger = nullptr;
    }
    int gezaehlt() {
        int n = 0;
        for (const Gegner_linie* l = g().auftraege.erster; l != nullptr; l = l->naechste) ++n;
        return n;
    }
    // Every step of the state, the list's count checked against its records, until the state moves on.
    void durchlaufen(int zustand, int hoechstens = 2000) {
        g().zustand = zustand;
        for (int i = 0; i < hoechstens && g().zustand == zustand; ++i) {
            g().denken();
            ASSERT_EQ(g().auftraege.anzahl, gezaehlt()) << "state " << zustand << " step " << i;
        }
    }
};

TEST_F(Gegner_staedte, TheSearchTakesCitiesAboveAThousandWithoutTheRivalsOwnShopOfTheKind) {
    stadt_mit(0, 20, 20, 1000);
    stadt_mit(1, 60, 20, 1001);
    stadt_mit(2, 100, 20, 5000);
    stadt_mit(3, 140, 20, 5000);
    const int eigener = bauen(21, 110, 30, 3);
    const int fremder = bauen(21, 150, 30, 4);
    ASSERT_GT(eigener, 0);
    ASSERT_GT(fremder, 0);
    feld(110, 30).spieler_setzen(1);
    feld(150, 30).spieler_setzen(2);
    spiel().geld[1] = 1'000'000;
    g().zustand = 1;
    for (int i = 0; i < 62; ++i) g().denken();
    EXPECT_EQ(g().zustand, 1);
    EXPECT_EQ(g().kandidaten_anzahl, 2);
    EXPECT_EQ(g().kandidaten[0], 1);
    EXPECT_EQ(g().kandidaten[1], 3);
    g().denken();
    EXPECT_EQ(g().zustand, 2);
    EXPECT_TRUE(g().stadt == 1 || g().stadt == 3);
    EXPECT_EQ(g().stadt_index, 0);
    // Without a candidate the 63rd step ends the turn.
    stadt_mit(1, 60, 20, 10);
    stadt_mit(3, 140, 20, 10);
    g().zustand = 1;
    g().kandidaten_anzahl = 0;
    for (int i = 0; i < 63; ++i) g().denken();
    EXPECT_EQ(g().zustand, 1000);
}

TEST_F(Gegner_staedte, PlotsLieBesideTheCitysStreetsAndNotBesideAnotherCitys) {
    stadt_mit(0, 40, 40, 2000);
    for (int x = 40; x < 67; ++x) strasse(x, 50, 5, 1);
    strasse(45, 47, 5, 2);  // another city's street above two plots of row 48
    g().stadt = 0;
    g().zustand = 2;
    g().schritt = 0;
    while (g().zustand == 2) g().denken();
    EXPECT_EQ(g().zustand, 3);
    // Rows 48 (street below), 49 and 50 (street in the footprint, beside it left or right), 51 (street
    // above), each with x 40..65; less the two of row 48 under the other city's street.
    EXPECT_EQ(g().auftraege.anzahl, 4 * 26 - 2);
    for (const Gegner_linie* l = g().auftraege.erster; l != nullptr; l = l->naechste) {
        EXPECT_TRUE(l->laden_y >= 48 && l->laden_y <= 51) << l->laden_x << " " << l->laden_y;
        EXPECT_FALSE(l->laden_y == 48 && (l->laden_x == 44 || l->laden_x == 45));
    }
    EXPECT_EQ(g().pruef_auftrag, g().auftraege.erster);
}

TEST_F(Gegner_staedte, NoPlotReachesPastTheMapEdge) {
    stadt_mit(0, 235, 235, 2000);
    for (int x = 235; x < 256; ++x) strasse(x, 250, 5, 1);
    g().stadt = 0;
    g().zustand = 2;
    while (g().zustand == 2) g().denken();
    ASSERT_GT(g().auftraege.anzahl, 0);
    for (const Gegner_linie* l = g().auftraege.erster; l != nullptr; l = l->naechste) EXPECT_LE(l->laden_x, 254);
}

TEST_F(Gegner_staedte, AChosenCityThatIsNoneCountsAsACityWithoutPlots) {
    for (int stadt : {-1, 5, 63, 200}) {
        g().auftraege.leeren();
        g().fehlversuche = 0;
        g().stadt = stadt;
        g().zustand = 2;
        g().denken();
        EXPECT_EQ(g().zustand, 1) << stadt;
        EXPECT_EQ(g().fehlversuche, 1) << stadt;
    }
}

TEST_F(Gegner_staedte, CrowdingKeepsSeventySixAndRemovesSeventySeven) {
    for (int zahl : {76, 77}) {
        neu_anfangen();
        g().ladencode = 21;
        // Ways on the 10 x 10 square around the plot at (60, 60): x 56..65, y 56..65, row by row.
        int n = 0;
        for (int v = 56; v < 66 && n < zahl; ++v)
            for (int u = 56; u < 66 && n < zahl; ++u, ++n) feld(u, v).wegteil_setzen(1);
        plaetze({{60, 60}});
        g().zustand = 4;
        g().bebauung_zaehlen();
        EXPECT_EQ(g().auftraege.anzahl, zahl == 76 ? 1 : 0) << zahl;
        EXPECT_EQ(g().zustand, 5);
    }
}

TEST_F(Gegner_staedte, ClearingMustLeaveAMillionAndABuildingIsNeverAffordable) {
    const int64_t preis = stadthaus_abrisspreis(3);
    struct Fall {
        int64_t geld;
        bool gebaeude;
        int bleibt;
    };
    for (const Fall& f : {Fall{preis + 999'999, false, 0}, Fall{preis + 1'000'000, false, 1}, Fall{-5, true, 0},
                          Fall{int64_t{1} << 31, true, 0}, Fall{int64_t{1} << 40, true, 0}}) {
        neu_anfangen();
        g().ladencode = 21;
        haus(60, 60, 3, 1);
        if (f.gebaeude) test(5, 30, 61, 61);
        spiel().geld[1] = f.geld;
        plaetze({{60, 60}});
        g().zustand = 6;
        g().raeumkosten_pruefen();
        EXPECT_EQ(g().auftraege.anzahl, f.bleibt) << f.geld;
        EXPECT_EQ(g().zustand, 7);
        EXPECT_EQ(g().plan[0], 0);
    }
}

TEST_F(Gegner_staedte, HousesMakeAPlotToClearASlopeOrBuildingUnderThemRemovesIt) {
    haus(60, 60, 3, 1);            // inhabited, flat: to clear
    haus(70, 60, 3, 1);            // inhabited, sloping field
    feld(71, 61).teile_diff_setzen(3);
    plaetze({{60, 60}, {70, 60}, {80, 60}});  // (80, 60): open land, unchanged
    durchlaufen(5);
    ASSERT_EQ(g().auftraege.anzahl, 2);
    EXPECT_EQ(g().auftraege.erster->laden_x, 80);
    EXPECT_EQ(g().auftraege.erster->art, 0);
    EXPECT_EQ(g().auftraege.erster->naechste->art, 2);
}

TEST_F(Gegner_staedte, RawProducersCountFromFifteenFieldsToTheYearsReach) {
    struct Fall {
        int jahr;
        int abstand;  // |dx| + |dy| + 1
        bool zaehlt;
    };
    for (const Fall& f : {Fall{1960, 14, false}, Fall{1960, 15, true}, Fall{1974, 31, false}, Fall{1975, 31, true},
                          Fall{1975, 36, false}, Fall{1990, 40, true}, Fall{1990, 41, false}}) {
        neu_anfangen();
        spiel().jahr = f.jahr;
        test(7, 11, 100 + f.abstand - 1, 100);
        plaetze({{100, 100}});
        g().zustand = 10;
        g().rohstoffe_suchen();
        EXPECT_EQ(g().auftraege.anzahl, f.zaehlt ? 1 : 0) << f.jahr << " " << f.abstand;
        EXPECT_EQ(g().zustand, 20);
        if (f.zaehlt) EXPECT_EQ(g().auftraege.erster->quellen[1][0], 100 + f.abstand - 1);
    }
    // Two sawmills in reach: the later in the building list is kept.
    neu_anfangen();
    test(3, 10, 120, 100);
    test(9, 10, 100, 120);
    plaetze({{100, 100}});
    g().rohstoffe_suchen();
    EXPECT_EQ(g().auftraege.erster->quellen[0][0], 100);
    EXPECT_EQ(g().auftraege.erster->quellen[0][1], 120);
}

TEST_F(Gegner_staedte, AWholePassOverACityKeepsTheCountWithTheRecords) {
    stadt_mit(0, 40, 40, 3000);
    for (int x = 40; x < 67; ++x) strasse(x, 50, 5, 1);
    for (int x = 42; x < 60; x += 3) haus(x, 49, 4, 1);
    test(9, 10, 75, 52);  // a sawmill about 20 fields east
    spiel().geld[1] = 5'000'000;
    g().stadt = 0;
    g().schritt = 0;
    for (int z : {2, 3, 4, 5, 6, 7, 8, 9, 10}) durchlaufen(z);
    EXPECT_TRUE(g().zustand == 20 || g().zustand == 1) << g().zustand;
}

}  // namespace
