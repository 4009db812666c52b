/*
 * Reads the millisecond tick count and the performance counter around one 30 ms sleep and checks
 * that both measured the same span.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/clock.h"

TEST(Clock, TickCountAndCounterAdvanceTogether) {
    int64_t f = 0, c0 = 0, c1 = 0;
    ASSERT_TRUE(platform::QueryPerformanceFrequency(&f));
    EXPECT_EQ(f, 10'000'000);
    DWORD t0 = platform::GetTickCount();
    ASSERT_TRUE(platform::QueryPerformanceCounter(&c0));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(platform::QueryPerformanceCounter(&c1));
    DWORD t1 = platform::GetTickCount();
    // At 10,000,000 counts a second, 300,000 counts come to 30 ms.
    int64_t counterMs = (c1 - c0) * 1000 / f;
    EXPECT_GE(counterMs, 30);
    EXPECT_LT(counterMs, 1000);
    EXPECT_GE(static_cast<DWORD>(t1 - t0), 29u);
    EXPECT_LE(static_cast<DWORD>(t1 - t0), static_cast<DWORD>(counterMs + 2));
}
