// The low-energy C/I performance item's report as the exporter receives it
// and as printed on a device context: the header, a channel's halves with
// every interferer row or only the spurious ones, the summary lines, the
// info text while a channel is measured, the split into two parts while
// printing, the spacer and the 2. Shot sections.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/recording_dc.h"
#include "tests/lowenergy/LowInterfererTesting.h"

namespace lowinterferertest {
namespace {

using itemharness::WithoutLines;
using namespace lowinterferer;

struct LowInterfererReportTest : LowInterfererTest {
    // A block after step 0 of a run: the interferer tables built.
    int AddBuilt(Block b) {
        itemharness::DirectItem d(item);
        d.param = b;
        d.link.m_nStep = 0;
        d.link.m_nLeState = d.link.m_nInstrumentState = lowenergytest::kLeState;
        d.item.ExecuteTest(&d.link, d.param.data());
        const int entry = harness.Add(item, d.param);
        harness.Meas(entry).assign(sizeof(LowInterfererMeas), 0);
        return entry;
    }
    // Channel c closed with these interferer indexes spurious (and, for the
    // excusable ones, waiting for the 2. Shot when they are five at most).
    void Closed(int entry, int c, std::vector<int> spurious, bool shot1Failed = false) {
        LowInterfererParam& p = Param(entry);
        LowInterfererMeas& m = Meas(entry);
        for (int i = 0; i < kInterferers; ++i) {
            m.adPer[c][i] = 1.5;
            m.aSweep[c].abPassed[i] = m.aSweep[c].abExecuted[i] = 1;
        }
        int j = 0;
        for (int i : spurious) {
            m.adPer[c][i] = 75.0;
            m.aSweep[c].abPassed[i] = 0;
            m.anSpurious[c][j] = i;
            p.anMeasChannel[c][j++] = i;
        }
        p.anSpurCounter[c] = p.anClosingCount[c] = static_cast<int32_t>(spurious.size());
        p.abLastChannelExecuted[c] = 1;
        m.abShot1Failed[c] = shot1Failed ? 1 : 0;
        p.abChannelFlag[c] = !shot1Failed && !spurious.empty() && spurious.size() <= 5 ? 1 : 0;
    }
    Texts Section(int entry, int section) {
        return WithoutLines(itemharness::ExportSection(harness, item, entry, section).calls);
    }
    bool Last(int entry, int section) { return itemharness::ExportSection(harness, item, entry, section).last; }
    // The report line index a section advances by.
    int LinesOf(int entry, int section) {
        SubModuleLink& link = harness.Link();
        const int before = link.m_Draw.m_nLine;
        item.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(), section);
        return link.m_Draw.m_nLine - before;
    }
};

constexpr char kPassedLine[] = "ShowResult(false,false,false,,1,1)";
constexpr char kFailedLine[] = "ShowResult(false,false,false,,0,1)";

TEST_F(LowInterfererReportTest, HeaderAndSkippedItem) {
    Block b = Defaults();
    P(b).dPathLoss = 1.5;
    P(b).nPayload = 1;
    const int entry = AddBuilt(b);
    EXPECT_EQ(Section(entry, 0),
              (Texts{"ShowTestSetHeader(Reference Sensitivity Level: -67.0 dBm, Packets: 1500, Payload: 10101010, "
                     "Length: 37 Bytes, allowed Exceptions: 5/Ch.)",
                     "ShowTestSetHeader(Generator (BT): Rostel, Pathloss: 1.50 dB, Interferer: GFSK, PRBS15)"}));
    EXPECT_FALSE(Last(entry, 0));
    Param(entry).bSkipTest = 1;
    EXPECT_EQ(Section(entry, 0), (Texts{"ShowTestName(Bluetooth Low Energy C/I Performance,Test skipped!,(null))"}));
    EXPECT_TRUE(Last(entry, 0));
    // Only section 10 ends the report; none past it writes anything.
    Param(entry).bSkipTest = 0;
    for (int section = 1; section <= 11; ++section) EXPECT_EQ(Last(entry, section), section == 10) << section;
    EXPECT_TRUE(Section(entry, 11).empty());
}

// The summaries of a closed channel without details: no spurious
// frequency; three excusable ones waiting for the 2. Shot; one that cannot
// be excused (failed, then the count without verdict); six after an early
// exit (the sixth in the closing count only).
TEST_F(LowInterfererReportTest, ChannelSummaries) {
    const int entry = AddBuilt(Defaults());
    Closed(entry, 0, {});
    EXPECT_EQ(Section(entry, 1), (Texts{"ShowTestSetHeader(Channel: 00, Image frequency: 01 MHz)"}));
    EXPECT_EQ(Section(entry, 2), (Texts{"ShowTestName(No spurious frequencies detected!,,(null))", kPassedLine}));

    Closed(entry, 1, {10, 20, 30});
    EXPECT_EQ(Section(entry, 3),
              (Texts{"ShowTestSetHeader(Channel: 19, Image frequency: 01 MHz)",
                     "ShowTestName(PER,Interferer Freq: 2410 MHz, C/I: -27 dB,(null))", "ShowResult(false,30.8d,75d,%,0,1)",
                     "ShowTestName(PER,Interferer Freq: 2420 MHz, C/I: -27 dB,(null))", "ShowResult(false,30.8d,75d,%,0,1)",
                     "ShowTestName(PER,Interferer Freq: 2430 MHz, C/I: -27 dB,(null))", "ShowResult(false,30.8d,75d,%,0,1)"}));
    EXPECT_EQ(Section(entry, 4),
              (Texts{"ShowTestName(03 spurious frequencies detected!,(refer to 2nd run),(null))", kPassedLine}));

    Closed(entry, 2, {79, 80}, true);
    const Texts third = Section(entry, 5);
    ASSERT_EQ(third.size(), 5u);
    EXPECT_EQ(third[1], "ShowTestName(PER,Interferer Freq: 2479 MHz, C/I: +15 dB (no relaxation allowed!),(null))");
    EXPECT_EQ(third[3], "ShowTestName(PER,Interferer Freq: 2480 MHz, C/I: +21 dB (no relaxation allowed!),(null))");
    EXPECT_EQ(Section(entry, 6),
              (Texts{"ShowTestName(Spurious on at least one freq. where relaxation disallowed!,,(null))", kFailedLine,
                     "ShowTestName(02 spurious frequencies detected!,,(null))",
                     "ShowResult(false,false,false,,255,1)"}));

    Closed(entry, 0, {40, 41, 42, 43, 44, 45}, true);
    Param(entry).anSpurCounter[0] = 5;
    const Texts first = Section(entry, 1);
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const std::string& s) { return s.rfind("ShowResult", 0) == 0; }),
              6);
    EXPECT_EQ(Section(entry, 2), (Texts{"ShowTestName(More then 05 spurious frequencies detected!,(06),(null))",
                                        "ShowResult(false,false,false,,0,1)"}));
}

