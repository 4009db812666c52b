// The low-energy frequency offset and drift item: its commands and LE
// requests against the simulated Mestor and LE device, the larger-magnitude
// pick of each result ("NAN" and short replies included), the payload
// length rule for older firmware, the report and the demo values.
#include <gtest/gtest.h>

#include <map>

#include "items/lowenergy/LowCarrierWander/LowCarrierWanderBlocks.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// The test compares this with the whole text of the box, line breaks included.
constexpr char kFirmwareMessage[] =
    "This Mestor Version doesn't support a PayLoadLength > 37!\nPlease use Mestor-FW >= v6.00.\n\nThe PayloadLength "
    "will be set back to 37.";

// A modulation deviation reply of count parts, "0.00" but where given.
std::string DeviationReply(const std::map<int, std::string>& parts, int count = 32) {
    // Parts are counted from 0 and joined by commas: {{2, "abc"}} with a count of 4 gives
    // "0.00,0.00,abc,0.00". A key at or above the count is never reached and so has no effect.
    std::string reply;
    for (int i = 0; i < count; ++i) {
        const auto it = parts.find(i);
        reply += (i ? "," : "") + (it != parts.end() ? it->second : std::string("0.00"));
    }
    return reply;
}

// The same reply answers the fetch of each channel, so a test can expect equal results on all
// three and run totals of three times the counts for one channel.
sim::Profile ReplyingWith(const std::string& reply) {
    return Mestor("when (?:\\d+;)?FETC:MOD:DEV\\?\n  reply \"" + reply + "\"\n");
}

struct LowCarrierWanderTest : LowEnergyTest {
    const itemharness::LoadedItem& wander = itemharness::LoadedItem::Get("LowCarrierWander");
    static LowCarrierWanderParam& WanderParam(Block& b) { return *reinterpret_cast<LowCarrierWanderParam*>(b.data()); }
};

