/*
 * Draws bars and limit lines against one level axis, so a bar and a limit of equal level reach
 * equal height. ShowLimitBarChart goes first and tells whether there is a plot. DrawLimitLines
 * then maps its corners into that rectangle.
 */
#include "kitbase/LimitBarChart.h"

#include <vector>

#include "platform/dc.h"
#include "platform/gdiobjects.h"

namespace kitbase {

namespace {
// The report's width unit: its resolution in pixels per inch over 90.
constexpr int kPixelsPerWidthUnit = 90;
}  // namespace

graphaxis LimitChartLevelAxis() {
    graphaxis level;
    level.min = -70.0;
    level.max = 20.0;
    level.step = 10.0;
    level.format = "%3.1f dBm";
    return level;
}

bool ShowLimitBarChart(SubModuleLink& link, CRect& plot, double* values, int count, CStringArray* names,
                       const char* caption, const char* subtitle) {
    graphaxis level = LimitChartLevelAxis();
    return link.ShowBarGraphic(plot, kLimitChartLines, &level, values, count, names, caption, subtitle);
}

void DrawLimitLines(SubModuleLink& link, CRect& plot, graphaxis& horizontal,
                    std::span<const std::span<const LimitCorner>> lines, double strict, double relaxed) {
    CDC& dc = *link.m_Draw.m_pDC;
    graphaxis level = LimitChartLevelAxis();
    // The division drops the remainder: 600 pixels per inch give a width of 6, 96 give 1.
    CPen pen(PS_SOLID, link.m_Draw.m_nLogPixelsX / kPixelsPerWidthUnit, kLimitColour);
    CPen* previous = dc.SelectObject(&pen);
    for (std::span<const LimitCorner> line : lines) {
        std::vector<CPoint> points(line.size());
        // Two corners at the same x, one strict and one relaxed, make a vertical step.
        for (size_t i = 0; i < line.size(); ++i)
            link.GetCoordinate(plot, line[i].x, line[i].relaxed ? relaxed : strict, points[i].x, points[i].y,
                               &horizontal, &level);
        dc.Polyline(points.data(), static_cast<int>(points.size()));
    }
    // The pen is destroyed on return, so the device context must not keep it selected.
    dc.SelectObject(previous);
}

}  // namespace kitbase
