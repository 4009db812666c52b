// The adjacent channel power item's report: the header and channel rows as
// the exporter receives them, and the bar graphics with their limit mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/recording_dc.h"
#include "tests/neighbourleak/NeighbourLeakTesting.h"

namespace neighbourleaktest {
namespace {

using itemharness::Block;

// rfind with position 0 looks only at the start of the line. The matches keep their order, which
// the walk test needs to index rows by channel.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
}

TEST_F(NeighbourLeakTest, ReportShowsTheOffsetRowsOfEveryTransmitChannel) {
    harness.UseTester(InCallProfile());
    const int entry = harness.Add(item);
    harness.Run(InCall());
    // The run leaves only passes, so the record is changed by hand before the export. Slots 0 to 6
    // stand for -3 to +3 with the carrier at slot 3, so +1 is slot 4.
    NeighbourLeakRecord& r = Meas(entry).aRecord[0];
    // An exception at -3, a carrier whose flag says failed, a +1 not measured.
    r.abExcepted[0] = 1;
    r.abPassed[3] = 0;
    r.abExecuted[4] = 0;
    Meas(entry).aRecord[0].nExceptions = 1;

    const std::vector<std::string> report = harness.ExportReport(entry);
    // Two lines for the run, one for the channel and two for each of its seven offsets make 17, so
    // report[17] opens the second channel.
    const std::vector<std::string> head(report.begin(), report.begin() + 17);
    // The exception at -3 raises its limit from -40 to -20 dBm; -1 to +1 have false where the
    // limit would be. The carrier row still ends in 1,1 although its passed flag was cleared, and
    // +1 ends in 0 because it was not executed.
    EXPECT_EQ(head, (std::vector<std::string>{
                        "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Packet Type: DH1, Length of "
                        "Testsequence: 27, Testmode: Loopback)",
                        "ShowTestSetHeader(2,10 Sweeps, SweepTime: 100, Pattern: Static PRBS, Tx Level: -40.0 dBm)",
                        "ShowTestSetHeader(4,Channel:  3, Exceptions: 1)",
                        "ShowTestName(6,ACPower:,-3 Exception,(null))",
                        "ShowResult(6,false,-20d,-42.5d,dBm,1,1)",
                        "ShowTestName(7,ACPower:,-2,(null))",
                        "ShowResult(7,false,-20d,-31d,dBm,1,1)",
                        "ShowTestName(8,ACPower:,-1,(null))",
                        "ShowResult(8,false,false,-12.5d,dBm,1,1)",
                        "ShowTestName(9,ACPower:,Center,(null))",
                        "ShowResult(9,false,false,0.5d,dBm,1,1)",
                        "ShowTestName(10,ACPower:,+1,(null))",
                        "ShowResult(10,false,false,-12.8d,dBm,1,0)",
                        "ShowTestName(11,ACPower:,+2,(null))",
                        "ShowResult(11,false,-20d,-30.5d,dBm,1,1)",
                        "ShowTestName(12,ACPower:,+3,(null))",
                        "ShowResult(12,false,-40d,-43d,dBm,1,1)",
                    }));
    EXPECT_EQ(Starting(report, "ShowTestSetHeader").size(), 2u + 3u);
    EXPECT_EQ(Starting(report, "ShowResult").size(), 3u * 7u);
    EXPECT_EQ(report[17], "ShowTestSetHeader(13,Channel:  39, Exceptions: 0)");
}

TEST_F(NeighbourLeakTest, ReportSectionsEndAtTwelveAndTheHeaderWritesThePayloadLength) {
    const int entry = harness.Add(item);
    // No run comes first: a zeroed block of the right size is enough to call the display section
    // by section.
    harness.Meas(entry).assign(sizeof(NeighbourLeakMeas), 0);
    SubModuleLink& link = harness.Link();
    Block& param = harness.Param(entry);
    P(param).nPacketType = 1;
    P(param).nHoppingScheme = 7;   // no text
    // Section 0 is the header, then four sections belong to each of the three transmit channels:
    // 1, 5 and 9 start a channel, and 12 is the last, where the return value turns true.
    for (int section = 0; section <= 12; ++section) {
        const int line = link.m_Draw.m_nLine;
        EXPECT_EQ(item.Item().DisplayResult(&link, param.data(), harness.Meas(entry).data(), section), section == 12);
        // Without the walk, the sections after a channel's first write nothing.
        if (section > 0 && (section - 1) % 4 != 0) {
            EXPECT_EQ(link.m_Draw.m_nLine, line) << section;
        }
    }
    // Displaying writes to the parameters: packet type 1, DH3, puts its length of 183 into the
    // block.
    EXPECT_EQ(P(param).dwTestSequenceLength, 183u);
    const int line = link.m_Draw.m_nLine;
    EXPECT_FALSE(item.Item().DisplayResult(&link, param.data(), harness.Meas(entry).data(), 13));
    EXPECT_EQ(link.m_Draw.m_nLine, line);
    EXPECT_EQ(harness.ExportReport(entry)[0],
              "ShowTestSetHeader(0,Hopping Scheme: , Packet Type: DH3, Length of Testsequence: 183, Testmode: Loopback)");
}

TEST_F(NeighbourLeakTest, WalkRowsShowTheLimitOfTheirDistance) {
    const int entry = harness.Add(item, WithSettings(true, false));
    harness.Meas(entry).assign(sizeof(NeighbourLeakMeas), 0);
    // Record 1 belongs to transmit channel 39, so a row's distance is its channel number minus 39
    // without the sign: 19 for channel 20.
    NeighbourLeakRecord& r = Meas(entry).aRecord[1];
    r.abExcepted[20] = 1;
    r.abExcepted[39] = 1;   // no limit so near the carrier, exception or not
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_EQ(Starting(report, "ShowResult").size(), 3u * 79u);
    const std::vector<std::string> names = Starting(report, "ShowTestName");
    const std::vector<std::string> results = Starting(report, "ShowResult");
    // Rows run on through the transmit channels, 79 each, so row(1, 20) is entry 99. Of the name
    // it keeps the text between the 9 characters of the label and the 8 that close the line, of
    // the result all after the line number.
    const auto row = [&](int channel, int i) {
        const std::string& name = names[static_cast<size_t>(channel * 79 + i)];
        const std::string& result = results[static_cast<size_t>(channel * 79 + i)];
        const size_t at = name.find("ACPower:,") + 9;
        return name.substr(at, name.size() - at - 8) + " | " + result.substr(result.find(',') + 1);
    };
    // From distance 3 the limit is -40 dBm, at 2 it is -20, and nearer there is none: channel 36
    // is 3 away from 39, 37 is 2, and 38 to 40 are at most 1. Rows 1 and 77 are 2 away from
    // transmit channels 3 and 75.
    EXPECT_EQ(row(1, 0), " 0 | false,-40d,0d,dBm,0,0)");
    EXPECT_EQ(row(1, 20), " 20 (Exception, Limit set to -20.00 dBm) | false,-20d,0d,dBm,0,0)");
    EXPECT_EQ(row(1, 36), " 36 | false,-40d,0d,dBm,0,0)");
    EXPECT_EQ(row(1, 37), " 37 | false,-20d,0d,dBm,0,0)");
    for (int i : {38, 39, 40}) {
        const std::string channel = std::to_string(i);
        EXPECT_EQ(row(1, i), " " + channel + " | false,false,0d,dBm,0,0)");
    }
    EXPECT_EQ(row(1, 41), " 41 | false,-20d,0d,dBm,0,0)");
    EXPECT_EQ(row(1, 78), " 78 | false,-40d,0d,dBm,0,0)");
    EXPECT_EQ(row(0, 1), " 1 | false,-20d,0d,dBm,0,0)");
    EXPECT_EQ(row(2, 77), " 77 | false,-20d,0d,dBm,0,0)");
    // Two header lines, then for each transmit channel one title and two lines for each of the 79
    // channels, 479 in all.
    EXPECT_EQ(report.size(), 2u + 3u * (1u + 2u * 79u));
}

struct Chart {
    std::vector<platform::DrawCall> bars;       // navy fills
    std::vector<platform::DrawCall> polylines;  // the limit mask
    std::vector<std::string> texts;
};

Chart ChartOf(const platform::RecordingDC& dc) {
    Chart chart;
    for (const platform::DrawCall& call : dc.CallsOf("FillSolidRect"))
        if (call.colour == RGB(0, 0, 128)) chart.bars.push_back(call);
    chart.polylines = dc.CallsOf("Polyline");
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) chart.texts.push_back(call.text);
    return chart;
}

