// The low-energy output power item: its commands and LE requests against the
// simulated Mestor and LE device, the judging of the two values of a reply
// ("NAN" and short replies included), the payload length rule for older
// firmware, the skipped item's report and the demo values.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// Compared whole with the message box text, line breaks included, so a changed wording in the item
// has to be repeated here.
constexpr char kFirmwareMessage[] =
    "This Mestor Version doesn't support a PayLoadLength > 37!\nPlease use Mestor-FW >= v6.00.\n\nThe PayloadLength "
    "will be set back to 37.";
constexpr char kStateMessage[] = "This testitem does not support the current instrument state!";

// A power reply of 16 parts: part 1 the average, part 15 the difference.
std::string PowerReply(const std::string& average, const std::string& difference) {
    // The leading "0" is part 0 and the average part 1. The loop adds the thirteen fillers 2 to
    // 14, which puts the difference at part 15. An empty average still keeps its comma, so the
    // reply stays at 16 parts and tests an empty word rather than a short reply.
    std::string reply = "0," + average;
    for (int part = 2; part < 15; ++part) reply += ",0.00";
    return reply + "," + difference;
}

// Answers every power fetch with the same reply, so all three channels see the same two values.
// The optional digits and semicolon let the pattern match the "3;" in front of the item's
// commands, and the question mark straight after TIME keeps the status query out. The reply goes
// between quotes unescaped, so it must not hold a quote itself.
sim::Profile ReplyingWith(const std::string& reply) {
    return Mestor("when (?:\\d+;)?FETC:POW:TIME\\?\n  reply \"" + reply + "\"\n");
}

struct LowOutputLevelTest : LowEnergyTest {
    const LowOutputLevelMeas& Meas(int entry) { return harness.MeasAs<LowOutputLevelMeas>(entry); }
};

