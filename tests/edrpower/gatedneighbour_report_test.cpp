// The gated adjacent channel power item's report as the exporter receives
// it, its bar charts on a recording device, and its demo run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"
#include "platform/recording_dc.h"
#include "tests/edrmodulation/EdrTesting.h"
#include "tests/edrpower/GatedNeighbourTesting.h"

namespace edrtest {
namespace {

using namespace gatedneighbour;
using itemharness::Block;

// Tests either run the item against the simulated tester or call Entry and fill in results by
// hand. The second way reaches states that a run would not leave behind.
struct GatedNeighbourReportTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("HighrateGatedNeighbour");

    static HighrateGatedNeighbourParam& P(Block& b) { return *reinterpret_cast<HighrateGatedNeighbourParam*>(b.data()); }
    HighrateGatedNeighbourMeas& Meas(int entry) { return harness.MeasAs<HighrateGatedNeighbourMeas>(entry); }
    // Adds an entry with a zeroed measurement block instead of running it. The size is asked from
    // the item with the parameters already added, because it depends on them; a test must set its
    // options before calling this. Zeros mean that nothing was performed.
    int Entry(const Block& param) {
        const int entry = harness.Add(item, param);
        harness.Meas(entry).assign(static_cast<size_t>(item.Item().GetMeasDataSize(harness.Param(entry).data())), 0);
        return entry;
    }
};

// The label and the result of a row, from "ShowTestName(…,ACPower:,<label>,(null))"
// and "ShowResult(<line>,<rest>)".
std::string Row(const std::vector<std::string>& report, const std::string& label) {
    // Writing the bound as i + 1 keeps it right for an empty report, where size() - 1 would wrap
    // round. The result is the line after the name, cut behind its first comma to drop the line
    // number. The first match wins, so this returns a row of the first channel that has the label.
    for (size_t i = 0; i + 1 < report.size(); ++i)
        if (report[i].find("ACPower:," + label + ",(null))") != std::string::npos)
            return report[i + 1].substr(report[i + 1].find(',') + 1);
    // Returned instead of failing here, so the caller's comparison prints which label was not
    // found.
    return "missing " + label;
}

TEST_F(GatedNeighbourReportTest, ShowsTheSettingsAndSevenRowsPerChannel) {
    harness.UseTester(Tester());
    Block param = item.Defaults();
    P(param).nPacketType = 4;
    const int entry = harness.Add(item, param);
    harness.Run(InCall());
    const std::vector<std::string> report = harness.ExportReport(entry);
    // Two setting lines, then for each of three channels a header and seven pairs of name and
    // result: 2 + 3 * 15 = 47.
    ASSERT_EQ(report.size(), 2u + 3u * (1u + 2u * 7u));
    EXPECT_EQ(report[0],
              "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Packet Type: 3-DH3, Length of "
              "Testsequence: 552, Testmode: Loopback)");
    EXPECT_EQ(report[1], "ShowTestSetHeader(2,10 Sweeps,  Pattern: Static PRBS, Tx Level: -40.0 dBm)");
    EXPECT_EQ(report[2], "ShowTestSetHeader(4,Channel:  3, PTx_Ref: 0.50 dBm, Exceptions: 0)");
    EXPECT_EQ(Row(report, "-3"), "false,-40d,-42.5d,dBm,1,1)");
    EXPECT_EQ(Row(report, "-2"), "false,-20d,-31d,dBm,1,1)");
    // The neighbours' limit is relative to the measured reference: 0.5 - 26 = -25.5 dBm. The rows
    // further out have the fixed limits -20 and -40.
    EXPECT_EQ(Row(report, "-1, P tx-26 dB"), "false,-25.5d,-31.5d,dBm,1,1)");
    EXPECT_EQ(Row(report, "Center, Ptxref"), "false,false,0.5d,dBm,1,1)");
    EXPECT_EQ(Row(report, "+1, P tx-26 dB"), "false,-25.5d,-32d,dBm,1,1)");
    EXPECT_EQ(Row(report, "+3"), "false,-40d,-43d,dBm,1,1)");
    // The test set only the packet type; the length belonging to it has been written into the
    // entry's own block.
    EXPECT_EQ(harness.ParamAs<HighrateGatedNeighbourParam>(entry).dwTestSequenceLength, 552u);

    // Packet type 5 is 3-DH5.
    P(harness.Param(entry)).nPacketType = 5;
    // The length in the block is not touched here, so the 1021 shows that the export works it out
    // from the packet type again.
    EXPECT_NE(harness.ExportReport(entry)[0].find("Packet Type: 3-DH5, Length of Testsequence: 1021"),
              std::string::npos);
}

TEST_F(GatedNeighbourReportTest, AnExceptedOrInvalidChannelShowsAsSuch) {
    Block param = item.Defaults();
    const int entry = Entry(param);
    // The reference points into the entry's measurement block and is good only as long as that
    // block is not resized.
    GatedNeighbourRecord& r = Meas(entry).aRecord[0];
    // Marks the record as a whole and leaves the states of its positions at 0, which is the older
    // form of the data.
    r.bExecuted = 0xFF;
    Meas(entry).aRecord[1].bExecuted = 1;
    // Positions count from -3 at index 0 over the centre at 3 to +3 at index 6, so this excepts
    // the +3 row.
    Meas(entry).aRecord[1].abExcepted[6] = 1;
    Meas(entry).aRecord[1].abPassed[6] = 1;
    const std::vector<std::string> report = harness.ExportReport(entry);
    // A report saved before the positions kept their own states: the first
    // channel's seven rows share its invalid state.
    for (size_t i = 3; i < 3 + 14; i += 2) EXPECT_EQ(report[i + 1].substr(report[i + 1].rfind(',')), ",255)");
    // Counting over the whole report also shows that no other channel picked up the exception.
    EXPECT_EQ(std::count_if(report.begin(), report.end(),
                            [](const std::string& l) { return l.ends_with("ACPower:,+3 Exception,(null))"); }),
              1);
}

// A "NAN" shows where its part was; the values judged beside it show with
// their verdicts, the one beyond its limit as failed.
TEST_F(GatedNeighbourReportTest, ANanRowShowsBesideTheJudgedOnes) {
    // The parts in the order of the rows -3 to +3 are 12, 13, 23, 31, 24, 16 and 17. With the
    // reference at 2 dBm the neighbours' limit is -24, so both at -30 pass; +2 at -10 is above -20
    // and fails.
    const std::string reply =
        AcpReply({{12, "NAN"}, {13, "-25"}, {23, "-30"}, {31, "2"}, {24, "-30"}, {16, "-10"}, {17, "-45"}});
    harness.UseTester(Tester({}, "when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply \"" + reply + "\"\n"));
    const int entry = harness.Add(item);
    const itemharness::RunResult run = harness.Run(InCall());
    // The three channels get the same reply, so each adds one invalid position, -3, and one failed
    // position, +2.
    EXPECT_EQ(run.invalid, 3);
    EXPECT_EQ(run.failed, 3);
    const std::vector<std::string> report = harness.ExportReport(entry);
    // A "NAN" is stored as 0, so only the state 255 distinguishes it from a measured 0 dBm.
    EXPECT_EQ(Row(report, "-3"), "false,-40d,0d,dBm,0,255)");
    EXPECT_EQ(Row(report, "-2"), "false,-20d,-25d,dBm,1,1)");
    EXPECT_EQ(Row(report, "Center, Ptxref"), "false,false,2d,dBm,1,1)");
    EXPECT_EQ(Row(report, "+2"), "false,-20d,-10d,dBm,0,1)");
    EXPECT_EQ(Row(report, "+3"), "false,-40d,-45d,dBm,1,1)");
}

// A reference power the tester answered "NAN" is no 0 dBm: the header and
// the chart say NAN, the reference's row reads NAN and counts the invalid
// verdict of the two neighbours, whose limit rests on it; their rows show
// the powers the tester measured, without a limit or a verdict. The far
// ones are judged as ever. So in the single measurement and in the
// all-channel sweep.
TEST_F(GatedNeighbourReportTest, ANanReferenceLeavesItsNeighboursMeasuredWithoutAVerdict) {
    // Parts not named read "0", and 0 dBm would be above both far limits. The far powers are
    // therefore given explicitly and low, so that no failure may appear in either mode.
    const std::string reply = AcpReply({{12, "-45"}, {13, "-44"}, {23, "-31.5"}, {31, "NAN"}, {24, "-32"}, {16, "-44"},
                                        {17, "-45"}, {14, "-45"}, {15, "-45"}});
    for (const bool sweep : {false, true}) {
        SCOPED_TRACE(sweep ? "all channels" : "seven positions");
        itemharness::Harness h;
        h.UseTester(Tester({}, "when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply \"" + reply + "\"\n"));
        Block param = item.Defaults();
        P(param).bAllChannels = sweep ? 1 : 0;
        P(param).bGraphics = 1;
        const int entry = h.Add(item, param);
        const itemharness::RunResult run = h.Run(InCall());
        EXPECT_EQ(run.failed, 0);
        // One per channel: the missing reference is counted once, and its two neighbours are not
        // counted again.
        EXPECT_EQ(run.invalid, 3);
        // Of the seven positions the reference is invalid and its two neighbours carry no verdict,
        // which leaves four judged ones per channel.
        if (!sweep) { EXPECT_EQ(run.passed, 3 * 4); }
        const std::vector<std::string> report = h.ExportReport(entry);
        const size_t rowsPerChannel = sweep ? 79 : 7;
        for (int c = 0; c < 3; ++c) {
            // Skips the two setting lines and the blocks of the channels before, each a header and
            // two lines per row. In the sweep the second channel starts at 2 + 159 = 161.
            const size_t header = 2 + static_cast<size_t>(c) * (1 + 2 * rowsPerChannel);
            const int channel = static_cast<int>(P(h.Param(entry)).adwTxFrequency[c]);
            EXPECT_EQ(report[header].substr(report[header].find(',') + 1),
                      "Channel:  " + std::to_string(channel) + ", PTx_Ref: NAN, Exceptions: 0)");
        }
        if (!sweep) {
            // The limit is false and the verdict place holds 254, which is neither pass nor fail,
            // while the state 1 says that the power itself was measured.
            EXPECT_EQ(Row(report, "-1, P tx-26 dB"), "false,false,-31.5d,dBm,254,1)");
            EXPECT_EQ(Row(report, "+1, P tx-26 dB"), "false,false,-32d,dBm,254,1)");
            EXPECT_EQ(Row(report, "Center, Ptxref"), "false,false,0d,dBm,1,255)");
            EXPECT_EQ(Row(report, "-2"), "false,-20d,-44d,dBm,1,1)");
        } else {
            // Around channel 39 of the second measured channel.
            const size_t second = 2 + (1 + 2 * 79);
            // Each of the channels 0 to 78 has its name at offset 1 + 2 * ch and its result one
            // line later; channel 39 is read from 161 + 2 + 78 = 241.
            auto result = [&](int ch) {
                const std::string& line = report[second + 2 + 2 * static_cast<size_t>(ch)];
                return line.substr(line.find(',') + 1);
            };
            EXPECT_EQ(result(38), "false,false,-31.5d,dBm,254,1)");
            EXPECT_EQ(result(39), "false,false,0d,dBm,1,255)");
            EXPECT_EQ(result(40), "false,false,-32d,dBm,254,1)");
            EXPECT_EQ(result(37), "false,-20d,-44d,dBm,1,1)");
        }

        platform::RecordingDC dc;
        h.GraphicReport(entry, dc);
        const std::vector<platform::DrawCall> texts = dc.CallsOf("TextOut");
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                               [](const platform::DrawCall& t) { return t.text == "Channel: 3, PTx_ref: NAN"; }),
                  texts.end());
        // No neighbours' limit is drawn without the reference: the charts
        // keep only the far limits.
        EXPECT_EQ(dc.CallsOf("Polyline").size(), 3u * 2u);
    }
}

