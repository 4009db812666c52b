// The gated adjacent channel power item: its default block, its commands
// against the simulated Mestor, the judging of the seven positions around
// each transmit channel with the exception budget, the all-channel sweep
// and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>

#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"
#include "tests/edrmodulation/EdrTesting.h"
#include "tests/edrpower/GatedNeighbourTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace edrtest {
namespace {

using namespace gatedneighbour;
using itemharness::Block;
using itemharness::RunResult;

// Runs the gated adjacent channel power item in a harness against a scripted tester and compares
// the commands sent, the measurement block and the counts of passed, failed and invalid results. A
// run starts from the item's default parameter block, changed through P where a case needs it, and
// its results are read back through MeasAs. Loops over cases build a new harness each time, so
// counts and message boxes do not add up from case to case. Put copies a value's raw bytes into a
// block, so that the expected defaults rest on byte offsets and not on the parameter struct;
// offset plus size must stay within the block.
template <class T>
void Put(Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

// Each test gets its own harness, while the item is held by reference. P and Meas give views into
// existing memory, not copies: a write through P changes the very block that is later added to the
// harness.
struct GatedNeighbourTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("HighrateGatedNeighbour");

    // Reads the block's bytes in place as the parameter struct, so the block must be at least as
    // long as the struct, and the reference ends with the block's storage.
    static HighrateGatedNeighbourParam& P(Block& b) { return *reinterpret_cast<HighrateGatedNeighbourParam*>(b.data()); }
    HighrateGatedNeighbourMeas& Meas(int entry) { return harness.MeasAs<HighrateGatedNeighbourMeas>(entry); }
    // Switches on nothing but the sweep. It relies on the default transmit channels 3, 39 and 75,
    // because the sweep is refused on others, as RefusesAndCountsOneFailedResult shows.
    Block Sweep() const {
        Block b = item.Defaults();
        P(b).bAllChannels = 1;
        return b;
    }
};

TEST_F(GatedNeighbourTest, DefaultBlockIsByteExact) {
    // Starting from zeros means that each byte not set below, gaps between fields included, must
    // be zero in the item's block too.
    Block expected(144, 0);
    Put<int32_t>(expected, 4, 1);
    Put<int32_t>(expected, 12, 1);
    Put<uint32_t>(expected, 16, 10);
    // Copies the 27 characters without a terminator; the zero fill behind them supplies it.
    std::memcpy(expected.data() + 20, "Enter your description here", 27);
    Put(expected, 64, -26.0);
    Put(expected, 72, -20.0);
    Put(expected, 80, -40.0);
    const uint32_t channels[] = {78, 0, 0, 3, 39, 75};
    // The six channels take offsets 88 to 108, so the last one ends where the double at 112
    // begins. The first three are receive channels, the last three transmit channels.
    for (size_t i = 0; i < std::size(channels); ++i) Put(expected, 88 + 4 * i, channels[i]);
    Put(expected, 112, -40.0);
    Put<int32_t>(expected, 132, 3);
    EXPECT_EQ(item.Defaults(), expected);

    Block b = item.Defaults();
    // The untouched default text yields no description at all, whereas a text the user has emptied
    // yields an empty string.
    EXPECT_EQ(item.Item().GetDescription(b.data()), nullptr);
    P(b).szDescription[0] = '\0';
    EXPECT_STREQ(item.Item().GetDescription(b.data()), "");
    EXPECT_EQ(item.Item().GetMeasDataSize(b.data()), 3384);
    P(b).bGraphics = 1;
    // With graphics on, the measurement block grows by 2400 bytes, so its size has to be asked for
    // after the parameters are set.
    EXPECT_EQ(item.Item().GetMeasDataSize(b.data()), 5784);
}

TEST_F(GatedNeighbourTest, DefaultsMeasureAroundThreeTransmitChannels) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(run.steps.size(), 27u);
    std::vector<std::string> expected{
        "1;SIGN:STAT?",
        "1;CONF:MSIG:TXL -40.0",
        "1;PROC:SSIG:TMOD:LBT:PTYP E21P",
        "1;PROC:SSIG:TMOD:LBT:LOTS:E21P 54",
        "1;PROC:SIGN:HSCH RXTX;*OPC?",
        "1;PROC:SSIG:TMOD:TMTY LBT",
        "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
        "1;PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?",
    };
    // Transmit channel first, then receive channel. They come from the default block's 3, 39, 75
    // and 78, 0, 0.
    const char* channels[] = {"3,78", "39,0", "75,0"};
    for (int c = 0; c < 3; ++c) {
        const std::string pair = channels[c];
        expected.push_back("1;PROC:SIGN:FREQ:UNIT CH");
        expected.push_back("1;PROC:SSIG:LBT:FREQ " + pair);
        // The spectrum setup is sent once, before the first channel only. That makes 8 opening
        // commands, 3 times 7 per channel, 5 for the setup and 1 closing abort: 35 in all,
        // compared in order.
        if (c == 0) {
            for (const char* setup : {"1;CONF:SPEC:ACP:GAT ON", "1;CONF:SPEC:ACP:CONT:REP SING,NONE,NONE",
                                      "1;CONF:SPEC:ACP:CONT:STAT 10", "1;CONF:SPEC:ACP:DMOD AVG",
                                      "1;CONF:SPEC:ACP:LUN ABS"})
                expected.push_back(setup);
        }
        expected.push_back("1;CONF:SPEC:ACP:MCH:REL -3,-2,-1,1,2,3");
        // The centre channel is the transmit half of the pair, the text before the comma: "39"
        // from "39,0".
        expected.push_back("1;CONF:SPEC:ACP:CCH " + pair.substr(0, pair.find(',')));
        expected.push_back("1;INIT:SPEC:ACP");
        expected.push_back("1;FETC:SPEC:ACP:STAT?");
        expected.push_back("1;FETC:SPEC:ACP?");
    }
    expected.push_back("1;ABOR:SPEC:ACP");
    EXPECT_EQ(run.commands, expected);

