// The channel scan of the combined test sets as their reports and charts
// show it. A quantity's result group holds, per channel 0..78, its Average,
// Minimum and Maximum side by side; a scan curve is one statistic's column
// over the scanned channels, entry 0 for the start channel. The extremes of
// the curves sum the scan up in the report, and the chart's axes follow the
// channels and the values drawn.
#pragma once

#include <cstdint>

#include "kitbase/graphaxis.h"

namespace scancurves {

constexpr int kStatistics = 3;   // Average, Minimum, Maximum

// The largest and smallest value of one curve and the channel of each.
struct Extremes {
    double maximum = 0.0;
    uint32_t maximumChannel = 0;
    double minimum = 0.0;
    uint32_t minimumChannel = 0;
};

// What a chart of the three curves has to show.
struct ValueRange {
    double bottom = 0.0;
    double top = 0.0;
};

// Copies channels start..stop of the group's three columns (values[3 * c +
// s]) into the three curves. The caller vouches for start <= stop <= 78.
void CopyCurves(const double* groupValues, uint32_t start, uint32_t stop, double* const curves[kStatistics]);

// The extremes of each curve over start..stop, and the range of the chart.
// Each extreme starts from the curve's first value and only a strictly
// larger or smaller one replaces it, so among equal values the lowest
// channel keeps it. The chart's range starts from -50 to +50 turned inside
// out (top -50, bottom +50) and widens to every value of all three curves.
ValueRange FindExtremes(const double* const curves[kStatistics], uint32_t start, uint32_t stop,
                        Extremes extremes[kStatistics]);

// The channel axis from start to stop: a tick every channel up to a span
// of 10, every second one up to 49, every tenth beyond.
graphaxis ChannelAxis(uint32_t start, uint32_t stop, const char* format);
// The value axis round a range: a tenth of a unit of room on both sides,
// the ends rounded up to tenths, the step growing with the height.
graphaxis ValueAxis(const ValueRange& range, const char* format);

}  // namespace scancurves
