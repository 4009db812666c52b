// Clocks of the run: a millisecond tick count for the waits and a
// high-resolution counter for the time stamps of the bus trace. Both are
// monotonic and count from an arbitrary point (in practice, system start).
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/wintypes.h"

namespace platform {

// Milliseconds; wraps around after about 49.7 days, so differences are taken
// in unsigned 32-bit arithmetic.
DWORD GetTickCount();

// The counter and its frequency in counts per second (10 MHz). False only
// when the clock cannot be read.
bool QueryPerformanceCounter(int64_t* count);
bool QueryPerformanceFrequency(int64_t* frequency);

// A clock that a test moves by hand. While one is installed, GetTickCount
// and the counter read it instead of the system's clock, so time-outs and
// step delays pass without waiting.
class VirtualClock {
public:
    explicit VirtualClock(DWORD startTick = 0) : m_ms(startTick) {}
    DWORD Now() const { return static_cast<DWORD>(m_ms.load()); }
    uint64_t Elapsed() const { return m_ms.load(); }
    void Advance(DWORD ms) { m_ms += ms; }

private:
    std::atomic<uint64_t> m_ms;
};

// Installs the clock (null: the system's clock again); the caller keeps it.
void SetVirtualClock(VirtualClock* clock);

}  // namespace platform
