// The main frame's report files: opening and saving the report shown (File >
// Open Report, Save Report As), and the recent-file list of the File menu
// that both feed.
#include <string>

#include <wx/event.h>
#include <wx/filedlg.h>

#include "app/engine/output/UnsavedReport.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/run/RunControl.h"
#include "app/shell/run/RecentFileList.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/toolkit/WxFileDialogs.h"
#include "platform/filedialog.h"
#include "platform/paths.h"

using frametexts::T;

namespace {

// The report files' filter of both file dialogs, in the program's language.
wxString ReportFilter() { return T("Telvano Files (*.mrp)|*.mrp", "Telvano-Dateien (*.mrp)|*.mrp"); }

}  // namespace

void CMainFrame::CreateRecentFileList(wxMenu* fileMenu) {
    m_pRecentFiles = std::make_unique<RecentFileList>(m_app.AppFilePath("Telvano.ini").str());
    m_pRecentFiles->Load();
    m_pRecentFiles->UseMenu(fileMenu);
}

bool CMainFrame::OpenReport(const char* path) {
    // A file that cannot be read, or is no report at all, leaves the report
    // shown as it was; the operator has been told.
    if (!m_app.m_Document.OnOpenDocument(path)) {
        ReportOpenedNothing(path);
        return false;
    }
    AddToRecentFiles(path);
    // The window no longer shows the last run's report: what it said of
    // that run (its stop) goes too.
    if (m_shell.m_pRunControl) m_shell.m_pRunControl->ShownReportReplaced();
    m_app.m_pSettings->m_bViewResetPending = 1;
    m_pView->OnReportRefresh();
    return true;
}

void CMainFrame::OpenChosenReport() {
    if (!MayDropShownReport(m_app.m_Document, ReportGoesFor::OtherReport)) return;
    const AppSettings& s = *m_app.m_pSettings;
    wxFileDialog dialog(this, T("Open Report", "Bericht öffnen"), s.m_szLastReportDirectory, "",
                        CaseInsensitiveWildcard(ReportFilter()), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    OpenReport(dialog.GetPath().utf8_string().c_str());
}

void CMainFrame::SaveReportAs() {
    const AppSettings& s = *m_app.m_pSettings;
    platform::FileDialogRequest request;
    request.title = T("Save Report", "Bericht speichern").utf8_string();
    request.initialFolder = s.m_szLastReportDirectory;
    request.filter = ReportFilter().utf8_string();
    // Named as every report the program saves ("P_00000001.MRP"); a name
    // typed with the ending in another case keeps it.
    request.defaultExtension = "MRP";
    // A report its run could not save is offered under the name it was to
    // have.
    if (m_app.m_Document.IsUnwritten()) {
        request.fileName = platform::SplitPath(m_app.m_Document.UnwrittenFile().str()).name;
    }
    request.flags = platform::OFN_OVERWRITEPROMPT | platform::OFN_HIDEREADONLY | platform::OFN_PATHMUSTEXIST;
    std::string path;
    if (platform::AskFileName(request, path)) SaveReport(path.c_str());
}

bool CMainFrame::SaveReport(const char* path) {
    if (!m_app.m_Document.OnSaveDocument(path)) return false;
    AddToRecentFiles(path);
    return true;
}

void CMainFrame::AddToRecentFiles(const char* path) { m_pRecentFiles->Add(path); }

// Whichever way it was named (the command line, File > Open Report, the
// recent files, the report history), a report file that opened nothing
// leaves the recent files.
void CMainFrame::ReportOpenedNothing(const char* path) { m_pRecentFiles->Remove(path); }

bool CMainFrame::OnRecentFileCommand(int id) {
    const int index = RecentFileList::IndexOfCommand(id);
    if (index < 0) return false;
    // Like File Open: the document is the run's while a run goes on.
    if (m_app.m_nRunStatus != RUN_IDLE || index >= m_pRecentFiles->Count()) return true;
    const std::string path = m_pRecentFiles->Path(index);
    if (!MayDropShownReport(m_app.m_Document, ReportGoesFor::OtherReport)) return true;
    OpenReport(path.c_str());
    return true;
}

bool CMainFrame::OnUpdateRecentFileCommand(wxUpdateUIEvent& event, int id) {
    if (RecentFileList::IndexOfCommand(id) < 0) return false;
    event.Enable(m_app.m_nRunStatus == RUN_IDLE);
    return true;
}
