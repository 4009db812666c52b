#include "items/combined/ScanCurves/ScanCurves.h"

#include <cmath>

namespace scancurves {
namespace {

// The chart's range never starts narrower than this band.
constexpr double kRangeStart = 50.0;

double RoundUpToTenths(double v) { return std::ceil(v * 10.0) / 10.0; }

}  // namespace

void CopyCurves(const double* groupValues, uint32_t start, uint32_t stop, double* const curves[kStatistics]) {
    for (uint32_t c = start; c <= stop; ++c)
        for (int s = 0; s < kStatistics; ++s)
            if (curves[s]) curves[s][c - start] = groupValues[c * kStatistics + s];
}

ValueRange FindExtremes(const double* const curves[kStatistics], uint32_t start, uint32_t stop,
                        Extremes extremes[kStatistics]) {
    ValueRange range{kRangeStart, -kRangeStart};
    for (int s = 0; s < kStatistics; ++s) {
        if (!curves[s]) continue;
        extremes[s].maximum = extremes[s].minimum = curves[s][0];
        extremes[s].maximumChannel = extremes[s].minimumChannel = start;
    }
    for (uint32_t c = start; c <= stop; ++c) {
        for (int s = 0; s < kStatistics; ++s) {
            if (!curves[s]) continue;
            const double v = curves[s][c - start];
            if (v > range.top) range.top = v;
            if (v < range.bottom) range.bottom = v;
            if (v > extremes[s].maximum) {
                extremes[s].maximum = v;
                extremes[s].maximumChannel = c;
            }
            if (v < extremes[s].minimum) {
                extremes[s].minimum = v;
                extremes[s].minimumChannel = c;
            }
        }
    }
    return range;
}

graphaxis ChannelAxis(uint32_t start, uint32_t stop, const char* format) {
    const uint32_t span = stop - start;
    graphaxis x;
    x.min = start;
    x.max = stop;
    x.step = span < 11 ? 1.0 : span < 50 ? 2.0 : 10.0;
    x.format = format;
    return x;
}

graphaxis ValueAxis(const ValueRange& range, const char* format) {
    graphaxis y;
    y.min = RoundUpToTenths(range.bottom - 0.1);
    y.max = RoundUpToTenths(range.top + 0.1);
    const double height = y.max - y.min;
    y.step = height < 0.5 ? 0.02 : height < 1.0 ? 0.05 : height < 10.0 ? 0.5 : height < 20.0 ? 1.0 : 5.0;
    y.format = format;
    return y;
}

}  // namespace scancurves
