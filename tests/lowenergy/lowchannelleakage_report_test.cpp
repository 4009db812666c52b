// The low-energy in-band emissions item's report and bar graphics: the
// lines as the exporter receives them on the screen and while printing,
// and the charts with their limit lines and marks on a recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/recording_dc.h"
#include "tests/lowenergy/LowChannelLeakageTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;

// These tests pin down how the in-band emissions item presents its results, as exported text lines
// and as charts drawn on a recording device. Most tests either run the item against a simulated
// tester or fill the result block by hand, then pass it to ExportReport or GraphicReport. The text
// helpers filter the exported calls by prefix and pair names with results, and the chart helpers
// sort the recorded drawing calls by kind and pen colour. Hand-made changes to the result block
// come after the run and before the report, so they show what the report reads from the stored
// flags.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
}

// A report line's label and its result: "-3 MHz | false,-30d,-41d,dBm,1,1)".
std::string Row(const std::vector<std::string>& report, size_t resultIndex) {
    // Name and result are paired purely by position, so the report must issue one ShowTestName for
    // each ShowResult in the same order. An index past either list throws from at() and fails the
    // test.
    const std::vector<std::string> names = Starting(report, "ShowTestName");
    const std::vector<std::string> results = Starting(report, "ShowResult");
    const std::string& name = names.at(resultIndex);
    const std::string& result = results.at(resultIndex);
    // The 13 is the length of "In-Band Em.:,", so the label starts right behind it.
    const size_t at = name.find("In-Band Em.:,") + 13;
    // The 8 characters cut from the end are ",(null))", the empty last argument and the closing
    // bracket. From the result only the part after the first comma is kept, which drops the call's
    // name and line position, so expected rows do not depend on where they stand in the report.
    return name.substr(at, name.size() - at - 8) + " | " + result.substr(result.find(',') + 1);
}

TEST_F(LowChannelLeakageTest, NarrowReportShowsSevenLinesPerChannel) {
    // The values belong to -3, -2, -1, +1, +2 and +3 MHz. The channel's own power of 1.5 dBm comes
    // separately and appears as the fourth row, between -12.5 and -12.8.
    harness.UseTester(Spectrum("-25,-31.5,-12.5,-12.8,-32,-43.5,0", kQuiet));
    // With a budget of one, -25 dBm at -3 MHz lies between the limits of -30 and -20 and uses the
    // exception. That is why its row names -20 as the limit, while +3 MHz keeps -30.
    const int entry = harness.Add(leakage, Settings(false, false, 1));
    harness.Run(LeSelected());
    // The carrier's flag says failed: its line still passes.
    Meas(entry).aRecord[0].abPassed[3] = 0;

    const std::vector<std::string> report = harness.ExportReport(entry);
    const std::vector<std::string> headers = Starting(report, "ShowTestSetHeader");
    // The channel headers stand 9 lines apart: one header, seven results and one closing line, so
    // 3, 12 and 21.
    EXPECT_EQ(headers, (std::vector<std::string>{
                           "ShowTestSetHeader(1,Sweeps: 10, Payload: PRBS9, Length: 37 Bytes, allowed Exceptions: 1)",
                           "ShowTestSetHeader(3,Channel: 02 with 1 Exception(s))",
                           "ShowTestSetHeader(12,Channel: 19 with 1 Exception(s))",
                           "ShowTestSetHeader(21,Channel: 37 with 1 Exception(s))"}));
    ASSERT_EQ(Starting(report, "ShowResult").size(), 21u);
    const std::vector<std::string> rows = {
        "-3 MHz, Exception | false,-20d,-25d,dBm,1,1)", "-2 MHz | false,-20d,-31.5d,dBm,1,1)",
        "-1 MHz | false,false,-12.5d,dBm,1,1)",          "2406 MHz (Center Freq. @ Ch.: 02) | false,false,1.5d,dBm,1,1)",
        "+1 MHz | false,false,-12.8d,dBm,1,1)",          "+2 MHz | false,-20d,-32d,dBm,1,1)",
        "+3 MHz | false,-30d,-43.5d,dBm,1,1)"};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Row(report, i), rows[i]);
    // Seven rows per channel put the second channel's own frequency at index 7 + 3 = 10.
    EXPECT_EQ(Row(report, 10), "2440 MHz (Center Freq. @ Ch.: 19) | false,false,1.5d,dBm,1,1)");

    // Sections 4 to 9 belong to full band; only 9 ends the report.
    SubModuleLink& link = harness.Link();
    for (int section = 0; section <= 10; ++section) {
        // The line position is taken before the call, so a section that prints nothing can be
        // recognised by an unchanged counter.
        const int line = link.m_Draw.m_nLine;
        EXPECT_EQ(leakage.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(), section),
                  section == 9);
        if (section > 3) { EXPECT_EQ(link.m_Draw.m_nLine, line) << section; }
    }
}

