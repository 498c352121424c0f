/*
 * Checks the statistics page on the headless main window: which rows its list offers at a given
 * date, the statistic and period it opens with, the upper and lower bounds and the graph points it
 * computes, the legend of active companies, and how drawing clears periods before 1960 in the
 * shared tables. The fixture builds a new game's catalogue, zeroes the global statistik and
 * statistik_zusatz, sets January 1985, gives the player and the rivals colours, leaves every rival
 * inactive and lays single-colour page pictures in the install folder. The tests write figures
 * into the global tables, open the page, click list rows, and read the row texts and the points of
 * each company's line. The click at (300, 451) closes the page, so a later oeffnen() builds a
 * fresh one.
 */
#include "screens/fs_statistik.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "frontend/seitenbilder.h"
#include "rivals/gegner.h"
#include "state/katalog.h"
#include "state/vorgabedaten.h"

namespace {

// The page picture is this one colour, so any spot the page leaves unpainted, such as an empty
// legend row, reads 50.
constexpr uint8_t seitenfarbe = 50;

class Statistikseite_test : public HauptfensterUmgebung {
protected:
    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        katalog::fuer_neues_spiel_anlegen(*vorgaben, *spieldaten);
        // The page reads these global tables and, as the clearing test shows, writes into them, so
        // each test starts from zero.
        statistik = Statistik{};
        statistik_zusatz = Statistik_zusatz{};
        spieldaten->jahr = 1985;
        spieldaten->monat = 0;
        spieldaten->spielerfarbe = {0, 1, 2, 3};
        for (int slot = 0; slot < gegner_anzahl; ++slot) {
            auto& g = spieldaten->gegner[static_cast<size_t>(slot)];
            // Each rival is made with its slot as its number; while inactive it takes no part in
            // bounds or legend, so by default only the player is graphed.
            g = std::make_unique<Gegner>(slot, slot);
            g->zustand = Gegner::zustand_inaktiv;
        }
        seitenbilder::ablegen(basis / "install" / "scr_stat.zbf", seitenbilder::einfarbig(640, 480, seitenfarbe));
        seitenbilder::ablegen(basis / "install" / "scb_stat.zbf", seitenbilder::einfarbig(196, 97, 60));
    }
    void TearDown() override {
        // Zeroed again so that figures written here reach no later test through the globals.
        statistik = Statistik{};
        statistik_zusatz = Statistik_zusatz{};
        HauptfensterUmgebung::TearDown();
    }

    FS_STATISTIK& oeffnen() {
        fenster->anlegen<FS_STATISTIK>(Bildschirm::statistik).oeffnen(*fenster, *fenster);
        abarbeiten();
        return *seite();
    }
    FS_STATISTIK* seite() { return fenster->bildschirm_als<FS_STATISTIK>(Bildschirm::statistik); }
    // List rows are 17 pixels high, the statistics rows from y 109 and the period rows from y 347;
    // the click lands 8 pixels into the row.
    void statistik_klicken(int zeile) { klicken({100, 109 + 17 * zeile + 8}); }
    void zeitraum_klicken(int zeile) { klicken({300, 347 + 17 * zeile + 8}); }
    std::vector<std::string> reihen() {
        std::vector<std::string> z;
        for (int k = 0; k < seite()->statistikliste->anzahl; ++k) z.push_back(seite()->statistikliste->zeilentext(k));
        return z;
    }
    // Graph y of the player's points.
    std::vector<int> hoehen(int firma = 0) {
        std::vector<int> y;
        for (const platform::Point& p : seite()->linienpunkte[static_cast<size_t>(firma)])
            y.push_back(p.y - FS_STATISTIK::graph_y);
        return y;
    }
};