    // Six judged positions per channel; the transmit channel counts nothing.
    EXPECT_EQ(run.passed, 18);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const HighrateGatedNeighbourParam& p = harness.ParamAs<HighrateGatedNeighbourParam>(entry);
    // 68 is 75 - 7, the centre of the first sweep group below the last transmit channel. It is set
    // even though no sweep follows here; a sweep goes on counting down from it.
    EXPECT_EQ(p.dwCounterCenter, 68u);
    const GatedNeighbourRecord& r = Meas(entry).aRecord[1];
    EXPECT_EQ(r.bExecuted, 1);
    EXPECT_EQ(r.dPtxref, 0.5);
    // Positions 0 to 6 stand for offsets -3 to +3. Position 3 is Ptxref, 0.5, so the direct
    // neighbours may reach 0.5 - 26 = -25.5; -31.5 and -32.0 pass. The outer ones are held against
    // -20 and -40.
    const double values[kOffsetPositions] = {-42.5, -31.0, -31.5, 0.5, -32.0, -30.5, -43.0};
    for (int i = 0; i < kOffsetPositions; ++i) {
        EXPECT_EQ(r.adPower[i], values[i]) << i;
        EXPECT_EQ(r.abPassed[i], 1) << i;
    }
    // The other positions keep the preset of step 1.
    EXPECT_EQ(r.adPower[7], -999.0);
    EXPECT_EQ(r.adPower[78], -999.0);
    // The preset covers channels 0 to 78; entry 79 lies beyond the band and keeps its zero.
    EXPECT_EQ(r.adPower[79], 0.0);
}

TEST_F(GatedNeighbourTest, TestModeAndPacketTypeChangeTheirCommands) {
    struct Case {
        int32_t scenario;
        int32_t packet;
        std::vector<std::string> present;
    };
    // Scenario 0 puts TXT into the commands and sends a single frequency, scenario 1 puts LBT and,
    // as the default run shows, a pair. The packet type picks both the name and the length, such
    // as E33P with 552.
    const Case cases[] = {
        {0, 4, {"1;PROC:SSIG:TMOD:TXT:PTYP E33P", "1;PROC:SSIG:TMOD:TXT:LOTS:E33P 552", "1;PROC:SSIG:TXT:FREQ 3;*OPC?",
                "1;PROC:SSIG:TMOD:TMTY TXT"}},
        {1, 4, {"1;PROC:SSIG:TMOD:LBT:PTYP E33P", "1;PROC:SSIG:TMOD:LBT:LOTS:E33P 552"}},
        {1, 5, {"1;PROC:SSIG:TMOD:LBT:LOTS:E35P 1021"}},
    };
    for (const Case& c : cases) {
        // Marks a failure with the two inputs as one number: scenario 1 with packet type 5 gives
        // 15.
        SCOPED_TRACE(c.scenario * 10 + c.packet);
        itemharness::Harness h;
        h.UseTester(Tester());
        Block b = item.Defaults();
        P(b).nScenario = c.scenario;
        P(b).nPacketType = c.packet;
        h.Add(item, b);
        const RunResult run = h.Run(InCall());
        for (const std::string& command : c.present)
            EXPECT_NE(std::find(run.commands.begin(), run.commands.end(), command), run.commands.end()) << command;
        // The verdicts do not depend on mode or packet type: three channels with six judged
        // positions each still pass.
        EXPECT_EQ(run.passed, 18);
    }
}

