// The BER sensitivity search's steps against the simulated Mestor: the
// default run, the level read-back, the fetch's values and what they
// count, the impaired-transmitter commands of an unknown mode, the channel
// refusals, the status polls and the channel scan, also when a sequence
// loops back to the item.
#include <gtest/gtest.h>

#include "items/br/BitErrorHunt/BitErrorHuntResources.h"
#include "platform/strtable.h"
#include "tests/biterrorhunt/BitErrorHuntTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace biterrorhunttest {
namespace {

using namespace biterrorhunt;
using itemharness::Block;
using itemharness::RunEnd;
using itemharness::RunResult;

// The tester's answer to the level read-back and to the fetch.
std::string Replies(const std::string& levels, const std::string& fetch) {
    // Each argument becomes one scripted rule that answers the matching query. The optional "\d+;"
    // admits the address in front, as in "1;CONF:RXQ:SBER:LEV?". The escaped question mark
    // directly after SBER keeps the fetch rule off the status poll "FETC:RXQ:SBER:STAT?".
    std::string rules;
    // An empty argument adds no rule, so a test can script one of the two answers and leave the
    // other to the simulated tester's own behaviour.
    if (!levels.empty()) rules += "when (?:\\d+;)?CONF:RXQ:SBER:LEV\\?\n  reply " + levels + "\n";
    if (!fetch.empty()) rules += "when (?:\\d+;)?FETC:RXQ:SBER\\?\n  reply " + fetch + "\n";
    return rules;
}

TEST_F(BitErrorHuntTest, TheDefaultRunSearchesOnceOnTheRxChannel) {
    // The first argument adds no rules; the second presets the level the simulated search finds,
    // which comes back below as the stored result.
    harness.UseTester(Tester("", "value SBER_LEVEL -85.3\n"));
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // No test-mode type and no whitening command for the DUT.
    const std::vector<std::string> expected{
        "1;SIGN:STAT?",
        "1;CONF:RXQ:SBER:PTYP DH3",
        "1;PROC:SSIG:TMOD:LBT:PTYP DH3",
        "1;CONF:RXQ:SBER:LOTS:DH3P 183",
        "1;PROC:SSIG:TMOD:LBT:LOTS:DH3P 183",
        "1;CONF:RXQ:SBER:LEV -90.0,-70.0",
        "1;CONF:RXQ:SBER:LEV?",
        "1;PROC:SIGN:HSCH RXTX",
        "1;CONF:RXQ:SBER:HSCH RXTX;*OPC?",
        "1;CONF:RXQ:SBER:DEL OFF",
        "1;CONF:RXQ:SBER:WHIT OFF",
        "1;CONF:RXQ:SBER:PATT SPRS",
        "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
        "1;CONF:RXQ:SBER:CONT:STAT 20,0.100,41",
        "1;PROC:SIGN:FREQ:UNIT CH",
        "1;CONF:MSIG:DTX:SCOP RXQ",
        "1;CONF:MSIG:DTX OFF",
        "1;CONF:RXQ:SBER:FREQ 0CH,78CH",
        "1;PROC:SSIG:LBT:FREQ 0,78;*OPC?",
        "1;INIT:RXQ:SBER",
        "1;FETC:RXQ:SBER:STAT?",
        "1;FETC:RXQ:SBER?",
        "1;ABOR:RXQ:SBER",
    };
    // Compares the complete list, so an added, missing or reordered command fails the test, and so
    // does a changed number format such as "0.100" becoming "0.1".
    EXPECT_EQ(run.commands, expected);
    // Twelve steps, each entered once: the tester reports ready at the first poll, so step 9 does
    // not repeat, and without a scan there is no return to step 6.
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Stored under the start channel.
    EXPECT_DOUBLE_EQ(Meas(entry).adResult[0], -85.3);
    EXPECT_EQ(Meas(entry).abResultExecuted[0], 1);
    EXPECT_EQ(run.passed, 2);   // the BER and the search result the report shows
    EXPECT_EQ(run.failed, 0);
}

TEST_F(BitErrorHuntTest, TheLevelRangeMustBeReadBackWithinATenthOfADecibel) {
    // The defaults send -90.0,-70.0. A limit read back 0.1 off still passes (-70.1, -89.9), one
    // 0.2 off refuses (-89.8, -70.2). A missing or non-numeric second limit refuses as well. NAN
    // needs its own case because comparisons with it are false, so a plain "difference greater
    // than the tolerance" test would let it through.
    const struct {
        const char* readBack;
        bool refused;
    } cases[] = {
        {"-90.05,-70.0", false}, {"-90.0,-70.1", false}, {"-89.9,-69.9", false},
        {"-89.8,-70.0", true},   {"-90.0,-70.2", true},  {"-90.0", true},
        {"-90.0,abc", true},     {"NAN,-70.0", true},    {"OK", true},
    };
    const std::string message = Text(IDS_LEVEL_REFUSED);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readBack);
        // A new harness for each case, so that message boxes, commands and counters start from
        // nothing and the checks below see this case alone.
        itemharness::Harness h;
        h.UseTester(Tester(Replies(c.readBack, "")));
        h.Add(item);
        const RunResult run = h.Run(InCall());
        if (c.refused) {
            // back() on an empty vector is undefined, so this has to stop the test before the next
            // line is reached.
            ASSERT_FALSE(run.commands.empty());
            // The read-back is the last thing sent: after a refusal neither the remaining setup
            // nor the closing ABOR follows.
            EXPECT_EQ(run.commands.back(), "1;CONF:RXQ:SBER:LEV?");
            ASSERT_EQ(h.Host().Boxes().size(), 1u);
            EXPECT_EQ(h.Host().Boxes()[0].text, message);
            // The search counts nothing of its own, but a refusal fails the DUT.
            EXPECT_EQ(run.failed, 1);
        } else {
            EXPECT_TRUE(h.Host().Boxes().empty());
            // ABOR ends a full run, so finding it last shows that the accepted levels let the
            // search go through to its end.
            EXPECT_EQ(run.commands.back(), "1;ABOR:RXQ:SBER");
        }
    }
}