TEST_F(GatedNeighbourReportTest, SweepRowsNameTheirChannelAndLimit) {
    Block param = item.Defaults();
    P(param).bAllChannels = 1;
    const int entry = Entry(param);
    HighrateGatedNeighbourMeas& m = Meas(entry);
    // The reference was measured on the transmit channel 39.
    m.aRecord[1].dPtxref = 1.0;
    // Marks the reference as measured. All other channels stay at 0, so their rows show limits
    // without having been performed.
    m.abSweepExecuted[1][39] = 1;
    // In the sweep the exceptions are indexed by channel, not by the seven positions, so this is
    // channel 12.
    m.aRecord[1].abExcepted[12] = 1;
    const std::vector<std::string> report = harness.ExportReport(entry);
    ASSERT_EQ(report.size(), 2u + 3u * (1u + 2u * 79u));
    // Channel 39 is the transmit channel of the second measured channel.
    const size_t second = 2 + (1 + 2 * 79);
    auto row = [&](int channel) {
        const std::string& name = report[second + 1 + 2 * static_cast<size_t>(channel)];
        const std::string& result = report[second + 2 + 2 * static_cast<size_t>(channel)];
        // Skips the nine characters of "ACPower:,"; the eight subtracted below belong to the
        // closing ",(null))". What remains is the bare label, including any leading blank.
        const size_t at = name.find("ACPower:,") + 9;
        return name.substr(at, name.size() - at - 8) + " | " + result.substr(result.find(',') + 1);
    };
    EXPECT_EQ(row(37), " 37 | false,-20d,0d,dBm,0,0)");
    EXPECT_EQ(row(38), "38, P tx-26 dB | false,-25d,0d,dBm,0,0)");
    EXPECT_EQ(row(39), "39, Ptxref | false,false,0d,dBm,1,1)");
    EXPECT_EQ(row(40), "40, P tx-26 dB | false,-25d,0d,dBm,0,0)");
    EXPECT_EQ(row(41), " 41 | false,-20d,0d,dBm,0,0)");
    // Channel 12 is 27 channels away from 39 and would have the -40 limit of channel 11; the
    // exception raises it to -20.
    EXPECT_EQ(row(12), " 12 (Exception, Limit set to -20.00 dBm) | false,-20d,0d,dBm,0,0)");
    EXPECT_EQ(row(11), " 11 | false,-40d,0d,dBm,0,0)");
}

