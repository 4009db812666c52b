// Charts: frame and layout on the report line grid, grid lines and labels of
// both axes, bars, curves with their edge cuts and gaps, and the mapping of
// values to points. Chart at line 10 with 21 lines: the plot runs from
// (144, 294) to (684, 630); font 0 is 11 high, 5 per character.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report/report_fixture.h"

using namespace testsupport;
using platform::DrawCall;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr int kLeft = 144, kTop = 294, kRight = 684, kBottom = 630;

struct Segment {
    int x1, y1, x2, y2;
    int penStyle;
    COLORREF penColour;
};

// The lines drawn, each a MoveTo followed by a LineTo.
std::vector<Segment> Segments(const platform::RecordingDC& dc) {
    std::vector<Segment> segments;
    const std::vector<DrawCall>& calls = dc.Calls();
    // Only a LineTo directly after a MoveTo counts, so a MoveTo left without its line gives no
    // segment. The pen is read from the LineTo, the call that draws.
    for (size_t i = 1; i < calls.size(); ++i)
        if (calls[i].op == "LineTo" && calls[i - 1].op == "MoveTo")
            segments.push_back({calls[i - 1].args[0], calls[i - 1].args[1], calls[i].args[0], calls[i].args[1],
                                calls[i].penStyle, calls[i].penColour});
    return segments;
}

std::vector<int> DottedVerticalXs(const platform::RecordingDC& dc) {
    std::vector<int> xs;
    for (const Segment& s : Segments(dc))
        if (s.penStyle == PS_DOT && s.x1 == s.x2) xs.push_back(s.x1);
    return xs;
}

// Also checks that each line found spans the whole plot, so callers need to compare only the
// heights.
std::vector<int> DottedHorizontalYs(const platform::RecordingDC& dc) {
    std::vector<int> ys;
    for (const Segment& s : Segments(dc))
        if (s.penStyle == PS_DOT && s.y1 == s.y2) {
            EXPECT_EQ(s.x1, kLeft);
            EXPECT_EQ(s.x2, kRight);
            ys.push_back(s.y1);
        }
    return ys;
}

// The texts drawn at one height, as "x:text".
std::vector<std::string> TextsAtY(const platform::RecordingDC& dc, int y) {
    // The y must match exactly. Empty texts are kept: a label without characters shows up as
    // "616:".
    std::vector<std::string> texts;
    for (const DrawCall& c : dc.CallsOf("TextOut"))
        if (c.args[1] == y) texts.push_back(std::to_string(c.args[0]) + ":" + c.text);
    return texts;
}

// Direction counts: a line drawn from its other end is not found. The pen style does not, so a
// dotted grid line with the same ends matches as well.
bool HasSegment(const platform::RecordingDC& dc, int x1, int y1, int x2, int y2) {
    for (const Segment& s : Segments(dc))
        if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2) return true;
    return false;
}

class ChartTest : public ReportTest {
protected:
    ChartTest() { m_link.m_Draw.m_nLine = 10; }
    graphaxis Axis(double min, double max, double step, const char* format) {
        graphaxis a;
        a.min = min;
        a.max = max;
        a.step = step;
        a.format = format;
        return a;
    }
    // The axes are copies whose addresses are passed on, so a test can write them in the call. On
    // success m_plot receives the plot rectangle, the input that ShowGraphicCurve and
    // GetCoordinate need.
    bool Grid(graphaxis x, graphaxis y, int lines = 21) {
        return m_link.ShowGraphicGrid(m_plot, lines, &x, &y, "Title", "Legend");
    }
    // Starts as a rectangle no chart yields; comparing it with kUntouched afterwards shows whether
    // a call wrote to it.
    CRect m_plot{-1, -1, -1, -1};
    const CRect kUntouched{-1, -1, -1, -1};
};

