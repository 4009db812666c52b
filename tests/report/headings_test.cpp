// Test-set headers, test names, header entries and the language-chosen
// string loader.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/module.h"
#include "platform/strtable.h"
#include "tests/report/report_fixture.h"

using namespace testsupport;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class HeadingTest : public ReportTest {};

// Each row runs twice, first drawn and then exported, and both passes must agree on whether the
// header shows. An optional header is dropped by RPT_NO_LIMITS, RPT_COMPRESSED or RPT_ONLY_PF,
// while RPT_ONLY_FAILED and RPT_ONLY_SUMMARY drop a required one too.
TEST_F(HeadingTest, TestSetHeaderByOptionsAndFlag) {
    struct Row {
        DWORD options;
        bool optional;
        bool shown;
    } rows[] = {
        {0, true, true},
        {0, false, true},
        {RPT_NO_LIMITS, true, false},
        {RPT_NO_LIMITS, false, true},
        {RPT_COMPRESSED, true, false},
        {RPT_COMPRESSED, false, true},
        {RPT_ONLY_PF, true, false},
        {RPT_ONLY_PF, false, true},
        {RPT_ONLY_FAILED, false, false},
        {RPT_ONLY_FAILED, true, false},
        {RPT_ONLY_SUMMARY, false, false},
        {RPT_NO_ANNEX | RPT_REDUCED_SPACING, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("options " + std::to_string(row.options) + (row.optional ? " optional" : ""));
        // From the second row on, the round before has left an export pass and a filled log, so
        // the context is set back to drawing and the recorder emptied.
        PrepareDrawing(&m_dc);
        m_dc.Clear();
        m_link.m_dwReportOptions = row.options;
        m_link.m_Draw.m_nLine = 2;
        m_link.ShowTestSetHeader("Transmitter tests", row.optional);
        if (row.shown) {
            EXPECT_THAT(m_dc.Log(), ElementsAre("SelectFont(-11,400,1)", "TextOut(50,42,\"Transmitter tests\")",
                                                "SelectFont(0,400,0)"));
        } else {
            EXPECT_THAT(m_dc.Log(), IsEmpty());
        }
        EXPECT_EQ(m_link.m_Draw.m_nLine, row.shown ? 3 : 2);

        // An export pass shows and hides the same headers.
        PrepareExport();
        // PrepareExport leaves the recorded calls alone, so those of the row before must go before
        // the size is compared.
        m_exporter.calls.clear();
        m_link.m_Draw.m_nLine = 2;
        m_link.ShowTestSetHeader("Transmitter tests", row.optional);
        EXPECT_EQ(m_exporter.calls.size(), row.shown ? 1u : 0u);
        EXPECT_EQ(m_link.m_Draw.m_nLine, row.shown ? 4 : 2);
    }
}

TEST_F(HeadingTest, AnExportedHeaderTakesTwoLinesOneWithoutTargetOneOnScreen) {
    // The header moves the index from 7 to 9 and the entry from 9 to 10, so a caller cannot count
    // on one line per header.
    PrepareExport();
    m_link.m_Draw.m_nLine = 7;
    m_link.ShowTestSetHeader("Receiver", false);
    m_link.ShowHeaderEntry("Serial", "0042");
    EXPECT_THAT(m_exporter.calls, ElementsAre("ShowTestSetHeader(7,Receiver)", "ShowHeaderEntry(9,Serial,0042)"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 10);

    // The exporter pointer is still set here; the missing target alone keeps the calls away, yet
    // the index moves by one for the header and one for the entry.
    PrepareExport(/*withTarget=*/false);
    m_exporter.calls.clear();
    m_link.m_Draw.m_nLine = 7;
    m_link.ShowTestSetHeader("Receiver", false);
    m_link.ShowHeaderEntry("Serial", "0042");
    EXPECT_THAT(m_exporter.calls, IsEmpty());
    EXPECT_EQ(m_link.m_Draw.m_nLine, 9);

    // 7 * 21 gives y 147 for the header, and its single line puts the entry at 8 * 21 = 168.
    PrepareDrawing(&m_dc);
    m_link.m_Draw.m_nLine = 7;
    m_link.ShowTestSetHeader("Receiver", false);
    m_link.ShowHeaderEntry("Serial", "0042");
    EXPECT_THAT(m_dc.Log("TextOut"), ElementsAre("TextOut(50,147,\"Receiver\")", "TextOut(50,168,\"Serial\")",
                                                 "TextOut(144,168,\"0042\")"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 9);
}

TEST_F(HeadingTest, ATestNameWithASecondTextAndItsResultShareALine) {
    m_link.m_Draw.m_nLine = 1;
    // The third text is not drawn, and the index stays so that the result that follows lands on
    // the same line.
    m_link.ShowTestName("Output Power", "ch 39", "hidden");
    // The second text starts one blank after the bold first text: 13 characters of 5.
    EXPECT_THAT(m_dc.Log(), ElementsAre("SelectFont(-11,700,0)", "TextOut(50,21,\"Output Power\")",
                                        "SelectFont(-11,400,1)", "TextOut(115,21,\"ch 39\")", "SelectFont(0,400,0)"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 1);

    PrepareExport();
    m_link.m_Draw.m_nLine = 4;
    m_link.ShowTestName("Output Power", nullptr, "third");
    m_link.ShowResult(false, 20.0, 3.0, "dBm", BYTE{1}, BYTE{1});
    EXPECT_THAT(m_exporter.calls, ElementsAre("ShowTestName(4,Output Power,(null),third)",
                                              "ShowResult(4,false,20d,3d,dBm,1,1)"));
}

TEST_F(HeadingTest, ALongCaptionIsMeasuredWithItsBlank) {
    std::string caption(300, 'c');
    m_link.ShowTestName(caption.c_str(), "second", nullptr);
    // The first TextOut is the caption, the second the text after it: 50 + 301 * 5 = 1555 when the
    // full 300 characters are measured.
    EXPECT_EQ(m_dc.CallsOf("TextOut").at(1).args[0], kCaptionX + 301 * 5);
}

TEST_F(HeadingTest, NamesAndEntriesFromAModulesTable) {
    HINSTANCE self = TV_THIS_MODULE();
    // Ids 28 and 29 are read from the test program's own table as "passed" and "failed". The name
    // leaves the index at 0, so the first entry shares y 0; an unknown id still draws an empty
    // caption beside its text.
    m_link.ShowTestName(self, 28, "x", nullptr);
    m_link.ShowHeaderEntry(self, 29, "text");
    m_link.ShowHeaderEntry(self, 999999, "unknown id");
    EXPECT_THAT(m_dc.Log("TextOut"),
                ElementsAre("TextOut(50,0,\"passed\")", "TextOut(85,0,\"x\")", "TextOut(50,0,\"failed\")",
                            "TextOut(144,0,\"text\")", "TextOut(50,21,\"\")", "TextOut(144,21,\"unknown id\")"));

    PrepareExport();
    m_link.ShowTestName(self, 29, nullptr, nullptr);
    m_link.ShowHeaderEntry(self, 27, "t");
    EXPECT_THAT(m_exporter.calls,
                ElementsAre("ShowTestName(0,failed,(null),(null))", "ShowHeaderEntry(0,not performed,t)"));
}

TEST_F(HeadingTest, OnlySummaryHidesNamesButNotHeaderEntries) {
    m_link.m_dwReportOptions = RPT_ONLY_SUMMARY;
    m_link.ShowTestName("Name", nullptr, nullptr);
    m_link.ShowHeaderEntry("Operator", "Ann");
    EXPECT_THAT(m_dc.Log("TextOut"), ElementsAre("TextOut(50,0,\"Operator\")", "TextOut(144,0,\"Ann\")"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 1);

    // The summary option is still set, because PrepareExport changes the pass, index, exporter and
    // target but no report options.
    PrepareExport();
    m_link.ShowTestName("Name", nullptr, nullptr);
    m_link.ShowHeaderEntry("Operator", "Ann");
    EXPECT_THAT(m_exporter.calls, ElementsAre("ShowHeaderEntry(0,Operator,Ann)"));
}

TEST(LoadStringLang, ChoosesTheLanguageByItsExactCode) {
    SubModuleLink link;
    HINSTANCE self = TV_THIS_MODULE();
    // With German set, a code that is neither "eng" nor "ger" shows itself by its German result;
    // after the switch to English, "Ger" gives the English text for the same reason.
    platform::SetUiLanguage(platform::Language::German);
    EXPECT_EQ(link.LoadStringLang(self, 29, "eng"), "failed");
    EXPECT_EQ(link.LoadStringLang(self, 29, "ger"), "nicht bestanden");
    EXPECT_EQ(link.LoadStringLang(self, 29, "ENG"), "nicht bestanden") << "not English: the interface's language";
    EXPECT_EQ(link.LoadStringLang(self, 29, "sys"), "nicht bestanden");
    platform::SetUiLanguage(platform::Language::English);
    EXPECT_EQ(link.LoadStringLang(self, 29, "Ger"), "failed");
    // An unknown id and a null module both give an empty string even with a valid code.
    EXPECT_EQ(link.LoadStringLang(self, 999999, "ger"), "");
    EXPECT_EQ(link.LoadStringLang(nullptr, 29, "ger"), "");
}

}  // namespace
