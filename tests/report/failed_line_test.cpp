// The failed line that says why an item failed: its reason is read whole on
// the screen and on paper (across the limit columns, in further rows where
// it is longer), the layout counts the rows the screen draws, and an export
// gets the reason on one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/report_fixture.h"

using namespace testsupport;
using platform::DrawCall;

namespace {

constexpr COLORREF kFailedRed = RGB(128, 0, 0);
// The fixture's fonts are 11 high: 5 per character on the recording device.
constexpr int kFailedLineCharWidth = 5;
// The reason may run up to a blank's width before the value column.
constexpr int kFailedLineReasonRight = kColumnX[2] - kFailedLineCharWidth;

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

class FailedLineTest : public ReportTest {
protected:
    // The reason's rows as drawn: the texts in the italic font.
    std::vector<DrawCall> ReasonRows() const {
        std::vector<DrawCall> rows;
        for (const DrawCall& c : m_dc.CallsOf("TextOut"))
            if (c.fontItalic) rows.push_back(c);
        return rows;
    }
};

TEST_F(FailedLineTest, TheWholeReasonStandsBesideAndUnderTheCaptionAndNeverUnderTheValueColumn) {
    const std::string kCaption = "Bluetooth Call Release:";
    const int kBeside = kCaptionX + kFailedLineCharWidth * static_cast<int>(kCaption.size() + 1);
    const std::string kLongCaption = "Bluetooth EDR Relative Transmit Power, packets 2-DH5 and 3-DH5:";
    struct Case {
        const char* name;
        std::string caption, reason;
        int rows;
        bool brokenInAWord;   // a row ends inside a word, not at a blank
        int restX;            // where the rows after the first begin
    };
    const std::vector<Case> cases = {
        {"the refusal the limit cells used to cover", kCaption,
         "This testItem does not support the current instrument state!", 1, false, kBeside},
        {"a closed line on a long device path", kCaption,
         "the serial line of the Mestor (COM3, /dev/serial/by-id/usb-Bench_Serial_Adapter_A50285BI-if00-port0) "
         "was closed",
         3, false, kBeside},
        {"a word longer than a row", kCaption,
         "no reply to \"" + std::string(90, 'Q') + "?\" within 5 s", 3, true, kBeside},
        {"a caption that leaves little room beside it", kLongCaption,
         "waited 1 s for the DUT at its highest power (RMAX); the Mestor last answered \"NNM\" to \"0;PCON:STAT?\"",
         2, false, kCaptionX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dc.Clear();
        m_link.m_Draw.m_nLine = 3;
        m_link.ShowFailedLine(c.caption.c_str(), c.reason.c_str());
        EXPECT_EQ(m_link.m_Draw.m_nLine, 3 + c.rows);

        const std::vector<DrawCall> texts = m_dc.CallsOf("TextOut");
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, c.caption);
        EXPECT_EQ(texts[0].args, (std::vector<int>{kCaptionX, 3 * kLineHeight}));
        EXPECT_EQ(texts[0].fontWeight, 700);

        const std::vector<DrawCall> rows = ReasonRows();
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.rows));
        std::string joined;
        for (size_t i = 0; i < rows.size(); ++i) {
            const DrawCall& row = rows[i];
            const int x = i == 0 ? kCaptionX + kFailedLineCharWidth * static_cast<int>(c.caption.size() + 1) : c.restX;
            EXPECT_EQ(row.args, (std::vector<int>{x, (3 + static_cast<int>(i)) * kLineHeight})) << row.text;
            EXPECT_LE(x + kFailedLineCharWidth * static_cast<int>(row.text.size()), kFailedLineReasonRight) << row.text;
            joined += (i == 0 ? "" : " ") + row.text;
        }
        if (c.brokenInAWord) {
            EXPECT_EQ(WithoutBlanks(joined), WithoutBlanks(c.reason));
        } else {
            EXPECT_EQ(joined, c.reason);
        }

        // The verdict in its column on the first row; nothing painted over
        // the reason, no rule through it.
        int failed = 0;
        for (const DrawCall& t : texts)
            if (t.text == "failed") {
                ++failed;
                EXPECT_EQ(t.args[1], 3 * kLineHeight);
                EXPECT_GE(t.args[0], kColumnX[2]);
                EXPECT_EQ(t.textColour, kFailedRed);
            }
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(m_dc.CallsOf("Rectangle").empty());
        EXPECT_TRUE(m_dc.CallsOf("FillSolidRect").empty());
        for (const DrawCall& rule : m_dc.CallsOf("LineTo")) {
            EXPECT_GE(rule.args[0], kColumnX[2]);
            EXPECT_EQ(rule.args[1], (3 + c.rows) * kLineHeight - kRuleOffset);
        }
        EXPECT_EQ(m_dc.CallsOf("LineTo").size(), 3u);

        // The view's layout pass (an export pass with no exporter, on the
        // device it draws with) counts the rows the screen draws, and draws
        // nothing.
        m_dc.Clear();
        m_link.m_Draw.m_bExportPass = 1;
        m_link.m_Draw.m_nLine = 3;
        m_link.ShowFailedLine(c.caption.c_str(), c.reason.c_str());
        EXPECT_EQ(m_link.m_Draw.m_nLine, 3 + c.rows);
        EXPECT_TRUE(m_dc.CallsOf("TextOut").empty());