TEST_F(GatedNeighbourTest, JudgesEachPositionByItsDistance) {
    // Limits: "Limit 1" -26 dB relative to Ptxref, "Limit 2" -20 dBm, "Limit 3"
    // -40 dBm. Results by position 0..6: 1 passed, 0 failed, 2 excepted,
    // -1 "NAN": not judged, its own state invalid, counted invalid; -2
    // measured but without a verdict (a neighbour without its reference),
    // counted nothing.
    struct Case {
        const char* name;
        std::map<int, std::string> parts;
        // The number of exceptions allowed per transmit channel; channelExceptions is how many of
        // them the judging is expected to use up.
        int32_t exceptions;
        int expected[kOffsetPositions];
        int channelExceptions;
    };
    // Keys are part numbers in the tester's reply. Parts 12, 13, 23, 31, 24, 16 and 17 fill
    // positions 0 to 6 in that order. With Ptxref at 2 dBm the neighbours' limit is 2 - 26 = -24,
    // so each value sits exactly on its limit, which still passes.
    const std::map<int, std::string> atLimits = {{12, "-40"}, {13, "-20"}, {23, "-24"}, {31, "2"},
                                                 {24, "-24"}, {16, "-20"}, {17, "-40"}};
    // Copies the at-limit parts and overwrites the named ones, so a case differs from a full pass
    // only in what it lists.
    auto with = [&](std::map<int, std::string> changes) {
        std::map<int, std::string> parts = atLimits;
        for (const auto& [part, text] : changes) parts[part] = text;
        return parts;
    };
    // An exception is open only to positions 0 and 6, and only between -40 and -20 dBm: -30 can be
    // excepted, -10 fails with budget left. Exceptions are handed out from position 0 upwards, so
    // with one allowed, position 0 takes it and position 6 fails. A negative budget acts like
    // zero.
    const Case cases[] = {
        {"at every limit", atLimits, 3, {1, 1, 1, 1, 1, 1, 1}, 0},
        {"just beyond", with({{12, "-39.99"}, {13, "-19.99"}, {23, "-23.99"}, {24, "-23.99"}, {16, "-19.99"},
                              {17, "-39.99"}}),
         0, {0, 0, 0, 1, 0, 0, 0}, 0},
        {"both +-3 between the limits", with({{12, "-30"}, {17, "-30"}}), 3, {2, 1, 1, 1, 1, 1, 2}, 2},
        {"one exception", with({{12, "-30"}, {17, "-30"}}), 1, {2, 1, 1, 1, 1, 1, 0}, 1},
        {"no exceptions", with({{12, "-30"}, {17, "-30"}}), 0, {0, 1, 1, 1, 1, 1, 0}, 0},
        {"negative exceptions", with({{12, "-30"}, {17, "-30"}}), -1, {0, 1, 1, 1, 1, 1, 0}, 0},
        {"above limit 2", with({{12, "-10"}, {17, "-30"}}), 3, {0, 1, 1, 1, 1, 1, 2}, 1},
        {"first value NAN", with({{12, "NAN"}}), 3, {-1, 1, 1, 1, 1, 1, 1}, 0},
        {"first value NAN, one beyond its limit", with({{12, "NAN"}, {16, "-10"}}), 3, {-1, 1, 1, 1, 1, 0, 1}, 0},
        {"second value NAN", with({{13, "NAN"}}), 3, {1, -1, 1, 1, 1, 1, 1}, 0},
        {"a NAN does not use an exception", with({{12, "NAN"}, {17, "-30"}}), 1, {-1, 1, 1, 1, 1, 1, 2}, 1},
        // The neighbours' limit rests on Ptxref: without it their verdict is
        // invalid, counted once with the reference's NAN; their powers stand
        // as measured, never failed or passed, whatever they read.
        {"Ptxref NAN", with({{31, "NAN"}, {23, "-90"}, {24, "-90"}}), 3, {1, 1, -2, -1, -2, 1, 1}, 0},
        {"Ptxref and a neighbour NAN", with({{31, "NAN"}, {23, "NAN"}, {24, "-90"}}), 3, {1, 1, -1, -1, -2, 1, 1},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        const std::string reply = c.parts.empty() ? "0,0,0,0,0,0,0,0,0,0,0,0" : AcpReply(c.parts);
        // The rule answers only the result query: it wants the question mark directly after ACP,
        // so the poll ACP:STAT? keeps its usual answer. The optional digits let the leading "1;"
        // through.
        h.UseTester(Tester({}, "when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply \"" + reply + "\"\n"));
        Block b = item.Defaults();
        P(b).nLimitExceptions = c.exceptions;
        const int entry = h.Add(item, b);
        const RunResult run = h.Run(InCall());
        // The expected totals are built from the table. All three transmit channels get the same
        // reply, so each position counts three times, and an excepted one counts as passed. "one
        // exception" gives 15 passed and 3 failed; "Ptxref NAN" gives 12 passed and 3 invalid.
        int passed = 0, failed = 0, invalid = 0;
        for (int position = 0; position < kOffsetPositions; ++position) {
            const int e = c.expected[position];
            // Ptxref itself is no verdict: it enters the counts only when it is "NAN", and then as
            // invalid.
            if (e == -2 || (position == 3 && e != -1)) continue;
            (e == -1 ? invalid : e == 0 ? failed : passed) += 3;
        }
        for (int ch = 0; ch < kMeasuredChannels; ++ch) {
            const HighrateGatedNeighbourMeas& m = h.MeasAs<HighrateGatedNeighbourMeas>(entry);
            const GatedNeighbourRecord& r = m.aRecord[ch];
            for (int position = 0; position < kOffsetPositions; ++position) {
                const int e = c.expected[position];
                // Without a sweep this array is indexed by position, not by band channel. A
                // neighbour that was measured but lacks its reference still has state 1; only a
                // "NAN" of its own gives 0xFF.
                EXPECT_EQ(m.abSweepExecuted[ch][position], e == -1 ? 0xFF : 1) << ch << "/" << position;
                // Positions without a verdict are left out, except the reference: it keeps passed
                // 1 and excepted 0 even when it reads "NAN".
                if (e < 0 && position != 3) continue;
                EXPECT_EQ(r.abPassed[position], e == 0 ? 0 : 1) << ch << "/" << position;
                EXPECT_EQ(r.abExcepted[position], e == 2 ? 1 : 0) << ch << "/" << position;
            }
            // The budget starts anew for each transmit channel, so all three records show the same
            // count.
            EXPECT_EQ(r.nExceptions, c.channelExceptions);
            // The channel's own state is its first value's.
            EXPECT_EQ(r.bExecuted, c.expected[0] < 0 ? 0xFF : 1);
        }
        EXPECT_EQ(run.passed, passed);
        EXPECT_EQ(run.failed, failed);
        EXPECT_EQ(run.invalid, invalid);
    }
}

// A part that is neither a number nor "NAN", or a reply too short to hold
// the parts, refuses with the item's message before the channel is judged.
TEST_F(GatedNeighbourTest, APartItCannotUseRefusesBeforeTheChannelIsJudged) {
    const std::map<int, std::string> atLimits = {{12, "-40"}, {13, "-20"}, {23, "-24"}, {31, "2"},
                                                 {24, "-24"}, {16, "-20"}, {17, "-40"}};
    // The first two replies have one unusable part each, a malformed number and an error word,
    // among values that would pass. The third is well formed but ends long before Ptxref's part
    // 31.
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"Ptxref not a number", AcpReply([&] { auto p = atLimits; p[31] = "1.2.3"; return p; }())},
        {"a neighbour in error", AcpReply([&] { auto p = atLimits; p[16] = "ERR"; return p; }())},
        {"twelve parts", "0,0,0,0,0,0,0,0,0,0,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        h.UseTester(Tester({}, "when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply \"" + c.reply + "\"\n"));
        const int entry = h.Add(item, item.Defaults());
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(h.Host().Boxes().size(), 1u);
        // One failed result for the whole run, not one per channel: the refusal on the first
        // channel ends the run, so all three records below must still be unexecuted.
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        for (int ch = 0; ch < kMeasuredChannels; ++ch) {
            const GatedNeighbourRecord& r = h.MeasAs<HighrateGatedNeighbourMeas>(entry).aRecord[ch];
            EXPECT_EQ(r.bExecuted, 0) << ch;
            for (int position = 0; position < kOffsetPositions; ++position)
                EXPECT_EQ(r.abPassed[position], 0) << ch << "/" << position;
        }
    }
}

