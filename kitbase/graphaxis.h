// One axis of a report chart, as the test items describe it on their stack.
#pragma once

#include "platform/cstring.h"

// A curve sample at or below this value is no point of the curve: the curve
// leaves a gap there (a channel measured without a value).
constexpr double kCurveGap = -99999.99999;

struct graphaxis {
    double min = 0.0;    // value at the left (x axis) or bottom (value axis) edge of the plot
    double max = 0.0;    // value at the right or top edge
    double step = 0.0;   // spacing of grid lines, ticks and labels
    CString format;      // printf format of a tick label, applied to one double
};
