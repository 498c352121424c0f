/*
 * Tests the statistics bookings. Each booking function changes a company's money in the fixture's
 * game data and updates matching statistic cells, and the month and year changes roll those cells
 * onward. Results are checked either through the members of the global statistik and
 * statistik_zusatz or as 4-byte cells of the serialized block, which pins the file layout. Index
 * 12 of a per-company series is the current period and 11 the one before. The fixture starts from
 * all-zero statistics, which the cell counts rely on.
 */
#include "state/statistik.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/binary_stream.h"
#include "state/test_spieldaten.h"

namespace {

using Statistik_test = MitSpieldaten;

// Reassembles a little-endian 32-bit cell from four bytes, so BC 02 00 00 gives 700. The unsigned
// build followed by the cast lets negative cells such as -700 come back signed. The caller keeps
// offset + 4 within the vector.
int32_t zelle_bei(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// Serializes only statistik, not statistik_zusatz, into a fresh in-memory file, so offsets count
// from the block's start.
std::vector<uint8_t> statistik_bytes() {
    MemoryFile datei;
    BinaryWriter out(datei);
    statistik.schreiben(out);
    return datei.bytes();
}

}  // namespace

// One expense of 700 for company 2 gives 1 + 2 + 4 + 2 = 9 nonzero cells. An 8-byte stride steps
// one company in a row of this-year/last-year pairs; 52 bytes, thirteen 4-byte cells, step one
// company's series.
TEST_F(Statistik_test, ExpenseTouchesExactlyTheCellsOfTheFileLayout) {
    const int c = 2;
    const int64_t vorher = daten().geld[c];
    ausgabe_buchen(c, 700, Bilanzzeile::betrieb);
    EXPECT_EQ(daten().geld[c], vorher - 700);

    const std::vector<uint8_t> b = statistik_bytes();
    ASSERT_EQ(b.size(), Statistik::dateigroesse);
    EXPECT_EQ(zelle_bei(b, 100 + 8 * c), 700);   // running-cost row, this year
    for (size_t off : {4068u, 3620u}) EXPECT_EQ(zelle_bei(b, off + 8 * c), -700) << off;
    for (size_t off : {4144u, 3696u, 4352u, 3904u}) EXPECT_EQ(zelle_bei(b, off + 52 * c), -700) << off;
    for (size_t off : {304u, 512u}) EXPECT_EQ(zelle_bei(b, off + 52 * c), 700) << off;
    int geaendert = 0;
    // Counts every nonzero cell in the block, so a booking that wrote any further cell would fail
    // here.
    for (size_t off = 0; off < b.size(); off += 4) geaendert += zelle_bei(b, off) != 0;
    EXPECT_EQ(geaendert, 9);
}

// Flows such as expenses and profit restart at 0 after the month change, while levels such as
// cash, roads and value keep their amount in the new current cell.
TEST_F(Statistik_test, RoadBuiltInMarchRollsIntoTheRightElementAtApril) {
    daten().monat = 2;
    baukosten_buchen(0, 220, 1);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::wege][0].dieses_jahr, 220);
    EXPECT_EQ(statistik.ausgaben_monat[0][12], 220);
    EXPECT_EQ(statistik.ausgaben_jahr[0][12], 220);
    EXPECT_EQ(statistik.wert_monat[0][12], 220);
    EXPECT_EQ(statistik.wege_monat[0][12], 1);
    EXPECT_EQ(statistik.gewinn_monat[0][12], -220);
    EXPECT_EQ(statistik.kasse_monat[0][12], -220);

    daten().monatswechsel();
    EXPECT_EQ(statistik.ausgaben_monat[0][12], 0);
    EXPECT_EQ(statistik.ausgaben_monat[0][11], 220);
    EXPECT_EQ(statistik.gewinn_monat[0][12], 0);
    EXPECT_EQ(statistik.kasse_monat[0][12], -220);  // a level carries over
    EXPECT_EQ(statistik.wege_monat[0][12], 1);
    // Company value at the month's end: invested + money - loan.
    EXPECT_EQ(statistik.wert_monat[0][11], 220 + 300'000 - 220);
    EXPECT_EQ(statistik.wert_monat[0][12], 220);
    EXPECT_EQ(statistik.ausgaben_jahr[0][12], 220);  // the year is not rolled by a month
}

