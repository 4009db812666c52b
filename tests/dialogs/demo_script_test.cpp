// The demo command list, headless: commands arrive as lines, the copy puts
// them on the clipboard as plain text lines, and the window's place over
// the main window's corner.
#include <gtest/gtest.h>

#include "app/dialogs/station/DemoScriptDialog.h"
#include "app/dialogs/common/DialogIds.h"
#include "platform/clipboard.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "tests/dialogs/ProgramModule.h"

namespace {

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
    EXPECT_EQ(open.Controls().Caption(), "Demo Script");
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

TEST(DemoScriptPlace, AtTheFootOfTheMainClientAreaClearOfTheResultColumnsAndWholeOnTheScreen) {
    // A list 300 x 360 on a screen whose work area is 1280 x 994 at (0, 30).
    const DemoScriptRect screen{0, 30, 1280, 994};
    struct Case {
        const char* what;
        DemoScriptRect client;
        int resultLeft, resultRight;  // the Measured Value and P/F columns
        int x, y;
    } cases[] = {
        // Clear of the toolbar above the client area and inside the frame.
        {"a frame well inside the screen", {100, 120, 990, 600}, 400, 600, 100 + 990 - 300, 120 + 600 - 360},
        {"a frame running off the right and bottom", {1100, 800, 990, 600}, 100, 200, 1280 - 300, 30 + 994 - 360},
        // Too small a client area: the corner would lie above and left of it,
        // yet the window stays on the screen with its title.
        {"a client area smaller than the list at the screen's corner", {0, 40, 200, 200}, 900, 950, 0, 30},
        // The corner would cover the results: the list goes right of them,
        // or left of them where the screen ends too soon on the right.
        {"results under the corner", {0, 60, 900, 700}, 468, 684, 684, 60 + 700 - 360},
        {"results under the corner, no room right of them", {200, 60, 1000, 700}, 668, 1100, 668 - 300,
         60 + 700 - 360},
    };
    for (const Case& c : cases) {
        const DemoScriptPlacement at = PlaceDemoScript(c.client, 300, 360, screen, c.resultLeft, c.resultRight);
        EXPECT_EQ(at.x, c.x) << c.what;
        EXPECT_EQ(at.y, c.y) << c.what;
        EXPECT_EQ(at.width, 300) << c.what;
        EXPECT_EQ(at.height, 360) << c.what;
    }
}

}  // namespace
