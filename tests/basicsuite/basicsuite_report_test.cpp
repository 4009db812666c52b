// The basic-rate test set's report lines as the exporter receives them: the
// header by hopping scheme, test mode index, scan and measure mode; the
// single channel with its limits and verdicts; the scan's per-channel lists
// split in two; its summary of the curve extremes, which is there without a
// chart having been drawn; and the sections' bounds.
#include <gtest/gtest.h>

#include "tests/basicsuite/BasicsuiteTesting.h"

namespace basicsuitetest {
namespace {

using itemharness::Block;
using itemharness::ExportedSection;
using itemharness::WithoutLine;
using itemharness::WithoutLines;

using suitetesting::Starting;

Block Scan(Block param, uint32_t start, uint32_t stop, bool details) {
    BasicsuiteParams& p = *reinterpret_cast<BasicsuiteParams*>(param.data());
    p.bChannelScan = 1;
    p.dwStartChannel = p.dwChannelCount = start;
    p.dwStopChannel = stop;
    p.bShowDetailedValues = details ? 1 : 0;
    return param;
}

TEST_F(BasicsuiteTest, TheHeaderFollowsHoppingTestModeIndexScanAndMeasureMode) {
    const struct {
        int32_t hopping, testmodeIndex, measureMode;
        bool scan;
        const char* first;
        const char* second;
    } cases[] = {
        {0, 15, 0, false, "Hop Scheme: Hopping Europe/USA, Packet Type: DH3",
         "Tx Level: -40.0 dBm,  10 Bursts , Mode: All"},
        {1, 15, 1, false, "Hop Scheme: Hopping France, Packet Type: DH3",
         "Tx Level: -40.0 dBm,  10 Bursts, Mode: Single, Measure channel: 39"},
        {2, 15, 1, true, "Hop Scheme: Reduced Hopping, Packet Type: DH3",
         "Tx Level: -40.0 dBm,  10 Bursts, Mode: ---, Measure channel: 39"},
        {3, 15, 0, false,
         "Hop Scheme: RX/TX single frequency, Packet Type: DH3,  TX Frequency: 0, RX Frequency: 78", nullptr},
        {3, 6, 0, true, "Hop Scheme: RX/TX single frequency, Packet Type: DH3,  RX Frequency: 78",
         "Tx Level: -40.0 dBm,  10 Bursts , Mode: ---"},
        {3, 5, 0, false, "Hop Scheme: RX/TX single frequency, Packet Type: DH3,  TX Frequency 0", nullptr},
        {3, 5, 0, true, "Hop Scheme: RX/TX single frequency, Packet Type: DH3", nullptr},
        // Values no dialog offers have no text.
        {7, 15, 4, false, "Hop Scheme: , Packet Type: DH3", "Tx Level: -40.0 dBm,  10 Bursts , Mode: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).nTestmodeTypeIndex = c.testmodeIndex;
        P(param).nMeasureMode = c.measureMode;
        P(param).bChannelScan = c.scan ? 1 : 0;
        P(param).nPacketType = 1;
        P(param).dwDisplayChannel = 39;
        suitetesting::ExpectHeader(Section(AddSized(param), 0), c.first, c.second);
    }
    Block param = Defaults();
    P(param).nTestModeType = 1;
    P(param).nDataPatternType = 3;
    P(param).dwSequenceTestLength = 183;
    EXPECT_EQ(WithoutLine(Section(AddSized(param), 0).calls[2]),
              "ShowTestSetHeader(Testmode Type: TX Test,  Pattern: 11110000, Length of testsequence: 183)");
}

TEST_F(BasicsuiteTest, WithoutTheScanTheReportShowsTheChannelsResults) {
    harness.UseTester(Tester("", "value MPR \"" + MprReply({{2, "4.5"}}) + "\"\n"));
    Block param = Defaults();
    P(param).dwStartChannel = 30;
    const int entry = harness.Add(item, param);
    harness.Run(InCall());

    // Every quantity, the Average only: 4 and 6 rows, only 47 is the last.
    EXPECT_EQ(Section(entry, 0).calls.size(), 3u);
    const ExportedSection power = Section(entry, 46), modulation = Section(entry, 47);
    EXPECT_EQ(power.calls.size(), 2u * 4u);
    EXPECT_EQ(modulation.calls.size(), 2u * 6u);
    EXPECT_FALSE(power.last);
    EXPECT_TRUE(modulation.last);
    for (int section = 1; section <= 45; ++section) {
        const ExportedSection s = Section(entry, section);
        EXPECT_TRUE(s.calls.empty()) << section;
        EXPECT_FALSE(s.last) << section;
    }
    EXPECT_FALSE(Section(entry, 48).last);
    EXPECT_EQ(WithoutLines(modulation.calls)[6], "ShowTestName(Average Frequency Deviation,Average,(null))");
    EXPECT_EQ(WithoutLines(modulation.calls)[7], "ShowResult(115d,175d,158d,kHz,1,1)");

    // Nominal and peak power with every statistic, in that order, with
    // their limits; the minimum of nominal power failed.
    BasicsuiteParams& p = harness.ParamAs<BasicsuiteParams>(entry);
    p.dwSelectedTests = 0x5;
    p.bMinimumIncluded = p.bMaximumIncluded = 1;
    Block& m = Meas(entry);
    for (int g : {0, 2})
        for (int s = 1; s < 3; ++s) m[ExecutedAt(g, 30, s)] = m[PassedAt(g, 30, s)] = 1;
    m[PassedAt(0, 30, 1)] = 0;
    EXPECT_EQ(WithoutLines(Section(entry, 46).calls), (std::vector<std::string>{
                                                          "ShowTestName(Nominal Power:,Average,(null))",
                                                          "ShowResult(-6d,4d,0.52d,dBm,1,1)",
                                                          "ShowTestName(Nominal Power:,Minimum,(null))",
                                                          "ShowResult(-6d,4d,4.5d,dBm,0,1)",
                                                          "ShowTestName(Nominal Power:,Maximum,(null))",
                                                          "ShowResult(-6d,4d,0.74d,dBm,1,1)",
                                                          "ShowTestName(Peak Power,Average,(null))",
                                                          "ShowResult(-100d,23d,1.9d,dBm,1,1)",
                                                          "ShowTestName(Peak Power,Minimum,(null))",
                                                          "ShowResult(-100d,23d,1.5d,dBm,1,1)",
                                                          "ShowTestName(Peak Power,Maximum,(null))",
                                                          "ShowResult(-100d,23d,2.3d,dBm,1,1)",
                                                      }));
    EXPECT_TRUE(Section(entry, 47).calls.empty());
    // Nothing selected: the header only.
    p.dwSelectedTests = 0;
    EXPECT_TRUE(Section(entry, 46).calls.empty());
    EXPECT_TRUE(Section(entry, 47).calls.empty());
    // A row beyond the result groups is never read.
    p.dwSelectedTests = 0x3FF;
    p.dwChannelCount = 79;
    EXPECT_TRUE(Section(entry, 46).calls.empty());
}

// The channels each half of a list shows, for the average nominal power.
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

TEST_F(BasicsuiteTest, TheChannelListsSplitALongScanAtItsMiddleChannel) {
    const struct {
        uint32_t start, stop;
        std::vector<int> first, second;
    } cases[] = {
        {0, 78, Range(0, 39), Range(40, 78)}, {0, 39, Range(0, 39), {}},  {0, 40, Range(0, 20), Range(21, 40)},
        {30, 78, Range(30, 54), Range(55, 78)}, {20, 20, {20}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.stop);
        const int entry = AddSized(Scan(Defaults(), c.start, c.stop, true));
        Block& m = Meas(entry);
        for (uint32_t ch = c.start; ch <= c.stop; ++ch) {
            PutAt(m, ValueAt(0, static_cast<int>(ch), 0), -1.0 - ch / 100.0);
            m[ExecutedAt(0, static_cast<int>(ch), 0)] = 1;
        }
        EXPECT_EQ(ListedChannels(Section(entry, 2).calls), c.first);
        EXPECT_EQ(ListedChannels(Section(entry, 3).calls), c.second);
    }

    // A list row has no limits and no verdict; the drift rate's says its
    // unit; a list whose stop channel was not reached is left out.
    const int entry = AddSized(Scan(Defaults(), 3, 4, true));
    Block& m = Meas(entry);
    for (int ch : {3, 4}) {
        PutAt(m, ValueAt(6, ch, 0), 8.5);
        m[ExecutedAt(6, ch, 0)] = 1;
    }
    m[ExecutedAt(0, 3, 0)] = 1;
    EXPECT_EQ(WithoutLines(Section(entry, 20).calls),
              (std::vector<std::string>{"ShowTestName(Maximum Drift Rate,Average, Channel: 3 ( / 50 us),(null))",
                                        "ShowResult(false,false,8.5d,kHz,255,1)",
                                        "ShowTestName(Maximum Drift Rate,Average, Channel: 4 ( / 50 us),(null))",
                                        "ShowResult(false,false,8.5d,kHz,255,1)"}));
    EXPECT_TRUE(Section(entry, 2).calls.empty());
    EXPECT_TRUE(Section(entry, 1).calls.empty()) << "no summary beside the lists";
}

// A scan through the simulated Mestor, whose answer at the stop channel
// has no nominal power average: the summary shows the extremes of the
// measured channels without a chart ever drawn.
TEST_F(BasicsuiteTest, TheScanSummaryShowsTheExtremesOfTheMeasuredChannels) {
    const std::string atStop = MprReply({{1, "NAN"}, {9, "2.75"}});
    harness.UseTester(Tester("when (?:\\d+;)?CONF:POW:MPR:MFR 12\n  set MPR " + atStop + "\n" +
                                 "when (?:\\d+;)?CONF:POW:MPR:MFR 11\n  set MPR " + MprReply({{1, "1.25"}}) + "\n",
                             ""));
    Block param = Scan(Defaults(), 10, 12, false);
    P(param).bMinimumIncluded = P(param).bMaximumIncluded = 1;
    const int entry = harness.Add(item, param);
    harness.Run(InCall());

    const std::vector<std::string> summary = WithoutLines(Section(entry, 1).calls);
    ASSERT_EQ(summary.size(), 2u * 12u);
    EXPECT_EQ(summary[0], "ShowTestName(Nominal Power Maximum:,@ Channel: 11, Average,(null))");
    EXPECT_EQ(summary[1], "ShowResult(false,false,1.25d,dBm,255,1)");
    EXPECT_EQ(summary[2], "ShowTestName(Nominal Power Minimum:,@ Channel: 10, Average,(null))");
    EXPECT_EQ(summary[3], "ShowResult(false,false,0.52d,dBm,255,1)");
    EXPECT_EQ(summary[12], "ShowTestName(Peak Power Maximum:,@ Channel: 12, Average,(null))");
    EXPECT_EQ(summary[13], "ShowResult(false,false,2.75d,dBm,255,1)");
    const std::vector<std::string> frequency = WithoutLines(Section(entry, 44).calls);
    ASSERT_EQ(frequency.size(), 3u * 12u);
    EXPECT_EQ(frequency[24], "ShowTestName(Drift Rate Maximum:,@ Channel: 10, Average ( / 50 us),(null))");
    EXPECT_EQ(WithoutLines(Section(entry, 45).calls).size(), 3u * 12u);
    for (int section = 2; section <= 43; ++section) EXPECT_TRUE(Section(entry, section).calls.empty()) << section;

    // The gates: the average deviation's flag at the stop channel rules the
    // three deviations; an unselected frequency accuracy hides only itself.
    // (A run leaves the flags of what it did not judge at 0.)
    BasicsuiteParams& p = harness.ParamAs<BasicsuiteParams>(entry);
    Block& m = Meas(entry);
    p.dwSelectedTests = 0x3FF & ~0x80u & ~0x10u;
    m[ExecutedAt(7, 12, 0)] = m[ExecutedAt(4, 12, 0)] = 0;
    EXPECT_TRUE(Section(entry, 45).calls.empty());
    EXPECT_EQ(Section(entry, 44).calls.size(), 2u * 12u);
    // Without the average no quantity has a summary.
    p.dwSelectedTests = 0x3FF;
    p.bAverageIncluded = 0;
    p.bMaximumIncluded = 0;
    for (int g = 0; g < 10; ++g) m[ExecutedAt(g, 12, 0)] = 0;
    for (int section : {1, 44, 45}) EXPECT_TRUE(Section(entry, section).calls.empty()) << section;
}

}  // namespace
}  // namespace basicsuitetest
