// The low-energy modulation characteristics item: its commands and LE
// requests against the simulated Mestor and LE device, the judging of delta
// f1 avg, of the ratio of the averages and of the bits above the threshold
// ("NAN", a delta f1 avg of 0 and short replies included), the report and
// the demo values.
#include <gtest/gtest.h>

#include "items/lowenergy/LowDeviation/LowDeviationBlocks.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// A modulation deviation reply whose average deviation (part 17) is given.
std::string AverageReply(const std::string& average) {
    // The loop writes 17 values, indices 0 to 16, so the given average lands at zero-based index
    // 17 with two more behind it, 20 values in all. The text goes in unconverted, which lets a
    // test pass "NAN" as easily as "205".
    std::string reply;
    for (int i = 0; i < 17; ++i) reply += "0.00,";
    return reply + average + ",0.00,0.00";
}

// The tester answering the payload 11110000 with f1, 10101010 with f2 and
// the bits above the threshold with bits.
sim::Profile Replying(const std::string& f1, const std::string& f2, const std::string& bits) {
    // One variable, DEV_REPLY, serves both patterns: selecting P44 loads it with f1 and selecting
    // P11 with f2, so a fetch has to follow its own pattern command. The optional digits and
    // semicolon in each expression let the "3;" address prefix through. The bits reply does not
    // depend on the pattern.
    return Mestor("when (?:\\d+;)?CONF:EUTS:PATT P44\n  set DEV_REPLY \"" + f1 +
                  "\"\nwhen (?:\\d+;)?CONF:EUTS:PATT P11\n  set DEV_REPLY \"" + f2 +
                  "\"\nwhen (?:\\d+;)?FETC:MOD:DEV:BATH\\?\n  reply \"" + bits + "\"\n");
}

// Gives the tests of this item one shared loaded item and typed access to its parameter block.
struct LowDeviationTest : LowEnergyTest {
    const itemharness::LoadedItem& deviation = itemharness::LoadedItem::Get("LowDeviation");
    // The reference points into the block's own bytes, so it holds only while b lives and keeps
    // its storage. The block must be at least as large as LowDeviationParam, as a copy of the
    // defaults is.
    static LowDeviationParam& DeviationParam(Block& b) { return *reinterpret_cast<LowDeviationParam*>(b.data()); }
};

