// The report view's arithmetic, apart from any window: the page geometry of
// a device, the zoom commands, the layout pass that places every report
// section (and moves a section that would cross a printed page end to the
// top of the next page), the automatic scroll position, the visible section
// range and the sections of a printed page.
#pragma once

#include <vector>

#include "kitbase/ReportDrawContext.h"
#include "platform/wintypes.h"

namespace reportlayout {

constexpr int kZoomMin = 50;
constexpr int kZoomMax = 200;
// Lines of every printed page outside the report's sections: four header
// lines, the column header and the footer line.
constexpr int kReservedLines = 6;

struct Device {
    int logPixelsX;
    int logPixelsY;
    int viewWidth;    // client area, or the printable page in device pixels
    int viewHeight;
    bool printing;
};

// Fills the geometry fields of the draw context for a device at a zoom
// (printing always uses 100).
void ComputeGeometry(ReportDrawContext& draw, const Device& device, int zoom, DWORD reportOptions);

// The zoom after one of the nine zoom commands; the zoom unchanged for any
// other command.
int ZoomAfterCommand(int command, int zoom);
bool IsZoomCommand(int command);
// Menu state of a zoom command at a zoom.
bool ZoomCommandEnabled(int command, int zoom);
bool ZoomCommandChecked(int command, int zoom);

// The report as the layout pass replays it: the result sections and the
// graphic sections of every step. Each call advances the draw context's line
// index by the lines it produced and returns true at the step's last section.
class ReplaySource {
public:
    virtual ~ReplaySource() = default;
    virtual int StepCount() = 0;
    virtual bool Result(int step, int section) = 0;
    virtual bool Graphic(int step, int section) = 0;
};

// Counts the report without drawing: fills the section arrays and the page
// count. Returns the first line of every step.
std::vector<int> LayoutPass(ReportDrawContext& draw, ReplaySource& source);

// The vertical scroll position (percent) that shows the step before the
// running one.
int AutoScrollPosition(const ReportDrawContext& draw, const std::vector<int>& stepStarts, int runningItem);

// The sections to draw for a scroll offset (screen): sets m_nFirstSection and
// m_nLastSection.
void VisibleRange(ReportDrawContext& draw, int scrollY);

// What one printed page draws.
struct PageRange {
    int first;          // first section to draw
    int last;           // last section to draw
    int lineShift = 0;  // lines of a long section already printed on earlier pages
};
PageRange PageSections(const ReportDrawContext& draw, int page);

}  // namespace reportlayout
