#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"

#include "platform/numbers.h"

namespace neighbourleak {

namespace {
constexpr int64_t kLastChannel = 78;
constexpr int kCentreOfSecondWalk = 39;
}  // namespace

SweepPlan SweepPlanAt(int channel, uint32_t counter) {
    const int64_t c = counter;
    switch (channel) {
    case 0:
        // Upwards from channel 7: C-3 to C+2.
        return {"-3,-2,-1,0,1,2", static_cast<int>(counter), {c - 3, c - 2, c - 1, c, c + 1, c + 2}, {0, 1, 2, 3, 4, 5}};
    case 1: {
        // Outwards from channel 39 on both sides at once, the nearest pair first.
        const int n = static_cast<int>(counter);
        return {platform::FormatCString("%i,%i,%i,%i,%i,%i", -n - 2, -n - 1, -n, n, n + 1, n + 2),
                kCentreOfSecondWalk,
                {37 - c, 38 - c, 39 - c, 39 + c, 40 + c, 41 + c},
                {2, 3, 1, 4, 0, 5}};
    }
    default:
        // Downwards in blocks of six, each block upwards: C-2 to C+3.
        return {"-2,-1,0,1,2,3", static_cast<int>(counter), {c - 2, c - 1, c, c + 1, c + 2, c + 3}, {0, 1, 2, 3, 4, 5}};
    }
}

bool AdvanceWalk(int channel, uint32_t& counter) {
    switch (channel) {
    case 0:
        counter += 6;
        return counter < kLastChannel;
    case 1:
        counter += 3;
        return counter + kCentreOfSecondWalk < kLastChannel;
    default:
        // Past channel 2 the unsigned counter wraps far above the band, which
        // ends the walk.
        counter -= 6;
        return counter > 1 && counter < kLastChannel;
    }
}

}  // namespace neighbourleak
