// The company pop-ups: the balance sheet's lines and loan steps, and its drawing held back while hidden.
#include <gtest/gtest.h>

#include <cstring>

#include "app/id_befehle.h"
#include "app/popup_umgebung.h"
#include "app/um_nachrichten.h"
#include "frontend/popup_bilanz.h"
#include "frontend/popup_scenario.h"
#include "frontend/popup_spielziel.h"
#include "state/statistik.h"

namespace {

TEST(Bilanz, LinesTakeTheirRowsRowsFourAndFiveAsOneSumAndTheNumberRule) {
    Spieldaten d;
    // The global game data is swapped for a local copy and put back at the end, along with a
    // cleared statistik, so no other test sees these figures.
    Spieldaten* vorher = spieldaten;
    spieldaten = &d;
    statistik = {};
    d.jahr = 1975;
    for (int r = 0; r < Bilanzzeile::anzahl; ++r) {
        statistik.bilanz[static_cast<size_t>(r)][0] = {1000 * (r + 1), 7 + r};
        statistik.bilanz[static_cast<size_t>(r)][1] = {-1, -1};  // a rival's figures stay out
    }
    // These two rows are shown as one line: 2,147,483,000 + 1,000 = 2,147,484,000, above the int32
    // maximum of 2,147,483,647, and 250 + 50 = 300; the values the loop put in these rows never
    // appear.
    statistik.bilanz[Bilanzzeile::abriss][0] = {2'147'483'000, 250};
    statistik.bilanz[Bilanzzeile::gelaende][0] = {1'000, 50};
    statistik.umsatz_summe[0] = {12'345'678, 999};
    statistik.gewinn_summe[0] = {-1'250'300, 0};
    statistik.kasse_summe[0] = {-5, 1'000'000'000};
    // The first line holds the previous and the current year from d.jahr; lines two to five come
    // from rows 0 to 3, line six is the merged pair, lines seven and eight are rows 6 and 7, and
    // the last three come from umsatz_summe, gewinn_summe and kasse_summe.
    const auto t = POPUP_BILANZ::texte();
    const std::array<std::array<std::string, 2>, POPUP_BILANZ::zeilen> erwartet{{
        {"1974", "1975"}, {"1.000", "7"}, {"2.000", "8"}, {"3.000", "9"}, {"4.000", "10"},
        {"2.147.484.000", "300"},  // past the int32 range, not wrapped
        {"7.000", "13"}, {"8.000", "14"}, {"12.345.678", "999"}, {"-1.250.300", "0"}, {"-5", "1.000.000.000"},
    }};
    for (size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(t[i], erwartet[i]) << "line " << i + 1;
    spieldaten = vorher;
    statistik = {};
}

TEST(Bilanz, LoanStepsOfFiftyThousandUpToAMillionAndRepaymentOnlyAboveFiftyThousandInCash) {
    struct Fall {
        bool aufnehmen;
        int32_t kredit;
        int64_t geld;
        bool genommen;
        int32_t kredit_danach;
        int64_t geld_danach;
    };
    // A loan step adds 50,000 to both the loan and the cash and is refused only once the loan is
    // above 999,999, so 999,999 still grows to 1,049,999; a repayment takes 50,000 from both and
    // needs a loan and more than 50,000 in cash.
    const Fall faelle[] = {
        {true, 0, -70'000, true, 50'000, -20'000},           // taken even in debt
        {true, 950'000, 0, true, 1'000'000, 50'000},         // the twentieth step
        {true, 1'000'000, 0, false, 1'000'000, 0},           // the twenty-first refused
        {true, 999'999, 0, true, 1'049'999, 50'000},         // the limit is above 999,999, not at a million
        {false, 0, 900'000, false, 0, 900'000},              // no loan
        {false, 50'000, 50'000, false, 50'000, 50'000},      // exactly 50,000 in cash is not enough
        {false, 50'000, 50'001, true, 0, 1},
        {false, 100'000, 6'000'000'000, true, 50'000, 5'999'950'000},  // cash compared in 64 bits
    };
    for (const Fall& f : faelle) {
        int32_t kredit = f.kredit;
        int64_t geld = f.geld;
        const bool ok = f.aufnehmen ? POPUP_BILANZ::kredit_aufnehmen(kredit, geld)
                                    : POPUP_BILANZ::kredit_zurueckzahlen(kredit, geld);
        EXPECT_EQ(ok, f.genommen) << f.kredit << " " << f.geld;
        EXPECT_EQ(kredit, f.kredit_danach) << f.kredit << " " << f.geld;
        EXPECT_EQ(geld, f.geld_danach) << f.kredit << " " << f.geld;
    }
    // From zero, twenty steps of 50,000 reach 1,000,000, where the next one is refused; that end
    // equals kredit_hoechstens.
    int32_t kredit = 0;
    int64_t geld = 0;
    int schritte = 0;
    while (POPUP_BILANZ::kredit_aufnehmen(kredit, geld)) ++schritte;
    EXPECT_EQ(schritte, 20);
    EXPECT_EQ(kredit, 1'000'000);
    EXPECT_EQ(kredit, POPUP_BILANZ::kredit_hoechstens);
}

TEST(Spielziel, BarsStandOnY270TwoPixelsAVoteWithOutOfRangeVotesClamped) {
    struct Fall {
        int32_t v;
        platform::Rect gegen, fuer;
    };
    // Each vote is two pixels up from y 270, within the 200 pixels up to y 70: for 75 the right
    // bar's top is 270 - 150 = 120 and the left bar's 270 - 2 * 25 = 220; -37 counts as 0 and 250
    // as 100.
    const Fall faelle[] = {
        {0, {96, 70, 176, 270}, {192, 270, 272, 270}},
        {75, {96, 220, 176, 270}, {192, 120, 272, 270}},
        {100, {96, 270, 176, 270}, {192, 70, 272, 270}},
        {-37, {96, 70, 176, 270}, {192, 270, 272, 270}},
        {250, {96, 270, 176, 270}, {192, 70, 272, 270}},
    };
    for (const Fall& f : faelle) {
        const auto b = POPUP_SPIELZIEL::balken(f.v);
        EXPECT_EQ(b[0], f.gegen) << f.v;
        EXPECT_EQ(b[1], f.fuer) << f.v;
    }
}

TEST(Marktnews, TheEndMonthCountsForwardOverTheYearsEnd) {
    struct Fall {
        int monat, jahr, rest, end_monat, end_jahr;
    };
    // Months run from 0 to 11, and the rest is added with a carry into the year: 10 + 3 = 13 gives
    // month 1 of 1976, and 11 + 13 = 24 gives month 0 two years on.
    const Fall faelle[] = {{10, 1975, 3, 1, 1976}, {4, 1980, 0, 4, 1980}, {11, 1999, 1, 0, 2000},
                           {0, 1960, 24, 0, 1962}, {11, 2040, 13, 0, 2042}};
    for (const Fall& f : faelle) {
        const auto m = POPUP_SCENARIO::endmonat(f.monat, f.jahr, f.rest);
        EXPECT_EQ(m.monat, f.end_monat) << f.monat << " " << f.rest;
        EXPECT_EQ(m.jahr, f.end_jahr) << f.monat << " " << f.rest;
    }
}

TEST(Marktnews, ADateOnlyForAStartedEventThatStillRuns) {
    Spieldaten d;
    d.monat = 10;
    d.jahr = 1975;
    d.ereignisse[4].start_jahr = 1960;
    d.ereignisse[4].rest = 3;
    d.ereignis_aktiv = 4;
    // With event 4 active, news 5 gets a date and news 0 gets none; month 10 plus a rest of 3
    // gives month 1 of 1976.
    EXPECT_EQ(POPUP_SCENARIO::enddatum(d, 5), "Februar 1976");
    EXPECT_EQ(POPUP_SCENARIO::enddatum(d, 0), std::nullopt);  // the ended event's news
    for (const int8_t kein : {int8_t{-1}, int8_t{-2}}) {
        d.ereignis_aktiv = kein;  // the repeat command while none runs, or events off
        EXPECT_EQ(POPUP_SCENARIO::enddatum(d, 5), std::nullopt) << int{kein};
    }
    d.ereignis_aktiv = 0;
    d.ereignisse[0].rest = 1;
    d.monat = 1;
    // Event 0 with news 1: month 1 plus a rest of 1 stays in 1975.
    EXPECT_EQ(POPUP_SCENARIO::enddatum(d, 1), "M\x1drz 1975");
}

// The real sheet on the real panel.
class BilanzPopup : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        popup_fabrik_setzen(nullptr);
        statistik = {};
        // The font is loaded so that drawn figures change the working copy's pixels, which
        // zahlen_leer detects.
        u.d().schrift_1.laden(u.d().pfad(0, "font_1.zbf"));
    }
    void TearDown() override {
        statistik = {};
        Popups::TearDown();
    }
    // Null when the sheet is closed or holds another kind of pop-up.
    POPUP_BILANZ* bilanz() { return dynamic_cast<POPUP_BILANZ*>(p->bilanz.get()); }
    // Whether the working copy still shows the clean page where the figures go.
    static bool zahlen_leer(const POPUP_BILANZ& b) {
        const platform::Surface& a = b.arbeit.surface();
        const platform::Surface& s = b.seite.surface();
        // Compares rows 41 to 244, 220 pixels from x 124, of the working copy against the clean
        // page; a single difference means figures were drawn.
        for (int y = 41; y < 245; ++y)
            if (std::memcmp(a.pixels() + y * a.width() + 124, s.pixels() + y * s.width() + 124, 220) != 0) return false;
        return true;
    }
};

TEST_F(BilanzPopup, AHiddenSheetDrawsNothingUntilShownAndALoanRedrawsLineTwelveAndTheMoney) {
    Spieldaten& d = u.d();
    d.geld[0] = 10'000;
    p->vollbild_offen = 1;  // a full-screen window in front: the sheet waits hidden
    senden(UM_BILANZ_OEFFNEN);
    POPUP_BILANZ* b = bilanz();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->arbeit.existiert());
    EXPECT_FALSE(sichtbar(p->bilanz));
    // Drawing while hidden leaves the figures out and zeichnen_erlaubt at 0.
    b->zeichnen();  // the main loop's money watch
    EXPECT_TRUE(zahlen_leer(*b));
    EXPECT_EQ(b->zeichnen_erlaubt, 0);

    ws().show(b->id(), true);
    // The first paint after showing allows drawing and puts the figures in.
    ws().update_now(b->id());
    EXPECT_EQ(b->zeichnen_erlaubt, 1);
    EXPECT_FALSE(zahlen_leer(*b));

    // A loan step adds 50,000 to statistik.kredit and to geld[0], so 10,000 becomes 60,000, and
    // the sheet redraws; the repayment undoes both.
    ws().send(b->id(), platform::msg::command, ID_KREDIT_AUFNEHMEN);
    EXPECT_EQ(statistik.kredit, 50'000);
    EXPECT_EQ(d.geld[0], 60'000);
    EXPECT_EQ(b->skriptzeilen().back(), "bilanz kredit 50.000 zeichnen 1");
    ws().send(b->id(), platform::msg::command, ID_KREDIT_ZURUECKZAHLEN);
    EXPECT_EQ(statistik.kredit, 0);
    EXPECT_EQ(d.geld[0], 10'000);
    // A second request leaves the one sheet; Enter closes it.
    senden(UM_BILANZ_OEFFNEN);
    EXPECT_EQ(bilanz(), b);
    ws().send(b->id(), platform::msg::character, 13);
    // Enter closes the sheet, and the owner's pointer to it is reset.
    EXPECT_EQ(p->bilanz, nullptr);
}

}  // namespace
