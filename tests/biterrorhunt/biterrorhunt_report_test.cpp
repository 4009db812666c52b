// The BER sensitivity search's report as the exporter receives it and as
// its chart is drawn: the header and the impaired-transmitter lines, the
// single measurement without limits, the scan's highest and lowest level
// (true ones, also in an export without a chart drawn) or its detail list
// in two halves, the chart's level axis, the sections' bounds and the demo
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/recording_dc.h"
#include "tests/biterrorhunt/BitErrorHuntTesting.h"

namespace biterrorhunttest {
namespace {

using itemharness::Block;

Block Scan(Block param, uint32_t start, uint32_t stop, bool details) {
    param = ScanBlock(std::move(param), start, stop);
    BitErrorHuntParam& p = *reinterpret_cast<BitErrorHuntParam*>(param.data());
    p.dwChannelCount = stop + 1;
    p.bShowDetailedValues = details ? 1 : 0;
    return param;
}

// Every channel of the scan measured, the level found by channel.
void Measured(BitErrorHuntMeas& m, uint32_t start, uint32_t stop, double (*level)(uint32_t)) {
    for (uint32_t c = start; c <= stop; ++c) {
        m.adResult[c] = level(c);
        m.abResultExecuted[c] = m.abResultPassed[c] = 1;
    }
}

TEST_F(BitErrorHuntTest, TheHeaderNamesTheSearchAndTheImpairments) {
    Block param = Defaults();
    P(param).nPatternType = 1;
    P(param).bWhitening = 1;
    const int entry = AddSized(param);
    EXPECT_EQ(WithoutLines(Section(entry, 0).calls),
              (std::vector<std::string>{
                  "ShowTestSetHeader(Hopping Scheme: RX/TX single frequency, Packet Type: DH3, Length of Testsequence: "
                  "183, TX Frequency: 0, RX Frequency: 78)",
                  "ShowTestSetHeader(Search Tx Level Lower: -90.0 dBm, Search Tx Level Upper: -70.0 dBm, Search "
                  "Cycles: 41, Search Value: 1000.00 *1E-6 )",
                  "ShowTestSetHeader(Pattern: DPRS, 20 Packets)",
                  "ShowTestSetHeader(Loopback Delay: Off, Whitening: On)",
              }));
    // The impaired-transmitter lines in their quotes; an unknown mode is "Off".
    P(harness.Param(entry)).nDirtyTxMode = 7;
    EXPECT_EQ(WithoutLines(Section(entry, 1).calls),
              (std::vector<std::string>{"ShowTestSetHeader(\"Loopback Delay: Off, Dirty Transmitter: Off\")"}));
    P(harness.Param(entry)).nDirtyTxMode = 3;
    P(harness.Param(entry)).nPacketType = 5;
    EXPECT_EQ(WithoutLines(Section(entry, 1).calls),
              (std::vector<std::string>{"ShowTestSetHeader(\"Loopback Delay: Off, Dirty Transmitter: Single Values\")",
                                        "ShowTestSetHeader(\"Drift: Off\")",
                                        "ShowTestSetHeader(\"Frequency Offset       Symb Time Error\")",
                                        "ShowTestSetHeader(\"+0.0,   0.00\")"}));
}

// Those texts exist in English only: a German report shows them as well.
TEST_F(BitErrorHuntTest, TheImpairmentTextsFallBackToEnglishInGerman) {
    const platform::Language previous = platform::UiLanguage();
    platform::SetUiLanguage(platform::Language::German);
    const int entry = AddSized(Defaults());
    const std::vector<std::string> lines = WithoutLines(Section(entry, 1).calls);
    const std::vector<std::string> header = WithoutLines(Section(entry, 0).calls);
    platform::SetUiLanguage(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"ShowTestSetHeader(\"Loopback Delay: Aus, Dirty Transmitter: Off\")"}));
    ASSERT_EQ(header.size(), 4u);
    EXPECT_EQ(header[3], "ShowTestSetHeader(Loopback Delay: Aus, Whitening: Aus)");
}

TEST_F(BitErrorHuntTest, TheSingleMeasurementHasNoLimits) {
    const int entry = AddSized(Defaults());
    BitErrorHuntMeas& m = Meas(entry);
    m.adBer[0] = 0.001;
    m.abBerPassed[0] = m.abBerExecuted[0] = 1;
    m.adPer[0] = 5.0;
    m.abPerExecuted[0] = 0xFF;
    m.adResult[0] = -85.3;
    m.abResultPassed[0] = m.abResultExecuted[0] = 1;
    EXPECT_EQ(WithoutLines(Section(entry, 2).calls), (std::vector<std::string>{
                                                         "ShowTestName(BER:,*1E-6,(null))",
                                                         "ShowResult(false,false,1000d,,1,1)",
                                                         "ShowTestName(Search Result (Tx Level):,,(null))",
                                                         "ShowResult(false,false,-85.3d,dBm,1,1)",
                                                     }));
    P(harness.Param(entry)).bPerSelected = 1;
    EXPECT_EQ(WithoutLines(Section(entry, 2).calls)[3], "ShowResult(false,false,5d,%,0,255)");
    // With every flag off nothing, not even the separator.
    P(harness.Param(entry)).bBerSelected = P(harness.Param(entry)).bPerSelected = 0;
    P(harness.Param(entry)).bSearchResultSelected = 0;
    EXPECT_TRUE(Section(entry, 2).calls.empty());
    EXPECT_TRUE(Section(entry, 3).calls.empty());
}

