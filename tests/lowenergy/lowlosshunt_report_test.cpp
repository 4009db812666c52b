// The low-energy PER search's report as the exporter receives it and its
// chart as drawn: the header, the single channel, the scan's channels while
// it runs and its extremes once it is complete (written into the block),
// the detailed values, the step count, the chart's axes and title, and a
// stored block whose counts lie outside the arrays.
#include <gtest/gtest.h>

#include <cstring>

#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"
#include "platform/recording_dc.h"
#include "tests/itemharness/ItemTesting.h"

namespace {

using itemharness::Block;
using itemharness::WithoutLines;
using Calls = std::vector<std::string>;

struct LowLossHuntReportTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("LowLossHunt");

    static LowLossHuntParam& P(Block& b) { return *reinterpret_cast<LowLossHuntParam*>(b.data()); }
    LowLossHuntParam& Param(int entry) { return harness.ParamAs<LowLossHuntParam>(entry); }
    LowLossHuntMeas& Meas(int entry) { return harness.MeasAs<LowLossHuntMeas>(entry); }

    int AddSized(Block param) {
        const int entry = harness.Add(item, param);
        harness.Meas(entry).assign(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
        return entry;
    }
    // A scan of channels first..last, run to its end (index past its count)
    // or to the channel index given.
    int AddScan(uint32_t first, uint32_t last, bool details, int32_t index = -1) {
        Block b = item.Defaults();
        P(b).bChannelScan = 1;
        P(b).dwChannelStart = first;
        P(b).dwChannelStop = last;
        P(b).bDetailedValues = details ? 1 : 0;
        P(b).nChannelCount = static_cast<int32_t>(last - first);
        P(b).nChannelIndex = index < 0 ? P(b).nChannelCount + 1 : index;
        return AddSized(b);
    }
    // Channel c searched to the level, passed.
    void Found(int entry, int c, double level, double per, int32_t count) {
        LowLossHuntMeas& m = Meas(entry);
        m.adRxLevel[c] = level;
        m.adPer[c] = per;
        m.anTestCount[c] = count;
        m.abPerPassed[c] = m.abPerExecuted[c] = m.abRxLevelExecuted[c] = 1;
    }
    Calls Section(int entry, int section) {
        return WithoutLines(itemharness::ExportSection(harness, item, entry, section).calls);
    }
    bool Last(int entry, int section) { return itemharness::ExportSection(harness, item, entry, section).last; }
};

TEST_F(LowLossHuntReportTest, TheHeaderNamesTheSearchAndItsChannels) {
    Block b = item.Defaults();
    P(b).dRxLevel = -95.0;
    P(b).dwTmpBursts = 1000;
    P(b).dwBursts = 200;
    P(b).nCurrentChannel = 7;
    P(b).bTcName = 1;
    const int entry = AddSized(b);
    EXPECT_EQ(Section(entry, 0), (Calls{"ShowHeaderEntry(Bluetooth Low Energy PER Search,)",
                                        "ShowTestSetHeader(TX Start Level: -95.0 dBm, Packets: 1000, Payload: PRBS 9, "
                                        "Length: 37 Bytes, Dirty Transmitter: off)",
                                        "ShowTestSetHeader(single Channel: 07)"}));
    EXPECT_FALSE(Last(entry, 0));
    const int scan = AddScan(10, 12, true);
    Param(scan).nDirtyTrans = 2;
    EXPECT_EQ(Section(scan, 0)[1], "ShowTestSetHeader(Channelscan: from Ch. 10 to Ch. 12, with detailed values)");
    Param(scan).bDetailedValues = 0;
    EXPECT_EQ(Section(scan, 0)[1], "ShowTestSetHeader(Channelscan: from Ch. 10 to Ch. 12, overview)");
    EXPECT_NE(Section(scan, 0)[0].find("Dirty Transmitter: single values"), std::string::npos);

    // A skipped item: the skip lines only, and the report ends.
    Param(entry).bSkipTest = 1;
    EXPECT_EQ(Section(entry, 0), (Calls{"ShowTestName(Bluetooth Low Energy PER Search,Test skipped!,(null))"}));
    EXPECT_TRUE(Last(entry, 0));
}

// One channel: level, PER against its limit and the measurements, one
// verdict; a search that did not end inside the window has none.
TEST_F(LowLossHuntReportTest, ASingleChannelShowsItsLevelPerAndCount) {
    const int entry = AddSized(item.Defaults());
    Found(entry, 0, -84.3, 30.25, 12);
    EXPECT_EQ(Section(entry, 1), (Calls{"ShowTestName(RX Level,,(null))", "ShowResult(false,false,-84.3d,dBm,1,1)",
                                        "ShowTestName(PER,,(null))", "ShowResult(false,30.8d,30.25d,%,1,1)",
                                        "ShowTestName(Test Count,,(null))", "ShowResult(false,false,12,,255,1)"}));
    Meas(entry).abPerPassed[0] = 0;
    Param(entry).bShowTestcount = 0;
    EXPECT_EQ(Section(entry, 1), (Calls{"ShowTestName(RX Level,,(null))", "ShowResult(false,false,-84.3d,dBm,255,1)",
                                        "ShowTestName(PER,,(null))", "ShowResult(false,30.8d,30.25d,%,255,1)"}));
    Param(entry).bShowTestcount = 1;
    for (int section : {2, 3, 4}) EXPECT_TRUE(Section(entry, section).empty()) << section;
    EXPECT_TRUE(Last(entry, 4));
    EXPECT_FALSE(Last(entry, 5));
    // No chart, and the curve reference says so.
    Meas(entry).dwCurveReference = 952;
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
    EXPECT_EQ(Meas(entry).dwCurveReference, 0u);
}

// While the scan runs every channel shows, searched or not; once it is
// complete the lowest and highest level take their place, the first of
// equal levels winning, and stand in the block.
TEST_F(LowLossHuntReportTest, TheScanOverviewGivesWayToItsExtremes) {
    const int entry = AddScan(10, 12, false, 1);
    Found(entry, 0, -80.0, 30.5, 8);
    Meas(entry).anTestCount[1] = 3;
    EXPECT_EQ(Section(entry, 2),
              (Calls{"ShowTestName(RX Level,@ Ch: 10, PER: 30.50%, Count: 08,(null))",
                     "ShowResult(false,false,-80d,dBm,1,1)",
                     "ShowTestName(RX Level,@ Ch: 11, PER: 0.00%, Count: 03,(null))", "ShowResult(false,false,0d,dBm,255,0)",
                     "ShowTestName(RX Level,@ Ch: 12, PER: 0.00%, Count: 00,(null))", "ShowResult(false,false,0d,dBm,255,0)"}));
    Found(entry, 1, -82.0, 29.0, 10);
    Found(entry, 2, -80.0, 31.0, 6);
    Param(entry).nChannelIndex = 3;
    EXPECT_EQ(Section(entry, 2), (Calls{"ShowTestName(TX Level Minimum,@ Ch: 11,(null))",
                                        "ShowResult(false,false,-82d,dBm,1,1)",
                                        "ShowTestName(TX Level Maximum,@ Ch: 10,(null))",
                                        "ShowResult(false,false,-80d,dBm,1,1)"}));
    EXPECT_EQ(Meas(entry).dLowestLevel, -82.0);
    EXPECT_EQ(Meas(entry).nLowestChannel, 11);
    EXPECT_EQ(Meas(entry).dHighestLevel, -80.0);
    EXPECT_EQ(Meas(entry).nHighestChannel, 10);
    EXPECT_TRUE(Section(entry, 3).empty());

    // With detailed values the rows stay, in section 3.
    Param(entry).bDetailedValues = 1;
    Param(entry).bShowTestcount = 0;
    EXPECT_TRUE(Section(entry, 2).empty());
    EXPECT_EQ(Section(entry, 3), (Calls{"ShowTestName(RX Level,@ Ch: 10, PER: 30.50%,(null))",
                                        "ShowResult(false,false,-80d,dBm,1,1)",
                                        "ShowTestName(RX Level,@ Ch: 11, PER: 29.00%,(null))",
                                        "ShowResult(false,false,-82d,dBm,1,1)",
                                        "ShowTestName(RX Level,@ Ch: 12, PER: 31.00%,(null))",
                                        "ShowResult(false,false,-80d,dBm,1,1)"}));
}

// A search that ended outside the window (its bound, a failed result)
// shows as failed; one that ended on a reading it could not use names no
// PER, though the field still holds an earlier measurement's.
TEST_F(LowLossHuntReportTest, AnEndedSearchShowsWhatItsCountsSay) {
    const int scan = AddScan(10, 12, true, 2);
    Param(scan).bShowTestcount = 0;
    Found(scan, 0, -80.0, 30.5, 8);
    Found(scan, 1, -30.0, 100.0, 64);
    Meas(scan).abPerPassed[1] = 0;                               // the search's bound
    Found(scan, 2, -77.2, 100.0, 2);
    Meas(scan).abPerPassed[2] = 0;
    Meas(scan).abPerExecuted[2] = Meas(scan).abRxLevelExecuted[2] = 0xFF;   // then "NAN"
    EXPECT_EQ(Section(scan, 3), (Calls{"ShowTestName(RX Level,@ Ch: 10, PER: 30.50%,(null))",
                                       "ShowResult(false,false,-80d,dBm,1,1)",
                                       "ShowTestName(RX Level,@ Ch: 11, PER: 100.00%,(null))",
                                       "ShowResult(false,false,-30d,dBm,0,1)",
                                       "ShowTestName(RX Level,@ Ch: 12,(null))",
                                       "ShowResult(false,false,-77.2d,dBm,255,255)"}));

    // A single channel: failed once its search is over, without a verdict while it runs.
    const int single = AddSized(item.Defaults());
    Found(single, 0, -30.0, 100.0, 64);
    Meas(single).abPerPassed[0] = 0;
    Param(single).bShowTestcount = 0;
    EXPECT_EQ(Section(single, 1)[1], "ShowResult(false,false,-30d,dBm,255,1)");
    Param(single).nChannelIndex = 1;
    EXPECT_EQ(Section(single, 1), (Calls{"ShowTestName(RX Level,,(null))", "ShowResult(false,false,-30d,dBm,0,1)",
                                         "ShowTestName(PER,,(null))", "ShowResult(false,30.8d,100d,%,0,1)"}));
}

TEST_F(LowLossHuntReportTest, TheStepCountAveragesTheCompletedChannels) {
    const int entry = AddScan(10, 12, false);
    Found(entry, 0, -80.0, 30.0, 8);
    Found(entry, 1, -82.0, 30.0, 10);
    Found(entry, 2, -80.0, 30.0, 6);
    EXPECT_EQ(Section(entry, 4), (Calls{"ShowTestName(Avg. Step Count,@ 03 tests with totally 24 steps,(null))",
                                        "ShowResult(false,false,8d,,255,1)"}));
    // Only the channels completed count; none: an average of 0.
    Param(entry).nChannelIndex = 0;
    EXPECT_EQ(Section(entry, 4)[1], "ShowResult(false,false,0d,,255,1)");
    Param(entry).bShowTestcount = 0;
    EXPECT_TRUE(Section(entry, 4).empty());
}

std::vector<std::string> Labels(const platform::RecordingDC& dc, const std::string& end) {
    std::vector<std::string> texts;
    for (const auto& call : dc.CallsOf("TextOut"))
        if (call.text.size() >= end.size() && call.text.compare(call.text.size() - end.size(), end.size(), end) == 0)
            texts.push_back(call.text);
    return texts;
}

bool Drew(const platform::RecordingDC& dc, const std::string& text) {
    for (const auto& call : dc.CallsOf("TextOut"))
        if (call.text == text) return true;
    return false;
}

// The level axis a tenth beyond the levels, rounded up to tenths (-85.0 to
// -80.0 dBm: -85.1 to -79.9), its step from their spread; the channel axis
// every channel up to a span of 20.
TEST_F(LowLossHuntReportTest, TheChartsAxesFollowTheLevelsAndChannels) {
    const struct {
        uint32_t first, last;
        double lowest, highest;
        const char* firstLevelLabel;
        size_t levelLabels;   // one a step, give or take the axis end
        double channelStep;
    } cases[] = {
        {0, 39, -85.0, -80.0, "-85.1 dBm", 11, 2.0},
        {0, 20, -85.0, -80.0, "-85.1 dBm", 11, 1.0},
        {0, 20, -80.24, -80.0, "-80.3 dBm", 21, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.last) + " " + std::to_string(c.lowest));
        const int entry = AddScan(c.first, c.last, false);
        Param(entry).bShowGraphic = 1;
        const int channels = static_cast<int>(c.last - c.first) + 1;
        for (int ch = 0; ch < channels; ++ch) Found(entry, ch, ch == 3 ? c.lowest : c.highest, 30.0, 5);
        platform::RecordingDC dc;
        EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
        EXPECT_EQ(Meas(entry).dwCurveReference, 952u);
        const std::vector<std::string> levels = Labels(dc, " dBm");
        ASSERT_GE(levels.size(), 2u);
        EXPECT_EQ(levels.front(), c.firstLevelLabel);
        EXPECT_NEAR(static_cast<double>(levels.size()), static_cast<double>(c.levelLabels), 1.0);
        EXPECT_TRUE(Drew(dc, " 2"));
        EXPECT_EQ(Drew(dc, " 1"), c.channelStep == 1.0);
        // The curve array holds the levels found.
        double curve[40];
        std::memcpy(curve, harness.Meas(entry).data() + 952, sizeof(double) * channels);
        EXPECT_EQ(curve[3], c.lowest);
        EXPECT_EQ(curve[channels - 1], c.highest);
    }
}

