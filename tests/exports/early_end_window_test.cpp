// A run whose end-of-run output comes before the window has painted its
// report keeps its text export beside its report file: the program itself,
// started with "autostart" on a sequence that ends at once, and the frame's
// output asked for before any paint.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/report/TelvanoView.h"
#include "platform/messages.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using windowtest::ReadFile;

// The initialisation and Test End, each with its defaults: a run that ends
// as soon as it has started.
constexpr char kQuickSequence[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n<header>Halvertusk Telvano Configuration XML File</header>\n"
    "<data>\n<test_item>\n<number>0</number>\n<ident>Basic Initializing</ident>\n<parameter>\n</parameter>\n"
    "</test_item>\n<test_item>\n<number>1</number>\n<ident>Test End</ident>\n<parameter>\n</parameter>\n"
    "</test_item>\n</data>\n</root>\n";

class EarlyEnd : public windowtest::ProgramWindowTest {
protected:
    EarlyEnd() : ProgramWindowTest("telvano-early-end") {}
};

}  // namespace

TEST_F(EarlyEnd, AnAutostartedRunThatEndsAtOnceKeepsItsTextExport) {
    ASSERT_TRUE(CopySampleFolder());
    WriteFile("Quick.SEQ", kQuickSequence);
    ASSERT_TRUE(RunProgram("-o=Quick.SEQ -autostart"));
    EXPECT_TRUE(fs::exists(m_folder / "AUTOSAVE" / "P_00000001.MRP"));
    const std::string text = ReadFile(m_folder / "AUTOSAVE" / "P_00000001.TXT");
    EXPECT_EQ(text.rfind("Measurement Report\n", 0), 0u) << text;
}

// The frame's end-of-run output before the view's first paint: the export
// is written, and no box says it was skipped.
TEST_F(EarlyEnd, TheEndOfRunOutputExportsBeforeTheFirstPaint) {
    ASSERT_TRUE(CopySampleFolder());
    fs::copy_file(fs::path(EXPORTS_REPORTS_DIR) / "demo.MRP", m_folder / "demo.MRP");
    Start();
    ASSERT_EQ(m_frame->m_pView->m_bDrawn, 0);
    ASSERT_TRUE(App().m_Document.OnOpenDocument((m_folder / "demo.MRP").string().c_str()));
    m_frame->OnFrameMessage(WM_TV_AUTO_SAVE_REPORT, 0, 0);
    EXPECT_TRUE(fs::exists(m_folder / "AUTOSAVE" / "P_00000001.MRP"));
    const std::string text = ReadFile(m_folder / "AUTOSAVE" / "P_00000001.TXT");
    EXPECT_NE(text.find("\nPower at Maximum\t"), std::string::npos) << text;
    for (const std::string& box : m_boxes) EXPECT_EQ(box.find("has not been shown yet"), std::string::npos) << box;
}
