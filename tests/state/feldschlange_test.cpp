/*
 * Tests the ring queue of byte coordinate pairs: anhaengen adds at the write index and is refused
 * once kapazitaet entries are held, entnehmen takes the oldest and fails on an empty queue, and
 * both indices wrap after plaetze slots.
 */
#include "state/feldschlange.h"

#include <gtest/gtest.h>

#include <memory>

// One in, one out, for every slot, so after plaetze rounds both indices are back at 0.
TEST(Feldschlange, WrapsAfterItsLastSlotBackToZero) {
    auto schlange = std::make_unique<Feldschlange>();
    for (int i = 0; i < Feldschlange::plaetze; ++i) {
        ASSERT_TRUE(schlange->anhaengen(i, i >> 8));
        uint8_t x = 0;
        uint8_t y = 0;
        ASSERT_TRUE(schlange->entnehmen(x, y));
        ASSERT_EQ(x, static_cast<uint8_t>(i));
        ASSERT_EQ(y, static_cast<uint8_t>(i >> 8));
    }
    EXPECT_EQ(schlange->ist_leer(), 1);
    EXPECT_EQ(schlange->lesen(), 0);
    EXPECT_EQ(schlange->schreiben(), 0);
}

TEST(Feldschlange, KeepsOrderAndRefusesAnEntryPastItsCapacity) {
    auto schlange = std::make_unique<Feldschlange>();
    // A hundred entries in and out move both indices to 100 before the fill.
    for (int i = 0; i < 100; ++i) schlange->anhaengen(0, 0);
    for (int i = 0; i < 100; ++i) {
        uint8_t x;
        uint8_t y;
        schlange->entnehmen(x, y);
    }
    // Now the ring is entered in the middle: fill it across the wrap.
    for (int i = 0; i < Feldschlange::kapazitaet; ++i) ASSERT_TRUE(schlange->anhaengen(i % 256, (i / 256) % 256));
    EXPECT_EQ(schlange->groesse(), Feldschlange::kapazitaet);
    EXPECT_FALSE(schlange->anhaengen(1, 1));  // refused: the oldest entries stay
    EXPECT_EQ(schlange->ist_leer(), 0);
    for (int i = 0; i < Feldschlange::kapazitaet; ++i) {
        uint8_t x = 0;
        uint8_t y = 0;
        ASSERT_TRUE(schlange->entnehmen(x, y));
        ASSERT_EQ(x, i % 256);
        ASSERT_EQ(y, (i / 256) % 256);
    }
    EXPECT_EQ(schlange->ist_leer(), 1);
}

// An empty queue leaves the outputs as they were; coordinates are cut to a byte, so 256 + 7 is
// stored as 7 and -1 as 255.
TEST(Feldschlange, CoordinatesAreBytesAndAnEmptyQueueGivesNothing) {
    Feldschlange schlange;
    uint8_t x = 9;
    uint8_t y = 9;
    EXPECT_FALSE(schlange.entnehmen(x, y));
    EXPECT_EQ(x, 9);
    schlange.anhaengen(255, 255);
    schlange.anhaengen(256 + 7, -1);
    schlange.entnehmen(x, y);
    EXPECT_EQ(x, 255);
    EXPECT_EQ(y, 255);
    schlange.entnehmen(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 255);
    schlange.anhaengen(1, 1);
    schlange.leeren();
    EXPECT_EQ(schlange.ist_leer(), 1);
}
