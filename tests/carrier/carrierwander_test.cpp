// The carrier drift item against the simulated Mestor: the two measurement
// modes, the pick of the larger reading, invalid and missing parts, the
// report sections, the demo values and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "items/br/CarrierWander/CarrierWanderBlocks.h"
#include "tests/carrier/DeviationTester.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;

using carriertest::CommandsByStep;
using carriertest::InCall;
using carriertest::kRefusedThenAborted;
using carriertest::LastCommands;
using carriertest::ScriptedTester;

// A channel's reply parts with the drift readings in parts 6 and 7 and the
// drift-rate readings in parts 10 and 11.
std::string Channel(const std::string& drift6, const std::string& drift7, const std::string& rate10 = "1.00",
                    const std::string& rate11 = "-1.00") {
    return carriertest::Channel({{6, drift6}, {7, drift7}, {10, rate10}, {11, rate11}});
}

struct CarrierWanderTest : ::testing::Test {
    Harness harness;
    const LoadedItem& drift = LoadedItem::Get("CarrierWander");

    Block Defaults() const { return drift.Defaults(); }
    static CarrierWanderParam& P(Block& b) { return *reinterpret_cast<CarrierWanderParam*>(b.data()); }
    CarrierWanderMeas& Meas(int entry) { return harness.MeasAs<CarrierWanderMeas>(entry); }
    void UseSimulatedMestor() { harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile"); }
};

// Default settings: the DUT hops in loopback, all three packet types; the
// Mestor measures the three channels at once, one reply per packet type.
TEST_F(CarrierWanderTest, HoppingMeasuresTheThreeChannelsFromOneReplyPerPacketType) {
    UseSimulatedMestor();
    const int entry = harness.Add(drift);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    std::vector<std::string> expected{
        "1;SIGN:STAT?",
        "1;CONF:MSIG:TXL -40.0",
        "1;CONF:MOD:DEV:CONT:REP SING,NONE,NONE",
        "1;CONF:MOD:DEV:CONT:RMOD SCAL",
        "1;CONF:MOD:DEV:CONT:STAT 10",
        "1;CONF:MOD:DEV:MFR:UNIT CH",
        "1;PROC:SIGN:HSCH EUSA;*OPC?",
        "1;PROC:SSIG:TMOD:TMTY LBT",
        "1;PROC:SSIG:TMOD:LBT:PATT P11",
        "1;PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?",
        "1;CONF:MOD:DEV:MMOD SIM",
        "1;CONF:MOD:DEV:MFR:SIM 0,39,78,OFF,OFF",
    };
    for (const char* type : {"DH1 27", "DH3 183", "DH5 339"}) {
        const std::string name(type, 3);
        expected.push_back("1;PROC:SSIG:TMOD:LBT:PTYP " + name);
        expected.push_back("1;PROC:SSIG:TMOD:LBT:LOTS:" + name + "P " + std::string(type + 4));
        expected.push_back("1;INIT:MOD:DEV");
        expected.push_back("1;FETC:MOD:DEV?");
    }
    expected.push_back("1;ABOR:MOD:DEV");
    EXPECT_EQ(run.commands, expected);
    const auto byStep = CommandsByStep(run);
    ASSERT_EQ(byStep.size(), 19u);  // step 18 ends the item
    for (int step = 9; step <= 16; ++step) EXPECT_TRUE(byStep[static_cast<size_t>(step)].empty()) << step;

    // The larger reading of each pair, its sign kept: channel 1 from parts
    // 6/7 and 10/11, channels 2 and 3 from the same parts 26 and 52 later.
    const CarrierWanderMeas& m = Meas(entry);
    const double drifts[] = {6.10, -7.80, -9.30};
    const double rates[] = {3.00, -2.20, 4.10};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "channel " << c + 1 << " type " << k);
            EXPECT_EQ(m.aDrift[c][k].dValue, drifts[c]);
            EXPECT_EQ(m.aRate[c][k].dValue, rates[c]);
            EXPECT_EQ(m.aDrift[c][k].bExecuted + m.aDrift[c][k].bPassed, 2);
            EXPECT_EQ(m.aRate[c][k].bExecuted + m.aRate[c][k].bPassed, 2);
        }
    EXPECT_EQ(run.passed, 18);
    EXPECT_EQ(run.failed + run.invalid, 0);
    EXPECT_EQ(harness.ParamAs<CarrierWanderParam>(entry).bHopping, 1);
}