// No chart while the scan runs or without "Show Graphic"; the title names
// the description unless it is the default text.
TEST_F(LowLossHuntReportTest, TheChartOnlyForAFinishedScanWithItsTitle) {
    const int entry = AddScan(0, 4, false, 2);
    for (int ch = 0; ch < 5; ++ch) Found(entry, ch, -80.0 - ch, 30.0, 5);
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
    EXPECT_EQ(Meas(entry).dwCurveReference, 0u);
    Param(entry).bShowGraphic = 1;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
    EXPECT_EQ(Meas(entry).dwCurveReference, 952u);
    Param(entry).nChannelIndex = 5;
    platform::RecordingDC drawn;
    EXPECT_EQ(harness.GraphicReport(entry, drawn), 21);
    EXPECT_TRUE(Drew(drawn, "PER Search Graphic"));
    EXPECT_TRUE(Drew(drawn, "Channelscan: from Ch. 00 to Ch. 04"));
    std::strcpy(Param(entry).szDescription, "Line 3");
    platform::RecordingDC named;
    harness.GraphicReport(entry, named);
    EXPECT_TRUE(Drew(named, "PER Search Graphic (Line 3)"));
    EXPECT_TRUE(item.Item().DisplayGraphic(&harness.Link(), harness.Param(entry).data(), harness.Meas(entry).data(), 0));
    EXPECT_FALSE(item.Item().DisplayGraphic(&harness.Link(), harness.Param(entry).data(), harness.Meas(entry).data(), 1));
}

