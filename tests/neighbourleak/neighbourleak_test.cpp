// The adjacent channel power item against the simulated Mestor: its
// commands, the judging by distance with the exception budget, the channel
// walk, the readiness polls, refusals and demo runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/neighbourleak/NeighbourLeakTesting.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace neighbourleaktest {
namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;

// The replies of a run with the channel walk: per transmit channel the
// measurement around it, then the twelve sweeps of its walk.
std::vector<std::string> WalkReplies(const std::string& around, const std::string& sweep) {
    std::vector<std::string> replies;
    for (int c = 0; c < kTransmitChannels; ++c) {
        replies.push_back(around);
        replies.insert(replies.end(), 12, sweep);
    }
    return replies;
}

size_t Count(const RunResult& run, const std::string& command) {
    return static_cast<size_t>(std::count(run.commands.begin(), run.commands.end(), command));
}

TEST_F(NeighbourLeakTest, MeasuresTheOffsetsAroundThreeTransmitChannels) {
    harness.UseTester(InCallProfile());
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    std::vector<std::string> expected{
        "1;SIGN:STAT?",
        "1;CONF:MSIG:TXL -40.0",
        "1;PROC:SSIG:TMOD:LBT:PTYP DH1",
        "1;PROC:SSIG:TMOD:LBT:LOTS:DH1P 27",
        "1;PROC:SIGN:HSCH RXTX;*OPC?",
        "1;PROC:SSIG:TMOD:TMTY LBT",
        "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
        "1;PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?",
        "1;CONF:SPEC:ACP:SWE 100",
        "1;PROC:SIGN:FREQ:UNIT CH",
        "1;PROC:SSIG:LBT:FREQ 3,78",
        "1;CONF:SPEC:ACP:GAT OFF",
        "1;CONF:SPEC:ACP:CONT:REP SING,NONE,NONE",
        "1;CONF:SPEC:ACP:CONT:STAT 10",
        "1;CONF:SPEC:ACP:DMOD AVG",
        "1;CONF:SPEC:ACP:LUN ABS",
        "1;CONF:SPEC:ACP:MCH:REL -3,-2,-1,1,2,3",
        "1;CONF:SPEC:ACP:CCH 3",
        "1;INIT:SPEC:ACP",
        "1;FETC:SPEC:ACP:STAT?",
        "1;FETC:SPEC:ACP?",
    };
    for (const char* channel : {"39", "75"}) {
        for (const std::string& c :
             {std::string("1;PROC:SIGN:FREQ:UNIT CH"), "1;PROC:SSIG:LBT:FREQ " + std::string(channel) + ",0",
              std::string("1;CONF:SPEC:ACP:MCH:REL -3,-2,-1,1,2,3"), "1;CONF:SPEC:ACP:CCH " + std::string(channel),
              std::string("1;INIT:SPEC:ACP"), std::string("1;FETC:SPEC:ACP:STAT?"), std::string("1;FETC:SPEC:ACP?")})
            expected.push_back(c);
    }
    expected.push_back("1;ABOR:SPEC:ACP");
    EXPECT_EQ(run.commands, expected);
    EXPECT_EQ(run.steps.size(), 27u);

    // The profile's DUT: -42.5, -31.0, -12.5 at -3 to -1, 0.5 on the
    // carrier, -12.8, -30.5, -43.0 at +1 to +3: six counted passes a channel.
    EXPECT_EQ(run.passed, 18);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const double values[kOffsetSlots] = {-42.5, -31.0, -12.5, 0.5, -12.8, -30.5, -43.0};
    for (int c = 0; c < kTransmitChannels; ++c) {
        const NeighbourLeakRecord& r = Meas(entry).aRecord[c];
        for (int i = 0; i < kOffsetSlots; ++i) {
            EXPECT_EQ(r.adPower[i], values[i]);
            EXPECT_EQ(r.abPassed[i], 1);
            EXPECT_EQ(r.abExecuted[i], 1);
        }
        EXPECT_EQ(std::count(r.abExecuted + kOffsetSlots, r.abExecuted + kAcpSlots, 0), kAcpSlots - kOffsetSlots);
        EXPECT_EQ(r.nExceptions, 0);
    }
    // The counter is moved at the steps of the second and third channel even
    // without the walk.
    EXPECT_EQ(Param(entry).dwCounterCenter, 68u);
}

