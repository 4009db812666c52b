// The EDR test set's charts on a recording device context: the channel axis
// and value axis of the scan charts, the curves of the included statistics
// in their colours, the curve extremes they store, the power and modulation
// charts with their sample counts, and what is drawn when not.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/recording_dc.h"
#include "tests/highrate/HighrateTesting.h"

namespace highratetest {
namespace {

using itemharness::Block;

// The pen colour is what tells the curves apart in the recording: navy draws the Average, green
// the Minimum and dark red the Maximum, as the legend under the scan charts says.
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);

// Offsets of Relative Power's scan references and curve extremes.
constexpr size_t kRelativeAverageReference = 19020;
// Each 32-byte record holds the maximum as a double at +0, its channel as a uint32_t at +8, the
// minimum at +16 and its channel at +24. The channel of the Minimum curve's minimum thus lies at
// 19216 + 32 + 24 = 19272.
constexpr size_t kRelativeExtremes = 19216;   // Average, then Minimum, Maximum 32 bytes apart

// Copies the texts and lines out of the recording when it is constructed. A later report on the
// same context does not show in it, so build a new one after each report.
struct Drawing {
    std::vector<std::string> texts;
    std::vector<int> channelLabels;   // the labels that are whole numbers
    std::vector<platform::DrawCall> lines;

    explicit Drawing(const platform::RecordingDC& dc) {
        // The whole text must be a number, with blanks allowed on both sides: " 0 " counts as a
        // channel label, "1.20 dB" does not. The time charts' whole-number bit labels would match
        // too.
        static const std::regex number(R"(\s*-?\d+\s*)");
        for (const platform::DrawCall& call : dc.CallsOf("TextOut")) {
            texts.push_back(call.text);
            if (std::regex_match(call.text, number)) channelLabels.push_back(std::stoi(call.text));
        }
        lines = dc.CallsOf("LineTo");
    }
    // Counts the LineTo calls made with exactly this pen colour. A curve through n neighbouring
    // values gives n - 1 of them, as its first point needs no line.
    size_t Segments(COLORREF colour) const {
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const platform::DrawCall& l) { return l.penColour == colour; }));
    }
    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
};

// A scan of Relative Power alone, all its channels measured.
Block RelativePowerScan(Block param, uint32_t start, uint32_t stop) {
    // The block came by value, so the caller's copy keeps its settings. Guard time is not switched
    // off here and Relative Power not switched on: both rely on what Defaults sets, and a further
    // enabled quantity would add a chart to the expected 21.
    HighrateParams& p = *reinterpret_cast<HighrateParams*>(param.data());
    p.bPeakDevmEnabled = p.bRmsDevmEnabled = p.bDpskPowerEnabled = p.bGfskPowerEnabled = 0;
    p.bCfsOmegaIEnabled = p.bCfsOmegaIOEnabled = p.bCfsOmegaOEnabled = 0;
    p.bChannelScan = 1;
    p.dwStartChannel = start;
    p.dwStopChannel = stop;
    return param;
}

// Fills one quantity for the channels from start to stop, both included, in its three statistics:
// 0 is Average, 1 Minimum, 2 Maximum. Group 0 is Relative Power.
void Measured(Block& m, int group, uint32_t start, uint32_t stop, double value) {
    for (uint32_t c = start; c <= stop; ++c) {
        for (int s = 0; s < 3; ++s) {
            PutAt(m, ValueAt(group, static_cast<int>(c), s), value);
            // The mark matters as much as the value: one channel of the scan without it and the
            // chart is not drawn. A channel that was run but gave no value carries 0xFF instead of
            // 1.
            m[ExecutedAt(group, static_cast<int>(c), s)] = 1;
        }
    }
}

