// The initial carrier tolerance item against the simulated Mestor, and its
// configuration dialog: one packet type, one result per channel from reply
// parts 2 and 3, the two measurement modes, the report, the demo values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/br/InitialCarrierTol/InitialCarrierTolBlocks.h"
#include "platform/dialog.h"
#include "platform/runhost.h"
#include "tests/carrier/DeviationTester.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace {

using carriertest::CommandsByStep;
using carriertest::InCall;
using carriertest::kRefusedThenAborted;
using carriertest::LastCommands;
using carriertest::ScriptedTester;
using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;

// A channel's reply parts with the frequency offset readings in parts 2 and 3.
std::string ToleranceReply(const std::string& part2, const std::string& part3) {
    return carriertest::Channel({{2, part2}, {3, part3}});
}

struct InitialCarrierTolTest : ::testing::Test {
    Harness harness;
    const LoadedItem& icft = LoadedItem::Get("InitialCarrierTol");

    Block Defaults() const { return icft.Defaults(); }
    static InitialCarrierTolParam& P(Block& b) { return *reinterpret_cast<InitialCarrierTolParam*>(b.data()); }
    InitialCarrierTolMeas& Meas(int entry) { return harness.MeasAs<InitialCarrierTolMeas>(entry); }
};

// Default settings: DH1 in loopback while the DUT hops; one measurement
// gives all three channels.
TEST_F(InitialCarrierTolTest, HoppingMeasuresOnceForTheThreeChannels) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    const int entry = harness.Add(icft);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "1;SIGN:STAT?",
                                "1;CONF:MSIG:TXL -40.0",
                                "1;CONF:MOD:DEV:CONT:REP SING,NONE,NONE",
                                "1;CONF:MOD:DEV:CONT:RMOD SCAL",
                                "1;CONF:MOD:DEV:CONT:STAT 10",
                                "1;CONF:MOD:DEV:MFR:UNIT CH",
                                "1;PROC:SIGN:HSCH EUSA;*OPC?",
                                "1;PROC:SSIG:TMOD:LBT:PTYP DH1",
                                "1;PROC:SSIG:TMOD:LBT:LOTS:DH1P 27",
                                "1;PROC:SSIG:TMOD:TMTY LBT",
                                "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
                                "1;PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?",
                                "1;CONF:MOD:DEV:MMOD SIM",
                                "1;CONF:MOD:DEV:MFR:SIM 0,39,78,OFF,OFF",
                                "1;INIT:MOD:DEV",
                                "1;FETC:MOD:DEV?",
                                "1;ABOR:MOD:DEV",
                            }));
    // The larger of parts 2 and 3 of each channel's share of the reply.
    const InitialCarrierTolMeas& m = Meas(entry);
    const double values[] = {12.30, 10.20, -15.00};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(m.aChannel[c].dValue, values[c]) << c;
        EXPECT_EQ(m.aChannel[c].bPassed, 1);
        EXPECT_EQ(m.aChannel[c].bExecuted, 1);
    }
    EXPECT_EQ(run.passed, 3);

    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{
                  "ShowTestSetHeader(0,Hopping Scheme: Europe/USA, Testmode: Loopback, Tx Level: -40.0 dBm)",
                  "ShowTestSetHeader(2,10 Bursts, Packet Type: DH1)",
                  "ShowTestSetHeader(4,Channel:  0)",
                  "ShowTestName(6,Max. Frequency Tolerance,,(null))",
                  "ShowResult(6,-75d,75d,12.3d,kHz,1,1)",
                  "ShowTestSetHeader(7,Channel:  39)",
                  "ShowTestName(9,Max. Frequency Tolerance,,(null))",
                  "ShowResult(9,-75d,75d,10.2d,kHz,1,1)",
                  "ShowTestSetHeader(10,Channel:  78)",
                  "ShowTestName(12,Max. Frequency Tolerance,,(null))",
                  "ShowResult(12,-75d,75d,-15d,kHz,1,1)",
              }));
}