TEST_F(NeighbourLeakTest, BarGraphicsShowMeasuredValuesUnderTheLimitMask) {
    harness.UseTester(InCallProfile());
    Block param = WithSettings(false, true);
    std::strcpy(P(param).szDescription, "Left unit");
    const int entry = harness.Add(item, param);
    harness.Run(InCall());
    ASSERT_EQ(harness.Meas(entry).size(), sizeof(NeighbourLeakMeasWithGraph));
    NeighbourLeakRecord& r = Meas(entry).aRecord[0];
    r.abExecuted[1] = 0xFF;   // "NAN": no bar
    r.adPower[5] = -75.0;     // below the axis: no bar

    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 3 * 21);
    const Chart chart = ChartOf(dc);
    EXPECT_EQ(chart.bars.size(), 3u * 7u - 2u);
    const auto* withGraph = reinterpret_cast<const NeighbourLeakMeasWithGraph*>(harness.Meas(entry).data());
    // A value that was not measured is charted as -80, below the axis, whose labels run from -70
    // to 20 dBm, so it gets no bar.
    EXPECT_EQ(withGraph->adChart[0][1], -80.0);
    EXPECT_EQ(withGraph->adChart[0][6], -43.0);
    EXPECT_EQ(withGraph->adChart[2][3], 0.5);
    for (const char* text : {"Spectrum ACP Graphic (Left unit)", "Channel: 3", "Channel: 75", "-3", "C", "+3",
                             "-70.0 dBm", "20.0 dBm"})
        EXPECT_NE(std::find(chart.texts.begin(), chart.texts.end(), text), chart.texts.end()) << text;

    // Two polylines a chart in dark red: at the +-3 limit over the outer
    // bars, at the +-2 limit over the bars at +-2, nothing over the middle.
    ASSERT_EQ(chart.polylines.size(), 6u);
    for (const platform::DrawCall& line : chart.polylines) {
        EXPECT_EQ(line.penColour, RGB(128, 0, 0));
        EXPECT_EQ(line.penWidth, 96 / 90);
        ASSERT_EQ(line.args.size(), 8u);
    }
    // The eight numbers are four points as x, y pairs: even indices are x, odd ones y. y grows
    // downwards, so the higher limit of -20 has the smaller y.
    const std::vector<int>& left = chart.polylines[0].args;
    const std::vector<int>& right = chart.polylines[1].args;
    EXPECT_EQ(left[1], left[3]);   // (-3, L3) to (-2.2, L3)
    EXPECT_EQ(left[2], left[4]);   // up to L2
    EXPECT_LT(left[5], left[3]);   // L2 lies above L3
    EXPECT_EQ(left[5], left[7]);
    EXPECT_EQ(right[1], right[3]);
    EXPECT_EQ(right[5], right[7]);
    EXPECT_EQ(right[1], left[5]);
    EXPECT_EQ(right[7], left[1]);
    // Bar 0 of 7 is left of the step to L2, bar 1 right of it.
    const auto centre = [](const platform::DrawCall& bar) { return bar.args[0] + bar.args[2] / 2; };
    EXPECT_LT(centre(chart.bars[0]), left[2]);
    // The list holds drawn bars only, so its index is no slot number: slot 1 of the first chart
    // has no bar.
    EXPECT_GT(centre(chart.bars[1]), left[2]);

    // The pen is put back: the last pen selected is not the mask's.
    const std::vector<platform::DrawCall> pens = dc.CallsOf("SelectPen");
    ASSERT_FALSE(pens.empty());
    EXPECT_NE(pens.back().penColour, RGB(128, 0, 0));
}

