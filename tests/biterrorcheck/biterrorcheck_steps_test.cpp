// The loopback bit error rate item's steps against the simulated Mestor:
// the default run, the impaired-transmitter commands by mode and packet
// class, the option and channel refusals, the status polls and the channel
// scan, also when a sequence loops back to the item.
#include <gtest/gtest.h>

#include "items/br/BitErrorCheck/BitErrorCheckResources.h"
#include "platform/strtable.h"
#include "tests/biterrorcheck/BitErrorCheckTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace biterrorchecktest {
namespace {

using itemharness::Block;
using itemharness::RunEnd;
using itemharness::RunResult;

TEST_F(BitErrorCheckTest, TheDefaultRunMeasuresOnceOnTheHoppingChannels) {
    // The first argument of Tester holds extra rules and the second holds values; here just the
    // BER in % is changed.
    harness.UseTester(Tester("", "value BER 0.0123\n"));
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // The whole list is compared, so order and number of commands count. Many settings go out
    // twice, once for the receiver measurement (CONF:RXQ) and once for the loopback test mode
    // (PROC:SSIG), and the two must agree. No frequency is sent, because the hopping scheme picks
    // the channels.
    const std::vector<std::string> expected{
        "1;SIGN:STAT?",
        "1;PROC:SSIG:TMOD:TMTY LBT",
        "1;CONF:RXQ:BER:TSET1:LEV -40.0",
        "1;CONF:RXQ:BER:TSET1:PTYP DH1",
        "1;PROC:SSIG:TMOD:LBT:PTYP DH1",
        "1;CONF:RXQ:BER:TSET1:LOTS:DH1P 27",
        "1;PROC:SSIG:TMOD:LBT:LOTS:DH1P 27",
        "1;PROC:SIGN:HSCH EUSA",
        "1;CONF:RXQ:BER:TSET1:HSCH EUSA;*OPC?",
        "1;CONF:RXQ:BER:TSET1:DEL OFF",
        "1;CONF:RXQ:BER:TSET1:WHIT OFF",
        "1;PROC:SSIG:TMOD:LBT:WHIT OFF",
        "1;CONF:RXQ:BER:TSET1:PATT SPRS",
        "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
        "1;CONF:MSIG:DTX:SCOP RXQ",
        "1;CONF:MSIG:DTX OFF",
        "1;CONF:RXQ:BER:TSET1:CONT:REP SING,NONE,NONE",
        "1;CONF:RXQ:BER:TSET1:CONT:STAT 100",
        "1;CONF:RXQ:BER:TSET T1",
        "1;INIT:RXQ:BER",
        "1;FETC:RXQ:BER:STAT?",
        "1;FETC:RXQ:BER?",
        "1;ABOR:RXQ:BER",
    };
    EXPECT_EQ(run.commands, expected);
    // Without a scan and with a tester that is ready at once, each of the twelve steps is entered
    // a single time.
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Stored under the start channel: 0.0123 % is a fraction of 0.000123.
    EXPECT_DOUBLE_EQ(Meas(entry).adBer[0], 0.000123);
    EXPECT_EQ(Meas(entry).abBerExecuted[0], 1);
    EXPECT_EQ(Meas(entry).abBerPassed[0], 1);
    EXPECT_EQ(Meas(entry).abPerExecuted[0], 1);
    // Both the BER and the PER are selected by default, and each counts as one verdict.
    EXPECT_EQ(run.passed, 2);
}

TEST_F(BitErrorCheckTest, TheDirtyTransmitterCommandsFollowModeAndPacketClass) {
    // The table is sent by quantity and not by set: ten MIND, then ten FOFF, then ten STER. With
    // the three commands in front this makes 33. The lambda is called on the spot, so the list can
    // be const.
    const std::vector<std::string> userTableBr = [] {
        std::vector<std::string> c{"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX UTAB", "1;CONF:MSIG:UTDTX:FDR OFF"};
        const char* mind[] = {"0.28", "0.30", "0.29", "0.32", "0.33", "0.34", "0.29", "0.31", "0.28", "0.35"};
        const char* foff[] = {"75.00", "14.00", "-2.00", "1.00", "39.00", "0.00", "-42.00", "74.00", "-19.00", "-75.00"};
        // In the user tables the symbol time error is sent with one decimal, whereas the single
        // values below send it with two.
        const char* ster[] = {"-20.0", "-20.0", "20.0", "20.0", "20.0", "-20.0", "-20.0", "-20.0", "-20.0", "20.0"};
        for (int k = 0; k < 10; ++k) c.push_back("1;CONF:MSIG:UTDTX:SET" + std::to_string(k + 1) + ":MIND " + mind[k]);
        for (int k = 0; k < 10; ++k) c.push_back("1;CONF:MSIG:UTDTX:SET" + std::to_string(k + 1) + ":FOFF " + foff[k]);
        for (int k = 0; k < 10; ++k) c.push_back("1;CONF:MSIG:UTDTX:SET" + std::to_string(k + 1) + ":STER " + ster[k]);
        return c;
    }();
    // The scope command goes out in all modes. EDR packets use commands of their own, without a
    // modulation index and with three sets. The unknown mode 7 sends the scope and nothing more,
    // so the tester keeps the mode it had.
    const struct {
        int32_t mode;
        int32_t packet;
        std::vector<std::string> commands;
    } cases[] = {
        {0, 0, {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX OFF"}},
        {0, 5, {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX OFF"}},
        {1, 0, {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX STAB"}},
        {1, 5, {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX STAB"}},
        {2, 0, userTableBr},
        {2, 5,
         {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX UTAB", "1;CONF:MSIG:EUTD:FDR ON",
          "1;CONF:MSIG:EUTDTX:SET1:FOFF 0.00", "1;CONF:MSIG:EUTDTX:SET2:FOFF 65.00", "1;CONF:MSIG:EUTDTX:SET3:FOFF -65.00",
          "1;CONF:MSIG:EUTDTX:SET1:STER 0.0", "1;CONF:MSIG:EUTDTX:SET2:STER 20.0", "1;CONF:MSIG:EUTDTX:SET3:STER -20.0"}},
        {3, 0,
         {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX SING", "1;CONF:MSIG:SDTX:MIND 0.32", "1;CONF:MSIG:SDTX:FOFF 0.00",
          "1;CONF:MSIG:SDTX:STER 0.00", "1;CONF:MSIG:SDTX:FDR OFF"}},
        {3, 5,
         {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX SING", "1;CONF:MSIG:ESDTX:FOFF 0.00", "1;CONF:MSIG:ESDTX:STER 0.00",
          "1;CONF:MSIG:ESDTX:FDR OFF"}},
        {7, 0, {"1;CONF:MSIG:DTX:SCOP RXQ"}},
        {7, 5, {"1;CONF:MSIG:DTX:SCOP RXQ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", packet " + std::to_string(c.packet));
        // Each case gets its own harness, because a second item added to the same one would put
        // its commands into the same run.
        itemharness::Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        P(param).nDirtyTxMode = c.mode;
        P(param).nPacketType = c.packet;
        P(param).dwLength = 679;
        h.Add(item, param);
        const RunResult run = h.Run(InCall());
        // Step 5 is the one that sets up the impaired transmitter; the other steps' commands are
        // not compared here.
        EXPECT_EQ(CommandsOf(run, 5), c.commands);
        EXPECT_EQ(run.end, RunEnd::Completed);
    }
}

TEST_F(BitErrorCheckTest, DriftSwitchesAndEdrPacketsInTheCommands) {
    harness.UseTester(Tester());
    Block param = Defaults();
    P(param).nDirtyTxMode = 3;
    P(param).nPacketType = 8;
    P(param).edr.nSingleDrift = 1;
    // The offset is sent with two decimals, so -12.345 becomes -12.35.
    P(param).edr.dSingleFrequencyOffset = -12.345;
    P(param).edr.dSingleSymbolError = 7.5;
    P(param).basicRate.nSingleDrift = 1;   // a basic-rate setting: not sent
    harness.Add(item, param);
    const RunResult run = harness.Run(InCall());
    // Packet type 8 has to appear as E35P both as the packet type and inside the length command,
    // where the name is part of the command itself.
    EXPECT_EQ(CommandsOf(run, 2)[2], "1;CONF:RXQ:BER:TSET1:PTYP E35P");
    EXPECT_EQ(CommandsOf(run, 2)[4], "1;CONF:RXQ:BER:TSET1:LOTS:E35P 27");
    EXPECT_EQ(CommandsOf(run, 5),
              (std::vector<std::string>{"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX SING", "1;CONF:MSIG:ESDTX:FOFF -12.35",
                                        "1;CONF:MSIG:ESDTX:STER 7.50", "1;CONF:MSIG:ESDTX:FDR ON"}));
}

TEST_F(BitErrorCheckTest, EdrPacketsNeedTheOptionBasicRateOnesNever) {
    // Packet 5 is an EDR type and passes only with J83 in the option list; a list without it and
    // no list at all are refused alike. Packet 2 is a basic-rate type and runs with either.
    const struct {
        int32_t packet;
        const char* options;
        bool refused;
    } cases[] = {
        {5, "B10,B21,K43", true},
        {5, nullptr, true},
        {5, "J83", false},
        {2, nullptr, false},
        {2, "B10", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packet) + " with " + (c.options ? c.options : "no options"));
        itemharness::Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        P(param).nPacketType = c.packet;
        h.Add(item, param);
        itemharness::RunOptions o = InCall();
        o.instrumentOptions = c.options;
        const RunResult run = h.Run(o);
        if (c.refused) {
            // The option is checked before anything is sent, so a refused item leaves the tester's
            // settings untouched.
            EXPECT_TRUE(run.commands.empty());
            ASSERT_EQ(h.Host().Boxes().size(), 1u);
            EXPECT_EQ(h.Host().Boxes()[0].text,
                      "This testitem requires an option, which was not installed on the Mestor!");
        } else {
            EXPECT_TRUE(h.Host().Boxes().empty());
            EXPECT_FALSE(run.commands.empty());
        }
    }
}

TEST_F(BitErrorCheckTest, ChannelsTheArraysDoNotHoldAreRefusedBeforeAnyCommand) {
    // The highest channel is 78. A stop channel counts only if the scan switch is set: 0..100
    // passes without it, and so does 5..2. With the switch set, 5..2 is refused even under scheme
    // 0, where no scan would take place. The start channel is checked in all cases, since a single
    // measurement is stored under it.
    const struct {
        int32_t hopping;
        uint8_t scan;
        uint32_t start;
        uint32_t stop;
        bool refused;
    } cases[] = {
        {2, 1, 0, 100, true},   {2, 1, 5, 2, true},  {2, 0, 79, 78, true}, {0, 0, 79, 78, true},
        {0, 1, 5, 2, true},     {2, 1, 78, 78, false}, {0, 0, 0, 100, false}, {2, 0, 5, 2, false},
    };
    // The text is read from the item's own string table, so the test follows a change of the
    // wording.
    const std::string message =
        platform::LoadString(item.Module(), biterrorcheck::IDS_CHANNEL_RANGE, platform::Language::English).str();
    for (const auto& c : cases) {
        SCOPED_TRACE("hopping " + std::to_string(c.hopping) + ", scan " + std::to_string(c.scan) + ", " +
                     std::to_string(c.start) + ".." + std::to_string(c.stop));
        itemharness::Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).bScanEnable = c.scan;
        P(param).dwStartChannel = c.start;
        P(param).dwStopChannel = c.stop;
        h.Add(item, param);
        const RunResult run = h.Run(InCall());
        if (c.refused) {
            // A refusal after the first commands would leave the tester half set up, hence the
            // check that none was sent.
            EXPECT_TRUE(run.commands.empty());
            ASSERT_EQ(h.Host().Boxes().size(), 1u);
            EXPECT_EQ(h.Host().Boxes()[0].text, message);
        } else {
            EXPECT_TRUE(h.Host().Boxes().empty());
            EXPECT_EQ(run.end, RunEnd::Completed);
        }
    }
    // The German text is as clear.
    EXPECT_NE(platform::LoadString(item.Module(), biterrorcheck::IDS_CHANNEL_RANGE, platform::Language::German),
              message.c_str());
}

TEST_F(BitErrorCheckTest, ALostCallOrAnotherStateRefuses) {
    {
        itemharness::Harness h;
        // The simulated tester reports another signalling state than a call. The item learns this
        // from its first command, so that command is sent and nothing after it.
        h.UseTester(Tester("", "value SIGN_STATE SBY\n"));
        h.Add(item);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.commands, (std::vector<std::string>{"1;SIGN:STAT?"}));
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, "Bluetooth connection lost!");
    }
    itemharness::Harness h;
    h.UseTester(Tester());
    h.Add(item);
    itemharness::RunOptions o = InCall();
    // Here the state known to the host already rules the item out, so it refuses without asking
    // the tester.
    o.signallingState = 2;
    const RunResult run = h.Run(o);
    EXPECT_TRUE(run.commands.empty());
    ASSERT_EQ(h.Host().Boxes().size(), 1u);
    EXPECT_EQ(h.Host().Boxes()[0].text, "This testitem does not support the current instrument state !");
}

TEST_F(BitErrorCheckTest, AMeasurementNotReadyIsAskedForAgainAfter50ms) {
    // Busy for the first two polls.
    harness.UseTester(Tester("when (?:\\d+;)?FETC:RXQ:BER:STAT\\?\n  reply ${BER_STATUS}\n  set BER_STATUS ${NEXT}\n"
                             "  set NEXT RDY\n",
                             "value BER_STATUS BUSY\nvalue NEXT BUSY\n"));
    harness.Add(item);
    const RunResult run = harness.Run(InCall());
    // The first poll answers BUSY, takes the next status, BUSY again, and puts RDY behind it. The
    // second answers BUSY and moves on to RDY, and the third answers RDY: three polls, two of them
    // repeats.
    EXPECT_EQ(CommandsOf(run, 9).size(), 3u);
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 10, 11}));
    for (const auto& s : run.steps) {
        if (s.step != 9) continue;
        // The reply is checked for null before it is read. A reply that begins with RDY lets the
        // sequence go on, with the action 0; anything else must repeat the step.
        EXPECT_EQ(s.stepAction, s.reply && s.reply->rfind("RDY", 0) == 0 ? 0 : STEP_REPEAT);
    }
    EXPECT_EQ(run.end, RunEnd::Completed);

    // Each poll that found the measurement busy cost its 50 ms wait and
    // the poll's own exchange.
    itemharness::Harness ready;
    // The same run with a tester that is ready at once gives the time to compare with. The rest of
    // both runs is the same, so the difference is the cost of the two repeats.
    ready.UseTester(Tester());
    ready.Add(item);
    const RunResult once = ready.Run(InCall());
    const itemharness::RunOptions o = InCall();
    EXPECT_EQ(run.elapsedMs - once.elapsedMs, 2 * (50 + o.exchangeMs));
}

TEST_F(BitErrorCheckTest, TheStatusPollWaits50msOfVirtualTime) {
    DirectItem d(item);
    // The reply is handed to step 9 directly, without a run, so the action and the delay can be
    // read from the link as the step left them.
    d.Evaluate(9, "BUSY");
    EXPECT_EQ(d.link.m_nStepAction, STEP_REPEAT);
    EXPECT_EQ(d.link.m_dwStepDelay, 50u);
    // A second item starts with a clean link; on the first one the 50 ms of the busy poll could
    // still be standing.
    DirectItem ready(item);
    ready.Evaluate(9, "RDY,0");
    EXPECT_EQ(ready.link.m_nStepAction, 0);
    EXPECT_EQ(ready.link.m_dwStepDelay, 0u);
}

// The tester's words as the steps read them: the call check takes "CONN"
// whole (a tail is another state, and refuses), the ready poll the first
// three characters "RDY", whatever follows.
TEST_F(BitErrorCheckTest, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    // The replies to try are turned into tester rules by the lambda, and the item is run in a call
    // with each set of rules.
    const RunWithRules run = RunOf(item, [](const std::string& rules) { return Tester(rules); }, InCall());
    // The two checks differ on purpose: the first expects the item to go on for the exact word,
    // the second also for replies that have more text behind it, such as "RDY,0".
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the ready poll", BeginsWithWordReplies("RDY"),
                   AnswerGoesOn(run, "1;FETC:RXQ:BER:STAT?"));
}

// A scan of RX channels first..last on a single frequency pair, TX on 40.
Block ScanBlock(Block param, int32_t hopping, uint32_t first, uint32_t last) {
    // The channel count is left alone, because the run is expected to set it; a test that needs a
    // stale count writes it afterwards.
    BitErrorCheckParam& p = *reinterpret_cast<BitErrorCheckParam*>(param.data());
    p.nHoppingScheme = hopping;
    p.bScanEnable = 1;
    p.dwStartChannel = first;
    p.dwStopChannel = last;
    p.dwTxFrequency = 40;
    return param;
}

TEST_F(BitErrorCheckTest, AScanWalksTheRxChannelsFromItsStart) {
    harness.UseTester(Tester());
    Block param = ScanBlock(Defaults(), 2, 0, 2);
    // Left over from an earlier run: the scan still starts at channel 0.
    P(param).dwChannelCount = 3;
    const int entry = AddSized(param);
    const RunResult run = harness.Run(InCall());
    // Step 7 runs once per channel and sends the pair twice, first to the loopback test mode and
    // then to the measurement. TX stays on 40 while RX goes from 0 to 2.
    EXPECT_EQ(CommandsOf(run, 7),
              (std::vector<std::string>{"1;PROC:SSIG:LBT:FREQ 40,0", "1;CONF:RXQ:BER:TSET1:FREQ 40CH,0CH;*OPC?",
                                        "1;PROC:SSIG:LBT:FREQ 40,1", "1;CONF:RXQ:BER:TSET1:FREQ 40CH,1CH;*OPC?",
                                        "1;PROC:SSIG:LBT:FREQ 40,2", "1;CONF:RXQ:BER:TSET1:FREQ 40CH,2CH;*OPC?"}));
    // The unit is switched to channel numbers at the end of step 6, before the first frequency is
    // sent in step 7.
    EXPECT_EQ(CommandsOf(run, 6).back(), "1;PROC:SIGN:FREQ:UNIT CH");
    // The count ends one past the stop channel, which is also the value left over at the start.
    // The three channels seen above show that the item set it back first.
    EXPECT_EQ(Param(entry).dwChannelCount, 3u);
    EXPECT_EQ(run.passed, 6);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Meas(entry).abBerExecuted[c], 1) << c;
    // The slot after the stop channel must stay empty, or the scan would have measured one channel
    // too many.
    EXPECT_EQ(Meas(entry).abBerExecuted[3], 0);
}

TEST_F(BitErrorCheckTest, ASequenceThatLoopsBackScansTheSameChannelsAgain) {
    harness.UseTester(Tester());
    const int entry = AddSized(ScanBlock(Defaults(), 2, 0, 2));
    // The fixture item sends the sequence back to the first item one time, so both items are
    // entered twice.
    const itemharness::LoadedItem& loop = itemharness::LoadedItem::Get("LoopBackOnce", ITEM_FIXTURE_DIR);
    harness.Add(loop);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 1, 0, 1}));
    std::vector<std::string> rx;
    // Of the two commands per channel one is enough. The text after the comma is the RX channel,
    // the part that moves with the scan.
    for (const std::string& command : CommandsOf(run, 7))
        if (command.rfind("1;PROC:SSIG:LBT:FREQ", 0) == 0) rx.push_back(command.substr(command.find(',') + 1));
    // The first pass leaves the count at 3. If the second pass went on from there, it would find
    // no channel left to measure; instead it scans 0, 1 and 2 again.
    EXPECT_EQ(rx, (std::vector<std::string>{"0", "1", "2", "0", "1", "2"}));
    EXPECT_EQ(Param(entry).dwChannelCount, 3u);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Meas(entry).abPerExecuted[c], 1) << c;
}

TEST_F(BitErrorCheckTest, WithoutASingleFrequencyAStoredScanMeasuresOnce) {
    harness.UseTester(Tester());
    const int entry = AddSized(ScanBlock(Defaults(), 0, 4, 9));
    const RunResult run = harness.Run(InCall());
    // Under a hopping scheme no frequency pair is sent, although the scan switch and the range
    // 4..9 are stored.
    EXPECT_TRUE(CommandsOf(run, 7).empty());
    // The count stays on the start channel, so the one result lies under 4 and gives two verdicts,
    // where a scan of six channels would give twelve.
    EXPECT_EQ(Param(entry).dwChannelCount, 4u);
    EXPECT_EQ(Meas(entry).abBerExecuted[4], 1);
    EXPECT_EQ(run.passed, 2);
}

}  // namespace
}  // namespace biterrorchecktest