// Four lines above the plot and one below are fixed, so the plot is lines - 5 high: 2 for 7 lines,
// 16 for 21. Six would leave a single line, and the call then returns false with the line count,
// m_plot and the device unchanged.
TEST_F(ChartTest, ASevenLineChartIsDrawnASixLineChartTakesNoLine) {
    ASSERT_TRUE(Grid(Axis(0, 1, 0.5, "%1.1f"), Axis(0, 1, 0.5, "%1.1f"), 7));
    EXPECT_EQ(m_plot, CRect(144, 14 * 21, 684, 16 * 21)) << "two lines high, from line L+4 to L+6";
    EXPECT_EQ(m_link.m_Draw.m_nLine, 17);
    std::vector<std::string> log = m_dc.Log();
    ASSERT_GE(log.size(), 8u);
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 8),
                ElementsAre("SelectFont(-22,700,0)", "TextOut(50,220,\"Annex:\")", "SelectFont(-11,700,0)",
                            "TextOut(144,231,\"Title\")", "SelectFont(-11,400,1)", "TextOut(50,252,\"Legend\")",
                            "MoveTo(50,247)", "LineTo(684,247)"));
    EXPECT_EQ(log.back(), "SelectFont(0,400,0)") << "the font of the caller again";

    m_dc.Clear();
    m_plot = kUntouched;
    EXPECT_FALSE(Grid(Axis(0, 1, 0.5, "%1.1f"), Axis(0, 1, 0.5, "%1.1f"), 6));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 17);
    EXPECT_EQ(m_plot, kUntouched);
    EXPECT_THAT(m_dc.Log(), IsEmpty());
}

TEST_F(ChartTest, LayoutAndExportPassesTakeTheLinesAndDrawNothing) {
    PrepareExport();
    m_link.m_Draw.m_nLine = 10;
    graphaxis x = Axis(0, 1, 0.5, "%1.1f"), y = Axis(0, 1, 0.5, "%1.1f");
    double bars[] = {0.5};
    EXPECT_FALSE(m_link.ShowGraphicGrid(m_plot, 21, &x, &y, "Title", nullptr));
    EXPECT_FALSE(m_link.ShowBarGraphic(m_plot, 9, &y, bars, 1, nullptr, nullptr, nullptr));
    EXPECT_FALSE(m_link.ShowBarGraphic(m_plot, 6, &y, bars, 1, nullptr, nullptr, nullptr));
    // 10 + 21 + 9 = 40: both larger charts take their lines although they return false, so the
    // layout agrees with the drawn report. The chart of 6 lines adds nothing, just as when
    // drawing.
    EXPECT_EQ(m_link.m_Draw.m_nLine, 40);
    EXPECT_EQ(m_plot, kUntouched);
    EXPECT_THAT(m_dc.Log(), IsEmpty());
    EXPECT_THAT(m_exporter.calls, IsEmpty());
}

TEST_F(ChartTest, WithoutCaptionsOnlyTheAnnexHeadingIsWritten) {
    graphaxis x = Axis(0, 1, 0.5, "%1.1f"), y = Axis(0, 1, 0.5, "%1.1f");
    ASSERT_TRUE(m_link.ShowGraphicGrid(m_plot, 21, &x, &y, nullptr, nullptr));
    EXPECT_THAT(TextsAtY(m_dc, 220), ElementsAre("50:Annex:"));
    EXPECT_THAT(TextsAtY(m_dc, 231), IsEmpty());
    EXPECT_THAT(TextsAtY(m_dc, 252), IsEmpty());
}

TEST_F(ChartTest, XAxisFromMinusOneAndAHalfInStepsOfPointThree) {
    // A step is 540 * 0.3 / 3 = 54 pixels, which puts the exact lines at 144, 198, 252 and so on.
    // Some expected places are one lower, as happens when a double just short of a whole number
    // loses its fraction.
    ASSERT_TRUE(Grid(Axis(-1.5, 1.5, 0.3, "%2.2f"), Axis(-60, 5, 10, "%3.1f")));
    EXPECT_EQ(m_plot, CRect(kLeft, kTop, kRight, kBottom));
    // Ten dotted lines, the first on the left edge.
    EXPECT_THAT(DottedVerticalXs(m_dc), ElementsAre(144, 197, 251, 306, 359, 414, 468, 522, 575, 629));
    // Labels from x.min in steps of 0.3, centred under their lines; the label
    // of x.min is not drawn again, that of x.max has room at the right edge.
    EXPECT_THAT(TextsAtY(m_dc, kBottom + kRuleOffset),
                ElementsAre("132:-1.50", "185:-1.20", "239:-0.90", "294:-0.60", "347:-0.30", "404:0.00",
                            "458:0.30", "512:0.60", "565:0.90", "619:1.20", "674:1.50"));
    EXPECT_TRUE(HasSegment(m_dc, kRight, kBottom - kRuleOffset, kRight, kBottom + kRuleOffset));
}

