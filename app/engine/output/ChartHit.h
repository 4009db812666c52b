// Which chart of the report's annex lies under a point of the report view,
// for the chart copy by the right mouse button.
#pragma once

struct ReportDrawContext;

// The global report section of the graphic part under the point (report
// coordinates, the scroll offsets added), or -1 when the point is right of
// the report or over a result section. The sections' start lines come from
// the layout pass; lineOffset is the number of lines the last paint put
// before them (report header, column header), so the hit matches what is
// shown. resultSections: the number of sections of all result parts.
int HitGraphicSection(const ReportDrawContext& draw, int x, int y, int lineOffset, int resultSections);