// The step depends on stop minus start, not on the channel numbers: 40..50 gets the same step of 1
// as 0..10. The cases sit on the borders: a span of 10 gives 1, 11 and 49 give 2, 50 gives 10.
TEST_F(HighrateTest, TheChannelAxisStepsByTheSpanOfTheScan) {
    const struct {
        uint32_t start, stop;
        int step;
    } cases[] = {{0, 10, 1}, {40, 50, 1}, {0, 11, 2}, {0, 49, 2}, {0, 50, 10}, {0, 78, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.stop);
        const int entry = AddSized(RelativePowerScan(Defaults(), c.start, c.stop));
        Measured(Meas(entry), 0, c.start, c.stop, 0.5);
        platform::RecordingDC dc;
        // One chart adds 21 to the result of the report; the tests below use it to count charts.
        EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
        const Drawing d(dc);
        // Stops the test here if labels are missing, since the next lines index the first two and
        // take the last.
        ASSERT_GE(d.channelLabels.size(), 3u);
        EXPECT_EQ(d.channelLabels[0], static_cast<int>(c.start));
        EXPECT_EQ(d.channelLabels[1] - d.channelLabels[0], c.step);
        // The stop channel is labelled even where the step misses it: 0..11 in steps of 2 reaches
        // 10, yet the last number drawn must be 11.
        EXPECT_EQ(d.channelLabels.back(), static_cast<int>(c.stop));
        EXPECT_TRUE(d.Has("Start Channel: " + std::to_string(c.start) + ",  Stop Channel: " + std::to_string(c.stop) +
                          ", Average: blue, Min: green, Max: red"));
    }
}

TEST_F(HighrateTest, ScanChartsDrawTheIncludedStatisticsInTheirColoursOnAnAxisRoundTheValues) {
    Block param = RelativePowerScan(Defaults(), 20, 30);
    std::strcpy(P(param).szDescription, "Left unit");
    const int entry = AddSized(param);
    Measured(Meas(entry), 0, 20, 30, 1.23);

    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    Drawing d(dc);
    EXPECT_TRUE(d.Has("Relative Power: (Left unit)"));
    // The eleven channels 20 to 30 are joined by ten segments in each curve.
    EXPECT_EQ(d.Segments(kNavy), 10u);
    EXPECT_EQ(d.Segments(kGreen), 10u);
    EXPECT_EQ(d.Segments(kDarkRed), 10u);
    // 1.23 everywhere: from 1.2 to 1.4 in steps of 0.02.
    std::vector<std::string> values;
    // Value labels are recognised by their unit. The size is tested first because size() - 3 would
    // wrap round on a shorter text.
    for (const std::string& t : d.texts)
        if (t.size() > 3 && t.compare(t.size() - 3, 3, " dB") == 0) values.push_back(t);
    ASSERT_GE(values.size(), 10u);
    EXPECT_EQ(values[0], "1.20 dB");
    EXPECT_EQ(values[1], "1.22 dB");
    // This compares strings, not numbers. It works because the labels here have the same width;
    // "10.00 dB" would sort before "2.00 dB".
    EXPECT_LE(values.back(), "1.40 dB");

    // Only the included statistics; the default description names nothing.
    P(harness.Param(entry)).bMinimumIncluded = 0;
    P(harness.Param(entry)).bAverageIncluded = 0;
    std::strcpy(P(harness.Param(entry)).szDescription, "Enter your description here");
    // Without this the recording would still hold the first report's ten navy and ten green
    // segments, and the counts of 0 below would fail.
    dc.Clear();
    harness.GraphicReport(entry, dc);
    d = Drawing(dc);
    EXPECT_TRUE(d.Has("Relative Power:"));
    EXPECT_EQ(d.Segments(kNavy), 0u);
    EXPECT_EQ(d.Segments(kGreen), 0u);
    EXPECT_EQ(d.Segments(kDarkRed), 10u);
}

TEST_F(HighrateTest, TheLastScanChartsChannelLabelsEndWithABlank) {
    Block param = Defaults();
    P(param).bChannelScan = 1;
    P(param).dwStartChannel = 0;
    P(param).dwStopChannel = 4;
    // Guard time is off by default; with it on, the nine quantities are enabled and the report
    // draws nine scan charts.
    P(param).bGuardTimeEnabled = 1;
    const int entry = AddSized(param);
    // The groups 0 to 8 are the nine quantities. Each needs its channels marked as measured, or
    // its chart would be left out and the sum of 9 * 21 missed.
    for (int g = 0; g < 9; ++g) Measured(Meas(entry), g, 0, 4, 2.0);

    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 9 * 21);
    const Drawing d(dc);
    // The texts are compared whole, so the blank at the end decides: channel 0 is labelled once in
    // each chart, eight times as " 0" and once, in the last chart, as " 0 ".
    EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), " 0"), 8);
    EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), " 0 "), 1);
    for (const char* caption : {"Relative Power:", "DPSK Power:", "GFSK Power:", "Guard time:", "CFS Omega i:",
                                "CFS Omega i + Omega o:", "CFS Omega o:", "DEVM RMS:", "DEVM Peak:"})
        EXPECT_TRUE(d.Has(caption)) << caption;
    // The value labels carry the quantity's unit.
    for (const char* label : {"1.90 dB", "1.90 us", "1.90 kHz", "1.90 %"}) EXPECT_TRUE(d.Has(label)) << label;
}

