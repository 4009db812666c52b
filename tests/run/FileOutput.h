// What the main window does for the end-of-run output, on real files: the
// report file and its text export; nothing is printed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/engine/output/EndOfRunOutput.h"
#include "app/engine/output/ExportDispatch.h"
#include "app/engine/app/TelvanoApp.h"
#include "exporters/flatport/ExportFile.h"

namespace runtest {

// Runs the end-of-run export and save on the application's own link and document, while the
// remaining notifications do nothing. The application is held by reference and must outlive this
// object.
class FileOutput : public EndOfRunOutput {
public:
    explicit FileOutput(CTelvanoApp& app) : m_app(app) {}
    void PrintReport() override {}
    ExportResult ExportReport(ExportTarget target, std::string&) override {
        // The export call below takes no target argument, so the target is set on the link first.
        SetExportTarget(*m_app.m_pLink, target);
        // A false result is reported as Skipped, and the reason string stays untouched.
        return ::ExportReport(
            *m_app.m_pLink, m_app.m_strExportFile, true, m_app.m_Document.GetStepCount(),
            [this](int step, int section) {
                int lines = 0;
                return m_app.DisplayItemResult(step, section, lines);
            },
            [](ExportTarget) { return std::make_unique<ExportFile>(); })
                       ? ExportResult::Exported
                       : ExportResult::Skipped;
    }
    SaveResult SaveReport(const CString& path, std::string& reason) override {
        // Recorded before the attempt, so a path whose save fails is listed too.
        saved.push_back(path.str());
        return m_app.m_Document.SaveDocument(path.c_str(), reason) ? SaveResult::Saved : SaveResult::Failed;
    }
    void AddToRecentFiles(const CString&) override {}
    void ReportHistoryChanged() override {}
    std::vector<std::string> saved;

private:
    CTelvanoApp& m_app;
};

}  // namespace runtest