// Follows one undisturbed run from three sides: the commands the tester got, the requests the DUT
// got, and the state of the DUT whenever a measurement starts.
TEST_F(LowCarrierWanderTest, CommandsAndRequestsOfTheThreeChannels) {
    harness.UseTester(Mestor());
    const int entry = harness.Add(wander);
    // -1 stands for no channel tuned yet, so a measurement started too early would show up in the
    // compared text.
    int tunedChannel = -1;
    std::vector<std::string> atInit;
    harness.OnTesterCommand([&](const std::string& command) {
        // The prefix ends in a blank and is 17 characters long, so substr(17) leaves just the
        // number: "3;CONF:EUTS:FREQ 19" gives 19. The unit command has a colon after FREQ and must
        // stay out, because stoi throws on text without a leading number.
        if (command.rfind("3;CONF:EUTS:FREQ ", 0) == 0 && command != "3;CONF:EUTS:FREQ:UNIT CH")
            tunedChannel = std::stoi(command.substr(17));
        // The DUT's state is taken at the moment the measurement starts, because after the run the
        // device is idle again. Each entry sets the tester's channel beside the DUT's, which shows
        // that both were on the same one and that the DUT was already sending.
        if (command == "3;INIT:MOD:DEV") {
            const bool sending = device.state() == itemharness::SimulatedLeDevice::State::Transmitting;
            atInit.push_back(std::to_string(tunedChannel) + (sending ? " sending " : " idle ") +
                             std::to_string(device.channel()) + " pattern " + std::to_string(device.pattern()) +
                             " length " + std::to_string(device.length()));
        }
    });
    const RunResult run = harness.Run(LeSelected());

    // The set-up commands come once. After them each channel repeats its tuning, start and fetch,
    // and the abort and the status query close the item.
    EXPECT_EQ(run.commands,
              (std::vector<std::string>{
                  "3;CONF:EUTS:PTYP RFTP", "3;CONF:EUTS:SYNC:RFTP \"71764129\"", "3;CONF:EUTS:FREQ:UNIT CH",
                  "3;CONF:EUTS:LOTS:RFTP 37", "3;CONF:EUTS:PATT P11", "3;CONF:MOD:DEV:CONT:REP SING,NONE,NONE",
                  "3;CONF:MOD:DEV:CONT SCAL,10,SING,NONE,NONE", "3;CONF:MOD:DEV:CONT:RMOD SCAL;*OPC?",
                  "3;CONF:EUTS:FREQ 0", "3;INIT:MOD:DEV", "3;FETC:MOD:DEV?", "3;CONF:EUTS:FREQ 19", "3;INIT:MOD:DEV",
                  "3;FETC:MOD:DEV?", "3;CONF:EUTS:FREQ 39", "3;INIT:MOD:DEV", "3;FETC:MOD:DEV?", "3;ABOR:MOD:DEV",
                  "3;FETC:MOD:DEV:STAT?"}));
    EXPECT_EQ(atInit, (std::vector<std::string>{"0 sending 0 pattern 2 length 37", "19 sending 19 pattern 2 length 37",
                                                "39 sending 39 pattern 2 length 37"}));
    // Each channel takes four steps. The tests start at steps 3, 7 and 11, and a request 0 comes
    // at steps 2, 6, 10 and 14, that is before each test and once more after the last.
    EXPECT_EQ(Requests(run), (std::vector<std::string>{"2:0", "3:2,0", "6:0", "7:2,19", "10:0", "11:2,39", "14:0"}));
    EXPECT_EQ(device.state(), itemharness::SimulatedLeDevice::State::Idle);
    EXPECT_EQ(run.steps.size(), 16u);
    // Five results on each of three channels make 15.
    EXPECT_EQ(run.passed, 15);
    EXPECT_EQ(run.failed + run.invalid, 0);
    // The simulated tester's LE reply, each result the larger of its parts.
    const double expected[RESULT_COUNT] = {-12.4, 14.7, 9.8, 4.6, -7.2};
    const auto& m = harness.MeasAs<LowCarrierWanderMeas>(entry);
    // One expected value serves all three channels, since the simulated tester gives the same
    // reply for each.
    for (int r = 0; r < RESULT_COUNT; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_DOUBLE_EQ(m.aResult[r].adValue[c], expected[r]) << r;
            EXPECT_EQ(m.aResult[r].abExecuted[c], 1);
        }
    EXPECT_TRUE(Boxes().empty());
}

// Each result is the larger in magnitude of its two parts (the first on a
// tie), judged against inclusive limits; a part that is "NAN" or missing
// makes only its own result invalid, with the picked value kept.
// A part that is neither a number nor "NAN", or a reply too short for its
// parts, refuses at the first channel before its result is stored.
TEST_F(LowCarrierWanderTest, APartItCannotUseRefuses) {
    // The first case has all 32 parts but a bad word at part 2, counted from 0, and its message
    // names the word and its place. The other replies stop after 20 parts, after 12 parts, or hold
    // no text, and share the message for a reply that is too short.
    const struct {
        std::string reply;
        std::string message;
    } cases[] = {
        {DeviationReply({{2, "abc"}, {3, "-7.5"}}), WordAnswered("abc", 2, 32, "FETC:MOD:DEV?")},
        {DeviationReply({{14, "8.0"}}, 20), kTooFewValues},
        {DeviationReply({{11, "-3.0"}}, 12), kTooFewValues},
        {std::string(), kTooFewValues},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply);
        // Each case needs a harness of its own, because the check expects exactly one failed
        // result and one box.
        const auto r = RunAlone(wander, ReplyingWith(reply));
        // The loop starts at 1: the two later channels must show no executed result, since the
        // refusal at the first channel ends the measuring.
        for (int ch = 1; ch < 3; ++ch) EXPECT_EQ(r->M<LowCarrierWanderMeas>().aResult[0].abExecuted[ch], 0) << ch;
        ExpectRefusedForItsReply(*r, message);
    }
}

