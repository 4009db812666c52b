/*
 * Turns a device and a zoom into pixel sizes, places the report's sections on one running line
 * count, and answers scroll and page queries from the result. The results are shared through
 * ReportDrawContext: ComputeGeometry has to run before LayoutPass, which reads the lines per page,
 * and LayoutPass before the queries, which read its section arrays. After a change of geometry
 * that alters the lines per page, the layout must be run again. The zoom functions stand apart and
 * work from their arguments alone.
 */
#include "app/shell/report/ReportLayout.h"

#include <algorithm>

#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "platform/muldiv.h"

namespace reportlayout {

void ComputeGeometry(ReportDrawContext& d, const Device& device, int zoom, DWORD reportOptions) {
    const int z = device.printing ? 100 : zoom;
    d.m_nViewWidth = device.viewWidth;
    d.m_nViewHeight = device.viewHeight;
    d.m_nLogPixelsX = device.logPixelsX;
    d.m_nLogPixelsY = device.logPixelsY;
    d.m_nPageWidth = static_cast<int>(device.logPixelsX * 7.5);
    d.m_nPageHeight = static_cast<int>(device.logPixelsY * 11.0);
    d.m_nFontHeight = -MulDiv(z, d.m_nPageHeight, 10000);
    // The test keeps a zero resolution or zoom out of the division.
    d.m_dPictureScale = device.logPixelsX > 0 && z > 0 ? 48000.0 / (device.logPixelsX * z) : 1.0;
    d.m_nReportWidth = MulDiv(d.m_nPageWidth, z, 100);
    // At 96 dpi and zoom 100 the page is 1056 pixels high, which gives lines of 21 pixels, or 17
    // with reduced spacing.
    d.m_nLineHeight = MulDiv(z, d.m_nPageHeight, (reportOptions & RPT_REDUCED_SPACING) ? 6200 : 5000);
    // The height is a divisor below, so it must not become 0.
    if (d.m_nLineHeight < 1) d.m_nLineHeight = 1;
    d.m_nRuleOffset = d.m_nLineHeight / 4;
    // With 6400 printable pixels and lines of 132, 48 lines fit and 42 remain for sections. On the
    // screen the value is negative, which PlaceSections takes as no page ends.
    d.m_nLinesPerPage = device.printing ? d.m_nViewHeight / d.m_nLineHeight - kReservedLines : -kReservedLines;
    const int percent[7] = {7, 20, 55, 65, 75, 90, 95};
    d.m_nCaptionX = MulDiv(d.m_nReportWidth, percent[0], 100);
    d.m_nTextX = MulDiv(d.m_nReportWidth, percent[1], 100);
    for (int i = 0; i < 5; ++i) d.m_anColumnX[i] = MulDiv(d.m_nReportWidth, percent[i + 2], 100);
}

namespace {

struct ZoomEntry {
    int command;
    int zoom;
};
constexpr ZoomEntry kFixedZooms[] = {
    {ID_ZOOM_200, 200}, {ID_ZOOM_150, 150}, {ID_ZOOM_133, 133}, {ID_ZOOM_NORMAL, 100},
    {ID_ZOOM_75, 75},   {ID_ZOOM_66, 66},   {ID_ZOOM_50, 50},
};

}  // namespace

// Relies on the zoom command ids being consecutive, from ID_ZOOM_200 to ID_ZOOM_OUT.
bool IsZoomCommand(int command) { return command >= ID_ZOOM_200 && command <= ID_ZOOM_OUT; }

int ZoomAfterCommand(int command, int zoom) {
    for (const ZoomEntry& e : kFixedZooms)
        if (e.command == command) return e.zoom;
    // Whole-number division drops the remainder, so in and out are not exact opposites: 100 goes
    // out to 90 and back in to 99.
    if (command == ID_ZOOM_IN) return std::min(zoom * 11 / 10, kZoomMax);
    if (command == ID_ZOOM_OUT) return std::max(zoom * 10 / 11, kZoomMin);
    return zoom;
}

bool ZoomCommandEnabled(int command, int zoom) {
    if (command == ID_ZOOM_IN) return zoom < kZoomMax;
    if (command == ID_ZOOM_OUT) return zoom > kZoomMin;
    return !ZoomCommandChecked(command, zoom);
}

bool ZoomCommandChecked(int command, int zoom) {
    for (const ZoomEntry& e : kFixedZooms)
        if (e.command == command) return e.zoom == zoom;
    return false;
}

namespace {

// Places the sections of one part of a step (results or graphics) and gives
// the number of sections.
template <typename Call>
int PlaceSections(ReportDrawContext& d, Call call) {
    int sections = 0;
    // A negative count from the screen becomes a huge unsigned number, so the page-end test below
    // does not trigger there.
    const unsigned perPage = static_cast<unsigned>(d.m_nLinesPerPage);
    for (int k = 0;; ++k) {
        const int before = d.m_nLine;
        // The source must return true at some section, or this loop does not end; a step therefore
        // has at least one section.
        const bool last = call(k);
        const int lines = d.m_nLine - before;
        d.m_awSectionLines.Add(static_cast<uint16_t>(lines));
        int gap = 0;
        if (static_cast<unsigned>(d.m_nLine) > static_cast<unsigned>(d.m_nPageCount + 1) * perPage) {
            // The section crosses a page end: it starts the next page.
            ++d.m_nPageCount;
            gap = d.m_nLinesPerPage * d.m_nPageCount - before;
            if (gap < 0) gap = 0;
        }
        // Stored even when 0, so that the three section arrays keep the same index.
        d.m_awSectionPad.Add(static_cast<uint16_t>(gap));
        d.m_nLine += gap;
        d.m_adwSectionStart.Add(static_cast<uint32_t>(d.m_nLine - lines));
        // A section longer than a page goes on over the following pages;
        // they are counted so the next section does not print over it.
        while (d.m_nLinesPerPage > 0 && d.m_nLine > (d.m_nPageCount + 1) * d.m_nLinesPerPage) ++d.m_nPageCount;
        ++sections;
        if (last) break;
    }
    return sections;
}

}  // namespace

std::vector<int> LayoutPass(ReportDrawContext& d, ReplaySource& source) {
    d.m_awSectionLines.RemoveAll();
    d.m_awSectionPad.RemoveAll();
    d.m_adwSectionStart.RemoveAll();
    d.m_awEntrySections.RemoveAll();
    d.m_nPageCount = 0;
    d.m_nLine = 0;
    d.m_bExportPass = 1;
    std::vector<int> stepStarts;
    const int steps = source.StepCount();
    for (int s = 0; s < steps; ++s) {
        stepStarts.push_back(d.m_nLine);
        const int n = PlaceSections(d, [&](int k) { return source.Result(s, k); });
        d.m_awEntrySections.Add(static_cast<uint16_t>(n));
    }
    // Graphics follow the results of all steps, so m_awEntrySections holds the results of step s
    // at s and its graphics at steps + s.
    for (int s = 0; s < steps; ++s) {
        const int n = PlaceSections(d, [&](int k) { return source.Graphic(s, k); });
        d.m_awEntrySections.Add(static_cast<uint16_t>(n));
    }
    // During the pass this was the index of the current page, counted from 0; now it becomes the
    // number of pages.
    ++d.m_nPageCount;
    return stepStarts;
}

int AutoScrollPosition(const ReportDrawContext& d, const std::vector<int>& stepStarts, int runningItem) {
    int y = 0;
    if (runningItem >= 1 && runningItem - 1 < static_cast<int>(stepStarts.size())) y = stepStarts[runningItem - 1];
    const int range = (d.m_nLine + kReservedLines) * d.m_nLineHeight - d.m_nViewHeight;
    int pos = MulDiv(y * d.m_nLineHeight, 100, range);
    if (range <= 0) pos = 0;
    if (pos > 100)
        pos = 100;
    else
        pos -= 1;
    return pos < 0 ? 0 : pos;
}

void VisibleRange(ReportDrawContext& d, int scrollY) {
    const int count = d.m_adwSectionStart.GetSize();
    d.m_nFirstSection = 0;
    d.m_nLastSection = count;
    // The starts ascend, so the last match wins, and i - 1 begins one section earlier. For starts
    // 0, 10, 20, 30, lines of 20 pixels and scrollY 500, section 2 is the last match (480) and
    // drawing begins at 1.
    for (int i = 1; i < count; ++i)
        if ((static_cast<int>(d.m_adwSectionStart[i]) + 4) * d.m_nLineHeight < scrollY) d.m_nFirstSection = i - 1;
    for (int i = d.m_nFirstSection; i < count; ++i) {
        // Only the first section starting below the view is taken; if there is none,
        // m_nLastSection stays at the section count.
        if (scrollY + d.m_nViewHeight < static_cast<int>(d.m_adwSectionStart[i]) * d.m_nLineHeight &&
            i < d.m_nLastSection) {
            d.m_nLastSection = i;
        }
    }
}

PageRange PageSections(const ReportDrawContext& d, int page) {
    const int count = d.m_adwSectionStart.GetSize();
    const int perPage = d.m_nLinesPerPage;
    const int top = (page - 1) * perPage;
    const int bottom = page * perPage;
    auto start = [&](int i) { return static_cast<int>(d.m_adwSectionStart[i]); };
    auto end = [&](int i) { return start(i) + d.m_awSectionLines[i]; };

    // Beyond every index, so it marks that no section starts at or after the page top.
    int first = count + 1;
    for (int i = 0; i < count; ++i) {
        if (start(i) >= top) {
            first = i;
            break;
        }
    }
    // A section longer than a page that began on an earlier page goes on here.
    if (first > count || start(first) >= bottom) {
        for (int i = 0; i < count; ++i)
            if (start(i) < top && end(i) > top) return {i, i, top - start(i)};
    }
    // Stays at count, one past the last index, when no section ends beyond the page.
    int last = count;
    for (int i = first; i < count; ++i) {
        if (end(i) > bottom) {
            last = i - 1;
            break;
        }
    }
    // A section that alone is longer than a page starts at the page top and
    // is printed over this and the following pages.
    if (first < count && last < first && start(first) < bottom) last = first;
    return {first, last, 0};
}

}  // namespace reportlayout