TEST_F(GatedNeighbourReportTest, SectionTwelveIsTheLast) {
    for (bool sweep : {false, true}) {
        Block param = item.Defaults();
        P(param).bAllChannels = sweep ? 1 : 0;
        const int entry = Entry(param);
        SubModuleLink& link = harness.Link();
        // The walk goes through the sections in rising order, and the return value turns true at
        // 12 in both modes. The number of rows must not change where the report ends.
        for (int section = 0; section <= 12; ++section)
            EXPECT_EQ(item.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(),
                                                section),
                      section == 12)
                << section;
    }
}

// A demo run measures nothing: no reference power is claimed either.
TEST_F(GatedNeighbourReportTest, DemoLeavesEveryResultNotPerformed) {
    Block param = item.Defaults();
    P(param).bGraphics = 1;
    const int entry = harness.Add(item, param);
    itemharness::RunOptions o = InCall();
    o.demo = true;
    const itemharness::RunResult run = harness.Run(o);
    EXPECT_EQ(run.steps.size(), 27u);
    EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
    const std::vector<std::string> report = harness.ExportReport(entry);
    // The third wording of the header, besides a power and NAN: the stored 0 must not be shown as
    // 0.00 dBm when nothing was measured.
    EXPECT_EQ(report[2], "ShowTestSetHeader(4,Channel:  3, PTx_Ref: not measured, Exceptions: 0)");
    // The last argument is the execution state, so every result line has to say "not performed".
    for (const std::string& line : Starting(report, "ShowResult"))
        EXPECT_EQ(line.substr(line.rfind(',')), ",0)") << line;
    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    std::vector<std::string> texts;
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Channel: 3, PTx_ref: not measured"), texts.end());
}