TEST_F(HighrateTest, TheStoredExtremesAreTheCurvesOwnWhereverTheyLie) {
    const int entry = AddSized(RelativePowerScan(Defaults(), 2, 6));
    Block& m = Meas(entry);
    // Sets the executed marks; the zeros are replaced by the columns below.
    Measured(m, 0, 2, 6, 0.0);
    // One row for each statistic, one column for each of the channels 2 to 6. Rows wholly below
    // zero or far above it would show up a search that starts from a fixed value instead of the
    // curve's first one.
    const double columns[3][5] = {
        {-75, -61, -64, -61, -80},   // all below -50: the maximum -61 at its first channel
        {60, 55, 55, 70, 58},        // all above +50
        {1.23, 1.23, 1.23, 1.23, 1.23},
    };
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 5; ++i) PutAt(m, ValueAt(0, 2 + i, s), columns[s][i]);
    // What an earlier pass left.
    PutAt<uint32_t>(m, kRelativeExtremes + 8, 77);

    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    // With equal values the first channel wins: -61 stands at channels 3 and 5 and is stored with
    // 3, 55 at 3 and 4 is stored with 3. A flat curve has both extremes at its first channel, 2.
    const struct {
        double maximum;
        uint32_t maximumChannel;
        double minimum;
        uint32_t minimumChannel;
    } expected[3] = {{-61, 3, -80, 6}, {70, 5, 55, 3}, {1.23, 2, 1.23, 2}};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const size_t at = kRelativeExtremes + 32 * static_cast<size_t>(s);
        EXPECT_EQ(At<double>(m, at), expected[s].maximum);
        EXPECT_EQ(At<uint32_t>(m, at + 8), expected[s].maximumChannel);
        EXPECT_EQ(At<double>(m, at + 16), expected[s].minimum);
        EXPECT_EQ(At<uint32_t>(m, at + 24), expected[s].minimumChannel);
    }
    // The scan curves hold the columns, channel 2 first.
    const uint32_t curve = At<uint32_t>(m, kRelativeAverageReference);
    // The reference holds the curve's offset within the same block. It is asserted because the
    // reads below go wherever it points.
    ASSERT_EQ(curve, 22480u);
    // The curve is packed, one double for each channel from the start channel on: channel 4 is i =
    // 2, at 22480 + 16, and holds -64.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At<double>(m, curve + 8 * i), columns[0][i]);
    // The axis covers every value of the three curves.
    const Drawing d(dc);
    // The value labels are drawn from the bottom of the axis upwards, so the first one with the
    // unit is the lowest.
    const auto lowest = std::find_if(d.texts.begin(), d.texts.end(), [](const std::string& t) {
        return t.size() > 3 && t.compare(t.size() - 3, 3, " dB") == 0;
    });
    ASSERT_NE(lowest, d.texts.end());
    // std::stod reads the number and stops at the unit.
    EXPECT_LE(std::stod(*lowest), -80.0);
    EXPECT_EQ(d.Segments(kNavy), 4u);
}

