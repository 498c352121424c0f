// The warehouse on its own (reservation, 15 entries, hand-out of everything, demolition) and the
// station share-out again with real factories, producers and warehouses around a truck terminal.
#include "buildings/fabrik.h"
#include "buildings/lagerhalle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/rohstoffwerke.h"
#include "gebaeude_umgebung.h"

namespace {

constexpr int holz = 0, gold = 5;

class Lagerhallen : public MitGebaeuden {
protected:
    void SetUp() override {
        MitGebaeuden::SetUp();
        ASSERT_EQ(bauen(0, 50, 50), 1);
    }
    Lkw_terminal& station() { return gebaeude<Lkw_terminal>(1); }
    Lagerhalle_gross& lager(int x, int y) { return gebaeude<Lagerhalle_gross>(bauen(20, x, y)); }
    Fabrik& fabrik(int code, int produkt, int x, int y) {
        Fabrik& f = gebaeude<Fabrik>(bauen(code, x, y));
        f.produkt_setzen(produkt);
        return f;
    }
    void entladen(int produkt, int menge) {
        station().einzugsgebiet_aufbauen();
        station().ware_annehmen(produkt, menge, 1);
    }
    int laden(int produkt, int menge) {
        station().einzugsgebiet_aufbauen();
        return station().ware_abgeben(produkt, menge, 0, 0);
    }
    static int einheiten(Gebaude_basis& g, int produkt) {
        int32_t z = 0, n = 1;
        return g.bestand(produkt, z, n);
    }
};

TEST_F(Lagerhallen, AskingReservesAnEntryAndTheSixteenthProductIsRefused) {
    Lagerhalle_gross& l = lager(10, 10);
    EXPECT_EQ(l.besitzer, besitzer_spieler);
    for (int p = 0; p < 15; ++p) EXPECT_EQ(l.nimmt_an(p), 1) << p;
    EXPECT_EQ(l.nimmt_an(3), 1) << "already held";
    EXPECT_EQ(l.nimmt_an(15), 0);
    EXPECT_EQ(l.ware_annehmen(15, 4, 1), 0);
    EXPECT_EQ(l.produkt_platz(15), -1);
    // 7/2 units: 3 whole, loading 3 leaves 1/2; emptying it frees the entry for another product.
    l.ware_annehmen(4, 7, 2);
    EXPECT_EQ(einheiten(l, 4), 3);
    EXPECT_EQ(l.ware_abgeben(4, 3, 1, 0), 3);
    EXPECT_EQ(l.bestaende[4].zaehler, 1);
    EXPECT_EQ(l.bestaende[4].nenner, 2);
    l.ware_abgeben(4, 1, 2, 0);
    EXPECT_EQ(l.nimmt_an(15), 1);
    EXPECT_EQ(l.produkt_platz(15), 4);
    EXPECT_EQ(l.ware_abgeben(20, 1, 1, 0), 0);
}

TEST_F(Lagerhallen, DemolitionCostsTheTenthForThePlayerAndIsRefusedOtherwise) {
    Lagerhalle_gross& l = lager(10, 10);
    EXPECT_EQ(l.abrisskosten(0, 0), 11200);
    EXPECT_EQ(feld(13, 13).laenge(), 1);
    l.besitzer = 1;
    EXPECT_EQ(l.abrisskosten(0, 0), -1);
}

TEST_F(Lagerhallen, DeliveriesGoToTheFactoriesFirstAndTheWarehousesShareTheRest) {
    Lagerhalle_gross& l1 = lager(52, 46);
    Fabrik& f = fabrik(15, 27, 45, 51);
    entladen(holz, 10);
    EXPECT_EQ(einheiten(f, holz), 10);
    ASSERT_NE(l1.produkt_platz(holz), -1) << "the question alone reserved an entry";
    EXPECT_EQ(l1.bestaende[static_cast<size_t>(l1.produkt_platz(holz))].zaehler, 0);

    Lagerhalle_gross& l2 = lager(46, 45);
    entladen(gold, 10);
    EXPECT_EQ(einheiten(l1, gold), 5);
    EXPECT_EQ(einheiten(l2, gold), 5);

    // Two wood factories share a delivery exactly and the station's turn makes their frames.
    Fabrik& g = fabrik(15, 27, 51, 52);
    station().einzugsgebiet_aufbauen();
    station().ware_annehmen(holz, 9, 1);
    station().takt();
    EXPECT_EQ(einheiten(f, 27), 14);  // 10 + 9/2 wood
    EXPECT_EQ(einheiten(g, 27), 4);   // 9/2 wood
    EXPECT_EQ(f.bestaende()[static_cast<size_t>(f.produkt_platz(holz))].nenner, 2);

    // Loading 10 frames: half units in turn until g is empty after 8 parts, then f alone.
    EXPECT_EQ(laden(27, 10), 10);
    EXPECT_EQ(einheiten(f, 27), 8);
    EXPECT_EQ(g.produkt_platz(27), -1);
    // The warehouse supplies only what the factory cannot: 8 from f, 2 from the warehouse.
    l2.ware_annehmen(27, 5, 1);
    EXPECT_EQ(laden(27, 10), 10);
    EXPECT_EQ(f.produkt_platz(27), -1);
    EXPECT_EQ(einheiten(l2, 27), 3);
    EXPECT_EQ(laden(holz, 1), 0) << "the factories' wood is an input, the warehouse's entry empty";
}

TEST_F(Lagerhallen, LoadingFromTwoMinesChargesTheLoaderPerPiece) {
    spiel().minen_art = 0;
    Goldmine& m1 = gebaeude<Goldmine>(bauen(10, 52, 50));
    Goldmine& m2 = gebaeude<Goldmine>(bauen(10, 46, 50));
    m1.bestaende = {gold, 10, 1};
    m2.bestaende = {gold, 3, 1};
    const int64_t vorher = geld();
    EXPECT_EQ(laden(gold, 8), 8);
    EXPECT_EQ(einheiten(m1, gold), 5);
    EXPECT_EQ(m2.bestaende.produkt, -1);
    EXPECT_EQ(vorher - geld(), 16 * 1600);
    // Three mines: pieces of 1/3 unit, each truncated to 1066, also when whole passes go out at once.
    Goldmine& m3 = gebaeude<Goldmine>(bauen(10, 49, 53));
    m1.bestaende = m2.bestaende = m3.bestaende = {gold, 10, 1};
    const int64_t davor = geld();
    EXPECT_EQ(laden(gold, 9), 9);
    for (Goldmine* m : {&m1, &m2, &m3}) EXPECT_EQ(einheiten(*m, gold), 7);
    EXPECT_EQ(davor - geld(), 27 * 1066);
}

}  // namespace
