// An application object with its start-up folder in a fresh temporary
// folder, the program's texts, and a main window that writes down what the
// end-of-run output asks of it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/output/EndOfRunOutput.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "platform/atomicfile.h"
#include "platform/filedialog.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/settings/TempDir.h"

// Stands in for the main window while the end-of-run output runs. Each request adds one line of
// text to a shared list in the order it arrives, so a test can compare the whole course of a run
// with one expected list. Exports and saves return the outcome the test has preset, and a
// successful one puts a small real file on disk. The fixture below ties this recorder to an
// application object, and a test changes settings and counts before it calls Run.
class RecordingOutput : public EndOfRunOutput {
public:
    explicit RecordingOutput(CTelvanoApp& app) : m_app(app) {}

    std::vector<std::string> calls;
    ExportResult exportResult = ExportResult::Exported;
    SaveResult saveResult = SaveResult::Saved;
    // The reason a failed export or save gives.
    std::string failure = "No space left on device";
    // Stays 0 until something is printed.
    DWORD optionsWhenPrinted = 0;

    void PrintReport() override {
        calls.push_back("print");
        // Copied during the call because the run puts the report options back afterwards.
        optionsWhenPrinted = m_app.m_pLink->m_dwReportOptions;
    }
    ExportResult ExportReport(ExportTarget target, std::string& reason) override {
        // The path is not a parameter, and the application's field is empty again once the run is
        // over, so it is read here.
        const std::string file = static_cast<const char*>(m_app.m_strExportFile);
        const char* kind = target == ExportTarget::Text ? "text" : target == ExportTarget::Xml ? "xml" : "html";
        calls.push_back(std::string("export ") + kind + " " + file);
        // The file must exist, since a later run that finds the name taken moves on to -001. A
        // skipped export leaves neither file nor reason.
        if (exportResult == ExportResult::Exported) platform::WriteFileAtomic(file, "export");
        if (exportResult == ExportResult::Failed) reason = failure;
        return exportResult;
    }
    SaveResult SaveReport(const CString& path, std::string& reason) override {
        calls.push_back("save " + std::string(path));
        if (saveResult == SaveResult::Saved) platform::WriteFileAtomic(static_cast<const char*>(path), "report");
        // NoDocument passes through without a file or a reason.
        if (saveResult == SaveResult::Failed) reason = failure;
        return saveResult;
    }
    void AddToRecentFiles(const CString& path) override { calls.push_back("recent " + std::string(path)); }
    void ReportHistoryChanged() override { calls.push_back("history"); }

private:
    CTelvanoApp& m_app;
};

class OutputTest : public ::testing::Test {
protected:
    OutputTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
        std::strcpy(S().m_szAppDirectory, dir.Path().c_str());
        std::strcpy(S().m_szAutoSavePath, "AUTOSAVE");
        std::strcpy(S().m_szAutosavePassedPrefix, "P_");
        std::strcpy(S().m_szAutosaveFailedPrefix, "F_");
        std::strcpy(S().m_szExportFileExtension, "TXT");
    }

    AppSettings& S() { return *app.m_pSettings; }
    SubModuleLink& L() { return *app.m_pLink; }

    // The folder of today's reports, as the program spells it.
    std::string DailyFolder() const {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char day[40];
        // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 give 20240305.
        std::snprintf(day, sizeof day, "%04i%02i%02i", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        return dir.Path() + "/AUTOSAVE/" + day + "/";
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(platform::ResolvePath(path)); }

    void Run() { RunEndOfRunOutput(app, output); }

    // Members are destroyed in reverse order: the output goes before the application it refers to,
    // each scoped host before the host it points to, and the folder last.
    TempDir dir;
    CTelvanoApp app;
    RecordingOutput output{app};
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs{&dialogs};
};
