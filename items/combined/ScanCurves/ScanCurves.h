// The channel scans of the items that measure channel by channel, as their
// reports and charts show them. A column is one statistic of a result group
// over the channels 0..78: the value and the execution state of each
// channel. A scan curve is a column over the scanned channels, entry 0 for
// the start channel. The extremes of the measured channels sum the scan up
// in the report, and the chart's axes follow the channels and the values
// drawn. A channel without a value ("NAN", or not measured) enters neither:
// it is a gap in its curve.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/graphaxis.h"
#include "platform/cstring.h"

class SubModuleLink;

namespace scancurves {

constexpr int kStatistics = 3;   // Average, Minimum, Maximum
// The execution state of a channel measured with a value.
constexpr uint8_t kMeasured = 1;

// One statistic over the channels: channel c's value and execution state
// lie at values[c * stride] and executed[c * stride].
struct Column {
    const double* values;
    const uint8_t* executed;
    size_t stride = 1;

    bool Measured(uint32_t c) const { return executed[c * stride] == kMeasured; }
    double Value(uint32_t c) const { return values[c * stride]; }
};

// The largest and smallest value of a column's measured channels and the
// channel of each. found: false when no channel has a value; both values
// are then 0 at the last channel, whose state says why.
struct Extremes {
    bool found = false;
    double maximum = 0.0;
    uint32_t maximumChannel = 0;
    double minimum = 0.0;
    uint32_t minimumChannel = 0;
};

// What a chart of a scan has to show.
struct ValueRange {
    double bottom = 0.0;
    double top = 0.0;
};

// The extremes of the measured channels first..last (values times scale),
// walked upwards: the first measured value starts both, and only a
// strictly larger or smaller one replaces it, so among equal values the
// lowest channel keeps it. The caller vouches for first <= last <= 78.
Extremes MeasuredExtremes(const Column& column, uint32_t first, uint32_t last, double scale = 1.0);

// Fills curve[c - first] for the channels first..last with the channel's
// value times scale, and with the chart's gap (kCurveGap) where the channel
// has none.
void FillCurve(const Column& column, uint32_t first, uint32_t last, double scale, double* curve);

// The range a chart starts from, -band to +band turned inside out (top
// -band, bottom +band), and the same widened to a curve's measured
// extremes. The band is 50 unless a chart's quantity asks for another.
ValueRange StartingRange(double band = 50.0);
void Widen(ValueRange& range, const Extremes& e);

// The channel axis from start to stop: a tick every channel up to a span
// of 10, every second one up to 49, every tenth beyond.
graphaxis ChannelAxis(uint32_t start, uint32_t stop, const char* format);
// The value axis round a range: a tenth of a unit of room on both sides,
// the ends rounded up to tenths, the step growing with the height.
graphaxis ValueAxis(const ValueRange& range, const char* format);
// The level axis of a search chart round the lowest and highest level
// drawn, with the same room and rounding; its step follows the spread of
// the levels (fine steps for levels close together), and only beyond 10 dB
// of spread the axis height. Labels "%3.1f dBm".
graphaxis LevelAxis(double lowest, double highest);

// The grid lines of the combined test sets' charts.
constexpr int kChartLines = 21;

// A scan chart: the grid with its caption and channel line, then the curve
// of each included statistic over `samples` channels (Average, Minimum in
// green, Maximum in red). Without the average's array only the grid shows.
void ShowScanChart(SubModuleLink& link, graphaxis& x, graphaxis& y, const CString& caption, const CString& channels,
                   double* const (&curves)[kStatistics], const bool (&included)[kStatistics], int samples);

}  // namespace scancurves