TEST_F(NeighbourLeakTest, TxTestModeAndOtherSettingsChangeTheirCommands) {
    harness.UseTester(InCallProfile());
    Block param = Defaults();
    P(param).nScenario = 0;
    P(param).nPacketType = 2;
    P(param).nHoppingScheme = 0;
    P(param).dwBursts = 20;
    P(param).dwSweepTime = 30;
    P(param).dTxLevel = -35.25;
    harness.Add(item, param);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.passed, 18);
    for (const char* c : {"1;CONF:MSIG:TXL -35.2", "1;PROC:SSIG:TMOD:TXT:PTYP DH5", "1;PROC:SSIG:TMOD:TXT:LOTS:DH5P 339",
                          "1;PROC:SIGN:HSCH EUSA;*OPC?", "1;PROC:SSIG:TMOD:TMTY TXT",
                          "1;PROC:SSIG:TMOD:TXT:PATT SPRS;*OPC?", "1;CONF:SPEC:ACP:SWE 30",
                          "1;PROC:SSIG:TXT:FREQ 3;*OPC?", "1;PROC:SSIG:TXT:FREQ 39;*OPC?",
                          "1;PROC:SSIG:TXT:FREQ 75;*OPC?", "1;CONF:SPEC:ACP:CONT:STAT 20"})
        EXPECT_EQ(Count(run, c), 1u) << c;

    // Values outside their lists leave their part of the step out.
    Harness h;
    h.UseTester(InCallProfile());
    P(param).nPacketType = 3;
    P(param).nHoppingScheme = 2;
    P(param).nScenario = 2;
    h.Add(item, param);
    const RunResult odd = h.Run(InCall());
    for (const std::string& c : odd.commands) {
        EXPECT_EQ(c.find("PTYP"), std::string::npos) << c;
        EXPECT_EQ(c.find("HSCH"), std::string::npos) << c;
        EXPECT_EQ(c.find("TMOD"), std::string::npos) << c;
        EXPECT_EQ(c.find(":FREQ "), std::string::npos) << c;
    }
    EXPECT_EQ(Count(odd, "1;FETC:SPEC:ACP?"), 3u);
}

// One transmit channel's measurement and what the judging makes of it.
struct JudgingCase {
    const char* what;
    int32_t exceptions;          // "Limit Exceptions"
    const char* reply;           // -3, -2, -1, +1, +2, +3, carrier
    uint8_t passed[kOffsetSlots];
    uint8_t excepted[kOffsetSlots];
    uint8_t executed[kOffsetSlots];
    int32_t used;                // exceptions used
    int counted[3];              // passed, failed, invalid
};