TEST_F(ChartTest, XAxisFromAHalfToTenStartsHalfAStepIn) {
    // One unit takes 540 / 9.5 = 56.84 pixels. The first line stands at value 1, half a unit in:
    // 144 + 28.42 gives 172. The last stands at 9, since 10 is the right edge, which has a label
    // but no dotted line.
    ASSERT_TRUE(Grid(Axis(0.5, 10, 1, "%2.2f"), Axis(-60, 5, 10, "%3.1f")));
    EXPECT_THAT(DottedVerticalXs(m_dc), ElementsAre(172, 229, 286, 342, 399, 456, 513, 570, 627));
    // "0.50" would reach past label 1's left end: left out; "10.00" fits.
    EXPECT_THAT(TextsAtY(m_dc, kBottom + kRuleOffset),
                ElementsAre("162:1.00", "219:2.00", "276:3.00", "332:4.00", "389:5.00", "446:6.00", "503:7.00",
                            "560:8.00", "617:9.00", "672:10.00"));
    EXPECT_FALSE(HasSegment(m_dc, kLeft, kBottom - kRuleOffset, kLeft, kBottom + kRuleOffset));
}

TEST_F(ChartTest, ValueAxisFromMinusSixtyCountsUpFromItsMinimum) {
    ASSERT_TRUE(Grid(Axis(0, 1, 0.5, "%1.1f"), Axis(-60, 5, 10, "%3.1f")));
    // The height above the bottom loses its fraction before it is subtracted: -50 lies 51.69 up,
    // so 630 - 51 = 579, and 0 lies 310.15 up, so 320. The maximum, 5, is no whole number of steps
    // from -60 and gets no line.
    const std::vector<int> ys = {630, 579, 527, 475, 424, 372, 320};
    EXPECT_THAT(DottedHorizontalYs(m_dc), ElementsAreArray(ys));
    // Right-aligned before the ticks, centred on their lines (11 high: 5 up).
    const char* labels[] = {"-60.0", "-50.0", "-40.0", "-30.0", "-20.0", "-10.0", "0.0"};
    for (size_t j = 0; j < ys.size(); ++j) {
        int width = 5 * static_cast<int>(std::string(labels[j]).size());
        EXPECT_THAT(TextsAtY(m_dc, ys[j] - 5), ElementsAre(std::to_string(kLeft - kRuleOffset - width) + ":" +
                                                           labels[j]));
        EXPECT_TRUE(HasSegment(m_dc, kLeft - kRuleOffset, ys[j], kLeft + kRuleOffset, ys[j]));
    }
}

TEST_F(ChartTest, AValueAxisOfPointThreeInStepsOfPointOneHasThreeLines) {
    // The steps are 336 / 3 = 112 pixels, and a fourth line would fall on the top edge, 294. In
    // doubles 0.3 / 0.1 is just under 3, and 0.1 added three times is just over 0.3, so neither
    // way of counting reaches it.
    ASSERT_TRUE(Grid(Axis(0, 1, 0.5, "%1.1f"), Axis(0, 0.3, 0.1, "%1.1f")));
    EXPECT_THAT(DottedHorizontalYs(m_dc), ElementsAre(630, 518, 406));
}