        // An export holds the reason whole on one line.
        PrepareExport();
        m_exporter.calls.clear();
        m_link.m_Draw.m_nLine = 3;
        m_link.ShowFailedLine(c.caption.c_str(), c.reason.c_str());
        EXPECT_EQ(m_link.m_Draw.m_nLine, 4);
        EXPECT_EQ(m_exporter.calls, (std::vector<std::string>{"ShowTestName(3," + c.caption + "," + c.reason + ",(null))",
                                                              "ShowResult(3,false,false,false,,0,1)"}));
        PrepareDrawing(&m_dc);
    }
}

// The reason of a row the item shows failed itself takes the failed line's
// rows, places and rules, without a verdict: no "failed", no picture. An
// export gets it on one line whose verdict cell stays empty, under "only
// failed tests" too (it belongs to a failed row).
TEST_F(FailedLineTest, AReasonOfTheItemsFailedRowIsTheFailedLineWithoutItsVerdict) {
    const char* const caption = "Bluetooth Call Setup:";
    const char* const reason =
        "not connected within 5120 ms of paging; the Mestor last answered \"SBY\" to \"1;SIGN:XST?\"";
    const auto drawn = [&](void (SubModuleLink::*show)(const char*, const char*)) {
        m_dc.Clear();
        m_link.m_Draw.m_nLine = 3;
        (m_link.*show)(caption, reason);
        return m_dc.Calls();
    };
    const std::vector<DrawCall> failedLine = drawn(&SubModuleLink::ShowFailedLine);
    const int rows = m_link.m_Draw.m_nLine - 3;
    ASSERT_GT(rows, 1);
    const std::vector<DrawCall> reasonLine = drawn(&SubModuleLink::ShowFailureReason);
    EXPECT_EQ(m_link.m_Draw.m_nLine, 3 + rows);
    // The failed line's texts and rules, less its verdict and picture.
    std::vector<std::string> expected, got;
    for (const DrawCall& c : failedLine)
        if ((c.op == "TextOut" && c.text != "failed") || c.op == "LineTo")
            expected.push_back(c.op + " " + c.text + " " + ::testing::PrintToString(c.args));
    for (const DrawCall& c : reasonLine) {
        EXPECT_NE(c.text, "failed");
        EXPECT_NE(c.op, "StretchBlt");
        EXPECT_NE(c.op, "BitBlt");
        if (c.op == "TextOut" || c.op == "LineTo")
            got.push_back(c.op + " " + c.text + " " + ::testing::PrintToString(c.args));
    }
    EXPECT_EQ(got, expected);

    m_dc.Clear();
    m_link.m_Draw.m_bExportPass = 1;
    m_link.m_Draw.m_nLine = 3;
    m_link.ShowFailureReason(caption, reason);
    EXPECT_EQ(m_link.m_Draw.m_nLine, 3 + rows) << "the layout pass";
    EXPECT_TRUE(m_dc.CallsOf("TextOut").empty());

    for (const DWORD options : {DWORD{0}, DWORD{RPT_ONLY_FAILED}}) {
        SCOPED_TRACE(options);
        PrepareExport();
        m_link.m_dwReportOptions = options;
        m_exporter.calls.clear();
        m_link.m_Draw.m_nLine = 3;
        m_link.ShowFailureReason(caption, reason);
        EXPECT_EQ(m_link.m_Draw.m_nLine, 4);
        EXPECT_EQ(m_exporter.calls, (std::vector<std::string>{
                                        std::string("ShowTestName(3,") + caption + "," + reason + ",(null))",
                                        "ShowResult(3,false,false,false,,2,1)"}));
    }
    m_link.m_dwReportOptions = RPT_ONLY_SUMMARY;
    m_exporter.calls.clear();
    m_link.ShowFailureReason(caption, reason);
    EXPECT_TRUE(m_exporter.calls.empty());
}

// Only the summary: no line at all. Without a device the line is counted
// as one, as every result line is.
TEST_F(FailedLineTest, TheSummaryFormHasNoFailedLineAndAPassWithoutADeviceCountsOne) {
    m_link.m_dwReportOptions = RPT_ONLY_SUMMARY;
    m_link.ShowFailedLine("Output Power:", "no reply from the Mestor within 5 s to \"0;POW?\"");
    EXPECT_EQ(m_link.m_Draw.m_nLine, 0);
    EXPECT_TRUE(m_dc.Calls().empty());

    m_link.m_dwReportOptions = 0;
    m_link.m_Draw.m_pDC = nullptr;
    m_link.ShowFailedLine("Output Power:", "no reply from the Mestor within 5 s to \"0;POW?\"");
    EXPECT_EQ(m_link.m_Draw.m_nLine, 1);
    m_link.m_Draw.m_bExportPass = 1;
    m_link.ShowFailedLine("Output Power:", "no reply from the Mestor within 5 s to \"0;POW?\"");
    EXPECT_EQ(m_link.m_Draw.m_nLine, 2);
}

}  // namespace