// Full band: one header and 81 lines per channel on the screen and in the
// exports; printing heads each half with its own header, 41 and 40 lines.
TEST_F(LowChannelLeakageTest, FullBandReportOnScreenAndWhilePrinting) {
    const int entry = harness.Add(leakage, Settings(true));
    // No run is needed here: a zeroed block stands for positions never measured, which show 0d and
    // end in 0,0.
    harness.Meas(entry).assign(sizeof(LowChannelLeakageMeas), 0);
    LowChannelLeakageRecord& r = Meas(entry).aRecord[0];
    // Entry k stands for 2401 + k MHz, so entry 11 is 2412 MHz. It lies 6 MHz from the channel at
    // 2406 and would have the -30 limit; the exception flag turns that into -20 and adds the
    // remark to the label.
    r.abExcepted[11] = 1;
    r.adPower[11] = -24.5;
    r.abPassed[11] = 1;
    r.abExecuted[11] = 1;
    r.nExceptions = 1;

    const std::vector<std::string> screen = harness.ExportReport(entry);
    // The channel headers are 83 lines apart, one header, 81 results and one closing line: 3, 86,
    // 169.
    EXPECT_EQ(Starting(screen, "ShowTestSetHeader"),
              (std::vector<std::string>{
                  "ShowTestSetHeader(1,Sweeps: 10, Payload: PRBS9, Length: 37 Bytes, allowed Exceptions: 3 - (all "
                  "frequencies measured))",
                  "ShowTestSetHeader(3,Channel: 02 with 1 Exception(s))",
                  "ShowTestSetHeader(86,Channel: 19 with 0 Exception(s))",
                  "ShowTestSetHeader(169,Channel: 37 with 0 Exception(s))"}));
    EXPECT_EQ(Starting(screen, "ShowResult").size(), 3u * 81u);
    EXPECT_EQ(Row(screen, 0), "2401 MHz | false,-30d,0d,dBm,0,0)");
    EXPECT_EQ(Row(screen, 3), "2404 MHz | false,-20d,0d,dBm,0,0)");
    EXPECT_EQ(Row(screen, 4), "2405 MHz | false,false,0d,dBm,0,0)");
    EXPECT_EQ(Row(screen, 5), "2406 MHz (Center Freq. @ Ch.: 02) | false,false,0d,dBm,0,0)");
    EXPECT_EQ(Row(screen, 7), "2408 MHz | false,-20d,0d,dBm,0,0)");
    EXPECT_EQ(Row(screen, 11), "2412 MHz (Exception, Limit set to -20.00 dBm) | false,-20d,-24.5d,dBm,1,1)");
    // The second channel's rows start at index 81, and channel 19 has its own entry at 2 * 19 + 1
    // = 39, which is 2440 MHz.
    EXPECT_EQ(Row(screen, 81 + 39), "2440 MHz (Center Freq. @ Ch.: 19) | false,false,0d,dBm,0,0)");
    EXPECT_EQ(Row(screen, 3 * 81 - 1), "2481 MHz | false,-30d,0d,dBm,0,0)");

    harness.Link().m_bPrinting = 1;
    const std::vector<std::string> printed = harness.ExportReport(entry);
    harness.Link().m_bPrinting = 0;
    const std::vector<std::string> headers = Starting(printed, "ShowTestSetHeader");
    // One header for the settings, then two halves for each of the three channels. The size is
    // asserted because the lines below index into the list.
    ASSERT_EQ(headers.size(), 1u + 6u);
    EXPECT_EQ(headers[1], "ShowTestSetHeader(3,Channel: 02 with 1 Exception(s) (part 1 of 2))");
    EXPECT_EQ(headers[2], "ShowTestSetHeader(46,Channel: 02 with 1 Exception(s) (part 2 of 2))");
    EXPECT_EQ(Starting(printed, "ShowResult").size(), 3u * 81u);
    // 41 lines after the first header, 40 after the second (each half with
    // its header and its closing line).
    auto lineOf = [](const std::string& call) { return std::stoi(call.substr(call.find('(') + 1)); };
    EXPECT_EQ(lineOf(headers[2]) - lineOf(headers[1]), 41 + 2);
    EXPECT_EQ(lineOf(headers[3]) - lineOf(headers[2]), 40 + 2);
}

