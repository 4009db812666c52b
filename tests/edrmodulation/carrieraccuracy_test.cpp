// The carrier frequency stability and modulation accuracy item: its default
// block, its commands against the simulated Mestor, the judging of the DPSK
// reply, its refusals and its demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyBlocks.h"
#include "tests/edrmodulation/EdrTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace edrtest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

struct CarrierAccuracyTest : EdrItemFixture<HighrateCarrierAccuracyParam, HighrateCarrierAccuracyMeas> {
    CarrierAccuracyTest() : EdrItemFixture("HighrateCarrierAccuracy") {}
};

TEST_F(CarrierAccuracyTest, DefaultBlockIsByteExact) {
    // Written by offset and not through the struct, so that a moved, resized or differently preset
    // field shows, as does padding that is not zero.
    Block expected(232, 0);
    expected[2] = expected[5] = 1;
    // Hopping scheme and test mode are both 1, which means single frequency and loopback; four
    // bursts follow.
    Put<int32_t>(expected, 8, 1);
    Put<int32_t>(expected, 12, 1);
    Put<uint32_t>(expected, 16, 4);
    // Copies the 27 characters without a terminator; the zero-filled block already has it.
    std::memcpy(expected.data() + 20, "Enter your description here", 27);
    // Low and high limits of omega i, of the sum and of omega o, then the Pi/4-DQPSK limits: the
    // DEVM threshold for the 99 % share, the peak, the RMS, and the share itself in percent.
    const double limits[] = {-75.0, 75.0, -75.0, 75.0, -10.0, 10.0, 0.30, 0.35, 0.20, 99.0};
    for (size_t i = 0; i < std::size(limits); ++i) Put(expected, 64 + 8 * i, limits[i]);
    // The three RX channels come first, then the three TX channels. Read as TX and RX pairs they
    // give 0,78, then 39,0, then 78,0.
    const uint32_t channels[] = {78, 0, 0, 0, 39, 78};
    for (size_t i = 0; i < std::size(channels); ++i) Put(expected, 144 + 4 * i, channels[i]);
    Put(expected, 168, -40.0);
    // The 8DPSK limits in the same order as the Pi/4-DQPSK ones: threshold, peak, RMS, share.
    const double eightDpsk[] = {0.20, 0.25, 0.13, 99.0};
    for (size_t i = 0; i < std::size(eightDpsk); ++i) Put(expected, 176 + 8 * i, eightDpsk[i]);
    // 2-DH1, 2-DH3, 3-DH1, 3-DH3, 3-DH5, then 2-DH5.
    const uint32_t lengths[] = {31, 356, 11, 536, 986, 656};
    for (size_t i = 0; i < std::size(lengths); ++i) Put(expected, 208 + 4 * i, lengths[i]);
    EXPECT_EQ(item.Defaults(), expected);

    Block b = item.Defaults();
    // The untouched preset text does not count as a description, so the item gives null until the
    // operator has entered something else.
    EXPECT_EQ(item.Item().GetDescription(b.data()), nullptr);
    std::strcpy(P(b).szDescription, "Line 3");
    EXPECT_STREQ(item.Item().GetDescription(b.data()), "Line 3");
}

