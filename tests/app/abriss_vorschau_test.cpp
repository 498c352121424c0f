// The demolish tool's price of a field or rectangle: houses by class, each building once, ways by kind
// (a level crossing twice), refusals for another company's way, a vehicle and a building that may not
// go; and the footprint sum of the build preview.
#include <gtest/gtest.h>

#include <functional>

#include "app/abriss_vorschau.h"
#include "buildings/gebaeude_umgebung.h"

namespace {

// A building that prices its demolition and marks its own fields as counted, as the classes do.
class Preisgebaeude : public Testgebaeude {
public:
    Preisgebaeude(int x, int y, int w, int h, int preis) : Testgebaeude(x, y), w_(w), h_(h), preis_(preis) {}
    int abrisskosten(int, int) override {
        ++gefragt;
        for (int fx = x; fx < x + w_; ++fx)
            for (int fy = y; fy < y + h_; ++fy) feld_an(fx, fy).laenge_setzen(1);
        return preis_;
    }
    void abriss_zuruecksetzen() override { ++zurueckgesetzt; }
    int gefragt = 0;
    int zurueckgesetzt = 0;

private:
    int w_, h_, preis_;
};

class AbrissVorschau : public MitGebaeuden {
protected:
    Preisgebaeude& preisgebaeude(int nummer, int code, int x, int y, int w, int h, int preis) {
        auto g = std::make_unique<Preisgebaeude>(x, y, w, h, preis);
        g->typ = code;
        Preisgebaeude& p = *g;
        liste().gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        for (int fx = x; fx < x + w; ++fx)
            for (int fy = y; fy < y + h; ++fy) {
                feld(fx, fy).gebaude_setzen(1);
                feld(fx, fy).wort8_setzen(code * 1024 + nummer);
            }
        return p;
    }
    void weg(int x, int y, int art, int teil = 1, int besitzer = 0) {
        feld(x, y).wegart_setzen(art);
        feld(x, y).wegteil_setzen(teil);
        feld(x, y).spieler_setzen(besitzer);
    }
    void haus(int x, int y, int typ) {
        feld(x, y).stadtnum_setzen(1);
        feld(x, y).stadtb_setzen(typ);
    }
};

TEST_F(AbrissVorschau, ARectanglePricesWaysByKindAndEachBuildingOnceInEitherDragDirection) {
    weg(100, 100, Wegart::schotter);
    weg(101, 100, Wegart::asphalt);
    weg(102, 100, Wegart::schiene);
    weg(103, 100, Wegart::monorail);
    weg(104, 100, Wegart::supraleiter);
    weg(105, 100, Wegart::stadtstrasse);
    Preisgebaeude& fabrik = preisgebaeude(7, 14, 100, 101, 2, 2, 25'000);
    const int32_t erwartet = 440 + 220 + 290 + 360 + 420 + 440 + 25'000;
    EXPECT_EQ(abriss_vorschau_berechnen(100, 100, 105, 102), erwartet);
    EXPECT_EQ(fabrik.gefragt, 1);
    EXPECT_EQ(abriss_vorschau_berechnen(105, 102, 100, 100), erwartet);
    EXPECT_EQ(fabrik.gefragt, 2);
    EXPECT_EQ(fabrik.zurueckgesetzt, 2);
    // One field: the road alone.
    EXPECT_EQ(abriss_vorschau_berechnen(101, 100, 101, 100), 220);
    // Fields already counted keep their mark; the next preview clears them first.
    EXPECT_EQ(feld(101, 100).laenge(), 1);
    feld(101, 100).tunnel_belegt_setzen(1);
    EXPECT_EQ(abriss_vorschau_berechnen(102, 100, 102, 100), 290);
    EXPECT_EQ(feld(101, 100).laenge(), 0);
    EXPECT_EQ(feld(101, 100).tunnel_belegt(), 1);
}

TEST_F(AbrissVorschau, ALevelCrossingIsPricedAsRoadAndAgainAsRailByItsOwnKind) {
    weg(120, 120, Wegart::asphalt, 16);
    weg(121, 120, Wegart::schiene, 17);
    EXPECT_EQ(abriss_vorschau_berechnen(120, 120, 120, 120), 2 * 220);
    EXPECT_EQ(abriss_vorschau_berechnen(121, 120, 121, 120), 290);
}

TEST_F(AbrissVorschau, AnythingThatMayNotGoRefusesTheWholeRectangle) {
    struct Fall {
        const char* was;
        std::function<void()> aufbauen;
    };
    const Fall faelle[] = {
        {"a rival's rail", [&] { weg(130, 130, Wegart::schiene, 1, 2); }},
        {"a rival's road", [&] { weg(130, 130, Wegart::asphalt, 1, 1); }},
        {"a vehicle on a road", [&] {
             weg(130, 130, Wegart::asphalt);
             feld(130, 130).belegt_setzen(1);
         }},
        {"an amenity", [&] { test(9, 43, 130, 130, 2, 2, besitzer_stadt); }},
        {"a refusing building", [&] { preisgebaeude(9, 14, 130, 130, 2, 2, -1); }},
    };
    for (const Fall& f : faelle) {
        TearDown();
        SetUp();
        weg(129, 129, Wegart::schiene);
        f.aufbauen();
        EXPECT_EQ(abriss_vorschau_berechnen(129, 129, 131, 131), -1) << f.was;
    }
}

TEST_F(AbrissVorschau, HousesCostTheirClassPerFieldAndTypesPastTheClassesNothing) {
    struct Fall {
        int typ;
        int64_t preis;
    };
    // Classes 0, 1 and 5; a city area (class 6); sites building classes 2 and 6; types past the table.
    const Fall faelle[] = {{5, 9'000}, {12, 40'000}, {40, 640'000}, {45, 20'000}, {50, 80'000}, {54, 20'000}, {55, 0}, {63, 0}};
    for (const Fall& f : faelle) {
        haus(140, 140, f.typ);
        haus(140, 141, f.typ);
        EXPECT_EQ(abriss_vorschau_berechnen(140, 140, 140, 141), 2 * f.preis) << f.typ;
        EXPECT_EQ(hausabrisskosten(f.typ), f.preis) << f.typ;
    }
    // Under trees or a bridge deck the field holds no house.
    feld(140, 140).wald_setzen(1);
    feld(140, 141).bridge_setzen(1);
    EXPECT_EQ(abriss_vorschau_berechnen(140, 140, 140, 141), 0);
}

TEST_F(AbrissVorschau, AFieldNamingAnEmptyBuildingSlotAddsNothing) {
    feld(150, 150).gebaude_setzen(1);
    feld(150, 150).wort8_setzen(14 * 1024 + 77);
    weg(151, 150, Wegart::schiene);
    EXPECT_EQ(abriss_vorschau_berechnen(150, 150, 151, 150), 290);
}

TEST_F(AbrissVorschau, TheFootprintSumCountsHousesAndEveryWayFieldAlsoUnderTrees) {
    // A 2 x 2 shop over houses of classes 0 and 1 and an asphalt road.
    haus(60, 60, 5);
    haus(61, 60, 12);
    weg(60, 61, Wegart::asphalt);
    EXPECT_EQ(bauplatz_abrisskosten(60, 60, 2, 2), 49'220);
    // A rail field with trees still counts; a house under trees does not.
    feld(61, 61).wald_setzen(1);
    weg(61, 61, Wegart::schiene);
    feld(61, 60).wald_setzen(1);
    EXPECT_EQ(bauplatz_abrisskosten(60, 60, 2, 2), 9'000 + 220 + 290);
    // A site under construction counts on every footprint field; fields off the map add nothing.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) haus(x, y, 50);
    EXPECT_EQ(bauplatz_abrisskosten(0, 0, 3, 3), 9 * 80'000);
    EXPECT_EQ(bauplatz_abrisskosten(-1, -1, 2, 2), 80'000);
    EXPECT_EQ(bauplatz_abrisskosten(255, 255, 3, 3), 0);
}

}  // namespace
