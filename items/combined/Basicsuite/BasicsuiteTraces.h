// How many points the tester gives for the power and the modulation trace:
// the power trace by packet type and span, the modulation trace by span
// alone; at most the 2500 a trace array holds.
#pragma once

#include <cstdint>

namespace basicsuite {

// 0 for a packet type or span index outside the dialog's lists: such a
// trace is neither stored nor drawn.
int PowerTracePoints(int32_t packetType, int32_t span);
int ModulationTracePoints(int32_t span);
// The bits a span index covers, the width of the trace's chart.
int PowerSpanBits(int32_t span);
int ModulationSpanBits(int32_t span);

}  // namespace basicsuite
