// The relative transmit power item's report as the exporter receives it, and
// its results in the key store of XML reports.
#include <gtest/gtest.h>

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "tests/edrmodulation/EdrTesting.h"

namespace edrtest {
namespace {

using namespace levelratio;
using itemharness::Block;

// Checks how the relative transmit power item's results leave it: as report lines for the
// exporter, as sections with a line count each, and as text under keys that can be loaded again.
// Report tests either run the item against the scripted tester or give it a zeroed measurement
// block, then filter the exported lines by their first word. The key store test fills the block by
// hand and calls the item's save and load directly.
struct LevelRatioReportTest : EdrReportFixture<HighrateLevelRatioParam, HighrateLevelRatioMeas> {
    LevelRatioReportTest() : EdrReportFixture("HighrateLevelRatio") {}
};

// Each packet type takes three rows: the difference with its limits -4 and 1, then the two powers
// without limits. The difference is DPSK minus GFSK: -0.3 - 1.2 = -1.5.
TEST_F(LevelRatioReportTest, ShowsThreeLinesPerPacketTypeAndChannel) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item);
    harness.Run(InCall());
    const std::vector<std::string> report = harness.ExportReport(entry);
    const std::vector<std::string> head(report.begin(), report.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Testmode: Loopback, Tx Level: "
                        "-40.0 dBm, 10 Bursts)",
                        "ShowTestSetHeader(2,Channel: 0)",
                        "ShowTestName(4,Power DPSK - Power GFSK,2-DH5,(null))",
                        "ShowResult(4,-4d,1d,-1.5d,dB,1,1)",
                        "ShowTestName(5,Power GFSK,2-DH5,(null))",
                        "ShowResult(5,false,false,1.2d,dBm,1,1)",
                        "ShowTestName(6,Power DPSK,2-DH5,(null))",
                        "ShowResult(6,false,false,-0.3d,dBm,1,1)",
                        "ShowTestName(7,Power DPSK - Power GFSK,3-DH5,(null))",
                    }));
    // Three channels, two packet types and three lines each make 18 results; the headers are one
    // for the whole set and one per channel.
    EXPECT_EQ(Starting(report, "ShowResult").size(), 18u);
    EXPECT_EQ(Starting(report, "ShowTestSetHeader").size(), 4u);
}

TEST_F(LevelRatioReportTest, SectionsFollowHoppingAndMinimumPower) {
    struct Case {
        int32_t hopping;
        bool minimum;
        int lines[8];   // report lines of sections 0..7
    };
    // A channel: its header, then per packet type three lines (2-DH5 and
    // 3-DH5: six); separators take no line.
    const Case cases[] = {
        {0, false, {1, 6, 0, 0, 0, 0, 0, 0}},
        {1, false, {1, 7, 7, 7, 0, 0, 0, 0}},
        // The minimum-power part starts after an empty line.
        {0, true, {1, 6, 0, 0, 8, 0, 0, 0}},
        {1, true, {1, 7, 7, 7, 8, 7, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hopping * 10 + c.minimum);
        Block param = item.Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).bMinimumPower = c.minimum ? 1 : 0;
        const int entry = Entry(param);
        for (int section = 0; section < 8; ++section) {
            bool last = false;
            EXPECT_EQ(Section(entry, section, &last), c.lines[section]) << section;
            // Section 6 is reported as the last whatever the settings are, even where it has no
            // lines, and so is any number asked for after it.
            EXPECT_EQ(last, section >= 6) << section;
        }
    }
}

TEST_F(LevelRatioReportTest, AutorangingHintFollowsTheLinksLevelModeWhenDrawn) {
    struct Case {
        int32_t hopping;
        int levelModeAuto;
        const char* header;
    };
    const Case cases[] = {
        {0, 0, "Measurement at minimum power (hint: autoranging is temporarily switched on)"},
        {0, 1, "Measurement at minimum power"},
        {1, 0, "Channel: 0 (measurement at minimum power; hint: autoranging is temporarily switched on)"},
        {1, 1, "Channel: 0 (measurement at minimum power)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hopping * 10 + c.levelModeAuto);
        itemharness::Harness h;
        Block param = item.Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).bMinimumPower = 1;
        const int entry = h.Add(item, param);
        // Zeroed results of the right size are enough to draw the report, so no measurement has to
        // run.
        h.Meas(entry).assign(sizeof(HighrateLevelRatioMeas), 0);
        // Set after the item was added and before the export: the hint depends on the link's mode
        // at the moment of drawing, not on a value kept with the results.
        h.Link().m_bLevelModeAuto = c.levelModeAuto;
        const std::vector<std::string> headers = Starting(h.ExportReport(entry), "ShowTestSetHeader");
        // The leading comma and the closing bracket pin the whole header text, so the plain form
        // cannot match a header that goes on with the hint.
        const std::string wanted = std::string(",") + c.header + ")";
        EXPECT_EQ(std::count_if(headers.begin(), headers.end(),
                                [&](const std::string& l) { return l.ends_with(wanted); }),
                  1)
            << testing::PrintToString(headers);
    }
}