// The drawing calls a chart test looks at. Lines keep their coordinates and pen, while of the
// texts only the wording is kept, without its place.
struct ChartCalls {
    std::vector<platform::DrawCall> polylines;
    std::vector<std::string> texts;
};

// Sorts the calls by kind. The order within each kind stays, which the tests need to assign
// polylines to charts, but the order between lines and texts is lost.
ChartCalls ChartOf(const platform::RecordingDC& dc) {
    ChartCalls chart;
    chart.polylines = dc.CallsOf("Polyline");
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) chart.texts.push_back(call.text);
    return chart;
}

// Compares whole texts, so "C" is found only as a label of its own and not inside "Channel: 3".
bool Shows(const ChartCalls& chart, const std::string& text) {
    return std::find(chart.texts.begin(), chart.texts.end(), text) != chart.texts.end();
}

TEST_F(GatedNeighbourReportTest, ChartsDrawTheLimitLineOverTheBars) {
    harness.UseTester(Tester());
    Block param = item.Defaults();
    P(param).bGraphics = 1;
    const int entry = harness.Add(item, param);
    harness.Run(InCall());
    // An assertion that stops the test, because the cast further down needs a block that includes
    // the graph values.
    ASSERT_EQ(harness.Meas(entry).size(), 5784u);

    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 3 * 21);
    const ChartCalls chart = ChartOf(dc);
    for (const char* text : {"Spectrum Gated ACP Graphic", "Channel: 3, PTx_ref: 0.50 dBm", "-3", "C", "+3"})
        EXPECT_TRUE(Shows(chart, text)) << text;
    const auto* withGraph = reinterpret_cast<const HighrateGatedNeighbourMeasWithGraph*>(harness.Meas(entry).data());
    // The first index is the chart and the second the position, so this is the reference of the
    // first chart and the next is +3 of the last one.
    EXPECT_EQ(withGraph->adGraph[0][3], 0.5);
    EXPECT_EQ(withGraph->adGraph[2][6], -43.0);

    // Per chart four stretches: L3 and L2 on the left and on the right, then
    // Ptxref + L1 left and right of the gap over the transmit channel.
    ASSERT_EQ(chart.polylines.size(), 12u);
    // The arguments are x and y in turn, so 8 numbers are four points and 4 numbers are two.
    const std::vector<size_t> points = {8, 8, 4, 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(chart.polylines[i].args.size(), points[i]) << i;
        EXPECT_EQ(chart.polylines[i].penColour, RGB(128, 0, 0));
        EXPECT_EQ(chart.polylines[i].penWidth, 1);
    }
    // Even indices are x and odd ones y, and y grows downwards. In the left stretch index 1 is
    // therefore the height of L3 and index 5 that of L2; a larger y means a lower power.
    const std::vector<int>& left = chart.polylines[0].args;
    const std::vector<int>& right = chart.polylines[1].args;
    const std::vector<int>& nearLeft = chart.polylines[2].args;
    const std::vector<int>& nearRight = chart.polylines[3].args;
    // Ptxref + L1 = -25.5 dBm lies between L2 (-20) and L3 (-40).
    EXPECT_EQ(nearLeft[1], nearLeft[3]);
    EXPECT_EQ(nearLeft[1], nearRight[1]);
    EXPECT_GT(nearLeft[1], left[5]);
    EXPECT_LT(nearLeft[1], left[1]);
    EXPECT_EQ(nearLeft[0], left[6]);     // from -1.2 where L2 ends
    EXPECT_LT(nearLeft[2], nearRight[0]);   // the gap over the channel
    // The right stretch mirrors the left: it starts at L2 and ends at L3.
    EXPECT_EQ(right[1], left[5]);
    EXPECT_EQ(right[7], left[1]);
}