// The tester answers "NAN" for Relative Power at channels 11 and 13 of a
// scan 10..13: those channels are gaps in the curves and enter neither the
// extremes nor the axis; the summary's states are those of the channels
// the extremes were found on, also with the stop channel "NAN".
TEST_F(HighrateTest, AScanChannelWithoutAValueIsAGapNeverAZero) {
    harness.UseTester(Tester());
    // Changes the tester's answer from channel to channel: the command that names the channel
    // passes here first, so the matching reply is in place for the reading that follows.
    harness.OnTesterCommand([this](const std::string& command) {
        if (command.find("CONF:POW:MPE:MFR ") == std::string::npos) return;
        // The semicolon closes the number, so a channel cannot match the beginning of a longer
        // one.
        const auto at = [&](int channel) { return command.find("MFR " + std::to_string(channel) + ";") != std::string::npos; };
        std::string reply = MpeReply();
        // Fields 9, 10 and 11 of the reply are Relative Power's Average, Minimum and Maximum. The
        // standard reply is built afresh for each command, so a "NAN" does not carry over from
        // channel 11 to 12.
        if (at(11) || at(13)) reply = MpeReply({{9, "NAN"}, {10, "NAN"}, {11, "NAN"}});
        if (at(12)) reply = MpeReply({{9, "-0.70"}, {10, "-0.75"}, {11, "-0.65"}});
        harness.Tester()->SetValue("MPE", reply);
    });
    const int entry = harness.Add(item, RelativePowerScan(Defaults(), 10, 13));
    harness.Run(InCall());
    Block& m = Meas(entry);
    for (int s = 0; s < 3; ++s) {
        // 0xFF means run without a value, as opposed to 1 for a measured channel. The curves and
        // extremes have to skip such a channel.
        EXPECT_EQ(m[ExecutedAt(0, 11, s)], 0xFF) << s;
        EXPECT_EQ(m[ExecutedAt(0, 13, s)], 0xFF) << s;
    }
    // Average: -0.58 at 10, -0.70 at 12.
    EXPECT_EQ(At<double>(m, kRelativeExtremes), -0.58);
    EXPECT_EQ(At<uint32_t>(m, kRelativeExtremes + 8), 10u);
    EXPECT_EQ(At<double>(m, kRelativeExtremes + 16), -0.70);
    EXPECT_EQ(At<uint32_t>(m, kRelativeExtremes + 24), 12u);
    // A gap is stored as the marker kCurveGap, keeping the later channels at their places. The
    // marker compares equal to itself, so it is an ordinary number and not a NaN.
    const double expectedCurve[4] = {-0.58, kCurveGap, -0.70, kCurveGap};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(At<double>(m, 22480 + 8 * i), expectedCurve[i]) << i;

    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    const Drawing d(dc);
    // From -0.75 to -0.54 only: -0.80 to -0.40, and no 0 on the axis.
    EXPECT_TRUE(d.Has("-0.80 dB"));
    EXPECT_TRUE(d.Has("-0.40 dB"));
    // A gap taken as 0 would stretch the axis up to zero and make this label appear.
    EXPECT_FALSE(d.Has("0.00 dB"));
    EXPECT_FALSE(d.Has("0.10 dB"));
    // Every channel has a gap beside it: no segment of any curve.
    EXPECT_EQ(d.Segments(kNavy) + d.Segments(kGreen) + d.Segments(kDarkRed), 0u);

    const std::vector<std::string> summary = itemharness::WithoutLines(Section(entry, 1).calls);
    // The Average comes first in the summary: a name and a result for its maximum, then the same
    // for its minimum.
    const std::vector<std::string> average(summary.begin(), summary.begin() + 4);
    EXPECT_EQ(average, (std::vector<std::string>{
                           "ShowTestName(Relative Power Maximum:,@ Channel: 10, Average,(null))",
                           "ShowResult(false,false,-0.58d,dB,255,1)",
                           "ShowTestName(Relative Power Minimum:,@ Channel: 12, Average,(null))",
                           "ShowResult(false,false,-0.7d,dB,255,1)",
                       }));
}

// No report is made here, so the curves and extremes checked below can only come from the run
// itself.
TEST_F(HighrateTest, TheScanEndLeavesTheCurvesAndTheirExtremesForReportsWithoutCharts) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item, RelativePowerScan(Defaults(), 4, 6));
    harness.Run(InCall());
    const Block& m = Meas(entry);
    // The Mestor's -0.58 on every channel: the first channel holds both.
    EXPECT_EQ(At<double>(m, kRelativeExtremes), -0.58);
    EXPECT_EQ(At<uint32_t>(m, kRelativeExtremes + 8), 4u);
    EXPECT_EQ(At<double>(m, kRelativeExtremes + 16), -0.58);
    EXPECT_EQ(At<uint32_t>(m, kRelativeExtremes + 24), 4u);
    // The third record, at 2 * 32 bytes, belongs to the Maximum curve.
    EXPECT_EQ(At<double>(m, kRelativeExtremes + 64), -0.54);   // Maximum
    EXPECT_EQ(At<double>(m, 22480 + 8 * 2), -0.58);            // Average curve, channel 6
}

