// The demo command list, headless: commands arrive as lines, the copy puts
// them on the clipboard as plain text lines, and the window's place beside
// the main window.
#include <gtest/gtest.h>

#include "app/dialogs/DemoScriptDialog.h"
#include "app/dialogs/DialogIds.h"
#include "platform/clipboard.h"
#include "platform/module.h"
#include "platform/runhost.h"

namespace {

// The program's dialogs are found by the program's module: this test's.
struct ProgramModule {
    ProgramModule() { platform::SetAppInstance(TV_THIS_MODULE()); }
};

struct DemoScriptTest : ::testing::Test {
    ProgramModule module;
    platform::RecordingRunHost host;
    platform::ScopedRunHost hostScope{&host};
    platform::RecordingClipboard clipboard;
    platform::ScopedClipboard clipboardScope{&clipboard};
    DemoScriptDialog dialog;
};

TEST_F(DemoScriptTest, CommandsArriveInOrderAndCopyAsLinesEndedByCarriageReturnAndLineFeed) {
    platform::HeadlessModeless open(dialog);
    EXPECT_EQ(open.Controls().Caption(), "");
    dialog.AddCommand("*RST");
    dialog.AddCommand("CONF:BANK 1");
    dialog.AddCommand("READ:POW?");
    // The newest line is chosen, so it is in view; the window follows each.
    EXPECT_EQ(open.Controls().GetCurSel(dlgids::IDC_DEMO_COMMANDS), 2);
    EXPECT_EQ(open.ChangesShown(), 3);
    dialog.Click(dlgids::IDC_DEMO_COPY);
    EXPECT_EQ(clipboard.m_text, "*RST\r\nCONF:BANK 1\r\nREAD:POW?\r\n");
    EXPECT_TRUE(host.Boxes().empty());
    dialog.Clear();
    EXPECT_TRUE(dialog.Commands().empty());
}

TEST_F(DemoScriptTest, AnEmptyListCopiesNothingAndAClosedClipboardIsReported) {
    platform::HeadlessModeless open(dialog);
    clipboard.m_text = "kept";
    dialog.Click(dlgids::IDC_DEMO_COPY);
    EXPECT_EQ(clipboard.m_text, "kept");
    EXPECT_EQ(clipboard.m_nCloses, 0);
    dialog.AddCommand("*RST");
    clipboard.m_bFailOpen = true;
    dialog.Click(dlgids::IDC_DEMO_COPY);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Cannot open the clipboard !");
    EXPECT_EQ(clipboard.m_text, "kept");
}

TEST(DemoScriptPlace, BesideTheMainWindowsRightEdgeInsideItsBorder) {
    // A main window 1000 x 700 at (100, 50) whose client area is 990 x 640,
    // and a list whose client area is 300 x 360 (halves rounded down).
    const DemoScriptPlacement at = PlaceDemoScript(1100, 50, 1000, 700, 991, 641, 300, 360);
    EXPECT_EQ(at.x, 1100 - 300 - 4);
    EXPECT_EQ(at.y, 50 + 29);
    EXPECT_EQ(at.width, 300);
    EXPECT_EQ(at.height, 360);
}

}  // namespace
