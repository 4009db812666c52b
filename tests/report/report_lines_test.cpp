// Result lines: what each report form draws where, what the exporter gets,
// and how far the line index moves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "kitbase/Refusal.h"
#include "platform/runhost.h"
#include "tests/report/report_fixture.h"

using namespace testsupport;
using platform::DrawCall;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A performed item is green when passed (1), dark red when failed (0) and grey for verdict 2; navy
// marks a value that was not performed, is NAN or is invalid.
constexpr COLORREF kGreen = RGB(0, 128, 0), kDarkRed = RGB(128, 0, 0), kGrey = RGB(128, 128, 128),
                   kNavy = RGB(0, 0, 128);

// The texts drawn between two x positions (left inclusive).
std::vector<DrawCall> TextsBetween(const platform::RecordingDC& dc, int left, int right) {
    // Only the left edge of a text is compared, so a long text belongs to the cell it starts in.
    // The calls keep the order in which CallsOf gives them.
    std::vector<DrawCall> found;
    for (const DrawCall& c : dc.CallsOf("TextOut"))
        if (c.args[0] >= left && c.args[0] < right) found.push_back(c);
    return found;
}

class ResultLineTest : public ReportTest {};

// Texts and picture are centred in their cells with the half rounded down. The lower limit is 10
// characters of 5, so (72 - 50) / 2 = 11 puts it at 396 + 11 = 407; the value is 45 wide in a cell
// of 108, giving 540 + 31 = 571; the picture gives 648 + (36 - 4) / 2 = 664.
TEST_F(ResultLineTest, APassedLineDrawsLimitsValuePictureAndRules) {
    // Index 3 gives y 3 * 21 = 63. The rules start the rule offset of 5 higher, at 58, and run one
    // line height down to 79, so the rules of neighbouring lines join up.
    m_link.m_Draw.m_nLine = 3;
    m_link.ShowResult(-10.0, 10.0, -3.5, "dBm", BYTE{1}, BYTE{1});
    EXPECT_EQ(m_link.m_Draw.m_nLine, 4);
    // Font 4 is 11 high, so 5 per character on the recording device; the
    // picture of 20 x 10 pixels is 4 x 2 at a picture scale of 5.
    EXPECT_THAT(m_dc.Log(),
                ElementsAre("SelectFont(-11,700,0)", "TextOut(407,63,\"-10.00 dBm\")", "TextOut(481,63,\"10.00 dBm\")",
                            "SetTextColor(rgb(0,128,0))", "StretchBlt(664,63,4,2,bitmap 20x10,0,0,20,10)",
                            "TextOut(571,63,\"-3.50 dBm\")", "SetTextColor(rgb(0,0,0))", "SelectFont(0,400,0)",
                            "MoveTo(396,58)", "LineTo(396,79)", "MoveTo(468,58)", "LineTo(468,79)",
                            "MoveTo(540,58)", "LineTo(540,79)", "MoveTo(648,58)", "LineTo(648,79)",
                            "MoveTo(684,58)", "LineTo(684,79)"));
}

