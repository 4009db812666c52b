// The bar chart of the items that measure the power around a transmit
// channel: the powers as bars over 21 report lines on a level axis from -70
// to 20 dBm, and over them the limits as dark red polylines that step
// between the strict limit (far from the channel) and the relaxed one
// (close to it). The items differ in their bars and in where the steps lie.
#pragma once

#include <span>

#include "kitbase/SubModuleLink.h"
#include "kitbase/graphaxis.h"

namespace kitbase {

constexpr int kLimitChartLines = 21;
constexpr COLORREF kLimitColour = RGB(128, 0, 0);

// The level axis: -70 to 20 dBm in steps of 10, "%3.1f dBm".
graphaxis LimitChartLevelAxis();

// A corner of a limit polyline: its place on the chart's horizontal axis and
// which of the two limits it lies at.
struct LimitCorner {
    double x;
    bool relaxed;
};

// The bars with their names under the caption and the subtitle; the plot
// rectangle when they were drawn, false in a pass that draws nothing (an
// export), which then has no plot for the limits either.
bool ShowLimitBarChart(SubModuleLink& link, CRect& plot, double* values, int count, CStringArray* names,
                       const char* caption, const char* subtitle);

// Each line through its corners, mapped on the horizontal axis given and
// the level axis, with a solid pen of the report's width unit; the previous
// pen is selected again afterwards.
void DrawLimitLines(SubModuleLink& link, CRect& plot, graphaxis& horizontal,
                    std::span<const std::span<const LimitCorner>> lines, double strict, double relaxed);

}  // namespace kitbase
