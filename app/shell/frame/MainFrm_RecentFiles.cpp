// The main frame's report files: opening and saving the report shown, and
// the recent-file list of the File menu that both feed.
#include <wx/event.h>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/run/RecentFileList.h"
#include "app/shell/report/TelvanoView.h"

void CMainFrame::CreateRecentFileList(wxMenu* fileMenu) {
    m_pRecentFiles = std::make_unique<RecentFileList>(m_app.AppFilePath("Telvano.ini").str());
    m_pRecentFiles->Load();
    m_pRecentFiles->UseMenu(fileMenu);
}

bool CMainFrame::OpenReport(const char* path) {
    if (!m_app.m_Document.OnOpenDocument(path)) return false;
    // A file that is no report at all is shown empty and not offered again.
    if (m_app.m_Document.LastLoadOutcome() != CTelvanoDoc::LoadOutcome::NotAReport)
        AddToRecentFiles(path);
    else
        m_pRecentFiles->Remove(path);
    m_app.m_pSettings->m_bViewResetPending = 1;
    m_pView->OnReportRefresh();
    return true;
}

bool CMainFrame::SaveReport(const char* path) {
    if (!m_app.m_Document.OnSaveDocument(path)) return false;
    AddToRecentFiles(path);
    return true;
}

void CMainFrame::AddToRecentFiles(const char* path) { m_pRecentFiles->Add(path); }

bool CMainFrame::OnRecentFileCommand(int id) {
    const int index = RecentFileList::IndexOfCommand(id);
    if (index < 0) return false;
    // Like File Open: the document is the run's while a run goes on.
    if (m_app.m_nRunStatus != RUN_IDLE || index >= m_pRecentFiles->Count()) return true;
    const std::string path = m_pRecentFiles->Path(index);
    // A report that cannot be read any more leaves the list.
    if (!OpenReport(path.c_str())) m_pRecentFiles->Remove(path);
    return true;
}

bool CMainFrame::OnUpdateRecentFileCommand(wxUpdateUIEvent& event, int id) {
    if (RecentFileList::IndexOfCommand(id) < 0) return false;
    event.Enable(m_app.m_nRunStatus == RUN_IDLE);
    return true;
}