TEST_F(LowOutputLevelTest, CommandsAndRequestsOfTheThreeChannels) {
    harness.UseTester(Mestor());
    const int entry = harness.Add(power);
    // Stays -1 until a channel is tuned, so a measurement started too early would show up as "-1"
    // in atInit.
    int tunedChannel = -1;
    std::vector<std::string> atInit;
    // Looks at the device at the moment a command reaches the tester. The final state of the run
    // could not show whether the device was already transmitting when the measurement began.
    harness.OnTesterCommand([&](const std::string& command) {
        // The prefix is 17 characters long with its closing blank, so "3;CONF:EUTS:FREQ 19" leaves
        // "19" for the conversion.
        if (command.rfind("3;CONF:EUTS:FREQ ", 0) == 0 && command != "3;CONF:EUTS:FREQ:UNIT CH")
            tunedChannel = std::stoi(command.substr(17));
        // By now the tester must be tuned and the device sending on that same channel, with the
        // payload length the tester was told. Both channel numbers go into the text so that a
        // mismatch is seen.
        if (command == "3;INIT:POW:TIME") {
            const bool sending = device.state() == itemharness::SimulatedLeDevice::State::Transmitting;
            atInit.push_back(std::to_string(tunedChannel) + (sending ? " sending " : " idle ") +
                             std::to_string(device.channel()) + " pattern " + std::to_string(device.pattern()) +
                             " length " + std::to_string(device.length()));
        }
    });
    const RunResult run = harness.Run(LeSelected());

    // Six set-up commands come once, then three for each channel, then the abort and the status
    // query: 6 + 9 + 2 = 17.
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "3;CONF:EUTS:PTYP RFTP", "3;CONF:EUTS:SYNC:RFTP \"71764129\"",
                                "3;CONF:EUTS:FREQ:UNIT CH", "3;CONF:EUTS:LOTS:RFTP 37", "3;CONF:EUTS:PATT OTH",
                                "3;CONF:POW:TIME:CONT SCAL,1,SING,NONE,NONE;*OPC?",
                                "3;CONF:EUTS:FREQ 0", "3;INIT:POW:TIME", "3;FETC:POW:TIME?",
                                "3;CONF:EUTS:FREQ 19", "3;INIT:POW:TIME", "3;FETC:POW:TIME?",
                                "3;CONF:EUTS:FREQ 39", "3;INIT:POW:TIME", "3;FETC:POW:TIME?",
                                "3;ABOR:POW:TIME", "3;FETC:POW:TIME:STAT?"}));
    EXPECT_EQ(atInit, (std::vector<std::string>{"0 sending 0 pattern 0 length 37", "19 sending 19 pattern 0 length 37",
                                                "39 sending 39 pattern 0 length 37"}));
    std::vector<std::string> requests;
    // Written as step:request, with the channel added for a transmitter test only. Request 0 comes
    // once before the first test and once after each, so the tests start at steps 3, 7 and 11 and
    // end at 6, 10 and 14, four steps per channel.
    for (const auto& r : run.leRequestLog) {
        requests.push_back(std::to_string(r.step) + ":" + std::to_string(r.request) +
                           (r.request == LE_REQ_TRANSMITTER_TEST ? "," + std::to_string(r.channel) : ""));
    }
    EXPECT_EQ(requests, (std::vector<std::string>{"2:0", "3:2,0", "6:0", "7:2,19", "10:0", "11:2,39", "14:0"}));
    EXPECT_EQ(device.state(), itemharness::SimulatedLeDevice::State::Idle);
    EXPECT_EQ(run.steps.size(), 16u);
    // Three channels with two judged values each.
    EXPECT_EQ(run.passed, 6);
    EXPECT_EQ(run.failed + run.invalid, 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(Meas(entry).adPowerAverage[c], -3.5);
        EXPECT_DOUBLE_EQ(Meas(entry).adPowerDifference[c], 2.1);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Each value of a reply is judged and counted on its own: the limits are
// inclusive, the difference has no lower one, and "NAN" makes only its own
// value invalid.
TEST_F(LowOutputLevelTest, TheTwoValuesOfAReplyAreJudgedEachOnItsOwn) {
    // What one reply must leave in every channel. An executed flag of 1 means the value was
    // judged; 0xFF means it was "NAN", and then its passed flag and its value are both 0. The
    // three counts add up to 2, one for each value.
    struct Case {
        std::string reply;
        uint8_t averageExecuted, averagePassed;
        double average;
        uint8_t differenceExecuted, differencePassed;
        double difference;
        int passed, failed, invalid;   // per channel
    };
    // The defaults allow -20 to 10 dBm for the average and up to 3 dB for the difference. The
    // first rows sit on the limits, the next ones 0.01 beyond them. "12.0" with "NAN" gives one
    // failed and one invalid, so the bad value does not hide the failed one. The last row shows
    // that a leading blank is accepted.
    const Case cases[] = {
        {PowerReply("-20.0", "3.0"), 1, 1, -20.0, 1, 1, 3.0, 2, 0, 0},
        {PowerReply("10.0", "-4.5"), 1, 1, 10.0, 1, 1, -4.5, 2, 0, 0},
        {PowerReply("10.01", "3.01"), 1, 0, 10.01, 1, 0, 3.01, 0, 2, 0},
        {PowerReply("-20.01", "0.5"), 1, 0, -20.01, 1, 1, 0.5, 1, 1, 0},
        {PowerReply("NAN", "1.5"), 0xFF, 0, 0.0, 1, 1, 1.5, 1, 0, 1},
        {PowerReply("12.0", "NAN"), 1, 0, 12.0, 0xFF, 0, 0.0, 0, 1, 1},
        {PowerReply(" 5.5", " 4.5"), 1, 1, 5.5, 1, 0, 4.5, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // A new harness and device for each case, so that counts and measured blocks start from
        // nothing.
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(ReplyingWith(c.reply));
        const int entry = h.Add(power);
        const RunResult run = h.Run(LeSelected());
        const auto& m = h.MeasAs<LowOutputLevelMeas>(entry);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(m.abPowerAverageExecuted[ch], c.averageExecuted);
            EXPECT_EQ(m.abPowerAveragePassed[ch], c.averagePassed);
            EXPECT_DOUBLE_EQ(m.adPowerAverage[ch], c.average);
            EXPECT_EQ(m.abPowerDifferenceExecuted[ch], c.differenceExecuted);
            EXPECT_EQ(m.abPowerDifferencePassed[ch], c.differencePassed);
            EXPECT_DOUBLE_EQ(m.adPowerDifference[ch], c.difference);
        }
        // The same reply serves all three channels, hence three times the count per channel.
        EXPECT_EQ(run.passed, 3 * c.passed);
        EXPECT_EQ(run.failed, 3 * c.failed);
        EXPECT_EQ(run.invalid, 3 * c.invalid);
    }
}

// A part that is neither a number nor "NAN", or one the reply is too short
// for, refuses: what the first channel judged before it stays, the other
// channels are not measured; nothing is read past the reply.
TEST_F(LowOutputLevelTest, APartItCannotUseRefuses) {
    // In the first row both words are unusable, and the message names part 1: the average is read
    // first and the difference is not reached. "0,-5.0" has a usable average but no part 15, so
    // one value passes before the refusal.
    const struct {
        std::string reply;
        int passed;
        std::string message;
    } cases[] = {{PowerReply("abc", "1.2.3"), 0, WordAnswered("abc", 1, 16, "FETC:POW:TIME?")},
                 {PowerReply("", " 4.5"), 0, WordAnswered("", 1, 16, "FETC:POW:TIME?")},
                 {"0,-5.0", 1, kTooFewValues},
                 {"", 0, kTooFewValues},
                 {PowerReply("-5.0", "ERR"), 1, WordAnswered("ERR", 15, 16, "FETC:POW:TIME?")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto r = RunAlone(power, ReplyingWith(c.reply));
        const auto& m = r->M<LowOutputLevelMeas>();
        // The passed count also tells whether the first channel's average was judged, since the
        // usable averages here lie within the limits.
        EXPECT_EQ(m.abPowerAverageExecuted[0], c.passed ? 1 : 0);
        // A refused difference stays at 0, not executed, unlike a "NAN", which would leave 0xFF.
        EXPECT_EQ(m.abPowerDifferenceExecuted[0], 0);
        for (int ch = 1; ch < 3; ++ch) EXPECT_EQ(m.abPowerAverageExecuted[ch], 0) << ch;
        EXPECT_EQ(r->run.passed, c.passed);
        ExpectRefusedForItsReply(*r, c.message);
    }
}

// The payload length goes back to 37 with the message only for firmware
// below 6.00 and a length above 37, in the run's block, also when step 0
// skips or refuses the item; never in a demo run.
TEST_F(LowOutputLevelTest, OlderFirmwareSetsALongerPayloadBackTo37) {
    struct Firmware {
        const char* identity;
        bool old;
    };
    // An identity without a version field, or with a word in its place, does not count as old, so
    // its payload length stays as configured.
    const Firmware firmwares[] = {
        {"Telvano Simulation,Mestor,000001,V5.43", true},
        {"Telvano Simulation,Mestor,000001,6.00", false},
        {"Telvano Simulation,Mestor,000001,V12.34", true},
        // The zeros that pad a version are no digits of its number.
        {"Telvano Simulation,Mestor,000001,V06.00", false},
        {"Telvano Simulation,Mestor,000001,V05.40", true},
        {"Telvano Simulation,Mestor,000001", false},
        {"Telvano Simulation,Mestor,000001,firmware", false},
    };
    // The number of the way appears in the trace of a failed check: 0 for Runs up to 3 for Demo.
    enum class Way { Runs, Skipped, Refused, Demo };
    // Every combination is run, 7 x 3 x 4 = 84 in all. The lengths 37 and 38 lie on either side of
    // the rule's limit.
    for (const Firmware& f : firmwares)
        for (uint32_t length : {37u, 38u, 255u})
            for (Way way : {Way::Runs, Way::Skipped, Way::Refused, Way::Demo}) {
                SCOPED_TRACE(std::string(f.identity) + " length " + std::to_string(length) + " way " +
                             std::to_string(static_cast<int>(way)));
                itemharness::Harness h;
                itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
                h.UseLeDevice(dut.Server());
                h.UseTester(Mestor());
                Block b = power.Defaults();
                PowerParam(b).dwPayloadLength = length;
                PowerParam(b).bSkipTest = way == Way::Skipped;
                const int entry = h.Add(power, b);
                itemharness::RunOptions options = LeSelected();
                options.instrumentId = f.identity;
                options.demo = way == Way::Demo;
                // State 0 is one the item does not support, so step 0 refuses with kStateMessage.
                if (way == Way::Refused) options.instrumentState = 0;
                const RunResult run = h.Run(options);

                // With V5.43 a length of 38 becomes 37, while 37 stays and brings no message. The
                // same 38 in a demo run stays 38.
                const bool clamped = f.old && length > 37 && way != Way::Demo;
                std::vector<std::string> expected;
                // The order matters, as the lists are compared whole: the state message comes
                // before the firmware message.
                if (way == Way::Refused) expected.push_back(kStateMessage);
                if (clamped) expected.push_back(kFirmwareMessage);
                EXPECT_EQ(BoxTexts(h.Host()), expected);
                // Read from the harness's block for the entry, which is the one the run works on,
                // and not from the local b.
                EXPECT_EQ(h.ParamAs<LowOutputLevelParam>(entry).dwPayloadLength, clamped ? 37u : length);
                if (way == Way::Runs) {
                    const std::string lengthCommand = "3;CONF:EUTS:LOTS:RFTP " + std::to_string(clamped ? 37 : length);
                    // Guards the index below, since the length command is the fourth of the
                    // set-up.
                    ASSERT_GE(run.commands.size(), 4u);
                    EXPECT_EQ(run.commands[3], lengthCommand);
                    for (const auto& r : run.leRequestLog) {
                        if (r.request == LE_REQ_TRANSMITTER_TEST) {
                            // The device must be asked for the same length as the tester, or the
                            // two would disagree about the packet.
                            EXPECT_EQ(r.length, clamped ? 37 : static_cast<int>(length));
                        }
                    }
                }
            }
}

TEST_F(LowOutputLevelTest, ASkippedItemReportsOnlyItsSkipLines) {
    harness.UseTester(Mestor());
    Block b = power.Defaults();
    // The name line is switched on as well, to show that a skipped item adds the skip text to it
    // and nothing else.
    PowerParam(b).bSkipTest = 1;
    PowerParam(b).bTcName = 1;
    const int entry = harness.Add(power, b);
    const RunResult run = harness.Run(LeSelected());

    EXPECT_EQ(run.steps.size(), 1u);
    EXPECT_TRUE(run.commands.empty());
    EXPECT_TRUE(run.leRequestLog.empty());
    EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
    // The measured block stays all zero, so no value is marked as executed.
    EXPECT_EQ(harness.Meas(entry), Block(sizeof(LowOutputLevelMeas), 0));
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{"ShowTestName(1,Bluetooth Low Energy Power,Test skipped!,(null))"}));
}