TEST_F(HighrateTest, AnExportPassDrawsNoCurveButRefreshesTheScan) {
    const int entry = AddSized(RelativePowerScan(Defaults(), 0, 3));
    Block& m = Meas(entry);
    Measured(m, 0, 0, 3, 4.5);
    // One Minimum value differs from the 4.5 elsewhere, so the stored curve and its minimum can be
    // traced to channel 2.
    PutAt(m, ValueAt(0, 2, 1), -3.0);
    SubModuleLink& link = harness.Link();
    // DisplayGraphic is called directly, so the link is set up by hand. With no device context at
    // all, the pass must get by without drawing.
    link.m_Draw.m_bExportPass = 1;
    link.m_Draw.m_pDC = nullptr;
    // The sections 0 to 10 are called in turn; true comes back for section 10 alone and marks the
    // last one.
    for (int section = 0; section <= 10; ++section)
        EXPECT_EQ(item.Item().DisplayGraphic(&link, harness.Param(entry).data(), m.data(), section), section == 10);
    link.m_Draw.m_bExportPass = 0;
    // The curves follow one another: four channels of 8 bytes put the Minimum curve 32 bytes after
    // the Average, and channel 2 is 16 bytes into it.
    EXPECT_EQ(At<double>(m, 22480 + 32 + 16), -3.0);              // Minimum curve, channel 2
    EXPECT_EQ(At<double>(m, kRelativeExtremes + 32 + 16), -3.0);  // Minimum's minimum
    EXPECT_EQ(At<uint32_t>(m, kRelativeExtremes + 32 + 24), 2u);
}

TEST_F(HighrateTest, AnUnfinishedScanGetsNoChartAndKeepsItsExtremes) {
    const int entry = AddSized(RelativePowerScan(Defaults(), 0, 3));
    Block& m = Meas(entry);
    // Channel 3 is left without its mark, which is what makes the scan 0..3 unfinished.
    Measured(m, 0, 0, 2, 4.5);
    // A value no measurement here would give: if the report recalculated the extremes, it would be
    // replaced by 4.5.
    PutAt(m, kRelativeExtremes, 9.75);
    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    EXPECT_TRUE(dc.CallsOf("TextOut").empty());
    EXPECT_EQ(At<double>(m, kRelativeExtremes), 9.75);
    EXPECT_EQ(At<double>(m, 22480), 0.0);

    // A block whose channels no dialog gives: no scan at all.
    P(harness.Param(entry)).dwStopChannel = 90;
    // Channel 3 is completed too, but the stop channel of 90 lies beyond the last channel, 78. The
    // recording needs no clearing, as the first report left no text in it.
    Measured(m, 0, 0, 3, 4.5);
    harness.GraphicReport(entry, dc);
    EXPECT_TRUE(dc.CallsOf("TextOut").empty());
}