std::vector<int> ListedChannels(const ExportedSection& s) {
    std::vector<int> channels;
    for (const std::string& call : WithoutLines(s.calls)) {
        const size_t at = call.find("Channel: ");
        if (at != std::string::npos) channels.push_back(std::stoi(call.substr(at + 9)));
    }
    return channels;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> r;
    for (int c = first; c <= last; ++c) r.push_back(c);
    return r;
}

TEST_F(BitErrorHuntTest, TheDetailListSplitsBeyondFortyChannels) {
    const struct {
        uint32_t start, stop;
        std::vector<int> first, second;
    } cases[] = {
        {0, 78, Range(0, 39), Range(40, 78)},
        {20, 78, Range(20, 49), Range(50, 78)},
        {0, 39, Range(0, 39), {}},
        {78, 78, {78}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.stop));
        const int entry = AddSized(Scan(Defaults(), c.start, c.stop, true));
        Measured(Meas(entry), c.start, c.stop, [](uint32_t ch) { return -80.0 + ch * 0.1; });
        EXPECT_EQ(ListedChannels(Section(entry, 2)), c.first);
        EXPECT_EQ(ListedChannels(Section(entry, 3)), c.second);
    }
    const int entry = AddSized(Scan(Defaults(), 20, 22, true));
    Measured(Meas(entry), 20, 22, [](uint32_t) { return -81.25; });
    Meas(entry).abResultExecuted[21] = 0xFF;
    EXPECT_EQ(WithoutLines(Section(entry, 2).calls)[0], "ShowTestName(Search Result (Tx Level):,Channel: 20,(null))");
    EXPECT_EQ(WithoutLines(Section(entry, 2).calls)[1], "ShowResult(false,false,-81.25d,dBm,255,1)");
    EXPECT_EQ(WithoutLines(Section(entry, 2).calls)[3], "ShowResult(false,false,-81.25d,dBm,255,255)");
    // Not while the scan's last channel is unmeasured, nor without the search result.
    Meas(entry).abResultExecuted[22] = 0;
    EXPECT_TRUE(Section(entry, 2).calls.empty());
    Meas(entry).abResultExecuted[22] = 1;
    P(harness.Param(entry)).bSearchResultSelected = 0;
    EXPECT_TRUE(Section(entry, 2).calls.empty());
}

TEST_F(BitErrorHuntTest, TheExtremesAreTheTrueOnesWithoutAChartDrawn) {
    const int entry = AddSized(Scan(Defaults(), 10, 14, false));
    // Every level above +20 dBm; a stale maximum and minimum in the block.
    Measured(Meas(entry), 10, 14, [](uint32_t ch) { return ch == 12 ? 31.5 : ch == 13 ? 21.0 : 25.0; });
    Meas(entry).adResult[14] = 21.0;   // a tie: the lower channel keeps the minimum
    Meas(entry).adResult[10] = 99.0;   // "NAN": not a value
    Meas(entry).abResultExecuted[10] = 0xFF;
    Meas(entry).dResultMin = 20.0;
    Meas(entry).dwResultMinChannel = 77;

    EXPECT_EQ(WithoutLines(Section(entry, 2).calls), (std::vector<std::string>{
                                                         "ShowTestName(Search Result (Tx Level) Maximum:,@ Channel: 12,(null))",
                                                         "ShowResult(false,false,31.5d,dBm,1,1)",
                                                         "ShowTestName(Search Result (Tx Level) Minimum:,@ Channel: 13,(null))",
                                                         "ShowResult(false,false,21d,dBm,1,1)",
                                                     }));
    EXPECT_EQ(Meas(entry).dwResultMinChannel, 13u);
    EXPECT_EQ(Meas(entry).dResultMin, 21.0);

    // The text export of a report loaded from a file, never drawn.
    Meas(entry).dResultMin = 20.0;
    const std::vector<std::string> report = WithoutLines(harness.ExportReport(entry));
    EXPECT_NE(std::find(report.begin(), report.end(), "ShowResult(false,false,21d,dBm,1,1)"), report.end())
        << testing::PrintToString(report);
}

TEST_F(BitErrorHuntTest, SectionsEndAtThreeAndTheChartAtZero) {
    const int entry = AddSized(Scan(Defaults(), 0, 2, false));
    SubModuleLink& link = harness.Link();
    for (int section = 0; section <= 3; ++section)
        EXPECT_EQ(item.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(), section),
                  section == 3)
            << section;
    EXPECT_TRUE(item.Item().DisplayGraphic(&link, harness.Param(entry).data(), harness.Meas(entry).data(), 0));
}