TEST_F(NeighbourLeakTest, FarValuesPassWithinTheExceptionBudgetAndNearOnesByTheirLimit) {
    const JudgingCase cases[] = {
        {"limits are inclusive and need no exception", 3, "-40.0,-20.0,5.0,5.0,-20.0,-40.0,0.0",
         {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, 0, {6, 0, 0}},
        {"between the limits: exceptions", 3, "-39.9,-25,-10,-10,-25,-20.0,-3",
         {1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1}, 2, {6, 0, 0}},
        {"the budget runs out: first come, first served", 1, "-30,-25,-10,-10,-25,-30,-3",
         {1, 1, 1, 1, 1, 1, 0}, {1, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, 1, {5, 1, 0}},
        {"above the +-2 limit fails without using the budget", 1, "-19.9,-19.99,-10,-10,-25,-30,-3",
         {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1}, 1, {4, 2, 0}},
        {"no budget", 0, "-30,-25,-10,-10,-25,-45,-3",
         {0, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, 0, {5, 1, 0}},
        {"a NAN at any offset is invalid and judged not; +1 passes at any power", 3,
         "NAN,NAN,NAN,30,-25,-45,NAN",
         {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 1}, 0, {3, 0, 3}},
        {"a NAN at +2 or +3 is invalid too, and takes no exception", 3, "-45,-25,-10,-10,NAN,NAN,0.5",
         {1, 1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0xFF, 0xFF}, 0, {4, 0, 2}},
    };
    for (const JudgingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        // Only transmit channel 1 sees the case; the others measure the
        // profile's clean spectrum (six passes each).
        h.UseTester(ScriptedTester({c.reply, "-42.5,-31.0,-12.5,-12.8,-30.5,-43.0,0.5"}));
        Block param = Defaults();
        P(param).nLimitExceptions = c.exceptions;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        const NeighbourLeakRecord& r = h.MeasAs<NeighbourLeakMeas>(entry).aRecord[0];
        for (int i = 0; i < kOffsetSlots; ++i) {
            EXPECT_EQ(r.abPassed[i], c.passed[i]) << "slot " << i;
            EXPECT_EQ(r.abExcepted[i], c.excepted[i]) << "slot " << i;
            EXPECT_EQ(r.abExecuted[i], c.executed[i]) << "slot " << i;
        }
        EXPECT_EQ(r.nExceptions, c.used);
        EXPECT_EQ(run.passed, c.counted[0] + 12);
        EXPECT_EQ(run.failed, c.counted[1]);
        EXPECT_EQ(run.invalid, c.counted[2]);
    }
}

TEST_F(NeighbourLeakTest, EveryTransmitChannelHasABudgetOfItsOwn) {
    harness.UseTester(ScriptedTester({"-30,-25,-10,-10,-25,-30,-3"}));
    Block param = Defaults();
    P(param).nLimitExceptions = 2;
    const int entry = harness.Add(item, param);
    const RunResult run = harness.Run(InCall());
    for (int c = 0; c < kTransmitChannels; ++c) {
        EXPECT_EQ(Meas(entry).aRecord[c].nExceptions, 2) << c;
        EXPECT_EQ(Meas(entry).aRecord[c].abExcepted[6], 1) << c;
    }
    EXPECT_EQ(run.failed, 0);
}

// A reply without the values the item reads is not read past: its values
// count as not measured.
// Parts that are neither numbers nor "NAN", or a reply too short for the
// seven values, refuse with the item's message before anything is stored.
TEST_F(NeighbourLeakTest, PartsItCannotUseRefuse) {
    for (const char* reply : {"abc,,1.2.3,30,-25,-45,x", "0,0,0,0,0,0,0,0,0,0,0,0,-45", "ERR"}) {
        SCOPED_TRACE(reply);
        Harness h;
        h.UseTester(ScriptedTester({""}, std::string("when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply ") + reply + "\n"));
        const int entry = h.Add(item);
        const RunResult run = h.Run(InCall());
        for (int i = 0; i < kOffsetSlots; ++i) EXPECT_EQ(h.MeasAs<NeighbourLeakMeas>(entry).aRecord[0].abExecuted[i], 0);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, "The number of return values was unexpected low !");
    }
}

// The neighbours at -1 and +1 pass at any power, but only when they were
// measured; "Test End" can then tell the unmeasured ones apart. An
// unmeasured -2 is no failure: its 0 dBm is no reading.
TEST_F(NeighbourLeakTest, UnmeasuredNeighboursAreInvalidNotPassed) {
    harness.UseTester(ScriptedTester({"-45,NAN,NAN,NAN,-25,-45,0.5"}));
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());
    for (int c = 0; c < kTransmitChannels; ++c) {
        SCOPED_TRACE(c);
        const NeighbourLeakRecord& r = Meas(entry).aRecord[c];
        for (int slot : {1, 2, 4}) {
            EXPECT_EQ(r.abPassed[slot], 0) << slot;
            EXPECT_EQ(r.abExecuted[slot], 0xFF) << slot;
        }
        EXPECT_EQ(r.abPassed[3], 1);   // the carrier
    }
    EXPECT_EQ(run.invalid, 3 * 3);
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(run.passed, 3 * 3);   // -3, +2 and +3
}

TEST_F(NeighbourLeakTest, TheChannelWalkMeasuresEveryChannelOnce) {
    harness.UseTester(InCallProfile());
    const int entry = harness.Add(item, WithSettings(true, false));
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.steps.size(), 126u);
    EXPECT_EQ(Count(run, "1;FETC:SPEC:ACP?"), 3u + 36u);
    // The second walk works outwards from channel 39 on both sides.
    const auto first = std::find(run.commands.begin(), run.commands.end(), "1;CONF:SPEC:ACP:MCH:REL -6,-5,-4,4,5,6");
    ASSERT_NE(first, run.commands.end());
    EXPECT_EQ(*(first + 1), "1;CONF:SPEC:ACP:CCH 39");
    EXPECT_EQ(Count(run, "1;CONF:SPEC:ACP:MCH:REL -39,-38,-37,37,38,39"), 1u);
    EXPECT_EQ(Count(run, "1;CONF:SPEC:ACP:MCH:REL -3,-2,-1,0,1,2"), 12u);
    EXPECT_EQ(Count(run, "1;CONF:SPEC:ACP:CCH 76"), 1u);
    EXPECT_EQ(Count(run, "1;CONF:SPEC:ACP:MCH:REL -2,-1,0,1,2,3"), 12u);
    EXPECT_EQ(Count(run, "1;CONF:SPEC:ACP:CCH 2"), 1u);

    const double near[kOffsetSlots] = {-42.5, -31.0, -12.5, 0.5, -12.8, -30.5, -43.0};
    for (int c = 0; c < kTransmitChannels; ++c) {
        SCOPED_TRACE(c + 1);
        const NeighbourLeakRecord& r = Meas(entry).aRecord[c];
        const int centre = c * 36;   // where the values around channel 3, 39, 75 lie
        for (int i = 0; i < kBandChannels; ++i) {
            EXPECT_EQ(r.abExecuted[i], 1) << i;
            EXPECT_EQ(r.abPassed[i], 1) << i;
            if (i >= centre && i < centre + kOffsetSlots) EXPECT_EQ(r.adPower[i], near[i - centre]) << i;
            else EXPECT_LE(r.adPower[i], -55.0) << i;
        }
        EXPECT_EQ(std::count(r.abExecuted + kBandChannels, r.abExecuted + kAcpSlots, 0), kAcpSlots - kBandChannels);
    }
    EXPECT_EQ(run.passed, 3 * (6 + 72));
    EXPECT_EQ(run.failed + run.invalid, 0);
}