TEST_F(HighrateTest, TheTimeChartsShowTheSamplesOfPacketTypeAndSpan) {
    harness.UseTester(Tester());
    Block param = Defaults();
    P(param).bIncludingGraphics = 1;
    P(param).nPacketType = 1;   // 2-DH3
    P(param).nSpanPower = 5;
    P(param).nSpanModulation = 6;
    const int entry = harness.Add(item, param);
    harness.Run(InCall());
    // The run sets both flags when it has stored the curves. Without them neither time chart is
    // drawn, so the rest of the test depends on this.
    ASSERT_EQ(Param(entry).bPowerGraphicsFlag + Param(entry).bModulationGraphicsFlag, 2);

    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 2 * 21);
    const Drawing d(dc);
    EXPECT_TRUE(d.Has("Power Graphic"));
    EXPECT_TRUE(d.Has("Modulation Graphic"));
    EXPECT_EQ(std::count(d.texts.begin(), d.texts.end(), "Mode: All, Display Channel: ---"), 2);
    // Over 1875 bits from -100, a step of 187, 2500 samples; the modulation
    // over 3125 bits, as many samples.
    for (const char* label : {"187", "374", "1683", "-80.00 dB", "10.00 dB", "312", "2808", "0.00", "0.35"})
        EXPECT_TRUE(d.Has(label)) << label;
    // Both charts draw in navy, so the counts add up: 2500 samples give 2499 segments, 3125 give
    // 3124. The labels checked above are multiples of a tenth of the span cut to whole bits: 3125
    // gives 312, and nine times that is 2808.
    EXPECT_EQ(d.Segments(kNavy), 2499u + 3124u);

    // Each count is the power chart's plus the modulation chart's, each one less than its samples:
    // the first case shows 157 and 39 samples. There is no new run in between; the changed
    // settings only choose how much of the stored curves is shown.
    const struct {
        int32_t packetType, spanPower, spanModulation;
        size_t segments;
    } cases[] = {{0, 0, 0, 156 + 38}, {5, 4, 3, 625 + 312}, {4, 6, 1, 2499 + 77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packetType << "/" << c.spanPower << "/" << c.spanModulation);
        P(harness.Param(entry)).nPacketType = c.packetType;
        P(harness.Param(entry)).nSpanPower = c.spanPower;
        P(harness.Param(entry)).nSpanModulation = c.spanModulation;
        dc.Clear();
        harness.GraphicReport(entry, dc);
        EXPECT_EQ(Drawing(dc).Segments(kNavy), c.segments);
    }

    // The single channel measured, and settings no dialog offers: no chart.
    P(harness.Param(entry)).nMeasureMode = 1;
    P(harness.Param(entry)).dwDisplayChannel = 12;
    // Packet types run from 0 to 5. Type 6 takes away the power chart alone; the modulation chart
    // is still drawn and shows the mode line.
    P(harness.Param(entry)).nPacketType = 6;
    dc.Clear();
    harness.GraphicReport(entry, dc);
    Drawing single(dc);
    EXPECT_FALSE(single.Has("Power Graphic"));
    EXPECT_TRUE(single.Has("Mode: Single, Display Channel: 12"));
    // The modulation span ends at 6, so now the second chart goes as well and the report returns
    // 0.
    P(harness.Param(entry)).nSpanModulation = 7;
    dc.Clear();
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);

    // Without the run's flag, no chart.
    P(harness.Param(entry)).nPacketType = 0;
    P(harness.Param(entry)).nSpanModulation = 0;
    // The settings are valid again, so the missing flag alone holds back the modulation chart and
    // one chart's 21 remain.
    P(harness.Param(entry)).bModulationGraphicsFlag = 0;
    dc.Clear();
    EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
    EXPECT_TRUE(Drawing(dc).Has("Power Graphic"));
}

TEST_F(HighrateTest, WithoutGraphicsAndScanNothingIsDrawnOrChanged) {
    const int entry = AddSized(Defaults());
    const Block before = Meas(entry);
    SubModuleLink& link = harness.Link();
    platform::RecordingDC dc;
    link.m_Draw.m_pDC = &dc;
    // Sections outside 0 to 10 are simply answered with false, so a caller may pass them.
    for (int section : {-1, 0, 5, 9, 11, 100})
        EXPECT_FALSE(item.Item().DisplayGraphic(&link, harness.Param(entry).data(), Meas(entry).data(), section));
    EXPECT_TRUE(item.Item().DisplayGraphic(&link, harness.Param(entry).data(), Meas(entry).data(), 10));
    // The context is a local of this test while the link belongs to the harness, so the pointer is
    // taken back.
    link.m_Draw.m_pDC = nullptr;
    EXPECT_TRUE(dc.Calls().empty());
    // Compares the whole block: no curve, reference or extreme may be written when there is
    // nothing to chart.
    EXPECT_EQ(Meas(entry), before);

    // The scan without graphics: no time chart, even with the run's flags.
    P(harness.Param(entry)).bChannelScan = 1;
    P(harness.Param(entry)).bPowerGraphicsFlag = 1;
    P(harness.Param(entry)).bModulationGraphicsFlag = 1;
    // The scan keeps the time charts away in spite of their flags, and no channel is marked as
    // measured, so there is no scan chart either.
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
}

}  // namespace
}  // namespace highratetest