// On a single frequency the item moves the tester and the DUT channel by
// channel; only loopback sends the DUT's receive channel.
TEST_F(CarrierWanderTest, SingleFrequencySetsEachChannelInItsTestMode) {
    struct Case {
        int32_t scenario;
        std::vector<std::string> channel1, channel2, channel3;
    };
    const Case cases[] = {
        {0,
         {"1;CONF:MOD:DEV:MMOD SING", "1;CONF:MOD:DEV:MFR 0", "1;PROC:SIGN:FREQ:UNIT CH", "1;PROC:SSIG:TXT:FREQ 0;*OPC?"},
         {"1;CONF:MOD:DEV:MFR 39", "1;PROC:SSIG:TXT:FREQ 39;*OPC?"},
         {"1;CONF:MOD:DEV:MFR 78", "1;PROC:SSIG:TXT:FREQ 78;*OPC?"}},
        {1,
         {"1;CONF:MOD:DEV:MMOD SING", "1;CONF:MOD:DEV:MFR 0", "1;PROC:SIGN:FREQ:UNIT CH",
          "1;PROC:SSIG:LBT:FREQ 0,78;*OPC?"},
         {"1;CONF:MOD:DEV:MFR 39", "1;PROC:SSIG:LBT:FREQ 39,0;*OPC?"},
         {"1;CONF:MOD:DEV:MFR 78", "1;PROC:SSIG:LBT:FREQ 78,0;*OPC?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        Harness h;
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        Block param = Defaults();
        P(param).nHoppingScheme = 1;
        P(param).nScenario = c.scenario;
        const int entry = h.Add(drift, param);
        const RunResult run = h.Run(InCall());
        const auto byStep = CommandsByStep(run);
        ASSERT_EQ(byStep.size(), 19u);  // step 18 ends the item
        EXPECT_EQ(byStep[3], std::vector<std::string>{"1;PROC:SIGN:HSCH RXTX;*OPC?"});
        EXPECT_EQ(byStep[5], c.channel1);
        EXPECT_EQ(byStep[9], c.channel2);
        EXPECT_EQ(byStep[13], c.channel3);
        const char* mode = c.scenario == 0 ? "TXT" : "LBT";
        for (int step : {6, 7, 8, 10, 11, 12, 14, 15, 16}) {
            const auto& commands = byStep[static_cast<size_t>(step)];
            ASSERT_EQ(commands.size(), 4u) << step;
            EXPECT_EQ(commands[0].substr(0, 20), std::string("1;PROC:SSIG:TMOD:") + mode) << step;
            EXPECT_EQ(commands[3], "1;FETC:MOD:DEV?");
        }
        // Every channel reads the simulated single-frequency reply.
        EXPECT_EQ(h.MeasAs<CarrierWanderMeas>(entry).aDrift[2][1].dValue, 6.10);
        EXPECT_EQ(h.ParamAs<CarrierWanderParam>(entry).bHopping, 0);
        EXPECT_EQ(run.passed, 18);
    }
}

TEST_F(CarrierWanderTest, OnlyTheSelectedPacketTypesAreMeasuredAndReported) {
    UseSimulatedMestor();
    Block param = Defaults();
    P(param).abPacketSelected[0] = 0;
    P(param).abPacketSelected[2] = 0;
    P(param).nHoppingScheme = 1;
    const int entry = harness.Add(drift, param);
    const RunResult run = harness.Run(InCall());
    const auto byStep = CommandsByStep(run);
    for (int step : {6, 8, 10, 12, 14, 16}) EXPECT_TRUE(byStep[static_cast<size_t>(step)].empty()) << step;
    for (int step : {7, 11, 15}) EXPECT_EQ(byStep[static_cast<size_t>(step)][0], "1;PROC:SSIG:TMOD:LBT:PTYP DH3");
    const CarrierWanderMeas& m = Meas(entry);
    for (int c = 0; c < 3; ++c)
        for (int k : {0, 2}) {
            EXPECT_EQ(m.aDrift[c][k].bExecuted, 0);
            EXPECT_EQ(m.aRate[c][k].bExecuted, 0);
        }
    EXPECT_EQ(run.passed, 6);

    const std::vector<std::string> report = harness.ExportReport(entry);
    // A test-set header takes two lines of the report.
    EXPECT_EQ(report, (std::vector<std::string>{
                          "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Testmode: Loopback, Tx Level: "
                          "-40.0 dBm)",
                          "ShowTestSetHeader(2,10 Bursts)",
                          "ShowTestSetHeader(4,Channel:  0)",
                          "ShowTestName(6,Max. Drift (DH3),,(null))",
                          "ShowResult(6,-40d,40d,6.1d,kHz,1,1)",
                          "ShowTestName(7,Max. Drift Rate (DH3),( / 50 us),(null))",
                          "ShowResult(7,-20d,20d,3d,kHz,1,1)",
                          "ShowTestSetHeader(8,Channel:  39)",
                          "ShowTestName(10,Max. Drift (DH3),,(null))",
                          "ShowResult(10,-40d,40d,6.1d,kHz,1,1)",
                          "ShowTestName(11,Max. Drift Rate (DH3),( / 50 us),(null))",
                          "ShowResult(11,-20d,20d,3d,kHz,1,1)",
                          "ShowTestSetHeader(12,Channel:  78)",
                          "ShowTestName(14,Max. Drift (DH3),,(null))",
                          "ShowResult(14,-40d,40d,6.1d,kHz,1,1)",
                          "ShowTestName(15,Max. Drift Rate (DH3),( / 50 us),(null))",
                          "ShowResult(15,-20d,20d,3d,kHz,1,1)",
                      }));
}

TEST_F(CarrierWanderTest, TheReportListsDriftsFirstThenRatesWithTheirOwnNames) {
    UseSimulatedMestor();
    const int entry = harness.Add(drift);
    harness.Run(InCall());
    const std::vector<std::string> report = harness.ExportReport(entry);
    ASSERT_EQ(report.size(), 2u + 3u * 13u);
    EXPECT_EQ(report[0], "ShowTestSetHeader(0,Hopping Scheme: Europe/USA, Testmode: Loopback, Tx Level: -40.0 dBm)");
    const std::vector<std::string> channel2(report.begin() + 15, report.begin() + 28);
    EXPECT_EQ(channel2, (std::vector<std::string>{
                            "ShowTestSetHeader(12,Channel:  39)",
                            "ShowTestName(14,Max. Drift (DH1),,(null))",
                            "ShowResult(14,-25d,25d,-7.8d,kHz,1,1)",
                            "ShowTestName(15,Max. Drift (DH3),,(null))",
                            "ShowResult(15,-40d,40d,-7.8d,kHz,1,1)",
                            "ShowTestName(16,Max. Drift (DH5),,(null))",
                            "ShowResult(16,-40d,40d,-7.8d,kHz,1,1)",
                            "ShowTestName(17,Max. Drift Rate (DH1),( / 50 us),(null))",
                            "ShowResult(17,-20d,20d,-2.2d,kHz,1,1)",
                            "ShowTestName(18,Max. Drift Rate (DH3),( / 50 us),(null))",
                            "ShowResult(18,-20d,20d,-2.2d,kHz,1,1)",
                            "ShowTestName(19,Max. Drift Rate (DH5),( / 50 us),(null))",
                            "ShowResult(19,-20d,20d,-2.2d,kHz,1,1)",
                        }));
    // The header lines are optional: a compressed report leaves them out.
    const std::vector<std::string> compressed = harness.ExportReport(entry, itemharness::ExportTarget::Text, RPT_COMPRESSED);
    EXPECT_EQ(std::count_if(compressed.begin(), compressed.end(),
                            [](const std::string& s) { return s.rfind("ShowTestSetHeader", 0) == 0; }),
              0);
}

// The pick of the larger reading on DH1's limits (-25..25 kHz), one reply
// per case on a single frequency; the first channel's drift tells.
TEST_F(CarrierWanderTest, TheLargerReadingIsJudgedInclusively) {
    struct Case {
        const char* part6;
        const char* part7;
        double value;
        uint8_t executed;
        uint8_t passed;
    };
    const Case cases[] = {
        {"-12.5", "18.0", 18.0, 1, 1},   {"-18.0", "12.5", -18.0, 1, 1}, {"25.0", "3", 25.0, 1, 1},
        {"1", "25.01", 25.01, 1, 0},     {"-25.0", "25.0", -25.0, 1, 1}, {"4.0", "NAN", 4.0, 0xFF, 0},
        {"NAN", "-9.5", -9.5, 0xFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part6 << " " << c.part7);
        Harness h;
        h.UseTester(ScriptedTester({Channel(c.part6, c.part7, "2.5", "NAN")}));
        Block param = Defaults();
        P(param).nHoppingScheme = 1;
        P(param).abPacketSelected[1] = P(param).abPacketSelected[2] = 0;
        const int entry = h.Add(drift, param);
        const RunResult run = h.Run(InCall());
        const DriftRecord& r = h.MeasAs<CarrierWanderMeas>(entry).aDrift[0][0];
        EXPECT_EQ(r.dValue, c.value);
        EXPECT_EQ(r.bExecuted, c.executed);
        EXPECT_EQ(r.bPassed, c.passed);
        // A "NAN" in one drift-rate part leaves the rate invalid with its
        // value; the drift is judged on its own.
        const DriftRecord& rate = h.MeasAs<CarrierWanderMeas>(entry).aRate[0][0];
        EXPECT_EQ(rate.bExecuted, 0xFF);
        EXPECT_EQ(rate.dValue, 2.5);
        EXPECT_EQ(run.invalid, c.executed == 0xFF ? 6 : 3);
    }
}

// A part the item cannot use is no "NAN": the item refuses, naming what
// the tester answered where. The other value of the same reply, which the
// tester answered and which reads, is judged and shown before: a word in a
// drift part leaves the drift rate judged, and one in a rate part the drift.
TEST_F(CarrierWanderTest, APartThatIsNeitherANumberNorNanRefusesAfterTheOtherValueOfItsReply) {
    for (const bool inDrift : {true, false})
        for (const char* part : {"abc", "ERR", "", "nan"}) {
            SCOPED_TRACE(std::string(inDrift ? "drift" : "rate") + " part \"" + part + "\"");
            Harness h;
            h.UseTester(ScriptedTester({inDrift ? Channel("-30", part, "2.5", "1.0") : Channel("-30", "4", part, "1.0")}));
            Block param = Defaults();
            P(param).nHoppingScheme = 1;
            P(param).abPacketSelected[1] = P(param).abPacketSelected[2] = 0;
            const int entry = h.Add(drift, param);
            const RunResult run = h.Run(InCall());
            const CarrierWanderMeas& m = h.MeasAs<CarrierWanderMeas>(entry);
            const DriftRecord& unusable = inDrift ? m.aDrift[0][0] : m.aRate[0][0];
            const DriftRecord& judged = inDrift ? m.aRate[0][0] : m.aDrift[0][0];
            EXPECT_EQ(unusable.bExecuted, 0);
            EXPECT_EQ(unusable.dValue, 0.0);
            EXPECT_EQ(judged.bExecuted, 1);
            EXPECT_EQ(judged.dValue, inDrift ? 2.5 : -30.0);
            EXPECT_EQ(judged.bPassed, inDrift ? 1 : 0);   // -30 kHz lies outside the DH1 drift's 25 kHz
            EXPECT_EQ(run.failed, inDrift ? 1 : 2);        // the refusal, and the drift outside its limits
            EXPECT_EQ(run.passed, inDrift ? 1 : 0);
            EXPECT_EQ(run.invalid, 0);
            ASSERT_EQ(h.Host().Boxes().size(), 1u);
            EXPECT_EQ(h.Host().Boxes()[0].text, "The Mestor answered \"" + std::string(part) +
                                                    "\" where a number was expected, in part " +
                                                    (inDrift ? "8" : "11") + " of 26 of its reply to "
                                                    "\"1;FETC:MOD:DEV?\".");
            // The item ends at the refusal, through its closing step.
            EXPECT_EQ(LastCommands(run, 2), kRefusedThenAborted);
        }
}

// While the DUT hops, the reply of each packet type holds all three
// channels and is judged when it comes, every channel as a reply of its own
// would be: a word in channel 39's drift leaves that drift unjudged and
// refuses, naming the part, after channel 39's rate and channels 0 and 78
// of the same reply are judged and shown. The item ends at that reply: its
// closing step aborts the measurement.
TEST_F(CarrierWanderTest, AWordInOneChannelOfAHoppingReplyLeavesTheOtherChannelsJudged) {
    harness.UseTester(
        ScriptedTester({Channel("3.0", "-4.0") + "," + Channel("ERR", "2.0") + "," + Channel("30", "1")}));
    const int entry = harness.Add(drift);
    const RunResult run = harness.Run(InCall());
    const CarrierWanderMeas& m = Meas(entry);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const uint8_t dh1 = k == 0 ? 1 : 0;
        EXPECT_EQ(m.aDrift[0][k].bExecuted, dh1);
        EXPECT_EQ(m.aRate[0][k].bExecuted, dh1);
        EXPECT_EQ(m.aDrift[1][k].bExecuted, 0);
        EXPECT_EQ(m.aRate[1][k].bExecuted, dh1);
        EXPECT_EQ(m.aDrift[2][k].bExecuted, dh1);
        EXPECT_EQ(m.aRate[2][k].bExecuted, dh1);
    }
    EXPECT_EQ(m.aDrift[2][0].dValue, 30.0);
    EXPECT_EQ(m.aDrift[2][0].bPassed, 0);
    EXPECT_EQ(run.passed, 4);
    EXPECT_EQ(run.failed, 2);   // channel 78's drift and the refusal
    // The item ends at that reply (step 6), through its closing step.
    EXPECT_EQ(LastCommands(run, 2), kRefusedThenAborted);
    EXPECT_EQ(run.steps[run.steps.size() - 3].step, 6);
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text,
              "The Mestor answered \"ERR\" where a number was expected, in part 33 of 78 of its reply to "
              "\"1;FETC:MOD:DEV?\".");
}

