// The low-energy C/I performance item's blocks: the interferer tables that
// step 0 builds, the run state it resets, and stored blocks whose counts
// and list entries lie outside the arrays, which load, report and save
// without reading or writing past them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/lowenergy/LowInterfererTesting.h"

namespace lowinterferertest {
namespace {

using namespace lowinterferer;

struct Entry {
    int mhz;
    int32_t ci;
    uint8_t relaxed;
};

// Step 0 of a run in the LE state, on the block given.
void StepZero(itemharness::DirectItem& d) {
    d.link.m_nStep = 0;
    d.link.m_nLeState = d.link.m_nInstrumentState = lowenergytest::kLeState;
    d.item.ExecuteTest(&d.link, d.param.data());
}

TEST_F(LowInterfererTest, StepZeroBuildsTheInterfererTables) {
    struct Case {
        int32_t channel, offset;
        std::vector<Entry> around;
        int image, nextToImage;   // entries of -9 and -15 dB
    };
    const Case cases[] = {
        // The image falls on the adjacent frequency: no -9 dB.
        {0, 1, {{2400, -17, 1}, {2401, 15, 0}, {2402, 21, 0}, {2403, 15, 0}, {2404, -15, 0}, {2405, -27, 1}}, 0, 1},
        {19, 4, {{2438, -17, 1}, {2439, 15, 0}, {2440, 21, 0}, {2441, 15, 0}, {2442, -17, 1}, {2443, -15, 0},
                 {2444, -9, 0}, {2445, -15, 0}, {2446, -27, 1}}, 1, 2},
        {19, -4, {{2434, -27, 1}, {2435, -15, 0}, {2436, -9, 0}, {2437, -15, 0}, {2438, -17, 1}, {2442, -17, 1},
                  {2443, -27, 1}}, 1, 2},
        {19, 0, {{2437, -27, 1}, {2438, -17, 1}, {2439, 15, 0}, {2440, 21, 0}, {2441, 15, 0}, {2442, -17, 1}}, 0, 0},
        // An image outside the band and a channel number no dialog lets
        // through still give a whole table.
        {39, 2000000000, {{2478, -17, 1}, {2480, 21, 0}, {2483, -27, 1}}, 0, 0},
        {-2000000000, 1, {{2400, -27, 1}, {2483, -27, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " offset " + std::to_string(c.offset));
        itemharness::DirectItem d(item);
        LowInterfererParam& p = P(d.param);
        p.anRxFrequency[1] = c.channel;
        p.anImageFrequency[1] = c.offset;
        StepZero(d);
        for (const Entry& e : c.around) {
            EXPECT_EQ(p.anLevelOffset[1][e.mhz - 2400], e.ci) << e.mhz;
            EXPECT_EQ(p.abAllowSpurious[1][e.mhz - 2400], e.relaxed) << e.mhz;
        }
        int image = 0, nextToImage = 0;
        for (int i = 0; i < kInterferers; ++i) {
            image += p.anLevelOffset[1][i] == -9;
            nextToImage += p.anLevelOffset[1][i] == -15;
        }
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(nextToImage, c.nextToImage);
    }
}

// Step 0 resets what a run counts, also the 2. Shot position; Channel
// Counter is set when a sweep begins.
TEST_F(LowInterfererTest, StepZeroResetsTheRunState) {
    itemharness::DirectItem d(item);
    LowInterfererParam& p = P(d.param);
    for (int c = 0; c < kChannels; ++c) {
        p.anSpurCounter[c] = 7;
        p.anClosingCount[c] = 9;
        p.abChannelFlag[c] = p.abLastChannelExecuted[c] = p.abShot2Done[c] = 1;
    }
    p.nChannelCounter2 = 3;
    StepZero(d);
    EXPECT_EQ(d.link.m_bFinished, 0);
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(p.anSpurCounter[c] + p.anClosingCount[c], 0);
        EXPECT_EQ(p.abChannelFlag[c] + p.abLastChannelExecuted[c] + p.abShot2Done[c], 0);
    }
    EXPECT_EQ(p.nChannelCounter2, 0);
}

// An early exit at the sixth excusable frequency keeps it in the list but
// not in the spur counter: the list is stored with the closing count.
TEST_F(LowInterfererTest, TheSixthSpuriousFrequencyOfAnEarlyExitIsStored) {
    Block param = Defaults();
    P(param).anSpurCounter[1] = 5;
    P(param).anClosingCount[1] = 6;
    Block meas(sizeof(LowInterfererMeas), 0);
    for (int j = 0; j < 6; ++j) M(meas).anSpurious[1][j] = 10 + j;
    SubModuleLink link;
    item.Item().SaveParameter(&link, param.data());
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    Block loadedParam = item.Defaults();
    item.Item().LoadParameter(&link, loadedParam.data());
    Block loaded(meas.size(), 0);
    item.Item().LoadMeasdata(&link, loadedParam.data(), loaded.data());
    EXPECT_EQ(loadedParam, param);
    EXPECT_EQ(loaded, meas);
    EXPECT_EQ(M(loaded).anSpurious[1][5], 15);
}

// Counts far beyond the arrays, negative ones and list entries outside the
// band: the blocks load, save and report without overrun, and a run's
// step 0 starts afresh.
TEST_F(LowInterfererTest, AStoredBlockWithCountsOutsideTheArrays) {
    Block b = Defaults();
    LowInterfererParam& p = P(b);
    p.anSpurCounter[0] = 500;
    p.anClosingCount[0] = 300;
    p.anSpurCounter[1] = -3;
    p.anClosingCount[1] = 4;
    p.anClosingCount[2] = -1;
    p.nChannelCounter = 900;
    p.nChannelCounter2 = 70;
    for (int c = 0; c < kChannels; ++c) {
        p.abChannelFlag[c] = p.abLastChannelExecuted[c] = p.abShot2Done[c] = 1;
        for (int i = 0; i < kInterferers; ++i) p.anMeasChannel[c][i] = 200 + i;
    }
    p.bShowDetails = 0;
    const int entry = harness.Add(item, b);
    harness.Meas(entry).assign(sizeof(LowInterfererMeas), 0);
    LowInterfererMeas& m = Meas(entry);
    for (int c = 0; c < kChannels; ++c)
        for (int i = 0; i < kInterferers; ++i) m.anSpurious[c][i] = i % 2 ? 200 : -200;

    SubModuleLink link;
    item.Item().SaveParameter(&link, harness.Param(entry).data());
    item.Item().SaveMeasdata(&link, harness.Param(entry).data(), harness.Meas(entry).data());
    Block loadedParam = item.Defaults();
    item.Item().LoadParameter(&link, loadedParam.data());
    Block loaded(sizeof(LowInterfererMeas), 0);
    item.Item().LoadMeasdata(&link, loadedParam.data(), loaded.data());
    // The lists travel with as many entries as their counts give, at most
    // the arrays' 84, none for a negative count.
    const LowInterfererParam& q = P(loadedParam);
    EXPECT_EQ(q.anSpurCounter[0], 500);
    EXPECT_EQ(q.anClosingCount[0], 300);
    EXPECT_EQ(q.nChannelCounter2, 70);
    EXPECT_EQ(std::memcmp(q.anMeasChannel[0], p.anMeasChannel[0], sizeof p.anMeasChannel[0]), 0);
    EXPECT_EQ(q.anMeasChannel[1][3], 203);
    EXPECT_EQ(q.anMeasChannel[1][4], 0);
    EXPECT_EQ(q.anMeasChannel[2][0], 0);
    const LowInterfererMeas& r = M(loaded);
    EXPECT_EQ(std::memcmp(r.anSpurious[0], m.anSpurious[0], sizeof m.anSpurious[0]), 0);
    EXPECT_EQ(r.anSpurious[1][3], 200);
    EXPECT_EQ(r.anSpurious[1][4], 0);
    EXPECT_EQ(r.anSpurious[2][0], 0);

    for (bool printing : {false, true}) {
        harness.Link().m_bPrinting = printing ? 1 : 0;
        const Texts report = itemharness::WithoutLines(harness.ExportReport(entry));
        // Entries outside the band have no rows; channel 1's counts show
        // as the arrays hold them.
        for (const std::string& call : report) EXPECT_EQ(call.find("Interferer Freq: 2200"), std::string::npos);
        EXPECT_NE(std::find(report.begin(), report.end(),
                            "ShowTestName(More then 05 spurious frequencies detected!,(84),(null))"),
                  report.end());
    }
    harness.Link().m_bPrinting = 0;
}

}  // namespace
}  // namespace lowinterferertest
