// The non-virtual members of TestItems: the compatibility text, the reply
// splitter and the attenuation-source question to the main window.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "tests/stringlist/StringList.h"

// The same rule for the items' splitter and the link object's.
TEST(SeparateParts, SplitsAtCommasAndSemicolons) {
    // An empty part counts when a separator follows it, but an empty rest at the end does not:
    // "a,,b;c" gives four parts, "," gives one empty part and "" gives none. Blanks stay part of
    // the text.
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"a,,b;c", {"a", "", "b", "c"}},
        {"a;b,", {"a", "b"}},
        {",x", {"", "x"}},
        {",", {""}},
        {"", {}},
        {" 1 , 2", {" 1 ", " 2"}},
        {"1;2;3", {"1", "2", "3"}},
        {";5", {"", "5"}},
        {"no separator", {"no separator"}},
    };
    TestItems item;
    SubModuleLink link;
    for (const Case& c : cases) {
        CStringArray parts;
        parts.Add("earlier content");
        const CString text(c.text);
        item.SeparateParts(&parts, &text);
        EXPECT_EQ(stringlist::Texts(parts), c.parts) << "TestItems, text \"" << c.text << "\"";
        // Dirties the array again so that the second splitter must also replace old content, not
        // append to it.
        parts.Add("earlier content");
        link.SeparateParts(parts, text);
        EXPECT_EQ(stringlist::Texts(parts), c.parts) << "SubModuleLink, text \"" << c.text << "\"";
        EXPECT_EQ(text, c.text) << "the text itself stays";
    }
}

TEST(SeparateParts, TextMayBeAnElementOfTheTargetArray) {
    SubModuleLink link;
    link.m_saParts.Add("x;y");
    // The reference points into the array that is about to be refilled, so the splitter must take
    // what it needs from the text before it clears the target.
    CString& first = link.m_saParts[0];
    TestItems item;
    item.SeparateParts(&link.m_saParts, &first);
    EXPECT_EQ(stringlist::Texts(link.m_saParts), (std::vector<std::string>{"x", "y"}));
}

TEST(VerificationString, FollowsTheStrncpyRule) {
    TestItems item;
    char buffer[80];
    std::memset(buffer, 'x', sizeof buffer);
    item.GetVerificationString(buffer, 80);
    EXPECT_EQ(std::string(buffer, 27), "HVT Varex DLL Version 3.0.0");
    for (int i = 27; i < 80; ++i) EXPECT_EQ(buffer[i], '\0') << "byte " << i;

    std::memset(buffer, 'x', sizeof buffer);
    // With a length shorter than the text, ten characters arrive without a terminator, so such a
    // caller must add its own.
    item.GetVerificationString(buffer, 10);
    EXPECT_EQ(std::string(buffer, 10), "HVT Varex ");
    EXPECT_EQ(buffer[10], 'x') << "no terminator, nothing beyond the length";

    std::memset(buffer, 'x', sizeof buffer);
    item.GetVerificationString(buffer, 0);
    EXPECT_EQ(buffer[0], 'x');
}

TEST(AttTakenFromTable, CombinesTheFlagWithTheMainWindowsReply) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    LRESULT reply = 0;
    // Captures reply by reference, so each case below can change the answer without a new handler.
    // Other messages get -1.
    host.onSend = [&reply](UINT msg, WPARAM, LPARAM) -> LRESULT {
        return msg == WM_TV_QUERY_ATTENUATION_SOURCE ? reply : -1;
    };
    struct Case {
        LRESULT reply;
        bool flag;
        // Reply 1 inverts the flag, reply 2 gives true whatever the flag is, and the other replies
        // tried, 0 and 7, give false.
        bool expected;
    } cases[] = {
        {1, false, true}, {1, true, false}, {2, false, true}, {2, true, true},
        {0, false, false}, {0, true, false}, {7, true, false},
    };
    TestItems item;
    for (const Case& c : cases) {
        reply = c.reply;
        EXPECT_EQ(item.AttTakenFromTable(c.flag), c.expected) << "reply " << c.reply << ", flag " << c.flag;
    }
    auto messages = host.Messages();
    // Seven cases must produce seven messages, so the question is asked anew on every call. It is
    // sent, not posted, because the answer is needed at once.
    ASSERT_EQ(messages.size(), std::size(cases));
    EXPECT_EQ(messages[0].msg, WM_USER + 24);
    EXPECT_EQ(messages[0].wParam, 0u);
    EXPECT_EQ(messages[0].lParam, 0);
    EXPECT_FALSE(messages[0].posted);
}
