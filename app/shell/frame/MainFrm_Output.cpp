// The main frame's end-of-run output, the export and report history
// commands, the history toolbar and the view options of the "Window" menu.
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/toolbar.h>

#include "app/engine/output/EndOfRunOutput.h"
#include "app/engine/output/ReportHistory.h"
#include "app/engine/output/UnsavedReport.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/engine/output/ViewFilterDialog.h"
#include "app/engine/output/ViewOptions.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/toolkit/WxDialogHost.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

// What the frame does for the end-of-run output.
class FrameOutput : public EndOfRunOutput {
public:
    FrameOutput(CMainFrame& frame, CTelvanoApp& app) : m_frame(frame), m_app(app) {}

    void PrintReport() override { m_frame.m_pView->PrintReport(false); }
    // Goes through the frame rather than straight to the view, because a write error is not
    // returned by the export: it arrives at the frame's ExportWriteError while the export is still
    // running.
    ExportResult ExportReport(ExportTarget target, std::string& reason) override {
        return m_frame.ExportAtEndOfRun(target, reason);
    }
    // Only writes the document. The recent-file entry is a separate call, AddToRecentFiles below,
    // unlike CMainFrame::SaveReport, which does both.
    SaveResult SaveReport(const CString& path, std::string& reason) override {
        return m_app.m_Document.SaveDocument(path, reason) ? SaveResult::Saved : SaveResult::Failed;
    }
    void AddToRecentFiles(const CString& path) override { m_frame.AddToRecentFiles(path.c_str()); }
    void ReportHistoryChanged() override { m_frame.CheckReportHistory(); }

private:
    // Both references are borrowed; the object lives on the stack of AutoSaveReport for a single
    // output pass.
    CMainFrame& m_frame;
    CTelvanoApp& m_app;
};

