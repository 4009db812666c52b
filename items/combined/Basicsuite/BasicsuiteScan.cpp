/*
 * Turns the per-channel results of a scan into curves and their extremes inside the same
 * measurement block. RefreshFinishedScans takes a quantity only once StopFlag is set at its stop
 * channel, then has RefreshScan do the copying.
 */
#include "items/combined/Basicsuite/BasicsuiteScan.h"

#include "items/combined/ScanCurves/ResultGroup.h"

namespace basicsuite {

bool ScanShowable(const BasicsuiteParams& p) {
    // Start needs no check of its own against kLastChannel, since it is at most Stop.
    return p.bChannelScan && p.dwStartChannel <= p.dwStopChannel && p.dwStopChannel <= kLastChannel;
}

uint8_t StopFlag(const BasicsuiteParams& p, void* meas, Quantity q) {
    return ScanShowable(p) ? Group(meas, q).Executed(p.dwStopChannel, Average) : 0;
}

void RefreshScan(const BasicsuiteParams& p, void* meas, int f, scancurves::Extremes (&extremes)[kStatistics]) {
    const scancurves::GroupView g = Group(meas, kScanOrder[f]);
    for (int s = 0; s < kStatistics; ++s) {
        // Values lie channel by channel, so a stride of kStatistics stays on one statistic: for s
        // = 1 it takes entries 1, 4, 7.
        const scancurves::Column column{&g.Value(0, s), &g.Executed(0, s), kStatistics};
        if (double* curve = scancurves::ArrayAt(meas, ScanReferenceOffset(f, s)))
            scancurves::FillCurve(column, p.dwStartChannel, p.dwStopChannel, 1.0, curve);
        extremes[s] = scancurves::MeasuredExtremes(column, p.dwStartChannel, p.dwStopChannel);
        scancurves::StoreExtremes(meas, ExtremesOffset(f, s), extremes[s]);
    }
}

void RefreshFinishedScans(const BasicsuiteParams& p, void* meas) {
    for (int f = 0; f < kScanQuantities; ++f) {
        if (StopFlag(p, meas, kScanOrder[f]) == 0) continue;
        scancurves::Extremes extremes[kStatistics];
        RefreshScan(p, meas, f, extremes);
    }
}

}  // namespace basicsuite