TEST_F(LowOutputLevelTest, ReportShowsTheHeaderAndEveryChannel) {
    // One invalid and one failed value, so the report shows both kinds of result.
    harness.UseTester(ReplyingWith(PowerReply("NAN", "3.5")));
    Block b = power.Defaults();
    PowerParam(b).bTcName = 1;
    PowerParam(b).dwBursts = 20;
    // Differs from the default 19, so the channel header has to come from the block.
    PowerParam(b).adwChannel[1] = 22;
    const int entry = harness.Add(power, b);
    harness.Run(LeSelected());
    // The header entry two lines down, then per channel its header, the
    // average ("NAN": execution state 0xFF) and the difference.
    std::vector<std::string> expected = {"ShowHeaderEntry(2,Bluetooth Low Energy Power,)",
                                         "ShowTestSetHeader(3,Bursts: 20, Payload: PRBS 9, Length: 37 Bytes)"};
    // Each channel takes four lines, so the headers stand on 5, 9 and 13. For channel 22 that is
    // the header on 9, the average on 11 and the difference on 12.
    int line = 5;
    for (int channel : {0, 22, 39}) {
        expected.push_back("ShowTestSetHeader(" + std::to_string(line) + ",Channel: " + std::to_string(channel) + ")");
        expected.push_back("ShowTestName(" + std::to_string(line + 2) + ",Average Power,,(null))");
        // The last two values are the passed flag and the execution state, 255 being the 0xFF of a
        // "NAN"; the value itself shows as 0.
        expected.push_back("ShowResult(" + std::to_string(line + 2) + ",-20d,10d,0d,dBm,0,255)");
        expected.push_back("ShowTestName(" + std::to_string(line + 3) + ",Difference (PowPeak - PowAvg),,(null))");
        // "false" stands where the lower limit would be, as the difference has none. 3.5 is above
        // 3, so it is executed but not passed.
        expected.push_back("ShowResult(" + std::to_string(line + 3) + ",false,3d,3.5d,dB,0,1)");
        line += 4;
    }
    EXPECT_EQ(harness.ExportReport(entry), expected);
}

