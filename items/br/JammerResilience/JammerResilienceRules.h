// Rules the steps, the report and the dialog share: the bounds of the four
// ranges, the range a frequency belongs to, and the entry counts of the
// result arrays.
#pragma once

#include <algorithm>
#include <cstdint>

#include "items/br/JammerResilience/JammerResilienceBlocks.h"

namespace jammerresilience {

struct Bounds {
    uint32_t low;
    uint32_t high;
};
// What the configuration dialog lets each range span, MHz.
constexpr Bounds kRangeBounds[kRanges] = {{30, 2000}, {2000, 2400}, {2500, 3000}, {3000, 12750}};

constexpr bool InBounds(const JammerRange& r, const Bounds& b) {
    return r.dwStart >= b.low && r.dwStart <= b.high && r.dwStop >= b.low && r.dwStop <= b.high;
}

// The range (0 to 3) whose levels and path loss a frequency of the second
// or third run is sent with: the first of ranges 1 to 3 that holds it,
// whether measured or not, else range 4.
inline int RangeOfFrequency(const JammerResilienceParam& p, uint32_t f) {
    for (int r = 0; r < kRanges - 1; ++r)
        if (p.aRange[r].dwStart <= f && f <= p.aRange[r].dwStop) return r;
    return kRanges - 1;
}

// A counter of the run state as an entry count of an array of `capacity`
// entries: a stored block may hold any number there.
constexpr int EntryCount(int32_t counter, int capacity) { return std::clamp<int32_t>(counter, 0, capacity); }

// Entries of the first run (and of the second, which measures them again).
inline int FirstRunEntries(const JammerResilienceParam& p) {
    return EntryCount(p.anSpuriousCounter[kFirstRunTotal], kFirstRunEntries);
}
// Entries of the third run: the failures of the second.
inline int ThirdRunEntries(const JammerResilienceParam& p) {
    return EntryCount(p.anSpuriousCounter[kSecondRunFailures], kThirdRunEntries);
}

// The range the first run is in: the lowest enabled one not yet finished;
// -1 when none is left.
inline int RangeUnderWay(const JammerResilienceParam& p) {
    for (int r = 0; r < kRanges; ++r)
        if (p.aRange[r].bEnabled && !p.abFinishedRange[r]) return r;
    return -1;
}

// The run ended because the link did not come back after a lost or invalid
// reading: the evaluation then leaves the invalid-reply flag set and marks
// the third run done, also when none was due.
inline bool ReconnectionFailed(const JammerResilienceParam& p) {
    return p.bFinishedAll && (p.bInvalidReply || (p.abFinishedRange[kThirdRunDone] && !p.bDo3rdRun));
}

}  // namespace jammerresilience
