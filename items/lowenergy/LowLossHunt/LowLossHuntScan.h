// What the steps, the demo values, the report, the chart and the stored
// results share: the search's constants, which channels a run searches,
// how many entries of the result arrays a block lets them use, and where
// the curve array of a channel scan lies behind the measurement block.
//
// The run keeps its channel index and count in the parameter block, and a
// stored block may hold anything there: every count and index is brought
// within the 40-entry arrays and within the channels searched before use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"
#include "kitbase/BlockLayout.h"

namespace lowlosshunt {

// The search: 200 packets a measurement while searching (the configured
// count only for the confirming one), the level steps (dB) by step index,
// and the step index a confirmation goes on from.
constexpr uint32_t kSearchBursts = 200;
constexpr double kSearchSteps[] = {12.8, 6.4, 3.2, 1.6, 0.8, 0.4, 0.2, 0.1};
constexpr int32_t kFinestStep = 7;
constexpr int32_t kConfirmingStep = 5;
// A channel whose PER never comes into the window ends after this many
// measurements, or when the next level would lie above the highest start
// level (dBm), failed.
constexpr int32_t kMostMeasurements = 64;
constexpr double kHighestLevel = 0.0;
// Levels are sums of tenths of a dB; a level equal to a bound in tenths is
// taken as equal whatever the binary form made of the sum.
constexpr double kLevelTolerance = 1e-9;
// "ChannelCount" without a scan.
constexpr int32_t kSingleChannelCount = 1;

// The channels the scan names, Stop - Start + 1, never below 0 nor above
// 40 (0 without a scan): the length of the curve array.
int CurveLength(const LowLossHuntParam& p);
// The channels one run searches: one without a scan; with one the scan's,
// at least the first (a Stop below Start searches Start alone).
int ChannelsSearched(const LowLossHuntParam& p);
// The entries c = 0 .. "ChannelCount" that the report, chart and demo walk,
// within the channels searched (two without a scan, as the demo fills them).
int Rows(const LowLossHuntParam& p);
// The channels completed: "ChannelIndex" within 0 .. the channels searched.
int Completed(const LowLossHuntParam& p);
// A scan is complete once its index has passed its count.
inline bool ScanComplete(const LowLossHuntParam& p) { return p.nChannelIndex > p.nChannelCount; }

// The channel of entry c: the scan's start channel + c.
inline int32_t ChannelAt(const LowLossHuntParam& p, int c) {
    return static_cast<int32_t>(static_cast<int64_t>(p.dwChannelStart) + c);
}

// The measurement block's size: 952 bytes, and with a scan 8 more per
// channel of the curve array.
size_t MeasSize(const LowLossHuntParam& p);
// The curve array's offset in the block, 0 when the block has none.
uint32_t CurveOffset(const LowLossHuntParam& p);
inline double* CurveAt(void* meas, uint32_t offset) {
    return offset ? reinterpret_cast<double*>(static_cast<uint8_t*>(meas) + offset) : nullptr;
}

// The lowest and the highest level of the entries the report walks, each
// with its channel, written into the block: a level strictly below (above)
// the one before replaces it, so among equal levels the first channel
// keeps it.
void StoreExtremes(const LowLossHuntParam& p, LowLossHuntMeas& m);

// The measurement keys in stored order, each with as many entries as the
// channels completed with a scan, one without.
std::vector<kitbase::BlockField> MeasFields(const LowLossHuntParam& p);

}  // namespace lowlosshunt
