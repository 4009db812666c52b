// The EDR receiver sensitivity item's report as the exporter receives it,
// and its demo values.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/edrthreshold/ThresholdTesting.h"

namespace thresholdtest {
namespace {

using namespace highratethreshold;
using itemharness::Block;
using itemharness::ExportedSection;
using Lines = std::vector<std::string>;

// Exports single sections of the report from a block filled by hand and compares the calls the
// exporter would receive as text. Sections 0 to 2 are the settings' headers, section 3 describes
// the impaired transmitter, and sections 4 to 6 belong to the three channel pairs, the last of
// them carrying the end mark. Entry adds the item and zeroes its measurement block; a test may
// then write results or change settings there before Section exports them. The demo test goes the
// other way and lets a run fill the block.
struct ThresholdReportTest : ThresholdTest {
    // An entry with a zeroed measurement block, as a report before the run.
    int Entry(const Block& param) {
        const int entry = Add(param);
        harness.Meas(entry).assign(sizeof(HighrateThresholdMeas), 0);
        return entry;
    }
    Lines Section(int entry, int section, bool* last = nullptr) {
        const ExportedSection s = itemharness::ExportSection(harness, item, entry, section);
        if (last) *last = s.last;
        return WithoutLines(s.calls);
    }
};

TEST_F(ThresholdReportTest, TheHeadersNameTheSettings) {
    // Configured supplies the bit counts that the plain defaults leave at zero: 37038 x 432 =
    // 16000416 and 3704 x 432 = 1600128.
    Block param = Configured(Defaults(), 0, kSensitivity);
    P(param).bLoopbackDelay = 1;
    const int entry = Entry(param);
    EXPECT_EQ(Section(entry, 0), Lines{"ShowTestSetHeader(Hop Scheme: RX/TX single frequency, Packet Type: 2-DH1, "
                                       "Pattern: SPRS, Whitening: On)"});
    EXPECT_EQ(Section(entry, 1), Lines{"ShowTestSetHeader(Tx Level: -70.0 dBm, Packets: 37038, Packets (early exit): "
                                       "3704, Loopback Delay On, Dirty Transmitter: Standard Table)"});
    EXPECT_EQ(Section(entry, 2),
              Lines{"ShowTestSetHeader(Test: Sensitivity, Bit 16000416, Bit (early exit): 1600128)"});
    // Values outside the lists show as empty texts.
    HighrateThresholdParam& p = Param(entry);
    p.nHoppingScheme = 7;
    // The known packet types are 0 to 5, so 6 is the first index past the list, while -1 below
    // tries the other end.
    p.nPacketType = 6;
    p.nPatternType = -1;
    p.nMeasurementMode = 3;
    p.nDirtyTransmitter = 9;
    EXPECT_EQ(Section(entry, 0), Lines{"ShowTestSetHeader(Hop Scheme: , Packet Type: , Pattern: , Whitening: On)"});
    EXPECT_EQ(Section(entry, 1), Lines{"ShowTestSetHeader(Tx Level: -70.0 dBm, Packets: 37038, Packets (early exit): "
                                       "3704, Loopback Delay On, Dirty Transmitter: )"});
    // The counts come from the block and are not worked out again from the packet type, so they
    // survive a type that is unknown.
    EXPECT_EQ(Section(entry, 2), Lines{"ShowTestSetHeader(Test: , Bit 16000416, Bit (early exit): 1600128)"});
}

TEST_F(ThresholdReportTest, TheImpairedTransmitterShowsItsTableOrSingleValues) {
    // Only modes 2 and 3 have lines. The values are the defaults: drift is on for the table and
    // off for the single values, and 7 stands for a mode outside the list.
    const struct {
        int32_t mode;
        Lines lines;
    } cases[] = {
        {0, {}},
        {1, {}},
        {2,
         {"ShowTestSetHeader(Drift: On)", "ShowTestSetHeader(Set       Frequency Offset          Symb Time Error)",
          "ShowTestSetHeader(01  0.0   0.00)", "ShowTestSetHeader(02  65.0   20.00)",
          "ShowTestSetHeader(03  -65.0   -20.00)"}},
        {3,
         {"ShowTestSetHeader(Drift: Off)", "ShowTestSetHeader(Frequency Offset            Symb Time Error)",
          "ShowTestSetHeader(+0.0,   0.00)"}},
        {7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Block param = Defaults();
        P(param).nDirtyTransmitter = c.mode;
        EXPECT_EQ(Section(Entry(param), 3), c.lines);
    }
}

// A pair that the early exit ended shows its title and limit; one that took
// its full passes the other title and the full limit. The BER shows in 10^-6.
TEST_F(ThresholdReportTest, EachPairShowsTheTitleAndLimitOfThePassThatDecided) {
    Block param = Defaults();
    // The flag, not the result, chooses title and limit: pair 0 is shown against 70 x 10^-6 and
    // the other two against 100 x 10^-6.
    P(param).abEarlyExit[0] = 1;
    P(param).abEarlyExit[1] = 0;
    P(param).abEarlyExit[2] = 0;
    P(param).bPerSelected = 1;
    const int entry = Entry(param);
    HighrateThresholdMeas& m = Meas(entry);
    // 0.00005 is 50 x 10^-6, below the early limit of 70, so "70d,50d" is expected with passed and
    // executed both 1.
    m.adBer[0] = 0.00005;
    m.abBerPassed[0] = m.abBerExecuted[0] = 1;
    m.adPer[0] = 1.25;
    m.abPerPassed[0] = m.abPerExecuted[0] = 1;
    // 150 x 10^-6 exceeds the full limit of 100: executed without passed, which gives the ending
    // "0,1".
    m.adBer[1] = 0.00015;
    m.abBerExecuted[1] = 1;
    // 0xFF marks a result that is invalid. It is handed on unchanged and appears as 255, not
    // reduced to 1.
    m.abPerExecuted[2] = m.abBerExecuted[2] = 0xFF;
    EXPECT_EQ(Section(entry, 4),
              (Lines{"ShowTestName(BER:,@ Channel: RX: 0, TX: 78,  Early exit,       * 1E-6,(null))",
                     "ShowResult(false,70d,50d,,1,1)",
                     "ShowTestName(PER:,@ Channel: RX: 0, TX: 78,  Early exit,       ,(null))",
                     "ShowResult(false,false,1.25d,%,1,1)"}));
    EXPECT_EQ(Section(entry, 5),
              (Lines{"ShowTestName(BER:,@ Channel: RX: 39, TX: 0,          * 1E-6,(null))",
                     "ShowResult(false,100d,150d,,0,1)",
                     "ShowTestName(PER:,@ Channel: RX: 39, TX: 0,          ,(null))",
                     "ShowResult(false,false,0d,%,0,0)"}));
    bool last = false;
    const Lines third = Section(entry, 6, &last);
    EXPECT_TRUE(last);
    // Four lines are the title and result of the BER followed by those of the PER; the size is
    // asserted before the second line is indexed.
    ASSERT_EQ(third.size(), 4u);
    EXPECT_EQ(third[1], "ShowResult(false,100d,0d,,0,255)");
    // The report leaves the limit it showed in the block, in 10^-6.
    EXPECT_EQ(Param(entry).dCurrentLimit, 100.0);
}

TEST_F(ThresholdReportTest, WithHoppingOnlyTheFirstSectionHasLinesAndTheirTitlesAreEmpty) {
    Block param = Configured(Defaults(), 0, kFloorPerformance);
    P(param).nHoppingScheme = 1;
    P(param).abEarlyExit[0] = 0;
    P(param).bBerSelected = 0;
    P(param).bPerSelected = 1;
    const int entry = Entry(param);
    // The start value is the opposite of what the first export has to write, so a flag left
    // untouched would be noticed.
    bool last = true;
    EXPECT_EQ(Section(entry, 4, &last), (Lines{"ShowTestName(PER:,,(null))", "ShowResult(false,false,0d,%,0,0)"}));
    EXPECT_FALSE(last);
    // The sections of the unmeasured pairs are still exported, just without lines, and the end
    // mark stays on section 6.
    EXPECT_TRUE(Section(entry, 5, &last).empty());
    EXPECT_FALSE(last);
    EXPECT_TRUE(Section(entry, 6, &last).empty());
    EXPECT_TRUE(last);
    // With both BER and PER deselected even the measured pair has nothing to show.
    Param(entry).bPerSelected = 0;
    EXPECT_TRUE(Section(entry, 4).empty());
}

// In Demo Mode every measured pair takes its full passes and passes once.
TEST_F(ThresholdReportTest, DemoValuesPassEveryMeasuredPairOnce) {
    // The expected count is measured pairs times judged values: 3 x 2 = 6 on a single frequency, 1
    // x 2 = 2 with hopping, 3 x 1 = 3 for the BER alone.
    const struct {
        const char* what;
        int32_t hopping, packet, mode;
        uint8_t per;
        int passed;
    } cases[] = {
        {"Sensitivity on a single frequency", kSingleFrequency, 2, kSensitivity, 1, 6},
        {"Sensitivity with hopping", 0, 2, kSensitivity, 1, 2},
        {"BER only", kSingleFrequency, 2, kSensitivity, 0, 3},
        {"Floor Performance with nine passes", kSingleFrequency, 0, kFloorPerformance, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A harness of its own for each case keeps blocks and counters of one run out of the next.
        itemharness::Harness h;
        h.UseTester(Tester());
        Block param = Configured(Defaults(), c.packet, c.mode);
        P(param).nHoppingScheme = c.hopping;
        P(param).bPerSelected = c.per;
        const int entry = h.Add(item, param);
        itemharness::RunOptions options = InCall();
        options.demo = true;
        const itemharness::RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, 0);
        const HighrateThresholdParam& p = h.ParamAs<HighrateThresholdParam>(entry);
        const HighrateThresholdMeas& m = h.MeasAs<HighrateThresholdMeas>(entry);
        const int pairs = c.hopping == kSingleFrequency ? kPairs : 1;
        for (int pair = 0; pair < pairs; ++pair) {
            EXPECT_EQ(p.abEarlyExit[pair], 0);
            EXPECT_EQ(m.abBerExecuted[pair], 1);
            // The bound is the limit of the full passes, 10 x 10^-6 for Floor Performance and 100
            // x 10^-6 for Sensitivity, since a demo run never ends at the early exit.
            EXPECT_LE(m.adBer[pair], (c.mode == kFloorPerformance ? 10.0 : 100.0) * 1e-6);
        }
        const std::vector<int> steps = Steps(run);
        // Step 13 closes a full pass of the first pair. Floor Performance with 432-bit packets has
        // 351852 packets left after the early exit: eight passes of 40000 and one of 31852.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), 13), c.mode == kFloorPerformance ? 9 : 1);
    }
}

}  // namespace
}  // namespace thresholdtest