TEST_F(GatedNeighbourReportTest, ThePenFollowsTheDevicesResolution) {
    Block param = item.Defaults();
    P(param).bGraphics = 1;
    const int entry = Entry(param);
    platform::RecordingDC first;
    // Draws once through the harness before the link is changed by hand for the second drawing.
    harness.GraphicReport(entry, first);
    SubModuleLink& link = harness.Link();
    platform::RecordingDC printer;
    // The link only holds a pointer, so the device has to live until DisplayGraphic has returned.
    link.m_Draw.m_pDC = &printer;
    link.m_Draw.m_nLogPixelsX = 600;
    item.Item().DisplayGraphic(&link, harness.Param(entry).data(), harness.Meas(entry).data(), 0);
    const std::vector<platform::DrawCall> lines = printer.CallsOf("Polyline");
    // Without a line the loop below would check nothing and still pass.
    ASSERT_FALSE(lines.empty());
    for (const platform::DrawCall& line : lines) EXPECT_EQ(line.penWidth, 6);
}

TEST_F(GatedNeighbourReportTest, SweepChartsLeaveOutTheNeighbours) {
    Block param = item.Defaults();
    P(param).bAllChannels = 1;
    P(param).bGraphics = 1;
    // A description other than the placeholder is added to the chart title in brackets.
    std::strcpy(P(param).szDescription, "Bench");
    const int entry = Entry(param);
    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    const ChartCalls chart = ChartOf(dc);
    EXPECT_TRUE(Shows(chart, "Spectrum Gated ACP Graphic (Bench)"));
    EXPECT_TRUE(Shows(chart, "78"));
    // Two stretches per chart, so chart c owns the polylines 2c and 2c + 1, as the loop below
    // relies on.
    ASSERT_EQ(chart.polylines.size(), 6u);
    for (const platform::DrawCall& line : chart.polylines) ASSERT_EQ(line.args.size(), 8u);
    // Chart 1: (0, L3) (1, L3) (1, L2) (2, L2); (5, L2) (6, L2) (6, L3) (78, L3);
    // chart 2 turns at 37 and starts again at 41, chart 3 at 73 and 76.
    const int gaps[3] = {3, 4, 3};
    for (int c = 0; c < 3; ++c) {
        const std::vector<int>& first = chart.polylines[2 * c].args;
        const std::vector<int>& second = chart.polylines[2 * c + 1].args;
        // The last part of the first stretch, at L2, is one channel wide and serves as the scale,
        // so no pixel size of the device has to be known.
        const int channelWidth = first[6] - first[4];
        EXPECT_GT(channelWidth, 0) << c;
        // The gap runs from the end of the first stretch to the start of the second; in chart 1
        // from 2 to 5, hence 3 channels. The tolerance of 2 allows for coordinates rounded to
        // whole pixels.
        EXPECT_NEAR(second[0] - first[6], gaps[c] * channelWidth, 2) << c;
        EXPECT_EQ(first[5], second[1]) << c;   // both at L2
        EXPECT_EQ(first[1], second[7]) << c;   // both at L3
        EXPECT_LT(first[5], first[1]) << c;    // L2 above L3
    }
}

}  // namespace
}  // namespace edrtest