// A reply shorter than the item reads refuses: what was judged before the
// missing part stays; nothing is read beyond the parts there are.
TEST_F(CarrierWanderTest, AShortReplyRefusesAfterWhatItHolds) {
    // Hopping: the first DH1 reply holds channel 1 and half of channel 2.
    const std::string truncated = Channel("3.0", "-4.0", "1.0", "2.0") + ",0,0,0,0,0,0,7.5,0";
    harness.UseTester(ScriptedTester({truncated}));
    Block param = Defaults();
    P(param).abPacketSelected[1] = P(param).abPacketSelected[2] = 0;
    const int entry = harness.Add(drift, param);
    const RunResult run = harness.Run(InCall());
    const CarrierWanderMeas& m = Meas(entry);
    // DH1: channel 1 complete; channel 2 has parts 6 and 7 only.
    EXPECT_EQ(m.aDrift[0][0].bExecuted, 1);
    EXPECT_EQ(m.aDrift[0][0].dValue, -4.0);
    EXPECT_EQ(m.aRate[0][0].bExecuted, 1);
    EXPECT_EQ(m.aDrift[1][0].bExecuted, 1);
    EXPECT_EQ(m.aDrift[1][0].dValue, 7.5);
    EXPECT_EQ(m.aRate[1][0].bExecuted, 0);
    EXPECT_EQ(m.aDrift[2][0].bExecuted, 0);
    EXPECT_EQ(run.passed, 3);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.invalid, 0);
    EXPECT_EQ(harness.Host().Boxes().size(), 1u);
}