// On a single frequency each channel is set, with its channel unit, and
// measured on its own.
TEST_F(InitialCarrierTolTest, SingleFrequencyMeasuresChannelByChannel) {
    harness.UseTester(ScriptedTester({ToleranceReply("60.0", "-80.0"), ToleranceReply("75.0", "1"), ToleranceReply("NAN", "3")}));
    Block param = Defaults();
    P(param).nHoppingScheme = 1;
    P(param).nScenario = 0;
    P(param).nPacketType = 2;
    const int entry = harness.Add(icft, param);
    const RunResult run = harness.Run(InCall());
    const auto byStep = CommandsByStep(run);
    ASSERT_GE(byStep.size(), 12u);
    EXPECT_EQ(byStep[4], (std::vector<std::string>{"1;PROC:SSIG:TMOD:TXT:PTYP DH5", "1;PROC:SSIG:TMOD:TXT:LOTS:DH5P 339",
                                                   "1;PROC:SSIG:TMOD:TMTY TXT",
                                                   "1;PROC:SSIG:TMOD:TXT:PATT SPRS;*OPC?"}));
    EXPECT_EQ(byStep[5], (std::vector<std::string>{"1;CONF:MOD:DEV:MMOD SING", "1;CONF:MOD:DEV:MFR 0",
                                                   "1;PROC:SIGN:FREQ:UNIT CH", "1;PROC:SSIG:TXT:FREQ 0;*OPC?"}));
    EXPECT_EQ(byStep[7], (std::vector<std::string>{"1;PROC:SIGN:FREQ:UNIT CH", "1;CONF:MOD:DEV:MFR 39",
                                                   "1;PROC:SSIG:TXT:FREQ 39;*OPC?"}));
    EXPECT_EQ(byStep[9], (std::vector<std::string>{"1;PROC:SIGN:FREQ:UNIT CH", "1;CONF:MOD:DEV:MFR 78",
                                                   "1;PROC:SSIG:TXT:FREQ 78;*OPC?"}));
    for (size_t step : {6u, 8u, 10u})
        EXPECT_EQ(byStep[step], (std::vector<std::string>{"1;INIT:MOD:DEV", "1;FETC:MOD:DEV?"})) << step;

    // -80.0 beats 60.0 and fails the limits; exactly 75.0 passes; "NAN" is invalid.
    const InitialCarrierTolMeas& m = Meas(entry);
    EXPECT_EQ(m.aChannel[0].dValue, -80.0);
    EXPECT_EQ(m.aChannel[0].bPassed, 0);
    EXPECT_EQ(m.aChannel[0].bExecuted, 1);
    EXPECT_EQ(m.aChannel[1].dValue, 75.0);
    EXPECT_EQ(m.aChannel[1].bPassed, 1);
    EXPECT_EQ(m.aChannel[2].bExecuted, 0xFF);
    EXPECT_EQ(m.aChannel[2].dValue, 3.0);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.invalid, 1);
    EXPECT_EQ(harness.ExportReport(entry)[1], "ShowTestSetHeader(2,10 Bursts, Packet Type: DH5)");
}

// A simultaneous reply too short for channel 3 leaves it invalid; a
// packet type outside the list sends no packet commands.
TEST_F(InitialCarrierTolTest, AShortSimultaneousReplyAndAnUnknownPacketType) {
    harness.UseTester(ScriptedTester({ToleranceReply("1", "2") + "," + ToleranceReply("-3", "4")}));
    Block param = Defaults();
    P(param).nPacketType = 5;
    const int entry = harness.Add(icft, param);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(CommandsByStep(run)[4][0], "1;PROC:SSIG:TMOD:TMTY LBT");
    const InitialCarrierTolMeas& m = Meas(entry);
    EXPECT_EQ(m.aChannel[0].dValue, 2.0);
    EXPECT_EQ(m.aChannel[1].dValue, 4.0);
    // The third channel's parts are missing: a reply too short to use.
    EXPECT_EQ(m.aChannel[2].bExecuted, 0);
    EXPECT_EQ(run.passed, 2);
    EXPECT_EQ(run.invalid, 0);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.ExportReport(entry)[1], "ShowTestSetHeader(2,10 Bursts, Packet Type: )");
}

// While the DUT hops, the one reply holds every channel: each is judged as a
// reply of its own would be. A word where channel 39 has its reading leaves
// that channel unjudged and refuses, naming the part; channel 78's reading
// in the same reply is judged and shown all the same.
TEST_F(InitialCarrierTolTest, AWordInOneChannelOfTheReplyLeavesTheOthersJudged) {
    harness.UseTester(ScriptedTester(
        {ToleranceReply("1", "2") + "," + ToleranceReply("ERR", "4") + "," + ToleranceReply("-90", "5")}));
    const int entry = harness.Add(icft);
    const RunResult run = harness.Run(InCall());
    const InitialCarrierTolMeas& m = Meas(entry);
    EXPECT_EQ(m.aChannel[0].bExecuted, 1);
    EXPECT_EQ(m.aChannel[1].bExecuted, 0);
    EXPECT_EQ(m.aChannel[2].bExecuted, 1);
    EXPECT_EQ(m.aChannel[2].dValue, -90.0);
    EXPECT_EQ(m.aChannel[2].bPassed, 0);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed, 2);   // channel 78 and the refusal
    // The item ends at that reply (step 6), through its closing step.
    EXPECT_EQ(LastCommands(run, 2), kRefusedThenAborted);
    EXPECT_EQ(run.steps[run.steps.size() - 3].step, 6);
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text,
              "The Mestor answered \"ERR\" where a number was expected, in part 29 of 78 of its reply to "
              "\"1;FETC:MOD:DEV?\".");
    const std::vector<std::string> report = harness.ExportReport(entry);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back().substr(report.back().find(',') + 1), "-75d,75d,-90d,kHz,0,1)");
}

