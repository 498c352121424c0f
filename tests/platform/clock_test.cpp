/*
 * Checks that the steady clock advances across a real wait, and that the driven clock starts from
 * the values it is given and moves by exactly what wait_ms asks.
 */
#include "platform/core/clock.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Clock, SteadyClockMovesForwardAndWaits) {
    SteadyClock clock;
    const uint32_t start = clock.now_ms();
    clock.wait_ms(20);
    const uint32_t elapsed = clock.now_ms() - start;
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 5000u);
    EXPECT_GT(clock.wall_seconds(), 1'600'000'000);  // a plausible present, used as the game's seed
}

TEST(Clock, DrivenClockWrapsLikeTheOriginalTimer) {
    DrivenClock clock(0xFFFF'FFF0u, 12345);
    const uint32_t stamp = clock.now_ms();
    clock.wait_ms(0x20);
    // 0xFFFF'FFF0 plus 0x20 passes 2^32 and leaves 0x10.
    EXPECT_EQ(clock.now_ms(), 0x10u);
    EXPECT_EQ(clock.now_ms() - stamp, 0x20u);  // unsigned differences survive the wrap
    EXPECT_EQ(clock.wall_seconds(), 12345);
}
