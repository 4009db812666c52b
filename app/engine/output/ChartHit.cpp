/*
 * Scales section start lines by the line height and finds the graphic section around y.
 */
#include "app/engine/output/ChartHit.h"

#include "kitbase/ReportDrawContext.h"

int HitGraphicSection(const ReportDrawContext& d, int x, int y, int lineOffset, int resultSections) {
    if (x >= d.m_nReportWidth || resultSections < 0) return -1;
    const int count = d.m_adwSectionStart.GetSize();
    auto top = [&](int g) { return (static_cast<int>(d.m_adwSectionStart[g]) + lineOffset) * d.m_nLineHeight; };
    // Both bounds are exclusive; the last section has no lower edge.
    for (int g = resultSections; g < count; ++g)
        if (top(g) < y && (g + 1 == count || y < top(g + 1))) return g;
    return -1;
}
