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

TEST(DemoScriptPlace, AtTheFootOfTheMainClientAreaClearOfTheReportsColumnsAndWholeOnTheScreen) {
    // A list 300 x 360, on a screen whose work area is 1280 x 994 at (0, 30)
    // unless the case says otherwise.
    const DemoScriptRect large{0, 30, 1280, 994};
    struct Case {
        const char* what;
        DemoScriptRect client;
        DemoScriptReport report;  // test names, Measured Value, P/F's right edge
        int x, y;
        DemoScriptRect screen;
    } cases[] = {
        // Clear of the toolbar above the client area and inside the frame.
        {"a frame well inside the screen", {100, 120, 990, 600}, {150, 400, 600}, 100 + 990 - 300, 120 + 600 - 360,
         large},
        {"a frame running off the right and bottom", {1100, 800, 990, 600}, {1150, 1400, 1600}, 1280 - 300,
         30 + 994 - 360, large},
        // Too small a client area: the corner would lie above and left of it,
        // yet the window stays on the screen with its title.
        {"a client area smaller than the list at the screen's corner", {0, 40, 200, 200}, {850, 900, 950}, 0, 30,
         large},
        // The corner would cover the report: the list goes right of it, or
        // left of it where the screen ends too soon on the right.
        {"the results under the corner", {0, 60, 900, 700}, {50, 468, 684}, 684, 60 + 700 - 360, large},
        {"the names and limits under the corner, the results beyond the client area", {0, 60, 700, 700},
         {50, 750, 900}, 900, 60 + 700 - 360, large},
        {"the report under the corner, no room right of it", {500, 60, 700, 700}, {560, 800, 1100}, 560 - 300,
         60 + 700 - 360, large},
        // A screen 1024 wide: the main window fills it, the report leaves a
        // strip right of its P/F column, and the list stands there.
        {"a screen 1024 x 768", {1, 90, 980, 650}, {51, 541, 685}, 685, 90 + 650 - 360, {0, 0, 1024, 768}},
        // No room beside the report on either side: the results at least stay free.
        {"no room beside the report", {0, 60, 1000, 700}, {50, 900, 1100}, 900 - 300, 60 + 700 - 360, large},
    };
    for (const Case& c : cases) {
        const DemoScriptPlacement at = PlaceDemoScript(c.client, 300, 360, c.screen, c.report);
        EXPECT_EQ(at.x, c.x) << c.what;
        EXPECT_EQ(at.y, c.y) << c.what;
        EXPECT_EQ(at.width, 300) << c.what;
        EXPECT_EQ(at.height, 360) << c.what;
    }
}

}  // namespace