TEST_F(LowCarrierWanderTest, EachResultIsTheLargerOfItsTwoParts) {
    // `executed` is 1 for a result that was judged, pass or fail, and 0xFF for an invalid one.
    // `passed` is 0 for both failed and invalid results, so only the two together tell them apart.
    struct Expected {
        double value;
        uint8_t executed, passed;
    };
    struct Case {
        const char* what;
        std::string reply;
        Expected results[RESULT_COUNT];   // in block order
        int passed, failed, invalid;      // per channel
    };
    // What a result looks like when its parts are the filler "0.00": measured, within its limits
    // and passed.
    const Expected zero = {0.0, 1, 1};
    // The cases pin which parts feed which result: 2 and 3 feed result 0, 30 and 31 result 1, 6
    // and 7 result 2, 10 and 11 result 3, and 15 result 4. For example, -51.0 in part 6 beats 50.0
    // in part 7 by magnitude and then fails the limit of -50. With "NAN" in part 31, result 1
    // keeps the -12.5 of part 30 but counts as invalid.
    const Case cases[] = {
        {"the second part larger", DeviationReply({{2, "-3.2"}, {3, "4.1"}}), {{4.1, 1, 1}, zero, zero, zero, zero}, 5, 0, 0},
        {"a tie keeps the first", DeviationReply({{2, "5.0"}, {3, "-5.0"}}), {{5.0, 1, 1}, zero, zero, zero, zero}, 5, 0, 0},
        {"the first part larger", DeviationReply({{6, "-51.0"}, {7, "50.0"}}), {zero, zero, {-51.0, 1, 0}, zero, zero}, 4, 1, 0},
        {"values on the limits", DeviationReply({{2, "150"}, {31, "-150"}, {7, "-50"}, {10, "20"}, {15, "-20"}}),
         {{150.0, 1, 1}, {-150.0, 1, 1}, {-50.0, 1, 1}, {20.0, 1, 1}, {-20.0, 1, 1}}, 5, 0, 0},
        {"just outside", DeviationReply({{3, "150.01"}, {30, "-150.01"}, {11, "-20.5"}}),
         {{150.01, 1, 0}, {-150.01, 1, 0}, zero, {-20.5, 1, 0}, zero}, 2, 3, 0},
        {"part 31 NAN", DeviationReply({{30, "-12.5"}, {31, "NAN"}, {2, "3.0"}}),
         {{3.0, 1, 1}, {-12.5, 0xFF, 0}, zero, zero, zero}, 4, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness and device for each case keep the counts and the stored results of one
        // case out of the next.
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(ReplyingWith(c.reply));
        const int entry = h.Add(wander);
        const RunResult run = h.Run(LeSelected());
        const auto& m = h.MeasAs<LowCarrierWanderMeas>(entry);
        for (int r = 0; r < RESULT_COUNT; ++r)
            for (int ch = 0; ch < 3; ++ch) {
                SCOPED_TRACE("result " + std::to_string(r) + " channel " + std::to_string(ch));
                EXPECT_DOUBLE_EQ(m.aResult[r].adValue[ch], c.results[r].value);
                EXPECT_EQ(m.aResult[r].abExecuted[ch], c.results[r].executed);
                EXPECT_EQ(m.aResult[r].abPassed[ch], c.results[r].passed);
            }
        // The case gives its counts for one channel and the run measures three: "just outside"
        // with 2 passed and 3 failed must total 6 and 9.
        EXPECT_EQ(run.passed, 3 * c.passed);
        EXPECT_EQ(run.failed, 3 * c.failed);
        EXPECT_EQ(run.invalid, 3 * c.invalid);
    }
}

// Firmware below 6.00 sets a payload length above 37 back to 37 with the
// message, and 37 is what the set-up and the DUT's tests get.
TEST_F(LowCarrierWanderTest, OlderFirmwareSetsALongerPayloadBackTo37) {
    struct Case {
        const char* firmware;
        uint32_t length;
        bool message;
        int sent;
    };
    // The lengths 38 and 37 lie on either side of the limit for older firmware, and V5.99 and
    // V6.00 on either side of the version that lifts it.
    const Case cases[] = {{"V5.99", 38, true, 37}, {"V5.99", 37, false, 37}, {"V6.00", 255, false, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firmware) + " " + std::to_string(c.length));
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor());
        Block b = wander.Defaults();
        WanderParam(b).dwPayloadLength = c.length;
        const int entry = h.Add(wander, b);
        itemharness::RunOptions options = LeSelected();
        // The firmware version is the last of the four comma-separated fields of the
        // identification text.
        options.instrumentId = std::string("Telvano Simulation,Mestor,000001,") + c.firmware;
        const RunResult run = h.Run(options);
        EXPECT_EQ(BoxTexts(h.Host()), c.message ? std::vector<std::string>{kFirmwareMessage} : std::vector<std::string>{});
        // The correction is written back to the item's parameter block, so the block and the
        // commands agree after the run.
        EXPECT_EQ(h.ParamAs<LowCarrierWanderParam>(entry).dwPayloadLength, static_cast<uint32_t>(c.sent));
        // An ASSERT rather than an EXPECT, because the next check reads the command at index 3 and
        // must not run on a shorter list.
        ASSERT_GE(run.commands.size(), 4u);
        EXPECT_EQ(run.commands[3], "3;CONF:EUTS:LOTS:RFTP " + std::to_string(c.sent));
        // Counting the tests keeps the length check inside the loop from passing merely because no
        // transmitter test was logged.
        int tests = 0;
        for (const auto& r : run.leRequestLog)
            if (r.request == LE_REQ_TRANSMITTER_TEST) {
                ++tests;
                EXPECT_EQ(r.length, c.sent);
            }
        EXPECT_EQ(tests, 3);
        // Setting the length back costs no result: all 15 still pass.
        EXPECT_EQ(run.passed, 15);
    }
}