TEST_F(GatedNeighbourTest, StatusPollsRepeatUntilReady) {
    // Two polls "BSY" before "RDY": at step 6 after 100 ms each, later after 250 ms.
    const std::string rules =
        "value POLLS BSY\nvalue POLLS2 BSY\n"
        "when (?:\\d+;)?FETC:\\w+:ACP:STAT\\?\n  reply ${POLLS}\n  set POLLS ${POLLS2}\n  set POLLS2 RDYX\n";
    // Each poll answers POLLS and then moves the queue on: BSY, BSY, then RDYX for good. POLLS
    // must take over POLLS2 before POLLS2 is overwritten; the other way round there would be only
    // one BSY.
    harness.UseTester(Tester({}, rules));
    harness.Add(item);
    const RunResult run = harness.Run(InCall());
    std::vector<int> polls;
    for (const itemharness::StepRecord& s : run.steps)
        if (s.step == 6 || s.step == 13 || s.step == 20) polls.push_back(s.step);
    // Steps 6, 13 and 20 are the ready polls of the three transmit channels, seven steps apart.
    // Only the first has to wait, so it appears three times.
    EXPECT_EQ(polls, (std::vector<int>{6, 6, 6, 13, 20}));
    EXPECT_EQ(run.passed, 18);
}

// The tester's words as the steps read them: the call check takes "CONN"
// whole (a tail is another state, and refuses), the ready poll the first
// three characters "RDY", whatever follows.
TEST_F(GatedNeighbourTest, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    // Runs the item with varied replies to the tester's queries; AnswerGoesOn then tells, for one
    // query, after which replies the item carried on.
    const RunWithRules run = RunOf(item, [](const std::string& rules) { return Tester({}, rules); }, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the ready poll", BeginsWithWordReplies("RDY"),
                   AnswerGoesOn(run, "1;FETC:SPEC:ACP:STAT?"));
}