// With details every interferer row, 0 to 41 in the first half and 42 to
// 83 in the second; printing heads each half with its part.
TEST_F(LowInterfererReportTest, DetailsOnScreenAndWhilePrinting) {
    Block b = Defaults();
    P(b).bShowDetails = 1;
    const int entry = AddBuilt(b);
    for (int c = 0; c < kChannels; ++c) Closed(entry, c, {});
    const Texts first = Section(entry, 1);
    ASSERT_EQ(first.size(), 1u + 2 * 42);
    EXPECT_EQ(first[1], "ShowTestName(PER,Interferer Freq: 2400 MHz, C/I: -17 dB,(null))");
    EXPECT_EQ(first[83], "ShowTestName(PER,Interferer Freq: 2441 MHz, C/I: -27 dB,(null))");
    const Texts second = Section(entry, 2);
    ASSERT_EQ(second.size(), 2 * 42 + 2u);
    EXPECT_EQ(second[0], "ShowTestName(PER,Interferer Freq: 2442 MHz, C/I: -27 dB,(null))");
    EXPECT_EQ(second[82], "ShowTestName(PER,Interferer Freq: 2483 MHz, C/I: -27 dB,(null))");

    harness.Link().m_bPrinting = 1;
    platform::RecordingDC dc;
    harness.ScreenReport(entry, dc);
    harness.Link().m_bPrinting = 0;
    std::vector<std::string> texts;
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    for (const char* header : {"Channel: 00, Image frequency: 01 MHz (part 1 of 2)",
                               "Channel: 00, Image frequency: 01 MHz (part 2 of 2)",
                               "Channel: 39, Image frequency: 01 MHz (part 2 of 2)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), header), texts.end()) << header;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Interferer Freq: 2483 MHz, C/I: -27 dB"), 3);
}