// Kind 24 goes to the luxury row and 41 to the paper row in statistik_zusatz. Kind 99 reaches only
// the totals: 500 + 40 + 7 = 547.
TEST_F(Statistik_test, SalesGoToTheirShopKind) {
    einnahme_buchen(1, 500, 24);
    einnahme_buchen(1, 40, 41);
    einnahme_buchen(1, 7, 99);  // no kind of its own
    EXPECT_EQ(daten().geld[1], 547);
    EXPECT_EQ(statistik.umsatz_luxus.monat[1][12], 500);
    EXPECT_EQ(statistik_zusatz.umsatz_papier.jahr[1][12], 40);
    EXPECT_EQ(statistik.umsatz_monat[1][12], 547);
    EXPECT_EQ(statistik.umsatz_summe[1].dieses_jahr, 547);
    EXPECT_EQ(statistik.gewinn_summe[1].dieses_jahr, 547);
    daten().monatswechsel();
    EXPECT_EQ(statistik.umsatz_luxus.monat[1][12], 0);
    EXPECT_EQ(statistik.umsatz_luxus.monat[1][11], 500);
    EXPECT_EQ(statistik_zusatz.umsatz_papier.monat[1][11], 40);
}

// Cash so far is -1000 + 300 - 50 = -750. The year change moves each this-year half into last year
// and zeroes it, except the cash total, which as a level keeps -750.
TEST_F(Statistik_test, YearRollOverMovesTheHalvesAndKeepsTheCashYear) {
    kauf_buchen(0, 1000, Bilanzzeile::fahrzeuge, 1);
    einnahme_buchen(0, 300, 21);
    gelaende_buchen(0, 50);
    daten().monatswechsel();
    daten().jahreswechsel();

    for (const Jahrespaare& zeile : statistik.bilanz) EXPECT_EQ(zeile[0].dieses_jahr, 0);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::fahrzeuge][0].letztes_jahr, 1000);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::gelaende][0].letztes_jahr, 50);
    EXPECT_EQ(statistik.gewinn_summe[0].letztes_jahr, -750);
    EXPECT_EQ(statistik.gewinn_summe[0].dieses_jahr, 0);
    EXPECT_EQ(statistik.umsatz_summe[0].letztes_jahr, 300);
    EXPECT_EQ(statistik.umsatz_summe[0].dieses_jahr, 0);
    EXPECT_EQ(statistik.kasse_summe[0].letztes_jahr, -750);
    EXPECT_EQ(statistik.kasse_summe[0].dieses_jahr, -750);

    EXPECT_EQ(statistik.ausgaben_jahr[0][11], 1050);
    EXPECT_EQ(statistik.ausgaben_jahr[0][12], 0);
    EXPECT_EQ(statistik.umsatz_spiel.jahr[0][11], 300);
    EXPECT_EQ(statistik.fahrzeuge_jahr[0][12], 1);  // a count carries over
    EXPECT_EQ(statistik.wert_jahr[0][11], statistik.wert_monat[0][11]);
    EXPECT_EQ(statistik.wert_jahr[0][12], 1000);
}

