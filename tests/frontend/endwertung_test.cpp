/*
 * Tests the end-of-game score. endwertung_berechnen turns money, loan, invested value, take-overs
 * and year into points, and endwertung_aus_spiel reads those inputs from the game state.
 * endwertung_texte formats the parts as the end page prints them. A fixture with single-colour won
 * and lost pages opens the end page, checks the score and its lines, and confirms that OK enters
 * the score into the high-score table.
 */
#include "frontend/endwertung.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/hauptdialog.h"
#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/fs_spielende.h"
#include "frontend/seitenbilder.h"
#include "gfx/palette_entries.h"
#include "state/test_spieldaten.h"

namespace {

// Value points are firmenwert / 2,000,000, cut toward zero, so -1,999,999 gives 0 and -2,000,000
// gives -1. Year 2060 leaves no years, so punkte equals wert_punkte.
TEST(Endwertung, ValuePointsAtTheTwoMillionSteps) {
    struct Fall {
        int64_t firmenwert;
        int32_t punkte;
    };
    const Fall faelle[] = {{0, 0},         {1'999'999, 0},   {2'000'000, 1},   {3'999'999, 1},
                           {4'000'000, 2}, {-1'000'000, 0},  {-1'999'999, 0},  {-2'000'000, -1},
                           {1'000'000'000, 500}};
    for (const Fall& f : faelle) {
        const Endwertung e = endwertung_berechnen(f.firmenwert, 0, 0, 0, 2060, false);
        EXPECT_EQ(e.firmenwert, f.firmenwert);
        EXPECT_EQ(e.wert_punkte, f.punkte) << f.firmenwert;
        EXPECT_EQ(e.punkte, f.punkte) << f.firmenwert;
    }
}

TEST(Endwertung, CompanyValueIsMoneyLessLoanPlusInvestedValue) {
    // 3,000,000 money - 1,500,000 loan + 2,600,000 invested = 4,100,000, two full steps.
    const Endwertung e = endwertung_berechnen(3'000'000, 1'500'000, 2'600'000, 0, 2060, false);
    EXPECT_EQ(e.firmenwert, 4'100'000);
    EXPECT_EQ(e.wert_punkte, 2);
}

// A value of 2,000,000 gives 1 point. Years left are 2060 minus the year, never below 0, at 10
// points each, plus 10 per take-over, and ohne_jahre counts no years. For 2059 with three
// take-overs: 1 + 30 + 10 = 41.
TEST(Endwertung, TenPointsPerRivalTakenOverAndPerYearLeft) {
    struct Fall {
        int32_t uebernahmen, jahr;
        bool ohne_jahre;
        int32_t jahre, punkte;
    };
    const Fall faelle[] = {
        {0, 2000, false, 60, 1 + 600}, {2, 2000, false, 60, 1 + 20 + 600}, {3, 2059, false, 1, 1 + 30 + 10},
        {1, 2060, false, 0, 1 + 10},   {1, 2075, false, 0, 1 + 10},         {2, 1990, true, 0, 1 + 20},
    };
    for (const Fall& f : faelle) {
        const Endwertung e = endwertung_berechnen(2'000'000, 0, 0, f.uebernahmen, f.jahr, f.ohne_jahre);
        EXPECT_EQ(e.jahre, f.jahre) << f.jahr;
        EXPECT_EQ(e.uebernahmen, f.uebernahmen);
        EXPECT_EQ(e.punkte, f.punkte) << f.jahr << " " << f.uebernahmen;
    }
}

// Sums are formed in 64 bits. Points that leave the int32 range are held at its limits, and
// firmenwert keeps its sign instead of wrapping.
TEST(Endwertung, SumsInSixtyFourBitsAndHoldsTheStoredScore) {
    // The low 32 bits of five billion are a small positive number; the whole amount counts.
    EXPECT_EQ(endwertung_berechnen(5'000'000'000, 0, 0, 0, 2060, false).punkte, 2500);
    const Endwertung reich = endwertung_berechnen(std::numeric_limits<int64_t>::max(), 0, 2'000'000'000, 3, 1960, false);
    EXPECT_GT(reich.firmenwert, 0);
    EXPECT_EQ(reich.wert_punkte, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reich.punkte, std::numeric_limits<int32_t>::max());
    const Endwertung arm = endwertung_berechnen(std::numeric_limits<int64_t>::min(), 1'000'000'000, 0, 0, 1960, false);
    EXPECT_LT(arm.firmenwert, 0);
    EXPECT_EQ(arm.punkte, std::numeric_limits<int32_t>::min());
    // A damaged year far in the past: the years left and their points are held, not wrapped.
    const Endwertung uralt = endwertung_berechnen(0, 0, 0, 3, std::numeric_limits<int32_t>::min(), false);
    EXPECT_EQ(uralt.jahre, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(uralt.punkte, std::numeric_limits<int32_t>::max());
    // The text lines print the held values as they are.
    const Endwertung_texte t = endwertung_texte(uralt, 0);
    EXPECT_EQ(t.jahre, "2147483647 Jahre vor Ende:");
    EXPECT_EQ(t.jahres_punkte, "2147483647 Punkte");
}

class Endwertung_spiel : public MitSpieldaten {};

// Only player 0's money and the current month's value count: 7,000,000 - 1,000,000 + 2,000,000
// gives 4 points. Two take-overs add 20, and the 10 years left from 2050 add 100. With true the
// years drop out.
TEST_F(Endwertung_spiel, ReadsThePlayersMoneyLoanValueTakeOversAndYear) {
    daten().geld[0] = 7'000'000;
    daten().geld[1] = 900'000'000;  // a rival's money does not count
    statistik.kredit = 1'000'000;
    statistik.wert_monat[0][laufend] = 2'000'000;
    statistik.wert_monat[0][laufend - 1] = 500'000'000;
    statistik.uebernommen = {1, 0, 1};
    daten().jahr = 2050;
    const Endwertung e = endwertung_aus_spiel(false);
    EXPECT_EQ(e.firmenwert, 8'000'000);
    EXPECT_EQ(e.punkte, 4 + 20 + 100);
    EXPECT_EQ(endwertung_aus_spiel(true).punkte, 4 + 20);
}

TEST(Endwertung_texte, ScoreLinesAsThePageShowsThem) {
    // Value -1,000,000 gets dots and ",-", and its points stand in parentheses. The total is 0 +
    // 20 + 400 = 420, with 81 shown as the votes.
    const Endwertung_texte t = endwertung_texte(endwertung_berechnen(-1'000'000, 0, 0, 2, 2020, false), 81);
    EXPECT_EQ(t.stimmen, "81");
    EXPECT_EQ(t.firmenwert, "-1.000.000,-");
    EXPECT_EQ(t.wert_punkte, "(0 Punkte)");
    EXPECT_EQ(t.uebernahmen, "2 (20 Punkte)");
    EXPECT_EQ(t.jahre, "40 Jahre vor Ende:");
    EXPECT_EQ(t.jahres_punkte, "400 Punkte");
    EXPECT_EQ(t.gesamt, "420");

    // Value points get a thousands dot from 1,000 on: 2,468,000,000 / 2,000,000 = 1234.
    EXPECT_EQ(endwertung_texte(endwertung_berechnen(2'468'000'000, 0, 0, 0, 2060, false), 0).wert_punkte,
              "(1.234 Punkte)");
    EXPECT_EQ(endwertung_texte(endwertung_berechnen(1'998'000'000, 0, 0, 0, 2060, false), 0).wert_punkte,
              "(999 Punkte)");
    EXPECT_EQ(endwertung_texte(endwertung_berechnen(2'002'000'000, 0, 0, 0, 2060, false), 0).wert_punkte,
              "(1.001 Punkte)");
}

class Spielende_seite : public HauptfensterUmgebung {
protected:
    // Won page colour 51 and lost page colour 52 tell which one is shown. Statistics are cleared
    // so only money 9,000,000, one take-over and year 2040 count.
    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        seitenbilder::ablegen(basis / "install" / "scr_37.zbf", seitenbilder::einfarbig(640, 480, 51));
        seitenbilder::ablegen(basis / "install" / "scr_38.zbf", seitenbilder::einfarbig(640, 480, 52));
        seitenbilder::ablegen(basis / "install" / "scb_37.zbf", seitenbilder::einfarbig(108, 80, 60));
        seitenbilder::ablegen(basis / "install" / "scb_38.zbf", seitenbilder::einfarbig(108, 80, 60));
        seitenbilder::ablegen(basis / "install" / "font_1.zbf", seitenbilder::einfarbig(16, 16 * 100, 1));
        spieldaten->schrift_1.laden("C:\\ZARNOVEK\\font_1.zbf");
        spieldaten->statistik_loeschen();
        spieldaten->geld[0] = 9'000'000;
        statistik.uebernommen = {0, 1, 0};
        spieldaten->jahr = 2040;
        spieldaten->spielart = 2;
        spieldaten->spielername_setzen(0, "Neu AG");
    }
    void TearDown() override {
        // Global panel pointer and take-over counts are reset so later tests do not see them.
        hauptdialog = nullptr;
        statistik.uebernommen = {0, 0, 0};
        HauptfensterUmgebung::TearDown();
    }
    uint8_t pixel(int x, int y) { return layer.screen().surface().row(y)[x]; }
    FS_SPIELENDE* seite() { return fenster->bildschirm_als<FS_SPIELENDE>(Bildschirm::spielende); }
};

TEST_F(Spielende_seite, ShowsTheScorePartsAndEntersTheScoreOnOk) {
    spieldaten->spiel_beendet = 0;
    // Opening as verloren shows the colour-52 page and marks the game as over.
    senden(UM_SPIELENDE_OEFFNEN, 0, FS_SPIELENDE::verloren);
    abarbeiten();
    ASSERT_NE(seite(), nullptr);
    EXPECT_EQ(spieldaten->spiel_beendet, 1);
    EXPECT_EQ(pixel(300, 20), 52);  // the lost page
    // 4 for the value, 10 for the take-over, 200 for twenty years left.
    EXPECT_EQ(seite()->punkte, 214);
    // Every score line shows text colour 10 at its row, at x 569 for the first line and 485 for
    // the rest.
    for (int y : {128, 222, 239, 286, 334, 351, 398}) EXPECT_EQ(pixel(y == 128 ? 569 : 485, y + 1), 10) << y;
    const BUTTONS& ok = *seite()->knopf(ID_LAGER_OK);
    EXPECT_EQ(ws().window_rect(ok.id()), platform::Rect::from_size(488, 431, 108, 40));
    EXPECT_EQ(ok.bild_oben, (platform::Point{0, 0}));
    EXPECT_EQ(ok.bild_unten, (platform::Point{0, 40}));

    // OK puts "Neu AG" with 214 at the top of the table, closes this page and opens the high-score
    // page.
    ws().send(seite()->id(), platform::msg::command, ID_LAGER_OK);
    EXPECT_FALSE(fenster->offen(Bildschirm::spielende));
    EXPECT_EQ(spieldaten->bestenliste[0].name_text(), "Neu AG");
    EXPECT_EQ(spieldaten->bestenliste[0].punkte, 214);
    EXPECT_TRUE(fenster->offen(Bildschirm::bestenliste));
}

TEST_F(Spielende_seite, RetiringEarnsNoYears) {
    HAUPTDIALOG panel;
    hauptdialog = &panel;
    // With was_danach 4 the years left are not counted: 4 + 10 = 14, and the won page is shown.
    panel.was_danach = 4;
    senden(UM_SPIELENDE_OEFFNEN, 0, FS_SPIELENDE::gewonnen);
    abarbeiten();
    EXPECT_EQ(pixel(300, 20), 51);
    EXPECT_EQ(seite()->punkte, 14);
}

}  // namespace
