/*
 * Both clocks take their time from an installed VirtualClock, or else from CLOCK_MONOTONIC.
 */
#include "platform/clock.h"

#include <time.h>

namespace platform {

namespace {

// 100 ns counts: fine enough for tenths of a millisecond, and count × 10^4
// stays inside 64 bits for decades of uptime.
constexpr int64_t kCounterFrequency = 10'000'000;

bool MonotonicNow(timespec* ts) { return clock_gettime(CLOCK_MONOTONIC, ts) == 0; }

std::atomic<VirtualClock*> g_virtualClock{nullptr};

}  // namespace

void SetVirtualClock(VirtualClock* clock) { g_virtualClock = clock; }

DWORD GetTickCount() {
    if (VirtualClock* clock = g_virtualClock) return clock->Now();
    timespec ts{};
    if (!MonotonicNow(&ts)) return 0;
    // Whole milliseconds: 5 s and 250,999,999 ns give 5250. The cast below keeps the low 32 bits,
    // which makes the wrap-around.
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1'000'000u;
    return static_cast<DWORD>(ms);
}

bool QueryPerformanceCounter(int64_t* count) {
    if (!count) return false;
    // Each virtual millisecond is 10,000 counts. Elapsed is 64 bits wide, so the counter does not
    // wrap with the tick count.
    if (VirtualClock* clock = g_virtualClock) {
        *count = static_cast<int64_t>(clock->Elapsed()) * (kCounterFrequency / 1000);
        return true;
    }
    // Nanoseconds are divided by 100: 2 s and 1,500 ns give 20,000,015.
    timespec ts{};
    if (!MonotonicNow(&ts)) return false;
    *count = static_cast<int64_t>(ts.tv_sec) * kCounterFrequency + ts.tv_nsec / (1'000'000'000 / kCounterFrequency);
    return true;
}

bool QueryPerformanceFrequency(int64_t* frequency) {
    if (!frequency) return false;
    *frequency = kCounterFrequency;
    return true;
}

}  // namespace platform