// One percent of 250,000 is 2,500 per call, so two calls book 5,000 to interest, profit and cash,
// but not to the monthly expense series. A loan of 0 books nothing.
TEST_F(Statistik_test, LoanInterestIsOnePercentOfTheLoanEachMonth) {
    statistik.kredit = 250'000;
    EXPECT_EQ(zinsen_buchen(), 2'500);
    EXPECT_EQ(zinsen_buchen(), 2'500);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::zinsen][0].dieses_jahr, 5'000);
    EXPECT_EQ(statistik.gewinn_monat[0][12], -5'000);
    EXPECT_EQ(statistik.kasse_jahr[0][12], -5'000);
    EXPECT_EQ(statistik.ausgaben_monat[0][12], 0);  // not an expense of the series
    EXPECT_EQ(daten().geld[0], 300'000 - 5'000);

    statistik.kredit = 0;
    EXPECT_EQ(zinsen_buchen(), 0);
    EXPECT_EQ(daten().geld[0], 300'000 - 5'000);
}

// A value of 4,100,000 scores 4,100,000 / 2,000,000 = 2 in integer division. Company 0, with
// takeovers flagged, also gets 200 more. Company 2's flag adds nothing to its own score.
TEST_F(Statistik_test, TakenOverRivalsRaiseThePlayersScoreOnly) {
    statistik.uebernommen = {1, 0, 1};
    statistik.wert_monat[0][12] = 4'100'000;
    statistik.wert_monat[1][12] = 4'100'000;
    daten().geld = {0, 0, 0, 0};
    daten().monatswechsel();
    EXPECT_EQ(statistik.punkte_monat[0][12], 2 + 200);
    EXPECT_EQ(statistik.punkte_monat[0][11], 2 + 200);
    EXPECT_EQ(statistik.punkte_monat[1][12], 2);
    daten().jahreswechsel();
    EXPECT_EQ(statistik.punkte_jahr[0][12], 202);
    EXPECT_EQ(statistik.punkte_jahr[1][11], 2);
}

// Money is 64-bit, but value and score cells are 32-bit and clamp to the limits. The score is then
// INT32_MAX / 2,000,000 = 1073.
TEST_F(Statistik_test, MoneyAboveTwoToTheThirtyOneSaturatesTheValueNotWraps) {
    daten().geld[0] = 3'000'000'000;  // wraps to a negative value in 32 bits
    daten().geld[1] = -3'000'000'000;
    daten().monatswechsel();
    EXPECT_EQ(statistik.wert_monat[0][11], INT32_MAX);
    EXPECT_EQ(statistik.punkte_monat[0][11], INT32_MAX / 2'000'000);
    EXPECT_EQ(statistik.wert_monat[1][11], INT32_MIN);

    daten().geld[0] = 5'000'000'000;
    EXPECT_EQ(daten().vorstandsstimmen_berechnen(), 250);

    // A cell held at the limit stays there instead of wrapping.
    einnahme_buchen(0, 3'000'000'000, 21);
    EXPECT_EQ(statistik.umsatz_monat[0][12], INT32_MAX);
    EXPECT_EQ(daten().geld[0], 8'000'000'000);
}

// A refund larger than the purchase raises money to 0 - 5000 + 8000 = 3000. It holds the building
// count, value and yearly expenses at 0 instead of letting them go negative.
TEST_F(Statistik_test, DemolitionAndRefundBookings) {
    baukosten_buchen(3, 1160, 4);
    abrisskosten_buchen(3, 400, 3, 4);
    EXPECT_EQ(statistik.wert_monat[3][12], 1160 - 1600);
    EXPECT_EQ(statistik.wege_jahr[3][12], 4 - 2);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::abriss][3].dieses_jahr, 400);

    kauf_buchen(1, 5000, Bilanzzeile::gebaeude, 1);
    erstattung_buchen(1, 8000);
    EXPECT_EQ(daten().geld[1], 3000);
    EXPECT_EQ(statistik.gebaeude_monat[1][12], 0);
    EXPECT_EQ(statistik.wert_monat[1][12], 0);     // held at 0
    EXPECT_EQ(statistik.ausgaben_jahr[1][12], 0);
    EXPECT_EQ(statistik.gewinn_summe[1].dieses_jahr, 3000);
}

// Writes both blocks back to back, clears them, then reads them again. With no short read, both
// blocks were fully consumed. The cells at 6592 and 6600 hold the loan and the second takeover
// flag.
TEST_F(Statistik_test, BlocksRoundTripAndClearingZeroesEverything) {
    kauf_buchen(0, 123, Bilanzzeile::gebaeude, 1);
    statistik.kredit = 50'000;
    statistik.uebernommen = {0, 1, 0};
    statistik_zusatz.umsatz_bau.jahr[2][5] = 77;
    MemoryFile datei;
    BinaryWriter out(datei);
    statistik.schreiben(out);
    statistik_zusatz.schreiben(out);
    ASSERT_EQ(datei.size(), static_cast<int64_t>(Statistik::dateigroesse + Statistik_zusatz::dateigroesse));
    EXPECT_EQ(zelle_bei(datei.bytes(), 6592), 50'000);
    EXPECT_EQ(zelle_bei(datei.bytes(), 6600), 1);

    daten().statistik_loeschen();
    EXPECT_EQ(statistik.kredit, 0);
    EXPECT_EQ(statistik.gebaeude_monat[0][12], 0);
    datei.seek(0);
    BinaryReader in(datei);
    statistik.lesen(in);
    statistik_zusatz.lesen(in);
    EXPECT_FALSE(in.short_read());
    EXPECT_EQ(statistik.gebaeude_monat[0][12], 1);
    EXPECT_EQ(statistik.uebernommen[1], 1);
    EXPECT_EQ(statistik_zusatz.umsatz_bau.jahr[2][5], 77);
}

// Companies outside 0 to 3 and the balance row 8 leave money and every serialized cell at 0.
TEST_F(Statistik_test, BookingsForAnUnknownCompanyAreIgnored) {
    ausgabe_buchen(4, 100, 0);
    ausgabe_buchen(-1, 100, 0);
    ausgabe_buchen(0, 100, 8);
    einnahme_buchen(7, 100, 21);
    EXPECT_EQ(daten().geld[0], 300'000);
    const std::vector<uint8_t> b = statistik_bytes();
    for (size_t off = 0; off < b.size(); off += 4) ASSERT_EQ(zelle_bei(b, off), 0) << off;
}
