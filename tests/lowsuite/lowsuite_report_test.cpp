// The low-energy test set's report lines as the exporter receives them and
// on the screen: the header by settings, the skip lines, one channel's
// results with their limits, a scan's lowest and highest values with their
// channels, and the per-channel lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording_dc.h"
#include "tests/lowsuite/LowsuiteDisplayTesting.h"

namespace lowsuitetest {
namespace {

using itemharness::ExportedSection;
using itemharness::WithoutLine;
using itemharness::WithoutLines;

// Tests fill a block's result slots, export one section or the whole report, and compare the
// recorded calls as text. Adding an entry, exporting it and drawing it go through the fixture's
// harness and item, so an entry number is valid only within the test that added it.
struct LowsuiteReportTest : LowsuiteTest {
    int AddSized(Block param) { return lowsuitetest::AddSized(harness, item, std::move(param)); }
    ExportedSection Section(int entry, int section) { return itemharness::ExportSection(harness, item, entry, section); }
    // The separators a screen pass of the whole report draws: lines across
    // the report's width.
    size_t Separators(int entry) {
        platform::RecordingDC dc;
        harness.ScreenReport(entry, dc);
        return Across(dc);
    }
    // A separator counts only when a MoveTo to x 10 is directly followed by a LineTo to x 700 at
    // the same y. MoveTo(10,y), LineTo(700,y) adds one, while a line ending at another x or
    // starting elsewhere adds none. The loop starts at 1 because each call is paired with the one
    // before it, so an empty recording gives 0.
    static size_t Across(const platform::RecordingDC& dc) {
        const std::vector<platform::DrawCall>& calls = dc.Calls();
        size_t n = 0;
        for (size_t i = 1; i < calls.size(); ++i) {
            const platform::DrawCall& from = calls[i - 1];
            const platform::DrawCall& to = calls[i];
            // The op checks come first, so at() reads coordinates only from the two drawing calls
            // and does not throw on calls with fewer arguments. The comparison is a bool that adds
            // 0 or 1.
            n += from.op == "MoveTo" && to.op == "LineTo" && from.args == std::vector<int>{10, to.args.at(1)} &&
                 to.args.at(0) == 700;
        }
        return n;
    }
};

// The prefix is compared after WithoutLine has taken the line number out, and the stripped text is
// what is returned. Expected rows therefore need no position, and the order of the calls is kept.
std::vector<std::string> Starting(const std::vector<std::string>& calls, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& c : calls)
        if (WithoutLine(c).rfind(prefix, 0) == 0) found.push_back(WithoutLine(c));
    return found;
}

TEST_F(LowsuiteReportTest, TheHeaderNamesTheSettings) {
    const struct {
        int32_t packetType, pattern;
        bool scan, details;
        const char* first;
        const char* second;
    } cases[] = {
        {3, 2, false, false,
         "Bursts: 10, Packet type: RF_PHY_Test_Ref, Payload: 10101010, Length: 37 Bytes, Syncword: 71764129",
         "single Channel: 12"},
        {0, 0, false, true,   // details without the scan change nothing
         "Bursts: 10, Packet type: ADV_IND, Payload: PRBS 9, Length: 37 Bytes, Syncword: 71764129", "single Channel: 12"},
        {1, 1, true, false,
         "Bursts: 10, Packet type: ADV_NONCONN_IND, Payload: 11110000, Length: 37 Bytes, Syncword: 71764129",
         "Channelscan: from Ch. 05 to Ch. 07, overview"},
        {2, 2, true, true, "Bursts: 10, Packet type: Data, Payload: 10101010, Length: 37 Bytes, Syncword: 71764129",
         "Channelscan: from Ch. 05 to Ch. 07, with detailed values"},
        // Settings no list offers have no name.
        {4, 3, false, false, "Bursts: 10, Packet type: , Payload: , Length: 37 Bytes, Syncword: 71764129",
         "single Channel: 12"},
        {-1, -1, false, false, "Bursts: 10, Packet type: , Payload: , Length: 37 Bytes, Syncword: 71764129",
         "single Channel: 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Block param = Defaults();
        P(param).nPacketType = c.packetType;
        P(param).nPayloadPattern = c.pattern;
        // The single channel is set in the scan cases too, so these also show that the scan's
        // range takes its place in the second line.
        P(param).dwTxChannel = 12;
        if (c.scan) param = FinishedScan(param, 5, 7);
        // The details flag is written after FinishedScan, which takes a details argument of its
        // own, so the case's value is the one that stands.
        P(param).bDetailedValues = c.details;
        const ExportedSection header = Section(AddSized(param), 0);
        EXPECT_FALSE(header.last);
        EXPECT_EQ(header.calls, (std::vector<std::string>{std::string("ShowTestSetHeader(1,") + c.first + ")",
                                                          std::string("ShowTestSetHeader(3,") + c.second + ")"}));
    }

    // The display name as a header entry, after two blank lines.
    Block param = Defaults();
    P(param).bTcName = 1;
    P(param).dwBursts = 250;
    P(param).dwPayloadLength = 255;
    EXPECT_EQ(Section(AddSized(param), 0).calls,
              (std::vector<std::string>{
                  "ShowHeaderEntry(2,Bluetooth Low Energy Testset,)",
                  "ShowTestSetHeader(3,Bursts: 250, Packet type: RF_PHY_Test_Ref, Payload: 10101010, Length: 255 Bytes, "
                  "Syncword: 71764129)",
                  "ShowTestSetHeader(5,single Channel: 00)"}));
}

TEST_F(LowsuiteReportTest, ASkippedItemShowsOnlyItsSkipLines) {
    Block param = Defaults();
    // The name flag is set as well, yet the display name appears only inside the skip line and no
    // header entry is added. Section 0 is already the last one, so no result section follows.
    P(param).bSkipTest = 1;
    P(param).bTcName = 1;
    const int entry = AddSized(param);
    const ExportedSection first = Section(entry, 0);
    EXPECT_TRUE(first.last);
    EXPECT_EQ(first.calls,
              (std::vector<std::string>{"ShowTestName(1,Bluetooth Low Energy Testset,Test skipped!,(null))"}));
    // A blank line, a separator, the name line, a blank line, a separator.
    platform::RecordingDC dc;
    EXPECT_EQ(harness.ScreenReport(entry, dc), 2);
    EXPECT_EQ(Across(dc), 2u);
}

TEST_F(LowsuiteReportTest, OneChannelShowsItsSelectedResultsWithLimitsAndVerdicts) {
    // The three flags of Statistics are average, minimum and maximum in this order. Only the
    // average is on here, so each result gives one name row and one value row.
    Block param = Statistics(FinishedSingle(Defaults(), 12), true, false, false);
    param = Selecting(param, {&LowsuiteParams::bNominalPower, &LowsuiteParams::bPeakAvgDiff,
                              &LowsuiteParams::bFrequencyDrift});
    const int entry = AddSized(param);
    Block& m = Meas(entry);
    PutResult(m, kNominal, 0, 0, -3.25);
    // A single channel's results lie in slot 0, whatever the channel number is. The 99.0 in slot 1
    // would show up in the rows if the report used another slot.
    PutResult(m, kNominal, 1, 0, 99.0);   // not the single channel's slot
    // The last two arguments of PutResult are the executed mark and the verdict, both 1 when left
    // out. ShowResult prints them the other way round, so 1, 0 here ends in "0,1" and the 0xFF, 0
    // of the initial drift ends in "0,255".
    PutResult(m, kPeakAvgDiff, 0, 0, 3.5, 1, 0);
    PutResult(m, kDrift, 0, 0, 12.0);
    PutResult(m, kInitialDrift, 0, 0, 0.0, 0xFF, 0);
    PutResult(m, kDriftRate, 0, 0, -7.5);

    EXPECT_EQ(WithoutLines(Section(entry, 1).calls),
              (std::vector<std::string>{
                  "ShowTestName(Nominal Power,Average,(null))",
                  "ShowResult(-20d,10d,-3.25d,dBm,1,1)",
                  "ShowTestName(Ppeak-Pavg,Average,(null))",
                  "ShowResult(false,3d,3.5d,dB,0,1)",   // the upper limit only
              }));
    // One selection flag, bFrequencyDrift, brings three results. The initial drift is printed
    // before the drift rate, although the rate was stored with another group number and in another
    // order.
    EXPECT_EQ(WithoutLines(Section(entry, 2).calls),
              (std::vector<std::string>{
                  "ShowTestName(Frequency Drift,Average,(null))",
                  "ShowResult(-50d,50d,12d,kHz,1,1)",
                  "ShowTestName(Initial Frequency Drift,Average,(null))",
                  "ShowResult(-20d,20d,0d,kHz,0,255)",
                  "ShowTestName(Maximum Drift Rate,Average,(null))",
                  "ShowResult(-20d,20d,-7.5d,kHz,1,1)",
              }));
    // All three statistics: three rows per result.
    P(harness.Param(entry)).bMinimum = P(harness.Param(entry)).bMaximum = 1;
    // Two power results and three drift results make five, and each has a row for average, minimum
    // and maximum, so 15 values are expected.
    EXPECT_EQ(Starting(harness.ExportReport(entry), "ShowResult").size(), 5u * 3u);

    // Separators: the header's, then one after each section with rows.
    EXPECT_EQ(Separators(entry), 3u);
    harness.Param(entry) = Selecting(harness.Param(entry), {&LowsuiteParams::bFrequencyOffset});
    // The measure flag alone must not bring the power section back: the rows follow the selected
    // quantities, none of which is a power value here.
    P(harness.Param(entry)).bMeasurePower = 1;   // as a block from a file may say
    EXPECT_EQ(Separators(entry), 2u);
    EXPECT_TRUE(Section(entry, 1).calls.empty());
    // A scan shows none of these sections.
    harness.Param(entry) = FinishedScan(harness.Param(entry), 0, 0);
    EXPECT_TRUE(Section(entry, 2).calls.empty());
}

// The lowest and highest value of each statistic over the measured
// channels, with the channel; the rows judge nothing.
TEST_F(LowsuiteReportTest, TheScanOverviewShowsTheExtremesOfTheMeasuredChannels) {
    // The three slots belong to channels 5, 6 and 7, so a slot's channel is the start channel plus
    // its index. Only slots with an executed mark of 1 may take part: in the NAN case the 0.0 of
    // channel 5 would otherwise be the maximum, and in the last case the old -900 would be the
    // minimum.
    const struct {
        const char* name;
        int group;
        double values[3];
        uint8_t executed[3];
        std::vector<std::string> rows;
        int32_t minimumChannel;
    } cases[] = {
        {"equal minima: the first channel",
         kNominal,
         {-3.0, -1.0, -3.0},
         {1, 1, 1},
         {"ShowTestName(Nominal Power Minimum,@ Ch. 05, Average,(null))", "ShowResult(false,false,-3d,dBm,255,1)",
          "ShowTestName(Nominal Power Maximum,@ Ch. 06, Average,(null))", "ShowResult(false,false,-1d,dBm,255,1)"},
         5},
        {"every value beyond the start bound",
         kAccuracy,
         {1600.0, 1700.0, 1550.0},
         {1, 1, 1},
         {"ShowTestName(Frequency Accuracy Minimum,@ Ch. 07, Average,(null))",
          "ShowResult(false,false,1550d,kHz,255,1)",
          "ShowTestName(Frequency Accuracy Maximum,@ Ch. 06, Average,(null))",
          "ShowResult(false,false,1700d,kHz,255,1)"},
         7},
        {"the first channel answered NAN",
         kNominal,
         {0.0, -2.0, -4.0},
         {0xFF, 1, 1},
         {"ShowTestName(Nominal Power Minimum,@ Ch. 07, Average,(null))", "ShowResult(false,false,-4d,dBm,255,1)",
          "ShowTestName(Nominal Power Maximum,@ Ch. 06, Average,(null))", "ShowResult(false,false,-2d,dBm,255,1)"},
         7},
        {"an unmeasured channel holds an old value",
         kMaximumDeviation,
         {-900.0, 20.0, 10.0},
         {0, 1, 1},
         {"ShowTestName(Maximum Frequency Deviation Minimum,@ Ch. 07, Average,(null))",
          "ShowResult(false,false,10d,kHz,255,1)",
          "ShowTestName(Maximum Frequency Deviation Maximum,@ Ch. 06, Average,(null))",
          "ShowResult(false,false,20d,kHz,255,1)"},
         7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block param = Statistics(FinishedScan(Defaults(), 5, 7), true, false, false);
        const int entry = AddSized(param);
        for (int slot = 0; slot < 3; ++slot) PutResult(Meas(entry), c.group, slot, 0, c.values[slot], c.executed[slot]);
        // Power results are in overview section 3, accuracy in 4 and the deviations in 6. With one
        // statistic, each result takes four calls, a name and a value for both minimum and
        // maximum, so the third result begins at call 8.
        const int section = c.group == kNominal ? 3 : c.group == kAccuracy ? 4 : 6;
        // Maximum Frequency Deviation is the third result of its section.
        const size_t first = c.group == kMaximumDeviation ? 8 : 0;
        const std::vector<std::string> calls = WithoutLines(Section(entry, section).calls);
        // This has to stop the test when calls are missing, because the next line builds iterators
        // up to first + 4.
        ASSERT_GE(calls.size(), first + 4);
        EXPECT_EQ(std::vector<std::string>(calls.begin() + first, calls.begin() + first + 4), c.rows);
        // The report keeps them in the block.
        EXPECT_EQ(At<int32_t>(Meas(entry), 1280u * c.group + 1224), c.minimumChannel);
    }

    // A statistic without a measured channel: both rows not performed.
    Block param = Selecting(Statistics(FinishedScan(Defaults(), 5, 7), false, true, false), {&LowsuiteParams::bLeakagePower});
    const int entry = AddSized(param);
    // The only value written is marked 0xFF, so -50 must not appear. The rows keep the start
    // values of the search, 1000 for the minimum and -1000 for the maximum, with an executed mark
    // of 0 and channel 00, although the scan began at channel 5.
    PutResult(Meas(entry), kLeakage, 0, 1, -50.0, 0xFF);
    EXPECT_EQ(Starting(Section(entry, 3).calls, "ShowResult"),
              (std::vector<std::string>{"ShowResult(false,false,1000d,dBm,255,0)",
                                        "ShowResult(false,false,-1000d,dBm,255,0)"}));
    EXPECT_EQ(Starting(Section(entry, 3).calls, "ShowTestName"),
              (std::vector<std::string>{"ShowTestName(Leakage Power Minimum,@ Ch. 00, Minimum,(null))",
                                        "ShowTestName(Leakage Power Maximum,@ Ch. 00, Minimum,(null))"}));
}

TEST_F(LowsuiteReportTest, TheOverviewSectionsFollowTheSelection) {
    Block param = FinishedScan(Defaults(), 0, 2);
    // The index in this table is the section number minus 3. The factors are results, statistics
    // and the minimum and maximum rows: 24, 12, 18 and 18, for twelve results in all, which is
    // also the number of separators after the header's.
    const int entry = AddSized(param);
    // Everything selected: the rows of each section, two per result and statistic.
    const size_t rows[] = {4 * 3 * 2, 2 * 3 * 2, 3 * 3 * 2, 3 * 3 * 2};
    for (int section = 3; section <= 6; ++section)
        EXPECT_EQ(Starting(Section(entry, section).calls, "ShowResult").size(), rows[section - 3]) << section;
    // One separator after each result, the header's first.
    EXPECT_EQ(Separators(entry), 1u + 12u);
    // Details on: no overview.
    P(harness.Param(entry)).bDetailedValues = 1;
    for (int section = 3; section <= 6; ++section) EXPECT_TRUE(Section(entry, section).calls.empty()) << section;
}

TEST_F(LowsuiteReportTest, TheDetailsListEveryChannelOfEveryResult) {
    const int entry = AddSized(FinishedScan(Defaults(), 0, 39, true));
    // The value encodes its place, group plus channel in hundredths, so a row that reads the wrong
    // slot is noticed: group 3 on channel 39 gives 3.39. Channel 3 is marked 0xFF everywhere. The
    // verdict is stored as 0, yet the lists print 255, because they do not judge.
    for (int g = 0; g < 12; ++g)
        for (int c = 0; c < 40; ++c)
            for (int k = 0; k < 3; ++k) PutResult(Meas(entry), g, c, k, g + c / 100.0, c == 3 ? 0xFF : 1, 0);
    const std::vector<std::string> report = harness.ExportReport(entry);
    // Twelve results with three statistics make 36 lists of 40 channels. They fill sections 7 to
    // 42, so 42 is the last one and 43, beyond the lists, is not marked as last.
    EXPECT_EQ(Starting(report, "ShowResult").size(), 36u * 40u);
    EXPECT_EQ(Section(entry, 42).last, true);
    EXPECT_EQ(Section(entry, 43).last, false);

    // A list's section is 7 plus three times the result's position in the report plus the
    // statistic. Ppeak-Pavg is at position 3 and its maximum is statistic 2, which gives 7 + 9 + 2
    // = 18.
    const struct {
        int section;
        size_t row;
        const char* name;
        const char* result;
    } rows[] = {
        {7, 0, "ShowTestName(Nominal Power,Average, Channel 00,(null))", "ShowResult(false,false,0d,dBm,255,1)"},
        {8, 3, "ShowTestName(Nominal Power,Minimum, Channel 03,(null))", "ShowResult(false,false,0.03d,dBm,255,255)"},
        {18, 39, "ShowTestName(Ppeak-Pavg,Maximum, Channel 39,(null))", "ShowResult(false,false,3.39d,dB,255,1)"},
        // Report order: Initial Frequency Drift before Maximum Drift Rate.
        {28, 1, "ShowTestName(Initial Frequency Drift,Average, Channel 01,(null))",
         "ShowResult(false,false,8.01d,kHz,255,1)"},
        {31, 1, "ShowTestName(Maximum Drift Rate,Average, Channel 01,(null))",
         "ShowResult(false,false,7.01d,kHz/50µs,255,1)"},
        {42, 39, "ShowTestName(Maximum Frequency Deviation,Maximum, Channel 39,(null))",
         "ShowResult(false,false,11.39d,kHz,255,1)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<std::string> calls = WithoutLines(Section(entry, r.section).calls);
        // Forty channels give a name call and a value call each, so row r is found at 2r and 2r +
        // 1.
        ASSERT_EQ(calls.size(), 80u);
        EXPECT_EQ(calls[2 * r.row], r.name);
        EXPECT_EQ(calls[2 * r.row + 1], r.result);
    }

    // Only the statistics and results selected; the overview's rate is in kHz.
    harness.Param(entry) = Selecting(Statistics(harness.Param(entry), false, true, false), {&LowsuiteParams::bFrequencyDrift});
    EXPECT_EQ(Starting(harness.ExportReport(entry), "ShowResult").size(), 3u * 40u);
    P(harness.Param(entry)).bDetailedValues = 0;
    // The section lists drift minimum and maximum, then initial drift minimum and maximum, so
    // index 4 is the minimum of the drift rate. It is the 7.00 of channel 0 in group 7.
    EXPECT_EQ(Starting(Section(entry, 5).calls, "ShowResult")[4], "ShowResult(false,false,7d,kHz,255,1)");
}

// The channels shown are those of the block: a run count from a file that
// lies beyond them, or below them, reads nothing past the result slots.
TEST_F(LowsuiteReportTest, ACountFromAFileReadsNoSlotBeyondTheScan) {
    // The stored count is the index of the last slot, so 2 means three rows and 1 means two. A
    // count of 200 is held to the three channels from 37 to 39, and negative counts give no rows.
    const struct {
        int32_t count;
        size_t rows;
    } cases[] = {{2, 3}, {1, 2}, {200, 3}, {-1, 0}, {-2000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Block param = Selecting(Statistics(FinishedScan(Defaults(), 37, 39, true), true, false, false),
                                {&LowsuiteParams::bNominalPower});
        P(param).nChannelCount = c.count;
        const int entry = AddSized(param);
        for (int slot = 0; slot < 3; ++slot) PutResult(Meas(entry), kNominal, slot, 0, -slot);
        EXPECT_EQ(Starting(Section(entry, 7).calls, "ShowResult").size(), c.rows);
        P(harness.Param(entry)).bDetailedValues = 0;
        // Without a slot read, the rows are not performed.
        const std::vector<std::string> overview = Starting(Section(entry, 3).calls, "ShowResult");
        ASSERT_EQ(overview.size(), 2u);
        // The executed mark at the end of the row is 0 only when no slot was read. With at least
        // one slot read, the minimum row must end differently.
        EXPECT_EQ(overview[0].ends_with(",255,0)"), c.rows == 0) << overview[0];
    }
}

}  // namespace
}  // namespace lowsuitetest
