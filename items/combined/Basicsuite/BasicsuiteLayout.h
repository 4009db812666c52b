// The ten quantities of the basic-rate test set and where their results
// live in the measurement block: the result groups, the scan curves of the
// eight scanned quantities, and the layout rule that places the arrays of
// the variable part.
#pragma once

#include <cstdint>

#include "items/combined/Basicsuite/BasicsuiteBlocks.h"

namespace basicsuite {

// In the order of the result groups, which is also the order of the
// measurement reply and of the "Selected Tests" bits.
enum Quantity : int {
    NominalPower,
    LeakagePower,
    PeakPower,
    PacketTiming,
    FrequencyAccuracy,
    FrequencyDrift,
    MaxDriftRate,
    AvgFrequencyDeviation,
    MinFrequencyDeviation,
    MaxFrequencyDeviation,
};

enum Statistic : int { Average, Minimum, Maximum };

// The quantities with scan curves, in the order of their reference slots,
// curve extremes and stored keys.
inline constexpr Quantity kScanOrder[kScanQuantities] = {
    NominalPower, PeakPower, FrequencyAccuracy, FrequencyDrift,
    MaxDriftRate, AvgFrequencyDeviation, MinFrequencyDeviation, MaxFrequencyDeviation,
};

struct Bounds {
    double low, high;
};
// The limit fields of each quantity, in the order of the quantities.
struct LimitFields {
    double BasicsuiteParams::*low;
    double BasicsuiteParams::*high;
};
inline constexpr LimitFields kLimitFields[kQuantities] = {
    {&BasicsuiteParams::dNominalPowerLow, &BasicsuiteParams::dNominalPowerHigh},
    {&BasicsuiteParams::dLeakagePowerLow, &BasicsuiteParams::dLeakagePowerHigh},
    {&BasicsuiteParams::dPeakPowerLow, &BasicsuiteParams::dPeakPowerHigh},
    {&BasicsuiteParams::dTimingErrorLow, &BasicsuiteParams::dTimingErrorHigh},
    {&BasicsuiteParams::dFrequencyAccuracyLow, &BasicsuiteParams::dFrequencyAccuracyHigh},
    {&BasicsuiteParams::dFrequencyDriftLow, &BasicsuiteParams::dFrequencyDriftHigh},
    {&BasicsuiteParams::dMaxDriftRateLow, &BasicsuiteParams::dMaxDriftRateHigh},
    {&BasicsuiteParams::dAvgFrequencyDeviationLow, &BasicsuiteParams::dAvgFrequencyDeviationHigh},
    {&BasicsuiteParams::dMinFrequencyDeviationLow, &BasicsuiteParams::dMinFrequencyDeviationHigh},
    {&BasicsuiteParams::dMaxFrequencyDeviationLow, &BasicsuiteParams::dMaxFrequencyDeviationHigh},
};
Bounds LimitsOf(const BasicsuiteParams& p, Quantity q);

bool Selected(const BasicsuiteParams& p, Quantity q);
bool Included(const BasicsuiteParams& p, int s);
// The measurement switch that gives a scanned quantity its curves.
bool HasScanCurves(const BasicsuiteParams& p, int scanIndex);

// The words of the stored keys: "Average <word> versus Channel",
// "Average <word> Scan", "Average <word> Curve Maximum Value".
const char* ChannelWord(Quantity q);
const char* ScanWord(int scanIndex);
const char* CurveWord(int scanIndex);

// Byte offsets in the fixed part of the measurement block.
uint32_t GroupOffset(Quantity q);
uint32_t ScanReferenceOffset(int scanIndex, int s);
uint32_t ExtremesOffset(int scanIndex, int s);

// The channels a scan curve covers: Stop - Start + 1 kept to 1..79, so
// that a block whose channels were edited by other means still sizes and
// places within its bounds; 0 without the scan.
uint32_t ScanLength(const BasicsuiteParams& p);
// Every channel field lies in 0..78, and with the scan on Stop is not
// below Start: the run refuses a block for which this is false.
bool ChannelsUsable(const BasicsuiteParams& p);

uint32_t MeasDataSize(const BasicsuiteParams& p);

// The layout rule: rewrites the trace references and, with a scan, the
// scan-curve references of the block from the parameter block.
void ApplyLayout(const BasicsuiteParams& p, void* meas);

inline scancurves::GroupView Group(void* meas, Quantity q) { return scancurves::GroupView(meas, GroupOffset(q)); }

}  // namespace basicsuite