// The hint on the maximum level follows a complete pre-measurement only.
TEST_F(LowChannelLeakageTest, TheLevelHintNeedsACompletePreMeasurement) {
    struct Case {
        const char* what;
        bool autoLevel;
        bool demo;
        bool hint;
    };
    const Case cases[] = {
        {"auto ranging", true, false, true},
        {"manual level", false, false, false},
        {"demo with auto ranging", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh harness and device for each case keep the saved level and the results of one
        // case out of the next.
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor());
        const int entry = h.Add(leakage);
        h.Link().m_bLevelModeAuto = c.autoLevel ? 1 : 0;
        itemharness::RunOptions options = LeSelected();
        // The demo run also fills in a temporary maximum level but does not bring the level
        // counter to 3, so a level being present is not enough for the hint.
        options.demo = c.demo;
        h.Run(options);
        const std::vector<std::string> headers = Starting(h.ExportReport(entry), "ShowTestSetHeader");
        const std::string hint = "ShowTestSetHeader(3,  (hint: Max. Level temporarily set to 0.6 dBm for this testitem))";
        EXPECT_EQ(std::count(headers.begin(), headers.end(), hint), c.hint ? 1 : 0);
        // Without the hint there are the settings header and three channel headers. The hint adds
        // one more, so a second or differently worded hint would be noticed here.
        EXPECT_EQ(headers.size(), c.hint ? 5u : 4u);
    }
}

struct Chart {
    std::vector<platform::DrawCall> polylines;   // the limit lines
    std::vector<platform::DrawCall> marks;       // grey, every tenth bar
    // Short strokes across the bottom edge, told from the marks only by their pen colour.
    std::vector<platform::DrawCall> ticks;
    std::vector<std::string> texts;
};

// Calls keep the order in which they were drawn, so the marks and limit lines of the first chart
// come before those of the second. Repeated texts are kept too, which lets a test count a label
// over all charts. Strokes in other colours are ignored.
Chart ChartOf(const platform::RecordingDC& dc) {
    Chart chart;
    chart.polylines = dc.CallsOf("Polyline");
    for (const platform::DrawCall& call : dc.CallsOf("LineTo")) {
        if (call.penColour == RGB(117, 117, 117)) chart.marks.push_back(call);
        if (call.penColour == RGB(1, 0, 0)) chart.ticks.push_back(call);
    }
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) chart.texts.push_back(call.text);
    return chart;
}

// The whole text must match, not a part of it, so "2440 MHz" is not found merely because a title
// contains it.
bool Shows(const Chart& chart, const std::string& text) {
    return std::find(chart.texts.begin(), chart.texts.end(), text) != chart.texts.end();
}