TEST_F(LowOutputLevelTest, DemoValuesPassBetweenTheLimits) {
    Block b = power.Defaults();
    PowerParam(b).dLimitDiffUpp = 0.5;   // the demo difference passes whatever the limit
    const int entry = harness.Add(power, b);
    itemharness::RunOptions options = LeSelected();
    options.demo = true;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.passed, 6);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const auto& m = Meas(entry);
    // The demo values may vary, so only their ranges are checked.
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(m.adPowerAverage[c], -20.0);
        EXPECT_LE(m.adPowerAverage[c], 10.0);
        // The demo difference is a whole number from 0 to 3, so 1, 2 or 3 would exceed the limit
        // of 0.5 set above.
        EXPECT_EQ(m.adPowerDifference[c], std::floor(m.adPowerDifference[c]));
        EXPECT_GE(m.adPowerDifference[c], 0.0);
        EXPECT_LE(m.adPowerDifference[c], 3.0);
        // Four flags of 1 add up to 4. A single 0 or 0xFF among them would give another sum.
        EXPECT_EQ(m.abPowerAveragePassed[c] + m.abPowerAverageExecuted[c] + m.abPowerDifferencePassed[c] +
                      m.abPowerDifferenceExecuted[c],
                  4);
    }
}

// With the DUT driven by an external program, every test end reports the
// DUT's packet count, as hexadecimal text, into the link's LE replies.
TEST_F(LowOutputLevelTest, AnExternalProgramReportsPacketCountsAfterTestEnds) {
    itemharness::SimulatedLeDevice program(itemharness::LeControl::ExternalProgram);
    // A plain decimal count is turned into hexadecimal, 1500 = 5 x 256 + 13 x 16 + 12 giving
    // "5dc", while "0x20" is passed on as it stands.
    program.ScriptPacketCounts({"1500", "0x20", "0"});
    harness.UseLeDevice(program.Server());
    harness.UseTester(Mestor());
    harness.Add(power);
    const RunResult run = harness.Run(LeSelected());
    EXPECT_EQ(run.passed, 6);
    // Four test ends: the counts run out before the last.
    const SubModuleLink& link = harness.Link();
    // Stops the test before the replies below are read if there are fewer than three.
    ASSERT_EQ(link.m_nLeReplyCount, 3);
    EXPECT_EQ(link.m_saLeReplies[0], "5dc");
    EXPECT_EQ(link.m_saLeReplies[1], "0x20");
    EXPECT_EQ(link.m_saLeReplies[2], "0");
    // As many commands as in the run with the device on the Mestor's port.
    EXPECT_EQ(run.commands.size(), 17u);
}

}  // namespace
}  // namespace lowenergytest
