#include "kitbase/ReportOutput.h"

#include <cstring>

#include "platform/strtable.h"

namespace kitbase {

bool ExportTargetSet(const SubModuleLink& link) {
    return link.m_bExportText || link.m_bExportWord || link.m_bExportExcel || link.m_bExportHtml ||
           link.m_bExportXml;
}

ExportData* ActiveExporter(SubModuleLink& link) { return ExportTargetSet(link) ? link.m_pExporter : nullptr; }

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

int ThinPenWidth(const ReportDrawContext& draw) { return draw.m_nLogPixelsX / 90; }

}  // namespace kitbase