TEST_F(Statistikseite_test, IndustryRowsAreListedFromJulyOfTheirShopTypesYear) {
    struct Fall {
        int jahr, monat;
        size_t zeilen;
        const char* nach_gesamteinnahmen;
    };
    // Holz, Schmuck, Spiel, Sport, Baubedarf and Papier from the start; Elektro from July 1970; Auto 1979.
    const Fall faelle[] = {
        {1960, 0, 14, "Einnahmen Holz"},
        {1970, 5, 14, "Einnahmen Holz"},
        {1970, 6, 15, "Einnahmen Holz"},
        {1985, 0, 16, "Einnahmen Holz"},
    };
    for (const Fall& f : faelle) {
        spieldaten->jahr = f.jahr;
        spieldaten->monat = f.monat;
        oeffnen();
        const std::vector<std::string> z = reihen();
        EXPECT_EQ(z.size(), f.zeilen) << f.jahr << "/" << f.monat;
        // The fourth row is "Einnahmen Holz" at every date tried, so the new industries are added
        // after it.
        EXPECT_EQ(z[3], f.nach_gesamteinnahmen);
        EXPECT_EQ(z.back(), "Punkte");
        // Each row draws the statistic it shows.
        for (size_t k = 0; k < z.size(); ++k)
            EXPECT_EQ(z[k], statistikart(seite()->zeilenreihe[k]).text);
        klicken({300, 451});
        EXPECT_EQ(seite(), nullptr);
    }
}

TEST_F(Statistikseite_test, OpensOnJahresgewinnOverTwelveYearsAllOnTheBottomLine) {
    FS_STATISTIK& s = oeffnen();
    EXPECT_EQ(s.reihe, 0);
    EXPECT_EQ(s.zeitraum, 0);
    EXPECT_EQ(s.obergrenze, 100);
    EXPECT_EQ(s.untergrenze, 0);
    // With every figure at zero, the bounds fall to 0 and 100, and all twelve points lie on the
    // bottom line.
    EXPECT_EQ(hoehen(), std::vector<int>(12, 210));
    EXPECT_EQ(s.zeitraumliste->zeilentext(0), "12 Jahre");
    EXPECT_EQ(s.zeitraumliste->zeilentext(1), "12 Monate");
}

