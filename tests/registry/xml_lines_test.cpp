/*
 * Tests the two steps of reading XML text line by line: ReadXmlLines cuts a stream at line feeds,
 * and CTelvanoApp::ParseXmlLine splits one line into a tag, a value and a mark for a closed
 * element. The first leaves a carriage return on its lines; the second does not mind, as it reads
 * no further than the last ">".
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/engine/app/TelvanoApp.h"
#include "app/engine/files/XmlLines.h"

TEST(XmlLines, SplitAtLineFeedsDroppingTheUnfinishedRest) {
    std::istringstream in("a\n\nb\r\nrest");
    EXPECT_EQ(ReadXmlLines(in), (std::vector<std::string>{"a", "", "b\r"}));
    std::istringstream empty("");
    EXPECT_TRUE(ReadXmlLines(empty).empty());
}

TEST(XmlLines, ParseOneLine) {
    struct Case {
        const char* line;
        bool result;
        const char* tag;
        const char* value;
        int complete;
    } cases[] = {
        {"<Count>5</Count>", true, "Count", "5", 1},
        {"<Count></Count>", true, "Count", "", 1},
        {"<_8DPSK_99%_Threshold>1</_8DPSK_99%_Threshold>", true, "_8DPSK_99%_Threshold", "1", 1},
        {"<data>", true, "data", "", 0},
        {"</data>", true, "/data", "", 0},
        {"<Count>5</count>", false, "", "", 0},
        {"no tag", false, "", "", 0},
        {"a>b<c", false, "", "", 0},
        {"<open", false, "", "", 0},
        {"<a>x>y</a>", true, "a", "", 0},        // a ">" before the closing tag: a lone tag
        {"<a>1</a>\r", true, "a", "1", 1},       // what follows the last ">" is not read
        {"  <a>&lt;</a>", true, "a", "&lt;", 1},  // values stay as they stand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CString tag, value;
        // 7 is neither 0 nor 1, so the check of complete also shows that a refused line sets it to
        // 0.
        BYTE complete = 7;
        EXPECT_EQ(CTelvanoApp::ParseXmlLine(tag, value, c.line, complete), c.result);
        EXPECT_EQ(complete, c.complete);
        if (c.result) {
            EXPECT_EQ(tag, c.tag);
            EXPECT_EQ(value, c.value);
        }
    }
}