// A scheme or test mode outside the lists (only from an edited file): the
// hopping flag the block holds decides the measurement mode, and the DUT's
// commands that depend on the test mode are left out.
TEST_F(CarrierWanderTest, SettingsOutsideTheListsSendOnlyWhatTheyName) {
    for (uint8_t flag : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(flag));
        Harness h;
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        Block param = Defaults();
        P(param).nHoppingScheme = 7;
        P(param).nScenario = -1;
        P(param).bHopping = flag;
        const int entry = h.Add(drift, param);
        const RunResult run = h.Run(InCall());
        const auto byStep = CommandsByStep(run);
        EXPECT_TRUE(byStep[3].empty());
        EXPECT_TRUE(byStep[4].empty());
        EXPECT_EQ(byStep[5][0], flag ? "1;CONF:MOD:DEV:MMOD SIM" : "1;CONF:MOD:DEV:MMOD SING");
        EXPECT_EQ(byStep[6], (std::vector<std::string>{"1;INIT:MOD:DEV", "1;FETC:MOD:DEV?"}));
        EXPECT_EQ(byStep[9].size(), flag ? 0u : 1u);
        EXPECT_EQ(h.ParamAs<CarrierWanderParam>(entry).bHopping, flag);
        EXPECT_EQ(run.passed, 18);
        EXPECT_EQ(h.ExportReport(entry)[0], "ShowTestSetHeader(0,Hopping Scheme: , Testmode: , Tx Level: -40.0 dBm)");
    }
}

