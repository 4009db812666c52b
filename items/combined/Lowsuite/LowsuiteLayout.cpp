/*
 * Decides what a results block contains for a given configuration and where its arrays lie.
 * Enabled and Included turn the configuration flags into quantities and statistics. MeasDataSize
 * gives the bytes to provide, ApplyLayout writes the matching offsets into the block, and
 * PowerTrace, ModulationTrace and ScanCurve find the arrays through those offsets. The
 * configuration therefore has to stay the same from sizing to reading. A block has traces for a
 * single channel or curves for a scan, not both.
 */
#include "items/combined/Lowsuite/LowsuiteLayout.h"

#include <algorithm>

#include "items/combined/ScanCurves/ResultGroup.h"

namespace lowsuite {

// Indexed directly by the quantity and without a range check, so the words must stand in
// enumerator order. The order differs from the replies: Frequency Offset is sixth here, but
// AveragePart places it last, at 29.
const char* KeyWord(Quantity q) {
    static constexpr const char* kWords[kGroups] = {
        "Nominal Power",      "Leakage Power",    "Peak Power",         "PeakAvgDiff",
        "Frequency Accuracy", "Frequency Offset", "Frequency Drift",    "Maximum Drift Rate",
        "Initial Frequency Drift", "Average Frequency Deviation", "Minimum Frequency Deviation",
        "Maximum Frequency Deviation",
    };
    return kWords[q];
}

// An index out of range, such as 3, gives an empty string and not a null pointer, so the result
// can be used as text in any case.
const char* StatisticPrefix(int k) {
    static constexpr const char* kPrefixes[kStatistics] = {"Avg", "Min", "Max"};
    return k >= 0 && k < kStatistics ? kPrefixes[k] : "";
}

bool Enabled(const LowsuiteParams& p, Quantity q) {
    switch (q) {
    case NominalPower: return p.bNominalPower != 0;
    case LeakagePower: return p.bLeakagePower != 0;
    case PeakPower: return p.bPeakPower != 0;
    case PeakAvgDiff: return p.bPeakAvgDiff != 0;
    case FrequencyAccuracy: return p.bFrequencyAccuracy != 0;
    case FrequencyOffset: return p.bFrequencyOffset != 0;
    // The three drift results share one flag, as do the three deviation results below. Switching
    // on drift alone thus adds three quantities, which counts in the size of the block.
    case FrequencyDrift:
    case MaximumDriftRate:
    case InitialFrequencyDrift: return p.bFrequencyDrift != 0;
    case AverageDeviation:
    case MinimumDeviation:
    case MaximumDeviation: return p.bFrequencyDeviation != 0;
    }
    return false;
}

bool Included(const LowsuiteParams& p, int k) {
    switch (k) {
    case Average: return p.bAverage != 0;
    case Minimum: return p.bMinimum != 0;
    case Maximum: return p.bMaximum != 0;
    }
    return false;
}

QuantityLimits LimitsOf(const LowsuiteParams& p, Quantity q) {
    switch (q) {
    case NominalPower: return {true, p.dNomPowLow, p.dNomPowUpp};
    case LeakagePower: return {true, p.dLeakPowLow, p.dLeakPowUpp};
    case PeakPower: return {true, p.dPeakPowLow, p.dPeakPowUpp};
    // The 0.0 only fills the place of the lower limit. JudgeReply skips it because the first value
    // is false, and DemoGroups starts 4 below the upper limit instead.
    case PeakAvgDiff: return {false, 0.0, p.dDiffUpp};
    case FrequencyAccuracy: return {true, p.dFreqAccLow, p.dFreqAccUpp};
    case FrequencyOffset: return {true, p.dFreqOffLow, p.dFreqOffUpp};
    case FrequencyDrift: return {true, p.dFreqDriftLow, p.dFreqDriftUpp};
    case MaximumDriftRate: return {true, p.dMaxDriftLow, p.dMaxDriftUpp};
    case InitialFrequencyDrift: return {true, p.dInitFreqDriftLow, p.dInitFreqDriftUpp};
    case AverageDeviation: return {true, p.dAvgFreqLow, p.dAvgFreqUpp};
    case MinimumDeviation: return {true, p.dMinFreqLow, p.dMinFreqUpp};
    case MaximumDeviation: return {true, p.dMaxFreqLow, p.dMaxFreqUpp};
    }
    return {true, 0.0, 0.0};
}

// The number of channels a run has room for, which SlotUsable also uses as the bound of the
// channel index. It is at least 1, even for a reversed range.
uint32_t ChannelSlots(const LowsuiteParams& p) {
    if (!p.bChannelScan) return 1;
    // Widened to signed 64 bits before subtracting. From 3 to 7 gives 5; from 10 to 5 gives -4,
    // which the clamp raises to 1, where unsigned arithmetic would have wrapped to a huge count.
    const int64_t n = static_cast<int64_t>(p.dwChannelStop) - static_cast<int64_t>(p.dwChannelStart) + 1;
    return static_cast<uint32_t>(std::clamp<int64_t>(n, 1, kChannels));
}

// The clamp comes before the cast, so a negative count becomes 0 and not a huge unsigned number.
uint32_t TracePoints(int32_t elements) { return static_cast<uint32_t>(std::clamp(elements, 0, kTracePoints)); }

bool HasTraces(const LowsuiteParams& p) { return p.bGraphics && !p.bChannelScan; }
bool HasCurves(const LowsuiteParams& p) { return p.bGraphics && p.bChannelScan; }

// With traces the size is fixed, whichever measurements are on. With curves each enabled quantity
// adds one array per statistic: 5 channels take 40 bytes an array, 120 a quantity, so two
// quantities add 240 to kFixedSize.
uint32_t MeasDataSize(const LowsuiteParams& p) {
    if (HasTraces(p)) return kGraphicsSize;
    uint32_t size = kFixedSize;
    if (!HasCurves(p)) return size;
    const uint32_t curveBytes = ChannelSlots(p) * sizeof(double);
    // Has to count under the same conditions as ApplyLayout places, or the offsets written there
    // would run past the size given here.
    for (Quantity q : kCurveOrder)
        if (Enabled(p, q)) size += kStatistics * curveBytes;
    return size;
}

// Writes each reference on every call, with 0 for an array this configuration does not have, so no
// offset from an earlier layout stays behind.
void ApplyLayout(const LowsuiteParams& p, void* meas) {
    const bool traces = HasTraces(p);
    scancurves::SetReference(meas, offsetof(LowsuiteResults, dwPowerGraphics), traces ? kPowerTraceOffset : 0);
    scancurves::SetReference(meas, offsetof(LowsuiteResults, dwModulationGraphics),
                             traces ? kModulationTraceOffset : 0);
    const bool curves = HasCurves(p);
    const uint32_t curveBytes = ChannelSlots(p) * sizeof(double);
    // The curves start right behind the fixed part, so a placed one cannot have the offset 0 that
    // marks an absent one.
    uint32_t at = kFixedSize;
    for (int i = 0; i < kCurveQuantities; ++i) {
        const bool placed = curves && Enabled(p, kCurveOrder[i]);
        for (int k = 0; k < kStatistics; ++k) {
            // Slot numbers are fixed while the arrays are packed. If the first quantity is off and
            // the second on, with 5 channels, slots 0 to 2 get 0 and slots 3, 4 and 5 get
            // kFixedSize plus 0, 40 and 80.
            const int j = i * kStatistics + k;
            scancurves::SetReference(meas, offsetof(LowsuiteResults, adwScanCurve) + j * sizeof(uint32_t),
                                     placed ? at : 0);
            if (placed) at += curveBytes;
        }
    }
}

// Goes by the reference in the block, so ApplyLayout must have run on it first. StorePowerTrace
// tests the result for null before writing.
double* PowerTrace(void* meas) { return scancurves::ArrayAt(meas, offsetof(LowsuiteResults, dwPowerGraphics)); }

double* ModulationTrace(void* meas) {
    return scancurves::ArrayAt(meas, offsetof(LowsuiteResults, dwModulationGraphics));
}

// Here j is the slot number ApplyLayout uses, quantity position times kStatistics plus the
// statistic. A number outside the table gives null instead of reading a neighbouring field as an
// offset.
double* ScanCurve(void* meas, int j) {
    if (j < 0 || j >= kScanCurves) return nullptr;
    return scancurves::ArrayAt(meas, offsetof(LowsuiteResults, adwScanCurve) + j * sizeof(uint32_t));
}

}  // namespace lowsuite