// The toolbar images of the history (HistoryImage order): a report that
// failed, passed, failed and missing, passed and missing.
wxBitmap HistoryImageBitmap(int image) {
    // Indexed directly by image, so the order must match HistoryImage and image must lie in 0 to
    // 3; a new image value needs a colour here.
    static const wxColour colours[] = {wxColour(192, 0, 0), wxColour(0, 160, 0), wxColour(192, 0, 0),
                                       wxColour(0, 160, 0)};
    wxBitmap bitmap(16, 15, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // A missing file keeps the colour of its result but is drawn as an outline, so a red frame
    // means failed and missing, a filled red box failed and present.
    const bool missing = image == HISTORY_FAILED_MISSING || image == HISTORY_PASSED_MISSING;
    dc.SetPen(wxPen(colours[image], 2));
    dc.SetBrush(missing ? *wxTRANSPARENT_BRUSH : wxBrush(colours[image]));
    dc.DrawRectangle(2, 2, 12, 11);
    // Detaches the bitmap from the device context before it is handed out; wxWidgets wants a
    // bitmap deselected before it is used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The view option commands and their report option bits.
DWORD ViewOptionBitOf(int id) {
    switch (id) {
        case ID_VIEW_ONLY_FAILED: return RPT_ONLY_FAILED;
        case ID_VIEW_ONLY_SUMMARY: return RPT_ONLY_SUMMARY;
        case ID_VIEW_NO_ANNEX: return RPT_NO_ANNEX;
        case ID_VIEW_COMPRESSED: return RPT_COMPRESSED;
        case ID_VIEW_ONLY_PF: return RPT_ONLY_PF;
        case ID_VIEW_NO_LIMITS: return RPT_NO_LIMITS;
        case ID_VIEW_REDUCED_SPACING: return RPT_REDUCED_SPACING;
        case ID_VIEW_HEADER_FIRST_PAGE: return RPT_HEADER_FIRST_PAGE;
        // Zero doubles as "not a view option": both command handlers test the result to decide
        // whether the id is theirs.
        default: return 0;
    }
}

// Relies on the history ids being consecutive. The id minus ID_REPORT_HISTORY1 is the slot, so
// ID_REPORT_HISTORY1 + 2 is index 2, the third report.
bool IsHistoryCommand(int id) { return id >= ID_REPORT_HISTORY1 && id < ID_REPORT_HISTORY1 + kReportHistorySize; }

}  // namespace

void CMainFrame::AutoSaveReport() {
    FrameOutput output(*this, m_app);
    RunEndOfRunOutput(m_app, output);
}

EndOfRunOutput::ExportResult CMainFrame::ExportAtEndOfRun(ExportTarget target, std::string& reason) {
    CaughtExportError caught;
    // While this pointer is set, ExportWriteError stores the error here instead of showing a
    // message box. It points to a local, so it has to be cleared before this method returns.
    m_pCaughtExportError = &caught;
    const bool exported = m_pView->ExportTo(target, true);
    m_pCaughtExportError = nullptr;
    // The view's own answer is looked at first: a false gives Skipped and leaves reason untouched.
    // Only an export that returned true is then split into Exported and Failed.
    if (!exported) return EndOfRunOutput::ExportResult::Skipped;
    if (!caught.failed) return EndOfRunOutput::ExportResult::Exported;
    reason = caught.reason;
    return EndOfRunOutput::ExportResult::Failed;
}

void CMainFrame::ExportWriteError(const char* file, const char* reason) {
    // A second error during the same export overwrites the first one's reason.
    if (m_pCaughtExportError) {
        m_pCaughtExportError->failed = true;
        m_pCaughtExportError->reason = reason ? reason : "";
        return;
    }
    std::string text = platform::AppString(shellstr::IDS_EXPORT_WRITE_ERROR).str();
    // With file "a.txt" and reason "disk full", the second line reads "a.txt: disk full"; an empty
    // or null part is left out together with its separator.
    if (file && *file) text += std::string("\n") + file;
    if (reason && *reason) text += std::string(": ") + reason;
    platform::MessageBox(text, "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void CMainFrame::CheckReportHistory() {
    // Not initialised here, so the call below has to fill each slot before the loop uses the
    // values as colour indexes.
    int images[kReportHistorySize];
    CheckReportHistoryFiles(*m_app.m_pSettings, images);
    for (int i = 0; i < kReportHistorySize; ++i)
        m_wndHistoryToolBar->SetToolNormalBitmap(MenuId(ID_REPORT_HISTORY1 + i), HistoryImageBitmap(images[i]));
    m_wndHistoryToolBar->Refresh();
}

void CMainFrame::OnReportHistory(int index) {
    AppSettings& s = *m_app.m_pSettings;
    if (!PrepareReportHistoryOpen(s, index)) {
        // The index is checked again because a refusal can also mean an index outside the history.
        // Otherwise the path that could not be opened leaves the recent files.
        if (index >= 0 && index < kReportHistorySize) ReportOpenedNothing(s.m_ReportHistory[index].m_szReportPath);
        return;
    }
    // Asked only once the history entry has proved usable, so the operator is not troubled about
    // the shown report for nothing.
    if (!MayDropShownReport(m_app.m_Document, ReportGoesFor::OtherReport)) return;
    OpenReport(s.m_ReportHistory[index].m_szReportPath);
}

void CMainFrame::RefreshReport() {
    m_pView->OnReportRefresh();
    Refresh();
}

bool CMainFrame::OnOutputCommand(int id) {
    SubModuleLink& link = *m_app.m_pLink;
    switch (id) {
        // Exports from the menu run without m_pCaughtExportError set, so a write error during them
        // is shown in a message box.
        case ID_EXPORT_TEXT: m_pView->ExportTo(ExportTarget::Text); return true;
        case ID_EXPORT_EXCEL: m_pView->ExportTo(ExportTarget::Excel); return true;
        case ID_EXPORT_WORD: m_pView->ExportTo(ExportTarget::Word); return true;
        case ID_EXPORT_HTML: m_pView->ExportTo(ExportTarget::Html); return true;
        case ID_EXPORT_XML: m_pView->ExportTo(ExportTarget::Xml); return true;
        case ID_VIEW_FILTER: {
            ViewFilterDialog dialog;
            // The length is bounded by the buffer size, so a filter filling the whole array
            // without a terminating zero is still read within bounds.
            dialog.m_strFilter = CString(link.m_szReportFilter,
                                         static_cast<int>(strnlen(link.m_szReportFilter, sizeof link.m_szReportFilter)));
            dialog.m_bShowBasicInit = (link.m_dwReportOptions & RPT_SHOW_BASIC_INIT) ? 1 : 0;
            dialog.m_bShowTestEnd = (link.m_dwReportOptions & RPT_SHOW_TEST_END) ? 1 : 0;
            if (wxdialoghost::RunDialog(dialog, this) == IDOK)
                ApplyViewFilter(link, dialog.m_strFilter, dialog.m_bShowBasicInit, dialog.m_bShowTestEnd);
            // Runs after Cancel too; only the applying of the filter depends on OK.
            RefreshReport();
            return true;
        }
        default: break;
    }
    if (IsHistoryCommand(id)) {
        OnReportHistory(id - ID_REPORT_HISTORY1);
        return true;
    }
    if (const DWORD bit = ViewOptionBitOf(id)) {
        link.m_dwReportOptions = ToggleViewOption(link.m_dwReportOptions, bit);
        RefreshReport();
        return true;
    }
    return false;
}

// Counterpart of OnOutputCommand: it answers true for the same ids, so a command added to one
// belongs in the other as well.
bool CMainFrame::OnUpdateOutputCommand(wxUpdateUIEvent& event, int id) {
    const AppSettings& s = *m_app.m_pSettings;
    const SubModuleLink& link = *m_app.m_pLink;
    switch (id) {
        case ID_EXPORT_TEXT:
        case ID_EXPORT_EXCEL:
        case ID_EXPORT_WORD:
        case ID_EXPORT_HTML:
        case ID_EXPORT_XML: event.Enable(true); return true;
        case ID_VIEW_FILTER:
            event.SetText(wxString::FromUTF8(ViewFilterMenuText(link).c_str()));
            event.Enable(m_app.m_nRunStatus == RUN_IDLE);
            return true;
        default: break;
    }
    if (IsHistoryCommand(id)) {
        const int index = id - ID_REPORT_HISTORY1;
        // Only the menu entries get the report's text; the toolbar buttons show the state by the
        // pictures CheckReportHistory sets.
        if (event.GetEventObject() != m_wndHistoryToolBar)
            event.SetText(wxString::FromUTF8(ReportHistoryMenuText(s, index).c_str()));
        event.Enable(ReportHistoryEnabled(s, index, m_app.m_nRunStatus));
        return true;
    }
    if (const DWORD bit = ViewOptionBitOf(id)) {
        event.Enable(ViewOptionEnabled(bit, s));
        // The tick is read from the same option bits that OnOutputCommand toggles, so no separate
        // state has to be kept in step.
        event.Check((link.m_dwReportOptions & bit) != 0);
        return true;
    }
    return false;
}
