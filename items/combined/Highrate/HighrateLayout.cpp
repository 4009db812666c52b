/*
 * Turns a quantity and a statistic into byte offsets in the measurement block, and works out from
 * the parameter block how large that block is and where its arrays stand. The offset functions
 * cover the fixed part; MeasDataSize and ApplyLayout deal with the graphics and scan curves behind
 * it. Both walk the scan area with the same ScanLength and Enabled tests, so a change to one needs
 * the same change in the other. A block has to be sized and laid out with the same settings.
 */
#include "items/combined/Highrate/HighrateLayout.h"

namespace highrate {
namespace {

// Scan references and curve extremes of the fixed part stand in this order,
// Guard Time's apart from the others.
constexpr Quantity kFixedCurveOrder[8] = {RelativePower, DpskPower, GfskPower, CfsOmegaI,
                                          CfsOmegaIO,    CfsOmegaO, DevmRms,   DevmPeak};

// Guard Time is not in the table and yields -1, which would put an offset ahead of the array; the
// callers therefore branch off Guard Time before they ask.
int FixedCurveIndex(Quantity q) {
    for (int i = 0; i < 8; ++i)
        if (kFixedCurveOrder[i] == q) return i;
    return -1;
}

}  // namespace

const char* QuantityWord(Quantity q) {
    static constexpr const char* kWords[kQuantities] = {
        "Relative Power",        "GFSK Power",  "DPSK Power", "CFS omega i", "CFS omega i + omega o",
        "CFS omega o",           "DEVM RMS",    "DEVM Peak",  "Guard Time",
    };
    // Indexed by the enum, so GFSK stands before DPSK here. The words become part of stored keys:
    // changing one makes values saved under the old key unreachable.
    return kWords[q];
}

bool Enabled(const HighrateParams& p, Quantity q) {
    switch (q) {
    case RelativePower: return p.bRelativePowerEnabled != 0;
    case GfskPower: return p.bGfskPowerEnabled != 0;
    case DpskPower: return p.bDpskPowerEnabled != 0;
    case CfsOmegaI: return p.bCfsOmegaIEnabled != 0;
    case CfsOmegaIO: return p.bCfsOmegaIOEnabled != 0;
    case CfsOmegaO: return p.bCfsOmegaOEnabled != 0;
    case DevmRms: return p.bRmsDevmEnabled != 0;
    case DevmPeak: return p.bPeakDevmEnabled != 0;
    case GuardTime: return p.bGuardTimeEnabled != 0;
    }
    return false;
}

bool Included(const HighrateParams& p, int s) {
    switch (s) {
    case Average: return p.bAverageIncluded != 0;
    case Minimum: return p.bMinimumIncluded != 0;
    case Maximum: return p.bMaximumIncluded != 0;
    }
    return false;
}

uint32_t GroupOffset(Quantity q) {
    if (q == GuardTime) return offsetof(HighrateResults, guardTime);
    if (q == DevmPeak) return offsetof(HighrateResults, adDevmPeakValue);
    // Only the first seven quantities lie evenly spaced in aGroup; CfsOmegaI, for example, is 3
    // and starts three group sizes in.
    return static_cast<uint32_t>(offsetof(HighrateResults, aGroup) + q * sizeof(HighrateResultGroup));
}

uint32_t ScanReferenceOffset(Quantity q, int s) {
    if (q == GuardTime)
        return static_cast<uint32_t>(offsetof(HighrateResults, aGuardTimeScanCurve) + s * sizeof(HighrateArrayReference));
    // The slots run by quantity, then by statistic: DpskPower has index 1 in the fixed order, so
    // its Maximum is slot 1 * 3 + 2 = 5.
    return static_cast<uint32_t>(offsetof(HighrateResults, aScanCurve) +
                                 (FixedCurveIndex(q) * kStatistics + s) * sizeof(HighrateArrayReference));
}

uint32_t ExtremesOffset(Quantity q, int s) {
    if (q == GuardTime)
        return static_cast<uint32_t>(offsetof(HighrateResults, aGuardTimeExtremes) + s * sizeof(HighrateCurveExtremes));
    return static_cast<uint32_t>(offsetof(HighrateResults, aExtremes) +
                                 (FixedCurveIndex(q) * kStatistics + s) * sizeof(HighrateCurveExtremes));
}

uint32_t ScanLength(const HighrateParams& p) {
    if (!p.bChannelScan) return 0;
    // Checked before the subtraction, which is unsigned and would wrap to a huge length if Stop
    // lay below Start.
    if (p.dwStartChannel > kLastChannel || p.dwStopChannel > kLastChannel || p.dwStopChannel < p.dwStartChannel)
        return 0;
    return p.dwStopChannel - p.dwStartChannel + 1;
}

bool ChannelsUsable(const HighrateParams& p) {
    const bool scan = p.bChannelScan != 0;
    const bool singleFrequency = p.nHoppingScheme == kSingleFrequencyHopping;
    struct Field {
        uint32_t channel;
        bool used;
    };
    // Start is the row of the one measurement or the scan's first channel.
    const Field fields[] = {
        {p.dwStartChannel, true},
        {p.dwStopChannel, scan},
        {p.dwDisplayChannel, !scan && p.nMeasureMode != 0},
        {p.dwRxFrequency, singleFrequency},
        {p.dwTxFrequency, singleFrequency && !scan},
    };
    // With the scan on, for instance, a display channel or transmit frequency of 200 passes,
    // because neither is used then.
    for (const Field& f : fields)
        if (f.used && f.channel > kLastChannel) return false;
    return !scan || p.dwStopChannel >= p.dwStartChannel;
}

uint32_t MeasDataSize(const HighrateParams& p) {
    uint32_t size = kFixedSize;
    if (p.bIncludingGraphics) size += kGraphicsReserve;
    const uint32_t n = ScanLength(p);
    // Three curves of n doubles per enabled quantity: a scan over 0 to 78 adds 3 * 79 * 8 = 1896
    // bytes for each. With graphics, the reserve must reach at least to kScanAfterGraphics, where
    // ApplyLayout starts the curves.
    for (Quantity q : kScanAreaOrder)
        if (Enabled(p, q)) size += kStatistics * n * sizeof(double);
    return size;
}

void ApplyLayout(const HighrateParams& p, void* meas) {
    uint32_t at = kFixedSize;
    if (p.bIncludingGraphics) {
        scancurves::SetReference(meas, offsetof(HighrateResults, powerGraphic), kPowerGraphicOffset);
        scancurves::SetReference(meas, offsetof(HighrateResults, modulationGraphic), kModulationGraphicOffset);
        at = kScanAfterGraphics;
    } else {
        scancurves::SetReference(meas, offsetof(HighrateResults, powerGraphic), 0);
        scancurves::SetReference(meas, offsetof(HighrateResults, modulationGraphic), 0);
    }
    const uint32_t n = ScanLength(p);
    if (n == 0) return;   // without a usable scan nothing reads the scan references
    for (Quantity q : kScanAreaOrder) {
        const bool enabled = Enabled(p, q);
        for (int s = 0; s < kStatistics; ++s) {
            // A disabled quantity gets 0, which ArrayAt turns into null, and takes no room, so the
            // next enabled one moves up. With n = 79 the curves of one quantity start 632 bytes
            // apart.
            scancurves::SetReference(meas, ScanReferenceOffset(q, s), enabled ? at : 0);
            if (enabled) at += n * sizeof(double);
        }
    }
}

}  // namespace highrate
