#include <gtest/gtest.h>

#include "platform/core/game_random.h"
#include "platform/core/surface.h"

using namespace platform;

TEST(GameRandom, StaysInRangeAndRepeatsForASeed) {
    GameRandom a, b;
    a.seed(4711);
    b.seed(4711);
    for (int i = 0; i < 10000; ++i) {
        const int v = a.next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GameRandom::max_value);
        ASSERT_EQ(v, b.next());
    }
    GameRandom c;
    c.seed(1);
    EXPECT_EQ(c.next(), 41);  // the classic 15-bit sequence for seed 1
    EXPECT_EQ(c.next(), 18467);
}

TEST(Surface, OverlappingCopyWithinOneSurface) {
    Surface s(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) s.row(y)[x] = static_cast<uint8_t>(y * 8 + x);
    Surface before = s;
    s.copy(s, Rect{0, 0, 8, 6}, Point{0, 2});  // shift down by two rows
    for (int y = 2; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(s.at(x, y), before.at(x, y - 2));
    s = before;
    s.copy(s, Rect{2, 0, 8, 8}, Point{0, 0});  // shift left by two columns
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x) ASSERT_EQ(s.at(x, y), before.at(x + 2, y));
}

TEST(Surface, CopyClipsSourceAndDestination) {
    Surface from(4, 4), to(4, 4);
    from.fill(from.bounds(), 7);
    to.copy(from, Rect{-2, -2, 4, 4}, Point{1, 1});
    // The source's clipped part starts at (0,0) of `from`, landing at (3,3).
    EXPECT_EQ(to.at(2, 2), 0);
    EXPECT_EQ(to.at(3, 3), 7);
}