TEST_F(ChartTest, ThePlotHasABottomAndLeftEdgeAndAGreyRightEdge) {
    ASSERT_TRUE(Grid(Axis(0, 1, 0.5, "%1.1f"), Axis(0, 1, 0.5, "%1.1f")));
    std::vector<Segment> segments = Segments(m_dc);
    // The solid style is required because the dotted line at y.min runs along the bottom edge with
    // the same ends and could be found in its place.
    auto find = [&](int x1, int y1, int x2, int y2) -> const Segment* {
        for (const Segment& s : segments)
            if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2 && s.penStyle == PS_SOLID) return &s;
        return nullptr;
    };
    ASSERT_NE(find(kLeft, kBottom, kRight, kBottom), nullptr);
    EXPECT_EQ(find(kLeft, kBottom, kRight, kBottom)->penColour, RGB(0, 0, 0));
    ASSERT_NE(find(kLeft, kBottom, kLeft, kTop), nullptr);
    ASSERT_NE(find(kRight, kBottom, kRight, kTop), nullptr);
    EXPECT_EQ(find(kRight, kBottom, kRight, kTop)->penColour, RGB(192, 192, 192));
    EXPECT_EQ(find(kLeft, kTop, kRight, kTop), nullptr);
    EXPECT_EQ(m_dc.GetCurrentPen()->Colour(), RGB(0, 0, 0)) << "the caller's pen again";
}

TEST_F(ChartTest, AnAxisOfNoRangeDrawsNoGridOnIt) {
    // With max equal to min there is no scale to place anything by. The axis stays bare, but the
    // chart still succeeds and takes its 21 lines.
    ASSERT_TRUE(Grid(Axis(1, 1, 0.5, "%1.1f"), Axis(5, 5, 1, "%1.1f")));
    EXPECT_THAT(DottedVerticalXs(m_dc), IsEmpty());
    EXPECT_THAT(DottedHorizontalYs(m_dc), IsEmpty());
    EXPECT_THAT(TextsAtY(m_dc, kBottom + kRuleOffset), IsEmpty());
    EXPECT_EQ(m_link.m_Draw.m_nLine, 31);

    // A step of 0: no x grid line, a single value line at y.min; with no
    // inner x label, both end labels are drawn.
    m_dc.Clear();
    m_link.m_Draw.m_nLine = 10;
    ASSERT_TRUE(Grid(Axis(0, 4, 0, "%1.0f"), Axis(0, 1, 0, "%1.1f")));
    EXPECT_THAT(DottedVerticalXs(m_dc), IsEmpty());
    EXPECT_THAT(DottedHorizontalYs(m_dc), ElementsAre(kBottom));
    EXPECT_THAT(TextsAtY(m_dc, kBottom + kRuleOffset), ElementsAre("142:0", "682:4"));
}

TEST_F(ChartTest, BarsInsideTheAxisAreFilledOthersOnlyLabelled) {
    graphaxis y = Axis(-60, 5, 10, "%3.1f");
    // One value below the axis, two on it and one above. Each keeps its place, dotted line and
    // label whether or not it is filled.
    double values[] = {-70, -30, 0, 10};
    CStringArray names;
    names.Add("A");
    names.Add("B");
    names.Add("C");  // the fourth bar has no name
    // Filling changes the background colour, so a colour that no chart uses is set first. Clear
    // empties the log but leaves this colour selected.
    m_dc.SetBkColor(RGB(1, 2, 3));
    m_dc.Clear();
    ASSERT_TRUE(m_link.ShowBarGraphic(m_plot, 21, &y, values, 4, &names, "Bars", nullptr));
    EXPECT_EQ(m_plot, CRect(kLeft, kTop, kRight, kBottom));
    EXPECT_EQ(m_link.m_Draw.m_nLine, 31);
    // Each of the four bars has 540 / 4 = 135 pixels, and the first centre is 144 + 67 = 211.
    EXPECT_THAT(DottedVerticalXs(m_dc), ElementsAre(211, 346, 481, 616));
    EXPECT_THAT(DottedHorizontalYs(m_dc), ElementsAre(630, 579, 527, 475, 424, 372, 320));
    // The bars grow from y.min, not from 0: the one for -30 reaches up to 475, so it is 630 - 475
    // = 155 high, and starts at 346 - 33 = 313.
    EXPECT_THAT(TextsAtY(m_dc, kBottom + kRuleOffset), ElementsAre("209:A", "344:B", "479:C", "616:"));
    // q = 540 / 16 = 33: bars 66 wide, centred on their lines.
    EXPECT_THAT(m_dc.Log("FillSolidRect"), ElementsAre("FillSolidRect(313,475,66,155,rgb(0,0,128))",
                                                       "FillSolidRect(448,320,66,310,rgb(0,0,128))"));
    EXPECT_EQ(m_dc.GetBkColor(), RGB(1, 2, 3)) << "background colour restored";
    EXPECT_TRUE(HasSegment(m_dc, kLeft, kBottom, kRight, kBottom));
    EXPECT_TRUE(HasSegment(m_dc, kLeft, kBottom, kLeft, kTop));
    EXPECT_FALSE(HasSegment(m_dc, kRight, kBottom, kRight, kTop));
}