// All far channels between the two limits: the budget goes to the values
// in the order they are judged.
TEST_F(NeighbourLeakTest, TheWalkGrantsExceptionsInItsJudgingOrder) {
    harness.UseTester(ScriptedTester(WalkReplies("-42,-25,-10,-10,-25,-42,0", "-30,-30,-30,-30,-30,-30,0")));
    const int entry = harness.Add(item, WithSettings(true, false));
    const RunResult run = harness.Run(InCall());
    const std::vector<int> excepted[kTransmitChannels] = {{7, 8, 9}, {34, 35, 43}, {66, 67, 68}};
    for (int c = 0; c < kTransmitChannels; ++c) {
        const NeighbourLeakRecord& r = Meas(entry).aRecord[c];
        std::vector<int> got;
        for (int i = 0; i < kBandChannels; ++i)
            if (r.abExcepted[i]) got.push_back(i);
        EXPECT_EQ(got, excepted[c]) << "transmit channel " << c + 1;
        EXPECT_EQ(r.nExceptions, 3);
    }
    EXPECT_EQ(run.failed, 3 * (72 - 3));
}

// A "NAN" in a sweep of the walk is an invalid result of its channel,
// whatever the slot held before; it keeps the sweep's measured values from
// neither judging nor counting.
TEST_F(NeighbourLeakTest, ANanInAWalkSweepIsInvalidAndTheOtherValuesAreJudged) {
    harness.UseTester(
        ScriptedTester(WalkReplies("-42.5,-31.0,-12.5,-12.8,-30.5,-43.0,0.5", "NAN,-10.0,-55,-55,-55,-55,0")));
    const int entry = harness.Add(item, WithSettings(true, false));
    const RunResult run = harness.Run(InCall());
    const NeighbourLeakRecord& first = Meas(entry).aRecord[0];
    EXPECT_EQ(first.abExecuted[7], 0xFF);   // channel 7 = C-3 of the first sweep
    EXPECT_EQ(first.abPassed[7], 0);
    EXPECT_EQ(first.adPower[8], -10.0);
    EXPECT_EQ(first.abExecuted[8], 1);
    EXPECT_EQ(first.abPassed[8], 0);
    // Channel 0 of the second walk held the -999 dBm left when the values
    // around channel 39 moved out of it.
    const NeighbourLeakRecord& second = Meas(entry).aRecord[1];
    EXPECT_EQ(second.adPower[0], -999.0);
    EXPECT_EQ(second.abExecuted[0], 0xFF);
    EXPECT_EQ(second.abPassed[0], 0);
    EXPECT_EQ(run.failed, 3 * 12);
    EXPECT_EQ(run.passed, 18 + 3 * 12 * 4);
    EXPECT_EQ(run.invalid, 3 * 12);
}

