// Copying lines to the clipboard: the text as other programs get it, and
// each failure with its message and the clipboard closed again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/runhost.h"

namespace {

// The recording clipboard holds "old" beforehand, so the exact comparison shows that the copy
// replaces the text instead of adding to it. Three lines give three carriage return and line feed
// pairs, the last line having one too.
TEST(Clipboard, LinesArriveEachEndedByCarriageReturnAndLineFeed) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost hostScope(&host);
    platform::RecordingClipboard clipboard;
    clipboard.m_text = "old";
    platform::ScopedClipboard scope(&clipboard);
    EXPECT_TRUE(platform::CopyLinesToClipboard({"*RST", "CONF:TX", "READ?"}));
    EXPECT_EQ(clipboard.m_text, "*RST\r\nCONF:TX\r\nREAD?\r\n");
    EXPECT_FALSE(clipboard.m_bOpen);
    EXPECT_EQ(clipboard.m_nCloses, 1);
    EXPECT_TRUE(host.Boxes().empty());
}

// The copy opens, empties, sets and closes, and the number of closes and the text left tell how
// far it came. A failed open leaves nothing to close, so 0 closes; a failed emptying closes once
// and "old" survives; a failed set comes after the emptying, so the text is already gone.
TEST(Clipboard, EachFailureShowsItsMessageAndClosesWhatWasOpened) {
    struct Case {
        const char* what;
        bool failOpen, failEmpty, failSet;
        const char* message;
        int closes;
        const char* left;
    };
    const Case cases[] = {
        {"cannot open", true, false, false, "Cannot open the clipboard !", 0, "old"},
        {"cannot empty", false, true, false, "Cannot empty the clipboard !", 1, "old"},
        {"cannot set", false, false, true, "Unable to set clipboard data !", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new host and clipboard for each case, so that the boxes and closes count from zero.
        platform::RecordingRunHost host;
        platform::ScopedRunHost hostScope(&host);
        platform::RecordingClipboard clipboard;
        clipboard.m_text = "old";
        clipboard.m_bFailOpen = c.failOpen;
        clipboard.m_bFailEmpty = c.failEmpty;
        clipboard.m_bFailSet = c.failSet;
        platform::ScopedClipboard scope(&clipboard);
        EXPECT_FALSE(platform::CopyLinesToClipboard({"*RST"}));
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, c.message);
        EXPECT_EQ(clipboard.m_nCloses, c.closes);
        EXPECT_FALSE(clipboard.m_bOpen);
        EXPECT_EQ(clipboard.m_text, c.left);
    }
}

// A null clipboard in the scope takes the same path as a failed open: false, and one box with the
// same message.
TEST(Clipboard, WithoutAClipboardTheCopyCannotOpenIt) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost hostScope(&host);
    platform::ScopedClipboard scope(nullptr);
    EXPECT_FALSE(platform::CopyLinesToClipboard({"*RST"}));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Cannot open the clipboard !");
}

}  // namespace
