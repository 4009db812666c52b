// The EDR test set's report lines as the exporter receives them: the header
// by hopping scheme, test mode and scan; the single channel with its limits
// and verdicts; the scan's detail lists split in two; its summary of the
// curve extremes, which is there without a chart having been drawn; and
// the sections' bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/recording_dc.h"
#include "tests/highrate/HighrateTesting.h"

namespace highratetest {
namespace {

using itemharness::Block;

using suitetesting::Starting;

using itemharness::WithoutLine;
using itemharness::WithoutLines;

// Only Relative Power (result group 0) enabled, with its Average.
Block OneQuantity(Block param) {
    HighrateParams& p = *reinterpret_cast<HighrateParams*>(param.data());
    p.bPeakDevmEnabled = p.bRmsDevmEnabled = p.bDpskPowerEnabled = p.bGfskPowerEnabled = 0;
    p.bCfsOmegaIEnabled = p.bCfsOmegaIOEnabled = p.bCfsOmegaOEnabled = 0;
    p.bMinimumIncluded = p.bMaximumIncluded = 0;
    return param;
}

Block Scan(Block param, uint32_t start, uint32_t stop, bool details) {
    HighrateParams& p = *reinterpret_cast<HighrateParams*>(param.data());
    p.bChannelScan = 1;
    p.dwStartChannel = start;
    p.dwStopChannel = stop;
    p.bShowDetailedValues = details ? 1 : 0;
    return param;
}

TEST_F(HighrateTest, TheHeaderFollowsHoppingTestModeScanAndMeasureMode) {
    const struct {
        int32_t hopping, testMode, measureMode;
        bool scan;
        const char* first;
        const char* second;
    } cases[] = {
        {0, 0, 0, false, "Hop Scheme: Hopping Europe/USA, Packet Type: 2-DH3",
         "Tx Level: -40.0 dBm,  10 Bursts , Mode: All"},
        {1, 1, 1, false, "Hop Scheme: Hopping France, Packet Type: 2-DH3",
         "Tx Level: -40.0 dBm,  10 Bursts, Mode: Single, Measure channel: 12"},
        {2, 0, 1, true, "Hop Scheme: Reduced Hopping, Packet Type: 2-DH3",
         "Tx Level: -40.0 dBm,  10 Bursts, Mode: ---, Measure channel: 12"},
        {3, 1, 0, true, "Hop Scheme: RX/TX single frequency, Packet Type: 2-DH3",
         "Tx Level: -40.0 dBm,  10 Bursts , Mode: ---"},
        {3, 1, 0, false, "Hop Scheme: RX/TX single frequency, Packet Type: 2-DH3,  TX Frequency 5", nullptr},
        {3, 0, 0, true, "Hop Scheme: RX/TX single frequency, Packet Type: 2-DH3,  RX Frequency: 70", nullptr},
        {3, 2, 0, false,
         "Hop Scheme: RX/TX single frequency, Packet Type: 2-DH3,  TX Frequency: 5, RX Frequency: 70", nullptr},
        // Values no dialog offers have no text.
        {7, 0, 4, false, "Hop Scheme: , Packet Type: 2-DH3", "Tx Level: -40.0 dBm,  10 Bursts , Mode: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).nTestModeType = c.testMode;
        P(param).nMeasureMode = c.measureMode;
        P(param).bChannelScan = c.scan ? 1 : 0;
        P(param).nPacketType = 1;
        P(param).dwTxFrequency = 5;
        P(param).dwRxFrequency = 70;
        P(param).dwDisplayChannel = 12;
        suitetesting::ExpectHeader(Section(AddSized(param), 0), c.first, c.second);
    }

    Block param = Defaults();
    P(param).nTestModeType = 1;
    P(param).nDataPatternType = 3;
    P(param).dwSequenceTestLength = 552;
    EXPECT_EQ(WithoutLine(Section(AddSized(param), 0).calls[2]),
              "ShowTestSetHeader(Testmode Type: TX Test,  Pattern: 11110000, Length of testsequence: 552)");
    P(param).nTestModeType = 0;
    P(param).nDataPatternType = 9;
    EXPECT_EQ(WithoutLine(Section(AddSized(param), 0).calls[2]),
              "ShowTestSetHeader(Testmode Type: Loopback,  Pattern: , Length of testsequence: 552)");
}

TEST_F(HighrateTest, WithoutTheScanTheReportShowsTheChannelsResultsWithLimitsAndVerdicts) {
    harness.UseTester(Tester("", "value MPE \"" + MpeReply({{18, "80"}}) + "\"\n"));
    Block param = Defaults();
    P(param).dwStartChannel = 30;
    P(param).bGuardTimeEnabled = 1;
    const int entry = harness.Add(item, param);
    harness.Run(InCall());
    ASSERT_EQ(Param(entry).dwChannelCount, 30u);

    const std::vector<std::string> report = harness.ExportReport(entry);
    const std::vector<std::string> results = Starting(report, "ShowResult");
    ASSERT_EQ(results.size(), 9u * 3u);
    EXPECT_EQ(WithoutLines(std::vector<std::string>(report.begin() + 3, report.begin() + 9)),
              (std::vector<std::string>{
                  "ShowTestName(Relative Power:,Average,(null))",
                  "ShowResult(-4d,1d,-0.58d,dB,1,1)",
                  "ShowTestName(Relative Power:,Minimum,(null))",
                  "ShowResult(-4d,1d,-0.62d,dB,1,1)",
                  "ShowTestName(Relative Power:,Maximum,(null))",
                  "ShowResult(-4d,1d,-0.54d,dB,1,1)",
              }));
    // Section 4 has GFSK before DPSK, without limits; section 5 the
    // frequency stabilities and DEVM with theirs.
    const std::vector<std::string> names = WithoutLines(Starting(report, "ShowTestName"));
    EXPECT_EQ(names[3], "ShowTestName(GFSK Power:,Average,(null))");
    EXPECT_EQ(names[6], "ShowTestName(DPSK Power:,Average,(null))");
    EXPECT_EQ(names[9], "ShowTestName(Guard time:,Average,(null))");
    EXPECT_EQ(names[12], "ShowTestName(CFS Omega i:,Average,(null))");
    EXPECT_EQ(names[15], "ShowTestName(CFS Omega i + Omega o:,Average,(null))");
    EXPECT_EQ(names[18], "ShowTestName(CFS Omega o:,Average,(null))");
    EXPECT_EQ(names[21], "ShowTestName(DEVM RMS:,Average,(null))");
    EXPECT_EQ(names[26], "ShowTestName(DEVM Peak:,Maximum,(null))");
    EXPECT_EQ(WithoutLine(results[3]), "ShowResult(false,false,2.1d,dBm,1,1)");
    // The guard time is shown without the limits it keeps.
    EXPECT_EQ(WithoutLine(results[9]), "ShowResult(false,false,5.02d,us,1,1)");
    EXPECT_EQ(WithoutLine(results[13]), "ShowResult(-75d,75d,80d,kHz,0,1)");   // the failed minimum
    EXPECT_EQ(WithoutLine(results[20]), "ShowResult(-10d,10d,2.4d,kHz,1,1)");
    EXPECT_EQ(WithoutLine(results[21]), "ShowResult(false,20d,6.2d,%,1,1)");
    EXPECT_EQ(WithoutLine(results[26]), "ShowResult(false,35d,16.5d,%,1,1)");

    // DEVM's limits follow the modulation of the packet type.
    Block& p = harness.Param(entry);
    const struct {
        int32_t packetType;
        const char* rms;
        const char* peak;
    } limits[] = {{0, "20d", "35d"}, {2, "20d", "35d"}, {3, "13d", "25d"}, {5, "13d", "25d"}};
    for (const auto& l : limits) {
        P(p).nPacketType = l.packetType;
        const std::vector<std::string> modulation = WithoutLines(Section(entry, 5).calls);
        ASSERT_EQ(modulation.size(), 5u * 3u * 2u);
        EXPECT_EQ(modulation[19], std::string("ShowResult(false,") + l.rms + ",6.2d,%,1,1)") << l.packetType;
        EXPECT_EQ(modulation[25], std::string("ShowResult(false,") + l.peak + ",14.1d,%,1,1)") << l.packetType;
    }
    // Nothing of a scan without one.
    for (int section : {1, 2, 3, 6, 30, 58}) EXPECT_TRUE(Section(entry, section).calls.empty()) << section;
}

// The channels each section of a pair lists, for a scan of Relative
// Power's Average.
std::vector<int> ListedChannels(const std::vector<std::string>& calls) {
    std::vector<int> channels;
    for (const std::string& call : Starting(calls, "ShowTestName")) {
        const size_t at = call.find("Average, Channel: ");
        if (at != std::string::npos) channels.push_back(std::stoi(call.substr(at + 18)));
    }
    return channels;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> r;
    for (int c = first; c <= last; ++c) r.push_back(c);
    return r;
}

TEST_F(HighrateTest, TheDetailListsSplitALongScanAtItsMiddleChannel) {
    const struct {
        uint32_t start, stop;
        std::vector<int> first, second;
    } cases[] = {
        {0, 78, Range(0, 39), Range(40, 78)},
        {10, 78, Range(10, 44), Range(45, 78)},
        {0, 39, Range(0, 39), {}},
        {20, 20, {20}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.stop);
        const int entry = AddSized(Scan(OneQuantity(Defaults()), c.start, c.stop, true));
        Block& m = Meas(entry);
        for (uint32_t ch = c.start; ch <= c.stop; ++ch) {
            PutAt(m, ValueAt(0, static_cast<int>(ch), 0), -1.0 - ch / 100.0);
            m[ExecutedAt(0, static_cast<int>(ch), 0)] = 1;
        }
        EXPECT_EQ(ListedChannels(Section(entry, 6).calls), c.first);
        EXPECT_EQ(ListedChannels(Section(entry, 7).calls), c.second);
    }

    // A detail line has no verdict; the summary is left out.
    const int entry = AddSized(Scan(OneQuantity(Defaults()), 3, 4, true));
    Block& m = Meas(entry);
    PutAt(m, ValueAt(0, 3, 0), -1.5);
    m[ExecutedAt(0, 3, 0)] = 0xFF;
    m[ExecutedAt(0, 4, 0)] = 1;
    EXPECT_EQ(WithoutLines(Section(entry, 6).calls),
              (std::vector<std::string>{"ShowTestName(Relative Power:,Average, Channel: 3,(null))",
                                        "ShowResult(false,false,-1.5d,dB,255,255)",
                                        "ShowTestName(Relative Power:,Average, Channel: 4,(null))",
                                        "ShowResult(false,false,0d,dB,255,1)"}));
    for (int section : {1, 2, 3, 4, 5}) EXPECT_TRUE(Section(entry, section).calls.empty()) << section;
    // Other statistics and quantities are switched off: no lists.
    for (int section = 8; section <= 59; ++section) EXPECT_TRUE(Section(entry, section).calls.empty()) << section;

    // A scan whose last channel was not measured lists nothing.
    m[ExecutedAt(0, 4, 0)] = 0;
    EXPECT_TRUE(Section(entry, 6).calls.empty());
}

TEST_F(HighrateTest, TheScanSummaryShowsTheRunsExtremesWithoutAVerdictBeforeAnyChart) {
    Block param = Scan(Defaults(), 3, 12, false);
    P(param).bGuardTimeEnabled = 1;
    P(param).bMinimumIncluded = 0;
    const int entry = harness.Add(item, param);
    auto options = InCall();
    options.demo = true;
    harness.Run(options);

    // The export is the first thing that reads the run's blocks.
    const std::vector<std::string> report = harness.ExportReport(entry);
    const Block& m = Meas(entry);
    std::vector<std::string> expected;
    // Section 1 in its order: Relative, DPSK, GFSK Power, Guard Time.
    const struct {
        int group;
        const char* label;
        const char* unit;
    } quantities[] = {{0, "Relative Power", "dB"}, {2, "DPSK Power", "dBm"}, {1, "GFSK Power", "dBm"}};
    for (const auto& q : quantities) {
        for (int s : {0, 2}) {
            double top = At<double>(m, ValueAt(q.group, 3, s)), bottom = top;
            int topChannel = 3, bottomChannel = 3;
            for (int c = 4; c <= 12; ++c) {
                const double v = At<double>(m, ValueAt(q.group, c, s));
                if (v > top) top = v, topChannel = c;
                if (v < bottom) bottom = v, bottomChannel = c;
            }
            const std::string word = s == 0 ? "Average" : "Maximum";
            const auto number = [](double v) {
                char text[64];
                std::snprintf(text, sizeof text, "%gd", v);
                return std::string(text);
            };
            expected.push_back("ShowTestName(" + std::string(q.label) + " Maximum:,@ Channel: " +
                               std::to_string(topChannel) + ", " + word + ",(null))");
            expected.push_back("ShowResult(false,false," + number(top) + "," + q.unit + ",255,1)");
            expected.push_back("ShowTestName(" + std::string(q.label) + " Minimum:,@ Channel: " +
                               std::to_string(bottomChannel) + ", " + word + ",(null))");
            expected.push_back("ShowResult(false,false," + number(bottom) + "," + q.unit + ",255,1)");
        }
    }
    const std::vector<std::string> lines = WithoutLines(report);
    ASSERT_GE(lines.size(), 3u + expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + static_cast<long>(expected.size())),
              expected);
    EXPECT_EQ(lines[3 + expected.size()].rfind("ShowTestName(Guard timeMaximum:,@ Channel: ", 0), 0u);
    // Nine quantities, two statistics, two lines each; no detail lines.
    EXPECT_EQ(Starting(report, "ShowResult").size(), 9u * 2u * 2u);

    // An unfinished scan still shows its lines, the values not performed.
    Meas(entry)[ExecutedAt(7, 12, 0)] = 0;
    const std::vector<std::string> devm = WithoutLines(Section(entry, 3).calls);
    ASSERT_EQ(devm.size(), 2u * 2u * 4u);
    EXPECT_EQ(devm[1].substr(devm[1].size() - 7), ",255,1)");   // DEVM RMS
    EXPECT_EQ(devm[9].substr(devm[9].size() - 7), ",255,0)");   // DEVM Peak

    // On the screen: a rule under the header and under each summary section,
    // and the detail sections' rules all on the line after the last.
    platform::RecordingDC dc;
    const int lastLine = harness.ScreenReport(entry, dc);
    std::vector<int> rules;   // lines from the caption to the right edge
    const std::vector<platform::DrawCall>& calls = dc.Calls();
    for (size_t i = 1; i < calls.size(); ++i)
        if (calls[i].op == "LineTo" && calls[i - 1].op == "MoveTo" && calls[i - 1].args[0] == 10 &&
            calls[i].args[0] == 700)
            rules.push_back(calls[i].args[1]);
    ASSERT_EQ(rules.size(), 1u + 3u + 54u);
    EXPECT_TRUE(std::all_of(rules.begin() + 3, rules.end(), [&](int y) { return y == rules.back(); }));
    EXPECT_LT(rules[0], rules[1]);
    EXPECT_LT(rules[2], rules.back());
    EXPECT_EQ(lastLine, 3 + 9 * 2 * 2);
}

TEST_F(HighrateTest, ReportSectionsEndAtFiftyNine) {
    const int entry = AddSized(Defaults());
    for (int section : {-1, 60, 1000}) {
        const ExportedSection s = Section(entry, section);
        EXPECT_FALSE(s.last) << section;
        EXPECT_TRUE(s.calls.empty()) << section;
    }
    // The last section writes nothing without a scan, and is the last.
    const ExportedSection last = Section(entry, 59);
    EXPECT_TRUE(last.last);
    EXPECT_TRUE(last.calls.empty());
    for (int section = 0; section < 59; ++section) EXPECT_FALSE(Section(entry, section).last) << section;

    // A block edited elsewhere with a run channel beyond the band: no
    // results, nothing read past the result groups.
    Block& p = harness.Param(entry);
    P(p).dwChannelCount = 200;
    EXPECT_TRUE(Section(entry, 4).calls.empty());
    P(p).dwChannelCount = 0;
    P(p).bChannelScan = 1;
    P(p).bShowDetailedValues = 1;
    P(p).dwStopChannel = 200;
    for (int section = 1; section <= 59; ++section)
        EXPECT_TRUE(Starting(Section(entry, section).calls, "ShowResult").empty()) << section;
}

}  // namespace
}  // namespace highratetest