TEST_F(NeighbourLeakTest, ThePollRepeatsUntilTheTesterIsReady) {
    const auto elapsed = [&](const std::vector<std::string>& states, size_t polls) {
        std::string rules = "when (?:\\d+;)?FETC:SPEC:ACP:STAT\\?\n  reply ${S1}\n";
        for (size_t i = 1; i < states.size(); ++i)
            rules += "  set S" + std::to_string(i) + " ${S" + std::to_string(i + 1) + "}\n";
        for (size_t i = 0; i < states.size(); ++i) rules += "value S" + std::to_string(i + 1) + " " + states[i] + "\n";
        Harness h;
        h.UseTester(ScriptedTester({"-42.5,-31.0,-12.5,-12.8,-30.5,-43.0,0.5"}, rules));
        h.Add(item);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.passed, 18);
        EXPECT_EQ(Count(run, "1;FETC:SPEC:ACP:STAT?"), polls);
        return run.elapsedMs;
    };
    const DWORD ready = elapsed({"RDY"}, 3);
    // Step 6 waits 100 ms, the others 250 ms; "RDY" at the start is enough.
    const DWORD busy = elapsed({"BUSY", "RDYING", "OFF", "RUN", "RDY"}, 6);
    EXPECT_GE(busy - ready, 100u + 2 * 250u);
    EXPECT_LT(busy - ready, 100u + 2 * 250u + 100u);
}

// The tester's words as the steps read them: the call check takes "CONN"
// whole (a tail is another state, and refuses), the ready poll the first
// three characters "RDY", whatever follows.
TEST_F(NeighbourLeakTest, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    const auto tester = [](const std::string& rules) {
        return ScriptedTester({"-42.5,-31.0,-12.5,-12.8,-30.5,-43.0,0.5"}, rules);
    };
    const RunWithRules run = RunOf(item, tester, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the ready poll", BeginsWithWordReplies("RDY"),
                   AnswerGoesOn(run, "1;FETC:SPEC:ACP:STAT?"));
}

TEST_F(NeighbourLeakTest, RefusalsStopTheRunWithTheirMessage) {
    struct Case {
        const char* what;
        int instrumentState;
        const char* status;
        const char* message;
        size_t commands;
    };
    const Case cases[] = {
        {"instrument state", 2, "CONN", "This testitem does not support the current instrument state !", 0},
        {"no call", 1, "SBY", "Bluetooth connection lost!", 1},
        {"a trailing blank", 1, "\"CONN \"", "Bluetooth connection lost!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(ScriptedTester({"0"}, std::string("when (?:\\d+;)?SIGN:STAT\\?\n  reply ") + c.status + "\n"));
        h.Add(item);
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

// The item has no demo values: a demo run passes every step once and
// leaves every value not performed.
TEST_F(NeighbourLeakTest, ADemoRunLeavesEveryValueNotPerformed) {
    for (bool allChannels : {false, true}) {
        SCOPED_TRACE(allChannels);
        Harness h;
        const int entry = h.Add(item, WithSettings(allChannels, true));
        RunOptions options = InCall();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.steps.size(), 27u);
        EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
        const Block& meas = h.Meas(entry);
        ASSERT_EQ(meas.size(), sizeof(NeighbourLeakMeasWithGraph));
        EXPECT_TRUE(std::all_of(meas.begin(), meas.end(), [](uint8_t b) { return b == 0; }));
        for (const std::string& line : h.ExportReport(entry))
            if (line.rfind("ShowResult", 0) == 0) {
                EXPECT_EQ(line.substr(line.size() - 3), ",0)") << line;
            }
    }
}

}  // namespace
}  // namespace neighbourleaktest
