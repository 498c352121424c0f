// A rival erects the buildings of its job: where each kind stands, what it writes on the fields, the
// cities a factory or shop registers with, the booking, and nothing at all when the list is full.
#include <gtest/gtest.h>

#include <numeric>

#include "buildings/gebaeude_liste.h"
#include "rivals/gegner.h"
#include "sites/bauplatz_umgebung.h"
#include "state/statistik.h"

namespace {

// Gives rival 0 a job at (60, 60) and city 4, so every test builds at that job's positions unless
// it moves them.
class Gegner_errichten : public MitBauplatz {
protected:
    void SetUp() override {
        MitBauplatz::SetUp();
        g().auftrag = g().auftraege.hinzufuegen(60, 60);
        g().stadt = 4;
    }
    Gegner& g() { return *spiel().gegner[0]; }
    Gegner_linie& job() { return *g().auftrag; }
    // Finds the building through the number stored on the field, so it only finds something once
    // erection has written that number there.
    Gebaude_basis* auf(int x, int y) { return liste().bei(feld(x, y).geb_num()); }
    // Sums the whole influence array into one int64_t, so a registration shows up as any change in
    // the total, whichever entry it touched.
    static int64_t einfluss(Stadt& s) { return std::accumulate(s.einfluss.begin(), s.einfluss.end(), int64_t{0}); }
};

TEST_F(Gegner_errichten, AShopTakesTheRivalsCityAndIsBookedAsAnInvestment) {
    stadt(5, 50, 50);
    // Stays 17 afterwards, which shows that the shop's city comes from the rival and not from this
    // value.
    spiel().stadt_am_bauplatz = 17;
    spiel().geld[1] = 50'000;
    const int64_t preis = spiel().gebaeudetypen[21].preis;
    g().ladencode = 21;
    ASSERT_TRUE(g().gebaude_errichten(21));
    Gebaude_basis* laden = auf(60, 60);
    ASSERT_NE(laden, nullptr);
    EXPECT_EQ(laden->typ, 21);
    EXPECT_EQ(laden->besitzer, 1);
    EXPECT_EQ(spiel().stadt_am_bauplatz, 17);
    // Type 21 covers the 2 x 2 block from (60, 60); (62, 60) just beyond it must stay empty.
    for (int x = 60; x < 62; ++x)
        for (int y = 60; y < 62; ++y) {
            EXPECT_EQ(feld(x, y).geb_typ(), 21);
            EXPECT_EQ(feld(x, y).spieler(), 1);
            EXPECT_EQ(feld(x, y).stadtnum(), 5) << "the rival's city + 1, though the land was no city's";
        }
    EXPECT_EQ(feld(62, 60).gebaude(), 0);
    EXPECT_EQ(feld(59, 59).feldchange(), 1) << "the margin is redrawn";
    // The price is charged once and booked in four places: money, the buildings row of the
    // balance, the month's building count and value, and the year's spending.
    EXPECT_EQ(spiel().geld[1], 50'000 - preis);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::gebaeude][1].dieses_jahr, preis);
    EXPECT_EQ(statistik.gebaeude_monat[1][laufend], 1);
    EXPECT_EQ(statistik.wert_monat[1][laufend], preis);
    EXPECT_EQ(statistik.ausgaben_jahr[1][laufend], preis);
}

TEST_F(Gegner_errichten, ATerminalStandsByItsEntranceAndOwnsItsPlatform) {
    struct Fall {
        int richtung, ox, oy, w, h;
    };
    // Entrance (40, 40).
    for (const Fall& f : {Fall{0, 40, 41, 4, 2}, Fall{1, 40, 40, 2, 4}, Fall{2, 40, 40, 4, 2}, Fall{3, 41, 40, 2, 4}}) {
        // Each case resets the game, so terminals from earlier directions can't occupy these
        // fields.
        neu_anfangen();
        job().terminal_x[1] = 40;
        job().terminal_y[1] = 40;
        job().terminal_richtung[1] = static_cast<uint8_t>(f.richtung);
        g().terminal_nr = 1;
        // Terminal types are 6 + direction, so directions 0..3 build types 6..9.
        ASSERT_TRUE(g().gebaude_errichten(6 + f.richtung)) << f.richtung;
        Gebaude_basis* t = auf(40, 40);
        ASSERT_NE(t, nullptr) << f.richtung;
        EXPECT_EQ(t->x, f.ox) << f.richtung;
        EXPECT_EQ(t->y, f.oy) << f.richtung;
        EXPECT_EQ(t->typ, 6 + f.richtung);
        EXPECT_EQ(t->besitzer, 1);
        // Scans a ring one field wide around the w by h rectangle that starts at the entrance:
        // fields inside must carry a building, and the ring none.
        for (int x = 39; x <= 40 + f.w; ++x)
            for (int y = 39; y <= 40 + f.h; ++y) {
                const bool drin = x >= 40 && x < 40 + f.w && y >= 40 && y < 40 + f.h;
                EXPECT_EQ(feld(x, y).gebaude(), drin ? 1 : 0) << f.richtung << " " << x << " " << y;
            }
        // Counts fields whose way kind is rail or higher; exactly 4 are expected, one platform
        // row.
        int gleise = 0;
        for (int x = 40; x < 40 + f.w; ++x)
            for (int y = 40; y < 40 + f.h; ++y)
                if (feld(x, y).wegart() >= Wegart::schiene) ++gleise;
        EXPECT_EQ(gleise, 4) << "the platform row's track, completed by the network";
    }
}

TEST_F(Gegner_errichten, AFactoryMakesTheJobsProductAndKeepsTheFieldsCity) {
    job().fabrik_x = 80;
    job().fabrik_y = 80;
    job().produkt = 8;
    for (int x = 80; x < 84; ++x)
        for (int y = 80; y < 84; ++y) feld(x, y).stadtnum_setzen(9);
    ASSERT_TRUE(g().gebaude_errichten(15));
    Gebaude_basis* f = auf(80, 80);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->produkt(), 8);
    EXPECT_EQ(f->typ, 15);
    EXPECT_EQ(feld(81, 81).stadtnum(), 9);
    EXPECT_EQ(feld(81, 81).spieler(), 1);
}

TEST_F(Gegner_errichten, TheCitiesAreTestedAgainstTheSquareOfTheKind) {
    // The city's area starts at x = 100: a square from x = 97 of side 4 reaches it, of side 3 not.
    struct Fall {
        int typ, x;
        bool angemeldet;
    };
    // A square of side s from x covers up to x + s - 1. Type 21 at 98 ends at 99 and misses, but
    // at 99 it reaches 100; type 19 at 97 ends at 99, at 98 it reaches.
    for (const Fall& f : {Fall{15, 97, true}, Fall{19, 97, false}, Fall{19, 98, true}, Fall{40, 98, true},
                          Fall{21, 98, false}, Fall{21, 99, true}}) {
        neu_anfangen();
        Stadt& s = stadt(2, 100, 100);
        const int64_t vorher = einfluss(s);
        // Sets both the factory and the shop coordinates, so the kind under test finds its
        // position whichever one it reads.
        job().fabrik_x = job().laden_x = static_cast<int16_t>(f.x);
        job().fabrik_y = job().laden_y = 110;
        g().stadt = 1;  // city number 2: the shop's own city, the only one a shop tells
        g().ladencode = f.typ;
        ASSERT_TRUE(g().gebaude_errichten(f.typ)) << f.typ;
        EXPECT_EQ(einfluss(s) != vorher, f.angemeldet) << f.typ << " at " << f.x;
    }
}

TEST_F(Gegner_errichten, TheLastFreeNumberIsUsedAndAFullListBuildsAndChargesNothing) {
    // Fills every number below the highest with type-11 buildings at (200, 200), leaving exactly
    // one free number.
    for (int n = 1; n < Gebaude_liste::hoechste_nummer; ++n) test(n, 11, 200, 200);
    g().ladencode = 22;
    ASSERT_TRUE(g().gebaude_errichten(22));
    EXPECT_EQ(feld(60, 60).geb_num(), Gebaude_liste::hoechste_nummer);
    const int64_t geld = spiel().geld[1];
    job().laden_x = 70;
    // With no number left, the second shop must fail without writing to its fields or touching the
    // rival's money.
    EXPECT_FALSE(g().gebaude_errichten(22));
    EXPECT_EQ(feld(70, 60).gebaude(), 0);
    EXPECT_EQ(spiel().geld[1], geld);
    EXPECT_FALSE(g().gebaude_errichten(23)) << "a type the rival never builds";
}

}  // namespace