TEST_F(InitialCarrierTolTest, DemoValuesLieInsideTheLimits) {
    for (int32_t hopping : {0, 1}) {
        Harness h;
        Block param = Defaults();
        P(param).nHoppingScheme = hopping;
        const int entry = h.Add(icft, param);
        RunOptions options = InCall();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, 3);
        for (const ToleranceRecord& r : h.MeasAs<InitialCarrierTolMeas>(entry).aChannel) {
            EXPECT_GE(r.dValue, -75.0);
            EXPECT_LE(r.dValue, 75.0);
            EXPECT_EQ(r.bPassed + r.bExecuted, 2);
        }
    }
}

TEST_F(InitialCarrierTolTest, RefusesWhenTheConnectionIsLost) {
    harness.UseTester(ScriptedTester({ToleranceReply("1", "2")}, "when (?:\\d+;)?SIGN:STAT\\?\n  reply SBY\n"));
    harness.Add(icft);
    RunOptions options = InCall();
    options.jumpToWrapup = false;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_EQ(run.commands.size(), 1u);
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text, itemharness::RefusalBox("Bluetooth connection lost!", options));
}

// The call check takes "CONN" whole: the word with a tail, a blank or in
// another case is another state, and refuses.
TEST_F(InitialCarrierTolTest, TheCallCheckReadsTheStateWhole) {
    using namespace itemharness;
    const RunWithRules run = RunOf(
        icft, [](const std::string& rules) { return ScriptedTester({ToleranceReply("1", "2")}, rules); }, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
}

// The dialog: the packet type from its list, the bursts as a decimal
// number of which the block keeps the whole part, the receive channels
// following the test mode as in the drift item's dialog.
TEST_F(InitialCarrierTolTest, TheDialogStoresThePacketTypeAndTheWholeBursts) {
    constexpr int IDC_SCENARIO = 7001, IDC_PACKET_TYPE = 7003, IDC_RX_1 = 7008, IDC_BURSTS = 9043;
    constexpr int IDC_LIMIT_LOW = 9036, IDC_LIMIT_UPP = 9037;
    platform::RecordingRunHost& host = harness.Host();
    Block param = Defaults();
    host.QueueDialog([&](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "ICFT");
        EXPECT_EQ(c.At(IDC_PACKET_TYPE).entries,
                  (std::vector<CString>{"DH1 ( 27 byte )", "DH3 ( 183 byte )", "DH5 ( 339 byte )"}));
        EXPECT_EQ(c.GetCurSel(IDC_PACKET_TYPE), 0);
        EXPECT_EQ(c.GetText(IDC_BURSTS), "10");
        EXPECT_EQ(c.GetText(IDC_LIMIT_LOW), "-75");
        EXPECT_TRUE(c.IsEnabled(IDC_RX_1));
        d.Select(IDC_SCENARIO, 0);
        EXPECT_FALSE(c.IsEnabled(IDC_RX_1));
        d.Select(IDC_PACKET_TYPE, 1);
        d.Type(IDC_LIMIT_UPP, "60.5");
        // A negative count has no place in the block.
        d.Type(IDC_BURSTS, "-1");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.Type(IDC_BURSTS, "12.7");
        d.Click(IDOK);
    });
    icft.Item().ConfigureTest(param.data());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Please enter a number between 0 and 4294967295.");
    const InitialCarrierTolParam& p = P(param);
    EXPECT_EQ(p.dwBursts, 12u);
    EXPECT_EQ(p.nPacketType, 1);
    EXPECT_EQ(p.nScenario, 0);
    EXPECT_EQ(p.dLimitUpp, 60.5);
    EXPECT_EQ(p.adwRxFrequency[0], 78u);

    const Block before = param;
    host.QueueDialog([](platform::Dialog& d) {
        d.Select(IDC_PACKET_TYPE, 2);
        d.Type(IDC_BURSTS, "99");
        d.Click(IDCANCEL);
    });
    icft.Item().ConfigureTest(param.data());
    EXPECT_EQ(param, before);
}

}  // namespace
