// The carrier frequency stability and modulation accuracy item's report as
// the exporter receives it, and its results in the key store of XML reports.
#include <gtest/gtest.h>

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyBlocks.h"
#include "tests/edrmodulation/EdrTesting.h"

namespace edrtest {
namespace {

using itemharness::Block;

struct CarrierAccuracyReportTest : EdrReportFixture<HighrateCarrierAccuracyParam, HighrateCarrierAccuracyMeas> {
    CarrierAccuracyReportTest() : EdrReportFixture("HighrateCarrierAccuracy") {}
};

TEST_F(CarrierAccuracyReportTest, ShowsSixLinesPerPacketTypeAndChannel) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item);
    harness.Run(InCall());
    const std::vector<std::string> report = harness.ExportReport(entry);
    // Three header lines, then a name and a result entry for each of the six results of 2-DH5 at
    // the first channel.
    const std::vector<std::string> head(report.begin(), report.begin() + 15);
    // The first argument is the report line. A "false" stands where a result has no lower or upper
    // limit. The report's order is not the block's: the sum comes before omega o, and the RMS
    // before the peak.
    EXPECT_EQ(head, (std::vector<std::string>{
                        "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Testmode: Loopback, Tx Level: "
                        "-40.0 dBm)",
                        "ShowTestSetHeader(2,4 Bursts)",
                        "ShowTestSetHeader(4,Channel:  0)",
                        "ShowTestName(6,omega i,2-DH5,(null))",
                        "ShowResult(6,-75d,75d,-12.5d,kHz,1,1)",
                        "ShowTestName(7,omega i + omega o,2-DH5,(null))",
                        "ShowResult(7,-75d,75d,-14d,kHz,1,1)",
                        "ShowTestName(8,omega o,2-DH5,(null))",
                        "ShowResult(8,-10d,10d,-1.5d,kHz,1,1)",
                        "ShowTestName(9,DEVM RMS,2-DH5,(null))",
                        "ShowResult(9,false,20d,6.2d,%,1,1)",
                        "ShowTestName(10,DEVM Peak,2-DH5,(null))",
                        "ShowResult(10,false,35d,16.3d,%,1,1)",
                        "ShowTestName(11,DEVM 99%,2-DH5, Threshold: 0.30,(null))",
                        "ShowResult(11,99d,false,99.9d,%,1,1)",
                    }));
    EXPECT_EQ(report[15], "ShowTestName(12,omega i,3-DH5,(null))");
    // Two packet types at three channels with six results each: 2 * 3 * 6 = 36.
    EXPECT_EQ(Starting(report, "ShowResult").size(), 36u);
    // A channel header takes two lines and the results of two packet types twelve, so the headers
    // stand 14 lines apart: 4, 18, 32.
    EXPECT_EQ(Starting(report, "ShowTestSetHeader"),
              (std::vector<std::string>{
                  report[0], report[1], "ShowTestSetHeader(4,Channel:  0)", "ShowTestSetHeader(18,Channel:  39)",
                  "ShowTestSetHeader(32,Channel:  78)"}));
}

TEST_F(CarrierAccuracyReportTest, DevmShowsInPercentAndTheThresholdAsAFraction) {
    Block param = item.Defaults();
    // 2-DH1 and 3-DH1 join the default 2-DH5 and 3-DH5, so four types report at each channel.
    P(param).abSelected[0] = 1;
    P(param).abSelected[3] = 1;
    const int entry = Entry(param);
    HighrateCarrierAccuracyMeas& m = Meas(entry);
    // RMS and peak are stored as fractions and shown times 100, so 0.127 becomes 12.7. The 99 %
    // share below is stored in percent already and shows unchanged.
    m.aGroup[kDevmRms].adValue[0][3] = 0.127;
    m.aGroup[kDevmRms].abExecuted[0][3] = 1;
    m.aGroup[kDevmRms].abPassed[0][3] = 1;
    m.aGroup[kDevm99].adValue[0][3] = 99.5;
    m.aGroup[kDevm99].abExecuted[0][3] = 1;
    m.aGroup[kDevm99].abPassed[0][3] = 1;
    // An invalid result shows as such whatever its verdict byte says.
    m.aGroup[kDevmPeak].abExecuted[0][3] = 0xFF;
    m.aGroup[kDevmPeak].abPassed[0][3] = 1;
    const std::vector<std::string> report = harness.ExportReport(entry);
    // Gives the entry after the first one that contains the name, which is the result at the first
    // channel. The loop stops one short of the end so that the entry after a match exists.
    auto after = [&](const std::string& name) {
        for (size_t i = 0; i + 1 < report.size(); ++i)
            if (report[i].find(name) != std::string::npos) return report[i + 1];
        return std::string("missing ") + name;
    };
    EXPECT_EQ(after("DEVM RMS,3-DH1,"), "ShowResult(21,false,13d,12.7d,%,1,1)");
    // The last two arguments are the passed and the executed byte as stored, here 1 and 0xFF.
    EXPECT_EQ(after("DEVM Peak,3-DH1,"), "ShowResult(22,false,25d,0d,%,1,255)");
    EXPECT_EQ(after("DEVM 99%,3-DH1, Threshold: 0.20,"), "ShowResult(23,99d,false,99.5d,%,1,1)");
    // 2-DH1 is selected but its measurement is still zeroed, so it shows value 0 and both bytes 0.
    // Its name carries the Pi/4-DQPSK threshold, 0.30, not the 0.20 of 3-DH1.
    EXPECT_EQ(after("DEVM 99%,2-DH1, Threshold: 0.30,"), "ShowResult(11,99d,false,0d,%,0,0)");
}

