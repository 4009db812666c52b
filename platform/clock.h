// Clocks of the run: a millisecond tick count for the waits and a
// high-resolution counter for the time stamps of the bus trace. Both are
// monotonic and count from an arbitrary point (in practice, system start).
#pragma once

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

}  // namespace platform
