// The end-of-run output: what the main window does when the end-of-sequence
// item asks for it (WM_TV_AUTO_SAVE_REPORT), as the report settings say:
// print the report, save it under a generated name into the autosave folder
// as an export and/or a report file, and put it first in the report history.
#pragma once

#include <string>

#include "app/engine/output/ExportDispatch.h"
#include "app/engine/settings/AppSettings.h"  // the report setting bits
#include "platform/mfc.h"

class CTelvanoApp;

// What the main window does for the output.
class EndOfRunOutput {
public:
    enum class SaveResult { NoDocument, Saved, Failed };
    enum class ExportResult { Exported, Skipped, Failed };

    virtual ~EndOfRunOutput() = default;
    // Prints the report without the print dialog in the view the report
    // options give; returns when printing has ended.
    virtual void PrintReport() = 0;
    // Runs the export command of the target (text, XML or HTML) with
    // CTelvanoApp::m_strExportFile set: Skipped when the export dispatch
    // exported nothing, Failed with the reason when the exporter could not
    // write the file. The operator has not been told.
    virtual ExportResult ExportReport(ExportTarget target, std::string& reason) = 0;
    // Saves the report shown to path; Failed with the reason when it could
    // not be written. The operator has not been told.
    virtual SaveResult SaveReport(const CString& path, std::string& reason) = 0;
    virtual void AddToRecentFiles(const CString& path) = 0;
    // The history has a new entry: check its files and redraw its toolbar.
    virtual void ReportHistoryChanged() = 0;
};

// The DUT of the run has failed: a failed result, or an invalid one when
// invalid results count as failures.
bool DutFailed(const CTelvanoApp& app);

// The whole output, in the order print, save, history. A file of the output
// that is not written is told to the operator in one message at the end,
// each with its reason, and the program is not closed after an autostarted
// run. When nothing was written that keeps the report (its file, or the
// export that was all there was to be), the report stays open marked
// unwritten (CTelvanoDoc::MarkUnwritten, with the report file's name), the
// message says how to keep it (File > Save Report As), and the history gets
// the run's verdict without a file; when only an export failed beside the
// report file, the message names the report file written instead.
void RunEndOfRunOutput(CTelvanoApp& app, EndOfRunOutput& output);
