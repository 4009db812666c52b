// Saves over the files the demo run's autosave wrote, their names in upper
// case, with a name typed in the window's file dialog in another case or
// without its extension (or with its dot only): each save asks before it replaces the file, and a
// Return keeps it. The same for a chart picture saved over one in upper case,
// and for saves beside two files whose names differ in case only.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using windowtest::ReadFile;

class SaveQuestion : public windowtest::ProgramWindowTest {
protected:
    SaveQuestion() : ProgramWindowTest("telvano-save-question") {}

    // The demo run's report, shown in the window.
    void ShowDemoReport() {
        ASSERT_TRUE(RunDemoProgram());
        Start();
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        const fs::path report = m_folder / "AUTOSAVE" / "P_00000001.MRP";
        ASSERT_TRUE(App().m_Document.OnOpenDocument(report.string().c_str()));
        m_frame->m_pView->Refresh();
        m_frame->m_pView->Update();
        Pump(300);
    }

    // The folder's file names.
    static std::vector<std::string> Listing(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        return names;
    }
};

}  // namespace

TEST_F(SaveQuestion, ASaveOverAnAutosavedFileAsksAndAReturnKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(ShowDemoReport());
    const fs::path autosave = m_folder / "AUTOSAVE";
    ASSERT_TRUE(fs::exists(autosave / "P_00000001.TXT"));

    const struct {
        const char* what;
        int command;
        fs::path typed;
        fs::path existing;
    } cases[] = {
        {"report typed without its extension", ID_FILE_SAVE_AS, autosave / "P_00000001", autosave / "P_00000001.MRP"},
        {"report typed in lower case", ID_FILE_SAVE_AS, autosave / "p_00000001.mrp", autosave / "P_00000001.MRP"},
        // Its dot typed: the ending follows it, no second dot.
        {"report typed with its dot", ID_FILE_SAVE_AS, autosave / "P_00000001.", autosave / "P_00000001.MRP"},
        {"text export typed in lower case", ID_EXPORT_TEXT, autosave / "P_00000001.txt", autosave / "P_00000001.TXT"},
        {"sequence typed in lower case", ID_SEQUENCE_SAVE, m_folder / "demo", m_folder / "Demo.SEQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = ReadFile(c.existing);
        const std::vector<std::string> filesBefore = Listing(c.existing.parent_path());
        const SaveAttempt attempt = TypeNameAndReturn(c.command, c.typed);
        EXPECT_EQ(attempt.shown, 2);
        ASSERT_EQ(attempt.asked.size(), 1u);
        EXPECT_EQ(attempt.asked[0],
                  "The file " + c.existing.string() + " already exists.\nDo you want to replace it?");
        EXPECT_EQ(attempt.styles[0] & platform::MB_TYPEMASK, platform::MB_YESNO);
        EXPECT_EQ(ReadFile(c.existing), before);
        EXPECT_EQ(Listing(c.existing.parent_path()).size(), filesBefore.size());
    }
}

TEST_F(SaveQuestion, AChartPictureSavedOverOneInUpperCaseAsksAndAReturnKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(ShowDemoReport());
    const fs::path existing = m_folder / "CHART1.BMP";
    std::ofstream(existing, std::ios::binary) << "kept";
    const std::vector<std::string> filesBefore = Listing(m_folder);
    CTelvanoView& view = *m_frame->m_pView;
    operatorhand::OperatorHand toFile(IDC_COPY_FILE);
    const SaveAttempt attempt = TypeNameAndReturn(
        [&] {
            // The operator goes down the report with right clicks until one
            // lands on the chart and offers its copy.
            for (int y = 0; y < 40000 && toFile.Answered().empty(); y += 4) {
                wxMouseEvent click(wxEVT_RIGHT_DOWN);
                click.m_x = 40;
                click.m_y = y;
                view.GetEventHandler()->ProcessEvent(click);
            }
        },
        m_folder / "chart1.bmp");
    ASSERT_EQ(toFile.Answered().size(), 1u) << "no chart in the report";
    EXPECT_EQ(attempt.shown, 2);
    ASSERT_EQ(attempt.asked.size(), 1u);
    EXPECT_EQ(attempt.asked[0], "The file " + existing.string() + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(attempt.styles[0] & platform::MB_TYPEMASK, platform::MB_YESNO);
    EXPECT_EQ(ReadFile(existing), "kept");
    EXPECT_EQ(Listing(m_folder).size(), filesBefore.size());
}

// Two files whose names differ in case only beside the demo's report, a name
// typed in a third case: the question names the file the save would
// replace, and a Return keeps both files as they were, making no third.
TEST_F(SaveQuestion, BesideTwoCaseVariantsTheQuestionNamesTheFileReplacedAndAReturnKeepsBoth) {
    ASSERT_NO_FATAL_FAILURE(ShowDemoReport());
    const fs::path folder = OtherFolder();
    const struct {
        const char* what;
        int command;
        const char* variants[2];
        const char* typed;
        const char* replaced;
    } cases[] = {
        {"text export", ID_EXPORT_TEXT, {"REPORT.TXT", "Report.TXT"}, "report.txt", "REPORT.TXT"},
        {"report", ID_FILE_SAVE_AS, {"RUN.MRP", "Run.mrp"}, "run.mrp", "RUN.MRP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* variant : c.variants) std::ofstream(folder / variant, std::ios::binary) << variant;
        const std::vector<std::string> filesBefore = Listing(folder);
        const SaveAttempt attempt = TypeNameAndReturn(c.command, folder / c.typed);
        EXPECT_EQ(attempt.shown, 2);
        ASSERT_EQ(attempt.asked.size(), 1u);
        EXPECT_EQ(attempt.asked[0],
                  "The file " + (folder / c.replaced).string() + " already exists.\nDo you want to replace it?");
        EXPECT_EQ(attempt.styles[0] & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
        for (const char* variant : c.variants) EXPECT_EQ(ReadFile(folder / variant), variant);
        EXPECT_EQ(Listing(folder).size(), filesBefore.size());
    }
}
