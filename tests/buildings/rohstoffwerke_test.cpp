// Raw-material producers: output by year, the monthly refill (replace, or the sawmill's top-up from its
// felled wood), felling and exhaustion, selling with the per-piece charge, refused demolition.
#include "buildings/rohstoffwerke.h"
#include "gebaeude_umgebung.h"
#include "state/statistik.h"

namespace {

// Product numbers passed to bestand and ware_abgeben; the mine test checks produkt() against gold,
// and the sawmill keeps holz as its product even when empty.
constexpr int gold = 5, holz = 0;

class Rohstoffe : public MitGebaeuden {
protected:
    // Builds the producer with building code `code` at (x, y) through bauen and returns it as the
    // expected class; tests that build several producers pass distinct positions.
    template <typename Klasse>
    Klasse& werk(int code, int x = 40, int y = 40) {
        return gebaeude<Klasse>(bauen(code, x, y));
    }
    // A forest field carrying one or two tree sprites.
    void wald(int x, int y, int sprites) {
        // baum2 is set only for two sprites, so a one-sprite field has only baum1, and felling it
        // clears the forest, while a two-sprite field keeps its lower sprite.
        feld(x, y).wald_setzen(1);
        feld(x, y).wort8_setzen(0);
        feld(x, y).baum1_setzen(3);
        if (sprites == 2) feld(x, y).baum2_setzen(5);
    }
    // Takes `menge` units in pieces of 1/teile unit, one call per piece, as a station does.
    static void laden(Gebaude_basis& g, int produkt, int menge, int teile, int firma = 0) {
        // One call per piece, each of which must answer 1: menge 3 with teile 2 makes six calls of
        // half a unit. ASSERT_EQ in this void helper ends only the helper on failure, not the
        // test.
        for (int i = 0; i < menge * teile; ++i) ASSERT_EQ(g.ware_abgeben(produkt, 1, teile, firma), 1);
    }
};

TEST_F(Rohstoffe, OutputGrowsBy5EveryTenYears) {
    spiel().jahr = 1975;
    wald(36, 36, 2);
    auto& saege = werk<Saegewerk>(11);
    auto& chemie = werk<Chemie_gross>(12, 60, 40);
    auto& stahl = werk<Stahlwerk_gross>(13, 80, 40);
    EXPECT_EQ(saege.foerdermenge(0), 29);
    EXPECT_EQ(chemie.foerdermenge(0), 45);
    EXPECT_EQ(stahl.foerdermenge(0), 35);
    EXPECT_EQ(stahl.foerdermenge(1), 41);
    EXPECT_EQ(stahl.foerdermenge(2), 45);
    // Changing the year alone changes nothing until foerdermenge_berechnen runs; the sawmill's 29
    // then becomes 74, nine steps of 5.
    spiel().jahr = 2060;
    saege.foerdermenge_berechnen();
    EXPECT_EQ(saege.foerdermenge(0), 74);
    // The base 24 comes back unchanged for 1959.
    EXPECT_EQ(jahresmenge(24, 1959), 24);
}

TEST_F(Rohstoffe, AMineRefillsTo24AndChargesPerPiece) {
    spiel().minen_art = 0;
    auto& mine = werk<Goldmine>(10);
    EXPECT_EQ(mine.produkt(), gold);
    // The refill replaces the stock instead of adding to it, so a takt on a stocked mine still
    // leaves 24.
    mine.takt();
    int32_t z = 0, n = 0;
    EXPECT_EQ(mine.bestand(gold, z, n), 24) << "not 48";
    EXPECT_EQ(mine.ware_abgeben(6, 1, 1, 0), 0) << "silver from a gold mine";
    const int64_t vorher = geld();
    laden(mine, gold, 3, 2);
    // The charge is per piece: six halves at 1600 each, and then three thirds at 1066 each.
    EXPECT_EQ(vorher - geld(), 6 * 1600);
    laden(mine, gold, 1, 3);
    EXPECT_EQ(vorher - geld(), 6 * 1600 + 3 * 1066);
    // The 3 units plus 1 unit already taken leave 20 of 24.
    EXPECT_EQ(mine.bestand(gold, z, n), 20);
    laden(mine, gold, 20, 1);
    // Taking the last 20 frees the entry, so further requests answer 0 until takt refills it.
    EXPECT_EQ(mine.bestaende.produkt, -1) << "an emptied mine entry is free until the refill";
    EXPECT_EQ(mine.ware_abgeben(gold, 1, 1, 0), 0);
    mine.takt();
    EXPECT_EQ(mine.bestand(gold, z, n), 24);
}

TEST_F(Rohstoffe, ASawmillFellsOneSpriteAndTopsItsStockUpFromItsWood) {
    spiel().jahr = 1960;
    // The scan runs along y within each x: (36, 38) comes before (37, 36).
    wald(37, 36, 2);
    wald(36, 38, 1);
    auto& s = werk<Saegewerk>(11);
    // The scan reaches (36, 38) first, so that field's single sprite is felled.
    EXPECT_EQ(s.faellfeld_x, 36);
    EXPECT_EQ(s.faellfeld_y, 38);
    EXPECT_EQ(feld(36, 38).wald(), 0) << "its only sprite went";
    EXPECT_EQ(s.bestaende.einheiten(), 24);
    // The stock is filled at once and the rest of the felled wood stays in holzvorrat; the later
    // arithmetic shows a fell yields 96, that is 24 + 72.
    EXPECT_EQ(s.holzvorrat, 72);
    EXPECT_EQ(s.gewinn_gesamt(), 72 + 2 * 96);
    // With a full stock, takt draws nothing from holzvorrat; the top-up only replaces what was
    // sold.
    s.takt();
    s.takt();
    EXPECT_EQ(s.bestaende.einheiten(), 24);
    EXPECT_EQ(s.holzvorrat, 72);
    laden(s, holz, 20, 1);
    s.takt();
    EXPECT_EQ(s.bestaende.einheiten(), 24);
    EXPECT_EQ(s.holzvorrat, 52);
    // 52, 28, 4 left; then fell the second field's upper sprite, keeping the lower.
    for (int i = 0; i < 3; ++i) {
        laden(s, holz, 24, 1);
        s.takt();
    }
    // The newly felled 96 joins the 4 left over before that month's 24 is drawn.
    EXPECT_EQ(s.holzvorrat, 4 + 96 - 24);
    EXPECT_EQ(feld(37, 36).wald(), 1);
    EXPECT_EQ(feld(37, 36).baum2(), 0);
    EXPECT_EQ(feld(37, 36).baum1(), 3);
}

TEST_F(Rohstoffe, ASawmillWithoutForestNeverProducesAndOneThatRunsOutStops) {
    // No forest lies near (40, 40), so the output is 0 and takt adds nothing.
    auto& kahl = werk<Saegewerk>(11);
    EXPECT_EQ(kahl.foerdermenge(0), 0);
    kahl.takt();
    EXPECT_EQ(kahl.bestaende.einheiten(), 0);

    spiel().jahr = 1960;
    wald(76, 76, 1);
    auto& s = werk<Saegewerk>(11, 80, 80);
    ASSERT_EQ(s.holzvorrat, 72);
    // 20 a month: 72 -> 52 -> 32 -> 12; the fourth month finds no tree: 4 + 12 whole units, output 0.
    for (int i = 0; i < 4; ++i) {
        laden(s, holz, 20, 1);
        s.takt();
    }
    EXPECT_EQ(s.bestaende.einheiten(), 16);
    EXPECT_EQ(s.holzvorrat, 0);
    EXPECT_EQ(s.foerdermenge(0), 0);
    laden(s, holz, 16, 1);
    EXPECT_EQ(s.bestaende.produkt, holz) << "the sawmill keeps its product when empty";
    // With both the stock and holzvorrat exhausted, takt adds nothing.
    s.takt();
    EXPECT_EQ(s.bestaende.einheiten(), 0);
}

TEST_F(Rohstoffe, AnEmptiedSteelEntryAnswersNothingUntilTheRefill) {
    spiel().jahr = 1960;
    auto& s = werk<Stahlwerk_gross>(13);
    int32_t z = 0, n = 0;
    const int64_t vorher = geld();
    laden(s, 2, 30, 1);
    EXPECT_EQ(vorher - geld(), 30 * s.stueckpreis[0]) << "the unit that empties the entry is charged too";
    // The emptied entry reports 0 and refuses requests until takt restores 30.
    EXPECT_EQ(s.bestand(2, z, n), 0);
    EXPECT_EQ(s.ware_abgeben(2, 1, 1, 0), 0);
    EXPECT_EQ(s.preis(3), 870);
    s.takt();
    EXPECT_EQ(s.bestand(2, z, n), 30);
}

TEST_F(Rohstoffe, LoadingOutputsAreCappedToTheYearsOutput) {
    spiel().jahr = 2000;
    auto& c = werk<Chemie_gross>(12);
    ASSERT_EQ(c.bestaende.einheiten(), 60);
    // The stock is overwritten to exceed the 1960 output; recomputing the output cuts it to 80/2,
    // keeping the denominator.
    c.bestaende = {1, 121, 2};
    spiel().jahr = 1960;
    c.foerdermenge_berechnen();
    EXPECT_EQ(c.bestaende.zaehler, 80);
    EXPECT_EQ(c.bestaende.nenner, 2);
}

TEST_F(Rohstoffe, TheBulldozerRefusesEveryRawProducer) {
    int x = 40;
    // Codes 10 to 13 are built 6 fields apart; each must answer -1 to abrisskosten and belong to
    // nobody.
    for (int code = 10; code <= 13; ++code) {
        const int nr = bauen(code, x, 60);
        x += 6;
        EXPECT_EQ(liste().bei(nr)->abrisskosten(0, 0), -1) << code;
        EXPECT_EQ(liste().bei(nr)->besitzer, besitzer_niemand);
    }
}

}  // namespace