// Not in the LE state: the item refuses with its message, queues nothing
// and counts one failed result.
TEST_F(LowCarrierWanderTest, AnotherInstrumentStateIsRefused) {
    harness.UseTester(Mestor());
    const int entry = harness.Add(wander);
    // LeRun leaves the instrument state at 0, where LeSelected sets it to the LE state, and that
    // difference alone brings on the refusal.
    const RunResult run = harness.Run(LeRun());
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"This testitem does not support the current instrument state !"}));
    EXPECT_TRUE(run.commands.empty());
    EXPECT_TRUE(run.leRequestLog.empty());
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.passed + run.invalid, 0);
    // Every byte of the measurement block must still be zero, so a refusal leaves no partial
    // result behind.
    EXPECT_EQ(harness.Meas(entry), Block(sizeof(LowCarrierWanderMeas), 0));
}

TEST_F(LowCarrierWanderTest, ReportShowsTheHeaderAndFiveRowsPerChannel) {
    // Part 31 is "NAN" and part 30 the filler "0.00", which gives the report one invalid row with
    // the value 0 among rows that passed.
    harness.UseTester(ReplyingWith(DeviationReply({{2, "-3.2"}, {3, "4.1"}, {31, "NAN"}})));
    Block b = wander.Defaults();
    WanderParam(b).bTcName = 1;
    WanderParam(b).dwBursts = 20;
    // A channel other than the default 19 shows that the report takes its channel headers from the
    // parameter block.
    WanderParam(b).adwTxFrequency[1] = 22;
    const int entry = harness.Add(wander, b);
    harness.Run(LeSelected());
    std::vector<std::string> expected = {
        "ShowHeaderEntry(2,Bluetooth Low Energy Frequency Offset & Drift,)",
        "ShowTestSetHeader(3,Bursts: 20, Payload: 10101010, Length: 37 Bytes)"};
    // These are only the ends of the expected lines. The loop below puts the call and the line
    // number in front of them.
    const char* rows[RESULT_COUNT] = {"Frequency Accuracy,,(null))", "Frequency Offset,,(null))",
                                      "Frequency Drift,,(null))", "Maximum Drift Rate (kHz/50µs),,(null))",
                                      "Initial Frequency Drift,,(null))"};
    // The last two fields are the passed and the executed byte, so the invalid second result ends
    // in "0,255" and the others in "1,1".
    const char* results[RESULT_COUNT] = {"-150d,150d,4.1d,kHz,1,1)", "-150d,150d,0d,kHz,0,255)", "-50d,50d,0d,kHz,1,1)",
                                         "-20d,20d,0d,kHz,1,1)", "-20d,20d,0d,kHz,1,1)"};
    int line = 5;
    for (int channel : {0, 22, 39}) {
        expected.push_back("ShowTestSetHeader(" + std::to_string(line) + ",Channel: " + std::to_string(channel) + ")");
        for (int r = 0; r < RESULT_COUNT; ++r) {
            expected.push_back("ShowTestName(" + std::to_string(line + 2 + r) + "," + rows[r]);
            expected.push_back("ShowResult(" + std::to_string(line + 2 + r) + "," + results[r]);
        }
        line += 7;
    }
    EXPECT_EQ(harness.ExportReport(entry), expected);
}