TEST_F(GatedNeighbourTest, SweepMeasuresEveryChannelOfTheBand) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item, Sweep());
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);

    std::vector<std::string> groups;
    // Pairs each list of relative channels with the centre channel sent right after it, hence the
    // bound i + 1. The offsets 24 and 20 cut off the command words and leave the arguments, as in
    // "-3,-2,-1,0,1,2 @10".
    for (size_t i = 0; i + 1 < run.commands.size(); ++i)
        if (run.commands[i].rfind("1;CONF:SPEC:ACP:MCH:REL", 0) == 0)
            groups.push_back(run.commands[i].substr(24) + " @" + run.commands[i + 1].substr(20));
    // Around each transmit channel, then its groups: 12 for each.
    ASSERT_EQ(groups.size(), 3u * 13u);
    // The first measurement around 3 covers channels 0 to 6; 12 groups of 6 then cover 7 to 78,
    // together 79. Around 39 the groups grow outwards on both sides, from 33-35 and 43-45 to 0-2
    // and 76-78. Below 75 they run down from 66-71 to 0-5.
    EXPECT_EQ(groups[0], "-3,-2,-1,1,2,3 @3");
    EXPECT_EQ(groups[1], "-3,-2,-1,0,1,2 @10");
    EXPECT_EQ(groups[12], "-3,-2,-1,0,1,2 @76");
    EXPECT_EQ(groups[13], "-3,-2,-1,1,2,3 @39");
    EXPECT_EQ(groups[14], "-6,-5,-4,4,5,6 @39");
    EXPECT_EQ(groups[25], "-39,-38,-37,37,38,39 @39");
    EXPECT_EQ(groups[27], "-2,-1,0,1,2,3 @68");
    EXPECT_EQ(groups[38], "-2,-1,0,1,2,3 @2");

    // A clean sweep: every channel measured and passed.
    const HighrateGatedNeighbourMeas& m = Meas(entry);
    for (int c = 0; c < kMeasuredChannels; ++c) {
        for (int channel = 0; channel < kBandChannels; ++channel) {
            EXPECT_EQ(m.abSweepExecuted[c][channel], 1) << c << "/" << channel;
            EXPECT_EQ(m.aRecord[c].abPassed[channel], 1) << c << "/" << channel;
        }
        EXPECT_EQ(m.abSweepExecuted[c][79], 0);
    }
    // The measurement around channels 39 and 75 lies at its place in the band.
    EXPECT_EQ(m.aRecord[1].adPower[38], -31.5);
    EXPECT_EQ(m.aRecord[1].adPower[39], 0.5);
    EXPECT_EQ(m.aRecord[2].adPower[78], -43.0);
    EXPECT_EQ(m.aRecord[2].adPower[0], -55.0);
    EXPECT_EQ(run.passed, 3 * (6 + 72));
    EXPECT_EQ(run.failed + run.invalid, 0);
    // The centre goes down by 6 per group, 68, 62 and so on to 2, and once more after the twelfth:
    // 68 - 72 = -4. The field is unsigned, so the comparison needs the wrapped value.
    EXPECT_EQ(harness.ParamAs<HighrateGatedNeighbourParam>(entry).dwCounterCenter, static_cast<uint32_t>(-4));
}