TEST_F(LowDeviationTest, CommandsAndRequestsOfTheThreeChannels) {
    harness.UseTester(Mestor());
    const int entry = harness.Add(deviation);
    // Stays -1 until a channel is set, so a measurement started before tuning would show as "-1"
    // in the recorded list.
    int tunedChannel = -1;
    std::string pattern;
    std::vector<std::string> atInit;
    harness.OnTesterCommand([&](const std::string& command) {
        // The prefix with its trailing space is 17 characters long, so "3;CONF:EUTS:FREQ 19"
        // leaves "19" to convert. The pattern prefix has the same length and is cut at the same
        // place.
        if (command.rfind("3;CONF:EUTS:FREQ ", 0) == 0 && command != "3;CONF:EUTS:FREQ:UNIT CH")
            tunedChannel = std::stoi(command.substr(17));
        if (command.rfind("3;CONF:EUTS:PATT ", 0) == 0) pattern = command.substr(17);
        // The moment a measurement starts is the one that counts: the tester's channel and pattern
        // are recorded beside what the DUT is sending right then. This catches a wrong order
        // between tester commands and DUT requests, which the two separate lists checked below
        // could not show.
        if (command == "3;INIT:MOD:DEV") {
            const bool sending = device.state() == itemharness::SimulatedLeDevice::State::Transmitting;
            atInit.push_back(std::to_string(tunedChannel) + " " + pattern + (sending ? " sending " : " idle ") +
                             std::to_string(device.channel()) + " pattern " + std::to_string(device.pattern()));
        }
    });
    const RunResult run = harness.Run(LeSelected());

    // These eight commands come once, ahead of the channels. The last carries *OPC? in the same
    // string, so it is compared as a single command.
    std::vector<std::string> expected = {"3;CONF:EUTS:PTYP RFTP",
                                         "3;CONF:EUTS:SYNC:RFTP \"71764129\"",
                                         "3;CONF:EUTS:FREQ:UNIT CH",
                                         "3;CONF:EUTS:LOTS:RFTP 37",
                                         "3;CONF:MOD:DEV:CONT:REP SING,NONE,NONE",
                                         "3;CONF:MOD:DEV:CONT SCAL,10,SING,NONE,NONE",
                                         "3;CONF:MOD:DEV:CONT:RMOD SCAL",
                                         "3;CONF:MOD:DEV:BATH:THR 185.0;*OPC?"};
    // Eight commands per channel: the frequency is set once, each pattern is followed by its own
    // start and fetch, and the bits above the threshold are fetched only after P11. The explicit
    // std::string gives every list element one type, which the braced list needs.
    for (int channel : {0, 19, 39}) {
        for (const std::string& c : {"3;CONF:EUTS:FREQ " + std::to_string(channel), std::string("3;CONF:EUTS:PATT P44"),
                                     std::string("3;INIT:MOD:DEV"), std::string("3;FETC:MOD:DEV?"),
                                     std::string("3;CONF:EUTS:PATT P11"), std::string("3;INIT:MOD:DEV"),
                                     std::string("3;FETC:MOD:DEV?"), std::string("3;FETC:MOD:DEV:BATH?")})
            expected.push_back(c);
    }
    // The abort and the state query come once, after the last channel, which makes 8 + 3 * 8 + 2 =
    // 34 commands.
    expected.push_back("3;ABOR:MOD:DEV");
    expected.push_back("3;FETC:MOD:DEV:STAT?");
    EXPECT_EQ(run.commands, expected);
    EXPECT_EQ(atInit, (std::vector<std::string>{"0 P44 sending 0 pattern 1", "0 P11 sending 0 pattern 2",
                                                "19 P44 sending 19 pattern 1", "19 P11 sending 19 pattern 2",
                                                "39 P44 sending 39 pattern 1", "39 P11 sending 39 pattern 2"}));
    // The transmitter is started anew for each pattern, so every channel appears twice. An entry
    // ending in ":0" stands before each of the six starts, and one more follows the last.
    EXPECT_EQ(Requests(run), (std::vector<std::string>{"2:0", "3:2,0", "6:0", "7:2,0", "10:0", "11:2,19", "14:0",
                                                       "15:2,19", "18:0", "19:2,39", "22:0", "23:2,39", "26:0"}));
    EXPECT_EQ(device.state(), itemharness::SimulatedLeDevice::State::Idle);
    EXPECT_EQ(run.steps.size(), 28u);
    // Three results on each of three channels. With the simulator's own values the ratio is 231.5
    // / 252.4, about 0.92, clear of the 0.8 limit.
    EXPECT_EQ(run.passed, 9);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const auto& m = harness.MeasAs<LowDeviationMeas>(entry);
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(m.f1Average.adValue[c], 252.4);
        EXPECT_DOUBLE_EQ(m.f2Average.adValue[c], 231.5);
        EXPECT_DOUBLE_EQ(m.bitsAbove.adValue[c], 99.95);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Delta f1 avg between its limits, the ratio of the averages at or above
// "Delta Limit", the bits above the threshold at or above "Threshold"; a
// part that is "NAN" or missing makes its result invalid, and without a
// measured, non-zero delta f1 avg the ratio is invalid too.
// A reply too short for its part, or one in error, refuses at the first
// channel: what was judged before stays, nothing after it is stored.
TEST_F(LowDeviationTest, AReplyItCannotUseRefuses) {
    // The number passed grows with how far the first channel got: nothing before the first fetch
    // is judged, 1 once delta f1 avg is, 2 once the ratio is as well.
    const struct {
        const char* what;
        std::string f1, f2, bits;
        int passed;
        std::string message;
    } cases[] = {
        {"a short first reply", "0.00,0.00", AverageReply("205"), "100", 0, kTooFewValues},
        {"the second reply in error", AverageReply("250"), "ERR", "100", 1, kTooFewValues},
        // The harness reads an empty reply with its line end.
        {"no bits above", AverageReply("250"), AverageReply("205"), "", 2,
         WordAnswered("\n", 0, 1, "FETC:MOD:DEV:BATH?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = RunAlone(deviation, Replying(c.f1, c.f2, c.bits));
        // Delta f1 avg is the first result a channel stores, so finding it unexecuted on the
        // second and third channels shows that the item did not go on to them.
        for (int ch = 1; ch < 3; ++ch) EXPECT_EQ(r->M<LowDeviationMeas>().f1Average.abExecuted[ch], 0) << ch;
        EXPECT_EQ(r->run.passed, c.passed);
        ExpectRefusedForItsReply(*r, c.message);
    }
}

TEST_F(LowDeviationTest, TheThreeResultsOfAChannel) {
    // An invalid result is expected as value 0, executed 0xFF and passed 0. That differs from a
    // measured 0, which keeps executed 1 and fails, as in the case "f1 zero".
    struct Expected {
        double value;
        uint8_t executed, passed;
    };
    // The f2Average entry holds the plain average, but its verdict is that of the ratio: 190 over
    // 250 is 0.76, so the stored value is 190 with passed 0. The three counts of a case add up to
    // 3.
    struct Case {
        const char* what;
        std::string f1, f2, bits;
        Expected f1Average, f2Average, bitsAbove;
        int passed, failed, invalid;   // per channel
    };
    // The limits are inclusive: 200 / 250 = 0.8 passes, and so does 99.9, while 99.89 fails. The
    // ratio is judged apart from delta f1 avg's own verdict, so 275.01 fails but 250 / 275.01
    // still passes. Where delta f1 avg is unusable, the 240 received for f2 is not kept either.
    const Case cases[] = {
        {"ratio 0.76 fails", AverageReply("250"), AverageReply("190"), "99.9", {250, 1, 1}, {190, 1, 0}, {99.9, 1, 1},
         2, 1, 0},
        {"ratio 0.82 passes", AverageReply("250"), AverageReply("205"), "100", {250, 1, 1}, {205, 1, 1}, {100, 1, 1},
         3, 0, 0},
        {"ratio on the limit", AverageReply("250"), AverageReply("200"), "99.89", {250, 1, 1}, {200, 1, 1},
         {99.89, 1, 0}, 2, 1, 0},
        {"f1 on its limits, outside", AverageReply("275.01"), AverageReply("250"), "99.9", {275.01, 1, 0},
         {250, 1, 1}, {99.9, 1, 1}, 2, 1, 0},
        {"f1 NAN", AverageReply("NAN"), AverageReply("240"), "99.9", {0, 0xFF, 0}, {0, 0xFF, 0}, {99.9, 1, 1}, 1, 0, 2},
        {"f1 zero", AverageReply("0"), AverageReply("240"), "99.9", {0, 1, 0}, {0, 0xFF, 0}, {99.9, 1, 1}, 1, 1, 1},
        {"f2 NAN", AverageReply("250"), AverageReply("NAN"), "NAN", {250, 1, 1}, {0, 0xFF, 0}, {0, 0xFF, 0}, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A harness and DUT of its own for each case keep results and device state from carrying
        // over to the next.
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Replying(c.f1, c.f2, c.bits));
        const int entry = h.Add(deviation);
        const RunResult run = h.Run(LeSelected());
        const auto& m = h.MeasAs<LowDeviationMeas>(entry);
        const std::pair<const lowenergy::ChannelResults*, Expected> results[] = {
            {&m.f1Average, c.f1Average}, {&m.f2Average, c.f2Average}, {&m.bitsAbove, c.bitsAbove}};
        for (const auto& [r, e] : results)
            for (int ch = 0; ch < 3; ++ch) {
                SCOPED_TRACE("result " + std::to_string(&r - &results[0].first) + " channel " + std::to_string(ch));
                EXPECT_DOUBLE_EQ(r->adValue[ch], e.value);
                EXPECT_EQ(r->abExecuted[ch], e.executed);
                EXPECT_EQ(r->abPassed[ch], e.passed);
            }
        // The replies do not depend on the channel, so each of the three channels adds the same
        // counts.
        EXPECT_EQ(run.passed, 3 * c.passed);
        EXPECT_EQ(run.failed, 3 * c.failed);
        EXPECT_EQ(run.invalid, 3 * c.invalid);
    }
}

TEST_F(LowDeviationTest, OlderFirmwareSetsALongerPayloadBackTo37) {
    struct Case {
        const char* firmware;
        uint32_t length;
        bool message;
        int sent;
    };
    // 38 is the first length above 37, so it is enough to bring the message and the fallback on
    // V5.99. V6.00 takes 255 unchanged and shows no message.
    const Case cases[] = {{"V5.99", 38, true, 37}, {"V6.00", 255, false, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor());
        Block b = deviation.Defaults();
        DeviationParam(b).dwPayloadLength = c.length;
        h.Add(deviation, b);
        itemharness::RunOptions options = LeSelected();
        // The firmware version is the last of the comma-separated fields in the identification.
        options.instrumentId = std::string("Telvano Simulation,Mestor,000001,") + c.firmware;
        const RunResult run = h.Run(options);
        EXPECT_EQ(BoxTexts(h.Host()).size(), c.message ? 1u : 0u);
        // Guards the index below: the payload length is the fourth setup command.
        ASSERT_GE(run.commands.size(), 4u);
        EXPECT_EQ(run.commands[3], "3;CONF:EUTS:LOTS:RFTP " + std::to_string(c.sent));
        // Counting the requests keeps the length check from passing on an empty log. Two patterns
        // on three channels make 6, and the DUT must get the same length as the tester.
        int tests = 0;
        for (const auto& r : run.leRequestLog)
            if (r.request == LE_REQ_TRANSMITTER_TEST) {
                ++tests;
                EXPECT_EQ(r.length, c.sent);
            }
        EXPECT_EQ(tests, 6);
    }
}

// The ratio is computed from the stored averages, with "Delta Limit" as its
// lower limit and no upper one; the bits above the threshold carry the
// threshold text.
TEST_F(LowDeviationTest, ReportShowsTheRatioAndTheThreshold) {
    harness.UseTester(Replying(AverageReply("250"), AverageReply("190"), "99.9"));
    Block b = deviation.Defaults();
    // Only the middle channel is changed, so the report has to take its channels from the block:
    // 0, 22 and 39.
    DeviationParam(b).adwTxFrequency[1] = 22;
    const int entry = harness.Add(deviation, b);
    harness.Run(LeSelected());
    std::vector<std::string> expected = {"ShowTestSetHeader(1,Bursts: 10, Payload: 11110000 & 10101010, Length: 37 Bytes)"};
    int line = 3;
    for (int channel : {0, 22, 39}) {
        const std::string at = std::to_string(line + 2);
        const std::string ratioAt = std::to_string(line + 3);
        const std::string bitsAt = std::to_string(line + 4);
        expected.push_back("ShowTestSetHeader(" + std::to_string(line) + ",Channel: " + std::to_string(channel) + ")");
        expected.push_back("ShowTestName(" + at + ",Delta F1 Avg,,(null))");
        expected.push_back("ShowResult(" + at + ",225d,275d,250d,kHz,1,1)");
        expected.push_back("ShowTestName(" + ratioAt + ",Delta F2 Avg / Delta F1 Avg,,(null))");
        // 190 / 250 gives 0.76, below 0.8, so this is the one failed result of the channel. A
        // ratio has no unit, hence the empty argument.
        expected.push_back("ShowResult(" + ratioAt + ",0.8d,false,0.76d,,0,1)");
        expected.push_back("ShowTestName(" + bitsAt + ",Delta F2 Max,Threshold: 185.0 kHz,(null))");
        expected.push_back("ShowResult(" + bitsAt + ",99.9d,false,99.9d,%,1,1)");
        line += 5;
    }
    EXPECT_EQ(harness.ExportReport(entry), expected);
}

// Demo values at the evaluating steps only, each passed, the ratio the
// report computes at or above its limit; a skipped or refused item gets
// none and counts no pass.
TEST_F(LowDeviationTest, DemoValuesComeAtTheEvaluatingSteps) {
    struct Case {
        int steps;
        int passed;
    };
    // The first channel's passes come with 6, 10 and 11 steps allowed, and the second channel's
    // first with 14. A limit of 100 lies beyond the 28 steps of a full run, so all nine results
    // are reached.
    for (const Case& c : std::vector<Case>{{5, 0}, {6, 1}, {10, 2}, {11, 3}, {14, 4}, {100, 9}}) {
        SCOPED_TRACE(c.steps);
        itemharness::Harness h;
        const int entry = h.Add(deviation);
        itemharness::RunOptions options = LeSelected();
        options.demo = true;
        options.maxSteps = c.steps;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed + run.invalid, 0);
        const auto& p = h.ParamAs<LowDeviationParam>(entry);
        const auto& m = h.MeasAs<LowDeviationMeas>(entry);
        // Integer division leaves only the channels with all three results: 4 passes give one
        // channel, 2 give none. A channel only partly evaluated may have no f2 value for the ratio
        // yet.
        for (int ch = 0; ch < c.passed / 3; ++ch) {
            EXPECT_GE(m.f1Average.adValue[ch], p.dLimitF1Low);
            EXPECT_LE(m.f1Average.adValue[ch], p.dLimitF1Upp);
            EXPECT_GE(m.f2Average.adValue[ch] / m.f1Average.adValue[ch], p.dDeltaLimit);
            EXPECT_GE(m.bitsAbove.adValue[ch], p.dThreshold);
            EXPECT_LE(m.bitsAbove.adValue[ch], 100.0);
        }
    }

    // Both ways out end after a single step, but a refusal counts as one failure and a skip as
    // none. The refused run uses LeRun() in place of LeSelected() and leaves the skip flag off.
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "skipped");
        itemharness::Harness h;
        Block b = deviation.Defaults();
        DeviationParam(b).bSkipTest = !refused;
        const int entry = h.Add(deviation, b);
        itemharness::RunOptions options = refused ? LeRun() : LeSelected();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.steps.size(), 1u);
        EXPECT_EQ(run.passed, 0);
        EXPECT_EQ(run.failed, refused ? 1 : 0);
        // The whole block is compared with zeros, so a demo value stored in any field would show.
        EXPECT_EQ(h.Meas(entry), Block(sizeof(LowDeviationMeas), 0));
        if (!refused) {
            EXPECT_EQ(h.ExportReport(entry),
                      (std::vector<std::string>{
                          "ShowTestName(1,Bluetooth Low Energy Modulation Characteristics,Test skipped!,(null))"}));
        }
    }
}

}  // namespace
}  // namespace lowenergytest
