/*
 * Turns a parameter block into answers about which results exist and into byte positions inside
 * the measurement block. MeasDataSize gives the size of the block and ApplyLayout writes the
 * references into it. Both depend on HasScanCurves and ScanLength, so a change to either must suit
 * both the size and the placement. Nothing is kept between calls, so references go stale when the
 * parameters change; DisplayResult therefore applies the layout before it shows anything.
 */
#include "items/combined/Basicsuite/BasicsuiteLayout.h"

#include <algorithm>

namespace basicsuite {

Bounds LimitsOf(const BasicsuiteParams& p, Quantity q) {
    return {p.*kLimitFields[q].low, p.*kLimitFields[q].high};
}

// Bit q belongs to quantity q: a mask of 5 selects NominalPower (bit 0) and PeakPower (bit 2).
bool Selected(const BasicsuiteParams& p, Quantity q) { return (p.dwSelectedTests >> q) & 1u; }

bool Included(const BasicsuiteParams& p, int s) {
    switch (s) {
    case Average: return p.bAverageIncluded != 0;
    case Minimum: return p.bMinimumIncluded != 0;
    case Maximum: return p.bMaximumIncluded != 0;
    }
    return false;
}

bool HasScanCurves(const BasicsuiteParams& p, int scanIndex) {
    const uint8_t switches[kScanQuantities] = {
        p.bNominalPowerEnabled,   p.bPeakPowerEnabled,           p.bFrequencyAccuracyEnabled,
        p.bFrequencyDriftEnabled, p.bMaxDriftRateEnabled,        p.bAvgFrequencyDeviationEnabled,
        p.bMinFrequencyDeviationEnabled, p.bMaxFrequencyDeviationEnabled,
    };
    // An index outside the table reads as "no curves", whereas ScanWord and CurveWord index
    // without a check.
    return scanIndex >= 0 && scanIndex < kScanQuantities && switches[scanIndex] != 0;
}

const char* ChannelWord(Quantity q) {
    static constexpr const char* kWords[kQuantities] = {
        "Nominal Power",   "Leakage Power",   "Peak Power",
        "Packet Timing Error",      "Frequency Accuracy Error", "Frequency Drift",
        "Max. Drift Rate", "Avg. Frequency Deviation", "Min. Frequency Deviation",
        "Max. Frequency Deviation",
    };
    return kWords[q];
}

const char* ScanWord(int scanIndex) {
    static constexpr const char* kWords[kScanQuantities] = {
        "Nominal Power",   "Peak Power",   "Frequency Accuracy",       "Frequency Drift",
        "Max. Drift Rate", "Avg. Frequency Deviation", "Min. Frequency Deviation", "Max. Frequency Deviation",
    };
    return kWords[scanIndex];
}

// Differs from ScanWord at index 4, "Drift Rate" against "Max. Drift Rate"; merging the two tables
// would change a stored key.
const char* CurveWord(int scanIndex) {
    static constexpr const char* kWords[kScanQuantities] = {
        "Nominal Power", "Peak Power",   "Frequency Accuracy",       "Frequency Drift",
        "Drift Rate",    "Avg. Frequency Deviation", "Min. Frequency Deviation", "Max. Frequency Deviation",
    };
    return kWords[scanIndex];
}

uint32_t GroupOffset(Quantity q) {
    return static_cast<uint32_t>(offsetof(BasicsuiteResults, aGroup) + q * sizeof(scancurves::ResultGroup));
}

// Slots run by quantity, then statistic: scan index 1 with Maximum is slot 1 * 3 + 2 = 5. The
// index is a place in kScanOrder, not a Quantity; PeakPower is 1 here but 2 in GroupOffset.
uint32_t ScanReferenceOffset(int scanIndex, int s) {
    return static_cast<uint32_t>(offsetof(BasicsuiteResults, aScanCurve) +
                                 (scanIndex * kStatistics + s) * sizeof(scancurves::ArrayReference));
}

uint32_t ExtremesOffset(int scanIndex, int s) {
    return static_cast<uint32_t>(offsetof(BasicsuiteResults, aExtremes) +
                                 (scanIndex * kStatistics + s) * sizeof(scancurves::ExtremesRecord));
}

uint32_t ScanLength(const BasicsuiteParams& p) {
    if (!p.bChannelScan) return 0;
    // Signed 64-bit arithmetic keeps a reversed range negative: start 5 and stop 3 give -1, which
    // is clamped to 1. Unsigned, it would wrap and be clamped to 79.
    const int64_t n = static_cast<int64_t>(p.dwStopChannel) - static_cast<int64_t>(p.dwStartChannel) + 1;
    return static_cast<uint32_t>(std::clamp<int64_t>(n, 1, kChannels));
}

bool ChannelsUsable(const BasicsuiteParams& p) {
    for (uint32_t channel : {p.dwStartChannel, p.dwStopChannel, p.dwDisplayChannel, p.dwRxFrequency, p.dwTxFrequency})
        if (channel > kLastChannel) return false;
    return !p.bChannelScan || p.dwStopChannel >= p.dwStartChannel;
}

uint32_t MeasDataSize(const BasicsuiteParams& p) {
    uint32_t size = kFixedSize;
    if (p.bIncludingGraphics) size += kGraphicsReserve;
    const uint32_t n = ScanLength(p);
    for (int f = 0; f < kScanQuantities; ++f)
        if (HasScanCurves(p, f)) size += kStatistics * n * sizeof(double);
    return size;
}

void ApplyLayout(const BasicsuiteParams& p, void* meas) {
    using scancurves::SetReference;
    uint32_t at = kFixedSize;
    if (p.bIncludingGraphics) {
        SetReference(meas, offsetof(BasicsuiteResults, powerGraphic), kPowerTraceOffset);
        SetReference(meas, offsetof(BasicsuiteResults, modulationGraphic), kModulationTraceOffset);
        // The curves then end inside the block only if this start is no higher than kFixedSize +
        // kGraphicsReserve, the sum MeasDataSize counts.
        at = kScanAfterTraces;
    } else {
        SetReference(meas, offsetof(BasicsuiteResults, powerGraphic), 0);
        SetReference(meas, offsetof(BasicsuiteResults, modulationGraphic), 0);
    }
    const uint32_t n = ScanLength(p);
    if (n == 0) return;   // without the scan its references are left as they are
    for (int f = 0; f < kScanQuantities; ++f) {
        const bool curves = HasScanCurves(p, f);
        for (int s = 0; s < kStatistics; ++s) {
            SetReference(meas, ScanReferenceOffset(f, s), curves ? at : 0);
            // With 79 channels each array takes 632 bytes, so a quantity's three arrays take 1896.
            // A quantity without curves gets reference 0 and uses no space, matching MeasDataSize.
            if (curves) at += n * sizeof(double);
        }
    }
}

}  // namespace basicsuite