TEST_F(LowChannelLeakageTest, NarrowChartsShowTheOffsetsUnderTheLimitLines) {
    harness.UseTester(Mestor());
    Block param = Settings(false);
    // Selecting the graphics makes the result block the larger type with the chart values, as the
    // size check after the run confirms.
    P(param).bGraphicsSelected = 1;
    std::strcpy(P(param).szDescription, "Left unit");
    const int entry = harness.Add(leakage, param);
    harness.Run(LeSelected());
    ASSERT_EQ(harness.Meas(entry).size(), sizeof(LowChannelLeakageMeasWithGraph));
    // 0xFF marks a position without a valid value. Its bar must then be drawn at -70.2 dBm,
    // whatever power the record still holds.
    Meas(entry).aRecord[0].abExecuted[1] = 0xFF;
    // An arbitrary non-zero value, so that the zero expected after the report proves that the
    // report cleared it.
    Meas(entry).adwChartReference[0] = 0x12345678;

    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 3 * 21);
    const auto& withGraph = harness.MeasAs<LowChannelLeakageMeasWithGraph>(entry);
    EXPECT_EQ(withGraph.adChart[0][1], -70.2);
    EXPECT_EQ(withGraph.adChart[0][0], -41.0);
    EXPECT_EQ(withGraph.adChart[2][3], 1.5);
    EXPECT_EQ(withGraph.meas.adwChartReference[0], 0u);
    const Chart chart = ChartOf(dc);
    for (const char* text : {"In-Band Emissions Graphic (Left unit)",
                             "Center Frequency: 2406 MHz @ Channel: 02 with 0 Exception(s), red: Limits",
                             "Center Frequency: 2476 MHz @ Channel: 37 with 0 Exception(s), red: Limits", "-3 MHz",
                             "+1 MHz", "2440 MHz", "-70.0 dBm", "20.0 dBm"})
        EXPECT_TRUE(Shows(chart, text)) << text;
    EXPECT_TRUE(chart.marks.empty());

    // Per chart two lines of four corners in dark red: at L3 from -3 to
    // -2.2, at L2 to -1.2; mirrored above the channel.
    ASSERT_EQ(chart.polylines.size(), 6u);
    for (const platform::DrawCall& line : chart.polylines) {
        EXPECT_EQ(line.penColour, RGB(128, 0, 0));
        // Integer division: 96 / 90 gives a width of 1.
        EXPECT_EQ(line.penWidth, 96 / 90);
        // Four corners as x, y pairs: even indices are x, odd ones y. The fixed indices below rely
        // on this size.
        ASSERT_EQ(line.args.size(), 8u);
    }
    const std::vector<int>& below = chart.polylines[0].args;
    const std::vector<int>& above = chart.polylines[1].args;
    const double left = below[0];
    // One MHz in pixels, from the outermost corners at -3 and +3. With left = 100 and a width of
    // 50, the corner at -2.2 is expected at 100 + 0.8 * 50 = 140.
    const double width = (above[6] - below[0]) / 6.0;
    const auto at = [&](double x) { return static_cast<int>(std::lround(left + (x + 3) * width)); };
    const std::vector<double> belowX = {-3, -2.2, -2.2, -1.2};
    const std::vector<double> aboveX = {1.2, 2.2, 2.2, 3};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(below[2 * i], at(belowX[i]), 1) << i;
        EXPECT_NEAR(above[2 * i], at(aboveX[i]), 1) << i;
    }
    EXPECT_EQ(below[1], below[3]);
    // Device y grows downwards, so the higher limit has the smaller y.
    EXPECT_LT(below[5], below[3]);   // L2 lies above L3
    EXPECT_EQ(below[5], below[7]);
    EXPECT_EQ(above[1], below[5]);
    EXPECT_EQ(above[7], below[1]);
    const std::vector<platform::DrawCall> pens = dc.CallsOf("SelectPen");
    ASSERT_FALSE(pens.empty());
    // The limit pen must not remain the selected one once the charts are finished.
    EXPECT_NE(pens.back().penColour, RGB(128, 0, 0));
}

