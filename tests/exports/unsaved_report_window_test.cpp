// The demo sequence started by "autostart" in a copy of the sample start-up
// folder whose report cannot be saved: the operator is told which files
// were not written and why, and after OK the program stays open with the
// report, which File > Save Report As then keeps. An export the operator
// asks for that cannot be written names its file and the reason.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "tests/exports/UnsavedReportWindow.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using windowtest::ReadFile;

// How the autosave folder fails, and what the operator is told of it.
struct Fault {
    const char* name;
    // Makes the fault in the copied start-up folder.
    void (*make)(const fs::path& folder);
    // The lines the box says, the start-up folder for %s.
    std::vector<std::string> told;
    bool exportWritten;
};

// The autosave folder lies below a plain file: nothing can be made there.
void FolderBelowAFile(const fs::path& folder) {
    std::ofstream(folder / "blocker") << "a plain file";
    const std::string ini = ReadFile(folder / "Telvano.ini");
    const std::string from = "Auto Save Path=AUTOSAVE";
    ASSERT_NE(ini.find(from), std::string::npos) << ini;
    std::string changed = ini;
    changed.replace(ini.find(from), from.size(), "Auto Save Path=blocker/AUTOSAVE");
    std::ofstream(folder / "Telvano.ini", std::ios::binary | std::ios::trunc) << changed;
}

const Fault kFaults[] = {
    {"FolderBelowAFile", FolderBelowAFile,
     {"The export file %s/blocker/AUTOSAVE/P_00000001.TXT could not be written: Not a directory",
      "The report file %s/blocker/AUTOSAVE/P_00000001.MRP could not be saved: Not a directory"},
     false},
    {"FolderInThePlaceOfTheReport", FolderInThePlaceOfTheReport,
     {"The report file %s/AUTOSAVE/P_00000001.MRP could not be saved: Is a directory"}, true},
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

std::string WithFolder(std::string line, const fs::path& folder) {
    return line.replace(line.find("%s"), 2, folder.string());
}

class UnsavedReport : public windowtest::ProgramWindowTest, public ::testing::WithParamInterface<Fault> {
protected:
    UnsavedReport() : ProgramWindowTest("telvano-unsaved") {}
};

class UnwrittenExport : public windowtest::ProgramWindowTest {
protected:
    UnwrittenExport() : ProgramWindowTest("telvano-unwritten-export") {}
};

}  // namespace

TEST_P(UnsavedReport, TheProgramStaysOpenWithTheReportAndSaysHowToKeepIt) {
    const Fault& fault = GetParam();
    ASSERT_TRUE(CopySampleFolder());
    fault.make(m_folder);
    Start({"-o=Demo.SEQ", "-autostart"});
    m_app->m_pHost->SetBoxPresenter(nullptr);  // the window's own boxes, for the operator's hand
    // A close of the window is seen, and refused, so the test can look at
    // what it would have closed.
    bool closeAsked = false;
    m_frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        closeAsked = true;
        event.Veto();
    });
    // The box the output shows is the program's, with its OK button; the
    // run that then goes on to its end shows Test End's summary, as a run
    // does that does not close the program.
    std::vector<std::string> read;
    operatorhand::OperatorHand hand(wxID_OK, [&](wxDialog& box) {
        const std::string text = BoxText(box);
        if (text.find("could not be") != std::string::npos) read.push_back(text);
    });
    operatorhand::OperatorHand proceed(IDOK);
    CTelvanoApp& model = App();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ASSERT_TRUE(Await("the autostart run", [&] { return model.m_pLink->m_nPassedCount > 0 || model.m_nRunStatus != RUN_IDLE; }));
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    Pump(1000);  // a close the run asked for would come now

    EXPECT_GT(model.m_pLink->m_nPassedCount, 0);
    ASSERT_EQ(read.size(), 1u);
    for (const std::string& line : fault.told) {
        EXPECT_NE(read[0].find(WithFolder(line, m_folder)), std::string::npos) << read[0];
    }
    EXPECT_NE(read[0].find("The report stays open in Telvano. Save it with File > Save Report As..."),
              std::string::npos)
        << read[0];
    EXPECT_EQ(fs::exists(m_folder / "AUTOSAVE" / "P_00000001.TXT"), fault.exportWritten);
    EXPECT_FALSE(closeAsked) << "the program closed after the autostarted run";
    ASSERT_TRUE(m_frame->IsShown());
    EXPECT_GT(model.m_Document.GetStepCount(), 0);
    // The history has the run's verdict, and no file to open.
    const ReportHistoryEntry& newest = model.m_pSettings->m_ReportHistory[0];
    EXPECT_EQ(newest.m_bExecuted, 1);
    EXPECT_EQ(newest.m_bPassed, 1);
    EXPECT_STREQ(newest.m_szReportPath, "");
    // Nor does File > Save Report As open where the report was not saved.
    EXPECT_EQ(std::string(model.m_pSettings->m_szLastReportDirectory).find("AUTOSAVE"), std::string::npos)
        << model.m_pSettings->m_szLastReportDirectory;

    // The operator keeps the report as the box says.
    const fs::path kept = m_folder / "kept";
    operatorhand::FileDialogWatch watch;
    bool given = false;
    int ticks = 0;
    wxTimer typing;
    typing.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxFileDialog* files = watch.Open();
        if (!files) return;
        if (!given) {
            files->SetPath(kept.string());
            given = true;
        } else if (!files->GetPath().empty() || ++ticks >= 200) {
            files->EndModal(wxID_OK);
        }
    });
    typing.Start(80);
    ChooseCommand(ID_FILE_SAVE_AS);
    typing.Stop();
    const fs::path file = m_folder / "kept.MRP";  // named as every report of the program
    ASSERT_TRUE(fs::exists(file));
    // It reads back whole, as the report of the run.
    const int steps = model.m_Document.GetStepCount();
    ASSERT_TRUE(model.m_Document.OnOpenDocument(file.string().c_str()));
    EXPECT_EQ(model.m_Document.LastLoadOutcome(), CTelvanoDoc::LoadOutcome::Complete);
    EXPECT_EQ(model.m_Document.GetStepCount(), steps);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnsavedReport, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST_F(UnwrittenExport, TheBoxNamesTheFileAndTheReason) {
    ASSERT_TRUE(CopySampleFolder());
    fs::copy_file(fs::path(EXPORTS_REPORTS_DIR) / "demo.MRP", m_folder / "demo.MRP");
    WriteFile("blocker", "a plain file");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ASSERT_TRUE(App().m_Document.OnOpenDocument((m_folder / "demo.MRP").string().c_str()));
    m_frame->m_pView->Refresh();
    m_frame->m_pView->Update();
    Pump(300);
    const fs::path file = m_folder / "blocker" / "r.XML";
    App().m_strExportFile = file.string().c_str();
    m_boxes.clear();
    ASSERT_TRUE(m_frame->m_pView->ExportTo(ExportTarget::Xml));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "Error while writing the export file !\n" + file.string() + ": Not a directory");
}