TEST_F(CarrierAccuracyTest, DefaultsMeasureTwoPacketTypesAtThreeChannels) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(run.steps.size(), 45u);
    // Each channel takes 13 steps: one to set it and two for each of the six packet types,
    // selected or not. From step 5, type 2 falls on 5 + 1 + 2 * 2 = 10 and 11, and type 5 on 16
    // and 17. The next channels start at 18 and 31, and step 44 ends the run.
    EXPECT_EQ(StepsWithCommands(run),
              (std::vector<int>{1, 2, 3, 4, 5, 10, 11, 16, 17, 18, 23, 24, 29, 30, 31, 36, 37, 42, 43}));
    // The set-up sent once, before the first channel. The state query has to come first, since
    // without a connection nothing else may be sent.
    std::vector<std::string> expected{
        "1;SIGN:STAT?",
        "1;CONF:MSIG:TXL -40.0",
        "1;CONF:MOD:DPSK:CONT:REP SING,NONE,NONE",
        "1;CONF:MOD:DPSK:CONT:RMOD SCAL",
        "1;CONF:MOD:DPSK:CONT:STAT 4",
        "1;CONF:MOD:DPSK:MMOD SING",
        "1;CONF:MOD:DPSK:MFR:UNIT CH",
        "1;CONF:MOD:DPSK:DEVM:THR 0.30,0.20",
        "1;PROC:SIGN:HSCH RXTX;*OPC?",
        "1;PROC:SSIG:TMOD:TMTY LBT",
        "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
        "1;PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?",
        "1;PROC:SIGN:FREQ:UNIT CH",
    };
    // Each pair is the TX and the RX channel. The measured frequency takes the TX part alone, the
    // loopback command takes both. Each packet type is then set, given its length, measured and
    // fetched before the next one.
    for (const char* channels : {"0,78", "39,0", "78,0"}) {
        const std::string tx = std::string(channels).substr(0, std::string(channels).find(','));
        for (const std::string& c : {"1;CONF:MOD:DPSK:MFR " + tx, "1;PROC:SSIG:LBT:FREQ " + std::string(channels) + ";*OPC?",
                                     std::string("1;PROC:SSIG:TMOD:LBT:PTYP E25P"),
                                     std::string("1;PROC:SSIG:TMOD:LBT:LOTS:E25P 656;*OPC?"),
                                     std::string("1;INIT:MOD:DPSK"), std::string("1;FETC:MOD:DPSK?"),
                                     std::string("1;PROC:SSIG:TMOD:LBT:PTYP E35P"),
                                     std::string("1;PROC:SSIG:TMOD:LBT:LOTS:E35P 986;*OPC?"),
                                     std::string("1;INIT:MOD:DPSK"), std::string("1;FETC:MOD:DPSK?")})
            expected.push_back(c);
    }
    // Compares the whole list, so an extra, missing or reordered command fails as well.
    EXPECT_EQ(run.commands, expected);

    // The profile's DUT passes all six results of every measurement.
    EXPECT_EQ(run.passed, 36);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const HighrateCarrierAccuracyMeas& m = Meas(entry);
    // In block order: omega i, omega o, their sum, peak, RMS and 99 % share. The sum agrees with
    // its parts: -12.5 - 1.5 = -14.0.
    const double values[kResults] = {-12.5, -1.5, -14.0, 0.163, 0.062, 99.9};
    for (int f = 0; f < kMeasuredChannels; ++f) {
        for (int r = 0; r < kResults; ++r) {
            for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
                // The packet types that are not selected must keep their zeros, so the loops visit
                // all six and not just 2 and 5.
                const bool measured = packet == 2 || packet == 5;
                EXPECT_EQ(m.aGroup[r].abExecuted[f][packet], measured ? 1 : 0) << f << r << packet;
                EXPECT_EQ(m.aGroup[r].abPassed[f][packet], measured ? 1 : 0);
                EXPECT_EQ(m.aGroup[r].adValue[f][packet], measured ? values[r] : 0.0);
            }
        }
    }
}

TEST_F(CarrierAccuracyTest, HoppingAndTestModeChangeTheirCommands) {
    struct Case {
        int32_t hopping;
        int32_t scenario;
        std::vector<int> steps;
        std::vector<std::string> present;
        int passed;
    };
    // Two packet types with six results each give 12 passed at one channel and 36 at three.
    const Case cases[] = {
        // Europe/USA: the tester measures all hops at measured channel 1 only.
        {0, 1, {1, 2, 3, 4, 5, 10, 11, 16, 17},
         {"1;CONF:MOD:DPSK:MMOD ALL", "1;PROC:SIGN:HSCH EUSA;*OPC?", "1;PROC:SSIG:TMOD:LBT:PTYP E25P"}, 12},
        // TX test on the single frequency: the TX channel alone.
        {1, 0, {1, 2, 3, 4, 5, 10, 11, 16, 17, 18, 23, 24, 29, 30, 31, 36, 37, 42, 43},
         {"1;PROC:SSIG:TMOD:TMTY TXT", "1;PROC:SSIG:TMOD:TXT:PATT SPRS;*OPC?", "1;PROC:SSIG:TXT:FREQ 0;*OPC?",
          "1;PROC:SSIG:TXT:FREQ 39;*OPC?", "1;PROC:SSIG:TXT:FREQ 78;*OPC?", "1;PROC:SSIG:TMOD:TXT:PTYP E35P",
          "1;PROC:SSIG:TMOD:TXT:LOTS:E35P 986;*OPC?"},
         36},
    };
    for (const Case& c : cases) {
        // Names the case by two digits, hopping and then test mode: 0 and 1 show as 1, 1 and 0 as
        // 10.
        SCOPED_TRACE(c.hopping * 10 + c.scenario);
        // Each case has its own harness, so the commands and counts of one do not run into the
        // next.
        itemharness::Harness h;
        h.UseTester(Tester());
        Block b = item.Defaults();
        P(b).nHoppingScheme = c.hopping;
        P(b).nScenario = c.scenario;
        h.Add(item, b);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(StepsWithCommands(run), c.steps);
        for (const std::string& command : c.present)
            EXPECT_NE(std::find(run.commands.begin(), run.commands.end(), command), run.commands.end()) << command;
        EXPECT_EQ(run.passed, c.passed);
        if (c.hopping == 0) {
            // Step 5 would otherwise set the channel. While the link hops it sends just the unit,
            // with no measured frequency and no TX/RX pair.
            EXPECT_EQ(run.steps[5].commands, (std::vector<std::string>{"1;PROC:SIGN:FREQ:UNIT CH"}));
        }
    }
}