// Full band: 81 bars labelled every ten, a grey mark over each tenth bar and
// a tick across the bottom edge; the limit lines step at the channel's own
// entry m, the outer ones only where the band has room.
TEST_F(LowChannelLeakageTest, FullBandChartsMarkEveryTenthFrequency) {
    struct Line {
        int chart;
        // Given on a scale where 0 is the left edge of the plot and 80 the right one; fractions
        // are possible because corners may fall between entries.
        std::vector<double> x;   // entries of the corners
    };
    struct Case {
        bool type1;
        std::vector<Line> lines;
    };
    // Channel 19 has m = 39, so its corners at 36.6 and 37.6 are m - 2.4 and m - 1.4, and those at
    // 40.5 and 41.5 are m + 1.5 and m + 2.5. Channel 12 with m = 25 gives 22.6 to 27.5 in the same
    // way. For type 1 the first chart has no lower line and the last no upper one, since those
    // channels sit at the ends of the band.
    const Case cases[] = {
        {false,
         {{0, {0, 3, 3, 4}}, {0, {7, 8, 8, 80}}, {1, {0, 36.6, 36.6, 37.6}}, {1, {40.5, 41.5, 41.5, 80}},
          {2, {0, 72, 72, 73}}, {2, {76, 77, 77, 80}}}},
        {true, {{0, {3, 4, 4, 80}}, {1, {0, 22.6, 22.6, 23.6}}, {1, {26.5, 27.5, 27.5, 80}}, {2, {0, 76, 76, 77}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type1 ? "type 1" : "type 0");
        itemharness::Harness h;
        Block param = Settings(true, c.type1);
        P(param).bGraphicsSelected = 1;
        const int entry = h.Add(leakage, param);
        // Nothing is measured, so the bars all come out at -70.2 dBm while titles, marks and limit
        // lines are still drawn.
        h.Meas(entry).assign(sizeof(LowChannelLeakageMeasWithGraph), 0);
        h.Link().m_Draw.m_nRuleOffset = 6;
        platform::RecordingDC dc;
        EXPECT_EQ(h.GraphicReport(entry, dc), 3 * 21);
        const Chart chart = ChartOf(dc);
        // Each label is expected once in each of the three charts; 2402 stands for the frequencies
        // between the tens, which stay unlabelled.
        for (const char* text : {"2401", "2411", "2471", "2481"})
            EXPECT_EQ(std::count(chart.texts.begin(), chart.texts.end(), text), 3) << text;
        EXPECT_EQ(std::count(chart.texts.begin(), chart.texts.end(), "2402"), 0);
        EXPECT_TRUE(Shows(chart, c.type1 ? "Center Frequency: 2426 MHz @ Channel: 12 with 0 Exception(s), red: Limits - "
                                           "(all frequencies measured)"
                                         : "Center Frequency: 2440 MHz @ Channel: 19 with 0 Exception(s), red: Limits - "
                                           "(all frequencies measured)"));
        // Bars 0, 10 and so on up to 80 make nine marks per chart. The plot geometry below indexes
        // them in groups of nine.
        ASSERT_EQ(chart.marks.size(), 3u * 9u);
        ASSERT_EQ(chart.ticks.size(), 3u * 9u);
        for (const platform::DrawCall& tick : chart.ticks) EXPECT_EQ(tick.penWidth, 96 / 90 + 1);
        const auto& withGraph = h.MeasAs<LowChannelLeakageMeasWithGraph>(entry);
        for (int k = 0; k < kLeakagePositions; ++k) ASSERT_EQ(withGraph.adChart[1][k], -70.2);

        ASSERT_EQ(chart.polylines.size(), c.lines.size());
        // The plot's edges from the marks over bars 0 and 80, whose centres
        // lie at 0.5 / 81 and 80.5 / 81 of its width.
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const Line& line = c.lines[i];
            const std::vector<int>& args = chart.polylines[i].args;
            ASSERT_EQ(args.size(), 8u);
            const double first = chart.marks[static_cast<size_t>(line.chart) * 9].args[0];
            const double last = chart.marks[static_cast<size_t>(line.chart) * 9 + 8].args[0];
            // The centres of bars 0 and 80 are 80 bar widths apart, while the plot holds 81 bars.
            const double width = (last - first) * 81.0 / 80.0;
            // The first mark stands over the middle of bar 0, so the edge lies half a bar to its
            // left.
            const double left = first - 0.5 * width / 81.0;
            const double right = left + width;
            // Corners are scaled by 80, bars by 81, so the two agree only in the middle. In a plot
            // 810 pixels wide, entry 40 falls at 405, the centre of bar 40, but entry 4 falls at
            // 40.5 while the centre of bar 4 is at 45.
            for (size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(args[2 * k], left + line.x[k] / 80.0 * (right - left), 2) << "line " << i << " corner " << k;
        }
    }
}

// A skipped item reports only its skip lines; its charts show every bar at
// -70.2 dBm.
TEST_F(LowChannelLeakageTest, ASkippedItemKeepsItsChartsOfUnmeasuredBars) {
    harness.UseTester(Mestor());
    Block param = Settings(false);
    P(param).bSkipTest = 1;
    P(param).bGraphicsSelected = 1;
    const int entry = harness.Add(leakage, param);
    harness.Run(LeSelected());
    // The comparison covers the entire export, so any settings or channel header for a skipped
    // item would fail it.
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{
                  "ShowTestName(1,Bluetooth Low Energy In-Band Emissions,Test skipped!,(null))"}));
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 3 * 21);
    const auto& withGraph = harness.MeasAs<LowChannelLeakageMeasWithGraph>(entry);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < kNarrowPositions; ++i) EXPECT_EQ(withGraph.adChart[c][i], -70.2);
    // The limit lines do not depend on measured values: two for each of the three charts, as after
    // a normal run.
    EXPECT_EQ(ChartOf(dc).polylines.size(), 6u);
}

}  // namespace
}  // namespace lowenergytest