std::vector<std::string> LevelLabels(const platform::RecordingDC& dc) {
    std::vector<std::string> texts;
    for (const auto& call : dc.CallsOf("TextOut"))
        if (call.text.size() > 4 && call.text.compare(call.text.size() - 4, 4, " dBm") == 0) texts.push_back(call.text);
    return texts;
}

// The level axis follows the values drawn; its step the spread of the values.
TEST_F(BitErrorHuntTest, TheChartsLevelAxisFollowsTheSpreadOfTheLevels) {
    {
        const int entry = AddSized(Scan(Defaults(), 0, 4, false));
        Measured(Meas(entry), 0, 4, [](uint32_t ch) { return ch == 1 ? -88.24 : ch == 3 ? -86.15 : -87.0; });
        platform::RecordingDC dc;
        EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
        EXPECT_EQ(LevelLabels(dc), (std::vector<std::string>{"-88.3 dBm", "-87.8 dBm", "-87.3 dBm", "-86.8 dBm",
                                                             "-86.3 dBm"}));
        // The chart array is filled from the channels' levels, whatever it held.
        double curve[5];
        std::memcpy(curve, harness.Meas(entry).data() + 2416, sizeof curve);
        EXPECT_DOUBLE_EQ(curve[1], -88.24);
        EXPECT_DOUBLE_EQ(curve[3], -86.15);
        EXPECT_EQ(Meas(entry).dResultMax, -86.15);
        EXPECT_EQ(Meas(entry).dwResultMaxChannel, 3u);
    }
    // Levels within half a decibel: a step of 0.02 over -80.1..-79.4.
    const int entry = AddSized(Scan(Defaults(), 0, 4, false));
    Measured(Meas(entry), 0, 4, [](uint32_t ch) { return ch == 2 ? -79.55 : -80.0; });
    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    const std::vector<std::string> labels = LevelLabels(dc);
    ASSERT_GE(labels.size(), 35u);
    EXPECT_LE(labels.size(), 36u);
    EXPECT_EQ(labels.front(), "-80.1 dBm");
}

TEST_F(BitErrorHuntTest, NoChartWithoutTheScanTheSearchResultOrBeforeItsLastChannel) {
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(AddSized(Defaults()), dc), 0);
    const int entry = AddSized(Scan(Defaults(), 0, 4, false));
    Measured(Meas(entry), 0, 3, [](uint32_t) { return -75.0; });
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
    Meas(entry).abResultExecuted[4] = 1;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
    P(harness.Param(entry)).bSearchResultSelected = 0;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
}

TEST_F(BitErrorHuntTest, TheDemoFillsEveryChannelOfTheRangeAtOnce) {
    const int entry = harness.Add(item, Scan(Defaults(), 5, 9, false));
    itemharness::RunOptions o = InCall();
    o.demo = true;
    const itemharness::RunResult run = harness.Run(o);
    EXPECT_EQ(run.passed, 10);   // the BER and the search result; the PER is not shown
    EXPECT_EQ(run.failed + run.invalid, 0);
    for (uint32_t c = 5; c <= 9; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Meas(entry).abResultExecuted[c], 1);
        EXPECT_EQ(Meas(entry).abPerExecuted[c], 0);
        EXPECT_DOUBLE_EQ(Meas(entry).adBer[c], 0.001);
        EXPECT_EQ(Meas(entry).adPer[c], 0.1);
        EXPECT_GE(Meas(entry).adResult[c], -80.0);
        EXPECT_LE(Meas(entry).adResult[c], -70.0);
    }
    EXPECT_EQ(Meas(entry).abResultExecuted[10], 0);

    // A value not selected is not executed; a stored range past channel 78
    // ends there. Without the scan the one channel a run measures and the
    // report shows, the start channel, is filled and counted, and no other.
    for (const bool scan : {true, false}) {
        SCOPED_TRACE(scan ? "scan" : "no scan");
        itemharness::Harness h;
        Block param = Defaults();
        P(param).dwSelectedTests = 4;
        P(param).dwStartChannel = 70;
        P(param).dwStopChannel = 4000000000u;
        P(param).nHoppingScheme = 0;
        P(param).bScanEnable = scan ? 1 : 0;
        const int entry = h.Add(item, param);
        const itemharness::RunResult demo = h.Run(o);
        const BitErrorHuntMeas& m = h.MeasAs<BitErrorHuntMeas>(entry);
        EXPECT_EQ(demo.passed, scan ? 9 : 1);
        EXPECT_EQ(m.abBerExecuted[70], 0);
        EXPECT_EQ(m.abResultExecuted[70], 1);
        EXPECT_EQ(m.abResultExecuted[78], scan ? 1 : 0);
        if (!scan) {
            const std::vector<std::string> report = h.ExportReport(entry);
            EXPECT_EQ(std::count_if(report.begin(), report.end(),
                                    [](const std::string& line) { return line.ends_with(",1,1)"); }),
                      demo.passed);
        }
    }
}

}  // namespace
}  // namespace biterrorhunttest