// While channel 2 is measured its header says where; the others carry no
// info text, and no summary stands for the channels not closed.
TEST_F(LowInterfererReportTest, InfoTextWhileAChannelIsMeasured) {
    const int entry = AddBuilt(Defaults());
    Closed(entry, 0, {});
    Param(entry).nChannelCounter = 50;
    EXPECT_EQ(Section(entry, 1), (Texts{"ShowTestSetHeader(Channel: 00, Image frequency: 01 MHz)"}));
    EXPECT_EQ(Section(entry, 3), (Texts{"ShowTestSetHeader(Channel: 19, Image frequency: 01 MHz (Info: Measurement "
                                        "is running at 2450 MHz. Please wait!))"}));
    EXPECT_TRUE(Section(entry, 4).empty());
    EXPECT_EQ(Section(entry, 5), (Texts{"ShowTestSetHeader(Channel: 39, Image frequency: 01 MHz)"}));
    // While printing a channel of more than 42 entries says its part instead.
    Param(entry).bShowDetails = 1;
    harness.Link().m_bPrinting = 1;
    EXPECT_EQ(Section(entry, 3)[0], "ShowTestSetHeader(Channel: 19, Image frequency: 01 MHz (part 1 of 2))");
    harness.Link().m_bPrinting = 0;
}

// The spacer and the 2. Shot section stand only for a channel that had
// one; its rows at C/I -17 dB, then its verdict once it is complete.
TEST_F(LowInterfererReportTest, SpacerAndSecondShot) {
    const int entry = AddBuilt(Defaults());
    for (int c = 0; c < kChannels; ++c) Closed(entry, c, {});
    EXPECT_EQ(LinesOf(entry, 7), 0);
    Closed(entry, 2, {5, 60});
    EXPECT_EQ(LinesOf(entry, 7), 1);
    EXPECT_TRUE(Section(entry, 8).empty());
    EXPECT_TRUE(Section(entry, 9).empty());
    LowInterfererMeas& m = Meas(entry);
    m.adPer2[2][0] = 4.5;
    m.aShot[2].abPassed[0] = m.aShot[2].abExecuted[0] = 1;
    m.adPer2[2][1] = 40.0;
    m.aShot[2].abExecuted[1] = 1;
    const Texts running = Section(entry, 10);
    EXPECT_EQ(running, (Texts{"ShowTestSetHeader(2nd run: Channel: 39 with 02 freq.)",
                              "ShowTestName(PER,Interferer Freq: 2405 MHz, C/I: -17 dB,(null))",
                              "ShowResult(false,30.8d,4.5d,%,1,1)",
                              "ShowTestName(PER,Interferer Freq: 2460 MHz, C/I: -17 dB,(null))",
                              "ShowResult(false,30.8d,40d,%,0,1)"}));
    Param(entry).abShot2Done[2] = 1;
    m.abShot2Failed[2] = 1;
    Texts done = Section(entry, 10);
    ASSERT_EQ(done.size(), running.size() + 2);
    EXPECT_EQ(done[5], "ShowTestName(More then 01 spurious frequency detected!,,(null))");
    EXPECT_EQ(done[6], kFailedLine);
    m.abShot2Failed[2] = 0;
    done = Section(entry, 10);
    EXPECT_EQ(done[5], "ShowTestName(No spurious frequencies detected!,,(null))");
    EXPECT_EQ(done[6], kPassedLine);
}

}  // namespace
}  // namespace lowinterferertest