TEST_F(LevelRatioReportTest, NanDifferenceShowsBesideItsPowers) {
    harness.UseTester(Tester({"REL_DIFF NAN"}));
    Block param = item.Defaults();
    P(param).nHoppingScheme = 0;
    // The defaults select types 2 and 5; clearing 2 leaves 3-DH5 alone, and with hopping 0 the
    // report shrinks to three results.
    P(param).abSelected[2] = 0;
    const int entry = harness.Add(item, param);
    harness.Run(InCall());
    const std::vector<std::string> results = Starting(harness.ExportReport(entry), "ShowResult");
    // The invalid difference is drawn as 0 with passed 0 and state 255, while the two powers
    // beside it keep their own values and good states.
    EXPECT_EQ(results, (std::vector<std::string>{"ShowResult(2,-4d,1d,0d,dB,0,255)",
                                                 "ShowResult(3,false,false,1.2d,dBm,1,1)",
                                                 "ShowResult(4,false,false,-0.3d,dBm,1,1)"}));
}

TEST_F(LevelRatioReportTest, ResultsStandUnderTheirKeysWithTheStatesUnderPassed) {
    SubModuleLink link;
    Block param = item.Defaults();
    Block meas(sizeof(HighrateLevelRatioMeas), 0);
    // The first and the last entry of the block, by their byte offsets.
    const double first = -2.0, last = -33.75;
    std::memcpy(meas.data() + 0, &first, sizeof first);
    meas[288] = 1;
    meas[324] = 1;
    // The third group starts at 720, and its last double lies at 720 + 35 * 8 = 1000. Its two
    // state bytes are 720 + 288 + 35 = 1043 and 720 + 324 + 35 = 1079.
    std::memcpy(meas.data() + 1000, &last, sizeof last);
    meas[1043] = 0xFF;
    meas[1079] = 1;
    auto& m = *reinterpret_cast<HighrateLevelRatioMeas*>(meas.data());
    m.aGroup[kGfsk].adValue[1][3][0] = 0.5;
    // The indices are channel, packet type and power mode, so this is channel 2, fourth type,
    // normal power. The state set in abExecuted is stored under the key ending in "Passed", as the
    // last stored text below shows.
    m.aGroup[kGfsk].abExecuted[1][3][0] = 1;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    // Three groups, three channels and two power modes, each with a value, a Passed and an
    // Executed key: 3 * 3 * 2 * 3 = 54.
    ASSERT_EQ(link.m_saParamKeys.GetSize(), 54);
    // Keys are stored in tag form, so the plain name is converted before the search. A key that is
    // not there gives "missing", which shows up in the failed comparison.
    auto stored = [&](const char* key) {
        CString tag;
        link.ConvertToTag(tag, key);
        for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
            if (link.m_saParamKeys[i] == tag) return std::string(link.m_saParamValues[i].str());
        return std::string("missing");
    };
    EXPECT_EQ(stored("Power Difference versus Packet Type Tx Frequency 1"),
              "-2.000000;0.000000;0.000000;0.000000;0.000000;0.000000");
    EXPECT_EQ(stored("Power Difference versus Packet Type Tx Frequency 1 Passed"), "1;0;0;0;0;0");
    EXPECT_EQ(stored("Power Difference versus Packet Type Tx Frequency 1 Executed"), "1;0;0;0;0;0");
    EXPECT_EQ(stored("DPSK Power versus Packet Type Tx Frequency 3 (Min Power)"),
              "0.000000;0.000000;0.000000;0.000000;0.000000;-33.750000");
    EXPECT_EQ(stored("DPSK Power versus Packet Type Tx Frequency 3 (Min Power) Passed"), "0;0;0;0;0;255");
    EXPECT_EQ(stored("DPSK Power versus Packet Type Tx Frequency 3 (Min Power) Executed"), "0;0;0;0;0;1");
    EXPECT_EQ(stored("GFSK Power versus Packet Type Tx Frequency 2 Passed"), "0;0;0;1;0;0");

    // Loading into zeros must give back every byte. The values chosen, such as -33.75, survive the
    // six decimals of the stored text exactly.
    Block loaded(meas.size(), 0);
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    EXPECT_EQ(loaded, meas);
}

}  // namespace
}  // namespace edrtest
