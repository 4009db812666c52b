// Report headings and texts: the heading of a test set, the caption of a
// result line (the test name) and header entries (a caption with a text).
// Line index advance, screen or print pass / export pass:
//
//   ShowTestSetHeader, shown          +1 / +2 with an export target, +1 without
//   ShowTestSetHeader, suppressed      0 / 0
//   ShowTestName                       0 / 0 (ShowResult completes the line)
//   ShowHeaderEntry                   +1 / +1
//
// A drawing pass without a device context draws nothing and counts as above.
#include "kitbase/ReportOutput.h"
#include "kitbase/SubModuleLink.h"
#include "platform/strtable.h"

using namespace kitbase;

// An optional header is left out of the compressed, pass/fail-only and
// no-limits forms; no header is shown when only failed tests are reported.
void SubModuleLink::ShowTestSetHeader(const char* text, bool optional) {
    if (m_dwReportOptions & RPT_ONLY_SUMMARY) return;
    if (optional && (m_dwReportOptions & (RPT_COMPRESSED | RPT_ONLY_PF | RPT_NO_LIMITS))) return;
    if (m_dwReportOptions & RPT_ONLY_FAILED) return;
    if (m_Draw.m_bExportPass) {
        // An exported header takes two export lines; the exporters rely on it.
        if (ExportTargetSet(*this)) {
            if (m_pExporter) m_pExporter->ShowTestSetHeader(static_cast<uint32_t>(m_Draw.m_nLine), TextOrEmpty(text));
            ++m_Draw.m_nLine;
        }
        ++m_Draw.m_nLine;
        return;
    }
    if (!m_Draw.m_pDC) {
        ++m_Draw.m_nLine;
        return;
    }
    CDC& dc = *m_Draw.m_pDC;
    CFont* oldFont = dc.SelectObject(m_Draw.m_apFont[2]);
    dc.TextOut(m_Draw.m_nCaptionX, m_Draw.m_nLine * m_Draw.m_nLineHeight, CString(TextOrEmpty(text)));
    ++m_Draw.m_nLine;
    dc.SelectObject(oldFont);
}

// The first text in bold; the second, when given, in italics one blank's
// width after it. The third text only goes to the exporter.
void SubModuleLink::ShowTestName(const char* first, const char* second, const char* third) {
    if (m_dwReportOptions & RPT_ONLY_SUMMARY) return;
    if (m_Draw.m_bExportPass) {
        if (ExportData* exporter = ActiveExporter(*this))
            exporter->ShowTestName(static_cast<uint32_t>(m_Draw.m_nLine), TextOrEmpty(first), second, third);
        return;
    }
    if (!m_Draw.m_pDC) return;
    CDC& dc = *m_Draw.m_pDC;
    int y = m_Draw.m_nLine * m_Draw.m_nLineHeight;
    CFont* oldFont = dc.SelectObject(m_Draw.m_apFont[4]);
    dc.TextOut(m_Draw.m_nCaptionX, y, CString(TextOrEmpty(first)));
    if (second) {
        CString firstAndBlank = CString(TextOrEmpty(first)) + ' ';
        int width = dc.GetTextExtent(firstAndBlank).cx;
        dc.SelectObject(m_Draw.m_apFont[2]);
        dc.TextOut(m_Draw.m_nCaptionX + width, y, CString(second));
    }
    dc.SelectObject(oldFont);
}

void SubModuleLink::ShowTestName(HINSTANCE module, int id, const char* second, const char* third) {
    if (m_dwReportOptions & RPT_ONLY_SUMMARY) return;
    ShowTestName(ModuleCaption(module, id), second, third);
}

// Header entries appear in every report form.
void SubModuleLink::ShowHeaderEntry(const char* caption, const char* text) {
    if (m_Draw.m_bExportPass) {
        if (ExportData* exporter = ActiveExporter(*this))
            exporter->ShowHeaderEntry(static_cast<uint32_t>(m_Draw.m_nLine), TextOrEmpty(caption), TextOrEmpty(text));
        ++m_Draw.m_nLine;
        return;
    }
    if (!m_Draw.m_pDC) {
        ++m_Draw.m_nLine;
        return;
    }
    CDC& dc = *m_Draw.m_pDC;
    int y = m_Draw.m_nLine * m_Draw.m_nLineHeight;
    CFont* oldFont = dc.SelectObject(m_Draw.m_apFont[4]);
    dc.TextOut(m_Draw.m_nCaptionX, y, CString(TextOrEmpty(caption)));
    dc.SelectObject(m_Draw.m_apFont[2]);
    dc.TextOut(m_Draw.m_nTextX, y, CString(TextOrEmpty(text)));
    ++m_Draw.m_nLine;
    dc.SelectObject(oldFont);
}

void SubModuleLink::ShowHeaderEntry(HINSTANCE module, int id, const char* text) {
    ShowHeaderEntry(ModuleCaption(module, id), text);
}

// The codes are compared exactly: "ENG" is neither English nor German.
CString SubModuleLink::LoadStringLang(HINSTANCE module, UINT id, CString language) {
    if (language == "eng") return platform::LoadString(module, id, platform::Language::English);
    if (language == "ger") return platform::LoadString(module, id, platform::Language::German);
    return platform::LoadString(module, id);
}