TEST_F(NeighbourLeakTest, TheWalksChartsHaveABarPerChannel) {
    harness.UseTester(InCallProfile());
    const int entry = harness.Add(item, WithSettings(true, true));
    harness.Run(InCall());
    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    const Chart chart = ChartOf(dc);
    EXPECT_EQ(chart.bars.size(), 3u * 79u);
    // Once in each of the three charts. 78 is labelled and 77 is not, so the labels do not go
    // channel by channel.
    for (const char* text : {"0", "10", "70", "78"})
        EXPECT_EQ(std::count(chart.texts.begin(), chart.texts.end(), text), 3) << text;
    EXPECT_EQ(std::count(chart.texts.begin(), chart.texts.end(), "77"), 0);
    EXPECT_EQ(chart.polylines.size(), 6u);
}

TEST_F(NeighbourLeakTest, GraphicSectionsWithoutGraphicsAndBeyondTheLast) {
    const int entry = harness.Add(item);
    // The fill is nonzero so that a chart reference the call did not rewrite would read 0xABABABAB
    // instead of 0.
    harness.Meas(entry).assign(sizeof(NeighbourLeakMeas), 0xAB);
    SubModuleLink& link = harness.Link();
    platform::RecordingDC dc;
    link.m_Draw.m_pDC = &dc;
    Block& param = harness.Param(entry);
    // Without graphics nothing is drawn, but section 2, the third channel's, still reports the
    // end.
    for (int section = 0; section < 4; ++section)
        EXPECT_EQ(item.Item().DisplayGraphic(&link, param.data(), harness.Meas(entry).data(), section), section == 2);
    EXPECT_TRUE(dc.Calls().empty());
    // The chart references are rewritten whatever the section.
    for (uint32_t reference : Meas(entry).adwChartReference) EXPECT_EQ(reference, 0u);

    // param refers to the harness's own block, so the next call sees the change; the measurement
    // block grows with it to the type that has the chart values.
    P(param).bGraphicsSelected = 1;
    harness.Meas(entry).assign(sizeof(NeighbourLeakMeasWithGraph), 0);
    EXPECT_FALSE(item.Item().DisplayGraphic(&link, param.data(), harness.Meas(entry).data(), 3));
    EXPECT_TRUE(dc.Calls().empty());
}

}  // namespace
}  // namespace neighbourleaktest