TEST_F(CarrierAccuracyReportTest, EuropeUsaReportsTheFirstChannelWithoutAChannelLine) {
    Block param = item.Defaults();
    P(param).nHoppingScheme = 0;
    const int entry = Entry(param);
    EXPECT_EQ(Section(entry, 0), 2);   // the two header lines
    EXPECT_EQ(Section(entry, 1), 6);   // 2-DH5 only
    EXPECT_EQ(Section(entry, 2), 6);   // 3-DH5 only
    // The remaining sections write nothing under this hopping scheme, but still have to be walked:
    // only section 6 reports itself as the last.
    bool last = false;
    for (int section = 3; section <= 6; ++section) {
        EXPECT_EQ(Section(entry, section, &last), 0) << section;
        EXPECT_EQ(last, section == 6);
    }
    // A section past the end writes nothing and does not report itself as the last again.
    EXPECT_EQ(Section(entry, 7, &last), 0);
    EXPECT_FALSE(last);
    EXPECT_TRUE(Starting(harness.ExportReport(entry), "ShowTestSetHeader(4").empty());

    // Nothing selected: only the channel lines remain; hopping and test mode
    // outside their lists leave their texts empty.
    Block none = item.Defaults();
    P(none).abSelected[2] = P(none).abSelected[5] = 0;
    P(none).nScenario = 4;
    const int empty = Entry(none);
    EXPECT_EQ(harness.ExportReport(empty),
              (std::vector<std::string>{
                  "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Testmode: , Tx Level: -40.0 dBm)",
                  "ShowTestSetHeader(2,4 Bursts)", "ShowTestSetHeader(4,Channel:  0)",
                  "ShowTestSetHeader(6,Channel:  39)", "ShowTestSetHeader(8,Channel:  78)"}));
}

TEST_F(CarrierAccuracyReportTest, ExecutionStatesStandUnderThePassedKeys) {
    SubModuleLink link;
    Block param = item.Defaults();
    Block meas(sizeof(HighrateCarrierAccuracyMeas), 0);
    auto& m = *reinterpret_cast<HighrateCarrierAccuracyMeas*>(meas.data());
    // The two bytes are set at different packet types, 5 and 2, so that the stored texts show
    // which array each key holds.
    m.aGroup[kDevmRms].abExecuted[1][5] = 0xFF;
    m.aGroup[kDevmRms].abPassed[1][2] = 1;
    m.aGroup[kDevmRms].adValue[1][2] = 0.0625;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    // Six results at three channels with three keys each, for value, passed and executed: 6 * 3 *
    // 3 = 54.
    ASSERT_EQ(link.m_saParamKeys.GetSize(), 54);
    auto stored = [&](const char* key) {
        CString tag;
        // The stored keys are tags, so the readable name has to be converted the same way before
        // it can match.
        link.ConvertToTag(tag, key);
        for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
            if (link.m_saParamKeys[i] == tag) return std::string(link.m_saParamValues[i].str());
        return std::string("missing");
    };
    // "Tx Frequency 2" is channel index 1. The 255 at type 5 comes from abExecuted and stands
    // under Passed; the 1 at type 2 comes from abPassed and stands under Executed.
    EXPECT_EQ(stored("DEVM RMS versus Packet Type Tx Frequency 2 Passed"), "0;0;0;0;0;255");
    EXPECT_EQ(stored("DEVM RMS versus Packet Type Tx Frequency 2 Executed"), "0;0;1;0;0;0");
    EXPECT_EQ(stored("DEVM RMS versus Packet Type Tx Frequency 2"),
              "0.000000;0.000000;0.062500;0.000000;0.000000;0.000000");

    Block loaded(meas.size(), 0);
    // Loading reverses the same assignment of keys, so the block comes back byte for byte. The
    // value 0.0625 survives the text because six decimals hold it exactly.
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    EXPECT_EQ(loaded, meas);
}

}  // namespace
}  // namespace edrtest