// A value counts when it is selected and the report shows it (the PER is
// not shown by default).
TEST_F(BitErrorHuntTest, TheFetchStoresEveryValueAndCountsTheSelectedOnesTheReportShows) {
    // The reply holds the BER first, the PER second and the search result fifth; "x" and "y" stand
    // in the two places between to show that text there does no harm. In the selection, 1 is the
    // BER, 2 the PER and 4 the search result, so 5 leaves out the PER.
    const struct {
        const char* what;
        const char* reply;
        uint32_t selected;
        bool perShown;
        int passed, invalid, failed;
        // State 1 means judged, 0xFF means the tester answered NAN, and 0 means not counted or
        // never reached. In "no number" the BER is NAN (0xFF, one invalid), "abc" then refuses at
        // the PER (0, one failed), and the usable -85.3 behind it is not taken over (0).
        uint8_t ber, per, result;   // execution states
    } cases[] = {
        {"all selected, the PER not shown", "0.1,5.0,x,y,-85.3", 7, false, 2, 0, 0, 1, 0, 1},
        {"all selected and shown", "0.1,5.0,x,y,-85.3", 7, true, 3, 0, 0, 1, 1, 1},
        {"shown, not selected", "0.1,5.0,x,y,-85.3", 5, true, 2, 0, 0, 1, 0, 1},
        {"the search result only", "0.1,5.0,x,y,-85.3", 4, true, 1, 0, 0, 0, 0, 1},
        {"NAN", "NAN,5.0,x,y,NAN", 7, true, 1, 2, 0, 0xFF, 1, 0xFF},
        {"NAN in the PER the report leaves out", "0.1,NAN,x,y,-85.3", 7, false, 2, 0, 0, 1, 0, 1},
        // A value the item cannot use, or one the reply lacks, refuses: what
        // was judged before it stays, nothing after it is stored.
        {"no number", "NAN,abc,x,y,-85.3", 7, true, 0, 1, 1, 0xFF, 0, 0},
        {"a short reply", "0.1,5.0", 7, true, 2, 0, 1, 1, 1, 0},
        {"a short reply, its missing value not selected", "0.1,5.0", 3, true, 2, 0, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(Tester(Replies("", c.reply)));
        Block param = Defaults();
        P(param).dwSelectedTests = c.selected;
        // This is the report's switch for the PER, separate from its bit in dwSelectedTests. The
        // PER counts when both are on: selection 7 with the switch off and selection 5 with it on
        // both leave its state at 0.
        P(param).bPerSelected = c.perShown ? 1 : 0;
        // Channel 3 instead of the default 0, so that the checks at index 3 can tell storage by
        // channel from storage in the first element.
        P(param).dwStartChannel = 3;
        P(param).dwChannelCount = 3;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        const BitErrorHuntMeas& m = h.MeasAs<BitErrorHuntMeas>(entry);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.invalid, c.invalid);
        EXPECT_EQ(run.failed, c.failed);
        // The failures in these cases come from refusals, and a refusal shows one box, so both
        // numbers must agree. A NAN counts as invalid and brings up no box.
        EXPECT_EQ(h.Host().Boxes().size(), static_cast<size_t>(c.failed));
        EXPECT_EQ(m.abBerExecuted[3], c.ber);
        EXPECT_EQ(m.abPerExecuted[3], c.per);
        EXPECT_EQ(m.abResultExecuted[3], c.result);
        // The pass flag goes with state 1 alone; a NAN, state 0xFF, must leave it at 0.
        EXPECT_EQ(m.abBerPassed[3], c.ber == 1 ? 1 : 0);
        EXPECT_EQ(m.abResultPassed[3], c.result == 1 ? 1 : 0);
    }
    // The values are stored whatever the selection: 0.1 % is a fraction of 0.001.
    itemharness::Harness h;
    h.UseTester(Tester(Replies("", "0.1,5.0,x,y,-85.3")));
    Block param = Defaults();
    P(param).dwSelectedTests = 4;
    const int entry = h.Add(item, param);
    h.Run(InCall());
    const BitErrorHuntMeas& m = h.MeasAs<BitErrorHuntMeas>(entry);
    EXPECT_DOUBLE_EQ(m.adBer[0], 0.001);
    // Unlike the BER, the PER is not scaled: 5.0 in the reply is 5.0 in the block, so the two
    // fields must not be treated alike.
    EXPECT_DOUBLE_EQ(m.adPer[0], 5.0);
    EXPECT_DOUBLE_EQ(m.adResult[0], -85.3);
}

