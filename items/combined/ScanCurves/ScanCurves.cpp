/*
 * Turns one statistic of a channel scan into a chart: its extremes, the curve with gaps, the axes
 * and the drawing. A value range begins as a symmetric band, is widened by the extremes of each
 * curve and then gives the value axis. Extremes and curve must use the same scale, or the axis
 * would not fit the curve.
 */
#include "items/combined/ScanCurves/ScanCurves.h"

#include <cmath>

#include "kitbase/SubModuleLink.h"

namespace scancurves {
namespace {

// Rounds towards plus infinity: 4.66 becomes 4.7, and -0.37 becomes -0.3.
double RoundUpToTenths(double v) { return std::ceil(v * 10.0) / 10.0; }

constexpr COLORREF kMinimumColour = RGB(0, 128, 0);
constexpr COLORREF kMaximumColour = RGB(128, 0, 0);

}  // namespace

// With no measured channel, found stays unset and both channels name the last one. The strict
// comparisons let the lowest channel win among equal values.
Extremes MeasuredExtremes(const Column& column, uint32_t first, uint32_t last, double scale) {
    Extremes e;
    e.maximumChannel = e.minimumChannel = last;
    for (uint32_t c = first; c <= last; ++c) {
        if (!column.Measured(c)) continue;
        const double v = column.Value(c) * scale;
        if (!e.found) {
            e = {true, v, c, v, c};
            continue;
        }
        if (v > e.maximum) {
            e.maximum = v;
            e.maximumChannel = c;
        }
        if (v < e.minimum) {
            e.minimum = v;
            e.minimumChannel = c;
        }
    }
    return e;
}

// The curve needs last - first + 1 elements, as channel 5 of a scan from 3 goes to index 2.
void FillCurve(const Column& column, uint32_t first, uint32_t last, double scale, double* curve) {
    for (uint32_t c = first; c <= last; ++c) curve[c - first] = column.Measured(c) ? column.Value(c) * scale : kCurveGap;
}

ValueRange StartingRange(double band) { return {band, -band}; }

void Widen(ValueRange& range, const Extremes& e) {
    if (!e.found) return;
    if (e.maximum > range.top) range.top = e.maximum;
    if (e.minimum < range.bottom) range.bottom = e.minimum;
}

graphaxis ChannelAxis(uint32_t start, uint32_t stop, const char* format) {
    const uint32_t span = stop - start;
    graphaxis x;
    x.min = start;
    x.max = stop;
    // Spans up to 10 step by 1, up to 49 by 2, and longer ones, such as 0 to 78, by 10.
    x.step = span < 11 ? 1.0 : span < 50 ? 2.0 : 10.0;
    x.format = format;
    return x;
}

graphaxis ValueAxis(const ValueRange& range, const char* format) {
    graphaxis y;
    // The margin of 0.1 keeps both ends outside the data despite the rounding up: a range of 1.23
    // to 4.56 gives an axis from 1.2 to 4.7 and a step of 0.5.
    y.min = RoundUpToTenths(range.bottom - 0.1);
    y.max = RoundUpToTenths(range.top + 0.1);
    const double height = y.max - y.min;
    y.step = height < 0.5 ? 0.02 : height < 1.0 ? 0.05 : height < 10.0 ? 0.5 : height < 20.0 ? 1.0 : 5.0;
    y.format = format;
    return y;
}

graphaxis LevelAxis(double lowest, double highest) {
    graphaxis y;
    y.min = RoundUpToTenths(lowest - 0.1);
    y.max = RoundUpToTenths(highest + 0.1);
    const double spread = highest - lowest;
    if (spread < 0.5) y.step = 0.02;
    else if (spread < 1.0) y.step = 0.05;
    else if (spread < 10.0) y.step = 0.5;
    else y.step = y.max - y.min < 20.0 ? 1.0 : 5.0;
    y.format = "%3.1f dBm";
    return y;
}

void ShowScanChart(SubModuleLink& link, graphaxis& x, graphaxis& y, const CString& caption, const CString& channels,
                   double* const (&curves)[kStatistics], const bool (&included)[kStatistics], int samples) {
    CRect plot;
    // Only the first pointer is tested, so the caller must supply all three curves or none.
    if (!link.ShowGraphicGrid(plot, kChartLines, &x, &y, caption, channels) || !curves[0]) return;
    if (included[0]) link.ShowGraphicCurve(plot, curves[0], samples, &y);
    if (included[1]) link.ShowGraphicCurve(plot, curves[1], samples, &y, kMinimumColour);
    if (included[2]) link.ShowGraphicCurve(plot, curves[2], samples, &y, kMaximumColour);
}

}  // namespace scancurves
