// Founding: the plan's pieces and its layout invariants, the targets of the sizes, failures on water and
// steep ground, equal seeds giving equal maps, cities at the map's corners growing for years; and street
// growth: take-overs, merges into crossings, level crossings, the bridge rule and the side rule.
#include <set>
#include <string>
#include <vector>

#include "cities/stadt_skript.h"
#include "cities/staedte_umgebung.h"
#include "land/wegenetz.h"
#include "state/fenster_dienste.h"

namespace {

class Gruendung : public MitStaedten {
protected:
    void SetUp() override {
        MitStaedten::SetUp();
        vorlage("alle hoehe 4");
    }
};

TEST_F(Gruendung, PiecesFromTheNeighboursAndMergedPieces) {
    Stadt& s = stadt(1, 0, 0);
    s.plan(5, 4) = 1;
    EXPECT_EQ(s.planteil_berechnen(5, 5), 0);  // north alone: straight along y
    s.plan(5, 4) = 0;
    s.plan(6, 5) = 1;
    EXPECT_EQ(s.planteil_berechnen(5, 5), 1);  // east alone: straight along x
    s.plan(5, 4) = 1;
    s.plan(5, 6) = 1;
    EXPECT_EQ(s.planteil_berechnen(5, 5), 3);  // N E S: piece 4
    // Neighbours outside the grid count as none.
    s.plan(0, 1) = 1;
    EXPECT_EQ(s.planteil_berechnen(0, 0), 0);
    EXPECT_EQ(Stadt::teile_vereinen(0, 1), 10);  // along y and along x: the crossing
    EXPECT_EQ(Stadt::teile_vereinen(6, 7), 10);  // the two curves N E and S W
    s.planteil_setzen(10, 10);
    EXPECT_EQ(s.plan(10, 10), 0);  // an empty cell stays empty
}

TEST_F(Gruendung, EveryPlanIsAGridOfJoinedPieces) {
    std::set<int> querstrassen;
    for (uint32_t saat = 1; saat <= 60; ++saat) {
        platform::zufall_start(saat);
        Stadt& s = stadt(1, 0, 0);
        s.strassenplan_anlegen();
        for (int dx = 0; dx < Stadt::seite; ++dx)
            for (int dy = 0; dy < Stadt::seite; ++dy) {
                const int p = s.plan(dx, dy);
                ASSERT_GE(p, 0);
                ASSERT_LE(p, 11);
                if (p > 0) ASSERT_EQ(p, s.planteil_berechnen(dx, dy) + 1) << saat << " " << dx << " " << dy;
                // Streets off the main lines run along x.
                if (p > 0 && dx != 1 && dx != 4 && dx != 7 && dx != 10 && dx != 12 && dx != 14 && dx != 16 && dx != 19 &&
                    dx != 22 && dx != 25) {
                    EXPECT_TRUE(s.plan(dx - 1, dy) > 0 || s.plan(dx + 1, dy) > 0) << saat;
                    querstrassen.insert(dy);
                }
            }
        // Every main line starts with a street or a gap, never with two gaps in a row: no run of more
        // than seven empty cells before the line's next street.
        for (const int b : {1, 4, 7, 10, 12, 14, 16, 19, 22, 25}) {
            int leer = 0;
            for (int dy = 0; dy < Stadt::seite; ++dy) {
                leer = s.plan(b, dy) == 0 ? leer + 1 : 0;
                EXPECT_LE(leer, 7) << saat << " line " << b;
            }
        }
    }
    EXPECT_GT(querstrassen.size(), 10u);
}

TEST_F(Gruendung, TargetsOfTheSizes) {
    struct Fall {
        int groesse, von, bis;
    };
    for (const Fall f : {Fall{0, 361, 400}, Fall{1, 400, 559}, Fall{2, 1500, 2099}, Fall{4, 6000, 8399}}) {
        for (uint32_t saat = 1; saat <= 8; ++saat) {
            vorlage("alle hoehe 4");
            staedte().alle_loeschen();
            ASSERT_EQ(gruenden(100, 100, f.groesse, saat), 0);
            EXPECT_GE(spiel().ziel_einwohner, f.von);
            EXPECT_LE(spiel().ziel_einwohner, f.bis);
            if (f.groesse <= 2) EXPECT_GE(staedte().stadt_nummer(1)->stadt_einw, spiel().ziel_einwohner);
        }
    }
}

// Failed attempts count only in a row: a built house starts the count afresh, so a city whose attempts
// sometimes fail goes on growing past 50 failures in all.
TEST_F(Gruendung, ABuiltHouseStartsTheCountOfFailedAttemptsAfresh) {
    ASSERT_EQ(gruenden(100, 100, 2, 3), 0);
    Stadt& s = *staedte().stadt_nummer(1);
    int gebaut = 0;
    for (int versuch = 0; versuch < 300 && gebaut < 5; ++versuch) {
        const int vorher = s.neue_haeuser;
        s.fehlversuche = 7;  // failures before this attempt
        s.wartezeit = 0;
        s.takt();
        if (s.neue_haeuser == vorher) continue;
        ++gebaut;
        ASSERT_EQ(s.fehlversuche, 0) << "attempt " << versuch;
    }
    EXPECT_EQ(gebaut, 5);
}

// A founding on a city's field grows it to its next target (the editor's city tool): each new house is
// shown at once with the whole view brought up to date, and at the end the view once more.
TEST_F(Gruendung, GrowingShowsEachNewHouseInTheWholeView) {
    ASSERT_EQ(gruenden(100, 100, 0, 3), 0);
    const int vorher = staedte().stadt_nummer(1)->stadt_einw;
    int x = 90;
    while (x < 110 && feld(x, 100).stadtnum() != 1) ++x;
    std::vector<std::string> aufrufe;
    const Fenster_dienste welt_dienste = fenster_dienste();
    Fenster_dienste d = welt_dienste;
    const auto merken = [&](const char* name) {
        aufrufe.push_back(std::string(name) + (spiel().objekte_neu == 1 ? " mit objekten" : ""));
    };
    d.ansicht_aktualisieren = [&] { merken("aktualisieren"); };
    d.ansicht_ganz_aktualisieren = [&] { merken("ganz"); };
    fenster_dienste_setzen(d);
    spiel().objekte_neu = 0;
    EXPECT_EQ(staedte().stadt_gruenden(x, 100), 0);
    fenster_dienste_setzen(welt_dienste);

    EXPECT_GT(staedte().stadt_nummer(1)->stadt_einw, vorher);
    ASSERT_GE(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe.back(), "aktualisieren mit objekten");
    aufrufe.pop_back();
    for (const std::string& a : aufrufe) EXPECT_EQ(a, "ganz mit objekten");
}

TEST_F(Gruendung, FailsOnALakeAndOnSteepGroundLeavingTheMap) {
    for (const char* karte : {"alle hoehe 0\nalle teile_art 0", "alle hoehe 4\nalle teile_diff 6"}) {
        vorlage(karte);
        const std::vector<uint8_t> vorher = kartenbytes();
        EXPECT_EQ(gruenden(100, 100, 3), -1) << karte;
        EXPECT_EQ(staedte().stadt_nummer(1), nullptr);
        EXPECT_EQ(kartenbytes(), vorher) << karte;
    }
}

TEST_F(Gruendung, EqualSeedsGiveEqualMaps) {
    ASSERT_EQ(gruenden(100, 100, 3, 42), 0);
    const std::vector<uint8_t> erst = kartenbytes();
    const auto neu = [&] {
        vorlage("alle hoehe 4");
        staedte().alle_loeschen();
        wegenetz->knoten_freigeben();
    };
    neu();
    ASSERT_EQ(gruenden(100, 100, 3, 42), 0);
    EXPECT_EQ(kartenbytes(), erst);
    neu();
    ASSERT_EQ(gruenden(100, 100, 3, 43), 0);
    EXPECT_NE(kartenbytes(), erst);
}

TEST_F(Gruendung, CitiesAtTheMapsCornersGrowTenYearsWithinTheMap) {
    ASSERT_EQ(gruenden(2, 2, 4, 5), 0);
    ASSERT_EQ(gruenden(253, 253, 4, 6), 1);
    for (int monat = 0; monat < 120; ++monat) {
        for (int woche = 0; woche < 4; ++woche) staedte().takt();
        staedte().monatstakt();
        for (int i = 1; i <= 2; ++i) ASSERT_EQ(stadt_befund(*staedte().stadt_nummer(i)), std::vector<std::string>{}) << monat;
    }
    EXPECT_GT(staedte().stadt_nummer(1)->stadt_einw, 1000);
    for (int i = 0; i < karten_groesse; ++i) {
        EXPECT_EQ(feld(255, i).wegart(), 0);
        EXPECT_EQ(feld(i, 255).wegart(), 0);
    }
}

// ---------------------------------------------------------------- street growth

class Strassen : public Gruendung {
protected:
    // City 1 at (50, 50) with a street of piece `teil` at cell (5, 5) and the plan cell (6, 5) given.
    Stadt& mit_strasse(int teil, int geplant) {
        Stadt& s = stadt(1, 50, 50);
        strasse(55, 55, teil, 1);
        s.plan(5, 5) = teil;
        s.plan(6, 5) = geplant;
        return s;
    }
    bool kandidat(Stadt& s, int dx, int dy) {
        s.strasse_planen();
        for (int i = 0; i <= s.strassenprojekt; ++i)
            if (s.kandidaten[static_cast<size_t>(i)].dx == dx && s.kandidaten[static_cast<size_t>(i)].dy == dy) return true;
        return false;
    }
    // Lays the only candidate.
    void legen(Stadt& s) {
        s.strasse_planen();
        ASSERT_EQ(s.strassenprojekt, 0);
        s.strassen_wachsen();
    }
};

TEST_F(Strassen, AJoinedRoadIsTakenOverFirstKeepingItsOwnerAndPiece) {
    Stadt& s = mit_strasse(2, 0);
    s.plan(5, 6) = 1;  // a planned street that waits while the road qualifies
    feld(56, 55).wegart_setzen(Wegart::schotter);
    feld(56, 55).wegteil_setzen(2);
    feld(56, 55).spieler_setzen(2);
    legen(s);
    EXPECT_EQ(feld(56, 55).wegart(), Wegart::stadtstrasse);
    EXPECT_EQ(feld(56, 55).stadtnum(), 1);
    EXPECT_EQ(feld(56, 55).wegteil(), 2);
    EXPECT_EQ(feld(56, 55).spieler(), 2);
    EXPECT_EQ(feld(55, 56).wegart(), 0);
}

TEST_F(Strassen, ARoadAcrossAPlannedStreetBecomesACrossingAndAJunction) {
    Stadt& s = mit_strasse(2, 1);
    feld(56, 55).wegart_setzen(Wegart::asphalt);
    feld(56, 55).wegteil_setzen(2);
    legen(s);
    EXPECT_EQ(feld(56, 55).wegteil(), 11);
    EXPECT_EQ(feld(56, 55).knoten(), 1);
    EXPECT_NE(feld(56, 55).knotennummer(), 0);
}

TEST_F(Strassen, AStraightRailBecomesALevelCrossingOthersNever) {
    Stadt& s = mit_strasse(2, 2);
    for (int y = 54; y <= 56; ++y) {
        feld(56, y).wegart_setzen(Wegart::schiene);
        feld(56, y).wegteil_setzen(1);
        feld(56, y).gleisr_setzen(5);
    }
    legen(s);
    EXPECT_EQ(feld(56, 55).wegteil(), 17);
    EXPECT_EQ(feld(56, 55).wegart(), Wegart::stadtstrasse);
    EXPECT_EQ(feld(56, 55).gleisr(), 5);
    EXPECT_EQ(feld(56, 55).knoten(), 0);

    struct Fall {
        int art, teil;
    };
    for (const Fall f : {Fall{Wegart::schiene, 2}, Fall{Wegart::schiene, 7}, Fall{Wegart::monorail, 1}, Fall{Wegart::supraleiter, 1}}) {
        Stadt& t = mit_strasse(2, 2);
        feld(56, 55) = Feld{};
        feld(56, 55).teile_art_setzen(1);
        feld(56, 55).hoehe_setzen(4);
        feld(56, 55).wegart_setzen(f.art);
        feld(56, 55).wegteil_setzen(f.teil);
        EXPECT_FALSE(kandidat(t, 6, 5)) << f.art << " " << f.teil;
    }
}

TEST_F(Strassen, TheBridgeRuleAndTheRuleBesideStraightRoads) {
    struct Fall {
        int geplant, deckteil;
        bool erlaubt;
    };
    for (const Fall f : {Fall{3, 1, false}, Fall{2, 11, false}, Fall{2, 9, true}, Fall{2, 1, true}}) {
        Stadt& s = mit_strasse(f.geplant == 3 ? 2 : 2, f.geplant);
        feld(56, 55).bridge_setzen(1);
        feld(56, 55).bridgeteil_setzen(f.deckteil);
        EXPECT_EQ(kandidat(s, 6, 5), f.erlaubt) << f.geplant << " " << f.deckteil;
        feld(56, 55) = Feld{};
        feld(56, 55).teile_art_setzen(1);
        feld(56, 55).hoehe_setzen(4);
    }
    // A street along y is not laid beside a straight road along y; beside a straight rail it is.
    Stadt& s = stadt(1, 50, 50);
    strasse(55, 55, 1, 1);
    s.plan(5, 5) = 1;
    s.plan(5, 6) = 1;
    feld(56, 56).wegart_setzen(Wegart::asphalt);
    feld(56, 56).wegteil_setzen(1);
    EXPECT_FALSE(kandidat(s, 5, 6));
    feld(56, 56).wegart_setzen(Wegart::schiene);
    EXPECT_TRUE(kandidat(s, 5, 6));
}

TEST_F(Strassen, OnWaterOrUnderAVehicleNothingIsPlanned) {
    Stadt& s = mit_strasse(2, 2);
    feld(55, 55).belegt_setzen(1);
    EXPECT_FALSE(kandidat(s, 6, 5));
    feld(55, 55).belegt_setzen(0);
    feld(56, 55).teile_art_setzen(0);
    EXPECT_FALSE(kandidat(s, 6, 5));
    feld(56, 55).teile_art_setzen(1);
    EXPECT_TRUE(kandidat(s, 6, 5));
}

TEST_F(Strassen, ANewPieceJoinsAnotherCitysStreetIntoAJunction) {
    Stadt& s = mit_strasse(2, 2);
    stadt(2, 80, 80);
    strasse(56, 54, 1, 2);  // city 2's street along y ends north of the new field
    legen(s);
    EXPECT_EQ(feld(56, 55).wegteil(), 6);  // N E W
    EXPECT_EQ(feld(56, 55).knoten(), 1);
    EXPECT_EQ(feld(56, 54).wegteil(), 1);  // along y already faces south
}

}  // namespace
