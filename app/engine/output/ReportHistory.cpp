#include "app/engine/output/ReportHistory.h"

#include "app/engine/output/OutputStrings.h"
#include "app/engine/document/ReportOpenFault.h"
#include "app/engine/settings/PathField.h"
#include "app/engine/run/RunStatus.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

// Stored with "/", as the file dialogs and every later reader expect; false,
// and no file kept, for a path longer than the entry keeps (cut, it would
// name another file).
bool CopyPath(char (&field)[260], const char* path) {
    if (pathfield::Take(field, platform::WithSlashes(path ? path : ""))) return true;
    field[0] = '\0';
    return false;
}

// Why an entry's report does not open: its run saved none, or the file is
// gone (moved, deleted, never written), or whatever else keeps a report
// file from opening (a folder in its place), in the words of every way of
// opening one.
void TellNoReportFile(const char* path) {
    if (!*path) {
        platform::MessageBox(platform::AppString(outputstr::IDS_HISTORY_NO_FILE).str());
        return;
    }
    using Kind = reportfile::OpenFault::Kind;
    const reportfile::OpenFault fault = reportfile::FaultOf(path);
    CString text;
    if (fault.kind == Kind::None || fault.kind == Kind::NotThere)
        text.Format(platform::AppString(outputstr::IDS_HISTORY_FILE_GONE).c_str(), path);
    else
        text = reportfile::Message(path, fault);
    platform::MessageBox(text.str());
}

}  // namespace

bool ReportFileExists(const char* path) { return path && platform::FileExists(path); }

void AddReportHistoryEntry(AppSettings& settings, const char* path, BYTE passed, BYTE fileNotFound) {
    ReportHistoryEntry* h = settings.m_ReportHistory;
    for (int i = kReportHistorySize - 1; i > 0; --i) h[i] = h[i - 1];
    // A path the entry cannot keep gives the run's verdict without a file.
    const bool kept = CopyPath(h[0].m_szReportPath, path);
    h[0].m_bPassed = passed;
    h[0].m_bExecuted = 1;
    h[0].m_bFileNotFound = kept ? fileNotFound : 1;
}

void CheckReportHistoryFiles(AppSettings& settings, int (&images)[kReportHistorySize]) {
    for (int i = 0; i < kReportHistorySize; ++i) {
        ReportHistoryEntry& e = settings.m_ReportHistory[i];
        e.m_bFileNotFound = ReportFileExists(e.m_szReportPath) ? 0 : 1;
        if (!e.m_bExecuted)
            images[i] = HISTORY_FAILED;
        else if (e.m_bFileNotFound)
            images[i] = e.m_bPassed ? HISTORY_PASSED_MISSING : HISTORY_FAILED_MISSING;
        else
            images[i] = e.m_bPassed ? HISTORY_PASSED : HISTORY_FAILED;
    }
}

bool PrepareReportHistoryOpen(AppSettings& settings, int index) {
    if (index < 0 || index >= kReportHistorySize) return false;
    ReportHistoryEntry& e = settings.m_ReportHistory[index];
    if (!ReportFileExists(e.m_szReportPath)) {
        e.m_bFileNotFound = 1;
        platform::SendToMainWindow(WM_TV_CHECK_REPORT_HISTORY);
        if (e.m_bExecuted) TellNoReportFile(e.m_szReportPath);
        return false;
    }
    if (e.m_bFileNotFound) {
        e.m_bFileNotFound = 0;
        platform::SendToMainWindow(WM_TV_CHECK_REPORT_HISTORY);
    }
    return true;
}

CString ReportHistoryMenuText(const AppSettings& settings, int index) {
    const ReportHistoryEntry& e = settings.m_ReportHistory[index];
    const UINT id = !e.m_bExecuted ? outputstr::IDS_HISTORY_EMPTY
                    : e.m_bPassed  ? outputstr::IDS_HISTORY_PASSED
                                   : outputstr::IDS_HISTORY_FAILED;
    // The table's text read into 80 characters, as the menu holds it.
    CString format = platform::LoadString(platform::AppInstance(), id).Left(79);
    CString text;
    text.Format(format, index + 1);
    return text;
}

bool ReportHistoryEnabled(const AppSettings& settings, int index, int runStatus) {
    return runStatus == RUN_IDLE && settings.m_ReportHistory[index].m_bExecuted == 1;
}