// Report options x pass x verdict x execution state, on one (double, double,
// double) line at index 3.
TEST_F(ResultLineTest, OptionsPassVerdictAndStateDecideTheLine) {
    // Common start of the exported text. The rows add just verdict and state, because the options
    // tried here do not alter the limits, value or unit that are sent.
    const char* kExported = "ShowResult(3,-10d,10d,-3.5d,dBm,";
    struct Row {
        DWORD options;
        bool exportPass;
        BYTE verdict, state;
        int advance;
        const char* value;    // value cell text; null: no value cell drawn
        COLORREF colour;
        int pictureWidth;     // bitmap drawn (20 pass, 30 fail), 0 none
        bool limits;          // limit cells and inner rules
        const char* exported; // the tail of the exporter's call; null: none
    } rows[] = {
        {0, false, 1, 1, 1, "-3.50 dBm", kGreen, 20, true, nullptr},
        {0, false, 0, 1, 1, "-3.50 dBm", kDarkRed, 30, true, nullptr},
        {0, false, 2, 1, 1, "-3.50 dBm", kGrey, 0, true, nullptr},
        {0, false, 1, 0, 1, "not performed", kNavy, 0, true, nullptr},
        {0, false, 0, 0, 1, "not performed", kNavy, 0, true, nullptr},
        {0, false, 1, 0xFF, 1, "NAN", kNavy, 0, true, nullptr},
        {RPT_ONLY_PF, false, 1, 1, 1, "passed", kGreen, 20, false, nullptr},
        {RPT_ONLY_PF, false, 0, 1, 1, "failed", kDarkRed, 30, false, nullptr},
        {RPT_ONLY_PF, false, 2, 1, 1, "", kGrey, 0, false, nullptr},
        {RPT_ONLY_PF, false, 1, 0xFF, 1, "NAN", kNavy, 0, false, nullptr},
        {RPT_NO_LIMITS, false, 1, 1, 1, "-3.50 dBm", kGreen, 20, false, nullptr},
        {RPT_ONLY_FAILED, false, 0, 1, 1, "-3.50 dBm", kDarkRed, 30, true, nullptr},
        {RPT_ONLY_FAILED, false, 0, 0, 1, "not performed", kNavy, 0, true, nullptr},
        {RPT_ONLY_FAILED, false, 1, 1, 0, nullptr, 0, 0, false, nullptr},
        {RPT_ONLY_FAILED, false, 2, 1, 0, nullptr, 0, 0, false, nullptr},
        {RPT_ONLY_SUMMARY, false, 0, 1, 0, nullptr, 0, 0, false, nullptr},
        {0, true, 1, 1, 1, nullptr, 0, 0, false, "1,1)"},
        {0, true, 2, 0xFF, 1, nullptr, 0, 0, false, "2,255)"},
        {RPT_ONLY_PF, true, 0, 0, 1, nullptr, 0, 0, false, "0,0)"},
        {RPT_ONLY_FAILED, true, 1, 1, 0, nullptr, 0, 0, false, nullptr},
        {RPT_ONLY_FAILED, true, 0, 1, 1, nullptr, 0, 0, false, "0,1)"},
        {RPT_ONLY_SUMMARY, true, 0, 1, 0, nullptr, 0, 0, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("options " + std::to_string(row.options) + (row.exportPass ? " export" : " screen") +
                     " verdict " + std::to_string(row.verdict) + " state " + std::to_string(row.state));
        // The order matters: PrepareDrawing sets a screen pass and drops the exporter, so
        // PrepareExport must come after it. Both reset the index, so 3 is set after them.
        PrepareDrawing(&m_dc);
        if (row.exportPass) PrepareExport();
        m_dc.Clear();
        m_exporter.calls.clear();
        m_link.m_dwReportOptions = row.options;
        m_link.m_Draw.m_nLine = 3;

        m_link.ShowResult(-10.0, 10.0, -3.5, "dBm", row.verdict, row.state);

        EXPECT_EQ(m_link.m_Draw.m_nLine, 3 + row.advance);
        if (row.exported) {
            EXPECT_THAT(m_exporter.calls, ElementsAre(std::string(kExported) + row.exported));
        } else {
            EXPECT_THAT(m_exporter.calls, IsEmpty());
        }
        // Hidden and exported rows end here. Rectangle calls are not looked at, since a line
        // hidden on the screen may paint over its caption.
        if (!row.value) {
            EXPECT_THAT(m_dc.Log("TextOut"), IsEmpty());
            EXPECT_THAT(m_dc.Log("StretchBlt"), IsEmpty());
            continue;
        }
        // A cell with nothing to say still draws an empty text, so exactly one text is expected
        // even for verdict 2 under RPT_ONLY_PF.
        std::vector<DrawCall> value = TextsBetween(m_dc, kColumnX[2], kColumnX[3]);
        ASSERT_EQ(value.size(), 1u);
        EXPECT_EQ(value[0].text, row.value);
        EXPECT_EQ(value[0].textColour, row.colour);
        EXPECT_EQ(value[0].fontWeight, 700);
        std::vector<DrawCall> pictures = m_dc.CallsOf("StretchBlt");
        ASSERT_EQ(pictures.size(), row.pictureWidth ? 1u : 0u);
        if (row.pictureWidth) {
            EXPECT_EQ(pictures[0].args[4], row.pictureWidth);
        }
        EXPECT_EQ(TextsBetween(m_dc, kColumnX[0], kColumnX[2]).size(), row.limits ? 2u : 0u);
        // With limits a rule stands at each of the five column edges, 396, 468, 540, 648 and 684;
        // without them two remain.
        EXPECT_EQ(m_dc.CallsOf("MoveTo").size(), row.limits ? 5u : 2u);
        EXPECT_EQ(m_dc.GetTextColor(), RGB(0, 0, 0)) << "text colour restored";
    }
}

// The name is drawn before the verdict is known, so a hidden result has to paint over it: the
// rectangle runs from the caption at 50 to the first column at 396. Pen and brush are put back to
// black and white afterwards.
TEST_F(ResultLineTest, AHiddenLineBlanksTheCaptionInTheBackgroundColour) {
    m_link.m_dwReportOptions = RPT_ONLY_FAILED;
    // A background other than white shows that the colour is taken from the device context and not
    // fixed.
    m_dc.SetBkColor(RGB(250, 250, 240));
    m_link.m_Draw.m_nLine = 3;
    m_link.ShowTestName("Passed item", nullptr, nullptr);
    m_dc.Clear();
    m_link.ShowResult(-10.0, 10.0, -3.5, "dBm", BYTE{1}, BYTE{1});
    EXPECT_THAT(m_dc.Log(), ElementsAre("SelectPen(0,1,rgb(250,250,240))", "SelectBrush(rgb(250,250,240))",
                                        "Rectangle(50,63,396,76)", "SelectPen(0,1,rgb(0,0,0))",
                                        "SelectBrush(rgb(255,255,255))"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 3);
}

TEST_F(ResultLineTest, OnlyFailedKeepsOneIndexForAPassedThenAFailedLine) {
    m_link.m_dwReportOptions = RPT_ONLY_FAILED;
    PrepareExport();
    m_link.m_Draw.m_nLine = 5;
    m_link.ShowTestName("A", nullptr, nullptr);
    m_link.ShowResult(0.0, 1.0, 0.5, "V", BYTE{1}, BYTE{1});
    m_link.ShowTestName("B", nullptr, nullptr);
    m_link.ShowResult(0.0, 1.0, 2.5, "V", BYTE{0}, BYTE{1});
    EXPECT_THAT(m_exporter.calls,
                ElementsAre("ShowTestName(5,A,(null),(null))", "ShowTestName(5,B,(null),(null))",
                            "ShowResult(5,0d,1d,2.5d,V,0,1)"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 6);

    // On the screen the failed line takes the passed line's place.
    PrepareDrawing(&m_dc);
    m_dc.Clear();
    m_link.m_Draw.m_nLine = 5;
    m_link.ShowTestName("A", nullptr, nullptr);
    m_link.ShowResult(0.0, 1.0, 0.5, "V", BYTE{1}, BYTE{1});
    m_link.ShowTestName("B", nullptr, nullptr);
    m_link.ShowResult(0.0, 1.0, 2.5, "V", BYTE{0}, BYTE{1});
    // Both names stand at y 5 * 21 = 105. "0.00 V" is 30 wide, so it starts at 396 + (72 - 30) / 2
    // = 417.
    EXPECT_THAT(m_dc.Log("TextOut"), ElementsAre("TextOut(50,105,\"A\")", "TextOut(50,105,\"B\")",
                                                 "TextOut(417,105,\"0.00 V\")", "TextOut(489,105,\"1.00 V\")",
                                                 "TextOut(579,105,\"2.50 V\")"));
    EXPECT_THAT(m_dc.Log("Rectangle"), ElementsAre("Rectangle(50,105,396,118)"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 6);
}

// Every full form: its cells on the screen and its call to the exporter.
TEST_F(ResultLineTest, EachFormFillsItsCellsAndCallsItsExporterForm) {
    // A bool limit means there is no limit, whether true or false, and its cell shows a grey box.
    // Ints are padded to three places ("  7 pkts"); doubles get two decimals unless a count is
    // given, so 3.999 shows as "4.00 V" while the exporter still gets 3.999, and 0.125 shows as
    // "0.12", as the tie goes to the even digit.
    struct Row {
        const char* name;
        // Kept as a function of the link so that the same call can run once drawn and once
        // exported.
        std::function<void(SubModuleLink&)> show;
        const char* lower;  // "box": the no-limit box
        const char* upper;
        const char* value;
        const char* exported;
    } rows[] = {
        {"text", [](SubModuleLink& l) { l.ShowResult("PASS", BYTE{1}, BYTE{1}); }, "box", "box", "PASS",
         "ShowResult(0,PASS,1,1)"},
        {"text limits",
         [](SubModuleLink& l) { l.ShowResult("-5", "5", 1.234, "V", BYTE{2}, BYTE{1}); }, "-5 V", "5 V", "1.23 V",
         "ShowResult(0,-5,5,1.234d,V,2,1)"},
        {"bool bool bool", [](SubModuleLink& l) { l.ShowResult(true, false, true, "", BYTE{1}, BYTE{1}); }, "box",
         "box", "passed", "ShowResult(0,true,false,true,,1,1)"},
        {"bool bool int", [](SubModuleLink& l) { l.ShowResult(false, false, 7, "pkts", BYTE{1}, BYTE{1}); }, "box",
         "box", "  7 pkts", "ShowResult(0,false,false,7,pkts,1,1)"},
        {"bool bool double", [](SubModuleLink& l) { l.ShowResult(true, true, 2.5, "dB", BYTE{1}, BYTE{1}); },
         "box", "box", "2.50 dB", "ShowResult(0,true,true,2.5d,dB,1,1)"},
        {"int bool int", [](SubModuleLink& l) { l.ShowResult(3, false, 5, "ms", BYTE{1}, BYTE{1}); }, "  3 ms",
         "box", "  5 ms", "ShowResult(0,3,false,5,ms,1,1)"},
        {"double bool double", [](SubModuleLink& l) { l.ShowResult(1.5, true, 2.25, "dBm", BYTE{1}, BYTE{1}); },
         "1.50 dBm", "box", "2.25 dBm", "ShowResult(0,1.5d,true,2.25d,dBm,1,1)"},
        {"bool int int", [](SubModuleLink& l) { l.ShowResult(false, 9, 5, "x", BYTE{1}, BYTE{1}); }, "box",
         "  9 x", "  5 x", "ShowResult(0,false,9,5,x,1,1)"},
        {"bool double double", [](SubModuleLink& l) { l.ShowResult(true, 4.0, 3.999, "V", BYTE{1}, BYTE{1}); },
         "box", "4.00 V", "4.00 V", "ShowResult(0,true,4d,3.999d,V,1,1)"},
        {"int int int", [](SubModuleLink& l) { l.ShowResult(1, 9, 5, "x", BYTE{1}, BYTE{1}); }, "  1 x", "  9 x",
         "  5 x", "ShowResult(0,1,9,5,x,1,1)"},
        {"double double double", [](SubModuleLink& l) { l.ShowResult(-1.0, 1.0, 0.125, "", BYTE{1}, BYTE{1}); },
         "-1.00 ", "1.00 ", "0.12 ", "ShowResult(0,-1d,1d,0.125d,,1,1)"},
        // The decimals shape the cells only; the exporter gets the plain values.
        {"decimals 0", [](SubModuleLink& l) { l.ShowResult(1.0, 9.0, 4.6, "V", BYTE{1}, BYTE{1}, 0); }, "1 V",
         "9 V", "5 V", "ShowResult(0,1d,9d,4.6d,V,1,1)"},
        {"decimals 3", [](SubModuleLink& l) { l.ShowResult(1.0, 9.0, 4.6, "V", BYTE{1}, BYTE{1}, 3); }, "1.000 V",
         "9.000 V", "4.600 V", "ShowResult(0,1d,9d,4.6d,V,1,1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrepareDrawing(&m_dc);
        m_dc.Clear();
        row.show(m_link);
        // The box is set in by 3 on the left and 2 on the right and is 11 high: for the first
        // column, 396 to 468, that is 399 to 466. Other rectangles may be present, hence the
        // search. An ASSERT in here leaves the lambda only, and the checks after it still run.
        auto cell = [&](int left, int right, const char* expected) {
            if (std::string(expected) == "box") {
                EXPECT_THAT(TextsBetween(m_dc, left, right), IsEmpty());
                bool found = false;
                for (const DrawCall& c : m_dc.CallsOf("Rectangle"))
                    if (c.args == std::vector<int>{left + 3, 0, right - 2, 11}) {
                        found = true;
                        EXPECT_EQ(c.brushColour, RGB(192, 192, 192));
                    }
                EXPECT_TRUE(found) << "no-limit box between " << left << " and " << right;
            } else {
                std::vector<DrawCall> texts = TextsBetween(m_dc, left, right);
                ASSERT_EQ(texts.size(), 1u);
                EXPECT_EQ(texts[0].text, expected);
            }
        };
        cell(kColumnX[0], kColumnX[1], row.lower);
        cell(kColumnX[1], kColumnX[2], row.upper);
        std::vector<DrawCall> value = TextsBetween(m_dc, kColumnX[2], kColumnX[3]);
        ASSERT_EQ(value.size(), 1u);
        EXPECT_EQ(value[0].text, row.value);

        // Sets the index back to 0 after the drawn line, which is why the exported texts start
        // with 0 and the index ends at 1.
        PrepareExport();
        m_exporter.calls.clear();
        row.show(m_link);
        EXPECT_THAT(m_exporter.calls, ElementsAre(row.exported));
        EXPECT_EQ(m_link.m_Draw.m_nLine, 1);
    }
}

TEST_F(ResultLineTest, TextLimitsWithoutVerdictAreNavyAndTheCheckFormIgnoresOnlyPF) {
    // Verdict 7 is none of 0, 1 and 2, so the number is still drawn but in navy instead of a
    // verdict colour.
    m_link.ShowResult("-5", "5", 1.0, "V", BYTE{7}, BYTE{1});
    EXPECT_EQ(TextsBetween(m_dc, kColumnX[2], kColumnX[3]).at(0).textColour, kNavy);

    // The (bool, bool, bool) form shows the status text, never a number,
    // whatever the options; with no verdict its cell is empty.
    PrepareDrawing(&m_dc);
    m_dc.Clear();
    // The verdict picks the text, not the value: true with verdict 0 reads "failed", and false
    // with verdict 2 gives an empty text in grey.
    m_link.ShowResult(true, true, true, "", BYTE{0}, BYTE{1});
    m_link.ShowResult(true, true, false, "", BYTE{2}, BYTE{1});
    std::vector<DrawCall> values = TextsBetween(m_dc, kColumnX[2], kColumnX[3]);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].text, "failed");
    EXPECT_EQ(values[1].text, "");
    EXPECT_EQ(values[1].textColour, kGrey);
}

TEST_F(ResultLineTest, BoolVerdictFormsPassOneOrZero) {
    PrepareExport();
    std::function<void(bool)> forms[] = {
        [&](bool v) { m_link.ShowResult(1.0, 2.0, 1.5, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult(1.0, 2.0, 1.5, "V", v, BYTE{1}, 4); },
        [&](bool v) { m_link.ShowResult(1, 2, 3, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult(false, 2, 3, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult(1, true, 3, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult(false, 2.0, 3.0, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult(1.0, true, 3.0, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult(false, false, 3, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult(false, false, 3.0, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult(false, false, true, "V", v, BYTE{1}); },
        [&](bool v) { m_link.ShowResult("1", "2", 3.0, "V", v, BYTE{1}); },
    };
    for (auto& form : forms) {
        form(true);
        form(false);
    }
    EXPECT_THAT(m_exporter.calls,
                ElementsAre("ShowResult(0,1d,2d,1.5d,V,1,1)", "ShowResult(1,1d,2d,1.5d,V,0,1)",
                            "ShowResult(2,1d,2d,1.5d,V,1,1)", "ShowResult(3,1d,2d,1.5d,V,0,1)",
                            "ShowResult(4,1,2,3,V,1,1)", "ShowResult(5,1,2,3,V,0,1)",
                            "ShowResult(6,false,2,3,V,1,1)", "ShowResult(7,false,2,3,V,0,1)",
                            "ShowResult(8,1,true,3,V,1,1)", "ShowResult(9,1,true,3,V,0,1)",
                            "ShowResult(10,false,2d,3d,V,1,1)", "ShowResult(11,false,2d,3d,V,0,1)",
                            "ShowResult(12,1d,true,3d,V,1,1)", "ShowResult(13,1d,true,3d,V,0,1)",
                            "ShowResult(14,false,false,3,V,1,1)", "ShowResult(15,false,false,3,V,0,1)",
                            "ShowResult(16,false,false,3d,V,1,1)", "ShowResult(17,false,false,3d,V,0,1)",
                            "ShowResult(18,false,false,true,V,1,1)", "ShowResult(19,false,false,true,V,0,1)",
                            "ShowResult(20,1,2,3d,V,1,1)", "ShowResult(21,1,2,3d,V,0,1)"));
}

TEST_F(ResultLineTest, InvalidLines) {
    m_link.m_Draw.m_nLine = 2;
    m_link.ShowInvalid();
    EXPECT_EQ(m_link.m_Draw.m_nLine, 3);
    // Both boxes sit at y 2 * 21 = 42 and use the insets of a missing limit: 396 + 3 to 468 - 2,
    // then 468 + 3 to 540 - 2.
    EXPECT_THAT(m_dc.Log("Rectangle"), ElementsAre("Rectangle(399,42,466,53)", "Rectangle(471,42,538,53)"));
    std::vector<DrawCall> value = TextsBetween(m_dc, kColumnX[2], kColumnX[3]);
    ASSERT_EQ(value.size(), 1u);
    EXPECT_EQ(value[0].text, "invalid");
    EXPECT_EQ(value[0].textColour, kNavy);
    EXPECT_THAT(m_dc.Log("StretchBlt"), IsEmpty());
    EXPECT_EQ(m_dc.CallsOf("MoveTo").size(), 5u);

    // Pass/fail only: no boxes, an empty cell, the outer rules.
    m_dc.Clear();
    m_link.m_dwReportOptions = RPT_ONLY_PF;
    m_link.ShowInvalid();
    EXPECT_THAT(m_dc.Log("Rectangle"), IsEmpty());
    EXPECT_EQ(TextsBetween(m_dc, kColumnX[2], kColumnX[3]).at(0).text, "");
    EXPECT_EQ(m_dc.CallsOf("MoveTo").size(), 2u);
    EXPECT_EQ(m_link.m_Draw.m_nLine, 4);

    // Unlike ShowResult under RPT_ONLY_FAILED, a hidden invalid line draws nothing at all, not
    // even a rectangle over the caption, and the index stays at 4.
    for (DWORD hiding : {RPT_ONLY_FAILED, RPT_ONLY_SUMMARY}) {
        m_dc.Clear();
        m_link.m_dwReportOptions = hiding;
        m_link.ShowInvalid();
        EXPECT_THAT(m_dc.Log(), IsEmpty());
        EXPECT_EQ(m_link.m_Draw.m_nLine, 4);
    }

    // The loop leaves RPT_ONLY_SUMMARY set, and PrepareExport does not reset it; without this line
    // the export would run under that option.
    m_link.m_dwReportOptions = 0;
    PrepareExport();
    m_link.m_Draw.m_nLine = 7;
    m_link.ShowInvalid();
    EXPECT_THAT(m_exporter.calls, ElementsAre("ShowInvalid(7)"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 8);
}

// The rule lies at 4 * 21 - 5 = 79, from the caption at 50 to the last column at 684. It takes no
// line of its own, so the name that follows is drawn at 84, just below.
TEST_F(ResultLineTest, ASingleLineRunsARuleOffsetAboveTheCaptionAtTheSameIndex) {
    m_link.m_Draw.m_nLine = 4;
    m_link.ShowSingleLine();
    m_link.ShowTestName("Carrier drift", nullptr, nullptr);
    EXPECT_THAT(m_dc.Log(), ElementsAre("MoveTo(50,79)", "LineTo(684,79)", "SelectFont(-11,700,0)",
                                        "TextOut(50,84,\"Carrier drift\")", "SelectFont(0,400,0)"));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 4);

    m_dc.Clear();
    m_link.m_dwReportOptions = RPT_ONLY_SUMMARY;
    m_link.ShowSingleLine();
    PrepareExport();
    m_link.ShowSingleLine();
    EXPECT_THAT(m_dc.Log(), IsEmpty());
    EXPECT_THAT(m_exporter.calls, IsEmpty());
}

TEST_F(ResultLineTest, AMissingOrBrokenPictureDrawsTheLineWithoutIt) {
    std::string broken = (m_dir / "broken.png").string();
    // This file starts with the PNG signature but holds no picture data, so a check of the first
    // bytes alone would accept it; the next file lacks even the signature.
    std::ofstream(broken) << "\x89PNG\r\n\x1a\n this is not a picture";
    std::string notPng = (m_dir / "text.png").string();
    std::ofstream(notPng) << "plain text";
    for (const std::string& path : {(m_dir / "missing.png").string(), broken, notPng, std::string()}) {
        SCOPED_TRACE(path);
        m_dc.Clear();
        m_link.m_Draw.m_nLine = 0;
        m_link.m_Draw.m_strPassPicture = path.c_str();
        m_link.ShowResult(-10.0, 10.0, -3.5, "dBm", BYTE{1}, BYTE{1});
        EXPECT_THAT(m_dc.Log("StretchBlt"), IsEmpty());
        EXPECT_EQ(TextsBetween(m_dc, kColumnX[2], kColumnX[3]).at(0).text, "-3.50 dBm");
        EXPECT_EQ(m_link.m_Draw.m_nLine, 1);
        EXPECT_EQ(m_link.LoadPFPicture(path.c_str()), nullptr);
    }
}

TEST_F(ResultLineTest, APictureIsDecodedOncePerPath) {
    // Draws one passed line and returns the width of the bitmap used, or 0 when no picture was
    // drawn.
    auto drawnWidth = [&] {
        m_dc.Clear();
        m_link.ShowResult(0.0, 1.0, 0.5, "V", BYTE{1}, BYTE{1});
        std::vector<DrawCall> pictures = m_dc.CallsOf("StretchBlt");
        return pictures.empty() ? 0 : pictures[0].args[4];
    };
    EXPECT_EQ(drawnWidth(), 20);
    WritePng(m_passPng, 40, 10, RGB(0, 255, 0));
    EXPECT_EQ(drawnWidth(), 20) << "the same path draws the picture decoded before";
    // LoadPFPicture reads the file itself and sees the new width 40, while the drawn line still
    // uses the picture kept from before.
    EXPECT_EQ(m_link.LoadPFPicture(m_passPng.c_str())->Width(), 40);

    std::string other = (m_dir / "passed2.png").string();
    m_link.m_Draw.m_strPassPicture = other.c_str();
    EXPECT_EQ(drawnWidth(), 0) << "not there yet";
    WritePng(other, 50, 10, RGB(0, 255, 0));
    EXPECT_EQ(drawnWidth(), 50) << "a path that could not be read is tried again";
    m_link.m_Draw.m_strPassPicture = m_passPng.c_str();
    // Going back to the first path gives 40, not the 20 kept at the start, so just the last path's
    // picture is remembered.
    EXPECT_EQ(drawnWidth(), 40) << "another path decodes anew";
}

TEST_F(ResultLineTest, LoadedPicturesKeepTheirPixels) {
    std::unique_ptr<CBitmap> picture = m_link.LoadPFPicture(m_failPng.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 30);
    EXPECT_EQ(picture->Height(), 10);
    EXPECT_EQ(picture->GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(picture->GetPixel(29, 9), RGB(255, 0, 0));

    // The program names its pictures "<folder>\\failed1.png", in any case.
    const std::string folder = std::filesystem::path(m_failPng).parent_path().string();
    // The folder keeps its spelling and the file name alone is put in capitals, so the two cases
    // cover the backslash before the name and the case of the name.
    const std::string name = std::filesystem::path(m_failPng).filename().string();
    std::string upper = name;
    // toupper is undefined for a negative value other than EOF, and a plain char can be negative,
    // hence the cast first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& spelling : {folder + "\\" + name, folder + "\\" + upper}) {
        SCOPED_TRACE(spelling);
        std::unique_ptr<CBitmap> same = m_link.LoadPFPicture(spelling.c_str());
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(same->Width(), 30);
    }
}

TEST_F(ResultLineTest, LongTextsAreCutToTheCellNeverOverflowed) {
    std::string longText(300, 'x');
    // A cell text holds at most 127 characters, number and blank included: "1.00 " takes 5 and
    // leaves 122 for the unit. The three calls draw 1, 3 and 3 texts, as the first has no limits,
    // so index 1 is the second call's lower limit and index 4 the third's.
    m_link.ShowResult(longText.c_str(), BYTE{1}, BYTE{1});
    m_link.ShowResult(1.0, 2.0, 1.5, longText.c_str(), BYTE{1}, BYTE{1});
    m_link.ShowResult(longText.c_str(), longText.c_str(), 1.5, "V", BYTE{1}, BYTE{1});
    std::vector<DrawCall> texts = m_dc.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].text, std::string(127, 'x'));
    EXPECT_EQ(texts[1].text, "1.00 " + std::string(122, 'x'));
    EXPECT_EQ(texts[3].text, "1.50 " + std::string(122, 'x'));
    EXPECT_EQ(texts[4].text, std::string(127, 'x'));
    EXPECT_EQ(texts[6].text, "1.50 V");

    // The exporter gets the text as it was given.
    PrepareExport();
    m_link.ShowResult(longText.c_str(), BYTE{1}, BYTE{1});
    EXPECT_THAT(m_exporter.calls, ElementsAre("ShowResult(0," + longText + ",1,1)"));
}

TEST_F(ResultLineTest, ATargetWithoutAnExporterOrAPassWithoutDeviceOnlyCountsLines) {
    PrepareExport();
    m_link.m_pExporter = nullptr;
    m_link.ShowTestSetHeader("Set", false);
    m_link.ShowTestName("Name", nullptr, nullptr);
    m_link.ShowResult(1.0, 2.0, 1.5, "V", BYTE{1}, BYTE{1});
    m_link.ShowInvalid();
    m_link.ShowHeaderEntry("Serial", "1234");
    // The header still counts two lines because the target flag is set; then result, invalid line
    // and entry add one each and the name none: 2 + 1 + 1 + 1 = 5.
    EXPECT_EQ(m_link.m_Draw.m_nLine, 5);

    // In a drawing pass the header takes one line and the single line none, so the index ends at 1
    // + 1 + 1 + 1 = 4 although there is no device.
    PrepareDrawing(nullptr);
    m_link.ShowTestSetHeader("Set", false);
    m_link.ShowTestName("Name", nullptr, nullptr);
    m_link.ShowResult(1.0, 2.0, 1.5, "V", BYTE{1}, BYTE{1});
    m_link.ShowInvalid();
    m_link.ShowHeaderEntry("Serial", "1234");
    m_link.ShowSingleLine();
    EXPECT_EQ(m_link.m_Draw.m_nLine, 4);
    EXPECT_THAT(m_dc.Log(), IsEmpty());
}

// A reply that is one number is judged, the tester's "NAN" is invalid and
// leaves the value as it was; anything else cannot be used: the item
// refuses with Kitbase's message (one failed result) and nothing is
// stored. Each row is a step of its own.
TEST(ConvertToResult, JudgesANumberAndRefusesWhatItCannotUse) {
    // The host records the message boxes. Link and host live through the whole table, so counts
    // and boxes add up from row to row.
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    SubModuleLink link;
    // Picks the overload to call: a bool in place of a limit means that side is open, whichever
    // value the bool has.
    enum Limits { Both, LowerOnly, UpperOnly, None };
    // 9 is neither a verdict nor a state that a conversion writes in this table, so finding it
    // afterwards shows that nothing was stored.
    constexpr BYTE kRefused = 9;   // verdict and state untouched
    // Limits are inclusive and compared without rounding: "20" passes 10 to 20, "20.000001" fails,
    // and " -3e2" passes with both limits at -300. Blanks around a number are accepted, other text
    // after it is not, and "NAN" counts in capitals only.
    struct Row {
        const char* reply;
        Limits limits;
        double lower, upper;
        double value;
        BYTE verdict, state;
    } rows[] = {
        {"NAN", Both, -1, 1, 42.0, 0, 0xFF},
        {"NAN ", None, 0, 0, 42.0, 0, 0xFF},
        {"nan", Both, -1, 1, 42.0, kRefused, kRefused},
        {"NANx", Both, 1, 2, 42.0, kRefused, kRefused},
        {"12.5dBm", Both, 10, 15, 42.0, kRefused, kRefused},
        {"1.2.3", Both, 0, 2, 42.0, kRefused, kRefused},
        {" 12.5 ", Both, 10, 15, 12.5, 1, 1},
        {" -3e2", Both, -300, -300, -300.0, 1, 1},
        {"+.5E+1,x", LowerOnly, 5, 0, 42.0, kRefused, kRefused},
        {"+.5E+1", LowerOnly, 5, 0, 5.0, 1, 1},
        {"inf", Both, -1, 1, 42.0, kRefused, kRefused},
        {"no number", Both, 1, 2, 42.0, kRefused, kRefused},
        {"", Both, 0, 0, 42.0, kRefused, kRefused},
        {nullptr, Both, 0, 0, 42.0, kRefused, kRefused},
        {"10", Both, 10, 20, 10.0, 1, 1},
        {"20", Both, 10, 20, 20.0, 1, 1},
        {"20.000001", Both, 10, 20, 20.000001, 0, 1},
        {"5", LowerOnly, 5, 0, 5.0, 1, 1},
        {"4.9", LowerOnly, 5, 0, 4.9, 0, 1},
        {"5", UpperOnly, 0, 5, 5.0, 1, 1},
        {"5.1", UpperOnly, 0, 5, 5.1, 0, 1},
        {"-1e9", None, 0, 0, -1e9, 1, 1},
    };
    int passed = 0, failed = 0, invalid = 0;
    size_t boxes = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply ? row.reply : "(none)");
        // Runs before each conversion, because the rows share one link and a refused row leaves
        // m_nStepAction at STEP_GOTO_TEST_END.
        kitbase::BeginStepWithoutRefusal(link);
        double value = 42.0;
        BYTE verdict = 9, state = 9;
        switch (row.limits) {
            case Both: link.ConvertToResult(row.reply, row.lower, row.upper, &value, &verdict, &state); break;
            case LowerOnly: link.ConvertToResult(row.reply, row.lower, true, &value, &verdict, &state); break;
            case UpperOnly: link.ConvertToResult(row.reply, false, row.upper, &value, &verdict, &state); break;
            case None: link.ConvertToResult(row.reply, true, true, &value, &verdict, &state); break;
        }
        EXPECT_DOUBLE_EQ(value, row.value);
        EXPECT_EQ(verdict, row.verdict);
        EXPECT_EQ(state, row.state);
        // The refusal is tested first below, since verdict 9 is not zero and would otherwise count
        // as passed; a refused row adds to the failed count although its verdict is untouched.
        // Likewise 0xFF comes before the verdict, which is 0 for "NAN".
        const bool refused = row.state == kRefused;
        if (refused) ++boxes;
        (refused ? failed : row.state == 0xFF ? invalid : row.verdict ? passed : failed)++;
        EXPECT_EQ(link.m_nPassedCount, passed);
        EXPECT_EQ(link.m_nFailedCount, failed);
        EXPECT_EQ(link.m_nInvalidCount, invalid);
        EXPECT_EQ(link.m_nStepAction, refused ? STEP_GOTO_TEST_END : link.m_nStepAction);
        // boxes counts the refusals so far, one message each. ASSERT is used because back() on an
        // empty list is undefined.
        ASSERT_EQ(host.Boxes().size(), boxes);
        // A reply that is there is named for what it holds; none is one of
        // too few values.
        if (refused) {
            EXPECT_EQ(host.Boxes().back().text, row.reply ? "A reply held \"" + std::string(row.reply) +
                                                                 "\" where a number was expected."
                                                           : std::string("The number of return values was unexpected low !"));
        }
    }
}

}  // namespace
