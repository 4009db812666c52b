// What the tests of the low-energy test set's report lines, charts and
// dialogs share: blocks set up as a finished run leaves them, and results
// put into the measurement block.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "tests/lowsuite/LowsuiteTesting.h"

namespace lowsuitetest {

using itemharness::Block;

// The quantities' flags, by block order of their result groups.
enum Group : int {
    kNominal, kLeakage, kPeak, kPeakAvgDiff, kAccuracy, kOffset, kDrift, kDriftRate, kInitialDrift,
    kAverageDeviation, kMinimumDeviation, kMaximumDeviation,
};

// The derived flags as a run's start sets them from the quantities.
inline void Derive(LowsuiteParams& p) {
    p.bMeasurePower = p.bNominalPower || p.bLeakagePower || p.bPeakPower || p.bPeakAvgDiff;
    p.bMeasureModulation = p.bFrequencyAccuracy || p.bFrequencyOffset || p.bFrequencyDrift || p.bFrequencyDeviation;
}

// Every quantity flag off but the given ones, the derived flags following.
inline Block Selecting(Block param, std::initializer_list<uint8_t LowsuiteParams::*> flags) {
    LowsuiteParams& p = *reinterpret_cast<LowsuiteParams*>(param.data());
    for (uint8_t LowsuiteParams::*f :
         {&LowsuiteParams::bNominalPower, &LowsuiteParams::bLeakagePower, &LowsuiteParams::bPeakPower,
          &LowsuiteParams::bPeakAvgDiff, &LowsuiteParams::bFrequencyAccuracy, &LowsuiteParams::bFrequencyOffset,
          &LowsuiteParams::bFrequencyDrift, &LowsuiteParams::bFrequencyDeviation})
        p.*f = 0;
    for (uint8_t LowsuiteParams::*f : flags) p.*f = 1;
    Derive(p);
    return param;
}

// The statistics reported.
inline Block Statistics(Block param, bool average, bool minimum, bool maximum) {
    LowsuiteParams& p = *reinterpret_cast<LowsuiteParams*>(param.data());
    p.bAverage = average;
    p.bMinimum = minimum;
    p.bMaximum = maximum;
    return param;
}

// A scan over start..stop that has passed its last channel.
inline Block FinishedScan(Block param, uint32_t start, uint32_t stop, bool details = false) {
    LowsuiteParams& p = *reinterpret_cast<LowsuiteParams*>(param.data());
    p.bChannelScan = 1;
    p.dwChannelStart = start;
    p.dwChannelStop = stop;
    p.bDetailedValues = details;
    p.nChannelCount = static_cast<int32_t>(stop - start);
    p.nChannelIndex = p.nChannelCount + 1;
    Derive(p);
    return param;
}

// A single channel as a finished run leaves it.
inline Block FinishedSingle(Block param, uint32_t channel) {
    LowsuiteParams& p = *reinterpret_cast<LowsuiteParams*>(param.data());
    p.bChannelScan = 0;
    p.dwTxChannel = channel;
    p.nChannelCount = 1;
    p.nChannelIndex = 1;
    Derive(p);
    return param;
}

// One value of a result group with its flags.
inline void PutResult(Block& m, int g, int c, int k, double value, uint8_t executed = 1, uint8_t passed = 1) {
    PutAt(m, ValueAt(g, c, k), value);
    m[ExecutedAt(g, c, k)] = executed;
    m[PassedAt(g, c, k)] = passed;
}

// An entry with the block and a zeroed measurement block of the size the
// item asks for.
inline int AddSized(itemharness::Harness& harness, const itemharness::LoadedItem& item, Block param) {
    const int entry = harness.Add(item, param);
    harness.Meas(entry).assign(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    return entry;
}

}  // namespace lowsuitetest
