/*
 * Checks two small containers by their behaviour alone. Linienliste is a linked list of line
 * records: new records go in front, anzahl counts them, and each gets a number. Knotenstapel is a
 * stack of nodes, each with a field, a direction and optional tried directions. The list tests
 * cover a fresh record's defaults, numbers repeating after a removal, and removal of only the
 * first match. The stack tests cover last-in first-out order, results on an empty stack, and
 * freeing a long stack.
 */
#include <gtest/gtest.h>

#include <array>

#include "rivals/gegner_linie.h"
#include "rivals/knotenstapel.h"

namespace {

// After two adds the second record is in front with number 1, and the first (number 0) is behind
// it. Unset positions, codes and terminal fields default to -1 or 255, and ground kinds default to
// 1.
TEST(Linienliste, NewRecordsGoInFrontWithTheirDefaults) {
    Linienliste liste;
    liste.hinzufuegen(5, 6);
    const Gegner_linie* l = liste.hinzufuegen(7, 8);
    ASSERT_EQ(liste.erster, l);
    EXPECT_EQ(liste.anzahl, 2);
    EXPECT_EQ(l->nummer, 1);
    EXPECT_EQ(l->naechste->nummer, 0);
    EXPECT_EQ(l->laden_x, 7);
    EXPECT_EQ(l->laden_y, 8);
    EXPECT_EQ(l->art, 0);
    EXPECT_EQ(l->ladencode, 0);
    EXPECT_EQ(l->wert, 0);
    for (const auto& q : l->quellen) EXPECT_EQ(q, (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(l->terminal_x, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(l->terminal_richtung, (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(l->produkt, 255);
    EXPECT_EQ(l->fabrikcode, 255);
    EXPECT_EQ(l->quelle, 255);
    EXPECT_EQ(l->fabrik_x, -1);
    EXPECT_EQ(l->gelaende, (std::array<int32_t, 3>{1, 1, 1}));
    EXPECT_EQ(l->zug, nullptr);
}

TEST(Linienliste, IdentifiersRepeatAfterARemovalAndTheLookupTakesTheFrontOne) {
    Linienliste liste;
    liste.hinzufuegen(1, 1);  // 0
    liste.hinzufuegen(2, 2);  // 1
    liste.hinzufuegen(3, 3);  // 2
    liste.entfernen(1, 1);
    // Removing (1, 1) leaves a count of 2, and the new record takes number 2. In every add here
    // the number equals the count before adding, so two records now share number 2, and suchen
    // returns the front one.
    const Gegner_linie* neu = liste.hinzufuegen(4, 4);
    EXPECT_EQ(neu->nummer, 2);
    EXPECT_EQ(liste.suchen(2), neu);
    EXPECT_EQ(liste.suchen(2)->laden_x, 4);
    EXPECT_EQ(liste.suchen(1)->laden_x, 2);
    EXPECT_EQ(liste.suchen(0), nullptr);
    EXPECT_EQ(liste.anzahl, 3);
}

TEST(Linienliste, RemovingTakesTheFirstMatchAndIgnoresUnknownSites) {
    Linienliste liste;
    liste.hinzufuegen(9, 9);
    liste.hinzufuegen(9, 9);
    liste.hinzufuegen(8, 8);
    // No record has its shop at (1, 2), so nothing is removed and the count stays 3.
    liste.entfernen(1, 2);
    EXPECT_EQ(liste.anzahl, 3);
    // Of the two records at (9, 9), only the front one, number 1, is removed.
    liste.entfernen(9, 9);
    EXPECT_EQ(liste.anzahl, 2);
    EXPECT_EQ(liste.erster->laden_x, 8);
    EXPECT_EQ(liste.erster->naechste->nummer, 0);  // the older of the two sites stays
    liste.entfernen(8, 8);
    liste.entfernen(9, 9);
    EXPECT_EQ(liste.erster, nullptr);
    EXPECT_EQ(liste.anzahl, 0);
    liste.entfernen(9, 9);
    EXPECT_EQ(liste.anzahl, 0);

    liste.hinzufuegen(1, 1);
    liste.hinzufuegen(2, 2);
    liste.leeren();
    EXPECT_EQ(liste.erster, nullptr);
    EXPECT_EQ(liste.anzahl, 0);
}

TEST(Knotenstapel, LastLaidIsTakenFirstWithItsTriedDirectionsOnRequest) {
    Knotenstapel stapel;
    stapel.legen(1, 2, 0);
    stapel.legen(3, 4, 2, {1, 0, 1, 0});
    int32_t x = 0, y = 0, r = 0;
    std::array<int32_t, 4> versucht{};
    // oben and nehmen return 1 when they yield a node. A node laid without tried directions
    // reports all zeros.
    ASSERT_EQ(stapel.oben(x, y, r, &versucht), 1);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(versucht, (std::array<int32_t, 4>{1, 0, 1, 0}));
    ASSERT_EQ(stapel.nehmen(x, y, r), 1);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(r, 2);
    ASSERT_EQ(stapel.nehmen(x, y, r, &versucht), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(versucht, (std::array<int32_t, 4>{}));

    // The values preset to 77 show that an empty stack returns 0 and leaves the outputs untouched.
    x = y = r = 77;
    EXPECT_EQ(stapel.nehmen(x, y, r), 0);
    EXPECT_EQ(stapel.oben(x, y, r), 0);
    EXPECT_EQ(x, 77);
    EXPECT_TRUE(stapel.ist_leer());
}

TEST(Knotenstapel, ALongRouteIsFreedWithoutDeepRecursion) {
    Knotenstapel stapel;
    // leeren frees 200,000 nodes here without deep recursion, and the stack can be filled again
    // afterwards.
    for (int i = 0; i < 200'000; ++i) stapel.legen(i & 255, i >> 8, i & 3);
    stapel.leeren();
    EXPECT_TRUE(stapel.ist_leer());
    for (int i = 0; i < 200'000; ++i) stapel.legen(1, 1, 1);
}

}  // namespace