// Demo values: at steps 5, 9 and 13 the five results of the channel, each
// between its limits and passed; a skipped item gets none and counts none.
TEST_F(LowCarrierWanderTest, DemoValuesComeAtTheMeasuringSteps) {
    struct Case {
        int steps;
        int passed;
    };
    // Steps count from 0, so a limit of 5 ends the run just before step 5 and a limit of 6 just
    // after it. The pairs 9 and 10, and 13 and 14, do the same for the other two measuring steps,
    // and 100 is more than the item needs.
    for (const Case& c : std::vector<Case>{{5, 0}, {6, 5}, {9, 5}, {10, 10}, {13, 10}, {14, 15}, {100, 15}}) {
        SCOPED_TRACE(c.steps);
        itemharness::Harness h;
        const int entry = h.Add(wander);
        itemharness::RunOptions options = LeSelected();
        options.demo = true;
        options.maxSteps = c.steps;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed + run.invalid, 0);
        const auto& p = h.ParamAs<LowCarrierWanderParam>(entry);
        const auto& m = h.MeasAs<LowCarrierWanderMeas>(entry);
        // Only channels already measured are checked: 10 passed results divided by 5 per channel
        // make 2 channels.
        for (int r = 0; r < RESULT_COUNT; ++r)
            for (int ch = 0; ch < c.passed / RESULT_COUNT; ++ch) {
                EXPECT_GE(m.aResult[r].adValue[ch], p.aLimit[r].dLow);
                EXPECT_LE(m.aResult[r].adValue[ch], p.aLimit[r].dUpp);
                // The sum is 2 when both bytes are 1. An invalid result would give 0 + 255 and a
                // failed one 0 + 1.
                EXPECT_EQ(m.aResult[r].abPassed[ch] + m.aResult[r].abExecuted[ch], 2);
            }
    }

    // The skipped item runs on the fixture's own harness, which the cases above have not touched,
    // so its counts start from nothing.
    Block b = wander.Defaults();
    WanderParam(b).bSkipTest = 1;
    const int entry = harness.Add(wander, b);
    itemharness::RunOptions options = LeSelected();
    options.demo = true;
    const RunResult run = harness.Run(options);
    // A skipped item takes a single step and, as the checks below show, leaves its measurement
    // block zero and just one line in the report.
    EXPECT_EQ(run.steps.size(), 1u);
    EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
    EXPECT_EQ(harness.Meas(entry), Block(sizeof(LowCarrierWanderMeas), 0));
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{
                  "ShowTestName(1,Bluetooth Low Energy Frequency Offset & Drift,Test skipped!,(null))"}));
}

}  // namespace
}  // namespace lowenergytest