// A stored block whose index and count lie far outside the arrays reports,
// charts and is stored within them.
TEST_F(LowLossHuntReportTest, AStoredBlockWithCountsOutsideTheArrays) {
    const struct {
        uint32_t first, last;
        int32_t count, index;
    } cases[] = {{10, 12, 2, 500}, {0, 39, 500, 501}, {0, 4000000000u, 1000, 1001}, {5, 3, -9, -8}, {10, 12, -3, -300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.index));
        const int entry = AddScan(c.first, c.last, false);
        Param(entry).nChannelCount = c.count;
        Param(entry).nChannelIndex = c.index;
        Param(entry).bShowGraphic = 1;
        for (int ch = 0; ch < 40; ++ch) Found(entry, ch, -70.0 - ch, 30.0, 4);
        for (int section = 0; section <= 4; ++section) Section(entry, section);
        Param(entry).bDetailedValues = 1;
        const Calls details = Section(entry, 3);
        EXPECT_LE(details.size(), 2u * 40u);
        platform::RecordingDC dc;
        harness.GraphicReport(entry, dc);
        SubModuleLink link;
        item.Item().SaveMeasdata(&link, harness.Param(entry).data(), harness.Meas(entry).data());
        Block loaded(harness.Meas(entry).size(), 0);
        item.Item().LoadMeasdata(&link, harness.Param(entry).data(), loaded.data());
    }
}

}  // namespace
