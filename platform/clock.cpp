#include "platform/clock.h"

#include <time.h>

namespace platform {

namespace {

// 100 ns counts: fine enough for tenths of a millisecond, and count × 10^4
// stays inside 64 bits for decades of uptime.
constexpr int64_t kCounterFrequency = 10'000'000;

bool MonotonicNow(timespec* ts) { return clock_gettime(CLOCK_MONOTONIC, ts) == 0; }

}  // namespace

DWORD GetTickCount() {
    timespec ts{};
    if (!MonotonicNow(&ts)) return 0;
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1'000'000u;
    return static_cast<DWORD>(ms);
}

bool QueryPerformanceCounter(int64_t* count) {
    timespec ts{};
    if (!count || !MonotonicNow(&ts)) return false;
    *count = static_cast<int64_t>(ts.tv_sec) * kCounterFrequency + ts.tv_nsec / (1'000'000'000 / kCounterFrequency);
    return true;
}

bool QueryPerformanceFrequency(int64_t* frequency) {
    if (!frequency) return false;
    *frequency = kCounterFrequency;
    return true;
}

}  // namespace platform
