/*
 * Fixed tables give a trace's point count and its width in bits, and each lookup checks its index
 * first, so a setting outside the lists yields 0 instead of a read past the table.
 */
#include "items/combined/Basicsuite/BasicsuiteTraces.h"

namespace basicsuite {
namespace {

constexpr int kPowerSpans = 7;        // 1/16, 1/8, 1/4, 1/2, 1, 3 and 5 slots
constexpr int kModulationSpans = 5;   // 1/16 .. 1 slot

// By packet type (DH1, DH3, DH5) and span index.
constexpr int kPowerPoints[3][kPowerSpans] = {
    {157, 313, 625, 1249, 2500, 2500, 2500},
    {79, 157, 313, 625, 1251, 2500, 2500},
    {40, 79, 157, 313, 626, 1876, 2500},
};
constexpr int kModulationPoints[kModulationSpans] = {157, 313, 625, 1249, 2500};
// A slot is 625 bits and fractions are held as whole numbers: 1/16 slot is 39.06, kept as 39.
constexpr int kPowerSpanBits[kPowerSpans] = {39, 78, 156, 312, 625, 1875, 3125};
constexpr int kModulationSpanBits[kModulationSpans] = {39, 78, 156, 313, 625};

}  // namespace

// At span index 4, one slot, DH1 gives 2500 points and DH3 1251.
int PowerTracePoints(int32_t packetType, int32_t span) {
    if (packetType < 0 || packetType > 2 || span < 0 || span >= kPowerSpans) return 0;
    return kPowerPoints[packetType][span];
}

int ModulationTracePoints(int32_t span) {
    return span >= 0 && span < kModulationSpans ? kModulationPoints[span] : 0;
}

int PowerSpanBits(int32_t span) { return span >= 0 && span < kPowerSpans ? kPowerSpanBits[span] : 0; }

int ModulationSpanBits(int32_t span) {
    return span >= 0 && span < kModulationSpans ? kModulationSpanBits[span] : 0;
}

}  // namespace basicsuite