TEST_F(BitErrorHuntTest, AnUnknownImpairmentModeSwitchesTheImpairmentsOff) {
    // The modes 7 and -1 lie on either side of the known ones; a check of the upper bound alone
    // would let the negative one through. Packet type 5 with mode -1 still gives the plain two
    // commands, while mode 3 with the same packet shows the longer ESDTX set that a known mode
    // sends.
    const struct {
        int32_t mode;
        int32_t packet;
        std::vector<std::string> commands;
    } cases[] = {
        {7, 1, {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX OFF"}},
        {-1, 5, {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX OFF"}},
        {3, 5,
         {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX SING", "1;CONF:MSIG:ESDTX:FOFF 0.00", "1;CONF:MSIG:ESDTX:STER 0.00",
          "1;CONF:MSIG:ESDTX:FDR OFF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        itemharness::Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        P(param).nDirtyTxMode = c.mode;
        P(param).nPacketType = c.packet;
        h.Add(item, param);
        const RunResult run = h.Run(InCall());
        // Step 6 is the one that sends the impairments; the other steps' commands are left out of
        // the comparison.
        EXPECT_EQ(CommandsOf(run, 6), c.commands);
        EXPECT_EQ(run.end, RunEnd::Completed);
    }
}

TEST_F(BitErrorHuntTest, ChannelsTheArraysDoNotHoldAreRefusedBeforeAnyCommand) {
    // The start channel is checked with scheme 2 even without a scan (93 refused). The stop
    // channel matters once the scan is on: it must not lie below the start (9..5) or too high
    // (93), and this holds for scheme 0 too. With the scan off, a stop of 93 or a reversed range
    // passes. 78..78 is a valid scan of one channel.
    const struct {
        int32_t hopping;
        uint8_t scan;
        uint32_t start;
        uint32_t stop;
        bool refused;
    } cases[] = {
        {2, 0, 93, 93, true},  {2, 1, 9, 5, true},    {2, 1, 0, 93, true},  {0, 1, 9, 5, true},
        {2, 1, 78, 78, false}, {0, 0, 0, 93, false},  {2, 0, 9, 5, false},
    };
    const std::string message = Text(IDS_CHANNEL_RANGE);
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
            // Not even the call check "SIGN:STAT?" goes out, so the range is examined before the
            // tester is touched.
            EXPECT_TRUE(run.commands.empty());
            ASSERT_EQ(h.Host().Boxes().size(), 1u);
            EXPECT_EQ(h.Host().Boxes()[0].text, message);
        } else {
            EXPECT_TRUE(h.Host().Boxes().empty());
            EXPECT_EQ(run.end, RunEnd::Completed);
        }
    }
    // The German text is its own.
    EXPECT_NE(platform::LoadString(item.Module(), IDS_CHANNEL_RANGE, platform::Language::German), message.c_str());
}

TEST_F(BitErrorHuntTest, ALostCallAnotherStateOrAMissingOptionRefuses) {
    // The command lists show when each refusal falls. A lost call is noticed from the tester's
    // answer, so one query has gone out; the instrument state and the option are known beforehand
    // and refuse with nothing sent.
    const struct {
        const char* what;
        const char* state;
        int signalling;
        int32_t packet;
        std::vector<std::string> commands;
        const char* box;
    } cases[] = {
        {"call lost", "SBY", 1, 1, {"1;SIGN:STAT?"}, "Bluetooth connection lost!"},
        {"another state", "CONN", 2, 1, {}, "This testitem does not support the current instrument state !"},
        {"EDR without the option", "CONN", 1, 5, {},
         "This testitem requires an option, which was not installed on the Mestor!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(Tester("", std::string("value SIGN_STATE ") + c.state + "\n"));
        Block param = Defaults();
        P(param).nPacketType = c.packet;
        h.Add(item, param);
        itemharness::RunOptions o = InCall();
        o.signallingState = c.signalling;
        // Replaces the option list for the EDR case, packet type 5, alone; the other two cases
        // keep the usual options, so they cannot be refused for a missing one.
        if (c.packet == 5) o.instrumentOptions = "B10,B21,K43";
        const RunResult run = h.Run(o);
        EXPECT_EQ(run.commands, c.commands);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.box);
        // A search that could not run fails the DUT.
        EXPECT_EQ(run.failed, 1);
    }
}

TEST_F(BitErrorHuntTest, ASearchNotReadyIsAskedForAgainAfter100ms) {
    // Busy for the first two polls.
    harness.UseTester(Tester("when (?:\\d+;)?FETC:RXQ:SBER:STAT\\?\n  reply ${SBER_STATUS}\n"
                             "  set SBER_STATUS ${NEXT}\n  set NEXT RDY\n",
                             "value SBER_STATUS BUSY\nvalue NEXT BUSY\n"));
    harness.Add(item);
    const RunResult run = harness.Run(InCall());
    // The first poll answers BUSY and moves NEXT, still BUSY, into the status while NEXT becomes
    // RDY. The second answers BUSY and moves RDY in, and the third reads RDY: three queries in
    // all.
    EXPECT_EQ(CommandsOf(run, 9).size(), 3u);
    // Step 9 repeats by itself. Step 8, which starts the search, is not entered again, so waiting
    // does not restart the measurement.
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 10, 11}));
    EXPECT_EQ(run.end, RunEnd::Completed);

    // Each poll that found the search busy cost its 100 ms wait and the
    // poll's own exchange.
    itemharness::Harness ready;
    // A reference run that is ready at the first poll; subtracting its time removes all that both
    // runs share and leaves the cost of the two extra polls.
    ready.UseTester(Tester());
    ready.Add(item);
    const RunResult once = ready.Run(InCall());
    const itemharness::RunOptions o = InCall();
    EXPECT_EQ(run.elapsedMs - once.elapsedMs, 2 * (100 + o.exchangeMs));
}

// The tester's words as the steps read them: the call check takes "CONN"
// whole (a tail is another state, and refuses), the ready poll the first
// three characters "RDY", whatever follows.
TEST_F(BitErrorHuntTest, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    // The tester is handed over as a function of its rules, so it can be built anew with another
    // answer while the rest of the setup stays the same.
    const RunWithRules run = RunOf(item, [](const std::string& rules) { return Tester(rules); }, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the ready poll", BeginsWithWordReplies("RDY"),
                   AnswerGoesOn(run, "1;FETC:RXQ:SBER:STAT?"));
}

TEST_F(BitErrorHuntTest, AScanSendsTheImpairmentsBeforeEveryChannel) {
    harness.UseTester(Tester());
    Block param = ScanBlock(Defaults(), 10, 12);
    // Left over from an earlier run: the scan still starts at channel 10.
    P(param).dwChannelCount = 13;
    const int entry = AddSized(param);
    const RunResult run = harness.Run(InCall());
    // Steps 6 to 10 run three times, for channels 10, 11 and 12. The general setup in steps 0 to 5
    // comes once before them and step 11 once at the end.
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 6, 7, 8, 9, 10, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(CommandsOf(run, 6),
              (std::vector<std::string>{"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX OFF", "1;CONF:MSIG:DTX:SCOP RXQ",
                                        "1;CONF:MSIG:DTX OFF", "1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX OFF"}));
    // The first frequency stays at 40 while the second, the scanned one, moves on by one channel a
    // round.
    EXPECT_EQ(CommandsOf(run, 7),
              (std::vector<std::string>{"1;CONF:RXQ:SBER:FREQ 40CH,10CH", "1;PROC:SSIG:LBT:FREQ 40,10;*OPC?",
                                        "1;CONF:RXQ:SBER:FREQ 40CH,11CH", "1;PROC:SSIG:LBT:FREQ 40,11;*OPC?",
                                        "1;CONF:RXQ:SBER:FREQ 40CH,12CH", "1;PROC:SSIG:LBT:FREQ 40,12;*OPC?"}));
    // The counter ends one past the stop channel, 12 + 1, the same value it was given beforehand.
    // Continuing from that value instead of resetting to the start would have left nothing to
    // scan.
    EXPECT_EQ(Param(entry).dwChannelCount, 13u);
    EXPECT_EQ(run.passed, 6);   // BER and search result of three channels
    for (int c = 10; c <= 12; ++c) EXPECT_EQ(Meas(entry).abResultExecuted[c], 1) << c;
    // Channel 13 is where the counter stopped, not a channel that was searched, so its state must
    // still be 0.
    EXPECT_EQ(Meas(entry).abResultExecuted[13], 0);
}

TEST_F(BitErrorHuntTest, ASequenceThatLoopsBackScansTheSameChannelsAgain) {
    harness.UseTester(Tester());
    const int entry = AddSized(ScanBlock(Defaults(), 0, 2));
    // A fixture item placed behind the search that sends the sequence back to the beginning one
    // time, which gives the entries 0, 1, 0, 1 checked below.
    const itemharness::LoadedItem& loop = itemharness::LoadedItem::Get("LoopBackOnce", ITEM_FIXTURE_DIR);
    harness.Add(loop);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 1, 0, 1}));
    std::vector<std::string> rx;
    // Step 7 sends two frequency commands a channel. The rfind at position 0 is a prefix test that
    // keeps the RXQ one, and the text after the comma is the scanned channel: "40CH,10CH" would
    // give "10CH".
    for (const std::string& command : CommandsOf(run, 7))
        if (command.rfind("1;CONF:RXQ:SBER:FREQ", 0) == 0) rx.push_back(command.substr(command.find(',') + 1));
    EXPECT_EQ(rx, (std::vector<std::string>{"0CH", "1CH", "2CH", "0CH", "1CH", "2CH"}));
    // One past the stop channel 2, as after a single pass: the second entry set the counter back
    // to the start instead of counting on.
    EXPECT_EQ(Param(entry).dwChannelCount, 3u);
}

TEST_F(BitErrorHuntTest, WithoutASingleFrequencyAStoredScanSearchesOnce) {
    harness.UseTester(Tester());
    Block param = ScanBlock(Defaults(), 4, 9);
    // The block still has its scan from 4 to 9 enabled; the hopping scheme alone must keep it from
    // running.
    P(param).nHoppingScheme = 0;
    const int entry = AddSized(param);
    const RunResult run = harness.Run(InCall());
    // With this scheme step 7 sends nothing, since there is no fixed frequency to set.
    EXPECT_TRUE(CommandsOf(run, 7).empty());
    EXPECT_EQ(CommandsOf(run, 3), (std::vector<std::string>{"1;PROC:SIGN:HSCH EUSA", "1;CONF:RXQ:SBER:HSCH EUSA;*OPC?"}));
    // The counter rests on the start channel, where the one result is stored, and not on 10 as it
    // would after a scan up to 9.
    EXPECT_EQ(Param(entry).dwChannelCount, 4u);
    EXPECT_EQ(Meas(entry).abResultExecuted[4], 1);
    // The BER and the search result of one search; scanning the six channels 4 to 9 would have
    // given 12.
    EXPECT_EQ(run.passed, 2);
}

}  // namespace
}  // namespace biterrorhunttest