TEST_F(CarrierWanderTest, DemoValuesLieInsideTheLimitsOfTheSelectedTypes) {
    struct Case {
        uint8_t selected[3];
        int records;
    };
    for (const Case& c : {Case{{1, 1, 1}, 18}, Case{{1, 0, 0}, 6}}) {
        Harness h;
        Block param = Defaults();
        std::copy(c.selected, c.selected + 3, P(param).abPacketSelected);
        const int entry = h.Add(drift, param);
        RunOptions options = InCall();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, c.records);
        const CarrierWanderParam& p = h.ParamAs<CarrierWanderParam>(entry);
        const CarrierWanderMeas& m = h.MeasAs<CarrierWanderMeas>(entry);
        for (int ch = 0; ch < 3; ++ch)
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(testing::Message() << "channel " << ch + 1 << " type " << k);
                const DriftRecord& d = m.aDrift[ch][k];
                const DriftRecord& r = m.aRate[ch][k];
                if (!c.selected[k]) {
                    EXPECT_EQ(d.bExecuted + r.bExecuted, 0);
                    continue;
                }
                EXPECT_GE(d.dValue, p.aDriftLimit[k].dLow);
                EXPECT_LE(d.dValue, p.aDriftLimit[k].dUpp);
                EXPECT_GE(r.dValue, p.rateLimit.dLow);
                EXPECT_LE(r.dValue, p.rateLimit.dUpp);
                EXPECT_EQ(d.bPassed + d.bExecuted + r.bPassed + r.bExecuted, 4);
            }
    }
}