TEST_F(GatedNeighbourTest, NanInTheSweepIsAnInvalidResultOfItsChannelWithoutAnException) {
    // The first part of every group is "NAN"; the others lie between the
    // limits and use up the exceptions.
    harness.UseTester(Tester({"ACP_FAR \"NAN,-30,-55.5,-56.0,-56.5,-57.0,-56.0\""}));
    const int entry = harness.Add(item, Sweep());
    const RunResult run = harness.Run(InCall());
    const HighrateGatedNeighbourMeas& m = Meas(entry);
    // Channel 1's groups start at channels 7, 13, ..., 73.
    for (int channel = 7; channel <= 73; channel += 6) {
        // A "NAN" channel gets the invalid state and keeps its preset power of -999; it is neither
        // passed nor excepted.
        EXPECT_EQ(m.abSweepExecuted[0][channel], 0xFF) << channel;
        EXPECT_EQ(m.aRecord[0].abPassed[channel], 0) << channel;
        EXPECT_EQ(m.aRecord[0].abExcepted[channel], 0) << channel;
        EXPECT_EQ(m.aRecord[0].adPower[channel], -999.0) << channel;
    }
    // The three exceptions went to the first channels at -30 dBm: 8, 14, 20.
    EXPECT_EQ(m.aRecord[0].nExceptions, 3);
    EXPECT_EQ(m.aRecord[0].abExcepted[8], 1);
    EXPECT_EQ(m.aRecord[0].abExcepted[20], 1);
    // Channel 26 is the fourth at -30 dBm, and the budget of three is gone, so it fails like the
    // eight after it.
    EXPECT_EQ(m.aRecord[0].abPassed[26], 0);
    // 36 "NAN" channels are invalid; 12 - 3 channels at -30 dBm per transmit
    // channel fail.
    EXPECT_EQ(run.invalid, 36);
    EXPECT_EQ(run.failed, 3 * 9);
}

TEST_F(GatedNeighbourTest, RefusesAndCountsOneFailedResult) {
    struct Case {
        const char* name;
        int signallingState;
        const char* options;
        const char* signState;
        uint32_t tx2;
        bool sweep;
        const char* message;
        size_t commands;
    };
    const char* state = "This testitem does not support the current instrument state !";
    // The first three cases each break one condition; the last needs the sweep together with a
    // transmit channel other than 39. The final number is how many commands go out before the
    // refusal: only "standby" has to ask the tester first, the others refuse before anything is
    // sent.
    const Case cases[] = {
        {"state", 2, "J83", "CONN", 39, false, state, 0},
        {"no J83", 1, "J61", "CONN", 39, false, state, 0},
        {"standby", 1, "J83", "SBY", 39, false, "Bluetooth connection lost!", 1},
        {"sweep on other channels", 1, "J83", "CONN", 10, true,
         "Measure all channels needs the TX frequencies 3, 39 and 75: please open the test item's configuration "
         "and set \"Measure all channels\" again!",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        h.UseTester(Tester({std::string("SIGN_STATE ") + c.signState}));
        Block b = item.Defaults();
        P(b).bAllChannels = c.sweep ? 1 : 0;
        P(b).adwTxFrequency[1] = c.tx2;
        h.Add(item, b);
        itemharness::RunOptions o = InCall();
        o.signallingState = c.signallingState;
        o.instrumentOptions = c.options;
        const RunResult run = h.Run(o);
        // Must stop the test here, because the next line reads the first box.
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
        EXPECT_EQ(run.commands.size(), c.commands);
        // The refusing step itself must jump to the end of the test, so that no later step runs.
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(run.failed, 1);
    }
}

}  // namespace
}  // namespace edrtest
