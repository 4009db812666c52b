/*
 * Picks the exporter an export pass writes to, cuts string table texts to a fixed size, and places
 * texts and pictures by the column positions and picture scale of the drawing context.
 */
#include "kitbase/ReportOutput.h"

#include <cstring>
#include <limits>

#include "platform/strtable.h"

namespace kitbase {

bool ExportTargetSet(const SubModuleLink& link) {
    return link.m_bExportText || link.m_bExportWord || link.m_bExportExcel || link.m_bExportHtml ||
           link.m_bExportXml;
}

ExportData* ActiveExporter(SubModuleLink& link) { return ExportTargetSet(link) ? link.m_pExporter : nullptr; }

// bufferSize counts the terminator: with 128, a text of 127 characters stays whole and one of 128
// loses its last.
static CString Cut(CString text, size_t bufferSize) {
    return text.GetLength() < static_cast<int>(bufferSize) ? text : text.Left(static_cast<int>(bufferSize) - 1);
}

CString AppText(UINT id, size_t bufferSize) {
    return Cut(platform::LoadString(platform::AppInstance(), id), bufferSize);
}

CString ModuleCaption(HINSTANCE module, int id) {
    return Cut(platform::LoadString(module, static_cast<UINT>(id)), kCaptionSize);
}

void DrawCentred(CDC& dc, int left, int right, int y, const char* text) {
    int length = static_cast<int>(std::strlen(text));
    CSize size = dc.GetTextExtent(text, length);
    dc.TextOut(left + (right - left - size.cx) / 2, y, text, length);
}

void DrawPicture(CDC& dc, const ReportDrawContext& d, const CBitmap& picture, int y) {
    // Written as a negation so that a NaN scale is refused along with 0, the value before a pass
    // sets one.
    if (!(d.m_dPictureScale > 0)) return;
    double w = picture.Width() / d.m_dPictureScale;
    double h = picture.Height() / d.m_dPictureScale;
    // Converting a double beyond the range of int is undefined, so a tiny scale draws nothing.
    if (w >= std::numeric_limits<int>::max() || h >= std::numeric_limits<int>::max()) return;
    int width = static_cast<int>(w);
    int height = static_cast<int>(h);
    int x = d.m_anColumnX[3] + (d.m_anColumnX[4] - d.m_anColumnX[3] - width) / 2;
    dc.StretchBlt(x, y, width, height, picture, 0, 0, picture.Width(), picture.Height());
}

// Integer division: 96 dpi gives 1, 600 dpi gives 6.
int ThinPenWidth(const ReportDrawContext& draw) { return draw.m_nLogPixelsX / 90; }

}  // namespace kitbase
