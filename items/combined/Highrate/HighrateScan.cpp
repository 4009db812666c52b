/*
 * Derives the scan curves and their extremes from the result groups and keeps both in the
 * measurement block. RefreshFinishedScans picks the quantities that ScanFinished accepts and hands
 * each to RefreshScan, which fills the curves and stores the extremes that StoredExtremes later
 * reads back. Nothing is cached outside the block, so a refresh can be repeated at will.
 */
#include "items/combined/Highrate/HighrateScan.h"

#include <cstring>

namespace highrate {
namespace {

// The fields of an extremes record; Guard Time's Maximum record ends after
// its minimum channel, so the record is never written as a whole.
template <class T>
void Put(void* meas, uint32_t offset, T value) {
    // Copied bytewise, so the offset need not be aligned for T.
    std::memcpy(static_cast<uint8_t*>(meas) + offset, &value, sizeof value);
}
template <class T>
T Get(const void* meas, uint32_t offset) {
    T value;
    std::memcpy(&value, static_cast<const uint8_t*>(meas) + offset, sizeof value);
    return value;
}

void StoreExtremes(void* meas, Quantity q, int s, const scancurves::Extremes& e) {
    const uint32_t at = ExtremesOffset(q, s);
    Put(meas, at + offsetof(HighrateCurveExtremes, dMaximum), e.maximum);
    Put(meas, at + offsetof(HighrateCurveExtremes, dwMaximumChannel), e.maximumChannel);
    Put(meas, at + offsetof(HighrateCurveExtremes, dMinimum), e.minimum);
    Put(meas, at + offsetof(HighrateCurveExtremes, dwMinimumChannel), e.minimumChannel);
}

}  // namespace

uint8_t ExecutedAt(void* meas, Quantity q, uint32_t channel, int s) {
    return channel <= kLastChannel ? GroupView(meas, q).Executed(channel, s) : 0;
}

bool ScanFinished(const HighrateParams& p, void* meas, Quantity q) {
    // Average alone decides for all three statistics; ScanLength is tested first so that an
    // unusable scan never counts as finished.
    return ScanLength(p) != 0 && Enabled(p, q) && ExecutedAt(meas, q, p.dwStopChannel, Average) != 0;
}

scancurves::ValueRange RefreshScan(const HighrateParams& p, void* meas, Quantity q) {
    const GroupView g(meas, q);
    scancurves::ValueRange range = scancurves::StartingRange();
    for (int s = 0; s < kStatistics; ++s) {
        double* curve = ArrayAt(meas, ScanReferenceOffset(q, s));
        // A reference of 0 has no array, as with a disabled quantity; it is skipped and leaves its
        // extremes record untouched.
        if (!curve) continue;
        // The statistics of a channel lie side by side, hence the stride: Minimum at channel 2 is
        // element 2 * 3 + 1 = 7 of the group.
        const scancurves::Column column{&g.Value(0, s), &g.Executed(0, s), kStatistics};
        scancurves::FillCurve(column, p.dwStartChannel, p.dwStopChannel, 1.0, curve);
        const scancurves::Extremes e = scancurves::MeasuredExtremes(column, p.dwStartChannel, p.dwStopChannel);
        scancurves::Widen(range, e);
        StoreExtremes(meas, q, s, e);
    }
    return range;
}

void RefreshFinishedScans(const HighrateParams& p, void* meas) {
    for (Quantity q : kScanAreaOrder)
        if (ScanFinished(p, meas, q)) RefreshScan(p, meas, q);
}

scancurves::Extremes StoredExtremes(const void* meas, Quantity q, int s) {
    const uint32_t at = ExtremesOffset(q, s);
    scancurves::Extremes e;
    e.maximum = Get<double>(meas, at + offsetof(HighrateCurveExtremes, dMaximum));
    e.maximumChannel = Get<uint32_t>(meas, at + offsetof(HighrateCurveExtremes, dwMaximumChannel));
    e.minimum = Get<double>(meas, at + offsetof(HighrateCurveExtremes, dMinimum));
    e.minimumChannel = Get<uint32_t>(meas, at + offsetof(HighrateCurveExtremes, dwMinimumChannel));
    return e;
}

}  // namespace highrate
