/*
 * Looks up the bits and samples of a graphic in fixed tables, checking each index first so that a
 * bad setting yields 0 instead of a read outside a table.
 */
#include "items/combined/Highrate/HighrateGraphics.h"

namespace highrate {
namespace {

constexpr int kSpans = 7;   // 1/16, 1/8, 1/4, 1/2, 1, 3 and 5 slots
constexpr int kPacketTypes = 6;

// By packet length (one, three or five slots) and span index.
constexpr int kPowerPoints[3][kSpans] = {
    {157, 313, 625, 1249, 2500, 2500, 2500},
    {79, 157, 313, 625, 1251, 2500, 2500},
    {40, 79, 157, 313, 626, 1876, 2500},
};
constexpr int kPowerSpanBits[kSpans] = {39, 78, 156, 312, 625, 1875, 3125};
// Half a slot is 312.5 bits, which is rounded up here and down in the power table.
constexpr int kModulationSpanBits[kSpans] = {39, 78, 156, 313, 625, 1875, 3125};

bool IsSpan(int32_t span) { return span >= 0 && span < kSpans; }

}  // namespace

int PowerPoints(int32_t packetType, int32_t span) {
    if (packetType < 0 || packetType >= kPacketTypes || !IsSpan(span)) return 0;
    // Types 0 to 2 and 3 to 5 share the three length rows: type 4 with span 2 reads row 1, giving
    // 313 samples, twice 156 bits plus one.
    return kPowerPoints[packetType % 3][span];
}

int PowerSpanBits(int32_t span) { return IsSpan(span) ? kPowerSpanBits[span] : 0; }

int ModulationPoints(int32_t span) { return ModulationSpanBits(span); }

int ModulationSpanBits(int32_t span) { return IsSpan(span) ? kModulationSpanBits[span] : 0; }

}  // namespace highrate
