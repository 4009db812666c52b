// The twelve quantities of the low-energy test set and where their results
// live in the measurement block. The block orders its pieces in several
// ways (the result groups, the stored keys, the curves of a scan); each
// order is a table of its own here, named for what it orders.
//
// Every operation that touches the variable area (traces or scan curves)
// calls ApplyLayout first: a block read raw from a file or copied holds
// whatever its slots held when it was stored.
#pragma once

#include <cstdint>

#include "items/combined/Lowsuite/LowsuiteBlocks.h"

namespace lowsuite {

// In the order of the result groups in the block.
enum Quantity : int {
    NominalPower,
    LeakagePower,
    PeakPower,
    PeakAvgDiff,
    FrequencyAccuracy,
    FrequencyOffset,
    FrequencyDrift,
    MaximumDriftRate,
    InitialFrequencyDrift,
    AverageDeviation,
    MinimumDeviation,
    MaximumDeviation,
};

enum Statistic : int { Average, Minimum, Maximum };

// The stored keys: Initial Frequency Drift before Maximum Drift Rate.
inline constexpr Quantity kKeyOrder[kGroups] = {
    NominalPower,      LeakagePower,    PeakPower,        PeakAvgDiff,      FrequencyAccuracy, FrequencyOffset,
    FrequencyDrift,    InitialFrequencyDrift, MaximumDriftRate, AverageDeviation, MinimumDeviation, MaximumDeviation,
};
inline constexpr Quantity kPowerQuantities[] = {NominalPower, LeakagePower, PeakPower, PeakAvgDiff};
// Judged after the modulation measurement, in this order.
inline constexpr Quantity kModulationQuantities[] = {FrequencyAccuracy,     FrequencyOffset,  FrequencyDrift,
                                                     InitialFrequencyDrift, MaximumDriftRate, AverageDeviation,
                                                     MinimumDeviation,      MaximumDeviation};
// The quantities a scan draws as curves, in the order of the reference
// slots and of the scan area (three curves each: average, minimum,
// maximum). Leakage Power and PeakAvgDiff have none.
constexpr int kCurveQuantities = kScanCurves / kStatistics;
inline constexpr Quantity kCurveOrder[kCurveQuantities] = {
    NominalPower,          PeakPower,        FrequencyAccuracy, FrequencyOffset,  FrequencyDrift,
    InitialFrequencyDrift, MaximumDriftRate, AverageDeviation,  MinimumDeviation, MaximumDeviation,
};

// The word of the stored keys ("Avg Nominal Power").
const char* KeyWord(Quantity q);
// "Avg", "Min", "Max".
const char* StatisticPrefix(int k);

// The quantity's selection flag ("FrequencyDrift" selects all three drifts).
bool Enabled(const LowsuiteParams& p, Quantity q);
// The statistic's report flag ("Average", "Minimum", "Maximum").
bool Included(const LowsuiteParams& p, int k);

// Limits of a quantity; PeakAvgDiff has no lower one.
struct QuantityLimits {
    bool hasLow;
    double low;
    double high;
};
QuantityLimits LimitsOf(const LowsuiteParams& p, Quantity q);

// The channel slots in use: Stop - Start + 1 in a scan, else 1; always
// within 1..40, whatever a block from a file holds.
uint32_t ChannelSlots(const LowsuiteParams& p);
// A trace's point count as stored in the block, within 0..2500.
uint32_t TracePoints(int32_t elements);

// "Graphics" on a single channel: the two traces; in a scan: the curves.
bool HasTraces(const LowsuiteParams& p);
bool HasCurves(const LowsuiteParams& p);

uint32_t MeasDataSize(const LowsuiteParams& p);

// The layout rule: rewrites all 32 reference slots from the parameter
// block (the offset of the array, or 0 where it has none).
void ApplyLayout(const LowsuiteParams& p, void* meas);

// The arrays the slots locate (after ApplyLayout), or null.
double* PowerTrace(void* meas);
double* ModulationTrace(void* meas);
// Curve j (0..29: kCurveOrder[j / 3], statistic j % 3).
double* ScanCurve(void* meas, int j);

// One quantity's result group in a measurement block.
class GroupView {
public:
    GroupView(void* meas, Quantity q) : m_base(static_cast<uint8_t*>(meas) + kGroupSize * q) {}
    double& Value(uint32_t c, int k) const { return Doubles(0)[c * kStatistics + k]; }
    uint8_t& Passed(uint32_t c, int k) const { return m_base[offsetof(LowsuiteResultGroup, abPassed) + c * kStatistics + k]; }
    uint8_t& Executed(uint32_t c, int k) const {
        return m_base[offsetof(LowsuiteResultGroup, abExecuted) + c * kStatistics + k];
    }
    double& ScanMinimum(int k) const { return Doubles(offsetof(LowsuiteResultGroup, adScanMinimum))[k]; }
    int32_t& ScanMinimumChannel(int k) const { return Ints(offsetof(LowsuiteResultGroup, anScanMinimumChannel))[k]; }
    double& ScanMaximum(int k) const { return Doubles(offsetof(LowsuiteResultGroup, adScanMaximum))[k]; }
    int32_t& ScanMaximumChannel(int k) const { return Ints(offsetof(LowsuiteResultGroup, anScanMaximumChannel))[k]; }

private:
    double* Doubles(size_t offset) const { return reinterpret_cast<double*>(m_base + offset); }
    int32_t* Ints(size_t offset) const { return reinterpret_cast<int32_t*>(m_base + offset); }
    uint8_t* m_base;
};

}  // namespace lowsuite