TEST_F(Statistikseite_test, ListClicksChooseTheStatisticAndThePeriod) {
    // Gesamtkosten (13) of the player over twelve months, largest value 12,345.
    statistik.ausgaben_monat[0][11] = 12'345;
    statistik.ausgaben_jahr[0][11] = 7;
    oeffnen();
    statistik_klicken(13);  // 1985: all sixteen rows, each at its statistic's number
    EXPECT_EQ(seite()->reihe, 13);
    EXPECT_EQ(seite()->obergrenze, 100);  // the yearly series
    // On the yearly table the largest value is 7, the bound stays 100, and the point sits at 210 -
    // 14 = 196.
    EXPECT_EQ(hoehen()[11], 210 - 7 * 200 / 100);
    zeitraum_klicken(1);
    EXPECT_EQ(seite()->zeitraum, 1);
    EXPECT_EQ(seite()->obergrenze, 20'000);
    // Monthly, the largest value 12,345 raises the bound to 20,000: 12,345 x 200 / 20,000 = 123,
    // so y = 87.
    EXPECT_EQ(hoehen()[11], 210 - 12'345 * 200 / 20'000);
}

TEST_F(Statistikseite_test, SignedGraphsReachBelowZero) {
    statistik.gewinn_jahr[0][3] = -1'234;
    statistik.gewinn_jahr[2][5] = 5'000;
    // Slot 1 is firm 2; making it active lets its 5,000 set the upper bound.
    spieldaten->gegner[1]->zustand = Gegner::zustand_entscheiden;
    FS_STATISTIK& s = oeffnen();
    EXPECT_EQ(s.obergrenze, 5'000);
    EXPECT_EQ(s.untergrenze, -2'000);
    EXPECT_EQ(hoehen()[0], 153);  // zero
    // Over a range of 7,000, zero lies at 210 - 2,000 x 200 / 7,000 = 153, and -1,234 sits 766
    // above the lower bound, giving 210 - 21 = 189.
    EXPECT_EQ(hoehen()[3], 210 - 766 * 200 / 7'000);
    EXPECT_EQ(hoehen(2)[5], 10);
}

TEST_F(Statistikseite_test, TheLegendShowsThePlayerAndTheActiveRivalsClosedUp) {
    spieldaten->spielerfarbe = {2, 0, 3, 1};
    spieldaten->gegner[2]->zustand = Gegner::zustand_entscheiden;  // rival 3 only
    oeffnen();
    platform::Canvas c = ws().canvas(seite()->id());
    // Legend rows are 17 pixels apart; the player takes spielerfarbe[0] = 2, and the only active
    // rival, firm 3, takes spielerfarbe[3] = 1 in the next row with no gap.
    EXPECT_EQ(pixel(418, 322), c.resolve({0, 90, 231}));      // the player in colour 2
    EXPECT_EQ(pixel(418, 322 + 17), c.resolve({90, 198, 90}));  // rival 3 in colour 1
    // With two companies shown, the third legend row stays in the page colour.
    EXPECT_EQ(pixel(418, 322 + 34), seitenfarbe);
    EXPECT_FALSE(FS_STATISTIK::firma_aktiv(1));
    EXPECT_TRUE(FS_STATISTIK::firma_aktiv(3));
}

TEST_F(Statistikseite_test, DrawingClearsThePeriodsBefore1960ToTheBottomValue) {
    for (int f = 0; f < firmen_anzahl; ++f)
        for (int j = 0; j < 12; ++j) {
            statistik.umsatz_monat[static_cast<size_t>(f)][static_cast<size_t>(j)] = 50 + j;
            statistik.gewinn_jahr[static_cast<size_t>(f)][static_cast<size_t>(j)] = -500 + j;
        }
    // Jahresgewinn over twelve years in 1961: the years before 1960 (all but element 11) go to L = -500.
    spieldaten->jahr = 1961;
    oeffnen();
    // The lowest value, -500 in element 0, becomes the lower bound, and elements 0 to 10 (the
    // years before 1960) are set to it: element 10 goes from -490 to -500, while element 11 keeps
    // -489.
    EXPECT_EQ(seite()->untergrenze, -500);
    for (int f = 0; f < firmen_anzahl; ++f) {
        EXPECT_EQ(statistik.gewinn_jahr[static_cast<size_t>(f)][10], -500);
        EXPECT_EQ(statistik.gewinn_jahr[static_cast<size_t>(f)][11], -489);
    }
    EXPECT_EQ(hoehen()[1], 210);
    klicken({300, 451});

    // A saturated cell gives L = -3,000,000,000, which the cleared cells hold as INT_MIN.
    statistik.gewinn_jahr[1][11] = INT_MIN;
    oeffnen();
    // The lower bound lies beyond the int32 range, so the page holds it in a wider type, while the
    // table cells, being 32-bit, take INT_MIN.
    EXPECT_EQ(seite()->untergrenze, -3'000'000'000);
    EXPECT_EQ(statistik.gewinn_jahr[2][0], INT_MIN);
    EXPECT_EQ(hoehen()[0], 210);
    klicken({300, 451});

    // Gesamteinnahmen over twelve months in May 1960: January to April stay, the eight months before go
    // to 0, and the points of this drawing were computed before the clearing.
    spieldaten->jahr = 1960;
    spieldaten->monat = 4;
    oeffnen();
    statistik_klicken(2);
    zeitraum_klicken(1);
    for (int f = 0; f < firmen_anzahl; ++f)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(statistik.umsatz_monat[static_cast<size_t>(f)][static_cast<size_t>(j)], j < 8 ? 0 : 50 + j);
    // This drawing took its points before the clearing: 210 - 50 x 200 / 100 = 110.
    EXPECT_EQ(hoehen()[0], 210 - 50 * 200 / 100);
    // Drawn again, they lie on the bottom line.
    zeitraum_klicken(0);
    zeitraum_klicken(1);
    EXPECT_EQ(hoehen()[0], 210);
}

}  // namespace