TEST_F(CarrierWanderTest, RefusalsStopTheRunWithTheirMessages) {
    struct Case {
        const char* what;
        int instrumentState;
        const char* rules;
        const char* message;
        size_t commands;
    };
    const Case cases[] = {
        {"instrument state", 2, "", "This testitem does not support the current instrument state !", 0},
        {"connection lost", 1, "when (?:\\d+;)?SIGN:STAT\\?\n  reply SBY\n", "Bluetooth connection lost!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(ScriptedTester({Channel("1", "2")}, c.rules));
        h.Add(drift);
        RunOptions options = InCall();
        options.instrumentState = c.instrumentState;
        options.jumpToWrapup = false;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, RunEnd::Stopped);
        EXPECT_EQ(run.commands.size(), c.commands);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, options));
    }
}

// The call check takes "CONN" whole: the word with a tail, a blank or in
// another case is another state, and refuses.
TEST_F(CarrierWanderTest, TheCallCheckReadsTheStateWhole) {
    using namespace itemharness;
    const RunWithRules run = RunOf(
        drift, [](const std::string& rules) { return ScriptedTester({Channel("1", "2")}, rules); }, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
}

TEST_F(CarrierWanderTest, DescriptionIsNullWhileItIsTheDefaultText) {
    Block param = Defaults();
    EXPECT_EQ(drift.Item().GetDescription(param.data()), nullptr);
    std::strcpy(P(param).szDescription, "Drift of the left bud");
    EXPECT_STREQ(drift.Item().GetDescription(param.data()), "Drift of the left bud");
}

}  // namespace