TEST_F(CarrierAccuracyTest, EveryCommandCarriesTheInstrumentState) {
    harness.UseTester(Tester());
    harness.Add(item);
    const RunResult run = harness.Run(InCall(3));
    // 13 set-up commands and ten for each of three channels: 13 + 3 * 10 = 43.
    ASSERT_EQ(run.commands.size(), 43u);
    // Searching backwards from position 0 can match at the very start only, so this tests the
    // prefix.
    for (const std::string& c : run.commands) EXPECT_EQ(c.rfind("3;", 0), 0u) << c;
    EXPECT_EQ(run.passed, 36);
}

TEST_F(CarrierAccuracyTest, JudgesEachResultOfTheReplyAgainstItsLimits) {
    // 3-DH5 with the 8DPSK limits: RMS 0.13, peak 0.25, 99 % share 99.
    struct Case {
        const char* name;
        const char* reply;
        // omega i, omega o, omega i + omega o, peak, RMS, 99 % (block order):
        // 1 passed, 0 failed, -1 invalid, -2 not judged after the item
        // refused for a field it cannot use.
        int expected[kResults];
    };
    // Counting from 0, field 1 is omega i, 5 the sum, 9 omega o, 13 the RMS, 19 the peak and 21
    // the 99 % share. Limits are inclusive. Expected values stand in block order, not field order:
    // with "two points" the bad field is 9, so omega i and the sum from fields 1 and 5 stay
    // judged, which gives 1, -2, 1 and then -2 for the rest.
    const Case cases[] = {
        {"at the limits", "0,75,0,0,0,-75,0,0,0,10,0,0,0,0.13,0,0,0,0,0,0.25,0,99.0", {1, 1, 1, 1, 1, 1}},
        {"at the other limits", "0,-75,0,0,0,75,0,0,0,-10,0,0,0,0,0,0,0,0,0,0,0,100", {1, 1, 1, 1, 1, 1}},
        {"just beyond", "0,75.01,0,0,0,-75.01,0,0,0,-10.01,0,0,0,0.1301,0,0,0,0,0,0.2501,0,98.99", {0, 0, 0, 0, 0, 0}},
        {"NAN in the RMS", "0,1,0,0,0,1,0,0,0,1,0,0,0,NAN,0,0,0,0,0,0.1,0,99.5", {1, 1, 1, 1, -1, 1}},
        {"NAN in the peak", "0,1,0,0,0,1,0,0,0,1,0,0,0,0.1,0,0,0,0,0,NAN,0,99.5", {1, 1, 1, -1, 1, 1}},
        // Field 17 carries no result.
        {"NAN beside the peak", "0,1,0,0,0,1,0,0,0,1,0,0,0,0.1,0,0,0,NAN,0,0.3,0,99.5", {1, 1, 1, 0, 1, 1}},
        {"NAN in omega o", "0,1,0,0,0,1,0,0,0,NAN,0,0,0,0.1,0,0,0,0,0,0.1,0,99.5", {1, -1, 1, 1, 1, 1}},
        // A field that is neither a number nor "NAN" refuses: the fields
        // judged before it (in the order of fields 1, 5, 9, 13, 19, 21) stay,
        // the rest are not judged.
        {"letters", "0,abc,0,0,0,1,0,0,0,1,0,0,0,0.1,0,0,0,0,0,0.1,0,99.5", {-2, -2, -2, -2, -2, -2}},
        {"nothing", "0,1,0,0,0,,0,0,0,1,0,0,0,0.1,0,0,0,0,0,0.1,0,99.5", {1, -2, -2, -2, -2, -2}},
        {"two points", "0,1,0,0,0,1,0,0,0,1.2.3,0,0,0,0.1,0,0,0,0,0,0.1,0,99.5", {1, -2, 1, -2, -2, -2}},
        {"blanks around numbers", "0, 1 ,0,0,0, 1,0,0,0,1 ,0,0,0, 0.1,0,0,0,0,0,0.1 ,0, 99.5", {1, 1, 1, 1, 1, 1}},
        {"ten fields", "0,1,0,0,0,80,0,0,0,1", {1, 1, 0, -2, -2, -2}},
        {"no field", "", {-2, -2, -2, -2, -2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        // Quoted because some replies hold blanks and one is empty.
        h.UseTester(Tester({std::string("DPSK \"") + c.reply + "\""}));
        // With a single measurement the counts of the run belong to this reply alone, and its
        // results stand at channel index 0 and packet type 5.
        const int entry = h.Add(item, OneMeasurement());
        const RunResult run = h.Run(InCall());
        const auto& m = h.MeasAs<HighrateCarrierAccuracyMeas>(entry);
        int passed = 0, failed = 0, invalid = 0;
        bool refused = false;
        for (int r = 0; r < kResults; ++r) {
            const int e = c.expected[r];
            // A result that was not reached must still be as it was before the run, with its
            // executed byte and value zero; it enters none of the three counts.
            if (e == -2) {
                refused = true;
                EXPECT_EQ(m.aGroup[r].abExecuted[0][5], 0) << r;
                EXPECT_EQ(m.aGroup[r].adValue[0][5], 0.0) << r;
                continue;
            }
            (e == 1 ? passed : e == 0 ? failed : invalid)++;
            // An invalid result has 0xFF in its executed byte, no pass and the value 0. A failed
            // one was executed, so it has 1 there and only the passed byte is 0.
            EXPECT_EQ(m.aGroup[r].abExecuted[0][5], e < 0 ? 0xFF : 1) << r;
            EXPECT_EQ(m.aGroup[r].abPassed[0][5], e == 1 ? 1 : 0) << r;
            if (e < 0) {
                EXPECT_EQ(m.aGroup[r].adValue[0][5], 0.0) << r;
            }
        }
        EXPECT_EQ(run.passed, passed);
        // The refusal counts as one failed result on top of those judged before it. With "ten
        // fields" the sum of 80 fails and then field 13 is missing, which makes 1 + 1 = 2.
        EXPECT_EQ(run.failed, failed + (refused ? 1 : 0));
        EXPECT_EQ(run.invalid, invalid);
        // A failed or invalid result raises no message; only a refusal does, and just one.
        EXPECT_EQ(h.Host().Boxes().size(), refused ? 1u : 0u);
        // A refusal ends the item at once.
        if (!refused) {
            // The run passes through all 45 steps even for one measurement, since the steps of
            // unselected types and channels are still taken and only send nothing.
            EXPECT_EQ(run.steps.size(), 45u);
        }
    }
}

TEST_F(CarrierAccuracyTest, ThePi4DqpskPacketsHaveTheirOwnDevmLimits) {
    // An RMS of 0.2 and a peak of 0.35 meet the Pi/4-DQPSK limits exactly and
    // fail the 8DPSK ones.
    harness.UseTester(Tester({"DPSK \"0,1,0,0,0,1,0,0,0,1,0,0,0,0.2,0,0,0,0,0,0.35,0,99\""}));
    Block b = item.Defaults();
    // Europe/USA measures at one channel, which leaves one 2-DH5 and one 3-DH5 measurement of the
    // same reply.
    P(b).nHoppingScheme = 0;
    const int entry = harness.Add(item, b);
    const RunResult run = harness.Run(InCall());
    // 2-DH5 passes all six. 3-DH5 passes the three omegas and the 99 % share, and fails the RMS
    // with 0.2 over 0.13 and the peak with 0.35 over 0.25.
    EXPECT_EQ(run.passed, 6 + 4);
    EXPECT_EQ(run.failed, 2);
    EXPECT_EQ(Meas(entry).aGroup[kDevmRms].abPassed[0][2], 1);
    EXPECT_EQ(Meas(entry).aGroup[kDevmRms].abPassed[0][5], 0);
    EXPECT_EQ(Meas(entry).aGroup[kDevmPeak].abPassed[0][5], 0);
}

TEST_F(CarrierAccuracyTest, RefusesWithoutStateOptionOrConnection) {
    struct Case {
        const char* name;
        int signallingState;
        const char* options;
        const char* signState;
        const char* message;
        size_t commands;
    };
    // The last column is the number of commands sent before the refusal. State and option are
    // checked before anything goes out, hence 0; the lost connection shows only in the reply to
    // the state query, hence 1.
    const Case cases[] = {
        {"state", 2, "J83", "CONN", "This testitem does not support the current instrument state !", 0},
        {"no J83", 1, "J61,J74", "CONN", "This testitem requires an option, which was not installed on the Mestor!", 0},
        {"no options", 1, nullptr, "CONN", "This testitem requires an option, which was not installed on the Mestor!", 0},
        {"blank after CONN", 1, "J83", "\"CONN \"", "Bluetooth connection lost!", 1},
        {"standby", 1, "J83", "SBY", "Bluetooth connection lost!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        h.UseTester(Tester({std::string("SIGN_STATE ") + c.signState}));
        const int entry = h.Add(item);
        itemharness::RunOptions o = InCall();
        // The instrument state stays at 1, so a signalling state of 2 is the mismatch the first
        // case needs.
        o.signallingState = c.signallingState;
        o.instrumentOptions = c.options;
        const RunResult run = h.Run(o);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
        EXPECT_EQ(h.Host().Boxes()[0].caption, "Telvano");
        EXPECT_EQ(run.commands.size(), c.commands);
        // The last recorded step has to jump to the end of the test, so no measurement step
        // follows the refusal.
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        // Nothing was measured, and the refusal counts one failed result.
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(run.failed, 1);
        // The report shows every selected result as not performed.
        for (const std::string& line : Starting(h.ExportReport(entry), "ShowResult"))
            EXPECT_EQ(line.substr(line.rfind(',')), ",0)") << line;
    }
}

// The call check takes "CONN" whole: the word with a tail, a blank or in
// another case is another state, and refuses.
TEST_F(CarrierAccuracyTest, TheCallCheckReadsTheStateWhole) {
    using namespace itemharness;
    // The tester gets no values of its own here, only the rules handed in, which Tester puts ahead
    // of the profile's so that they can answer first.
    const RunWithRules run = RunOf(item, [](const std::string& rules) { return Tester({}, rules); }, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
}

TEST_F(CarrierAccuracyTest, DemoValuesPassAtEveryMeasurementStep) {
    struct Case {
        int32_t hopping;
        int passed;
    };
    // The single frequency gives two packet types at three channels with six results each, 36;
    // Europe/USA gives one channel, 12.
    for (const Case& c : {Case{1, 36}, Case{0, 12}}) {
        SCOPED_TRACE(c.hopping);
        itemharness::Harness h;
        Block b = item.Defaults();
        P(b).nHoppingScheme = c.hopping;
        const int entry = h.Add(item, b);
        itemharness::RunOptions o = InCall();
        // No simulated tester is attached, so the results come from the item itself.
        o.demo = true;
        const RunResult run = h.Run(o);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed + run.invalid, 0);
        const auto& m = h.MeasAs<HighrateCarrierAccuracyMeas>(entry);
        const HighrateCarrierAccuracyParam& p = P(b);
        int shown = 0;
        for (int f = 0; f < kMeasuredChannels; ++f) {
            for (int packet : {2, 5}) {
                // Under Europe/USA the second and third channel are not executed. They are skipped
                // here, and the count after the loops makes sure that nothing else was.
                if (m.aGroup[kDevm99].abExecuted[f][packet] == 0) continue;
                ++shown;
                // Each modulation has its own limits, so a demo value must fit those of its packet
                // type.
                const DevmLimits& devm = packet == 5 ? p.eightDpsk : p.dqpsk;
                EXPECT_GE(m.aGroup[kDevm99].adValue[f][packet], devm.d99Threshold);
                EXPECT_LE(m.aGroup[kDevm99].adValue[f][packet], 100.0);
                EXPECT_LE(m.aGroup[kDevmRms].adValue[f][packet], devm.dRms);
                EXPECT_LE(m.aGroup[kDevmPeak].adValue[f][packet], devm.dPeak);
                EXPECT_GE(m.aGroup[kOmegaO].adValue[f][packet], p.dOmegaOLow);
                EXPECT_LE(m.aGroup[kOmegaO].adValue[f][packet], p.dOmegaOHigh);
                // The verdict bytes also cover omega i and the sum, whose values are not compared
                // with their limits above.
                for (int r = 0; r < kResults; ++r) EXPECT_EQ(m.aGroup[r].abPassed[f][packet], 1);
            }
        }
        // Six measurements shown make 6 * 6 = 36, two make 12. A measurement skipped by mistake
        // would make this product too small.
        EXPECT_EQ(shown * kResults, c.passed);
    }
}

}  // namespace
}  // namespace edrtest
