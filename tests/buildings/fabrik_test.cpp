// Factories: a batch uses whole input units up to the limit and is paid by the owner; the output
// entry is reserved first; inputs of the current product are never handed out; the influence rings
// and the demolition price per class.
#include "buildings/fabrik.h"
#include "gebaeude_umgebung.h"
#include "state/statistik.h"

namespace {

constexpr int stahl = 4, kunststoff = 1, kupfer = 3, holz = 0;

class Fabriken : public MitGebaeuden {
protected:
    Fabrik& fabrik(int code, int x = 20, int y = 20) { return gebaeude<Fabrik>(bauen(code, x, y)); }
    static const Bestand* eintrag(Fabrik& f, int produkt) {
        const int p = f.produkt_platz(produkt);
        return p < 0 ? nullptr : &f.bestaende()[static_cast<size_t>(p)];
    }
};

TEST_F(Fabriken, ACarBatchIsLimitedByTheScarcestInputAndPaidIntoProduction) {
    Fabrik& f = fabrik(14);
    f.produkt_setzen(32);  // 2 steel sheet, 2 plastic, 1 copper sheet per car
    f.ware_annehmen(stahl, 9, 1);
    f.ware_annehmen(kunststoff, 10, 1);
    f.ware_annehmen(kupfer, 3, 1);
    const int64_t vorher = geld();
    const int32_t zeile = bilanz(Bilanzzeile::produktion);
    f.takt();
    EXPECT_EQ(eintrag(f, 32)->einheiten(), 3);
    EXPECT_EQ(eintrag(f, stahl)->einheiten(), 3);
    EXPECT_EQ(eintrag(f, kunststoff)->einheiten(), 4);
    EXPECT_EQ(eintrag(f, kupfer), nullptr) << "the emptied copper entry is free";
    EXPECT_EQ(geld(), vorher - 3 * 26700);
    EXPECT_EQ(bilanz(Bilanzzeile::produktion), zeile + 3 * 26700);
}

TEST_F(Fabriken, TheBatchLimitIs5000InEveryWeekAndMoneyIsNotChecked) {
    for (int woche = 0; woche <= 3; ++woche) {
        SCOPED_TRACE(woche);
        spiel().woche = woche;
        Fabrik& f = fabrik(15, 20 + 6 * woche, 20);
        f.produkt_setzen(27);  // 1 wood per frame
        f.ware_annehmen(holz, 8000, 1);
        spiel().geld[0] = 0;
        f.takt();
        EXPECT_EQ(eintrag(f, 27)->einheiten(), 5000);
        EXPECT_EQ(eintrag(f, holz)->einheiten(), 3000);
        EXPECT_EQ(geld(), -5000 * 400);
    }
}

TEST_F(Fabriken, AMissingOrTooSmallInputStopsTheBatchButTheOutputStaysReserved) {
    Fabrik& f = fabrik(15);
    f.produkt_setzen(26);  // 2 wood, 1 steel sheet
    f.ware_annehmen(holz, 3, 2);  // 3/2: less than the 2 needed
    f.ware_annehmen(stahl, 5, 1);
    f.takt();
    ASSERT_NE(eintrag(f, 26), nullptr);
    EXPECT_EQ(eintrag(f, 26)->zaehler, 0);
    EXPECT_EQ(eintrag(f, holz)->zaehler, 3);
    Fabrik& g = fabrik(15, 30, 30);
    g.produkt_setzen(27);
    g.takt();
    ASSERT_NE(eintrag(g, 27), nullptr);
    EXPECT_EQ(bilanz(Bilanzzeile::produktion), 0);
}

// Wood, steel sheet, furniture and picture frames in stock fill the four entries: garden houses have
// no room, so nothing is made, used or paid, and nothing is written past the table.
TEST_F(Fabriken, AWoodFactoryWithoutRoomForItsOutputMakesNothing) {
    Fabrik& f = fabrik(15);
    f.produkt_setzen(26);
    f.ware_annehmen(holz, 5, 1);
    f.ware_annehmen(stahl, 1, 1);
    f.takt();  // 1 furniture: wood 3, steel free
    f.ware_annehmen(stahl, 1, 1);
    f.produkt_setzen(27);
    f.takt();  // 3 frames
    f.ware_annehmen(holz, 4, 1);
    ASSERT_EQ(f.freier_platz(), -1);
    f.produkt_setzen(28);
    const int64_t vorher = geld();
    f.takt();
    EXPECT_EQ(eintrag(f, holz)->einheiten(), 4);
    EXPECT_EQ(eintrag(f, 28), nullptr);
    EXPECT_EQ(geld(), vorher);
}

TEST_F(Fabriken, InputsOfTheCurrentProductAreTakenButNeverHandedOut) {
    Fabrik& f = fabrik(15);
    EXPECT_EQ(f.nimmt_an(holz), 0) << "no product chosen";
    f.produkt_setzen(26);
    EXPECT_EQ(f.nimmt_an(holz), 2);
    EXPECT_EQ(f.nimmt_an(stahl), 1);
    EXPECT_EQ(f.nimmt_an(27), 0);
    f.ware_annehmen(holz, 7, 2);
    int32_t z = 0, n = 0;
    EXPECT_EQ(f.bestand(holz, z, n), 3);
    EXPECT_EQ(z, 7);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(f.ware_abgeben(holz, 1, 2, 0), 0);
    // Switched to garden houses (wood only), the steel left over can be loaded.
    f.ware_annehmen(stahl, 2, 1);
    f.produkt_setzen(28);
    EXPECT_EQ(f.ware_abgeben(stahl, 1, 1, 0), 1);
    EXPECT_EQ(eintrag(f, stahl)->einheiten(), 1);
    z = n = -5;
    EXPECT_EQ(f.bestand(27, z, n), 0);
    EXPECT_EQ(z, -5) << "outputs untouched without stock";
}

TEST_F(Fabriken, DemolitionCostsTheClassPriceForThePlayerAndIsRefusedForARival) {
    const struct {
        int code, preis;
    } faelle[] = {{14, 113000}, {15, 13600}, {16, 64200}, {17, 19000}, {18, 14200},
                  {19, 27500},  {37, 21000}, {38, 17000}, {39, 21500}};
    int x = 10;
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.code);
        Fabrik& f = fabrik(c.code, x, 60);
        x += 7;
        EXPECT_EQ(f.abrisskosten(0, 0), c.preis);
        EXPECT_EQ(feld(f.x, f.y).laenge(), 1);
        f.besitzer = 2;
        EXPECT_EQ(f.abrisskosten(0, 0), -1);
    }
}

// The two rings of a 3 x 3 jewellery factory: -3 on the 16 fields next to it, -2 on the 24 beyond.
TEST_F(Fabriken, TheInfluenceRingsSurroundTheFootprint) {
    const int i = 2;
    Stadt& s = stadt(i, 15, 15);
    const auto summe = [&] {
        int64_t t = 0;
        for (int v : s.einfluss) t += v;
        return t;
    };
    const int64_t vorher = summe();
    Fabrik f(28, 28, *fabrikart(19));
    f.stadt_anmelden(i, 1);
    EXPECT_EQ(summe() - vorher, -3 * 16 - 2 * 24);
    f.stadt_anmelden(i, -1);
    EXPECT_EQ(summe(), vorher);
}

}  // namespace