TEST_F(ChartTest, BarsWithoutNamesOrAxisRange) {
    graphaxis flat = Axis(3, 3, 1, "%1.0f");
    double values[] = {3, 3};
    // Two bars have 270 pixels each, with centres at 144 + 135 = 279 and at 549. An empty label
    // has no width, so it stands on the centre itself. The values equal the axis ends, yet a flat
    // axis fills nothing.
    ASSERT_TRUE(m_link.ShowBarGraphic(m_plot, 21, &flat, values, 2, nullptr, nullptr, nullptr));
    EXPECT_THAT(TextsAtY(m_dc, kBottom + kRuleOffset), ElementsAre("279:", "549:"));
    EXPECT_THAT(m_dc.Log("FillSolidRect"), IsEmpty());
    EXPECT_THAT(DottedHorizontalYs(m_dc), IsEmpty());

    m_dc.Clear();
    graphaxis y = Axis(0, 1, 0.5, "%1.1f");
    // With a count of 0 a null value array is accepted and the chart is still drawn.
    ASSERT_TRUE(m_link.ShowBarGraphic(m_plot, 21, &y, nullptr, 0, nullptr, nullptr, nullptr));
    EXPECT_THAT(DottedVerticalXs(m_dc), IsEmpty());
}

class CurveTest : public ChartTest {
protected:
    // Returns only the moves and lines of one curve, leaving out the pen selections. No grid is
    // drawn first, as m_plot already holds a finished rectangle.
    std::vector<std::string> Curve(std::vector<double> samples, graphaxis y) {
        m_dc.Clear();
        m_link.ShowGraphicCurve(m_plot, samples.data(), static_cast<int>(samples.size()), &y);
        std::vector<std::string> lines;
        for (const std::string& s : m_dc.Log())
            if (s.rfind("MoveTo", 0) == 0 || s.rfind("LineTo", 0) == 0) lines.push_back(s);
        return lines;
    }
    // Hides the member of the same name in ChartTest, which starts at -1.
    CRect m_plot{kLeft, kTop, kRight, kBottom};
    // Marks a gap. It lies far below the axes used here, so it has to be told apart from a low
    // sample such as -70, which is cut at the bottom edge and does not break the curve.
    const double kGap = -99999.99999;
};

TEST_F(CurveTest, SamplesOutsideTheAxisEndOnTheNearEdge) {
    // The expected cuts agree with step * excess / (range + excess), whatever the neighbouring
    // sample is. For 10 that is 135 * 5 / 70 = 9.64, giving 404 and 424 around 414; for -70 it is
    // 135 * 10 / 75 = 18, giving 531 and 567 around 549. Samples on an edge are not cut.
    graphaxis y = Axis(-60, 5, 10, "%1.0f");
    // x at 144, 279, 414, 549, 684; 5 is the top edge, 10 above it, -70
    // below the bottom, -60 on it.
    EXPECT_THAT(Curve({0, 5, 10, -70, -60}, y),
                ElementsAre("MoveTo(144,320)", "LineTo(279,294)", "MoveTo(279,294)", "LineTo(404,294)",
                            "MoveTo(424,294)", "LineTo(531,630)", "MoveTo(567,630)", "LineTo(684,630)"));
    EXPECT_THAT(Curve({-60, 5}, y), ElementsAre("MoveTo(144,630)", "LineTo(684,294)"));
}

