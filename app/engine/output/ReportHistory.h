// The report history of the last twenty reports (AppSettings::m_ReportHistory,
// entry 0 the newest): new entries from the end-of-run output, the file
// checks behind the history toolbar, and the "Passed / Failed History"
// commands that reopen a report. TestHistory.ini is read and written with the
// settings.
#pragma once

#include "app/engine/settings/AppSettings.h"
#include "platform/mfc.h"

// Toolbar images of an entry.
enum HistoryImage : int {
    HISTORY_FAILED = 0,
    HISTORY_PASSED = 1,
    HISTORY_FAILED_MISSING = 2,
    HISTORY_PASSED_MISSING = 3,
};

// Puts a new entry first; the oldest entry is dropped. A path longer than an
// entry holds is never cut: the entry keeps the verdict without a file (the
// output saves no report whose path is that long).
void AddReportHistoryEntry(AppSettings& settings, const char* path, BYTE passed, BYTE fileNotFound);

// Marks which entries' files are missing (an empty path counts as missing)
// and gives each entry's toolbar image (HistoryImage; an entry without a
// report shows HISTORY_FAILED).
void CheckReportHistoryFiles(AppSettings& settings, int (&images)[kReportHistorySize]);

// Opening entry index (0 to 19): true when its file is there and the caller
// is to open it. A missing file is marked, a found one unmarked; when a mark
// changes (and always for a missing file) the main window is told with
// WM_TV_CHECK_REPORT_HISTORY. An entry of a report that holds a path is
// never left without a word: the operator reads which file is not there (or
// is a folder), or that the entry has none.
bool PrepareReportHistoryOpen(AppSettings& settings, int index);

// The menu text of entry index ("Report No.3 Tests passed" …) and whether it
// can be chosen: the run is idle and the entry holds a report.
CString ReportHistoryMenuText(const AppSettings& settings, int index);
bool ReportHistoryEnabled(const AppSettings& settings, int index, int runStatus);

// Whether a file exists at a path as the program spells it.
bool ReportFileExists(const char* path);