TEST_F(CurveTest, PenColourAndRestore) {
    graphaxis y = Axis(0, 1, 0.5, "%1.0f");
    double samples[] = {0, 1};
    // Each call selects its own pen and then the previous one again, so two calls log four
    // selections. The second call shows the colour used when none is passed.
    m_link.ShowGraphicCurve(m_plot, samples, 2, &y, RGB(200, 10, 20));
    m_link.ShowGraphicCurve(m_plot, samples, 2, &y);
    EXPECT_THAT(m_dc.Log("SelectPen"), ElementsAre("SelectPen(0,1,rgb(200,10,20))", "SelectPen(0,1,rgb(0,0,0))",
                                                   "SelectPen(0,1,rgb(0,0,128))", "SelectPen(0,1,rgb(0,0,0))"));
    m_link.m_Draw.m_nLogPixelsX = 300;
    m_dc.Clear();
    m_link.ShowGraphicCurve(m_plot, samples, 2, &y);
    EXPECT_EQ(m_dc.Log("SelectPen").at(0), "SelectPen(0,3,rgb(0,0,128))") << "pens widen with the resolution";
}

TEST_F(CurveTest, AGapSampleDropsBothItsSegments) {
    graphaxis y = Axis(-60, 5, 10, "%1.0f");
    // The samples are 540 / 3 = 180 apart. The lone MoveTo goes to the first one, whose segment is
    // then dropped because it ends in the gap; drawing resumes at the third, x 504.
    EXPECT_THAT(Curve({-30, kGap, -20, -10}, y), ElementsAre("MoveTo(144,475)", "MoveTo(504,424)", "LineTo(684,372)"));
    EXPECT_THAT(Curve({kGap, kGap, kGap}, y), IsEmpty());
}

TEST_F(CurveTest, NoCurveFromTooFewSamplesOrAFlatAxis) {
    EXPECT_THAT(Curve({}, Axis(0, 1, 1, "")), IsEmpty());
    // A segment needs two samples, and the distance between samples is the width divided by their
    // count less one.
    EXPECT_THAT(Curve({0.5}, Axis(0, 1, 1, "")), IsEmpty());
    EXPECT_THAT(Curve({1, 1, 1}, Axis(1, 1, 1, "")), IsEmpty());
}

TEST_F(CurveTest, SampleXsAreRoundedAsMulDivRoundsThem) {
    m_plot = CRect(0, 0, 100, 80);
    // Nine samples make eight steps of 100 / 8 = 12.5. All values equal y.min, so y stays at the
    // bottom, 80, and only x varies.
    std::vector<std::string> lines = Curve(std::vector<double>(9, 0.0), Axis(0, 1, 1, ""));
    std::vector<std::string> ends;
    for (const std::string& s : lines)
        if (s.rfind("LineTo", 0) == 0) ends.push_back(s);
    // 12.5 steps: halves go up.
    EXPECT_THAT(ends, ElementsAre("LineTo(13,80)", "LineTo(25,80)", "LineTo(38,80)", "LineTo(50,80)",
                                  "LineTo(63,80)", "LineTo(75,80)", "LineTo(88,80)", "LineTo(100,80)"));
}

TEST_F(ChartTest, CoordinatesOfTheCornersAndBeyond) {
    CRect plot(kLeft, kTop, kRight, kBottom);
    graphaxis x = Axis(-1.5, 1.5, 0.3, ""), y = Axis(-60, 5, 10, "");
    // Points beyond the axis are extrapolated, not clamped: x 3 is 4.5 / 3 of the width, 144 + 810
    // = 954, and y 70 is 130 / 65 of the height, 630 - 672 = -42. A caller that must stay inside
    // the plot has to cut for itself.
    struct Row {
        double x, y;
        int px, py;
    } rows[] = {
        {-1.5, -60, kLeft, kBottom}, {1.5, 5, kRight, kTop}, {0, -27.5, 414, 462},
        {3, 70, 954, -42},           {-3, -125, -126, 966},
    };
    for (const Row& row : rows) {
        int px = 0, py = 0;
        m_link.GetCoordinate(plot, row.x, row.y, px, py, &x, &y);
        EXPECT_EQ(px, row.px) << row.x;
        EXPECT_EQ(py, row.py) << row.y;
    }
    // Without a range the value has no influence: 7 on an axis from 2 to 2 goes to the bottom left
    // corner.
    graphaxis flat = Axis(2, 2, 1, "");
    int px = 0, py = 0;
    m_link.GetCoordinate(plot, 7, 7, px, py, &flat, &flat);
    EXPECT_EQ(px, kLeft);
    EXPECT_EQ(py, kBottom);
}

}  // namespace
